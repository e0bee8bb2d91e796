#include "support/PromptRoteiro.h"

#include <QDialog>

namespace tessarine {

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
    return navegador;
}

}  // namespace tessarine
