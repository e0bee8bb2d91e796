#pragma once
// The script splitter: cuts a script into the statements its server's own client would
// send, one at a time.
#include <functional>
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

// A statement as the streaming splitter hands it over: Texto is a stretch of the piece
// being read when the statement holds no comment (no copy), else the splitter's own text;
// either is valid only while the statement is being handed over.
struct TComandoVista {
    std::string_view Texto;
    int Linha = 0;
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

// The same splitter over a script read piece by piece (a file in blocks of a fixed size),
// in memory that does not grow with the script: each call reads the text from where the
// previous one stopped, hands over the statements that end inside it, and returns how
// many of its bytes it has read to the end (through the last statement's terminator, and
// the comments or DELIMITER lines after it). The caller hands the rest again at the
// start of the next piece; a statement longer than the piece is never ended there (the
// caller gives a larger piece). `fim`: the piece runs to the end of the script; it is
// read whole, the last statement may lack its terminator, and what is left open throws
// EScriptInvalido. Only a piece given with `fim` can throw it.
class TDivisorScript {
public:
    explicit TDivisorScript(const TRegrasLexicas& regras);
    size_t Dividir(std::string_view texto, bool fim, const std::function<void(const TComandoVista&)>& comando);
    // The line where the text not yet read to its end starts.
    int Linha() const { return linha_; }

private:
    TRegrasLexicas regras_;
    int linha_ = 1;
    std::string terminador_ = ";";
};

// The statements joined again into one script that DividirScript (with the same rules)
// splits back into the same texts: ";" and a line break after each; for MySQL and
// Firebird, when some statement would not stand alone before a ";" (a ";" of its own
// from a DELIMITER / SET TERM block, a body left open), a DELIMITER / SET TERM
// terminator that occurs in none of them.
std::string JuntarComandos(const std::vector<TComandoScript>& comandos, const TRegrasLexicas& regras);

}  // namespace tessarine
