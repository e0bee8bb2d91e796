#pragma once
// The script splitter: cuts a script into the statements its server's own client would
// send, one at a time.
#include <string>
#include <string_view>
#include <vector>

#include "core/sql/Dialeto.h"
#include "core/sql/LexicoSQL.h"

namespace tessarine {

struct TComandoScript {
    std::string Texto;  // the statement without its terminator and without comments
    int Linha = 0;      // line of the script (from 1) where the statement starts
};

// Cuts `script` at its terminator (";") outside quoted text, quoted identifiers and
// comments, following the lexical rules of `regras` (LexicoSQL.h):
//  - Comments are left out of the statements. Each one becomes a single blank, or "/**/"
//    where a blank would turn what precedes it into a comment (MySQL's "--" followed by
//    a blank), so dropping a comment never joins or changes tokens. MySQL's /*! */ and
//    /*+ */ carry code and stay; what is inside /*! */ is read like the rest of the
//    statement (its ";" end nothing).
//  - MySQL: a "DELIMITER xx" line at the start of a statement sets the terminator to
//    "xx" (the line itself is no statement), as the mysql client does.
//  - Firebird: the statement "SET TERM xx" sets the terminator to "xx", as isql does.
//  - With ";" as terminator, the BEGIN ... END body of CREATE/ALTER TRIGGER, PROCEDURE,
//    FUNCTION (and EVENT, MariaDB's BEGIN NOT ATOMIC, Firebird's PACKAGE, RECREATE and
//    EXECUTE BLOCK with the declarations before the body) stays in one statement:
//    BEGIN and CASE open a level, END closes one (END IF, END LOOP, END WHILE,
//    END REPEAT and END FOR close nothing).
// Statements that hold nothing but blanks and comments are dropped. An unterminated
// quoted run or comment, an empty DELIMITER or SET TERM throw EScriptInvalido naming
// the line, before anything could have been run.
std::vector<TComandoScript> DividirScript(std::string_view script, const TRegrasLexicas& regras);
// With the server's default rules (RegrasPadrao).
std::vector<TComandoScript> DividirScript(std::string_view script, TDialetoSQL dialeto);

// The statements joined again into one script that DividirScript (with the same rules)
// splits back into the same texts: ";" and a line break after each; for MySQL and
// Firebird, when some statement would not stand alone before a ";" (a ";" of its own
// from a DELIMITER / SET TERM block, a body left open), a DELIMITER / SET TERM
// terminator that occurs in none of them.
std::string JuntarComandos(const std::vector<TComandoScript>& comandos, const TRegrasLexicas& regras);

}  // namespace tessarine
