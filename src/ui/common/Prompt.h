#pragma once
// Every message box, confirmation, file dialog, modal dialog and "open in the default
// program" of the desktop program goes through the current Prompt. The program uses
// PromptPadrao (QMessageBox, QFileDialog, QDialog::exec, QDesktopServices); tests install
// a scripted prompt of their own (tests/support/PromptRoteiro.h).
#include <QList>
#include <QString>
#include <QUrl>

class QDialog;
class QWidget;

namespace tessarine {

class Prompt {
public:
    virtual ~Prompt() = default;

    // Messages with an OK button.
    virtual void Informacao(QWidget* pai, const QString& texto) = 0;
    virtual void Aviso(QWidget* pai, const QString& texto) = 0;
    virtual void Erro(QWidget* pai, const QString& texto) = 0;
    // A question with the buttons Sim and Não; true for Sim.
    virtual bool Confirmar(QWidget* pai, const QString& texto) = 0;
    // File dialogs; an empty name when the user cancels.
    virtual QString ArquivoParaAbrir(QWidget* pai, const QString& titulo, const QString& filtro,
                                     const QString& pasta = {}) = 0;
    virtual QString ArquivoParaSalvar(QWidget* pai, const QString& titulo, const QString& filtro,
                                      const QString& nomeSugerido = {}) = 0;
    // Shows a dialog modally and returns its result code (QDialog::Accepted/Rejected or
    // the code given to done()).
    virtual int ExecutarDialogo(QDialog& dialogo) = 0;
    // Opens a web page or a mail address in the user's default program.
    virtual bool AbrirEndereco(const QUrl& endereco) = 0;
};

// Asks for the name of a file to save through the prompt in force. A name typed without an
// extension gets `extensao` (".sql"), and as the dialog only asked about the name typed, the
// user is asked again before an existing file of the completed name is replaced. Empty when
// the user cancels or declines.
QString ArquivoParaSalvarComExtensao(QWidget* pai, const QString& titulo, const QString& filtro,
                                     const QString& nomeSugerido, const QString& extensao);

// The folder a file dialog opens in: `pedida` when given, otherwise the folder of the last
// file chosen in a file dialog of this run, otherwise the user's documents folder (the home
// folder when there is none) — never the program's own folder.
QString PastaInicialDialogo(const QString& pedida = {});
// Remembers the folder of a file the user chose, for the next file dialog.
void LembrarPastaDialogo(const QString& arquivo);

// The prompt in force: the one given to DefinirPrompt, otherwise the default one.
Prompt& prompt();
// Puts p in force (not owned; nullptr restores the default) and returns the previous one.
Prompt* DefinirPrompt(Prompt* p);

class PromptPadrao : public Prompt {
public:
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
};

}  // namespace tessarine
