// The table editor driven through its controls on every kind of database the tests can reach
// (SQLite always; PostgreSQL, MariaDB and Firebird when scripts/test started them): open a
// table, configure each column as a user would, generate 100 rows, execute them from the "SQL"
// page and read them back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <Qsci/qsciscintilla.h>

#include <memory>
#include <set>

#include "support/BancosTeste.h"
#include "support/PromptRoteiro.h"
#include "ui/editor/FormularioCampo.h"
#include "ui/editor/PaginaConfiguracoes.h"
#include "ui/editor/TableEditor.h"
#include "core/base/Conversoes.h"

namespace tessarine::teste {
namespace {

// texto: the entry as shown, or the identifier it carries (the catalog's drop-downs show
// readable names).
void Escolher(QComboBox* c, const QString& texto) {
    int i = c->findText(texto);
    if (i < 0 && !texto.isEmpty()) i = c->findData(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// The controls of the editor's current column.
TFormularioCampo& Form(const TFormTableEditor& e) { return e.Configuracoes().Formulario(); }

class EditorEmServidor : public ::testing::TestWithParam<TipoBanco> {
protected:
    void SetUp() override {
        SetFormatSettings(TFormatSettings::PtBR());
        std::string motivo;
        banco = BancoTeste::Criar(GetParam(), motivo);
        if (!banco) GTEST_SKIP() << motivo;
        ASSERT_NO_THROW(dm.AbrirConexao(banco->Parametros));
    }

    QString N(const char* nome) const { return QString::fromStdString(banco->Nome(nome)); }

    std::unique_ptr<BancoTeste> banco;
    TData_Module dm;
};

TEST_P(EditorEmServidor, CemLinhasConfiguradasPelosControlesExecutadasELidas) {
    Executar(dm, "CREATE TABLE cidades (id INTEGER NOT NULL PRIMARY KEY, nome VARCHAR(60) NOT NULL)");
    Executar(dm, "INSERT INTO cidades (id, nome) VALUES (1, 'Recife')");
    Executar(dm, "INSERT INTO cidades (id, nome) VALUES (2, 'Belém')");
    Executar(dm, "INSERT INTO cidades (id, nome) VALUES (3, 'São Luís')");
    Executar(dm,
             "CREATE TABLE pessoas (id INTEGER NOT NULL PRIMARY KEY, nome VARCHAR(100), nascimento DATE, "
             "ativo BOOLEAN, saldo DECIMAL(10,2), cidade VARCHAR(60), obs VARCHAR(40))");
    Executar(dm, "INSERT INTO pessoas (id, nome) VALUES (41, 'já existia')");

    PromptRoteiro roteiro;
    QTemporaryDir pasta;  // the editor's settings and remembered lists
    ASSERT_TRUE(pasta.isValid());
    TFormTableEditor e(dm, nullptr, pasta.filePath("Tessarine.ini"));
    e.resize(1280, 720);
    ASSERT_TRUE(e.SetTabelaNome(banco->Nome("pessoas")));
    ASSERT_TRUE(e.SetTabelas(QStringList{N("cidades"), N("pessoas")}));
    e.show();
    ASSERT_EQ(e.Colunas().size(), 7u);

    // id: counter from the next free value.
    e.IrParaLinha(0);
    Form(e).chkAutoIncremento()->click();
    EXPECT_EQ(Form(e).edtIncrementoInicial()->text(), QStringLiteral("42"));
    e.Atualizar();
    // nome, nascimento: methods.
    e.IrParaLinha(1);
    Escolher(Form(e).cbxCategoria(), "Pessoas");
    Escolher(Form(e).cbxMetodo(), "GerarNomeCompleto");
    e.IrParaLinha(2);
    Escolher(Form(e).cbxCategoria(), "Pessoas");
    Escolher(Form(e).cbxMetodo(), "GerarDataNascimento");
    // ativo: a list; saldo: a fixed decimal in the locale's form.
    e.IrParaLinha(3);
    Form(e).cbxLista()->setEditText(QStringLiteral("True,False"));
    e.Atualizar();
    e.IrParaLinha(4);
    Form(e).edtValorFixo()->setText(QStringLiteral("1234,56"));
    e.Atualizar();
    // cidade: a reference; only columns of the same type are offered.
    e.IrParaLinha(5);
    Escolher(Form(e).cbxTabelas(), N("cidades"));
    QStringList oferecidas;
    for (int i = 0; i < Form(e).cbxCampos()->count(); ++i) oferecidas << Form(e).cbxCampos()->itemText(i);
    EXPECT_TRUE(oferecidas.contains(N("nome"))) << oferecidas.join(",").toStdString();
    EXPECT_FALSE(oferecidas.contains(N("id"))) << oferecidas.join(",").toStdString();
    Escolher(Form(e).cbxCampos(), N("nome"));
    // obs: quotes and backslashes, stored byte for byte.
    e.IrParaLinha(6);
    Form(e).edtValorFixo()->setText(QStringLiteral("O'Brien C:\\temp\\"));
    e.Atualizar();

    ASSERT_TRUE(e.GerarSQLFinal(100, 0));
    ASSERT_EQ(e.PaginaAtual(), int(TFormTableEditor::PaginaSQL));
    ASSERT_EQ(e.TextoSQL().count(QStringLiteral("INSERT INTO")), 100);
    ASSERT_TRUE(e.ExecutarScript()) << roteiro.Ultimo(PromptRoteiro::Tipo::Erro).toStdString();
    EXPECT_EQ(e.TextoSQL(), QStringLiteral("-- Script executado com sucesso!"));
    EXPECT_EQ(roteiro.Quantidade(PromptRoteiro::Tipo::Erro), 0);

    const std::string p = banco->Nome("pessoas");
    EXPECT_EQ(Valor(dm, "SELECT COUNT(*) FROM " + p), "101");
    EXPECT_EQ(Valor(dm, "SELECT MIN(" + banco->Nome("id") + ") FROM " + p + " WHERE " + banco->Nome("id") + " > 41"),
              "42");
    EXPECT_EQ(Valor(dm, "SELECT MAX(" + banco->Nome("id") + ") FROM " + p), "141");
    QSqlQuery q(dm.Conexao());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT %1, %2, %3, %4, %5, %6 FROM %7 WHERE %8 > 41")
                           .arg(N("nome"), N("nascimento"), N("ativo"), N("saldo"), N("cidade"), N("obs"),
                                N("pessoas"), N("id"))));
    std::set<QString> cidades;
    std::set<bool> ativos;
    int linhas = 0;
    while (q.next()) {
        ++linhas;
        EXPECT_FALSE(q.value(0).toString().trimmed().isEmpty());
        EXPECT_TRUE(q.value(1).toDate().isValid()) << q.value(1).toString().toStdString();
        ativos.insert(q.value(2).toBool());
        EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 1234.56);
        cidades.insert(q.value(4).toString());
        EXPECT_EQ(q.value(5).toString(), QStringLiteral("O'Brien C:\\temp\\"));
    }
    EXPECT_EQ(linhas, 100);
    EXPECT_EQ(ativos, (std::set<bool>{false, true}));
    for (const QString& c : cidades)
        EXPECT_TRUE(c == "Recife" || c == "Belém" || c == "São Luís") << c.toStdString();
    EXPECT_GE(cidades.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Bancos, EditorEmServidor,
                         ::testing::Values(TipoBanco::SQLite, TipoBanco::PostgreSQL, TipoBanco::MySQL,
                                           TipoBanco::Firebird),
                         [](const auto& info) { return NomeTipo(info.param); });

}  // namespace
}  // namespace tessarine::teste

int main(int argc, char** argv) {
    // Widgets without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
