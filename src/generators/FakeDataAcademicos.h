#pragma once
#include "FakeDataBase.h"

namespace tessarine {

class TFakeDataAcademicos : public TFakeDataCategoria<TFakeDataAcademicos> {
public:
    // Generator operations are added here.

    inline static TStringList FInstituicoesEnsino;
    inline static TStringList FCursosGraduacao;
    inline static TStringList FAreasFormacao;
    inline static TStringList FDisciplinas;
    inline static TStringList FPeriodos;
    inline static TStringList FGraus;

private:
    friend class TFakeDataCategoria<TFakeDataAcademicos>;
    TFakeDataAcademicos();
    ~TFakeDataAcademicos();
};

}  // namespace tessarine
