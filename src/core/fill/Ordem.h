#pragma once
// The order in which the tables of a fill are written: parents before children, with
// cycles of foreign keys broken at a key that accepts NULL.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/fill/Esquema.h"

namespace tessarine {

// A fill that cannot be done as asked; nothing was written. The message is Portuguese.
struct EErroPreenchimento : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A foreign key written NULL with the rows and set by UPDATE once every table is written.
struct TChaveAdiada {
    std::string Tabela;
    size_t IndiceChave = 0;  // in the table's ChavesEstrangeiras
};

struct TOrdemPreenchimento {
    std::vector<std::string> Tabelas;      // in writing order
    std::vector<TChaveAdiada> Adiadas;     // in the order of Tabelas, then of the keys
    // Keys that do not accept NULL written with their values before the parent's rows
    // exist: the server checks them only at the end of the fill (same order).
    std::vector<TChaveAdiada> VerificadasNoFim;
};

// Whether the server can be asked to check a key only at the end of the fill.
using TPodeVerificarNoFim = std::function<bool(const TTabelaEsquema& tabela, const TChaveEstrangeira& fk)>;

// Orders `tabelas` (names of the schema; every one must exist) so that each table comes
// after the parents its foreign keys point to. A key to the table itself does not order
// anything (its rows reference earlier rows of the run), nor does a key to a table
// outside the list (its rows reference the rows already there). Tables that reference
// each other in a cycle are ordered by their keys that do not accept NULL; the keys that
// accept NULL and point to a table written later are adiadas. A cycle of keys that do
// not accept NULL is broken at a key `noFim` allows (declared keys first passed over
// when an undeclared one is in the cycle): it becomes one of VerificadasNoFim when its
// parent comes later. A cycle with no such key throws EErroPreenchimento naming the
// tables and keys of the cycle. A key accepts NULL when all its columns do. Ties are
// broken by the order of `tabelas`.
TOrdemPreenchimento OrdenarTabelas(const TEsquema& esquema, const std::vector<std::string>& tabelas,
                                   const TPodeVerificarNoFim& noFim = {});

// The listed tables followed by every table they reach through foreign keys that do not
// accept NULL (the parents a row cannot be written without), each once, in the order
// found. An empty list is every table of the schema. Throws EErroPreenchimento for a
// name the schema does not have.
std::vector<std::string> TabelasComPais(const TEsquema& esquema, const std::vector<std::string>& tabelas);

// Whether every column of the key accepts NULL.
bool ChaveAceitaNulo(const TTabelaEsquema& tabela, const TChaveEstrangeira& fk);

}  // namespace tessarine
