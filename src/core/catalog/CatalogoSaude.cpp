#include "core/generators/FakeDataGenerator.h"
#include "core/catalog/Metodos.h"

namespace tessarine {
namespace {

constexpr TMetodoCatalogo kMetodos[] = {
    {"GerarTipoSanguineo", [] { return TFakeData::Saude()->TipoSanguineo(); }},
    {"GerarAltura", [] { return IntToStr(TFakeData::Saude()->Altura(150, 200)) + " cm"; }},
    {"GerarPeso", [] { return FloatToStr(TFakeData::Saude()->Peso(50, 120)) + " kg"; }},
    {"GerarIMC", [] { return TFakeData::Saude()->IMC(); }},
    {"GerarPressaoArterial", [] { return TFakeData::Saude()->PressaoArterial(); }},
    {"GerarEspecialidadeMedica", [] { return TFakeData::Saude()->EspecialidadeMedica(); }},
    {"GerarMedicamento", [] { return TFakeData::Saude()->Medicamento(); }},
    {"GerarPlanoSaude", [] { return TFakeData::Saude()->PlanoSaude(); }},
    {"GerarCID", [] { return TFakeData::Saude()->CID(); }},
    {"GerarExameMedico", [] { return TFakeData::Saude()->ExameMedico(); }},
    {"GerarDoenca", [] { return TFakeData::Saude()->Doenca(); }},
    {"GerarCRM", [] { return TFakeData::Saude()->CRM(); }},
};

}  // namespace

std::span<const TMetodoCatalogo> MetodosSaude() { return kMetodos; }

}  // namespace tessarine
