#include "FakeDataOutros.h"

namespace tessarine {

TFakeDataOutros::TFakeDataOutros() {}
TFakeDataOutros::~TFakeDataOutros() = default;

}  // namespace tessarine
