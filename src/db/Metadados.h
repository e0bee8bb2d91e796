#pragma once
// Catalog queries per server: tables and views, columns, primary keys.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <initializer_list>

#include "db/DataModule.h"

namespace tessarine::metadados {

// Helpers of the catalog queries.
// A catalog value as UTF-8 text (byte arrays as they are; NULL as empty).
std::string Texto(const QVariant& v);
// The text without the blanks around it (Firebird pads its catalog names).
std::string Aparado(std::string s);
// Runs a catalog query, with its values bound in order; throws EErroBanco with the
// server's message on failure.
QSqlQuery Consultar(QSqlDatabase& db, const char* sql, std::initializer_list<QVariant> valores = {});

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
