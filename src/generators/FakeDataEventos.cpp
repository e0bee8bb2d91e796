#include "FakeDataEventos.h"

namespace tessarine {

TFakeDataEventos::TFakeDataEventos() {}
TFakeDataEventos::~TFakeDataEventos() { Liberar(FTitulosEventos, FLocaisEventos, FTiposEventos, FStatusConfirmacao, FOrganizadores); }

}  // namespace tessarine
