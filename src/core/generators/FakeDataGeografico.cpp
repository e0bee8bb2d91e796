#include "core/generators/FakeDataGeografico.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/generators/dados/DadosGeografico.h"

namespace tessarine {

using namespace dados::geografico;

namespace {

double Arredondar6(double x) { return RoundTo(x, -6); }

// An integer from a to b, both included, in whichever order the ends come.
int IntervaloInclusivo(int a, int b) {
    const int64_t lo = a < b ? a : b;
    const int64_t hi = a < b ? b : a;
    const int64_t n = hi - lo + 1;
    if (n <= std::numeric_limits<int>::max()) return static_cast<int>(lo + Random(static_cast<int>(n)));
    // The full 32-bit span does not fit Random(n); scale a real draw instead.
    return static_cast<int>(lo + static_cast<int64_t>(Random() * static_cast<double>(n)));
}

// Appends a whole, non-negative number written without decimals.
void AcrescentarInteiro(std::string& r, double v) {
    if (v < 1e15) {
        char buf[20];
        int64_t n = static_cast<int64_t>(v);
        int len = 0;
        do {
            buf[len++] = static_cast<char>('0' + n % 10);
            n /= 10;
        } while (n > 0);
        while (len > 0) r.push_back(buf[--len]);
        return;
    }
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 0);
    r.append(buf, res.ptr);
}

// 0 <= s < 60 in hundredths, rounded exactly as a two-decimal fixed conversion rounds the
// binary value. Away from a tie the scaled product decides; near one, the exact decimal
// conversion does.
int64_t Centesimos(double s) {
    const double h = s * 100;
    const double base = std::floor(h);
    const double frac = h - base;
    if (std::fabs(frac - 0.5) > 1e-6) return static_cast<int64_t>(base) + (frac > 0.5 ? 1 : 0);
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, s, std::chars_format::fixed, 2);
    int64_t n = 0;
    for (const char* p = buf; p < res.ptr; ++p)
        if (*p >= '0' && *p <= '9') n = n * 10 + (*p - '0');
    return n;
}

// Appends degrees, "°", minutes, "'", seconds with two decimals and '"' for v >= 0.
// Seconds that round up to 60 are carried into the minutes, and 60 minutes into the
// degrees, so neither ever shows 60.
void AcrescentarGMS(std::string& r, double v) {
    if (!std::isfinite(v)) {
        r.append(FloatToStr(v)).append("\xC2\xB0" "0'0").push_back(FormatSettings().DecimalSeparator);
        r.append("00\"");
        return;
    }
    double graus = std::trunc(v);
    const double resto = (v - graus) * 60;
    int minutos = static_cast<int>(resto);
    int64_t centesimos = Centesimos((resto - minutos) * 60);
    if (centesimos >= 6000) {
        centesimos -= 6000;
        ++minutos;
    }
    if (minutos >= 60) {
        minutos -= 60;
        graus += 1;
    }

    AcrescentarInteiro(r, graus);
    r.append("\xC2\xB0");  // °
    AcrescentarInteiro(r, minutos);
    r.push_back('\'');
    AcrescentarInteiro(r, static_cast<double>(centesimos / 100));
    r.push_back(FormatSettings().DecimalSeparator);
    r.push_back(static_cast<char>('0' + centesimos / 10 % 10));
    r.push_back(static_cast<char>('0' + centesimos % 10));
    r.push_back('"');
}

}  // namespace

TFakeDataGeografico::TFakeDataGeografico() {
    Preencher(FPaises, kPaises);
    Preencher(FContinentes, kContinentes);
    Preencher(FIdiomas, kIdiomas);
    Preencher(FMoedas, kMoedas);
    Preencher(FRegioesBrasil, kRegioesBrasil);
    Preencher(FCapitaisBrasil, kCapitaisBrasil);
    Preencher(FCodigosPaises, kCodigosPaises);
}

TFakeDataGeografico::~TFakeDataGeografico() {
    Liberar(FPaises, FContinentes, FIdiomas, FMoedas, FRegioesBrasil, FCapitaisBrasil, FCodigosPaises);
}

double TFakeDataGeografico::Latitude(bool Sul) {
    double x = Random() * 180 - 90;
    if (Sul && x > 0) x = -x;
    return Arredondar6(x);
}

double TFakeDataGeografico::Longitude(bool Oeste) {
    double x = Random() * 360 - 180;
    if (Oeste && x > 0) x = -x;
    return Arredondar6(x);
}

TLatLong TFakeDataGeografico::Coordenadas() {
    TLatLong r;
    r.Latitude = Latitude(false);
    r.Longitude = Longitude(false);
    return r;
}

TLatLong TFakeDataGeografico::CoordenadasBrasil() {
    TLatLong r;
    r.Latitude = Random() * 39.02 - 33.75;
    r.Longitude = Random() * 39.2 - 73.99;
    r.Latitude = Arredondar6(r.Latitude);
    r.Longitude = Arredondar6(r.Longitude);
    return r;
}

std::string TFakeDataGeografico::Pais() {
    GetInstance();
    return RandomItem(FPaises);
}

std::string TFakeDataGeografico::CodigoPais() {
    GetInstance();
    const std::string& entrada = RandomItem(FCodigosPaises);
    return entrada.substr(0, entrada.find('|'));
}

std::string TFakeDataGeografico::Continente() {
    GetInstance();
    return RandomItem(FContinentes);
}

std::string TFakeDataGeografico::Idioma() {
    GetInstance();
    return RandomItem(FIdiomas);
}

std::string TFakeDataGeografico::Moeda() {
    GetInstance();
    return RandomItem(FMoedas);
}

std::string TFakeDataGeografico::EstadoBrasileiro() {
    GetInstance();
    return RandomItem(FRegioesBrasil);
}

std::string TFakeDataGeografico::CapitalBrasileira() {
    GetInstance();
    return RandomItem(FCapitaisBrasil);
}

int TFakeDataGeografico::DistanciaKm(int Min, int Max) { return IntervaloInclusivo(Min, Max); }

int TFakeDataGeografico::Altitude(int Min, int Max) { return IntervaloInclusivo(Min, Max); }

std::string TFakeDataGeografico::FormatoGPS(double Latitude, double Longitude) {
    const char letraLat = Latitude < 0 ? 'S' : 'N';
    const char letraLong = Longitude < 0 ? 'W' : 'E';
    std::string r;
    r.reserve(40);
    AcrescentarGMS(r, std::fabs(Latitude));
    r.push_back(letraLat);
    r.append(", ");
    AcrescentarGMS(r, std::fabs(Longitude));
    r.push_back(letraLong);
    return r;
}

std::string TFakeDataGeografico::Regiao() { return std::string(kRegioes[Random(5)]); }

std::string TFakeDataGeografico::PontoTuristico() { return std::string(kPontosTuristicos[Random(20)]); }

}  // namespace tessarine
