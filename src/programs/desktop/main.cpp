// The desktop program.
#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QIcon>

#include "Versao.h"

#include "ui/shell/Inicializacao.h"
#include "ui/common/Recursos.h"
#include "ui/shell/Traducao.h"
#include "db/Localidade.h"

int main(int argc, char* argv[]) {
    // Answered before any window system is needed.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--versao") == 0) {
            std::printf("tessarine %s\n", tessarine::kVersao);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (std::strcmp(argv[i], "--ajuda") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf("Tessarine — gerador de dados fictícios para bancos de dados\n\n"
                        "Uso: tessarine [--versao | --ajuda]\n\n"
                        "Sem opções, abre o programa. A linha de comando é tessarine-cli.\n");
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessarine"));
    QApplication::setApplicationVersion(QString::fromLatin1(tessarine::kVersao));
    QApplication::setOrganizationName(QStringLiteral("Tessarine"));
    QApplication::setDesktopFileName(QStringLiteral("tessarine"));
    QApplication::setWindowIcon(tessarine::Icone(QStringLiteral("tessarine")));
    // Number, date and time formats of the generated values, read once.
    tessarine::SetFormatSettings(tessarine::LerFormatSettingsDoSistema());
    tessarine::InstalarTraducaoQt(&app);
    return tessarine::IniciarAplicacao(app);
}
