#pragma once
#include "FakeDataBase.h"

namespace tessarine {

class TFakeDataSaude : public TFakeDataCategoria<TFakeDataSaude> {
public:
    // Generator operations are added here.

    inline static TStringList FMedicamentos;
    inline static TStringList FEspecialidades;
    inline static TStringList FPlanosSaude;

private:
    friend class TFakeDataCategoria<TFakeDataSaude>;
    TFakeDataSaude();
    ~TFakeDataSaude();
};

}  // namespace tessarine
