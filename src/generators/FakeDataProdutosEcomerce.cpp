#include "FakeDataProdutosEcomerce.h"

namespace tessarine {

TFakeDataProdutos::TFakeDataProdutos() {}
TFakeDataProdutos::~TFakeDataProdutos() { Liberar(FCategoriasProdutos, FMarcasProdutos, FAdjetivosProdutos, FComentariosProdutos); }

TFakeDataEcommerce::TFakeDataEcommerce() {}
TFakeDataEcommerce::~TFakeDataEcommerce() { Liberar(FStatusPedido, FMetodosPagamento, FStatusPagamento); }

}  // namespace tessarine
