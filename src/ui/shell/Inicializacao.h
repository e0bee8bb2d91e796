#pragma once
// The program's start-up: splash, terms-of-use gate, data module, main window, the
// splash's fade-out and the event loop, inside one error trap.
#include <QString>

#include <functional>

class QApplication;

namespace tessarine {

class TfrmMain;
class TData_Module;

struct TOpcoesInicio {
    // How long the splash stays before fading out.
    int esperaMs = 2000;
    // The terms-of-use gate; true lets the program go on.
    std::function<bool()> portao;
    // The settings file for the connection dialog and the editors (empty: the program's).
    QString arquivoConfiguracao;
    // The folder searched for "dev-ptbr.ini" (empty: the program's folder).
    QString pastaTraducao;
    // Called with the main window right after it is shown (tests close it from here).
    std::function<void(TfrmMain&)> aoMostrarJanela;
};

// Runs the program and returns its exit code: 0 after the main window closed or the terms
// were declined; 1 after a start-up error, which is shown as "Erro ao iniciar a aplicação: "
// followed by its message.
int IniciarAplicacao(QApplication& app, const TOpcoesInicio& opcoes = {});

// The data module of the program, created by the start-up when the gate lets it go on, and
// the connection dialog bound to it.
void CriarDataModule(const QString& arquivoConfiguracao, const QString& pastaTraducao);
void LiberarDataModule();

}  // namespace tessarine
