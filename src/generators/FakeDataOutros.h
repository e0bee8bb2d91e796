#pragma once
#include "FakeDataBase.h"

namespace tessarine {

class TFakeDataOutros : public TFakeDataCategoria<TFakeDataOutros> {
public:
    // Generator operations are added here.

private:
    friend class TFakeDataCategoria<TFakeDataOutros>;
    TFakeDataOutros();
    ~TFakeDataOutros();
};

}  // namespace tessarine
