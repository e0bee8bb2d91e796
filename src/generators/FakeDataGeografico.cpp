#include "FakeDataGeografico.h"

namespace tessarine {

TFakeDataGeografico::TFakeDataGeografico() {}
TFakeDataGeografico::~TFakeDataGeografico() { Liberar(FPaises, FContinentes, FIdiomas, FMoedas, FRegioesBrasil, FCapitaisBrasil, FCodigosPaises); }

}  // namespace tessarine
