#include "FakeDataVeiculos.h"

namespace tessarine {

TFakeDataVeiculos::TFakeDataVeiculos() {}
TFakeDataVeiculos::~TFakeDataVeiculos() { Liberar(FMarcasVeiculos, FModelosVeiculos, FCoresVeiculos, FCombustiveis, FCategoriasVeiculos); }

}  // namespace tessarine
