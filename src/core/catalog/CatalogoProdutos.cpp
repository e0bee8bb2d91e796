#include "core/generators/FakeDataGenerator.h"
#include "core/catalog/Metodos.h"

#include <algorithm>

namespace tessarine {
namespace {

constexpr TMetodoCatalogo kMetodos[] = {
    {"GerarNomeProduto", [] { return TFakeData::Produtos()->NomeProduto(""); }},
    {"GerarDescricaoProduto", [] {
         const std::string nome = TFakeData::Produtos()->NomeProduto("");
         return TFakeData::Produtos()->DescricaoProduto(nome, 2);
     }},
    {"GerarCategoriaProduto", [] { return TFakeData::Produtos()->CategoriaProduto(); }},
    {"GerarPrecoProduto", [] { return CurrToStr(TFakeData::Produtos()->PrecoProduto(10.0, 2000.0)); }},
    {"GerarDescontoProduto", [] { return IntToStr(TFakeData::Produtos()->DescontoProduto(50)) + "%"; }},
    {"GerarCodigoProduto", [] { return TFakeData::Produtos()->CodigoProduto(); }},
    {"GerarPesoProduto", [] { return IntToStr(TFakeData::Produtos()->PesoProduto(100, 10000)) + "g"; }},
    {"GerarDimensoesProduto", [] { return TFakeData::Produtos()->DimensoesProduto(); }},
    {"GerarAvaliacaoProduto", [] { return IntToStr(TFakeData::Produtos()->AvaliacaoProduto()) + " estrelas"; }},
    {"GerarComentarioProduto", [] { return TFakeData::Produtos()->ComentarioProduto(true); }},
    {"GerarEstoqueProduto", [] { return IntToStr(TFakeData::Produtos()->EstoqueProduto(0, 500)); }},
    {"GerarSKU", [] { return TFakeData::Produtos()->SKU(""); }},
    {"GerarEAN13", [] { return TFakeData::Produtos()->EAN13(); }},
    {"GerarMarca", [] {
         // The brand is the first blank-separated word of a fresh product name.
         std::string nome = TFakeData::Produtos()->NomeProduto("");
         if (nome.empty()) return std::string("Marca Genérica");
         nome.resize(std::min(nome.find(' '), nome.size()));
         return nome;
     }},
    {"GerarTamanho", [] { return TFakeData::Produtos()->Tamanho(); }},
    {"GerarUnidadeMedida", [] { return TFakeData::Produtos()->UnidadeMedida(); }},
    {"GerarDataFabricacao", [] { return DateToStr(Date() - Random(365)); }},
    {"GerarDataValidade", [] { return DateToStr(Date() + Random(730) + 30); }},
};

}  // namespace

std::span<const TMetodoCatalogo> MetodosProdutos() { return kMetodos; }

}  // namespace tessarine
