#include "core/generators/FakeDataGenerator.h"
#include "core/catalog/Metodos.h"

#include <cmath>
#include <cstdint>

namespace tessarine {
namespace {

// "Lat: %s, Long: %s" of the two values, each written by FloatToStr.
std::string TextoLatLong(double latitude, double longitude) {
    const std::string lat = FloatToStr(latitude);
    const std::string lon = FloatToStr(longitude);
    std::string r;
    r.reserve(lat.size() + lon.size() + 13);
    r.append("Lat: ").append(lat).append(", Long: ").append(lon);
    return r;
}

constexpr TMetodoCatalogo kMetodos[] = {
    {"GerarLatitude", [] { return FloatToStr(TFakeData::Geografico()->Latitude(false)); }},
    {"GerarLongitude", [] { return FloatToStr(TFakeData::Geografico()->Longitude(false)); }},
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
