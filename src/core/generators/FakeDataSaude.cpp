#include "core/generators/FakeDataSaude.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "core/generators/dados/DadosSaude.h"

namespace tessarine {

using namespace dados::saude;

namespace {

// Box-Muller draw centred in [Min, Max] with a sixth of the range as deviation, repeated
// until it lands inside (both ends accepted). With Min = Max the deviation is zero and the
// first draw is the value itself. A draw with u1 above 0.999999 makes the logarithm
// positive and the root NaN; NaN fails the range test and is drawn again.
double NormalNoIntervalo(int Min, int Max, bool Seno) {
    if (Min > Max) std::swap(Min, Max);
    const double media = (static_cast<double>(Min) + static_cast<double>(Max)) / 2.0;
    const double desvio = (static_cast<double>(Max) - static_cast<double>(Min)) / 6.0;
    for (;;) {
        const double u1 = Random();
        const double u2 = Random();
        const double angulo = 2.0 * std::numbers::pi * u2;
        const double x = std::sqrt(-2.0 * std::log(u1 + 0.000001)) * desvio *
                             (Seno ? std::sin(angulo) : std::cos(angulo)) + media;
        if (x >= Min && x <= Max) return x;
    }
}

// Minimum plus Random(maximum - minimum + 1).
int Entre(int minimo, int maximo) { return minimo + Random(maximo - minimo + 1); }

}  // namespace

TFakeDataSaude::TFakeDataSaude() {
    Preencher(FMedicamentos, kMedicamentos);
    Preencher(FEspecialidades, kEspecialidades);
    Preencher(FPlanosSaude, kPlanosSaude);
}

TFakeDataSaude::~TFakeDataSaude() { Liberar(FMedicamentos, FEspecialidades, FPlanosSaude); }

std::string TFakeDataSaude::TipoSanguineo() {
    int total = 0;
    for (int p : kProbabilidades) total += p;
    const int sorteio = Random(total) + 1;
    int acumulado = 0;
    for (size_t i = 0; i < std::size(kTipos); ++i) {
        acumulado += kProbabilidades[i];
        if (acumulado >= sorteio) return std::string(kTipos[i]);
    }
    return std::string(kTipos[std::size(kTipos) - 1]);
}

int TFakeDataSaude::Altura(int Min, int Max) {
    return static_cast<int>(Round(NormalNoIntervalo(Min, Max, false)));
}

double TFakeDataSaude::Peso(int Min, int Max) { return RoundTo(NormalNoIntervalo(Min, Max, true), -1); }

std::string TFakeDataSaude::PressaoArterial() {
    const int perfil = Random(100);
    int sistolica, diastolica;
    if (perfil < 10) {
        sistolica = Entre(140, 179);
        diastolica = Entre(90, 109);
    } else if (perfil < 15) {
        sistolica = Entre(90, 100);
        diastolica = Entre(50, 65);
    } else {
        sistolica = Entre(110, 139);
        diastolica = Entre(70, 89);
    }
    std::string r = IntToStr(sistolica);
    r.push_back('/');
    r += IntToStr(diastolica);
    r += " mmHg";
    return r;
}

std::string TFakeDataSaude::Medicamento() {
    GetInstance();
    return RandomItem(FMedicamentos);
}

std::string TFakeDataSaude::EspecialidadeMedica() {
    GetInstance();
    return RandomItem(FEspecialidades);
}

std::string TFakeDataSaude::PlanoSaude() {
    GetInstance();
    std::string plano = RandomItem(FPlanosSaude);
    const std::string_view nivel = RandomItem(kNiveisPlano);
    if (Random(2) == 0) {
        plano.push_back(' ');
        plano += nivel;
    }
    return plano;
}

std::string TFakeDataSaude::CID() {
    std::string codigo(1, RandomItem(kCapitulos));
    const int categoria = Random(100);
    codigo.push_back(static_cast<char>('0' + categoria / 10));
    codigo.push_back(static_cast<char>('0' + categoria % 10));
    if (Random(3) == 0) {
        codigo.push_back('.');
        codigo.push_back(static_cast<char>('0' + Random(10)));
    }
    return codigo;
}

std::string TFakeDataSaude::IMC() {
    const double altura = Altura(150, 200) / 100.0;
    const double peso = Peso(50, 120);
    const double indice = peso / (altura * altura);
    std::string texto = FormatFloat("0.00", indice);
    // The pattern has no grouping, so the only separator in the text is the decimal one.
    const char separador = FormatSettings().DecimalSeparator;
    for (char& c : texto)
        if (c == separador) c = '.';
    return texto;
}

std::string TFakeDataSaude::ExameMedico() { return std::string(RandomItem(kExames)); }

std::string TFakeDataSaude::Doenca() {
    const std::string codigo = CID();
    std::string_view rotulo;
    if (StartsWith(codigo, "I")) rotulo = "Doença cardiovascular - ";
    else if (StartsWith(codigo, "J")) rotulo = "Doença respiratória - ";
    else if (StartsWith(codigo, "K")) rotulo = "Doença digestiva - ";
    else if (StartsWith(codigo, "E")) rotulo = "Doença endócrina - ";
    else if (StartsWith(codigo, "C")) rotulo = "Neoplasia - ";
    else rotulo = "Doença - ";
    std::string r;
    r.reserve(rotulo.size() + codigo.size());
    r.append(rotulo).append(codigo);
    return r;
}

std::string TFakeDataSaude::CRM() {
    const int numero = Random(90000) + 10000;
    const std::string_view uf = RandomItem(kEstados);
    std::string r = "CRM-";
    r.append(uf).push_back(' ');
    r += IntToStr(numero);
    return r;
}

}  // namespace tessarine
