// Connection faults against real servers: wrong password, nobody listening, unknown
// host, and a server that stops while the program is connected.
#include <cstdlib>

#include <gtest/gtest.h>

#include "support/BancosTeste.h"
#include "db/DataModule.h"

namespace tessarine::teste {
namespace {

struct Servidor {
    const char* nome;
    const char* driver;
    const char* prefixo;
};
const Servidor kServidores[] = {{"PostgreSQL", "PG", "TESSARINE_TEST_PG_"}, {"MySQL", "MySQL", "TESSARINE_TEST_MYSQL_"}};

class Conexao : public ::testing::TestWithParam<Servidor> {
protected:
    void SetUp() override {
        const std::string p = GetParam().prefixo;
        if (Ambiente((p + "PORT").c_str()).empty()) GTEST_SKIP() << p << "* não definidas (use scripts/test)";
        certos = {GetParam().driver, Ambiente((p + "USER").c_str()), Ambiente((p + "PASSWORD").c_str()),
                  Ambiente((p + "DATABASE").c_str()), Ambiente((p + "HOST").c_str()), Ambiente((p + "PORT").c_str())};
    }
    // The message of the connection error, "" when it connected.
    std::string Falha(TParametrosConexao p) {
        TData_Module dm;
        try {
            dm.AbrirConexao(p);
        } catch (const EErroConexao& e) {
            EXPECT_FALSE(dm.Conectado());
            return e.what();
        }
        return {};
    }
    TParametrosConexao certos;
};

TEST_P(Conexao, SenhaErradaPortaFechadaEServidorDesconhecido) {
    const std::string prefixo = std::string("Não foi possível conectar ao banco de dados (") + GetParam().driver + "): ";
    TParametrosConexao p = certos;
    p.Password = "senha-errada";
    std::string msg = Falha(p);
    EXPECT_EQ(msg.rfind(prefixo + "usuário ou senha inválidos. Detalhe: ", 0), 0u) << msg;

    p = certos;
    p.Port = "1";
    msg = Falha(p);
    EXPECT_EQ(msg.rfind(prefixo + "o servidor não aceitou a conexão em 127.0.0.1:1", 0), 0u) << msg;

    p = certos;
    p.Server = "servidor-que-nao-existe.invalid";
    msg = Falha(p);
    EXPECT_EQ(msg.rfind(prefixo + "servidor desconhecido: \"servidor-que-nao-existe.invalid\"", 0), 0u) << msg;

    p = certos;
    p.Database = "banco_que_nao_existe";
    msg = Falha(p);
    EXPECT_EQ(msg.rfind(prefixo + "o banco de dados \"banco_que_nao_existe\" não existe no servidor", 0), 0u) << msg;

    EXPECT_EQ(Falha(certos), "");
}

// A second server of each kind that this test alone stops and starts again.
TEST_P(Conexao, ServidorParadoDaErroClaroEConectarFuncionaDepois) {
    const std::string p2 = std::string(GetParam().prefixo).replace(std::string(GetParam().prefixo).size() - 1, 1, "2_");
    const std::string porta = Ambiente((p2 + "PORT").c_str());
    const std::string parar = Ambiente((p2 + "PARAR").c_str());
    const std::string iniciar = Ambiente((p2 + "INICIAR").c_str());
    if (porta.empty() || parar.empty() || iniciar.empty()) GTEST_SKIP() << p2 << "* não definidas (use scripts/test)";
    TParametrosConexao p = certos;
    p.Port = porta;

    TData_Module dm;
    dm.AbrirConexao(p);
    TStringList tabelas;
    dm.ObterTabelas(tabelas);

    ASSERT_EQ(std::system(parar.c_str()), 0);
    try {
        dm.ObterTabelas(tabelas);
        ADD_FAILURE() << "esperava erro";
    } catch (const EConexaoPerdida& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Erro ao carregar tabelas: a conexão com o banco de dados foi perdida (", 0), 0u)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("Use \"Conectar\" para conectar novamente."), std::string::npos);
    }
    EXPECT_FALSE(dm.Conectado());
    EXPECT_THROW(dm.AbrirConexao(), EErroConexao);  // still stopped

    ASSERT_EQ(std::system(iniciar.c_str()), 0);
    ASSERT_NO_THROW(dm.AbrirConexao());
    // (Definitions go outside scripts: MariaDB commits them on its own, so scripts refuse them.)
    Executar(dm, "CREATE TABLE IF NOT EXISTS parada (id INTEGER)");
    dm.ExecutarScript("DELETE FROM parada;");

    // Stopped in the middle of a session again, this time before a script.
    ASSERT_EQ(std::system(parar.c_str()), 0);
    try {
        dm.ExecutarScript("INSERT INTO parada VALUES (1);");
        ADD_FAILURE() << "esperava erro";
    } catch (const EConexaoPerdida& e) {
        EXPECT_EQ(std::string(e.what()).rfind("A conexão com o banco de dados foi perdida (", 0), 0u)
            << e.what();
    }
    EXPECT_FALSE(dm.Conectado());
    ASSERT_EQ(std::system(iniciar.c_str()), 0);
    ASSERT_NO_THROW(dm.AbrirConexao());
    EXPECT_EQ(dm.ExecutarScript("DELETE FROM parada;INSERT INTO parada VALUES (1);").Comandos, 2u);
}

INSTANTIATE_TEST_SUITE_P(, Conexao, ::testing::ValuesIn(kServidores), [](const auto& i) { return std::string(i.param.nome); });

TEST(ConexaoSemServidor, MSSQLPorFreeTDSEArquivoInexistente) {
    TData_Module dm;
    try {
        dm.AbrirConexao({"MSSQL", "sa", "x", "loja", "127.0.0.1", "1"});
        ADD_FAILURE() << "esperava erro";
    } catch (const EErroConexao& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Não foi possível conectar ao banco de dados (MSSQL): ", 0), 0u) << e.what();
    }
    EXPECT_FALSE(dm.Conectado());
    try {
        dm.AbrirConexao({"SQlite", "", "", "/pasta/que/nao/existe/x.db", "", ""});
        ADD_FAILURE() << "esperava erro";
    } catch (const EErroConexao& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Não foi possível conectar ao banco de dados (SQlite): não foi possível abrir "
                                              "o arquivo de banco de dados \"/pasta/que/nao/existe/x.db\"",
                                              0),
                  0u)
            << e.what();
    }
    try {
        dm.AbrirConexao({"ODBC", "", "", "DSN_QUE_NAO_EXISTE", "", ""});
        ADD_FAILURE() << "esperava erro";
    } catch (const EErroConexao& e) {
        EXPECT_NE(std::string(e.what()).find("a fonte de dados ODBC ou o driver ODBC informado não existe"), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace tessarine::teste
