#include "FakeDataFinancas.h"

namespace tessarine {

TFakeDataFinancas::TFakeDataFinancas() {}
TFakeDataFinancas::~TFakeDataFinancas() { Liberar(FMoedas, FBancos, FEmpresasAcoes, FTiposInvestimentos); }

}  // namespace tessarine
