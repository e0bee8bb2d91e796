// Geography generators: catalog rows, coordinate ranges and rounding, draw order,
// integer ranges and the degrees-minutes-seconds text.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/catalog/Catalogo.h"
#include "core/generators/FakeDataGenerator.h"
#include "support/Formas.h"
#include "support/LocalePtBR.h"

using namespace tessarine;
using namespace tessarine::teste;

namespace {

struct GeograficoPtBR : teste::LocalePtBR {
    void SetUp() override {
        LocalePtBR::SetUp();
        TFakeDataGeografico::GetInstance();
    }
};

// A locale number with at most six decimals, within [lo, hi].
bool NumeroEntre(const std::string& s, double lo, double hi) {
    double v = 0;
    if (!TryStrToFloat(s, v) || v < lo || v > hi) return false;
    const size_t sep = s.find(',');
    return sep == std::string::npos || s.size() - sep - 1 <= 6;
}

bool EhLatLong(const std::string& v, double latLo, double latHi, double lonLo, double lonHi) {
    static const std::string kLat = "Lat: ", kLong = ", Long: ";
    const size_t m = v.find(kLong);
    return v.rfind(kLat, 0) == 0 && m != std::string::npos &&
           NumeroEntre(v.substr(kLat.size(), m - kLat.size()), latLo, latHi) &&
           NumeroEntre(v.substr(m + kLong.size()), lonLo, lonHi);
}

// One half of a GPS text: D°M'S,SS"L with M < 60 and S < 60.
bool EhGMS(const std::string& s, double maxGraus, const char* letras) {
    const size_t grau = s.find("\xC2\xB0"), apos = s.find('\''), aspas = s.find('"');
    if (grau == std::string::npos || apos == std::string::npos || aspas == std::string::npos) return false;
    const std::string g = s.substr(0, grau), m = s.substr(grau + 2, apos - grau - 2),
                      seg = s.substr(apos + 1, aspas - apos - 1), letra = s.substr(aspas + 1);
    if (!SoDigitos(g) || !SoDigitos(m) || std::stoi(g) > maxGraus || std::stoi(m) >= 60) return false;
    if (seg.size() < 4 || seg[seg.size() - 3] != ',') return false;
    const std::string inteiro = seg.substr(0, seg.size() - 3);
    if (!SoDigitos(inteiro) || !SoDigitos(seg.substr(seg.size() - 2)) || std::stoi(inteiro) >= 60) return false;
    return letra.size() == 1 && std::string(letras).find(letra[0]) != std::string::npos;
}

bool EhGPS(const std::string& v) {
    const size_t sep = v.find(", ");
    return sep != std::string::npos && EhGMS(v.substr(0, sep), 90, "NS") && EhGMS(v.substr(sep + 2), 180, "EW");
}

}  // namespace

TEST_F(GeograficoPtBR, CatalogEveryMethodOverManyDraws) {
    using G = TFakeDataGeografico;
    struct Caso {
        const char* nome;
        std::function<bool(const std::string&)> valido;
    };
    const Caso casos[] = {
        {"GerarLatitude", [](const std::string& v) { return NumeroEntre(v, -90, 90); }},
        {"GerarLongitude", [](const std::string& v) { return NumeroEntre(v, -180, 180); }},
        {"GerarCoordenadas", [](const std::string& v) { return EhLatLong(v, -90, 90, -180, 180); }},
        {"GerarContinente", [](const std::string& v) { return Contem(G::FContinentes, v); }},
        {"GerarAltitude",
         [](const std::string& v) { return SoDigitos(v) && std::stoi(v) <= 3000 && (v.size() == 1 || v[0] != '0'); }},
        {"GerarPais", [](const std::string& v) { return Contem(G::FPaises, v); }},
        {"GerarCodigoPais",
         [](const std::string& v) {
             return v.size() == 2 && std::any_of(G::FCodigosPaises.begin(), G::FCodigosPaises.end(),
                                                 [&](const std::string& e) { return e.rfind(v + "|", 0) == 0; });
         }},
        {"GerarIdioma", [](const std::string& v) { return Contem(G::FIdiomas, v); }},
        {"GerarMoeda", [](const std::string& v) { return Contem(G::FMoedas, v); }},
        {"GerarEstadoBrasileiro", [](const std::string& v) { return Contem(G::FRegioesBrasil, v); }},
        {"GerarCapitalBrasileira", [](const std::string& v) { return Contem(G::FCapitaisBrasil, v); }},
        {"GerarDistanciaKm",
         [](const std::string& v) {
             if (v.size() < 4 || v.compare(v.size() - 3, 3, " km") != 0) return false;
             const std::string n = v.substr(0, v.size() - 3);
             return SoDigitos(n) && std::stoi(n) >= 10 && std::stoi(n) <= 1000;
         }},
        {"GerarCoordenadasBrasil", [](const std::string& v) { return EhLatLong(v, -33.75, 5.27, -73.99, -34.79); }},
        {"GerarFormatoGPS", EhGPS},
        {"GerarRegiao",
         [](const std::string& v) { return Contem({"Norte", "Nordeste", "Centro-Oeste", "Sudeste", "Sul"}, v); }},
        {"GerarPontoTuristico", [](const std::string& v) {
             const size_t c = v.find(", ");
             return c != std::string::npos && c > 0 && c + 2 < v.size();
         }},
    };
    const int categoria = NumeroCategoria("Geografico");
    ASSERT_EQ(categoria, 8);
    const auto metodos = CategoriasCatalogo()[7].Metodos;
    ASSERT_EQ(metodos.size(), std::size(casos));
    for (size_t m = 0; m < metodos.size(); ++m) {
        EXPECT_EQ(metodos[m].Nome, casos[m].nome) << "row " << m + 1;
        for (int i = 0; i < 400; ++i) {
            const std::string v = GerarValorMetodo(categoria, static_cast<int>(m) + 1);
            ASSERT_NE(v.rfind("Erro: ", 0), 0u) << v;
            ASSERT_TRUE(casos[m].valido(v)) << casos[m].nome << ": \"" << v << "\"";
        }
    }
}

TEST_F(GeograficoPtBR, ListsAndCountryCodesAgree) {
    using G = TFakeDataGeografico;
    EXPECT_EQ(G::FPaises.size(), 30u);
    EXPECT_EQ(G::FContinentes.size(), 7u);
    EXPECT_EQ(G::FIdiomas.size(), 15u);
    EXPECT_EQ(G::FMoedas.size(), 15u);
    EXPECT_EQ(G::FRegioesBrasil.size(), 27u);
    EXPECT_EQ(G::FCapitaisBrasil.size(), 27u);
    ASSERT_EQ(G::FCodigosPaises.size(), G::FPaises.size());
    for (size_t i = 0; i < G::FPaises.size(); ++i) EXPECT_EQ(G::FCodigosPaises[i].substr(3), G::FPaises[i]);

    std::set<std::string> codigos;
    for (int i = 0; i < 3000; ++i) codigos.insert(G::CodigoPais());
    EXPECT_EQ(codigos.size(), 30u);
    EXPECT_TRUE(codigos.count("JP") && codigos.count("BR") && codigos.count("SE"));
}

TEST_F(GeograficoPtBR, CoordinateRangesSignsAndRounding) {
    using G = TFakeDataGeografico;
    SetRandomSeed(31);
    bool latPositiva = false, latNegativa = false;
    const auto seisCasas = [](double x) { return std::fabs(x * 1e6 - std::nearbyint(x * 1e6)) < 1e-6; };
    for (int i = 0; i < 20000; ++i) {
        const double sul = G::Latitude(true), oeste = G::Longitude(true);
        ASSERT_LE(sul, 0.0);
        ASSERT_GE(sul, -90.0);
        ASSERT_LE(oeste, 0.0);
        ASSERT_GE(oeste, -180.0);
        const double lat = G::Latitude(false), lon = G::Longitude(false);
        ASSERT_TRUE(lat >= -90 && lat <= 90 && lon >= -180 && lon <= 180) << lat << " " << lon;
        ASSERT_TRUE(seisCasas(lat) && seisCasas(lon) && seisCasas(sul)) << lat << " " << lon;
        latPositiva |= lat > 0;
        latNegativa |= lat < 0;
        const TLatLong br = G::CoordenadasBrasil();
        ASSERT_TRUE(br.Latitude >= -33.75 && br.Latitude <= 5.27) << br.Latitude;
        ASSERT_TRUE(br.Longitude >= -73.99 && br.Longitude <= -34.79) << br.Longitude;
        ASSERT_TRUE(seisCasas(br.Latitude) && seisCasas(br.Longitude));
    }
    EXPECT_TRUE(latPositiva && latNegativa);

    // Draw order: latitude before longitude; a catalog pair row uses the latitude of a
    // first pair and the longitude of a second one. The rows write the values exactly as
    // FloatToStr does.
    for (uint64_t semente = 1; semente <= 3000; ++semente) {
        SetRandomSeed(semente);
        const double lat = G::Latitude(false);
        SetRandomSeed(semente);
        ASSERT_EQ(GerarValorMetodo(8, 1), FloatToStr(lat));
        SetRandomSeed(semente);
        const double lon = G::Longitude(false);
        SetRandomSeed(semente);
        ASSERT_EQ(GerarValorMetodo(8, 2), FloatToStr(lon));

        SetRandomSeed(semente);
        const double a = Random(), b = Random(), c = Random(), d = Random();
        (void)b;
        (void)c;
        SetRandomSeed(semente);
        EXPECT_EQ(GerarValorMetodo(8, 3),
                  "Lat: " + FloatToStr(RoundTo(a * 180 - 90, -6)) + ", Long: " + FloatToStr(RoundTo(d * 360 - 180, -6)));
        SetRandomSeed(semente);
        EXPECT_EQ(GerarValorMetodo(8, 13), "Lat: " + FloatToStr(RoundTo(a * 39.02 - 33.75, -6)) +
                                               ", Long: " + FloatToStr(RoundTo(d * 39.2 - 73.99, -6)));
        SetRandomSeed(semente);
        EXPECT_EQ(GerarValorMetodo(8, 14), G::FormatoGPS(RoundTo(a * 180 - 90, -6), RoundTo(b * 360 - 180, -6)));
    }

    TFormatSettings ponto = TFormatSettings::PtBR();
    ponto.DecimalSeparator = '.';
    SetFormatSettings(ponto);
    SetRandomSeed(4);
    const double lat = G::Latitude(false);
    SetRandomSeed(4);
    EXPECT_EQ(GerarValorMetodo(8, 1), FloatToStr(lat));
    EXPECT_NE(FloatToStr(lat).find('.'), std::string::npos);
    SetFormatSettings(TFormatSettings::PtBR());
}

TEST(GeograficoIntervalos, InclusiveEndsAndInvertedRanges) {
    using G = TFakeDataGeografico;
    SetRandomSeed(3);
    EXPECT_EQ(G::DistanciaKm(5, 5), 5);
    std::set<int> vistos;
    for (int i = 0; i < 60000; ++i) {
        const int a = G::Altitude(0, 3000);
        ASSERT_TRUE(a >= 0 && a <= 3000) << a;
        vistos.insert(a);
    }
    EXPECT_TRUE(vistos.count(0) && vistos.count(3000));

    // Inverted ends give a value between them instead of failing; full-width ranges stay
    // in range without overflow.
    std::set<int> invertidos;
    for (int i = 0; i < 500; ++i) {
        const int d = G::DistanciaKm(10, 5);
        ASSERT_TRUE(d >= 5 && d <= 10) << d;
        invertidos.insert(d);
        const int x = G::Altitude(INT_MIN, INT_MAX);
        (void)x;
        const int y = G::Altitude(INT_MAX, INT_MAX - 1);
        ASSERT_TRUE(y == INT_MAX || y == INT_MAX - 1);
    }
    EXPECT_EQ(invertidos.size(), 6u);
}

TEST_F(GeograficoPtBR, FormatoGPSText) {
    using G = TFakeDataGeografico;
    const struct {
        double lat, lon;
        const char* esperado;
    } casos[] = {
        {0, 0, "0°0'0,00\"N, 0°0'0,00\"E"},
        {-0.5, 0.5, "0°30'0,00\"S, 0°30'0,00\"E"},
        {-23.5475, -46.6361, "23°32'51,00\"S, 46°38'9,96\"W"},
        // Seconds that round to 60 carry into the minutes, and minutes into the degrees.
        {10.5 + 59.996 / 3600, -(20 + 59.0 / 60 + 59.999 / 3600), "10°31'0,00\"N, 21°0'0,00\"W"},
        {89.9999999, 179.9999999, "90°0'0,00\"N, 180°0'0,00\"E"},
        {10.5 + 59.994 / 3600, 0, "10°30'59,99\"N, 0°0'0,00\"E"},
    };
    for (const auto& c : casos) EXPECT_EQ(G::FormatoGPS(c.lat, c.lon), c.esperado) << c.lat << " " << c.lon;

    SetRandomSeed(8);
    for (int i = 0; i < 50000; ++i) {
        const double lat = G::Latitude(false), lon = G::Longitude(false);
        const std::string t = G::FormatoGPS(lat, lon);
        ASSERT_TRUE(EhGPS(t)) << t;
        ASSERT_EQ(t.find("'60,"), std::string::npos) << t;
        ASSERT_EQ(t.find("\xC2\xB0" "60'"), std::string::npos) << t;
    }

    // Without a carry, the text is the plain truncation of degrees and minutes with the
    // seconds as Format("%.2f") writes them.
    const auto metade = [](double v, bool& vaiUm) {
        v = std::fabs(v);
        const int64_t g = Trunc(v);
        const int64_t m = Trunc((v - g) * 60);
        const std::string s = Format("%.2f", {((v - g) * 60 - m) * 60});
        vaiUm = s == "60,00";
        return std::to_string(g) + "\xC2\xB0" + std::to_string(m) + "'" + s + "\"";
    };
    int comparados = 0;
    for (int i = 0; i < 20000; ++i) {
        const double lat = G::Latitude(false), lon = G::Longitude(false);
        bool c1 = false, c2 = false;
        const std::string esperado =
            metade(lat, c1) + (lat < 0 ? "S" : "N") + ", " + metade(lon, c2) + (lon < 0 ? "W" : "E");
        if (c1 || c2) continue;
        ASSERT_EQ(G::FormatoGPS(lat, lon), esperado);
        ++comparados;
    }
    EXPECT_GT(comparados, 19900);

    // The decimal separator follows the locale.
    TFormatSettings ponto = TFormatSettings::PtBR();
    ponto.DecimalSeparator = '.';
    SetFormatSettings(ponto);
    EXPECT_EQ(G::FormatoGPS(-23.5475, -46.6361), "23°32'51.00\"S, 46°38'9.96\"W");
    SetFormatSettings(TFormatSettings::PtBR());
}
