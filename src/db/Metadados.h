#pragma once
// Catalog queries per server: tables and views, columns, primary keys.
#include <QSqlDatabase>

#include "db/DataModule.h"

namespace tessarine::metadados {

// Tables and views without system objects, by name.
TStringList Tabelas(QSqlDatabase& db, TDialetoSQL dialeto);
// The table's columns in column order, PRIMARY_KEY filled. Throws EErroBanco when the
// table does not exist or the catalog query fails.
TListaColunas Colunas(QSqlDatabase& db, TDialetoSQL dialeto, const std::string& tabela);
// The primary-key columns in key order (empty without a primary key).
TStringList ChavePrimaria(QSqlDatabase& db, TDialetoSQL dialeto, const std::string& tabela);

// The name under which the server stores the table: as given, or folded the way an
// unquoted name would be (lower case on PostgreSQL, upper case on Firebird). Throws
// EErroBanco when there is no such table.
std::string NomeArmazenado(QSqlDatabase& db, TDialetoSQL dialeto, const std::string& tabela);

}  // namespace tessarine::metadados
