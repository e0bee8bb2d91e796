#include "core/sql/Literais.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/base/Acentos.h"
#include "core/base/Conversoes.h"
#include "core/base/DateTime.h"
#include "core/base/Texto.h"
#include "core/sql/FamiliasTipo.h"

namespace tessarine {
namespace {

// ---- locale date and time parsing ---------------------------------------------------

struct TMomento {
    int ano = 1899, mes = 12, dia = 30;
    int hora = 0, minuto = 0, segundo = 0;
};

bool LerNumero(std::string_view s, size_t& pos, int maxDigitos, int& valor, int& digitos) {
    valor = 0;
    digitos = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
        if (++digitos > maxDigitos) return false;
        valor = valor * 10 + (s[pos] - '0');
        ++pos;
    }
    return digitos > 0;
}

// Order of day, month and year in the short date format: "DMY", "MDY" or "YMD".
std::string OrdemData(std::string_view formato) {
    std::string ordem;
    for (const char c : formato) {
        const char u = static_cast<char>(c & ~0x20);
        if ((u == 'D' || u == 'M' || u == 'Y') && ordem.find(u) == std::string::npos)
            ordem.push_back(u);
    }
    return ordem.size() == 3 ? ordem : "DMY";
}

int ExpandirAno(int ano) {
    // Two-digit years fall within the 50 years before and after the current year.
    const int atual = YearOf(Date());
    const int base = atual - 50;
    int y = ano + base / 100 * 100;
    if (y < base) y += 100;
    return y;
}

bool LerData(std::string_view s, size_t& pos, const TFormatSettings& fs, TMomento& m) {
    int v[3] = {0, 0, 0}, dig[3] = {0, 0, 0};
    int n = 0;
    while (true) {
        if (!LerNumero(s, pos, 4, v[n], dig[n])) return false;
        ++n;
        if (n == 3 || pos >= s.size() || s[pos] != fs.DateSeparator) break;
        ++pos;
    }
    if (n < 2) return false;
    const std::string ordem = OrdemData(fs.ShortDateFormat);
    int ano = 0, mes = 0, dia = 0, digAno = 4;
    if (n == 2) {
        ano = YearOf(Date());
        if (ordem == "DMY") {
            dia = v[0];
            mes = v[1];
        } else {
            mes = v[0];
            dia = v[1];
        }
    } else {
        for (int i = 0; i < 3; ++i) {
            if (ordem[i] == 'D') dia = v[i];
            else if (ordem[i] == 'M') mes = v[i];
            else {
                ano = v[i];
                digAno = dig[i];
            }
        }
        if (digAno <= 2) ano = ExpandirAno(ano);
    }
    if (!IsValidDate(ano, mes, dia)) return false;
    m.ano = ano;
    m.mes = mes;
    m.dia = dia;
    return true;
}

bool LerHora(std::string_view s, size_t& pos, const TFormatSettings& fs, TMomento& m) {
    int h = 0, n = 0, sec = 0, d = 0;
    if (!LerNumero(s, pos, 2, h, d)) return false;
    if (pos >= s.size() || s[pos] != fs.TimeSeparator) return false;
    ++pos;
    if (!LerNumero(s, pos, 2, n, d)) return false;
    if (pos < s.size() && s[pos] == fs.TimeSeparator) {
        ++pos;
        if (!LerNumero(s, pos, 2, sec, d)) return false;
        if (pos < s.size() && (s[pos] == '.' || s[pos] == fs.DecimalSeparator)) {
            ++pos;
            int ms = 0;
            if (!LerNumero(s, pos, 3, ms, d)) return false;
        }
    }
    if (h > 23 || n > 59 || sec > 59) return false;
    m.hora = h;
    m.minuto = n;
    m.segundo = sec;
    return true;
}

// A date, a time, or a date, blanks and a time, as the locale writes them.
bool LerDataHora(std::string_view s, const TFormatSettings& fs, TMomento& m) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    size_t pos = 0;
    TMomento r;
    if (LerData(s, pos, fs, r)) {
        if (pos < s.size()) {
            if (s[pos] != ' ') return false;
            while (pos < s.size() && s[pos] == ' ') ++pos;
            if (!LerHora(s, pos, fs, r)) return false;
        }
    } else {
        pos = 0;
        r = TMomento{};
        if (!LerHora(s, pos, fs, r)) return false;
    }
    if (pos != s.size()) return false;
    m = r;
    return true;
}

void Acrescentar2(std::string& out, int v) {
    out.push_back(static_cast<char>('0' + v / 10 % 10));
    out.push_back(static_cast<char>('0' + v % 10));
}

// ---- numbers and Booleans -----------------------------------------------------------

std::string_view SemBrancos(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// 1 true, 0 false, -1 not a Boolean.
int LerBooleano(std::string_view v) {
    if (IgualMaiusculo(v, "TRUE")) return 1;
    if (IgualMaiusculo(v, "FALSE")) return 0;
    double d = 0;
    if (TryStrToFloat(v, d) && !std::isnan(d)) return d != 0 ? 1 : 0;
    return -1;
}

// ---- identifiers ----------------------------------------------------------------------

// Reserved words of the SQL standard (used for the generic form and unknown ODBC servers).
constexpr std::string_view kReservadasPadrao[] = {
    "ABS", "ALL", "ALLOCATE", "ALTER", "AND", "ANY", "ARE", "ARRAY", "AS", "ASENSITIVE",
    "ASYMMETRIC", "AT", "ATOMIC", "AUTHORIZATION", "AVG", "BEGIN", "BETWEEN", "BIGINT",
    "BINARY", "BLOB", "BOOLEAN", "BOTH", "BY", "CALL", "CALLED", "CARDINALITY", "CASCADED",
    "CASE", "CAST", "CEIL", "CEILING", "CHAR", "CHARACTER", "CHARACTER_LENGTH",
    "CHAR_LENGTH", "CHECK", "CLOB", "CLOSE", "COALESCE", "COLLATE", "COLLECT", "COLUMN",
    "COMMIT", "CONDITION", "CONNECT", "CONSTRAINT", "CONVERT", "CORR", "CORRESPONDING",
    "COUNT", "COVAR_POP", "COVAR_SAMP", "CREATE", "CROSS", "CUBE", "CUME_DIST", "CURRENT",
    "CURRENT_CATALOG", "CURRENT_DATE", "CURRENT_PATH", "CURRENT_ROLE", "CURRENT_SCHEMA",
    "CURRENT_TIME", "CURRENT_TIMESTAMP", "CURRENT_USER", "CURSOR", "CYCLE", "DATE", "DAY",
    "DEALLOCATE", "DEC", "DECIMAL", "DECLARE", "DEFAULT", "DELETE", "DENSE_RANK", "DEREF",
    "DESCRIBE", "DETERMINISTIC", "DISCONNECT", "DISTINCT", "DOUBLE", "DROP", "DYNAMIC",
    "EACH", "ELEMENT", "ELSE", "END", "END-EXEC", "ESCAPE", "EVERY", "EXCEPT", "EXEC",
    "EXECUTE", "EXISTS", "EXP", "EXTERNAL", "EXTRACT", "FALSE", "FETCH", "FILTER", "FLOAT",
    "FLOOR", "FOR", "FOREIGN", "FREE", "FROM", "FULL", "FUNCTION", "FUSION", "GET",
    "GLOBAL", "GRANT", "GROUP", "GROUPING", "HAVING", "HOLD", "HOUR", "IDENTITY", "IN",
    "INDICATOR", "INNER", "INOUT", "INSENSITIVE", "INSERT", "INT", "INTEGER", "INTERSECT",
    "INTERSECTION", "INTERVAL", "INTO", "IS", "JOIN", "LAG", "LANGUAGE", "LARGE", "LATERAL",
    "LEAD", "LEADING", "LEFT", "LIKE", "LIMIT", "LN", "LOCAL", "LOCALTIME",
    "LOCALTIMESTAMP", "LOWER", "MATCH", "MAX", "MEMBER", "MERGE", "METHOD", "MIN", "MINUTE",
    "MOD", "MODIFIES", "MODULE", "MONTH", "MULTISET", "NATIONAL", "NATURAL", "NCHAR",
    "NCLOB", "NEW", "NO", "NONE", "NORMALIZE", "NOT", "NULL", "NULLIF", "NUMERIC", "OF",
    "OFFSET", "OLD", "ON", "ONLY", "OPEN", "OR", "ORDER", "OUT", "OUTER", "OVER",
    "OVERLAPS", "OVERLAY", "PARAMETER", "PARTITION", "PERCENT", "PERCENTILE_CONT",
    "PERCENTILE_DISC", "PERCENT_RANK", "PERIOD", "POSITION", "POWER", "PRECISION",
    "PREPARE", "PRIMARY", "PROCEDURE", "RANGE", "RANK", "READS", "REAL", "RECURSIVE", "REF",
    "REFERENCES", "REFERENCING", "RELEASE", "RESULT", "RETURN", "RETURNS", "REVOKE",
    "RIGHT", "ROLLBACK", "ROLLUP", "ROW", "ROWS", "ROW_NUMBER", "SAVEPOINT", "SCOPE",
    "SCROLL", "SEARCH", "SECOND", "SELECT", "SENSITIVE", "SESSION_USER", "SET", "SIMILAR",
    "SMALLINT", "SOME", "SPECIFIC", "SPECIFICTYPE", "SQL", "SQLEXCEPTION", "SQLSTATE",
    "SQLWARNING", "SQRT", "START", "STATIC", "STDDEV_POP", "STDDEV_SAMP", "SUBMULTISET",
    "SUBSTRING", "SUM", "SYMMETRIC", "SYSTEM", "SYSTEM_USER", "TABLE", "TABLESAMPLE",
    "THEN", "TIME", "TIMESTAMP", "TIMEZONE_HOUR", "TIMEZONE_MINUTE", "TO", "TRAILING",
    "TRANSLATE", "TRANSLATION", "TREAT", "TRIGGER", "TRIM", "TRUE", "TRUNCATE", "UESCAPE",
    "UNION", "UNIQUE", "UNKNOWN", "UNNEST", "UPDATE", "UPPER", "USER", "USING", "VALUE",
    "VALUES", "VARBINARY", "VARCHAR", "VARYING", "VAR_POP", "VAR_SAMP", "WHEN", "WHENEVER",
    "WHERE", "WIDTH_BUCKET", "WINDOW", "WITH", "WITHIN", "WITHOUT", "YEAR",
};

// PostgreSQL: reserved key words and those that cannot be a column name.
constexpr std::string_view kReservadasPostgreSQL[] = {
    "ALL", "ANALYSE", "ANALYZE", "AND", "ANY", "ARRAY", "AS", "ASC", "ASYMMETRIC",
    "AUTHORIZATION", "BINARY", "BOTH", "CASE", "CAST", "CHECK", "COLLATE", "COLLATION",
    "COLUMN", "CONCURRENTLY", "CONSTRAINT", "CREATE", "CROSS", "CURRENT_CATALOG",
    "CURRENT_DATE", "CURRENT_ROLE", "CURRENT_SCHEMA", "CURRENT_TIME", "CURRENT_TIMESTAMP",
    "CURRENT_USER", "DEFAULT", "DEFERRABLE", "DESC", "DISTINCT", "DO", "ELSE", "END",
    "EXCEPT", "FALSE", "FETCH", "FOR", "FOREIGN", "FREEZE", "FROM", "FULL", "GRANT",
    "GROUP", "HAVING", "ILIKE", "IN", "INITIALLY", "INNER", "INTERSECT", "INTO", "IS",
    "ISNULL", "JOIN", "LATERAL", "LEADING", "LEFT", "LIKE", "LIMIT", "LOCALTIME",
    "LOCALTIMESTAMP", "NATURAL", "NOT", "NOTNULL", "NULL", "OFFSET", "ON", "ONLY", "OR",
    "ORDER", "OUTER", "OVERLAPS", "PLACING", "PRIMARY", "REFERENCES", "RETURNING", "RIGHT",
    "SELECT", "SESSION_USER", "SIMILAR", "SOME", "SYMMETRIC", "SYSTEM_USER", "TABLE",
    "TABLESAMPLE", "THEN", "TO", "TRAILING", "TRUE", "UNION", "UNIQUE", "USER", "USING",
    "VARIADIC", "VERBOSE", "WHEN", "WHERE", "WINDOW", "WITH",
};

// MySQL 8 and MariaDB reserved words.
constexpr std::string_view kReservadasMySQL[] = {
    "ACCESSIBLE", "ADD", "ALL", "ALTER", "ANALYZE", "AND", "AS", "ASC", "ASENSITIVE",
    "BEFORE", "BETWEEN", "BIGINT", "BINARY", "BLOB", "BOTH", "BY", "CALL", "CASCADE",
    "CASE", "CHANGE", "CHAR", "CHARACTER", "CHECK", "COLLATE", "COLUMN", "CONDITION",
    "CONSTRAINT", "CONTINUE", "CONVERT", "CREATE", "CROSS", "CUBE", "CUME_DIST",
    "CURRENT_DATE", "CURRENT_ROLE", "CURRENT_TIME", "CURRENT_TIMESTAMP", "CURRENT_USER",
    "CURSOR", "DATABASE", "DATABASES", "DAY_HOUR", "DAY_MICROSECOND", "DAY_MINUTE",
    "DAY_SECOND", "DEC", "DECIMAL", "DECLARE", "DEFAULT", "DELAYED", "DELETE",
    "DENSE_RANK", "DESC", "DESCRIBE", "DETERMINISTIC", "DISTINCT", "DISTINCTROW", "DIV",
    "DOUBLE", "DROP", "DUAL", "EACH", "ELSE", "ELSEIF", "EMPTY", "ENCLOSED", "ESCAPED",
    "EXCEPT", "EXISTS", "EXIT", "EXPLAIN", "FALSE", "FETCH", "FIRST_VALUE", "FLOAT",
    "FLOAT4", "FLOAT8", "FOR", "FORCE", "FOREIGN", "FROM", "FULLTEXT", "FUNCTION",
    "GENERAL", "GENERATED", "GET", "GRANT", "GROUP", "GROUPING", "GROUPS", "HAVING",
    "HIGH_PRIORITY", "HOUR_MICROSECOND", "HOUR_MINUTE", "HOUR_SECOND", "IF", "IGNORE", "IN",
    "INDEX", "INFILE", "INNER", "INOUT", "INSENSITIVE", "INSERT", "INT", "INT1", "INT2",
    "INT3", "INT4", "INT8", "INTEGER", "INTERSECT", "INTERVAL", "INTO", "IO_AFTER_GTIDS",
    "IO_BEFORE_GTIDS", "IS", "ITERATE", "JOIN", "JSON_TABLE", "KEY", "KEYS", "KILL", "LAG",
    "LAST_VALUE", "LATERAL", "LEAD", "LEADING", "LEAVE", "LEFT", "LIKE", "LIMIT", "LINEAR",
    "LINES", "LOAD", "LOCALTIME", "LOCALTIMESTAMP", "LOCK", "LONG", "LONGBLOB", "LONGTEXT",
    "LOOP", "LOW_PRIORITY", "MASTER_BIND", "MASTER_SSL_VERIFY_SERVER_CERT", "MATCH",
    "MAXVALUE", "MEDIUMBLOB", "MEDIUMINT", "MEDIUMTEXT", "MIDDLEINT", "MINUTE_MICROSECOND",
    "MINUTE_SECOND", "MOD", "MODIFIES", "NATURAL", "NOT", "NO_WRITE_TO_BINLOG", "NTH_VALUE",
    "NTILE", "NULL", "NUMERIC", "OF", "OFFSET", "ON", "OPTIMIZE", "OPTIMIZER_COSTS",
    "OPTION", "OPTIONALLY", "OR", "ORDER", "OUT", "OUTER", "OUTFILE", "OVER", "PARTITION",
    "PERCENT_RANK", "POSITION", "PRECISION", "PRIMARY", "PROCEDURE", "PURGE", "RANGE",
    "RANK", "READ", "READS", "READ_WRITE", "REAL", "RECURSIVE", "REFERENCES", "REGEXP",
    "RELEASE", "RENAME", "REPEAT", "REPLACE", "REQUIRE", "RESIGNAL", "RESTRICT", "RETURN",
    "RETURNING", "REVOKE", "RIGHT", "RLIKE", "ROW", "ROWS", "ROW_NUMBER", "SCHEMA",
    "SCHEMAS", "SECOND_MICROSECOND", "SELECT", "SENSITIVE", "SEPARATOR", "SET", "SHOW",
    "SIGNAL", "SLOW", "SMALLINT", "SPATIAL", "SPECIFIC", "SQL", "SQLEXCEPTION", "SQLSTATE",
    "SQLWARNING", "SQL_BIG_RESULT", "SQL_CALC_FOUND_ROWS", "SQL_SMALL_RESULT", "SSL",
    "STARTING", "STORED", "STRAIGHT_JOIN", "SYSTEM", "TABLE", "TERMINATED", "THEN",
    "TINYBLOB", "TINYINT", "TINYTEXT", "TO", "TRAILING", "TRIGGER", "TRUE", "UNDO",
    "UNION", "UNIQUE", "UNLOCK", "UNSIGNED", "UPDATE", "USAGE", "USE", "USING", "UTC_DATE",
    "UTC_TIME", "UTC_TIMESTAMP", "VALUES", "VARBINARY", "VARCHAR", "VARCHARACTER",
    "VARYING", "VIRTUAL", "WHEN", "WHERE", "WHILE", "WINDOW", "WITH", "WRITE", "XOR",
    "YEAR_MONTH", "ZEROFILL",
};

// SQL Server (Transact-SQL) reserved keywords.
constexpr std::string_view kReservadasSQLServer[] = {
    "ADD", "ALL", "ALTER", "AND", "ANY", "AS", "ASC", "AUTHORIZATION", "BACKUP", "BEGIN",
    "BETWEEN", "BREAK", "BROWSE", "BULK", "BY", "CASCADE", "CASE", "CHECK", "CHECKPOINT",
    "CLOSE", "CLUSTERED", "COALESCE", "COLLATE", "COLUMN", "COMMIT", "COMPUTE",
    "CONSTRAINT", "CONTAINS", "CONTAINSTABLE", "CONTINUE", "CONVERT", "CREATE", "CROSS",
    "CURRENT", "CURRENT_DATE", "CURRENT_TIME", "CURRENT_TIMESTAMP", "CURRENT_USER",
    "CURSOR", "DATABASE", "DBCC", "DEALLOCATE", "DECLARE", "DEFAULT", "DELETE", "DENY",
    "DESC", "DISK", "DISTINCT", "DISTRIBUTED", "DOUBLE", "DROP", "DUMP", "ELSE", "END",
    "ERRLVL", "ESCAPE", "EXCEPT", "EXEC", "EXECUTE", "EXISTS", "EXIT", "EXTERNAL", "FETCH",
    "FILE", "FILLFACTOR", "FOR", "FOREIGN", "FREETEXT", "FREETEXTTABLE", "FROM", "FULL",
    "FUNCTION", "GOTO", "GRANT", "GROUP", "HAVING", "HOLDLOCK", "IDENTITY",
    "IDENTITYCOL", "IDENTITY_INSERT", "IF", "IN", "INDEX", "INNER", "INSERT", "INTERSECT",
    "INTO", "IS", "JOIN", "KEY", "KILL", "LEFT", "LIKE", "LINENO", "LOAD", "MERGE",
    "NATIONAL", "NOCHECK", "NONCLUSTERED", "NOT", "NULL", "NULLIF", "OF", "OFF", "OFFSETS",
    "ON", "OPEN", "OPENDATASOURCE", "OPENQUERY", "OPENROWSET", "OPENXML", "OPTION", "OR",
    "ORDER", "OUTER", "OVER", "PERCENT", "PIVOT", "PLAN", "PRECISION", "PRIMARY", "PRINT",
    "PROC", "PROCEDURE", "PUBLIC", "RAISERROR", "READ", "READTEXT", "RECONFIGURE",
    "REFERENCES", "REPLICATION", "RESTORE", "RESTRICT", "RETURN", "REVERT", "REVOKE",
    "RIGHT", "ROLLBACK", "ROWCOUNT", "ROWGUIDCOL", "RULE", "SAVE", "SCHEMA",
    "SECURITYAUDIT", "SELECT", "SEMANTICKEYPHRASETABLE", "SEMANTICSIMILARITYDETAILSTABLE",
    "SEMANTICSIMILARITYTABLE", "SESSION_USER", "SET", "SETUSER", "SHUTDOWN", "SOME",
    "STATISTICS", "SYSTEM_USER", "TABLE", "TABLESAMPLE", "TEXTSIZE", "THEN", "TO", "TOP",
    "TRAN", "TRANSACTION", "TRIGGER", "TRUNCATE", "TRY_CONVERT", "TSEQUAL", "UNION",
    "UNIQUE", "UNPIVOT", "UPDATE", "UPDATETEXT", "USE", "USER", "VALUES", "VARYING", "VIEW",
    "WAITFOR", "WHEN", "WHERE", "WHILE", "WITH", "WITHIN", "WRITETEXT",
};

// Firebird 3 reserved words.
constexpr std::string_view kReservadasFirebird[] = {
    "ADD", "ADMIN", "ALL", "ALTER", "AND", "ANY", "AS", "AT", "AVG", "BEGIN", "BETWEEN",
    "BIGINT", "BIT_LENGTH", "BLOB", "BOOLEAN", "BOTH", "BY", "CASE", "CAST", "CHAR",
    "CHARACTER", "CHARACTER_LENGTH", "CHAR_LENGTH", "CHECK", "CLOSE", "COLLATE", "COLUMN",
    "COMMIT", "CONNECT", "CONSTRAINT", "CORR", "COUNT", "COVAR_POP", "COVAR_SAMP",
    "CREATE", "CROSS", "CURRENT", "CURRENT_CONNECTION", "CURRENT_DATE", "CURRENT_ROLE",
    "CURRENT_TIME", "CURRENT_TIMESTAMP", "CURRENT_TRANSACTION", "CURRENT_USER", "CURSOR",
    "DATE", "DAY", "DEC", "DECIMAL", "DECLARE", "DEFAULT", "DELETE", "DELETING",
    "DETERMINISTIC", "DISCONNECT", "DISTINCT", "DOUBLE", "DROP", "ELSE", "END", "ESCAPE",
    "EXECUTE", "EXISTS", "EXTERNAL", "EXTRACT", "FALSE", "FETCH", "FILTER", "FLOAT", "FOR",
    "FOREIGN", "FROM", "FULL", "FUNCTION", "GDSCODE", "GLOBAL", "GRANT", "GROUP", "HAVING",
    "HOUR", "IN", "INDEX", "INNER", "INSENSITIVE", "INSERT", "INSERTING", "INT", "INTEGER",
    "INTO", "IS", "JOIN", "LEADING", "LEFT", "LIKE", "LONG", "LOWER", "MAX", "MERGE", "MIN",
    "MINUTE", "MONTH", "NATIONAL", "NATURAL", "NCHAR", "NO", "NOT", "NULL", "NUMERIC",
    "OCTET_LENGTH", "OF", "OFFSET", "ON", "ONLY", "OPEN", "OR", "ORDER", "OUTER", "OVER",
    "PARAMETER", "PLAN", "POSITION", "POST_EVENT", "PRECISION", "PRIMARY", "PROCEDURE",
    "RDB$DB_KEY", "RDB$RECORD_VERSION", "REAL", "RECORD_VERSION", "RECREATE", "RECURSIVE",
    "REFERENCES", "REGR_AVGX", "REGR_AVGY", "REGR_COUNT", "REGR_INTERCEPT", "REGR_R2",
    "REGR_SLOPE", "REGR_SXX", "REGR_SXY", "REGR_SYY", "RELEASE", "RETURN",
    "RETURNING_VALUES", "RETURNS", "REVOKE", "RIGHT", "ROLLBACK", "ROW", "ROWS",
    "ROW_COUNT", "SAVEPOINT", "SCROLL", "SECOND", "SELECT", "SENSITIVE", "SET", "SIMILAR",
    "SMALLINT", "SOME", "SQLCODE", "SQLSTATE", "START", "STDDEV_POP", "STDDEV_SAMP", "SUM",
    "TABLE", "THEN", "TIME", "TIMESTAMP", "TO", "TRAILING", "TRIGGER", "TRIM", "TRUE",
    "UNION", "UNIQUE", "UNKNOWN", "UPDATE", "UPDATING", "UPPER", "USER", "USING", "VALUE",
    "VALUES", "VARCHAR", "VARIABLE", "VARYING", "VAR_POP", "VAR_SAMP", "VIEW", "WHEN",
    "WHERE", "WHILE", "WITH", "YEAR",
};

// SQLite key words.
constexpr std::string_view kReservadasSQLite[] = {
    "ABORT", "ACTION", "ADD", "AFTER", "ALL", "ALTER", "ALWAYS", "ANALYZE", "AND", "AS",
    "ASC", "ATTACH", "AUTOINCREMENT", "BEFORE", "BEGIN", "BETWEEN", "BY", "CASCADE", "CASE",
    "CAST", "CHECK", "COLLATE", "COLUMN", "COMMIT", "CONFLICT", "CONSTRAINT", "CREATE",
    "CROSS", "CURRENT", "CURRENT_DATE", "CURRENT_TIME", "CURRENT_TIMESTAMP", "DATABASE",
    "DEFAULT", "DEFERRABLE", "DEFERRED", "DELETE", "DESC", "DETACH", "DISTINCT", "DO",
    "DROP", "EACH", "ELSE", "END", "ESCAPE", "EXCEPT", "EXCLUDE", "EXCLUSIVE", "EXISTS",
    "EXPLAIN", "FAIL", "FILTER", "FIRST", "FOLLOWING", "FOR", "FOREIGN", "FROM", "FULL",
    "GENERATED", "GLOB", "GROUP", "GROUPS", "HAVING", "IF", "IGNORE", "IMMEDIATE", "IN",
    "INDEX", "INDEXED", "INITIALLY", "INNER", "INSERT", "INSTEAD", "INTERSECT", "INTO",
    "IS", "ISNULL", "JOIN", "KEY", "LAST", "LEFT", "LIKE", "LIMIT", "MATCH", "MATERIALIZED",
    "NATURAL", "NO", "NOT", "NOTHING", "NOTNULL", "NULL", "NULLS", "OF", "OFFSET", "ON",
    "OR", "ORDER", "OTHERS", "OUTER", "OVER", "PARTITION", "PLAN", "PRAGMA", "PRECEDING",
    "PRIMARY", "QUERY", "RAISE", "RANGE", "RECURSIVE", "REFERENCES", "REGEXP", "REINDEX",
    "RELEASE", "RENAME", "REPLACE", "RESTRICT", "RETURNING", "RIGHT", "ROLLBACK", "ROW",
    "ROWS", "SAVEPOINT", "SELECT", "SET", "TABLE", "TEMP", "TEMPORARY", "THEN", "TIES",
    "TO", "TRANSACTION", "TRIGGER", "UNBOUNDED", "UNION", "UNIQUE", "UPDATE", "USING",
    "VACUUM", "VALUES", "VIEW", "VIRTUAL", "WHEN", "WHERE", "WINDOW", "WITH", "WITHOUT",
};

template <size_t N>
std::vector<std::string_view> Ordenadas(const std::string_view (&lista)[N]) {
    std::vector<std::string_view> v(lista, lista + N);
    std::sort(v.begin(), v.end());
    return v;
}

const std::vector<std::string_view>& Reservadas(TDialetoSQL d) {
    static const std::vector<std::string_view> padrao = Ordenadas(kReservadasPadrao);
    static const std::vector<std::string_view> pg = Ordenadas(kReservadasPostgreSQL);
    static const std::vector<std::string_view> my = Ordenadas(kReservadasMySQL);
    static const std::vector<std::string_view> ms = Ordenadas(kReservadasSQLServer);
    static const std::vector<std::string_view> fb = Ordenadas(kReservadasFirebird);
    static const std::vector<std::string_view> sl = Ordenadas(kReservadasSQLite);
    switch (d) {
        case TDialetoSQL::PostgreSQL: return pg;
        case TDialetoSQL::MySQL: return my;
        case TDialetoSQL::SQLServer: return ms;
        case TDialetoSQL::Firebird: return fb;
        case TDialetoSQL::SQLite: return sl;
        case TDialetoSQL::Generico:
        case TDialetoSQL::ODBC: break;
    }
    return padrao;
}

bool IdentificadorSimples(std::string_view nome, TDialetoSQL d) {
    if (nome.empty() || (nome[0] >= '0' && nome[0] <= '9')) return false;
    for (const char c : nome) {
        const bool minuscula = c >= 'a' && c <= 'z';
        const bool maiuscula = c >= 'A' && c <= 'Z';
        const bool outro = (c >= '0' && c <= '9') || c == '_';
        if (d == TDialetoSQL::PostgreSQL) {
            if (!minuscula && !outro) return false;
        } else if (d == TDialetoSQL::Firebird) {
            if (!maiuscula && !outro) return false;
        } else if (!minuscula && !maiuscula && !outro) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool BarraEscapariaApostrofo(std::string_view Valor) {
    for (size_t p = Valor.find('\\'); p != std::string_view::npos; p = Valor.find('\\', p)) {
        size_t fim = p;
        while (fim < Valor.size() && Valor[fim] == '\\') ++fim;
        if ((fim - p) % 2 == 1 && (fim == Valor.size() || Valor[fim] == '\'')) return true;
        p = fim;
    }
    return false;
}

void AcrescentarTextoQuotado(std::string& out, std::string_view Valor, TDialetoSQL Dialeto) {
    const bool barras = Dialeto == TDialetoSQL::MySQL;
    const bool sqlite = Dialeto == TDialetoSQL::SQLite;
    const bool firebird = Dialeto == TDialetoSQL::Firebird;
    if (Dialeto == TDialetoSQL::Generico && BarraEscapariaApostrofo(Valor)) throw EBarraNoGenerico();
    out.reserve(out.size() + Valor.size() + 2);
    out.push_back('\'');
    // Whole runs between the characters to rewrite, not one character at a time.
    const char* inicio = Valor.data();
    const char* const fim = Valor.data() + Valor.size();
    for (const char* p = inicio; p != fim; ++p) {
        const char c = *p;
        if (c == '\'' || (barras && c == '\\')) {
            out.append(inicio, static_cast<size_t>(p + 1 - inicio));
            out.push_back(c);
            inicio = p + 1;
        } else if ((c == '\r' && (barras || sqlite || firebird)) || (c == '\0' && (barras || sqlite))) {
            // The mariadb, sqlite3 and isql-fb clients read scripts line by line and drop a
            // carriage return before a line feed; a NUL ends the text for most readers. Both
            // are written as escapes (MySQL) or as a character joined to the text.
            out.append(inicio, static_cast<size_t>(p - inicio));
            if (barras) out.append(c == '\r' ? "\\r" : "\\0");
            else if (firebird) out.append("' || ASCII_CHAR(13) || '");
            else out.append(c == '\r' ? "' || char(13) || '" : "' || char(0) || '");
            inicio = p + 1;
        }
    }
    out.append(inicio, static_cast<size_t>(fim - inicio));
    out.push_back('\'');
}

std::string QuotarTexto(std::string_view Valor, TDialetoSQL Dialeto) {
    std::string out;
    AcrescentarTextoQuotado(out, Valor, Dialeto);
    return out;
}

EBarraNoGenerico::EBarraNoGenerico()
    : std::runtime_error(
          "Um valor de texto tem barra invertida (\\) no fim ou antes de um apóstrofo: o PostgreSQL com "
          "standard_conforming_strings desligado a leria como escape do apóstrofo, e o texto seguinte sairia do "
          "valor. O script genérico não pode garantir esse valor em todo banco. Conecte-se ao banco de destino ou "
          "escolha o dialeto dele (--dialeto postgresql, mysql, sqlite, firebird ou sqlserver).") {}

TClasseTipo ClassificarTipo(std::string_view TipoCampo) {
    TClasseTipo t;
    if (isTextType(TipoCampo)) t.Familia = TClasseTipo::Texto;
    else if (IsIntegerType(TipoCampo)) t.Familia = TClasseTipo::Inteiro;
    else if (IsNumericType(TipoCampo)) t.Familia = TClasseTipo::Decimal;
    else if (IsDateTimeType(TipoCampo)) {
        const bool data = !IgualMaiusculo(TipoCampo, "TIME");
        const bool hora = !IgualMaiusculo(TipoCampo, "DATE");
        t.Familia = data && hora ? TClasseTipo::DataHora : data ? TClasseTipo::Data : TClasseTipo::Hora;
    } else if (IsBooleanType(TipoCampo)) {
        t.Familia = TClasseTipo::Booleano;
        t.Bit = IgualMaiusculo(TipoCampo, "BIT");
    }
    return t;
}

void ValorGeradoEm(TValorGerado& v, std::string_view Valor, const TClasseTipo& Tipo) {
    v.Tipo = TTipoValor::Nulo;
    v.Texto.clear();
    if (Valor.empty()) return;
    auto texto = [&] {
        v.Tipo = TTipoValor::Texto;
        v.Texto.assign(Valor);
    };
    if (Tipo.Familia == TClasseTipo::Texto || Tipo.Familia == TClasseTipo::Outro) return texto();

    if (Tipo.Familia == TClasseTipo::Inteiro) {
        int64_t i = 0;
        if (TryStrToInt(Valor, i)) {
            char buf[24];
            const auto r = std::to_chars(buf, buf + sizeof buf, i);
            v.Tipo = TTipoValor::Inteiro;
            v.Texto.assign(buf, r.ptr);
        }
        return;
    }

    const TFormatSettings& fs = FormatSettings();
    if (Tipo.Familia == TClasseTipo::Decimal) {
        double d = 0;
        std::string& out = v.Texto;
        out.assign(SemBrancos(Valor));
        if (!TryStrToFloat(out, d)) {
            // "12.5" where the locale writes "12,5": a single point and no comma can only
            // be the decimal point, since numbers are read without thousands separators.
            const size_t ponto = out.find('.');
            if (fs.DecimalSeparator == '.' || ponto == std::string::npos || out.find('.', ponto + 1) != std::string::npos ||
                out.find(fs.DecimalSeparator) != std::string::npos ||
                (out[ponto] = fs.DecimalSeparator, !TryStrToFloat(out, d))) {
                out.clear();
                return;
            }
        }
        if (!std::isfinite(d)) {
            out.clear();
            return;
        }
        bool ponto = false, expoente = false;
        for (char& c : out) {
            if (c == fs.DecimalSeparator) c = '.';
            if (c == '.') ponto = true;
            if (c == 'e' || c == 'E') expoente = true;
        }
        if (!ponto && !expoente) out += ".0";
        v.Tipo = TTipoValor::Decimal;
        return;
    }

    if (Tipo.Familia == TClasseTipo::Data || Tipo.Familia == TClasseTipo::Hora || Tipo.Familia == TClasseTipo::DataHora) {
        TMomento m;
        if (!LerDataHora(Valor, fs, m)) return texto();
        const bool data = Tipo.Familia != TClasseTipo::Hora;
        const bool hora = Tipo.Familia != TClasseTipo::Data;
        std::string& out = v.Texto;
        if (data) {
            Acrescentar2(out, m.ano / 100);
            Acrescentar2(out, m.ano % 100);
            out.push_back('-');
            Acrescentar2(out, m.mes);
            out.push_back('-');
            Acrescentar2(out, m.dia);
        }
        if (data && hora) out.push_back(' ');
        if (hora) {
            Acrescentar2(out, m.hora);
            out.push_back(':');
            Acrescentar2(out, m.minuto);
            out.push_back(':');
            Acrescentar2(out, m.segundo);
        }
        v.Tipo = data && hora ? TTipoValor::DataHora : data ? TTipoValor::Data : TTipoValor::Hora;
        return;
    }

    if (Tipo.Familia == TClasseTipo::Booleano) {
        const int b = LerBooleano(Valor);
        if (b < 0) return texto();
        v.Tipo = TTipoValor::Booleano;
        v.Texto.assign(b ? "1" : "0");
        return;
    }

    texto();
}

TValorGerado ValorGerado(std::string_view Valor, const TClasseTipo& Tipo) {
    TValorGerado v;
    ValorGeradoEm(v, Valor, Tipo);
    return v;
}

TValorGerado ValorGerado(std::string_view Valor, std::string_view TipoCampo) {
    return ValorGerado(Valor, ClassificarTipo(TipoCampo));
}

namespace {

void AcrescentarBooleano(std::string& saida, bool b, bool bit, TDialetoSQL Dialeto) {
    if (Dialeto == TDialetoSQL::PostgreSQL) saida.append(bit ? (b ? "B'1'" : "B'0'") : (b ? "TRUE" : "FALSE"));
    else if (Dialeto == TDialetoSQL::Firebird && !bit) saida.append(b ? "TRUE" : "FALSE");
    else saida.push_back(b ? '1' : '0');
}

// The typed value's literal; `comoDigitado` is the integer as it was typed.
void AcrescentarTipado(std::string& saida, const TValorGerado& v, std::string_view comoDigitado, bool bit,
                       TDialetoSQL Dialeto) {
    switch (v.Tipo) {
        case TTipoValor::Nulo: saida.append("NULL"); return;
        case TTipoValor::Texto: AcrescentarTextoQuotado(saida, v.Texto, Dialeto); return;
        case TTipoValor::Inteiro: saida.append(comoDigitado); return;
        case TTipoValor::Decimal: saida.append(v.Texto); return;
        case TTipoValor::Data:
        case TTipoValor::Hora:
        case TTipoValor::DataHora: saida.push_back('\''); saida.append(v.Texto).push_back('\''); return;
        case TTipoValor::Booleano: AcrescentarBooleano(saida, v.Texto == "1", bit, Dialeto); return;
    }
    saida.append("NULL");
}

}  // namespace

void AcrescentarValorSQL(std::string& saida, std::string_view Valor, const TClasseTipo& Tipo, TDialetoSQL Dialeto) {
    // Texts, the most common case, go straight to their literal.
    if (Tipo.Familia == TClasseTipo::Texto || Tipo.Familia == TClasseTipo::Outro) {
        if (Valor.empty()) saida.append("NULL");
        else AcrescentarTextoQuotado(saida, Valor, Dialeto);
        return;
    }
    // One typed value per thread, its text's storage kept from value to value.
    thread_local TValorGerado v;
    ValorGeradoEm(v, Valor, Tipo);
    // An integer as typed: the server reads the same number.
    AcrescentarTipado(saida, v, Valor, Tipo.Bit, Dialeto);
}

std::string FormatarValorSQL(std::string_view Valor, const TClasseTipo& Tipo, TDialetoSQL Dialeto) {
    std::string saida;
    AcrescentarValorSQL(saida, Valor, Tipo, Dialeto);
    return saida;
}

std::string FormatarValorSQL(std::string_view Valor, std::string_view TipoCampo, TDialetoSQL Dialeto) {
    return FormatarValorSQL(Valor, ClassificarTipo(TipoCampo), Dialeto);
}

void AcrescentarLiteralDoValor(std::string& saida, const TValorGerado& v, const TClasseTipo& Tipo, TDialetoSQL Dialeto) {
    AcrescentarTipado(saida, v, v.Texto, Tipo.Bit, Dialeto);
}

std::string LiteralDoValor(const TValorGerado& v, std::string_view TipoCampo, TDialetoSQL Dialeto) {
    std::string saida;
    AcrescentarTipado(saida, v, v.Texto, IgualMaiusculo(TipoCampo, "BIT"), Dialeto);
    return saida;
}

TValorGerado ValorCanonico(std::string_view Texto, std::string_view TipoCampo) {
    TValorGerado v;
    v.Texto.assign(Texto);
    v.Tipo = TTipoValor::Texto;
    auto digitos = [](std::string_view s, size_t de, size_t ate) {
        for (size_t i = de; i < ate; ++i)
            if (s[i] < '0' || s[i] > '9') return false;
        return true;
    };
    const auto data = [&](std::string_view s) {
        return s.size() >= 10 && digitos(s, 0, 4) && s[4] == '-' && digitos(s, 5, 7) && s[7] == '-' && digitos(s, 8, 10);
    };
    const auto hora = [&](std::string_view s) {
        return s.size() >= 8 && digitos(s, 0, 2) && s[2] == ':' && digitos(s, 3, 5) && s[5] == ':' && digitos(s, 6, 8);
    };
    if (isTextType(TipoCampo)) return v;
    if (IsIntegerType(TipoCampo)) {
        int64_t i = 0;
        if (TryStrToInt(Texto, i)) {
            v.Tipo = TTipoValor::Inteiro;
            v.Texto = std::to_string(i);
        }
        return v;
    }
    if (IsNumericType(TipoCampo)) {
        const std::string_view t = SemBrancos(Texto);
        bool ok = !t.empty();
        bool ponto = false;
        for (size_t i = 0; i < t.size() && ok; ++i) {
            const char c = t[i];
            if (c == '.' && !ponto) ponto = true;
            else if (!((c >= '0' && c <= '9') || ((c == '-' || c == '+') && i == 0) || c == 'e' || c == 'E')) ok = false;
        }
        if (ok) {
            v.Tipo = TTipoValor::Decimal;
            v.Texto.assign(t);
        }
        return v;
    }
    if (IsDateTimeType(TipoCampo)) {
        if (IgualMaiusculo(TipoCampo, "DATE")) {
            if (data(Texto)) {
                v.Tipo = TTipoValor::Data;
                v.Texto.assign(Texto.substr(0, 10));
            }
        } else if (IgualMaiusculo(TipoCampo, "TIME")) {
            if (hora(Texto)) {
                v.Tipo = TTipoValor::Hora;
                v.Texto.assign(Texto.substr(0, 8));
            }
        } else if (data(Texto)) {
            v.Tipo = TTipoValor::DataHora;
            const std::string_view resto = Texto.size() > 11 ? Texto.substr(11) : std::string_view();
            v.Texto.assign(Texto.substr(0, 10));
            v.Texto += ' ';
            v.Texto += hora(resto) ? std::string(resto.substr(0, 8)) : std::string("00:00:00");
        }
        return v;
    }
    if (IsBooleanType(TipoCampo)) {
        const int b = LerBooleano(Texto);
        if (b >= 0 || IgualMaiusculo(Texto, "T") || IgualMaiusculo(Texto, "F")) {
            v.Tipo = TTipoValor::Booleano;
            v.Texto = (b == 1 || IgualMaiusculo(Texto, "T")) ? "1" : "0";
        }
    }
    return v;
}

std::string ChaveUnica(const TValorGerado& v) {
    if (v.Tipo == TTipoValor::Nulo) return {};
    std::string chave(1, static_cast<char>('A' + static_cast<int>(v.Tipo)));
    switch (v.Tipo) {
        case TTipoValor::Texto: {
            bool ascii = true;
            for (const char c : v.Texto) ascii &= static_cast<unsigned char>(c) < 0x80;
            size_t inicio = chave.size();
            if (ascii) {
                chave += v.Texto;
                for (size_t i = inicio; i < chave.size(); ++i)
                    if (chave[i] >= 'A' && chave[i] <= 'Z') chave[i] = static_cast<char>(chave[i] - 'A' + 'a');
            } else {
                chave += RemoveAcento(AnsiLowerCase(v.Texto));
            }
            while (chave.size() > inicio && chave.back() == ' ') chave.pop_back();
            break;
        }
        case TTipoValor::Decimal: {
            std::string_view t = v.Texto;
            if (!t.empty() && t.front() == '+') t.remove_prefix(1);
            if (t.find_first_of("eE") == std::string_view::npos && t.find('.') != std::string_view::npos) {
                while (!t.empty() && t.back() == '0') t.remove_suffix(1);
                if (!t.empty() && t.back() == '.') t.remove_suffix(1);
            }
            if (t == "-0") t = "0";
            chave += t;
            break;
        }
        default: chave += v.Texto; break;
    }
    return chave;
}

bool IsPalavraReservada(std::string_view Nome, TDialetoSQL Dialeto) {
    const std::string maiusculo = UpperCase(Nome);
    const auto& lista = Reservadas(Dialeto);
    return std::binary_search(lista.begin(), lista.end(), std::string_view(maiusculo));
}

std::string QuotarIdentificador(std::string_view Nome, TDialetoSQL Dialeto) {
    if (IdentificadorSimples(Nome, Dialeto) && !IsPalavraReservada(Nome, Dialeto))
        return std::string(Nome);
    char abre = '"', fecha = '"';
    if (Dialeto == TDialetoSQL::MySQL) abre = fecha = '`';
    else if (Dialeto == TDialetoSQL::SQLServer) {
        abre = '[';
        fecha = ']';
    }
    std::string out;
    out.reserve(Nome.size() + 2);
    out.push_back(abre);
    for (const char c : Nome) {
        if (c == fecha) out.push_back(c);
        out.push_back(c);
    }
    out.push_back(fecha);
    return out;
}

}  // namespace tessarine
