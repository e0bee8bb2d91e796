#include "FakeDataDocumentos.h"

namespace tessarine {

TFakeDataDocumentos::TFakeDataDocumentos() {}
TFakeDataDocumentos::~TFakeDataDocumentos() = default;

}  // namespace tessarine
