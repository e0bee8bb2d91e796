#pragma once
// A one-line label whose text, when longer than its room, ends in "…"; text() stays whole
// (show it in the tool tip). It asks for no width of its own: a long text never widens
// or moves what is beside it.
#include <QLabel>

namespace tessarine {

class TRotuloElidido : public QLabel {
public:
    using QLabel::QLabel;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace tessarine
