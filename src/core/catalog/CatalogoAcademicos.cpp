#include "core/generators/FakeDataGenerator.h"
#include "core/catalog/Metodos.h"

namespace tessarine {
namespace {

constexpr TMetodoCatalogo kMetodos[] = {
    {"GerarCurso", [] { return TFakeData::Academicos()->CursoGraduacao(); }},
    {"GerarInstituicao", [] { return TFakeData::Academicos()->NomeInstituicaoEnsino(); }},
    {"GerarGrau", [] { return TFakeData::Academicos()->Grau(); }},
    {"GerarDisciplina", [] { return TFakeData::Academicos()->Disciplina(); }},
    {"GerarNota", [] { return FloatToStr(TFakeData::Academicos()->Nota()); }},
    {"GerarPeriodo", [] { return TFakeData::Academicos()->Periodo(); }},
    {"GerarRA", [] { return TFakeData::Academicos()->RA(); }},
    {"GerarAreaFormacao", [] { return TFakeData::Academicos()->AreaFormacao(); }},
    {"GerarMatriculaAcademica", [] { return TFakeData::Academicos()->MatriculaAcademica(); }},
    {"GerarCoeficienteRendimento", [] { return FloatToStr(TFakeData::Academicos()->CoeficienteRendimento()); }},
    {"GerarDataFormatura", [] { return DateToStr(TFakeData::Academicos()->DataFormatura(0)); }},
    {"GerarTituloMonografia", [] { return TFakeData::Academicos()->TituloMonografia(); }},
};

}  // namespace

std::span<const TMetodoCatalogo> MetodosAcademicos() { return kMetodos; }

}  // namespace tessarine
