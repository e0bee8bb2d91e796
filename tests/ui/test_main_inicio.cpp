// Start-up (gate declined, gate accepted, an error on the way) and the optional translation
// file "dev-ptbr.ini".
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

#include "ui/shell/Inicializacao.h"
#include "ui/shell/Localizador.h"
#include "ui/shell/Main.h"
#include "support/PromptRoteiro.h"
#include "ui/shell/SplashScreen.h"
#include "db/DataModule.h"

using namespace tessarine;
using Tipo = PromptRoteiro::Tipo;

namespace {

template <class T>
int Quantas() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<T*>(w)) ++n;
    return n;
}

}  // namespace

class TestInicio : public QObject {
    Q_OBJECT

    QTemporaryDir pasta;

    TOpcoesInicio Opcoes(std::function<bool()> portao) {
        TOpcoesInicio o;
        o.esperaMs = 0;
        o.portao = std::move(portao);
        o.arquivoConfiguracao = pasta.filePath("Tessarine.ini");
        o.pastaTraducao = pasta.filePath("sem-traducao");
        return o;
    }

private slots:
    void initTestCase() { QVERIFY(pasta.isValid()); }

    // Declining the terms ends the program: no data module, no main window, no splash left.
    void termosRecusados() {
        PromptRoteiro p;
        bool perguntado = false, splashVisivel = false;
        const int codigo = IniciarAplicacao(*qApp, Opcoes([&] {
            perguntado = true;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<TfrmSplash*>(w) && w->isVisible()) splashVisivel = true;
            return false;
        }));
        QCOMPARE(codigo, 0);
        QVERIFY(perguntado);
        QVERIFY(splashVisivel);
        QCOMPARE(Quantas<TfrmMain>(), 0);
        QCOMPARE(Quantas<TfrmSplash>(), 0);
        QCOMPARE(Data_Module, nullptr);
        QVERIFY(p.chamadas.isEmpty());
    }

    // Accepted: the data module and the main window exist while the program runs, the
    // window is shown maximised, the splash fades out; closing the window ends the program.
    void termosAceitos() {
        PromptRoteiro p;
        bool visivelDuranteOPortao = false;
        bool comModulo = false, maximizada = false, fadeOut = false;
        TOpcoesInicio o = Opcoes([&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<TfrmSplash*>(w) && w->isVisible()) visivelDuranteOPortao = true;
            return true;
        });
        o.aoMostrarJanela = [&](TfrmMain& janela) {
            comModulo = Data_Module != nullptr;
            maximizada = janela.isVisible() && (janela.windowState() & Qt::WindowMaximized);
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* s = qobject_cast<TfrmSplash*>(w)) fadeOut = s->FadeOutAtivo();
            QTimer::singleShot(50, &janela, &QWidget::close);
        };
        QTimer::singleShot(20000, qApp, &QCoreApplication::quit);  // never hang the suite
        const int codigo = IniciarAplicacao(*qApp, o);
        QCOMPARE(codigo, 0);
        QVERIFY(visivelDuranteOPortao);
        QVERIFY(comModulo);
        QVERIFY(maximizada);
        QVERIFY(fadeOut);
        QCOMPARE(Quantas<TfrmMain>(), 0);
        QCOMPARE(Data_Module, nullptr);
        QVERIFY(p.chamadas.isEmpty());
    }

    // A gate that shows a dialog: the stay-on-top splash gets out of its way while the dialog
    // is up (hidden, not covering it), and comes back for the wait and the fade-out.
    void splashSaiDaFrenteDoPortao() {
        PromptRoteiro p;
        bool visivelAntes = false, visivelComDialogo = true, dialogoVisivel = false;
        bool visivelDepois = false, fadeOut = false;
        TOpcoesInicio o = Opcoes([&] {
            TfrmSplash* splash = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* s = qobject_cast<TfrmSplash*>(w)) splash = s;
            visivelAntes = splash && splash->isVisible();
            QDialog termos;
            termos.setWindowTitle(QStringLiteral("Termos de Uso - Tessarine"));
            termos.show();
            QCoreApplication::processEvents();
            dialogoVisivel = termos.isVisible();
            visivelComDialogo = splash && splash->isVisible();
            termos.close();
            return true;
        });
        o.aoMostrarJanela = [&](TfrmMain& janela) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* s = qobject_cast<TfrmSplash*>(w)) {
                    visivelDepois = s->isVisible();
                    fadeOut = s->FadeOutAtivo();
                }
            QTimer::singleShot(50, &janela, &QWidget::close);
        };
        QTimer::singleShot(20000, qApp, &QCoreApplication::quit);  // never hang the suite
        QCOMPARE(IniciarAplicacao(*qApp, o), 0);
        QVERIFY(visivelAntes);
        QVERIFY(dialogoVisivel);
        QVERIFY(!visivelComDialogo);
        QVERIFY(visivelDepois);
        QVERIFY(fadeOut);
    }

    // An error during start-up: one dialog with the prefix and the message, exit code 1,
    // nothing left behind.
    void erroNaInicializacao() {
        PromptRoteiro p;
        const int codigo = IniciarAplicacao(*qApp, Opcoes([]() -> bool {
            throw std::runtime_error("Não foi possível gravar o aceite dos termos");
        }));
        QCOMPARE(codigo, 1);
        QCOMPARE(p.Quantidade(Tipo::Erro), 1);
        QCOMPARE(p.Ultimo(Tipo::Erro),
                 QStringLiteral("Erro ao iniciar a aplicação: Não foi possível gravar o aceite dos termos"));
        QCOMPARE(Quantas<TfrmSplash>(), 0);
        QCOMPARE(Data_Module, nullptr);
    }

    // The translation file: contexts, escapes, comments, and a file that is not UTF-8.
    void localizadorTexto() {
        TLocalizador l;
        l.CarregarTexto(QStringLiteral("; comentário\n"
                                       "&Yes=&Sim\r\n"
                                       "Cancel=Cancelar\n"
                                       "[QFileDialog]\n"
                                       "Cancel=Desistir\n"
                                       "a\\=b=x\\ty\\nz\\\\\n"
                                       "[*]\n"
                                       "Open=Abrir \n"
                                       "semigual\n"
                                       "=vazio\n"));
        QCOMPARE(l.translate("QMessageBox", "&Yes"), QStringLiteral("&Sim"));
        QCOMPARE(l.translate("QMessageBox", "Cancel"), QStringLiteral("Cancelar"));
        QCOMPARE(l.translate("QFileDialog", "Cancel"), QStringLiteral("Desistir"));
        QCOMPARE(l.translate("QFileDialog", "a=b"), QStringLiteral("x\ty\nz\\"));
        QCOMPARE(l.translate("QDialog", "a=b"), QString());
        QCOMPARE(l.translate("QDialog", "Open"), QStringLiteral("Abrir "));
        QCOMPARE(l.translate("QDialog", "Close"), QString());
        QCOMPARE(l.Quantidade(), 5);

        const QString arquivo = pasta.filePath("w1252.ini");
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Save=Gravar op\xE7\xE3o\r\n");  // Windows-1252
        f.close();
        TLocalizador w;
        QVERIFY(w.CarregarArquivo(arquivo));
        QCOMPARE(w.translate("X", "Save"), QStringLiteral("Gravar opção"));
        QVERIFY(!w.CarregarArquivo(pasta.filePath("nao-existe.ini")));
    }

    // Only a "dev-ptbr.ini" in the folder installs translations and switches the locale.
    void localizadorInstalado() {
        const QLocale antes;
        QVERIFY(!CarregarLocalizador(qApp, pasta.filePath("sem-traducao")));
        QCOMPARE(QLocale(), antes);

        const QString dir = pasta.filePath("com-traducao");
        QVERIFY(QDir().mkpath(dir));
        QFile f(QDir(dir).filePath("dev-ptbr.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[QPlatformTheme]\nCancel=Cancelar agora\n");
        f.close();
        QVERIFY(CarregarLocalizador(qApp, dir));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar agora"));
        QCOMPARE(QLocale().name(), QStringLiteral("pt_BR"));
        // The translator is the application's child; removing it restores the texts.
        for (auto* t : qApp->findChildren<TLocalizador*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QLocale::setDefault(antes);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }
};

QTEST_MAIN(TestInicio)
#include "test_main_inicio.moc"
