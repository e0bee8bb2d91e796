#pragma once
// The connection of the commands that need a database, shared with other commands
// (template, script --executar).
#include <memory>
#include <set>
#include <string>

#include "programs/cli/Argumentos.h"
#include "db/DataModule.h"

namespace tessarine::cli {

// --driver, --database, --server, --port, --user, --password: the options that name a
// connection.
const std::set<std::string>& OpcoesConexao();
// Those, --tempo-limite and the flag --criar added to a command's options.
void AcrescentarOpcoesConexao(std::set<std::string>& comValor, std::set<std::string>& flags);
// The help lines of those options.
const char* AjudaConexao();

// Reads the password now when it comes from standard input ("--password -"), so that
// a script read from standard input afterwards starts at the line after it.
void LerSenhaDaEntradaSeIndicada(const Argumentos& a);

// Opens the connection given by the options, or, when --driver, --database, --server,
// --port and --user are all absent, by the [BD] section of the settings file. The
// password: --password W, "--password -" (one line of standard input), the variable
// TESSARINE_SENHA, the settings file; when the server refuses the user without one and
// standard input is a terminal, it is asked for without echo. Throws ErroUso for a
// missing configuration and ErroExecucao when the connection fails.
std::unique_ptr<TData_Module> ConectarPelaLinhaDeComando(const Argumentos& a);

}  // namespace tessarine::cli
