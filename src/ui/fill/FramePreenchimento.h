#pragma once
// The "Preencher Banco" tab: the tables of the connected database in foreign-key order,
// each with a check box, its row count (its own or the default, "Linhas por tabela") and
// a summary of how its columns are filled (expand a table to see each column's type and
// source); the parents a checked table needs are checked with it and say so. Commands:
// open and save the project (.tessproj, the default row count included), read the schema
// again after the database changed, show the first rows of each table in the "Amostra"
// page without writing, write the fill as one script into the "SQL" page, or execute it on
// a worker thread with progress per table, overall and for the commit, and "Cancelar"
// (everything rolled back).
#include <QElapsedTimer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "core/fill/Esquema.h"
#include "core/fill/Preenchimento.h"
#include "core/fill/Projeto.h"

class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QsciScintilla;

namespace tessarine {

class TData_Module;
class TTrabalhoPreenchimento;
struct TAndamentoTela;

class TFramePreenchimento : public QWidget {
    Q_OBJECT
public:
    // The tree's columns.
    enum Coluna { ColTabela = 0, ColLinhas, ColTipo, ColFontes, ColObservacao, ColProgresso };

    // Reads the schema of the connected database and infers the project (throws EErroBanco
    // when it cannot be read).
    explicit TFramePreenchimento(TData_Module& dm, QWidget* pai = nullptr);
    ~TFramePreenchimento() override;

    // --- state ------------------------------------------------------------------------------
    const TEsquema& Esquema() const { return FEsquema; }
    TProjetoPreenchimento& Projeto() { return FProjeto; }
    // The tables in the order of the tree (foreign-key order).
    QStringList Ordem() const;
    // Checked tables: chosen by the user, and those checked because a chosen one needs them.
    QStringList Marcadas() const;
    bool Marcada(const QString& tabela) const;
    // Checks or unchecks a table as a click on its check box does.
    void Marcar(const QString& tabela, bool marcar);
    QTreeWidgetItem* Item(const QString& tabela) const;
    // The differences found when the project was opened, one sentence each.
    QStringList Diferencas() const;
    bool Executando() const { return FTrabalho != nullptr; }
    QString Situacao() const;
    QString TextoScript() const;
    // Rebuilds a table's row from the project (after its records changed elsewhere).
    void AtualizarTabela(const QString& tabela);
    // The table of the tree's current row (a column's row counts as its table); empty when none.
    QString TabelaSelecionada() const;
    // Replaces the records of a table of the project with a copy of `modelo` (the
    // configuration edited in a table editor) and shows them.
    void DefinirModelo(const QString& tabela, const TTabelaFake& modelo);
    // What "Salvar Projeto" writes: the checked tables of the project (opened again, or
    // filled by the command-line program, it fills what the tab showed checked), and its text.
    TProjetoPreenchimento ProjetoMarcado() const;
    std::string TextoProjeto() const;
    // Whether the running fill reached its commit (the "Gravando (COMMIT)" step).
    bool Gravando() const { return FGravando; }
    // Whether the project differs from the one last opened or saved (the one inferred when the
    // tab opened counts as saved: it is inferred again at will).
    bool ProjetoNaoSalvo() const;

    // --- commands (each shows its own errors) ---------------------------------------------
    bool AbrirProjeto();
    // Reads the database's schema again (tables or columns added, dropped or changed since
    // the tab opened): the project keeps what it had for what still exists, the new tables
    // and columns get inferred sources, and every change is listed.
    bool RecarregarEsquema();
    bool SalvarProjeto();
    bool GerarScript();
    // Draws the fill of the checked tables without writing it and shows the first rows of
    // each in the "Amostra" page. The seed it used stays for the next "Executar" and
    // "Gerar Script" (unless the project has its own), so they write these same rows while
    // the database and the project stay as they are.
    bool GerarAmostra();
    // The sample's tables in writing order (empty before GerarAmostra) and the one shown.
    QStringList TabelasAmostra() const;
    void MostrarAmostra(const QString& tabela);
    bool Executar();
    void Cancelar();

    // --- controls ---------------------------------------------------------------------------
    QPushButton* btnAbrirProjeto;
    QPushButton* btnSalvarProjeto;
    QPushButton* btnRecarregarEsquema;
    QPushButton* btnGerarScript;
    QPushButton* btnExecutar;
    QPushButton* btnCancelar;
    QPushButton* btnEditarTabela;
    QPushButton* btnMarcarTodas;
    QPushButton* btnDesmarcarTodas;
    QSpinBox* spnLinhasPadrao;
    QTabWidget* pgcPaginas;
    QTreeWidget* tvTabelas;
    QListWidget* lstDiferencas;
    QLabel* lblDiferencas;
    QProgressBar* pbTabela;
    QProgressBar* pbTotal;
    QLabel* lblSituacao;
    QsciScintilla* edtSQL;
    QWidget* pagAmostra;
    QComboBox* cmbAmostraTabela;
    QSpinBox* spnLinhasAmostra;
    QPushButton* btnGerarAmostra;
    QLabel* lblAmostra;
    QTableWidget* tblAmostra;

signals:
    // The fill was committed: these tables got rows.
    void Preenchido(const QStringList& tabelas);
    // A fill or script started or ended, or the fill reached its commit.
    void EstadoAlterado();
    // "Editar tabela": the user wants to edit this table's configuration in an editor.
    void EditarTabela(const QString& tabela);
    // "Abrir Projeto" replaced the whole project.
    void ProjetoSubstituido();

private:
    void CriarControles();
    void PreencherArvore();
    void PreencherItem(QTreeWidgetItem* item, const TTabelaProjeto* t);
    // A table's "Linhas" cell: its own count ("1.000", "1–5 por pedidos"), or the default of
    // "Linhas por tabela" in the placeholder colour.
    void MostrarLinhas(QTreeWidgetItem* item, const TTabelaProjeto* t);
    void AtualizarMarcas();
    void LinhasEditadas(QTreeWidgetItem* item);
    void AtualizarComandos();
    TOpcoesPreenchimento Opcoes() const;
    // Rows the fill of the checked tables is expected to write (ranges per parent counted at
    // their largest).
    int64_t LinhasEstimadas() const;
    bool Iniciar(bool executar, bool amostra = false);
    void CriarPaginaAmostra();
    void MostrarAndamento(const TAndamentoTela& a);
    void Terminou(const TResultadoPreenchimento& r, const QString& script);
    void TerminouAmostra(const TResultadoPreenchimento& r);
    // The sample no longer tells what a run writes (another project or schema): gone, and
    // its seed with it.
    void DescartarAmostra();
    void Falhou(const QString& mensagem, bool cancelado);
    // The commit's step ended (the fill finished or failed): the busy bar back to a bar.
    void FimDaGravacao();
    void MostrarDiferencas(const std::vector<TDiferencaEsquema>& diferencas);

    TData_Module& FDm;
    TEsquema FEsquema;
    TProjetoPreenchimento FProjeto;
    QStringList FOrdem;
    QSet<QString> FEscolhidas;   // checked by the user
    bool FPreenchendoArvore = false;
    bool FExecutar = false;      // the running job writes to the database (not a script)
    bool FAmostra = false;       // the running job draws a sample
    bool FGravando = false;      // the running job's rows are all written: the server commits
    TTrabalhoPreenchimento* FTrabalho = nullptr;
    QStringList FTabelasDoTrabalho;
    qint64 FLinhasEsperadas = 0;
    QElapsedTimer FRelogio;      // since the running job started
    std::string FTextoSalvo;     // TextoProjeto() when last opened, saved or inferred
    std::vector<TAmostraTabela> FLinhasAmostra;  // the last sample
    std::optional<uint64_t> FSementeAmostra;     // its seed, for the runs that follow
};

// Where a column's values come from, by readable names ("CPF (Documentos)"); empty when the
// database's default applies.
QString FonteLegivel(const TCampoConfig& c);

// "1.234.567" in the Brazilian way.
QString NumeroBR(qint64 n);

}  // namespace tessarine
