#pragma once
// The method catalog: fifteen categories, each an ordered table of methods, and the
// value dispatch that turns a (category, method) pair of numbers into a value text.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessarine {

// One method: its display name and the call that generates and converts the value.
struct TMetodoCatalogo {
    std::string_view Nome;
    std::string (*Gerar)();
};

struct TCategoriaCatalogo {
    std::string_view Nome;
    std::span<const TMetodoCatalogo> Metodos;
};

constexpr int QtdCategorias = 15;

// The fifteen categories in catalog order; category number = index + 1.
std::span<const TCategoriaCatalogo> CategoriasCatalogo();

// Number (1..15) of the category with exactly this display name, 0 when none.
int NumeroCategoria(std::string_view nome);
// Number (1..) of the method with exactly this display name in the category, 0 when none.
int NumeroMetodo(int CategoriaID, std::string_view nome);

// Empty text for numbers out of range; "Erro: " + message when generation fails.
// Never throws.
std::string GerarValorMetodo(int CategoriaID, int MetodoID);

// Entries of the category drop-down: an empty entry, then the fifteen names.
std::vector<std::string> ItensCategorias();
// Entries of the method drop-down: an empty entry, then the methods of the category
// with exactly this display name (case-sensitive); only the empty entry otherwise.
std::vector<std::string> ItensMetodos(std::string_view Categoria);

}  // namespace tessarine
