#include "FakeDataAcademicos.h"

namespace tessarine {

TFakeDataAcademicos::TFakeDataAcademicos() {}
TFakeDataAcademicos::~TFakeDataAcademicos() { Liberar(FInstituicoesEnsino, FCursosGraduacao, FAreasFormacao, FDisciplinas, FPeriodos, FGraus); }

}  // namespace tessarine
