#include "ui/common/Prompt.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include "ui/common/DialogoArquivo.h"

namespace tessarine {

namespace {
Prompt* gPrompt = nullptr;

PromptPadrao& PromptPadraoGlobal() {
    static PromptPadrao padrao;
    return padrao;
}

QString& UltimaPasta() {
    static QString pasta;
    return pasta;
}
}  // namespace

QString PastaInicialDialogo(const QString& pedida) {
    if (!pedida.isEmpty()) return pedida;
    if (!UltimaPasta().isEmpty() && QFileInfo(UltimaPasta()).isDir()) return UltimaPasta();
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documentos.isEmpty() && QFileInfo(documentos).isDir()) return documentos;
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
}

void LembrarPastaDialogo(const QString& arquivo) {
    if (!arquivo.isEmpty()) UltimaPasta() = QFileInfo(arquivo).absolutePath();
}

Prompt& prompt() {
    return gPrompt ? *gPrompt : PromptPadraoGlobal();
}

Prompt* DefinirPrompt(Prompt* p) {
    Prompt* anterior = gPrompt;
    gPrompt = p;
    return anterior;
}

// ---- default: real dialogs ---------------------------------------------------------

void PromptPadrao::Informacao(QWidget* pai, const QString& texto) {
    QMessageBox::information(pai, QStringLiteral("Informação"), texto, QMessageBox::Ok);
}

void PromptPadrao::Aviso(QWidget* pai, const QString& texto) {
    QMessageBox::warning(pai, QStringLiteral("Aviso"), texto, QMessageBox::Ok);
}

void PromptPadrao::Erro(QWidget* pai, const QString& texto) {
    QMessageBox::critical(pai, QStringLiteral("Erro"), texto, QMessageBox::Ok);
}

bool PromptPadrao::Confirmar(QWidget* pai, const QString& texto) {
    return QMessageBox::question(pai, QStringLiteral("Confirmação"), texto,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

QString PromptPadrao::ArquivoParaAbrir(QWidget* pai, const QString& titulo, const QString& filtro,
                                       const QString& pasta) {
    QFileDialog dialogo(pai, titulo, PastaInicialDialogo(pasta), filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    PrepararDialogoArquivo(dialogo);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    LembrarPastaDialogo(dialogo.selectedFiles().constFirst());
    return dialogo.selectedFiles().constFirst();
}

QString PromptPadrao::ArquivoParaSalvar(QWidget* pai, const QString& titulo, const QString& filtro,
                                        const QString& nomeSugerido) {
    // A suggested name with a folder opens that folder with the name selected.
    const QFileInfo sugestao(nomeSugerido);
    const bool comPasta = nomeSugerido.contains(QLatin1Char('/')) || nomeSugerido.contains(QLatin1Char('\\'));
    QFileDialog dialogo(pai, titulo, PastaInicialDialogo(comPasta ? sugestao.absolutePath() : QString()), filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    if (!nomeSugerido.isEmpty()) dialogo.selectFile(comPasta ? sugestao.fileName() : nomeSugerido);
    PrepararDialogoArquivo(dialogo);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    LembrarPastaDialogo(dialogo.selectedFiles().constFirst());
    return dialogo.selectedFiles().constFirst();
}

int PromptPadrao::ExecutarDialogo(QDialog& dialogo) {
    return dialogo.exec();
}

bool PromptPadrao::AbrirEndereco(const QUrl& endereco) {
    return QDesktopServices::openUrl(endereco);
}

QString ArquivoParaSalvarComExtensao(QWidget* pai, const QString& titulo, const QString& filtro,
                                     const QString& nomeSugerido, const QString& extensao) {
    QString arquivo = prompt().ArquivoParaSalvar(pai, titulo, filtro, nomeSugerido);
    if (arquivo.isEmpty() || !QFileInfo(arquivo).suffix().isEmpty()) return arquivo;
    arquivo += extensao;
    if (QFileInfo::exists(arquivo) &&
        !prompt().Confirmar(pai, QStringLiteral("O arquivo %1 já existe. Deseja substituí-lo?")
                                     .arg(QFileInfo(arquivo).fileName())))
        return {};
    return arquivo;
}

}  // namespace tessarine
