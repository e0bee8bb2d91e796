#include "core/generators/FakeDataGenerator.h"
#include "core/catalog/Metodos.h"

namespace tessarine {
namespace {

// Methods 1 to 6 come from the product generators, 7 and 8 from the e-commerce ones.
constexpr TMetodoCatalogo kMetodos[] = {
    {"GerarProduto", [] { return TFakeData::Produtos()->NomeProduto(""); }},
    {"GerarCategoriaProduto", [] { return TFakeData::Produtos()->CategoriaProduto(); }},
    {"GerarPreco", [] { return CurrToStr(TFakeData::Produtos()->PrecoProduto(10.0, 2000.0)); }},
    {"GerarSKU", [] { return TFakeData::Produtos()->SKU(""); }},
    {"GerarDescricao", [] { return TFakeData::Produtos()->DescricaoProduto("Produto", 2); }},
    {"GerarAvaliacao", [] { return IntToStr(TFakeData::Produtos()->AvaliacaoProduto()); }},
    {"GerarFormaPagamento", [] { return TFakeData::Ecommerce()->MetodoPagamento(); }},
    {"GerarStatusPedido", [] { return TFakeData::Ecommerce()->StatusPedido(); }},
};

}  // namespace

std::span<const TMetodoCatalogo> MetodosEcommerce() { return kMetodos; }

}  // namespace tessarine
