// The desktop program.
#include <QApplication>
#include <QIcon>

#include "ui/shell/Inicializacao.h"
#include "ui/common/Recursos.h"
#include "ui/shell/Traducao.h"
#include "db/Localidade.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessarine"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QApplication::setOrganizationName(QStringLiteral("Tessarine"));
    QApplication::setDesktopFileName(QStringLiteral("tessarine"));
    QApplication::setWindowIcon(tessarine::Icone(QStringLiteral("tessarine")));
    // Number, date and time formats of the generated values, read once.
    tessarine::SetFormatSettings(tessarine::LerFormatSettingsDoSistema());
    tessarine::InstalarTraducaoQt(&app);
    return tessarine::IniciarAplicacao(app);
}
