#pragma once
// The dialect a generated script is written for: its name, the header line that states
// it, and the first statements that make the server's own client read the script's
// texts the way they were written.
#include <optional>
#include <string>
#include <string_view>

#include "core/sql/Dialeto.h"

namespace tessarine {

// As scripts and messages write it: "genérico", "SQLite", "PostgreSQL", "MySQL",
// "Firebird", "SQL Server", "ODBC".
std::string NomeDialeto(TDialetoSQL d);
// The value of --dialeto: generico (or genérico), sqlite, postgresql (pg), mysql
// (mariadb), firebird (fb), sqlserver (mssql), odbc; upper or lower case.
std::optional<TDialetoSQL> DialetoPorNome(std::string_view nome);
// "generico, sqlite, postgresql, mysql, firebird, sqlserver, odbc"
extern const char* const NomesDialetoOpcao;

// Whether a backslash escapes the next character inside the quoted texts of a script
// written for the dialect: MySQL only (its literals double every backslash).
inline bool BarraEscapaNoDialeto(TDialetoSQL d) { return d == TDialetoSQL::MySQL; }

// MySQL/MariaDB: the session reads backslashes as ordinary characters (adds
// NO_BACKSLASH_ESCAPES to sql_mode), or as escapes (removes it).
extern const char* const SqlModeBarraComum;
extern const char* const SqlModeBarraEscapa;

// The first lines of a generated script, each ending in CR LF:
//   "-- Tessarine: script SQL, dialeto <NomeDialeto> (...)"
// then the statements that pin the session's string-literal rules to the dialect's:
//   generic     /*!40101 <SqlModeBarraComum> */;  (run by MySQL/MariaDB only, a comment
//               elsewhere)
//   PostgreSQL  SET standard_conforming_strings = on;
//   MySQL       <SqlModeBarraEscapa>;
// (no statement for the others, whose literals never take backslash escapes).
std::string CabecalhoScript(TDialetoSQL d);
// SQLite: the script's statements in one transaction of its own, as the sqlite3 client
// needs to run them fast and all or nothing: "BEGIN;" after the header and "COMMIT;" at
// the end (CR LF after each); empty for the other dialects. Tessarine's runner leaves
// them out and runs the script in its own transaction.
std::string InicioTransacaoScript(TDialetoSQL d);
std::string FimTransacaoScript(TDialetoSQL d);

// The dialect stated by such a header as the first line of `script` (after an optional
// byte-order mark and blank lines); nothing when there is none.
std::optional<TDialetoSQL> DialetoDoCabecalho(std::string_view script);

}  // namespace tessarine
