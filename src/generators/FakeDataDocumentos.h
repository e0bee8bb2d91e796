#pragma once
#include "FakeDataBase.h"

namespace tessarine {

class TFakeDataDocumentos : public TFakeDataCategoria<TFakeDataDocumentos> {
public:
    // Generator operations are added here.

private:
    friend class TFakeDataCategoria<TFakeDataDocumentos>;
    TFakeDataDocumentos();
    ~TFakeDataDocumentos();
};

}  // namespace tessarine
