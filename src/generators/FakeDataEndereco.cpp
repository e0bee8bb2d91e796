#include "FakeDataEndereco.h"

namespace tessarine {

TFakeDataEndereco::TFakeDataEndereco() {}
TFakeDataEndereco::~TFakeDataEndereco() { Liberar(FLogradouros, FCidades, FBairros, FUFs, FSobrenomes); }

}  // namespace tessarine
