// Document generators: every catalog method's shape and check digits (checked with the
// validators' own formulations), fixed vectors, the boleto layout and its digitable line.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

#include "core/catalog/Catalogo.h"
#include "core/catalog/Invalidos.h"
#include "core/generators/FakeDataGenerator.h"
#include "support/Formas.h"
#include "support/LocalePtBR.h"

using namespace tessarine;
using namespace tessarine::teste;

namespace {

std::string SoOsDigitos(std::string_view s) {
    std::string r;
    for (char c : s)
        if (c >= '0' && c <= '9') r.push_back(c);
    return r;
}

int D(char c) { return c - '0'; }

// --- validators, written in the forms the issuing bodies publish ---------------------

// CPF: each check digit is (sum x 10) mod 11, 10 giving 0.
bool CPFValido(const std::string& n) {
    for (int k = 9; k <= 10; ++k) {
        int soma = 0;
        for (int i = 0; i < k; ++i) soma += D(n[static_cast<size_t>(i)]) * (k + 1 - i);
        if ((soma * 10) % 11 % 10 != D(n[static_cast<size_t>(k)])) return false;
    }
    return true;
}

// CNPJ: weights 2..9 from the right, cycling; 11 - remainder, 10 and 11 giving 0.
bool CNPJValido(const std::string& n) {
    for (int k = 12; k <= 13; ++k) {
        int soma = 0, peso = 2;
        for (int i = k - 1; i >= 0; --i) {
            soma += D(n[static_cast<size_t>(i)]) * peso;
            peso = peso == 9 ? 2 : peso + 1;
        }
        const int dv = 11 - soma % 11;
        if ((dv >= 10 ? 0 : dv) != D(n[static_cast<size_t>(k)])) return false;
    }
    return true;
}

// RG (São Paulo): weights 2..9, 11 - remainder; 10 is "X", 11 is 0.
char DigitoRGSP(const std::string& b) {
    int soma = 0;
    for (int i = 0; i < 8; ++i) soma += D(b[static_cast<size_t>(i)]) * (i + 2);
    const int dv = 11 - soma % 11;
    return dv == 10 ? 'X' : dv == 11 ? '0' : static_cast<char>('0' + dv);
}

// PIS: 11 - remainder, 10 and 11 giving 0.
char DigitoPISOficial(const std::string& b) {
    static const int pesos[] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    int soma = 0;
    for (int i = 0; i < 10; ++i) soma += D(b[static_cast<size_t>(i)]) * pesos[i];
    const int dv = 11 - soma % 11;
    return static_cast<char>('0' + (dv >= 10 ? 0 : dv));
}

// RENAVAM: (sum x 10) mod 11, 10 giving 0.
char DigitoRenavamOficial(const std::string& b) {
    static const int pesos[] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    int soma = 0;
    for (int i = 0; i < 10; ++i) soma += D(b[static_cast<size_t>(i)]) * pesos[i];
    return static_cast<char>('0' + (soma * 10) % 11 % 10);
}

// Voter's card: base digits weights 2..9, state digits 7 and 8 with d1 weight 9; 10
// gives 0; São Paulo and Minas Gerais write 1 for remainder 0.
bool TituloValido(const std::string& n) {
    const int uf = D(n[8]) * 10 + D(n[9]);
    if (uf < 1 || uf > 28) return false;
    auto dv = [uf](int soma) {
        const int r = soma % 11;
        return r == 10 ? 0 : (r == 0 && uf <= 2) ? 1 : r;
    };
    int soma = 0;
    for (int i = 0; i < 8; ++i) soma += D(n[static_cast<size_t>(i)]) * (i + 2);
    const int d1 = dv(soma);
    const int d2 = dv(D(n[8]) * 7 + D(n[9]) * 8 + d1 * 9);
    return D(n[10]) == d1 && D(n[11]) == d2;
}

// UPU S10 tracking number check digit.
bool RastreioValido(const std::string& c) {
    static const int pesos[] = {8, 6, 4, 2, 3, 5, 9, 7};
    int soma = 0;
    for (int i = 0; i < 8; ++i) soma += D(c[static_cast<size_t>(2 + i)]) * pesos[i];
    const int dv = 11 - soma % 11;
    return D(c[10]) == (dv == 10 ? 0 : dv == 11 ? 5 : dv);
}

// Boleto: general check digit in position 5, modulo 11 with weights 2..9 from the right.
bool BoletoValido(const std::string& b) {
    const std::string corpo = b.substr(0, 4) + b.substr(5);
    int soma = 0, peso = 2;
    for (size_t i = corpo.size(); i-- > 0;) {
        soma += D(corpo[i]) * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int dv = 11 - soma % 11;
    return D(b[4]) == ((dv == 0 || dv == 10 || dv == 11) ? 1 : dv);
}

// Modulo 10 of a digitable-line field: the Luhn sum of the field followed by its digit
// is a multiple of ten.
bool CampoValido(const std::string& campoComDigito) {
    int soma = 0;
    bool dobra = false;
    for (size_t i = campoComDigito.size(); i-- > 0;) {
        int d = D(campoComDigito[i]);
        if (dobra) d = d * 2 > 9 ? d * 2 - 9 : d * 2;
        soma += d;
        dobra = !dobra;
    }
    return soma % 10 == 0;
}

// Rebuilds the bar code from a digitable line, checking each field's digit.
std::string BarrasDaLinha(const std::string& l) {
    const std::string c1 = l.substr(0, 5) + l.substr(6, 5);
    const std::string c2 = l.substr(12, 5) + l.substr(18, 6);
    const std::string c3 = l.substr(25, 5) + l.substr(31, 6);
    if (!CampoValido(c1) || !CampoValido(c2) || !CampoValido(c3)) return {};
    return c1.substr(0, 4) + l.substr(38, 1) + l.substr(40, 14) + c1.substr(4, 5) + c2.substr(0, 10) + c3.substr(0, 10);
}

int AnoAtual() { return YearOf(Date()); }

struct Documentos : teste::PtBRComSemente<1997> {};

bool FatorDeHojeAte60(const std::string& b) {
    const int fator = std::stoi(b.substr(5, 4));
    const TDateTime hoje = Date();
    for (int d = 0; d <= 60; ++d)
        if (TFakeDataDocumentos::FatorVencimento(hoje + d) == fator) return true;
    return false;
}

}  // namespace

TEST_F(Documentos, CatalogoFormaDeCadaMetodo) {
    const int cat = NumeroCategoria("Documentos");
    ASSERT_EQ(cat, 2);
    const int ano = AnoAtual();
    const std::string anoCurto = IntToStr(ano).substr(2);
    struct Caso {
        std::string_view nome;
        std::function<bool(const std::string&)> forma;
    };
    const Caso casos[] = {
        {"GerarCPF", [](const std::string& v) { return Casa(v, "999.999.999-99") && CPFValido(SoOsDigitos(v)); }},
        {"GerarCNPJ",
         [](const std::string& v) { return Casa(v, "99.999.999/0001-99") && CNPJValido(SoOsDigitos(v)); }},
        {"GerarRG",
         [](const std::string& v) { return Casa(v, "99.999.999-C") && DigitoRGSP(SoOsDigitos(v)) == v.back(); }},
        {"GerarCNH",
         [](const std::string& v) {
             return Casa(v, "99999999999") && TFakeDataDocumentos::DigitosCNH(v.substr(0, 9)) == v.substr(9);
         }},
        {"GerarPIS",
         [](const std::string& v) { return Casa(v, "999.99999.99-9") && DigitoPISOficial(SoOsDigitos(v)) == v.back(); }},
        {"GerarTituloEleitor",
         [](const std::string& v) { return Casa(v, "999999999999 999 9999") && TituloValido(v) && v.substr(13, 3) != "000" && v.substr(17) != "0000"; }},
        {"GerarRENAVAM",
         [](const std::string& v) { return Casa(v, "99999999999") && v[0] != '0' && DigitoRenavamOficial(v) == v.back(); }},
        {"GerarPassaporte", [](const std::string& v) { return Casa(v, "AA999999"); }},
        {"GerarNotaFiscal",
         [&](const std::string& v) {
             static const std::string_view modelos[] = {"NF-e nº ", "NFC-e nº ", "CT-e nº "};
             std::string resto;
             if (StartsWith(v, "CF-e-SAT nº ")) {
                 resto = v.substr(std::string_view("CF-e-SAT nº ").size());
                 if (!Casa(resto.substr(0, 9), "999999999") || resto[0] == '0') return false;
                 resto = resto.substr(9);
             } else {
                 const auto m = std::find_if(std::begin(modelos), std::end(modelos),
                                             [&](std::string_view p) { return StartsWith(v, p); });
                 if (m == std::end(modelos)) return false;
                 resto = v.substr(m->size());
                 static constexpr std::string_view mascara = "999999999, Série 999";
                 if (!Casa(resto.substr(0, mascara.size()), mascara) || resto[0] == '0' ||
                     EndsWith(resto.substr(0, mascara.size()), "000"))
                     return false;
                 resto = resto.substr(mascara.size());
             }
             return Casa(resto, ", Emissão: 99/AA") && resto.substr(resto.size() - 5, 2) == anoCurto;
         }},
        {"GerarCodigoBarrasBoleto",
         [](const std::string& v) {
             return Casa(v, "99999999999999999999999999999999999999999999") && v[3] == '9' && BoletoValido(v) &&
                    FatorDeHojeAte60(v) && std::stoll(v.substr(9, 10)) >= 1000 && std::stoll(v.substr(9, 10)) <= 1000000;
         }},
        {"GerarLinhaDigitavelBoleto",
         [](const std::string& v) {
             if (!Casa(v, "99999.99999 99999.999999 99999.999999 9 99999999999999")) return false;
             const std::string b = BarrasDaLinha(v);
             return b.size() == 44 && BoletoValido(b) && FatorDeHojeAte60(b);
         }},
        {"GerarCodigoRastreio", [](const std::string& v) { return Casa(v, "AA999999999BR") && RastreioValido(v); }},
        {"GerarCertidaoNascimento",
         [&](const std::string& v) {
             static const std::string_view prefixo = "Certidão de Nascimento nº ";
             if (!StartsWith(v, prefixo)) return false;
             const std::string n = v.substr(prefixo.size(), 28);
             if (!Casa(n, "999999.99.9999.A.99999.999, ")) return false;
             const int a = std::stoi(n.substr(10, 4));
             if (a < ano - 32 || a > ano) return false;
             static const std::set<std::string> locais = {"São Paulo", "Rio de Janeiro", "Belo Horizonte", "Brasília",
                                                          "Salvador"};
             static const std::set<std::string> cartorios = {
                 "1º Cartório de Registro Civil", "2º Cartório de Registro Civil", "Cartório de Notas e Registros",
                 "Cartório de Registro Civil das Pessoas Naturais", "Cartório Central de Registro Civil"};
             const std::string resto = v.substr(prefixo.size() + 28);
             for (const auto& c : cartorios)
                 if (StartsWith(resto, c + " de ") && locais.count(resto.substr(c.size() + 4))) return true;
             return false;
         }},
        {"GerarCNPJAlfanumerico",
         [&](const std::string& v) {
             // "XX.XXX.XXX/XXXX-99": 12 of 0-9 and A-Z, a letter among them, numeric check digits.
             if (v.size() != 18 || v[2] != '.' || v[6] != '.' || v[10] != '/' || v[15] != '-') return false;
             bool letra = false;
             for (const size_t i : {0, 1, 3, 4, 5, 7, 8, 9, 11, 12, 13, 14}) {
                 const char c = v[i];
                 if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))) return false;
                 letra |= c >= 'A';
             }
             return letra && Casa(v.substr(16), "99") && DigitosVerificadoresValidos(cat, 14, v);
         }},
    };
    ASSERT_EQ(ItensMetodos("Documentos").size(), std::size(casos) + 1);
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

TEST_F(Documentos, VetoresDosDigitosVerificadores) {
    EXPECT_EQ(TFakeDataDocumentos::DigitosCPF("111444777"), "35");
    EXPECT_EQ(TFakeDataDocumentos::DigitosCPF("123456789"), "09");
    EXPECT_EQ(TFakeDataDocumentos::DigitosModulo11("111444777", 10), "3");
    EXPECT_EQ(TFakeDataDocumentos::DigitosCNPJ("112223330001"), "81");
    EXPECT_EQ(TFakeDataDocumentos::DigitoRG("12345678"), '2');
    EXPECT_EQ(TFakeDataDocumentos::DigitoRG("00000005"), 'X');
    EXPECT_EQ(TFakeDataDocumentos::DigitoPIS("1203456789"), '9');
    EXPECT_EQ(TFakeDataDocumentos::DigitoPIS("0063988496"), '2');  // RENAVAM 00639884962
    EXPECT_EQ(TFakeDataDocumentos::DigitoPIS("1000000000"), '8');
    EXPECT_EQ(TFakeDataDocumentos::DigitosCNH("026503064"), "61");
    EXPECT_EQ(TFakeDataDocumentos::DigitosCNH("123456789"), "00");
    // Voter's cards: two published numbers, then São Paulo's remainder-0 rule in both
    // digits against the same digits elsewhere.
    EXPECT_EQ(TFakeDataDocumentos::DigitosTituloEleitor("00435687", "09"), "06");
    EXPECT_EQ(TFakeDataDocumentos::DigitosTituloEleitor("10238501", "06"), "71");
    EXPECT_EQ(TFakeDataDocumentos::DigitosTituloEleitor("00000000", "01"), "16");
    EXPECT_EQ(TFakeDataDocumentos::DigitosTituloEleitor("00000000", "03"), "02");
    EXPECT_EQ(TFakeDataDocumentos::DigitosTituloEleitor("20000000", "01"), "41");
    EXPECT_EQ(TFakeDataDocumentos::DigitosTituloEleitor("20000000", "05"), "40");
    // S10: the standard's example, then remainders 0 and 1.
    EXPECT_EQ(TFakeDataDocumentos::DigitoRastreio("47312482"), '9');
    EXPECT_EQ(TFakeDataDocumentos::DigitoRastreio("00000000"), '5');
    EXPECT_EQ(TFakeDataDocumentos::DigitoRastreio("00060000"), '0');
    EXPECT_EQ(TFakeDataDocumentos::DigitoRastreio("12345678"), '5');
    // A character that is not a digit is a conversion error.
    EXPECT_THROW(TFakeDataDocumentos::DigitosCPF("12345678a"), std::invalid_argument);
}

TEST_F(Documentos, FormatosSeguemOsDigitosSorteados) {
    // The same generator state gives the base digits first, left to right.
    struct Caso {
        int digitos;
        std::function<std::string()> gerar;
        std::function<std::string(const std::string&)> esperado;
    };
    const Caso casos[] = {
        {9, [] { return TFakeDataDocumentos::CPF(true); },
         [](const std::string& b) {
             const std::string dv = TFakeDataDocumentos::DigitosCPF(b);
             return b.substr(0, 3) + "." + b.substr(3, 3) + "." + b.substr(6, 3) + "-" + dv;
         }},
        {9, [] { return TFakeDataDocumentos::CPF(false); },
         [](const std::string& b) { return b + TFakeDataDocumentos::DigitosCPF(b); }},
        {8, [] { return TFakeDataDocumentos::CNPJ(false); },
         [](const std::string& b) { return b + "0001" + TFakeDataDocumentos::DigitosCNPJ(b + "0001"); }},
        {8, [] { return TFakeDataDocumentos::RG(false); },
         [](const std::string& b) { return b + TFakeDataDocumentos::DigitoRG(b); }},
        {10, [] { return TFakeDataDocumentos::PIS(false); },
         [](const std::string& b) { return b + TFakeDataDocumentos::DigitoPIS(b); }},
    };
    for (const auto& c : casos) {
        for (uint64_t semente = 1; semente <= 50; ++semente) {
            SetRandomSeed(semente);
            std::string base;
            for (int i = 0; i < c.digitos; ++i) base.push_back(static_cast<char>('0' + Random(10)));
            SetRandomSeed(semente);
            ASSERT_EQ(c.gerar(), c.esperado(base));
        }
    }
    // "X" occurs as the RG check character about once in eleven.
    int x = 0;
    for (int i = 0; i < 11000; ++i) x += TFakeDataDocumentos::RG(false).back() == 'X';
    EXPECT_NEAR(x, 1000, 150);
    // Unformatted voter's card: the same digits without the blanks.
    EXPECT_TRUE(Casa(TFakeDataDocumentos::TituloEleitor(false), "9999999999999999999"));
}

TEST_F(Documentos, BoletoVetoresEFatorDeVencimento) {
    const std::string b = TFakeDataDocumentos::MontarCodigoBarrasBoleto("001", 1234, 12345, "1234567890123456789012345");
    EXPECT_EQ(b, "00191123400000123451234567890123456789012345");
    EXPECT_EQ(TFakeDataDocumentos::LinhaDigitavel(b), "00191.23454 67890.123457 67890.123457 1 12340000012345");

    // The factor restarts at 1000 on 22 February 2025 and keeps four digits, so the free
    // field is no longer cut.
    EXPECT_EQ(TFakeDataDocumentos::FatorVencimento(EncodeDate(1997, 10, 7) + 1234), 1234);
    EXPECT_EQ(TFakeDataDocumentos::FatorVencimento(EncodeDate(2000, 7, 3)), 1000);
    EXPECT_EQ(TFakeDataDocumentos::FatorVencimento(EncodeDate(2025, 2, 21)), 9999);
    EXPECT_EQ(TFakeDataDocumentos::FatorVencimento(EncodeDate(2025, 2, 22)), 1000);
    EXPECT_EQ(TFakeDataDocumentos::FatorVencimento(EncodeDate(2025, 2, 22) + 0.75), 1000);
    EXPECT_EQ(TFakeDataDocumentos::FatorVencimento(EncodeDate(2049, 10, 13)), 9999);
    EXPECT_EQ(TFakeDataDocumentos::FatorVencimento(EncodeDate(2049, 10, 14)), 1000);
    const std::string b2 = TFakeDataDocumentos::MontarCodigoBarrasBoleto("237", 1000, 500000, "9876543210987654321098765");
    EXPECT_EQ(b2, "23794100000005000009876543210987654321098765");
    EXPECT_EQ(TFakeDataDocumentos::LinhaDigitavel(b2), "23799.87650 43210.987657 43210.987657 4 10000000500000");

    // A bank code of another length still gives 44 digits; a non-digit is an error.
    for (std::string_view banco : {"1", "0001", "12345678"}) {
        const std::string v = TFakeDataDocumentos::CodigoBarrasBoleto(banco);
        EXPECT_EQ(v.size(), 44u) << banco;
        EXPECT_TRUE(BoletoValido(v)) << v;
        EXPECT_TRUE(StartsWith(v, banco.substr(0, 4)));
    }
    EXPECT_THROW(TFakeDataDocumentos::CodigoBarrasBoleto("34a"), std::invalid_argument);
    EXPECT_THROW(TFakeDataDocumentos::LinhaDigitavelBoleto("x"), std::invalid_argument);
    for (int i = 0; i < 300; ++i) {
        const std::string l = TFakeDataDocumentos::LinhaDigitavelBoleto("341");
        ASSERT_TRUE(StartsWith(l, "3419")) << l;
        ASSERT_EQ(BarrasDaLinha(l).size(), 44u) << l;
    }
}

TEST_F(Documentos, NotaFiscalComUFDadaEModelos) {
    std::map<std::string, int> modelos;
    for (int i = 0; i < 4000; ++i) {
        const std::string nf = TFakeDataDocumentos::NotaFiscal("sp");
        ASSERT_TRUE(EndsWith(nf, "/sp")) << nf;
        modelos[nf.substr(0, nf.find(' '))]++;
    }
    ASSERT_EQ(modelos.size(), 4u);
    for (const auto& [m, n] : modelos) EXPECT_NEAR(n, 1000, 150) << m;
}
