// What the table editor tells the user, offscreen, on a copy of the example shop database
// (SQLite): values a column cannot take, counters whose start the table's rows have taken,
// generating with nothing configured and "Executar" without a script, results that hints do
// not wipe out, highlighting by the server's dialect, and a layout that stays put.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStatusTipEvent>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <Qsci/qscilexersql.h>
#include <Qsci/qsciscintilla.h>

#include <memory>

#include "db/DataModule.h"
#include "support/AcoesUsuario.h"
#include "support/LojaExemplo.h"
#include "support/PromptRoteiro.h"
#include "ui/editor/EditorSQL.h"
#include "ui/editor/FormularioCampo.h"
#include "ui/editor/GradeDados.h"
#include "ui/editor/PaginaConfiguracoes.h"
#include "ui/editor/PaginaSQL.h"
#include "ui/editor/TableEditor.h"

using namespace tessarine;
using Tipo = PromptRoteiro::Tipo;

namespace {

const QStringList kTabelas{"clientes", "itens_pedido", "nomes_longos", "pedidos", "produtos"};
const char* const kNomeLongo = "identificador_de_cadastro_comprido_demais_para_o_formulario";

using teste::Digitar;
using teste::Escolher;

TFormularioCampo& Form(const TFormTableEditor& e) { return e.Configuracoes().Formulario(); }

QLabel* Painel(const TFormTableEditor& e, const char* nome) {
    auto* l = e.findChild<QLabel*>(QString::fromLatin1(nome));
    if (!l) qFatal("O editor não tem \"%s\".", nome);
    return l;
}

// The row of a column in the grid.
int Linha(const TFormTableEditor& e, const char* coluna) {
    for (int i = 0; i < static_cast<int>(e.Colunas().size()); ++i)
        if (e.Colunas()[static_cast<size_t>(i)].COLUMN_NAME == coluna) return i;
    qFatal("Sem a coluna \"%s\".", coluna);
    return -1;
}

// The lexer's style of the character at `posicao` (the whole text lexed first).
int EstiloEm(QsciScintilla* editor, int posicao) {
    editor->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
    return static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, posicao));
}

}  // namespace

class TestEditorAvisos : public QObject {
    Q_OBJECT

    QTemporaryDir pasta;
    QString original;
    TData_Module dm;
    std::unique_ptr<PromptRoteiro> roteiro;

    QString Banco() const { return pasta.filePath("loja.db"); }
    QString Ini() const { return pasta.filePath("cfg/Tessarine.ini"); }

    std::unique_ptr<TFormTableEditor> Editor(const std::string& tabela) {
        auto e = std::make_unique<TFormTableEditor>(dm, nullptr, Ini());
        e->resize(1280, 720);
        e->SetTabelaNome(tabela);
        e->SetTabelas(kTabelas);
        return e;
    }

    int Contar(const QString& sql) {
        QSqlQuery q(dm.Conexao());
        if (!q.exec(sql) || !q.next()) return -1;
        return q.value(0).toInt();
    }

private slots:
    void initTestCase() {
        QVERIFY(pasta.isValid());
        original = pasta.filePath("original.db");
        CriarLoja(dm, original,
                  std::string("CREATE TABLE nomes_longos (id INTEGER PRIMARY KEY, ") + kNomeLongo + " VARCHAR(20), x NUMERIC);");
    }

    void init() {
        dm.Desconectar();
        QFile::remove(Banco());
        QVERIFY(QFile::copy(original, Banco()));
        dm.AbrirConexao({"SQlite", "", "", Banco().toStdString(), "", ""});
        QDir(pasta.filePath("cfg")).removeRecursively();
        QDir().mkpath(pasta.filePath("cfg"));
        roteiro = std::make_unique<PromptRoteiro>();
    }

    void cleanup() { roteiro.reset(); }

    // A fixed value or list entries that the column's type cannot take would be written as
    // NULL: the status bar says so when the value is stored, the preview's comment names
    // them, and so does the result of the final script. A decimal written with a point is a
    // value like any other.
    void valoresQueAColunaNaoAceita() {
        auto e = Editor("produtos");
        e->Configuracoes().chkAtivo()->click();
        const QString tipoPreco = QString::fromStdString(e->Colunas()[static_cast<size_t>(Linha(*e, "preco"))].TYPE_NAME);
        const QString tipoEstoque =
            QString::fromStdString(e->Colunas()[static_cast<size_t>(Linha(*e, "estoque"))].TYPE_NAME);
        QCOMPARE(tipoPreco, QStringLiteral("DECIMAL"));

        e->IrParaLinha(Linha(*e, "preco"));
        Digitar(Form(*e).edtValorFixo(), "12.5");
        QCOMPARE(e->Mensagem(), QStringLiteral("Campo atual: preco"));
        QVERIFY2(e->TextoPreview().contains("12.5"), qPrintable(e->TextoPreview()));
        QVERIFY(!e->TextoPreview().contains("Atenção"));

        const QString avisoPreco =
            QStringLiteral("O valor fixo \"12,5 reais\" de preco não pode ser convertido para %1; o script grava NULL.")
                .arg(tipoPreco);
        Digitar(Form(*e).edtValorFixo(), "12,5 reais");
        QCOMPARE(e->Mensagem(), avisoPreco);
        QVERIFY2(e->TextoPreview().contains("-- Atenção: " + avisoPreco), qPrintable(e->TextoPreview()));
        QVERIFY(QString::fromStdString(e->ComentarioSQL()).contains("-- Atenção: " + avisoPreco));

        e->IrParaLinha(Linha(*e, "estoque"));
        Form(*e).cbxLista()->lineEdit()->setText(QStringLiteral("10, muitos, 3, poucos, muitos"));
        QTest::keyClick(Form(*e).cbxLista()->lineEdit(), Qt::Key_Return);
        const QString avisoLista = QStringLiteral("A lista de estoque tem valores que não podem ser convertidos para "
                                                  "%1: \"muitos\", \"poucos\"; nesse caso o script grava NULL.")
                                       .arg(tipoEstoque);
        QCOMPARE(e->Mensagem(), avisoLista);
        QVERIFY(e->TextoPreview().contains("-- Atenção: " + avisoLista));
        // The comment lines come before the statement.
        QVERIFY(e->TextoPreview().indexOf("-- Atenção: ") < e->TextoPreview().indexOf("INSERT INTO"));

        QVERIFY(e->GerarSQLFinal(3, 0));
        QVERIFY2(e->Mensagem().startsWith("Geração concluída: 3 registros criados"), qPrintable(e->Mensagem()));
        QVERIFY(e->Mensagem().contains(avisoPreco));
        QVERIFY(e->Mensagem().contains(avisoLista));

        // Mended: no warning any more.
        e->IrParaLinha(Linha(*e, "preco"));
        Digitar(Form(*e).edtValorFixo(), "12,50");
        QVERIFY(!e->TextoPreview().contains(avisoPreco));
        QCOMPARE(roteiro->Quantidade(Tipo::Erro), 0);
    }

    // A counter saved in a template starts where the table's rows ended when the template
    // is loaded again, and so does a start typed below them when the script is generated:
    // the status bar says so each time.
    void contadorComecaDepoisDasLinhas() {
        auto e = Editor("clientes");
        e->show();
        e->IrParaLinha(0);
        Form(*e).chkAutoIncremento()->click();
        QCOMPARE(Form(*e).edtIncrementoInicial()->text(), QStringLiteral("4"));
        e->IrParaLinha(1);
        Digitar(Form(*e).edtValorFixo(), "Nome");
        roteiro->arquivos.push_back(pasta.filePath("clientes.sqltpl"));
        QVERIFY(e->SalvarTemplate());

        dm.ExecutarScript(
            "WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n WHERE i < 10) "
            "INSERT INTO clientes (id, nome) SELECT i, 'x' FROM n;");
        roteiro->arquivos.push_back(pasta.filePath("clientes.sqltpl"));
        QVERIFY(e->CarregarTemplate());
        QCOMPARE(e->Mensagem(), QStringLiteral("Template carregado: clientes.sqltpl — O contador de id começaria em 4, "
                                               "valor já usado em clientes; começa em 11."));
        QCOMPARE(e->Tabela().GetCampo("id")->AutoIncrementStart, 11);
        QCOMPARE(e->LinhaAtual(), 0);
        QCOMPARE(Form(*e).edtIncrementoInicial()->text(), QStringLiteral("11"));

        // A start typed below the rows: moved when the script is generated.
        Digitar(Form(*e).edtIncrementoInicial(), "2");
        QVERIFY(e->GerarSQLFinal(2, 0));
        QVERIFY2(e->TextoSQL().contains(" VALUES (11, 'Nome');") && e->TextoSQL().contains(" VALUES (12, 'Nome');"),
                 qPrintable(e->TextoSQL()));
        QCOMPARE(e->Mensagem(), QStringLiteral("Geração concluída: 2 registros criados — O contador de id começaria em 2, "
                                               "valor já usado em clientes; começa em 11."));
        QVERIFY(e->ExecutarScript());
        QCOMPARE(Contar("SELECT COUNT(*) FROM clientes"), 12);

        // A start above the rows is left alone, and nothing is said.
        e->MostrarPagina(0);
        e->IrParaLinha(0);
        Digitar(Form(*e).edtIncrementoInicial(), "100");
        QVERIFY(e->GerarSQLFinal(1, 0));
        QVERIFY(e->TextoSQL().contains(" VALUES (100, 'Nome');"));
        QCOMPARE(e->Mensagem(), QStringLiteral("Geração concluída: 1 registro criado"));

        // Updates aim at the rows there are: their counter stays where it was put.
        e->MostrarPagina(0);
        e->IrParaLinha(0);
        Digitar(Form(*e).edtIncrementoInicial(), "2");
        QVERIFY2(e->GerarSQLFinal(1, 1), qPrintable(roteiro->Ultimo(Tipo::Erro)));
        QVERIFY2(e->TextoSQL().startsWith("UPDATE clientes SET id = 2, "), qPrintable(e->TextoSQL()));
        QCOMPARE(e->Tabela().GetCampo("id")->AutoIncrementStart, 2);
        QCOMPARE(roteiro->Quantidade(Tipo::Erro), 0);
    }

    // Nothing configured: generating says so where the user is; "Executar" is offered only
    // while the "SQL" page holds a script (not the message, not the success line, not
    // comments), and run without one it says so and runs nothing.
    void semScriptNadaParaExecutar() {
        auto e = Editor("clientes");
        QSignalSpy alteracoes(e.get(), &TFormTableEditor::ScriptAlterado);
        QVERIFY(!e->TemScript());
        QVERIFY(e->GerarSQLFinal(5, 0));
        QCOMPARE(roteiro->Ultimo(Tipo::Informacao),
                 QStringLiteral("Nenhum campo configurado para gerar o SQL. Configure ao menos um campo na página "
                                "\"Configurações\"."));
        QCOMPARE(e->Mensagem(), QStringLiteral("Nenhum campo configurado para gerar o SQL."));
        QCOMPARE(e->TextoSQL(), QStringLiteral("Nenhum campo configurado para gerar o SQL.\r\n"));
        QCOMPARE(e->PaginaAtual(), 0);
        QVERIFY(!e->TemScript());
        QVERIFY(alteracoes.count() > 0);

        QVERIFY(e->ExecutarScript());
        QCOMPARE(roteiro->Ultimo(Tipo::Informacao),
                 QStringLiteral("Não há script SQL para executar: gere o script antes."));
        QCOMPARE(e->TextoSQL(), QStringLiteral("Nenhum campo configurado para gerar o SQL.\r\n"));
        QCOMPARE(roteiro->Quantidade(Tipo::Erro), 0);

        e->IrParaLinha(1);
        Digitar(Form(*e).edtValorFixo(), "Nome");
        e->IrParaLinha(0);
        Form(*e).chkAutoIncremento()->click();
        const int antes = static_cast<int>(alteracoes.count());
        QVERIFY(e->GerarSQLFinal(2, 0));
        QVERIFY(alteracoes.count() > antes);
        QVERIFY(e->TemScript());
        QVERIFY(e->ExecutarScript());
        QCOMPARE(e->TextoSQL(), QStringLiteral("-- Script executado com sucesso!"));
        QVERIFY(!e->TemScript());

        // What the user types counts as it is.
        QVERIFY(TPaginaSQL::TemScript(QStringLiteral("-- só um comentário\r\n\r\n  \r\nDELETE FROM clientes;")));
        QVERIFY(!TPaginaSQL::TemScript(QStringLiteral("-- só um comentário\r\n\r\n   \r\n")));
        QVERIFY(!TPaginaSQL::TemScript(QString()));
        e->SQL().edtSQL()->setText(QStringLiteral("DELETE FROM clientes WHERE id > 100;"));
        QVERIFY(e->TemScript());
    }

    // A result ("Template salvo: ...") stays in the message panel while hints come (the
    // control under the mouse); they take the panel again after a few seconds. What the
    // user does (changing pages) replaces it at once.
    void resultadoFicaAntesDasDicas() {
        auto e = Editor("clientes");
        e->show();
        e->IrParaLinha(1);
        Digitar(Form(*e).edtValorFixo(), "Nome");
        roteiro->arquivos.push_back(pasta.filePath("clientes.sqltpl"));
        QVERIFY(e->SalvarTemplate());
        const QString salvo = QStringLiteral("Template salvo: clientes.sqltpl");
        QCOMPARE(e->Mensagem(), salvo);

        QStatusTipEvent dica(QStringLiteral("Salvar Template"));
        QApplication::sendEvent(e.get(), &dica);
        e->MostrarDica(QStringLiteral("Carregar Template"));  // as the main window routes its own
        QCOMPARE(e->Mensagem(), salvo);
        QCOMPARE(Painel(*e, "lblStatusMensagem")->toolTip(), salvo);

        QTest::qWait(TFormTableEditor::kResultadoMs + 100);
        QApplication::sendEvent(e.get(), &dica);
        QCOMPARE(e->Mensagem(), QStringLiteral("Salvar Template"));

        e->MostrarResultado(salvo);
        e->MostrarPagina(1);
        QCOMPARE(e->Mensagem(), QStringLiteral("Visualize os dados da tabela"));
        QApplication::sendEvent(e.get(), &dica);
        QCOMPARE(e->Mensagem(), QStringLiteral("Salvar Template"));
    }

    // The script's highlighting follows the server: on SQLite a backslash ends nothing, so a
    // value ending in one does not turn the rest into a string; for MySQL it escapes the
    // quote after it, as the server reads it. "#" starts a comment only for MySQL.
    void realceSegueODialeto() {
        auto e = Editor("clientes");
        QsciScintilla* sql = e->SQL().edtSQL();
        QsciScintilla* previa = e->Configuracoes().edtPreview();
        const QString texto = QStringLiteral("INSERT INTO t VALUES ('C:\\');\r\nSELECT 1 # 2;");
        const int select = static_cast<int>(texto.indexOf("SELECT"));
        const int dois = static_cast<int>(texto.indexOf("2;"));
        for (QsciScintilla* editor : {sql, previa}) {
            editor->setText(texto);
            QCOMPARE(EstiloEm(editor, select), int(QsciLexerSQL::Keyword));
            QCOMPARE(EstiloEm(editor, dois), int(QsciLexerSQL::Number));
        }

        DefinirDialetoEditorSQL(sql, TDialetoSQL::MySQL);
        QCOMPARE(EstiloEm(sql, select), int(QsciLexerSQL::SingleQuotedString));
        sql->setText(QStringLiteral("SELECT 1 # 2;"));
        QCOMPARE(EstiloEm(sql, 11), int(QsciLexerSQL::CommentLineHash));
        DefinirDialetoEditorSQL(sql, TDialetoSQL::PostgreSQL);
        QCOMPARE(EstiloEm(sql, 11), int(QsciLexerSQL::Number));
    }

    // Picking columns with short and long names, and categories with short and long method
    // names, does not move the groups of the form; the grid of the "Dados" page fits its
    // widest value, also far down; in the smallest window the message panel has room.
    void layoutFicaNoLugar() {
        auto e = Editor("nomes_longos");
        e->show();
        QApplication::processEvents();
        QGroupBox* referencia = e->findChild<QGroupBox*>(QStringLiteral("grpReferencia"));
        QGroupBox* metodos = e->findChild<QGroupBox*>(QStringLiteral("grpMetodos"));
        QVERIFY(referencia && metodos);
        auto posicoes = [&] {
            QApplication::processEvents();
            return QList<QRect>{QRect(referencia->mapTo(e.get(), QPoint()), referencia->size()),
                                QRect(metodos->mapTo(e.get(), QPoint()), metodos->size())};
        };
        const QList<QRect> inicio = posicoes();
        e->IrParaLinha(1);
        QCOMPARE(Form(*e).lblNomeCampo()->text(), QString::fromLatin1(kNomeLongo));
        QCOMPARE(posicoes(), inicio);
        for (const char* categoria : {"Metadados", "Pessoas", "RedesSociais"}) {
            Escolher(Form(*e).cbxCategoria(), QString::fromLatin1(categoria));
            QCOMPARE(posicoes(), inicio);
        }
        e->IrParaLinha(2);
        QCOMPARE(posicoes(), inicio);

        dm.ExecutarScript(
            "WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n WHERE i < 12345) "
            "INSERT INTO clientes (id, nome) SELECT i, 'x' FROM n;");
        auto c = Editor("clientes");
        c->show();
        QVERIFY(c->AbrirTabela());
        auto* grade = c->Dados().findChild<QTableView*>(QStringLiteral("grdDados"));
        QVERIFY(grade);
        const QFontMetrics medida(grade->font());
        QVERIFY2(grade->columnWidth(0) >= medida.horizontalAdvance(QStringLiteral("12345")) + 8,
                 qPrintable(QString::number(grade->columnWidth(0))));
        QVERIFY(grade->columnWidth(0) <= 320);

        c->resize(c->minimumSizeHint());
        QApplication::processEvents();
        const QString resultado = QStringLiteral("Template carregado: itens_pedido.sqltpl");
        c->MostrarResultado(resultado);
        QApplication::processEvents();
        QLabel* mensagem = Painel(*c, "lblStatusMensagem");
        QVERIFY2(mensagem->width() >= mensagem->fontMetrics().horizontalAdvance(resultado),
                 qPrintable(QStringLiteral("%1 em %2").arg(mensagem->width()).arg(c->width())));
        QCOMPARE(roteiro->Quantidade(Tipo::Erro), 0);
    }
};

QTEST_MAIN(TestEditorAvisos)
#include "test_editor_avisos.moc"
