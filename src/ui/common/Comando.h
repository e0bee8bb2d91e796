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

}  // namespace tessarine
