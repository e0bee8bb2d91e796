#include "ui/editor/TableEditor.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "ui/common/Comando.h"
#include "ui/common/Prompt.h"
#include "ui/common/Recursos.h"
#include "db/Configuracao.h"
#include "db/ErroBanco.h"
#include "db/ReferenciasBanco.h"
#include "ui/editor/EditorSQL.h"
#include "ui/editor/GradeDados.h"
#include "ui/common/IconesTipo.h"
#include "ui/editor/ListaMRU.h"
#include "core/catalog/Catalogo.h"
#include "core/sql/FamiliasTipo.h"
#include "core/sql/GeradorSQL.h"
#include "core/base/Texto.h"
#include "db/TextoQt.h"

namespace tessarine {
namespace {


const QString kFiltroTemplate = QStringLiteral("SQL Template (*.sqltpl);;Todos os Arquivos (*.*)");
const QString kExtensaoTemplate = QStringLiteral(".sqltpl");
constexpr int kIntervaloRepintura = 50;  // ms between repaints while generating

// The integer of a start-value text, as the conversion of the platform reads it:
// optional blanks around, an optional sign, decimal digits, within 32 bits.
int32_t LerInteiro(const QString& texto) {
    const std::string s = Trim(S(texto));
    std::string_view v = s;
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    int32_t valor = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), valor);
    if (v.empty() || ec != std::errc() || p != v.data() + v.size())
        throw std::runtime_error("'" + S(texto) + "' não é um valor inteiro válido");
    return valor;
}

}  // namespace

// ---- creation ------------------------------------------------------------------------------

TFormTableEditor::TFormTableEditor(TData_Module& dm, QWidget* pai, const QString& arquivoConfiguracao)
    : QWidget(pai), FDataModule(dm), FTabela(std::make_unique<TTabelaFake>()) {
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    FArquivoConfiguracao = arquivoConfiguracao.isEmpty() ? Q(CaminhoConfiguracao()) : arquivoConfiguracao;
    FArquivoMRU = CaminhoListaMRU(FArquivoConfiguracao);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    pgcWizard = new QTabWidget(this);
    pgcWizard->setDocumentMode(true);
    pgcWizard->setIconSize(QSize(18, 18));
    auto* tsConfiguracoes = new QWidget;
    CriarPaginaConfiguracoes(tsConfiguracoes);
    pgcWizard->addTab(tsConfiguracoes, Icone(QStringLiteral("pagina_configuracoes")), QStringLiteral("Configurações"));

    grdDados = new TGradeDados;
    pgcWizard->addTab(grdDados, Icone(QStringLiteral("pagina_dados")), QStringLiteral("Dados"));

    auto* tsSQL = new QWidget;
    auto* layoutSQL = new QVBoxLayout(tsSQL);
    layoutSQL->setContentsMargins(4, 4, 4, 4);
    edtSQL = CriarEditorSQL(tsSQL, true);
    edtSQL->setObjectName(QStringLiteral("edtSQL"));
    Dica(edtSQL, QStringLiteral("SQL final"));
    layoutSQL->addWidget(edtSQL);
    pgcWizard->addTab(tsSQL, Icone(QStringLiteral("pagina_sql")), QStringLiteral("SQL"));
    layout->addWidget(pgcWizard, 1);

    CriarStatusBar();
    layout->addWidget(sbStatus);

    // Window creation: the catalog lists, the remembered entries, the status bar.
    CarregarCategorias();
    ExecutarComando(this, [this] {
        FListaMRU = LerListaMRU(FArquivoMRU);
        cbxLista->addItems(FListaMRU);
        cbxLista->setEditText(QString());
    });
    ConectarControles();
    AtualizarHabilitacaoMetodo();
}

TFormTableEditor::~TFormTableEditor() = default;

void TFormTableEditor::Dica(QWidget* w, const QString& texto) {
    w->setToolTip(texto);
    w->setStatusTip(texto);
    w->setToolTipDuration(10000);
}

void TFormTableEditor::CriarPaginaConfiguracoes(QWidget* pagina) {
    auto* layout = new QHBoxLayout(pagina);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);

    // "Campos": the column grid.
    grpCampos = new QGroupBox(QStringLiteral("Campos"), pagina);
    auto* layoutCampos = new QVBoxLayout(grpCampos);
    grdCampos = new QTableView(grpCampos);
    FModeloCampos = new QStandardItemModel(0, 2, this);
    FModeloCampos->setHorizontalHeaderLabels({QStringLiteral("Tipo"), QStringLiteral("Nome")});
    grdCampos->setModel(FModeloCampos);
    grdCampos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCampos->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdCampos->setSelectionMode(QAbstractItemView::SingleSelection);
    grdCampos->setSortingEnabled(false);
    grdCampos->setShowGrid(false);
    grdCampos->setAlternatingRowColors(true);
    grdCampos->verticalHeader()->hide();
    grdCampos->verticalHeader()->setDefaultSectionSize(24);
    grdCampos->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    grdCampos->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grdCampos->horizontalHeader()->setSectionsClickable(false);
    grdCampos->setColumnWidth(0, 40);
    grdCampos->setIconSize(QSize(18, 18));
    Dica(grdCampos, QStringLiteral("Selecione o campo para configuração"));
    layoutCampos->addWidget(grdCampos);
    grpCampos->setMinimumWidth(210);
    grpCampos->setMaximumWidth(260);
    layout->addWidget(grpCampos, 0);

    // "Configurações": two columns of groups, scrolled when the window is small.
    grpConfiguracoes = new QGroupBox(QStringLiteral("Configurações"), pagina);
    auto* layoutConfig = new QVBoxLayout(grpConfiguracoes);
    layoutConfig->setContentsMargins(2, 2, 2, 2);
    auto* rolagem = new QScrollArea(grpConfiguracoes);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    auto* conteudo = new QWidget;
    auto* geral = new QVBoxLayout(conteudo);
    geral->setContentsMargins(4, 4, 4, 4);
    auto* colunas = new QHBoxLayout;
    colunas->setSpacing(10);
    geral->addLayout(colunas);
    auto* esquerda = new QVBoxLayout;
    auto* direita = new QVBoxLayout;
    colunas->addLayout(esquerda, 1);
    colunas->addLayout(direita, 1);

    // "Campo"
    grpCampo = new QGroupBox(QStringLiteral("Campo"), conteudo);
    auto* layoutCampo = new QGridLayout(grpCampo);
    auto texto = [&](const QString& nome) {
        auto* l = new QLabel(grpCampo);
        l->setObjectName(nome);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumHeight(22);
        return l;
    };
    lblPosicao = texto(QStringLiteral("lblPosicao"));
    lblNomeCampo = texto(QStringLiteral("lblNomeCampo"));
    lblTipoCampo = texto(QStringLiteral("lblTipoCampo"));
    lblTamanho = texto(QStringLiteral("lblTamanho"));
    lblPosicao->setToolTip(QStringLiteral("Posição"));
    lblNomeCampo->setToolTip(QStringLiteral("Nome"));
    lblTipoCampo->setToolTip(QStringLiteral("Tipo"));
    lblTamanho->setToolTip(QStringLiteral("Tamanho"));
    lblPosicao->setFixedWidth(40);
    lblPosicao->setAlignment(Qt::AlignCenter);
    lblTamanho->setFixedWidth(60);
    lblTamanho->setAlignment(Qt::AlignCenter);
    QFont negrito = lblNomeCampo->font();
    negrito.setBold(true);
    lblNomeCampo->setFont(negrito);
    imgChave = new QLabel(grpCampo);
    imgChave->setObjectName(QStringLiteral("imgChave"));
    imgChave->setPixmap(Icone(QStringLiteral("chave")).pixmap(24, 24));
    imgChave->setFixedSize(26, 26);
    imgChave->setToolTip(QStringLiteral("Chave primária"));
    imgChave->hide();
    layoutCampo->addWidget(lblPosicao, 0, 0);
    layoutCampo->addWidget(lblNomeCampo, 0, 1);
    layoutCampo->addWidget(imgChave, 0, 2, 2, 1, Qt::AlignCenter);
    layoutCampo->addWidget(lblTamanho, 1, 0);
    layoutCampo->addWidget(lblTipoCampo, 1, 1);
    layoutCampo->setColumnStretch(1, 1);
    layoutCampo->setColumnMinimumWidth(2, 28);
    esquerda->addWidget(grpCampo);

    // "Autoincremento" and the start value; "Valor Fixo".
    chkAutoIncremento = new QCheckBox(QStringLiteral("Autoincremento"), conteudo);
    Dica(chkAutoIncremento, QStringLiteral("Marque para definir como Autoincremento"));
    esquerda->addWidget(chkAutoIncremento);
    lblIncrementoInicial = new QLabel(QStringLiteral("Valor do Incremento Inicial"), conteudo);
    edtIncrementoInicial = new QLineEdit(QStringLiteral("1"), conteudo);
    lblIncrementoInicial->setBuddy(edtIncrementoInicial);
    Dica(edtIncrementoInicial, QStringLiteral("Defina o valor para iniciar o incremento"));
    lblIncrementoInicial->setEnabled(false);
    edtIncrementoInicial->setEnabled(false);
    esquerda->addWidget(lblIncrementoInicial);
    esquerda->addWidget(edtIncrementoInicial);
    lblValorFixo = new QLabel(QStringLiteral("Valor Fixo"), conteudo);
    edtValorFixo = new QLineEdit(conteudo);
    lblValorFixo->setBuddy(edtValorFixo);
    Dica(edtValorFixo, QStringLiteral("Informe um valor fixo para geração"));
    esquerda->addWidget(lblValorFixo);
    esquerda->addWidget(edtValorFixo);

    // "Métodos Fake"
    grpMetodos = new QGroupBox(QStringLiteral("Métodos Fake"), conteudo);
    auto* layoutMetodos = new QGridLayout(grpMetodos);
    lblCategoria = new QLabel(QStringLiteral("Categoria"), grpMetodos);
    cbxCategoria = new QComboBox(grpMetodos);
    cbxCategoria->setEditable(false);
    cbxCategoria->setMaxVisibleItems(16);
    Dica(cbxCategoria, QStringLiteral("Selecione uma categoria para escolher o método"));
    lblMetodo = new QLabel(QStringLiteral("Método"), grpMetodos);
    cbxMetodo = new QComboBox(grpMetodos);
    cbxMetodo->setEditable(false);
    cbxMetodo->setMaxVisibleItems(20);
    Dica(cbxMetodo, QStringLiteral("Selecione o método para geração"));
    lblCategoria->setBuddy(cbxCategoria);
    lblMetodo->setBuddy(cbxMetodo);
    lblExemploTitulo = new QLabel(QStringLiteral("Exemplo:"), grpMetodos);
    btnExemplo = new QToolButton(grpMetodos);
    btnExemplo->setText(QStringLiteral("?"));
    btnExemplo->setFixedSize(22, 22);
    btnExemplo->setToolTip(QStringLiteral("Gerar outro exemplo"));
    lblExemplo = new QLabel(QStringLiteral("..."), grpMetodos);
    lblExemplo->setObjectName(QStringLiteral("lblExemplo"));
    lblExemplo->setWordWrap(true);
    lblExemplo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblExemplo->setMinimumHeight(36);
    lblExemplo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layoutMetodos->addWidget(lblCategoria, 0, 0, 1, 3);
    layoutMetodos->addWidget(cbxCategoria, 1, 0, 1, 3);
    layoutMetodos->addWidget(lblMetodo, 2, 0, 1, 3);
    layoutMetodos->addWidget(cbxMetodo, 3, 0, 1, 3);
    layoutMetodos->addWidget(lblExemploTitulo, 4, 0);
    layoutMetodos->addWidget(btnExemplo, 4, 1);
    layoutMetodos->addWidget(lblExemplo, 5, 0, 1, 3);
    layoutMetodos->setColumnStretch(2, 1);
    esquerda->addWidget(grpMetodos);

    // "Referencia"
    grpReferencia = new QGroupBox(QStringLiteral("Referencia"), conteudo);
    auto* layoutRef = new QVBoxLayout(grpReferencia);
    lblTabelas = new QLabel(QStringLiteral("Tabelas"), grpReferencia);
    cbxTabelas = new QComboBox(grpReferencia);
    cbxTabelas->setEditable(false);
    Dica(cbxTabelas, QStringLiteral("Selecione uma tabela para referência"));
    lblCampoReferencia = new QLabel(QStringLiteral("Campo"), grpReferencia);
    cbxCampos = new QComboBox(grpReferencia);
    cbxCampos->setEditable(false);
    Dica(cbxCampos, QStringLiteral("Selecione um campo para referência"));
    lblTabelas->setBuddy(cbxTabelas);
    lblCampoReferencia->setBuddy(cbxCampos);
    for (QWidget* w : {static_cast<QWidget*>(lblTabelas), static_cast<QWidget*>(cbxTabelas),
                       static_cast<QWidget*>(lblCampoReferencia), static_cast<QWidget*>(cbxCampos)})
        layoutRef->addWidget(w);
    direita->addWidget(grpReferencia);

    // "Formato": text columns only.
    grpFormato = new QGroupBox(QStringLiteral("Formato"), conteudo);
    auto* layoutFormato = new QVBoxLayout(grpFormato);
    chkRemoverAcentos = new QCheckBox(QStringLiteral("Remover Acentos"), grpFormato);
    Dica(chkRemoverAcentos, QStringLiteral("Marque para definir o formato sem caracteres acentuados"));
    lblCharCase = new QLabel(QStringLiteral("CharCase"), grpFormato);
    cbxCharCase = new QComboBox(grpFormato);
    cbxCharCase->setEditable(false);
    cbxCharCase->addItems({QStringLiteral("Normal"), QStringLiteral("MAIÚSCULA"), QStringLiteral("minúscula")});
    Dica(cbxCharCase, QStringLiteral("Selecione o modo"));
    lblCharCase->setBuddy(cbxCharCase);
    layoutFormato->addWidget(chkRemoverAcentos);
    layoutFormato->addWidget(lblCharCase);
    layoutFormato->addWidget(cbxCharCase);
    grpFormato->hide();
    direita->addWidget(grpFormato);
    direita->addStretch(1);

    // "Lista"
    grpLista = new QGroupBox(QStringLiteral("Lista"), conteudo);
    auto* layoutLista = new QVBoxLayout(grpLista);
    cbxLista = new QComboBox(grpLista);
    cbxLista->setEditable(true);
    cbxLista->setInsertPolicy(QComboBox::NoInsert);
    cbxLista->setMaxCount(kMaximoListaMRU);
    cbxLista->lineEdit()->setPlaceholderText(
        QStringLiteral("Adicione valores sepados por vírgula, exemplo (Branco, Azul, Verde, Roxo)"));
    cbxLista->lineEdit()->setClearButtonEnabled(false);
    Dica(cbxLista, QStringLiteral("Selecione ou defina uma lista de valores"));
    cbxLista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbxLista->setMinimumContentsLength(12);
    layoutLista->addWidget(cbxLista);

    // The list field gets the whole width: its placeholder is long.
    geral->addWidget(grpLista);
    geral->addStretch(1);
    rolagem->setWidget(conteudo);
    layoutConfig->addWidget(rolagem);
    grpConfiguracoes->setMinimumWidth(470);
    layout->addWidget(grpConfiguracoes, 0);

    // "SQL Preview"
    grpPreview = new QGroupBox(QStringLiteral("SQL Preview"), pagina);
    auto* layoutPreview = new QVBoxLayout(grpPreview);
    auto* barraPreview = new QHBoxLayout;
    chkAtivo = new QCheckBox(QStringLiteral("Ativo"), grpPreview);
    Dica(chkAtivo, QStringLiteral("Habilitar a prévisualização em tempo real"));
    btnAtualizar = new QPushButton(QStringLiteral("Atualizar"), grpPreview);
    Dica(btnAtualizar, QStringLiteral("Atualize a prévisualização"));
    barraPreview->addWidget(chkAtivo);
    barraPreview->addWidget(btnAtualizar);
    barraPreview->addStretch(1);
    layoutPreview->addLayout(barraPreview);
    edtPreview = CriarEditorSQL(grpPreview, false);
    edtPreview->setObjectName(QStringLiteral("edtPreview"));
    Dica(edtPreview, QStringLiteral("SQL de exemplo"));
    layoutPreview->addWidget(edtPreview, 1);
    layout->addWidget(grpPreview, 1);
}

void TFormTableEditor::CriarStatusBar() {
    sbStatus = new QStatusBar(this);
    sbStatus->setSizeGripEnabled(false);
    auto painel = [this](int largura, const QString& texto) {
        auto* l = new QLabel(texto, sbStatus);
        l->setMinimumWidth(largura);
        l->setFrameShape(QFrame::NoFrame);
        l->setContentsMargins(4, 0, 4, 0);
        return l;
    };
    lblStatusTabela = painel(375, QStringLiteral(" .:: Tabela:  ::."));
    lblStatusTabela->setMaximumWidth(375);
    QFont negrito = lblStatusTabela->font();
    negrito.setBold(true);
    lblStatusTabela->setFont(negrito);
    lblStatusContagem = painel(260, QStringLiteral("Campos configurados: 0"));
    lblStatusContagem->setMaximumWidth(260);
    lblStatusModo = painel(230, QStringLiteral("Modo: Configuração"));
    lblStatusModo->setMaximumWidth(230);
    lblStatusMensagem = painel(200, QStringLiteral("Pronto"));
    sbStatus->addWidget(lblStatusTabela);
    sbStatus->addWidget(lblStatusContagem);
    sbStatus->addWidget(lblStatusModo);
    sbStatus->addWidget(lblStatusMensagem, 1);
    pbProgresso = new QProgressBar(sbStatus);
    pbProgresso->setFixedWidth(200);
    pbProgresso->setMaximumHeight(16);
    pbProgresso->setTextVisible(true);
    pbProgresso->hide();
    sbStatus->addPermanentWidget(pbProgresso);
}

void TFormTableEditor::ConectarControles() {
    connect(grdCampos->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (FCarregando || FLinhaDesligada) return;
        Acao([this] { AoMudarLinha(); });
    });
    connect(chkAutoIncremento, &QCheckBox::clicked, this, [this] {
        Acao([this] {
            AoClicarAutoIncrementoOuAtivo();
            Atualizar();
        });
    });
    connect(chkAtivo, &QCheckBox::clicked, this, [this] {
        Acao([this] {
            AoClicarAutoIncrementoOuAtivo();
            Atualizar();
        });
    });
    connect(chkRemoverAcentos, &QCheckBox::clicked, this, [this] { Acao([this] { Atualizar(); }); });
    connect(edtIncrementoInicial, &QLineEdit::editingFinished, this, [this] { Acao([this] { Atualizar(); }); });
    connect(edtValorFixo, &QLineEdit::editingFinished, this, [this] { Acao([this] { Atualizar(); }); });
    connect(cbxLista->lineEdit(), &QLineEdit::editingFinished, this, [this] { Acao([this] { AoSairLista(); }); });
    connect(cbxCharCase, &QComboBox::activated, this, [this] { Acao([this] { Atualizar(); }); });
    connect(cbxCampos, &QComboBox::activated, this, [this] { Acao([this] { Atualizar(); }); });
    connect(cbxCategoria, &QComboBox::activated, this, [this] { Acao([this] { AoMudarCategoria(); }); });
    connect(cbxMetodo, &QComboBox::activated, this, [this] { Acao([this] { AoMudarMetodo(); }); });
    connect(cbxTabelas, &QComboBox::activated, this, [this] { Acao([this] { AoMudarTabelaReferencia(); }); });
    connect(btnExemplo, &QToolButton::clicked, this, [this] { Acao([this] { GerarExemplo(); }); });
    connect(btnAtualizar, &QPushButton::clicked, this, [this] { Acao([this] { AtualizarPreview(); }); });
    connect(pgcWizard, &QTabWidget::currentChanged, this, [this](int pagina) {
        Acao([this, pagina] { pgcWizardChange(pagina); });
    });
}

// ---- command plumbing ----------------------------------------------------------------------

void TFormTableEditor::Acao(const std::function<void()>& f) {
    // A store that fails shows a dialog; the focus leaving a field for that dialog must
    // not start a second store on top of the first.
    if (FProfundidadeAcao > 0 && QApplication::activeModalWidget()) return;
    ++FProfundidadeAcao;
    QPointer<TFormTableEditor> vivo(this);
    ExecutarComando(this, f);
    if (vivo) --FProfundidadeAcao;
}

bool TFormTableEditor::ComandoPublico(const std::function<void()>& f) {
    return ExecutarComando(this, f);
}

bool TFormTableEditor::Ocupado() {
    if (!FGerando && !FExecutando) return false;
    DefinirMensagem(QStringLiteral("Aguarde o fim da operação em andamento."));
    return true;
}

bool TFormTableEditor::event(QEvent* e) {
    switch (e->type()) {
        case QEvent::StatusTip: {
            // Every hint shown is also written to the message panel.
            const QString dica = static_cast<QStatusTipEvent*>(e)->tip();
            if (!dica.isEmpty()) DefinirMensagem(dica);
            return true;
        }
        case QEvent::WindowActivate:
            if (isVisible() && FMostrado) {
                Acao([this] {
                    LerConfigInterno();
                    FDataModule.AtualizarMenu(PaginaAtual());
                });
            }
            break;
        default:
            break;
    }
    return QWidget::event(e);
}

void TFormTableEditor::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (e->spontaneous()) return;
    Acao([this] {
        if (!FMostrado) {
            FMostrado = true;
            pgcWizard->setCurrentIndex(PaginaConfiguracoes);
            lblStatusTabela->setText(QStringLiteral(" .:: Tabela: ") + Q(FTabelaNome) + QStringLiteral(" ::."));
        }
        LerConfigInterno();
        FDataModule.AtualizarMenu(PaginaAtual());
    });
}

// ---- opening a table ---------------------------------------------------------------------------

bool TFormTableEditor::SetTabelaNome(const std::string& Value) {
    if (Ocupado()) return false;
    return ComandoPublico([&] {
        FCarregando = true;
        FTabelaNome = Value;
        if (FMostrado)
            lblStatusTabela->setText(QStringLiteral(" .:: Tabela: ") + Q(FTabelaNome) + QStringLiteral(" ::."));
        struct Fim {
            TFormTableEditor* e;
            ~Fim() {
                e->PreencherGrade();
                if (!e->FColunas.empty()) e->IrParaLinha(0);
                e->FCarregando = false;
            }
        };
        {
            Fim fim{this};
            FColunas.clear();
            FTabela->Campos.clear();
            FDataModule.ObterCamposTabela(FTabelaNome, &FColunas);
            for (const TColunaTabela& c : FColunas) {
                TCampoConfig* campo = FTabela->AdicionarCampo();
                campo->Nome = c.COLUMN_NAME;
                campo->SetConfigurado(false);
            }
            MarcarCamposPK();
        }
        // Loading suspends the row handling; show the first column now.
        if (!FColunas.empty()) AoMudarLinha();
        AtualizarContagem();
    });
}

bool TFormTableEditor::ConfiguracaoNaoSalva() const {
    const bool algumConfigurado =
        std::any_of(FTabela->Campos.begin(), FTabela->Campos.end(), [](const auto& c) { return c->Configurado(); });
    return algumConfigurado && FTabela->TextoTemplate() != FTemplateSalvo;
}

bool TFormTableEditor::DadosNaoGravados() const {
    return grdDados->AlteracoesPendentes();
}

void TFormTableEditor::MarcarCamposPK() {
    const std::optional<TStringList> chaves = FDataModule.ObterCamposPK(FTabelaNome);
    if (!chaves) return;
    for (const std::string& chave : *chaves)
        for (TColunaTabela& c : FColunas)
            if (c.COLUMN_NAME == chave) c.PRIMARY_KEY = true;
}

void TFormTableEditor::PreencherGrade() {
    FModeloCampos->removeRows(0, FModeloCampos->rowCount());
    FModeloCampos->setRowCount(static_cast<int>(FColunas.size()));
    for (int i = 0; i < static_cast<int>(FColunas.size()); ++i) {
        const TColunaTabela& c = FColunas[static_cast<size_t>(i)];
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

bool TFormTableEditor::SetTabelas(const QStringList& ATabelas) {
    return ComandoPublico([&] {
        cbxTabelas->clear();
        cbxTabelas->addItem(QString());
        const QString propria = Q(FTabelaNome);
        for (const QString& t : ATabelas)
            if (t != propria) cbxTabelas->addItem(t);
        cbxTabelas->setCurrentIndex(0);
        cbxCampos->clear();
    });
}

bool TFormTableEditor::SetTabelas(const TStringList& ATabelas) {
    QStringList nomes;
    nomes.reserve(static_cast<qsizetype>(ATabelas.size()));
    for (const std::string& t : ATabelas) nomes << Q(t);
    return SetTabelas(nomes);
}

// ---- the current column ------------------------------------------------------------------------

int TFormTableEditor::LinhaAtual() const {
    const QModelIndex i = grdCampos->currentIndex();
    if (!i.isValid() || i.row() >= static_cast<int>(FColunas.size())) return -1;
    return i.row();
}

const TColunaTabela* TFormTableEditor::ColunaAtual() const {
    const int linha = LinhaAtual();
    return linha < 0 ? nullptr : &FColunas[static_cast<size_t>(linha)];
}

TCampoConfig* TFormTableEditor::CampoAtual() const {
    const TColunaTabela* c = ColunaAtual();
    if (!c || c->COLUMN_NAME.empty()) return nullptr;
    return FTabela->GetCampo(c->COLUMN_NAME);
}

void TFormTableEditor::IrParaLinha(int linha) {
    if (linha < 0 || linha >= FModeloCampos->rowCount()) return;
    const QModelIndex i = FModeloCampos->index(linha, 1);
    grdCampos->setCurrentIndex(i);
    grdCampos->scrollTo(i);
}

void TFormTableEditor::MostrarDadosCampo() {
    const TColunaTabela* c = ColunaAtual();
    auto opcional = [](const std::optional<int>& v) { return v ? QString::number(*v) : QString(); };
    lblPosicao->setText(c ? opcional(c->COLUMN_POSITION) : QString());
    lblNomeCampo->setText(c ? Q(c->COLUMN_NAME) : QString());
    lblTipoCampo->setText(c ? Q(c->TYPE_NAME) : QString());
    lblTamanho->setText(c ? opcional(c->DATA_LENGTH) : QString());
    imgChave->setVisible(c && c->PRIMARY_KEY);
}

void TFormTableEditor::CarregarCategorias() {
    cbxCategoria->clear();
    for (const std::string& nome : ItensCategorias()) cbxCategoria->addItem(Q(nome));
    cbxCategoria->setCurrentIndex(0);
    CarregarMetodos(cbxCategoria->currentText());
}

void TFormTableEditor::CarregarMetodos(const QString& Categoria) {
    cbxMetodo->clear();
    for (const std::string& nome : ItensMetodos(S(Categoria))) cbxMetodo->addItem(Q(nome));
    cbxMetodo->setCurrentIndex(0);
}

void TFormTableEditor::GerarExemplo() {
    lblExemplo->clear();
    lblExemplo->setText(Q(GerarValorMetodo(cbxCategoria->currentIndex(), cbxMetodo->currentIndex())));
}

void TFormTableEditor::AtualizarHabilitacaoMetodo() {
    const bool categoria = cbxCategoria->currentIndex() > 0;
    lblMetodo->setEnabled(categoria);
    cbxMetodo->setEnabled(categoria);
}

void TFormTableEditor::PreencherCamposReferencia() {
    const TColunaTabela* c = ColunaAtual();
    const std::optional<TStringList> campos =
        FDataModule.ObterCamposTabela(S(cbxTabelas->currentText()), c ? c->DATA_TYPE : std::string());
    if (!campos) return;
    for (const std::string& nome : *campos) cbxCampos->addItem(Q(nome));
}

void TFormTableEditor::CarregarCampo() {
    MostrarDadosCampo();
    const TColunaTabela* coluna = ColunaAtual();
    if (!coluna || coluna->COLUMN_NAME.empty()) return;
    cbxCategoria->setCurrentIndex(0);
    cbxMetodo->setCurrentIndex(0);
    TCampoConfig* campo = FTabela->GetCampo(coluna->COLUMN_NAME);
    if (!campo) {
        MostrarSemRegistro();
        return;
    }

    chkAutoIncremento->setChecked(campo->IsAutoIncrement);
    lblIncrementoInicial->setEnabled(campo->IsAutoIncrement);
    edtIncrementoInicial->setEnabled(campo->IsAutoIncrement);
    edtIncrementoInicial->setText(campo->IsAutoIncrement ? QString::number(campo->AutoIncrementStart) : QString());

    if (campo->CategoriaID > 0) {
        CarregarCategorias();
        if (campo->CategoriaID < cbxCategoria->count()) cbxCategoria->setCurrentIndex(campo->CategoriaID);
        if (cbxCategoria->currentIndex() > 0) {
            CarregarMetodos(Q(campo->Categoria));
            if (campo->MetodoID > 0 && campo->MetodoID < cbxMetodo->count()) cbxMetodo->setCurrentIndex(campo->MetodoID);
        }
    } else {
        CarregarMetodos(QString());
    }
    AtualizarHabilitacaoMetodo();

    edtValorFixo->setText(Q(campo->ValorPadrao));
    cbxLista->setEditText(Q(campo->Listagem));

    cbxTabelas->setCurrentIndex(0);
    cbxCampos->clear();
    if (!campo->ReferenciaTabela.empty()) {
        // A stored reference is shown even when its table or column is not offered
        // (a template of another database): a later store must not drop it silently.
        int t = cbxTabelas->findText(Q(campo->ReferenciaTabela));
        if (t < 0) {
            if (cbxTabelas->count() == 0) cbxTabelas->addItem(QString());
            cbxTabelas->addItem(Q(campo->ReferenciaTabela));
            t = cbxTabelas->count() - 1;
        }
        cbxTabelas->setCurrentIndex(t);
        if (!campo->ReferenciaCampo.empty()) {
            PreencherCamposReferencia();
            int c = cbxCampos->findText(Q(campo->ReferenciaCampo));
            if (c < 0) {
                cbxCampos->addItem(Q(campo->ReferenciaCampo));
                c = cbxCampos->count() - 1;
            }
            cbxCampos->setCurrentIndex(c);
        }
    }

    lblExemplo->clear();
    chkRemoverAcentos->setChecked(campo->RemoverAcentos);
    cbxCharCase->setCurrentIndex(std::clamp(campo->Charcase, 0, 2));
    grpFormato->setVisible(isTextType(coluna->TYPE_NAME));
}

// A column without a record (a template of another table replaced the records): the
// controls show an empty configuration; storing them writes nothing.
void TFormTableEditor::MostrarSemRegistro() {
    const TColunaTabela* coluna = ColunaAtual();
    chkAutoIncremento->setChecked(false);
    lblIncrementoInicial->setEnabled(false);
    edtIncrementoInicial->setEnabled(false);
    edtIncrementoInicial->clear();
    CarregarMetodos(QString());
    AtualizarHabilitacaoMetodo();
    edtValorFixo->clear();
    cbxLista->setEditText(QString());
    cbxTabelas->setCurrentIndex(0);
    cbxCampos->clear();
    lblExemplo->clear();
    chkRemoverAcentos->setChecked(false);
    cbxCharCase->setCurrentIndex(0);
    grpFormato->setVisible(coluna && isTextType(coluna->TYPE_NAME));
}

void TFormTableEditor::Atualizar() {
    if (FTabela->Campos.empty()) return;
    TCampoConfig* campo = CampoAtual();
    if (!campo) return;
    const TColunaTabela* coluna = ColunaAtual();

    campo->IsAutoIncrement = chkAutoIncremento->isChecked();
    campo->TipoCampo = coluna->TYPE_NAME;
    if (campo->IsAutoIncrement) {
        if (!edtIncrementoInicial->text().isEmpty())
            campo->AutoIncrementStart = LerInteiro(edtIncrementoInicial->text());
        else
            edtIncrementoInicial->setText(QStringLiteral("1"));
    }
    campo->Categoria = S(cbxCategoria->currentText());
    campo->Metodo = S(cbxMetodo->currentText());
    campo->CategoriaID = std::max(0, cbxCategoria->currentIndex());
    campo->MetodoID = std::max(0, cbxMetodo->currentIndex());
    campo->ValorPadrao = Trim(S(edtValorFixo->text()));
    campo->Listagem = S(cbxLista->currentText());

    campo->ReferenciaTabela.clear();
    campo->ReferenciaCampo.clear();
    campo->ReferenciaSQL.clear();
    if (cbxTabelas->currentIndex() > 0) {
        campo->ReferenciaTabela = S(cbxTabelas->currentText());
        campo->ReferenciaCampo = S(cbxCampos->currentText());
        // Without a column there is nothing to select: no query (it could only fail).
        if (!campo->ReferenciaCampo.empty())
            campo->ReferenciaSQL = " SELECT " + FDataModule.CitarIdentificador(campo->ReferenciaCampo) + " FROM " +
                                   FDataModule.CitarIdentificador(campo->ReferenciaTabela);
    }
    campo->RemoverAcentos = chkRemoverAcentos->isChecked();
    campo->Charcase = std::max(0, cbxCharCase->currentIndex());
    campo->SetConfigurado(true);
    AposArmazenar();
}

void TFormTableEditor::AposArmazenar() {
    AtualizarContagem();
    if (chkAtivo->isChecked()) AtualizarPreview();
}

void TFormTableEditor::AtualizarPreview() {
    TReferenciasBanco referencias(FDataModule);
    TGeradorSQL gerador(*FTabela, FTabelaNome, FDataModule.Dialeto(), &referencias);
    const std::string sql = gerador.GerarSQL(1, 0);
    FComentarioSQL = gerador.ComentarioSQL();
    edtPreview->setText(Q(sql));
}

void TFormTableEditor::AtualizarContagem() {
    int configurados = 0;
    for (const auto& c : FTabela->Campos) configurados += c->Configurado() ? 1 : 0;
    lblStatusContagem->setText(QStringLiteral("Campos configurados: %1 de %2")
                                   .arg(configurados)
                                   .arg(static_cast<int>(FTabela->Campos.size())));
}

// ---- control actions ---------------------------------------------------------------------------

void TFormTableEditor::AoMudarLinha() {
    CarregarCampo();
    if (cbxCategoria->currentIndex() <= 0) cbxMetodo->setCurrentIndex(0);
    const TColunaTabela* coluna = ColunaAtual();
    imgChave->setVisible(coluna && coluna->PRIMARY_KEY);
    if (chkAtivo->isChecked()) AtualizarPreview();
    AtualizarContagem();
    DefinirMensagem(QStringLiteral("Campo atual: ") + (coluna ? Q(coluna->COLUMN_NAME) : QString()));
}

void TFormTableEditor::AoClicarAutoIncrementoOuAtivo() {
    const TColunaTabela* coluna = ColunaAtual();
    if (chkAutoIncremento->isChecked() && coluna)
        edtIncrementoInicial->setText(Q(FDataModule.ObterProximoIncremento(FTabelaNome, coluna->COLUMN_NAME)));
    lblIncrementoInicial->setEnabled(chkAutoIncremento->isChecked());
    edtIncrementoInicial->setEnabled(chkAutoIncremento->isChecked());
    GravarConfigInterno();
}

void TFormTableEditor::AoMudarCategoria() {
    CarregarMetodos(cbxCategoria->currentText());
    AtualizarHabilitacaoMetodo();
}

void TFormTableEditor::AoMudarMetodo() {
    Atualizar();
    GerarExemplo();
}

void TFormTableEditor::AoMudarTabelaReferencia() {
    if (cbxTabelas->currentIndex() <= 0) return;  // the reference is dropped at the next store
    cbxCampos->clear();
    PreencherCamposReferencia();
    if (cbxCampos->count() > 0) cbxCampos->setCurrentIndex(0);
    Atualizar();
}

void TFormTableEditor::AoSairLista() {
    const QString texto = cbxLista->currentText();
    const QStringList lembradas = LembrarEntrada(FListaMRU, texto);
    std::exception_ptr erro;
    if (lembradas != FListaMRU) {
        FListaMRU = lembradas;
        cbxLista->blockSignals(true);
        cbxLista->clear();
        cbxLista->addItems(FListaMRU);
        cbxLista->setEditText(texto);
        cbxLista->blockSignals(false);
        try {
            GravarListaMRU(FArquivoMRU, FListaMRU);
        } catch (...) {
            erro = std::current_exception();
        }
    }
    // The value typed is stored even when the remembered entries could not be written.
    Atualizar();
    if (erro) std::rethrow_exception(erro);
}

void TFormTableEditor::pgcWizardChange(int pagina) {
    FDataModule.AtualizarMenu(pagina);
    switch (pagina) {
        case PaginaConfiguracoes:
            lblStatusModo->setText(QStringLiteral("Modo: Configuração"));
            DefinirMensagem(QStringLiteral("Configure os campos para geração de dados"));
            break;
        case PaginaDados:
            lblStatusModo->setText(QStringLiteral("Modo: Visualização Dados"));
            DefinirMensagem(QStringLiteral("Visualize os dados da tabela"));
            break;
        case PaginaSQL:
            lblStatusModo->setText(QStringLiteral("Modo: Visualização SQL"));
            DefinirMensagem(QStringLiteral("Script SQL gerado"));
            break;
        default:
            break;
    }
}

int TFormTableEditor::PaginaAtual() const { return pgcWizard->currentIndex(); }

void TFormTableEditor::MostrarPagina(int pagina) { pgcWizard->setCurrentIndex(pagina); }

QString TFormTableEditor::TextoSQL() const { return edtSQL->text(); }

QString TFormTableEditor::TextoPreview() const { return edtPreview->text(); }

void TFormTableEditor::DefinirMensagem(const QString& texto) { lblStatusMensagem->setText(texto); }

QString TFormTableEditor::Mensagem() const { return lblStatusMensagem->text(); }

// ---- settings ------------------------------------------------------------------------------------

bool TFormTableEditor::LerConfig() {
    return ComandoPublico([this] { LerConfigInterno(); });
}

bool TFormTableEditor::GravarConfig() {
    return ComandoPublico([this] { GravarConfigInterno(); });
}

void TFormTableEditor::LerConfigInterno() {
    bool ativo = false;
    if (QFileInfo::exists(FArquivoConfiguracao)) {
        QSettings ini(FArquivoConfiguracao, QSettings::IniFormat);
        bool ok = false;
        const int valor = ini.value(QStringLiteral("CFG/SQLPreview")).toString().trimmed().toInt(&ok);
        ativo = ok && valor != 0;
    }
    chkAtivo->setChecked(ativo);
}

void TFormTableEditor::GravarConfigInterno() {
    const QString pasta = QFileInfo(FArquivoConfiguracao).absolutePath();
    if (!QDir().mkpath(pasta))
        throw std::runtime_error("Não foi possível criar a pasta de configuração \"" + S(pasta) + "\".");
    {
        QSettings ini(FArquivoConfiguracao, QSettings::IniFormat);
        ini.setValue(QStringLiteral("CFG/SQLPreview"), chkAtivo->isChecked() ? 1 : 0);
        ini.sync();
        if (ini.status() != QSettings::NoError)
            throw std::runtime_error("Não foi possível gravar o arquivo de configuração \"" + S(FArquivoConfiguracao) +
                                     "\".");
    }
    // The same file holds the connection password: it stays readable by its owner only.
    QFile(FArquivoConfiguracao).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// ---- templates -------------------------------------------------------------------------------------

bool TFormTableEditor::SalvarTemplate() {
    return ComandoPublico([this] { SalvarTemplateInterno(); });
}

void TFormTableEditor::SalvarTemplateInterno() {
    const QString arquivo = ArquivoParaSalvarComExtensao(this, QStringLiteral("Salvar Template"), kFiltroTemplate,
                                                         Q(FTabelaNome) + kExtensaoTemplate, kExtensaoTemplate);
    if (arquivo.isEmpty()) return;
    FTabela->SalvarTemplate(S(arquivo));
    FTemplateSalvo = FTabela->TextoTemplate();
    DefinirMensagem(QStringLiteral("Template salvo: ") + QFileInfo(arquivo).fileName());
}

bool TFormTableEditor::CarregarTemplate() {
    if (Ocupado()) return false;
    return ComandoPublico([this] { CarregarTemplateInterno(); });
}

void TFormTableEditor::CarregarTemplateInterno() {
    const QString arquivo = prompt().ArquivoParaAbrir(this, QStringLiteral("Carregar Template"), kFiltroTemplate);
    if (arquivo.isEmpty()) return;
    DefinirMensagem(QStringLiteral("Carregando template..."));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Read into a fresh model: a template that fails half-way leaves this one intact.
    auto lido = std::make_unique<TTabelaFake>();
    lido->CarregarTemplate(S(arquivo));
    if (lido->Campos.empty()) {
        // A template without fields only carries its header values.
        FTabela->Tabela = lido->Tabela;
        FTabela->Operacao = lido->Operacao;
        FTabela->QtdRegistros = lido->QtdRegistros;
    } else {
        FTabela = std::move(lido);
    }
    FTemplateSalvo = FTabela->TextoTemplate();
    IrParaLinha(0);
    if (LinhaAtual() >= 0) AoMudarLinha();
    AtualizarContagem();
    if (chkAtivo->isChecked()) AtualizarPreview();
    DefinirMensagem(QStringLiteral("Template carregado: ") + QFileInfo(arquivo).fileName());
}

// ---- clearing ----------------------------------------------------------------------------------------

bool TFormTableEditor::LimparCampoAtual() {
    return ComandoPublico([this] { LimparCampoAtualInterno(); });
}

void TFormTableEditor::LimparCampoAtualInterno() {
    if (TCampoConfig* campo = CampoAtual()) {
        campo->Limpar();
        // A cleared record no longer takes part in generation.
        campo->SetConfigurado(false);
    }
    LimparCamposInterno();
    CarregarCampo();
    AposArmazenar();
}

void TFormTableEditor::LimparCamposInterno() {
    chkAutoIncremento->setChecked(false);
    edtValorFixo->clear();
    cbxLista->setEditText(QString());
    CarregarCategorias();
    AtualizarHabilitacaoMetodo();
    cbxTabelas->setCurrentIndex(0);
    cbxCampos->clear();
}

bool TFormTableEditor::LimparTodosOsCampos() {
    return ComandoPublico([this] { LimparTodosOsCamposInterno(); });
}

void TFormTableEditor::LimparTodosOsCamposInterno() {
    QMessageBox caixa(QMessageBox::Critical, QStringLiteral("Atenção"),
                      QStringLiteral("Deseja realmente limpar TODAS as configurações de TODOS os campos?"),
                      QMessageBox::NoButton, this);
    QPushButton* sim = caixa.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
    QPushButton* nao = caixa.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
    caixa.setDefaultButton(nao);
    caixa.setEscapeButton(nao);
    prompt().ExecutarDialogo(caixa);
    if (caixa.clickedButton() != sim) return;

    FLinhaDesligada = true;
    grdCampos->setUpdatesEnabled(false);
    struct Fim {
        TFormTableEditor* e;
        ~Fim() {
            e->FLinhaDesligada = false;
            e->grdCampos->setUpdatesEnabled(true);
        }
    };
    {
        Fim fim{this};
        // Every record, also those of a template of another table that match no column
        // here: "all" must leave nothing to generate.
        for (const auto& campo : FTabela->Campos) {
            campo->Limpar();
            campo->SetConfigurado(false);
        }
    }
    LimparCampoAtualInterno();
    CarregarCategorias();
    CarregarCampo();
    if (LinhaAtual() != 0) IrParaLinha(0);
}

// ---- final script --------------------------------------------------------------------------------------

bool TFormTableEditor::GerarSQLFinal(int64_t QtdRegistros, int AOperacao) {
    if (Ocupado()) return false;
    QPointer<TFormTableEditor> vivo(this);
    bool destruida = false;
    const bool ok = ExecutarComando(this, [&] {
        try {
            GerarSQLFinalInterno(QtdRegistros, AOperacao, vivo);
        } catch (const EJanelaDestruida&) {
            destruida = true;
        }
    });
    return ok && !destruida;
}

void TFormTableEditor::GerarSQLFinalInterno(int64_t QtdRegistros, int AOperacao,
                                            const QPointer<TFormTableEditor>& vivo) {
    FGerando = true;
    // Everything below may run events: only touch the window while it still exists.
    struct Fim {
        const QPointer<TFormTableEditor>& vivo;
        ~Fim() {
            if (!vivo) return;
            vivo->FGerando = false;
            vivo->pbProgresso->hide();
        }
    } fim{vivo};

    edtSQL->clear();
    TReferenciasBanco referencias(FDataModule);
    TGeradorSQL gerador(*FTabela, FTabelaNome, FDataModule.Dialeto(), &referencias);
    std::string texto;
    bool algumStatus = false;
    QElapsedTimer relogio;
    relogio.start();
    auto repintar = [&] {
        QCoreApplication::processEvents();
        if (!vivo) throw EJanelaDestruida{};
        relogio.restart();
    };
    const int maximo = static_cast<int>(std::min<int64_t>(std::max<int64_t>(QtdRegistros, 0), 2147483647));

    TAcompanhamento a;
    a.Saida = [&](std::string_view parte) { texto.append(parte); };
    a.Status = [&](const std::string& s) {
        if (!algumStatus) {
            algumStatus = true;
            pbProgresso->setRange(0, maximo);
            pbProgresso->setValue(0);
            pbProgresso->show();
        }
        DefinirMensagem(Q(s));
        repintar();
    };
    a.Progresso = [&](int64_t atual, int64_t total) {
        if (atual != 1 && atual != total && relogio.elapsed() < kIntervaloRepintura) return;
        DefinirMensagem(Q(TextoGerandoRegistro(atual, total)));
        pbProgresso->setValue(static_cast<int>(std::min<int64_t>(atual, maximo)));
        repintar();
    };

    try {
        gerador.GerarSQLFinal(QtdRegistros, AOperacao, a);
    } catch (const EJanelaDestruida&) {
        throw;
    } catch (...) {
        // What was generated before the failure stays in the page.
        if (vivo && !texto.empty()) edtSQL->setText(Q(texto));
        throw;
    }
    edtSQL->setText(Q(texto));
    if (!algumStatus) return;  // nothing configured: the single message line, page unchanged
    pbProgresso->hide();
    MostrarPagina(PaginaSQL);
    emit ScriptGerado();
}

// ---- execution ---------------------------------------------------------------------------------------------

bool TFormTableEditor::ExecutarScript() {
    if (Ocupado()) return false;
    QPointer<TFormTableEditor> vivo(this);
    bool destruida = false;
    const bool ok = ExecutarComando(this, [&] {
        try {
            ExecutarScriptInterno(vivo);
        } catch (const EJanelaDestruida&) {
            destruida = true;
        }
    });
    return ok && !destruida;
}

void TFormTableEditor::ExecutarScriptInterno(const QPointer<TFormTableEditor>& vivo) {
    FExecutando = true;
    struct Fim {
        const QPointer<TFormTableEditor>& vivo;
        ~Fim() {
            if (!vivo) return;
            vivo->FExecutando = false;
            if (vivo->FDialogoProgresso) {
                vivo->FDialogoProgresso->reset();
                vivo->FDialogoProgresso->hide();
            }
        }
    } fim{vivo};

    if (!FDialogoProgresso) {
        FDialogoProgresso = new QProgressDialog(this);
        FDialogoProgresso->setWindowModality(Qt::WindowModal);
        FDialogoProgresso->setAutoClose(false);
        FDialogoProgresso->setAutoReset(false);
        FDialogoProgresso->setMinimumDuration(500);
        FDialogoProgresso->setCancelButtonText(QStringLiteral("Cancelar"));
        FDialogoProgresso->reset();
        FDialogoProgresso->hide();
    }
    FDialogoProgresso->setWindowTitle(QStringLiteral("Executando scripts para tabela: ") + Q(FTabelaNome));
    FDialogoProgresso->setLabelText(QStringLiteral("Executando script..."));
    FDialogoProgresso->setRange(0, 0);
    FDialogoProgresso->setValue(0);

    const std::string script = S(edtSQL->text());
    QElapsedTimer relogio;
    relogio.start();
    auto progresso = [&](std::size_t atual, std::size_t total) {
        if (!vivo) return false;
        if (atual == 1 || atual == total || relogio.elapsed() >= kIntervaloRepintura) {
            const int maximo = static_cast<int>(std::min<std::size_t>(total, 2147483647u));
            FDialogoProgresso->setMaximum(maximo);
            FDialogoProgresso->setLabelText(QStringLiteral("Executando comando %1 de %2...").arg(atual).arg(total));
            FDialogoProgresso->setValue(static_cast<int>(std::min<std::size_t>(atual, 2147483647u)));
            QCoreApplication::processEvents();
            relogio.restart();
            if (!vivo) return false;
        }
        return !FDialogoProgresso->wasCanceled();
    };
    TResultadoScript resultado;
    try {
        resultado = FDataModule.ExecutarScript(script, progresso);
    } catch (...) {
        if (!vivo) throw EJanelaDestruida{};
        throw;  // rolled back; the script stays in the page
    }
    if (!vivo) throw EJanelaDestruida{};
    edtSQL->setText(QStringLiteral("-- Script executado com sucesso!"));
    DefinirMensagem(QStringLiteral("Script executado com sucesso: %1 comando(s).").arg(resultado.Comandos));
    if (grdDados->Aberta()) grdDados->Atualizar();
    emit ScriptExecutado();
}

// ---- data ----------------------------------------------------------------------------------------------------

bool TFormTableEditor::AbrirTabela() {
    return ComandoPublico([this] { grdDados->Abrir(FDataModule.Conexao(), Q(FTabelaNome)); });
}

}  // namespace tessarine
