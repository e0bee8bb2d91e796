#include "FakeDataRedesSociais.h"

namespace tessarine {

TFakeDataRedesSociais::TFakeDataRedesSociais() {}
TFakeDataRedesSociais::~TFakeDataRedesSociais() { Liberar(FRedesSociais, FHashtags, FTemplatesPostagens, FTemplatesComentarios, FEmojis, FPrefixosUsuarios, FSufixosUsuarios); }

}  // namespace tessarine
