// Miscellaneous generators: every catalog method's shape, court case check digits,
// ranges, inverted ranges and the composed texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <set>

#include "core/catalog/Catalogo.h"
#include "core/generators/FakeDataGenerator.h"
#include "support/Formas.h"
#include "support/LocalePtBR.h"

using namespace tessarine;
using namespace tessarine::teste;

namespace {

int AnoAtual() { return YearOf(Date()); }

const std::set<std::string> kFrases = {
    "Esta é uma frase gerada aleatoriamente.",   "O sistema está funcionando corretamente.",
    "Os dados foram processados com sucesso.",   "A operação foi concluída conforme esperado.",
    "Todos os testes foram aprovados.",          "O relatório foi gerado automaticamente.",
    "Os backups são feitos diariamente.",        "A segurança é nossa prioridade número um.",
    "Esta é apenas uma demonstração do sistema.", "Obrigado por utilizar nosso software."};

// Splits a paragraph after each sentence's full stop.
std::vector<std::string> Sentencas(const std::string& p) {
    std::vector<std::string> r;
    size_t inicio = 0;
    while (inicio < p.size()) {
        const size_t ponto = p.find('.', inicio);
        if (ponto == std::string::npos) {
            r.push_back(p.substr(inicio));
            break;
        }
        r.push_back(p.substr(inicio, ponto - inicio + 1));
        inicio = ponto + 1;
        if (inicio < p.size()) {
            if (p[inicio] != ' ') return {};
            ++inicio;
        }
    }
    return r;
}

// The unified numbering's own validation: NNNNNNN AAAA J TR OOOO DD mod 97 = 1.
bool ProcessoValido(const std::string& p) {
    const std::string digitos = p.substr(0, 7) + p.substr(11, 4) + p.substr(16, 1) + p.substr(18, 2) +
                                p.substr(21, 4) + p.substr(8, 2);
    int r = 0;
    for (char c : digitos) r = (r * 10 + (c - '0')) % 97;
    return r == 1;
}

bool DataValida(const std::string& s, int anoMin, int anoMax) {
    if (!Casa(s, "99/99/9999")) return false;
    const int d = std::stoi(s.substr(0, 2)), m = std::stoi(s.substr(3, 2)), a = std::stoi(s.substr(6, 4));
    return a >= anoMin && a <= anoMax && IsValidDate(a, m, d);
}

struct Outros : teste::PtBRComSemente<20240501> {};

}  // namespace

TEST_F(Outros, CatalogoFormaDeCadaMetodo) {
    const int cat = NumeroCategoria("Outros");
    ASSERT_EQ(cat, 10);
    const int ano = AnoAtual();
    const std::set<std::string> palavras = {"sistema",  "dados",     "usuário", "arquivo",   "processo",
                                            "relatório", "programa", "teste",   "backup",    "segurança",
                                            "servidor", "rede",      "banco",   "interface", "projeto",
                                            "módulo",   "aplicação", "documento", "recurso", "ferramenta"};
    const std::set<std::string> cores = {"Preto", "Branco", "Vermelho", "Verde",   "Azul",    "Amarelo",
                                         "Roxo",  "Laranja", "Marrom",  "Cinza",   "Rosa",    "Turquesa",
                                         "Violeta", "Dourado", "Prateado", "Bege"};
    struct Caso {
        std::string_view nome;
        std::function<bool(const std::string&)> forma;
    };
    const Caso casos[] = {
        {"GerarBooleano", [](const std::string& v) { return v == "True" || v == "False"; }},
        {"GerarFrase", [](const std::string& v) { return kFrases.count(v) == 1; }},
        {"GerarParagrafo",
         [](const std::string& v) {
             const auto s = Sentencas(v);
             return s.size() == 4 && std::all_of(s.begin(), s.end(), [](const std::string& f) { return kFrases.count(f); });
         }},
        {"GerarPalavra", [&](const std::string& v) { return palavras.count(v) == 1; }},
        {"GerarNumeroAleatorio",
         [](const std::string& v) { return SoDigitos(v) && v.size() <= 4 && std::stoi(v) <= 1000 && (v == "0" || v[0] != '0'); }},
        {"GerarDataAleatoria", [&](const std::string& v) { return DataValida(v, ano - 10, ano); }},
        {"GerarUUID",
         [](const std::string& v) {
             return Casa(v, "HHHHHHHH-HHHH-4HHH-HHHH-HHHHHHHHHHHH") && std::string_view("89AB").find(v[19]) != std::string::npos;
         }},
        {"GerarProtocolo",
         [&](const std::string& v) {
             const size_t sep = v.find_first_of("/-");
             if (sep == std::string::npos || v.find_first_of("/-", sep + 1) != std::string::npos) return false;
             const std::string a = v.substr(0, sep), b = v.substr(sep + 1);
             if (!SoDigitos(a) || !SoDigitos(b)) return false;
             const bool anoPrimeiro = a.size() == 4 && std::stoi(a) >= ano - 2 && std::stoi(a) <= ano && b.size() >= 6 && b.size() <= 9;
             const bool anoPorUltimo = v[sep] == '/' && b.size() == 4 && std::stoi(b) >= ano - 2 && std::stoi(b) <= ano &&
                                       a.size() >= 6 && a.size() <= 9;
             return anoPrimeiro || anoPorUltimo;
         }},
        {"GerarProcessoJudicial",
         [&](const std::string& v) {
             if (!Casa(v, "9999999-99.9999.9.99.9999")) return false;
             const int a = std::stoi(v.substr(11, 4)), tr = std::stoi(v.substr(18, 2)), o = std::stoi(v.substr(21, 4));
             return a >= 2010 && a <= ano && v[16] >= '1' && v[16] <= '5' && tr >= 1 && tr <= 27 && o >= 1 && ProcessoValido(v);
         }},
        {"GerarCor", [&](const std::string& v) { return cores.count(v) == 1; }},
        {"GerarNumerosLoteria",
         [](const std::string& v) {
             if (!Casa(v, "99-99-99-99-99-99")) return false;
             int anterior = 0;
             for (int i = 0; i < 6; ++i) {
                 const int n = std::stoi(v.substr(static_cast<size_t>(i) * 3, 2));
                 if (n <= anterior || n > 60) return false;
                 anterior = n;
             }
             return true;
         }},
        {"GerarCodigoBarras", [](const std::string& v) { return v.size() == 13 && SoDigitos(v); }},
        {"GerarCodigoQR",
         [](const std::string& v) {
             if (!StartsWith(v, "QR Code: ")) return false;
             const std::string c = v.substr(9);
             if (StartsWith(c, "URL: https://")) {
                 const size_t id = c.rfind("/id/");
                 return id != std::string::npos && SoDigitos(c.substr(id + 4)) && c.size() - id - 4 == 5;
             }
             if (StartsWith(c, "Contato: Nome: ")) return c.find(", Tel: (") != std::string::npos;
             if (StartsWith(c, "Email: ")) return c.size() > 8 && c[7] != '@' && c.find('@') != std::string::npos;
             if (StartsWith(c, "Texto: ")) return kFrases.count(c.substr(7)) == 1;
             if (StartsWith(c, "Produto: ")) return c.size() == 22 && SoDigitos(c.substr(9));
             return false;
         }},
    };
    ASSERT_EQ(ItensMetodos("Outros").size(), std::size(casos) + 1);
    for (size_t m = 0; m < std::size(casos); ++m) {
        const int id = static_cast<int>(m) + 1;
        ASSERT_EQ(NumeroMetodo(cat, casos[m].nome), id) << casos[m].nome;
        for (int i = 0; i < 400; ++i) {
            const std::string v = GerarValorMetodo(cat, id);
            ASSERT_FALSE(StartsWith(v, "Erro: ")) << casos[m].nome << ": " << v;
            ASSERT_TRUE(casos[m].forma(v)) << casos[m].nome << ": " << v;
        }
    }
}

TEST_F(Outros, ProcessoJudicialDigitosOficiais) {
    // A published case number of the unified numbering and the two ends of the range.
    EXPECT_EQ(TFakeDataOutros::DigitosProcessoJudicial("071080220188020001"), "55");
    EXPECT_EQ(TFakeDataOutros::DigitosProcessoJudicial("000000020105010001"), "96");
    std::set<std::string> vistos;
    for (int i = 0; i < 3000; ++i) {
        const std::string p = TFakeDataOutros::ProcessoJudicial();
        ASSERT_TRUE(ProcessoValido(p)) << p;
        const int dd = std::stoi(p.substr(8, 2));
        ASSERT_GE(dd, 2);
        ASSERT_LE(dd, 98);
        vistos.insert(p.substr(8, 2));
    }
    EXPECT_GT(vistos.size(), 80u);
}

TEST_F(Outros, NumeroAleatorioExtremosEIntervaloInvertido) {
    bool viuZero = false, viuMil = false;
    for (int i = 0; i < 30000; ++i) {
        const int n = TFakeDataOutros::NumeroAleatorio(0, 1000);
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 1000);
        viuZero |= n == 0;
        viuMil |= n == 1000;
        ASSERT_EQ(TFakeDataOutros::NumeroAleatorio(5, 5), 5);
    }
    EXPECT_TRUE(viuZero);
    EXPECT_TRUE(viuMil);

    std::set<int> invertido;
    bool negativo = false, positivo = false;
    for (int i = 0; i < 2000; ++i) {
        const int n = TFakeDataOutros::NumeroAleatorio(10, 3);
        ASSERT_GE(n, 3);
        ASSERT_LE(n, 10);
        invertido.insert(n);
        // The whole integer range does not overflow and spreads over both signs.
        const int largo = TFakeDataOutros::NumeroAleatorio(INT_MAX, INT_MIN);
        negativo |= largo < -1000000;
        positivo |= largo > 1000000;
        const int topo = TFakeDataOutros::NumeroAleatorio(INT_MAX - 1, INT_MAX);
        ASSERT_GE(topo, INT_MAX - 1);
    }
    EXPECT_EQ(invertido.size(), 8u);
    EXPECT_TRUE(negativo && positivo);
}

TEST_F(Outros, DataAleatoriaAnosEMeses) {
    const int ano = AnoAtual();
    int fevereiro29 = 0;
    for (int i = 0; i < 20000; ++i) {
        int a, m, d;
        DecodeDate(TFakeDataOutros::DataAleatoria(0, 0), a, m, d);
        ASSERT_EQ(a, ano);
        const TDateTime dt = TFakeDataOutros::DataAleatoria(0, 10);
        ASSERT_EQ(dt, std::trunc(dt));
        DecodeDate(dt, a, m, d);
        ASSERT_GE(a, ano - 10);
        ASSERT_LE(a, ano);
        if (m == 2) {
            ASSERT_LE(d, IsLeapYear(a) ? 29 : 28);
            fevereiro29 += d == 29;
        }
        // Inverted years are taken as the range between them.
        DecodeDate(TFakeDataOutros::DataAleatoria(10, 0), a, m, d);
        ASSERT_GE(a, ano - 10);
        ASSERT_LE(a, ano);
    }
    EXPECT_GT(fevereiro29, 0);
    // Far-off years stay within the calendar instead of failing.
    int a, m, d;
    DecodeDate(TFakeDataOutros::DataAleatoria(INT_MAX, INT_MAX), a, m, d);
    EXPECT_EQ(a, 1);
}

TEST_F(Outros, ValorEData) {
    for (int i = 0; i < 5000; ++i) {
        const double v = TFakeDataOutros::Valor(10, 20);
        ASSERT_GE(v, 10.0);
        ASSERT_LE(v, 20.0);
        ASSERT_NEAR(v * 100, std::round(v * 100), 1e-6) << v;
    }

    const TDateTime inicio = EncodeDate(2024, 3, 10) + EncodeTime(14, 30, 0);
    EXPECT_EQ(TFakeDataOutros::Data(inicio, inicio), inicio);
    EXPECT_EQ(TFakeDataOutros::Data(inicio, EncodeDate(2024, 3, 10)), inicio);
    std::set<double> dias;
    for (int i = 0; i < 2000; ++i) {
        const TDateTime frente = TFakeDataOutros::Data(inicio, inicio + 5);
        ASSERT_GE(frente, inicio);
        ASSERT_LE(frente, inicio + 5);
        ASSERT_DOUBLE_EQ(TimeOf(frente), TimeOf(inicio));
        dias.insert(frente);
        // An inverted range stays between its ends.
        const TDateTime tras = TFakeDataOutros::Data(inicio, inicio - 5);
        ASSERT_LE(tras, inicio);
        ASSERT_GE(tras, inicio - 5);
    }
    EXPECT_EQ(dias.size(), 6u);
}

TEST_F(Outros, LoteriaDistintaEProtocoloSemAnoAposHifen) {
    const std::string ano = IntToStr(AnoAtual());
    for (int i = 0; i < 3000; ++i) {
        const std::string l = TFakeDataOutros::NumerosLoteria();
        std::set<std::string> nums;
        for (int k = 0; k < 6; ++k) nums.insert(l.substr(static_cast<size_t>(k) * 3, 2));
        ASSERT_EQ(nums.size(), 6u) << l;
        const std::string p = TFakeDataOutros::Protocolo();
        if (p.find('-') != std::string::npos) {
            ASSERT_LE(p.find('-'), 4u) << p;
        }
    }
    EXPECT_TRUE(TFakeDataOutros::UUID() != TFakeDataOutros::UUID());
}

TEST_F(Outros, CodigoQRSorteiaTodosOsConteudos) {
    // Each content appears, and the e-mail always has a local part.
    std::set<std::string> tipos;
    for (int i = 0; i < 1000; ++i) {
        const std::string q = TFakeDataOutros::CodigoQR();
        const std::string c = q.substr(9);
        tipos.insert(c.substr(0, c.find(':')));
        if (StartsWith(c, "Email: ")) {
            ASSERT_NE(c[7], '@') << q;
        }
    }
    EXPECT_EQ(tipos, (std::set<std::string>{"URL", "Contato", "Email", "Texto", "Produto"}));
}
