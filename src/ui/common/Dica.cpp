#include "ui/common/Dica.h"

#include <QWidget>

namespace tessarine {

void DefinirDica(QWidget* controle, const QString& texto) {
    controle->setToolTip(texto);
    controle->setStatusTip(texto);
    controle->setToolTipDuration(10000);
}

}  // namespace tessarine
