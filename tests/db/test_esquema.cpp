// Reading a whole schema back from every kind of database: a deliberately awkward one
// (a self-reference, a cycle through a nullable key, composite primary and foreign keys
// whose key order is not the column order, single and composite unique keys, short
// texts, numeric(5,2), an identity column), the identity variants of each server, and
// the example shop database.
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

#include <gtest/gtest.h>

#include "support/BancosTeste.h"
#include "db/DataModule.h"

namespace tessarine::teste {
namespace {

using Nomes = std::vector<std::string>;

struct ColunaEsperada {
    const char* nome;
    const char* tipo;
    std::optional<int> tamanho, precisao, escala;
    bool nula;
    bool identidade;
    std::string padrao;
};

struct ChaveEsperada {
    const char* nome;  // constraint name ("" where the server keeps none)
    Nomes colunas;
    const char* tabela;
    Nomes referenciadas;
};

class Esquema : public BancoConectado {
protected:
    TipoBanco Tipo() const { return GetParam(); }
    bool Eh(TipoBanco t) const { return Tipo() == t; }
    bool SQLiteOuODBC() const { return Eh(TipoBanco::SQLite) || Eh(TipoBanco::ODBC); }
    std::string N(const std::string& n) const { return banco->Nome(n); }
    Nomes N(const Nomes& ns) const {
        Nomes r;
        for (const auto& n : ns) r.push_back(N(n));
        return r;
    }

    void CriarEsquemaDificil() {
        teste::CriarEsquemaDificil(dm, Tipo());
        Executar(dm, "CREATE VIEW v_departamentos AS SELECT id, nome FROM departamentos");
    }

    void ConferirColunas(const TTabelaEsquema& t, const std::vector<ColunaEsperada>& esperadas) {
        SCOPED_TRACE(t.Nome);
        ASSERT_EQ(t.Colunas.size(), esperadas.size());
        for (size_t i = 0; i < esperadas.size(); ++i) {
            const ColunaEsperada& e = esperadas[i];
            const TColunaEsquema& c = t.Colunas[i];
            SCOPED_TRACE(e.nome);
            EXPECT_EQ(c.Nome, N(e.nome));
            EXPECT_EQ(c.AceitaNulo, e.nula);
            EXPECT_EQ(c.Identidade, e.identidade);
            EXPECT_FALSE(c.IdentidadeSempre);
            EXPECT_FALSE(c.Calculada);
            // Qt's generic ODBC information and the SQLite ODBC driver report decimals
            // as text; types are checked on the native drivers.
            if (Eh(TipoBanco::ODBC)) continue;
            EXPECT_EQ(c.Tipo, e.tipo);
            EXPECT_EQ(c.Tamanho, e.tamanho);
            EXPECT_EQ(c.Precisao, e.precisao);
            EXPECT_EQ(c.Escala, e.escala);
            EXPECT_EQ(c.Padrao, e.padrao);
        }
    }

    void ConferirEstrangeiras(const TTabelaEsquema& t, const std::vector<ChaveEsperada>& esperadas) {
        SCOPED_TRACE(t.Nome);
        ASSERT_EQ(t.ChavesEstrangeiras.size(), esperadas.size());
        for (size_t i = 0; i < esperadas.size(); ++i) {
            const TChaveEstrangeira& fk = t.ChavesEstrangeiras[i];
            const ChaveEsperada& e = esperadas[i];
            SCOPED_TRACE(e.nome);
            // SQLite keeps no constraint names in its catalog.
            if (!SQLiteOuODBC()) {
                EXPECT_EQ(fk.Nome, N(e.nome));
            }
            EXPECT_EQ(fk.Colunas, N(e.colunas));
            EXPECT_EQ(fk.TabelaReferenciada, N(e.tabela));
            EXPECT_EQ(fk.ColunasReferenciadas, N(e.referenciadas));
        }
    }
};

TEST_P(Esquema, EsquemaDificilLidoExatamente) {
    CriarEsquemaDificil();
    const TEsquema e = dm.LerEsquema();

    Nomes tabelas;
    for (const auto& t : e.Tabelas) tabelas.push_back(t.Nome);
    EXPECT_EQ(tabelas, N(Nomes{"alocacoes", "departamentos", "funcionarios", "projetos"})) << "sem a visão, por nome";
    ASSERT_EQ(tabelas.size(), 4u);

    const bool pg = Eh(TipoBanco::PostgreSQL), my = Eh(TipoBanco::MySQL);
    const char* numeric = my ? "DECIMAL" : "NUMERIC";
    const std::string zero = my ? "0.00" : "0";
    const std::string semTitulo = pg ? "'Sem título'::character varying" : "'Sem título'";

    // SQLite's INTEGER PRIMARY KEY is the rowid, numbered by the server. The SQLite
    // ODBC driver marks only AUTOINCREMENT columns as auto-incrementing and numbers
    // the columns of a primary key in column order, not key order.
    const bool rowid = Eh(TipoBanco::SQLite), identidade = !Eh(TipoBanco::ODBC);
    const bool ordemDaChave = !Eh(TipoBanco::ODBC);

    const TTabelaEsquema& alocacoes = e.Tabelas[0];
    const TTabelaEsquema& departamentos = e.Tabelas[1];
    const TTabelaEsquema& funcionarios = e.Tabelas[2];
    const TTabelaEsquema& projetos = e.Tabelas[3];

    ConferirColunas(departamentos, {
                                       {"id", "INTEGER", {}, {}, {}, false, rowid, ""},
                                       {"sigla", "CHAR", 2, {}, {}, false, false, ""},
                                       {"nome", "VARCHAR", 8, {}, {}, false, false, ""},
                                       {"superior_id", "INTEGER", {}, {}, {}, true, false, ""},
                                       {"gerente_id", "INTEGER", {}, {}, {}, true, false, ""},
                                       {"orcamento", numeric, {}, 5, 2, true, false, ""},
                                   });
    EXPECT_EQ(departamentos.ChavePrimaria, N(Nomes{"id"}));
    EXPECT_EQ(departamentos.ChavesUnicas, std::vector<Nomes>{N(Nomes{"nome"})});
    ConferirEstrangeiras(departamentos, {
                                            {"fk_departamento_superior", {"superior_id"}, "departamentos", {"id"}},
                                            {"fk_departamento_gerente", {"gerente_id"}, "funcionarios", {"id"}},
                                        });

    ConferirColunas(funcionarios, {
                                      {"id", "INTEGER", {}, {}, {}, false, identidade, ""},
                                      {"departamento_id", "INTEGER", {}, {}, {}, false, false, ""},
                                      {"cpf", "CHAR", 11, {}, {}, false, false, ""},
                                      {"email", "VARCHAR", 60, {}, {}, true, false, ""},
                                      {"salario", numeric, {}, 5, 2, false, false, zero},
                                  });
    EXPECT_EQ(funcionarios.ChavePrimaria, N(Nomes{"id"}));
    EXPECT_EQ(funcionarios.ChavesUnicas, (std::vector<Nomes>{N(Nomes{"cpf"}), N(Nomes{"email", "departamento_id"})}));
    ConferirEstrangeiras(funcionarios,
                         {{"fk_funcionario_departamento", {"departamento_id"}, "departamentos", {"id"}}});

    ConferirColunas(projetos, {
                                  {"ano", "SMALLINT", {}, {}, {}, false, false, ""},
                                  {"codigo", "VARCHAR", 8, {}, {}, false, false, ""},
                                  {"titulo", "VARCHAR", 60, {}, {}, false, false, semTitulo},
                              });
    EXPECT_EQ(projetos.ChavePrimaria, (ordemDaChave ? N(Nomes{"codigo", "ano"}) : Nomes{"ano", "codigo"}))
        << "ordem da chave, não das colunas";
    EXPECT_TRUE(projetos.ChavesUnicas.empty());
    EXPECT_TRUE(projetos.ChavesEstrangeiras.empty());

    ConferirColunas(alocacoes, {
                                   {"funcionario_id", "INTEGER", {}, {}, {}, false, false, ""},
                                   {"projeto_ano", "SMALLINT", {}, {}, {}, false, false, ""},
                                   {"projeto_codigo", "VARCHAR", 8, {}, {}, false, false, ""},
                                   {"horas", numeric, {}, 5, 2, true, false, ""},
                               });
    EXPECT_EQ(alocacoes.ChavePrimaria, (ordemDaChave ? N(Nomes{"projeto_ano", "projeto_codigo", "funcionario_id"})
                                                     : Nomes{"funcionario_id", "projeto_ano", "projeto_codigo"}));
    EXPECT_TRUE(alocacoes.ChavesUnicas.empty()) << "a chave primária não é repetida como chave única";
    ConferirEstrangeiras(alocacoes, {
                                        {"fk_alocacao_funcionario", {"funcionario_id"}, "funcionarios", {"id"}},
                                        {"fk_alocacao_projeto", {"projeto_codigo", "projeto_ano"}, "projetos", {"codigo", "ano"}},
                                    });

    // Integer ranges where the server limits them; SQLite's integers take any value.
    const TColunaEsquema& ano = projetos.Colunas[0];
    const TColunaEsquema& id = departamentos.Colunas[0];
    if (SQLiteOuODBC()) {
        if (Eh(TipoBanco::SQLite)) {
            EXPECT_FALSE(ano.Minimo.has_value());
        }
    } else {
        EXPECT_EQ(ano.Minimo, -32768);
        EXPECT_EQ(ano.Maximo, 32767);
        EXPECT_EQ(id.Minimo, -2147483648LL);
        EXPECT_EQ(id.Maximo, 2147483647LL);
    }
    EXPECT_FALSE(departamentos.Colunas[1].Minimo.has_value()) << "texto não tem faixa";

    // The sequence behind the identity: the server's own, and it is the one that feeds
    // the column (an insert without an id takes its value from it).
    if (pg) {
        ASSERT_EQ(funcionarios.Sequencias.size(), 1u);
        EXPECT_EQ(funcionarios.Sequencias[0].first, "id");
        EXPECT_EQ(funcionarios.Sequencias[0].second, "public.funcionarios_id_seq");
    } else if (Eh(TipoBanco::Firebird)) {
        ASSERT_EQ(funcionarios.Sequencias.size(), 1u);
        EXPECT_EQ(funcionarios.Sequencias[0].first, "ID");
        Executar(dm, "INSERT INTO departamentos (id, sigla, nome) VALUES (1, 'TI', 'Sistemas')");
        Executar(dm, "INSERT INTO funcionarios (departamento_id, cpf, email) VALUES (1, '52998224725', 'a@b.br')");
        Executar(dm, "INSERT INTO funcionarios (departamento_id, cpf, email) VALUES (1, '11144477735', 'c@d.br')");
        EXPECT_EQ(Valor(dm, "SELECT GEN_ID(\"" + funcionarios.Sequencias[0].second + "\", 0) FROM RDB$DATABASE"),
                  Valor(dm, "SELECT MAX(id) FROM funcionarios"));
    } else {
        EXPECT_TRUE(funcionarios.Sequencias.empty());
    }
}

TEST_P(Esquema, TabelasPedidasPeloNomeComoOServidorGuarda) {
    CriarEsquemaDificil();
    // Any letter case, repeated names and the order of the list do not matter.
    const TEsquema e = dm.LerEsquema({"PROJETOS", "departamentos", "Projetos"});
    ASSERT_EQ(e.Tabelas.size(), 2u);
    EXPECT_EQ(e.Tabelas[0].Nome, N("departamentos"));
    EXPECT_EQ(e.Tabelas[1].Nome, N("projetos"));
    ASSERT_NE(e.Tabela(N("departamentos")), nullptr);
    EXPECT_EQ(e.Tabela(N("departamentos"))->ChavesEstrangeiras.size(), 2u)
        << "as chaves para tabelas fora da lista continuam lá";
    EXPECT_EQ(e.Tabela(N("funcionarios")), nullptr);

    for (const std::string& ruim : {std::string("nao_existe"), std::string("v_departamentos")}) {
        try {
            dm.LerEsquema({"projetos", ruim});
            ADD_FAILURE() << "esperava erro para " << ruim;
        } catch (const EErroBanco& erro) {
            EXPECT_EQ(std::string(erro.what()), "Erro ao ler o esquema: a tabela \"" + ruim + "\" não foi encontrada");
        }
    }
    EXPECT_THROW(dm.LerEsquema({""}), EErroBanco);
    EXPECT_TRUE(dm.Conectado());
}

// --- identity, serial, generators and computed columns, per server --------------------

struct CasoIdentidade {
    const char* ddl;        // creates table t<n>
    const char* coluna;     // as the server stores it
    bool identidade, sempre, calculada;
    const char* sequencia;  // "" none, "*" a server-named one (checked by use)
};

std::vector<CasoIdentidade> CasosIdentidade(TipoBanco tipo) {
    switch (tipo) {
        case TipoBanco::SQLite:
        case TipoBanco::ODBC:
            return {
                {"CREATE TABLE t1 (id INTEGER PRIMARY KEY, x TEXT)", "id", true, false, false, ""},
                {"CREATE TABLE t2 (id INTEGER PRIMARY KEY AUTOINCREMENT, x TEXT)", "id", true, false, false, ""},
                {"CREATE TABLE t3 (x TEXT, id integer, PRIMARY KEY (id))", "id", true, false, false, ""},
                // Not the rowid: other declared types, a descending column key, a
                // table without rowid, a composite key.
                {"CREATE TABLE t4 (id INT PRIMARY KEY, x TEXT)", "id", false, false, false, ""},
                {"CREATE TABLE t5 (id INTEGER PRIMARY KEY DESC, x TEXT)", "id", false, false, false, ""},
                {"CREATE TABLE t6 (id INTEGER PRIMARY KEY, x TEXT) WITHOUT ROWID", "id", false, false, false, ""},
                {"CREATE TABLE t7 (id INTEGER, x INTEGER, PRIMARY KEY (id, x))", "id", false, false, false, ""},
            };
        case TipoBanco::PostgreSQL:
            return {
                {"CREATE TABLE t1 (id SERIAL PRIMARY KEY, x TEXT)", "id", true, false, false, "public.t1_id_seq"},
                {"CREATE TABLE t2 (id BIGSERIAL PRIMARY KEY, x TEXT)", "id", true, false, false, "public.t2_id_seq"},
                {"CREATE TABLE t3 (id INTEGER GENERATED ALWAYS AS IDENTITY PRIMARY KEY, x TEXT)", "id", true, true, false,
                 "public.t3_id_seq"},
                {"CREATE SEQUENCE avulsa; CREATE TABLE t4 (id INTEGER DEFAULT nextval('avulsa') PRIMARY KEY, x TEXT)", "id",
                 true, false, false, "avulsa"},
                {"CREATE TABLE t5 (id INTEGER PRIMARY KEY, x INTEGER, y INTEGER GENERATED ALWAYS AS (x * 2) STORED)", "y",
                 false, false, true, ""},
                {"CREATE TABLE t6 (id INTEGER PRIMARY KEY, x TEXT)", "id", false, false, false, ""},
            };
        case TipoBanco::MySQL:
            return {
                {"CREATE TABLE t1 (id INTEGER NOT NULL AUTO_INCREMENT PRIMARY KEY, x TEXT)", "id", true, false, false, ""},
                {"CREATE TABLE t2 (id BIGINT UNSIGNED NOT NULL AUTO_INCREMENT, x INTEGER, PRIMARY KEY (id))", "id", true,
                 false, false, ""},
                {"CREATE TABLE t3 (id INTEGER PRIMARY KEY, x INTEGER, y INTEGER AS (x * 2) VIRTUAL)", "y", false, false,
                 true, ""},
                {"CREATE TABLE t4 (id INTEGER PRIMARY KEY, x INTEGER, y INTEGER AS (x * 2) PERSISTENT)", "y", false, false,
                 true, ""},
                {"CREATE TABLE t5 (id INTEGER PRIMARY KEY, x TEXT)", "id", false, false, false, ""},
            };
        case TipoBanco::Firebird:
            return {
                {"CREATE TABLE t1 (id INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY, x VARCHAR(10))", "ID", true,
                 false, false, "*"},
                // The classic generator and before-insert trigger, asking IS NULL or not.
                {"CREATE GENERATOR gen_t2; CREATE TABLE t2 (id INTEGER NOT NULL PRIMARY KEY, x VARCHAR(10)); "
                 "CREATE TRIGGER t2_bi FOR t2 ACTIVE BEFORE INSERT POSITION 0 AS BEGIN "
                 "IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(gen_t2, 1); END",
                 "ID", true, false, false, "GEN_T2"},
                {"CREATE SEQUENCE seq_t3; CREATE TABLE t3 (id INTEGER NOT NULL PRIMARY KEY, x VARCHAR(10)); "
                 "CREATE TRIGGER t3_biu FOR t3 ACTIVE BEFORE INSERT OR UPDATE POSITION 0 AS BEGIN "
                 "new.id = NEXT VALUE FOR seq_t3; END",
                 "ID", true, true, false, "SEQ_T3"},
                // An after-insert trigger numbers nothing.
                {"CREATE GENERATOR gen_t4; CREATE TABLE t4 (id INTEGER NOT NULL PRIMARY KEY, n INTEGER); "
                 "CREATE TRIGGER t4_ai FOR t4 ACTIVE AFTER INSERT POSITION 0 AS DECLARE v INTEGER; BEGIN "
                 "v = GEN_ID(gen_t4, 1); END",
                 "ID", false, false, false, ""},
                {"CREATE TABLE t5 (id INTEGER NOT NULL PRIMARY KEY, x INTEGER, y COMPUTED BY (x * 2))", "Y", false, false,
                 true, ""},
            };
    }
    return {};
}

// Splits a case's DDL into statements; Firebird's trigger bodies end the list.
Nomes Comandos(const std::string& ddl) {
    Nomes r;
    size_t inicio = 0;
    while (inicio < ddl.size()) {
        const size_t gatilho = ddl.find("CREATE TRIGGER", inicio);
        size_t fim = ddl.find(';', inicio);
        if (gatilho == inicio || fim == std::string::npos) fim = ddl.size();
        r.push_back(ddl.substr(inicio, fim - inicio));
        inicio = fim + 1;
        while (inicio < ddl.size() && ddl[inicio] == ' ') ++inicio;
    }
    return r;
}

TEST_P(Esquema, IdentidadeSequenciasEColunasCalculadas) {
    const auto casos = CasosIdentidade(Tipo());
    for (const auto& caso : casos)
        for (const std::string& c : Comandos(caso.ddl)) Executar(dm, c);
    const TEsquema e = dm.LerEsquema();
    ASSERT_EQ(e.Tabelas.size(), casos.size());
    for (size_t i = 0; i < casos.size(); ++i) {
        const CasoIdentidade& caso = casos[i];
        SCOPED_TRACE(caso.ddl);
        const TTabelaEsquema& t = e.Tabelas[i];
        EXPECT_EQ(t.Nome, N("t" + std::to_string(i + 1)));
        const TColunaEsquema* c = t.Coluna(caso.coluna);
        ASSERT_NE(c, nullptr);
        // ODBC reports identity through the driver's auto-increment flag only.
        // The SQLite ODBC driver marks only AUTOINCREMENT keys as auto-incrementing.
        // (The sqlite_sequence that AUTOINCREMENT makes is no user table.)
        const bool autoincremento = std::string(caso.ddl).find("AUTOINCREMENT") != std::string::npos;
        EXPECT_EQ(c->Identidade, Eh(TipoBanco::ODBC) ? autoincremento : caso.identidade);
        EXPECT_EQ(c->IdentidadeSempre, caso.sempre);
        EXPECT_EQ(c->Calculada, caso.calculada);
        if (caso.identidade) {
            EXPECT_FALSE(c->AceitaNulo);
        }
        if (caso.calculada) {
            EXPECT_EQ(c->Padrao, "") << "a expressão de uma coluna calculada não é um padrão";
        }
        const std::string seq = caso.sequencia;
        if (seq.empty()) {
            EXPECT_TRUE(t.Sequencias.empty());
            continue;
        }
        ASSERT_EQ(t.Sequencias.size(), 1u);
        EXPECT_EQ(t.Sequencias[0].first, caso.coluna);
        if (seq != "*") {
            EXPECT_EQ(t.Sequencias[0].second, seq);
        }
    }
    // The named sequence or generator is the one that feeds the column.
    if (Eh(TipoBanco::PostgreSQL)) {
        Executar(dm, "INSERT INTO t4 (x) VALUES ('a')");
        Executar(dm, "INSERT INTO t4 (x) VALUES ('b')");
        EXPECT_EQ(Valor(dm, "SELECT last_value FROM avulsa"), Valor(dm, "SELECT MAX(id) FROM t4"));
        Executar(dm, "INSERT INTO t1 (x) VALUES ('a')");
        EXPECT_EQ(Valor(dm, "SELECT last_value FROM " + e.Tabelas[0].Sequencias[0].second), "1");
    }
    if (Eh(TipoBanco::Firebird)) {
        for (const char* tabela : {"t1", "t2", "t3"}) {
            Executar(dm, std::string("INSERT INTO ") + tabela + " (x) VALUES ('a')");
            Executar(dm, std::string("INSERT INTO ") + tabela + " (x) VALUES ('b')");
        }
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(Valor(dm, "SELECT GEN_ID(\"" + e.Tabelas[i].Sequencias[0].second + "\", 0) FROM RDB$DATABASE"),
                      Valor(dm, "SELECT MAX(id) FROM t" + std::to_string(i + 1)));
        // The unconditional trigger replaces a written value.
        Executar(dm, "INSERT INTO t3 (id, x) VALUES (1000, 'c')");
        EXPECT_EQ(Valor(dm, "SELECT COUNT(*) FROM t3 WHERE id = 1000"), "0");
    }
}

// MySQL's integer types, signed and unsigned, down to the MEDIUMINT that the type
// names fold into INTEGER.
TEST(EsquemaMySQL, FaixasDosInteiros) {
    std::string motivo;
    auto banco = BancoTeste::Criar(TipoBanco::MySQL, motivo);
    PULAR_SEM_BANCO(banco, motivo);
    TData_Module dm;
    dm.AbrirConexao(banco->Parametros);
    Executar(dm, "CREATE TABLE faixas (a TINYINT, b TINYINT UNSIGNED, c SMALLINT UNSIGNED, d MEDIUMINT, "
                 "e MEDIUMINT UNSIGNED, f INT UNSIGNED, g BIGINT, h BIGINT UNSIGNED, i TINYINT(1), j YEAR)");
    const TEsquema e = dm.LerEsquema({"faixas"});
    ASSERT_EQ(e.Tabelas.size(), 1u);
    struct Faixa {
        const char* coluna;
        std::optional<std::int64_t> minimo, maximo;
    };
    const Faixa faixas[] = {
        {"a", -128, 127},
        {"b", 0, 255},
        {"c", 0, 65535},
        {"d", -8388608, 8388607},
        {"e", 0, 16777215},
        {"f", 0, 4294967295LL},
        {"g", std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()},
        {"h", 0, std::numeric_limits<std::int64_t>::max()},
        {"i", {}, {}},  // a Boolean
        {"j", {}, {}},
    };
    for (const Faixa& f : faixas) {
        SCOPED_TRACE(f.coluna);
        const TColunaEsquema* c = e.Tabelas[0].Coluna(f.coluna);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Minimo, f.minimo);
        EXPECT_EQ(c->Maximo, f.maximo);
    }
}

TEST_P(Esquema, SemConexaoEBancoVazio) {
    EXPECT_TRUE(dm.LerEsquema().Tabelas.empty());
    TData_Module desconectado;
    try {
        desconectado.LerEsquema();
        ADD_FAILURE() << "esperava erro";
    } catch (const EErroBanco& erro) {
        EXPECT_STREQ(erro.what(), "Erro ao ler o esquema: não há conexão com o banco de dados.");
    }
}

// The example shop declares its keys, so that a whole fill can follow them.
TEST(EsquemaExemplo, LojaDeclaraChaves) {
    std::string motivo;
    auto banco = BancoTeste::Criar(TipoBanco::SQLite, motivo);
    ASSERT_TRUE(banco) << motivo;
    TData_Module dm;
    dm.AbrirConexao(banco->Parametros);
    std::ifstream arquivo(TESSARINE_RAIZ "/resources/exemplo/loja.sql", std::ios::binary);
    ASSERT_TRUE(arquivo) << "resources/exemplo/loja.sql";
    std::ostringstream texto;
    texto << arquivo.rdbuf();
    dm.ExecutarScript(texto.str());
    EXPECT_EQ(Valor(dm, "SELECT COUNT(*) FROM clientes"), "3") << "os dados de exemplo respeitam as chaves";

    const TEsquema e = dm.LerEsquema();
    ASSERT_EQ(e.Tabelas.size(), 4u);
    const TTabelaEsquema* clientes = e.Tabela("clientes");
    const TTabelaEsquema* produtos = e.Tabela("produtos");
    const TTabelaEsquema* pedidos = e.Tabela("pedidos");
    const TTabelaEsquema* itens = e.Tabela("itens_pedido");
    ASSERT_TRUE(clientes && produtos && pedidos && itens);

    EXPECT_EQ(clientes->ChavePrimaria, Nomes{"id"});
    EXPECT_TRUE(clientes->Coluna("id")->Identidade);
    EXPECT_EQ(clientes->ChavesUnicas, (std::vector<Nomes>{{"cpf"}, {"email"}}));
    EXPECT_TRUE(clientes->ChavesEstrangeiras.empty());
    EXPECT_EQ(clientes->Coluna("uf")->Tamanho, 2);
    EXPECT_EQ(produtos->ChavePrimaria, Nomes{"id"});
    EXPECT_TRUE(produtos->ChavesEstrangeiras.empty());

    ASSERT_EQ(pedidos->ChavesEstrangeiras.size(), 1u);
    EXPECT_EQ(pedidos->ChavesEstrangeiras[0].Colunas, Nomes{"cliente_id"});
    EXPECT_EQ(pedidos->ChavesEstrangeiras[0].TabelaReferenciada, "clientes");
    EXPECT_EQ(pedidos->ChavesEstrangeiras[0].ColunasReferenciadas, Nomes{"id"});

    EXPECT_EQ(itens->ChavePrimaria, (Nomes{"pedido_id", "produto_id"}));
    EXPECT_FALSE(itens->Coluna("pedido_id")->Identidade) << "chave composta não é o rowid";
    ASSERT_EQ(itens->ChavesEstrangeiras.size(), 2u);
    EXPECT_EQ(itens->ChavesEstrangeiras[0].Colunas, Nomes{"pedido_id"});
    EXPECT_EQ(itens->ChavesEstrangeiras[0].TabelaReferenciada, "pedidos");
    EXPECT_EQ(itens->ChavesEstrangeiras[1].Colunas, Nomes{"produto_id"});
    EXPECT_EQ(itens->ChavesEstrangeiras[1].TabelaReferenciada, "produtos");
    EXPECT_EQ(itens->ChavesEstrangeiras[1].ColunasReferenciadas, Nomes{"id"});
}

INSTANTIATE_TEST_SUITE_P(, Esquema,
                         ::testing::Values(TipoBanco::SQLite, TipoBanco::PostgreSQL, TipoBanco::MySQL, TipoBanco::Firebird,
                                           TipoBanco::ODBC),
                         [](const auto& info) { return NomeTipo(info.param); });

}  // namespace
}  // namespace tessarine::teste
