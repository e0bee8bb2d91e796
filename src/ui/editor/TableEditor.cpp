#include "ui/editor/TableEditor.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "db/Configuracao.h"
#include "db/TextoQt.h"
#include "ui/common/Prompt.h"
#include "ui/common/Recursos.h"
#include "ui/editor/FormularioCampo.h"
#include "ui/editor/GradeDados.h"
#include "ui/editor/ListaMRU.h"
#include "ui/editor/PaginaConfiguracoes.h"
#include "ui/editor/PaginaSQL.h"
#include "ui/editor/Progresso.h"

namespace tessarine {
namespace {

const QString kFiltroTemplate = QStringLiteral("SQL Template (*.sqltpl);;Todos os Arquivos (*.*)");
const QString kExtensaoTemplate = QStringLiteral(".sqltpl");

}  // namespace

// ---- creation ------------------------------------------------------------------------------

TFormTableEditor::TFormTableEditor(TData_Module& dm, QWidget* pai, const QString& arquivoConfiguracao)
    : QWidget(pai), FContexto(dm) {
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    FArquivoConfiguracao = arquivoConfiguracao.isEmpty() ? Q(CaminhoConfiguracao()) : arquivoConfiguracao;
    FArquivoMRU = CaminhoListaMRU(FArquivoConfiguracao);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    FPaginas = new QTabWidget(this);
    FPaginas->setObjectName(QStringLiteral("pgcWizard"));
    FPaginas->setDocumentMode(true);
    FPaginas->setIconSize(QSize(18, 18));
    FConfiguracoes = new TPaginaConfiguracoes(FContexto, FAcoes, FArquivoConfiguracao, FArquivoMRU);
    FPaginas->addTab(FConfiguracoes, Icone(QStringLiteral("pagina_configuracoes")), QStringLiteral("Configurações"));
    FDados = new TGradeDados;
    FPaginas->addTab(FDados, Icone(QStringLiteral("pagina_dados")), QStringLiteral("Dados"));
    FSQL = new TPaginaSQL;
    FPaginas->addTab(FSQL, Icone(QStringLiteral("pagina_sql")), QStringLiteral("SQL"));
    layout->addWidget(FPaginas, 1);

    CriarStatusBar();
    layout->addWidget(FStatus);

    // Window creation: the catalog lists, the remembered entries, the status bar.
    TFormularioCampo& formulario = FConfiguracoes->Formulario();
    formulario.CarregarCategorias();
    ExecutarComando(this, [&formulario] { formulario.CarregarListaMRU(); });
    connect(FConfiguracoes, &TPaginaConfiguracoes::Mensagem, this, &TFormTableEditor::DefinirMensagem);
    connect(FConfiguracoes, &TPaginaConfiguracoes::Contagem, this, [this](int configurados, int total) {
        FStatusContagem->setText(QStringLiteral("Campos configurados: %1 de %2").arg(configurados).arg(total));
    });
    connect(FPaginas, &QTabWidget::currentChanged, this, [this](int pagina) {
        FAcoes.Executar([this, pagina] { pgcWizardChange(pagina); });
    });
    formulario.AtualizarHabilitacaoMetodo();
}

TFormTableEditor::~TFormTableEditor() = default;

void TFormTableEditor::CriarStatusBar() {
    FStatus = new QStatusBar(this);
    FStatus->setSizeGripEnabled(false);
    auto painel = [this](const char* nome, int largura, const QString& texto) {
        auto* l = new QLabel(texto, FStatus);
        l->setObjectName(QString::fromLatin1(nome));
        l->setMinimumWidth(largura);
        l->setFrameShape(QFrame::NoFrame);
        l->setContentsMargins(4, 0, 4, 0);
        return l;
    };
    FStatusTabela = painel("lblStatusTabela", 375, QStringLiteral(" .:: Tabela:  ::."));
    FStatusTabela->setMaximumWidth(375);
    QFont negrito = FStatusTabela->font();
    negrito.setBold(true);
    FStatusTabela->setFont(negrito);
    FStatusContagem = painel("lblStatusContagem", 260, QStringLiteral("Campos configurados: 0"));
    FStatusContagem->setMaximumWidth(260);
    FStatusModo = painel("lblStatusModo", 230, QStringLiteral("Modo: Configuração"));
    FStatusModo->setMaximumWidth(230);
    FStatusMensagem = painel("lblStatusMensagem", 200, QStringLiteral("Pronto"));
    FStatus->addWidget(FStatusTabela);
    FStatus->addWidget(FStatusContagem);
    FStatus->addWidget(FStatusModo);
    FStatus->addWidget(FStatusMensagem, 1);
    FProgresso = new QProgressBar(FStatus);
    FProgresso->setObjectName(QStringLiteral("pbProgresso"));
    FProgresso->setFixedWidth(200);
    FProgresso->setMaximumHeight(16);
    FProgresso->setTextVisible(true);
    FProgresso->hide();
    FStatus->addPermanentWidget(FProgresso);
}

void TFormTableEditor::MostrarTabelaNoStatus() {
    FStatusTabela->setText(QStringLiteral(" .:: Tabela: ") + Q(FContexto.TabelaNome) + QStringLiteral(" ::."));
}

// ---- command plumbing ----------------------------------------------------------------------

bool TFormTableEditor::ComandoPublico(const std::function<void()>& f) {
    return ExecutarComando(this, f);
}

bool TFormTableEditor::Ocupado() {
    if (!FGerando && !FExecutando) return false;
    DefinirMensagem(QStringLiteral("Aguarde o fim da operação em andamento."));
    return true;
}

bool TFormTableEditor::OperacaoLonga(bool& emAndamento, const std::function<void(TProgresso&)>& operacao) {
    if (Ocupado()) return false;
    // Everything below may run events: the window is only touched while it still exists.
    QPointer<TFormTableEditor> vivo(this);
    bool destruida = false;
    const bool ok = ExecutarComando(this, [&] {
        emAndamento = true;
        struct Fim {
            const QPointer<TFormTableEditor>& vivo;
            bool& emAndamento;
            ~Fim() {
                if (vivo) emAndamento = false;
            }
        } fim{vivo, emAndamento};
        try {
            TProgresso progresso(this);
            operacao(progresso);
        } catch (const EJanelaDestruida&) {
            destruida = true;
        }
    });
    return ok && !destruida;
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
                FAcoes.Executar([this] {
                    FConfiguracoes->LerConfig();
                    FContexto.DataModule.AtualizarMenu(PaginaAtual());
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
    FAcoes.Executar([this] {
        if (!FMostrado) {
            FMostrado = true;
            FPaginas->setCurrentIndex(PaginaConfiguracoes);
            MostrarTabelaNoStatus();
        }
        FConfiguracoes->LerConfig();
        FContexto.DataModule.AtualizarMenu(PaginaAtual());
    });
}

void TFormTableEditor::pgcWizardChange(int pagina) {
    FContexto.DataModule.AtualizarMenu(pagina);
    switch (pagina) {
        case PaginaConfiguracoes:
            FStatusModo->setText(QStringLiteral("Modo: Configuração"));
            DefinirMensagem(QStringLiteral("Configure os campos para geração de dados"));
            break;
        case PaginaDados:
            FStatusModo->setText(QStringLiteral("Modo: Visualização Dados"));
            DefinirMensagem(QStringLiteral("Visualize os dados da tabela"));
            break;
        case PaginaSQL:
            FStatusModo->setText(QStringLiteral("Modo: Visualização SQL"));
            DefinirMensagem(QStringLiteral("Script SQL gerado"));
            break;
        default:
            break;
    }
}

// ---- opening a table ---------------------------------------------------------------------------

bool TFormTableEditor::SetTabelaNome(const std::string& Value) {
    if (Ocupado()) return false;
    return ComandoPublico([&] {
        FContexto.TabelaNome = Value;
        if (FMostrado) MostrarTabelaNoStatus();
        FConfiguracoes->AbrirColunas();
    });
}

bool TFormTableEditor::SetTabelas(const QStringList& ATabelas) {
    return ComandoPublico([&] { FConfiguracoes->DefinirTabelas(ATabelas); });
}

bool TFormTableEditor::SetTabelas(const TStringList& ATabelas) {
    QStringList nomes;
    nomes.reserve(static_cast<qsizetype>(ATabelas.size()));
    for (const std::string& t : ATabelas) nomes << Q(t);
    return SetTabelas(nomes);
}

bool TFormTableEditor::ConfiguracaoNaoSalva() const {
    const auto& campos = FContexto.Tabela->Campos;
    const bool algumConfigurado =
        std::any_of(campos.begin(), campos.end(), [](const auto& c) { return c->Configurado(); });
    return algumConfigurado && FContexto.Tabela->TextoTemplate() != FTemplateSalvo;
}

bool TFormTableEditor::DadosNaoGravados() const { return FDados->AlteracoesPendentes(); }

// ---- the current column and the pages ------------------------------------------------------------

void TFormTableEditor::CarregarCategorias() { FConfiguracoes->Formulario().CarregarCategorias(); }

void TFormTableEditor::CarregarMetodos(const QString& Categoria) {
    FConfiguracoes->Formulario().CarregarMetodos(Categoria);
}

void TFormTableEditor::GerarExemplo() { FConfiguracoes->Formulario().GerarExemplo(); }

void TFormTableEditor::CarregarCampo() { FConfiguracoes->CarregarCampo(); }

void TFormTableEditor::Atualizar() { FConfiguracoes->Atualizar(); }

int TFormTableEditor::LinhaAtual() const { return FConfiguracoes->LinhaAtual(); }

const TColunaTabela* TFormTableEditor::ColunaAtual() const { return FConfiguracoes->ColunaAtual(); }

TCampoConfig* TFormTableEditor::CampoAtual() const { return FConfiguracoes->CampoAtual(); }

void TFormTableEditor::IrParaLinha(int linha) { FConfiguracoes->IrParaLinha(linha); }

int TFormTableEditor::PaginaAtual() const { return FPaginas->currentIndex(); }

void TFormTableEditor::MostrarPagina(int pagina) { FPaginas->setCurrentIndex(pagina); }

const std::string& TFormTableEditor::ComentarioSQL() const { return FConfiguracoes->ComentarioSQL(); }

QString TFormTableEditor::TextoSQL() const { return FSQL->Texto(); }

QString TFormTableEditor::TextoPreview() const { return FConfiguracoes->TextoPreview(); }

void TFormTableEditor::DefinirMensagem(const QString& texto) { FStatusMensagem->setText(texto); }

QString TFormTableEditor::Mensagem() const { return FStatusMensagem->text(); }

// ---- settings ------------------------------------------------------------------------------------

bool TFormTableEditor::LerConfig() {
    return ComandoPublico([this] { FConfiguracoes->LerConfig(); });
}

bool TFormTableEditor::GravarConfig() {
    return ComandoPublico([this] { FConfiguracoes->GravarConfig(); });
}

// ---- templates -------------------------------------------------------------------------------------

bool TFormTableEditor::SalvarTemplate() {
    return ComandoPublico([this] { SalvarTemplateInterno(); });
}

void TFormTableEditor::SalvarTemplateInterno() {
    const QString arquivo =
        ArquivoParaSalvarComExtensao(this, QStringLiteral("Salvar Template"), kFiltroTemplate,
                                     Q(FContexto.TabelaNome) + kExtensaoTemplate, kExtensaoTemplate);
    if (arquivo.isEmpty()) return;
    FContexto.Tabela->SalvarTemplate(S(arquivo));
    FTemplateSalvo = FContexto.Tabela->TextoTemplate();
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
    TTabelaFake& tabela = *FContexto.Tabela;
    if (lido->Campos.empty()) {
        // A template without fields only carries its header values.
        tabela.Tabela = lido->Tabela;
        tabela.Operacao = lido->Operacao;
        tabela.QtdRegistros = lido->QtdRegistros;
    } else {
        FContexto.Tabela = std::move(lido);
    }
    FTemplateSalvo = FContexto.Tabela->TextoTemplate();
    FConfiguracoes->AposCarregarTemplate();
    DefinirMensagem(QStringLiteral("Template carregado: ") + QFileInfo(arquivo).fileName());
}

// ---- clearing ----------------------------------------------------------------------------------------

bool TFormTableEditor::LimparCampoAtual() {
    return ComandoPublico([this] { FConfiguracoes->LimparCampoAtual(); });
}

bool TFormTableEditor::LimparTodosOsCampos() {
    return ComandoPublico([this] { FConfiguracoes->LimparTodosOsCampos(); });
}

// ---- final script --------------------------------------------------------------------------------------

bool TFormTableEditor::GerarSQLFinal(int64_t QtdRegistros, int AOperacao) {
    return OperacaoLonga(FGerando, [&](TProgresso& progresso) {
        progresso.NaBarra(FProgresso, [this](const QString& texto) { DefinirMensagem(texto); });
        if (!FSQL->Gerar(FContexto, QtdRegistros, AOperacao, progresso)) return;
        progresso.Encerrar();
        MostrarPagina(PaginaSQL);
        emit ScriptGerado();
    });
}

bool TFormTableEditor::ExecutarScript() {
    return OperacaoLonga(FExecutando, [&](TProgresso& progresso) {
        const TResultadoScript resultado = FSQL->Executar(FContexto, progresso);
        DefinirMensagem(QStringLiteral("Script executado com sucesso: %1 comando(s).").arg(resultado.Comandos));
        if (FDados->Aberta()) FDados->Atualizar();
        emit ScriptExecutado();
    });
}

// ---- data ----------------------------------------------------------------------------------------------------

bool TFormTableEditor::AbrirTabela() {
    return ComandoPublico([this] { FDados->Abrir(FContexto.DataModule.Conexao(), Q(FContexto.TabelaNome)); });
}

}  // namespace tessarine
