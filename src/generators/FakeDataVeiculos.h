#pragma once
#include "FakeDataBase.h"

namespace tessarine {

class TFakeDataVeiculos : public TFakeDataCategoria<TFakeDataVeiculos> {
public:
    // Generator operations are added here.

    inline static TStringList FMarcasVeiculos;
    inline static TStringList FModelosVeiculos;
    inline static TStringList FCoresVeiculos;
    inline static TStringList FCombustiveis;
    inline static TStringList FCategoriasVeiculos;

private:
    friend class TFakeDataCategoria<TFakeDataVeiculos>;
    TFakeDataVeiculos();
    ~TFakeDataVeiculos();
};

}  // namespace tessarine
