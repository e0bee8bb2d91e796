#pragma once
// CHECK constraints as the servers write them, read into what a column's values must
// respect: a closed list of values, numeric bounds, a length, a column of the same row
// a date never precedes. The common shapes are understood — IN (...), = ANY (ARRAY[...]),
// a = 'x' OR a = 'y', BETWEEN, comparisons with constants and between two columns,
// length(x) compared with a number, x <> '', IS NOT NULL, x LIKE 'pattern' (a value that
// matches), x IS NULL OR (a condition on x), conjunctions of these — in
// the spellings of PostgreSQL, MariaDB/MySQL, SQLite and Firebird (casts, quoted names,
// redundant parentheses). Anything else is kept as text, to be shown to the user.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fill/Esquema.h"
#include "core/model/DataFakeModel.h"

namespace tessarine {

struct TRestricaoColuna {
    std::optional<std::vector<std::string>> Valores;  // the only values allowed
    std::optional<double> Minimo, Maximo;             // numbers, inclusive ...
    bool MinimoEstrito = false, MaximoEstrito = false;  // ... or not
    std::optional<int> ComprimentoMinimo, ComprimentoMaximo;  // characters
    std::vector<std::string> NaoAntesDe;  // columns of the row this one is never below
    bool NaoVazio = false;
};

struct TRestricoesTabela {
    std::map<std::string, TRestricaoColuna> Colunas;  // by the column's name in the schema
    std::vector<std::string> NaoInterpretadas;        // CHECK texts not understood
};

// The CHECK clauses of a CREATE TABLE statement (SQLite keeps only that text): the text
// inside the parentheses of every CHECK outside strings, quoted names and comments.
std::vector<std::string> ChecksDoCreateTable(std::string_view sql);

// The column of a CHECK "json_valid(`dados`)", the one MariaDB adds to a JSON column
// (stored as LONGTEXT); nullptr for any other CHECK. InterpretarRestricoes takes that
// CHECK as kept by a column whose type is JSON.
const TColunaEsquema* ColunaDeJsonValid(const TTabelaEsquema& tabela, std::string_view check);

// The table's CHECK texts (TTabelaEsquema::Checks) read against its columns; names in
// the text are matched to the columns without regard to letter case.
TRestricoesTabela InterpretarRestricoes(const TTabelaEsquema& tabela);

// Brings the table's records in line with its CHECK constraints: a list of values
// replaces the source of a column that is not a key of a reference or counter, bounds
// narrow ValorMinimo/ValorMaximo (whole numbers), a largest length narrows TamanhoMaximo,
// a date column never below another gets NaoAntesDe. Returns the CHECK texts (or the
// parts of them) that could not be honoured, for the user to see.
std::vector<std::string> AplicarRestricoes(const TTabelaEsquema& tabela, TTabelaFake& modelo);

// The table's CHECK texts that name the column (as a name, quoted or not, in any letter
// case; a text inside quotes does not count), in table order.
std::vector<std::string> ChecksDaColuna(const TTabelaEsquema& tabela, const std::string& coluna);

// What the schema demands of one column's values, in words, in this order: "PK" (or
// "PK (composta: a, b)"), "NOT NULL", "ÚNICO" (or "ÚNICO (composta: a, b)"), one
// "CHECK (texto)" per ChecksDaColuna, one "FK → tabela.coluna" per foreign key it is part
// of. Empty for a column the table does not have or one that demands nothing.
std::vector<std::string> DescreverRestricoesDaColuna(const TTabelaEsquema& tabela, const std::string& coluna);

}  // namespace tessarine
