#pragma once
#include "FakeDataBase.h"

namespace tessarine {

class TFakeDataMetadados : public TFakeDataCategoria<TFakeDataMetadados> {
public:
    // Generator operations are added here.

    inline static TStringList FExtensoes;
    inline static TStringList FTiposDocumentos;
    inline static TStringList FTiposImagens;
    inline static TStringList FTiposAudios;
    inline static TStringList FTiposVideos;
    inline static TStringList FNomes;
    inline static TStringList FSistemas;

private:
    friend class TFakeDataCategoria<TFakeDataMetadados>;
    TFakeDataMetadados();
    ~TFakeDataMetadados();
};

}  // namespace tessarine
