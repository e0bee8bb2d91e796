#pragma once
// The ODBC catalog functions (SQLPrimaryKeys, SQLForeignKeys, SQLStatistics) on the
// connection handle of Qt's ODBC driver, for the keys Qt's own metadata does not give.
#include <string>
#include <vector>

#include <QSqlDatabase>

#include "core/fill/Esquema.h"

namespace tessarine::odbc {

// Whether the connection is an open ODBC connection whose handle can be reached.
bool TemCatalogo(QSqlDatabase& db);

// The primary-key columns in key order (SQLPrimaryKeys' KEY_SEQ).
std::vector<std::string> ChavePrimaria(QSqlDatabase& db, const std::string& tabela);

// Fills the table's primary key (in key order), unique indexes other than the primary
// key and foreign keys from the driver's catalog. Keys the driver does not report stay
// empty. Throws EErroBanco when a catalog function fails.
void LerChaves(QSqlDatabase& db, TTabelaEsquema& tabela);

// The columns of `consulta`'s result that the driver describes as auto-incrementing
// (SQL_DESC_AUTO_UNIQUE_VALUE). Empty when it marks none or cannot run the query.
std::vector<std::string> AutoIncremento(QSqlDatabase& db, const std::string& consulta);

// The server's product name as the driver reports it (SQL_DBMS_NAME): "SQLite",
// "Microsoft SQL Server", ...; "" when unknown.
std::string NomeSGBD(QSqlDatabase& db);

}  // namespace tessarine::odbc
