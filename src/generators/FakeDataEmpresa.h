#pragma once
#include "FakeDataBase.h"

namespace tessarine {

class TFakeDataEmpresa : public TFakeDataCategoria<TFakeDataEmpresa> {
public:
    // Generator operations are added here.

    inline static TStringList FSobrenomes;

private:
    friend class TFakeDataCategoria<TFakeDataEmpresa>;
    TFakeDataEmpresa();
    ~TFakeDataEmpresa();
};

}  // namespace tessarine
