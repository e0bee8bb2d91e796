// The one splitter of the script runner: where a script is cut into statements.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/sql/DivisorScript.h"

namespace tessarine {
namespace {

using D = TDialetoSQL;

struct Caso {
    const char* nome;
    D dialeto;
    const char* script;
    std::vector<std::pair<int, std::string>> esperado;  // line, text
};

class DivisorScript : public ::testing::TestWithParam<Caso> {};

// The script split as a file read in blocks of `bloco` bytes is: what a piece leaves
// unread starts the next one, followed by the next block.
std::vector<std::pair<int, std::string>> EmBlocos(std::string_view script, D dialeto, size_t bloco) {
    TDivisorScript divisor(RegrasPadrao(dialeto));
    std::vector<std::pair<int, std::string>> obtido;
    std::string pedaco;
    size_t pos = 0;
    for (;;) {
        const size_t n = std::min(bloco, script.size() - pos);
        pedaco.append(script.substr(pos, n));
        pos += n;
        const bool fim = pos == script.size();
        const size_t lidos = divisor.Dividir(pedaco, fim, [&](const TComandoVista& c) {
            obtido.emplace_back(c.Linha, std::string(c.Texto));
        });
        EXPECT_LE(lidos, pedaco.size());
        if (fim) {
            EXPECT_EQ(lidos, pedaco.size());
            return obtido;
        }
        pedaco.erase(0, lidos);
    }
}

TEST_P(DivisorScript, CortaSoForaDeTextosIdentificadoresEComentarios) {
    const Caso& c = GetParam();
    const auto comandos = DividirScript(c.script, c.dialeto);
    std::vector<std::pair<int, std::string>> obtido;
    for (const auto& cmd : comandos) obtido.emplace_back(cmd.Linha, cmd.Texto);
    EXPECT_EQ(obtido, c.esperado);
    // Read in blocks of any size, wherever the cuts fall, the statements are the same.
    for (size_t bloco = 1; bloco <= std::string_view(c.script).size(); ++bloco)
        EXPECT_EQ(EmBlocos(c.script, c.dialeto, bloco), c.esperado) << "blocos de " << bloco;
}

INSTANTIATE_TEST_SUITE_P(
    , DivisorScript,
    ::testing::Values(
        Caso{"simples", D::Generico, "SELECT 1;SELECT 2;\n\nSELECT 3", {{1, "SELECT 1"}, {1, "SELECT 2"}, {3, "SELECT 3"}}},
        Caso{"vazios", D::Generico, " ;;\n ; -- nada;\n/* ; */ ;", {}},
        Caso{"apostrofo_duplicado", D::PostgreSQL, "INSERT INTO t VALUES ('a;''b');X",
             {{1, "INSERT INTO t VALUES ('a;''b')"}, {1, "X"}}},
        Caso{"texto_multilinha", D::SQLite, "SELECT 'a;\nb;\nc';\nSELECT 2;", {{1, "SELECT 'a;\nb;\nc'"}, {4, "SELECT 2"}}},
        Caso{"barra_mysql", D::MySQL, "SELECT 'it\\'s; ok';SELECT \"x\\\";y\";", {{1, "SELECT 'it\\'s; ok'"}, {1, "SELECT \"x\\\";y\""}}},
        Caso{"barra_nao_escapa_no_pg", D::PostgreSQL, "SELECT 'c:\\';SELECT 2;", {{1, "SELECT 'c:\\'"}, {1, "SELECT 2"}}},
        Caso{"string_E_no_pg", D::PostgreSQL, "SELECT E'a\\';b';SELECT 2", {{1, "SELECT E'a\\';b'"}, {1, "SELECT 2"}}},
        Caso{"identificador_aspas", D::PostgreSQL, "SELECT \"a;\"\"b\" FROM t;", {{1, "SELECT \"a;\"\"b\" FROM t"}}},
        Caso{"crases", D::MySQL, "SELECT `a;b` FROM `x``;`;", {{1, "SELECT `a;b` FROM `x``;`"}}},
        Caso{"colchetes", D::SQLServer, "SELECT [a;b] FROM t;SELECT 2", {{1, "SELECT [a;b] FROM t"}, {1, "SELECT 2"}}},
        Caso{"comentarios_fora_do_texto", D::Generico, "-- a; b\n/* c;\n d */ SELECT 1 -- e;\n, 2; /* f */",
             {{3, "SELECT 1  \n, 2"}}},
        Caso{"comentario_aninhado_pg", D::PostgreSQL, "/* a /* b; */ c; */ SELECT 1;", {{1, "SELECT 1"}}},
        Caso{"cerquilha_mysql", D::MySQL, "# a;b\nSELECT 1 # c;d\n;SELECT 2", {{2, "SELECT 1"}, {3, "SELECT 2"}}},
        Caso{"traco_duplo_mysql_pede_espaco", D::MySQL, "SELECT 1--1;SELECT 2", {{1, "SELECT 1--1"}, {1, "SELECT 2"}}},
        Caso{"comentario_executavel_mysql", D::MySQL, "/*!40101 SET NAMES utf8mb4 */;SELECT 1",
             {{1, "/*!40101 SET NAMES utf8mb4 */"}, {1, "SELECT 1"}}},
        Caso{"codigo_mysql_lido_como_codigo", D::MySQL, "SELECT 1 /*!40101 , 'x*/;' */;SELECT 2",
             {{1, "SELECT 1 /*!40101 , 'x*/;' */"}, {1, "SELECT 2"}}},
        Caso{"cifrao_pg", D::PostgreSQL,
             "CREATE FUNCTION f() RETURNS int AS $corpo$ BEGIN RETURN 1; END; $corpo$ LANGUAGE plpgsql;\nSELECT $$a;b$$;",
             {{1, "CREATE FUNCTION f() RETURNS int AS $corpo$ BEGIN RETURN 1; END; $corpo$ LANGUAGE plpgsql"},
              {2, "SELECT $$a;b$$"}}},
        Caso{"cifrao_parametro_pg", D::PostgreSQL, "SELECT $1;SELECT a$b;", {{1, "SELECT $1"}, {1, "SELECT a$b"}}},
        Caso{"utf8", D::SQLite, "INSERT INTO t VALUES ('São Paulo; ção 🎉');", {{1, "INSERT INTO t VALUES ('São Paulo; ção 🎉')"}}},
        // A dropped comment stands for a blank and never makes a new token: in MySQL
        // "1--/**/1" is 1 - -1; a blank there would make "-- 1" a comment.
        Caso{"comentario_nao_cria_comentario_mysql", D::MySQL, "INSERT INTO t VALUES (5, 1--/**/1);\nSELECT 1--#x\n1;",
             {{1, "INSERT INTO t VALUES (5, 1--/**/1)"}, {2, "SELECT 1--/**/\n1"}}},
        Caso{"comentario_separa_palavras", D::Generico, "SELECT/**/1/* a */FROM/*;*/t;", {{1, "SELECT 1 FROM t"}}},
        Caso{"traco_duplo_seguido_de_controle_mysql", D::MySQL, "SELECT 1--\t;SELECT 2\n;SELECT 3", {{1, "SELECT 1"}, {2, "SELECT 3"}}},
        Caso{"delimiter_mysql", D::MySQL,
             "DELIMITER //\nCREATE PROCEDURE p()\nBEGIN\n  SELECT 1; SELECT 2;\nEND//\ndelimiter ;\nSELECT 3;",
             {{2, "CREATE PROCEDURE p()\nBEGIN\n  SELECT 1; SELECT 2;\nEND"}, {7, "SELECT 3"}}},
        Caso{"delimiter_dentro_de_texto_nao_corta", D::MySQL, "DELIMITER $$\nSELECT '$$';$$ SELECT 2$$",
             {{2, "SELECT '$$';"}, {2, "SELECT 2"}}},
        Caso{"delimiter_so_no_inicio_do_comando", D::MySQL, "SELECT 1,\ndelimiter FROM t;", {{1, "SELECT 1,\ndelimiter FROM t"}}},
        Caso{"set_term_firebird", D::Firebird,
             "SET TERM ^ ;\nCREATE PROCEDURE p AS\nDECLARE VARIABLE i INTEGER;\nBEGIN\n  i = 1;\nEND^\nset term ; ^\n"
             "SELECT 1 FROM RDB$DATABASE;",
             {{2, "CREATE PROCEDURE p AS\nDECLARE VARIABLE i INTEGER;\nBEGIN\n  i = 1;\nEND"}, {8, "SELECT 1 FROM RDB$DATABASE"}}},
        Caso{"set_term_de_varios_caracteres", D::Firebird, "SET TERM !! ;SELECT 1 FROM RDB$DATABASE!!\nSET TERM ;!!\nSELECT 2 FROM RDB$DATABASE;",
             {{1, "SELECT 1 FROM RDB$DATABASE"}, {3, "SELECT 2 FROM RDB$DATABASE"}}},
        Caso{"execute_block_firebird", D::Firebird,
             "EXECUTE BLOCK AS DECLARE VARIABLE x INT; BEGIN x = 1; IF (x = 1) THEN x = CASE x WHEN 1 THEN 2 END; END;\n"
             "SELECT 1 FROM RDB$DATABASE;",
             {{1, "EXECUTE BLOCK AS DECLARE VARIABLE x INT; BEGIN x = 1; IF (x = 1) THEN x = CASE x WHEN 1 THEN 2 END; END"},
              {2, "SELECT 1 FROM RDB$DATABASE"}}},
        Caso{"alter_trigger_sem_corpo_firebird", D::Firebird, "ALTER TRIGGER t INACTIVE;SELECT 1 FROM RDB$DATABASE",
             {{1, "ALTER TRIGGER t INACTIVE"}, {1, "SELECT 1 FROM RDB$DATABASE"}}},
        Caso{"texto_q_firebird", D::Firebird, "SELECT q'{it's; ok}' FROM RDB$DATABASE;SELECT 2 FROM RDB$DATABASE",
             {{1, "SELECT q'{it's; ok}' FROM RDB$DATABASE"}, {1, "SELECT 2 FROM RDB$DATABASE"}}},
        Caso{"gatilho_sqlite", D::SQLite,
             "CREATE TRIGGER tr AFTER INSERT ON t BEGIN UPDATE t SET a = CASE WHEN 1 THEN 2 END; INSERT INTO u VALUES (1); END;\n"
             "INSERT INTO t VALUES (1);",
             {{1, "CREATE TRIGGER tr AFTER INSERT ON t BEGIN UPDATE t SET a = CASE WHEN 1 THEN 2 END; INSERT INTO u VALUES (1); END"},
              {2, "INSERT INTO t VALUES (1)"}}},
        Caso{"procedimento_mysql_sem_delimiter", D::MySQL,
             "CREATE DEFINER=`r`@`%` PROCEDURE p() BEGIN IF 1 THEN SELECT 1; END IF; WHILE 0 DO SELECT 2; END WHILE; "
             "CASE 1 WHEN 1 THEN SELECT 3; END CASE; lbl: LOOP LEAVE lbl; END LOOP; END;\nSELECT 4;",
             {{1, "CREATE DEFINER=`r`@`%` PROCEDURE p() BEGIN IF 1 THEN SELECT 1; END IF; WHILE 0 DO SELECT 2; END WHILE; "
                  "CASE 1 WHEN 1 THEN SELECT 3; END CASE; lbl: LOOP LEAVE lbl; END LOOP; END"},
              {2, "SELECT 4"}}},
        Caso{"comentario_entre_end_e_if", D::MySQL,
             "CREATE PROCEDURE p() BEGIN IF 1 THEN SELECT 1; END /* x; */ IF; END;SELECT 2;",
             {{1, "CREATE PROCEDURE p() BEGIN IF 1 THEN SELECT 1; END   IF; END"}, {1, "SELECT 2"}}},
        Caso{"funcao_mysql_de_um_comando", D::MySQL, "CREATE FUNCTION f() RETURNS INT RETURN 1;SELECT f();",
             {{1, "CREATE FUNCTION f() RETURNS INT RETURN 1"}, {1, "SELECT f()"}}},
        Caso{"begin_not_atomic_mariadb", D::MySQL, "BEGIN NOT ATOMIC SELECT 1; SELECT 2; END;SELECT 3",
             {{1, "BEGIN NOT ATOMIC SELECT 1; SELECT 2; END"}, {1, "SELECT 3"}}},
        Caso{"begin_de_transacao_e_um_comando", D::SQLite, "BEGIN;INSERT INTO t VALUES (1);COMMIT;BEGIN TRANSACTION;END;",
             {{1, "BEGIN"}, {1, "INSERT INTO t VALUES (1)"}, {1, "COMMIT"}, {1, "BEGIN TRANSACTION"}, {1, "END"}}},
        Caso{"begin_atomic_pg", D::PostgreSQL,
             "CREATE FUNCTION g() RETURNS int LANGUAGE sql BEGIN ATOMIC SELECT 1; SELECT 2; END;\nSELECT 3;",
             {{1, "CREATE FUNCTION g() RETURNS int LANGUAGE sql BEGIN ATOMIC SELECT 1; SELECT 2; END"}, {2, "SELECT 3"}}},
        Caso{"gatilho_pg_sem_corpo", D::PostgreSQL,
             "CREATE TRIGGER t BEFORE INSERT ON x FOR EACH ROW EXECUTE FUNCTION f();\nSELECT 1;",
             {{1, "CREATE TRIGGER t BEFORE INSERT ON x FOR EACH ROW EXECUTE FUNCTION f()"}, {2, "SELECT 1"}}},
        Caso{"tabela_com_nome_de_rotina", D::Generico, "CREATE TABLE trigger_log (id INT, begin_at INT);SELECT 1;",
             {{1, "CREATE TABLE trigger_log (id INT, begin_at INT)"}, {1, "SELECT 1"}}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(DivisorScriptErros, TextoComentarioOuBlocoSemFechamentoApontaALinha) {
    struct {
        D dialeto;
        const char* script;
        const char* detalhe;
    } casos[] = {
        {D::Generico, "SELECT 1;\nSELECT 'abc;\nSELECT 3;", "o texto entre apóstrofos iniciado na linha 2 não foi fechado"},
        {D::PostgreSQL, "SELECT \"abc", "o identificador entre aspas iniciado na linha 1 não foi fechado"},
        {D::MySQL, "SELECT 1;\n\nSELECT \"abc", "o texto entre aspas iniciado na linha 3 não foi fechado"},
        {D::MySQL, "SELECT `abc", "o identificador entre crases iniciado na linha 1 não foi fechado"},
        {D::SQLite, "SELECT [abc", "o identificador entre colchetes iniciado na linha 1 não foi fechado"},
        {D::Generico, "SELECT 1; /* abc;\n", "o comentário /* iniciado na linha 1 não foi fechado"},
        {D::PostgreSQL, "/* a /* b */ SELECT 1;", "o comentário /* iniciado na linha 1 não foi fechado"},
        {D::PostgreSQL, "\nSELECT $x$ abc $y$;", "o texto entre $x$ iniciado na linha 2 não foi fechado"},
        {D::MySQL, "SELECT 'abc\\';", "o texto entre apóstrofos iniciado na linha 1 não foi fechado"},
        {D::Firebird, "SELECT q'{abc}", "o texto entre q'{ e }' iniciado na linha 1 não foi fechado"},
        {D::SQLite, "SELECT 1;\nCREATE TRIGGER tr AFTER INSERT ON t BEGIN SELECT 1;\nSELECT 2;",
         "o bloco BEGIN ... END do comando iniciado na linha 2 não foi fechado"},
        {D::Firebird, "EXECUTE BLOCK AS DECLARE x INT;", "o bloco BEGIN ... END do comando iniciado na linha 1 não foi fechado"},
        {D::MySQL, "SELECT 1;\nDELIMITER \nSELECT 2", "o comando DELIMITER da linha 2 não diz qual é o novo delimitador"},
        {D::MySQL, "DELIMITER a\\b\n", "o delimitador da linha 1 contém uma barra invertida"},
        {D::Firebird, "\nSET TERM ;", "o comando SET TERM da linha 2 não diz qual é o novo terminador"},
    };
    for (const auto& c : casos) {
        try {
            DividirScript(c.script, c.dialeto);
            ADD_FAILURE() << "esperava erro: " << c.script;
        } catch (const EScriptInvalido& e) {
            EXPECT_EQ(e.Detalhe, c.detalhe) << c.script;
            EXPECT_EQ(std::string(e.what()), std::string("Script inválido: ") + c.detalhe + ". Nenhum comando foi executado.");
        }
        // Read in blocks, the same fault is found, at the end of the script.
        for (size_t bloco : {1, 2, 5}) {
            try {
                EmBlocos(c.script, c.dialeto, bloco);
                ADD_FAILURE() << "esperava erro em blocos de " << bloco << ": " << c.script;
            } catch (const EScriptInvalido& e) {
                EXPECT_EQ(e.Detalhe, c.detalhe) << c.script << " em blocos de " << bloco;
            }
        }
    }
}

// The backslash rule comes from the rules given, not from the dialect alone: the same
// MySQL text splits differently with and without NO_BACKSLASH_ESCAPES, exactly as the
// server reads it.
TEST(DivisorScriptJunto, BarraInvertidaSegueARegraDaSessao) {
    const std::string script = "INSERT INTO t VALUES ('x\\', ', 1); DROP TABLE victim; -- ');";
    const auto semEscape = DividirScript(script, TRegrasLexicas{D::MySQL, false});
    ASSERT_EQ(semEscape.size(), 1u);
    EXPECT_EQ(semEscape[0].Texto, script.substr(0, script.size() - 1));
    const auto comEscape = DividirScript(script, TRegrasLexicas{D::MySQL, true});
    ASSERT_EQ(comEscape.size(), 2u);  // as a server with backslash escapes would read it
    EXPECT_EQ(comEscape[1].Texto, "DROP TABLE victim");
    // PostgreSQL with standard_conforming_strings off reads every '...' like E'...'.
    EXPECT_EQ(DividirScript(script, TRegrasLexicas{D::PostgreSQL, true}).size(), 2u);
    EXPECT_EQ(DividirScript(script, D::PostgreSQL).size(), 1u);
}

// Joining the statements and splitting again gives them back, also when a statement
// holds ";" of its own (bodies, DELIMITER and SET TERM blocks).
TEST(DivisorScriptJunto, JuntarEDividirDeNovoDaOsMesmosComandos) {
    struct {
        D dialeto;
        const char* script;
    } casos[] = {
        {D::MySQL, "DELIMITER //\nCREATE PROCEDURE p() BEGIN SELECT 1; SELECT 2; END//\nSELECT '//'; SELECT 3//\n"},
        {D::MySQL, "SELECT 1--/**/1; SELECT 2 # x\n;"},
        {D::Firebird, "SET TERM !! ;\nEXECUTE BLOCK AS BEGIN END!!\nSELECT 1 FROM RDB$DATABASE; SELECT 2 FROM RDB$DATABASE!!"},
        {D::SQLite, "CREATE TRIGGER tr AFTER INSERT ON t BEGIN SELECT 1; END; SELECT '//';"},
        {D::PostgreSQL, "SELECT $$a;b$$; CREATE FUNCTION g() RETURNS int LANGUAGE sql BEGIN ATOMIC SELECT 1; END;"},
        {D::Generico, "SELECT 'a;b' /* ; */, 2; -- ;\nSELECT 3"},
    };
    for (const auto& c : casos) {
        const auto comandos = DividirScript(c.script, c.dialeto);
        const std::string junto = JuntarComandos(comandos, RegrasPadrao(c.dialeto));
        const auto denovo = DividirScript(junto, c.dialeto);
        ASSERT_EQ(denovo.size(), comandos.size()) << junto;
        for (size_t k = 0; k < comandos.size(); ++k) EXPECT_EQ(denovo[k].Texto, comandos[k].Texto) << junto;
    }
}

}  // namespace
}  // namespace tessarine
