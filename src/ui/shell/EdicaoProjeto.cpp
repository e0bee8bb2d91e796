#include "ui/shell/EdicaoProjeto.h"

#include <QTabWidget>

#include "db/TextoQt.h"
#include "ui/editor/TableEditor.h"
#include "ui/fill/FramePreenchimento.h"
#include "ui/shell/Main.h"

namespace tessarine {
namespace {

const QString kSufixoAba = QStringLiteral(" (projeto)");
const QString kOrigem = QStringLiteral("projeto da aba \"Preencher Banco\"");

}  // namespace

TEdicaoProjeto::TEdicaoProjeto(TfrmMain& janela, TFramePreenchimento& aba) : QObject(&aba), FJanela(janela), FAba(aba) {
    connect(&aba, &TFramePreenchimento::EditarTabela, this, &TEdicaoProjeto::Editar);
    connect(&aba, &TFramePreenchimento::ProjetoSubstituido, this, &TEdicaoProjeto::ProjetoSubstituido);
}

TEdicaoProjeto::~TEdicaoProjeto() {
    // The tab is closing: its editors become ordinary ones.
    for (const QPointer<TFormTableEditor>& editor : FEditores)
        if (editor) Desvincular(editor);
}

TFormTableEditor* TEdicaoProjeto::Editor(const QString& tabela) const { return FEditores.value(tabela); }

void TEdicaoProjeto::Editar(const QString& tabela) {
    if (TFormTableEditor* aberto = Editor(tabela)) {
        FJanela.pgcWizard->setCurrentWidget(aberto);
        return;
    }
    const TTabelaProjeto* t = FAba.Projeto().Tabela(S(tabela));
    if (!t) return;
    TFormTableEditor* editor = FJanela.AbrirFormTableEditor(tabela);
    if (!editor) return;  // the table could not be opened (the error was shown)
    if (!editor->CarregarConfiguracao(t->Modelo, kOrigem)) return;
    editor->DefinirNoProjeto(true);
    FEditores.insert(tabela, editor);
    const int indice = FJanela.pgcWizard->indexOf(editor);
    FJanela.pgcWizard->setTabText(indice, tabela + kSufixoAba);
    FJanela.pgcWizard->setTabToolTip(indice, QStringLiteral("Tabela %1 com a configuração do projeto de "
                                                            "preenchimento: as alterações voltam para o projeto")
                                                 .arg(tabela));
    connect(editor, &TFormTableEditor::ConfiguracaoAlterada, this, [this, tabela, editor] {
        if (FEditores.value(tabela) == editor) FAba.DefinirModelo(tabela, editor->Tabela());
    });
}

void TEdicaoProjeto::ProjetoSubstituido() {
    for (auto it = FEditores.begin(); it != FEditores.end();) {
        TFormTableEditor* editor = it.value();
        const TTabelaProjeto* t = FAba.Projeto().Tabela(S(it.key()));
        if (editor && t &&
            editor->CarregarConfiguracao(t->Modelo, kOrigem)) {
            ++it;
            continue;
        }
        if (editor) Desvincular(editor);
        it = FEditores.erase(it);
    }
}

void TEdicaoProjeto::Desvincular(TFormTableEditor* editor) {
    editor->DefinirNoProjeto(false);
    const int indice = FJanela.pgcWizard->indexOf(editor);
    if (indice >= 0) {
        FJanela.pgcWizard->setTabText(indice, Q(editor->TabelaNome()));
        FJanela.pgcWizard->setTabToolTip(indice, QString());
    }
}

}  // namespace tessarine
