#pragma once
// Counters of a reused configuration: a start value saved in a template is often taken
// already by the rows an earlier run inserted. Such a counter starts at the next free
// value instead (MAX + 1), and the caller tells the user.
#include <string>
#include <vector>

#include "core/model/DataFakeModel.h"
#include "db/DataModule.h"

namespace tessarine {

// For every configured counter of `tabela` whose start value is not above the column's
// largest value, moves the start to MAX + 1. Returns one Portuguese sentence per counter
// moved ("O contador de id começaria em 3, valor já usado em clientes; começa em 10003.").
// Does nothing when not connected.
std::vector<std::string> AjustarContadores(TData_Module& dm, TTabelaFake& tabela, const std::string& nomeTabela);

}  // namespace tessarine
