#pragma once
#include "FakeDataBase.h"

namespace tessarine {

class TFakeDataProdutos : public TFakeDataCategoria<TFakeDataProdutos> {
public:
    // Generator operations are added here.

    inline static TStringList FCategoriasProdutos;
    inline static TStringList FMarcasProdutos;
    inline static TStringList FAdjetivosProdutos;
    inline static TStringList FComentariosProdutos;

private:
    friend class TFakeDataCategoria<TFakeDataProdutos>;
    TFakeDataProdutos();
    ~TFakeDataProdutos();
};

class TFakeDataEcommerce : public TFakeDataCategoria<TFakeDataEcommerce> {
public:
    // Generator operations are added here.

    inline static TStringList FStatusPedido;
    inline static TStringList FMetodosPagamento;
    inline static TStringList FStatusPagamento;

private:
    friend class TFakeDataCategoria<TFakeDataEcommerce>;
    TFakeDataEcommerce();
    ~TFakeDataEcommerce();
};

}  // namespace tessarine
