#pragma once
// The "Dados" page of the table editor: an editable grid over the rows of one table
// (QSqlTableModel), a navigator (first, previous, next, last, insert, delete, save,
// cancel, refresh) and an information panel "Registro i de n" (before the rows are read,
// it says how to read them).
//
// Edits are kept in the grid until "Salvar" writes them (or "Cancelar" drops them);
// deleting asks first and is written at once (with any other pending edit). Failures are thrown as EErroBanco with
// the server's message; the buttons run through the command helper, so a failure shows
// the error dialog and leaves the grid as it was.
#include <QSqlDatabase>
#include <QString>
#include <QWidget>

class QLabel;
class QSqlTableModel;
class QTableView;
class QToolButton;

namespace tessarine {

class TGradeDados : public QWidget {
    Q_OBJECT
public:
    explicit TGradeDados(QWidget* pai = nullptr);

    // (Re)opens the rows of `tabela` on `db`: the columns are rebuilt from the table's
    // fields and sized to their contents; every row is fetched; the first row becomes
    // current. Pending edits are dropped.
    void Abrir(const QSqlDatabase& db, const QString& tabela);
    // Closes the rows (the grid is emptied).
    void Fechar();
    bool Aberta() const;

    // Navigator operations (throw on failure).
    void Primeiro();
    void Anterior();
    void Proximo();
    void Ultimo();
    void Inserir();
    // Asks "Deseja realmente excluir o registro?"; on Sim removes the current row and
    // writes the removal.
    void Excluir();
    void Salvar();
    void Cancelar();
    void Atualizar();

    // Current row (0-based; -1 when none) and number of rows.
    int RegistroAtual() const;
    int QuantidadeRegistros() const;
    bool AlteracoesPendentes() const;

    QSqlTableModel* Modelo() const { return FModelo; }

    // --- controls (named as on the form) -------------------------------------------------------
    QLabel* lblInformacao() const { return FInformacao; }
    QToolButton* btnPrimeiro() const { return FBtnPrimeiro; }
    QToolButton* btnAnterior() const { return FBtnAnterior; }
    QToolButton* btnProximo() const { return FBtnProximo; }
    QToolButton* btnUltimo() const { return FBtnUltimo; }
    QToolButton* btnInserir() const { return FBtnInserir; }
    QToolButton* btnExcluir() const { return FBtnExcluir; }
    QToolButton* btnSalvar() const { return FBtnSalvar; }
    QToolButton* btnCancelar() const { return FBtnCancelar; }
    QToolButton* btnAtualizar() const { return FBtnAtualizar; }

signals:
    // The information text changed ("Registro i de n").
    void InformacaoAlterada(const QString& texto);

private:
    QToolButton* NovoBotao(const QString& icone, const QString& dica);
    void IrPara(int linha);
    void BuscarTudo();
    // Widens every column to the widest value of all its rows (at most 320 pixels).
    void AjustarLarguras();
    void AtualizarEstado();

    QSqlTableModel* FModelo = nullptr;
    QString FTabela;

    QTableView* FGrade;
    QLabel* FInformacao;
    QToolButton* FBtnPrimeiro;
    QToolButton* FBtnAnterior;
    QToolButton* FBtnProximo;
    QToolButton* FBtnUltimo;
    QToolButton* FBtnInserir;
    QToolButton* FBtnExcluir;
    QToolButton* FBtnSalvar;
    QToolButton* FBtnCancelar;
    QToolButton* FBtnAtualizar;
};

}  // namespace tessarine
