// Health generators: blood types, bounded normal measures, blood pressure, CID codes,
// body-mass index and the catalog rows of the category.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

constexpr int kSaude = 14;

// Letter of the 21 chapters, two digits, optionally "." and one digit.
bool CIDValido(const std::string& v) {
    static const std::string kCapitulos = "ABCDEFGHIJKLMNOPQRSTZ";
    if (v.size() != 3 && v.size() != 5) return false;
    if (kCapitulos.find(v[0]) == std::string::npos) return false;
    if (!SoDigitos(v.substr(1, 2))) return false;
    return v.size() == 3 || (v[3] == '.' && SoDigitos(v.substr(4)));
}

std::string RotuloDoenca(char letra) {
    switch (letra) {
        case 'I': return "Doença cardiovascular - ";
        case 'J': return "Doença respiratória - ";
        case 'K': return "Doença digestiva - ";
        case 'E': return "Doença endócrina - ";
        case 'C': return "Neoplasia - ";
        default: return "Doença - ";
    }
}

// "S/D mmHg" with both numbers inside the ranges of one of the three profiles.
bool PressaoValida(const std::string& v) {
    const size_t barra = v.find('/');
    if (barra == std::string::npos || !EndsWith(v, " mmHg")) return false;
    const std::string s = v.substr(0, barra), d = v.substr(barra + 1, v.size() - barra - 1 - 5);
    if (!SoDigitos(s) || !SoDigitos(d)) return false;
    const int sis = std::stoi(s), dia = std::stoi(d);
    return (sis >= 140 && sis <= 179 && dia >= 90 && dia <= 109) ||
           (sis >= 90 && sis <= 100 && dia >= 50 && dia <= 65) ||
           (sis >= 110 && sis <= 139 && dia >= 70 && dia <= 89);
}

// "dd.dd" (two decimals, point separator).
bool IMCValido(const std::string& v) {
    const size_t ponto = v.find('.');
    return ponto != std::string::npos && SoDigitos(v.substr(0, ponto)) && v.size() - ponto == 3 &&
           SoDigitos(v.substr(ponto + 1));
}

// "N kg" or "N,d kg" in 50..120.
bool PesoValido(const std::string& v) {
    if (!EndsWith(v, " kg")) return false;
    double x = 0;
    const std::string n = v.substr(0, v.size() - 3);
    const size_t virgula = n.find(',');
    if (virgula != std::string::npos && n.size() - virgula != 2) return false;
    return TryStrToFloat(n, x) && x >= 50 && x <= 120;
}

struct PtBR : teste::PtBRComSemente<20240601> {};

using SaudeTest = PtBR;

}  // namespace

TEST_F(SaudeTest, CatalogRowsGiveWellFormedValues) {
    TFakeDataSaude::GetInstance();
    const std::set<std::string> tipos = {"A+", "A-", "B+", "B-", "AB+", "AB-", "O+", "O-"};
    struct Linha {
        const char* nome;
        std::function<bool(const std::string&)> valido;
    };
    const Linha linhas[] = {
        {"GerarTipoSanguineo", [&](const std::string& v) { return tipos.count(v) == 1; }},
        {"GerarAltura",
         [](const std::string& v) {
             const std::string n = v.substr(0, v.size() - 3);
             return EndsWith(v, " cm") && SoDigitos(n) && std::stoi(n) >= 150 && std::stoi(n) <= 200;
         }},
        {"GerarPeso", PesoValido},
        {"GerarIMC", IMCValido},
        {"GerarPressaoArterial", PressaoValida},
        {"GerarEspecialidadeMedica", [](const std::string& v) { return Contem(TFakeDataSaude::FEspecialidades, v); }},
        {"GerarMedicamento", [](const std::string& v) { return Contem(TFakeDataSaude::FMedicamentos, v); }},
        {"GerarPlanoSaude",
         [](const std::string& v) {
             if (Contem(TFakeDataSaude::FPlanosSaude, v)) return true;
             for (const char* nivel : {" Básico", " Essencial", " Premium", " Master", " Executivo"})
                 if (EndsWith(v, nivel) &&
                     Contem(TFakeDataSaude::FPlanosSaude, v.substr(0, v.size() - std::string(nivel).size())))
                     return true;
             return false;
         }},
        {"GerarCID", CIDValido},
        {"GerarExameMedico", [](const std::string& v) { return !v.empty(); }},
        {"GerarDoenca",
         [](const std::string& v) {
             const size_t traco = v.rfind(" - ");
             if (traco == std::string::npos) return false;
             const std::string codigo = v.substr(traco + 3);
             return CIDValido(codigo) && v.substr(0, traco + 3) == RotuloDoenca(codigo[0]);
         }},
        {"GerarCRM",
         [](const std::string& v) {
             return v.size() == 12 && StartsWith(v, "CRM-") && std::isupper(static_cast<unsigned char>(v[4])) &&
                    std::isupper(static_cast<unsigned char>(v[5])) && v[6] == ' ' && SoDigitos(v.substr(7)) &&
                    v[7] != '0';
         }},
    };
    ASSERT_EQ(NumeroCategoria("Saude"), kSaude);
    const auto itens = ItensMetodos("Saude");
    ASSERT_EQ(itens.size(), std::size(linhas) + 1);
    EXPECT_EQ(itens[0], "");
    for (size_t m = 0; m < std::size(linhas); ++m) {
        SCOPED_TRACE(linhas[m].nome);
        EXPECT_EQ(itens[m + 1], linhas[m].nome);
        for (int i = 0; i < 400; ++i) {
            const std::string v = GerarValorMetodo(kSaude, static_cast<int>(m + 1));
            ASSERT_FALSE(StartsWith(v, "Erro: ")) << v;
            ASSERT_TRUE(linhas[m].valido(v)) << v;
        }
    }
    // The exams come from a fixed table of fifteen.
    std::set<std::string> exames;
    for (int i = 0; i < 3000; ++i) exames.insert(TFakeDataSaude::ExameMedico());
    EXPECT_EQ(exames.size(), 15u);
    EXPECT_EQ(exames.count("Colesterol Total e Frações"), 1u);
}

TEST_F(SaudeTest, ListsHoldTheirEntriesInOrder) {
    TFakeDataSaude::ReleaseInstance();
    EXPECT_FALSE(TFakeDataSaude::Medicamento().empty());  // the first call creates the lists
    ASSERT_EQ(TFakeDataSaude::FMedicamentos.size(), 20u);
    ASSERT_EQ(TFakeDataSaude::FEspecialidades.size(), 20u);
    ASSERT_EQ(TFakeDataSaude::FPlanosSaude.size(), 16u);
    EXPECT_EQ(TFakeDataSaude::FMedicamentos.front(), "Losartana");
    EXPECT_EQ(TFakeDataSaude::FEspecialidades[14], "Clínica Médica");
    EXPECT_EQ(TFakeDataSaude::FPlanosSaude[8], "São Francisco Saúde");
    EXPECT_EQ(TFakeDataSaude::FPlanosSaude.back(), "OneHealth");
}

TEST_F(SaudeTest, BloodTypesFollowTheirWeights) {
    const std::map<std::string, double> esperado = {{"A+", 36}, {"A-", 6}, {"B+", 9},  {"B-", 2},
                                                    {"AB+", 3}, {"AB-", 1}, {"O+", 38}, {"O-", 5}};
    std::map<std::string, int> contagem;
    const int n = 100000;
    for (int i = 0; i < n; ++i) ++contagem[TFakeDataSaude::TipoSanguineo()];
    ASSERT_EQ(contagem.size(), esperado.size());
    for (const auto& [tipo, pct] : esperado) EXPECT_NEAR(100.0 * contagem[tipo] / n, pct, 0.6) << tipo;
    EXPECT_NEAR(100.0 * (contagem["O+"] + contagem["A+"]) / n, 74, 1);
}

TEST_F(SaudeTest, HeightAndWeightStayInTheirRanges) {
    double soma = 0;
    for (int i = 0; i < 20000; ++i) {
        const int a = TFakeDataSaude::Altura(150, 200);
        ASSERT_GE(a, 150);
        ASSERT_LE(a, 200);
        soma += a;
        const double p = TFakeDataSaude::Peso(50, 120);
        ASSERT_GE(p, 50);
        ASSERT_LE(p, 120);
        ASSERT_NEAR(p * 10, std::round(p * 10), 1e-9) << p;  // one decimal
    }
    EXPECT_NEAR(soma / 20000, 175, 0.5);
    // A range of one point has no spread.
    EXPECT_EQ(TFakeDataSaude::Altura(170, 170), 170);
    EXPECT_EQ(TFakeDataSaude::Peso(80, 80), 80.0);
}

TEST_F(SaudeTest, InvertedRangeEndsAndIsReadWithItsEndsSwapped) {
    for (int i = 0; i < 2000; ++i) {
        const int a = TFakeDataSaude::Altura(200, 150);
        ASSERT_GE(a, 150);
        ASSERT_LE(a, 200);
        const double p = TFakeDataSaude::Peso(120, 50);
        ASSERT_GE(p, 50);
        ASSERT_LE(p, 120);
    }
}

TEST_F(SaudeTest, FirstDrawNearOneIsNotTakenAsAValue) {
    // u1 above 0.999999 makes ln(u1 + 0.000001) positive and the Box-Muller root NaN;
    // such a draw must be redrawn, not returned. Find a seed whose first output is one.
    const uint32_t limiar = static_cast<uint32_t>(0.9999995 * 4294967296.0);
    uint64_t semente = 0;
    for (uint64_t s = 1; s < 200000000 && semente == 0; ++s) {
        SetRandomSeed(s);
        if (RandomNext32() > limiar) semente = s;
    }
    ASSERT_NE(semente, 0u);
    SetRandomSeed(semente);
    const int a = TFakeDataSaude::Altura(150, 200);
    EXPECT_GE(a, 150);
    EXPECT_LE(a, 200);
    SetRandomSeed(semente);
    const double p = TFakeDataSaude::Peso(50, 120);
    EXPECT_GE(p, 50);
    EXPECT_LE(p, 120);
    SetRandomSeed(semente);
    const std::string imc = TFakeDataSaude::IMC();
    EXPECT_TRUE(IMCValido(imc)) << imc;
}

TEST_F(SaudeTest, BodyMassIndexFromHeightThenWeightWithAPoint) {
    ASSERT_EQ(FormatSettings().DecimalSeparator, ',');  // a decimal-comma locale
    for (uint64_t s = 1; s <= 300; ++s) {
        SetRandomSeed(s);
        const std::string imc = TFakeDataSaude::IMC();
        ASSERT_TRUE(IMCValido(imc)) << imc;
        SetRandomSeed(s);
        const double altura = TFakeDataSaude::Altura(150, 200) / 100.0;
        const double peso = TFakeDataSaude::Peso(50, 120);
        EXPECT_NEAR(std::stod(imc), peso / (altura * altura), 0.005 + 1e-9) << imc;
    }
}

TEST_F(SaudeTest, PressureCodesAndRegistrations) {
    int baixa = 0, alta = 0;
    std::set<size_t> tamanhosCID;
    for (int i = 0; i < 20000; ++i) {
        const std::string p = TFakeDataSaude::PressaoArterial();
        ASSERT_TRUE(PressaoValida(p)) << p;
        const int sis = std::stoi(p);
        ASSERT_FALSE(sis >= 101 && sis <= 109) << p;
        ASSERT_LT(sis, 180) << p;
        if (sis <= 100) ++baixa;
        if (sis >= 140) ++alta;

        const std::string c = TFakeDataSaude::CID();
        ASSERT_TRUE(CIDValido(c)) << c;
        tamanhosCID.insert(c.size());

        const std::string crm = TFakeDataSaude::CRM();
        ASSERT_EQ(crm.size(), 12u) << crm;
        const int numero = std::stoi(crm.substr(7));
        ASSERT_GE(numero, 10000);
        ASSERT_LE(numero, 99999);
    }
    EXPECT_NEAR(baixa / 200.0, 5, 1);
    EXPECT_NEAR(alta / 200.0, 10, 1.5);
    EXPECT_EQ(tamanhosCID, (std::set<size_t>{3, 5}));
}

TEST_F(SaudeTest, DiseaseLabelFollowsTheCodeLetter) {
    // Same generator state: Doenca labels exactly the code CID would have drawn.
    std::set<std::string> rotulos;
    for (uint64_t s = 1; s <= 2000; ++s) {
        SetRandomSeed(s);
        const std::string codigo = TFakeDataSaude::CID();
        SetRandomSeed(s);
        const std::string doenca = TFakeDataSaude::Doenca();
        ASSERT_EQ(doenca, RotuloDoenca(codigo[0]) + codigo);
        rotulos.insert(doenca.substr(0, doenca.size() - codigo.size()));
    }
    EXPECT_EQ(rotulos.size(), 6u);
}

TEST_F(SaudeTest, HealthPlanTierIsAlwaysDrawn) {
    // Name, tier, then the coin: the tier draw happens whether or not it is shown, so
    // the coin is the third output.
    for (uint64_t s = 1; s <= 500; ++s) {
        SetRandomSeed(s);
        const std::string plano = TFakeDataSaude::PlanoSaude();
        SetRandomSeed(s);
        Random(16);
        Random(5);
        const bool comNivel = Random(2) == 0;
        EXPECT_EQ(Contem(TFakeDataSaude::FPlanosSaude, plano), !comNivel) << plano;
    }
}
