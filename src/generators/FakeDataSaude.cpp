#include "FakeDataSaude.h"

namespace tessarine {

TFakeDataSaude::TFakeDataSaude() {}
TFakeDataSaude::~TFakeDataSaude() { Liberar(FMedicamentos, FEspecialidades, FPlanosSaude); }

}  // namespace tessarine
