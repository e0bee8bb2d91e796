// categorias, metodos, valores: the catalog and the value dispatch from the command line.
#include <nlohmann/json.hpp>

#include "programs/cli/Comandos.h"
#include "core/catalog/Catalogo.h"
#include "core/base/Random.h"
#include "core/base/Texto.h"

namespace tessarine::cli {
namespace {

bool SoDigitos(const std::string& s) {
    return !s.empty() && s.size() < 10 && s.find_first_not_of("0123456789") == std::string::npos;
}

std::string ListaCategorias() {
    std::string lista;
    const auto cats = CategoriasCatalogo();
    for (size_t i = 0; i < cats.size(); ++i)
        lista += (i ? ", " : "") + std::string(cats[i].Nome);
    return lista;
}

// Category by display name (exact, or ignoring case) or by number.
int ResolverCategoria(const std::string& texto) {
    if (SoDigitos(texto)) {
        const int n = std::stoi(texto);
        if (n >= 1 && n <= QtdCategorias) return n;
    } else {
        if (int n = NumeroCategoria(texto)) return n;
        const auto cats = CategoriasCatalogo();
        for (size_t i = 0; i < cats.size(); ++i)
            if (LowerCase(cats[i].Nome) == LowerCase(texto)) return static_cast<int>(i) + 1;
    }
    throw ErroUso("Categoria desconhecida: \"" + texto + "\". Categorias existentes (nome ou número 1 a 15): " +
                  ListaCategorias() + ".");
}

int ResolverMetodo(int categoria, const std::string& texto) {
    const auto metodos = CategoriasCatalogo()[static_cast<size_t>(categoria - 1)].Metodos;
    if (SoDigitos(texto)) {
        const int n = std::stoi(texto);
        if (n >= 1 && static_cast<size_t>(n) <= metodos.size()) return n;
    } else {
        if (int n = NumeroMetodo(categoria, texto)) return n;
        for (size_t i = 0; i < metodos.size(); ++i)
            if (LowerCase(metodos[i].Nome) == LowerCase(texto)) return static_cast<int>(i) + 1;
    }
    const std::string nomeCat(CategoriasCatalogo()[static_cast<size_t>(categoria - 1)].Nome);
    if (metodos.empty())
        throw ErroUso("Método desconhecido: \"" + texto + "\". A categoria " + nomeCat + " ainda não tem métodos.");
    std::string lista;
    for (size_t i = 0; i < metodos.size(); ++i) lista += (i ? ", " : "") + std::string(metodos[i].Nome);
    throw ErroUso("Método desconhecido: \"" + texto + "\". Métodos de " + nomeCat + " (nome ou número 1 a " +
                  std::to_string(metodos.size()) + "): " + lista + ".");
}

int Categorias(const std::vector<std::string>& args) {
    Argumentos a(args, {}, {});
    if (!a.posicionais().empty()) throw ErroUso("O comando categorias não aceita argumentos.");
    const auto cats = CategoriasCatalogo();
    for (size_t i = 0; i < cats.size(); ++i) EscreverLinha(std::to_string(i + 1) + "\t" + std::string(cats[i].Nome));
    return 0;
}

int Metodos(const std::vector<std::string>& args) {
    Argumentos a(args, {}, {});
    if (a.posicionais().size() != 1) throw ErroUso("Informe uma categoria: tessarine-cli metodos CATEGORIA");
    const int cat = ResolverCategoria(a.posicionais()[0]);
    const auto metodos = CategoriasCatalogo()[static_cast<size_t>(cat - 1)].Metodos;
    for (size_t i = 0; i < metodos.size(); ++i) EscreverLinha(std::to_string(i + 1) + "\t" + std::string(metodos[i].Nome));
    return 0;
}

int Valores(const std::vector<std::string>& args) {
    Argumentos a(args, {"-n", "--semente"}, {"--json"});
    if (a.posicionais().size() != 2)
        throw ErroUso("Informe a categoria e o método: tessarine-cli valores CATEGORIA METODO [-n N]");
    const int cat = ResolverCategoria(a.posicionais()[0]);
    const int met = ResolverMetodo(cat, a.posicionais()[1]);
    const long long n = a.inteiro("-n", 1, 0, 1000000000000LL);
    if (a.tem("--semente")) SetRandomSeed(static_cast<uint64_t>(a.inteiro("--semente", 0, 0, INT64_MAX)));
    const bool json = a.tem("--json");
    std::string bloco;
    bloco.reserve(1 << 16);
    for (long long i = 0; i < n; ++i) {
        const std::string v = GerarValorMetodo(cat, met);
        if (json) bloco += nlohmann::json(v).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        else bloco += v;
        bloco.push_back('\n');
        if (bloco.size() >= (1 << 16) - 512) {
            Escrever(bloco);
            bloco.clear();
        }
    }
    Escrever(bloco);
    return 0;
}

const Registrar r1({10, "categorias", "categorias", "Lista as 15 categorias: número, tabulação, nome.", "", Categorias});
const Registrar r2({11, "metodos", "metodos CATEGORIA",
                    "Lista os métodos de uma categoria (nome ou número): número, tabulação, nome.", "", Metodos});
const Registrar r3({12, "valores", "valores CATEGORIA METODO [-n N] [--json] [--semente N]",
                    "Gera N valores de um método do catálogo, um por linha.",
                    "  -n N          quantidade de valores (padrão 1)\n"
                    "  --json        cada valor como uma string JSON numa linha\n"
                    "  --semente N   semente fixa: a mesma saída a cada execução\n",
                    Valores});

}  // namespace
}  // namespace tessarine::cli
