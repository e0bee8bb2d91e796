#pragma once
// A control's hint: the same text as tool tip (kept up ten seconds) and as status tip, so
// the window that shows status tips in its message panel shows it there too.
#include <QString>

class QWidget;

namespace tessarine {

void DefinirDica(QWidget* controle, const QString& texto);

}  // namespace tessarine
