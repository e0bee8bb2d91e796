#include "ui/common/Comando.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "ui/common/Prompt.h"

namespace tessarine {

QString MensagemDeErro(const std::exception_ptr& erro) {
    try {
        std::rethrow_exception(erro);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Ocorreu um erro inesperado.");
    }
}

bool ExecutarComando(QWidget* pai, const std::function<void()>& acao) {
    QString mensagem;
    try {
        acao();
        return true;
    } catch (...) {
        mensagem = MensagemDeErro(std::current_exception());
    }
    // The dialog is shown outside the handler, so a command that fails again while the
    // dialog runs its own event loop cannot nest inside the first failure.
    try {
        prompt().Erro(pai, mensagem);
    } catch (...) {
    }
    return false;
}

void TAcoesJanela::Executar(const std::function<void()>& acao) {
    if (FProfundidade > 0 && QApplication::activeModalWidget()) return;
    ++FProfundidade;
    // The window owns this object: after an action that destroyed it, nothing is touched.
    QPointer<QWidget> viva(FJanela);
    ExecutarComando(FJanela, acao);
    if (viva) --FProfundidade;
}

}  // namespace tessarine
