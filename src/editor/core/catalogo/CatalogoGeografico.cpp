#include "../../../generators/FakeDataGenerator.h"
#include "Metodos.h"

#include <cmath>
#include <cstdint>

namespace tessarine {
namespace {

// FloatToStr of a coordinate. The generators round coordinates to 6 decimals, and for
// such a value with 0.00001 <= |x| < 1e9 the general conversion (15 significant digits,
// trailing zeros dropped) writes exactly the integer part and the decimals of
// round(|x| * 10^6); that text is built directly here. Any other value goes through
// FloatToStr itself.
std::string TextoCoordenada(double x) {
    const double a = std::fabs(x);
    if (!(a >= 0.00001 && a < 1e9)) return FloatToStr(x);
    const double escala = a * 1e6;
    const double k = std::nearbyint(escala);
    if (std::fabs(escala - k) > 1e-3) return FloatToStr(x);
    const int64_t n = static_cast<int64_t>(k);
    int64_t inteiro = n / 1000000;
    int64_t casas = n % 1000000;
    char buf[32];
    int len = 0;
    int ndec = 6;
    while (casas != 0 && casas % 10 == 0) {
        casas /= 10;
        --ndec;
    }
    if (casas != 0) {
        for (int i = 0; i < ndec; ++i) {
            buf[len++] = static_cast<char>('0' + casas % 10);
            casas /= 10;
        }
        buf[len++] = FormatSettings().DecimalSeparator;
    }
    do {
        buf[len++] = static_cast<char>('0' + inteiro % 10);
        inteiro /= 10;
    } while (inteiro > 0);
    if (x < 0) buf[len++] = '-';
    std::string r;
    r.reserve(static_cast<size_t>(len));
    while (len > 0) r.push_back(buf[--len]);
    return r;
}

// "Lat: %s, Long: %s" of the two values, each written by FloatToStr.
std::string TextoLatLong(double latitude, double longitude) {
    const std::string lat = TextoCoordenada(latitude);
    const std::string lon = TextoCoordenada(longitude);
    std::string r;
    r.reserve(lat.size() + lon.size() + 13);
    r.append("Lat: ").append(lat).append(", Long: ").append(lon);
    return r;
}

constexpr TMetodoCatalogo kMetodos[] = {
    {"GerarLatitude", [] { return TextoCoordenada(TFakeData::Geografico()->Latitude(false)); }},
    {"GerarLongitude", [] { return TextoCoordenada(TFakeData::Geografico()->Longitude(false)); }},
    {"GerarCoordenadas", [] {
         // Two pairs are drawn: the latitude of the first, the longitude of the second.
         const TLatLong primeiro = TFakeData::Geografico()->Coordenadas();
         const TLatLong segundo = TFakeData::Geografico()->Coordenadas();
         return TextoLatLong(primeiro.Latitude, segundo.Longitude);
     }},
    {"GerarContinente", [] { return TFakeData::Geografico()->Continente(); }},
    {"GerarAltitude", [] { return IntToStr(TFakeData::Geografico()->Altitude(0, 3000)); }},
    {"GerarPais", [] { return TFakeData::Geografico()->Pais(); }},
    {"GerarCodigoPais", [] { return TFakeData::Geografico()->CodigoPais(); }},
    {"GerarIdioma", [] { return TFakeData::Geografico()->Idioma(); }},
    {"GerarMoeda", [] { return TFakeData::Geografico()->Moeda(); }},
    {"GerarEstadoBrasileiro", [] { return TFakeData::Geografico()->EstadoBrasileiro(); }},
    {"GerarCapitalBrasileira", [] { return TFakeData::Geografico()->CapitalBrasileira(); }},
    {"GerarDistanciaKm", [] { return IntToStr(TFakeData::Geografico()->DistanciaKm(10, 1000)) + " km"; }},
    {"GerarCoordenadasBrasil", [] {
         const TLatLong primeiro = TFakeData::Geografico()->CoordenadasBrasil();
         const TLatLong segundo = TFakeData::Geografico()->CoordenadasBrasil();
         return TextoLatLong(primeiro.Latitude, segundo.Longitude);
     }},
    {"GerarFormatoGPS", [] {
         const double latitude = TFakeData::Geografico()->Latitude(false);
         const double longitude = TFakeData::Geografico()->Longitude(false);
         return TFakeData::Geografico()->FormatoGPS(latitude, longitude);
     }},
    {"GerarRegiao", [] { return TFakeData::Geografico()->Regiao(); }},
    {"GerarPontoTuristico", [] { return TFakeData::Geografico()->PontoTuristico(); }},
};

}  // namespace

std::span<const TMetodoCatalogo> MetodosGeografico() { return kMetodos; }

}  // namespace tessarine
