#include "FakeDataEmpresa.h"

namespace tessarine {

TFakeDataEmpresa::TFakeDataEmpresa() {}
TFakeDataEmpresa::~TFakeDataEmpresa() { Liberar(FSobrenomes); }

}  // namespace tessarine
