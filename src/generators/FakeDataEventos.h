#pragma once
#include "FakeDataBase.h"

namespace tessarine {

class TFakeDataEventos : public TFakeDataCategoria<TFakeDataEventos> {
public:
    // Generator operations are added here.

    inline static TStringList FTitulosEventos;
    inline static TStringList FLocaisEventos;
    inline static TStringList FTiposEventos;
    inline static TStringList FStatusConfirmacao;
    inline static TStringList FOrganizadores;

private:
    friend class TFakeDataCategoria<TFakeDataEventos>;
    TFakeDataEventos();
    ~TFakeDataEventos();
};

}  // namespace tessarine
