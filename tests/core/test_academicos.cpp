// Academic generators and their catalog rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "core/catalog/Catalogo.h"
#include "core/generators/FakeDataGenerator.h"
#include "core/generators/dados/DadosAcademicos.h"
#include "support/Formas.h"
#include "support/LocalePtBR.h"

using namespace tessarine;
using namespace tessarine::teste;

namespace {

struct Academicos : teste::PtBRComSemente<1979> {};

// Last two digits of the current year and of the five before it.
std::set<std::string> AnosRecentes() {
    std::set<std::string> r;
    const int ano = YearOf(Date());
    for (int k = 0; k <= 5; ++k) r.insert(IntToStr(ano - k).substr(2, 2));
    return r;
}

bool MatriculaValida(std::string_view m) {
    if (m.size() != 8 || !SoDigitos(m) || !AnosRecentes().count(std::string(m.substr(0, 2)))) return false;
    int soma = 0;
    for (int i = 0; i < 7; ++i) soma += (m[static_cast<size_t>(i)] - '0') * (i + 1);
    return m[7] - '0' == soma % 10;
}

// At most `casas` decimals, within the double's precision.
bool Casas(double v, int casas) {
    const double escala = std::pow(10.0, casas);
    return std::fabs(v * escala - std::round(v * escala)) < 1e-6;
}

double Real(const std::string& s) {
    double x = NAN;
    if (!TryStrToFloat(s, x)) ADD_FAILURE() << "não é número: " << s;
    return x;
}

bool TituloValido(std::string_view t) {
    using dados::academicos::kContextos;
    if (EndsWith(t, ": um estudo de caso")) t.remove_suffix(19);
    return std::any_of(std::begin(kContextos), std::end(kContextos),
                       [t](std::string_view c) { return EndsWith(t, std::string(" ") + std::string(c)); }) &&
           std::count(t.begin(), t.end(), ' ') >= 4;
}

void VerificarData(const std::string& s, int anoMin, int anoMax) {
    ASSERT_EQ(s.size(), 10u) << s;
    const int dia = std::stoi(s.substr(0, 2)), mes = std::stoi(s.substr(3, 2)), ano = std::stoi(s.substr(6));
    EXPECT_TRUE(dia >= 15 && dia <= 30) << s;
    EXPECT_TRUE(mes == 7 || mes == 12) << s;
    EXPECT_TRUE(ano >= anoMin && ano <= anoMax) << s;
}

}  // namespace

TEST_F(Academicos, ListasNaOrdemDeclarada) {
    TFakeDataAcademicos::ReleaseInstance();
    TFakeDataAcademicos::Grau();  // creates the instance and fills every list
    EXPECT_EQ(TFakeDataAcademicos::FInstituicoesEnsino.size(), 25u);
    EXPECT_EQ(TFakeDataAcademicos::FInstituicoesEnsino[22], "Instituto Federal de Educação, Ciência e Tecnologia");
    EXPECT_EQ(TFakeDataAcademicos::FCursosGraduacao.size(), 30u);
    EXPECT_EQ(TFakeDataAcademicos::FCursosGraduacao.back(), "Física");
    EXPECT_EQ(TFakeDataAcademicos::FAreasFormacao.size(), 9u);
    EXPECT_EQ(TFakeDataAcademicos::FDisciplinas.size(), 51u);
    EXPECT_EQ(TFakeDataAcademicos::FDisciplinas.back(), "Recursos Humanos");
    ASSERT_EQ(TFakeDataAcademicos::FPeriodos.size(), 12u);
    EXPECT_EQ(TFakeDataAcademicos::FPeriodos[9], "10\xC2\xBA Período");  // masculine ordinal indicator
    EXPECT_EQ(TFakeDataAcademicos::FGraus.size(), 10u);
    EXPECT_EQ(TFakeDataAcademicos::FGraus.back(), "Livre-Docência");
}

TEST_F(Academicos, Catalogo) {
    ASSERT_EQ(NumeroCategoria("Academicos"), 1);
    using A = TFakeDataAcademicos;
    const int ano = YearOf(Date());
    const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> esperado = {
        {"GerarCurso", [](const std::string& v) { EXPECT_TRUE(Contem(A::FCursosGraduacao, v)); }},
        {"GerarInstituicao", [](const std::string& v) { EXPECT_TRUE(Contem(A::FInstituicoesEnsino, v)); }},
        {"GerarGrau", [](const std::string& v) { EXPECT_TRUE(Contem(A::FGraus, v)); }},
        {"GerarDisciplina", [](const std::string& v) { EXPECT_TRUE(Contem(A::FDisciplinas, v)); }},
        {"GerarNota",
         [](const std::string& v) {
             const double x = Real(v);
             EXPECT_TRUE(x >= 0 && x <= 10 && Casas(x, 1)) << v;
         }},
        {"GerarPeriodo", [](const std::string& v) { EXPECT_TRUE(Contem(A::FPeriodos, v)); }},
        {"GerarRA",
         [](const std::string& v) {
             EXPECT_TRUE(v.size() == 8 && SoDigitos(v) && AnosRecentes().count(v.substr(0, 2))) << v;
         }},
        {"GerarAreaFormacao", [](const std::string& v) { EXPECT_TRUE(Contem(A::FAreasFormacao, v)); }},
        {"GerarMatriculaAcademica", [](const std::string& v) { EXPECT_TRUE(MatriculaValida(v)) << v; }},
        {"GerarCoeficienteRendimento",
         [](const std::string& v) {
             const double x = Real(v);
             EXPECT_TRUE(x >= 0 && x <= 10 && Casas(x, 2)) << v;
         }},
        // Start 3..12 years back, course of 4..7 years.
        {"GerarDataFormatura", [ano](const std::string& v) { VerificarData(v, ano - 12 + 4, ano - 3 + 7); }},
        {"GerarTituloMonografia", [](const std::string& v) { EXPECT_TRUE(TituloValido(v)) << v; }},
    };
    ASSERT_EQ(ItensMetodos("Academicos").size(), esperado.size() + 1);
    for (size_t m = 0; m < esperado.size(); ++m) {
        SCOPED_TRACE(esperado[m].first);
        ASSERT_EQ(NumeroMetodo(1, esperado[m].first), static_cast<int>(m + 1));
        for (int i = 0; i < 300; ++i) {
            const std::string v = GerarValorMetodo(1, static_cast<int>(m + 1));
            ASSERT_FALSE(StartsWith(v, "Erro: ")) << v;
            esperado[m].second(v);
            if (HasFailure()) return;
        }
    }
}

TEST_F(Academicos, DigitoMatricula) {
    struct Caso {
        std::string_view corpo;
        char digito;
    };
    // 2×1 + 4×2 + 5×3 + 8×4 + 3×5 + 1×6 + 0×7 = 78.
    for (const Caso& c : {Caso{"2458310", '8'}, Caso{"0000000", '0'}, Caso{"9999999", '2'}, Caso{"1000000", '1'},
                          Caso{"0000001", '7'}})
        EXPECT_EQ(TFakeDataAcademicos::DigitoMatricula(c.corpo), c.digito) << c.corpo;
    for (int i = 0; i < 500; ++i) {
        const std::string m = TFakeDataAcademicos::MatriculaAcademica();
        ASSERT_TRUE(MatriculaValida(m)) << m;
    }
}

TEST_F(Academicos, DataFormatura) {
    int dezembro = 0;
    std::set<int> anos;
    for (int i = 0; i < 2000; ++i) {
        const std::string s = DateToStr(TFakeDataAcademicos::DataFormatura(2015));
        VerificarData(s, 2019, 2022);
        dezembro += s.substr(3, 2) == "12";
        anos.insert(std::stoi(s.substr(6)));
    }
    EXPECT_EQ(anos, (std::set<int>{2019, 2020, 2021, 2022}));
    EXPECT_NEAR(dezembro / 2000.0, 0.70, 0.04);
    // Years outside the calendar are clamped instead of failing.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(YearOf(TFakeDataAcademicos::DataFormatura(9998)), 9999);
        EXPECT_EQ(YearOf(TFakeDataAcademicos::DataFormatura(-5000)), 1);
        EXPECT_EQ(YearOf(TFakeDataAcademicos::DataFormatura(INT_MAX)), 9999);
        EXPECT_EQ(YearOf(TFakeDataAcademicos::DataFormatura(INT_MIN)), 1);
    }
}

TEST_F(Academicos, CoeficienteNormalLimitado) {
    std::map<int, int> porUnidade;
    double soma = 0;
    for (int i = 0; i < 20000; ++i) {
        const double x = TFakeDataAcademicos::CoeficienteRendimento();
        ASSERT_TRUE(x >= 0 && x <= 10 && Casas(x, 2)) << x;
        soma += x;
        ++porUnidade[static_cast<int>(x)];
    }
    EXPECT_NEAR(soma / 20000, 7.25, 0.05);
    const auto maisFrequente =
        std::max_element(porUnidade.begin(), porUnidade.end(), [](auto& a, auto& b) { return a.second < b.second; });
    EXPECT_EQ(maisFrequente->first, 7);
}

TEST_F(Academicos, CoeficienteSemNaNQuandoPrimeiroSorteioEncostaEmUm) {
    // A first draw within 0.000001 of 1 makes ln(u1 + 0.000001) positive and the root
    // undefined; such a draw must be rejected, not returned as NaN.
    const double limite = (1.0 - 0.000001) * 4294967296.0;
    uint64_t semente = 0;
    for (uint64_t s = 1; s < 100000000 && semente == 0; ++s) {
        SetRandomSeed(s);
        if (RandomNext32() > limite) semente = s;
    }
    if (semente == 0) GTEST_SKIP() << "nenhuma semente encontrada";
    SetRandomSeed(semente);
    ASSERT_GT(Random() + 0.000001, 1.0);
    SetRandomSeed(semente);
    const double x = TFakeDataAcademicos::CoeficienteRendimento();
    EXPECT_FALSE(std::isnan(x));
    EXPECT_TRUE(x >= 0 && x <= 10) << x;
}

TEST_F(Academicos, NotaPorFaixas) {
    int faixas[5] = {};
    int dez = 0;
    for (int i = 0; i < 20000; ++i) {
        const double n = TFakeDataAcademicos::Nota();
        ASSERT_TRUE(n >= 0 && n <= 10 && Casas(n, 1)) << n;
        dez += n == 10.0;
        // The band boundaries move by at most 0.05 through rounding.
        const int f = n < 3 ? 0 : n < 5 ? 1 : n < 7 ? 2 : n < 9 ? 3 : 4;
        ++faixas[f];
    }
    const double esperado[5] = {0.05, 0.10, 0.40, 0.35, 0.10};
    for (int f = 0; f < 5; ++f) EXPECT_NEAR(faixas[f] / 20000.0, esperado[f], 0.02) << f;
    EXPECT_GT(dez, 0);  // 9.95 and above round to 10
}

TEST_F(Academicos, TituloEEstudoDeCaso) {
    int comEstudo = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string t = TFakeDataAcademicos::TituloMonografia();
        ASSERT_TRUE(TituloValido(t)) << t;
        comEstudo += EndsWith(t, ": um estudo de caso");
    }
    EXPECT_NEAR(comEstudo / 3000.0, 0.30, 0.04);
}
