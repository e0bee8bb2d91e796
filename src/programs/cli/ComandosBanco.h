#pragma once
// The connection of the commands that need a database, shared with other commands
// (template, script --executar).
#include <memory>
#include <set>
#include <string>

#include "programs/cli/Argumentos.h"
#include "db/DataModule.h"

namespace tessarine::cli {

// --driver, --database, --server, --port, --user, --password.
const std::set<std::string>& OpcoesConexao();
// The help lines of those options.
const char* AjudaConexao();

// Opens the connection given by the options, or, when none is given, by the [BD]
// section of the settings file. Throws ErroUso for a missing configuration and
// ErroExecucao when the connection fails.
std::unique_ptr<TData_Module> ConectarPelaLinhaDeComando(const Argumentos& a);

}  // namespace tessarine::cli
