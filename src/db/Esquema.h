#pragma once
// Reads a database schema for the whole-database fill: tables, columns with their
// normalised types, primary, unique and foreign keys, identity and computed columns.
#include <string>
#include <vector>

#include <QSqlDatabase>

#include "core/fill/Esquema.h"
#include "core/sql/Dialeto.h"

namespace tessarine {

// The listed tables, or every user table (no views, no system or temporary tables)
// when the list is empty, ordered by name. A listed name is matched as the server
// stores it, or folded as an unquoted name would be (lower case on PostgreSQL, upper
// case on Firebird; any letter case on SQLite, MySQL and ODBC). Every name in the
// result is the one the server stores.
//
// SQLite, PostgreSQL, MySQL/MariaDB and Firebird are read from their catalogs. ODBC
// connections (and SQL Server, reached through ODBC) are read through the driver's
// catalog functions: columns, primary key, foreign keys, unique indexes, and the
// identity columns the driver marks as auto-incrementing.
//
// Throws EErroBanco (without a prefix) when a listed table does not exist or a
// catalog query fails.
TEsquema LerEsquema(QSqlDatabase& db, TDialetoSQL dialeto, const std::vector<std::string>& tabelas = {});

}  // namespace tessarine
