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
#include <stdexcept>

#include "core/sql/GeradorSQL.h"
#include "db/Configuracao.h"
#include "db/Contadores.h"
#include "db/TextoQt.h"
#include "ui/common/Prompt.h"
#include "ui/common/Recursos.h"
#include "ui/common/RotuloElidido.h"
#include "ui/editor/Conferencias.h"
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
// Between the parts of one result in the message panel.
const QString kSeparador = QStringLiteral(" — ");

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
    FSQL = new TPaginaSQL(FContexto.DataModule.Dialeto());
    FPaginas->addTab(FSQL, Icone(QStringLiteral("pagina_sql")), QStringLiteral("SQL"));
    layout->addWidget(FPaginas, 1);

    CriarStatusBar();
    layout->addWidget(FStatus);

    // Window creation: the catalog lists, the remembered entries, the status bar.
    TFormularioCampo& formulario = FConfiguracoes->Formulario();
    formulario.CarregarCategorias();
    ExecutarComando(this, [&formulario] { formulario.CarregarListaMRU(); });
    connect(FConfiguracoes, &TPaginaConfiguracoes::Mensagem, this, &TFormTableEditor::DefinirMensagem);
    connect(FConfiguracoes, &TPaginaConfiguracoes::Resultado, this, &TFormTableEditor::MostrarResultado);
    connect(FSQL, &TPaginaSQL::TextoAlterado, this, &TFormTableEditor::ScriptAlterado);
    connect(FConfiguracoes, &TPaginaConfiguracoes::Contagem, this, [this](int configurados, int total) {
        FStatusContagem->setText(QStringLiteral("Campos configurados: %1 de %2").arg(configurados).arg(total));
        // Every change of the model ends in a new count: tell those who follow it, once per change.
        std::string texto = FContexto.Tabela->TextoTemplate();
        if (texto == FUltimaConfiguracao) return;
        FUltimaConfiguracao = std::move(texto);
        emit ConfiguracaoAlterada();
    });
    connect(FPaginas, &QTabWidget::currentChanged, this, [this](int pagina) {
        FAcoes.Executar([this, pagina] { pgcWizardChange(pagina); });
    });
    formulario.AtualizarHabilitacaoMetodo();
}

TFormTableEditor::~TFormTableEditor() = default;

namespace {

// A panel of the status bar: as wide as designed when the window has room, narrower down to
// its text when it has not, so the message panel keeps room for its text in a small window.
class PainelStatus : public QLabel {
public:
    PainelStatus(int largura, QWidget* pai) : QLabel(pai), FLargura(largura) {}
    QSize sizeHint() const override {
        QSize s = QLabel::sizeHint();
        s.setWidth(std::max(FLargura, s.width()));
        return s;
    }
    QSize minimumSizeHint() const override { return QLabel::sizeHint(); }

private:
    int FLargura;
};

}  // namespace

void TFormTableEditor::CriarStatusBar() {
    FStatus = new QStatusBar(this);
    FStatus->setSizeGripEnabled(false);
    auto painel = [this](const char* nome, int largura, const QString& texto) {
        QLabel* l = largura > 0 ? static_cast<QLabel*>(new PainelStatus(largura, FStatus)) : new TRotuloElidido(FStatus);
        l->setText(texto);
        l->setObjectName(QString::fromLatin1(nome));
        l->setFrameShape(QFrame::NoFrame);
        l->setContentsMargins(4, 0, 4, 0);
        return l;
    };
    FStatusTabela = painel("lblStatusTabela", 375, QStringLiteral(" .:: Tabela:  ::."));
    QFont negrito = FStatusTabela->font();
    negrito.setBold(true);
    FStatusTabela->setFont(negrito);
    FStatusContagem = painel("lblStatusContagem", 260, QStringLiteral("Campos configurados: 0"));
    FStatusModo = painel("lblStatusModo", 230, QStringLiteral("Modo: Configuração"));
    FStatusMensagem = painel("lblStatusMensagem", 0, QStringLiteral("Pronto"));
    // Room for the usual results ("Template carregado: ...") also in the smallest window; a
    // longer text ends in "…" and shows whole in its tool tip.
    FStatusMensagem->setMinimumWidth(320);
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
    MostrarResultado(QStringLiteral("Aguarde o fim da operação em andamento."));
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
            MostrarDica(static_cast<QStatusTipEvent*>(e)->tip());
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
    if (FNoProjeto) return false;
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

bool TFormTableEditor::TemScript() const { return FSQL->TemScript(); }

QString TFormTableEditor::TextoPreview() const { return FConfiguracoes->TextoPreview(); }

void TFormTableEditor::DefinirMensagem(const QString& texto) {
    FResultado.invalidate();
    FStatusMensagem->setText(texto);
    FStatusMensagem->setToolTip(texto);
}

void TFormTableEditor::MostrarResultado(const QString& texto) {
    DefinirMensagem(texto);
    FResultado.start();
}

void TFormTableEditor::MostrarDica(const QString& texto) {
    if (texto.isEmpty() || (FResultado.isValid() && FResultado.elapsed() < kResultadoMs)) return;
    DefinirMensagem(texto);
}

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
    MostrarResultado(QStringLiteral("Template salvo: ") + QFileInfo(arquivo).fileName());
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
    // Read into a fresh model and fitted to this table's columns there: a template that
    // fails half-way, or that is refused, leaves this one intact.
    auto lido = std::make_unique<TTabelaFake>();
    lido->CarregarTemplate(S(arquivo));
    const QString nome = QFileInfo(arquivo).fileName();
    QStringList contadores;
    const std::vector<std::string> ausentes = SubstituirModelo(std::move(lido), nome, true, contadores);
    MostrarResultado((QStringList{QStringLiteral("Template carregado: ") + nome} + contadores).join(kSeparador));
    if (!ausentes.empty()) {
        QStringList nomes;
        for (const std::string& a : ausentes) nomes << Q(a);
        prompt().Aviso(this, QStringLiteral("O template %1 tem campos que a tabela %2 não tem: %3. Esses campos foram "
                                            "ignorados; o restante da configuração foi carregado.")
                                 .arg(nome, Q(FContexto.TabelaNome), nomes.join(QStringLiteral(", "))));
    }
}

std::vector<std::string> TFormTableEditor::SubstituirModelo(std::unique_ptr<TTabelaFake> lido, const QString& origem,
                                                            bool moverContadores, QStringList& contadores) {
    const std::vector<std::string> ausentes =
        AjustarAsColunas(*lido, FContexto.Colunas, S(origem), FContexto.TabelaNome);
    if (moverContadores && lido->Operacao == 0) contadores = AjustarContadoresDoModelo(*lido);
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
    return ausentes;
}

bool TFormTableEditor::CarregarConfiguracao(const TTabelaFake& modelo, const QString& origem) {
    if (Ocupado()) return false;
    return ComandoPublico([&] {
        auto copia = std::make_unique<TTabelaFake>();
        copia->CarregarTemplateDeBytes(modelo.BytesTemplate());
        QStringList contadores;
        SubstituirModelo(std::move(copia), origem, false, contadores);
        // What was loaded is the project's already: no change to report back.
        FUltimaConfiguracao = FContexto.Tabela->TextoTemplate();
        MostrarResultado(QStringLiteral("Configuração carregada do ") + origem);
    });
}

QStringList TFormTableEditor::AjustarContadoresDoModelo(TTabelaFake& tabela) {
    QStringList frases;
    for (const std::string& frase : AjustarContadores(FContexto.DataModule, tabela, FContexto.TabelaNome))
        frases << Q(frase);
    return frases;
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
        // NULL in a NOT NULL column would only fail at execution, after the whole script.
        if (const std::string recusa = NulosRecusados(*FContexto.Tabela, FContexto.Colunas); !recusa.empty())
            throw std::runtime_error(recusa);
        // A counter whose start the table's rows have taken since it was set starts after
        // them: the inserted rows must not collide with those (updates aim at them).
        const QStringList contadores =
            AOperacao == 0 ? AjustarContadoresDoModelo(*FContexto.Tabela) : QStringList();
        if (!contadores.isEmpty()) FConfiguracoes->AposAjustarContadores();
        progresso.NaBarra(FProgresso, [this](const QString& texto) { DefinirMensagem(texto); });
        if (!FSQL->Gerar(FContexto, QtdRegistros, AOperacao, progresso)) {
            // Nothing configured: the page holds the message only; say it where the user is.
            progresso.Encerrar();
            const QString nada = QString::fromUtf8(TextoNenhumCampoConfigurado);
            MostrarResultado(nada);
            prompt().Informacao(this, nada + QStringLiteral(" Configure ao menos um campo na página "
                                                            "\"Configurações\"."));
            return;
        }
        progresso.Encerrar();
        MostrarPagina(PaginaSQL);
        QStringList resultado{Q(TextoGeracaoConcluida(QtdRegistros))};
        resultado << contadores;
        for (const std::string& aviso : ValoresNaoConvertidos(*FContexto.Tabela)) resultado << Q(aviso);
        MostrarResultado(resultado.join(kSeparador));
        emit ScriptGerado();
    });
}

bool TFormTableEditor::ExecutarScript() {
    return OperacaoLonga(FExecutando, [&](TProgresso& progresso) {
        if (!FSQL->TemScript()) {
            const QString nada = QStringLiteral("Não há script SQL para executar: gere o script antes.");
            MostrarResultado(nada);
            prompt().Informacao(this, nada);
            return;
        }
        const TResultadoScript resultado = FSQL->Executar(FContexto, progresso);
        // The rows written took the counters' values: counters go on after them, so the preview
        // and the next script do not repeat a key the table now has.
        if (!AjustarContadoresDoModelo(*FContexto.Tabela).isEmpty()) FConfiguracoes->AposAjustarContadores();
        MostrarResultado(QStringLiteral("Script executado com sucesso: %1 comando(s).").arg(resultado.Comandos));
        if (FDados->Aberta()) FDados->Atualizar();
        emit ScriptExecutado();
    });
}

// ---- data ----------------------------------------------------------------------------------------------------

bool TFormTableEditor::AbrirTabela() {
    return ComandoPublico([this] { FDados->Abrir(FContexto.DataModule.Conexao(), Q(FContexto.TabelaNome)); });
}

}  // namespace tessarine
