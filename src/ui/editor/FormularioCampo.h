#pragma once
// The controls of one column: the "Configurações" group of the configuration page. What the
// column is (position, name, type, size, key picture), the counter and its start value, the
// fixed value, the fake method and an example of it, the reference to another table's
// column, the format of text columns, the value list with its remembered entries, and the
// options of the values ("% nulos", "% inválidos", "Único").
//
// The form shows a column's record and stores its controls into one; which column is
// current, and when to show or store, is the page's business (TPaginaConfiguracoes).
#include <QGroupBox>
#include <QString>
#include <QStringList>

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "core/model/DataFakeModel.h"
#include "db/DataModule.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class QLineEdit;
class QToolButton;

namespace tessarine {

class TFormularioCampo : public QGroupBox {
    Q_OBJECT
public:
    // dm: lists the columns a reference may point to and quotes the reference query.
    // arquivoMRU: the remembered entries of the list field ("list.mru").
    TFormularioCampo(TData_Module& dm, const QString& arquivoMRU, QWidget* pai = nullptr);

    // --- the catalog drop-downs --------------------------------------------------------------
    // Every category (the empty one first, selected) and its methods.
    void CarregarCategorias();
    // Categoria: the category's identifier ("Endereco").
    void CarregarMetodos(const QString& Categoria);
    // The identifiers of the chosen category and method (empty for the empty entries).
    QString CategoriaEscolhida() const;
    QString MetodoEscolhido() const;
    // A category chosen: its methods, the empty one selected (stores nothing).
    void AoMudarCategoria();
    // The method drop-down follows the category: usable only when one is chosen.
    void AtualizarHabilitacaoMetodo();
    // Without a category the method drop-down goes back to its empty entry.
    void AcertarMetodo();
    // A new example value of the chosen method.
    void GerarExemplo();
    // "% inválidos" is usable only for a method whose values carry check digits.
    void AtualizarHabilitacaoInvalidos();

    // --- references ------------------------------------------------------------------------------
    // The tables offered: an empty entry, then `tabelas` without `propria`; no column offered.
    void DefinirTabelas(const QStringList& tabelas, const QString& propria);
    // A reference table chosen: offers its columns of the type of `coluna`, the first
    // selected. False for the empty entry: nothing changes (the reference is dropped at the
    // next store).
    bool OferecerCamposReferencia(const TColunaTabela* coluna);

    // --- showing and storing -----------------------------------------------------------------------
    // Shows `coluna` and its record `campo` (stores nothing). A column without a record (a
    // template of another table replaced the records) shows an empty configuration.
    void Mostrar(const TColunaTabela* coluna, const TCampoConfig* campo);
    // What the schema demands of the column shown, one text each (DescreverRestricoesDaColuna);
    // nullopt when the table's constraints could not be read.
    void MostrarRestricoes(const std::optional<std::vector<std::string>>& restricoes);
    // Stores the controls into `campo`, the record of `coluna`. Throws when the start value
    // is not an integer; the counter flag and the type are stored by then.
    void Armazenar(TCampoConfig& campo, const TColunaTabela& coluna);
    // The controls of an unconfigured column.
    void Limpar();

    // The source the controls choose that comes before a value list (counter, method,
    // reference), in words ("o método Profissão"); empty when the list would be used.
    QString FonteAntesDaLista() const;
    // Drops the sources that come before the list from the controls (stores nothing).
    void DeixarSoALista();

    // The counter box, and its start value following it: `inicio` (the next free value) is
    // shown when given.
    bool AutoIncremento() const;
    void MostrarInicioContador(const std::optional<std::string>& inicio);

    // --- the remembered list entries ---------------------------------------------------------------
    // Reads them into the list field (throws when the file cannot be read).
    void CarregarListaMRU();
    // Remembers the list text typed: first of the entries, which are written to their file.
    // A write failure is returned, not thrown, so the caller can still store the value.
    std::exception_ptr LembrarLista();

    // --- controls (named as on the form) -----------------------------------------------------------
    QLabel* lblPosicao() const { return FPosicao; }
    QLabel* lblNomeCampo() const { return FNomeCampo; }
    QLabel* lblTipoCampo() const { return FTipoCampo; }
    QLabel* lblTamanho() const { return FTamanho; }
    QLabel* imgChave() const { return FChave; }
    QLabel* lblRestricoes() const { return FRestricoes; }
    QCheckBox* chkAutoIncremento() const { return FAutoIncremento; }
    QLabel* lblIncrementoInicial() const { return FLblIncrementoInicial; }
    QLineEdit* edtIncrementoInicial() const { return FIncrementoInicial; }
    QLineEdit* edtValorFixo() const { return FValorFixo; }
    QComboBox* cbxCategoria() const { return FCategoria; }
    QLabel* lblMetodo() const { return FLblMetodo; }
    QComboBox* cbxMetodo() const { return FMetodo; }
    QToolButton* btnExemplo() const { return FBtnExemplo; }
    QLabel* lblExemplo() const { return FExemplo; }
    QComboBox* cbxTabelas() const { return FTabelas; }
    QComboBox* cbxCampos() const { return FCampos; }
    QGroupBox* grpFormato() const { return FGrpFormato; }
    QCheckBox* chkRemoverAcentos() const { return FRemoverAcentos; }
    QComboBox* cbxCharCase() const { return FCharCase; }
    QComboBox* cbxLista() const { return FLista; }
    QDoubleSpinBox* spnPercentualNulos() const { return FPercentualNulos; }
    QSpinBox* spnPercentualInvalidos() const { return FPercentualInvalidos; }
    QLabel* lblPercentualInvalidos() const { return FLblPercentualInvalidos; }
    QCheckBox* chkUnico() const { return FUnico; }

private:
    void MostrarColuna(const TColunaTabela* coluna);
    void MostrarSemRegistro(const TColunaTabela& coluna);
    void MostrarOpcoes(double nulos, int invalidos, bool unico);
    // "% nulos" of a column that does not accept NULL only goes down (to 0).
    void LimitarNulos(const TColunaTabela* coluna);
    void PreencherCamposReferencia(const TColunaTabela* coluna);

    TData_Module& FDataModule;
    QString FArquivoMRU;
    QStringList FListaMRU;

    QLabel* FPosicao;
    QLabel* FNomeCampo;
    QLabel* FTipoCampo;
    QLabel* FTamanho;
    QLabel* FChave;
    QLabel* FRestricoes;
    QCheckBox* FAutoIncremento;
    QLabel* FLblIncrementoInicial;
    QLineEdit* FIncrementoInicial;
    QLineEdit* FValorFixo;
    QComboBox* FCategoria;
    QLabel* FLblMetodo;
    QComboBox* FMetodo;
    QToolButton* FBtnExemplo;
    QLabel* FExemplo;
    QComboBox* FTabelas;
    QComboBox* FCampos;
    QGroupBox* FGrpFormato;
    QCheckBox* FRemoverAcentos;
    QComboBox* FCharCase;
    QComboBox* FLista;
    QDoubleSpinBox* FPercentualNulos;
    QLabel* FLblPercentualInvalidos;
    QSpinBox* FPercentualInvalidos;
    QCheckBox* FUnico;
};

}  // namespace tessarine
