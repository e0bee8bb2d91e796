#pragma once
#include "core/generators/FakeDataBase.h"

namespace tessarine {

// Academic data: institutions, courses, areas, enrolment and registration numbers,
// grade averages, graduation dates, thesis titles, subjects, terms, grades, degrees.
class TFakeDataAcademicos : public TFakeDataCategoria<TFakeDataAcademicos> {
public:
    static std::string NomeInstituicaoEnsino();
    static std::string CursoGraduacao();
    static std::string AreaFormacao();
    // Last two digits of a year up to five years back, a five-digit sequence and a
    // check digit (weighted sum mod 10): 8 digits.
    static std::string MatriculaAcademica();
    // Normal around 7.25 (standard deviation 1) within 0..10, two decimals.
    static double CoeficienteRendimento();
    // A day 15..30 of July or December, four to seven years after the start year
    // (drawn 3..12 years back when AnoInicio is 0). Years outside 1..9999 are clamped.
    static TDateTime DataFormatura(int AnoInicio);
    static std::string TituloMonografia();
    static std::string Disciplina();
    static std::string Periodo();
    // Last two digits of a year up to five years back and six random digits.
    static std::string RA();
    // 0..10 with one decimal, mostly between 5 and 9.
    static double Nota();
    static std::string Grau();

    // Check digit ('0'..'9') of an enrolment body: Σ digit × position (1-based from
    // the left) mod 10.
    static char DigitoMatricula(std::string_view Corpo);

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
