#pragma once
// Checks of a column configuration against the table it is used for: a template made for
// another table, and fixed or listed values that the column's type cannot take.
#include <string>
#include <vector>

#include "core/model/DataFakeModel.h"
#include "db/DataModule.h"

namespace tessarine {

// Fits the records of a template read into `lido` to the columns of the table: one record
// per column, in column order; a column the template has no record for gets an unconfigured
// one; records of fields the table does not have are dropped, and their names returned (in
// template order). A template whose every field is missing from the table is refused
// (std::runtime_error "Erro ao carregar template: ...", `lido` unchanged): it cannot be meant for this table. A template
// without records is left alone.
std::vector<std::string> AjustarAsColunas(TTabelaFake& lido, const TListaColunas& colunas,
                                          const std::string& arquivo, const std::string& tabela);

// Why the value `campo` would write cannot be written as its column's type (the script
// would write NULL there), as a sentence; empty when every value it may write converts.
// Looked at: the fixed value, when it is the column's source, and every entry of the list,
// when the list is.
std::string ValorNaoConvertido(const TCampoConfig& campo);
// The same for every configured record of the table, in record order.
std::vector<std::string> ValoresNaoConvertidos(const TTabelaFake& tabela);

// Whether "% nulos" may be above 0 for the column: only when it accepts NULL.
bool AceitaNulos(const TColunaTabela& coluna);
// The configured records that give NULL to a column that does not accept it, as one
// sentence naming the columns; empty when there are none. Generation refuses such a model.
std::string NulosRecusados(const TTabelaFake& tabela, const TListaColunas& colunas);

}  // namespace tessarine
