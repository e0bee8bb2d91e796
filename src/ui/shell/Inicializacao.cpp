#include "ui/shell/Inicializacao.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <exception>
#include <memory>
#include <utility>

#include "ui/common/Comando.h"
#include "ui/shell/ConnectionDialog.h"
#include "ui/shell/Localizador.h"
#include "ui/shell/Main.h"
#include "ui/common/Prompt.h"
#include "ui/shell/SplashScreen.h"
#include "ui/shell/TermsOfUse.h"
#include "db/DataModule.h"

namespace tessarine {

namespace {

// Waits while the event loop keeps running, so the splash paints and stays responsive.
void Esperar(int ms) {
    if (ms <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec();
}

// While it lives, a dialog that shows up (the terms of use, an error) hides the splash: the
// splash stays on top of every window, and the dialog must be whole and usable. The splash
// is shown again when it ends, for the wait and the fade-out.
class SplashForaDosDialogos : public QObject {
public:
    explicit SplashForaDosDialogos(TfrmSplash* splash) : FSplash(splash) { qApp->installEventFilter(this); }
    ~SplashForaDosDialogos() override {
        qApp->removeEventFilter(this);
        if (FOcultou && FSplash) {
            FSplash->show();
            FSplash->raise();
            FSplash->repaint();
            QCoreApplication::processEvents();
        }
    }
    SplashForaDosDialogos(const SplashForaDosDialogos&) = delete;
    SplashForaDosDialogos& operator=(const SplashForaDosDialogos&) = delete;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Show && FSplash && FSplash->isVisible()) {
            auto* dialogo = qobject_cast<QDialog*>(objeto);
            if (dialogo && dialogo->isWindow()) {
                FSplash->hide();
                FOcultou = true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    QPointer<TfrmSplash> FSplash;
    bool FOcultou = false;
};

}  // namespace

void CriarDataModule(const QString& arquivoConfiguracao, const QString& pastaTraducao) {
    LiberarDataModule();
    Data_Module = new TData_Module();
    const std::string arquivo = arquivoConfiguracao.toStdString();
    Data_Module->DialogoConexao = [arquivo](TData_Module& dm) {
        return arquivo.empty() ? TFormConnectionDialog::Conectar(dm, QApplication::activeWindow())
                               : TFormConnectionDialog::Conectar(dm, arquivo, QApplication::activeWindow());
    };
    CarregarLocalizador(QCoreApplication::instance(), pastaTraducao);
}

void LiberarDataModule() {
    delete std::exchange(Data_Module, nullptr);
}

int IniciarAplicacao(QApplication& app, const TOpcoesInicio& opcoes) {
    std::unique_ptr<TfrmMain> principal;
    QPointer<TfrmSplash> splash;
    int codigo = 0;
    try {
        app.setQuitOnLastWindowClosed(false);  // the splash and the gate close before the main window opens

        splash = new TfrmSplash();
        splash->setAttribute(Qt::WA_DeleteOnClose);
        splash->show();
        splash->repaint();
        QCoreApplication::processEvents();

        bool aceito = false;
        {
            SplashForaDosDialogos foraDoCaminho(splash);
            aceito = opcoes.portao ? opcoes.portao() : TFormTermsOfUse::Execute();
        }
        if (aceito) {
            CriarDataModule(opcoes.arquivoConfiguracao, opcoes.pastaTraducao);
            principal = std::make_unique<TfrmMain>(*Data_Module, nullptr, opcoes.arquivoConfiguracao);
        }

        Esperar(opcoes.esperaMs);

        if (principal) {
            // The splash fades out on top of the main window and destroys itself at the end;
            // start-up does not wait for it.
            principal->showMaximized();
            if (splash) {
                splash->raise();
                splash->StartFadeOut();
            }
            if (opcoes.aoMostrarJanela) opcoes.aoMostrarJanela(*principal);
            app.setQuitOnLastWindowClosed(true);
            codigo = app.exec();
        } else if (splash) {
            delete splash.data();
        }
    } catch (...) {
        const QString mensagem = MensagemDeErro(std::current_exception());
        if (splash) delete splash.data();
        prompt().Erro(nullptr, QStringLiteral("Erro ao iniciar a aplicação: ") + mensagem);
        codigo = 1;
    }
    principal.reset();
    LiberarDataModule();
    return codigo;
}

}  // namespace tessarine
