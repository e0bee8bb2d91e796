// The one splitter of the script runner: where a script is cut into statements.
#include <gtest/gtest.h>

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

TEST_P(DivisorScript, CortaSoForaDeTextosIdentificadoresEComentarios) {
    const Caso& c = GetParam();
    const auto comandos = DividirScript(c.script, c.dialeto);
    std::vector<std::pair<int, std::string>> obtido;
    for (const auto& cmd : comandos) obtido.emplace_back(cmd.Linha, cmd.Texto);
    EXPECT_EQ(obtido, c.esperado);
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
        Caso{"cifrao_pg", D::PostgreSQL,
             "CREATE FUNCTION f() RETURNS int AS $corpo$ BEGIN RETURN 1; END; $corpo$ LANGUAGE plpgsql;\nSELECT $$a;b$$;",
             {{1, "CREATE FUNCTION f() RETURNS int AS $corpo$ BEGIN RETURN 1; END; $corpo$ LANGUAGE plpgsql"},
              {2, "SELECT $$a;b$$"}}},
        Caso{"cifrao_parametro_pg", D::PostgreSQL, "SELECT $1;SELECT a$b;", {{1, "SELECT $1"}, {1, "SELECT a$b"}}},
        Caso{"utf8", D::SQLite, "INSERT INTO t VALUES ('São Paulo; ção 🎉');", {{1, "INSERT INTO t VALUES ('São Paulo; ção 🎉')"}}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(DivisorScriptErros, TextoOuComentarioSemFechamentoApontaALinha) {
    struct {
        D dialeto;
        const char* script;
        const char* mensagem;
    } casos[] = {
        {D::Generico, "SELECT 1;\nSELECT 'abc;\nSELECT 3;", "o texto entre apóstrofos iniciado na linha 2"},
        {D::PostgreSQL, "SELECT \"abc", "o identificador entre aspas iniciado na linha 1"},
        {D::MySQL, "SELECT 1;\n\nSELECT \"abc", "o texto entre aspas iniciado na linha 3"},
        {D::MySQL, "SELECT `abc", "o identificador entre crases iniciado na linha 1"},
        {D::SQLite, "SELECT [abc", "o identificador entre colchetes iniciado na linha 1"},
        {D::Generico, "SELECT 1; /* abc;\n", "o comentário /* iniciado na linha 1"},
        {D::PostgreSQL, "/* a /* b */ SELECT 1;", "o comentário /* iniciado na linha 1"},
        {D::PostgreSQL, "\nSELECT $x$ abc $y$;", "o texto entre $x$ iniciado na linha 2"},
        {D::MySQL, "SELECT 'abc\\';", "o texto entre apóstrofos iniciado na linha 1"},
    };
    for (const auto& c : casos) {
        try {
            DividirScript(c.script, c.dialeto);
            ADD_FAILURE() << "esperava erro: " << c.script;
        } catch (const EScriptInvalido& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("Script inválido: ") + c.mensagem + " não foi fechado. Nenhum comando foi executado.");
        }
    }
}

}  // namespace
}  // namespace tessarine
