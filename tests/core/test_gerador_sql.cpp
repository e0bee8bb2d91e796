// Preview and final script generation from the column records of one table.
#include <gtest/gtest.h>

#include "core/sql/CabecalhoScript.h"
#include "core/sql/GeradorSQL.h"
#include "core/base/Random.h"
#include "support/Formas.h"

using namespace tessarine;
using namespace tessarine::teste;

namespace {

struct Referencias : IFonteReferencias {
    std::vector<std::string> linhas;
    int consultas = 0;
    std::string ultimaConsulta;
    std::vector<std::string> ValoresReferencia(const std::string& sql) override {
        ++consultas;
        ultimaConsulta = sql;
        return linhas;
    }
};

TCampoConfig* Campo(TTabelaFake& t, const std::string& nome, const std::string& tipo) {
    TCampoConfig* c = t.AdicionarCampo();
    c->Nome = nome;
    c->TipoCampo = tipo;
    return c;
}

void Contador(TCampoConfig* c, int inicio) {
    c->IsAutoIncrement = true;
    c->AutoIncrementStart = inicio;
    c->SetConfigurado(true);
}

void Fixo(TCampoConfig* c, const std::string& valor) {
    c->ValorPadrao = valor;
    c->SetConfigurado(true);
}

}  // namespace

TEST(GeradorSQL, PreviewLayout) {
    TTabelaFake t;
    Contador(Campo(t, "id", "INTEGER"), 5);
    TCampoConfig* nome = Campo(t, "nome", "VARCHAR");
    nome->ValorPadrao = "São Paulo";
    nome->RemoverAcentos = true;
    nome->Charcase = 1;
    nome->SetConfigurado(true);
    Campo(t, "obs", "TEXT");  // not configured: no comment, no entry

    TGeradorSQL g(t, "clientes");
    EXPECT_EQ(g.GerarSQL(1, 0),
              "-- [ id ]  -> Autoincremento (começando em: 5 )\r\n"
              "-- [ nome ]  -> Valor Padrão ( São Paulo ) Remover Caracteres Acentuados,  UPPERCASE )\r\n"
              "\r\n"
              "INSERT INTO clientes\r\n(\r\n  id\r\n, nome\r\n) VALUES (\r\n  5\r\n, 'SAO PAULO'\r\n);");
    EXPECT_EQ(g.ComentarioSQL().substr(0, 5), "-- [ ");
    // Counters are not kept between calls: the preview always shows the start value.
    EXPECT_NE(g.GerarSQL(1, 0).find("  5\r\n"), std::string::npos);

    EXPECT_EQ(g.GerarSQL(1, 1).substr(g.ComentarioSQL().size()),
              "\r\nUPDATE clientes SET id = 5\r\n, nome = 'SAO PAULO'\r\n WHERE id = 5;");
}

TEST(GeradorSQL, FinalScriptLinesAndCounters) {
    TTabelaFake t;
    Contador(Campo(t, "id", "INTEGER"), 5);
    Fixo(Campo(t, "nome", "VARCHAR"), "Ana");
    TGeradorSQL g(t, "clientes");

    const std::string esperado =
        "INSERT INTO clientes (id, nome) \r\n VALUES (5, 'Ana');\r\n"
        "INSERT INTO clientes (id, nome) \r\n VALUES (6, 'Ana');\r\n"
        "INSERT INTO clientes (id, nome) \r\n VALUES (7, 'Ana');\r\n";
    EXPECT_EQ(g.GerarSQLFinalTexto(3, 0), esperado);
    EXPECT_EQ(g.GerarSQLFinalTexto(3, 0), esperado);  // a second run starts at 5 again

    EXPECT_EQ(g.GerarSQLFinalTexto(2, 1),
              "UPDATE clientes SET id = 5, nome = 'Ana' WHERE id = 5;\r\n"
              "UPDATE clientes SET id = 6, nome = 'Ana' WHERE id = 6;\r\n");

    // Counters run past the 32-bit range instead of wrapping.
    t.Campos[0]->AutoIncrementStart = 2147483647;
    const auto linhas = LinhasCRLF(g.GerarSQLFinalTexto(2, 0));
    ASSERT_EQ(linhas.size(), 4u);
    EXPECT_EQ(linhas[3], " VALUES (2147483648, 'Ana');");
}

TEST(GeradorSQL, SourcePrecedenceAndFormat) {
    Referencias refs;
    refs.linhas = {"R1"};
    TTabelaFake t;
    TCampoConfig* metodoELista = Campo(t, "a", "VARCHAR");
    metodoELista->Categoria = "Pessoas";
    metodoELista->Metodo = "GerarCelular";
    metodoELista->CategoriaID = 11;
    metodoELista->MetodoID = 3;
    metodoELista->Listagem = "x,y";
    metodoELista->SetConfigurado(true);
    TCampoConfig* refELista = Campo(t, "b", "VARCHAR");
    refELista->ReferenciaTabela = "outra";
    refELista->ReferenciaCampo = "c";
    refELista->ReferenciaSQL = " SELECT c FROM outra";
    refELista->Listagem = "x,y";
    refELista->SetConfigurado(true);
    TCampoConfig* lista = Campo(t, "c", "VARCHAR");
    lista->Listagem = "Azul";
    lista->Charcase = 2;
    lista->SetConfigurado(true);
    TCampoConfig* vazio = Campo(t, "d", "VARCHAR");
    vazio->Charcase = 2;
    vazio->SetConfigurado(true);
    TCampoConfig* joao = Campo(t, "e", "VARCHAR");
    joao->ValorPadrao = "joão";
    joao->Charcase = 1;
    joao->SetConfigurado(true);

    TGeradorSQL g(t, "t", TDialetoSQL::Generico, &refs);
    const auto linhas = LinhasCRLF(g.GerarSQLFinalTexto(50, 0));
    ASSERT_EQ(linhas.size(), 100u);
    for (size_t i = 1; i < linhas.size(); i += 2) {
        const std::string& v = linhas[i];
        ASSERT_EQ(v.rfind(" VALUES ('(", 0), 0u) << v;  // a phone number from the method
        ASSERT_NE(v.find("', 'R1', 'azul', null, 'JOãO');"), std::string::npos) << v;
    }
    EXPECT_EQ(refs.consultas, 1);  // one query for the whole run
    EXPECT_EQ(refs.ultimaConsulta, " SELECT c FROM outra");

    const std::string preview = g.GerarSQL(1, 0);
    EXPECT_NE(preview.find("-- [ a ]  -> Fake ( Pessoas.GerarCelular ) \r\n"), std::string::npos);
    EXPECT_NE(preview.find("-- [ b ]  -> Referencia ( outra.c ) \r\n"), std::string::npos);
    EXPECT_NE(preview.find("-- [ c ]  -> Valor da Lista ( Azul ) lowercase )\r\n"), std::string::npos);

    refs.linhas.clear();  // no rows: the empty text, which becomes NULL
    EXPECT_NE(g.GerarSQLFinalTexto(1, 0).find(", NULL, 'azul'"), std::string::npos);

    TGeradorSQL semConexao(t, "t");
    EXPECT_THROW(
        {
            try {
                semConexao.GerarSQLFinalTexto(1, 0);
            } catch (const std::runtime_error& e) {
                EXPECT_NE(std::string(e.what()).find("não há conexão"), std::string::npos);
                throw;
            }
        },
        std::runtime_error);
}

TEST(GeradorSQL, NothingConfigured) {
    TTabelaFake t;
    Campo(t, "id", "INTEGER");
    TGeradorSQL g(t, "t");
    EXPECT_EQ(g.GerarSQL(1, 0), "");
    std::vector<std::string> status;
    TAcompanhamento a;
    std::string texto;
    a.Saida = [&](std::string_view s) { texto.append(s); };
    a.Status = [&](const std::string& s) { status.push_back(s); };
    g.GerarSQLFinal(10, 0, a);
    EXPECT_EQ(texto, "Nenhum campo configurado para gerar o SQL.\r\n");
    EXPECT_TRUE(status.empty());
}

TEST(GeradorSQL, ProgressAndStatusTexts) {
    TTabelaFake t;
    Contador(Campo(t, "id", "INTEGER"), 1);
    TGeradorSQL g(t, "t");
    std::vector<std::string> status;
    std::vector<int64_t> passos;
    TAcompanhamento a;
    size_t bytes = 0;
    a.Saida = [&](std::string_view s) { bytes += s.size(); };
    a.Status = [&](const std::string& s) { status.push_back(s); };
    a.Progresso = [&](int64_t n, int64_t total) {
        EXPECT_EQ(total, 3);
        passos.push_back(n);
    };
    g.GerarSQLFinal(3, 0, a);
    EXPECT_EQ(status, (std::vector<std::string>{"Iniciando geração de 3 registros...",
                                                "Geração concluída: 3 registros criados"}));
    EXPECT_EQ(passos, (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(TextoGerandoRegistro(2, 3), "Gerando registro 2 de 3...");
    // One record is said in the singular.
    EXPECT_EQ(TextoIniciandoGeracao(1), "Iniciando geração de 1 registro...");
    EXPECT_EQ(TextoGeracaoConcluida(1), "Geração concluída: 1 registro criado");
    EXPECT_GT(bytes, 0u);
}

TEST(GeradorSQL, StreamsLargeRunsInChunks) {
    TTabelaFake t;
    Contador(Campo(t, "id", "INTEGER"), 1);
    Fixo(Campo(t, "nome", "VARCHAR"), "Ana");
    TGeradorSQL g(t, "t");
    size_t maiorParte = 0, partes = 0, total = 0;
    TAcompanhamento a;
    a.Saida = [&](std::string_view s) {
        maiorParte = std::max(maiorParte, s.size());
        total += s.size();
        ++partes;
    };
    g.GerarSQLFinal(100000, 0, a);
    EXPECT_GT(partes, 10u);
    EXPECT_LT(maiorParte, 80000u);
    EXPECT_EQ(total, g.GerarSQLFinalTexto(100000, 0).size());
}

TEST(GeradorSQL, DialectQuotesNamesAndLiterals) {
    TTabelaFake t;
    Fixo(Campo(t, "Nome", "VARCHAR"), "C:\\temp\\");
    Fixo(Campo(t, "order", "BOOLEAN"), "1");
    Fixo(Campo(t, "valor", "VARCHAR"), "O'Brien");
    struct Caso {
        TDialetoSQL dialeto;
        std::string esperado;
    };
    const Caso casos[] = {
        {TDialetoSQL::SQLite,
         "INSERT INTO \"minha tabela\" (Nome, \"order\", valor) \r\n VALUES ('C:\\temp\\', 1, 'O''Brien');\r\n"},
        {TDialetoSQL::PostgreSQL,
         "INSERT INTO \"minha tabela\" (\"Nome\", \"order\", valor) \r\n VALUES ('C:\\temp\\', TRUE, 'O''Brien');\r\n"},
        {TDialetoSQL::MySQL,
         "INSERT INTO `minha tabela` (Nome, `order`, valor) \r\n VALUES ('C:\\\\temp\\\\', 1, 'O''Brien');\r\n"},
    };
    for (const auto& c : casos) EXPECT_EQ(TGeradorSQL(t, "minha tabela", c.dialeto).GerarSQLFinalTexto(1, 0), c.esperado);
    // The generic script cannot hold the backslash for every server: refused.
    EXPECT_THROW(TGeradorSQL(t, "minha tabela", TDialetoSQL::Generico).GerarSQLFinalTexto(1, 0), std::runtime_error);
    t.Campos.front()->ValorPadrao = "C:/temp/";
    EXPECT_EQ(TGeradorSQL(t, "minha tabela", TDialetoSQL::Generico).GerarSQLFinalTexto(1, 0),
              "INSERT INTO minha tabela (Nome, order, valor) \r\n VALUES ('C:/temp/', 1, 'O''Brien');\r\n");
}

// With Cabecalho the script starts with the dialect's header; nothing else changes.
TEST(GeradorSQL, CabecalhoDoDialetoNoInicio) {
    for (TDialetoSQL d : {TDialetoSQL::Generico, TDialetoSQL::MySQL, TDialetoSQL::PostgreSQL}) {
        TTabelaFake t;
        Contador(Campo(t, "id", "INTEGER"), 1);
        Fixo(Campo(t, "caminho", "VARCHAR"), d == TDialetoSQL::Generico ? "C:/temp/" : "C:\\temp\\");
        TGeradorSQL g(t, "t", d);
        std::string texto;
        TAcompanhamento a;
        a.Cabecalho = true;
        a.Saida = [&](std::string_view s) { texto.append(s); };
        g.GerarSQLFinal(2, 0, a);
        EXPECT_EQ(texto, CabecalhoScript(d) + g.GerarSQLFinalTexto(2, 0));
    }
    TTabelaFake vazia;
    Campo(vazia, "id", "INTEGER");
    TGeradorSQL g(vazia, "t");
    std::string texto;
    TAcompanhamento a;
    a.Cabecalho = true;
    a.Saida = [&](std::string_view s) { texto.append(s); };
    g.GerarSQLFinal(2, 0, a);
    EXPECT_EQ(texto, "Nenhum campo configurado para gerar o SQL.\r\n");
}

// A reference that would write is refused, naming its field, before any reference
// query runs (also the good one before it).
TEST(GeradorSQL, ReferenciaQueEscreveERecusadaAntesDeQualquerConsulta) {
    struct Fonte : Referencias {
        TDialetoSQL DialetoConsultas() const override { return TDialetoSQL::PostgreSQL; }
    } refs;
    refs.linhas = {"1"};
    TTabelaFake t;
    TCampoConfig* boa = Campo(t, "autor_id", "INTEGER");
    boa->ReferenciaTabela = "autores";
    boa->ReferenciaCampo = "id";
    boa->ReferenciaSQL = " SELECT id FROM autores";
    boa->SetConfigurado(true);
    TCampoConfig* ma = Campo(t, "editora_id", "INTEGER");
    ma->ReferenciaTabela = "victim";
    ma->ReferenciaCampo = "id";
    ma->ReferenciaSQL = "WITH d AS (DELETE FROM victim RETURNING id) SELECT id FROM d";
    ma->SetConfigurado(true);
    TGeradorSQL g(t, "livros", TDialetoSQL::PostgreSQL, &refs);
    try {
        g.GerarSQLFinalTexto(3, 0);
        ADD_FAILURE() << "esperava recusa";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "A consulta de referência do campo editora_id (victim.id) foi recusada: ela contém DELETE, que altera "
                  "dados. Uma referência deve ser um único SELECT (ou WITH) que apenas lê; nada foi executado no banco.");
    }
    EXPECT_THROW(g.GerarSQL(1, 0), std::runtime_error);
    EXPECT_EQ(refs.consultas, 0);

    ma->ReferenciaSQL = " SELECT id FROM editoras";
    EXPECT_NE(g.GerarSQLFinalTexto(1, 0).find("VALUES (1, 1)"), std::string::npos);
    EXPECT_EQ(refs.consultas, 2);
}
