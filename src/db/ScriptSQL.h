#pragma once
// The script runner: one splitter that cuts a script into statements, and the
// execution of all of them in one transaction.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/sql/Dialeto.h"

class QSqlDatabase;
class QSqlError;

namespace tessarine {

struct TComandoScript {
    std::string Texto;  // the statement without its ";" and without comments before it
    int Linha = 0;      // line of the script (from 1) where the statement starts
};

// Cuts `script` at ";" outside '...' strings ('' escapes; backslash escapes for MySQL
// and PostgreSQL E'...'), "..." identifiers (strings in MySQL), `...` identifiers
// (MySQL, SQLite), [...] identifiers (SQLite, SQL Server), PostgreSQL $tag$...$tag$
// strings, -- and /* */ comments (and # for MySQL; nested /* */ for PostgreSQL).
// Statements that hold nothing but blanks and comments are dropped. An unterminated
// string, identifier or comment throws EErroScript naming its line, before anything
// could have been run.
std::vector<TComandoScript> DividirScript(std::string_view script, TDialetoSQL dialeto);

// Called before statement `atual` (1..total) runs, and once more with atual == total
// after the commit. Returning false cancels: everything is rolled back.
using TProgressoScript = std::function<bool(std::size_t atual, std::size_t total)>;

struct TResultadoScript {
    std::size_t Comandos = 0;       // statements executed and committed
    bool Transacional = false;      // the whole script ran in one transaction
};

// Runs every statement of `script` on `db`, in one transaction when the driver
// supports transactions, and commits at the end. On the first failing statement
// (or a cancel, or a failing commit) everything is rolled back and EErroScript is
// thrown, naming the statement number, its first line and the server's message.
// Success is returned only after the commit.
TResultadoScript ExecutarScriptSQL(QSqlDatabase& db, std::string_view script, TDialetoSQL dialeto,
                                   const TProgressoScript& progresso = {});

// The server's own message of a Qt SQL error, on one line, with its error code.
std::string MensagemServidor(const QSqlError& erro);

}  // namespace tessarine
