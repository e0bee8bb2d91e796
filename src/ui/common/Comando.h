#pragma once
// The one way a user command runs: any exception it raises is caught and shown in the
// standard error dialog (its message and an OK button), so no exception ever crosses the
// Qt event loop and the window stays usable in the state reached.
#include <QString>

#include <exception>
#include <functional>
#include <utility>

class QWidget;

namespace tessarine {

// Runs acao; on an exception shows its message through prompt().Erro and returns false.
bool ExecutarComando(QWidget* pai, const std::function<void()>& acao);

// The message of an exception (UTF-8 what() of std::exception); a fixed Portuguese text for
// anything else.
QString MensagemDeErro(const std::exception_ptr& erro);

// Wraps a command for connect(): connect(botao, &QToolButton::clicked, this,
// Comando(this, [this] { ... }));
template <class F>
auto Comando(QWidget* pai, F acao) {
    return [pai, acao = std::move(acao)]() { ExecutarComando(pai, acao); };
}

// The control actions of one window, each run through ExecutarComando with the window as the
// parent of its error dialog. A failing action shows that dialog; the focus leaving a field
// for it must not start a second action on top of the first, so while an action runs and a
// modal dialog is up, further actions are skipped. An action may destroy the window.
class TAcoesJanela {
public:
    explicit TAcoesJanela(QWidget* janela) : FJanela(janela) {}
    void Executar(const std::function<void()>& acao);
    QWidget* Janela() const { return FJanela; }

private:
    QWidget* FJanela;
    int FProfundidade = 0;
};

}  // namespace tessarine
