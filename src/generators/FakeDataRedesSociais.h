#pragma once
#include "FakeDataBase.h"

namespace tessarine {

class TFakeDataRedesSociais : public TFakeDataCategoria<TFakeDataRedesSociais> {
public:
    // Generator operations are added here.

    inline static TStringList FRedesSociais;
    inline static TStringList FHashtags;
    inline static TStringList FTemplatesPostagens;
    inline static TStringList FTemplatesComentarios;
    inline static TStringList FEmojis;
    inline static TStringList FPrefixosUsuarios;
    inline static TStringList FSufixosUsuarios;

private:
    friend class TFakeDataCategoria<TFakeDataRedesSociais>;
    TFakeDataRedesSociais();
    ~TFakeDataRedesSociais();
};

}  // namespace tessarine
