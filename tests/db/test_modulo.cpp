// Type names, driver identifiers, quoting, settings and the module without a connection.
#include <filesystem>
#include <fstream>
#include <map>

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/BancosTeste.h"
#include "support/ChaveiroMemoria.h"
#include "db/Configuracao.h"
#include "db/DataModule.h"
#include "db/Drivers.h"
#include "db/TextoQt.h"
#include "db/TiposColuna.h"

namespace tessarine {
namespace {

using D = TDialetoSQL;

TEST(TiposColuna, NomesDosServidoresViramONomePadrao) {
    struct {
        const char* declarado;
        D dialeto;
        const char* nome;
        int codigo;
        std::optional<int> tamanho, precisao, escala;
    } casos[] = {
        {"character varying(50)", D::PostgreSQL, "VARCHAR", 24, 50, {}, {}},
        {"character(2)", D::PostgreSQL, "CHAR", 24, 2, {}, {}},
        {"timestamp without time zone", D::PostgreSQL, "TIMESTAMP", 19, {}, {}, {}},
        {"timestamp(3) with time zone", D::PostgreSQL, "TIMESTAMP", 19, {}, {}, {}},
        {"time without time zone", D::PostgreSQL, "TIME", 17, {}, {}, {}},
        {"double precision", D::PostgreSQL, "FLOAT", 11, {}, {}, {}},
        {"real", D::PostgreSQL, "REAL", 10, {}, {}, {}},
        {"numeric(10,2)", D::PostgreSQL, "NUMERIC", 14, {}, 10, 2},
        {"numeric", D::PostgreSQL, "NUMERIC", 15, {}, {}, {}},
        {"numeric(30,4)", D::PostgreSQL, "NUMERIC", 15, {}, 30, 4},
        {"bytea", D::PostgreSQL, "BLOB", 26, {}, {}, {}},
        {"uuid", D::PostgreSQL, "UUID", 39, {}, {}, {}},
        {"integer[]", D::PostgreSQL, "ARRAY", 37, {}, {}, {}},
        {"interval day to second", D::PostgreSQL, "INTERVAL", 20, {}, {}, {}},
        {"int(10) unsigned", D::MySQL, "INTEGER", 8, {}, {}, {}},
        {"tinyint(1)", D::MySQL, "BOOLEAN", 1, {}, {}, {}},
        {"tinyint(4)", D::MySQL, "SMALLINT", 2, {}, {}, {}},
        {"bigint(20) unsigned zerofill", D::MySQL, "BIGINT", 9, {}, {}, {}},
        {"decimal(12,3)", D::MySQL, "DECIMAL", 14, {}, 12, 3},
        {"float", D::MySQL, "FLOAT", 10, {}, {}, {}},
        {"double", D::MySQL, "FLOAT", 11, {}, {}, {}},
        {"datetime", D::MySQL, "DATETIME", 16, {}, {}, {}},
        {"longtext", D::MySQL, "TEXT", 28, {}, {}, {}},
        {"enum('a','b,c')", D::MySQL, "ENUM", 24, {}, {}, {}},
        {"bit(1)", D::MySQL, "BIT", 1, {}, {}, {}},
        {"varbinary(16)", D::MySQL, "VARBINARY", 25, 16, {}, {}},
        {"VARCHAR(50)", D::SQLite, "VARCHAR", 24, 50, {}, {}},
        {"int", D::SQLite, "INTEGER", 4, {}, {}, {}},
        {"UNSIGNED BIG INT", D::SQLite, "BIGINT", 9, {}, {}, {}},
        {"NVARCHAR(100)", D::SQLite, "VARCHAR", 24, 100, {}, {}},
        {"REAL", D::SQLite, "REAL", 11, {}, {}, {}},
        {"decimal( 10 , 2 )", D::SQLite, "DECIMAL", 14, {}, 10, 2},
        {"", D::SQLite, "", 0, {}, {}, {}},
        // Types SQLite does not name take the value family of its affinity rules.
        {"GEOMETRIA", D::SQLite, "NUMERIC", 15, {}, {}, {}},
        {"GEOMETRIA", D::PostgreSQL, "GEOMETRIA", 0, {}, {}, {}},
        {"FLOATING POINT", D::SQLite, "INTEGER", 5, {}, {}, {}},
        {"STRING", D::SQLite, "NUMERIC", 15, {}, {}, {}},
        {"MEUTEXTO(30)", D::SQLite, "VARCHAR", 24, 30, {}, {}},
        {"FOTO_BLOB", D::SQLite, "BLOB", 26, {}, {}, {}},
        {"DOUBLE DUPLO", D::SQLite, "FLOAT", 11, {}, {}, {}},
        {"tinytext", D::MySQL, "TEXT", 28, 63, {}, {}},
        {"bit(12)", D::MySQL, "BIT", 25, 12, {}, {}},
        {"BLOB SUB_TYPE 1", D::Firebird, "TEXT", 28, {}, {}, {}},
        {"DOUBLE PRECISION", D::Firebird, "FLOAT", 11, {}, {}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.declarado);
        const TTipoColuna t = NormalizarTipo(c.declarado, c.dialeto);
        EXPECT_EQ(t.Nome, c.nome);
        EXPECT_EQ(static_cast<int>(t.Codigo), c.codigo);
        EXPECT_EQ(t.Tamanho, c.tamanho);
        EXPECT_EQ(t.Precisao, c.precisao);
        EXPECT_EQ(t.Escala, c.escala);
    }
}

TEST(Identificadores, AspasSoQuandoPrecisaComAsDoServidor) {
    struct {
        const char* nome;
        D dialeto;
        const char* citado;
    } casos[] = {
        {"clientes", D::PostgreSQL, "clientes"},
        {"Clientes", D::PostgreSQL, "\"Clientes\""},
        {"CLIENTES", D::Firebird, "CLIENTES"},
        {"clientes", D::Firebird, "\"clientes\""},
        {"Clientes", D::MySQL, "Clientes"},
        {"minha tabela", D::MySQL, "`minha tabela`"},
        {"a`b", D::MySQL, "`a``b`"},
        {"order", D::SQLite, "\"order\""},
        {"User", D::SQLServer, "[User]"},
        {"a]b", D::SQLServer, "[a]]b]"},
        {"x\"y", D::PostgreSQL, "\"x\"\"y\""},
        {"1a", D::Generico, "\"1a\""},
        {"ação", D::Generico, "\"ação\""},
    };
    for (const auto& c : casos) EXPECT_EQ(CitarIdentificador(c.nome, c.dialeto), c.citado) << c.nome;
}

TEST(Drivers, ListaNaOrdemDoDialogoEStringDoMSSQL) {
    std::vector<std::string> ids;
    for (const auto& d : DriversConhecidos()) ids.emplace_back(d.ID);
    EXPECT_EQ(ids, (std::vector<std::string>{"ADS", "ASA", "DB2", "DS", "FB", "IB", "IBLite", "Ifx", "Mongo", "MSSQL",
                                             "MySQL", "ODBC", "Ora", "PG", "SQlite"}));
    EXPECT_EQ(StringConexaoMSSQL("srv", "", "loja", "sa", "p;w}d"),
              "DRIVER={FreeTDS};SERVER=srv;PORT=1433;DATABASE=loja;UID=sa;PWD={p;w}}d};TDS_Version=7.4;ClientCharset=UTF-8");
}

TEST(ModuloSemConexao, ParametrosIniciaisENadaAcontece) {
    TData_Module dm;
    EXPECT_EQ(dm.Parametro("DriverID"), "MySQL");
    EXPECT_EQ(dm.Parametro("User_Name"), "root");
    EXPECT_EQ(dm.Parametro("Database"), "tessarine");
    EXPECT_EQ(dm.Parametro("Server"), "");
    EXPECT_FALSE(dm.Conectado());
    EXPECT_EQ(dm.Dialeto(), TDialetoSQL::Generico);

    TStringList lista{"x"};
    dm.ObterTabelas(lista);
    EXPECT_EQ(lista, TStringList{"x"});
    EXPECT_FALSE(dm.ObterCamposTabela("t", "24").has_value());
    EXPECT_FALSE(dm.ObterCamposPK("t").has_value());
    TListaColunas colunas(2);
    dm.ObterCamposTabela("t", &colunas);
    EXPECT_EQ(colunas.size(), 2u);
    EXPECT_EQ(dm.ObterProximoIncremento("t", "id"), "");
    EXPECT_EQ(dm.ObterValorReferencia("SELECT 1"), "");
    EXPECT_THROW(dm.ExecutarScript("SELECT 1"), EErroScript);
    EXPECT_FALSE(dm.Conectar());

    int pagina = -1;
    dm.AtualizarMenu(2);  // no main window: nothing happens
    dm.OnAtualizarMenu = [&](int p) { pagina = p; };
    dm.AtualizarMenu(1);
    EXPECT_EQ(pagina, 1);
    dm.DialogoConexao = [](TData_Module& m) { return m.Parametro("DriverID") == "MySQL"; };
    EXPECT_TRUE(dm.Conectar());
}

TEST(ModuloSemConexao, DriverIndisponivelNaoMudaNada) {
    std::string motivo;
    auto banco = teste::BancoTeste::Criar(teste::TipoBanco::SQLite, motivo);
    TData_Module dm;
    dm.AbrirConexao(banco->Parametros);
    ASSERT_TRUE(dm.Conectado());
    for (const char* id : {"ADS", "ASA", "DB2", "DS", "Ifx", "Mongo", "Ora"}) {
        try {
            dm.AbrirConexao({id, "outro", "", "", "", ""});
            ADD_FAILURE() << id;
        } catch (const EErroConexao& e) {
            EXPECT_EQ(std::string(e.what()), std::string("O driver ") + id + " não está disponível nesta instalação.");
        }
        EXPECT_TRUE(dm.Conectado()) << id;
        EXPECT_EQ(dm.Parametro("DriverID"), "SQlite");
        EXPECT_EQ(dm.Parametro("User_Name"), "root");
    }
    EXPECT_THROW(dm.AbrirConexao({"Oracle", "", "", "", "", ""}), EErroConexao);
    EXPECT_THROW(dm.AbrirConexao({"", "", "", "", "", "porta"}), EErroConexao);
    EXPECT_TRUE(dm.Conectado());
    EXPECT_EQ(dm.Dialeto(), TDialetoSQL::SQLite);
}

class Configuracao : public ::testing::Test {
protected:
    void SetUp() override {
        pasta = std::filesystem::temp_directory_path() / ("tessarine-cfg-" + std::to_string(::getpid()));
        std::filesystem::remove_all(pasta);
        std::filesystem::create_directories(pasta);
    }
    void TearDown() override { std::filesystem::remove_all(pasta); }
    static unsigned Modo(const std::string& arquivo) {
        struct stat st {};
        ::stat(arquivo.c_str(), &st);
        return st.st_mode & 0777;
    }
    std::filesystem::path pasta;
};

TEST_F(Configuracao, LocalDoArquivo) {
    EXPECT_EQ(CaminhoConfiguracao(pasta.string(), "/home/u/.config"), (pasta / "Tessarine.ini").string());
    EXPECT_EQ(CaminhoConfiguracao((pasta / "nao-existe").string(), "/home/u/.config"),
              "/home/u/.config/Tessarine/Tessarine.ini");
    EXPECT_EQ(CaminhoConfiguracao("", "/cfg"), "/cfg/Tessarine/Tessarine.ini");
    // An installed program's folder is never used, even when writable (root).
    EXPECT_EQ(CaminhoConfiguracao("/usr/bin", "/cfg"), "/cfg/Tessarine/Tessarine.ini");
}

TEST_F(Configuracao, GravaSoDepoisLeIgualEProtegeASenha) {
    const std::string arquivo = (pasta / "sub" / "Tessarine.ini").string();
    EXPECT_FALSE(ExisteConfigBD(arquivo));
    const TConfigBD vazio = LerConfigBD(arquivo);
    EXPECT_EQ(vazio.DriverID, "");
    EXPECT_EQ(vazio.Port, "");

    const TConfigBD c{"PG", "joão", "s;e=n\"h a ç", "/dados/loja.db", "db.exemplo", ""};
    GravarConfigBD(arquivo, c);
    EXPECT_TRUE(ExisteConfigBD(arquivo));
    EXPECT_EQ(Modo(arquivo), 0600u);
    const TConfigBD lido = LerConfigBD(arquivo);
    EXPECT_EQ(lido.DriverID, c.DriverID);
    EXPECT_EQ(lido.UserName, c.UserName);
    EXPECT_EQ(lido.Password, c.Password);
    EXPECT_EQ(lido.Database, c.Database);
    EXPECT_EQ(lido.Server, c.Server);
    EXPECT_EQ(lido.Port, "");

    // An existing, world-readable file with another section: the section stays, the
    // permissions narrow.
    const std::string outro = (pasta / "Outro.ini").string();
    {
        std::ofstream f(outro);
        f << "[CFG]\nSQLPreview=1\n";
    }
    ::chmod(outro.c_str(), 0644);
    GravarConfigBD(outro, c);
    EXPECT_EQ(Modo(outro), 0600u);
    std::ifstream f(outro);
    const std::string conteudo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_NE(conteudo.find("[CFG]\nSQLPreview=1"), std::string::npos) << conteudo;
    EXPECT_NE(conteudo.find("Port="), std::string::npos) << conteudo;
}

TEST_F(Configuracao, SenhaNoChaveiroNuncaNoArquivo) {
    ChaveiroMemoria chaveiro;
    const std::string arquivo = (pasta / "Tessarine.ini").string();
    auto texto = [&] {
        std::ifstream f(arquivo);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    };
    TConfigBD c{"PG", "ana", "segredo-123", "loja", "db.exemplo", "5432"};
    ASSERT_TRUE(GuardarSenhaNoChaveiro(c));
    GravarConfigBD(arquivo, c, TGuardaSenha::Chaveiro);
    EXPECT_EQ(texto().find("segredo-123"), std::string::npos) << texto();
    EXPECT_NE(texto().find("SenhaNoChaveiro=1"), std::string::npos) << texto();
    EXPECT_EQ(LerConfigBD(arquivo).Password, "segredo-123");
    EXPECT_EQ(chaveiro.Senhas.count("ana@db.exemplo:5432/loja (PG)"), 1u);

    // Without the keyring answering, the connection is there without its password.
    chaveiro.Responde = false;
    EXPECT_EQ(LerConfigBD(arquivo).Password, "");
    EXPECT_EQ(LerConfigBD(arquivo).Server, "db.exemplo");
    chaveiro.Responde = true;

    // Another server: the old entry goes; the password not kept anywhere leaves none.
    c.Server = "outro";
    ASSERT_TRUE(GuardarSenhaNoChaveiro(c));
    GravarConfigBD(arquivo, c, TGuardaSenha::Chaveiro);
    EXPECT_EQ(chaveiro.Senhas.size(), 1u);
    GravarConfigBD(arquivo, c, TGuardaSenha::Nenhum);
    EXPECT_TRUE(chaveiro.Senhas.empty());
    EXPECT_EQ(LerConfigBD(arquivo).Password, "");
    EXPECT_EQ(texto().find("SenhaNoChaveiro"), std::string::npos) << texto();
    // In the file, as older files have it, when the user asks for that.
    GravarConfigBD(arquivo, c, TGuardaSenha::Arquivo);
    EXPECT_NE(texto().find("segredo-123"), std::string::npos) << texto();
    EXPECT_EQ(LerConfigBD(arquivo).Password, "segredo-123");
}

}  // namespace
}  // namespace tessarine

namespace tessarine {
// Values cross into Qt and back unchanged: a leading U+FEFF is a character of the value,
// not a byte-order mark to drop (Qt's fromUtf8 drops it).
TEST(TextoQt, ValorVoltaIgualDoQt) {
    for (const std::string& v : {std::string("\xEF\xBB\xBF" "abc"), std::string("\xEF\xBB\xBF"), std::string("a\xEF\xBB\xBF"),
                                 std::string("S\xC3\xA3o Paulo"), std::string()})
        EXPECT_EQ(S(Q(v)), v);
    EXPECT_EQ(Q("\xEF\xBB\xBF" "abc").size(), 4);
}
}  // namespace tessarine
