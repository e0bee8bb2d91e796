#pragma once
// Sources for the column types outside the families of FamiliaDaColuna (texts, numbers,
// dates, Booleans): a value the server reads in its own text form, so that a NOT NULL
// column of such a type fills like any other. Each type's choice is one row of a table
// in TiposEspeciais.cpp; the values reach the server as quoted text (the literal
// family "Outro"), which every one of these types accepts on input.
//
//   enumerated types (PostgreSQL enum, ENUM, SET)  -> a list of their values
//   arrays                                          -> '{...}' of values of the element's
//                                                      family; '{}' for other elements
//   bit strings of PostgreSQL (BIT(n), BIT VARYING) -> strings of 0 and 1 that fit
//   UUID, JSON/JSONB, XML, TSVECTOR/TSQUERY, INET, CIDR, MACADDR, INTERVAL, ranges and
//   multiranges, geometric types                   -> a generator or a list of valid
//                                                      literals
//   BLOB, BYTEA, BINARY, VARBINARY                  -> text that fits (its bytes)
//   no declared type (SQLite)                       -> a word
#include <optional>
#include <string>

#include "core/fill/Esquema.h"

namespace tessarine {

struct TFonteTipo {
    std::string Categoria, Metodo;  // a catalog method, or
    std::string Listagem;           // a list of values (core/sql/SelecaoLista.h)
};

// The source of a column of one of the types above; empty for the other types (and for
// a bit string of MySQL/MariaDB, an integer within Minimo/Maximo).
std::optional<TFonteTipo> FonteDoTipoEspecial(const TColunaEsquema& coluna);

// The type name a record of the column keeps when the schema's would give its values
// another literal: "BIT(8)" for a bit string (a BIT is a Boolean otherwise). Empty when
// the schema's name serves.
std::string TipoDoRegistroEspecial(const TColunaEsquema& coluna);

}  // namespace tessarine
