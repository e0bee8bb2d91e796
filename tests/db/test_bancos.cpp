// The data module and the script runner against every kind of database this machine
// has: SQLite, PostgreSQL, MariaDB, Firebird (embedded) and SQLite through ODBC.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "support/BancosTeste.h"
#include "db/DataModule.h"
#include "core/base/Random.h"

namespace tessarine::teste {
namespace {

class Bancos : public BancoConectado {
protected:
    TipoBanco Tipo() const { return GetParam(); }
    bool Firebird() const { return Tipo() == TipoBanco::Firebird; }
    bool MySQL() const { return Tipo() == TipoBanco::MySQL; }
    std::string Q(const std::string& n) const { return MySQL() ? "`" + n + "`" : "\"" + n + "\""; }

    void CriarLoja() {
        const std::string texto = Firebird() ? "BLOB SUB_TYPE TEXT" : "TEXT";
        Executar(dm, "CREATE TABLE clientes (id INTEGER NOT NULL PRIMARY KEY, nome VARCHAR(60) NOT NULL, "
                     "email VARCHAR(120), nascimento DATE, criado_em TIMESTAMP, ativo BOOLEAN, "
                     "saldo DECIMAL(10,2), observacoes " + texto + ")");
        Executar(dm, "CREATE TABLE itens_pedido (pedido_id INTEGER NOT NULL, produto_id INTEGER NOT NULL, "
                     "quantidade INTEGER DEFAULT 1, PRIMARY KEY (produto_id, pedido_id))");
        Executar(dm, "CREATE TABLE " + Q("minha tabela") + " (" + Q("order") + " INTEGER, " + Q("valor texto") +
                         " VARCHAR(20))");
        Executar(dm, "CREATE VIEW v_clientes AS SELECT id, nome FROM clientes");
    }

    // A script of `n` INSERTs into tabela(id, nome), statement k with id k.
    static std::string Insercoes(const std::string& tabela, int n, int repetido = 0) {
        std::string s;
        for (int k = 1; k <= n; ++k) {
            const int id = (k == repetido) ? 1 : k;
            s += "INSERT INTO " + tabela + " (id, nome) VALUES (" + std::to_string(id) + ", 'O''Brien; Jr. " +
                 std::to_string(k) + "');\n";
        }
        return s;
    }
};

TEST_P(Bancos, TabelasEViewsSemObjetosDoSistema) {
    CriarLoja();
    TStringList tabelas{"já estava"};
    dm.ObterTabelas(tabelas);
    TStringList esperado{banco->Nome("clientes"), banco->Nome("itens_pedido"), "minha tabela", banco->Nome("v_clientes")};
    std::sort(esperado.begin(), esperado.end());
    esperado.insert(esperado.begin(), "já estava");
    EXPECT_EQ(tabelas, esperado);
}

struct ColunaEsperada {
    const char* nome;
    const char* tipo;
    int codigo;
    std::optional<int> tamanho, precisao, escala;
    bool nula;
    bool pk;
};

TEST_P(Bancos, ColunasTiposNormalizadosEChavePrimaria) {
    CriarLoja();
    TListaColunas colunas(1);
    colunas[0].COLUMN_NAME = "será substituída";
    dm.ObterCamposTabela("clientes", &colunas);

    const bool pg = Tipo() == TipoBanco::PostgreSQL;
    const bool odbc = Tipo() == TipoBanco::ODBC;
    std::vector<ColunaEsperada> esperado = {
        {"id", "INTEGER", 4, {}, {}, {}, false, true},
        {"nome", "VARCHAR", 24, 60, {}, {}, false, false},
        {"email", "VARCHAR", 24, 120, {}, {}, true, false},
        {"nascimento", "DATE", 18, {}, {}, {}, true, false},
        {"criado_em", "TIMESTAMP", 19, {}, {}, {}, true, false},
        {"ativo", "BOOLEAN", 1, {}, {}, {}, true, false},
        {"saldo", pg ? "NUMERIC" : "DECIMAL", 14, {}, 10, 2, true, false},
        {"observacoes", "TEXT", 28, {}, {}, {}, true, false},
    };
    if (odbc) {
        // ODBC goes through Qt's generic field information: BIT for Booleans, and
        // the SQLite ODBC driver reports DECIMAL(10,2) as a VARCHAR, so that column
        // is not compared.
        esperado[5] = {"ativo", "BIT", 1, {}, {}, {}, true, false};
    }
    ASSERT_EQ(colunas.size(), esperado.size());
    for (size_t i = 0; i < esperado.size(); ++i) {
        SCOPED_TRACE(esperado[i].nome);
        if (odbc && i == 6) continue;
        const TColunaTabela& c = colunas[i];
        EXPECT_EQ(c.COLUMN_NAME, banco->Nome(esperado[i].nome));
        EXPECT_EQ(c.COLUMN_POSITION, static_cast<int>(i) + 1);
        EXPECT_EQ(c.TYPE_NAME, esperado[i].tipo);
        EXPECT_EQ(c.DATA_TYPE, std::to_string(esperado[i].codigo));
        EXPECT_EQ(c.DATA_LENGTH, esperado[i].tamanho);
        EXPECT_EQ(c.DATA_PRECISION, esperado[i].precisao);
        EXPECT_EQ(c.DATA_SCALE, esperado[i].escala);
        EXPECT_EQ(c.NULLABLE, esperado[i].nula);
        EXPECT_EQ(c.PRIMARY_KEY, esperado[i].pk);
    }

    // Key order differs from column order; the default value is the server's text.
    // (Qt's generic ODBC information gives neither the key order nor defaults.)
    TStringList pk = *dm.ObterCamposPK("itens_pedido");
    if (odbc) std::sort(pk.begin(), pk.end(), std::greater<>());
    EXPECT_EQ(pk, (TStringList{banco->Nome("produto_id"), banco->Nome("pedido_id")}));
    TListaColunas itens;
    dm.ObterCamposTabela("itens_pedido", &itens);
    ASSERT_EQ(itens.size(), 3u);
    if (!odbc) {
        EXPECT_EQ(itens[2].DEFAULT_VALUE, "1");
    }
    EXPECT_TRUE(itens[0].PRIMARY_KEY && itens[1].PRIMARY_KEY && !itens[2].PRIMARY_KEY);
    EXPECT_EQ(dm.ObterCamposPK("minha tabela"), TStringList{});

    // By data-type code: only the columns of that code, in column order.
    EXPECT_EQ(dm.ObterCamposTabela("clientes", "19"), TStringList{banco->Nome("criado_em")});
    if (!odbc) {
        EXPECT_EQ(dm.ObterCamposTabela("clientes", "24"), (TStringList{banco->Nome("nome"), banco->Nome("email")}));
    }
    EXPECT_EQ(dm.ObterCamposTabela("clientes", ""), TStringList{});
    EXPECT_EQ(dm.ObterCamposTabela("minha tabela", "4"), TStringList{"order"});

    // A table that does not exist is an error, not an empty list.
    try {
        dm.ObterCamposTabela("nao_existe", &colunas);
        ADD_FAILURE() << "esperava erro";
    } catch (const EErroBanco& e) {
        EXPECT_EQ(std::string(e.what()), "Erro ao carregar campos da tabela: a tabela \"nao_existe\" não foi encontrada");
    }
    EXPECT_EQ(colunas.size(), 8u) << "a lista não muda quando a leitura falha";
}

TEST_P(Bancos, ProximoIncrementoComNomesQuePrecisamDeAspas) {
    CriarLoja();
    EXPECT_EQ(dm.ObterProximoIncremento("clientes", "id"), "1");
    EXPECT_EQ(dm.ObterProximoIncremento("minha tabela", "order"), "1");
    Executar(dm, "INSERT INTO clientes (id, nome) VALUES (41, 'a')");
    Executar(dm, "INSERT INTO " + Q("minha tabela") + " (" + Q("order") + ") VALUES (-7)");
    EXPECT_EQ(dm.ObterProximoIncremento("clientes", "id"), "42");
    EXPECT_EQ(dm.ObterProximoIncremento("minha tabela", "order"), "-6");
    // A reference query built with the module's quoting reaches the same awkward names.
    EXPECT_EQ(dm.ObterValorReferencia(" SELECT " + dm.CitarIdentificador("order") + " FROM " +
                                      dm.CitarIdentificador("minha tabela")),
              "-7");

    Executar(dm, "INSERT INTO clientes (id, nome) VALUES (2147483647, 'b')");
    try {
        dm.ObterProximoIncremento("clientes", "id");
        ADD_FAILURE() << "esperava estouro";
    } catch (const EErroBanco& e) {
        EXPECT_NE(std::string(e.what()).find("estouro de inteiro"), std::string::npos) << e.what();
    }
    // A maximum that is not a number, and a column that does not exist.
    EXPECT_THROW(dm.ObterProximoIncremento("clientes", "nome"), EErroBanco);
    EXPECT_THROW(dm.ObterProximoIncremento("clientes", "nao_existe"), EErroBanco);
    EXPECT_TRUE(dm.Conectado()) << "um erro de consulta não derruba a conexão";
}

TEST_P(Bancos, ValorReferenciaEntreTodasAsLinhas) {
    CriarLoja();
    EXPECT_EQ(dm.ObterValorReferencia(" SELECT id FROM clientes"), "");
    dm.ExecutarScript(Insercoes("clientes", 200));

    SetRandomSeed(12345);
    std::set<int> vistos;
    for (int i = 0; i < 1500; ++i) {
        const std::string v = dm.ObterValorReferencia(" SELECT id FROM clientes");
        const int n = std::stoi(v);
        ASSERT_TRUE(n >= 1 && n <= 200) << v;
        vistos.insert(n);
    }
    EXPECT_GE(vistos.size(), 190u) << "a escolha cobre todas as linhas, não só as primeiras";
    EXPECT_EQ(dm.ObterValoresReferencia(" SELECT id FROM clientes WHERE id <= 3 ORDER BY id"), (TStringList{"1", "2", "3"}));

    // Values come in the locale's text form, ready for the SQL formatting of the editor.
    Executar(dm, "UPDATE clientes SET nascimento = '2024-12-25', saldo = 3.5 WHERE id = 1");
    const std::string data = dm.ObterValorReferencia("SELECT nascimento FROM clientes WHERE id = 1");
    EXPECT_EQ(data, Tipo() == TipoBanco::SQLite ? "2024-12-25" : "25/12/2024");
    if (Tipo() != TipoBanco::ODBC) {  // the SQLite ODBC driver hands DECIMAL over as text
        EXPECT_EQ(dm.ObterValorReferencia("SELECT saldo FROM clientes WHERE id = 1"), "3,5");
    }
    EXPECT_THROW(dm.ObterValorReferencia("SELECT nada FROM lugar_nenhum"), EErroBanco);
}

TEST_P(Bancos, ScriptDeMilComandosFalhandoNoMeioNaoDeixaNada) {
    CriarLoja();
    std::vector<std::pair<size_t, size_t>> progresso;
    try {
        dm.ExecutarScript(Insercoes("clientes", 1000, 500), [&](size_t i, size_t n) {
            progresso.emplace_back(i, n);
            return true;
        });
        ADD_FAILURE() << "esperava erro";
    } catch (const EErroScript& e) {
        const std::string msg = e.what();
        EXPECT_NE(msg.find("Erro no comando 500 de 1000 (linha 500: INSERT INTO clientes (id, nome) VALUES (1, "
                           "'O''Brien; Jr. 500')): "),
                  std::string::npos)
            << msg;
        EXPECT_NE(msg.find("nada foi gravado"), std::string::npos) << msg;
    }
    EXPECT_EQ(Valor(dm, "SELECT COUNT(*) FROM clientes"), "0");
    ASSERT_FALSE(progresso.empty());
    EXPECT_EQ(progresso.back(), (std::pair<size_t, size_t>{500, 1000}));
    EXPECT_TRUE(dm.Conectado());
}

TEST_P(Bancos, ScriptComPontoEVirgulaEmTextosEComentarios) {
    CriarLoja();
    const std::string script = "-- carga; inicial\n/* bloco; com ; */\n" + Insercoes("clientes", 1000) +
                               "UPDATE clientes SET email = 'a;b@c.com' -- fim; de linha\n WHERE id = 7;\n;;\n";
    size_t chamadas = 0;
    const TResultadoScript r = dm.ExecutarScript(script, [&](size_t, size_t) { return ++chamadas > 0; });
    EXPECT_EQ(r.Comandos, 1001u);
    EXPECT_TRUE(r.Transacional);
    EXPECT_EQ(chamadas, 1002u);
    EXPECT_EQ(Valor(dm, "SELECT COUNT(*) FROM clientes"), "1000");
    EXPECT_EQ(Valor(dm, "SELECT nome FROM clientes WHERE id = 7"), "O'Brien; Jr. 7");
    EXPECT_EQ(Valor(dm, "SELECT email FROM clientes WHERE id = 7"), "a;b@c.com");
}

TEST_P(Bancos, ScriptInvalidoOuCanceladoNaoExecutaNada) {
    CriarLoja();
    try {
        dm.ExecutarScript("INSERT INTO clientes (id, nome) VALUES (1, 'a');\nINSERT INTO clientes (id, nome) VALUES (2, 'b);\n");
        ADD_FAILURE() << "esperava erro";
    } catch (const EErroScript& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Script inválido: o texto entre apóstrofos iniciado na linha 2 não foi fechado. Nenhum comando foi executado.");
    }
    EXPECT_EQ(Valor(dm, "SELECT COUNT(*) FROM clientes"), "0");

    EXPECT_THROW(dm.ExecutarScript(Insercoes("clientes", 50), [](size_t i, size_t) { return i < 10; }), EErroScript);
    EXPECT_EQ(Valor(dm, "SELECT COUNT(*) FROM clientes"), "0");
    EXPECT_EQ(dm.ExecutarScript("  -- só comentários;\n").Comandos, 0u);
}

TEST_P(Bancos, ErrosDeArgumentoSemPrefixo) {
    TListaColunas colunas;
    try {
        dm.ObterCamposTabela("", &colunas);
        ADD_FAILURE();
    } catch (const EErroBanco& e) {
        EXPECT_STREQ(e.what(), "Nome da tabela não informado");
    }
    try {
        dm.ObterCamposTabela("clientes", nullptr);
        ADD_FAILURE();
    } catch (const EErroBanco& e) {
        EXPECT_STREQ(e.what(), "DataSet não informado");
    }
    EXPECT_THROW(dm.ObterCamposTabela("", "24"), EErroBanco);
    EXPECT_THROW(dm.ObterCamposPK(""), EErroBanco);
}

INSTANTIATE_TEST_SUITE_P(, Bancos,
                         ::testing::Values(TipoBanco::SQLite, TipoBanco::PostgreSQL, TipoBanco::MySQL, TipoBanco::Firebird,
                                           TipoBanco::ODBC),
                         [](const auto& info) { return NomeTipo(info.param); });

}  // namespace
}  // namespace tessarine::teste
