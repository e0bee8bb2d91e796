// Vehicle generators and their catalog rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <set>

#include "core/catalog/Catalogo.h"
#include "core/generators/FakeDataGenerator.h"
#include "support/Formas.h"
#include "support/LocalePtBR.h"

using namespace tessarine;
using namespace tessarine::teste;

namespace {

struct Veiculos : teste::PtBRComSemente<8086> {};

using V = TFakeDataVeiculos;

bool Digito(char c) { return c >= '0' && c <= '9'; }
bool Maiuscula(char c) { return c >= 'A' && c <= 'Z'; }

// "L" a capital letter, "N" a digit.
bool Layout(std::string_view s, std::string_view layout) {
    if (s.size() != layout.size()) return false;
    for (size_t i = 0; i < s.size(); ++i)
        if (layout[i] == 'L' ? !Maiuscula(s[i]) : !Digito(s[i])) return false;
    return true;
}

// The models of a brand, from the brand|model list.
std::set<std::string> ModelosDe(std::string_view marca) {
    std::set<std::string> r;
    for (const auto& e : V::FModelosVeiculos)
        if (StartsWith(e, std::string(marca) + "|")) r.insert(e.substr(marca.size() + 1));
    return r;
}

bool ModeloGenerico(std::string_view s) {
    return StartsWith(s, "Modelo ") && SoDigitos(s.substr(7)) && s.size() <= 9 && (s.size() == 8 || s[7] != '0');
}

bool ModeloConhecido(std::string_view s) {
    return std::any_of(V::FModelosVeiculos.begin(), V::FModelosVeiculos.end(),
                       [s](const std::string& e) { return e.substr(e.find('|') + 1) == s; });
}

bool ChassiValido(std::string_view c) {
    static const std::string_view alfabeto = "0123456789ABCDEFGHJKLMNPRSTUVWXYZ";
    return c.size() == 17 && Digito(c[9]) &&
           std::all_of(c.begin(), c.end(), [](char ch) { return alfabeto.find(ch) != std::string_view::npos; });
}

bool MotorizacaoValida(std::string_view m) {
    static const std::set<std::string_view> motores{"1.0", "1.3", "1.4", "1.5", "1.6",
                                                    "1.8", "2.0", "2.5", "3.0", "4.0"};
    static const std::set<std::string_view> sufixos{"Flex", "TSI", "Gasolina", "Etanol",
                                                    "Diesel", "GNV", "Híbrido", "Elétrico"};
    std::vector<std::string_view> palavras;
    for (size_t i = 0; i <= m.size();) {
        const size_t f = std::min(m.find(' ', i), m.size());
        palavras.push_back(m.substr(i, f - i));
        i = f + 1;
    }
    if (palavras.empty() || palavras.size() > 3 || !motores.count(palavras[0])) return false;
    size_t k = 1;
    if (k < palavras.size() && palavras[k] == "Turbo") ++k;
    if (k < palavras.size() && sufixos.count(palavras[k])) ++k;
    return k == palavras.size();
}

}  // namespace

TEST_F(Veiculos, ListasNaOrdemDeclarada) {
    V::ReleaseInstance();
    V::Cor();  // creates the instance and fills every list
    EXPECT_EQ(V::FMarcasVeiculos.size(), 20u);
    EXPECT_EQ(V::FMarcasVeiculos[16], "Citroën");
    ASSERT_EQ(V::FModelosVeiculos.size(), 86u);
    EXPECT_EQ(V::FModelosVeiculos.front(), "Volkswagen|Gol");
    EXPECT_EQ(V::FModelosVeiculos.back(), "Audi|Q5");
    EXPECT_EQ(V::FCoresVeiculos.size(), 20u);
    EXPECT_EQ(V::FCombustiveis.size(), 10u);
    EXPECT_EQ(V::FCategoriasVeiculos.size(), 22u);
    EXPECT_EQ(V::FCategoriasVeiculos[18], "Ônibus");

    // Every model's brand is a listed brand, the models are grouped in brand order,
    // and the per-brand counts are as listed.
    const std::map<std::string, size_t> porMarca{
        {"Volkswagen", 10}, {"Fiat", 10}, {"Chevrolet", 10}, {"Ford", 10}, {"Toyota", 10},
        {"Honda", 8},       {"Hyundai", 4}, {"Jeep", 3},      {"Renault", 5}, {"Nissan", 4},
        {"BMW", 4},         {"Mercedes-Benz", 4}, {"Audi", 4}};
    size_t ultimaMarca = 0;
    for (const auto& e : V::FModelosVeiculos) {
        const std::string marca = e.substr(0, e.find('|'));
        const auto pos = static_cast<size_t>(
            std::find(V::FMarcasVeiculos.begin(), V::FMarcasVeiculos.end(), marca) - V::FMarcasVeiculos.begin());
        ASSERT_LT(pos, V::FMarcasVeiculos.size()) << e;
        EXPECT_GE(pos, ultimaMarca) << e;
        ultimaMarca = pos;
    }
    for (const auto& marca : V::FMarcasVeiculos) {
        const auto it = porMarca.find(marca);
        EXPECT_EQ(ModelosDe(marca).size(), it == porMarca.end() ? 0u : it->second) << marca;
    }
}

TEST_F(Veiculos, Catalogo) {
    ASSERT_EQ(NumeroCategoria("Veiculos"), 15);
    const int ano = YearOf(Date());
    const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> esperado = {
        {"GerarMarcaVeiculo", [](const std::string& v) { EXPECT_TRUE(Contem(V::FMarcasVeiculos, v)); }},
        {"GerarModeloVeiculo", [](const std::string& v) { EXPECT_TRUE(ModeloConhecido(v) || ModeloGenerico(v)); }},
        {"GerarAnoVeiculo",
         [ano](const std::string& v) {
             int64_t a = 0;
             ASSERT_TRUE(TryStrToInt(v, a));
             EXPECT_TRUE(a >= ano - 20 && a <= ano);
         }},
        {"GerarPlacaVeiculo", [](const std::string& v) { EXPECT_TRUE(Layout(v, "LLLNNNN")); }},
        {"GerarChassi", [](const std::string& v) { EXPECT_TRUE(ChassiValido(v)); }},
        {"GerarCor", [](const std::string& v) { EXPECT_TRUE(Contem(V::FCoresVeiculos, v)); }},
        {"GerarTipoCombustivel",
         [](const std::string& v) {
             const auto& c = V::FCombustiveis;
             EXPECT_NE(std::find(c.begin(), c.begin() + 7, v), c.begin() + 7);
         }},
        {"GerarCategoria", [](const std::string& v) { EXPECT_TRUE(Contem(V::FCategoriasVeiculos, v)); }},
        {"GerarQuilometragem",
         [](const std::string& v) {
             int64_t km = -1;
             ASSERT_TRUE(TryStrToInt(v, km));
             EXPECT_TRUE(km >= 0 && km <= 20 * 20000 * 13 / 10);
         }},
        {"GerarMotorizacao", [](const std::string& v) { EXPECT_TRUE(MotorizacaoValida(v)); }},
    };
    ASSERT_EQ(ItensMetodos("Veiculos").size(), esperado.size() + 1);
    for (size_t m = 0; m < esperado.size(); ++m) {
        SCOPED_TRACE(esperado[m].first);
        ASSERT_EQ(NumeroMetodo(15, esperado[m].first), static_cast<int>(m + 1));
        for (int i = 0; i < 300; ++i) {
            const std::string v = GerarValorMetodo(15, static_cast<int>(m + 1));
            ASSERT_FALSE(StartsWith(v, "Erro: ")) << v;
            esperado[m].second(v);
            if (HasFailure()) FAIL() << "valor: " << v;
        }
    }
}

TEST_F(Veiculos, ModeloDaMarca) {
    std::set<std::string> fiat;
    int genericos = 0;
    for (int i = 0; i < 2000; ++i) {
        fiat.insert(V::ModeloVeiculo("Fiat"));
        for (std::string_view semModelos : {"Kia", "fiat", "Marca Qualquer", "Fiat|", "Fia"})
            ASSERT_TRUE(ModeloGenerico(V::ModeloVeiculo(semModelos))) << semModelos;
        genericos += ModeloGenerico(V::ModeloVeiculo(""));
    }
    EXPECT_EQ(fiat, ModelosDe("Fiat"));
    EXPECT_EQ(V::ModeloVeiculo("Toyota").find('|'), std::string::npos);
    EXPECT_NEAR(genericos / 2000.0, 7.0 / 20.0, 0.04);  // 7 of the 20 brands have no models
}

TEST_F(Veiculos, AnoPorIdade) {
    const int ano = YearOf(Date());
    int recentes = 0;
    std::set<int> idades;
    for (int i = 0; i < 3000; ++i) {
        const int a20 = V::AnoVeiculo(20);
        ASSERT_TRUE(a20 >= ano - 20 && a20 <= ano) << a20;
        idades.insert(ano - a20);
        const int idade10 = ano - V::AnoVeiculo(10);
        ASSERT_TRUE(idade10 >= 0 && idade10 <= 10) << idade10;
        recentes += idade10 <= 9;
        // Below 10 the older-car branch takes the maximum age itself (0 when negative).
        for (int maxima : {9, 5, 0, -7, INT_MIN}) {
            const int idade = ano - V::AnoVeiculo(maxima);
            ASSERT_TRUE(idade >= 0 && idade <= std::max(maxima, 9)) << maxima << " " << idade;
        }
        const int extremo = ano - V::AnoVeiculo(INT_MAX);
        ASSERT_GE(extremo, 0);
    }
    EXPECT_EQ(idades.size(), 21u);
    EXPECT_NEAR(recentes / 3000.0, 0.70, 0.03);
}

TEST_F(Veiculos, ChassiEPlacas) {
    std::set<char> usados;
    for (int i = 0; i < 2000; ++i) {
        const std::string c = V::Chassi();
        ASSERT_TRUE(ChassiValido(c)) << c;
        usados.insert(c.begin(), c.end());
        ASSERT_TRUE(Layout(V::PlacaVeiculo(true), "LLLNLNN"));
        ASSERT_TRUE(Layout(V::PlacaVeiculo(false), "LLLNNNN"));
    }
    EXPECT_EQ(usados.size(), 33u);
    for (char proibida : {'I', 'O', 'Q'}) EXPECT_EQ(usados.count(proibida), 0u);
}

TEST_F(Veiculos, CombustivelPonderado) {
    std::map<std::string, int> contagem;
    for (int i = 0; i < 20000; ++i) ++contagem[V::TipoCombustivel()];
    const std::map<std::string, double> esperado{{"Gasolina", 0.45}, {"Etanol", 0.20}, {"Flex", 0.15},
                                                 {"Diesel", 0.10},   {"GNV", 0.05},    {"Híbrido", 0.03},
                                                 {"Elétrico", 0.02}};
    ASSERT_EQ(contagem.size(), esperado.size());
    for (const auto& [nome, parte] : esperado) EXPECT_NEAR(contagem[nome] / 20000.0, parte, 0.012) << nome;
}

TEST_F(Veiculos, QuilometragemPelaIdade) {
    const int ano = YearOf(Date());
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(V::Quilometragem(ano), 0);
        const int dez = V::Quilometragem(ano - 10);
        ASSERT_TRUE(dez >= 70000 && dez <= 260000) << dez;
        const int futuro = V::Quilometragem(ano + 1);
        ASSERT_TRUE(futuro >= 0 && futuro <= 999) << futuro;
        ASSERT_TRUE(V::Quilometragem(INT_MAX) >= 0);
        ASSERT_EQ(V::Quilometragem(INT_MIN), INT_MAX);  // capped, not wrapped
    }
}

TEST_F(Veiculos, MotorizacaoFormas) {
    std::set<std::string> formas;
    for (int i = 0; i < 5000; ++i) {
        const std::string m = V::Motorizacao();
        ASSERT_TRUE(MotorizacaoValida(m)) << m;
        const size_t b = m.find(' ');
        formas.insert(b == std::string::npos ? "" : m.substr(b));
    }
    for (std::string_view f : {"", " Turbo", " Flex", " TSI", " Turbo Flex", " Gasolina", " Turbo Gasolina"})
        EXPECT_TRUE(formas.count(std::string(f))) << f;
}
