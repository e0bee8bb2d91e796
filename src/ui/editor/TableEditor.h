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
// Three pages: "Configurações" (column grid, the controls of the current column, live
// preview), "Dados" (the table's rows, editable) and "SQL" (the final script). The page
// shown is reported through TData_Module::AtualizarMenu, so the main window can show the
// matching ribbon group.
//
// Every public command runs through the command helper: an error is shown in the
// standard error dialog, the window stays usable, and the command returns false. No
// exception leaves this class.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "db/DataModule.h"
#include "core/model/DataFakeModel.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QProgressDialog;
class QStandardItemModel;
class QStatusBar;
class QTabWidget;
class QTableView;
class QToolButton;
class QPushButton;
class QsciScintilla;

namespace tessarine {

class TGradeDados;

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
    const std::string& TabelaNome() const { return FTabelaNome; }
    // Fills the reference-table list: an empty entry, then the names, without this
    // editor's own table.
    bool SetTabelas(const TStringList& ATabelas);
    bool SetTabelas(const QStringList& ATabelas);

    // --- ribbon commands -------------------------------------------------------------------
    bool SalvarTemplate();       // asks for a file and saves the model as a template
    bool CarregarTemplate();     // asks for a file and loads a template into the model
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
    TTabelaFake& Tabela() { return *FTabela; }
    const TListaColunas& Colunas() const { return FColunas; }
    // The current row of the column grid (-1 when none) and its column.
    int LinhaAtual() const;
    const TColunaTabela* ColunaAtual() const;
    // The record of the current column; null when none (e.g. after loading a template of
    // another table).
    TCampoConfig* CampoAtual() const;
    void IrParaLinha(int linha);
    int PaginaAtual() const;
    void MostrarPagina(int pagina);
    const std::string& ComentarioSQL() const { return FComentarioSQL; }
    QString TextoSQL() const;
    QString TextoPreview() const;
    bool Gerando() const { return FGerando; }
    // The message panel (hints, progress, results). The main window may route its own
    // hints here too.
    void DefinirMensagem(const QString& texto);
    QString Mensagem() const;
    QString ArquivoConfiguracao() const { return FArquivoConfiguracao; }
    // True when some column is configured and the configuration differs from the template
    // last saved or loaded (or none was): closing would lose it.
    bool ConfiguracaoNaoSalva() const;
    // True when the "Dados" page holds edits not yet saved to the database.
    bool DadosNaoGravados() const;
    QString ArquivoListaMRU() const { return FArquivoMRU; }

    // --- controls (named as on the form) ---------------------------------------------------------
    QTabWidget* pgcWizard;
    // "Configurações"
    QGroupBox* grpCampos;
    QTableView* grdCampos;
    QGroupBox* grpConfiguracoes;
    QGroupBox* grpCampo;
    QLabel* lblPosicao;
    QLabel* lblNomeCampo;
    QLabel* lblTipoCampo;
    QLabel* lblTamanho;
    QLabel* imgChave;
    QCheckBox* chkAutoIncremento;
    QLabel* lblIncrementoInicial;
    QLineEdit* edtIncrementoInicial;
    QLabel* lblValorFixo;
    QLineEdit* edtValorFixo;
    QGroupBox* grpMetodos;
    QLabel* lblCategoria;
    QComboBox* cbxCategoria;
    QLabel* lblMetodo;
    QComboBox* cbxMetodo;
    QLabel* lblExemploTitulo;
    QToolButton* btnExemplo;
    QLabel* lblExemplo;
    QGroupBox* grpReferencia;
    QLabel* lblTabelas;
    QComboBox* cbxTabelas;
    QLabel* lblCampoReferencia;
    QComboBox* cbxCampos;
    QGroupBox* grpLista;
    QComboBox* cbxLista;
    QGroupBox* grpFormato;
    QCheckBox* chkRemoverAcentos;
    QLabel* lblCharCase;
    QComboBox* cbxCharCase;
    QGroupBox* grpPreview;
    QCheckBox* chkAtivo;
    QPushButton* btnAtualizar;
    QsciScintilla* edtPreview;
    // "Dados"
    TGradeDados* grdDados;
    // "SQL"
    QsciScintilla* edtSQL;
    // Status bar: table, count, mode, message; the progress bar shows while generating.
    QStatusBar* sbStatus;
    QLabel* lblStatusTabela;
    QLabel* lblStatusContagem;
    QLabel* lblStatusModo;
    QLabel* lblStatusMensagem;
    QProgressBar* pbProgresso;

signals:
    // The final script was written into the "SQL" page.
    void ScriptGerado();
    // A script ran and was committed.
    void ScriptExecutado();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    struct EJanelaDestruida {};

    void CriarPaginaConfiguracoes(QWidget* pagina);
    void CriarStatusBar();
    void ConectarControles();
    static void Dica(QWidget* w, const QString& texto);

    // Runs a control action through the command helper; focus-driven stores do not nest.
    void Acao(const std::function<void()>& f);
    bool ComandoPublico(const std::function<void()>& f);

    void PreencherGrade();
    void MarcarCamposPK();
    void MostrarDadosCampo();
    void MostrarSemRegistro();
    void PreencherCamposReferencia();
    void AoMudarLinha();
    void AoClicarAutoIncrementoOuAtivo();
    void AoMudarCategoria();
    void AoMudarMetodo();
    void AoMudarTabelaReferencia();
    void AoSairLista();
    void AposArmazenar();
    void AtualizarPreview();
    void AtualizarContagem();
    void AtualizarHabilitacaoMetodo();
    void pgcWizardChange(int pagina);
    void LimparCamposInterno();

    void LerConfigInterno();
    void GravarConfigInterno();
    void SalvarTemplateInterno();
    void CarregarTemplateInterno();
    void LimparCampoAtualInterno();
    void LimparTodosOsCamposInterno();
    void GerarSQLFinalInterno(int64_t QtdRegistros, int AOperacao, const QPointer<TFormTableEditor>& vivo);
    void ExecutarScriptInterno(const QPointer<TFormTableEditor>& vivo);
    bool Ocupado();

    TData_Module& FDataModule;
    std::unique_ptr<TTabelaFake> FTabela;
    std::string FTabelaNome;
    bool FCarregando = false;
    bool FLinhaDesligada = false;
    std::string FComentarioSQL;
    std::string FTemplateSalvo;  // the model's template text at the last save or load
    TListaColunas FColunas;
    QStandardItemModel* FModeloCampos;
    QString FArquivoConfiguracao;
    QString FArquivoMRU;
    QStringList FListaMRU;
    bool FGerando = false;
    bool FExecutando = false;
    int FProfundidadeAcao = 0;
    bool FMostrado = false;
    QProgressDialog* FDialogoProgresso = nullptr;
};

}  // namespace tessarine
