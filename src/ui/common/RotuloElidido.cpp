#include "ui/common/RotuloElidido.h"

#include <QPainter>

namespace tessarine {

QSize TRotuloElidido::sizeHint() const { return QLabel::sizeHint(); }

QSize TRotuloElidido::minimumSizeHint() const {
    const QMargins m = contentsMargins();
    return {m.left() + m.right(), fontMetrics().height() + m.top() + m.bottom()};
}

void TRotuloElidido::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = contentsRect();
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, fontMetrics().elidedText(text(), Qt::ElideRight, r.width()));
}

}  // namespace tessarine
