#pragma once
// TfrmMain: the main window. A ribbon on top routes every command to the table editor of
// the active tab; below it the page control holds the "Home" tab and one tab per opened
// table, and the "Preencher Banco" tab when opened. The window owns its editors (FFormList,
// in the order they were opened) and that tab.
#include <QList>
#include <QMainWindow>
#include <QString>
#include <QUrl>

class QAction;
class QComboBox;
class QLabel;
class QTabWidget;
class QToolButton;

namespace tessarine {

class Ribbon;
class RibbonGroup;
class RibbonTab;
class TData_Module;
class TEdicaoProjeto;
class TFormTableEditor;
class TFramePreenchimento;
class TJanelaAjuda;

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    // The guide compiled into the program, for when no copy is installed beside it.
    static constexpr const char* kGuiaInterno = "qrc:/ajuda/index.html";

    // The user guide: the copy installed with the program (ajuda/index.html beside it, or
    // share/tessarine/ajuda/index.html of its installation) when present, otherwise the copy
    // compiled into it. pastaPrograma: the program's folder when empty.
    static QUrl EnderecoAjuda(const QString& pastaPrograma = {});

    // dm: the program's data module; its AtualizarMenu callback is routed to this window
    // while it lives. arquivoConfiguracao: the settings file the editors use (empty: the
    // program's own).
    explicit TfrmMain(TData_Module& dm, QWidget* pai = nullptr, const QString& arquivoConfiguracao = {});
    ~TfrmMain() override;

    // The editor of the active tab; null on the "Home" tab.
    TFormTableEditor* FormAtual() const;
    // Opens a new editor tab for the table, makes it the active tab and returns it. Nothing
    // is added when the table cannot be opened (the error is shown): null.
    TFormTableEditor* AbrirFormTableEditor(const QString& nome);
    // Shows the "Ferramentas" group of the editor page AIndex (0 "Ações", 1 "Dados",
    // 2 "SQL").
    void AtualizarMenu(int AIndex);
    const QList<TFormTableEditor*>& Editores() const { return FFormList; }
    // Closes the editor tab at that position of the page control (>= 1). When the editor
    // holds work that closing would lose (a configuration not saved as a template, edits of
    // the "Dados" page not saved to the database) the user is asked first; false when the
    // tab stays open.
    bool FecharAba(int indice);
    // What closing this editor would lose, as a sentence; empty when nothing.
    static QString PerdaAoFechar(const TFormTableEditor& editor);
    // Closes every editor tab, after asking when some of them hold work that closing would
    // lose (`pergunta` completes the question: "Deseja sair e descartá-los?"). False when
    // the user says no: every tab stays.
    bool FecharTodosOsEditores(const QString& pergunta);

    // Commands (the ribbon's buttons call these; each shows its own errors).
    void Conectar();
    void Adicionar();
    void SalvarTemplate();
    void CarregarTemplate();
    void LimparCampoAtual();
    void LimparTodosOsCampos();
    void GerarScriptSQL();
    void AbrirTabela();
    // Saves the "SQL" page of the current editor to a .sql file (UTF-8).
    void SalvarSQL();
    void Executar();
    void Sobre();
    // Shows the user guide in its window (opened once, then brought to the front).
    void Ajuda();
    TJanelaAjuda* JanelaAjuda() const { return FJanelaAjuda; }
    // Opens (or brings to front) the "Preencher Banco" tab of the connected database.
    void PreencherBanco();
    // That tab; null when it is not open.
    TFramePreenchimento* FramePreenchimento() const { return FFramePreenchimento; }
    // Its tables edited in editor tabs ("Editar tabela"); null when the tab is not open.
    TEdicaoProjeto* EdicaoProjeto() const { return FEdicaoProjeto; }

    // --- controls -------------------------------------------------------------------
    Ribbon* rbnPrincipal;
    RibbonTab* tabBancoDeDados;
    RibbonTab* tabFerramentas;
    RibbonGroup* grpConexao;
    RibbonGroup* grpObjetos;
    RibbonGroup* grpSobre;
    RibbonGroup* grpPreencher;
    QToolButton* btnPreencherBanco;
    RibbonGroup* grpAcoes;
    RibbonGroup* grpDados;
    RibbonGroup* grpSQL;
    RibbonGroup* grpAjuda;
    QToolButton* btnConectar;
    QComboBox* cmbTabelas;
    QToolButton* btnAdicionar;
    QToolButton* btnSobre;
    QToolButton* btnAjuda;
    QToolButton* btnSalvarTemplate;
    QToolButton* btnCarregarTemplate;
    QToolButton* btnLimparDefinicoes;
    QAction* actCampoAtual;
    QAction* actTodosOsCampos;
    QToolButton* btnGerarScript;
    QToolButton* btnAbrirTabela;
    QToolButton* btnSalvarSQL;
    QToolButton* btnExecutar;
    QToolButton* btnAjudaFerramentas;
    QTabWidget* pgcWizard;
    QWidget* tabHome;
    QLabel* lblBemVindo;
    QLabel* lblSubtitulo;
    QLabel* imgHome;

protected:
    bool event(QEvent* e) override;
    // Asks before losing unsaved work of any open editor.
    void closeEvent(QCloseEvent* e) override;

private:
    void CriarRibbon();
    void CriarHome();
    void pgcWizardChange(int indice);
    void AtualizarBotoesFechar();
    void AtualizarVisibilidadeFerramentas();
    // The commands of "Ferramentas" work on the editor in front: usable only while there is one.
    void AtualizarComandosFerramentas();
    // The tables of the connected database in the "Tabelas" list ("Objetos" shown); without a
    // connection the list is emptied and "Objetos" hidden.
    void MostrarTabelas();
    // Runs f with the current editor; does nothing on the "Home" tab.
    template <class F>
    void NoEditorAtual(F f);

    TData_Module& FDataModule;
    QString FArquivoConfiguracao;
    QList<TFormTableEditor*> FFormList;
    TFramePreenchimento* FFramePreenchimento = nullptr;
    TEdicaoProjeto* FEdicaoProjeto = nullptr;  // owned by that tab
    TJanelaAjuda* FJanelaAjuda = nullptr;      // a child of this window, kept when closed
    // Closes the "Preencher Banco" tab; false (with a warning) while its fill runs, or when
    // the user keeps a project not saved (asked unless `perguntado`).
    bool FecharPreenchimento(bool perguntado = false);
    void AtualizarComandoPreencher();
};

}  // namespace tessarine
