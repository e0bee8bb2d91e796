// The table editor, offscreen, on a copy of the example shop database (SQLite): the
// column list, storing and showing a column, references, the preview, templates,
// clearing, the final script, its execution, the "Dados" page and the remembered list.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <Qsci/qsciscintilla.h>

#include <memory>
#include <tuple>

#include <nlohmann/json.hpp>

#include <QRegularExpression>
#include <QSet>
#include <QSqlError>

#include "core/catalog/Catalogo.h"
#include "db/ScriptSQL.h"
#include "support/AcoesUsuario.h"
#include "support/LojaExemplo.h"
#include "support/PromptRoteiro.h"
#include "db/DataModule.h"
#include "ui/common/NomesCatalogo.h"
#include "ui/editor/FormularioCampo.h"
#include "ui/editor/GradeDados.h"
#include "ui/editor/ListaMRU.h"
#include "ui/editor/PaginaConfiguracoes.h"
#include "ui/editor/PaginaSQL.h"
#include "ui/editor/TableEditor.h"

using namespace tessarine;

namespace {

// The table names handed to every editor through SetTabelas, in alphabetical order. The reference
// test expects the column's own table to be left out of cbxTabelas and a blank entry to come
// first. sem_chave exists only because initTestCase adds it to the example shop.
const QStringList kTabelas{"clientes", "itens_pedido", "pedidos", "produtos", "sem_chave"};
// The eleven columns of clientes in declaration order. The test compares this list with the grid
// rows, with the records in Tabela().Campos, and with the records after a foreign template is
// loaded, so all three must follow the table's order.
const QStringList kColunasClientes{"id",     "nome",  "cpf",   "email",         "telefone",   "data_nascimento",
                                   "cidade", "uf",    "ativo", "cadastrado_em", "observacoes"};

using teste::Digitar;
using teste::Escolher;

// Collects every item text of a combo in index order, blank entries included, so a comparison also
// checks the leading empty entry.
QStringList Itens(const QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
}

// Serialises a whole column record through its JSON form. Equal strings before and after an action
// mean the action changed nothing in the record, which is how "showing stores nothing" is checked.
std::string Json(const TCampoConfig& c) { return c.ToJSONObject().dump(); }

// The controls of the current column, on the "Configurações" page.
TFormularioCampo& Form(const TFormTableEditor& e) { return e.Configuracoes().Formulario(); }

// A part of the editor outside its pages (the page tabs, the status bar), by name.
template <class T = QLabel>
T* Parte(const TFormTableEditor& e, const char* nome) {
    // qFatal stops the whole run instead of failing one check, so a renamed object name shows up
    // at once rather than as a null pointer dereference further on.
    T* w = e.findChild<T*>(QString::fromLatin1(nome));
    if (!w) qFatal("O editor não tem \"%s\".", nome);
    return w;
}

}  // namespace

// Every test function works on a fresh copy of the example database and an empty settings folder,
// both prepared by init. Most tests end by checking how many errors roteiro recorded, and cleanup
// prints any errors that were left behind.
class TestTableEditor : public QObject {
    Q_OBJECT

    QTemporaryDir pasta;
    // Written once by initTestCase and never opened again by the tests. init copies it over
    // Banco() before every test, so rows inserted, tables dropped and columns added by one test do
    // not reach the next.
    QString original;  // the example database as created once
    // The single connection holder shared by all editors in the test. Editors get it by reference,
    // and init reconnects it to the fresh copy before each test.
    TData_Module dm;
    // Recreated in init, so the counts of errors, confirmations and dialogs start at zero in every
    // test.
    std::unique_ptr<PromptRoteiro> roteiro;
    QList<int> menus;  // pages reported to AtualizarMenu

    // The working copy that init replaces before each test.
    QString Banco() const { return pasta.filePath("loja.db"); }
    // The settings file lives in a "cfg" subfolder that init deletes and recreates. The
    // remembered-list test expects list.mru to be written beside it.
    QString Ini() const { return pasta.filePath("cfg/Tessarine.ini"); }

    // Builds an editor on the shared connection with the per-test settings file. The fixed
    // 1280×720 size is what the status-bar width checks assume ("when there is room"), and what
    // capturas compares the grabbed image against.
    std::unique_ptr<TFormTableEditor> Editor(const std::string& tabela) {
        auto e = std::make_unique<TFormTableEditor>(dm, nullptr, Ini());
        e->resize(1280, 720);
        e->SetTabelaNome(tabela);
        e->SetTabelas(kTabelas);
        return e;
    }

    // Returns the first column of the first row, or -1 when the query fails or returns no row. A
    // failed count therefore fails the comparison visibly instead of reading as zero.
    int Contar(const QString& sql) {
        QSqlQuery q(dm.Conexao());
        if (!q.exec(sql) || !q.next()) return -1;
        return q.value(0).toInt();
    }

private slots:
    // Runs once for the whole class. Besides the example shop, it creates a table without a
    // primary key for the key-picture and empty-table checks.
    void initTestCase() {
        QVERIFY(pasta.isValid());
        original = pasta.filePath("original.db");
        CriarLoja(dm, original, "CREATE TABLE sem_chave (descricao VARCHAR(40), quantidade INTEGER);");
        // Every page the editor reports through OnAtualizarMenu is appended to menus, so tests can
        // check which page was announced and in what order.
        dm.OnAtualizarMenu = [this](int p) { menus << p; };
    }

    // Runs before each test. The connection is closed and the old copy removed before copying,
    // because QFile::copy does not overwrite an existing file.
    void init() {
        dm.Desconectar();
        QFile::remove(Banco());
        QVERIFY(QFile::copy(original, Banco()));
        // Reopens on the fresh copy. Only the driver name and the database path, in the fourth
        // entry, are filled.
        dm.AbrirConexao({"SQlite", "", "", Banco().toStdString(), "", ""});
        // Wiping and recreating cfg means no "Ativo" setting and no remembered list carry over
        // between tests.
        QDir(pasta.filePath("cfg")).removeRecursively();
        QDir().mkpath(pasta.filePath("cfg"));
        roteiro = std::make_unique<PromptRoteiro>();
        menus.clear();
    }

    // Only warns and never fails. Tests that show errors on purpose clear roteiro->chamadas at
    // their end, so the warning stays for errors nobody checked.
    void cleanup() {
        if (roteiro && roteiro->Quantidade(PromptRoteiro::Tipo::Erro) > 0)
            qWarning() << "erros mostrados:" << roteiro->Ultimo(PromptRoteiro::Tipo::Erro);
        roteiro.reset();
    }

    // Opens clientes and checks the grid, the records, the form for the current row, the
    // status-bar panels and the page switching.
    void abrirTabelaMostraColunasChavesEPaineis() {
        auto e = Editor("clientes");
        const QAbstractItemModel* grade = e->Configuracoes().grdCampos()->model();
        QStringList nomes;
        // Column 1 of the grid holds the column name. Column 0 holds the type, headed "Tipo", and
        // carries the type picture as decoration.
        for (int i = 0; i < grade->rowCount(); ++i) nomes << grade->index(i, 1).data().toString();
        QCOMPARE(nomes, kColunasClientes);
        QCOMPARE(grade->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Tipo"));
        QCOMPARE(grade->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nome"));
        // INTEGER, VARCHAR, DATE, BOOLEAN, DATETIME and TEXT all have a picture.
        for (int i : {0, 1, 5, 8, 9, 10})
            QVERIFY2(!grade->index(i, 0).data(Qt::DecorationRole).value<QIcon>().isNull(), qPrintable(nomes[i]));

        // One unconfigured record per column, in column order.
        QCOMPARE(int(e->Tabela().Campos.size()), 11);
        // The records are created at open time, one per column and all unconfigured, before the
        // user touches anything.
        for (int i = 0; i < 11; ++i) {
            QCOMPARE(QString::fromStdString(e->Tabela().Campos[i]->Nome), kColunasClientes[i]);
            QVERIFY(!e->Tabela().Campos[i]->Configurado());
        }

        // The first column is shown; the key picture only on the key row.
        QCOMPARE(e->LinhaAtual(), 0);
        // The form shows the first column at once. lblPosicao counts from 1 while LinhaAtual
        // counts from 0.
        QCOMPARE(Form(*e).lblNomeCampo()->text(), QStringLiteral("id"));
        QCOMPARE(Form(*e).lblTipoCampo()->text(), QStringLiteral("INTEGER"));
        QCOMPARE(Form(*e).lblPosicao()->text(), QStringLiteral("1"));
        // Visits every row, so afterwards the current row is 10 (observacoes). That is why the
        // next size label reads empty: a TEXT column has no length.
        for (int i = 0; i < 11; ++i) {
            e->IrParaLinha(i);
            QCOMPARE(!Form(*e).imgChave()->isHidden(), i == 0);
        }
        QCOMPARE(Form(*e).lblTamanho()->text(), QStringLiteral(""));  // observacoes: TEXT
        e->IrParaLinha(1);
        // nome is VARCHAR(100), so its length is shown.
        QCOMPARE(Form(*e).lblTamanho()->text(), QStringLiteral("100"));
        // Moving to a row also writes the current column's name into the message panel.
        QCOMPARE(e->Mensagem(), QStringLiteral("Campo atual: nome"));

        // itens_pedido has a two-column key, so only its first two rows show the key picture.
        auto composta = Editor("itens_pedido");
        for (int i = 0; i < 5; ++i) {
            composta->IrParaLinha(i);
            QCOMPARE(!Form(*composta).imgChave()->isHidden(), i < 2);
        }
        // sem_chave has no key at all, so neither of its two rows shows the picture.
        auto semChave = Editor("sem_chave");
        for (int i = 0; i < 2; ++i) {
            semChave->IrParaLinha(i);
            QVERIFY(Form(*semChave).imgChave()->isHidden());
        }

        // Status bar: widths (as designed when there is room; the first three narrow down to
        // their texts in a small window), texts before and after the window is shown.
        QCOMPARE(Parte(*e, "lblStatusTabela")->sizeHint().width(), 375);
        // The table panel alone is bold.
        QVERIFY(Parte(*e, "lblStatusTabela")->font().bold());
        QCOMPARE(Parte(*e, "lblStatusContagem")->sizeHint().width(), 260);
        QCOMPARE(Parte(*e, "lblStatusModo")->sizeHint().width(), 230);
        // The message panel has only a minimum width, as it takes the room the other three leave.
        QVERIFY(Parte(*e, "lblStatusMensagem")->minimumWidth() >= 200);
        for (const char* painel : {"lblStatusTabela", "lblStatusContagem", "lblStatusModo"})
            QVERIFY(Parte(*e, painel)->minimumSizeHint().width() < Parte(*e, painel)->sizeHint().width());
        // Before the window is shown, the table name is not yet in the panel, leaving two blanks
        // between "Tabela:" and "::.".
        QCOMPARE(Parte(*e, "lblStatusTabela")->text(), QStringLiteral(" .:: Tabela:  ::."));
        QCOMPARE(Parte(*e, "lblStatusContagem")->text(), QStringLiteral("Campos configurados: 0 de 11"));
        QCOMPARE(Parte(*e, "lblStatusModo")->text(), QStringLiteral("Modo: Configuração"));
        // Cleared so that only what show() reports is counted. Showing announces page 0 exactly
        // once.
        menus.clear();
        e->show();
        QCOMPARE(Parte(*e, "lblStatusTabela")->text(), QStringLiteral(" .:: Tabela: clientes ::."));
        QCOMPARE(menus, QList<int>{0});

        // Pages: the ribbon is told, the mode and message panels follow.
        const struct {
            int pagina;
            const char* modo;
            const char* mensagem;
        } paginas[] = {{1, "Modo: Visualização Dados", "Visualize os dados da tabela"},
                       {2, "Modo: Visualização SQL", "Script SQL gerado"},
                       {0, "Modo: Configuração", "Configure os campos para geração de dados"}};
        QStringList titulos;
        for (int i = 0; i < 3; ++i) titulos << Parte<QTabWidget>(*e, "pgcWizard")->tabText(i);
        QCOMPARE(titulos, (QStringList{"Configurações", "Dados", "SQL"}));
        // Each switch is announced through OnAtualizarMenu, and the mode panel and the message
        // follow the page.
        for (const auto& p : paginas) {
            e->MostrarPagina(p.pagina);
            QCOMPARE(menus.last(), p.pagina);
            QCOMPARE(Parte(*e, "lblStatusModo")->text(), QString::fromUtf8(p.modo));
            QCOMPARE(e->Mensagem(), QString::fromUtf8(p.mensagem));
        }

        // A hint shown is also written to the message panel.
        QStatusTipEvent dica(Form(*e).chkAutoIncremento()->statusTip());
        // The tip is sent to the checkbox itself, not to the editor. The check below expects it to
        // end up in the message panel all the same.
        QApplication::sendEvent(Form(*e).chkAutoIncremento(), &dica);
        QCOMPARE(e->Mensagem(), QStringLiteral("Marque para definir como Autoincremento"));
        QCOMPARE(Form(*e).cbxLista()->lineEdit()->placeholderText(),
                 QStringLiteral("Adicione valores separados por vírgula, exemplo (Branco, Azul, Verde, Roxo)"));
        // A temporary editor with no table set shows "..." as its example text. The temporary
        // lives until the end of the full expression, so the reference returned by Form stays
        // valid for the comparison.
        QCOMPARE(Form(TFormTableEditor(dm, nullptr, Ini())).lblExemplo()->text(), QStringLiteral("..."));
    }

    // A column can take its values from a column of another table whose type matches. Choosing the
    // table stores a SELECT on the first matching column at once.
    void referencias() {
        auto e = Editor("clientes");
        // The blank entry comes first and clientes itself is missing from the list of tables to
        // refer to.
        QCOMPARE(Itens(Form(*e).cbxTabelas()), (QStringList{"", "itens_pedido", "pedidos", "produtos", "sem_chave"}));

        e->IrParaLinha(1);  // nome VARCHAR
        // produtos has three VARCHAR columns, and the first of them, nome, is stored straight
        // away. The stored query begins with a blank.
        Escolher(Form(*e).cbxTabelas(), "produtos");
        QCOMPARE(Itens(Form(*e).cbxCampos()), (QStringList{"nome", "categoria", "marca"}));
        TCampoConfig* nome = e->Tabela().GetCampo("nome");
        QCOMPARE(QString::fromStdString(nome->ReferenciaSQL), QStringLiteral(" SELECT nome FROM produtos"));
        QVERIFY(nome->Configurado());
        // Changing the field rewrites both ReferenciaCampo and the query.
        Escolher(Form(*e).cbxCampos(), "marca");
        QCOMPARE(QString::fromStdString(nome->ReferenciaCampo), QStringLiteral("marca"));
        QCOMPARE(QString::fromStdString(nome->ReferenciaSQL), QStringLiteral(" SELECT marca FROM produtos"));

        // Back to the column: the stored reference is selected and nothing changes.
        const std::string antes = Json(*nome);
        // id has no reference, so the table combo falls back to its blank entry and the field
        // combo empties.
        e->IrParaLinha(0);
        QCOMPARE(Form(*e).cbxTabelas()->currentIndex(), 0);
        QCOMPARE(Form(*e).cbxCampos()->count(), 0);
        e->IrParaLinha(1);
        QCOMPARE(Form(*e).cbxTabelas()->currentText(), QStringLiteral("produtos"));
        QCOMPARE(Form(*e).cbxCampos()->currentText(), QStringLiteral("marca"));
        QCOMPARE(Json(*nome), antes);

        // No column of the same type: nothing to select, so no query is stored.
        e->IrParaLinha(5);  // data_nascimento DATE
        // itens_pedido has no DATE column. The table is stored, but with no field there is no
        // query, and the column does not count as configured.
        Escolher(Form(*e).cbxTabelas(), "itens_pedido");
        QCOMPARE(Form(*e).cbxCampos()->count(), 0);
        TCampoConfig* data = e->Tabela().GetCampo("data_nascimento");
        QCOMPARE(QString::fromStdString(data->ReferenciaTabela), QStringLiteral("itens_pedido"));
        QVERIFY(data->ReferenciaCampo.empty());
        QVERIFY(data->ReferenciaSQL.empty());
        QVERIFY(!data->Configurado());
        // pedidos has exactly one DATE column, data_entrega.
        Escolher(Form(*e).cbxTabelas(), "pedidos");
        QCOMPARE(Itens(Form(*e).cbxCampos()), (QStringList{"data_entrega"}));

        // The empty entry drops the reference at the next store only.
        Escolher(Form(*e).cbxTabelas(), "");
        // Choosing the blank entry alone leaves the previous table stored.
        QCOMPARE(QString::fromStdString(data->ReferenciaTabela), QStringLiteral("pedidos"));
        // Typing a fixed value triggers the next store, and only that store drops the reference.
        Digitar(Form(*e).edtValorFixo(), "01/02/2000");
        QVERIFY(data->ReferenciaTabela.empty() && data->ReferenciaSQL.empty());

        // The preview draws the reference from the database.
        e->Configuracoes().chkAtivo()->click();
        QVERIFY2(e->TextoPreview().contains("-- [ nome ]  -> Referencia ( produtos.marca ) "),
                 qPrintable(e->TextoPreview()));
        // The random pick can land on any brand in the example rows, so any of them is accepted.
        QVERIFY(e->TextoPreview().contains(QRegularExpression("'(Britânia|Hering|Penguin|JBL)'")));
        QCOMPARE(roteiro->Quantidade(PromptRoteiro::Tipo::Erro), 0);
    }

    // Configures id, nome, cidade and uf and follows the record, the saved "Ativo" setting, the
    // live preview and the checks on the start value.
    void configurarColunasAtualizaRegistroEPreview() {
        auto e = Editor("clientes");
        e->show();
        QVERIFY(!e->Configuracoes().chkAtivo()->isChecked());  // no settings yet

        // id: counter from the next free value.
        e->IrParaLinha(0);
        // The example table holds three clients, so the suggested start of the counter is 4, and
        // the start box and its label become usable.
        Form(*e).chkAutoIncremento()->click();
        QCOMPARE(Form(*e).edtIncrementoInicial()->text(), QStringLiteral("4"));
        QVERIFY(Form(*e).edtIncrementoInicial()->isEnabled() && Form(*e).lblIncrementoInicial()->isEnabled());
        TCampoConfig* id = e->Tabela().GetCampo("id");
        QVERIFY(id->IsAutoIncrement);
        QCOMPARE(id->AutoIncrementStart, 4);
        QCOMPARE(QString::fromStdString(id->TipoCampo), QStringLiteral("INTEGER"));
        // The setting is written as the string "0" while the preview is off.
        QCOMPARE(QSettings(Ini(), QSettings::IniFormat).value("CFG/SQLPreview").toString(), QStringLiteral("0"));

        // nome: a method; the method list follows the category.
        e->IrParaLinha(1);
        // The method combo stays disabled until a category is chosen.
        QVERIFY(!Form(*e).cbxMetodo()->isEnabled());
        Escolher(Form(*e).cbxCategoria(), "Pessoas");
        QVERIFY(Form(*e).cbxMetodo()->isEnabled() && Form(*e).lblMetodo()->isEnabled());
        QCOMPARE(Form(*e).cbxMetodo()->count(), 14);  // the empty entry, 10 specified, 3 appended
        QCOMPARE(Form(*e).cbxMetodo()->itemText(0), QString());
        TCampoConfig* nome = e->Tabela().GetCampo("nome");
        // A category by itself is not a configuration. Only choosing a method stores both.
        QVERIFY(!nome->Configurado());  // choosing a category stores nothing
        Escolher(Form(*e).cbxMetodo(), "GerarNomeCompleto");
        QCOMPARE(QString::fromStdString(nome->Categoria), QStringLiteral("Pessoas"));
        QCOMPARE(nome->CategoriaID, 11);
        QCOMPARE(QString::fromStdString(nome->Metodo), QStringLiteral("GerarNomeCompleto"));
        QCOMPARE(nome->MetodoID, 2);
        QVERIFY(nome->Configurado());
        // A full name has at least two words, so the example text contains a blank.
        const QString exemplo = Form(*e).lblExemplo()->text();
        QVERIFY(!exemplo.isEmpty() && exemplo != "..." && exemplo.contains(' '));
        // With the preview off, configuring a column does not fill the preview.
        QVERIFY(e->TextoPreview().isEmpty());  // preview off

        // "Ativo" on: saved, and the preview shows both columns.
        e->Configuracoes().chkAtivo()->click();
        QCOMPARE(QSettings(Ini(), QSettings::IniFormat).value("CFG/SQLPreview").toString(), QStringLiteral("1"));
        const QString preview = e->TextoPreview();
        // Each configured column gets one "-- [" comment line. A blank line follows, then an
        // INSERT with one column per line, a leading comma on each line after the first, and CRLF
        // line ends. id takes the counter start, 4.
        QVERIFY2(preview.startsWith("-- [ id ]  -> Autoincremento (começando em: 4 ) [único]\r\n"
                                    "-- [ nome ]  -> Fake ( Pessoas.GerarNomeCompleto ) \r\n\r\n"
                                    "INSERT INTO clientes\r\n(\r\n  id\r\n, nome\r\n) VALUES (\r\n  4\r\n, '"),
                 qPrintable(preview));
        QVERIFY(preview.endsWith("'\r\n);"));
        // ComentarioSQL holds exactly the two comment lines, one per configured column.
        QCOMPARE(QString::fromStdString(e->ComentarioSQL()).count("-- ["), 2);

        // A fixed value is stored without its surrounding blanks; the live preview follows.
        e->IrParaLinha(6);
        Digitar(Form(*e).edtValorFixo(), "  Recife  ");
        QCOMPARE(QString::fromStdString(e->Tabela().GetCampo("cidade")->ValorPadrao), QStringLiteral("Recife"));
        QVERIFY(e->TextoPreview().contains("-- [ cidade ]  -> Valor Padrão ( Recife )"));
        QVERIFY(e->TextoPreview().contains("'Recife'"));
        // id, nome and cidade are configured, giving 3 of 11.
        QCOMPARE(Parte(*e, "lblStatusContagem")->text(), QStringLiteral("Campos configurados: 3 de 11"));

        // "Ativo" off: changing rows and storing leave the preview; "Atualizar" refreshes it.
        e->Configuracoes().chkAtivo()->click();
        // The preview is off from here, so storing uf and changing rows must leave this text
        // untouched.
        const QString congelado = e->TextoPreview();
        e->IrParaLinha(7);
        Digitar(Form(*e).edtValorFixo(), "PE");
        e->IrParaLinha(2);
        QCOMPARE(e->TextoPreview(), congelado);
        // "Atualizar" redraws the preview even while "Ativo" is off.
        e->Configuracoes().btnAtualizar()->click();
        QVERIFY(e->TextoPreview().contains("-- [ uf ]  -> Valor Padrão ( PE )"));

        // A start value that is not an integer: the error is shown, the start is kept.
        e->IrParaLinha(0);
        // A bad start value is reported in the error text with its quotes, and the stored start
        // keeps its previous value.
        Digitar(Form(*e).edtIncrementoInicial(), "abc");
        QCOMPARE(roteiro->Ultimo(PromptRoteiro::Tipo::Erro), QStringLiteral("'abc' não é um valor inteiro válido"));
        QCOMPARE(id->AutoIncrementStart, 4);
        // Only a whole text of decimal digits, with one optional sign, within 32 bits.
        for (const char* ruim : {"+-5", "-+5", "1.5", "12a", "2147483648", "-2147483649"}) {
            Digitar(Form(*e).edtIncrementoInicial(), ruim);
            QCOMPARE(roteiro->Ultimo(PromptRoteiro::Tipo::Erro),
                     QStringLiteral("'%1' não é um valor inteiro válido").arg(QLatin1String(ruim)));
            QCOMPARE(id->AutoIncrementStart, 4);
        }
        // An emptied box is reset to "1" on screen, while the stored start stays 4.
        Digitar(Form(*e).edtIncrementoInicial(), "");
        QCOMPARE(Form(*e).edtIncrementoInicial()->text(), QStringLiteral("1"));
        QCOMPARE(id->AutoIncrementStart, 4);
        // Blanks around the digits are dropped, so " 10 " stores 10.
        Digitar(Form(*e).edtIncrementoInicial(), " 10 ");
        QCOMPARE(id->AutoIncrementStart, 10);
        // A leading plus is accepted, and both 32-bit bounds are stored exactly.
        Digitar(Form(*e).edtIncrementoInicial(), "+2147483647");
        QCOMPARE(id->AutoIncrementStart, INT32_MAX);
        Digitar(Form(*e).edtIncrementoInicial(), "-2147483648");
        QCOMPARE(id->AutoIncrementStart, INT32_MIN);

        // "Ativo" with the counter ticked refreshes the start value from the database.
        e->Configuracoes().chkAtivo()->click();
        // This click turns the preview back on (on, off, on). With the counter ticked, the start
        // is read again from the database, which still gives 4 and overrides the INT32_MIN typed
        // just before.
        QCOMPARE(Form(*e).edtIncrementoInicial()->text(), QStringLiteral("4"));
        QCOMPARE(id->AutoIncrementStart, 4);

        // The next editor reads the setting when shown.
        auto outro = Editor("produtos");
        outro->show();
        QVERIFY(outro->Configuracoes().chkAtivo()->isChecked());
        // The errors shown above were expected, so the calls are cleared to keep cleanup quiet.
        roteiro->chamadas.clear();
    }

    // Configures nome and email, then moves between the rows to check that the form shows each
    // record as stored and that showing a record writes nothing back.
    void mostrarColunaIdaEVolta() {
        auto e = Editor("clientes");
        e->IrParaLinha(1);
        Escolher(Form(*e).cbxCategoria(), "Pessoas");
        Escolher(Form(*e).cbxMetodo(), "GerarNome");
        Form(*e).chkRemoverAcentos()->click();
        // "MAIÚSCULA" is entry 1 of the case combo, and the record keeps that index as Charcase.
        Escolher(Form(*e).cbxCharCase(), "MAIÚSCULA");
        Form(*e).cbxLista()->lineEdit()->setText("Ana, Bia");
        // The list is stored when Return is pressed in the combo's line edit.
        QTest::keyClick(Form(*e).cbxLista()->lineEdit(), Qt::Key_Return);
        QVERIFY(!Form(*e).grpFormato()->isHidden());
        e->IrParaLinha(3);
        Digitar(Form(*e).edtValorFixo(), "x@exemplo.com.br");
        e->IrParaLinha(5);
        // A DATE column hides the format group.
        QVERIFY(Form(*e).grpFormato()->isHidden());  // DATE: no format group

        const TCampoConfig* nome = e->Tabela().GetCampo("nome");
        const TCampoConfig* email = e->Tabela().GetCampo("email");
        const std::string nomeAntes = Json(*nome), emailAntes = Json(*email);
        QCOMPARE(QString::fromStdString(nome->Listagem), QStringLiteral("Ana, Bia"));
        QCOMPARE(nome->Charcase, 1);
        QVERIFY(nome->RemoverAcentos);

        e->IrParaLinha(1);
        QCOMPARE(Form(*e).cbxCategoria()->currentText(), QStringLiteral("Pessoas"));
        // The combo shows the readable name "Nome", while MetodoEscolhido returns the identifier
        // stored in the record.
        QCOMPARE(Form(*e).MetodoEscolhido(), QStringLiteral("GerarNome"));
        QCOMPARE(Form(*e).cbxMetodo()->currentText(), QStringLiteral("Nome"));
        QVERIFY(Form(*e).cbxMetodo()->isEnabled());
        QVERIFY(Form(*e).chkRemoverAcentos()->isChecked());
        QCOMPARE(Form(*e).cbxCharCase()->currentIndex(), 1);
        QCOMPARE(Form(*e).cbxLista()->currentText(), QStringLiteral("Ana, Bia"));
        // Controls that nome does not use are emptied, so values from email or from the counter do
        // not show through on this row.
        QVERIFY(Form(*e).edtValorFixo()->text().isEmpty());
        QVERIFY(!Form(*e).chkAutoIncremento()->isChecked() && !Form(*e).edtIncrementoInicial()->isEnabled());
        QVERIFY(Form(*e).edtIncrementoInicial()->text().isEmpty());
        QVERIFY(Form(*e).lblExemplo()->text().isEmpty());

        e->IrParaLinha(3);
        QCOMPARE(Form(*e).edtValorFixo()->text(), QStringLiteral("x@exemplo.com.br"));
        // email has only a fixed value, so the category is blank and the method combo holds only
        // its empty entry.
        QCOMPARE(Form(*e).cbxCategoria()->currentIndex(), 0);
        QCOMPARE(Form(*e).cbxMetodo()->count(), 1);
        QVERIFY(!Form(*e).cbxMetodo()->isEnabled());
        QVERIFY(!Form(*e).chkRemoverAcentos()->isChecked());
        QCOMPARE(Form(*e).cbxCharCase()->currentIndex(), 0);
        QVERIFY(Form(*e).cbxLista()->currentText().isEmpty());

        // Showing stores nothing.
        QCOMPARE(Json(*nome), nomeAntes);
        QCOMPARE(Json(*email), emailAntes);
    }

    // Saves, refuses to overwrite, clears, reloads, rejects a broken file, loads a template of
    // another table and refuses one sharing no column with this table.
    void templatesSalvarECarregar() {
        auto e = Editor("clientes");
        e->IrParaLinha(0);
        Form(*e).chkAutoIncremento()->click();
        e->IrParaLinha(1);
        Escolher(Form(*e).cbxCategoria(), "Documentos");
        // Entry 0 is the blank one, so entry 1 is the first method of the category.
        Escolher(Form(*e).cbxMetodo(), Form(*e).cbxMetodo()->itemText(1));
        const std::string idSalvo = Json(*e->Tabela().GetCampo("id"));
        const std::string nomeSalvo = Json(*e->Tabela().GetCampo("nome"));

        // Cancelled dialog: nothing happens.
        QVERIFY(e->SalvarTemplate());
        QCOMPARE(roteiro->Ultimo(PromptRoteiro::Tipo::ArquivoSalvar), QStringLiteral("Salvar Template"));

        // Given without an extension. The file written is expected to end in ".sqltpl".
        roteiro->arquivos.push_back(pasta.filePath("clientes"));
        QVERIFY(e->SalvarTemplate());
        QVERIFY(QFile::exists(pasta.filePath("clientes.sqltpl")));  // default extension
        QCOMPARE(e->Mensagem(), QStringLiteral("Template salvo: clientes.sqltpl"));
        // The completed name exists now: replacing it is asked for.
        QFile salvo(pasta.filePath("clientes.sqltpl"));
        QVERIFY(salvo.open(QIODevice::ReadOnly));
        const QByteArray conteudo = salvo.readAll();
        salvo.close();
        e->IrParaLinha(2);
        // cpf is changed before saving again, so a replaced file would differ from conteudo.
        Digitar(Form(*e).edtValorFixo(), "000");
        roteiro->arquivos.push_back(pasta.filePath("clientes"));
        QVERIFY(e->SalvarTemplate());
        QCOMPARE(roteiro->Ultimo(PromptRoteiro::Tipo::Confirmacao),
                 QStringLiteral("O arquivo clientes.sqltpl já existe. Deseja substituí-lo?"));
        QVERIFY(salvo.open(QIODevice::ReadOnly));
        // The file still holds the first save byte for byte, so the replacement did not happen.
        QCOMPARE(salvo.readAll(), conteudo);
        salvo.close();
        // The template starts with an empty table name and an empty record count, followed by the
        // array of column records.
        QVERIFY(conteudo.startsWith("{\"Tabela\":\"\",\"Operacao\":0,\"QtdRegistros\":\"\",\"Campos\":["));

        roteiro->confirmacoes.clear();
        // The handler queued here is given the confirmation box that LimparTodosOsCampos opens,
        // and answers it with "Sim".
        roteiro->dialogos.push_back([](QDialog& d) {
            auto& caixa = static_cast<QMessageBox&>(d);
            for (QAbstractButton* b : caixa.buttons())
                if (b->text() == "Sim") b->click();
        });
        QVERIFY(e->LimparTodosOsCampos());
        QVERIFY(!e->Tabela().GetCampo("id")->IsAutoIncrement);

        // Loading from row 4 sends the editor back to row 0, which then shows the loaded counter.
        e->IrParaLinha(4);
        roteiro->arquivos.push_back(pasta.filePath("clientes.sqltpl"));
        QVERIFY(e->CarregarTemplate());
        QCOMPARE(e->Mensagem(), QStringLiteral("Template carregado: clientes.sqltpl"));
        QCOMPARE(Json(*e->Tabela().GetCampo("id")), idSalvo);
        QCOMPARE(Json(*e->Tabela().GetCampo("nome")), nomeSalvo);
        QCOMPARE(e->LinhaAtual(), 0);
        QVERIFY(Form(*e).chkAutoIncremento()->isChecked());
        QCOMPARE(Parte(*e, "lblStatusContagem")->text(), QStringLiteral("Campos configurados: 2 de 11"));

        // A template that cannot be read: the error is shown and the model stays as it was.
        QFile ruim(pasta.filePath("ruim.sqltpl"));
        QVERIFY(ruim.open(QIODevice::WriteOnly));
        // Truncated JSON with no closing brace.
        ruim.write("{\"Tabela\":\"x\"");
        ruim.close();
        roteiro->arquivos.push_back(ruim.fileName());
        QVERIFY(!e->CarregarTemplate());
        QCOMPARE(roteiro->Ultimo(PromptRoteiro::Tipo::Erro),
                 QStringLiteral("Erro ao carregar template: Formato de arquivo inválido!"));
        // The message stays at the text set before reading, since the failed load never reaches
        // its success message.
        QCOMPARE(e->Mensagem(), QStringLiteral("Carregando template..."));
        QCOMPARE(int(e->Tabela().Campos.size()), 11);
        QCOMPARE(Json(*e->Tabela().GetCampo("nome")), nomeSalvo);

        // A template of another table: the fields this table lacks are named and dropped, the
        // rest is loaded; the columns the template lacks get unconfigured records; the
        // records follow this table's columns.
        auto p = Editor("produtos");
        // produtos.nome gets a fixed value. This is the one field the two tables share that will
        // arrive configured.
        p->IrParaLinha(1);
        Digitar(Form(*p).edtValorFixo(), "Caneca");
        p->IrParaLinha(4);  // preco: no such column in clientes
        Digitar(Form(*p).edtValorFixo(), "9,90");
        roteiro->arquivos.push_back(pasta.filePath("produtos.sqltpl"));
        QVERIFY(p->SalvarTemplate());
        roteiro->arquivos.push_back(pasta.filePath("produtos.sqltpl"));
        QVERIFY(e->CarregarTemplate());
        // The warning names every field of the template that clientes lacks, configured or not, in
        // produtos' order. categoria and marca were never configured and are still named.
        QCOMPARE(roteiro->Ultimo(PromptRoteiro::Tipo::Aviso),
                 QStringLiteral("O template produtos.sqltpl tem campos que a tabela clientes não tem: categoria, marca, "
                                "preco, estoque, descricao, criado_em. Esses campos foram ignorados; o restante da "
                                "configuração foi carregado."));
        QCOMPARE(e->Configuracoes().grdCampos()->model()->rowCount(), 11);
        QStringList nomes;
        for (const auto& c : e->Tabela().Campos) nomes << QString::fromStdString(c->Nome);
        QCOMPARE(nomes, kColunasClientes);
        QVERIFY(e->Tabela().GetCampo("preco") == nullptr);
        // Loading replaces instead of merging: id loses its counter and cpf is no longer
        // configured, leaving only nome, so 1 of 11.
        QCOMPARE(Parte(*e, "lblStatusContagem")->text(), QStringLiteral("Campos configurados: 1 de 11"));
        e->IrParaLinha(1);  // "nome" exists in both tables
        QCOMPARE(Form(*e).edtValorFixo()->text(), QStringLiteral("Caneca"));
        e->IrParaLinha(2);  // "cpf": not in the template, an unconfigured record that takes input
        QVERIFY(e->CampoAtual() != nullptr);
        QVERIFY(!e->CampoAtual()->Configurado());
        QVERIFY(Form(*e).edtValorFixo()->text().isEmpty());
        QCOMPARE(Form(*e).cbxCategoria()->currentIndex(), 0);
        // The empty record made for a column the template lacks takes input like any other record.
        Digitar(Form(*e).edtValorFixo(), "123");
        QCOMPARE(e->Tabela().GetCampo("cpf")->ValorPadrao, std::string("123"));
        QCOMPARE(Parte(*e, "lblStatusContagem")->text(), QStringLiteral("Campos configurados: 2 de 11"));
        QCOMPARE(roteiro->Quantidade(PromptRoteiro::Tipo::Erro), 1);  // the broken template only

        // A template without a single field of this table is refused: nothing changes.
        auto itens = Editor("itens_pedido");
        itens->IrParaLinha(2);
        Digitar(Form(*itens).edtValorFixo(), "3");
        roteiro->arquivos.push_back(pasta.filePath("itens_pedido.sqltpl"));
        QVERIFY(itens->SalvarTemplate());
        // Snapshot of the whole configuration to prove the refused load left it untouched.
        const std::string antes = e->Tabela().TextoTemplate();
        roteiro->arquivos.push_back(pasta.filePath("itens_pedido.sqltpl"));
        QVERIFY(!e->CarregarTemplate());
        QCOMPARE(roteiro->Ultimo(PromptRoteiro::Tipo::Erro),
                 QStringLiteral("Erro ao carregar template: o template itens_pedido.sqltpl não tem nenhum campo da "
                                "tabela clientes (campos: pedido_id, produto_id, quantidade, preco_unitario, desconto); "
                                "nada foi carregado."));
        QCOMPARE(e->Tabela().TextoTemplate(), antes);

        // Clearing all clears every record, also those matching no column here.
        roteiro->dialogos.push_back([](QDialog& d) {
            for (QAbstractButton* b : static_cast<QMessageBox&>(d).buttons())
                if (b->text() == "Sim") b->click();
        });
        QVERIFY(e->LimparTodosOsCampos());
        // Every record is cleared, including any record matching no column of this table.
        for (const auto& c : e->Tabela().Campos) QVERIFY(!c->Configurado() && c->ValorPadrao.empty());
        roteiro->chamadas.clear();
    }

    // "% nulos", "% inválidos" (documents with check digits only) and "Único" per column, and
    // "Registros coerentes" for the table: stored at once, named in the preview's comment
    // lines, saved in templates only when set, shown again when a template is loaded.
    void opcoesDosValores() {
        // "Ativo" is turned on first, so each option must show up in the preview as soon as it is
        // stored.
        auto e = Editor("clientes");
        e->show();
        e->Configuracoes().chkAtivo()->click();
        TFormularioCampo& f = Form(*e);
        e->IrParaLinha(4);  // telefone: accepts NULL
        Escolher(f.cbxCategoria(), "Pessoas");
        Escolher(f.cbxMetodo(), "GerarCelular");
        // GerarCelular produces no check digit, so the share of invalid values stays disabled.
        QVERIFY(!f.spnPercentualInvalidos()->isEnabled());  // a telephone has no check digit
        f.spnPercentualNulos()->setValue(12.5);
        QCOMPARE(e->Tabela().GetCampo("telefone")->PercentualNulos, 12.5);
        e->IrParaLinha(2);
        // The share of NULLs belongs to each record, so cpf shows 0 after telefone got 12.5.
        QCOMPARE(f.spnPercentualNulos()->value(), 0.0);  // each column its own
        Escolher(f.cbxCategoria(), "Documentos");
        Escolher(f.cbxMetodo(), "GerarCPF");
        QVERIFY(f.spnPercentualInvalidos()->isEnabled() && f.lblPercentualInvalidos()->isEnabled());
        f.spnPercentualInvalidos()->setValue(5);
        QVERIFY(f.chkUnico()->isChecked());  // a UNIQUE column: "Único" from the start
        const TCampoConfig& cpf = *e->Tabela().GetCampo("cpf");
        QCOMPARE(cpf.PercentualInvalidos, 5);
        QVERIFY(cpf.Unico);
        // The comment lines follow column order, cpf before telefone. Decimals are written with a
        // comma, 12,5.
        QVERIFY2(e->TextoPreview().contains("-- [ cpf ]  -> Fake ( Documentos.GerarCPF )  [único; % inválidos: 5]\r\n"
                                            "-- [ telefone ]  -> Fake ( Pessoas.GerarCelular )  [% nulos: 12,5]\r\n"),
                 qPrintable(e->TextoPreview()));
        // Another method without check digits: the share of invalid values goes.
        Escolher(f.cbxCategoria(), "Pessoas");
        Escolher(f.cbxMetodo(), "GerarNomeCompleto");
        QVERIFY(!f.spnPercentualInvalidos()->isEnabled());
        // Switching to a method without check digits disables the box and zeroes the stored share
        // at once.
        QCOMPARE(cpf.PercentualInvalidos, 0);
        Escolher(f.cbxCategoria(), "Documentos");
        Escolher(f.cbxMetodo(), "GerarCPF");
        // cpf is set back to GerarCPF with 5% invalid values for the template written next.
        f.spnPercentualInvalidos()->setValue(5);

        QVERIFY(!e->Configuracoes().chkRegistrosCoerentes()->isChecked());
        e->Configuracoes().chkRegistrosCoerentes()->click();
        QVERIFY(e->Tabela().RegistrosCoerentes);
        // The table-wide line comes before all column lines.
        QVERIFY2(e->TextoPreview().startsWith("-- Registros coerentes: "), qPrintable(e->TextoPreview()));

        roteiro->arquivos.push_back(pasta.filePath("opcoes"));
        QVERIFY(e->SalvarTemplate());
        QFile arquivo(pasta.filePath("opcoes.sqltpl"));
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        const auto json = nlohmann::json::parse(arquivo.readAll().toStdString());
        QCOMPARE(json["RegistrosCoerentes"].get<bool>(), true);
        // Campos follows column order: index 2 is cpf and index 4 is telefone.
        QCOMPARE(json["Campos"][4]["PercentualNulos"].get<double>(), 12.5);
        QCOMPARE(json["Campos"][2]["PercentualInvalidos"].get<int>(), 5);
        QCOMPARE(json["Campos"][2]["Unico"].get<bool>(), true);
        // Options left at their defaults are not written: telefone has no "Unico" key and email
        // has no "PercentualNulos" key.
        QVERIFY(!json["Campos"][4].contains("Unico") && !json["Campos"][3].contains("PercentualNulos"));

        // A second editor on the same table loads the file, and its form and template text must
        // match the first editor's.
        auto outro = Editor("clientes");
        outro->show();
        roteiro->arquivos.push_back(pasta.filePath("opcoes.sqltpl"));
        QVERIFY(outro->CarregarTemplate());
        QVERIFY(outro->Configuracoes().chkRegistrosCoerentes()->isChecked());
        outro->IrParaLinha(2);
        QCOMPARE(Form(*outro).spnPercentualInvalidos()->value(), 5);
        QVERIFY(Form(*outro).chkUnico()->isChecked() && Form(*outro).spnPercentualInvalidos()->isEnabled());
        outro->IrParaLinha(4);
        QCOMPARE(Form(*outro).spnPercentualNulos()->value(), 12.5);
        QVERIFY(!Form(*outro).chkUnico()->isChecked());
        QCOMPARE(outro->Tabela().TextoTemplate(), e->Tabela().TextoTemplate());
        QCOMPARE(roteiro->Quantidade(PromptRoteiro::Tipo::Erro), 0);
    }

    // The table's constraints on the form: one line per column (keys, NOT NULL, CHECK, FK),
    // "Único" ticked where a key of its own demands it, "% nulos" closed on NOT NULL columns.
    void restricoesDaColuna() {
        // Creates a table with a primary key, a foreign key, a NOT NULL with a CHECK, and a free
        // column. The table exists only in this test's copy of the database.
        dm.ExecutarScript("CREATE TABLE estoque (id INTEGER PRIMARY KEY, cliente_id INTEGER REFERENCES clientes (id), "
                          "qtd INTEGER NOT NULL CHECK (qtd > 0), nota VARCHAR(10));");
        auto e = Editor("estoque");
        e->show();
        TFormularioCampo& f = Form(*e);
        // Each case gives the row, the text of the constraint line, whether "Único" is ticked, and
        // whether "% nulos" can be used.
        const QList<std::tuple<int, QString, bool, bool>> casos = {
            // row, the line shown, "Único", "% nulos" open
            {0, "PK · NOT NULL", true, false},  // SQLite: an INTEGER PRIMARY KEY is never NULL
            {1, "FK → clientes.id · aceita NULL", false, true},
            {2, "NOT NULL · CHECK (qtd > 0)", false, false},
            {3, "aceita NULL", false, true},
        };
        for (const auto& [linha, texto, unico, nulos] : casos) {
            e->IrParaLinha(linha);
            QCOMPARE(f.lblRestricoes()->text(), texto);
            // The tooltip explains at least the first part of the line, the text before the first
            // " · ".
            QVERIFY(f.lblRestricoes()->toolTip().contains(texto.split(" · ").first()));
            QCOMPARE(f.chkUnico()->isChecked(), unico);
            QCOMPARE(f.spnPercentualNulos()->isEnabled(), nulos);
            // On a NOT NULL column the spin box is closed both by being disabled and by a maximum
            // of 0.
            QCOMPARE(f.spnPercentualNulos()->maximum(), nulos ? 100.0 : 0.0);
        }
        auto c = Editor("clientes");
        // Records get "Único" from the schema when they are built, before any row is visited: id
        // from its key, cpf and email from UNIQUE.
        for (const char* nome : {"id", "cpf", "email"}) QVERIFY2(c->Tabela().GetCampo(nome)->Unico, nome);
        for (const char* nome : {"nome", "telefone"}) QVERIFY2(!c->Tabela().GetCampo(nome)->Unico, nome);
        c->IrParaLinha(3);
        // Row 3 is email, a UNIQUE column that accepts NULL.
        QCOMPARE(Form(*c).lblRestricoes()->text(), QStringLiteral("ÚNICO · aceita NULL"));
        QCOMPARE(roteiro->Quantidade(PromptRoteiro::Tipo::Erro), 0);
    }

    // A share of NULLs on a NOT NULL column (from a template) can only go down, and
    // generation refuses it naming the column, leaving the "SQL" page as it was.
    void nulosEmColunaNotNull() {
        auto e = Editor("clientes");
        e->show();
        e->IrParaLinha(1);  // nome: NOT NULL
        Escolher(Form(*e).cbxCategoria(), "Pessoas");
        Escolher(Form(*e).cbxMetodo(), "GerarNomeCompleto");
        // Builds a record outside the editor from the editor's own template text, so a share the
        // form would never allow on a NOT NULL column can be loaded.
        TTabelaFake modelo;
        modelo.CarregarTemplateDeBytes(e->Tabela().TextoTemplate());
        modelo.GetCampo("nome")->PercentualNulos = 20;
        // The project name passed here is only a label for the load.
        QVERIFY(e->CarregarConfiguracao(modelo, QStringLiteral("projeto")));
        e->IrParaLinha(1);
        QDoubleSpinBox* nulos = Form(*e).spnPercentualNulos();
        QVERIFY(nulos->isEnabled());
        // The maximum rises to the loaded 20, so the value can be lowered but never raised.
        QCOMPARE(nulos->maximum(), 20.0);

        const QString antes = e->TextoSQL();
        // Generation is refused before anything is written. The error names the column and the "%
        // nulos" option.
        QVERIFY(!e->GerarSQLFinal(10, 0));
        QCOMPARE(roteiro->Ultimo(PromptRoteiro::Tipo::Erro),
                 QStringLiteral("A coluna nome é NOT NULL e não aceita nulos, mas \"% nulos\" está acima de 0. Ajuste "
                                "\"% nulos\" para 0 antes de gerar."));
        QCOMPARE(e->TextoSQL(), antes);
        QCOMPARE(e->Tabela().GetCampo("nome")->PercentualNulos, 20.0);  // nothing else changed

        // Lowering to 0 is stored at once, and generation then succeeds with no new error.
        nulos->setValue(0);
        QCOMPARE(e->Tabela().GetCampo("nome")->PercentualNulos, 0.0);
        QVERIFY(e->GerarSQLFinal(10, 0));
        QCOMPARE(roteiro->Quantidade(PromptRoteiro::Tipo::Erro), 1);
    }

    // 10,000 clients in one go: e-mail and CPF are UNIQUE, so "Único" is on without asking
    // and the server takes every row.
    void dezMilClientesComChavesUnicas() {
        // Uses a counter for id plus generated name, CPF and e-mail. CPF and e-mail are UNIQUE in
        // clientes, so each of their 10,000 values must differ from all the others and from the
        // three example rows.
        auto e = Editor("clientes");
        e->show();
        e->IrParaLinha(0);
        Form(*e).chkAutoIncremento()->click();
        const QList<std::tuple<int, const char*, const char*>> fontes = {
            {1, "Pessoas", "GerarNomeCompleto"}, {2, "Documentos", "GerarCPF"}, {3, "Pessoas", "GerarEmail"}};
        for (const auto& [linha, categoria, metodo] : fontes) {
            e->IrParaLinha(linha);
            Escolher(Form(*e).cbxCategoria(), QString::fromLatin1(categoria));
            Escolher(Form(*e).cbxMetodo(), QString::fromLatin1(metodo));
        }
        QVERIFY(e->GerarSQLFinal(10000, 0));
        QVERIFY2(e->ExecutarScript(), qPrintable(roteiro->Ultimo(PromptRoteiro::Tipo::Erro)));
        // The 3 example rows plus the 10,000 generated ones give 10,003.
        QCOMPARE(Contar("SELECT COUNT(*) FROM clientes"), 10003);
        // The distinct count includes the three example e-mails, so no generated e-mail repeats
        // any existing one.
        QCOMPARE(Contar("SELECT COUNT(DISTINCT email) FROM clientes"), 10003);
        QCOMPARE(roteiro->Quantidade(PromptRoteiro::Tipo::Erro), 0);
    }

    // Covers clearing the current column, the confirmation before clearing all, and the script
    // generated after everything is cleared.
    void limpar() {
        auto e = Editor("clientes");
        e->IrParaLinha(1);
        Escolher(Form(*e).cbxCategoria(), "Pessoas");
        Escolher(Form(*e).cbxMetodo(), "GerarNome");
        e->IrParaLinha(3);
        Digitar(Form(*e).edtValorFixo(), "a@b.c");
        e->IrParaLinha(1);
        // nome (method) and email (fixed value) are configured.
        QCOMPARE(Parte(*e, "lblStatusContagem")->text(), QStringLiteral("Campos configurados: 2 de 11"));

        // The current column: record and controls cleared; it no longer counts.
        QVERIFY(e->LimparCampoAtual());
        const TCampoConfig* nome = e->Tabela().GetCampo("nome");
        QVERIFY(nome->Categoria.empty() && nome->CategoriaID == 0 && nome->MetodoID == 0);
        QVERIFY(!nome->Configurado());
        QCOMPARE(Form(*e).cbxCategoria()->currentIndex(), 0);
        // The category combo still holds all its entries and only goes back to the blank one.
        QCOMPARE(Form(*e).cbxCategoria()->count(), 16);
        QCOMPARE(Parte(*e, "lblStatusContagem")->text(), QStringLiteral("Campos configurados: 1 de 11"));

        // All columns: asks first, No is the default; "Não" keeps everything.
        QString titulo, texto;
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        QString padrao;
        // Records the box's title, text, icon and default button, then answers "Não".
        roteiro->dialogos.push_back([&](QDialog& d) {
            auto& caixa = static_cast<QMessageBox&>(d);
            titulo = caixa.windowTitle();
            texto = caixa.text();
            icone = caixa.icon();
            padrao = caixa.defaultButton() ? caixa.defaultButton()->text() : QString();
            for (QAbstractButton* b : caixa.buttons())
                if (b->text() == "Não") b->click();
        });
        QVERIFY(e->LimparTodosOsCampos());
        QCOMPARE(titulo, QStringLiteral("Atenção"));
        QCOMPARE(texto, QStringLiteral("Deseja realmente limpar TODAS as configurações de TODOS os campos?"));
        QCOMPARE(icone, QMessageBox::Critical);
        QCOMPARE(padrao, QStringLiteral("Não"));
        QCOMPARE(QString::fromStdString(e->Tabela().GetCampo("email")->ValorPadrao), QStringLiteral("a@b.c"));

        // Closing the dialog without an answer keeps everything too.
        QVERIFY(e->LimparTodosOsCampos());
        QVERIFY(e->Tabela().GetCampo("email")->Configurado());

        roteiro->dialogos.push_back([](QDialog& d) {
            for (QAbstractButton* b : static_cast<QMessageBox&>(d).buttons())
                if (b->text() == "Sim") b->click();
        });
        // Clearing all from row 3 sends the editor back to row 0.
        e->IrParaLinha(3);
        QVERIFY(e->LimparTodosOsCampos());
        QVERIFY(e->Tabela().GetCampo("email")->ValorPadrao.empty());
        for (const auto& c : e->Tabela().Campos) QVERIFY(!c->Configurado());
        QCOMPARE(e->LinhaAtual(), 0);
        QCOMPARE(Parte(*e, "lblStatusContagem")->text(), QStringLiteral("Campos configurados: 0 de 11"));
        QVERIFY(Form(*e).edtValorFixo()->text().isEmpty());

        // Nothing configured any more: the final script says so.
        QVERIFY(e->GerarSQLFinal(5, 0));
        QCOMPARE(e->TextoSQL(), QStringLiteral("Nenhum campo configurado para gerar o SQL.\r\n"));
        // With nothing to generate, the editor stays on the "Configurações" page instead of
        // switching to "SQL".
        QCOMPARE(e->PaginaAtual(), 0);
    }

    // Generates 100 rows for id, nome and uf, runs them with the "Dados" page already open, and
    // checks that page refreshes on its own.
    void gerarExecutarEVerNosDados() {
        auto e = Editor("clientes");
        e->show();
        e->IrParaLinha(0);
        Form(*e).chkAutoIncremento()->click();
        e->IrParaLinha(1);
        Escolher(Form(*e).cbxCategoria(), "Pessoas");
        Escolher(Form(*e).cbxMetodo(), "GerarNomeCompleto");
        e->IrParaLinha(7);
        // uf takes its values from the typed list SP, RJ and MG.
        Form(*e).cbxLista()->lineEdit()->setText("SP,RJ,MG");
        QTest::keyClick(Form(*e).cbxLista()->lineEdit(), Qt::Key_Return);

        QVERIFY(e->AbrirTabela());  // open while the script runs: refreshed afterwards
        QCOMPARE(e->Dados().QuantidadeRegistros(), 3);
        QVERIFY(e->GerarSQLFinal(100, 0));
        const QStringList linhas = e->TextoSQL().split("\r\n");
        // Each INSERT takes two lines, 100 × 2 = 200. The trailing CRLF adds one empty element
        // when split, giving 201.
        QCOMPARE(linhas.size(), 201);  // two lines per statement and the final line end
        QVERIFY(linhas.last().isEmpty());
        // The header names only the configured columns, id, nome and uf, in column order.
        QCOMPARE(linhas[0], QStringLiteral("INSERT INTO clientes (id, nome, uf) "));
        QVERIFY2(linhas[1].startsWith(" VALUES (4, '"), qPrintable(linhas[1]));
        QVERIFY(linhas[1].endsWith("');"));
        // Element 199 is the VALUES line of the 100th statement, so its id is 4 + 99 = 103.
        QVERIFY(linhas[199].startsWith(" VALUES (103, '"));
        QCOMPARE(e->PaginaAtual(), 2);
        QCOMPARE(Parte(*e, "lblStatusModo")->text(), QStringLiteral("Modo: Visualização SQL"));
        // The progress bar is hidden again once generation ends.
        QVERIFY(Parte<QProgressBar>(*e, "pbProgresso")->isHidden());

        QVERIFY(e->ExecutarScript());
        // After a successful run, the SQL page shows only the success line.
        QCOMPARE(e->TextoSQL(), QStringLiteral("-- Script executado com sucesso!"));
        // The progress dialog remains a child of the editor after the run.
        auto* dialogo = e->findChild<QProgressDialog*>();
        QVERIFY(dialogo);
        QCOMPARE(dialogo->windowTitle(), QStringLiteral("Executando scripts para tabela: clientes"));
        // The 3 example rows plus the 100 new ones give 103.
        QCOMPARE(Contar("SELECT COUNT(*) FROM clientes"), 103);
        // Every uf value comes from the typed list.
        QCOMPARE(Contar("SELECT COUNT(*) FROM clientes WHERE uf NOT IN ('SP','RJ','MG')"), 0);
        // The page opened before the run now shows 103 records without being opened again.
        QCOMPARE(e->Dados().QuantidadeRegistros(), 103);

        e->MostrarPagina(1);
        QVERIFY(e->AbrirTabela());
        QCOMPARE(e->Dados().QuantidadeRegistros(), 103);
        QCOMPARE(e->Dados().Modelo()->columnCount(), 11);
        QCOMPARE(e->Dados().lblInformacao()->text(), QStringLiteral("Registro 1 de 103"));
        QCOMPARE(roteiro->Quantidade(PromptRoteiro::Tipo::Erro), 0);
    }

    // The first statement succeeds, and the second repeats id 1, which is already in the example
    // rows.
    void execucaoComErroDesfazTudoEMantemOScript() {
        auto e = Editor("clientes");
        const QString script = QStringLiteral(
            "INSERT INTO clientes (id, nome) VALUES (50, 'Primeiro');\r\n"
            "INSERT INTO clientes (id, nome) VALUES (1, 'Repetido');\r\n");
        e->SQL().edtSQL()->setText(script);
        QVERIFY(!e->ExecutarScript());
        const QString erro = roteiro->Ultimo(PromptRoteiro::Tipo::Erro);
        // Statements are counted from 1, and the error names the failing one.
        QVERIFY2(erro.contains("comando 2") && erro.contains("UNIQUE constraint failed"), qPrintable(erro));
        // The reason in Portuguese first, the server's own words after it.
        QVERIFY2(erro.contains("um valor repetido viola uma chave primária ou única da tabela. Detalhe: UNIQUE "
                               "constraint failed"),
                 qPrintable(erro));
        QCOMPARE(e->TextoSQL(), script);
        // Even the statement that succeeded was undone.
        QCOMPARE(Contar("SELECT COUNT(*) FROM clientes WHERE id = 50"), 0);  // rolled back

        // Without a connection the script stays too.
        dm.Desconectar();
        QVERIFY(!e->ExecutarScript());
        QCOMPARE(e->TextoSQL(), script);
        QVERIFY(!e->AbrirTabela());
        // Three errors: the repeated key, running without a connection, and opening the table
        // without a connection.
        QCOMPARE(roteiro->Quantidade(PromptRoteiro::Tipo::Erro), 3);
        roteiro->chamadas.clear();
    }

    // The tab closed while the script is being generated: the generation stops quietly.
    void janelaDestruidaDuranteAGeracao() {
        // Released so the unique_ptr does not delete the editor a second time. The zero-delay
        // timer can only fire inside GerarSQLFinal if that call processes events, and the test
        // depends on exactly that to delete the editor mid-generation.
        TFormTableEditor* e = Editor("clientes").release();
        e->IrParaLinha(1);
        Digitar(Form(*e).edtValorFixo(), "x");
        QPointer<TFormTableEditor> vivo(e);
        QTimer::singleShot(0, [e] { delete e; });
        QVERIFY(!e->GerarSQLFinal(10000, 0));
        // The editor was deleted while the call ran, and the call still returned false without
        // showing an error.
        QVERIFY(vivo.isNull());
        QCOMPARE(roteiro->Quantidade(PromptRoteiro::Tipo::Erro), 0);
    }

    // "Cancelar" in the progress dialog: everything is rolled back, the script stays, and the
    // dialog goes away.
    void execucaoCanceladaDesfazTudo() {
        auto e = Editor("clientes");
        QString script;
        // 200 statements with ids 100 to 299, none of them clashing with the example rows.
        for (int id = 100; id < 300; ++id)
            script += QStringLiteral("INSERT INTO clientes (id, nome) VALUES (%1, 'x');\r\n").arg(id);
        e->SQL().edtSQL()->setText(script);
        // Fires once ExecutarScript processes events, finds the progress dialog by type and
        // cancels it.
        QTimer::singleShot(0, e.get(), [&e] {
            auto* dialogo = e->findChild<QProgressDialog*>();
            QVERIFY(dialogo);
            dialogo->cancel();
        });
        QVERIFY(!e->ExecutarScript());
        QVERIFY2(roteiro->Ultimo(PromptRoteiro::Tipo::Erro).startsWith("Execução do script cancelada no comando "),
                 qPrintable(roteiro->Ultimo(PromptRoteiro::Tipo::Erro)));
        QCOMPARE(e->TextoSQL(), script);
        // All rows inserted before the cancel were undone, leaving the 3 example rows.
        QCOMPARE(Contar("SELECT COUNT(*) FROM clientes"), 3);
        QVERIFY(e->findChild<QProgressDialog*>()->isHidden());
        QVERIFY(!e->findChild<QProgressDialog*>()->wasCanceled());  // reset for the next run
        roteiro->chamadas.clear();
    }

    // The tab closed while the script runs: the execution stops quietly and is rolled back.
    void janelaDestruidaDuranteAExecucao() {
        // Same arrangement as the generation case, this time deleting the editor while the script
        // runs.
        TFormTableEditor* e = Editor("clientes").release();
        QString script;
        for (int id = 100; id < 300; ++id)
            script += QStringLiteral("INSERT INTO clientes (id, nome) VALUES (%1, 'x');\r\n").arg(id);
        e->SQL().edtSQL()->setText(script);
        QPointer<TFormTableEditor> vivo(e);
        QTimer::singleShot(0, [e] { delete e; });
        QVERIFY(!e->ExecutarScript());
        QVERIFY(vivo.isNull());
        // Deleting the editor mid-run leaves only the example rows.
        QCOMPARE(Contar("SELECT COUNT(*) FROM clientes"), 3);
        QCOMPARE(roteiro->Quantidade(PromptRoteiro::Tipo::Erro), 0);
    }

    // Exercises the navigator buttons, inserting, cancelling an edit, deleting with a
    // confirmation, a refused save and reopening after a schema change.
    void dadosNavegador() {
        auto e = Editor("clientes");
        e->show();
        TGradeDados* g = &e->Dados();
        // Before the table is opened, nothing can be inserted.
        QVERIFY(!g->btnInserir()->isEnabled());  // not open yet
        QVERIFY(e->AbrirTabela());
        QCOMPARE(g->lblInformacao()->text(), QStringLiteral("Registro 1 de 3"));
        // On the first record "Primeiro" is disabled while "Próximo" is not.
        QVERIFY(!g->btnPrimeiro()->isEnabled() && g->btnProximo()->isEnabled());
        g->btnProximo()->click();
        QCOMPARE(g->lblInformacao()->text(), QStringLiteral("Registro 2 de 3"));
        g->btnUltimo()->click();
        QCOMPARE(g->lblInformacao()->text(), QStringLiteral("Registro 3 de 3"));
        QVERIFY(!g->btnProximo()->isEnabled());
        g->btnAnterior()->click();
        // RegistroAtual counts from 0, while the label counts from 1.
        QCOMPARE(g->RegistroAtual(), 1);
        g->btnPrimeiro()->click();
        QCOMPARE(g->RegistroAtual(), 0);

        // Insert and save.
        g->btnInserir()->click();
        // The new row goes right after the current one: from record 1 of 3, it becomes record 2 of
        // 4.
        QCOMPARE(g->lblInformacao()->text(), QStringLiteral("Registro 2 de 4"));
        QSqlTableModel* m = g->Modelo();
        const int linha = g->RegistroAtual();
        // id 10 is free in the example rows.
        QVERIFY(m->setData(m->index(linha, m->fieldIndex("id")), 10));
        QVERIFY(m->setData(m->index(linha, m->fieldIndex("nome")), QStringLiteral("Zé Novo")));
        QVERIFY(g->btnSalvar()->isEnabled() && g->btnCancelar()->isEnabled());
        g->btnSalvar()->click();
        QCOMPARE(Contar("SELECT COUNT(*) FROM clientes WHERE id = 10 AND nome = 'Zé Novo'"), 1);
        // After a successful save, nothing is pending and "Salvar" is disabled.
        QVERIFY(!g->btnSalvar()->isEnabled());

        // An edit cancelled goes back.
        g->btnPrimeiro()->click();
        QVERIFY(m->setData(m->index(0, m->fieldIndex("cidade")), QStringLiteral("Outra")));
        g->btnCancelar()->click();
        // Cancel restores the value read from the example row.
        QCOMPARE(m->index(0, m->fieldIndex("cidade")).data().toString(), QStringLiteral("São Paulo"));

        // Delete asks first.
        g->btnUltimo()->click();
        const int id = m->index(g->RegistroAtual(), m->fieldIndex("id")).data().toInt();
        // A refused confirmation leaves the record count at 4.
        roteiro->confirmacoes = {false};
        g->btnExcluir()->click();
        QCOMPARE(g->QuantidadeRegistros(), 4);
        roteiro->confirmacoes = {true};
        g->btnExcluir()->click();
        QCOMPARE(g->QuantidadeRegistros(), 3);
        QCOMPARE(Contar(QStringLiteral("SELECT COUNT(*) FROM clientes WHERE id = %1").arg(id)), 0);
        QCOMPARE(roteiro->Ultimo(PromptRoteiro::Tipo::Confirmacao),
                 QStringLiteral("Deseja realmente excluir o registro?"));

        // A save the server refuses: the error is shown, the edit stays pending.
        g->btnPrimeiro()->click();
        // id 2 already belongs to another row, so the server refuses the save.
        QVERIFY(m->setData(m->index(0, m->fieldIndex("id")), 2));
        g->btnSalvar()->click();
        QVERIFY(roteiro->Ultimo(PromptRoteiro::Tipo::Erro).startsWith("Não foi possível salvar os dados: "));
        QVERIFY(g->AlteracoesPendentes());
        // The refused change is dropped so that later steps start clean.
        g->btnCancelar()->click();

        // Reopening rebuilds the columns from the table as it is now.
        dm.ExecutarScript("ALTER TABLE clientes ADD COLUMN apelido VARCHAR(20);");
        QVERIFY(e->AbrirTabela());
        // Reopening picks up the added column: 11 + 1 = 12.
        QCOMPARE(g->Modelo()->columnCount(), 12);
        QCOMPARE(roteiro->Quantidade(PromptRoteiro::Tipo::Erro), 1);
        roteiro->chamadas.clear();
    }

    // The remembered list is stored beside the settings file whatever the current folder is, and
    // it is shared by editors of any table.
    void listaLembradaAoLadoDasConfiguracoes() {
        const QString outraPasta = pasta.filePath("outra");
        QDir().mkpath(outraPasta);
        const QString anterior = QDir::currentPath();
        // Moves the current folder to an unrelated one, so a list written relative to it would
        // land in the wrong place.
        QDir::setCurrent(outraPasta);  // the current folder does not matter
        {
            auto e = Editor("clientes");
            QCOMPARE(e->ArquivoListaMRU(), pasta.filePath("cfg/list.mru"));
            e->IrParaLinha(1);
            Form(*e).cbxLista()->lineEdit()->setText("Branco, Azul");
            QTest::keyClick(Form(*e).cbxLista()->lineEdit(), Qt::Key_Return);
            QFile f(e->ArquivoListaMRU());
            QVERIFY(f.open(QIODevice::ReadOnly));
            // Plain ASCII text is written without a byte-order mark, one entry per line, each
            // ending in CRLF.
            QCOMPARE(f.readAll(), QByteArray("Branco, Azul\r\n"));
            f.close();
            QCOMPARE(QString::fromStdString(e->Tabela().GetCampo("nome")->Listagem), QStringLiteral("Branco, Azul"));

            // Text beyond Windows-1252 is kept: UTF-8 with a byte-order mark.
            e->IrParaLinha(2);
            Form(*e).cbxLista()->lineEdit()->setText(QStringLiteral("Ação → ✓"));
            QTest::keyClick(Form(*e).cbxLista()->lineEdit(), Qt::Key_Return);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // The newest entry comes first.
            QCOMPARE(f.readAll(), QByteArray("\xEF\xBB\xBF") + QStringLiteral("Ação → ✓\r\nBranco, Azul\r\n").toUtf8());
        }
        QVERIFY(!QFile::exists(pasta.filePath("outra/list.mru")));
        // An editor of another table reads the same list.
        auto novo = Editor("produtos");
        QCOMPARE(Itens(Form(*novo).cbxLista()),
                 (QStringList{QStringLiteral("Ação → ✓"), QStringLiteral("Branco, Azul")}));
        // The remembered entries are offered but none is preselected.
        QVERIFY(Form(*novo).cbxLista()->currentText().isEmpty());
        QDir::setCurrent(anterior);
        // Moves "b" to the front, drops its earlier place and cuts to 2 entries: {a, b, c} gives
        // {b, a}.
        QCOMPARE(LembrarEntrada({"a", "b", "c"}, "b", 2), (QStringList{"b", "a"}));
    }

    // Renders the three pages; TESSARINE_CAPTURAS=<folder> keeps them as PNG files.
    // The catalog reads as Portuguese on screen; the record, and so templates and projects,
    // keep the identifiers.
    void catalogoComNomesLegiveis() {
        // The combos show readable Portuguese names, while the record and the template keep the
        // catalog identifiers.
        auto e = Editor("clientes");
        e->IrParaLinha(6);  // cidade
        const QStringList categorias = Itens(Form(*e).cbxCategoria());
        for (const char* nome : {"Acadêmicos", "E-commerce", "Endereço", "Finanças", "Geográfico", "Redes Sociais",
                                 "Saúde", "Veículos"})
            QVERIFY2(categorias.contains(QString::fromUtf8(nome)), nome);
        Escolher(Form(*e).cbxCategoria(), "Endereço");
        // The method list of "Endereço" uses readable names, including ones with parentheses.
        QVERIFY(Itens(Form(*e).cbxMetodo()).contains(QStringLiteral("Código do município (IBGE)")));
        Escolher(Form(*e).cbxMetodo(), "Cidade");
        const TCampoConfig* cidade = e->Tabela().GetCampo("cidade");
        QCOMPARE(QString::fromStdString(cidade->Categoria), QStringLiteral("Endereco"));
        QCOMPARE(QString::fromStdString(cidade->Metodo), QStringLiteral("GerarCidade"));
        const QString modelo = QString::fromStdString(e->Tabela().TextoTemplate());
        // The template text holds the identifiers only. The accented display name never reaches
        // it.
        QVERIFY(modelo.contains("\"Endereco\"") && modelo.contains("\"GerarCidade\"") && !modelo.contains("Endereço"));
        // Leaving the row and coming back shows the readable names again, mapped from the stored
        // identifiers.
        e->IrParaLinha(0);
        e->IrParaLinha(6);
        QCOMPARE(Form(*e).cbxCategoria()->currentText(), QStringLiteral("Endereço"));
        QCOMPARE(Form(*e).cbxMetodo()->currentText(), QStringLiteral("Cidade"));

        // The empty category takes the method away from the column at once.
        e->Configuracoes().chkAtivo()->click();
        // cidade shows in the preview while it still has a method.
        QVERIFY(e->TextoPreview().contains("cidade"));
        // Choosing the blank category clears the category, the method and both IDs at once, and
        // the preview drops the column.
        Escolher(Form(*e).cbxCategoria(), "");
        QCOMPARE(cidade->CategoriaID, 0);
        QCOMPARE(cidade->MetodoID, 0);
        QVERIFY(cidade->Metodo.empty() && cidade->Categoria.empty());
        QVERIFY(!cidade->Configurado());
        QVERIFY2(!e->TextoPreview().contains("cidade"), qPrintable(e->TextoPreview()));
        QCOMPARE(roteiro->Quantidade(PromptRoteiro::Tipo::Erro), 0);
    }

    // Each row pairs a method identifier with the readable name expected for it: accents,
    // acronyms, the word "de", abbreviations, acronym order and digits.
    void nomesDoCatalogo_data() {
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<QString>("nome");
        QTest::newRow("acento") << "GerarProfissao" << "Profissão";
        QTest::newRow("sigla") << "GerarCPF" << "CPF";
        QTest::newRow("adjetivo") << "GerarNomeCompleto" << "Nome completo";
        QTest::newRow("com de") << "GerarDataNascimento" << "Data de nascimento";
        QTest::newRow("abreviado") << "GerarCodReserva" << "Código de reserva";
        QTest::newRow("sigla e palavra") << "GerarMIMEType" << "Tipo MIME";
        QTest::newRow("sigla com dígitos") << "GerarEAN13" << "EAN13";
        QTest::newRow("e-mail") << "GerarEmail" << "E-mail";
        QTest::newRow("sigla depois") << "GerarCodigoQR" << "Código QR";
        // An empty identifier gives an empty name.
        QTest::newRow("vazio") << "" << "";
    }
    void nomesDoCatalogo() {
        QFETCH(QString, metodo);
        QFETCH(QString, nome);
        // Checks one row of the table above.
        QCOMPARE(NomeMetodoLegivel(metodo.toStdString()), nome);
    }

    // Every method of the catalog gets such a name: without "Gerar", without words glued
    // together, and no two alike in one category (the user could not tell them apart).
    void todosOsMetodosComNomeLegivel() {
        // Matches a lowercase letter, accented ones included, followed by an uppercase letter, the
        // sign of two words glued together. "EAN13" and "Tipo MIME" do not match.
        const QRegularExpression colado(QStringLiteral("[a-zà-ÿ][A-Z]"));
        for (const TCategoriaCatalogo& c : CategoriasCatalogo()) {
            const QString categoria = NomeCategoriaLegivel(c.Nome);
            QVERIFY2(!categoria.isEmpty() && !colado.match(categoria).hasMatch(), qPrintable(categoria));
            // Duplicates are checked within each category, not across categories.
            QSet<QString> vistos;
            for (const TMetodoCatalogo& m : c.Metodos) {
                const QString nome = NomeMetodoLegivel(m.Nome);
                // Names the category, the identifier and the readable name in the failure text.
                const QString onde = categoria + ": " + QString::fromUtf8(m.Nome.data(), m.Nome.size()) + " -> " + nome;
                QVERIFY2(!nome.isEmpty() && !nome.startsWith("Gerar") && !colado.match(nome).hasMatch(), qPrintable(onde));
                QVERIFY2(!vistos.contains(nome), qPrintable(onde));
                vistos.insert(nome);
            }
        }
    }

    // A list typed for a column that a method fills would never be used: the user chooses.
    void listaDigitadaSobMetodo() {
        // Typing a list for a column that already has a method asks whether to drop the method.
        // The answer decides which of the two fills the column.
        auto e = Editor("clientes");
        e->IrParaLinha(1);  // nome
        Escolher(Form(*e).cbxCategoria(), "Pessoas");
        Escolher(Form(*e).cbxMetodo(), "GerarNome");
        const TCampoConfig* nome = e->Tabela().GetCampo("nome");
        QLineEdit* lista = Form(*e).cbxLista()->lineEdit();

        // "Não": the method stays, the list is kept for later, and the user is told it does nothing.
        roteiro->confirmacoes.push_back(false);
        Digitar(lista, "Ana, Bia");
        QCOMPARE(roteiro->Quantidade(PromptRoteiro::Tipo::Confirmacao), 1);
        QVERIFY2(roteiro->Ultimo(PromptRoteiro::Tipo::Confirmacao).contains("o método Nome (Pessoas)"),
                 qPrintable(roteiro->Ultimo(PromptRoteiro::Tipo::Confirmacao)));
        QCOMPARE(QString::fromStdString(nome->Metodo), QStringLiteral("GerarNome"));
        QCOMPARE(QString::fromStdString(nome->Listagem), QStringLiteral("Ana, Bia"));
        // The message names the method by its readable name.
        QVERIFY2(e->Mensagem().contains("sem efeito enquanto a coluna usar o método Nome"), qPrintable(e->Mensagem()));

        // "Sim": the method goes; the list is what fills the column.
        roteiro->confirmacoes.push_back(true);
        Digitar(lista, "Carla, Duda");
        QCOMPARE(roteiro->Quantidade(PromptRoteiro::Tipo::Confirmacao), 2);
        QCOMPARE(nome->MetodoID, 0);
        QCOMPARE(Form(*e).cbxCategoria()->currentIndex(), 0);
        QCOMPARE(QString::fromStdString(nome->Listagem), QStringLiteral("Carla, Duda"));
        // Six rows drawn from the list, so the two names appear 6 times in total.
        QVERIFY(e->GerarSQLFinal(6, 0));
        const QString script = e->TextoSQL();
        QCOMPARE(script.count("'Carla'") + script.count("'Duda'"), 6);

        // Nothing comes before the list now: no question.
        Digitar(lista, "Eva");
        QCOMPARE(roteiro->Quantidade(PromptRoteiro::Tipo::Confirmacao), 2);
        QCOMPARE(QString::fromStdString(nome->Listagem), QStringLiteral("Eva"));
        QCOMPARE(roteiro->Quantidade(PromptRoteiro::Tipo::Erro), 0);
    }

    // "Dados" says how to see the rows until they are read, whatever ran before; a table
    // dropped behind its back gives a Portuguese reason before the server's words.
    void dadosAntesDeAbrirEComTabelaExcluida() {
        // Running a script leaves the "Dados" page unread. Only "Abrir Tabela" loads the rows.
        auto e = Editor("clientes");
        TGradeDados& g = e->Dados();
        const QString naoLidos = QStringLiteral("Registros não carregados: use \"Abrir Tabela\" para vê-los");
        QCOMPARE(g.lblInformacao()->text(), naoLidos);
        // One new row, id 50, which the label counts only after the table is opened: 3 + 1 = 4.
        e->SQL().edtSQL()->setText(QStringLiteral("INSERT INTO clientes (id, nome) VALUES (50, 'Novo');\r\n"));
        QVERIFY(e->ExecutarScript());
        QCOMPARE(g.lblInformacao()->text(), naoLidos);
        QVERIFY(e->AbrirTabela());
        QCOMPARE(g.lblInformacao()->text(), QStringLiteral("Registro 1 de 4"));

        // sem_chave is created empty, hence the no-records text.
        auto vazia = Editor("sem_chave");
        QVERIFY(vazia->AbrirTabela());
        QCOMPARE(vazia->Dados().lblInformacao()->text(), QStringLiteral("Nenhum registro na tabela"));
        // The table is dropped behind the editor's back, through the connection directly.
        QVERIFY(QSqlQuery(dm.Conexao()).exec("DROP TABLE sem_chave"));
        // Refreshing a page whose table is gone shows the Portuguese reason, then the server's own
        // words after "Detalhe:".
        vazia->Dados().btnAtualizar()->click();
        const QString erro = roteiro->Ultimo(PromptRoteiro::Tipo::Erro);
        QVERIFY2(erro.startsWith("Não foi possível atualizar os dados: a tabela não existe no banco (pode ter sido "
                                 "excluída ou renomeada). Detalhe: no such table: sem_chave"),
                 qPrintable(erro));
    }

    // The servers' usual messages get their Portuguese reason; others stay as the server
    // wrote them.
    void motivoDosErrosDoServidor_data() {
        // Each row gives the server's text, its error code (possibly empty) and the start expected
        // in the explanation.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("inicio");
        const QString perdida = "a conexão com o servidor foi perdida";
        QTest::newRow("PostgreSQL parado") << "server closed the connection unexpectedly" << "" << perdida;
        QTest::newRow("MariaDB parado") << "MySQL server has gone away" << "2006" << perdida;
        QTest::newRow("SQLite sem tabela") << "no such table: t" << "1" << "a tabela não existe no banco";
        QTest::newRow("PostgreSQL sem tabela") << "relation \"t\" does not exist" << "42P01"
                                               << "a tabela não existe no banco";
        QTest::newRow("MariaDB sem tabela") << "Table 'loja.t' doesn't exist" << "1146" << "a tabela não existe no banco";
        QTest::newRow("PostgreSQL sem coluna") << "column \"x\" of relation \"t\" does not exist" << "42703"
                                               << "uma coluna não existe na tabela";
        QTest::newRow("NOT NULL") << "NOT NULL constraint failed: t.x" << "19" << "uma coluna obrigatória (NOT NULL)";
        QTest::newRow("chave estrangeira") << "Cannot add or update a child row: a foreign key constraint fails"
                                           << "1452" << "um valor viola uma chave estrangeira";
        // An unknown message gets no reason and is returned as the server wrote it.
        QTest::newRow("desconhecido") << "near \"SELEC\": syntax error" << "1" << "near \"SELEC\": syntax error";
    }
    void motivoDosErrosDoServidor() {
        QFETCH(QString, texto);
        QFETCH(QString, codigo);
        QFETCH(QString, inicio);
        // Builds the error with an empty driver text, the server text as the database text, and
        // the code as the native error code.
        const QSqlError erro(QString(), texto, QSqlError::StatementError, codigo);
        const QString explicado = QString::fromStdString(ExplicarErroServidor(erro));
        // The explanation starts with the reason and still contains the server's full text.
        QVERIFY2(explicado.startsWith(inicio), qPrintable(explicado));
        QVERIFY2(explicado.contains(texto), qPrintable(explicado));
    }

    // Fills all three pages with content before grabbing them.
    void capturas() {
        auto e = Editor("clientes");
        e->show();
        e->IrParaLinha(0);
        Form(*e).chkAutoIncremento()->click();
        e->IrParaLinha(1);
        Escolher(Form(*e).cbxCategoria(), "Pessoas");
        Escolher(Form(*e).cbxMetodo(), "GerarNomeCompleto");
        Form(*e).chkRemoverAcentos()->click();
        e->Configuracoes().chkAtivo()->click();
        QVERIFY(e->GerarSQLFinal(20, 0));
        QVERIFY(e->AbrirTabela());
        // With the variable unset or empty, the images are grabbed and checked but not saved.
        const QString destino = qEnvironmentVariable("TESSARINE_CAPTURAS");
        const char* nomes[] = {"editor_configuracoes.png", "editor_dados.png", "editor_sql.png"};
        for (int p = 0; p < 3; ++p) {
            e->MostrarPagina(p);
            // Lets the page switch paint before grab().
            QApplication::processEvents();
            const QImage imagem = e->grab().toImage();
            // The grab covers the whole editor, 1280×720 as set by Editor.
            QCOMPARE(imagem.size(), e->size());
            if (!destino.isEmpty()) QVERIFY(imagem.save(QDir(destino).filePath(nomes[p])));
        }
        QCOMPARE(roteiro->Quantidade(PromptRoteiro::Tipo::Erro), 0);
    }
};

// Builds the QApplication and runs every private slot in declaration order, with init and cleanup
// around each test.
QTEST_MAIN(TestTableEditor)
#include "test_table_editor.moc"
