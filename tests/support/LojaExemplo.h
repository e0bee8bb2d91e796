#pragma once
// The example shop of resources/exemplo/loja.sql for tests: its script, and a SQLite file made
// from it.
#include <QString>

#include <string>

namespace tessarine {

class TData_Module;

// The script's text; throws std::runtime_error when the file cannot be read.
std::string ScriptLoja();
// Creates the SQLite database `arquivo` with the shop and then `extra` (more statements),
// through `dm`, which is left disconnected. Throws when something fails.
void CriarLoja(TData_Module& dm, const QString& arquivo, const std::string& extra = {});

}  // namespace tessarine
