#pragma once
#include "core/generators/FakeDataBase.h"

namespace tessarine {

// A position in degrees: negative latitudes are south, negative longitudes west.
struct TLatLong {
    double Latitude;
    double Longitude;
};

// Geographic data: coordinates (worldwide and inside Brazil), countries and their codes,
// continents, languages, currencies, Brazilian states, capitals and regions, distances,
// altitudes, a degrees-minutes-seconds text of a position and tourist sights.
class TFakeDataGeografico : public TFakeDataCategoria<TFakeDataGeografico> {
public:
    // -90 <= x < 90 rounded to 6 decimals; Sul folds it into -90..0.
    static double Latitude(bool Sul);
    // -180 <= x < 180 rounded to 6 decimals; Oeste folds it into -180..0.
    static double Longitude(bool Oeste);
    static TLatLong Coordenadas();
    // A box around Brazil: latitude -33.75..5.27, longitude -73.99..-34.79.
    static TLatLong CoordenadasBrasil();
    static std::string Pais();
    // Two-letter country code ("JP").
    static std::string CodigoPais();
    static std::string Continente();
    static std::string Idioma();
    static std::string Moeda();
    // State name with its abbreviation ("Bahia (BA)").
    static std::string EstadoBrasileiro();
    static std::string CapitalBrasileira();
    // An integer from Min to Max, both included (the ends are swapped when Max < Min).
    static int DistanciaKm(int Min, int Max);
    static int Altitude(int Min, int Max);
    // 23°32'51,00"S, 46°38'9,96"W: seconds with two decimals, the rounding carried
    // into minutes and degrees.
    static std::string FormatoGPS(double Latitude, double Longitude);
    static std::string Regiao();
    static std::string PontoTuristico();

    inline static TStringList FPaises;
    inline static TStringList FContinentes;
    inline static TStringList FIdiomas;
    inline static TStringList FMoedas;
    inline static TStringList FRegioesBrasil;
    inline static TStringList FCapitaisBrasil;
    inline static TStringList FCodigosPaises;

private:
    friend class TFakeDataCategoria<TFakeDataGeografico>;
    TFakeDataGeografico();
    ~TFakeDataGeografico();
};

}  // namespace tessarine
