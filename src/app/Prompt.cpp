#include "app/Prompt.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace tessarine {

namespace {
Prompt* gPrompt = nullptr;

PromptPadrao& PromptPadraoGlobal() {
    static PromptPadrao padrao;
    return padrao;
}
}  // namespace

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
    return QFileDialog::getOpenFileName(pai, titulo, pasta, filtro);
}

QString PromptPadrao::ArquivoParaSalvar(QWidget* pai, const QString& titulo, const QString& filtro,
                                        const QString& nomeSugerido) {
    return QFileDialog::getSaveFileName(pai, titulo, nomeSugerido, filtro);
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

// ---- scripted: tests -----------------------------------------------------------------

PromptRoteiro::PromptRoteiro() : FAnterior(DefinirPrompt(this)) {}

PromptRoteiro::~PromptRoteiro() {
    DefinirPrompt(FAnterior);
}

int PromptRoteiro::Quantidade(Tipo tipo) const {
    int n = 0;
    for (const Chamada& c : chamadas)
        if (c.tipo == tipo) ++n;
    return n;
}

QString PromptRoteiro::Ultimo(Tipo tipo) const {
    for (auto it = chamadas.crbegin(); it != chamadas.crend(); ++it)
        if (it->tipo == tipo) return it->texto;
    return {};
}

void PromptRoteiro::Informacao(QWidget*, const QString& texto) {
    chamadas.append({Tipo::Informacao, texto});
}

void PromptRoteiro::Aviso(QWidget*, const QString& texto) {
    chamadas.append({Tipo::Aviso, texto});
}

void PromptRoteiro::Erro(QWidget*, const QString& texto) {
    chamadas.append({Tipo::Erro, texto});
}

bool PromptRoteiro::Confirmar(QWidget*, const QString& texto) {
    chamadas.append({Tipo::Confirmacao, texto});
    if (confirmacoes.empty()) return false;
    bool resposta = confirmacoes.front();
    confirmacoes.pop_front();
    return resposta;
}

QString PromptRoteiro::ArquivoParaAbrir(QWidget*, const QString& titulo, const QString&, const QString&) {
    chamadas.append({Tipo::ArquivoAbrir, titulo});
    if (arquivos.empty()) return {};
    QString nome = arquivos.front();
    arquivos.pop_front();
    return nome;
}

QString PromptRoteiro::ArquivoParaSalvar(QWidget*, const QString& titulo, const QString&, const QString&) {
    chamadas.append({Tipo::ArquivoSalvar, titulo});
    if (arquivos.empty()) return {};
    QString nome = arquivos.front();
    arquivos.pop_front();
    return nome;
}

int PromptRoteiro::ExecutarDialogo(QDialog& dialogo) {
    chamadas.append({Tipo::Dialogo, dialogo.windowTitle()});
    dialogo.setResult(QDialog::Rejected);
    if (dialogos.empty()) return dialogo.result();
    std::function<void(QDialog&)> roteiro = std::move(dialogos.front());
    dialogos.pop_front();
    dialogo.show();
    roteiro(dialogo);
    dialogo.hide();
    return dialogo.result();
}

bool PromptRoteiro::AbrirEndereco(const QUrl& endereco) {
    chamadas.append({Tipo::Endereco, endereco.toString()});
    return true;
}

}  // namespace tessarine
