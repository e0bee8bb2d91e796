#pragma once
#include "FakeDataBase.h"

namespace tessarine {

class TFakeDataGeografico : public TFakeDataCategoria<TFakeDataGeografico> {
public:
    // Generator operations are added here.

    inline static TStringList FPaises;
    inline static TStringList FContinentes;
    inline static TStringList FIdiomas;
    inline static TStringList FMoedas;
    inline static TStringList FRegioesBrasil;
    inline static TStringList FCapitaisBrasil;
    inline static TStringList FCodigosPaises;

private:
    friend class TFakeDataCategoria<TFakeDataGeografico>;
    TFakeDataGeografico();
    ~TFakeDataGeografico();
};

}  // namespace tessarine
