// CHECK constraints read as the servers write them, and a fill that keeps them.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "core/fill/Mapeamento.h"
#include "core/fill/Restricoes.h"
#include "core/base/Random.h"
#include "core/sql/GeradorSQL.h"
#include "core/sql/SelecaoLista.h"
#include "support/LocalePtBR.h"

using namespace tessarine;

namespace {

using Nomes = std::vector<std::string>;

// Builds the one table that every constraint case runs against: eight NOT NULL columns of pedidos
// with id as the primary key. The caller's CHECK texts are stored unchanged, so each case parses
// exactly what it wrote.
TTabelaEsquema Tabela(Nomes checks) {
    TTabelaEsquema t;
    t.Nome = "pedidos";
    auto col = [](const char* nome, const char* tipo) {
        TColunaEsquema c;
        c.Nome = nome;
        c.Tipo = tipo;
        c.AceitaNulo = false;
        return c;
    };
    t.Colunas = {col("id", "INTEGER"),          col("status", "VARCHAR"),      col("quantidade", "INTEGER"),
                 col("desconto", "DECIMAL"),     col("data_pedido", "DATE"),    col("data_entrega", "DATE"),
                 col("uf", "CHAR"),              col("email", "VARCHAR")};
    // Only status gets a declared size, and index 1 relies on the order of the list above.
    t.Colunas[1].Tamanho = 20;
    t.ChavePrimaria = {"id"};
    t.Checks = std::move(checks);
    return t;
}

// Holds one expectation per CHECK text: the column it should bind to and each field of the parsed
// restriction. Fields left out stay empty or false, so a case that names only a list also expects
// no bounds, lengths or date ordering.
struct Caso {
    const char* check;
    const char* coluna;  // "" when the text is not understood
    std::optional<Nomes> valores;
    // The strict flags pair with minimo and maximo: true means the bound itself is excluded, as
    // with > and <.
    std::optional<double> minimo = {}, maximo = {};
    bool minimoEstrito = false, maximoEstrito = false;
    std::optional<int> compMinimo = {}, compMaximo = {};
    Nomes naoAntesDe = {};
    bool naoVazio = false;
};

}  // namespace

// Parses each case alone, then checks how several constraints on one table are merged.
TEST(Restricoes, FormasDeCadaServidor) {
    const Nomes st = {"aberto", "pago", "enviado"};
    // Each row fills Caso in field order, so {"…", "quantidade", {}, 0.0, {}, true} expects a
    // minimum of 0 that is strict. A trailing Nomes or bool reaches naoAntesDe or naoVazio. Each
    // LIKE pattern expects one value that matches it, so '%pago%' gives pago and 'ab_rto' gives
    // abXrto. Written either way round, a comparison of two dates binds to the later column.
    const Caso casos[] = {
        // lists: PostgreSQL's rewrite of IN, MariaDB's quoting, SQLite and Firebird as written, ORs
        {"CHECK (((status)::text = ANY ((ARRAY['aberto'::character varying, 'pago'::character varying, "
         "'enviado'::character varying])::text[])))", "status", st},
        {"`status` in ('aberto','pago','enviado')", "status", st},
        {"status IN ('aberto', 'pago', 'enviado')", "status", st},
        {"CHECK (STATUS IN ('aberto', 'pago', 'enviado'))", "status", st},
        {"status = 'aberto' OR status = 'pago' OR (status = 'enviado')", "status", st},
        {"status IN ('d''água', 'a,b')", "status", Nomes{"d'água", "a,b"}},
        // bounds
        {"CHECK ((quantidade > 0))", "quantidade", {}, 0.0, {}, true},
        {"CHECK (((quantidade >= 1) AND (quantidade <= 99)))", "quantidade", {}, 1.0, 99.0},
        {"quantidade BETWEEN 1 AND 10", "quantidade", {}, 1.0, 10.0},
        {"0 < quantidade", "quantidade", {}, 0.0, {}, true},
        {"(desconto >= (0)::numeric) AND (desconto < 100.5)", "desconto", {}, 0.0, 100.5, false, true},
        {"desconto >= -5", "desconto", {}, -5.0},
        // lengths, not empty, not null
        {"length(uf) = 2", "uf", {}, {}, {}, false, false, 2, 2},
        {"char_length((email)::text) <= 60", "email", {}, {}, {}, false, false, {}, 60},
        {"email <> ''", "email", {}, {}, {}, false, false, {}, {}, {}, true},
        {"(email)::text <> ''::text", "email", {}, {}, {}, false, false, {}, {}, {}, true},
        // two columns of the row
        {"CHECK ((data_entrega >= data_pedido))", "data_entrega", {}, {}, {}, false, false, {}, {}, Nomes{"data_pedido"}},
        {"data_pedido <= data_entrega", "data_entrega", {}, {}, {}, false, false, {}, {}, Nomes{"data_pedido"}},
        // patterns: a value each that matches; NULL allowed beside a condition
        {"status IS NULL OR status LIKE '%pago%' OR status like 'ab_rto'", "status", Nomes{"pago", "abXrto"}},
        {"((status)::text ~~ 'env%'::text)", "status", Nomes{"env"}},
        {"(status IN ('a', 'b')) OR (status IS NULL)", "status", Nomes{"a", "b"}},
        // not understood: kept as they are
        {"status IS NULL", ""},
        {"status LIKE 'a!%' ESCAPE '!'", ""},
        {"status IS NULL OR quantidade > 0", ""},
        {"email ~* '^.+@.+$'", ""},
        {"status NOT IN ('x')", ""},
        {"quantidade > desconto * 2", ""},
        {"json_valid(`email`)", ""},
        {"lower(status) = 'aberto'", ""},
        {"status = 'a' OR quantidade = 1", ""},
        {"outra_coluna > 0", ""},
        {"quantidade >", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.check);
        const TRestricoesTabela r = InterpretarRestricoes(Tabela({c.check}));
        // An empty coluna marks text the parser must refuse. The text must then come back
        // unchanged in NaoInterpretadas and leave no column entry at all.
        if (!*c.coluna) {
            EXPECT_EQ(r.NaoInterpretadas, Nomes{c.check});
            EXPECT_TRUE(r.Colunas.empty());
            continue;
        }
        // Uses ASSERT rather than EXPECT because the at() below throws if the column is absent, so
        // the case must stop first.
        ASSERT_TRUE(r.NaoInterpretadas.empty());
        ASSERT_EQ(r.Colunas.size(), 1u);
        ASSERT_TRUE(r.Colunas.count(c.coluna));
        const TRestricaoColuna& x = r.Colunas.at(c.coluna);
        // An optional compares equal only when both sides are empty or both hold equal values, so
        // an unexpected list or bound fails here as well.
        EXPECT_EQ(x.Valores, c.valores);
        EXPECT_EQ(x.Minimo, c.minimo);
        EXPECT_EQ(x.Maximo, c.maximo);
        EXPECT_EQ(x.MinimoEstrito, c.minimoEstrito);
        EXPECT_EQ(x.MaximoEstrito, c.maximoEstrito);
        EXPECT_EQ(x.ComprimentoMinimo, c.compMinimo);
        EXPECT_EQ(x.ComprimentoMaximo, c.compMaximo);
        EXPECT_EQ(x.NaoAntesDe, c.naoAntesDe);
        EXPECT_EQ(x.NaoVazio, c.naoVazio);
    }
    // Two constraints on one column: the list keeps what both allow, the bounds the tighter.
    const TRestricoesTabela r = InterpretarRestricoes(
        Tabela({"status IN ('aberto','pago','enviado')", "status <> 'pago' OR status = 'x'", "status IN ('pago','enviado')",
                "quantidade >= 0", "quantidade > 2", "quantidade < 50"}));
    EXPECT_EQ(r.Colunas.at("status").Valores, (Nomes{"pago", "enviado"}));
    // Mixing <> with = under OR is not understood, so that text is reported and does not narrow
    // the list.
    EXPECT_EQ(r.NaoInterpretadas, Nomes{"status <> 'pago' OR status = 'x'"});
    // Of >= 0 and > 2, the larger minimum wins and brings its strictness with it, while < 50 sets
    // the maximum.
    EXPECT_EQ(r.Colunas.at("quantidade").Minimo, 2.0);
    EXPECT_TRUE(r.Colunas.at("quantidade").MinimoEstrito);
    EXPECT_EQ(r.Colunas.at("quantidade").Maximo, 50.0);
}

// The CHECK bodies must be found in raw DDL while skipping the word inside line comments, block
// comments, string literals and a quoted identifier named check. The parenthesis inside 'y)' must
// not end a body early, and each body is returned without its outer parentheses.
TEST(Restricoes, ChecksDoCreateTable) {
    const std::string sql =
        "CREATE TABLE t (a INTEGER CHECK (a > 0), -- CHECK (comentario)\n"
        " b TEXT DEFAULT 'CHECK (texto)' CONSTRAINT ck_b check(b IN ('x', 'y)')),\n"
        " \"check\" INT, c INT, /* CHECK (bloco) */ CHECK ((c BETWEEN 1 AND 5) AND \"check\" > c))";
    EXPECT_EQ(ChecksDoCreateTable(sql), (Nomes{"a > 0", "b IN ('x', 'y)')", "(c BETWEEN 1 AND 5) AND \"check\" > c"}));
    // Column names that only contain the word, like checked and recheck, are not constraints.
    EXPECT_TRUE(ChecksDoCreateTable("CREATE TABLE t (checked INT, recheck INT)").empty());
}

TEST(Restricoes, MapeamentoSegueAsRestricoes) {
    TTabelaEsquema t = Tabela({"CHECK (((status)::text = ANY ((ARRAY['aberto'::character varying, 'em separação'::character "
                               "varying])::text[])))",
                               "quantidade BETWEEN 1 AND 10", "desconto >= 0 AND desconto < 50",
                               "data_entrega >= data_pedido", "length(uf) = 2", "email ~* '@'"});
    TTabelaFake m;
    MapearTabela(t, m);
    const TCampoConfig* status = m.GetCampo("status");
    ASSERT_TRUE(status->Configurado());
    // status becomes a fixed listing instead of a generator method, and the accented item survives
    // intact.
    EXPECT_FALSE(status->UsarMetodo());
    EXPECT_EQ(SepararItensListagem(status->Listagem), (Nomes{"aberto", "em separação"}));
    EXPECT_EQ(m.GetCampo("quantidade")->ValorMinimo, 1);
    EXPECT_EQ(m.GetCampo("quantidade")->ValorMaximo, 10);
    EXPECT_EQ(m.GetCampo("desconto")->ValorMinimo, 0);
    // desconto < 50 is strict, so the integer maximum lands at 49, while BETWEEN keeps both ends
    // for quantidade.
    EXPECT_EQ(m.GetCampo("desconto")->ValorMaximo, 49);
    EXPECT_EQ(m.GetCampo("data_entrega")->NaoAntesDe, "data_pedido");
    // length(uf) = 2 caps the length at 2, but the minimum of 2 cannot be set, so it reappears as
    // a warning below.
    EXPECT_EQ(m.GetCampo("uf")->TamanhoMaximo, 2);
    TTabelaFake outro;
    MapearTabela(t, outro);
    // What is not understood, and a least length the sources may not reach, are told.
    EXPECT_EQ(AplicarRestricoes(t, outro), (Nomes{"email ~* '@'", "pedidos.uf: ao menos 2 caracteres"}));
}

// With no CHECK, the column names alone give each date a NaoAntesDe predecessor. The test checks
// that chain, then generates 500 rows to see the values keep it, then adds a CHECK that overrides
// one link.
TEST(Restricoes, DatasDaLinhaNaOrdemDaVida) {
    // Without any CHECK: placed <= paid/due <= shipped <= delivered <= updated, birth first;
    // a CHECK between two dates wins over the order the names suggest.
    TTabelaEsquema t;
    t.Nome = "pedidos";
    for (const char* nome : {"data_entrega", "dt_pedido", "data_envio", "data_pagamento", "data_vencimento",
                             "atualizado_em", "data_nascimento_cliente", "data_qualquer"}) {
        TColunaEsquema c;
        c.Nome = nome;
        // Only atualizado_em is a TIMESTAMP, so its text carries a time. The comparison below cuts
        // every value to its first ten characters.
        c.Tipo = std::string(nome) == "atualizado_em" ? "TIMESTAMP" : "DATE";
        t.Colunas.push_back(c);
    }
    TTabelaFake m;
    MapearTabela(t, m);
    auto antes = [&](const char* c) { return m.GetCampo(c)->NaoAntesDe; };
    EXPECT_EQ(antes("dt_pedido"), "data_nascimento_cliente");
    EXPECT_EQ(antes("data_pagamento"), "dt_pedido");
    // pagamento and vencimento both follow dt_pedido, but envio follows pagamento only.
    EXPECT_EQ(antes("data_vencimento"), "dt_pedido");
    EXPECT_EQ(antes("data_envio"), "data_pagamento");
    EXPECT_EQ(antes("data_entrega"), "data_envio");
    EXPECT_EQ(antes("atualizado_em"), "data_entrega");
    // Neither the birth date nor a date with no known role has a predecessor.
    EXPECT_EQ(antes("data_nascimento_cliente"), "");
    EXPECT_EQ(antes("data_qualquer"), "");

    // A fixed seed makes the 500 generated rows the same on every run.
    SetRandomSeed(4);
    TGeradorSQL g(m, "pedidos", TDialetoSQL::SQLite);
    g.Preparar();
    const std::vector<std::string> ordem = {"data_nascimento_cliente", "dt_pedido", "data_pagamento", "data_envio",
                                            "data_entrega", "atualizado_em"};
    std::vector<TValorGerado> linha;
    for (int r = 1; r <= 500; ++r) {
        g.LinhaTipada(r, linha);
        std::string anterior;
        for (const auto& nome : ordem) {
            const auto& colunas = g.Destino().Colunas;
            // Each name is looked up in the generator's destination columns rather than assumed to
            // sit at its schema index. An index equal to size means the name was not found.
            const size_t i = static_cast<size_t>(std::find(colunas.begin(), colunas.end(), nome) - colunas.begin());
            ASSERT_LT(i, colunas.size()) << nome;
            const std::string dia = linha[i].Texto.substr(0, 10);
            // Relies on the first ten characters sorting as the dates do. anterior starts empty,
            // so the first column always passes.
            EXPECT_LE(anterior, dia) << "linha " << r << ": " << nome;
            anterior = dia;
        }
    }

    // The CHECK ties data_entrega straight to dt_pedido, replacing the name-based link to
    // data_envio seen above.
    t.Checks = {"data_entrega >= dt_pedido"};
    TTabelaFake comCheck;
    MapearTabela(t, comCheck);
    EXPECT_EQ(comCheck.GetCampo("data_entrega")->NaoAntesDe, "dt_pedido");
}

// What the column form shows of each column: keys, nullability, the CHECKs that name it
// (not those that only quote its name as text) and its references.
TEST(Restricoes, DescricaoDasRestricoesDaColuna) {
    // The second CHECK has quantidade only inside a string and writes Status quoted and
    // capitalized. It must be listed under status and not under quantidade.
    TTabelaEsquema t = Tabela({"quantidade > 0", "\"Status\" IN ('quantidade', 'x')", "data_entrega >= data_pedido"});
    t.Colunas[6].AceitaNulo = true;  // uf
    t.Colunas[7].AceitaNulo = true;  // email
    // uf and status form a composite unique key, which is shown on both columns, while email is
    // unique on its own.
    t.ChavesUnicas = {{"email"}, {"uf", "status"}};
    t.ChavesEstrangeiras = {{"fk", {"uf"}, "estados", {"sigla"}}};
    // Entries come in the order key, nullability, unique, CHECK, FK. email shows only ÚNICO
    // because it is nullable and no CHECK names it, and an unknown column yields an empty list.
    const std::vector<std::pair<const char*, Nomes>> casos = {
        {"id", {"PK", "NOT NULL"}},
        {"quantidade", {"NOT NULL", "CHECK (quantidade > 0)"}},
        {"status", {"NOT NULL", "ÚNICO (composta: uf, status)", "CHECK (\"Status\" IN ('quantidade', 'x'))"}},
        {"data_pedido", {"NOT NULL", "CHECK (data_entrega >= data_pedido)"}},
        {"email", {"ÚNICO"}},
        {"uf", {"ÚNICO (composta: uf, status)", "FK → estados.sigla"}},
        {"inexistente", {}},
    };
    for (const auto& [coluna, esperado] : casos) EXPECT_EQ(DescreverRestricoesDaColuna(t, coluna), esperado) << coluna;
    // Only a column that alone is a key must take distinct values.
    EXPECT_TRUE(ColunaDeChaveUnica(t, "id"));
    EXPECT_TRUE(ColunaDeChaveUnica(t, "email"));
    EXPECT_FALSE(ColunaDeChaveUnica(t, "uf"));
    EXPECT_FALSE(ColunaDeChaveUnica(t, "quantidade"));
}
