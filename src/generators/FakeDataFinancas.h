#pragma once
#include "FakeDataBase.h"

namespace tessarine {

class TFakeDataFinancas : public TFakeDataCategoria<TFakeDataFinancas> {
public:
    // Generator operations are added here.

    inline static TStringList FMoedas;
    inline static TStringList FBancos;
    inline static TStringList FEmpresasAcoes;
    inline static TStringList FTiposInvestimentos;

private:
    friend class TFakeDataCategoria<TFakeDataFinancas>;
    TFakeDataFinancas();
    ~TFakeDataFinancas();
};

}  // namespace tessarine
