#pragma once
// The "Configurações" page of the table editor: the column grid ("Campos"), the controls of
// the current column (TFormularioCampo) and the live preview ("SQL Preview").
//
// The page binds the current column to the form: changing rows shows that column's record;
// every change the user makes in a control stores the controls into it at once (and
// refreshes the preview when "Ativo" is ticked). It also clears one or every column, and
// keeps the "Ativo" setting ("SQLPreview" of section "CFG" of the settings file).
//
// Control actions run through the window's action runner (errors shown, never thrown out);
// the operations below throw, for the editor's commands to report.
#include <QString>
#include <QStringList>
#include <QWidget>

#include <string>

#include "ui/editor/ContextoEditor.h"

class QCheckBox;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QsciScintilla;

namespace tessarine {

class TAcoesJanela;
class TFormularioCampo;

class TPaginaConfiguracoes : public QWidget {
    Q_OBJECT
public:
    // contexto: the editor's table and model; acoes: the editor window's action runner.
    // arquivoConfiguracao: the settings file; arquivoMRU: the list field's remembered entries.
    TPaginaConfiguracoes(TContextoEditor& contexto, TAcoesJanela& acoes, const QString& arquivoConfiguracao,
                         const QString& arquivoMRU, QWidget* pai = nullptr);

    // Loads the columns of the context's table and one unconfigured record per column; marks
    // the primary-key columns; fills the grid and shows the first column.
    void AbrirColunas();
    // The reference tables offered (this table left out).
    void DefinirTabelas(const QStringList& tabelas);

    // --- the current column ------------------------------------------------------------------------
    int LinhaAtual() const;
    const TColunaTabela* ColunaAtual() const;
    TCampoConfig* CampoAtual() const;
    void IrParaLinha(int linha);
    // Shows the current column's record in the controls (stores nothing).
    void CarregarCampo();
    // Stores the controls into the current column's record.
    void Atualizar();
    // After a template replaced the records: the first column shown, the count and preview
    // refreshed.
    void AposCarregarTemplate();
    // After counters of the records were moved: the current column and the preview again.
    void AposAjustarContadores();

    // --- clearing ----------------------------------------------------------------------------------
    void LimparCampoAtual();
    // Asks first ("Não" is the default); clears every record, also those matching no column.
    void LimparTodosOsCampos();

    // --- settings ------------------------------------------------------------------------------------
    void LerConfig();
    void GravarConfig();

    // --- preview --------------------------------------------------------------------------------------
    QString TextoPreview() const;
    const std::string& ComentarioSQL() const { return FComentarioSQL; }

    // --- controls (named as on the form) ----------------------------------------------------------
    TFormularioCampo& Formulario() const { return *FFormulario; }
    QTableView* grdCampos() const { return FGrade; }
    QCheckBox* chkAtivo() const { return FAtivo; }
    // The table's "Registros coerentes" option (TTabelaFake::RegistrosCoerentes).
    QCheckBox* chkRegistrosCoerentes() const { return FCoerentes; }
    QPushButton* btnAtualizar() const { return FBtnAtualizar; }
    QsciScintilla* edtPreview() const { return FPreview; }

signals:
    // A text for the editor's message panel.
    void Mensagem(const QString& texto);
    // A text the user must get to read (kept a while against hints).
    void Resultado(const QString& texto);
    // How many records are configured, of how many.
    void Contagem(int configurados, int total);

private:
    void ConectarControles();
    void PreencherGrade();
    void MarcarCamposPK();
    // The table's constraints into the context (a failure is reported, not thrown).
    void LerEsquema();
    void AoMudarLinha();
    void AoClicarAutoIncrementoOuAtivo();
    void AoMudarMetodo();
    void AoMudarCategoria();
    void AoMudarTabelaReferencia();
    void AoSairLista();
    void AposArmazenar();
    void AtualizarPreview();
    void AtualizarContagem();

    TContextoEditor& FContexto;
    TAcoesJanela& FAcoes;
    QString FArquivoConfiguracao;
    std::string FComentarioSQL;
    bool FCarregando = false;      // the columns are being (re)loaded
    bool FLinhaDesligada = false;  // every record is being cleared
    QStandardItemModel* FModeloCampos;

    QTableView* FGrade;
    TFormularioCampo* FFormulario;
    QCheckBox* FAtivo;
    QCheckBox* FCoerentes;
    QPushButton* FBtnAtualizar;
    QsciScintilla* FPreview;
};

}  // namespace tessarine
