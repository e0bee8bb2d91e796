#pragma once
// The commands of tessarine-cli. Each source registers its commands with a static
// Registrar; main lists and dispatches them.
#include <string>
#include <vector>

#include "programs/cli/Argumentos.h"

namespace tessarine::cli {

struct Comando {
    int ordem;                 // position in the command list of --ajuda
    std::string nome;
    std::string uso;           // one line: "nome ARGS [opções]"
    std::string descricao;     // what it does, in Portuguese
    std::string ajuda;         // the options, one per line
    int (*executar)(const std::vector<std::string>& args);
};

std::vector<Comando>& RegistroComandos();

struct Registrar {
    explicit Registrar(Comando c) { RegistroComandos().push_back(std::move(c)); }
};

// True when args hold --ajuda (or -h): the command then prints its help and ends.
bool PediuAjuda(const std::vector<std::string>& args, const std::string& nomeComando);

// Writes to stdout through a large buffer.
void Escrever(const std::string& texto);
void EscreverLinha(const std::string& texto);

}  // namespace tessarine::cli
