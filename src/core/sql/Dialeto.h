#pragma once
// The SQL dialect of the connected server. Scripts are written for it: identifier
// quoting, Boolean and string literals. Without a connection the generic form is used.
namespace tessarine {

enum class TDialetoSQL {
    Generico,    // no connection: the plain described form
    SQLite,
    PostgreSQL,
    MySQL,       // MySQL and MariaDB
    Firebird,    // Firebird and InterBase
    SQLServer,
    ODBC,        // an unknown server behind ODBC: standard SQL
};

}  // namespace tessarine
