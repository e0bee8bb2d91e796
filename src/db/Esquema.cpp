#include "db/Esquema.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "core/fill/ChavesPorNome.h"
#include "core/fill/Restricoes.h"
#include "core/sql/Literais.h"
#include "db/CatalogoODBC.h"
#include "db/DataModule.h"
#include "db/Metadados.h"
#include "db/TextoQt.h"
#include "db/TiposColuna.h"

namespace tessarine {
namespace {

using metadados::Aparado;
using metadados::Consultar;
using metadados::Texto;

using ListaChaves = std::vector<std::vector<std::string>>;



std::string Nome(const QVariant& v) { return Aparado(Texto(v)); }


std::string MaiusculasAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}
std::string MinusculasAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

[[noreturn]] void NaoEncontrada(const std::string& tabela) {
    throw EErroBanco("a tabela \"" + tabela + "\" não foi encontrada");
}

// Groups rows of (key name, column) that come ordered by key and position.
void AcrescentarChave(ListaChaves& chaves, std::string& ultima, const std::string& nome, const std::string& coluna) {
    if (chaves.empty() || nome != ultima) {
        chaves.emplace_back();
        ultima = nome;
    }
    chaves.back().push_back(coluna);
}

void AcrescentarEstrangeira(std::vector<TChaveEstrangeira>& fks, const std::string& nome, const std::string& coluna,
                            const std::string& tabelaRef, const std::string& colunaRef) {
    if (fks.empty() || fks.back().Nome != nome || fks.back().TabelaReferenciada != tabelaRef) {
        fks.emplace_back();
        fks.back().Nome = nome;
        fks.back().TabelaReferenciada = tabelaRef;
    }
    fks.back().Colunas.push_back(coluna);
    fks.back().ColunasReferenciadas.push_back(colunaRef);
}

TColunaEsquema* Coluna(TTabelaEsquema& t, const std::string& nome) {
    for (auto& c : t.Colunas)
        if (c.Nome == nome) return &c;
    return nullptr;
}

// --- user tables ----------------------------------------------------------------------

TStringList TabelasUsuario(QSqlDatabase& db, TDialetoSQL dialeto) {
    const char* sql = nullptr;
    switch (dialeto) {
        case TDialetoSQL::SQLite:
            sql = "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'";
            break;
        case TDialetoSQL::PostgreSQL:
            // Plain and partitioned tables; a partition is filled through its parent.
            sql = "SELECT c.relname FROM pg_catalog.pg_class c "
                  "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
                  "WHERE c.relkind IN ('r','p') AND NOT c.relispartition AND n.nspname <> 'information_schema' "
                  "AND n.nspname NOT LIKE 'pg\\_%' AND pg_catalog.pg_table_is_visible(c.oid)";
            break;
        case TDialetoSQL::MySQL:
            sql = "SELECT TABLE_NAME FROM information_schema.TABLES "
                  "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_TYPE = 'BASE TABLE'";
            break;
        case TDialetoSQL::Firebird:
            // Persistent tables only: no views, external, virtual or temporary tables.
            sql = "SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                  "AND RDB$VIEW_BLR IS NULL AND COALESCE(RDB$RELATION_TYPE, 0) = 0";
            break;
        default:
            break;
    }
    TStringList r;
    if (sql) {
        QSqlQuery q = Consultar(db, sql);
        while (q.next()) r.push_back(Nome(q.value(0)));
    } else {
        const QStringList nomes = db.tables(QSql::Tables);
        if (db.lastError().type() != QSqlError::NoError) throw EErroBanco(ExplicarErroServidor(db.lastError()));
        // SQLite's own tables (sqlite_sequence, sqlite_stat1) pass for user tables there.
        const bool sqlite = odbc::NomeSGBD(db) == "SQLite";
        for (const QString& n : nomes)
            if (!sqlite || !n.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive)) r.push_back(n.toStdString());
    }
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

// The stored name of a listed table: as given, folded as an unquoted name would be, or
// the one table whose name differs from it only in letter case.
std::string Resolver(const TStringList& todas, const std::string& pedido, TDialetoSQL dialeto) {
    auto tem = [&](const std::string& n) { return std::binary_search(todas.begin(), todas.end(), n); };
    if (tem(pedido)) return pedido;
    if (dialeto == TDialetoSQL::PostgreSQL && tem(MinusculasAscii(pedido))) return MinusculasAscii(pedido);
    if (dialeto == TDialetoSQL::Firebird && tem(MaiusculasAscii(pedido))) return MaiusculasAscii(pedido);
    const std::string chave = MaiusculasAscii(pedido);
    std::string achada;
    int n = 0;
    for (const std::string& t : todas)
        if (MaiusculasAscii(t) == chave) {
            achada = t;
            ++n;
        }
    if (n == 1) return achada;
    NaoEncontrada(pedido);
}

// --- SQLite ---------------------------------------------------------------------------

void LerSQLite(QSqlDatabase& db, TTabelaEsquema& t, const TStringList& todas) {
    const QVariant nome = Q(t.Nome);

    // Unique indexes and UNIQUE constraints (the primary key's own index apart); an
    // index on an expression has a column without a name and is left out.
    {
        QSqlQuery q = Consultar(db,
                                "SELECT il.name, ii.name FROM pragma_index_list(?) il, pragma_index_info(il.name) ii "
                                "WHERE il.\"unique\" = 1 AND il.origin <> 'pk' ORDER BY il.name, ii.seqno",
                                {nome});
        std::string ultima;
        while (q.next()) AcrescentarChave(t.ChavesUnicas, ultima, Texto(q.value(0)), Texto(q.value(1)));
        std::erase_if(t.ChavesUnicas, [](const auto& k) {
            return std::any_of(k.begin(), k.end(), [](const std::string& c) { return c.empty(); });
        });
    }

    // A single INTEGER primary key of a rowid table is the rowid itself: the server
    // gives it the next value when none is written. A table WITHOUT ROWID, or a key
    // declared INT or INTEGER DESC, keeps an index of its own (origin 'pk') instead.
    if (t.ChavePrimaria.size() == 1) {
        QSqlQuery q = Consultar(db,
                                "SELECT (SELECT upper(trim(type)) FROM pragma_table_info(?) WHERE pk = 1), "
                                "(SELECT count(*) FROM pragma_index_list(?) WHERE origin = 'pk')",
                                {nome, nome});
        if (q.next() && Texto(q.value(0)) == "INTEGER" && q.value(1).toInt() == 0)
            if (TColunaEsquema* c = Coluna(t, t.ChavePrimaria.front())) c->Identidade = true;
    }

    // Foreign keys: the pragma names the referenced table as the REFERENCES clause
    // wrote it, and leaves the columns out when they are the parent's primary key.
    {
        QSqlQuery q = Consultar(db,
                                "SELECT id, \"table\", \"from\", \"to\" FROM pragma_foreign_key_list(?) ORDER BY id, seq",
                                {nome});
        int ultimo = -1;
        std::vector<bool> semColunasRef;
        while (q.next()) {
            const int id = q.value(0).toInt();
            if (id != ultimo || t.ChavesEstrangeiras.empty()) {
                ultimo = id;
                TChaveEstrangeira fk;
                fk.TabelaReferenciada = Texto(q.value(1));
                t.ChavesEstrangeiras.push_back(std::move(fk));
                semColunasRef.push_back(false);
            }
            TChaveEstrangeira& fk = t.ChavesEstrangeiras.back();
            fk.Colunas.push_back(Texto(q.value(2)));
            fk.ColunasReferenciadas.push_back(Texto(q.value(3)));
            if (q.value(3).isNull()) semColunasRef.back() = true;
        }
        for (size_t i = 0; i < t.ChavesEstrangeiras.size(); ++i) {
            TChaveEstrangeira& fk = t.ChavesEstrangeiras[i];
            // SQLite compares table names without regard to letter case.
            try {
                fk.TabelaReferenciada = Resolver(todas, fk.TabelaReferenciada, TDialetoSQL::SQLite);
            } catch (const EErroBanco&) {
                // A key to a table that does not exist (SQLite allows it): kept as written.
            }
            if (semColunasRef[i]) {
                const TStringList pk = metadados::ChavePrimaria(db, TDialetoSQL::SQLite, fk.TabelaReferenciada);
                if (pk.size() == fk.Colunas.size()) fk.ColunasReferenciadas = pk;
            }
        }
    }
}

// --- PostgreSQL -----------------------------------------------------------------------

// A partitioned table's key and partitions with their bounds, partitions of partitions
// too; nothing for a table that is not partitioned.
TParticionamento LerParticionamento(QSqlDatabase& db, qlonglong oid) {
    TParticionamento p;
    const QVariant vOid(oid);
    {
        QSqlQuery q = Consultar(db,
                                "SELECT CASE pt.partstrat WHEN 'r' THEN 'RANGE' WHEN 'l' THEN 'LIST' WHEN 'h' THEN 'HASH' END, "
                                "(SELECT pg_catalog.string_agg(COALESCE(a.attname, ''), chr(31) ORDER BY k.ord) "
                                "FROM unnest(pt.partattrs::int2[]) WITH ORDINALITY AS k(attnum, ord) "
                                "LEFT JOIN pg_catalog.pg_attribute a ON a.attrelid = pt.partrelid AND a.attnum = k.attnum "
                                "AND k.attnum > 0) "
                                "FROM pg_catalog.pg_partitioned_table pt WHERE pt.partrelid = ?::bigint::oid",
                                {vOid});
        if (!q.next()) return p;
        p.Estrategia = Texto(q.value(0));
        for (const QString& c : q.value(1).toString().split(QChar(31))) p.Colunas.push_back(c.toStdString());
    }
    std::vector<qlonglong> filhos;
    {
        QSqlQuery q = Consultar(db,
                                "SELECT c.relname, pg_catalog.pg_get_expr(c.relpartbound, c.oid), c.oid::bigint, c.relkind::text "
                                "FROM pg_catalog.pg_inherits i JOIN pg_catalog.pg_class c ON c.oid = i.inhrelid "
                                "WHERE i.inhparent = ?::bigint::oid AND c.relispartition ORDER BY c.relname",
                                {vOid});
        while (q.next()) {
            TParticao part;
            part.Nome = Texto(q.value(0));
            part.Limites = Texto(q.value(1));
            p.Particoes.push_back(std::move(part));
            filhos.push_back(Texto(q.value(3)) == "p" ? q.value(2).toLongLong() : 0);
        }
    }
    for (size_t i = 0; i < filhos.size(); ++i)
        if (filhos[i]) p.Particoes[i].Sub = LerParticionamento(db, filhos[i]);
    return p;
}

void LerPostgreSQL(QSqlDatabase& db, TTabelaEsquema& t) {
    qlonglong oid = 0;
    {
        QSqlQuery q = Consultar(db,
                                "SELECT c.oid::bigint FROM pg_catalog.pg_class c WHERE c.relname = ? "
                                "AND c.relkind IN ('r','p') AND pg_catalog.pg_table_is_visible(c.oid)",
                                {Q(t.Nome)});
        if (!q.next()) NaoEncontrada(t.Nome);
        oid = q.value(0).toLongLong();
    }
    const QVariant vOid(oid);

    // Identity (attidentity 'a' always, 'd' by default), serial (a nextval default) and
    // generated columns (attgenerated 's'); the sequence as pg_get_serial_sequence
    // names it, or, for a nextval default on a sequence the column does not own, the
    // sequence named in the default.
    {
        QSqlQuery q = Consultar(db,
                                "SELECT a.attname, a.attidentity::text, a.attgenerated::text, "
                                "pg_catalog.pg_get_serial_sequence(pg_catalog.format('%I.%I', n.nspname, c.relname), a.attname), "
                                "pg_catalog.pg_get_expr(d.adbin, d.adrelid) "
                                "FROM pg_catalog.pg_attribute a "
                                "JOIN pg_catalog.pg_class c ON c.oid = a.attrelid "
                                "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
                                "LEFT JOIN pg_catalog.pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
                                "WHERE a.attrelid = ?::bigint::oid AND a.attnum > 0 AND NOT a.attisdropped",
                                {vOid});
        static const QRegularExpression kNextval(QStringLiteral("^nextval\\('((?:[^']|'')+)'(?:::regclass)?\\)$"),
                                                 QRegularExpression::CaseInsensitiveOption);
        while (q.next()) {
            TColunaEsquema* c = Coluna(t, Texto(q.value(0)));
            if (!c) continue;
            const std::string identidade = Texto(q.value(1)), gerada = Texto(q.value(2));
            std::string sequencia = Texto(q.value(3));
            const QString padrao = q.value(4).toString();
            if (gerada == "s") {
                c->Calculada = true;
                c->Padrao.clear();  // the generation expression, not a default
                continue;
            }
            const QRegularExpressionMatch m = kNextval.match(padrao);
            if (identidade == "a" || identidade == "d" || m.hasMatch()) {
                c->Identidade = true;
                c->IdentidadeSempre = identidade == "a";
                if (sequencia.empty() && m.hasMatch()) sequencia = m.captured(1).replace(QStringLiteral("''"), QStringLiteral("'")).toStdString();
                if (!sequencia.empty()) t.Sequencias.emplace_back(c->Nome, sequencia);
            }
        }
    }

    // Types of their own: an enum's labels, an array's element type (with the column's
    // length), a domain's NOT NULL (the column's type names the domain's base type).
    {
        QSqlQuery q = Consultar(db,
                                "SELECT a.attname, (SELECT pg_catalog.string_agg(e.enumlabel, chr(31) ORDER BY e.enumsortorder) "
                                "FROM pg_catalog.pg_enum e WHERE e.enumtypid = bt.oid), "
                                "CASE WHEN bt.typcategory = 'A' AND bt.typelem <> 0 "
                                "THEN pg_catalog.format_type(bt.typelem, a.atttypmod) END, "
                                "t.typtype = 'd' AND t.typnotnull "
                                "FROM pg_catalog.pg_attribute a JOIN pg_catalog.pg_type t ON t.oid = a.atttypid "
                                "JOIN pg_catalog.pg_type bt ON bt.oid = CASE WHEN t.typtype = 'd' THEN t.typbasetype ELSE t.oid END "
                                "WHERE a.attrelid = ?::bigint::oid AND a.attnum > 0 AND NOT a.attisdropped",
                                {vOid});
        while (q.next()) {
            TColunaEsquema* c = Coluna(t, Texto(q.value(0)));
            if (!c) continue;
            if (!q.value(1).isNull()) {
                for (const QString& rotulo : q.value(1).toString().split(QChar(31))) c->Valores.push_back(rotulo.toStdString());
            }
            if (!q.value(2).isNull()) {
                const TTipoColuna e = NormalizarTipo(Texto(q.value(2)), TDialetoSQL::PostgreSQL);
                c->TipoElemento = e.Nome;
                c->TamanhoElemento = e.Tamanho;
            }
            if (q.value(3).toBool()) c->AceitaNulo = false;
        }
    }

    // Unique indexes and constraints other than the primary key; key columns only (no
    // INCLUDE columns); an index with an expression (attnum 0) is left out.
    {
        QSqlQuery q = Consultar(db,
                                "SELECT ic.relname, a.attname FROM pg_catalog.pg_index i "
                                "JOIN pg_catalog.pg_class ic ON ic.oid = i.indexrelid "
                                "CROSS JOIN LATERAL unnest(i.indkey::int2[]) WITH ORDINALITY AS k(attnum, ord) "
                                "LEFT JOIN pg_catalog.pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = k.attnum "
                                "AND k.attnum > 0 "
                                "WHERE i.indrelid = ?::bigint::oid AND i.indisunique AND NOT i.indisprimary AND i.indisvalid "
                                "AND k.ord <= i.indnkeyatts ORDER BY ic.relname, k.ord",
                                {vOid});
        std::string ultima;
        while (q.next()) AcrescentarChave(t.ChavesUnicas, ultima, Texto(q.value(0)), Texto(q.value(1)));
        std::erase_if(t.ChavesUnicas, [](const auto& k) {
            return std::any_of(k.begin(), k.end(), [](const std::string& c) { return c.empty(); });
        });
    }

    // Foreign keys: the table's own, then (a partitioned table) those declared on its
    // partitions at any depth, which count as the table's: every row goes to some
    // partition. A key to a partition names the partitioned table at the top of it, the
    // one the fill writes.
    {
        QSqlQuery q = Consultar(db,
                                "WITH RECURSIVE p(oid, nivel) AS (SELECT ?::bigint::oid, 0 UNION ALL "
                                "SELECT i.inhrelid, p.nivel + 1 FROM pg_catalog.pg_inherits i JOIN p ON i.inhparent = p.oid "
                                "JOIN pg_catalog.pg_class ic ON ic.oid = i.inhrelid WHERE ic.relispartition), "
                                "raiz(oid, topo) AS (SELECT c.oid, c.oid FROM pg_catalog.pg_class c WHERE c.relkind = 'p' AND NOT c.relispartition "
                                "UNION ALL SELECT i.inhrelid, raiz.topo FROM pg_catalog.pg_inherits i JOIN raiz ON i.inhparent = raiz.oid "
                                "JOIN pg_catalog.pg_class ic ON ic.oid = i.inhrelid WHERE ic.relispartition) "
                                "SELECT co.conname, a.attname, "
                                "COALESCE((SELECT tc.relname FROM raiz JOIN pg_catalog.pg_class tc ON tc.oid = raiz.topo "
                                "WHERE raiz.oid = co.confrelid LIMIT 1), fc.relname), "
                                "fa.attname, co.condeferrable, p.nivel FROM p "
                                "JOIN pg_catalog.pg_constraint co ON co.conrelid = p.oid "
                                "JOIN pg_catalog.pg_class fc ON fc.oid = co.confrelid "
                                "CROSS JOIN LATERAL unnest(co.conkey, co.confkey) WITH ORDINALITY AS k(col, fcol, ord) "
                                "JOIN pg_catalog.pg_attribute a ON a.attrelid = co.conrelid AND a.attnum = k.col "
                                "JOIN pg_catalog.pg_attribute fa ON fa.attrelid = co.confrelid AND fa.attnum = k.fcol "
                                "WHERE co.contype = 'f' ORDER BY p.nivel, co.conname, k.ord",
                                {vOid});
        std::vector<TChaveEstrangeira> particoes;
        while (q.next()) {
            auto& lista = q.value(5).toInt() == 0 ? t.ChavesEstrangeiras : particoes;
            AcrescentarEstrangeira(lista, Texto(q.value(0)), Texto(q.value(1)), Texto(q.value(2)), Texto(q.value(3)));
            lista.back().Adiavel = q.value(4).toBool();
        }
        // Each key once: the partitions repeat the table's keys and each other's.
        for (TChaveEstrangeira& fk : particoes) {
            const bool repetida = std::any_of(t.ChavesEstrangeiras.begin(), t.ChavesEstrangeiras.end(), [&](const TChaveEstrangeira& k) {
                return k.Colunas == fk.Colunas && k.TabelaReferenciada == fk.TabelaReferenciada &&
                       k.ColunasReferenciadas == fk.ColunasReferenciadas;
            });
            if (repetida) continue;
            // Deferred by its name only on the partition that declares it: checked as written.
            fk.Adiavel = false;
            t.ChavesEstrangeiras.push_back(std::move(fk));
        }
    }
    t.Particionamento = LerParticionamento(db, oid);
}

// --- MySQL / MariaDB ------------------------------------------------------------------

// The members of "enum('a','b''c')" or "set('x','y')", quotes doubled inside.
std::vector<std::string> MembrosEnum(const std::string& declarado) {
    std::vector<std::string> r;
    size_t i = declarado.find('(');
    if (i == std::string::npos) return r;
    while (++i < declarado.size()) {
        if (declarado[i] != '\'') continue;
        std::string v;
        for (++i; i < declarado.size(); ++i) {
            if (declarado[i] == '\'') {
                if (i + 1 < declarado.size() && declarado[i + 1] == '\'') {
                    v.push_back('\'');
                    ++i;
                    continue;
                }
                break;
            }
            v.push_back(declarado[i]);
        }
        r.push_back(std::move(v));
    }
    return r;
}

void LerMySQL(QSqlDatabase& db, TTabelaEsquema& t) {
    const QVariant nome = Q(t.Nome);
    {
        QSqlQuery q = Consultar(db,
                                "SELECT COLUMN_NAME, EXTRA, COLUMN_TYPE FROM information_schema.COLUMNS "
                                "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ?",
                                {nome});
        while (q.next()) {
            TColunaEsquema* c = Coluna(t, Texto(q.value(0)));
            if (!c) continue;
            const std::string extra = MinusculasAscii(Texto(q.value(1)));
            const std::string declarado = Texto(q.value(2));
            const std::string tipo = MinusculasAscii(declarado);
            if (tipo.starts_with("enum(") || tipo.starts_with("set(")) c->Valores = MembrosEnum(declarado);
            // BIT(n) holds the numbers of n bits.
            if (tipo.starts_with("bit(")) {
                const int bits = std::atoi(tipo.c_str() + 4);
                if (bits > 1) {
                    c->Minimo = 0;
                    c->Maximo = bits >= 63 ? std::numeric_limits<std::int64_t>::max() : (std::int64_t{1} << bits) - 1;
                }
            }
            if (extra.find("auto_increment") != std::string::npos) c->Identidade = true;
            // "VIRTUAL GENERATED", "STORED GENERATED", MariaDB's "PERSISTENT GENERATED";
            // not MySQL's "DEFAULT_GENERATED", an expression default.
            if (extra.find("virtual") != std::string::npos || extra.find("stored") != std::string::npos ||
                extra.find("persistent") != std::string::npos) {
                c->Calculada = true;
                c->Padrao.clear();
            }
            // The type names fold MEDIUMINT into INTEGER; its range is narrower.
            if (tipo.starts_with("mediumint")) {
                const bool semSinal = tipo.find("unsigned") != std::string::npos;
                c->Minimo = semSinal ? 0 : -8388608;
                c->Maximo = semSinal ? 16777215 : 8388607;
            }
        }
    }
    {
        // A functional index (MySQL 8) has a part without a column name: left out.
        QSqlQuery q = Consultar(db,
                                "SELECT INDEX_NAME, COLUMN_NAME FROM information_schema.STATISTICS "
                                "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? AND NON_UNIQUE = 0 "
                                "AND INDEX_NAME <> 'PRIMARY' ORDER BY INDEX_NAME, SEQ_IN_INDEX",
                                {nome});
        std::string ultima;
        while (q.next()) AcrescentarChave(t.ChavesUnicas, ultima, Texto(q.value(0)), Texto(q.value(1)));
        std::erase_if(t.ChavesUnicas, [](const auto& k) {
            return std::any_of(k.begin(), k.end(), [](const std::string& c) { return c.empty(); });
        });
    }
    {
        QSqlQuery q = Consultar(db,
                                "SELECT CONSTRAINT_NAME, COLUMN_NAME, REFERENCED_TABLE_NAME, REFERENCED_COLUMN_NAME "
                                "FROM information_schema.KEY_COLUMN_USAGE WHERE TABLE_SCHEMA = DATABASE() "
                                "AND TABLE_NAME = ? AND REFERENCED_TABLE_NAME IS NOT NULL "
                                "ORDER BY CONSTRAINT_NAME, ORDINAL_POSITION",
                                {nome});
        while (q.next())
            AcrescentarEstrangeira(t.ChavesEstrangeiras, Texto(q.value(0)), Texto(q.value(1)), Texto(q.value(2)),
                                   Texto(q.value(3)));
    }
}

// --- Firebird -------------------------------------------------------------------------

// A before-insert trigger that assigns a generator to a column, the classic way to
// number rows before identity columns: NEW.ID = GEN_ID(G, 1) or NEXT VALUE FOR G.
void GeradoresPorGatilho(QSqlDatabase& db, TTabelaEsquema& t) {
    QSqlQuery q = Consultar(db,
                            "SELECT RDB$TRIGGER_TYPE, RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS "
                            "WHERE RDB$RELATION_NAME = ? AND COALESCE(RDB$TRIGGER_INACTIVE, 0) = 0 "
                            "AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$TRIGGER_SOURCE IS NOT NULL",
                            {Q(t.Nome)});
    static const QRegularExpression kAtribuicao(
        QStringLiteral("NEW\\s*\\.\\s*(\"(?:[^\"]|\"\")+\"|[A-Za-z][A-Za-z0-9_$]*)\\s*=\\s*(?:GEN_ID\\s*\\(\\s*|NEXT\\s+VALUE\\s+FOR\\s+)"
                       "(\"(?:[^\"]|\"\")+\"|[A-Za-z][A-Za-z0-9_$]*)"),
        QRegularExpression::CaseInsensitiveOption);
    auto identificador = [](QString s) {
        if (s.startsWith(QLatin1Char('"'))) return s.mid(1, s.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
        return s.toUpper();
    };
    while (q.next()) {
        // Trigger types: ((a1 << 1) | (a2 << 3) | (a3 << 5)) - 1 + phase, with the
        // actions insert 1, update 2, delete 3 and the phase 0 before, 1 after.
        const int tipo = q.value(0).toInt();
        if (tipo <= 0 || tipo >= 8192 || tipo % 2 == 0) continue;  // after-triggers and database triggers
        const int acoes = tipo + 1;
        if (((acoes >> 1) & 3) != 1 && ((acoes >> 3) & 3) != 1 && ((acoes >> 5) & 3) != 1) continue;
        const QString fonte = QString::fromUtf8(Texto(q.value(1)));
        auto it = kAtribuicao.globalMatch(fonte);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const std::string coluna = identificador(m.captured(1)).toStdString();
            const std::string gerador = identificador(m.captured(2)).toStdString();
            TColunaEsquema* c = Coluna(t, coluna);
            if (!c || c->Identidade) continue;
            c->Identidade = true;
            // Without asking whether a value came, the trigger replaces any written one.
            const QRegularExpression teste(QStringLiteral("NEW\\s*\\.\\s*%1\\s+IS\\s+NULL")
                                               .arg(QRegularExpression::escape(m.captured(1))),
                                           QRegularExpression::CaseInsensitiveOption);
            c->IdentidadeSempre = !teste.match(fonte).hasMatch();
            t.Sequencias.emplace_back(coluna, gerador);
        }
    }
}

void LerFirebird(QSqlDatabase& db, TTabelaEsquema& t) {
    const QVariant nome = Q(t.Nome);
    {
        // RDB$IDENTITY_TYPE: 0 ALWAYS, 1 BY DEFAULT (identity columns exist from Firebird 3).
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral(
            "SELECT rf.RDB$FIELD_NAME, CASE WHEN f.RDB$COMPUTED_BLR IS NULL THEN 0 ELSE 1 END, "
            "rf.RDB$IDENTITY_TYPE, rf.RDB$GENERATOR_NAME FROM RDB$RELATION_FIELDS rf "
            "JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE WHERE rf.RDB$RELATION_NAME = ?"));
        q.addBindValue(nome);
        const bool comIdentidade = q.exec();
        if (!comIdentidade) {
            q = Consultar(db,
                          "SELECT rf.RDB$FIELD_NAME, CASE WHEN f.RDB$COMPUTED_BLR IS NULL THEN 0 ELSE 1 END "
                          "FROM RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                          "WHERE rf.RDB$RELATION_NAME = ?",
                          {nome});
        }
        while (q.next()) {
            TColunaEsquema* c = Coluna(t, Nome(q.value(0)));
            if (!c) continue;
            if (q.value(1).toInt() == 1) {
                c->Calculada = true;
                c->Padrao.clear();
            }
            if (comIdentidade && !q.value(2).isNull()) {
                c->Identidade = true;
                c->IdentidadeSempre = q.value(2).toInt() == 0;
                const std::string gerador = Nome(q.value(3));
                if (!gerador.empty()) t.Sequencias.emplace_back(c->Nome, gerador);
            }
        }
    }
    GeradoresPorGatilho(db, t);
    {
        // Active unique indexes other than the primary key's; an expression index has
        // no segments and so gives no rows.
        QSqlQuery q = Consultar(db,
                                "SELECT i.RDB$INDEX_NAME, s.RDB$FIELD_NAME FROM RDB$INDICES i "
                                "JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
                                "WHERE i.RDB$RELATION_NAME = ? AND i.RDB$UNIQUE_FLAG = 1 "
                                "AND COALESCE(i.RDB$INDEX_INACTIVE, 0) = 0 AND NOT EXISTS ("
                                "SELECT 1 FROM RDB$RELATION_CONSTRAINTS rc WHERE rc.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
                                "AND rc.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY') "
                                "ORDER BY i.RDB$INDEX_NAME, s.RDB$FIELD_POSITION",
                                {nome});
        std::string ultima;
        while (q.next()) AcrescentarChave(t.ChavesUnicas, ultima, Nome(q.value(0)), Nome(q.value(1)));
    }
    {
        // The key's index points at the referenced table's primary or unique index;
        // segments of the same position pair the columns.
        QSqlQuery q = Consultar(db,
                                "SELECT rc.RDB$CONSTRAINT_NAME, s.RDB$FIELD_NAME, ri.RDB$RELATION_NAME, rs.RDB$FIELD_NAME "
                                "FROM RDB$RELATION_CONSTRAINTS rc "
                                "JOIN RDB$INDICES i ON i.RDB$INDEX_NAME = rc.RDB$INDEX_NAME "
                                "JOIN RDB$INDICES ri ON ri.RDB$INDEX_NAME = i.RDB$FOREIGN_KEY "
                                "JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
                                "JOIN RDB$INDEX_SEGMENTS rs ON rs.RDB$INDEX_NAME = ri.RDB$INDEX_NAME "
                                "AND rs.RDB$FIELD_POSITION = s.RDB$FIELD_POSITION "
                                "WHERE rc.RDB$RELATION_NAME = ? AND rc.RDB$CONSTRAINT_TYPE = 'FOREIGN KEY' "
                                "ORDER BY rc.RDB$CONSTRAINT_NAME, s.RDB$FIELD_POSITION",
                                {nome});
        while (q.next())
            AcrescentarEstrangeira(t.ChavesEstrangeiras, Nome(q.value(0)), Nome(q.value(1)), Nome(q.value(2)),
                                   Nome(q.value(3)));
    }
}

// --- ODBC -----------------------------------------------------------------------------

void LerODBC(QSqlDatabase& db, TTabelaEsquema& t, const TStringList& todas) {
    odbc::LerChaves(db, t);
    // Drivers that pass a catalog through as it is (the SQLite one) name the parent as
    // the REFERENCES clause wrote it and leave out columns that are its primary key.
    for (TChaveEstrangeira& fk : t.ChavesEstrangeiras) {
        try {
            fk.TabelaReferenciada = Resolver(todas, fk.TabelaReferenciada, TDialetoSQL::ODBC);
        } catch (const EErroBanco&) {
        }
        if (std::any_of(fk.ColunasReferenciadas.begin(), fk.ColunasReferenciadas.end(),
                        [](const std::string& c) { return c.empty(); })) {
            const TStringList pk = odbc::ChavePrimaria(db, fk.TabelaReferenciada);
            if (pk.size() == fk.Colunas.size()) fk.ColunasReferenciadas = pk;
        }
    }
    const QString tabela = db.driver()->escapeIdentifier(Q(t.Nome), QSqlDriver::TableName);
    for (const std::string& n : odbc::AutoIncremento(db, "SELECT * FROM " + tabela.toStdString() + " WHERE 1 = 0"))
        if (TColunaEsquema* c = Coluna(t, n)) c->Identidade = true;
}

// --- every server ---------------------------------------------------------------------

void DefinirFaixa(TColunaEsquema& c, TCodigoTipo codigo, TDialetoSQL dialeto) {
    if (c.Minimo || (c.Tipo != "SMALLINT" && c.Tipo != "INTEGER" && c.Tipo != "BIGINT")) return;
    using L = std::numeric_limits<std::int64_t>;
    switch (codigo) {
        // ODBC's TINYINT is signed on some servers and unsigned on others (SQL Server).
        case TCodigoTipo::Int8: c.Minimo = dialeto == TDialetoSQL::MySQL ? -128 : 0; c.Maximo = 127; break;
        case TCodigoTipo::UInt8: c.Minimo = 0; c.Maximo = 255; break;
        case TCodigoTipo::Int16: c.Minimo = -32768; c.Maximo = 32767; break;
        case TCodigoTipo::UInt16: c.Minimo = 0; c.Maximo = 65535; break;
        case TCodigoTipo::Int32: c.Minimo = -2147483648LL; c.Maximo = 2147483647LL; break;
        case TCodigoTipo::UInt32: c.Minimo = 0; c.Maximo = 4294967295LL; break;
        case TCodigoTipo::Int64: c.Minimo = L::min(); c.Maximo = L::max(); break;
        case TCodigoTipo::UInt64: c.Minimo = 0; c.Maximo = L::max(); break;
        default: break;
    }
}

// A domain's CHECK as a column's: the word VALUE, outside strings and quoted names,
// replaced by the column's name.
std::string ValueComoColuna(const std::string& check, const std::string& coluna) {
    auto letra = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || (c & 0x80); };
    std::string r;
    for (size_t i = 0; i < check.size();) {
        const char c = check[i];
        if (c == '\'' || c == '"') {
            const size_t fim = check.find(c, i + 1);
            const size_t ate = fim == std::string::npos ? check.size() : fim + 1;
            r.append(check, i, ate - i);
            i = ate;
            continue;
        }
        if (check.compare(i, 5, "VALUE") == 0 && (i == 0 || !letra(check[i - 1])) &&
            (i + 5 >= check.size() || !letra(check[i + 5]))) {
            r += coluna;
            i += 5;
            continue;
        }
        r.push_back(c);
        ++i;
    }
    return r;
}

// The conditions of the table's CHECK constraints, as the server writes them.
std::vector<std::string> LerChecks(QSqlDatabase& db, TDialetoSQL dialeto, const std::string& tabela) {
    std::vector<std::string> r;
    const QVariant nome = Q(tabela);
    switch (dialeto) {
        case TDialetoSQL::SQLite: {
            QSqlQuery q = Consultar(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", {nome});
            if (q.next()) r = ChecksDoCreateTable(Texto(q.value(0)));
            break;
        }
        case TDialetoSQL::PostgreSQL: {
            // "CHECK ((quantidade > 0))", perhaps with " NOT VALID" after it.
            QSqlQuery q = Consultar(db,
                                    "SELECT pg_catalog.pg_get_constraintdef(k.oid) FROM pg_catalog.pg_constraint k "
                                    "JOIN pg_catalog.pg_class c ON c.oid = k.conrelid WHERE c.relname = ? "
                                    "AND pg_catalog.pg_table_is_visible(c.oid) AND k.contype = 'c' ORDER BY k.conname",
                                    {nome});
            while (q.next()) {
                std::string d = Texto(q.value(0));
                if (d.size() > 10 && d.compare(d.size() - 10, 10, " NOT VALID") == 0) d.resize(d.size() - 10);
                r.push_back(std::move(d));
            }
            // The CHECKs of the columns' domains (and of the domains those are made
            // from), with VALUE standing for the column.
            QSqlQuery d = Consultar(db,
                                    "WITH RECURSIVE d(coluna, tipo) AS (SELECT a.attname, a.atttypid "
                                    "FROM pg_catalog.pg_attribute a JOIN pg_catalog.pg_class c ON c.oid = a.attrelid "
                                    "WHERE c.relname = ? AND pg_catalog.pg_table_is_visible(c.oid) AND a.attnum > 0 "
                                    "AND NOT a.attisdropped UNION ALL SELECT d.coluna, t.typbasetype FROM d "
                                    "JOIN pg_catalog.pg_type t ON t.oid = d.tipo WHERE t.typtype = 'd') "
                                    "SELECT d.coluna, pg_catalog.pg_get_constraintdef(k.oid) FROM d "
                                    "JOIN pg_catalog.pg_constraint k ON k.contypid = d.tipo WHERE k.contype = 'c' "
                                    "ORDER BY d.coluna, k.conname",
                                    {nome});
            while (d.next()) {
                std::string c = ValueComoColuna(Texto(d.value(1)), QuotarIdentificador(Texto(d.value(0)), TDialetoSQL::PostgreSQL));
                if (c.size() > 10 && c.compare(c.size() - 10, 10, " NOT VALID") == 0) c.resize(c.size() - 10);
                r.push_back(std::move(c));
            }
            break;
        }
        case TDialetoSQL::MySQL: {
            // MariaDB names the table in CHECK_CONSTRAINTS; MySQL only through TABLE_CONSTRAINTS.
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.prepare(QStringLiteral("SELECT CHECK_CLAUSE FROM information_schema.CHECK_CONSTRAINTS "
                                     "WHERE CONSTRAINT_SCHEMA = DATABASE() AND TABLE_NAME = ? ORDER BY CONSTRAINT_NAME"));
            q.addBindValue(nome);
            if (!q.exec()) {
                q = Consultar(db,
                              "SELECT cc.CHECK_CLAUSE FROM information_schema.TABLE_CONSTRAINTS tc "
                              "JOIN information_schema.CHECK_CONSTRAINTS cc ON cc.CONSTRAINT_SCHEMA = tc.CONSTRAINT_SCHEMA "
                              "AND cc.CONSTRAINT_NAME = tc.CONSTRAINT_NAME WHERE tc.TABLE_SCHEMA = DATABASE() "
                              "AND tc.TABLE_NAME = ? AND tc.CONSTRAINT_TYPE = 'CHECK' ORDER BY tc.CONSTRAINT_NAME",
                              {nome});
            }
            while (q.next()) r.push_back(Texto(q.value(0)));
            break;
        }
        case TDialetoSQL::Firebird: {
            // Each CHECK is a pair of triggers (before insert, before update) whose source
            // is the clause as written: "CHECK (quantidade > 0)".
            QSqlQuery q = Consultar(db,
                                    "SELECT t.RDB$TRIGGER_SOURCE FROM RDB$RELATION_CONSTRAINTS rc "
                                    "JOIN RDB$CHECK_CONSTRAINTS cc ON cc.RDB$CONSTRAINT_NAME = rc.RDB$CONSTRAINT_NAME "
                                    "JOIN RDB$TRIGGERS t ON t.RDB$TRIGGER_NAME = cc.RDB$TRIGGER_NAME "
                                    "WHERE rc.RDB$RELATION_NAME = ? AND rc.RDB$CONSTRAINT_TYPE = 'CHECK' "
                                    "AND t.RDB$TRIGGER_TYPE = 1 ORDER BY rc.RDB$CONSTRAINT_NAME",
                                    {nome});
            while (q.next()) r.push_back(Aparado(Texto(q.value(0))));
            break;
        }
        default: break;
    }
    return r;
}

TTabelaEsquema LerTabela(QSqlDatabase& db, TDialetoSQL dialeto, const std::string& nome, const TStringList& todas) {
    TTabelaEsquema t;
    t.Nome = nome;
    const TListaColunas colunas = metadados::Colunas(db, dialeto, nome);
    std::vector<TCodigoTipo> codigos;
    for (const TColunaTabela& m : colunas) {
        TColunaEsquema c;
        c.Nome = m.COLUMN_NAME;
        c.Tipo = m.TYPE_NAME;
        c.Tamanho = m.DATA_LENGTH;
        c.Precisao = m.DATA_PRECISION;
        c.Escala = m.DATA_SCALE;
        c.AceitaNulo = m.NULLABLE;
        c.Padrao = m.DEFAULT_VALUE;
        t.Colunas.push_back(std::move(c));
        codigos.push_back(static_cast<TCodigoTipo>(std::atoi(m.DATA_TYPE.c_str())));
    }

    const bool odbc = dialeto != TDialetoSQL::SQLite && dialeto != TDialetoSQL::PostgreSQL &&
                      dialeto != TDialetoSQL::MySQL && dialeto != TDialetoSQL::Firebird;
    if (!odbc || !odbc::TemCatalogo(db)) t.ChavePrimaria = metadados::ChavePrimaria(db, dialeto, nome);
    switch (dialeto) {
        case TDialetoSQL::SQLite: LerSQLite(db, t, todas); break;
        case TDialetoSQL::PostgreSQL: LerPostgreSQL(db, t); break;
        case TDialetoSQL::MySQL: LerMySQL(db, t); break;
        case TDialetoSQL::Firebird: LerFirebird(db, t); break;
        default: LerODBC(db, t, todas); break;
    }
    t.Checks = LerChecks(db, dialeto, t.Nome);
    // MariaDB keeps a JSON column as LONGTEXT with a CHECK json_valid(column).
    if (dialeto == TDialetoSQL::MySQL)
        for (const std::string& check : t.Checks)
            if (const TColunaEsquema* json = ColunaDeJsonValid(t, check); json && json->Tipo == "TEXT")
                Coluna(t, json->Nome)->Tipo = "JSON";

    if (dialeto != TDialetoSQL::SQLite)
        for (size_t i = 0; i < t.Colunas.size(); ++i) DefinirFaixa(t.Colunas[i], codigos[i], dialeto);
    // A primary key never takes NULL (SQLite would store one where the key is not
    // the rowid, a long-standing quirk no fill should rely on).
    for (const std::string& k : t.ChavePrimaria)
        if (TColunaEsquema* c = Coluna(t, k)) c->AceitaNulo = false;

    // Keys in the order of their columns in the table, each column list once.
    auto posicoes = [&](const std::vector<std::string>& cols) {
        std::vector<size_t> r;
        for (const std::string& n : cols) {
            size_t p = t.Colunas.size();
            for (size_t i = 0; i < t.Colunas.size(); ++i)
                if (t.Colunas[i].Nome == n) p = i;
            r.push_back(p);
        }
        return r;
    };
    std::stable_sort(t.ChavesUnicas.begin(), t.ChavesUnicas.end(),
                     [&](const auto& a, const auto& b) { return posicoes(a) < posicoes(b); });
    t.ChavesUnicas.erase(std::unique(t.ChavesUnicas.begin(), t.ChavesUnicas.end()), t.ChavesUnicas.end());
    std::stable_sort(t.ChavesEstrangeiras.begin(), t.ChavesEstrangeiras.end(), [&](const auto& a, const auto& b) {
        const auto pa = posicoes(a.Colunas), pb = posicoes(b.Colunas);
        if (pa != pb) return pa < pb;
        if (a.TabelaReferenciada != b.TabelaReferenciada) return a.TabelaReferenciada < b.TabelaReferenciada;
        return a.Nome < b.Nome;
    });
    return t;
}

}  // namespace

TEsquema LerEsquema(QSqlDatabase& db, TDialetoSQL dialeto, const std::vector<std::string>& tabelas) {
    const TStringList todas = TabelasUsuario(db, dialeto);
    TStringList nomes;
    if (tabelas.empty()) {
        nomes = todas;
    } else {
        for (const std::string& pedido : tabelas) nomes.push_back(Resolver(todas, pedido, dialeto));
        std::sort(nomes.begin(), nomes.end());
        nomes.erase(std::unique(nomes.begin(), nomes.end()), nomes.end());
    }
    TEsquema r;
    r.Tabelas.reserve(nomes.size());
    for (const std::string& nome : nomes) r.Tabelas.push_back(LerTabela(db, dialeto, nome, todas));
    r.Avisos = AcrescentarChavesPorNome(r);
    return r;
}

}  // namespace tessarine
