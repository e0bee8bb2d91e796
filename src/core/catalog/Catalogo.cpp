#include "core/catalog/Catalogo.h"

#include <exception>

#include "core/catalog/Metodos.h"

namespace tessarine {

std::span<const TCategoriaCatalogo> CategoriasCatalogo() {
    static const TCategoriaCatalogo kCategorias[QtdCategorias] = {
        {"Academicos", MetodosAcademicos()}, {"Documentos", MetodosDocumentos()},
        {"Ecommerce", MetodosEcommerce()},   {"Empresa", MetodosEmpresa()},
        {"Endereco", MetodosEndereco()},     {"Eventos", MetodosEventos()},
        {"Financas", MetodosFinancas()},     {"Geografico", MetodosGeografico()},
        {"Metadados", MetodosMetadados()},   {"Outros", MetodosOutros()},
        {"Pessoas", MetodosPessoas()},       {"Produtos", MetodosProdutos()},
        {"RedesSociais", MetodosRedesSociais()}, {"Saude", MetodosSaude()},
        {"Veiculos", MetodosVeiculos()},
    };
    return kCategorias;
}

int NumeroCategoria(std::string_view nome) {
    const auto cats = CategoriasCatalogo();
    for (size_t i = 0; i < cats.size(); ++i)
        if (cats[i].Nome == nome) return static_cast<int>(i) + 1;
    return 0;
}

int NumeroMetodo(int CategoriaID, std::string_view nome) {
    if (CategoriaID < 1 || CategoriaID > QtdCategorias) return 0;
    const auto metodos = CategoriasCatalogo()[static_cast<size_t>(CategoriaID - 1)].Metodos;
    for (size_t i = 0; i < metodos.size(); ++i)
        if (metodos[i].Nome == nome) return static_cast<int>(i) + 1;
    return 0;
}

std::string GerarValorMetodo(int CategoriaID, int MetodoID) {
    if (CategoriaID < 1 || MetodoID < 1) return {};
    try {
        if (CategoriaID > QtdCategorias) return {};
        const auto metodos = CategoriasCatalogo()[static_cast<size_t>(CategoriaID - 1)].Metodos;
        if (static_cast<size_t>(MetodoID) > metodos.size()) return {};
        return metodos[static_cast<size_t>(MetodoID - 1)].Gerar();
    } catch (const std::exception& e) {
        return std::string("Erro: ") + e.what();
    } catch (...) {
        return "Erro: erro desconhecido";
    }
}

std::vector<std::string> ItensCategorias() {
    std::vector<std::string> itens{""};
    for (const auto& c : CategoriasCatalogo()) itens.emplace_back(c.Nome);
    return itens;
}

std::vector<std::string> ItensMetodos(std::string_view Categoria) {
    std::vector<std::string> itens{""};
    const int numero = NumeroCategoria(Categoria);
    if (numero > 0)
        for (const auto& m : CategoriasCatalogo()[static_cast<size_t>(numero - 1)].Metodos) itens.emplace_back(m.Nome);
    return itens;
}

}  // namespace tessarine
