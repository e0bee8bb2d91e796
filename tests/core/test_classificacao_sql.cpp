// What statements do (transaction control, MySQL's implicit commits, read-only queries)
// and the dialect header of generated scripts.
#include <gtest/gtest.h>

#include "core/sql/CabecalhoScript.h"
#include "core/sql/ClassificacaoSQL.h"
#include "core/sql/DivisorScript.h"

namespace tessarine {
namespace {

using D = TDialetoSQL;

TEST(ClassificacaoSQL, ControleDeTransacao) {
    struct {
        D dialeto;
        const char* comando;
        const char* esperado;
    } casos[] = {
        {D::SQLite, "BEGIN", "BEGIN"},
        {D::SQLite, "begin immediate transaction", "BEGIN"},
        {D::PostgreSQL, "START TRANSACTION ISOLATION LEVEL SERIALIZABLE", "START TRANSACTION"},
        {D::MySQL, "commit work", "COMMIT"},
        {D::Firebird, "ROLLBACK", "ROLLBACK"},
        {D::PostgreSQL, "ROLLBACK TO SAVEPOINT a", "ROLLBACK"},
        {D::Generico, "SAVEPOINT a", "SAVEPOINT"},
        {D::MySQL, "RELEASE SAVEPOINT a", "RELEASE"},
        {D::PostgreSQL, "END", "END"},
        {D::PostgreSQL, "ABORT", "ABORT"},
        {D::PostgreSQL, "PREPARE TRANSACTION 'x'", "PREPARE TRANSACTION"},
        {D::MySQL, "XA START 'x'", "XA"},
        {D::Firebird, "SET TRANSACTION READ ONLY", "SET TRANSACTION"},
        {D::MySQL, "SET autocommit = 0", "SET autocommit"},
        {D::MySQL, "SET @@SESSION.AUTOCOMMIT=0", "SET autocommit"},
        {D::MySQL, "SET sql_mode = '', autocommit = 0", "SET autocommit"},
        {D::MySQL, "/*!40101 SET AUTOCOMMIT=0 */", "SET autocommit"},
        // Not transaction control.
        {D::MySQL, "BEGIN NOT ATOMIC SELECT 1; END", ""},
        {D::SQLite, "CREATE TRIGGER tr AFTER INSERT ON t BEGIN SELECT 1; END", ""},
        {D::Generico, "INSERT INTO t VALUES ('COMMIT')", ""},
        {D::Generico, "INSERT INTO \"commit\" VALUES (1)", ""},
        {D::MySQL, "SET sql_mode = 'ANSI'", ""},
        {D::PostgreSQL, "SET standard_conforming_strings = on", ""},
        {D::PostgreSQL, "-- COMMIT\nSELECT 1", ""},
        {D::PostgreSQL, "PREPARE q AS SELECT 1", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ControleDeTransacao(c.comando, RegrasPadrao(c.dialeto)), c.esperado) << c.comando;
}

TEST(ClassificacaoSQL, CommitImplicitoDoMySQL) {
    struct {
        const char* comando;
        const char* esperado;
    } casos[] = {
        {"CREATE TABLE x (a INT)", "CREATE"},
        {"create index i on t (a)", "CREATE"},
        {"ALTER TABLE t ADD b INT", "ALTER"},
        {"DROP TABLE victim", "DROP"},
        {"TRUNCATE t", "TRUNCATE"},
        {"RENAME TABLE a TO b", "RENAME"},
        {"GRANT SELECT ON t TO u", "GRANT"},
        {"LOCK TABLES t WRITE", "LOCK TABLES"},
        {"UNLOCK TABLES", "UNLOCK TABLES"},
        {"/*!40000 ALTER TABLE `t` DISABLE KEYS */", "ALTER"},
        {"SET PASSWORD = 'x'", "SET PASSWORD"},
        {"CHECK TABLE t", "CHECK TABLE"},
        {"CREATE TEMPORARY TABLE x (a INT)", ""},
        {"drop temporary table x", ""},
        {"INSERT INTO t VALUES ('CREATE')", ""},
        {"UPDATE t SET a = 1", ""},
        {"SET sql_mode = ''", ""},
    };
    for (const auto& c : casos)
        for (bool barra : {false, true})
            EXPECT_EQ(CommitImplicitoMySQL(c.comando, {D::MySQL, barra}), c.esperado) << c.comando;
    // Read with the session's rule: "x\" is a whole text where backslashes are plain.
    EXPECT_EQ(CommitImplicitoMySQL("INSERT INTO t VALUES ('x\\'); -- '", {D::MySQL, false}), "");
}

TEST(ClassificacaoSQL, ConsultaSomenteLeitura) {
    struct {
        D dialeto;
        const char* consulta;
        const char* motivo;  // "" when accepted
    } casos[] = {
        {D::Generico, " SELECT id FROM autores", ""},
        {D::PostgreSQL, "select \"order\" from \"minha tabela\";", ""},
        {D::MySQL, "SELECT `order` FROM `minha tabela` -- fim", ""},
        {D::PostgreSQL, "WITH x AS (SELECT 1 AS a) SELECT a FROM x", ""},
        {D::SQLite, "(SELECT 1) UNION (SELECT 2)", ""},
        {D::PostgreSQL, "SELECT update, \"delete\" FROM t", ""},  // columns with those names
        {D::MySQL, "SELECT REPLACE(nome, 'a', 'b') FROM t", ""},
        {D::Firebird, "SELECT id FROM rdb$database", ""},
        {D::MySQL, "SELECT 'INTO' FROM t", ""},

        {D::SQLite, "DELETE FROM victim", "começa com DELETE, não com SELECT nem com WITH"},
        {D::MySQL, "  ", "está vazia"},
        {D::Generico, "SELECT 1; DELETE FROM victim", "tem 2 comandos"},
        {D::PostgreSQL, "WITH d AS (DELETE FROM victim RETURNING id) SELECT id FROM d", "contém DELETE, que altera dados"},
        {D::PostgreSQL, "WITH x AS MATERIALIZED (INSERT INTO victim VALUES (1) RETURNING 1) SELECT 1",
         "contém INSERT, que altera dados"},
        {D::PostgreSQL, "WITH x AS (SELECT 1) DELETE FROM victim", "contém DELETE, que altera dados"},
        {D::PostgreSQL, "SELECT * INTO copia FROM t", "contém INTO, que grava o resultado"},
        {D::MySQL, "SELECT a FROM t INTO OUTFILE '/tmp/x'", "contém INTO, que grava o resultado"},
        {D::MySQL, "SELECT 1 /*!, 2 INTO @x */", "contém INTO, que grava o resultado"},
        {D::PostgreSQL, "SELECT nextval('s')", "chama NEXTVAL, que altera o banco ou age fora da transação"},
        {D::PostgreSQL, "SELECT * FROM dblink_exec('dbname=x', 'DELETE FROM victim')",
         "chama DBLINK_EXEC, que altera o banco ou age fora da transação"},
        {D::Firebird, "SELECT GEN_ID(g, 1) FROM RDB$DATABASE", "chama GEN_ID, que altera o banco ou age fora da transação"},
        {D::Firebird, "SELECT NEXT VALUE FOR g FROM RDB$DATABASE", "usa NEXT VALUE FOR, que avança uma sequência"},
        // Quoted names and schemas do not hide a call; only functions that compute a value pass.
        {D::PostgreSQL, "SELECT \"pg_terminate_backend\"(pid)::text FROM pg_stat_activity",
         "chama PG_TERMINATE_BACKEND, que altera o banco ou age fora da transação"},
        {D::PostgreSQL, "SELECT \"PG_RELOAD_CONF\"()", "chama PG_RELOAD_CONF, que altera o banco ou age fora da transação"},
        {D::PostgreSQL, "SELECT pg_catalog.pg_reload_conf()", "chama PG_RELOAD_CONF, que altera o banco ou age fora da transação"},
        {D::PostgreSQL, "SELECT public.minha_funcao(1)",
         "chama MINHA_FUNCAO, que não está entre as funções que uma consulta de referência pode usar"},
        {D::MySQL, "SELECT `sleep`(10)", "chama SLEEP, que não está entre as funções que uma consulta de referência pode usar"},
        {D::PostgreSQL, "SELECT pg_sleep(5)", "chama PG_SLEEP, que não está entre as funções que uma consulta de referência pode usar"},
        {D::PostgreSQL, "SELECT DISTINCT lower(trim(nome)) FROM (SELECT nome FROM t WHERE id IN (1, 2)) x", ""},
        {D::MySQL, "SELECT CAST(id AS DECIMAL(12,2)) FROM t WHERE EXISTS (SELECT 1 FROM u) LIMIT 10", ""},
        {D::SQLite, "SELECT substr(nome, 1, 3) || strftime('%Y', data) FROM t ORDER BY random()", ""},
        {D::PostgreSQL, "SELECT COUNT(*), row_number() OVER (PARTITION BY a ORDER BY b) FROM t", ""},
        {D::Generico, "SELECT 'x", "não pôde ser lida: o texto entre apóstrofos iniciado na linha 1 não foi fechado"},
        // A part hidden from one backslash rule is seen by the other: both are read.
        {D::MySQL, "SELECT 'a\\' , 1 INTO OUTFILE '/tmp/x' -- '", "contém INTO, que grava o resultado"},
        {D::PostgreSQL, "SELECT 'a\\', $$ $$ ; DELETE FROM victim; -- '", "tem 2 comandos"},
    };
    for (const auto& c : casos) EXPECT_EQ(MotivoConsultaNaoSomenteLeitura(c.consulta, c.dialeto), c.motivo) << c.consulta;
}

TEST(CabecalhoScript, DizODialetoEFixaARegraDaBarra) {
    EXPECT_EQ(CabecalhoScript(D::Generico),
              "-- Tessarine: script SQL, dialeto genérico (a barra invertida é um caractere comum nos textos)\r\n"
              "/*!40101 SET SESSION sql_mode = IF(FIND_IN_SET('NO_BACKSLASH_ESCAPES', @@SESSION.sql_mode) > 0, "
              "@@SESSION.sql_mode, CONCAT_WS(',', NULLIF(@@SESSION.sql_mode, ''), 'NO_BACKSLASH_ESCAPES')) */;\r\n");
    EXPECT_EQ(CabecalhoScript(D::PostgreSQL),
              "-- Tessarine: script SQL, dialeto PostgreSQL (a barra invertida é um caractere comum nos textos)\r\n"
              "SET standard_conforming_strings = on;\r\n");
    EXPECT_EQ(CabecalhoScript(D::MySQL),
              "-- Tessarine: script SQL, dialeto MySQL (a barra invertida escapa o caractere seguinte nos textos)\r\n"
              "SET SESSION sql_mode = TRIM(BOTH ',' FROM REPLACE(CONCAT(',', @@SESSION.sql_mode, ','), "
              "',NO_BACKSLASH_ESCAPES,', ','));\r\n");
    EXPECT_EQ(CabecalhoScript(D::SQLite),
              "-- Tessarine: script SQL, dialeto SQLite (a barra invertida é um caractere comum nos textos)\r\n");

    for (D d : {D::Generico, D::SQLite, D::PostgreSQL, D::MySQL, D::Firebird, D::SQLServer, D::ODBC}) {
        const std::string script = CabecalhoScript(d) + "INSERT INTO t VALUES (1);\r\n";
        EXPECT_EQ(DialetoDoCabecalho(script), d) << NomeDialeto(d);
        EXPECT_EQ(DialetoDoCabecalho("\xEF\xBB\xBF\r\n\n" + script), d) << "após BOM e linhas em branco";
        // The pin statements are statements of the script in its own dialect, and a
        // comment only in the other servers'.
        const auto comandos = DividirScript(script, d);
        ASSERT_FALSE(comandos.empty());
        EXPECT_EQ(comandos.back().Texto, "INSERT INTO t VALUES (1)");
        for (const auto& c : comandos) EXPECT_EQ(ControleDeTransacao(c.Texto, RegrasPadrao(d)), "") << c.Texto;
    }
    EXPECT_EQ(DividirScript(CabecalhoScript(D::Generico), D::PostgreSQL).size(), 0u);
    EXPECT_EQ(DividirScript(CabecalhoScript(D::Generico), D::MySQL).size(), 1u);
    EXPECT_EQ(DialetoDoCabecalho("SELECT 1;\n" + CabecalhoScript(D::MySQL)), std::nullopt) << "só na primeira linha";
    EXPECT_EQ(DialetoDoCabecalho("-- Tessarine: script SQL, dialeto Oracle\n"), std::nullopt);
    EXPECT_EQ(DialetoDoCabecalho(""), std::nullopt);
}

TEST(CabecalhoScript, NomesDaOpcaoDialeto) {
    EXPECT_EQ(DialetoPorNome("generico"), D::Generico);
    EXPECT_EQ(DialetoPorNome("Genérico"), D::Generico);
    EXPECT_EQ(DialetoPorNome("GENÉRICO"), D::Generico);
    EXPECT_EQ(DialetoPorNome("MariaDB"), D::MySQL);
    EXPECT_EQ(DialetoPorNome("pg"), D::PostgreSQL);
    EXPECT_EQ(DialetoPorNome("postgresql"), D::PostgreSQL);
    EXPECT_EQ(DialetoPorNome("FB"), D::Firebird);
    EXPECT_EQ(DialetoPorNome("sqlite"), D::SQLite);
    EXPECT_EQ(DialetoPorNome("sqlserver"), D::SQLServer);
    EXPECT_EQ(DialetoPorNome("odbc"), D::ODBC);
    EXPECT_EQ(DialetoPorNome("oracle"), std::nullopt);
    EXPECT_EQ(DialetoPorNome(""), std::nullopt);
}

}  // namespace
}  // namespace tessarine
