#pragma once
// SQL literals and identifiers for generated statements. Number and date parsing
// follows the locale in force (FormatSettings()).
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/sql/Dialeto.h"
#include "core/sql/LinhasGeradas.h"

namespace tessarine {

// The text between apostrophes, apostrophes doubled (O'Brien -> 'O''Brien'); for MySQL
// and MariaDB backslashes are doubled too, and carriage return and NUL become \r and \0;
// for SQLite those two are joined as char(13) and char(0), for Firebird the carriage
// return as ASCII_CHAR(13). The generic dialect refuses a value where a backslash would
// escape an apostrophe (EBarraNoGenerico): a server that reads backslashes as escapes
// would end the text elsewhere and run what follows as SQL.
struct EBarraNoGenerico : std::runtime_error {
    EBarraNoGenerico();
};
// An odd run of backslashes right before an apostrophe or at the end of the value.
bool BarraEscapariaApostrofo(std::string_view Valor);
std::string QuotarTexto(std::string_view Valor, TDialetoSQL Dialeto = TDialetoSQL::Generico);
// Appends QuotarTexto(Valor, Dialeto) to `saida`; on EBarraNoGenerico nothing is appended.
void AcrescentarTextoQuotado(std::string& saida, std::string_view Valor, TDialetoSQL Dialeto);

// The SQL literal of a value for a column of the given type:
//   empty value                  -> NULL
//   text family                  -> quoted
//   integer types                -> the value when it is a 64-bit integer, else NULL
//   decimal types                -> locale number with "." as separator (".0" added when
//                                   it has no decimals), else NULL
//   date and time family         -> '2024-12-25' (DATE), '13:05:09' (TIME),
//                                   '2024-12-25 13:05:09' (DATETIME, TIMESTAMP) when the
//                                   value is a locale date/time, else quoted as it is
//   Boolean family               -> 1 / 0 (TRUE / FALSE for a PostgreSQL or Firebird
//                                   BOOLEAN, B'1' / B'0' for a PostgreSQL BIT) when the
//                                   value is a number or True/False, else quoted
//   any other type name          -> quoted
// The same value typed instead of written as a literal: the kind the literal would take
// and its text (see TTipoValor). FormatarValorSQL writes exactly this value.
TValorGerado ValorGerado(std::string_view Valor, std::string_view TipoCampo);

// A column type's family, worked out once for a column rather than for every value.
struct TClasseTipo {
    enum FamiliaTipo { Outro, Texto, Inteiro, Decimal, Data, Hora, DataHora, Booleano } Familia = Outro;
    bool Bit = false;  // the Boolean family's BIT
};
TClasseTipo ClassificarTipo(std::string_view TipoCampo);
TValorGerado ValorGerado(std::string_view Valor, const TClasseTipo& Tipo);
// ValorGerado written into `v`, reusing the storage of its text (no allocation once the
// text has room). `Valor` must not view v.Texto.
void ValorGeradoEm(TValorGerado& v, std::string_view Valor, const TClasseTipo& Tipo);
std::string FormatarValorSQL(std::string_view Valor, const TClasseTipo& Tipo, TDialetoSQL Dialeto);
// Appends FormatarValorSQL(Valor, Tipo, Dialeto) to `saida`; on an exception nothing is
// appended.
void AcrescentarValorSQL(std::string& saida, std::string_view Valor, const TClasseTipo& Tipo, TDialetoSQL Dialeto);

std::string FormatarValorSQL(std::string_view Valor, std::string_view TipoCampo,
                             TDialetoSQL Dialeto = TDialetoSQL::Generico);

// The SQL literal of a typed value, as FormatarValorSQL writes the value it came from
// (an integer in its normalised decimal form).
std::string LiteralDoValor(const TValorGerado& Valor, std::string_view TipoCampo,
                           TDialetoSQL Dialeto = TDialetoSQL::Generico);
// Appends LiteralDoValor to `saida`, the type's family worked out beforehand.
void AcrescentarLiteralDoValor(std::string& saida, const TValorGerado& Valor, const TClasseTipo& Tipo,
                               TDialetoSQL Dialeto);

// A value read back from a database in the canonical text of TTipoValor ("12.5",
// "2024-12-25", "1"/"0"), typed by the column's family; the empty optional is NULL.
// Unparsable texts of a typed family stay Texto with the text as it is.
TValorGerado ValorCanonico(std::string_view Texto, std::string_view TipoCampo);

// The key under which two values count as the same for a unique column on any server:
// texts lower-cased, accents folded and trailing blanks dropped (case- and
// accent-insensitive collations, CHAR padding), decimals without trailing zeros,
// everything else its canonical text; the kind comes first. Empty for NULL, which never
// collides.
std::string ChaveUnica(const TValorGerado& Valor);

// A table or column name as the server needs it: unchanged when it is a plain
// identifier of that server and not one of its reserved words, otherwise enclosed in
// the server's quote characters ("x" standard, `x` MySQL/MariaDB, [x] SQL Server) with
// the closing quote character doubled inside. Plain identifiers are ASCII letters,
// digits and "_" not starting with a digit; for PostgreSQL they must be lower case and
// for Firebird upper case, since those servers fold unquoted names. Quotes one name:
// split schema-qualified names before calling.
std::string QuotarIdentificador(std::string_view Nome, TDialetoSQL Dialeto = TDialetoSQL::Generico);
// Whether the upper-cased name is a reserved word of the server.
bool IsPalavraReservada(std::string_view Nome, TDialetoSQL Dialeto);

}  // namespace tessarine
