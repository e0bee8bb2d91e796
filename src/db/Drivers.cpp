#include "db/Drivers.h"

#include <algorithm>
#include <array>

namespace tessarine {
namespace {

using D = TDialetoSQL;
constexpr std::array<TInfoDriver, 15> kDrivers{{
    {"ADS", "", D::Generico, "Advantage Database Server"},
    {"ASA", "", D::Generico, "SQL Anywhere"},
    {"DB2", "", D::Generico, "IBM Db2"},
    {"DS", "", D::Generico, "DataSnap"},
    {"FB", "QIBASE", D::Firebird, "Firebird"},
    {"IB", "QIBASE", D::Firebird, "InterBase"},
    {"IBLite", "QIBASE", D::Firebird, "InterBase Lite"},
    {"Ifx", "", D::Generico, "Informix"},
    {"Mongo", "", D::Generico, "MongoDB"},
    {"MSSQL", "QODBC", D::SQLServer, "SQL Server"},
    {"MySQL", "QMYSQL", D::MySQL, "MySQL / MariaDB"},
    {"ODBC", "QODBC", D::ODBC, "ODBC"},
    {"Ora", "", D::Generico, "Oracle"},
    {"PG", "QPSQL", D::PostgreSQL, "PostgreSQL"},
    {"SQlite", "QSQLITE", D::SQLite, "SQLite"},
}};

// Words that are reserved in standard SQL or in one of the servers we write for.
// Quoting a word that did not need it is harmless; missing one breaks the statement.
constexpr std::string_view kReservadas[] = {
    "ADD", "ALL", "ALTER", "ANALYZE", "AND", "ANY", "ARRAY", "AS", "ASC", "ASYMMETRIC", "AUTHORIZATION",
    "BEGIN", "BETWEEN", "BIGINT", "BINARY", "BLOB", "BOTH", "BY", "CALL", "CASCADE", "CASE", "CAST",
    "CHAR", "CHARACTER", "CHECK", "COLLATE", "COLUMN", "COMMIT", "CONDITION", "CONSTRAINT", "CONTINUE",
    "CONVERT", "CREATE", "CROSS", "CURRENT", "CURRENT_DATE", "CURRENT_ROLE", "CURRENT_TIME",
    "CURRENT_TIMESTAMP", "CURRENT_USER", "CURSOR", "DATABASE", "DATABASES", "DATE", "DAY", "DEC",
    "DECIMAL", "DECLARE", "DEFAULT", "DEFERRABLE", "DELETE", "DESC", "DESCRIBE", "DISTINCT", "DIV", "DO",
    "DOUBLE", "DROP", "EACH", "ELSE", "ELSEIF", "END", "ESCAPE", "EXCEPT", "EXISTS", "EXIT", "EXPLAIN",
    "FALSE", "FETCH", "FILTER", "FLOAT", "FOR", "FOREIGN", "FREEZE", "FROM", "FULL", "FUNCTION", "GLOBAL",
    "GRANT", "GROUP", "GROUPS", "HAVING", "HOUR", "IDENTITY", "IF", "ILIKE", "IN", "INDEX", "INNER",
    "INOUT", "INSERT", "INT", "INTEGER", "INTERSECT", "INTERVAL", "INTO", "IS", "ISNULL", "JOIN", "KEY",
    "KEYS", "KILL", "LATERAL", "LEADING", "LEAVE", "LEFT", "LIKE", "LIMIT", "LINES", "LOAD", "LOCAL",
    "LOCALTIME", "LOCALTIMESTAMP", "LOCK", "LONG", "LOOP", "MATCH", "MERGE", "MINUTE", "MOD", "MONTH",
    "NATURAL", "NOT", "NOTNULL", "NULL", "NUMERIC", "OF", "OFFSET", "ON", "ONLY", "OPEN", "OPTION",
    "OR", "ORDER", "OUT", "OUTER", "OVER", "OVERLAPS", "PARTITION", "PLACING", "POSITION", "PRECISION",
    "PRIMARY", "PROCEDURE", "RANGE", "READ", "REAL", "RECURSIVE", "REFERENCES", "REGEXP", "RELEASE",
    "RENAME", "REPEAT", "REPLACE", "RESTRICT", "RETURN", "RETURNING", "REVOKE", "RIGHT", "RLIKE",
    "ROLLBACK", "ROW", "ROWS", "SCHEMA", "SECOND", "SELECT", "SESSION_USER", "SET", "SHOW", "SIMILAR",
    "SMALLINT", "SOME", "SQL", "START", "SYMMETRIC", "SYSTEM", "SYSTEM_USER", "TABLE", "TABLESAMPLE",
    "THEN", "TIME", "TIMESTAMP", "TO", "TOP", "TRAILING", "TRIGGER", "TRUE", "TRUNCATE", "UNION",
    "UNIQUE", "UNLOCK", "UPDATE", "USAGE", "USE", "USER", "USING", "VALUE", "VALUES", "VARCHAR",
    "VARIADIC", "VARYING", "VERBOSE", "VIEW", "WHEN", "WHERE", "WHILE", "WINDOW", "WITH", "WRITE",
    "XOR", "YEAR",
};

bool Reservada(const std::string& nome) {
    std::string m = nome;
    for (char& c : m)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return std::binary_search(std::begin(kReservadas), std::end(kReservadas), std::string_view(m));
}

bool IdentificadorSimples(const std::string& nome, TDialetoSQL dialeto) {
    if (nome.empty()) return false;
    const char p = nome[0];
    if (!((p >= 'a' && p <= 'z') || (p >= 'A' && p <= 'Z') || p == '_')) return false;
    for (char c : nome) {
        const bool minuscula = c >= 'a' && c <= 'z';
        const bool maiuscula = c >= 'A' && c <= 'Z';
        if (!(minuscula || maiuscula || (c >= '0' && c <= '9') || c == '_')) return false;
        if (dialeto == TDialetoSQL::PostgreSQL && maiuscula) return false;
        if (dialeto == TDialetoSQL::Firebird && minuscula) return false;
    }
    return !Reservada(nome);
}

std::string ValorConexao(const std::string& v) {
    if (v.find_first_of(";{}=[](),? \t") == std::string::npos) return v;
    std::string r = "{";
    for (char c : v) {
        r.push_back(c);
        if (c == '}') r.push_back('}');
    }
    r.push_back('}');
    return r;
}

}  // namespace

std::span<const TInfoDriver> DriversConhecidos() { return kDrivers; }

const TInfoDriver* InfoDriver(std::string_view id) {
    for (const auto& d : kDrivers)
        if (d.ID == id) return &d;
    return nullptr;
}

std::string StringConexaoMSSQL(const std::string& servidor, const std::string& porta, const std::string& banco,
                               const std::string& usuario, const std::string& senha) {
    std::string s = "DRIVER={FreeTDS};SERVER=" + ValorConexao(servidor.empty() ? "localhost" : servidor);
    s += ";PORT=" + ValorConexao(porta.empty() ? "1433" : porta);
    if (!banco.empty()) s += ";DATABASE=" + ValorConexao(banco);
    if (!usuario.empty()) s += ";UID=" + ValorConexao(usuario);
    if (!senha.empty()) s += ";PWD=" + ValorConexao(senha);
    s += ";TDS_Version=7.4;ClientCharset=UTF-8";
    return s;
}

std::string CitarIdentificador(const std::string& nome, TDialetoSQL dialeto) {
    if (IdentificadorSimples(nome, dialeto)) return nome;
    char abre = '"', fecha = '"';
    if (dialeto == TDialetoSQL::MySQL) abre = fecha = '`';
    else if (dialeto == TDialetoSQL::SQLServer) abre = '[', fecha = ']';
    std::string r(1, abre);
    for (char c : nome) {
        r.push_back(c);
        if (c == fecha) r.push_back(c);
    }
    r.push_back(fecha);
    return r;
}

}  // namespace tessarine
