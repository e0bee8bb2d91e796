// Scripts and reference queries against the real servers, as an attacker would try them:
// values that could leave their literal in either backslash mode of the server, a
// reference query that writes, transaction control inside a script, and the server's
// own clients running a generated script.
#include <algorithm>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/BancosTeste.h"
#include "core/sql/CabecalhoScript.h"
#include "core/sql/GeradorSQL.h"
#include "core/sql/Literais.h"
#include "db/DataModule.h"
#include "db/ReferenciasBanco.h"

namespace tessarine::teste {
namespace {

// Values that change or escape their literal when a server reads backslashes other
// than the script was written for, or that a client reading line by line would change.
const std::vector<std::string> kValores = {
    "C:\\temp\\",
    "x\\",
    ", 1); DROP TABLE victim; -- ",
    "Q:\\Arquivos61\\Dados",
    "C:\\temp\\new",
    "\\'; DROP TABLE victim; -- ",
    "O'Brien \\\\ fim",
    "\\",
    "aspas \" e \\\" e \\n",
    "linha 1\r\nlinha 2\r\n",
    "só\rretorno",
};
// A NUL inside a text: stored by SQLite and MariaDB, refused by PostgreSQL and Firebird.
const std::string kComNul("antes\0depois", 13);

// The generic script refuses a backslash that would escape an apostrophe, and the clients
// drop a carriage return it would write as it is.
bool NoGenerico(const std::string& v) { return !BarraEscapariaApostrofo(v) && v.find('\r') == std::string::npos; }

bool GuardaNul(TDialetoSQL d) { return d == TDialetoSQL::SQLite || d == TDialetoSQL::MySQL; }

struct Caso {
    TipoBanco tipo;
    bool modoNaoPadrao;  // MariaDB: NO_BACKSLASH_ESCAPES; PostgreSQL: standard_conforming_strings off
};

std::string NomeCaso(const Caso& c) { return NomeTipo(c.tipo) + (c.modoNaoPadrao ? "_ModoNaoPadrao" : ""); }

TDialetoSQL DialetoDe(TipoBanco t) {
    switch (t) {
        case TipoBanco::SQLite: return TDialetoSQL::SQLite;
        case TipoBanco::PostgreSQL: return TDialetoSQL::PostgreSQL;
        case TipoBanco::MySQL: return TDialetoSQL::MySQL;
        case TipoBanco::Firebird: return TDialetoSQL::Firebird;
        case TipoBanco::ODBC: return TDialetoSQL::ODBC;
    }
    return TDialetoSQL::Generico;
}

// The script the generator writes for `dialeto`: its header, then one INSERT per value
// into t(id, v), ids from 1. (Names as Firebird stores them: written for Firebird, lower
// case names would be quoted.)
std::string ScriptGerado(TDialetoSQL dialeto) {
    const bool maiusculas = dialeto == TDialetoSQL::Firebird;
    std::string script = CabecalhoScript(dialeto);
    std::vector<std::string> valores = kValores;
    if (GuardaNul(dialeto)) valores.push_back(kComNul);
    for (size_t k = 0; k < valores.size(); ++k) {
        if (dialeto == TDialetoSQL::Generico && !NoGenerico(valores[k])) continue;
        TTabelaFake t;
        TCampoConfig* id = t.AdicionarCampo();
        id->Nome = maiusculas ? "ID" : "id";
        id->TipoCampo = "INTEGER";
        id->ValorPadrao = std::to_string(k + 1);
        id->SetConfigurado(true);
        TCampoConfig* v = t.AdicionarCampo();
        v->Nome = maiusculas ? "V" : "v";
        v->TipoCampo = "VARCHAR";
        v->ValorPadrao = valores[k];
        v->SetConfigurado(true);
        script += TGeradorSQL(t, maiusculas ? "T" : "t", dialeto).GerarSQLFinalTexto(1, 0);
    }
    return script;
}

// The program, or "" when it is not installed.
std::string Programa(const char* nome) {
    for (const char* pasta : {"/usr/bin/", "/usr/local/bin/", "/usr/lib/postgresql/15/bin/"}) {
        const std::string p = std::string(pasta) + nome;
        if (std::filesystem::exists(p)) return p;
    }
    return {};
}

std::string Aspas(const std::string& s) {
    std::string r = "'";
    for (char c : s) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

class Seguranca : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override {
        std::string motivo;
        banco = BancoTeste::Criar(GetParam().tipo, motivo);
        if (!banco) GTEST_SKIP() << motivo;
        ASSERT_NO_THROW(dm.AbrirConexao(banco->Parametros));
        Executar(dm, "CREATE TABLE t (id INTEGER NOT NULL PRIMARY KEY, v VARCHAR(100), n INTEGER)");
        Executar(dm, "CREATE TABLE victim (id INTEGER)");
        Executar(dm, "INSERT INTO victim (id) VALUES (1)");
        if (GetParam().modoNaoPadrao) AtivarModoNaoPadrao();
    }

    TipoBanco Tipo() const { return GetParam().tipo; }

    // The server's non-default reading of backslashes as the session's default.
    void AtivarModoNaoPadrao() {
        if (Tipo() == TipoBanco::MySQL) {
            Executar(dm, "SET SESSION sql_mode = CONCAT(@@SESSION.sql_mode, ',NO_BACKSLASH_ESCAPES')");
        } else if (Tipo() == TipoBanco::PostgreSQL) {
            // A default of the database: every new connection, the clients' too, starts so.
            Executar(dm, "ALTER DATABASE " + banco->Parametros.Database + " SET standard_conforming_strings = off");
            dm.AbrirConexao(banco->Parametros);
            ASSERT_EQ(Valor(dm, "SHOW standard_conforming_strings"), "off");
        }
    }
    std::string ModoDaSessao() {
        if (Tipo() == TipoBanco::MySQL) return Valor(dm, "SELECT @@SESSION.sql_mode");
        if (Tipo() == TipoBanco::PostgreSQL) return Valor(dm, "SHOW standard_conforming_strings");
        return {};
    }

    // Every value the script of `dialeto` carries, back byte for byte.
    void ConferirValores(TDialetoSQL dialeto, const std::string& contexto) {
        ASSERT_EQ(Valor(dm, "SELECT COUNT(*) FROM victim"), "1") << contexto;
        std::vector<std::string> valores = kValores;
        if (GuardaNul(dialeto)) valores.push_back(kComNul);
        size_t esperados = 0;
        for (size_t k = 0; k < valores.size(); ++k) {
            if (dialeto == TDialetoSQL::Generico && !NoGenerico(valores[k])) continue;
            ++esperados;
            // Compared as bytes: a NUL inside is part of the value.
            const std::string hex = Tipo() == TipoBanco::SQLite || Tipo() == TipoBanco::MySQL
                                        ? Valor(dm, "SELECT HEX(v) FROM t WHERE id = " + std::to_string(k + 1))
                                        : std::string();
            if (hex.empty()) {
                EXPECT_EQ(Valor(dm, "SELECT v FROM t WHERE id = " + std::to_string(k + 1)), valores[k]) << contexto;
                continue;
            }
            std::string esperado;
            for (unsigned char c : valores[k]) {
                static const char* const kHex = "0123456789ABCDEF";
                esperado += kHex[c >> 4];
                esperado += kHex[c & 15];
            }
            EXPECT_EQ(hex, esperado) << contexto << ": valor " << k + 1;
        }
        EXPECT_EQ(Valor(dm, "SELECT COUNT(*) FROM t"), std::to_string(esperados)) << contexto;
    }

    std::unique_ptr<BancoTeste> banco;
    TData_Module dm;
};

// Generated scripts, generic and in the server's dialect (and, on MariaDB, a MySQL
// script without its header, as a user would type it), store every value byte for byte
// whatever the session's default, and leave the session's setting as it was.
TEST_P(Seguranca, TextosComBarraEInjecaoVoltamByteAByte) {
    const TDialetoSQL servidor = DialetoDe(Tipo());
    std::vector<std::pair<std::string, std::string>> scripts = {{"genérico", ScriptGerado(TDialetoSQL::Generico)},
                                                                {NomeDialeto(servidor), ScriptGerado(servidor)}};
    if (servidor == TDialetoSQL::MySQL) {
        std::string semCabecalho = ScriptGerado(servidor);
        semCabecalho.erase(0, CabecalhoScript(servidor).size());
        scripts.emplace_back("MySQL sem cabeçalho", semCabecalho);
    }
    const std::string modo = ModoDaSessao();
    for (const auto& [nome, script] : scripts) {
        dm.ExecutarScript("DELETE FROM t;");
        ASSERT_NO_THROW(dm.ExecutarScript(script)) << nome;
        ConferirValores(nome == "genérico" ? TDialetoSQL::Generico : servidor, nome);
        EXPECT_EQ(ModoDaSessao(), modo) << nome << ": a sessão volta ao que era";
    }
}

// The server's own client runs the generated script the same way: the header's first
// statements pin the same rules, the generic script holds no backslash for a server that
// reads it as an escape, and line breaks survive clients that read line by line.
TEST_P(Seguranca, ClienteDoServidorLeOScriptGeradoIgual) {
    const TDialetoSQL servidor = DialetoDe(Tipo());
    const auto& p = banco->Parametros;
    std::string cliente;
    std::vector<TDialetoSQL> dialetos = {TDialetoSQL::Generico, servidor};
    switch (Tipo()) {
        case TipoBanco::SQLite:
            if (Programa("sqlite3").empty()) GTEST_SKIP() << "sqlite3 não instalado";
            cliente = Programa("sqlite3") + " -bail " + Aspas(p.Database) + " < ";
            break;
        case TipoBanco::PostgreSQL:
            if (Programa("psql").empty()) GTEST_SKIP() << "psql não instalado";
            cliente = "PGPASSWORD=" + Aspas(p.Password) + " " + Programa("psql") + " -X -q -v ON_ERROR_STOP=1 -h " +
                      p.Server + " -p " + p.Port + " -U " + p.User_Name + " -d " + p.Database + " -f ";
            break;
        case TipoBanco::MySQL:
            if (Programa("mariadb").empty()) GTEST_SKIP() << "mariadb não instalado";
            cliente = "MYSQL_PWD=" + Aspas(p.Password) + " " + Programa("mariadb") + " --no-defaults -h " + p.Server +
                      " -P " + p.Port + " -u " + p.User_Name + " " + p.Database;
            if (GetParam().modoNaoPadrao)
                cliente += " " + Aspas("--init-command=SET SESSION sql_mode = CONCAT(@@SESSION.sql_mode, ',NO_BACKSLASH_ESCAPES')");
            cliente += " < ";
            break;
        case TipoBanco::Firebird:
            if (Programa("isql-fb").empty()) GTEST_SKIP() << "isql-fb não instalado";
            cliente = Programa("isql-fb") + " -q -bail -user SYSDBA " + Aspas(p.Database) + " -i ";
            break;
        case TipoBanco::ODBC:
            GTEST_SKIP() << "sem cliente próprio";
    }
    const std::string arquivo = (std::filesystem::temp_directory_path() /
                                 ("tessarine-cliente-" + std::to_string(::getpid()) + ".sql")).string();
    for (TDialetoSQL d : dialetos) {
        dm.ExecutarScript("DELETE FROM t;");
        {
            std::ofstream f(arquivo, std::ios::binary);
            f << ScriptGerado(d);
        }
        if (Tipo() == TipoBanco::Firebird) dm.Desconectar();  // the embedded engine opens the file alone
        const std::string comando = cliente + Aspas(arquivo) + " > /dev/null 2>&1";
        EXPECT_EQ(std::system(comando.c_str()), 0) << comando;
        if (Tipo() == TipoBanco::Firebird) dm.AbrirConexao(banco->Parametros);
        if (d == TDialetoSQL::Generico && Tipo() == TipoBanco::PostgreSQL && GetParam().modoNaoPadrao) {
            // Read with escapes, the backslashes change the texts, but none leaves its literal.
            EXPECT_EQ(Valor(dm, "SELECT COUNT(*) FROM victim"), "1");
            EXPECT_EQ(Valor(dm, "SELECT COUNT(*) FROM t"),
                      std::to_string(std::count_if(kValores.begin(), kValores.end(), NoGenerico)));
            continue;
        }
        ConferirValores(d, NomeDialeto(d));
    }
    std::remove(arquivo.c_str());
}

// A script written with backslash escapes (MySQL) is refused on a server that reads them
// as plain characters, before anything runs.
TEST_P(Seguranca, ScriptMySQLRecusadoEmOutroServidor) {
    if (Tipo() == TipoBanco::MySQL) GTEST_SKIP() << "é o servidor do dialeto";
    try {
        dm.ExecutarScript(ScriptGerado(TDialetoSQL::MySQL));
        ADD_FAILURE() << "esperava recusa";
    } catch (const EErroScript& e) {
        EXPECT_NE(std::string(e.what()).find("O script foi gerado para o dialeto MySQL"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Nenhum comando foi executado."), std::string::npos) << e.what();
    }
    EXPECT_EQ(Valor(dm, "SELECT COUNT(*) FROM t"), "0");
}

// "All or nothing" holds: transaction control in a script is refused before anything
// runs, naming the statement; so is, on MariaDB, a statement it commits on its own.
TEST_P(Seguranca, ControleDeTransacaoNoScriptERecusadoAntes) {
    struct {
        const char* comando;
        const char* nome;
        bool soMySQL;
    } casos[] = {
        {"COMMIT", "COMMIT", false},
        {"BEGIN", "BEGIN", false},
        {"START TRANSACTION", "START TRANSACTION", false},
        {"ROLLBACK", "ROLLBACK", false},
        {"SAVEPOINT a", "SAVEPOINT", false},
        {"RELEASE SAVEPOINT a", "RELEASE", false},
        {"END", "END", false},
        {"SET TRANSACTION ISOLATION LEVEL SERIALIZABLE", "SET TRANSACTION", false},
        {"SET autocommit = 1", "SET autocommit", true},
    };
    for (const auto& c : casos) {
        if (c.soMySQL && Tipo() != TipoBanco::MySQL) continue;
        const std::string script = "INSERT INTO t (id, v) VALUES (1, 'a');\n" + std::string(c.comando) +
                                   ";\nINSERT INTO t (id, v) VALUES (1, 'repetido');\n";
        try {
            dm.ExecutarScript(script);
            ADD_FAILURE() << "esperava recusa: " << c.comando;
        } catch (const EErroScript& e) {
            EXPECT_EQ(std::string(e.what()).rfind("O comando 2 de 3 (linha 2: " + std::string(c.comando) +
                                                      ") controla a transação (" + c.nome + ").",
                                                  0),
                      0u)
                << e.what();
            EXPECT_NE(std::string(e.what()).find("Nenhum comando foi executado."), std::string::npos);
        }
        EXPECT_EQ(Valor(dm, "SELECT COUNT(*) FROM t"), "0") << c.comando;
    }

    if (Tipo() == TipoBanco::MySQL) {
        try {
            dm.ExecutarScript("INSERT INTO t (id, v) VALUES (1, 'a');\nCREATE TABLE criada (a INT);\nINSERT INTO t (id, v) VALUES (2, 'b');");
            ADD_FAILURE() << "esperava recusa do CREATE";
        } catch (const EErroScript& e) {
            EXPECT_EQ(std::string(e.what()).rfind("O comando 2 de 3 (linha 2: CREATE TABLE criada (a INT)) é um CREATE, que "
                                                  "o MySQL/MariaDB grava na hora, com um COMMIT implícito",
                                                  0),
                      0u)
                << e.what();
        }
        EXPECT_EQ(Valor(dm, "SELECT COUNT(*) FROM t"), "0");
        EXPECT_EQ(Valor(dm, "SELECT COUNT(*) FROM information_schema.tables WHERE table_name = 'criada'"), "0");
        // A temporary table commits nothing: allowed.
        EXPECT_NO_THROW(dm.ExecutarScript("CREATE TEMPORARY TABLE tmp (a INT);INSERT INTO tmp VALUES (1);"));
        // A definition alone is all or nothing by itself: allowed.
        EXPECT_NO_THROW(dm.ExecutarScript("CREATE TABLE sozinha (a INT);"));
        EXPECT_EQ(Valor(dm, "SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = DATABASE() AND table_name = 'sozinha'"), "1");
    } else {
        // Elsewhere definitions are part of the transaction and undone with it.
        EXPECT_THROW(dm.ExecutarScript("CREATE TABLE criada (a INTEGER);\nINSERT INTO t (id, v) VALUES (1, 'a');\n"
                                       "INSERT INTO t (id, v) VALUES (1, 'b');"),
                     EErroScript);
        EXPECT_EQ(Valor(dm, "SELECT COUNT(*) FROM t"), "0");
    }
}

// A statement that changes how the session reads backslashes stops the script: the rest
// would be read otherwise than it was split. Everything is undone and the session's
// setting comes back.
TEST_P(Seguranca, ComandoQueMudaARegraDaBarraParaOScript) {
    std::string muda;
    if (Tipo() == TipoBanco::MySQL) muda = "SET SESSION sql_mode = 'NO_BACKSLASH_ESCAPES'";
    else if (Tipo() == TipoBanco::PostgreSQL) muda = "SET standard_conforming_strings = off";
    else GTEST_SKIP() << "o servidor não tem escapes de barra invertida";
    const std::string modo = ModoDaSessao();
    try {
        dm.ExecutarScript("INSERT INTO t (id, v) VALUES (1, 'a');\n" + muda + ";\nINSERT INTO t (id, v) VALUES (2, 'b');");
        ADD_FAILURE() << "esperava erro";
    } catch (const EErroScript& e) {
        EXPECT_NE(std::string(e.what()).find("O comando 2 de 3 (linha 2: " + muda + ") mudou como o servidor lê a barra "
                                             "invertida nos textos"),
                  std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("nada foi gravado"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Valor(dm, "SELECT COUNT(*) FROM t"), "0");
    EXPECT_EQ(ModoDaSessao(), modo);
}

// Reference queries only read: a writing one is refused before it runs, naming the
// field; one that writes through a function or procedure fails (or is rolled back) in
// its read-only transaction. The victim table keeps its row in every case.
TEST_P(Seguranca, ReferenciaQueEscreveNaoAlteraNada) {
    const std::vector<std::string> recusadas = {"DELETE FROM victim", "SELECT 1; DELETE FROM victim",
                                                "SELECT id INTO copia FROM victim"};
    for (const auto& sql : recusadas) {
        try {
            dm.ObterValorReferencia(sql);
            ADD_FAILURE() << "esperava recusa: " << sql;
        } catch (const EConsultaRecusada& e) {
            EXPECT_EQ(std::string(e.what()).rfind("A consulta de referência \"" + sql + "\" foi recusada: ela ", 0), 0u);
        }
        EXPECT_THROW(dm.ObterValoresReferencia(sql), EConsultaRecusada);
    }
    if (Tipo() == TipoBanco::PostgreSQL) {
        EXPECT_THROW(dm.ObterValoresReferencia("WITH d AS (DELETE FROM victim RETURNING id) SELECT id FROM d"),
                     EConsultaRecusada);
    }

    // Through the generator, as `script --saida` and the editor use it: the field is named.
    TTabelaFake modelo;
    TCampoConfig* c = modelo.AdicionarCampo();
    c->Nome = "autor_id";
    c->TipoCampo = "INTEGER";
    c->ReferenciaTabela = "victim";
    c->ReferenciaCampo = "id";
    c->ReferenciaSQL = "DELETE FROM victim";
    c->SetConfigurado(true);
    TReferenciasBanco referencias(dm);
    TGeradorSQL gerador(modelo, "t", dm.Dialeto(), &referencias);
    try {
        gerador.GerarSQLFinalTexto(10, 0);
        ADD_FAILURE() << "esperava recusa";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("A consulta de referência do campo autor_id (victim.id) foi recusada: ela "
                                              "começa com DELETE, não com SELECT nem com WITH.",
                                              0),
                  0u)
            << e.what();
    }

    // Writing from inside a query that looks like a read.
    std::string escondida;
    if (Tipo() == TipoBanco::PostgreSQL) {
        Executar(dm, "CREATE FUNCTION apaga() RETURNS integer LANGUAGE sql AS 'DELETE FROM victim; SELECT 1'");
        escondida = "SELECT apaga()";
    } else if (Tipo() == TipoBanco::MySQL) {
        Executar(dm, "CREATE FUNCTION apaga() RETURNS INT MODIFIES SQL DATA BEGIN DELETE FROM victim; RETURN 1; END");
        escondida = "SELECT apaga()";
    } else if (Tipo() == TipoBanco::Firebird) {
        Executar(dm, "CREATE PROCEDURE apaga RETURNS (n INTEGER) AS BEGIN DELETE FROM victim; n = 1; SUSPEND; END");
        escondida = "SELECT n FROM apaga";
    }
    if (!escondida.empty()) {
        try {
            dm.ObterValoresReferencia(escondida);  // Firebird: runs, then everything is rolled back
        } catch (const EConsultaRecusada& e) {
            // A function of the database is no function a reference may call: refused by
            // its name before anything runs (a procedure read in FROM is left to the
            // read-only transaction).
            EXPECT_NE(Tipo(), TipoBanco::Firebird) << e.what();
            EXPECT_NE(std::string(e.what()).find("chama APAGA"), std::string::npos) << e.what();
        } catch (const EErroBanco& e) {
            const std::string msg = e.what();
            EXPECT_TRUE(msg.find("read-only") != std::string::npos || msg.find("READ ONLY") != std::string::npos) << msg;
        }
    }
    EXPECT_EQ(Valor(dm, "SELECT COUNT(*) FROM victim"), "1");
    EXPECT_TRUE(dm.Conectado());

    // A reading reference still works, also in the same session afterwards.
    EXPECT_EQ(dm.ObterValoresReferencia(" SELECT id FROM victim"), TStringList{"1"});
    Executar(dm, "INSERT INTO victim (id) VALUES (2)");
    EXPECT_EQ(Valor(dm, "SELECT COUNT(*) FROM victim"), "2") << "a sessão não ficou somente leitura";
}

// Bodies and client terminators reach the server whole.
TEST_P(Seguranca, CorposEDelimitadoresChegamInteirosAoServidor) {
    std::string script;
    switch (Tipo()) {
        case TipoBanco::SQLite:
        case TipoBanco::ODBC:
            script = "CREATE TABLE log (id INTEGER);\n"
                     "CREATE TRIGGER t_ai AFTER INSERT ON t BEGIN\n"
                     "  INSERT INTO log (id) VALUES (NEW.id);\n"
                     "  UPDATE t SET n = CASE WHEN NEW.id > 1 THEN 2 ELSE 1 END WHERE id = NEW.id;\n"
                     "END;\n"
                     "INSERT INTO t (id, v) VALUES (1, 'a');\nINSERT INTO t (id, v) VALUES (2, 'b');\n";
            break;
        case TipoBanco::PostgreSQL:
            script = "CREATE FUNCTION dobro(a integer) RETURNS integer LANGUAGE sql BEGIN ATOMIC SELECT a * 2; END;\n"
                     "CREATE FUNCTION f() RETURNS integer AS $corpo$ BEGIN RETURN 1; END; $corpo$ LANGUAGE plpgsql;\n"
                     "INSERT INTO t (id, v, n) VALUES (1, 'a', dobro(1) - 1);\nINSERT INTO t (id, v, n) VALUES (2, 'b', f() + 1);\n";
            break;
        case TipoBanco::MySQL:
            script = "DELIMITER //\n"
                     "BEGIN NOT ATOMIC\n  INSERT INTO t (id, v, n) VALUES (1, 'a', 1);\n  INSERT INTO t (id, v) VALUES (2, 'b');\nEND//\n"
                     "DELIMITER ;\n"
                     "UPDATE t SET n = 1--/**/1 WHERE id = 2;\n";  // 1 - -1: the comment joins nothing
            break;
        case TipoBanco::Firebird:
            script = "SET TERM ^ ;\n"
                     "EXECUTE BLOCK AS\n  DECLARE VARIABLE i INTEGER;\nBEGIN\n  i = 1;\n"
                     "  WHILE (i <= 2) DO\n  BEGIN\n    INSERT INTO t (id, v, n) VALUES (:i, 'x', :i);\n    i = i + 1;\n  END\nEND^\n"
                     "SET TERM ; ^\n"
                     "UPDATE t SET v = q'{a;'}' WHERE id = 1;\n";
            break;
    }
    const TResultadoScript r = dm.ExecutarScript(script);
    EXPECT_GT(r.Comandos, 0u);
    EXPECT_EQ(Valor(dm, "SELECT COUNT(*) FROM t"), "2");
    EXPECT_EQ(Valor(dm, "SELECT n FROM t WHERE id = 1"), "1");
    EXPECT_EQ(Valor(dm, "SELECT n FROM t WHERE id = 2"), "2");
    if (Tipo() == TipoBanco::Firebird) {
        EXPECT_EQ(Valor(dm, "SELECT v FROM t WHERE id = 1"), "a;'");
    }
}

// A script read from a file in blocks much smaller than itself (and handed over in
// pieces smaller still, cutting statements, quoted texts and UTF-8 characters anywhere)
// runs whole, in one transaction: every row arrives as written, a statement longer than
// the block runs too; a failure in the very last statement, a check that refuses a
// statement blocks after the first ones ran, or a cancel leave nothing behind.
TEST_P(Seguranca, ScriptMaiorQueOBlocoRodaEmFluxoTudoOuNada) {
    constexpr int kLinhas = 1500;
    constexpr std::size_t kBloco = 4096;
    std::string longo = "1";  // one statement longer than the block
    while (longo.size() < kBloco + 100) longo += ", 1";  // Firebird takes up to 1500 values
    auto texto = [](int i) { return "Usuária nº " + std::to_string(i) + "; ação 'ok'"; };
    auto montar = [&](const std::string& ultimo) {
        std::string script = "-- carga de teste\n";
        for (int i = 1; i <= kLinhas; ++i) {
            std::string v = texto(i);
            std::string literal;
            for (char c : v) literal += c == '\'' ? std::string("''") : std::string(1, c);
            script += "INSERT INTO t (id, v, n) VALUES (" + std::to_string(i) + ", '" + literal + "', /* n; */ " +
                      std::to_string(i % 7) + ");\n";
        }
        script += "UPDATE t SET n = 99 WHERE id IN (" + longo + ");\n";
        return script + ultimo;
    };
    auto rodar = [&](const std::string& script, const TProgressoScript& progresso = {}) {
        std::size_t pos = 0, vez = 0;
        return dm.ExecutarScriptDeFluxo(
            [&](char* destino, std::size_t maximo) {
                const std::size_t n = std::min({maximo, script.size() - pos, std::size_t(97) + 131 * (vez++ % 11)});
                std::memcpy(destino, script.data() + pos, n);
                pos += n;
                return n;
            },
            progresso, kBloco);
    };

    EXPECT_EQ(rodar(montar("UPDATE t SET n = n WHERE id = 2;")).Comandos, kLinhas + 2u);
    ASSERT_EQ(Valor(dm, "SELECT COUNT(*) FROM t"), std::to_string(kLinhas));
    for (int i : {2, 700, kLinhas}) EXPECT_EQ(Valor(dm, "SELECT v FROM t WHERE id = " + std::to_string(i)), texto(i));
    EXPECT_EQ(Valor(dm, "SELECT n FROM t WHERE id = 1"), "99");
    dm.ExecutarScript("DELETE FROM t;");

    struct {
        const char* nome;
        std::string ultimo;
        std::string mensagem;
    } falhas[] = {
        {"chave repetida no último comando", "INSERT INTO t (id, v) VALUES (1, 'repetido');",
         "Erro no comando " + std::to_string(kLinhas + 2) + " (linha " + std::to_string(kLinhas + 3) +
             ": INSERT INTO t (id, v) VALUES (1, 'repetido')): um valor repetido viola uma chave primária"},
        {"controle de transação no fim", "ROLLBACK;",
         "O comando " + std::to_string(kLinhas + 2) + " (linha " + std::to_string(kLinhas + 3) +
             ": ROLLBACK) controla a transação (ROLLBACK)"},
        {"texto sem fechamento no fim", "INSERT INTO t (id, v) VALUES (0, 'aberto);",
         "Script inválido: o texto entre apóstrofos iniciado na linha " + std::to_string(kLinhas + 3) +
             " não foi fechado"},
    };
    for (const auto& f : falhas) {
        try {
            rodar(montar(f.ultimo));
            ADD_FAILURE() << "esperava erro: " << f.nome;
        } catch (const EErroScript& e) {
            EXPECT_EQ(std::string(e.what()).rfind(f.mensagem, 0), 0u) << f.nome << ": " << e.what();
            if (Tipo() != TipoBanco::ODBC)
                EXPECT_NE(std::string(e.what()).find("Tudo o que o script fez foi desfeito; nada foi gravado."),
                          std::string::npos)
                    << e.what();
        }
        EXPECT_EQ(Valor(dm, "SELECT COUNT(*) FROM t"), "0") << f.nome;
    }

    // Cancelled half-way: nothing stays either.
    EXPECT_THROW(rodar(montar(""), [](std::size_t atual, std::size_t) { return atual < kLinhas / 2; }), EErroScript);
    EXPECT_EQ(Valor(dm, "SELECT COUNT(*) FROM t"), "0");
}

// A script generated for SQLite carries its own BEGIN/COMMIT: the sqlite3 client runs it
// in one transaction, and the runner (which has its own) leaves them out; a failing
// statement inside leaves nothing in either (the client with -bail: without it, sqlite3
// goes on after an error and the script's COMMIT keeps the statements that worked).
TEST_P(Seguranca, ScriptSQLiteComTransacaoPropriaTudoOuNadaNosDois) {
    if (Tipo() != TipoBanco::SQLite) GTEST_SKIP() << "só o script do SQLite traz BEGIN/COMMIT";
    if (Programa("sqlite3").empty()) GTEST_SKIP() << "sqlite3 não instalado";
    TTabelaFake t;
    TCampoConfig* id = t.AdicionarCampo();
    id->Nome = "id";
    id->TipoCampo = "INTEGER";
    id->IsAutoIncrement = false;
    id->ValorPadrao = "7";
    id->SetConfigurado(true);
    TAcompanhamento a;
    a.Cabecalho = true;
    std::string script;
    a.Saida = [&](std::string_view p) { script.append(p); };
    TGeradorSQL(t, "t", TDialetoSQL::SQLite).GerarSQLFinal(1, 0, a);
    ASSERT_NE(script.find("\r\nBEGIN;\r\n"), std::string::npos) << script;
    ASSERT_EQ(script.substr(script.size() - 9), "COMMIT;\r\n") << script;
    const std::string falha = script.substr(0, script.size() - 9) + "INSERT INTO t (id) VALUES (7);\r\nCOMMIT;\r\n";

    const std::string arquivo = (std::filesystem::temp_directory_path() /
                                 ("tessarine-moldura-" + std::to_string(::getpid()) + ".sql")).string();
    auto cliente = [&](const std::string& texto) {
        std::ofstream(arquivo, std::ios::binary) << texto;
        const std::string c = Programa("sqlite3") + " -bail " + Aspas(banco->Parametros.Database) + " < " + Aspas(arquivo) +
                              " > /dev/null 2>&1";
        return std::system(c.c_str());
    };
    EXPECT_NE(cliente(falha), 0);
    EXPECT_EQ(Valor(dm, "SELECT COUNT(*) FROM t"), "0");
    EXPECT_THROW(dm.ExecutarScript(falha), EErroScript);
    EXPECT_EQ(Valor(dm, "SELECT COUNT(*) FROM t"), "0");
    EXPECT_EQ(dm.ExecutarScript(script).Comandos, 1u);
    EXPECT_EQ(Valor(dm, "SELECT COUNT(*) FROM t"), "1");
    Executar(dm, "DELETE FROM t");
    EXPECT_EQ(cliente(script), 0);
    EXPECT_EQ(Valor(dm, "SELECT COUNT(*) FROM t"), "1");
    std::remove(arquivo.c_str());
}

INSTANTIATE_TEST_SUITE_P(, Seguranca,
                         ::testing::Values(Caso{TipoBanco::SQLite, false}, Caso{TipoBanco::PostgreSQL, false},
                                           Caso{TipoBanco::PostgreSQL, true}, Caso{TipoBanco::MySQL, false},
                                           Caso{TipoBanco::MySQL, true}, Caso{TipoBanco::Firebird, false},
                                           Caso{TipoBanco::ODBC, false}),
                         [](const auto& info) { return NomeCaso(info.param); });

// A NUL byte in a statement or message never cuts the message short.
TEST(SegurancaMensagens, NulNaoCortaAMensagem) {
    std::string motivo;
    auto banco = BancoTeste::Criar(TipoBanco::SQLite, motivo);
    ASSERT_TRUE(banco);
    TData_Module dm;
    dm.AbrirConexao(banco->Parametros);
    const std::string script = std::string("INSERT INTO nao_existe VALUES ('a") + '\0' + "b');";
    try {
        dm.ExecutarScript(script);
        ADD_FAILURE() << "esperava erro";
    } catch (const EErroScript& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Erro no comando 1 de 1 (linha 1: INSERT INTO nao_existe VALUES ('a\\0b')): unrecognized token: \"'a\" "
                  "(código 1). Tudo o que o script fez foi desfeito; nada foi gravado.");
    }
    EXPECT_EQ(TextoParaMensagem(std::string("a\0b\x01\tc\x7F", 7)), "a\\0b\\x01\tc\\x7F");
}

}  // namespace
}  // namespace tessarine::teste
