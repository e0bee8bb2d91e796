// Connection faults against real servers: wrong password, nobody listening, unknown
// host, a server that stops while the program is connected, a server that freezes
// (time limits), and SQLite files that do not exist.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include <QSqlQuery>

#include "db/TextoQt.h"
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

TEST_P(Conexao, SenhaRecusadaEhErroDeAutenticacao) {
    TParametrosConexao p = certos;
    p.Password = "senha-errada";
    TData_Module dm;
    EXPECT_THROW(dm.AbrirConexao(p), EErroAutenticacao);
    p.Password.clear();  // none at all: the CLI asks for one at the terminal
    EXPECT_THROW(dm.AbrirConexao(p), EErroAutenticacao);
    p = certos;
    p.Port = "1";
    try {
        dm.AbrirConexao(p);
        ADD_FAILURE() << "esperava erro";
    } catch (const EErroAutenticacao&) {
        ADD_FAILURE() << "porta fechada não é erro de senha";
    } catch (const EErroConexao&) {
    }
}

// A statement that runs longer than the limit on a live server: PostgreSQL cancels it
// (statement_timeout) and the connection stays; MariaDB's client gives up reading and
// drops the connection. Either way a Portuguese message names the limit.
TEST_P(Conexao, ComandoAlemDoTempoLimiteTerminaComMensagemClara) {
    const bool pg = std::string(GetParam().driver) == "PG";
    TData_Module dm;
    dm.TemposLimite = {5, 2};
    dm.AbrirConexao(certos);
    const auto inicio = std::chrono::steady_clock::now();
    try {
        dm.ExecutarScript(pg ? "SELECT pg_sleep(30);" : "SELECT SLEEP(30);");
        ADD_FAILURE() << "esperava erro";
    } catch (const EConexaoPerdida& e) {
        EXPECT_FALSE(pg) << e.what();
        EXPECT_NE(std::string(e.what()).find("servidor não respondeu em 2 segundos (tempo-limite)"), std::string::npos)
            << e.what();
    } catch (const EErroScript& e) {
        EXPECT_TRUE(pg) << e.what();
        EXPECT_NE(std::string(e.what()).find("O comando passou do tempo-limite de 2 segundos."), std::string::npos)
            << e.what();
    }
    // Not the 30 seconds of the statement (a bound against waiting forever, not a speed target).
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(20));
    EXPECT_EQ(dm.Conectado(), pg);
    // A limit of 0 waits as long as it takes.
    dm.TemposLimite = {5, 0};
    dm.AbrirConexao(certos);
    EXPECT_EQ(dm.ExecutarScript(pg ? "SELECT pg_sleep(3);" : "SELECT SLEEP(3);").Comandos, 1u);
}

// The second server frozen with SIGSTOP: its connections stay open and nothing answers.
// Opening, a metadata question and a script in the middle all end within the limit,
// with a message that says so; a thawed server works again, and the interrupted script
// left nothing behind.
TEST_P(Conexao, ServidorCongeladoTerminaNoTempoLimite) {
    const std::string p2 = std::string(GetParam().prefixo).replace(std::string(GetParam().prefixo).size() - 1, 1, "2_");
    const std::string porta = Ambiente((p2 + "PORT").c_str());
    const std::string congelar = Ambiente((p2 + "CONGELAR").c_str());
    const std::string descongelar = Ambiente((p2 + "DESCONGELAR").c_str());
    if (porta.empty() || congelar.empty() || descongelar.empty())
        GTEST_SKIP() << p2 << "* não definidas (use scripts/test)";
    struct Descongelar {  // whatever happens, the server is thawed for the tests after this one
        std::string comando;
        ~Descongelar() { std::system(comando.c_str()); }
    } garantia{descongelar};
    TParametrosConexao p = certos;
    p.Port = porta;
    const std::string tabela = "congelada_" + std::string(GetParam().nome);
    using relogio = std::chrono::steady_clock;
    const auto limite = std::chrono::seconds(30);  // bound against waiting forever

    TData_Module dm;
    dm.TemposLimite = {3, 3};
    dm.AbrirConexao(p);
    {
        // Definitions directly: a script may not hold them on MariaDB (they commit on their own).
        QSqlQuery q(dm.Conexao());
        ASSERT_TRUE(q.exec(Q("DROP TABLE IF EXISTS " + tabela)));
        ASSERT_TRUE(q.exec(Q("CREATE TABLE " + tabela + " (id INTEGER, nome VARCHAR(40))")));
    }

    // Opening a connection to the frozen server.
    ASSERT_EQ(std::system(congelar.c_str()), 0);
    {
        TData_Module outro;
        outro.TemposLimite = {3, 3};
        const auto inicio = relogio::now();
        try {
            outro.AbrirConexao(p);
            ADD_FAILURE() << "esperava erro";
        } catch (const EErroConexao& e) {
            EXPECT_NE(std::string(e.what()).find("não respondeu a tempo"), std::string::npos) << e.what();
        }
        EXPECT_LT(relogio::now() - inicio, limite);
    }
    // A question on the open connection.
    {
        const auto inicio = relogio::now();
        TStringList tabelas;
        try {
            dm.ObterTabelas(tabelas);
            ADD_FAILURE() << "esperava erro";
        } catch (const EConexaoPerdida& e) {
            EXPECT_EQ(std::string(e.what()).rfind("Erro ao carregar tabelas: o servidor não respondeu em 3 segundos "
                                                  "(tempo-limite); a conexão foi encerrada (",
                                                  0),
                      0u)
                << e.what();
            EXPECT_NE(std::string(e.what()).find("Use \"Conectar\" para conectar novamente."), std::string::npos);
        }
        EXPECT_LT(relogio::now() - inicio, limite);
        EXPECT_FALSE(dm.Conectado());
    }
    ASSERT_EQ(std::system(descongelar.c_str()), 0);

    // Frozen in the middle of a script.
    dm.AbrirConexao(p);
    std::string script;
    for (int i = 0; i < 400000; ++i) script += "INSERT INTO " + tabela + " VALUES (" + std::to_string(i) + ", 'x');\n";
    std::thread gelo([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        std::system(congelar.c_str());
    });
    const auto inicio = relogio::now();
    try {
        dm.ExecutarScript(script);
        ADD_FAILURE() << "esperava erro (o script terminou antes de o servidor congelar?)";
    } catch (const EConexaoPerdida& e) {
        EXPECT_EQ(std::string(e.what()).rfind("O servidor não respondeu em 3 segundos (tempo-limite); a conexão foi "
                                              "encerrada (Erro no comando ",
                                              0),
                  0u)
            << e.what();
    }
    gelo.join();
    EXPECT_LT(relogio::now() - inicio, limite + std::chrono::seconds(30));
    ASSERT_EQ(std::system(descongelar.c_str()), 0);

    dm.AbrirConexao(p);
    EXPECT_EQ(Valor(dm, "SELECT COUNT(*) FROM " + tabela), "0");
    dm.ExecutarScript("DROP TABLE " + tabela + ";");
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
        EXPECT_EQ(std::string(e.what()), "Não foi possível conectar ao banco de dados (SQlite): o arquivo de banco de "
                                         "dados \"/pasta/que/nao/existe/x.db\" não existe.");
    }
    try {
        dm.AbrirConexao({"ODBC", "", "", "DSN_QUE_NAO_EXISTE", "", ""});
        ADD_FAILURE() << "esperava erro";
    } catch (const EErroConexao& e) {
        EXPECT_NE(std::string(e.what()).find("a fonte de dados ODBC ou o driver ODBC informado não existe"), std::string::npos)
            << e.what();
    }
}

// SQLite opens an existing file only; creating one is asked for explicitly.
TEST(ConexaoSemServidor, SQLiteSoAbreArquivoExistenteECriaQuandoPedido) {
    namespace fs = std::filesystem;
    std::string modelo = (fs::temp_directory_path() / "tessarine-sqlite-XXXXXX").string();
    ASSERT_NE(::mkdtemp(modelo.data()), nullptr);
    const fs::path pasta = modelo;
    const std::string novo = (pasta / "novo.db").string();
    TData_Module dm;

    struct Caso {
        std::string arquivo;
        bool criar;
        std::string mensagem;  // "" : connects
    };
    const std::string inicio = "Não foi possível conectar ao banco de dados (SQlite): ";
    const Caso casos[] = {
        {novo, false, inicio + "o arquivo de banco de dados \"" + novo + "\" não existe."},
        {pasta.string(), false, inicio + "\"" + pasta.string() + "\" é uma pasta, não um arquivo de banco de dados."},
        {pasta.string(), true, inicio + "\"" + pasta.string() + "\" é uma pasta, não um arquivo de banco de dados."},
        {(pasta / "falta/x.db").string(), true,
         inicio + "não foi possível criar o arquivo de banco de dados \"" + (pasta / "falta/x.db").string() +
             "\": a pasta \"" + (pasta / "falta").string() + "\" não existe."},
        {":memory:", false, ""},
        {novo, true, ""},   // created
        {novo, false, ""},  // exists now
    };
    for (const Caso& c : casos) {
        try {
            dm.AbrirConexao({"SQlite", "", "", c.arquivo, "", ""}, c.criar);
            EXPECT_EQ(c.mensagem, "") << c.arquivo;
            EXPECT_TRUE(dm.Conectado()) << c.arquivo;
        } catch (const EErroConexao& e) {
            EXPECT_EQ(std::string(e.what()), c.mensagem) << c.arquivo;
            EXPECT_FALSE(dm.Conectado());
            // Only the missing file is the kind the connection dialog offers to create.
            EXPECT_EQ(dynamic_cast<const EBancoInexistente*>(&e) != nullptr, c.arquivo == novo) << c.arquivo;
        }
        if (&c == &casos[0]) {
            EXPECT_FALSE(fs::exists(novo)) << "um banco foi criado sem ser pedido";
        }
    }
    EXPECT_TRUE(fs::is_regular_file(novo));
    EXPECT_FALSE(fs::exists(pasta / "falta"));
    dm.Desconectar();
    fs::remove_all(pasta);
}

}  // namespace
}  // namespace tessarine::teste
