#pragma once
// A prompt for tests: records every message, question, file dialog and modal dialog of the
// desktop program and answers them from queues filled by the test.
#include <QList>
#include <QString>

#include <deque>
#include <functional>

#include "ui/common/Prompt.h"

namespace tessarine {

// Scripted answers for tests. Every call is recorded in `chamadas`. Answers are taken from
// the front of the queues; an empty queue answers "Não", "cancel" (empty file name) and,
// for dialogs, leaves the dialog untouched (result Rejected).
// A dialog is shown (not exec'd) before its handler runs, so its widgets have real
// geometry; the handler works the controls (clicks, typing, close()) and the result is
// the dialog's result() afterwards. The dialog is hidden when the handler returns.
class PromptRoteiro : public Prompt {
public:
    enum class Tipo { Informacao, Aviso, Erro, Confirmacao, ArquivoAbrir, ArquivoSalvar, Dialogo, Endereco };
    struct Chamada {
        Tipo tipo;
        QString texto;  // the message, the file dialog's title, the dialog's window title or the address
    };

    QList<Chamada> chamadas;
    std::deque<bool> confirmacoes;
    std::deque<QString> arquivos;
    std::deque<std::function<void(QDialog&)>> dialogos;
    // What opening an address answers: false plays a machine without a web browser.
    bool navegador = true;

    // Puts itself in force for its lifetime and restores the previous prompt afterwards.
    PromptRoteiro();
    ~PromptRoteiro() override;
    PromptRoteiro(const PromptRoteiro&) = delete;
    PromptRoteiro& operator=(const PromptRoteiro&) = delete;

    int Quantidade(Tipo tipo) const;
    // Text of the last call of that kind; empty when there was none.
    QString Ultimo(Tipo tipo) const;

    void Informacao(QWidget* pai, const QString& texto) override;
    void Aviso(QWidget* pai, const QString& texto) override;
    void Erro(QWidget* pai, const QString& texto) override;
    bool Confirmar(QWidget* pai, const QString& texto) override;
    QString ArquivoParaAbrir(QWidget* pai, const QString& titulo, const QString& filtro,
                             const QString& pasta) override;
    QString ArquivoParaSalvar(QWidget* pai, const QString& titulo, const QString& filtro,
                              const QString& nomeSugerido) override;
    int ExecutarDialogo(QDialog& dialogo) override;
    bool AbrirEndereco(const QUrl& endereco) override;

private:
    Prompt* FAnterior;
};

}  // namespace tessarine
