// The main window, offscreen, on a copy of the example shop database (SQLite): the ribbon as
// created, connecting, opening and closing editor tabs, routing of the commands to the
// editor in front, the ribbon following the editor's page, and saving the SQL page.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QtTest>

#include <Qsci/qsciscintilla.h>

#include <memory>

#include "ui/shell/ConnectionDialog.h"
#include "ui/shell/JanelaAjuda.h"
#include "ui/shell/Main.h"
#include "db/Configuracao.h"
#include "support/LojaExemplo.h"
#include "support/PromptRoteiro.h"
#include "ui/shell/QuantidadeDialog.h"
#include "ui/shell/Ribbon.h"
#include "db/DataModule.h"
#include "ui/editor/FormularioCampo.h"
#include "ui/editor/GradeDados.h"
#include "ui/editor/PaginaConfiguracoes.h"
#include "ui/editor/PaginaSQL.h"
#include "ui/editor/TableEditor.h"

using namespace tessarine;
using Tipo = PromptRoteiro::Tipo;

namespace {

QStringList Titulos(const QList<RibbonGroup*>& grupos) {
    QStringList r;
    for (const RibbonGroup* g : grupos) r << g->Titulo();
    return r;
}

QStringList Textos(const QList<QToolButton*>& botoes) {
    QStringList r;
    for (const QToolButton* b : botoes) r << b->text();
    return r;
}

// The record-count dialog answered with a typed value and "Ok".
std::function<void(QDialog&)> Quantidade(const QString& texto) {
    return [texto](QDialog& d) {
        auto& q = static_cast<TFormQuantidadeDialog&>(d);
        q.edtQuantidade->findChild<QLineEdit*>()->setText(texto);
        q.btnOk->click();
    };
}

// The controls of the editor's current column.
TFormularioCampo& Form(const TFormTableEditor& e) { return e.Configuracoes().Formulario(); }

// Picks a method for the editor's current column as the user does (each choice is stored).
void EscolherMetodo(TFormTableEditor& e, const QString& categoria, const QString& metodo) {
    const TFormularioCampo& f = Form(e);
    // By the identifiers the entries carry (they show readable names).
    const int c = f.cbxCategoria()->findData(categoria);
    f.cbxCategoria()->setCurrentIndex(c);
    emit f.cbxCategoria()->activated(c);
    const int m = f.cbxMetodo()->findData(metodo);
    f.cbxMetodo()->setCurrentIndex(m);
    emit f.cbxMetodo()->activated(m);
}

}  // namespace

class TestMain : public QObject {
    Q_OBJECT

    QTemporaryDir pasta;
    TData_Module dm;
    std::unique_ptr<PromptRoteiro> roteiro;
    std::unique_ptr<TfrmMain> janela;
    int conexoes = 0;

    QString Banco() const { return pasta.filePath("loja.db"); }
    QString Ini() const { return pasta.filePath("cfg/Tessarine.ini"); }

    // The connection dialog, answered: opens the example database.
    void ConectarSemDialogo() {
        dm.DialogoConexao = [this](TData_Module& m) {
            ++conexoes;
            m.AbrirConexao({"SQlite", "", "", Banco().toStdString(), "", ""});
            return m.Conectado();
        };
    }

private slots:
    void initTestCase() {
        QVERIFY(pasta.isValid());
        CriarLoja(dm, Banco());
    }

    void init() {
        dm.Desconectar();
        QDir(pasta.filePath("cfg")).removeRecursively();
        QDir().mkpath(pasta.filePath("cfg"));
        roteiro = std::make_unique<PromptRoteiro>();
        ConectarSemDialogo();
        conexoes = 0;
        janela = std::make_unique<TfrmMain>(dm, nullptr, Ini());
        janela->show();
    }

    void cleanup() {
        janela.reset();
        roteiro.reset();
    }

    // The window as created: its ribbon, tab by tab, and the "Home" tab.
    void janelaCriada() {
        QCOMPARE(janela->windowTitle(), QStringLiteral("Tessarine — Gerador de dados fictícios"));
        QVERIFY(janela->windowState() & Qt::WindowMaximized);
        Ribbon* r = janela->rbnPrincipal;
        QCOMPARE(r->Abas().size(), 2);
        QCOMPARE(r->Abas()[0]->Titulo(), QStringLiteral("Banco de dados"));
        QCOMPARE(Titulos(r->Abas()[0]->Grupos()), (QStringList{"Conexão", "Objetos", "Preenchimento", "Sobre"}));
        QCOMPARE(r->Abas()[1]->Titulo(), QStringLiteral("Ferramentas"));
        QCOMPARE(Titulos(r->Abas()[1]->Grupos()), (QStringList{"Ações", "Dados", "SQL", "Ajuda"}));
        QCOMPARE(Textos(janela->grpConexao->Botoes()), QStringList{"Conectar"});
        QCOMPARE(Textos(janela->grpObjetos->Botoes()), QStringList{"Adicionar"});
        QCOMPARE(Textos(janela->grpSobre->Botoes()), (QStringList{"Sobre o Tessarine", "Ajuda e Documentação"}));
        QCOMPARE(Textos(janela->grpAcoes->Botoes()),
                 (QStringList{"Salvar Template", "Carregar Template", "Limpar Definições", "Gerar Script SQL"}));
        QCOMPARE(Textos(janela->grpSQL->Botoes()), (QStringList{"Salvar", "Executar"}));
        QCOMPARE(Textos(janela->grpAjuda->Botoes()), QStringList{"Ajuda e Documentação"});
        QCOMPARE(janela->cmbTabelas->width(), 200);
        QVERIFY(!janela->cmbTabelas->isEditable());
        const QList<QAction*> itens = janela->btnLimparDefinicoes->menu()->actions();
        QCOMPARE(itens.size(), 2);
        QCOMPARE(itens[0]->text(), QStringLiteral("Campo Atual"));
        QCOMPARE(itens[0]->toolTip(), QStringLiteral("Limpar Definições do Campo Atual"));
        QCOMPARE(itens[1]->text(), QStringLiteral("Todos os Campos"));
        QCOMPARE(itens[1]->toolTip(), QStringLiteral("Limpar Definições de TODOS os Campos"));
        QCOMPARE(janela->btnGerarScript->toolTip(), QStringLiteral("Gerar Script SQL"));

        QCOMPARE(r->AbaAtiva(), janela->tabBancoDeDados);
        QVERIFY(!janela->grpObjetos->Visivel());
        QVERIFY(!r->AbaVisivel(janela->tabFerramentas));
        QCOMPARE(janela->pgcWizard->count(), 1);
        QCOMPARE(janela->pgcWizard->tabText(0), QStringLiteral("Home"));
        QVERIFY(!janela->pgcWizard->tabBar()->tabButton(0, QTabBar::RightSide));
        QCOMPARE(janela->lblBemVindo->text(), QStringLiteral("Bem-vindo ao Tessarine"));
        QCOMPARE(janela->lblSubtitulo->text(), QStringLiteral("Gerador de dados fictícios para bancos de dados SQL"));
        QVERIFY(!janela->imgHome->pixmap().isNull());
        QCOMPARE(janela->FormAtual(), nullptr);
    }

    // "Conectar" fills the table list and shows "Objetos"; connecting again shows the tables
    // once, not twice. A cancelled dialog without a connection changes nothing.
    void conectar() {
        dm.DialogoConexao = [](TData_Module&) { return false; };
        janela->btnConectar->click();
        QVERIFY(!janela->grpObjetos->Visivel());
        QCOMPARE(janela->cmbTabelas->count(), 0);

        ConectarSemDialogo();
        janela->btnConectar->click();
        const QStringList tabelas{"clientes", "itens_pedido", "pedidos", "produtos"};
        QStringList lista;
        for (int i = 0; i < janela->cmbTabelas->count(); ++i) lista << janela->cmbTabelas->itemText(i);
        QCOMPARE(lista, tabelas);
        QCOMPARE(janela->cmbTabelas->currentIndex(), 0);
        QVERIFY(janela->grpObjetos->Visivel());

        janela->btnConectar->click();
        QCOMPARE(conexoes, 2);
        QCOMPARE(janela->cmbTabelas->count(), tabelas.size());
        QCOMPARE(roteiro->Quantidade(Tipo::Erro), 0);
    }

    // Opening tabs (the same table twice gives two editors), the ribbon following the tabs,
    // and closing the middle one of three.
    void abasDeEditores() {
        janela->Conectar();
        janela->cmbTabelas->setCurrentText("clientes");
        janela->btnAdicionar->click();
        QCOMPARE(janela->pgcWizard->count(), 2);
        QCOMPARE(janela->pgcWizard->tabText(1), QStringLiteral("clientes"));
        QCOMPARE(janela->pgcWizard->currentIndex(), 1);
        QVERIFY(janela->rbnPrincipal->AbaVisivel(janela->tabFerramentas));
        QCOMPARE(janela->rbnPrincipal->AbaAtiva(), janela->tabFerramentas);
        QVERIFY(janela->grpAcoes->Visivel());
        QVERIFY(!janela->grpDados->Visivel());
        QVERIFY(!janela->grpSQL->Visivel());
        QCOMPARE(janela->btnAbrirTabela->text(), QStringLiteral("Abrir Tabela clientes"));
        // The editor's reference list: an empty entry and the other tables.
        TFormTableEditor* primeiro = janela->FormAtual();
        QVERIFY(primeiro);
        QCOMPARE(Form(*primeiro).cbxTabelas()->count(), 4);

        janela->btnAdicionar->click();
        janela->cmbTabelas->setCurrentText("pedidos");
        janela->btnAdicionar->click();
        QCOMPARE(janela->pgcWizard->count(), 4);
        QCOMPARE(janela->Editores().size(), 3);
        QPointer<TFormTableEditor> segundo = janela->Editores()[1];
        QPointer<TFormTableEditor> terceiro = janela->Editores()[2];
        QVERIFY(segundo != primeiro);
        QCOMPARE(segundo->TabelaNome(), std::string("clientes"));
        QCOMPARE(janela->FormAtual(), terceiro.data());
        QCOMPARE(janela->btnAbrirTabela->text(), QStringLiteral("Abrir Tabela pedidos"));
        // Only the active editor tab has a visible close button.
        QTabBar* barra = janela->pgcWizard->tabBar();
        QVERIFY(barra->tabButton(3, QTabBar::RightSide)->isVisible());
        QVERIFY(!barra->tabButton(1, QTabBar::RightSide)->isVisible());

        janela->pgcWizard->setCurrentIndex(2);
        QCOMPARE(janela->FormAtual(), segundo.data());
        QCOMPARE(janela->btnAbrirTabela->text(), QStringLiteral("Abrir Tabela clientes"));
        emit barra->tabCloseRequested(2);
        QVERIFY(segundo.isNull());
        QCOMPARE(janela->Editores(), (QList<TFormTableEditor*>{primeiro, terceiro.data()}));
        QCOMPARE(janela->pgcWizard->tabText(2), QStringLiteral("pedidos"));
        janela->pgcWizard->setCurrentIndex(2);
        QCOMPARE(janela->FormAtual(), terceiro.data());
        // A command of the ribbon reaches the third editor.
        roteiro->dialogos.push_back(Quantidade("2"));
        janela->btnGerarScript->click();
        QCOMPARE(roteiro->Ultimo(Tipo::Dialogo), QStringLiteral("Gerar SQL"));
        QCOMPARE(terceiro->TextoSQL(), QStringLiteral("Nenhum campo configurado para gerar o SQL.\r\n"));
        QVERIFY(primeiro->TextoSQL().isEmpty());

        // Closing the rest: back to "Home", "Ferramentas" hidden.
        janela->FecharAba(2);
        janela->FecharAba(1);
        QCOMPARE(janela->pgcWizard->count(), 1);
        QVERIFY(janela->Editores().isEmpty());
        QVERIFY(!janela->rbnPrincipal->AbaVisivel(janela->tabFerramentas));
        QCOMPARE(janela->rbnPrincipal->AbaAtiva(), janela->tabBancoDeDados);
        // "Home" itself cannot be closed.
        janela->FecharAba(0);
        QCOMPARE(janela->pgcWizard->count(), 1);
        // The connection gone since "Conectar": a warning, no empty editor.
        dm.Desconectar();
        janela->btnAdicionar->click();
        QCOMPARE(janela->pgcWizard->count(), 1);
        QCOMPARE(roteiro->Ultimo(Tipo::Aviso),
                 QStringLiteral("Não há conexão com o banco de dados. Use \"Conectar\" antes de adicionar uma tabela."));
    }

    // The ribbon group follows the editor's page; "Abrir Tabela" opens the "Dados" page.
    void grupoSegueAPagina() {
        janela->Conectar();
        janela->cmbTabelas->setCurrentText("produtos");
        janela->Adicionar();
        TFormTableEditor* e = janela->FormAtual();
        QVERIFY(e);
        e->MostrarPagina(TFormTableEditor::PaginaSQL);
        QVERIFY(!janela->grpAcoes->Visivel());
        QVERIFY(janela->grpSQL->Visivel());
        QVERIFY(janela->grpAjuda->Visivel());
        e->MostrarPagina(TFormTableEditor::PaginaConfiguracoes);
        QVERIFY(janela->grpAcoes->Visivel());
        QVERIFY(!janela->grpSQL->Visivel());
        e->MostrarPagina(TFormTableEditor::PaginaDados);
        QVERIFY(janela->grpDados->Visivel());
        QVERIFY(!janela->grpAcoes->Visivel());
        QCOMPARE(janela->btnAbrirTabela->text(), QStringLiteral("Abrir Tabela produtos"));
        janela->btnAbrirTabela->click();
        QVERIFY(e->Dados().Aberta());
        QVERIFY(e->Dados().QuantidadeRegistros() > 0);
    }

    // With "Home" in front, the commands of "Ferramentas" are disabled (only its help works)
    // and do nothing; with an editor in front they work, "Executar" only while the editor's
    // "SQL" page holds a script.
    void comandosSemEditor() {
        janela->Conectar();
        janela->Adicionar();
        const QList<QToolButton*> comandos{janela->btnSalvarTemplate, janela->btnCarregarTemplate,
                                           janela->btnLimparDefinicoes, janela->btnGerarScript,
                                           janela->btnAbrirTabela, janela->btnSalvarSQL};
        TFormTableEditor* e = janela->FormAtual();
        for (QToolButton* b : comandos) QVERIFY2(b->isEnabled(), qPrintable(b->text()));
        QVERIFY(!janela->btnExecutar->isEnabled());

        janela->pgcWizard->setCurrentIndex(0);
        QCOMPARE(janela->FormAtual(), nullptr);
        QVERIFY(janela->rbnPrincipal->AbaVisivel(janela->tabFerramentas));
        for (QToolButton* b : comandos) QVERIFY2(!b->isEnabled(), qPrintable(b->text()));
        QVERIFY(!janela->btnExecutar->isEnabled());
        QVERIFY(!janela->actCampoAtual->isEnabled() && !janela->actTodosOsCampos->isEnabled());
        QVERIFY(janela->btnAjudaFerramentas->isEnabled());
        roteiro->dialogos.push_back(Quantidade("5"));
        for (QToolButton* b : comandos) b->click();
        janela->btnExecutar->click();
        janela->actCampoAtual->trigger();
        janela->actTodosOsCampos->trigger();
        QVERIFY(roteiro->chamadas.isEmpty());
        QCOMPARE(janela->Editores()[0]->PaginaAtual(), int(TFormTableEditor::PaginaConfiguracoes));

        // Back to the editor: a script generated enables "Executar", its execution disables it.
        janela->pgcWizard->setCurrentIndex(1);
        QVERIFY(janela->btnSalvarTemplate->isEnabled());
        QVERIFY(!janela->btnExecutar->isEnabled());
        e->IrParaLinha(0);
        Form(*e).chkAutoIncremento()->click();
        e->IrParaLinha(1);
        EscolherMetodo(*e, "Pessoas", "GerarNome");
        roteiro->dialogos.clear();
        roteiro->dialogos.push_back(Quantidade("2"));
        janela->btnGerarScript->click();
        QVERIFY(e->TemScript());
        QVERIFY(janela->btnExecutar->isEnabled());
        janela->btnExecutar->click();
        QCOMPARE(e->TextoSQL(), QStringLiteral("-- Script executado com sucesso!"));
        QVERIFY(!janela->btnExecutar->isEnabled());
        QCOMPARE(roteiro->Quantidade(Tipo::Erro), 0);
    }

    // Connecting to another database while connected: the editors of the old connection
    // close, after a question when they hold unsaved work ("Não" keeps the connection and
    // the editors). A database that fails changes nothing.
    void trocarDeBancoFechaOsEditores() {
        const QString outro = pasta.filePath("cfg/outro.db");
        {
            TData_Module m;
            m.AbrirConexao({"SQlite", "", "", outro.toStdString(), "", ""}, true);
            m.ExecutarScript("CREATE TABLE de_outro (id INTEGER PRIMARY KEY);");
        }
        const std::string ini = Ini().toStdString();
        dm.DialogoConexao = [ini](TData_Module& m) { return TFormConnectionDialog::Conectar(m, ini, nullptr); };
        // The dialog answered: the file typed, "Conectar", and "Cancelar" when it stays open.
        auto responder = [this](const QString& arquivo) {
            roteiro->dialogos.push_back([arquivo](QDialog& d) {
                auto& c = static_cast<TFormConnectionDialog&>(d);
                QVERIFY(c.SelecionarDriver(QStringLiteral("SQlite")));
                c.edtDatabase()->setText(arquivo);
                c.btnConectar()->click();
                if (c.isVisible()) c.btnCancelar()->click();
            });
        };
        auto tabelas = [this] {
            QStringList r;
            for (int i = 0; i < janela->cmbTabelas->count(); ++i) r << janela->cmbTabelas->itemText(i);
            return r;
        };
        responder(Banco());
        janela->Conectar();
        const QStringList daLoja{"clientes", "itens_pedido", "pedidos", "produtos"};
        QCOMPARE(tabelas(), daLoja);
        janela->cmbTabelas->setCurrentText("clientes");
        janela->Adicionar();
        TFormTableEditor* e = janela->FormAtual();
        e->IrParaLinha(1);
        EscolherMetodo(*e, "Pessoas", "GerarNome");

        responder(outro);
        roteiro->confirmacoes = {false};
        janela->Conectar();
        QCOMPARE(roteiro->Ultimo(Tipo::Confirmacao),
                 QStringLiteral("Há configurações ou dados não salvos nas abas: clientes. Deseja trocar a conexão e "
                                "descartá-los?"));
        QCOMPARE(janela->Editores().size(), 1);
        QCOMPARE(tabelas(), daLoja);
        QCOMPARE(QString::fromStdString(dm.Parametro("Database")), Banco());

        responder(outro);
        roteiro->confirmacoes = {true};
        janela->Conectar();
        QVERIFY(janela->Editores().isEmpty());
        QCOMPARE(janela->pgcWizard->count(), 1);
        QVERIFY(!janela->rbnPrincipal->AbaVisivel(janela->tabFerramentas));
        QCOMPARE(tabelas(), QStringList{"de_outro"});
        QCOMPARE(QString::fromStdString(LerConfigBD(ini).Database), outro);

        // A file that is not a database: the error, and the connection stays on the other one.
        const QString lixo = pasta.filePath("cfg/lixo.db");
        QFile f(lixo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        f.close();
        const int perguntas = roteiro->Quantidade(Tipo::Confirmacao);
        responder(lixo);
        janela->Conectar();
        QVERIFY(roteiro->Ultimo(Tipo::Erro).startsWith(QStringLiteral("Erro ao carregar tabelas: ")));
        QCOMPARE(roteiro->Quantidade(Tipo::Confirmacao), perguntas);
        QCOMPARE(tabelas(), QStringList{"de_outro"});
        QVERIFY(dm.Conectado());
        QCOMPARE(QString::fromStdString(LerConfigBD(ini).Database), outro);
    }

    // "Salvar" writes the SQL page as UTF-8; a name without extension gets ".sql" (asking
    // before replacing); cancelling or an unwritable place writes nothing.
    void salvarSQL() {
        janela->Conectar();
        janela->cmbTabelas->setCurrentText("clientes");
        janela->Adicionar();
        TFormTableEditor* e = janela->FormAtual();
        e->SQL().edtSQL()->setText(QStringLiteral("INSERT INTO clientes (nome) VALUES ('João Ñandú 😀');\r\n"));

        janela->btnSalvarSQL->click();  // cancelled dialog
        QCOMPARE(roteiro->Ultimo(Tipo::ArquivoSalvar), QStringLiteral("Salvar Script SQL"));
        QVERIFY(QDir(pasta.filePath("cfg")).entryList({"*.sql"}).isEmpty());

        const QString alvo = pasta.filePath("cfg/script");
        roteiro->arquivos.push_back(alvo);
        janela->btnSalvarSQL->click();
        QFile f(alvo + ".sql");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), e->TextoSQL().toUtf8());
        f.close();
        QCOMPARE(e->Mensagem(), QStringLiteral("Script salvo: script.sql"));

        // Same name again: asked, answered "Não", the file keeps its content.
        e->SQL().edtSQL()->setText(QStringLiteral("SELECT 1;"));
        roteiro->arquivos.push_back(alvo);
        roteiro->confirmacoes.push_back(false);
        janela->btnSalvarSQL->click();
        QCOMPARE(roteiro->Ultimo(Tipo::Confirmacao), QStringLiteral("O arquivo script.sql já existe. Deseja substituí-lo?"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("INSERT INTO"));
        f.close();

        roteiro->arquivos.push_back(pasta.filePath("nao/existe/x.sql"));
        janela->btnSalvarSQL->click();
        QVERIFY(roteiro->Ultimo(Tipo::Erro).startsWith(QStringLiteral("Não foi possível salvar o arquivo x.sql")));
        QVERIFY(!QFile::exists(pasta.filePath("nao/existe/x.sql")));
    }

    // Closing a tab or the window asks before losing a configuration not saved as a template
    // or edits of the "Dados" page not saved to the database.
    void fecharComTrabalhoNaoSalvo() {
        janela->Conectar();
        janela->cmbTabelas->setCurrentText("clientes");
        janela->Adicionar();
        TFormTableEditor* e = janela->FormAtual();
        QVERIFY(TfrmMain::PerdaAoFechar(*e).isEmpty());
        e->IrParaLinha(1);
        EscolherMetodo(*e, "Pessoas", "GerarNome");
        QVERIFY(e->CampoAtual()->Configurado());

        QVERIFY(!janela->FecharAba(1));  // answered "Não"
        QCOMPARE(roteiro->Ultimo(Tipo::Confirmacao),
                 QStringLiteral("As configurações da tabela clientes não foram salvas em um template. "
                                "Deseja fechar a aba e descartá-las?"));
        QCOMPARE(janela->Editores().size(), 1);
        janela->close();  // answered "Não" again
        QVERIFY(janela->isVisible());
        QVERIFY(roteiro->Ultimo(Tipo::Confirmacao).startsWith(QStringLiteral("Há configurações ou dados não salvos nas abas: clientes.")));

        // Saved as a template: nothing to lose; a later change counts again.
        roteiro->arquivos.push_back(pasta.filePath("cfg/clientes.sqltpl"));
        QVERIFY(e->SalvarTemplate());
        QVERIFY(TfrmMain::PerdaAoFechar(*e).isEmpty());
        Form(*e).chkRemoverAcentos()->click();
        Form(*e).edtValorFixo()->setFocus();
        QApplication::processEvents();
        QVERIFY(e->ConfiguracaoNaoSalva());
        Form(*e).chkRemoverAcentos()->click();
        Form(*e).edtValorFixo()->setFocus();
        QApplication::processEvents();
        QVERIFY(!e->ConfiguracaoNaoSalva());

        // A row inserted in "Dados" and not saved.
        QVERIFY(e->AbrirTabela());
        e->Dados().Inserir();
        QCOMPARE(TfrmMain::PerdaAoFechar(*e), QStringLiteral("Há alterações nos dados da tabela clientes não gravadas no banco."));
        const int perguntas = roteiro->Quantidade(Tipo::Confirmacao);
        roteiro->confirmacoes.push_back(true);
        QPointer<TFormTableEditor> vivo(e);
        QVERIFY(janela->FecharAba(1));
        QCOMPARE(roteiro->Quantidade(Tipo::Confirmacao), perguntas + 1);
        QVERIFY(vivo.isNull());
        janela->close();  // nothing left to lose: no question
        QCOMPARE(roteiro->Quantidade(Tipo::Confirmacao), perguntas + 1);
        QVERIFY(!janela->isVisible());
    }

    // The window with two tables open, rendered (saved under $TESSARINE_CAPTURAS when set).
    void capturas() {
        janela->showNormal();
        janela->resize(1280, 800);
        janela->Conectar();
        janela->cmbTabelas->setCurrentText("pedidos");
        janela->Adicionar();
        janela->cmbTabelas->setCurrentText("clientes");
        janela->Adicionar();
        TFormTableEditor* e = janela->FormAtual();
        e->IrParaLinha(0);
        Form(*e).chkAutoIncremento()->click();
        e->IrParaLinha(1);
        EscolherMetodo(*e, "Pessoas", "GerarNomeCompleto");
        e->Configuracoes().chkAtivo()->click();
        QApplication::processEvents();
        QVERIFY(e->TextoPreview().contains(QStringLiteral("INSERT INTO")));
        const QImage imagem = janela->grab().toImage();
        QCOMPARE(imagem.size(), janela->size());
        const QString destino = qEnvironmentVariable("TESSARINE_CAPTURAS");
        if (!destino.isEmpty()) QVERIFY(imagem.save(QDir(destino).filePath("janela_principal.png")));
        QCOMPARE(roteiro->Quantidade(Tipo::Erro), 0);
    }

    // Help shows inside the program, with no web browser; the guide installed beside the
    // program wins over the copy compiled into it.
    void ajudaESobre() {
        janela->btnAjuda->click();
        QCOMPARE(roteiro->Quantidade(Tipo::Endereco), 0);
        QCOMPARE(roteiro->Quantidade(Tipo::Aviso), 0);
        TJanelaAjuda* ajuda = janela->JanelaAjuda();
        QVERIFY(ajuda && ajuda->isVisible());
        QCOMPARE(ajuda->Guia(), TfrmMain::EnderecoAjuda());
        QVERIFY(ajuda->txtGuia->toPlainText().contains("Preencher Banco"));
        // A link within the guide moves within it; a web page goes to the browser, and
        // without one the user is told.
        emit ajuda->txtGuia->anchorClicked(QUrl("#cli"));
        QCOMPARE(ajuda->txtGuia->source().fragment(), QStringLiteral("cli"));
        QCOMPARE(roteiro->Quantidade(Tipo::Endereco), 0);
        roteiro->navegador = false;
        emit ajuda->txtGuia->anchorClicked(QUrl("https://www.gov.br/"));
        QCOMPARE(roteiro->Ultimo(Tipo::Endereco), QStringLiteral("https://www.gov.br/"));
        QVERIFY(roteiro->Ultimo(Tipo::Aviso).contains("não há um navegador disponível"));
        // Closed and asked again (from "Ferramentas" too): the same window comes back.
        ajuda->close();
        janela->btnAjudaFerramentas->click();
        QCOMPARE(janela->JanelaAjuda(), ajuda);
        QVERIFY(ajuda->isVisible());
        ajuda->close();

        const QString programa = pasta.filePath("programa");
        QCOMPARE(TfrmMain::EnderecoAjuda(programa), QUrl(QString::fromLatin1(TfrmMain::kGuiaInterno)));
        QVERIFY(QDir().mkpath(programa + "/ajuda"));
        QFile guia(programa + "/ajuda/index.html");
        QVERIFY(guia.open(QIODevice::WriteOnly));
        guia.close();
        QCOMPARE(TfrmMain::EnderecoAjuda(programa), QUrl::fromLocalFile(QFileInfo(guia).canonicalFilePath()));
        janela->btnSobre->click();
        QCOMPARE(roteiro->Ultimo(Tipo::Dialogo), QStringLiteral("Sobre Tessarine"));
    }

    // The guide, as the program shows it, tells a new user about everything the program does,
    // and its table of contents leads somewhere.
    void guiaCompleto() {
        TJanelaAjuda ajuda(QUrl(QString::fromLatin1(TfrmMain::kGuiaInterno)));
        const QString texto = ajuda.txtGuia->toPlainText();
        QVERIFY2(texto.size() > 5000, qPrintable(texto.left(200)));
        for (const char* assunto :
             {"Preencher Banco", "Linhas por tabela", "1-5 por pedidos", "Editar tabela", "Salvar Projeto",
              "Abrir Projeto", ".tessproj", "Registros coerentes", "% nulos", "% inválidos", "Único",
              "tessarine-cli preencher", "tessarine-cli projeto", "Prévia do SQL", "Referência", "Tipo de banco",
              "PostgreSQL", "1 a 10.000"})
            QVERIFY2(texto.contains(QString::fromUtf8(assunto)), assunto);
        // The editor's limit is not the program's.
        QVERIFY(!texto.contains("até 10.000 registros"));
        for (const char* velho : {"SQL Preview", "CharCase", "Referencia", "Endereco,", "Financas", "Saude"})
            QVERIFY2(!texto.contains(QString::fromUtf8(velho)), velho);
        QFile arquivo(":/ajuda/index.html");
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(arquivo.readAll());
        const QRegularExpression ancora(QStringLiteral("href=\"#([a-z]+)\""));
        int ancoras = 0;
        for (auto m = ancora.globalMatch(html); m.hasNext(); ++ancoras) {
            const QString id = m.next().captured(1);
            QVERIFY2(html.contains("id=\"" + id + "\""), qPrintable(id));
        }
        QVERIFY(ancoras >= 10);
    }
};

QTEST_MAIN(TestMain)
#include "test_main.moc"
