#include "core/generators/FakeDataAcademicos.h"

#include <algorithm>
#include <cmath>

#include "core/generators/dados/DadosAcademicos.h"

namespace tessarine {

using namespace dados::academicos;

namespace {

// Characters 3 and 4 of the year written in decimal (its last two digits for
// four-digit years).
std::string DoisDigitosDoAno(int ano) {
    const std::string texto = IntToStr(ano);
    return texto.size() > 2 ? texto.substr(2, 2) : std::string();
}

}  // namespace

TFakeDataAcademicos::TFakeDataAcademicos() {
    Preencher(FInstituicoesEnsino, kInstituicoesEnsino);
    Preencher(FCursosGraduacao, kCursosGraduacao);
    Preencher(FAreasFormacao, kAreasFormacao);
    Preencher(FDisciplinas, kDisciplinas);
    Preencher(FPeriodos, kPeriodos);
    Preencher(FGraus, kGraus);
}

TFakeDataAcademicos::~TFakeDataAcademicos() {
    Liberar(FInstituicoesEnsino, FCursosGraduacao, FAreasFormacao, FDisciplinas, FPeriodos, FGraus);
}

std::string TFakeDataAcademicos::NomeInstituicaoEnsino() {
    GetInstance();
    return RandomItem(FInstituicoesEnsino);
}

std::string TFakeDataAcademicos::CursoGraduacao() {
    GetInstance();
    return RandomItem(FCursosGraduacao);
}

std::string TFakeDataAcademicos::AreaFormacao() {
    GetInstance();
    return RandomItem(FAreasFormacao);
}

char TFakeDataAcademicos::DigitoMatricula(std::string_view Corpo) {
    int soma = 0;
    for (size_t i = 0; i < Corpo.size(); ++i) soma += (Corpo[i] - '0') * static_cast<int>(i + 1);
    return static_cast<char>('0' + soma % 10);
}

std::string TFakeDataAcademicos::MatriculaAcademica() {
    const int ano = YearOf(Date()) - Random(6);
    const int sequencia = Random(90000) + 10000;
    std::string r = DoisDigitosDoAno(ano);
    r.reserve(8);
    r.append(IntToStr(sequencia));
    r.push_back(DigitoMatricula(r));
    return r;
}

double TFakeDataAcademicos::CoeficienteRendimento() {
    constexpr double kPi = 3.14159265358979323846;
    double x;
    do {
        const double u1 = Random();
        const double u2 = Random();
        // For u1 within 0.000001 of 1 the logarithm is slightly positive and the root
        // undefined (NaN); such a draw is rejected like one outside 0..10.
        x = std::sqrt(-2.0 * std::log(u1 + 0.000001)) * 1.0 * std::cos(2.0 * kPi * u2) + 7.25;
    } while (!(x >= 0.0 && x <= 10.0));
    return RoundTo(x, -2);
}

TDateTime TFakeDataAcademicos::DataFormatura(int AnoInicio) {
    if (AnoInicio == 0) AnoInicio = YearOf(Date()) - Random(10) - 3;
    const int sorteioDuracao = Random(6);
    int duracao = sorteioDuracao <= 2 ? 4 : (sorteioDuracao <= 4 ? 5 : 6);
    if (Random(10) < 7) duracao += Random(2);
    const int64_t ano = std::clamp<int64_t>(static_cast<int64_t>(AnoInicio) + duracao, 1, 9999);
    const int mes = Random(100) < 70 ? 12 : 7;
    const int dia = Random(16) + 15;
    return EncodeDate(static_cast<int>(ano), mes, dia);
}

std::string TFakeDataAcademicos::TituloMonografia() {
    const std::string_view inicio = RandomItem(kInicios);
    const std::string_view tema = RandomItem(kTemas);
    const std::string_view contexto = RandomItem(kContextos);
    std::string r;
    r.reserve(112);
    r.append(inicio).append(" ").append(tema).append(" ").append(contexto);
    if (Random(10) < 3) r.append(": um estudo de caso");
    return r;
}

std::string TFakeDataAcademicos::Disciplina() {
    GetInstance();
    return RandomItem(FDisciplinas);
}

std::string TFakeDataAcademicos::Periodo() {
    GetInstance();
    return RandomItem(FPeriodos);
}

std::string TFakeDataAcademicos::RA() {
    std::string r = DoisDigitosDoAno(YearOf(Date()) - Random(6));
    r.reserve(8);
    for (int i = 0; i < 6; ++i) r.push_back(static_cast<char>('0' + Random(10)));
    return r;
}

double TFakeDataAcademicos::Nota() {
    const int faixa = Random(100);
    double x;
    if (faixa < 5) x = Random() * 3;
    else if (faixa < 15) x = Random() * 2 + 3;
    else if (faixa < 55) x = Random() * 2 + 5;
    else if (faixa < 90) x = Random() * 2 + 7;
    else x = Random() + 9;
    return RoundTo(x, -1);
}

std::string TFakeDataAcademicos::Grau() {
    GetInstance();
    return RandomItem(FGraus);
}

}  // namespace tessarine
