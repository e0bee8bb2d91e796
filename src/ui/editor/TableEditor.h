#pragma once
// TFormTableEditor: the window in which the user configures, previews, generates and
// executes fake data for one database table. The main window creates one per opened
// table and embeds it, without border, in a tab named after the table:
//
//     auto* editor = new TFormTableEditor(*Data_Module, abas);
//     editor->SetTabelaNome(nome);
//     editor->SetTabelas(todasAsTabelas);
//     abas->addTab(editor, Icone("tabela"), QString::fromStdString(nome));
//
// Three pages, each owning its controls: "Configurações" (TPaginaConfiguracoes: column
// grid, the controls of the current column, live preview), "Dados" (TGradeDados: the
// table's rows, editable) and "SQL" (TPaginaSQL: the final script). This class coordinates
// them: it holds the table and its model (TContextoEditor), runs the commands, keeps the
// status bar, and runs generation and execution with one progress runner (TProgresso). The
// page shown is reported through TData_Module::AtualizarMenu, so the main window can show
// the matching ribbon group.
//
// Every public command runs through the command helper: an error is shown in the
// standard error dialog, the window stays usable, and the command returns false. No
// exception leaves this class.
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/model/DataFakeModel.h"
#include "db/DataModule.h"
#include "ui/common/Comando.h"
#include "ui/editor/ContextoEditor.h"

class QLabel;
class QProgressBar;
class QStatusBar;
class QTabWidget;

namespace tessarine {

class TGradeDados;
class TPaginaConfiguracoes;
class TPaginaSQL;
class TProgresso;

class TFormTableEditor : public QWidget {
    Q_OBJECT
public:
    // Page numbers, as reported to AtualizarMenu.
    enum Pagina { PaginaConfiguracoes = 0, PaginaDados = 1, PaginaSQL = 2 };

    // dm: the program's data module (its connection is shared by every editor).
    // arquivoConfiguracao: the settings file "Tessarine.ini" (section "CFG", key
    // "SQLPreview"); empty for the program's one (CaminhoConfiguracao()). The remembered
    // entries of the list field ("list.mru") live in the same folder.
    explicit TFormTableEditor(TData_Module& dm, QWidget* pai = nullptr, const QString& arquivoConfiguracao = {});
    ~TFormTableEditor() override;

    // --- opening a table (in this order, then show the window) --------------------------
    // Loads the column list of the table and creates one unconfigured record per column;
    // marks the primary-key columns; shows the first column.
    bool SetTabelaNome(const std::string& Value);
    const std::string& TabelaNome() const { return FContexto.TabelaNome; }
    // Fills the reference-table list: an empty entry, then the names, without this
    // editor's own table.
    bool SetTabelas(const TStringList& ATabelas);
    bool SetTabelas(const QStringList& ATabelas);

    // --- ribbon commands -------------------------------------------------------------------
    bool SalvarTemplate();       // asks for a file and saves the model as a template
    bool CarregarTemplate();     // asks for a file and loads a template into the model
    // Loads a copy of `modelo` (a table of a fill project) as if it were a template named
    // `origem`, without moving counters: that configuration is what the project fills with.
    bool CarregarConfiguracao(const TTabelaFake& modelo, const QString& origem);
    // While set, the configuration belongs to a fill project that takes every change
    // (ConfiguracaoAlterada): closing the editor loses nothing of it.
    void DefinirNoProjeto(bool noProjeto) { FNoProjeto = noProjeto; }
    bool NoProjeto() const { return FNoProjeto; }
    bool LimparCampoAtual();     // clears the current column's configuration
    bool LimparTodosOsCampos();  // clears every column's configuration, after confirmation
    // Writes QtdRegistros statements into the "SQL" page (AOperacao 0 INSERT, else UPDATE),
    // with progress in the status bar; then shows that page.
    bool GerarSQLFinal(int64_t QtdRegistros, int AOperacao = 0);
    // Runs the "SQL" page's text on the connection in one transaction. On success the page
    // becomes "-- Script executado com sucesso!"; on failure everything is rolled back, the
    // error names the statement and the server's message, and the script stays.
    bool ExecutarScript();
    // (Re)opens the table's rows in the "Dados" page.
    bool AbrirTabela();
    // Settings: "SQLPreview" of section "CFG" <-> the "Ativo" check box.
    bool LerConfig();
    bool GravarConfig();

    // --- catalog drop-downs and the current column -------------------------------------------
    void CarregarCategorias();
    void CarregarMetodos(const QString& Categoria);
    void GerarExemplo();
    // Shows the current column's record in the controls (stores nothing).
    void CarregarCampo();
    // Stores the controls into the current column's record (throws on a start value that
    // is not an integer; a column without a record stores nothing).
    void Atualizar();

    // --- state ---------------------------------------------------------------------------------
    TTabelaFake& Tabela() { return *FContexto.Tabela; }
    const TListaColunas& Colunas() const { return FContexto.Colunas; }
    // The current row of the column grid (-1 when none) and its column.
    int LinhaAtual() const;
    const TColunaTabela* ColunaAtual() const;
    // The record of the current column; null when none (e.g. after loading a template of
    // another table).
    TCampoConfig* CampoAtual() const;
    void IrParaLinha(int linha);
    int PaginaAtual() const;
    void MostrarPagina(int pagina);
    const std::string& ComentarioSQL() const;
    QString TextoSQL() const;
    // Whether the "SQL" page holds something to run (see TPaginaSQL::TemScript).
    bool TemScript() const;
    QString TextoPreview() const;
    bool Gerando() const { return FGerando; }
    // The message panel: progress and states replace what it shows; a result of a command
    // ("Template salvo: ...") stays there kResultadoMs at least, and hints (of the controls
    // under the mouse, also those the main window routes here) do not replace it meanwhile:
    // they still show as tool tips.
    static constexpr int kResultadoMs = 5000;
    void DefinirMensagem(const QString& texto);
    void MostrarResultado(const QString& texto);
    void MostrarDica(const QString& texto);
    QString Mensagem() const;
    QString ArquivoConfiguracao() const { return FArquivoConfiguracao; }
    // True when some column is configured and the configuration differs from the template
    // last saved or loaded (or none was): closing would lose it. Never while NoProjeto().
    bool ConfiguracaoNaoSalva() const;
    // True when the "Dados" page holds edits not yet saved to the database.
    bool DadosNaoGravados() const;
    QString ArquivoListaMRU() const { return FArquivoMRU; }

    // --- the pages (each owns its controls) ------------------------------------------------------
    // The status bar and the page tabs are found by name: "pgcWizard", "lblStatusTabela",
    // "lblStatusContagem", "lblStatusModo", "lblStatusMensagem", "pbProgresso".
    TPaginaConfiguracoes& Configuracoes() const { return *FConfiguracoes; }
    TGradeDados& Dados() const { return *FDados; }
    TPaginaSQL& SQL() const { return *FSQL; }

signals:
    // The final script was written into the "SQL" page.
    void ScriptGerado();
    // A script ran and was committed.
    void ScriptExecutado();
    // The "SQL" page's text changed: TemScript() may have changed.
    void ScriptAlterado();
    // The model's configuration changed (a column stored, cleared, a template loaded...).
    void ConfiguracaoAlterada();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void CriarStatusBar();
    bool ComandoPublico(const std::function<void()>& f);
    // Runs a long operation (generation, execution) with a progress runner: `emAndamento`
    // is set meanwhile; the window may be destroyed while it runs (false is returned).
    bool OperacaoLonga(bool& emAndamento, const std::function<void(TProgresso&)>& operacao);
    bool Ocupado();
    void pgcWizardChange(int pagina);
    void MostrarTabelaNoStatus();
    void SalvarTemplateInterno();
    void CarregarTemplateInterno();
    // Puts a model read elsewhere in place of this one, fitted to the table's columns; the
    // names of its fields the table lacks are returned.
    std::vector<std::string> SubstituirModelo(std::unique_ptr<TTabelaFake> lido, const QString& origem,
                                              bool moverContadores, QStringList& contadores);
    // Counters whose saved start is taken already start after the table's largest value;
    // returns what was moved, as sentences, and shows the current column again.
    QStringList AjustarContadoresDoModelo(TTabelaFake& tabela);

    TContextoEditor FContexto;
    TAcoesJanela FAcoes{this};
    std::string FTemplateSalvo;  // the model's template text at the last save or load
    std::string FUltimaConfiguracao;  // the model's template text ConfiguracaoAlterada last saw
    bool FNoProjeto = false;
    QString FArquivoConfiguracao;
    QString FArquivoMRU;
    bool FGerando = false;
    bool FExecutando = false;
    bool FMostrado = false;
    QElapsedTimer FResultado;  // since the last result shown

    QTabWidget* FPaginas;
    TPaginaConfiguracoes* FConfiguracoes;
    TGradeDados* FDados;
    TPaginaSQL* FSQL;
    // Status bar: table, count, mode, message; the progress bar shows while generating.
    QStatusBar* FStatus;
    QLabel* FStatusTabela;
    QLabel* FStatusContagem;
    QLabel* FStatusModo;
    QLabel* FStatusMensagem;
    QProgressBar* FProgresso;
};

}  // namespace tessarine
