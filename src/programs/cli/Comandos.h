#pragma once
// The commands of tessarine-cli. Each source registers its commands with a static
// Registrar; main lists and dispatches them.
#include <cstdint>
#include <string>
#include <utility>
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

// The general help (--ajuda) and a command's help (COMANDO --ajuda).
std::string TextoAjudaGeral();
std::string TextoAjudaComando(const Comando& c);

// One entry of a help text's option list. "  --tabela T       a tabela" gives opcao
// "--tabela", valor "T" (the placeholder follows the option after exactly one space) and
// texto "a tabela"; lines indented further continue the entry above. A line of two spaces
// and text that is no option starts, or continues, a paragraph: an entry without opcao.
struct ItemAjuda {
    std::string opcao;
    std::string valor;
    std::string texto;
};
std::vector<ItemAjuda> LerItensAjuda(const std::string& ajuda);

// The manual page tessarine-cli(1) in roff, made from the help texts (hidden option --manual).
std::string PaginaManual();

// Shell completion (hidden option --completar PALAVRAS...): the candidates for the last of
// `palavras`, the words after the program's name as the shell split them ("--driver=PG"
// arrives as "--driver", "=", "PG"; the candidates are then the values alone, the part the
// shell replaces). Only candidates starting with what was typed; the single candidate
// kCompletarArquivos asks the shell for file names instead.
inline constexpr const char* kCompletarArquivos = "@arquivos";
std::vector<std::string> CandidatosCompletar(const std::vector<std::string>& palavras);

// Writes to stdout through a large buffer.
void Escrever(const std::string& texto);
// Flushes standard output; throws ErroExecucao when it could not be written.
void ConferirSaidaPadrao();
// "I/N" of --parte: part I (1..N) of N; ErroUso otherwise.
std::pair<int64_t, int64_t> LerParte(const std::string& texto);
void EscreverLinha(const std::string& texto);

}  // namespace tessarine::cli
