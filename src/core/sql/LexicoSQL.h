#pragma once
// The lexical rules shared by the script splitter and the statement checks: where quoted
// text, quoted identifiers and comments start and end in each server's SQL, and a
// token stream that skips them.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/sql/Dialeto.h"

namespace tessarine {

// A script or statement whose quoted text, identifier or comment is never closed (or
// that is otherwise malformed for the splitter). what() is the whole message; Detalhe
// says only what is wrong ("o texto entre apóstrofos iniciado na linha 2 não foi fechado").
struct EScriptInvalido : std::runtime_error {
    explicit EScriptInvalido(const std::string& detalhe)
        : std::runtime_error("Script inválido: " + detalhe + ". Nenhum comando foi executado."), Detalhe(detalhe) {}
    std::string Detalhe;
};

// The server's dialect and whether a backslash escapes the next character inside every
// quoted text: MySQL and MariaDB without NO_BACKSLASH_ESCAPES (their default), and
// PostgreSQL with standard_conforming_strings off. PostgreSQL's E'...' strings always
// take backslash escapes.
struct TRegrasLexicas {
    TDialetoSQL Dialeto = TDialetoSQL::Generico;
    bool BarraEscapa = false;
};
// The server's default: backslash escapes for MySQL only.
inline TRegrasLexicas RegrasPadrao(TDialetoSQL d) { return {d, d == TDialetoSQL::MySQL}; }

// Letters, digits, "_", "$" and every byte of a multi-byte UTF-8 character.
bool CaractereDePalavra(char c);
// Blank: space, tab, line feed, carriage return, form feed, vertical tab.
bool CaractereBranco(char c);

enum class TTipoTrecho {
    Nenhum,           // s[i] starts none of the runs below
    ComentarioLinha,  // -- ... (MySQL: "--" followed by a blank or control character), # ... (MySQL)
    ComentarioBloco,  // /* ... */ (nested in PostgreSQL and SQL Server)
    CodigoMySQL,      // MySQL's /*! ... */, /*M! ... */ (code read like the rest of the statement up
                      // to the */ outside quotes) and /*+ ... */ (optimizer hints, kept whole)
    Texto,            // '...', "..." (MySQL), $tag$...$tag$ (PostgreSQL), q'{...}' (Firebird)
    Identificador,    // "..." (not MySQL), `...` (MySQL, SQLite, generic), [...] (SQLite, SQL Server)
};

// What starts at s[i], outside any quoted run or comment.
TTipoTrecho TrechoEm(std::string_view s, size_t i, const TRegrasLexicas& r);
// One past the end of the run of type `t` that starts at s[i] (for a line comment: the
// position of its line break, or the end). Line breaks inside are added to `linha`.
// Throws EScriptInvalido naming the line where the run opened when it is not closed.
size_t FimDoTrecho(std::string_view s, size_t i, TTipoTrecho t, const TRegrasLexicas& r, int& linha);

// One token of a statement: a word (upper-cased ASCII), one other character, or a whole
// quoted text or identifier (kept as written). Comments are left out; the code inside
// MySQL's /*! ... */ is tokenized like the rest of the statement.
struct TTokenSQL {
    enum Tipo { Palavra, Simbolo, Citado } tipo;
    std::string valor;
};
// Stops after `maximo` tokens.
std::vector<TTokenSQL> TokensSQL(std::string_view texto, const TRegrasLexicas& r, size_t maximo = SIZE_MAX);

// ASCII upper case.
std::string MaiusculasAscii(std::string_view s);

}  // namespace tessarine
