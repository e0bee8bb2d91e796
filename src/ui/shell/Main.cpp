#include "ui/shell/Main.h"

#include <QApplication>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSaveFile>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>
#include <utility>

#include "ui/shell/About.h"
#include "ui/shell/ConnectionDialog.h"
#include "ui/common/Comando.h"
#include "ui/common/Prompt.h"
#include "ui/shell/QuantidadeDialog.h"
#include "ui/common/Recursos.h"
#include "ui/shell/Ribbon.h"
#include "db/DataModule.h"
#include "ui/editor/TableEditor.h"
#include "ui/fill/FramePreenchimento.h"
#include "ui/shell/EdicaoProjeto.h"
#include "ui/shell/JanelaAjuda.h"
#include "ui/editor/GradeDados.h"
#include "db/TextoQt.h"

namespace tessarine {

namespace {

const QString kFiltroSQL = QStringLiteral("Arquivos SQL (*.sql);;Todos os arquivos (*)");
const QString kExtensaoSQL = QStringLiteral(".sql");

}  // namespace

TfrmMain::TfrmMain(TData_Module& dm, QWidget* pai, const QString& arquivoConfiguracao)
    : QMainWindow(pai), FDataModule(dm), FArquivoConfiguracao(arquivoConfiguracao) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tessarine — Gerador de dados fictícios"));
    setWindowIcon(Icone(QStringLiteral("tessarine")));
    QPalette branco = palette();
    branco.setColor(QPalette::Window, Qt::white);
    setPalette(branco);
    setAutoFillBackground(true);
    resize(1280, 800);  // the size when the window leaves the maximised state
    setWindowState(Qt::WindowMaximized);

    auto* central = new QWidget(this);
    auto* coluna = new QVBoxLayout(central);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    rbnPrincipal = new Ribbon(central);
    coluna->addWidget(rbnPrincipal);
    pgcWizard = new QTabWidget(central);
    pgcWizard->setObjectName(QStringLiteral("pgcWizard"));
    pgcWizard->setTabsClosable(true);
    pgcWizard->setDocumentMode(true);
    coluna->addWidget(pgcWizard, 1);
    setCentralWidget(central);

    CriarRibbon();
    CriarHome();

    connect(pgcWizard, &QTabWidget::currentChanged, this, &TfrmMain::pgcWizardChange);
    connect(pgcWizard, &QTabWidget::tabCloseRequested, this, &TfrmMain::FecharAba);
    FDataModule.OnAtualizarMenu = [this](int pagina) { AtualizarMenu(pagina); };
    // Another connection replaces this one only once the editors of this one are closed.
    TFormConnectionDialog::AntesDeTrocarConexao = [this](QWidget*) {
        return FecharTodosOsEditores(QStringLiteral("Deseja trocar a conexão e descartá-los?"));
    };

    // The window as created: "Banco de dados" active, no tables yet, no editor.
    rbnPrincipal->DefinirAbaAtiva(tabBancoDeDados);
    grpObjetos->setVisible(false);
    rbnPrincipal->DefinirAbaVisivel(tabFerramentas, false);
    AtualizarComandosFerramentas();
    AtualizarComandoPreencher();
}

TfrmMain::~TfrmMain() {
    FDataModule.OnAtualizarMenu = nullptr;
    TFormConnectionDialog::AntesDeTrocarConexao = nullptr;
    // The editors go first, while the page control that shows them still exists; no tab
    // change is reported meanwhile.
    pgcWizard->blockSignals(true);
    const QList<TFormTableEditor*> editores = std::exchange(FFormList, {});
    qDeleteAll(editores);
    delete std::exchange(FFramePreenchimento, nullptr);
}

void TfrmMain::CriarRibbon() {
    tabBancoDeDados = rbnPrincipal->AdicionarAba(QStringLiteral("Banco de dados"));
    grpConexao = tabBancoDeDados->AdicionarGrupo(QStringLiteral("Conexão"));
    btnConectar = grpConexao->AdicionarBotao(QStringLiteral("Conectar"), Icone(QStringLiteral("conectar")));
    grpObjetos = tabBancoDeDados->AdicionarGrupo(QStringLiteral("Objetos"));
    cmbTabelas = grpObjetos->AdicionarLista(QStringLiteral("Tabelas"), 200, false);
    btnAdicionar = grpObjetos->AdicionarBotao(QStringLiteral("Adicionar"), Icone(QStringLiteral("adicionar")));
    grpPreencher = tabBancoDeDados->AdicionarGrupo(QStringLiteral("Preenchimento"));
    btnPreencherBanco = grpPreencher->AdicionarBotao(
        QStringLiteral("Preencher Banco"), Icone(QStringLiteral("executar")),
        QStringLiteral("Preencher Banco: todas as tabelas do banco de uma vez, na ordem das chaves estrangeiras"));
    grpSobre = tabBancoDeDados->AdicionarGrupo(QStringLiteral("Sobre"));
    btnSobre = grpSobre->AdicionarBotao(QStringLiteral("Sobre o Tessarine"), Icone(QStringLiteral("sobre")));
    btnAjuda = grpSobre->AdicionarBotao(QStringLiteral("Ajuda e Documentação"), Icone(QStringLiteral("ajuda")));

    tabFerramentas = rbnPrincipal->AdicionarAba(QStringLiteral("Ferramentas"));
    grpAcoes = tabFerramentas->AdicionarGrupo(QStringLiteral("Ações"));
    btnSalvarTemplate =
        grpAcoes->AdicionarBotao(QStringLiteral("Salvar Template"), Icone(QStringLiteral("salvar_template")));
    btnCarregarTemplate =
        grpAcoes->AdicionarBotao(QStringLiteral("Carregar Template"), Icone(QStringLiteral("carregar_template")));
    btnLimparDefinicoes = grpAcoes->AdicionarMenu(QStringLiteral("Limpar Definições"), Icone(QStringLiteral("limpar")));
    actCampoAtual = grpAcoes->AdicionarItemMenu(btnLimparDefinicoes, QStringLiteral("Campo Atual"),
                                                Icone(QStringLiteral("limpar_campo")),
                                                QStringLiteral("Limpar Definições do Campo Atual"));
    actTodosOsCampos = grpAcoes->AdicionarItemMenu(btnLimparDefinicoes, QStringLiteral("Todos os Campos"),
                                                   Icone(QStringLiteral("limpar_todos")),
                                                   QStringLiteral("Limpar Definições de TODOS os Campos"));
    btnGerarScript = grpAcoes->AdicionarBotao(QStringLiteral("Gerar Script SQL"), Icone(QStringLiteral("gerar_sql")));
    grpDados = tabFerramentas->AdicionarGrupo(QStringLiteral("Dados"));
    btnAbrirTabela = grpDados->AdicionarBotao(QStringLiteral("Abrir Tabela "), Icone(QStringLiteral("abrir_tabela")));
    grpSQL = tabFerramentas->AdicionarGrupo(QStringLiteral("SQL"));
    btnSalvarSQL = grpSQL->AdicionarBotao(QStringLiteral("Salvar"), Icone(QStringLiteral("salvar")));
    btnExecutar = grpSQL->AdicionarBotao(QStringLiteral("Executar"), Icone(QStringLiteral("executar")));
    grpAjuda = tabFerramentas->AdicionarGrupo(QStringLiteral("Ajuda"));
    btnAjudaFerramentas =
        grpAjuda->AdicionarBotao(QStringLiteral("Ajuda e Documentação"), Icone(QStringLiteral("ajuda")));

    // Hints go to the active editor's message panel too (see event()).
    for (RibbonTab* aba : rbnPrincipal->Abas())
        for (RibbonGroup* grupo : aba->Grupos())
            for (QToolButton* botao : grupo->Botoes()) botao->setStatusTip(botao->toolTip());
    cmbTabelas->setStatusTip(cmbTabelas->toolTip());

    connect(btnConectar, &QToolButton::clicked, this, [this] { Conectar(); });
    connect(btnAdicionar, &QToolButton::clicked, this, [this] { Adicionar(); });
    connect(btnPreencherBanco, &QToolButton::clicked, this, [this] { PreencherBanco(); });
    connect(btnSobre, &QToolButton::clicked, this, [this] { Sobre(); });
    connect(btnAjuda, &QToolButton::clicked, this, [this] { Ajuda(); });
    connect(btnSalvarTemplate, &QToolButton::clicked, this, [this] { SalvarTemplate(); });
    connect(btnCarregarTemplate, &QToolButton::clicked, this, [this] { CarregarTemplate(); });
    connect(actCampoAtual, &QAction::triggered, this, [this] { LimparCampoAtual(); });
    connect(actTodosOsCampos, &QAction::triggered, this, [this] { LimparTodosOsCampos(); });
    connect(btnGerarScript, &QToolButton::clicked, this, [this] { GerarScriptSQL(); });
    connect(btnAbrirTabela, &QToolButton::clicked, this, [this] { AbrirTabela(); });
    connect(btnSalvarSQL, &QToolButton::clicked, this, [this] { SalvarSQL(); });
    connect(btnExecutar, &QToolButton::clicked, this, [this] { Executar(); });
    connect(btnAjudaFerramentas, &QToolButton::clicked, this, [this] { Ajuda(); });
}

void TfrmMain::CriarHome() {
    tabHome = new QWidget(pgcWizard);
    tabHome->setObjectName(QStringLiteral("tabHome"));
    QPalette branco = tabHome->palette();
    branco.setColor(QPalette::Window, Qt::white);
    tabHome->setPalette(branco);
    tabHome->setAutoFillBackground(true);

    auto* coluna = new QVBoxLayout(tabHome);
    coluna->addStretch(1);
    lblBemVindo = new QLabel(QStringLiteral("Bem-vindo ao Tessarine"), tabHome);
    QFont fonte = lblBemVindo->font();
    fonte.setPointSize(24);
    fonte.setBold(true);
    lblBemVindo->setFont(fonte);
    lblBemVindo->setAlignment(Qt::AlignCenter);
    coluna->addWidget(lblBemVindo);
    lblSubtitulo = new QLabel(QStringLiteral("Gerador de dados fictícios para bancos de dados SQL"), tabHome);
    fonte.setPointSize(13);
    fonte.setBold(false);
    lblSubtitulo->setFont(fonte);
    lblSubtitulo->setAlignment(Qt::AlignCenter);
    coluna->addWidget(lblSubtitulo);
    coluna->addSpacing(24);
    imgHome = new QLabel(tabHome);
    imgHome->setPixmap(Imagem(QStringLiteral("home"), QSize(420, 300)));
    imgHome->setAlignment(Qt::AlignCenter);
    coluna->addWidget(imgHome);
    coluna->addStretch(2);

    pgcWizard->addTab(tabHome, QStringLiteral("Home"));
    // "Home" is never closed.
    pgcWizard->tabBar()->setTabButton(0, QTabBar::RightSide, nullptr);
    pgcWizard->tabBar()->setTabButton(0, QTabBar::LeftSide, nullptr);
}

// ---- editors ---------------------------------------------------------------------------------

TFormTableEditor* TfrmMain::FormAtual() const {
    auto* editor = qobject_cast<TFormTableEditor*>(pgcWizard->currentWidget());
    return FFormList.contains(editor) ? editor : nullptr;
}

template <class F>
void TfrmMain::NoEditorAtual(F f) {
    if (TFormTableEditor* editor = FormAtual()) f(*editor);
}

TFormTableEditor* TfrmMain::AbrirFormTableEditor(const QString& nome) {
    auto* editor = new TFormTableEditor(FDataModule, pgcWizard, FArquivoConfiguracao);
    editor->setObjectName(QStringLiteral("FormTableEditor"));
    editor->hide();
    // A table that cannot be read gets no tab (the editor has shown the error).
    if (!editor->SetTabelaNome(nome.toStdString())) {
        delete editor;
        return nullptr;
    }
    QStringList tabelas;
    for (int i = 0; i < cmbTabelas->count(); ++i) tabelas << cmbTabelas->itemText(i);
    editor->SetTabelas(tabelas);

    pgcWizard->addTab(editor, Icone(QStringLiteral("tabela")), nome);
    FFormList.append(editor);
    connect(editor, &TFormTableEditor::ScriptAlterado, this, [this, editor] {
        if (FormAtual() == editor) AtualizarComandosFerramentas();
    });
    AtualizarMenu(0);
    pgcWizard->setCurrentWidget(editor);
    AtualizarBotoesFechar();
    return editor;
}

QString TfrmMain::PerdaAoFechar(const TFormTableEditor& editor) {
    const QString tabela = Q(editor.TabelaNome());
    if (editor.ConfiguracaoNaoSalva() && editor.DadosNaoGravados())
        return QStringLiteral("As configurações da tabela %1 não foram salvas em um template e há alterações nos "
                              "dados não gravadas no banco.")
            .arg(tabela);
    if (editor.ConfiguracaoNaoSalva())
        return QStringLiteral("As configurações da tabela %1 não foram salvas em um template.").arg(tabela);
    if (editor.DadosNaoGravados())
        return QStringLiteral("Há alterações nos dados da tabela %1 não gravadas no banco.").arg(tabela);
    return {};
}

bool TfrmMain::FecharAba(int indice) {
    if (indice < 1 || indice >= pgcWizard->count()) return false;
    if (FFramePreenchimento && pgcWizard->widget(indice) == FFramePreenchimento) return FecharPreenchimento();
    auto* editor = qobject_cast<TFormTableEditor*>(pgcWizard->widget(indice));
    if (!FFormList.contains(editor)) return false;
    const QString perda = PerdaAoFechar(*editor);
    if (!perda.isEmpty() &&
        !prompt().Confirmar(this, perda + QStringLiteral(" Deseja fechar a aba e descartá-las?")))
        return false;
    FFormList.removeOne(editor);
    pgcWizard->removeTab(indice);
    delete editor;
    // Removing a tab other than the active one reports no change of tab: bring the ribbon in
    // step here.
    pgcWizardChange(pgcWizard->currentIndex());
    return true;
}

bool TfrmMain::FecharPreenchimento(bool perguntado) {
    if (!FFramePreenchimento) return true;
    const bool executando = FFramePreenchimento->Executando();
    if (executando && !prompt().Confirmar(this, QStringLiteral("O preenchimento do banco está em andamento. Deseja "
                                                               "cancelá-lo e fechar a aba \"Preencher Banco\"? Tudo o "
                                                               "que ele gravou será desfeito.")))
        return false;
    if (executando) perguntado = false;  // the project's own question comes next
    if (!perguntado && FFramePreenchimento->ProjetoNaoSalvo() &&
        !prompt().Confirmar(this, QStringLiteral("O projeto da aba \"Preencher Banco\" tem alterações não salvas. "
                                                 "Deseja fechar a aba e descartá-las?")))
        return false;
    FEdicaoProjeto = nullptr;
    TFramePreenchimento* aba = std::exchange(FFramePreenchimento, nullptr);
    pgcWizard->removeTab(pgcWizard->indexOf(aba));
    if (executando) {
        // The job stops at its next row and undoes what it wrote; the tab waits for it.
        aba->Cancelar();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        delete aba;
        QApplication::restoreOverrideCursor();
    } else {
        delete aba;
    }
    pgcWizardChange(pgcWizard->currentIndex());
    return true;
}

bool TfrmMain::FecharTodosOsEditores(const QString& pergunta) {
    if (FFramePreenchimento && FFramePreenchimento->Executando() && !FecharPreenchimento()) return false;
    QStringList tabelas;
    for (const TFormTableEditor* editor : FFormList)
        if (!PerdaAoFechar(*editor).isEmpty()) tabelas << Q(editor->TabelaNome());
    if (FFramePreenchimento && FFramePreenchimento->ProjetoNaoSalvo()) tabelas << QStringLiteral("Preencher Banco");
    if (!tabelas.isEmpty() &&
        !prompt().Confirmar(this, QStringLiteral("Há configurações ou dados não salvos nas abas: %1. ")
                                          .arg(tabelas.join(QStringLiteral(", "))) +
                                      pergunta))
        return false;
    while (!FFormList.isEmpty()) {
        TFormTableEditor* editor = FFormList.takeLast();
        pgcWizard->removeTab(pgcWizard->indexOf(editor));
        delete editor;
    }
    if (!FecharPreenchimento(true)) return false;
    pgcWizardChange(pgcWizard->currentIndex());
    return true;
}

void TfrmMain::closeEvent(QCloseEvent* e) {
    if (!FecharTodosOsEditores(QStringLiteral("Deseja sair e descartá-los?"))) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

void TfrmMain::AtualizarMenu(int AIndex) {
    grpAcoes->setVisible(AIndex == 0);
    grpDados->setVisible(AIndex == 1);
    grpSQL->setVisible(AIndex == 2);
    // The table of the editor in front; on "Home" the caption of the active tab.
    const TFormTableEditor* editor = FormAtual();
    const QString tabela = editor ? Q(editor->TabelaNome()) : pgcWizard->tabText(pgcWizard->currentIndex());
    btnAbrirTabela->setText(QStringLiteral("Abrir Tabela ") + tabela);
    btnAbrirTabela->setToolTip(btnAbrirTabela->text());
    btnAbrirTabela->setStatusTip(btnAbrirTabela->text());
}

void TfrmMain::AtualizarVisibilidadeFerramentas() {
    rbnPrincipal->DefinirAbaVisivel(tabFerramentas, !FFormList.isEmpty());
}

void TfrmMain::AtualizarComandosFerramentas() {
    const TFormTableEditor* editor = FormAtual();
    for (RibbonGroup* grupo : {grpAcoes, grpDados, grpSQL}) grupo->setEnabled(editor != nullptr);
    for (QAction* item : {actCampoAtual, actTodosOsCampos}) item->setEnabled(editor != nullptr);
    // "Executar" runs the SQL page: only when it holds a script.
    const bool script = editor && editor->TemScript();
    btnExecutar->setEnabled(script);
    const QString dica = script ? QStringLiteral("Executar")
                                : QStringLiteral("Executar: não há script SQL para executar; gere o script antes");
    btnExecutar->setToolTip(dica);
    btnExecutar->setStatusTip(dica);
}

void TfrmMain::AtualizarBotoesFechar() {
    // Only the active editor tab shows its close button.
    QTabBar* barra = pgcWizard->tabBar();
    for (int i = 1; i < barra->count(); ++i)
        if (QWidget* botao = barra->tabButton(i, QTabBar::RightSide)) botao->setVisible(i == barra->currentIndex());
}

void TfrmMain::pgcWizardChange(int indice) {
    AtualizarVisibilidadeFerramentas();
    AtualizarBotoesFechar();
    AtualizarComandosFerramentas();
    TFormTableEditor* editor = FormAtual();
    if (indice <= 0 || !editor) {
        rbnPrincipal->DefinirAbaAtiva(tabBancoDeDados);
        return;
    }
    rbnPrincipal->DefinirAbaAtiva(tabFerramentas);
    editor->LerConfig();
    AtualizarMenu(editor->PaginaAtual());
}

bool TfrmMain::event(QEvent* e) {
    if (e->type() == QEvent::StatusTip) {
        const QString dica = static_cast<QStatusTipEvent*>(e)->tip();
        if (!dica.isEmpty())
            if (TFormTableEditor* editor = FormAtual()) editor->MostrarDica(dica);
        return true;
    }
    return QMainWindow::event(e);
}

// ---- commands ----------------------------------------------------------------------------------

void TfrmMain::Conectar() {
    ExecutarComando(this, [this] {
        FDataModule.Conectar();
        MostrarTabelas();
    });
}

void TfrmMain::MostrarTabelas() {
    cmbTabelas->clear();
    AtualizarComandoPreencher();
    if (!FDataModule.Conectado()) {
        grpObjetos->setVisible(false);
        return;
    }
    TStringList nomes;
    try {
        FDataModule.ObterTabelas(nomes);
    } catch (...) {
        // A connection whose tables cannot be listed is of no use.
        FDataModule.Desconectar();
        grpObjetos->setVisible(false);
        throw;
    }
    // The list shows the tables of the database connected now, each once.
    for (const std::string& nome : nomes) cmbTabelas->addItem(Q(nome));
    if (cmbTabelas->count() > 0) cmbTabelas->setCurrentIndex(0);
    grpObjetos->setVisible(true);
}

void TfrmMain::AtualizarComandoPreencher() {
    const bool conectado = FDataModule.Conectado();
    btnPreencherBanco->setEnabled(conectado);
    const QString dica =
        conectado ? QStringLiteral("Preencher Banco: todas as tabelas do banco de uma vez, na ordem das chaves estrangeiras")
                  : QStringLiteral("Preencher Banco: use \"Conectar\" antes de preencher o banco");
    btnPreencherBanco->setToolTip(dica);
    btnPreencherBanco->setStatusTip(dica);
}

void TfrmMain::PreencherBanco() {
    ExecutarComando(this, [this] {
        if (!FDataModule.Conectado()) {
            AtualizarComandoPreencher();
            prompt().Aviso(this, QStringLiteral("Não há conexão com o banco de dados. Use \"Conectar\" antes de "
                                                "preencher o banco."));
            return;
        }
        if (!FFramePreenchimento) {
            auto* aba = new TFramePreenchimento(FDataModule, pgcWizard);
            FFramePreenchimento = aba;
            pgcWizard->addTab(aba, Icone(QStringLiteral("executar")), QStringLiteral("Preencher Banco"));
            pgcWizard->setTabToolTip(pgcWizard->indexOf(aba),
                                     QStringLiteral("Preenchimento de várias tabelas do banco de uma vez"));
            // The "Dados" pages of the editors of filled tables show the new rows.
            FEdicaoProjeto = new TEdicaoProjeto(*this, *aba);
            connect(aba, &TFramePreenchimento::Preenchido, this, [this](const QStringList& tabelas) {
                for (TFormTableEditor* editor : FFormList)
                    if (tabelas.contains(Q(editor->TabelaNome())) && editor->Dados().Aberta())
                        ExecutarComando(this, [editor] { editor->Dados().Atualizar(); });
            });
        }
        pgcWizard->setCurrentWidget(FFramePreenchimento);
        AtualizarBotoesFechar();
    });
}

void TfrmMain::Adicionar() {
    const QString nome = cmbTabelas->currentText();
    if (nome.isEmpty()) return;
    // A connection lost since "Conectar" would give an editor without columns.
    if (!FDataModule.Conectado()) {
        prompt().Aviso(this, QStringLiteral("Não há conexão com o banco de dados. Use \"Conectar\" antes de "
                                            "adicionar uma tabela."));
        return;
    }
    AbrirFormTableEditor(nome);
}

void TfrmMain::SalvarTemplate() {
    NoEditorAtual([](TFormTableEditor& e) { e.SalvarTemplate(); });
}

void TfrmMain::CarregarTemplate() {
    NoEditorAtual([](TFormTableEditor& e) { e.CarregarTemplate(); });
}

void TfrmMain::LimparCampoAtual() {
    NoEditorAtual([](TFormTableEditor& e) { e.LimparCampoAtual(); });
}

void TfrmMain::LimparTodosOsCampos() {
    NoEditorAtual([](TFormTableEditor& e) { e.LimparTodosOsCampos(); });
}

void TfrmMain::GerarScriptSQL() {
    NoEditorAtual([this](TFormTableEditor& e) {
        int quantidade = 0;
        if (TFormQuantidadeDialog::SelecionarQuantidade(quantidade, this)) e.GerarSQLFinal(quantidade, 0);
    });
}

void TfrmMain::AbrirTabela() {
    NoEditorAtual([](TFormTableEditor& e) { e.AbrirTabela(); });
}

void TfrmMain::SalvarSQL() {
    NoEditorAtual([this](TFormTableEditor& e) {
        ExecutarComando(this, [this, &e] {
            const QString texto = e.TextoSQL();
            if (texto.isEmpty()) {
                prompt().Informacao(this, QStringLiteral("Não há script SQL para salvar."));
                return;
            }
            const QString arquivo = ArquivoParaSalvarComExtensao(
                this, QStringLiteral("Salvar Script SQL"), kFiltroSQL, Q(e.TabelaNome()) + kExtensaoSQL, kExtensaoSQL);
            if (arquivo.isEmpty()) return;
            // Written beside the target and renamed over it only when complete: a failed
            // save leaves any earlier file as it was.
            QSaveFile saida(arquivo);
            const QByteArray bytes = texto.toUtf8();
            if (!saida.open(QIODevice::WriteOnly) || saida.write(bytes) != bytes.size() || !saida.commit())
                throw std::runtime_error(QStringLiteral("Não foi possível salvar o arquivo %1: %2")
                                             .arg(QFileInfo(arquivo).fileName(), saida.errorString())
                                             .toStdString());
            e.MostrarResultado(QStringLiteral("Script salvo: ") + QFileInfo(arquivo).fileName());
        });
    });
}

void TfrmMain::Executar() {
    NoEditorAtual([](TFormTableEditor& e) { e.ExecutarScript(); });
}

void TfrmMain::Sobre() {
    ExecutarComando(this, [this] { TfrmAbout::Abrir(this); });
}

QUrl TfrmMain::EnderecoAjuda(const QString& pastaPrograma) {
    const QDir pasta(pastaPrograma.isEmpty() ? QCoreApplication::applicationDirPath() : pastaPrograma);
    for (const QString& caminho :
         {QStringLiteral("ajuda/index.html"), QStringLiteral("../share/tessarine/ajuda/index.html")}) {
        const QFileInfo guia(pasta.filePath(caminho));
        if (guia.isFile()) return QUrl::fromLocalFile(guia.canonicalFilePath());
    }
    return QUrl(QString::fromLatin1(kGuiaInterno));
}

void TfrmMain::Ajuda() {
    ExecutarComando(this, [this] {
        // Shown inside the program: no web browser needed.
        if (!FJanelaAjuda) FJanelaAjuda = new TJanelaAjuda(EnderecoAjuda(), this);
        FJanelaAjuda->show();
        FJanelaAjuda->raise();
        FJanelaAjuda->activateWindow();
    });
}

}  // namespace tessarine
