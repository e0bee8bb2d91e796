#pragma once
// Foreign keys a schema does not declare but its names state: "cliente_id",
// "id_cliente", "idCliente" or "cod_cliente" in a table beside "clientes" (or a column
// named as another table's one-column primary key) is taken as a reference to that key,
// so the fill orders the tables and takes the values from the parent's rows. A name that
// matches more than one table, a column of another family than the key, a key already
// declared and a reference that would close a cycle of tables are left as they are.
#include <string>
#include <vector>

#include "core/fill/Esquema.h"

namespace tessarine {

// Adds the keys found (TChaveEstrangeira::PorNome) and returns one note for each, in
// Portuguese, to show the user.
std::vector<std::string> AcrescentarChavesPorNome(TEsquema& esquema);

}  // namespace tessarine
