#pragma once
// The script runner: the execution of every statement of a script in one transaction,
// with the session's string-literal rules pinned to the script's. The splitter itself
// lives in the core (core/sql/DivisorScript.h).
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/sql/Dialeto.h"
#include "core/sql/DivisorScript.h"

class QSqlDatabase;
class QSqlError;

namespace tessarine {

// Called before statement `atual` (1..total) runs, and once more with atual == total
// after the commit. Returning false cancels: everything is rolled back.
using TProgressoScript = std::function<bool(std::size_t atual, std::size_t total)>;

struct TResultadoScript {
    std::size_t Comandos = 0;       // statements executed and committed
    bool Transacional = false;      // the whole script ran in one transaction
};

// Runs every statement of `script` on `db`, whose server speaks `dialeto`, in one
// transaction when the driver supports transactions, and commits at the end.
// Before anything runs (EErroScript naming the statement, nothing executed):
//  - the script's dialect is the one its header states (CabecalhoScript.h), else the
//    server's; a script whose texts take backslash escapes (MySQL) is refused on any
//    other server;
//  - the script is split with the server's lexical rules and the script's backslash rule;
//  - a statement that controls the transaction (BEGIN, COMMIT, ROLLBACK, SAVEPOINT,
//    SET autocommit, ...) is refused: the script runs in one transaction of its own;
//  - on MySQL/MariaDB, a statement after which the server commits on its own (CREATE,
//    ALTER, DROP, TRUNCATE, RENAME, GRANT, LOCK TABLES, ...) is refused in a script of
//    more than one statement, since the script could then not be undone as a whole (a
//    script of that one statement runs: it is all or nothing by itself).
// The session reads backslashes as the script was written (MySQL/MariaDB: sql_mode's
// NO_BACKSLASH_ESCAPES added for a script without escapes, removed for a MySQL one;
// PostgreSQL: standard_conforming_strings on); the previous setting comes back at the
// end. A statement that changes that rule makes the script fail.
// On the first failing statement (or a cancel, or a failing commit) everything is
// rolled back and EErroScript is thrown, naming the statement number, its first line
// and the server's message. Success is returned only after the commit.
TResultadoScript ExecutarScriptSQL(QSqlDatabase& db, std::string_view script, TDialetoSQL dialeto,
                                   const TProgressoScript& progresso = {});

// The same for a script that arrives in pieces, each made of whole statements (as the
// final script generator emits them): `produtor` hands every piece to the function it
// is given, and each piece is checked and executed before the next one is made, so a
// script of any length runs in flat memory, still in one transaction. A check that
// refuses a later piece rolls back what ran before it. Progress counts statements with
// an unknown total (0) until the end.
using TProdutorScript = std::function<void(const std::function<void(std::string_view)>& receber)>;
TResultadoScript ExecutarScriptSQLEmPartes(QSqlDatabase& db, const TProdutorScript& produtor, TDialetoSQL dialeto,
                                           const TProgressoScript& progresso = {});

// The same for a script read from a file or a pipe: `ler` fills up to `maximo` bytes at
// `destino` and returns how many, 0 only at the end (it throws a std::exception with
// the reason, in Portuguese, when the file cannot be read); `maximo` is never below
// kMenorLeitura, so that a reader may hold back a character cut by a block's end. The script is read in a buffer of
// `bloco` bytes, split, checked and executed a buffer at a time, in one transaction, so
// that a script of any size runs in flat memory; a byte-order mark at its start is
// skipped. A statement longer than the buffer enlarges it, up to kMaiorComandoScript.
// A script that fits in one buffer behaves as ExecutarScriptSQL (every statement checked
// before any runs, progress with the total); a longer one is checked a buffer at a time,
// with progress counting statements with an unknown total (0), and a check that refuses
// a later statement rolls back everything before it.
using TLeitorScript = std::function<std::size_t(char* destino, std::size_t maximo)>;
constexpr std::size_t kMenorLeitura = 16;
constexpr std::size_t kBlocoScript = std::size_t(4) << 20;
constexpr std::size_t kMaiorComandoScript = std::size_t(512) << 20;
TResultadoScript ExecutarScriptSQLDeFluxo(QSqlDatabase& db, const TLeitorScript& ler, TDialetoSQL dialeto,
                                          const TProgressoScript& progresso = {}, std::size_t bloco = kBlocoScript);

// The server's own message of a Qt SQL error, on one line, with its error code.
std::string MensagemServidor(const QSqlError& erro);

// The same message led by a Portuguese sentence when the reason is a usual one (the
// connection lost, a table or column that does not exist, a key or NOT NULL violated, no
// permission, the database locked): "a tabela não existe no banco (...). Detalhe: no such
// table: x". Other messages are returned as MensagemServidor gives them.
std::string ExplicarErroServidor(const QSqlError& erro);

// Text shown inside a message: NUL as \0 and the other control characters (tab, line
// feed and carriage return kept) as \xNN, so that nothing cuts or garbles the message.
std::string TextoParaMensagem(std::string_view texto);

}  // namespace tessarine
