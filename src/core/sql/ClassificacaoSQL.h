#pragma once
// What a single statement does, as far as running scripts and reference queries safely
// needs to know: does it control the transaction, does MySQL commit implicitly for it,
// is it a query that only reads.
#include <string>
#include <string_view>

#include "core/sql/LexicoSQL.h"

namespace tessarine {

// The transaction control a statement (one statement of DividirScript) performs, named
// as the user would write it: "BEGIN", "START TRANSACTION", "COMMIT", "ROLLBACK",
// "SAVEPOINT", "RELEASE", "END", "ABORT", "SET TRANSACTION", "SET autocommit",
// "PREPARE TRANSACTION", "XA", "SAVE TRANSACTION"; empty for any other statement.
// MariaDB's BEGIN NOT ATOMIC (a compound statement) is no transaction control.
std::string ControleDeTransacao(std::string_view comando, const TRegrasLexicas& regras);

// Whether a statement only opens or only commits a transaction, in its plainest forms:
// BEGIN [TRANSACTION | WORK], BEGIN DEFERRED | IMMEDIATE | EXCLUSIVE [TRANSACTION] (SQLite),
// START TRANSACTION opens; COMMIT [TRANSACTION | WORK], END [TRANSACTION] commits. A script
// framed by one of each (as the sqlite3 client needs to run it in one transaction) runs
// as it would without them.
enum class TMolduraTransacao { Nenhuma, Abre, Fecha };
TMolduraTransacao MolduraDeTransacao(std::string_view comando, const TRegrasLexicas& regras);

// For a MySQL/MariaDB statement after which the server commits on its own (definition
// of objects, privileges, table locks, table maintenance): its first word(s), as in
// "CREATE", "LOCK TABLES"; empty otherwise. CREATE/DROP TEMPORARY TABLE commit nothing.
// `regras`: MySQL's, with the session's backslash rule.
std::string CommitImplicitoMySQL(std::string_view comando, const TRegrasLexicas& regras);

// Empty when `consulta` is one statement that only reads: it starts with SELECT or WITH
// (after any "("), writes nothing into a table, file or variable (no INTO), holds no
// data-modifying part (INSERT, UPDATE, DELETE or MERGE right after "(" or ")", as in
// WITH x AS (DELETE ...) or WITH ... ) DELETE), and calls none of the functions that
// change sequences or reach outside the transaction (NEXTVAL, SETVAL, GEN_ID, NEXT VALUE
// FOR, DBLINK..., LO_..., SET_CONFIG, ...). Otherwise the reason, in Portuguese, to
// follow "a consulta ...". For MySQL and PostgreSQL the text is read both with and
// without backslash escapes, so that no server mode can hide a part of it.
std::string MotivoConsultaNaoSomenteLeitura(std::string_view consulta, TDialetoSQL dialeto);

}  // namespace tessarine
