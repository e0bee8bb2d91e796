#pragma once
#include "core/generators/FakeDataBase.h"

namespace tessarine {

// Health data: blood types, body measures, blood pressure, medicines, specialties,
// health plans, disease codes (CID), body-mass index, examinations and CRM numbers.
class TFakeDataSaude : public TFakeDataCategoria<TFakeDataSaude> {
public:
    // Weighted pick of the eight ABO/Rh types ("O+" 38 %, "A+" 36 %, ... "AB-" 1 %).
    static std::string TipoSanguineo();
    // Centimetres, normal around the middle of [Min, Max] (deviation a sixth of the
    // range), redrawn until inside; an inverted range is read with its ends swapped.
    static int Altura(int Min, int Max);
    // Kilograms with one decimal, drawn like Altura.
    static double Peso(int Min, int Max);
    // "120/80 mmHg" from one of three profiles (hypertensive, low, normal).
    static std::string PressaoArterial();
    static std::string Medicamento();
    static std::string EspecialidadeMedica();
    // A plan name, half of the time followed by a tier ("Amil Premium").
    static std::string PlanoSaude();
    // Letter, two digits and, one time in three, "." and a digit ("J45.9", "E11").
    static std::string CID();
    // Body-mass index of a drawn height and weight, "0.00" with a point whatever the locale.
    static std::string IMC();
    static std::string ExameMedico();
    // A fresh CID code with a label by its chapter letter ("Doença respiratória - J45").
    static std::string Doenca();
    // "CRM-SP 48213".
    static std::string CRM();

    inline static TStringList FMedicamentos;
    inline static TStringList FEspecialidades;
    inline static TStringList FPlanosSaude;

private:
    friend class TFakeDataCategoria<TFakeDataSaude>;
    TFakeDataSaude();
    ~TFakeDataSaude();
};

}  // namespace tessarine
