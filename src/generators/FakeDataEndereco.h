#pragma once
#include "FakeDataBase.h"

namespace tessarine {

class TFakeDataEndereco : public TFakeDataCategoria<TFakeDataEndereco> {
public:
    // Generator operations are added here.

    inline static TStringList FLogradouros;
    inline static TStringList FCidades;
    inline static TStringList FBairros;
    inline static TStringList FUFs;
    inline static TStringList FSobrenomes;

private:
    friend class TFakeDataCategoria<TFakeDataEndereco>;
    TFakeDataEndereco();
    ~TFakeDataEndereco();
};

}  // namespace tessarine
