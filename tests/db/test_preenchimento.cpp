// The whole-database fill against real servers: a deliberately awkward schema (a
// self-reference, a cycle through a nullable key, composite primary and foreign keys,
// unique columns, NOT NULL, char(2), varchar(8), numeric(5,2), an identity column)
// filled with 1,000 rows per table in one transaction, twice; then the errors that must
// stop a fill before anything is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "core/fill/Projeto.h"
#include "db/DataModule.h"
#include "core/fill/Restricoes.h"
#include "support/BancosTeste.h"

namespace tessarine::teste {
namespace {

class BasePreencher : public BancoConectado {
protected:
    TipoBanco Tipo() const { return GetParam(); }
    bool SQLiteOuODBC() const { return Tipo() == TipoBanco::SQLite || Tipo() == TipoBanco::ODBC; }

    // The qualified name calls the free function of the same name with this connection and server
    // kind. An unqualified call would resolve to this member, which takes no arguments.
    void CriarEsquemaDificil() { teste::CriarEsquemaDificil(dm, Tipo()); }

    // Runs a query that yields a single value through Valor and parses its text with std::stoll.
    // Result text that does not start with a number makes std::stoll throw, which ends the test
    // with an error rather than a failed expectation.
    long long Contar(const std::string& sql) { return std::stoll(Valor(dm, sql)); }
    // The name of the character-length function differs by server: LENGTH on SQLite, whether
    // reached directly or through ODBC, and CHAR_LENGTH on the others. ConferirBanco splices it
    // into every length query.
    std::string Comprimento() const { return SQLiteOuODBC() ? "LENGTH" : "CHAR_LENGTH"; }

    // What the server must hold after a fill of `linhas` rows per table; on SQLite, which
    // checks neither lengths nor foreign keys, by queries.
    void ConferirBanco(long long linhas, long long outrosFuncionarios = 0) {
        // Each of the four tables must hold exactly `linhas` rows. funcionarios may also hold rows
        // inserted outside the fill; for example, ConferirBanco(2000, 1) expects 2001 employees
        // and 2000 rows in the rest.
        for (const char* t : {"departamentos", "funcionarios", "projetos", "alocacoes"})
            EXPECT_EQ(Contar(std::string("SELECT COUNT(*) FROM ") + t),
                      linhas + (std::string(t) == "funcionarios" ? outrosFuncionarios : 0))
                << t;
        // The server may not enforce the declared sizes, so the maximum length found is compared
        // with each column's size. cpf must be exactly 11 characters on every row checked here;
        // the other columns only need to stay within their bound.
        const std::string len = Comprimento();
        EXPECT_LE(Contar("SELECT MAX(" + len + "(nome)) FROM departamentos"), 8);
        EXPECT_LE(Contar("SELECT MAX(" + len + "(sigla)) FROM departamentos"), 2);
        EXPECT_EQ(Contar("SELECT MAX(" + len + "(cpf)) FROM funcionarios"), 11);
        EXPECT_LE(Contar("SELECT MAX(" + len + "(email)) FROM funcionarios"), 60);
        EXPECT_LE(Contar("SELECT MAX(" + len + "(codigo)) FROM projetos"), 8);
        EXPECT_LE(Contar("SELECT MAX(" + len + "(titulo)) FROM projetos"), 60);
        // A numeric(5,2) column holds at most three integer digits, so any value at or beyond
        // ±1000 could not have been stored faithfully. For example, 999.99 passes and 1000.00
        // would be counted.
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM departamentos WHERE orcamento >= 1000 OR orcamento <= -1000"), 0);
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM funcionarios WHERE salario >= 1000 OR salario <= -1000"), 0);
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM alocacoes WHERE horas >= 1000 OR horas <= -1000"), 0);
        // ano must fit the signed 16-bit range of a smallint, from -32768 to 32767.
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM projetos WHERE ano > 32767 OR ano < -32768"), 0);
        // Keys: unique, and every reference has its row.
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM (SELECT nome FROM departamentos GROUP BY nome HAVING COUNT(*) > 1) x"), 0);
        // The GROUP BY ... HAVING subquery yields one row per repeated value, so a count of zero
        // means no duplicates. The query on the next line does the same for the composite key
        // (codigo, ano).
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM (SELECT cpf FROM funcionarios GROUP BY cpf HAVING COUNT(*) > 1) x"), 0);
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM (SELECT codigo, ano FROM projetos GROUP BY codigo, ano HAVING COUNT(*) > 1) x"), 0);
        // superior_id is a nullable self-reference. A NULL is allowed; any non-NULL value must
        // name an existing department.
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM departamentos d WHERE superior_id IS NOT NULL AND NOT EXISTS "
                         "(SELECT 1 FROM departamentos s WHERE s.id = d.superior_id)"),
                  0);
        // gerente_id closes the cycle from departments back to employees. It may be NULL, but when
        // set it must point at an existing employee.
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM departamentos d WHERE gerente_id IS NOT NULL AND NOT EXISTS "
                         "(SELECT 1 FROM funcionarios f WHERE f.id = d.gerente_id)"),
                  0);
        // departamento_id is tested without an IS NULL guard, so every employee must belong to an
        // existing department.
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM funcionarios f WHERE NOT EXISTS "
                         "(SELECT 1 FROM departamentos d WHERE d.id = f.departamento_id)"),
                  0);
        // alocacoes points at projetos through the pair (projeto_codigo, projeto_ano) and at
        // funcionarios by id. A row missing either parent is counted.
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM alocacoes a WHERE NOT EXISTS (SELECT 1 FROM projetos p WHERE "
                         "p.codigo = a.projeto_codigo AND p.ano = a.projeto_ano) OR NOT EXISTS "
                         "(SELECT 1 FROM funcionarios f WHERE f.id = a.funcionario_id)"),
                  0);
        // The cycle was closed: departments have managers.
        EXPECT_GT(Contar("SELECT COUNT(*) FROM departamentos WHERE gerente_id IS NOT NULL"), linhas * 9 / 10);
        // A self-reference only points to an earlier department.
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM departamentos WHERE superior_id >= id"), 0);
        if (Tipo() == TipoBanco::SQLite) {
            QSqlQuery q(dm.Conexao());
            ASSERT_TRUE(q.exec("PRAGMA foreign_key_check"));
            EXPECT_FALSE(q.next()) << "chave estrangeira sem linha em " << q.value(0).toString().toStdString();
        }
    }

    // Uses default options except for the seed, so two calls with the same seed are meant to draw
    // the same values. The result carries the per-table row counts the fill reports.
    TResultadoPreenchimento Preencher(const TEsquema& esquema, const TProjetoPreenchimento& projeto, uint64_t semente) {
        TOpcoesPreenchimento o;
        o.Semente = semente;
        return dm.PreencherBanco(esquema, projeto, o);
    }
};

// The fills on every server; the awkward schema (numbers within their columns) on the
// native drivers: SQLite read through ODBC reports no numeric precision (the driver
// gives decimals as text).
class PreencherBanco : public BasePreencher {};
// Shares every helper with PreencherBanco. It is instantiated without ODBC, as the last
// instantiation shows.
class PreencherEsquemaDificil : public BasePreencher {};

// Fills the awkward schema twice with the same seed. The second fill must still succeed, although
// every value drawn first now already exists in the tables.
TEST_P(PreencherEsquemaDificil, DuasVezesSemColisoes) {
    CriarEsquemaDificil();
    const TEsquema esquema = dm.LerEsquema();
    // The schema must list exactly the four tables CriarEsquemaDificil made, and no others.
    ASSERT_EQ(esquema.Tabelas.size(), 4u);
    // Builds the fill project from the schema with 1000 rows per table in the connection's SQL
    // dialect; the second argument is left empty.
    const TProjetoPreenchimento projeto = InferirProjeto(esquema, {}, 1000, dm.Dialeto());

    // The plan alone writes nothing and tells the order and the counts.
    TOpcoesPreenchimento o;
    o.Semente = 20261212;
    // Planning takes the same inputs as a real fill. The test expects it to return the table order
    // and row counts and to write no rows; the count of departamentos checked below shows nothing
    // was written.
    const TResultadoPreenchimento plano = dm.PlanejarPreenchimento(esquema, projeto, o);
    ASSERT_EQ(plano.Linhas.size(), 4u);
    // Gives a table's index in the planned order, matched by the name as banco->Nome spells it for
    // this server. An absent table returns size(), so any EXPECT_LT that puts it first fails.
    auto posicao = [&](const char* t) {
        for (size_t i = 0; i < plano.Linhas.size(); ++i)
            if (plano.Linhas[i].first == banco->Nome(t)) return i;
        return plano.Linhas.size();
    };
    // Referenced tables come first: departments before the employees that reference them, and
    // projects before allocations. alocacoes must be last, at index 3 of 4, because it references
    // both projetos and funcionarios.
    EXPECT_LT(posicao("departamentos"), posicao("funcionarios"));
    EXPECT_LT(posicao("projetos"), posicao("alocacoes"));
    EXPECT_EQ(posicao("alocacoes"), 3u);
    for (const auto& [tabela, linhas] : plano.Linhas) EXPECT_EQ(linhas, 1000) << tabela;
    // The plan reports back the seed it was given.
    EXPECT_EQ(plano.Semente, 20261212u);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM departamentos"), 0);

    TResultadoPreenchimento r;
    // The real fill with the same seed must report the same order and counts as the plan.
    ASSERT_NO_THROW(r = Preencher(esquema, projeto, 20261212));
    EXPECT_EQ(r.Linhas, plano.Linhas);
    EXPECT_EQ(r.Linhas.size(), 4u);
    // The test expects 1000 rows to be updated after insertion, the same number as the departments
    // filled in this run.
    EXPECT_EQ(r.LinhasAtualizadas, 1000);
    ConferirBanco(1000);

    // The server's own counter comes after the rows written: an insert without an id.
    const std::string func = banco->Nome("funcionarios");
    // No id is given, so the server's identity column assigns one. It must land above 1000, after
    // the ids the fill wrote, or this insert would collide with them.
    ASSERT_NO_THROW(Executar(dm, "INSERT INTO funcionarios (departamento_id, cpf, salario) VALUES "
                                 "((SELECT MIN(id) FROM departamentos), '00000000191', 1)"));
    EXPECT_GT(Contar("SELECT MAX(id) FROM funcionarios"), 1000);

    // Again with the same seed: every value drawn first now exists already.
    ASSERT_NO_THROW(r = Preencher(esquema, projeto, 20261212));
    // After two fills the tables hold 2000 rows, and funcionarios holds one more for the row
    // inserted by hand. All keys and bounds must hold across both fills' rows.
    ConferirBanco(2000, 1);
    // Among non-NULL emails, no email repeats within a department, across both fills.
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM (SELECT email, departamento_id FROM funcionarios WHERE email IS NOT NULL "
                     "GROUP BY email, departamento_id HAVING COUNT(*) > 1) x"),
              0);
}

// Each failing fill in this test must stop before writing, leaving every table empty. Afterwards,
// smaller or deferrable variants of the same fills succeed.
TEST_P(PreencherBanco, ErrosAntesDeGravarNadaGravado) {
    // A cycle of keys that do not accept NULL.
    const bool sqlite = SQLiteOuODBC();
    // pais has no keys to other tables; it is the parent of filiais.
    Executar(dm, std::string("CREATE TABLE pais (id INTEGER NOT NULL PRIMARY KEY, nome VARCHAR(20))"));
    Executar(dm, std::string("CREATE TABLE ovos (id INTEGER NOT NULL PRIMARY KEY, galinha_id INTEGER NOT NULL") +
                     (sqlite ? " REFERENCES galinhas (id)" : "") + ")");
    Executar(dm, "CREATE TABLE galinhas (id INTEGER NOT NULL PRIMARY KEY, ovo_id INTEGER NOT NULL REFERENCES ovos (id))");
    // The constraint is named fk_ovo_galinha so that PostgreSQL can later alter it to DEFERRABLE.
    if (!sqlite) Executar(dm, "ALTER TABLE ovos ADD CONSTRAINT fk_ovo_galinha FOREIGN KEY (galinha_id) REFERENCES galinhas (id)");
    // A unique column whose source has 27 values.
    Executar(dm, "CREATE TABLE filiais (id INTEGER NOT NULL PRIMARY KEY, pai_id INTEGER NOT NULL REFERENCES pais (id), "
                 "uf CHAR(2) NOT NULL UNIQUE)");
    // The schema is read after all four tables exist, so it includes both directions of the
    // ovos/galinhas cycle.
    const TEsquema esquema = dm.LerEsquema();
    // Plans 1000 rows per table, more than the 27 values the uf source offers. This is what makes
    // the filiais fill fail.
    const TProjetoPreenchimento projeto = InferirProjeto(esquema, {}, 1000, dm.Dialeto());

    TOpcoesPreenchimento o;
    // pais comes first and is written before filiais would be: nothing of it either.
    o.Tabelas = {banco->Nome("pais"), banco->Nome("filiais")};
    try {
        dm.PreencherBanco(esquema, projeto, o);
        // Reaching this line means the fill returned without the expected error.
        FAIL() << "esperava erro";
    } catch (const EErroCarga& e) {
        const std::string m = e.what();
        // The message must name the offending column as table.column, say the source is too small,
        // and state that nothing was written.
        EXPECT_NE(m.find(banco->Nome("filiais") + "." + banco->Nome("uf")), std::string::npos) << m;
        EXPECT_NE(m.find("pequeno demais"), std::string::npos) << m;
        EXPECT_NE(m.find("Nada foi gravado"), std::string::npos) << m;
    }
    // Planning alone reports the same.
    EXPECT_THROW(dm.PlanejarPreenchimento(esquema, projeto, o), EErroCarga);
    // All four tables are empty. This includes pais, which comes before filiais in the order and
    // would have been written first.
    for (const char* t : {"pais", "ovos", "galinhas", "filiais"})
        EXPECT_EQ(Contar(std::string("SELECT COUNT(*) FROM ") + t), 0) << t;
    // With 20 rows the same fill goes through.
    TProjetoPreenchimento menor = InferirProjeto(esquema, {}, 20, dm.Dialeto());
    ASSERT_NO_THROW(dm.PreencherBanco(esquema, menor, o));
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM filiais"), 20);
    // pais also receives 20 rows, since the project now asks for 20 per table.
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM pais"), 20);

    // The cycle: SQLite and MariaDB check one key at the end; PostgreSQL when it is
    // DEFERRABLE; Firebird checks every key at once and refuses before writing.
    o.Tabelas = {banco->Nome("ovos")};
    // On SQLite and MySQL-dialect servers the fill of the cycle is expected to succeed. Elsewhere
    // it must fail first, unless the key is later made deferrable.
    bool noFim = dm.Dialeto() == TDialetoSQL::SQLite || dm.Dialeto() == TDialetoSQL::MySQL;
    // Servers that check every key at once must refuse the NOT NULL cycle. The message names both
    // tables and states that nothing was written.
    if (!noFim) {
        try {
            dm.PreencherBanco(esquema, projeto, o);
            FAIL() << "esperava erro";
        } catch (const EErroCarga& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find("não aceitam NULL"), std::string::npos) << m;
            EXPECT_NE(m.find(banco->Nome("ovos")), std::string::npos) << m;
            EXPECT_NE(m.find(banco->Nome("galinhas")), std::string::npos) << m;
            EXPECT_NE(m.find("Nada foi gravado"), std::string::npos) << m;
        }
        // The refused fill leaves both tables of the cycle empty.
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM ovos") + Contar("SELECT COUNT(*) FROM galinhas"), 0);
    }
    // Starts as a copy of the original schema. On PostgreSQL it is re-read after the constraint
    // becomes DEFERRABLE, so the fill sees the new attribute.
    TEsquema depois = esquema;
    if (Tipo() == TipoBanco::PostgreSQL) {
        Executar(dm, "ALTER TABLE ovos ALTER CONSTRAINT fk_ovo_galinha DEFERRABLE");
        depois = dm.LerEsquema();
        noFim = true;
    }
    if (noFim) {
        // Only ovos is selected in o.Tabelas, yet the counts that follow expect 1000 rows in
        // galinhas as well.
        ASSERT_NO_THROW(dm.PreencherBanco(depois, InferirProjeto(depois, {}, 1000, dm.Dialeto()), o));
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM ovos"), 1000);
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM galinhas"), 1000);
        // Both directions of the cycle must resolve: each egg's chicken exists and each chicken's
        // egg exists. The sum of the two dangling counts must therefore be zero.
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM ovos o WHERE NOT EXISTS (SELECT 1 FROM galinhas g WHERE g.id = o.galinha_id)") +
                      Contar("SELECT COUNT(*) FROM galinhas g WHERE NOT EXISTS (SELECT 1 FROM ovos o WHERE o.id = g.ovo_id)"),
                  0);
        // The server checks keys as before once the fill is over (SQLite connections do not).
        if (!SQLiteOuODBC()) {
            // After the fill, the server must refuse a chicken that references the egg id 999999.
            // The exec must fail, which shows key checking is back in force on servers that check
            // keys.
            QSqlQuery q(dm.Conexao());
            EXPECT_FALSE(q.exec("INSERT INTO galinhas (id, ovo_id) VALUES (999999, 999999)"));
        }
    }
}

// Cancels the fill from the progress callback partway through and expects every table to come back
// empty.
TEST_P(PreencherBanco, CanceladoDesfazTudo) {
    CriarEsquemaDificil();
    const TEsquema esquema = dm.LerEsquema();
    const TProjetoPreenchimento projeto = InferirProjeto(esquema, {}, 200, dm.Dialeto());
    std::vector<std::string> vistas;
    TOpcoesPreenchimento o;
    try {
        // The callback receives each progress report. Returning false asks the fill to stop.
        dm.PreencherBanco(esquema, projeto, o, [&](const TAndamentoPreenchimento& a) {
            // Records each table name once, when reports move on to a new table, so vistas lists
            // the tables in the order they were reached.
            if (vistas.empty() || vistas.back() != a.Tabela) vistas.push_back(a.Tabela);
            EXPECT_EQ(a.Tabelas, 4u);
            EXPECT_LE(a.Feitas, a.Linhas);
            // Returns true while one or two tables have been seen. On the first report of the
            // third table it returns false.
            return vistas.size() < 3;  // the third table is never written
        });
        // Reaching here means the fill completed despite the cancel.
        FAIL() << "esperava o cancelamento";
    } catch (const EErroCarga& e) {
        // The substring leaves off the word's last letter, so either ending matches.
        EXPECT_NE(std::string(e.what()).find("cancelad"), std::string::npos) << e.what();
    }
    // Exactly three tables were reached: no report arrives after the cancel.
    EXPECT_EQ(vistas.size(), 3u);
    // The first two tables were being written before the cancel, yet they end empty like the rest,
    // so the whole fill was undone.
    for (const char* t : {"departamentos", "funcionarios", "projetos", "alocacoes"})
        EXPECT_EQ(Contar(std::string("SELECT COUNT(*) FROM ") + t), 0) << t;
}

// The commit as a step of its own, only for a caller that asks for it: reported once,
// after every row of every table, before the rows are committed; a cancel there still
// leaves nothing behind.
TEST_P(PreencherBanco, GravacaoComoEtapaPropria) {
    CriarEsquemaDificil();
    const TEsquema esquema = dm.LerEsquema();
    const TProjetoPreenchimento projeto = InferirProjeto(esquema, {}, 50, dm.Dialeto());
    struct Caso { bool informar, continuar; };
    // Three cases of {informar, continuar}. There is no {false, false} case, because the callback
    // only refuses at the commit step, which is never reported without InformarGravacao.
    for (const Caso c : {Caso{true, false}, Caso{false, true}, Caso{true, true}}) {
        SCOPED_TRACE(std::to_string(c.informar) + "/" + std::to_string(c.continuar));
        std::vector<TEtapaPreenchimento> etapas;
        // departamentos keeps the rows of earlier loop iterations, so each case compares against
        // its own starting count. Each successful case adds 50 rows.
        const long long antes = Contar("SELECT COUNT(*) FROM departamentos");
        TOpcoesPreenchimento o;
        o.InformarGravacao = c.informar;
        // Records every report's stage and lets every stage other than the commit continue.
        auto progresso = [&](const TAndamentoPreenchimento& a) {
            etapas.push_back(a.Etapa);
            if (a.Etapa != TEtapaPreenchimento::Gravacao) return true;
            // The commit report names no table. Its Indice equals the table count, 4, one past the
            // last table's index.
            EXPECT_TRUE(a.Tabela.empty());
            EXPECT_EQ(a.Indice, a.Tabelas);
            EXPECT_EQ(a.Tabelas, 4u);
            // The commit step's return value decides the case: false cancels the fill at that
            // point.
            return c.continuar;
        };
        if (c.continuar) {
            ASSERT_NO_THROW(dm.PreencherBanco(esquema, projeto, o, progresso));
        } else {
            try {
                dm.PreencherBanco(esquema, projeto, o, progresso);
                FAIL() << "esperava o cancelamento";
            } catch (const EErroCarga& e) {
                EXPECT_NE(std::string(e.what()).find("Nada foi gravado"), std::string::npos) << e.what();
            }
        }
        // With InformarGravacao set, the commit is reported exactly once; without it, never.
        const long long gravacoes = std::count(etapas.begin(), etapas.end(), TEtapaPreenchimento::Gravacao);
        EXPECT_EQ(gravacoes, c.informar ? 1 : 0);
        if (c.informar) {
            ASSERT_FALSE(etapas.empty());
            // The commit is the last report, and at least one Carga report came before it.
            EXPECT_EQ(etapas.back(), TEtapaPreenchimento::Gravacao);
            EXPECT_NE(std::find(etapas.begin(), etapas.end(), TEtapaPreenchimento::Carga), etapas.end());
        }
        // Adds 50 rows only when the case continues. A cancel at the commit step leaves the count
        // unchanged.
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM departamentos"), antes + (c.continuar ? 50 : 0));
    }
}

TEST_P(PreencherBanco, FalhaNoMeioDesfazTudo) {
    // The server refuses a row after a table was already loaded (a CHECK the mapping does not
    // read): everything goes back.
    CriarEsquemaDificil();
    // abs(nota) < 0 is never true, so the server refuses every auditoria row. The rejection comes
    // while the other tables' rows are already written within the same transaction.
    Executar(dm, "CREATE TABLE auditoria (id INTEGER NOT NULL PRIMARY KEY, nota INTEGER NOT NULL CHECK (abs(nota) < 0))");
    const TEsquema esquema = dm.LerEsquema();
    const TProjetoPreenchimento projeto = InferirProjeto(esquema, {}, 50, dm.Dialeto());
    try {
        // Seed 1. The seed value does not matter here, since every auditoria row is refused
        // whatever is drawn.
        Preencher(esquema, projeto, 1);
        FAIL() << "esperava erro";
    } catch (const EErroCarga& e) {
        // The substring leaves off the first letter, so it matches the phrase whether or not it is
        // capitalized. The message must also name the table that failed.
        EXPECT_NE(std::string(e.what()).find("ada foi gravado"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(banco->Nome("auditoria")), std::string::npos) << e.what();
    }
    // Every table, including those loaded before the refusal, ends empty.
    for (const char* t : {"departamentos", "funcionarios", "projetos", "alocacoes", "auditoria"})
        EXPECT_EQ(Contar(std::string("SELECT COUNT(*) FROM ") + t), 0) << t;
}

// Generates the fill as an INSERT script and runs it. The result must be the same rows as a direct
// fill with the same seed.
TEST_P(PreencherEsquemaDificil, ScriptNaoGravaEDeixaAsMesmasLinhas) {
    CriarEsquemaDificil();
    const TEsquema esquema = dm.LerEsquema();
    const TProjetoPreenchimento projeto = InferirProjeto(esquema, {}, 40, dm.Dialeto());
    TOpcoesPreenchimento o;
    o.Semente = 5;
    std::string script;
    // The sink is called with successive pieces of the script, which are appended into one string.
    // The call reports four tables but writes no rows, as the next check confirms.
    const TResultadoPreenchimento r = dm.ScriptPreenchimento(esquema, projeto, o, [&](std::string_view s) { script.append(s); });
    EXPECT_EQ(r.Linhas.size(), 4u);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM funcionarios"), 0);

    // Dumps all four tables ordered by their first three columns. Each value is trimmed and
    // followed by "|", one line per row, giving a string that two loads can be compared by.
    auto conteudo = [&] {
        std::string c;
        for (const char* t : {"departamentos", "funcionarios", "projetos", "alocacoes"}) {
            QSqlQuery q(dm.Conexao());
            EXPECT_TRUE(q.exec(QString::fromLatin1("SELECT * FROM ") + QString::fromLatin1(t) +
                               QStringLiteral(" ORDER BY 1, 2, 3")));
            while (q.next()) {
                for (int i = 0; i < q.record().count(); ++i) c += q.value(i).toString().trimmed().toStdString() + "|";
                c += "\n";
            }
        }
        return c;
    };
    // The direct fill of the same seed, then emptied, then the script.
    ASSERT_NO_THROW(dm.PreencherBanco(esquema, projeto, o));
    const std::string direto = conteudo();
    // Clears the self-reference and the manager reference first, so no department is still
    // referenced by another when the deletes run.
    Executar(dm, "UPDATE departamentos SET gerente_id = NULL, superior_id = NULL");
    // Deletes children before parents: allocations, then projects, employees and departments.
    for (const char* t : {"alocacoes", "projetos", "funcionarios", "departamentos"}) Executar(dm, std::string("DELETE FROM ") + t);
    ASSERT_NO_THROW(dm.ExecutarScript(script));
    // Running the script must reproduce the direct fill row for row, and all the usual checks must
    // hold for its 40 rows per table.
    EXPECT_EQ(conteudo(), direto);
    ConferirBanco(40);
}

// Reads the CHECK constraints of one table back from the server and has the fill keep them. A
// second table holds one payment per order through a UNIQUE foreign key.
TEST_P(PreencherEsquemaDificil, RestricoesCheckEUmParaUm) {
    // CHECK constraints as each server stores them, read back and kept by the fill (the
    // server refuses a row otherwise), and a payment per order through a UNIQUE foreign key.
    Executar(dm, "CREATE TABLE pedidos (id INTEGER NOT NULL PRIMARY KEY, "
                 "status VARCHAR(20) NOT NULL CHECK (status IN ('aberto', 'pago', 'em separação')), "
                 "quantidade INTEGER NOT NULL CHECK (quantidade BETWEEN 1 AND 10), "
                 "desconto DECIMAL(5,2) CHECK (desconto >= 0 AND desconto < 50), "
                 "data_pedido DATE NOT NULL, data_entrega DATE, CHECK (data_entrega >= data_pedido))");
    // pedido_id is both NOT NULL and UNIQUE, so pagamentos can hold at most one row per order.
    Executar(dm, "CREATE TABLE pagamentos (id INTEGER NOT NULL PRIMARY KEY, "
                 "pedido_id INTEGER NOT NULL UNIQUE REFERENCES pedidos (id), valor DECIMAL(10,2))");
    const TEsquema esquema = dm.LerEsquema();
    const TTabelaEsquema* pedidos = esquema.Tabela(banco->Nome("pedidos"));
    ASSERT_TRUE(pedidos);
    // Four CHECKs are read back: three on single columns and one table-level check comparing the
    // two dates.
    EXPECT_EQ(pedidos->Checks.size(), 4u);
    // Every CHECK read must be understood by InterpretarRestricoes; none may be left in
    // NaoInterpretadas.
    EXPECT_TRUE(InterpretarRestricoes(*pedidos).NaoInterpretadas.empty());
    // No row count is given to the project. o.LinhasPorTabela = 300 supplies it, and the count
    // below confirms that 300 orders were written.
    const TProjetoPreenchimento projeto = InferirProjeto(esquema, {}, std::nullopt, dm.Dialeto());
    TOpcoesPreenchimento o;
    o.Semente = 8;
    o.LinhasPorTabela = 300;
    ASSERT_NO_THROW(dm.PreencherBanco(esquema, projeto, o));
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM pedidos"), 300);
    // 300 distinct pedido_id values among 300 orders means every order received exactly one
    // payment.
    EXPECT_EQ(Contar("SELECT COUNT(DISTINCT pedido_id) FROM pagamentos"), 300);
    // All three allowed status values appear among the 300 orders.
    EXPECT_EQ(Contar("SELECT COUNT(DISTINCT status) FROM pedidos"), 3);
    // Comparisons with NULL are not true, so rows with a NULL desconto or data_entrega are never
    // counted here. Such rows satisfy their CHECKs on the server too.
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM pedidos WHERE quantidade < 1 OR quantidade > 10 OR desconto < 0 OR "
                     "desconto >= 50 OR data_entrega < data_pedido"),
              0);
    // At least one order has a delivery date, so the table-level date check was actually
    // exercised.
    EXPECT_GT(Contar("SELECT COUNT(*) FROM pedidos WHERE data_entrega IS NOT NULL"), 0);
}

// One NOT NULL column of each type the server offers, filled with 200 rows: the server
// takes every value, and the values are of the kind the type holds.
class PreencherTiposDoServidor : public BasePreencher {
protected:
    // One check after a fill: a query that counts rows of an unexpected kind, with the count it
    // should return.
    struct Conferencia {
        const char* sql;  // a count of the rows that do not look right
        // Most checks expect no bad rows. A few expect a set number, such as 3 distinct values or
        // 200 rows.
        long long esperado = 0;
    };

    // The table's DDL and what to check after the fill, per server.
    std::vector<std::string> Ddl() const {
        // An unlisted server gets no DDL. The test's ASSERT_TRUE on the tipos table would then
        // fail.
        switch (Tipo()) {
            case TipoBanco::PostgreSQL:
                // PostgreSQL: an enum whose label contains a comma, and a domain stacked on
                // another domain that narrows three values to two. A domain carries its own NOT
                // NULL, and there are arrays, ranges, geometric and network types, a stored
                // generated column, and a range-partitioned table.
                return {
                    "CREATE TYPE humor AS ENUM ('feliz', 'triste', 'com sono, às vezes')",
                    "CREATE DOMAIN preco_positivo AS numeric(8,2) NOT NULL CHECK (VALUE > 0 AND VALUE < 1000)",
                    "CREATE DOMAIN sigla_uf AS char(2) CHECK (VALUE IN ('SP', 'RJ', 'MG'))",
                    "CREATE DOMAIN uf_sudeste AS sigla_uf CHECK (VALUE IN ('SP', 'RJ'))",
                    "CREATE TABLE tipos (id integer PRIMARY KEY, nomes text[] NOT NULL, numeros integer[] NOT NULL, "
                    "siglas varchar(3)[] NOT NULL, datas date[] NOT NULL, humores humor[] NOT NULL, humor humor NOT NULL, "
                    "preco preco_positivo, uf sigla_uf NOT NULL, sudeste uf_sudeste NOT NULL, codigo uuid NOT NULL, "
                    "dados json NOT NULL, dados_b jsonb NOT NULL, fulltext tsvector NOT NULL, consulta tsquery NOT NULL, "
                    "conteudo bytea NOT NULL, ip inet NOT NULL, rede cidr NOT NULL, mac macaddr NOT NULL, "
                    "mac8 macaddr8 NOT NULL, valor money NOT NULL, duracao interval NOT NULL, bits bit(8) NOT NULL, "
                    "bits_var varbit(12) NOT NULL, ativo bit(1) NOT NULL, faixa int4range NOT NULL, "
                    "faixa_grande int8range NOT NULL, faixa_num numrange NOT NULL, periodo daterange NOT NULL, "
                    "momentos tsrange NOT NULL, momentos_tz tstzrange NOT NULL, varias int4multirange NOT NULL, "
                    "ponto point NOT NULL, reta line NOT NULL, segmento lseg NOT NULL, caixa box NOT NULL, "
                    "caminho path NOT NULL, poligono polygon NOT NULL, circulo circle NOT NULL, documento xml NOT NULL, "
                    "dobro integer GENERATED ALWAYS AS (id * 2) STORED)",
                    "CREATE TABLE medicoes (id integer NOT NULL, dia date NOT NULL, valor integer NOT NULL, "
                    "PRIMARY KEY (id, dia)) PARTITION BY RANGE (dia)",
                    "CREATE TABLE medicoes_antigas PARTITION OF medicoes FOR VALUES FROM (MINVALUE) TO ('2020-01-01')",
                    "CREATE TABLE medicoes_novas PARTITION OF medicoes FOR VALUES FROM ('2020-01-01') TO (MAXVALUE)",
                };
            // ENUM and SET values that contain commas inside quotes, and unsigned integers. Three
            // computed columns use VIRTUAL, PERSISTENT and STORED in turn.
            case TipoBanco::MySQL:
                return {
                    "CREATE TABLE tipos (id INT NOT NULL PRIMARY KEY, "
                    "situacao ENUM('aberto', 'pago', 'em separação, urgente') NOT NULL, "
                    "opcoes SET('wifi', 'piscina', 'café da manhã') NOT NULL, data BLOB NOT NULL, "
                    "miudo TINYBLOB NOT NULL, medio MEDIUMBLOB NOT NULL, longo LONGBLOB NOT NULL, nota TINYTEXT NOT NULL, "
                    "texto_medio MEDIUMTEXT NOT NULL, texto_longo LONGTEXT NOT NULL, sinais BIT(8) NOT NULL, "
                    "ano YEAR NOT NULL, extra JSON NOT NULL, pequeno TINYINT UNSIGNED NOT NULL, "
                    "contagem INT UNSIGNED NOT NULL, medio_int MEDIUMINT UNSIGNED NOT NULL, ativo TINYINT(1) NOT NULL, "
                    "codigo BINARY(16) NOT NULL, chave VARBINARY(4) NOT NULL, dobro INT AS (id * 2) VIRTUAL, "
                    "triplo INT AS (id * 3) PERSISTENT, quadruplo INT AS (id * 4) STORED)",
                };
            // SQLite picks a column's affinity from substrings of its declared type. FLOATING
            // POINT contains INT, so it stores integers; MEUTEXTO contains TEXT; GEOMETRIA matches
            // nothing and takes NUMERIC; a column with no type takes BLOB.
            case TipoBanco::SQLite:
                return {
                    "CREATE TABLE tipos (id INTEGER PRIMARY KEY, nome VARCHAR2(30) NOT NULL, apelido NVARCHAR(20) NOT NULL, "
                    "valor DOUBLE NOT NULL, foto BLOB NOT NULL, qualquer NOT NULL, geometria GEOMETRIA NOT NULL, "
                    "pontos FLOATING POINT NOT NULL, texto_livre MEUTEXTO NOT NULL, "
                    "dobro INTEGER GENERATED ALWAYS AS (id * 2) VIRTUAL, triplo INTEGER GENERATED ALWAYS AS (id * 3) STORED)",
                };
            // Firebird: BLOB columns declared as text by name and by number, as binary by name,
            // and with no subtype, plus a COMPUTED BY column.
            case TipoBanco::Firebird:
                return {
                    "CREATE TABLE tipos (id INTEGER NOT NULL PRIMARY KEY, texto BLOB SUB_TYPE TEXT NOT NULL, "
                    "texto1 BLOB SUB_TYPE 1 NOT NULL, binario BLOB SUB_TYPE BINARY NOT NULL, binario0 BLOB NOT NULL, "
                    "dobro COMPUTED BY (id * 2))",
                };
            default: return {};
        }
    }

    // Each server's checks mirror its DDL above, column by column.
    std::vector<Conferencia> Conferencias() const {
        switch (Tipo()) {
            case TipoBanco::PostgreSQL:
                return {
                    {"SELECT COUNT(*) FROM tipos WHERE cardinality(nomes) = 0 OR cardinality(numeros) = 0 "
                     "OR cardinality(siglas) = 0 OR cardinality(datas) = 0"},
                    {"SELECT COUNT(DISTINCT humor) FROM tipos", 3},
                    {"SELECT COUNT(*) FROM tipos WHERE sudeste NOT IN ('SP', 'RJ')"},
                    {"SELECT COUNT(*) FROM tipos WHERE jsonb_typeof(dados::jsonb) <> 'object' OR jsonb_typeof(dados_b) <> 'object'"},
                    {"SELECT COUNT(*) FROM tipos WHERE length(fulltext) < 3 OR numnode(consulta) < 1"},
                    {"SELECT COUNT(*) FROM tipos WHERE octet_length(conteudo) = 0 OR length(bits_var) = 0"},
                    {"SELECT CASE WHEN COUNT(DISTINCT ip) > 100 AND COUNT(DISTINCT mac) > 100 THEN 0 ELSE 1 END FROM tipos"},
                    {"SELECT COUNT(*) FROM tipos WHERE valor <= 0::money OR valor > 100000::money OR duracao <= interval '0'"},
                    {"SELECT COUNT(*) FROM tipos WHERE isempty(faixa) OR isempty(periodo) OR isempty(momentos_tz) "
                     "OR isempty(varias)"},
                    {"SELECT COUNT(*) FROM tipos WHERE area(caixa) <= 0 OR radius(circulo) <= 0 OR npoints(poligono) < 3"},
                    {"SELECT COUNT(*) FROM tipos WHERE NOT xml_is_well_formed_document(documento::text)"},
                    {"SELECT COUNT(*) FROM tipos WHERE dobro <> id * 2"},
                    {"SELECT COUNT(*) FROM medicoes", 200},
                    {"SELECT (SELECT COUNT(*) FROM medicoes_antigas) + (SELECT COUNT(*) FROM medicoes_novas)", 200},
                };
            case TipoBanco::MySQL:
                return {
                    {"SELECT COUNT(DISTINCT situacao) FROM tipos", 3},
                    {"SELECT COUNT(*) FROM tipos WHERE opcoes = ''"},
                    {"SELECT COUNT(*) FROM tipos WHERE NOT JSON_VALID(extra) OR JSON_TYPE(extra) <> 'OBJECT'"},
                    {"SELECT COUNT(*) FROM tipos WHERE ano < 1901 OR ano > 2155"},
                    {"SELECT COUNT(*) FROM tipos WHERE ativo NOT IN (0, 1)"},
                    {"SELECT COUNT(*) FROM tipos WHERE LENGTH(data) = 0 OR LENGTH(miudo) = 0 OR LENGTH(nota) = 0"},
                    {"SELECT CASE WHEN COUNT(DISTINCT sinais) > 10 THEN 0 ELSE 1 END FROM tipos"},
                    {"SELECT COUNT(*) FROM tipos WHERE dobro <> id * 2 OR triplo <> id * 3 OR quadruplo <> id * 4"},
                };
            case TipoBanco::SQLite:
                return {
                    {"SELECT COUNT(*) FROM tipos WHERE typeof(valor) <> 'real'"},
                    {"SELECT COUNT(*) FROM tipos WHERE typeof(foto) NOT IN ('text', 'blob') OR length(foto) = 0"},
                    {"SELECT COUNT(*) FROM tipos WHERE typeof(qualquer) <> 'text'"},
                    {"SELECT COUNT(*) FROM tipos WHERE typeof(geometria) NOT IN ('integer', 'real')"},
                    {"SELECT COUNT(*) FROM tipos WHERE typeof(pontos) <> 'integer'"},
                    {"SELECT COUNT(*) FROM tipos WHERE typeof(texto_livre) <> 'text'"},
                    {"SELECT COUNT(*) FROM tipos WHERE dobro <> id * 2 OR triplo <> id * 3"},
                };
            // Firebird text and binary blobs must be non-empty, and the computed column must equal
            // id * 2.
            case TipoBanco::Firebird:
                return {
                    {"SELECT COUNT(*) FROM tipos WHERE CHAR_LENGTH(texto) = 0 OR CHAR_LENGTH(texto1) = 0"},
                    {"SELECT COUNT(*) FROM tipos WHERE OCTET_LENGTH(binario) = 0 OR OCTET_LENGTH(binario0) = 0"},
                    {"SELECT COUNT(*) FROM tipos WHERE dobro <> id * 2"},
                };
            default: return {};
        }
    }
};

// Creates one table with a NOT NULL column of each server type, checks how the schema reads it,
// and fills it both directly and through a script.
TEST_P(PreencherTiposDoServidor, CadaTipoUmaColunaNotNull) {
    for (const std::string& sql : Ddl()) Executar(dm, sql);
    const TEsquema esquema = dm.LerEsquema();
    const TTabelaEsquema* tipos = esquema.Tabela(banco->Nome("tipos"));
    ASSERT_TRUE(tipos);
    // Computed columns are read as such and never written.
    for (const char* calculada : {"dobro", "triplo", "quadruplo"})
        if (const TColunaEsquema* c = tipos->Coluna(banco->Nome(calculada))) {
            // Coluna returns null for names the table lacks, so servers without triplo or
            // quadruplo skip those names.
            EXPECT_TRUE(c->Calculada) << calculada;
        }
    if (Tipo() == TipoBanco::PostgreSQL) {
        // Partitions are filled through their parent.
        EXPECT_TRUE(esquema.Tabela("medicoes"));
        EXPECT_FALSE(esquema.Tabela("medicoes_antigas"));
        EXPECT_FALSE(esquema.Tabela("medicoes_novas"));
        // Enum labels are read whole, including the one that contains a comma and an accented
        // letter.
        EXPECT_EQ(tipos->Coluna("humor")->Valores, (std::vector<std::string>{"feliz", "triste", "com sono, às vezes"}));
        EXPECT_EQ(tipos->Coluna("numeros")->TipoElemento, "INTEGER");
        // The element type and size of array columns are read: INTEGER for integer[], and 3 for
        // varchar(3)[].
        EXPECT_EQ(tipos->Coluna("siglas")->TamanhoElemento, 3);
        EXPECT_FALSE(tipos->Coluna("preco")->AceitaNulo);  // the domain's NOT NULL
    }
    if (Tipo() == TipoBanco::MySQL) {
        // SET members are read like ENUM labels, commas inside quotes included. JSON is reported
        // as its own type.
        EXPECT_EQ(tipos->Coluna("situacao")->Valores, (std::vector<std::string>{"aberto", "pago", "em separação, urgente"}));
        EXPECT_EQ(tipos->Coluna("opcoes")->Valores, (std::vector<std::string>{"wifi", "piscina", "café da manhã"}));
        EXPECT_EQ(tipos->Coluna("extra")->Tipo, "JSON");
    }
    // Every CHECK read is understood: domains' and MariaDB's json_valid alike.
    EXPECT_TRUE(InterpretarRestricoes(*tipos).NaoInterpretadas.empty());

    const TProjetoPreenchimento projeto = InferirProjeto(esquema, {}, 200, dm.Dialeto());
    // 200 rows by direct fill, then every check with its expected count.
    ASSERT_NO_THROW(Preencher(esquema, projeto, 20260101));
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM tipos"), 200);
    for (const Conferencia& c : Conferencias()) EXPECT_EQ(Contar(c.sql), c.esperado) << c.sql;

    // The same types through an INSERT script: the literals are read the same way.
    TOpcoesPreenchimento o;
    // A second, smaller fill by script, 20 rows with a different seed, added to the 200 rows
    // already there, for 220 in all.
    o.Semente = 7;
    std::string script;
    dm.ScriptPreenchimento(esquema, InferirProjeto(esquema, {}, 20, dm.Dialeto()), o, [&](std::string_view s) { script.append(s); });
    ASSERT_NO_THROW(dm.ExecutarScript(script));
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM tipos"), 220);
    // Only the zero-expected checks are repeated. Fixed counts such as the 200 rows of medicoes
    // change once 20 more rows are added.
    for (const Conferencia& c : Conferencias())
        if (c.esperado == 0) {
            EXPECT_EQ(Contar(c.sql), 0) << c.sql;
        }
}

// A partitioned schema of the corpus (ranges by month with lists by region below them, an
// open range with a DEFAULT, a hash), its foreign keys declared on the partitions only:
// the partitioned tables are filled through themselves, after the tables their
// partitions' keys point to, with key values that exist and partition keys every
// partition takes.
class PreencherParticionada : public BasePreencher {};

// Loads a partitioned PostgreSQL schema from the test corpus and fills 400 rows per table. Every
// partition must receive rows and every key reference must resolve.
TEST_P(PreencherParticionada, ChavesDasParticoesELimites) {
    // TESSARINE_RAIZ supplies the root of the source tree that the corpus path is built on.
    std::ifstream arquivo(std::string(TESSARINE_RAIZ) + "/tests/corpus/vendas_particionadas/postgresql.sql");
    ASSERT_TRUE(arquivo.good());
    std::stringstream ddl;
    ddl << arquivo.rdbuf();
    ASSERT_NO_THROW(dm.ExecutarScript(ddl.str()));

    const TEsquema esquema = dm.LerEsquema();
    std::vector<std::string> nomes;
    for (const auto& t : esquema.Tabelas) nomes.push_back(t.Nome);
    // Only the seven parent tables are listed, in this order; the partitions are not.
    EXPECT_EQ(nomes, (std::vector<std::string>{"avaliacao", "cliente", "item_venda", "loja", "pagamento", "produto", "venda"}));
    const TTabelaEsquema* venda = esquema.Tabela("venda");
    ASSERT_NE(venda, nullptr);
    std::vector<std::string> pais;
    // venda's foreign keys are declared on its partitions, yet the schema reports them on venda.
    // It lists one per parent, cliente and loja.
    for (const auto& fk : venda->ChavesEstrangeiras) pais.push_back(fk.TabelaReferenciada + "." + fk.ColunasReferenciadas.at(0));
    EXPECT_EQ(pais, (std::vector<std::string>{"cliente.cliente_id", "loja.loja_id"}));
    // venda is split by RANGE into three partitions. The first is split again by LIST.
    EXPECT_EQ(venda->Particionamento.Estrategia, "RANGE");
    ASSERT_EQ(venda->Particionamento.Particoes.size(), 3u);
    EXPECT_EQ(venda->Particionamento.Particoes[0].Sub.Estrategia, "LIST");
    ASSERT_EQ(esquema.Tabela("avaliacao")->ChavesEstrangeiras.size(), 1u);

    // 400 rows per table with seed 20240301, the same seed as the fill below.
    const TProjetoPreenchimento projeto = InferirProjeto(esquema, {}, 400, dm.Dialeto());
    TOpcoesPreenchimento o;
    o.Semente = 20240301;
    const TResultadoPreenchimento plano = dm.PlanejarPreenchimento(esquema, projeto, o);
    // Plain names are used, since this suite runs only on PostgreSQL. A table missing from the
    // plan returns size() and fails any EXPECT_LT that puts it first.
    auto posicao = [&](const char* t) {
        for (size_t i = 0; i < plano.Linhas.size(); ++i)
            if (plano.Linhas[i].first == t) return i;
        return plano.Linhas.size();
    };
    // Each partitioned table is planned after the tables its partitions' keys point to.
    EXPECT_LT(posicao("cliente"), posicao("venda"));
    EXPECT_LT(posicao("loja"), posicao("venda"));
    EXPECT_LT(posicao("venda"), posicao("item_venda"));
    EXPECT_LT(posicao("cliente"), posicao("pagamento"));
    EXPECT_LT(posicao("cliente"), posicao("avaliacao"));

    ASSERT_NO_THROW(Preencher(esquema, projeto, 20240301));
    // Each of the seven tables receives 400 rows.
    for (const char* t : {"cliente", "loja", "produto", "venda", "item_venda", "pagamento", "avaliacao"})
        EXPECT_EQ(Contar(std::string("SELECT COUNT(*) FROM ") + t), 400) << t;
    // Every partition got rows: the DEFAULT one too.
    for (const char* p : {"venda_2024_01_sul", "venda_2024_01_norte", "venda_2024_02_sul", "venda_2024_02_norte",
                          "venda_2024_03_sul", "venda_2024_03_norte", "pagamento_historico", "pagamento_2024_s1",
                          "pagamento_2024_s2", "pagamento_outros", "avaliacao_p0", "avaliacao_p1", "avaliacao_p2"})
        EXPECT_GT(Contar(std::string("SELECT COUNT(*) FROM ONLY ") + p), 0) << p;
    // Every sale's date lies within the span the range partitions cover, and its region is one the
    // list partitions accept.
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM venda WHERE data_venda < '2024-01-01' OR data_venda >= '2024-04-01' "
                     "OR regiao NOT IN ('Sul', 'Sudeste', 'Norte', 'Nordeste', 'Centro-Oeste')"),
              0);
    // Keys: every reference has its row, and the rows point to more than one parent.
    for (const char* sql :
         {"SELECT COUNT(*) FROM venda v WHERE NOT EXISTS (SELECT 1 FROM cliente c WHERE c.cliente_id = v.cliente_id)",
          "SELECT COUNT(*) FROM venda v WHERE NOT EXISTS (SELECT 1 FROM loja l WHERE l.loja_id = v.loja_id)",
          "SELECT COUNT(*) FROM item_venda i WHERE NOT EXISTS (SELECT 1 FROM venda v WHERE v.venda_id = i.venda_id "
          "AND v.data_venda = i.data_venda AND v.regiao = i.regiao)",
          "SELECT COUNT(*) FROM pagamento p WHERE NOT EXISTS (SELECT 1 FROM cliente c WHERE c.cliente_id = p.cliente_id)",
          "SELECT COUNT(*) FROM avaliacao a WHERE NOT EXISTS (SELECT 1 FROM cliente c WHERE c.cliente_id = a.cliente_id)"})
        EXPECT_EQ(Contar(sql), 0) << sql;
    // More than 100 distinct customers among 400 sales and 400 reviews shows the references are
    // spread out rather than piled onto a few parents.
    EXPECT_GT(Contar("SELECT COUNT(DISTINCT cliente_id) FROM venda"), 100);
    EXPECT_GT(Contar("SELECT COUNT(DISTINCT cliente_id) FROM avaliacao"), 100);
}

// PostgreSQL only. NomeTipo turns the server kind into the suffix of each test's name.
INSTANTIATE_TEST_SUITE_P(, PreencherParticionada, ::testing::Values(TipoBanco::PostgreSQL),
                         [](const auto& info) { return NomeTipo(info.param); });

// Runs on all five connection kinds, ODBC included.
INSTANTIATE_TEST_SUITE_P(, PreencherBanco,
                         ::testing::Values(TipoBanco::SQLite, TipoBanco::PostgreSQL, TipoBanco::MySQL, TipoBanco::Firebird,
                                           TipoBanco::ODBC),
                         [](const auto& info) { return NomeTipo(info.param); });
// Runs on the four native drivers; ODBC is not included.
INSTANTIATE_TEST_SUITE_P(, PreencherTiposDoServidor,
                         ::testing::Values(TipoBanco::SQLite, TipoBanco::PostgreSQL, TipoBanco::MySQL, TipoBanco::Firebird),
                         [](const auto& info) { return NomeTipo(info.param); });
// The native drivers only. The comment above PreencherBanco explains why ODBC is left out.
INSTANTIATE_TEST_SUITE_P(, PreencherEsquemaDificil,
                         ::testing::Values(TipoBanco::SQLite, TipoBanco::PostgreSQL, TipoBanco::MySQL, TipoBanco::Firebird),
                         [](const auto& info) { return NomeTipo(info.param); });

}  // namespace
}  // namespace tessarine::teste
