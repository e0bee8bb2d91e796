#include "db/Metadados.h"

#include <algorithm>
#include <initializer_list>

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include "db/TiposColuna.h"
#include "db/TextoQt.h"

namespace tessarine::metadados {

std::string Texto(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.metaType().id() == QMetaType::QByteArray) return v.toByteArray().toStdString();
    return v.toString().toStdString();
}

namespace {

// A column's name, position and the type the metadata gave, normalised; the caller adds
// whether it takes NULL, its default and whether it is in the primary key.
TColunaTabela Coluna(std::string nome, int posicao, const TTipoColuna& t) {
    TColunaTabela c;
    c.COLUMN_NAME = std::move(nome);
    c.COLUMN_POSITION = posicao;
    c.DATA_TYPE = std::to_string(static_cast<int>(t.Codigo));
    c.DATA_LENGTH = t.Tamanho;
    c.DATA_PRECISION = t.Precisao;
    c.DATA_SCALE = t.Escala;
    c.TYPE_NAME = t.Nome;
    return c;
}

}  // namespace

std::string Aparado(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\r' || s.back() == '\t')) s.pop_back();
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\n' || s[i] == '\r' || s[i] == '\t')) ++i;
    return s.substr(i);
}

QSqlQuery Consultar(QSqlDatabase& db, const char* sql, std::initializer_list<QVariant> valores) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    bool ok;
    if (valores.size() == 0) {
        ok = q.exec(QString::fromLatin1(sql));
    } else {
        ok = q.prepare(QString::fromLatin1(sql));
        if (ok) {
            for (const QVariant& v : valores) q.addBindValue(v);
            ok = q.exec();
        }
    }
    if (!ok) throw EErroBanco(ExplicarErroServidor(q.lastError()));
    return q;
}

namespace {




TStringList PrimeiraColuna(QSqlQuery&& q, bool aparar = false) {
    TStringList r;
    while (q.next()) r.push_back(aparar ? Aparado(Texto(q.value(0))) : Texto(q.value(0)));
    return r;
}

[[noreturn]] void NaoEncontrada(const std::string& tabela) {
    throw EErroBanco("a tabela \"" + tabela + "\" não foi encontrada");
}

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

// --- SQLite -------------------------------------------------------------------------

TListaColunas ColunasSQLite(QSqlDatabase& db, const std::string& tabela) {
    QSqlQuery q = Consultar(db, "SELECT cid, name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?)", {Q(tabela)});
    TListaColunas r;
    while (q.next()) {
        const TTipoColuna t = NormalizarTipo(Texto(q.value(2)), TDialetoSQL::SQLite);
        TColunaTabela c = Coluna(Texto(q.value(1)), q.value(0).toInt() + 1, t);
        c.NULLABLE = q.value(3).toInt() == 0;
        c.DEFAULT_VALUE = Texto(q.value(4));
        c.PRIMARY_KEY = q.value(5).toInt() > 0;
        r.push_back(std::move(c));
    }
    return r;
}

TStringList ChaveSQLite(QSqlDatabase& db, const std::string& tabela) {
    return PrimeiraColuna(Consultar(db, "SELECT name FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk", {Q(tabela)}));
}

// --- PostgreSQL ---------------------------------------------------------------------

// The relation visible in the search path by that name (or by its lower-case form,
// as an unquoted name would be folded). 0 when there is none.
qlonglong OidPG(QSqlDatabase& db, const std::string& tabela) {
    for (const std::string& nome : {tabela, MinusculasAscii(tabela)}) {
        QSqlQuery q = Consultar(db,
                                "SELECT c.oid::bigint FROM pg_catalog.pg_class c WHERE c.relname = ? "
                                "AND c.relkind IN ('r','p','v','m','f') AND pg_catalog.pg_table_is_visible(c.oid)",
                                {Q(nome)});
        if (q.next()) return q.value(0).toLongLong();
    }
    return 0;
}

TStringList ChavePGPorOid(QSqlDatabase& db, qlonglong oid) {
    return PrimeiraColuna(Consultar(db,
                                    "SELECT a.attname FROM pg_catalog.pg_index i "
                                    "CROSS JOIN LATERAL unnest(i.indkey::int2[]) WITH ORDINALITY AS k(attnum, ord) "
                                    "JOIN pg_catalog.pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = k.attnum "
                                    "WHERE i.indrelid = ?::bigint::oid AND i.indisprimary ORDER BY k.ord",
                                    {QVariant(oid)}));
}

TListaColunas ColunasPG(QSqlDatabase& db, const std::string& tabela) {
    const qlonglong oid = OidPG(db, tabela);
    if (!oid) NaoEncontrada(tabela);
    QSqlQuery q = Consultar(db,
                            "SELECT a.attname, a.attnum, "
                            "CASE WHEN t.typtype = 'd' THEN (WITH RECURSIVE b(base, modificador) AS ("
                            "SELECT t.typbasetype, t.typtypmod UNION ALL SELECT x.typbasetype, x.typtypmod FROM b "
                            "JOIN pg_catalog.pg_type x ON x.oid = b.base WHERE x.typtype = 'd') "
                            "SELECT pg_catalog.format_type(b.base, b.modificador) FROM b "
                            "JOIN pg_catalog.pg_type x ON x.oid = b.base WHERE x.typtype <> 'd') "
                            "ELSE pg_catalog.format_type(a.atttypid, a.atttypmod) END, "
                            "NOT a.attnotnull, pg_catalog.pg_get_expr(d.adbin, d.adrelid) "
                            "FROM pg_catalog.pg_attribute a "
                            "JOIN pg_catalog.pg_type t ON t.oid = a.atttypid "
                            "LEFT JOIN pg_catalog.pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
                            "WHERE a.attrelid = ?::bigint::oid AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum",
                            {QVariant(oid)});
    TListaColunas r;
    while (q.next()) {
        const TTipoColuna t = NormalizarTipo(Texto(q.value(2)), TDialetoSQL::PostgreSQL);
        TColunaTabela c = Coluna(Texto(q.value(0)), q.value(1).toInt(), t);
        c.NULLABLE = q.value(3).toBool();
        c.DEFAULT_VALUE = Texto(q.value(4));
        r.push_back(std::move(c));
    }
    const TStringList pk = ChavePGPorOid(db, oid);
    for (auto& c : r) c.PRIMARY_KEY = std::find(pk.begin(), pk.end(), c.COLUMN_NAME) != pk.end();
    return r;
}

// --- MySQL / MariaDB ----------------------------------------------------------------

TListaColunas ColunasMySQL(QSqlDatabase& db, const std::string& tabela) {
    QSqlQuery q = Consultar(db,
                            "SELECT COLUMN_NAME, ORDINAL_POSITION, COLUMN_TYPE, IS_NULLABLE, COLUMN_DEFAULT, COLUMN_KEY "
                            "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? "
                            "ORDER BY ORDINAL_POSITION",
                            {Q(tabela)});
    TListaColunas r;
    while (q.next()) {
        const TTipoColuna t = NormalizarTipo(Texto(q.value(2)), TDialetoSQL::MySQL);
        TColunaTabela c = Coluna(Texto(q.value(0)), q.value(1).toInt(), t);
        c.NULLABLE = Texto(q.value(3)) == "YES";
        c.DEFAULT_VALUE = Texto(q.value(4));
        if (c.DEFAULT_VALUE == "NULL") c.DEFAULT_VALUE.clear();
        c.PRIMARY_KEY = Texto(q.value(5)) == "PRI";
        r.push_back(std::move(c));
    }
    return r;
}

TStringList ChaveMySQL(QSqlDatabase& db, const std::string& tabela) {
    return PrimeiraColuna(Consultar(db,
                                    "SELECT COLUMN_NAME FROM information_schema.KEY_COLUMN_USAGE "
                                    "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? AND CONSTRAINT_NAME = 'PRIMARY' "
                                    "ORDER BY ORDINAL_POSITION",
                                    {Q(tabela)}));
}

// --- Firebird -----------------------------------------------------------------------

// The stored name: as given, or upper-cased as an unquoted name would be. "" when none.
std::string NomeFirebird(QSqlDatabase& db, const std::string& tabela) {
    for (const std::string& nome : {tabela, MaiusculasAscii(tabela)}) {
        QSqlQuery q = Consultar(db, "SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?", {Q(nome)});
        if (q.next()) return nome;
    }
    return {};
}

std::string TipoFirebird(int tipo, int subtipo, int tamanhoBytes, const QVariant& caracteres, int precisao, int escala) {
    const int tam = caracteres.isNull() ? tamanhoBytes : caracteres.toInt();
    auto exato = [&](const char* inteiro) -> std::string {
        if (subtipo == 1 || subtipo == 2 || escala < 0) {
            const char* nome = subtipo == 2 ? "DECIMAL" : "NUMERIC";
            return std::string(nome) + "(" + std::to_string(precisao) + "," + std::to_string(-escala) + ")";
        }
        return inteiro;
    };
    switch (tipo) {
        case 7: return exato("SMALLINT");
        case 8: return exato("INTEGER");
        case 16: return exato("BIGINT");
        case 26: return exato("INT128");
        case 10: return "FLOAT";
        case 27: return "DOUBLE PRECISION";
        case 12: return "DATE";
        case 13: return "TIME";
        case 28: return "TIME WITH TIME ZONE";
        case 35: return "TIMESTAMP";
        case 29: return "TIMESTAMP WITH TIME ZONE";
        case 14: return "CHAR(" + std::to_string(tam) + ")";
        case 37: return "VARCHAR(" + std::to_string(tam) + ")";
        case 40: return "CSTRING(" + std::to_string(tam) + ")";
        case 23: return "BOOLEAN";
        case 24: case 25: return "DECFLOAT";
        case 261: return subtipo == 1 ? "BLOB SUB_TYPE 1" : "BLOB";
        default: return {};
    }
}

TStringList ChaveFirebirdPorNome(QSqlDatabase& db, const std::string& nome) {
    return PrimeiraColuna(Consultar(db,
                                    "SELECT s.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS rc "
                                    "JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = rc.RDB$INDEX_NAME "
                                    "WHERE rc.RDB$RELATION_NAME = ? AND rc.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
                                    "ORDER BY s.RDB$FIELD_POSITION",
                                    {Q(nome)}),
                          true);
}

TListaColunas ColunasFirebird(QSqlDatabase& db, const std::string& tabela) {
    const std::string nome = NomeFirebird(db, tabela);
    if (nome.empty()) NaoEncontrada(tabela);
    QSqlQuery q = Consultar(db,
                            "SELECT rf.RDB$FIELD_NAME, rf.RDB$FIELD_POSITION, f.RDB$FIELD_TYPE, f.RDB$FIELD_SUB_TYPE, "
                            "f.RDB$FIELD_LENGTH, f.RDB$CHARACTER_LENGTH, f.RDB$FIELD_PRECISION, f.RDB$FIELD_SCALE, "
                            "COALESCE(rf.RDB$NULL_FLAG, f.RDB$NULL_FLAG, 0), "
                            "COALESCE(rf.RDB$DEFAULT_SOURCE, f.RDB$DEFAULT_SOURCE) "
                            "FROM RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                            "WHERE rf.RDB$RELATION_NAME = ? ORDER BY rf.RDB$FIELD_POSITION",
                            {Q(nome)});
    TListaColunas r;
    while (q.next()) {
        const std::string declarado = TipoFirebird(q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt(), q.value(5),
                                                   q.value(6).toInt(), q.value(7).toInt());
        const TTipoColuna t = NormalizarTipo(declarado, TDialetoSQL::Firebird);
        TColunaTabela c = Coluna(Aparado(Texto(q.value(0))), q.value(1).toInt() + 1, t);
        c.NULLABLE = q.value(8).toInt() == 0;
        std::string padrao = Aparado(Texto(q.value(9)));
        if (MaiusculasAscii(padrao.substr(0, 8)) == "DEFAULT ") padrao = Aparado(padrao.substr(8));
        c.DEFAULT_VALUE = padrao;
        r.push_back(std::move(c));
    }
    const TStringList pk = ChaveFirebirdPorNome(db, nome);
    for (auto& c : r) c.PRIMARY_KEY = std::find(pk.begin(), pk.end(), c.COLUMN_NAME) != pk.end();
    return r;
}

// --- ODBC and anything else: Qt's own field information -----------------------------

TListaColunas ColunasGenerico(QSqlDatabase& db, const std::string& tabela) {
    const QSqlRecord rec = db.record(Q(tabela));
    if (rec.isEmpty()) {
        if (db.lastError().isValid() && db.lastError().type() != QSqlError::NoError)
            throw EErroBanco(ExplicarErroServidor(db.lastError()));
        NaoEncontrada(tabela);
    }
    const QSqlIndex pk = db.primaryIndex(Q(tabela));
    TListaColunas r;
    for (int i = 0; i < rec.count(); ++i) {
        const QSqlField f = rec.field(i);
        const TTipoColuna t = TipoPorCodigoODBC(f.typeID(), f.length(), f.precision());
        TColunaTabela c = Coluna(f.name().toStdString(), i + 1, t);
        c.NULLABLE = f.requiredStatus() != QSqlField::Required;
        c.DEFAULT_VALUE = Texto(f.defaultValue());
        c.PRIMARY_KEY = pk.contains(f.name());
        r.push_back(std::move(c));
    }
    return r;
}

}  // namespace

TStringList Tabelas(QSqlDatabase& db, TDialetoSQL dialeto) {
    switch (dialeto) {
        case TDialetoSQL::SQLite:
            return PrimeiraColuna(Consultar(db,
                                            "SELECT name FROM sqlite_master WHERE type IN ('table','view') "
                                            "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"));
        case TDialetoSQL::PostgreSQL:
            return PrimeiraColuna(Consultar(db,
                                            "SELECT c.relname FROM pg_catalog.pg_class c "
                                            "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
                                            "WHERE c.relkind IN ('r','p','v','m','f') AND n.nspname <> 'information_schema' "
                                            "AND n.nspname NOT LIKE 'pg\\_%' AND pg_catalog.pg_table_is_visible(c.oid) "
                                            "ORDER BY c.relname"));
        case TDialetoSQL::MySQL:
            return PrimeiraColuna(Consultar(db,
                                            "SELECT TABLE_NAME FROM information_schema.TABLES "
                                            "WHERE TABLE_SCHEMA = DATABASE() ORDER BY TABLE_NAME"));
        case TDialetoSQL::Firebird:
            return PrimeiraColuna(Consultar(db,
                                            "SELECT RDB$RELATION_NAME FROM RDB$RELATIONS "
                                            "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY RDB$RELATION_NAME"),
                                  true);
        default: {
            QStringList nomes = db.tables(QSql::Tables);
            nomes += db.tables(QSql::Views);
            if (db.lastError().type() != QSqlError::NoError) throw EErroBanco(ExplicarErroServidor(db.lastError()));
            nomes.sort();
            nomes.removeDuplicates();
            TStringList r;
            for (const QString& n : nomes) r.push_back(n.toStdString());
            return r;
        }
    }
}

TListaColunas Colunas(QSqlDatabase& db, TDialetoSQL dialeto, const std::string& tabela) {
    TListaColunas r;
    switch (dialeto) {
        case TDialetoSQL::SQLite: r = ColunasSQLite(db, tabela); break;
        case TDialetoSQL::PostgreSQL: return ColunasPG(db, tabela);
        case TDialetoSQL::MySQL: r = ColunasMySQL(db, tabela); break;
        case TDialetoSQL::Firebird: return ColunasFirebird(db, tabela);
        default: return ColunasGenerico(db, tabela);
    }
    if (r.empty()) NaoEncontrada(tabela);
    return r;
}

std::string NomeArmazenado(QSqlDatabase& db, TDialetoSQL dialeto, const std::string& tabela) {
    if (dialeto == TDialetoSQL::PostgreSQL) {
        const qlonglong oid = OidPG(db, tabela);
        if (!oid) NaoEncontrada(tabela);
        QSqlQuery q = Consultar(db, "SELECT relname FROM pg_catalog.pg_class WHERE oid = ?::bigint::oid", {QVariant(oid)});
        if (!q.next()) NaoEncontrada(tabela);
        return Texto(q.value(0));
    }
    if (dialeto == TDialetoSQL::Firebird) {
        std::string nome = NomeFirebird(db, tabela);
        if (nome.empty()) NaoEncontrada(tabela);
        return nome;
    }
    return tabela;
}

TStringList ChavePrimaria(QSqlDatabase& db, TDialetoSQL dialeto, const std::string& tabela) {
    switch (dialeto) {
        case TDialetoSQL::SQLite: return ChaveSQLite(db, tabela);
        case TDialetoSQL::PostgreSQL: {
            const qlonglong oid = OidPG(db, tabela);
            return oid ? ChavePGPorOid(db, oid) : TStringList{};
        }
        case TDialetoSQL::MySQL: return ChaveMySQL(db, tabela);
        case TDialetoSQL::Firebird: {
            const std::string nome = NomeFirebird(db, tabela);
            return nome.empty() ? TStringList{} : ChaveFirebirdPorNome(db, nome);
        }
        default: {
            const QSqlIndex pk = db.primaryIndex(Q(tabela));
            TStringList r;
            for (int i = 0; i < pk.count(); ++i) r.push_back(pk.fieldName(i).toStdString());
            return r;
        }
    }
}

}  // namespace tessarine::metadados
