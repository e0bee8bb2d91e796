#include "ui/editor/PaginaConfiguracoes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <Qsci/qsciscintilla.h>

#include <functional>
#include <optional>
#include <stdexcept>

#include "core/fill/Mapeamento.h"
#include "core/fill/Restricoes.h"
#include "core/sql/GeradorSQL.h"
#include "db/ReferenciasBanco.h"
#include "db/TextoQt.h"
#include "ui/common/Comando.h"
#include "ui/common/Dica.h"
#include "ui/common/IconesTipo.h"
#include "ui/common/Prompt.h"
#include "ui/editor/Conferencias.h"
#include "ui/editor/EditorSQL.h"
#include "ui/editor/FormularioCampo.h"

namespace tessarine {

TPaginaConfiguracoes::TPaginaConfiguracoes(TContextoEditor& contexto, TAcoesJanela& acoes,
                                           const QString& arquivoConfiguracao, const QString& arquivoMRU,
                                           QWidget* pai)
    : QWidget(pai), FContexto(contexto), FAcoes(acoes), FArquivoConfiguracao(arquivoConfiguracao) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);

    // "Campos": the column grid.
    auto* grpCampos = new QGroupBox(QStringLiteral("Campos"), this);
    grpCampos->setObjectName(QStringLiteral("grpCampos"));
    auto* layoutCampos = new QVBoxLayout(grpCampos);
    FGrade = new QTableView(grpCampos);
    FGrade->setObjectName(QStringLiteral("grdCampos"));
    FModeloCampos = new QStandardItemModel(0, 2, this);
    FModeloCampos->setHorizontalHeaderLabels({QStringLiteral("Tipo"), QStringLiteral("Nome")});
    FGrade->setModel(FModeloCampos);
    FGrade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrade->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrade->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrade->setSortingEnabled(false);
    FGrade->setShowGrid(false);
    FGrade->setAlternatingRowColors(true);
    FGrade->verticalHeader()->hide();
    FGrade->verticalHeader()->setDefaultSectionSize(24);
    FGrade->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    FGrade->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    FGrade->horizontalHeader()->setSectionsClickable(false);
    FGrade->setColumnWidth(0, 40);
    FGrade->setIconSize(QSize(18, 18));
    DefinirDica(FGrade, QStringLiteral("Selecione o campo para configuração"));
    layoutCampos->addWidget(FGrade);
    FCoerentes = new QCheckBox(QStringLiteral("Registros coerentes"), grpCampos);
    FCoerentes->setObjectName(QStringLiteral("chkRegistrosCoerentes"));
    DefinirDica(FCoerentes, QStringLiteral("Marque para que cada linha descreva um só lugar real (cidade, UF, CEP e DDD "
                                           "de um município), uma só pessoa (sexo, nome, e-mail, CPF da região) e uma "
                                           "só empresa"));
    layoutCampos->addWidget(FCoerentes);
    grpCampos->setMinimumWidth(210);
    grpCampos->setMaximumWidth(260);
    layout->addWidget(grpCampos, 0);

    // "Configurações": the controls of the current column.
    FFormulario = new TFormularioCampo(FContexto.DataModule, arquivoMRU, this);
    // The form takes the larger share of the width (up to what its groups use well); the
    // preview the rest.
    FFormulario->setMaximumWidth(760);
    layout->addWidget(FFormulario, 3);

    // The live preview.
    auto* grpPreview = new QGroupBox(QStringLiteral("Prévia do SQL"), this);
    grpPreview->setObjectName(QStringLiteral("grpPreview"));
    auto* layoutPreview = new QVBoxLayout(grpPreview);
    auto* barraPreview = new QHBoxLayout;
    FAtivo = new QCheckBox(QStringLiteral("Ativo"), grpPreview);
    FAtivo->setObjectName(QStringLiteral("chkAtivo"));
    DefinirDica(FAtivo, QStringLiteral("Marque para atualizar a prévia a cada mudança"));
    FBtnAtualizar = new QPushButton(QStringLiteral("Atualizar"), grpPreview);
    FBtnAtualizar->setObjectName(QStringLiteral("btnAtualizar"));
    DefinirDica(FBtnAtualizar, QStringLiteral("Atualiza a prévia do SQL"));
    barraPreview->addWidget(FAtivo);
    barraPreview->addWidget(FBtnAtualizar);
    barraPreview->addStretch(1);
    layoutPreview->addLayout(barraPreview);
    FPreview = CriarEditorSQL(grpPreview, false, FContexto.DataModule.Dialeto());
    FPreview->setObjectName(QStringLiteral("edtPreview"));
    DefinirDica(FPreview, QStringLiteral("SQL de exemplo"));
    layoutPreview->addWidget(FPreview, 1);
    layout->addWidget(grpPreview, 2);

    ConectarControles();
}

void TPaginaConfiguracoes::ConectarControles() {
    // Each control action runs through the window's action runner.
    auto acao = [this](std::function<void()> f) { return [this, f] { FAcoes.Executar(f); }; };
    const auto armazenar = acao([this] { Atualizar(); });
    const auto contadorOuAtivo = acao([this] {
        AoClicarAutoIncrementoOuAtivo();
        Atualizar();
    });
    TFormularioCampo& f = *FFormulario;
    connect(FGrade->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (FCarregando || FLinhaDesligada) return;
        FAcoes.Executar([this] { AoMudarLinha(); });
    });
    connect(f.chkAutoIncremento(), &QCheckBox::clicked, this, contadorOuAtivo);
    connect(FAtivo, &QCheckBox::clicked, this, contadorOuAtivo);
    connect(f.chkRemoverAcentos(), &QCheckBox::clicked, this, armazenar);
    connect(f.chkUnico(), &QCheckBox::clicked, this, armazenar);
    connect(f.spnPercentualNulos(), &QDoubleSpinBox::valueChanged, this, armazenar);
    connect(f.spnPercentualInvalidos(), &QSpinBox::valueChanged, this, armazenar);
    connect(FCoerentes, &QCheckBox::clicked, this, acao([this] {
        FContexto.Tabela->RegistrosCoerentes = FCoerentes->isChecked();
        AposArmazenar();
    }));
    connect(f.edtIncrementoInicial(), &QLineEdit::editingFinished, this, armazenar);
    connect(f.edtValorFixo(), &QLineEdit::editingFinished, this, armazenar);
    connect(f.cbxLista()->lineEdit(), &QLineEdit::editingFinished, this, acao([this] { AoSairLista(); }));
    connect(f.cbxCharCase(), &QComboBox::activated, this, armazenar);
    connect(f.cbxCampos(), &QComboBox::activated, this, armazenar);
    connect(f.cbxCategoria(), &QComboBox::activated, this, acao([this] { AoMudarCategoria(); }));
    connect(f.cbxMetodo(), &QComboBox::activated, this, acao([this] { AoMudarMetodo(); }));
    connect(f.cbxTabelas(), &QComboBox::activated, this, acao([this] { AoMudarTabelaReferencia(); }));
    connect(f.btnExemplo(), &QToolButton::clicked, this, acao([this] { FFormulario->GerarExemplo(); }));
    connect(FBtnAtualizar, &QPushButton::clicked, this, acao([this] { AtualizarPreview(); }));
}

// ---- the columns ---------------------------------------------------------------------------

void TPaginaConfiguracoes::AbrirColunas() {
    FCarregando = true;
    // Whatever happens, the grid shows the columns read and row handling resumes.
    struct Fim {
        TPaginaConfiguracoes* p;
        ~Fim() {
            p->PreencherGrade();
            if (!p->FContexto.Colunas.empty()) p->IrParaLinha(0);
            p->FCarregando = false;
        }
    };
    {
        Fim fim{this};
        TListaColunas& colunas = FContexto.Colunas;
        colunas.clear();
        FContexto.Tabela->Campos.clear();
        FContexto.Esquema.reset();
        FContexto.DataModule.ObterCamposTabela(FContexto.TabelaNome, &colunas);
        LerEsquema();
        for (const TColunaTabela& c : colunas) {
            TCampoConfig* campo = FContexto.Tabela->AdicionarCampo();
            campo->Nome = c.COLUMN_NAME;
            // Values of a key of its own must all differ, or the server refuses the rows.
            campo->Unico = FContexto.Esquema && ColunaDeChaveUnica(*FContexto.Esquema, c.COLUMN_NAME);
            campo->SetConfigurado(false);
        }
        MarcarCamposPK();
        FCoerentes->setChecked(FContexto.Tabela->RegistrosCoerentes);
    }
    // Loading suspends the row handling; show the first column now.
    if (!FContexto.Colunas.empty()) AoMudarLinha();
    AtualizarContagem();
}

void TPaginaConfiguracoes::LerEsquema() {
    if (FContexto.Colunas.empty()) return;
    try {
        TEsquema esquema = FContexto.DataModule.LerEsquema({FContexto.TabelaNome});
        if (esquema.Tabelas.size() != 1) return;
        FContexto.Esquema = std::move(esquema.Tabelas.front());
        // The schema reader knows what the column list does not always say (SQLite's
        // INTEGER PRIMARY KEY is never NULL): nullability is the schema's.
        for (TColunaTabela& c : FContexto.Colunas)
            if (const TColunaEsquema* col = FContexto.Esquema->Coluna(c.COLUMN_NAME)) c.NULLABLE = col->AceitaNulo;
    } catch (const std::exception& e) {
        // The columns are there: the table can still be configured, without its constraints.
        emit Resultado(QStringLiteral("Restrições da tabela não lidas: ") + QString::fromUtf8(e.what()));
    }
}

void TPaginaConfiguracoes::MarcarCamposPK() {
    const std::optional<TStringList> chaves = FContexto.DataModule.ObterCamposPK(FContexto.TabelaNome);
    if (!chaves) return;
    for (const std::string& chave : *chaves)
        for (TColunaTabela& c : FContexto.Colunas)
            if (c.COLUMN_NAME == chave) c.PRIMARY_KEY = true;
}

void TPaginaConfiguracoes::PreencherGrade() {
    const TListaColunas& colunas = FContexto.Colunas;
    FModeloCampos->removeRows(0, FModeloCampos->rowCount());
    FModeloCampos->setRowCount(static_cast<int>(colunas.size()));
    for (int i = 0; i < static_cast<int>(colunas.size()); ++i) {
        const TColunaTabela& c = colunas[static_cast<size_t>(i)];
        auto* tipo = new QStandardItem;
        tipo->setIcon(IconeTipo(c.DATA_TYPE));
        tipo->setToolTip(Q(c.TYPE_NAME));
        tipo->setEditable(false);
        auto* nome = new QStandardItem(Q(c.COLUMN_NAME));
        nome->setEditable(false);
        FModeloCampos->setItem(i, 0, tipo);
        FModeloCampos->setItem(i, 1, nome);
    }
}

void TPaginaConfiguracoes::DefinirTabelas(const QStringList& tabelas) {
    FFormulario->DefinirTabelas(tabelas, Q(FContexto.TabelaNome));
}

// ---- the current column ------------------------------------------------------------------------

int TPaginaConfiguracoes::LinhaAtual() const {
    const QModelIndex i = FGrade->currentIndex();
    if (!i.isValid() || i.row() >= static_cast<int>(FContexto.Colunas.size())) return -1;
    return i.row();
}

const TColunaTabela* TPaginaConfiguracoes::ColunaAtual() const {
    const int linha = LinhaAtual();
    return linha < 0 ? nullptr : &FContexto.Colunas[static_cast<size_t>(linha)];
}

TCampoConfig* TPaginaConfiguracoes::CampoAtual() const {
    const TColunaTabela* c = ColunaAtual();
    if (!c || c->COLUMN_NAME.empty()) return nullptr;
    return FContexto.Tabela->GetCampo(c->COLUMN_NAME);
}

void TPaginaConfiguracoes::IrParaLinha(int linha) {
    if (linha < 0 || linha >= FModeloCampos->rowCount()) return;
    const QModelIndex i = FModeloCampos->index(linha, 1);
    FGrade->setCurrentIndex(i);
    FGrade->scrollTo(i);
}

void TPaginaConfiguracoes::CarregarCampo() {
    const TColunaTabela* coluna = ColunaAtual();
    std::optional<std::vector<std::string>> restricoes;
    if (coluna && FContexto.Esquema) restricoes = DescreverRestricoesDaColuna(*FContexto.Esquema, coluna->COLUMN_NAME);
    FFormulario->MostrarRestricoes(restricoes);
    FFormulario->Mostrar(coluna, CampoAtual());
}

// A column without a record (a template of another table replaced the records) stores
// nothing.
void TPaginaConfiguracoes::Atualizar() {
    if (FContexto.Tabela->Campos.empty()) return;
    TCampoConfig* campo = CampoAtual();
    if (!campo) return;
    FFormulario->Armazenar(*campo, *ColunaAtual());
    campo->SetConfigurado(true);
    AposArmazenar();
    // A value the column cannot take would be written as NULL: say so now, not at execution.
    const std::string aviso = ValorNaoConvertido(*campo);
    if (!aviso.empty()) emit Resultado(Q(aviso));
}

void TPaginaConfiguracoes::AposArmazenar() {
    AtualizarContagem();
    if (FAtivo->isChecked()) AtualizarPreview();
}

void TPaginaConfiguracoes::AposCarregarTemplate() {
    FCoerentes->setChecked(FContexto.Tabela->RegistrosCoerentes);
    IrParaLinha(0);
    if (LinhaAtual() >= 0) AoMudarLinha();
    AtualizarContagem();
    if (FAtivo->isChecked()) AtualizarPreview();
}

void TPaginaConfiguracoes::AposAjustarContadores() {
    CarregarCampo();
    if (FAtivo->isChecked()) AtualizarPreview();
}

void TPaginaConfiguracoes::AtualizarPreview() {
    TReferenciasBanco referencias(FContexto.DataModule);
    TGeradorSQL gerador(*FContexto.Tabela, FContexto.TabelaNome, FContexto.DataModule.Dialeto(), &referencias);
    std::string sql = gerador.GerarSQL(1, 0);
    FComentarioSQL = gerador.ComentarioSQL();
    // Values that would become NULL are named in the comment, below the columns' lines.
    std::string avisos;
    for (const std::string& aviso : ValoresNaoConvertidos(*FContexto.Tabela))
        avisos.append("-- Atenção: ").append(aviso).append("\r\n");
    if (!avisos.empty() && sql.compare(0, FComentarioSQL.size(), FComentarioSQL) == 0) {
        sql.insert(FComentarioSQL.size(), avisos);
        FComentarioSQL += avisos;
    }
    FPreview->setText(Q(sql));
}

QString TPaginaConfiguracoes::TextoPreview() const { return FPreview->text(); }

void TPaginaConfiguracoes::AtualizarContagem() {
    int configurados = 0;
    for (const auto& c : FContexto.Tabela->Campos) configurados += c->Configurado() ? 1 : 0;
    emit Contagem(configurados, static_cast<int>(FContexto.Tabela->Campos.size()));
}

// ---- control actions -----------------------------------------------------------------------------

void TPaginaConfiguracoes::AoMudarLinha() {
    CarregarCampo();
    FFormulario->AcertarMetodo();
    if (FAtivo->isChecked()) AtualizarPreview();
    AtualizarContagem();
    const TColunaTabela* coluna = ColunaAtual();
    emit Mensagem(QStringLiteral("Campo atual: ") + (coluna ? Q(coluna->COLUMN_NAME) : QString()));
}

void TPaginaConfiguracoes::AoClicarAutoIncrementoOuAtivo() {
    const TColunaTabela* coluna = ColunaAtual();
    std::optional<std::string> proximo;
    if (FFormulario->AutoIncremento() && coluna)
        proximo = FContexto.DataModule.ObterProximoIncremento(FContexto.TabelaNome, coluna->COLUMN_NAME);
    FFormulario->MostrarInicioContador(proximo);
    GravarConfig();
}

void TPaginaConfiguracoes::AoMudarMetodo() {
    FFormulario->AtualizarHabilitacaoInvalidos();
    Atualizar();
    FFormulario->GerarExemplo();
}

void TPaginaConfiguracoes::AoMudarCategoria() {
    FFormulario->AoMudarCategoria();
    // The empty category takes the method away at once: a method left in the record would
    // go on generating the column's values.
    const TCampoConfig* campo = CampoAtual();
    if (FFormulario->cbxCategoria()->currentIndex() <= 0 && campo && (campo->CategoriaID > 0 || campo->MetodoID > 0)) {
        FFormulario->lblExemplo()->clear();
        Atualizar();
    }
}

void TPaginaConfiguracoes::AoMudarTabelaReferencia() {
    // The empty entry: the reference is dropped at the next store.
    if (FFormulario->OferecerCamposReferencia(ColunaAtual())) Atualizar();
}

void TPaginaConfiguracoes::AoSairLista() {
    const std::exception_ptr erro = FFormulario->LembrarLista();
    // A new list under a source that comes before it would never be used: the user chooses.
    const TCampoConfig* campo = CampoAtual();
    const QString lista = FFormulario->cbxLista()->currentText();
    const QString antes = FFormulario->FonteAntesDaLista();
    bool semEfeito = false;
    if (campo && !lista.trimmed().isEmpty() && S(lista) != campo->Listagem && !antes.isEmpty()) {
        const QString coluna = ColunaAtual() ? Q(ColunaAtual()->COLUMN_NAME) : QString();
        if (prompt().Confirmar(FAcoes.Janela(),
                               QStringLiteral("A coluna %1 usa %2, que tem prioridade sobre a lista: a lista não seria "
                                              "usada. Deseja usar a lista em vez disso?")
                                   .arg(coluna, antes)))
            FFormulario->DeixarSoALista();
        else
            semEfeito = true;
    }
    // The value typed is stored even when the remembered entries could not be written.
    Atualizar();
    if (semEfeito)
        emit Resultado(QStringLiteral("Lista guardada, mas sem efeito enquanto a coluna usar %1.").arg(antes));
    if (erro) std::rethrow_exception(erro);
}

// ---- clearing ----------------------------------------------------------------------------------------

void TPaginaConfiguracoes::LimparCampoAtual() {
    if (TCampoConfig* campo = CampoAtual()) {
        campo->Limpar();
        // A cleared record no longer takes part in generation.
        campo->SetConfigurado(false);
    }
    FFormulario->Limpar();
    CarregarCampo();
    AposArmazenar();
}

void TPaginaConfiguracoes::LimparTodosOsCampos() {
    QMessageBox caixa(QMessageBox::Critical, QStringLiteral("Atenção"),
                      QStringLiteral("Deseja realmente limpar TODAS as configurações de TODOS os campos?"),
                      QMessageBox::NoButton, FAcoes.Janela());
    QPushButton* sim = caixa.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
    QPushButton* nao = caixa.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
    caixa.setDefaultButton(nao);
    caixa.setEscapeButton(nao);
    prompt().ExecutarDialogo(caixa);
    if (caixa.clickedButton() != sim) return;

    FLinhaDesligada = true;
    FGrade->setUpdatesEnabled(false);
    struct Fim {
        TPaginaConfiguracoes* p;
        ~Fim() {
            p->FLinhaDesligada = false;
            p->FGrade->setUpdatesEnabled(true);
        }
    };
    {
        Fim fim{this};
        // Every record, also those of a template of another table that match no column
        // here: "all" must leave nothing to generate.
        for (const auto& campo : FContexto.Tabela->Campos) {
            campo->Limpar();
            campo->SetConfigurado(false);
        }
    }
    LimparCampoAtual();
    FFormulario->CarregarCategorias();
    CarregarCampo();
    if (LinhaAtual() != 0) IrParaLinha(0);
}

// ---- settings ------------------------------------------------------------------------------------------

void TPaginaConfiguracoes::LerConfig() {
    bool ativo = false;
    if (QFileInfo::exists(FArquivoConfiguracao)) {
        QSettings ini(FArquivoConfiguracao, QSettings::IniFormat);
        bool ok = false;
        const int valor = ini.value(QStringLiteral("CFG/SQLPreview")).toString().trimmed().toInt(&ok);
        ativo = ok && valor != 0;
    }
    FAtivo->setChecked(ativo);
}

void TPaginaConfiguracoes::GravarConfig() {
    const QString pasta = QFileInfo(FArquivoConfiguracao).absolutePath();
    if (!QDir().mkpath(pasta))
        throw std::runtime_error("Não foi possível criar a pasta de configuração \"" + S(pasta) + "\".");
    {
        QSettings ini(FArquivoConfiguracao, QSettings::IniFormat);
        ini.setValue(QStringLiteral("CFG/SQLPreview"), FAtivo->isChecked() ? 1 : 0);
        ini.sync();
        if (ini.status() != QSettings::NoError)
            throw std::runtime_error("Não foi possível gravar o arquivo de configuração \"" + S(FArquivoConfiguracao) +
                                     "\".");
    }
    // The same file holds the connection password: it stays readable by its owner only.
    QFile(FArquivoConfiguracao).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace tessarine
