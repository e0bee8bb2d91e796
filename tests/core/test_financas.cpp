// Finance generators: every catalog method's shape, the rate tables and their matching
// rules, the Luhn card numbers, PIX keys and ranges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>

#include "core/catalog/Catalogo.h"
#include "core/generators/FakeDataGenerator.h"
#include "core/generators/dados/DadosDDD.h"
#include "support/Formas.h"
#include "support/LocalePtBR.h"

using namespace tessarine;
using namespace tessarine::teste;

namespace {

// Luhn validation of a whole card number.
bool LuhnValido(std::string_view n) {
    int soma = 0;
    for (size_t i = 0; i < n.size(); ++i) {
        int d = n[n.size() - 1 - i] - '0';
        if (i % 2 == 1) d = d * 2 > 9 ? d * 2 - 9 : d * 2;
        soma += d;
    }
    return soma % 10 == 0;
}

// A number written by FloatToStr or CurrToStr under pt-BR, with at most `decimais`
// decimals, lying in [min, max].
bool NumeroEntre(std::string_view s, double min, double max, int decimais) {
    double v;
    if (s.empty() || s.find('.') != std::string_view::npos || !TryStrToFloat(s, v)) return false;
    const size_t virgula = s.find(',');
    if (virgula != std::string_view::npos && static_cast<int>(s.size() - virgula - 1) > decimais) return false;
    return v >= min && v <= max;
}

bool Decimais(double v, int casas) {
    const double escala = std::pow(10.0, casas);
    return std::fabs(v * escala - std::round(v * escala)) < 1e-6 * std::max(1.0, std::fabs(v * escala));
}

const std::set<std::string> kBancos = {"Banco do Brasil", "Itaú",      "Bradesco",         "Santander",
                                       "Caixa Econômica", "Nubank",    "Inter",            "BTG Pactual",
                                       "Safra",           "C6 Bank",   "XP Investimentos", "Banrisul",
                                       "Modal",           "Mercantil", "Original",         "PagBank"};
const std::set<std::string> kTipos = {"CDB",  "LCI",      "LCA",                 "Tesouro Direto",
                                      "Debêntures",       "Fundos Imobiliários", "Fundos de Investimento",
                                      "Ações", "ETFs",    "BDRs",                "Poupança",
                                      "Previdência Privada", "Títulos Públicos", "Fundos Multimercado",
                                      "Criptomoedas",     "Renda Fixa"};
const std::set<std::string> kEmpresas = {"Petrobras", "Vale",   "Itaú",   "Bradesco", "Ambev",
                                         "Banco do Brasil", "B3", "JBS",  "Magazine Luiza", "Lojas Americanas",
                                         "Embraer",   "Gerdau", "Natura", "Suzano",   "WEG",
                                         "Localiza",  "TIM",    "Santander", "Ultrapar", "Eletrobras"};

struct Financas : teste::PtBRComSemente<8080> {};

}  // namespace

TEST_F(Financas, CatalogoFormaDeCadaMetodo) {
    const int cat = NumeroCategoria("Financas");
    ASSERT_EQ(cat, 7);
    const TDateTime hoje = Date();
    auto percentual = [](double min, double max) {
        return [=](const std::string& v) { return EndsWith(v, "%") && NumeroEntre(v.substr(0, v.size() - 1), min, max, 2); };
    };
    struct Caso {
        std::string_view nome;
        std::function<bool(const std::string&)> forma;
    };
    const Caso casos[] = {
        {"GerarCartaoCredito",
         [](const std::string& v) {
             static const std::set<std::string> prefixos = {"5020", "5892", "4026", "5041", "6062"};
             static const std::set<std::string> emissores = {"NUBANK", "C6BANK", "INTER", "PICPAY", "MERCADOPAGO"};
             const std::string numero = v.substr(0, 19);
             std::string digitos = numero;
             digitos.erase(std::remove(digitos.begin(), digitos.end(), ' '), digitos.end());
             return Casa(numero, "9999 9999 9999 9999") && v.substr(19, 3) == " - " && prefixos.count(v.substr(0, 4)) &&
                    emissores.count(v.substr(22)) && LuhnValido(digitos);
         }},
        {"GerarAgencia",
         [](const std::string& v) { return Casa(v, "9999-9") && std::stoi(v.substr(0, 4)) >= 1000 && v.substr(0, 4) != "9999"; }},
        {"GerarBanco", [](const std::string& v) { return kBancos.count(v) == 1; }},
        {"GerarValor", [](const std::string& v) { return NumeroEntre(v, 100, 10000, 2); }},
        {"GerarMoeda",
         [](const std::string& v) {
             static const std::set<std::string> simbolos = {"US$", "€",   "£",   "¥",   "CHF", "CAD", "AUD", "CNY",
                                                            "ARS", "₿",   "ETH", "MXN", "CLP", "PEN", "UYU", "COP"};
             return simbolos.count(v) == 1;
         }},
        {"GerarCotacaoMoeda", [](const std::string& v) { return NumeroEntre(v, 5, 6, 4); }},
        {"GerarCodigoInvestimento",
         [](const std::string& v) {
             const size_t h = v.find('-');
             static const std::set<std::string> tipos = {"TB", "FI", "CB", "AC", "FII"};
             return h != std::string::npos && tipos.count(v.substr(0, h)) && Casa(v.substr(h), "-AAA-99999") && v[h + 5] != '0';
         }},
        {"GerarRendimentoInvestimento", percentual(-30, 100)},
        {"GerarNomeAcao",
         [](const std::string& v) {
             for (std::string_view classe : {" ON", " PN", " Units", " S.A."})
                 if (EndsWith(v, classe) && kEmpresas.count(v.substr(0, v.size() - classe.size()))) return true;
             return kEmpresas.count(v) == 1;
         }},
        {"GerarTickerAcao",
         [](const std::string& v) {
             return (Casa(v, "AAAA9") && v[4] >= '3' && v[4] <= '6') || (Casa(v, "AAAA99") && EndsWith(v, "11"));
         }},
        {"GerarTaxaJuros", percentual(2.5, 6)},
        {"GerarAliquotaImposto",
         [](const std::string& v) {
             static const std::set<std::string> icms = {"4%", "7%", "12%", "17%", "18%", "25%"};
             return icms.count(v) == 1;
         }},
        {"GerarIndiceFinanceiro",
         [](const std::string& v) {
             static const std::set<std::string> indices = {"IBOVESPA", "IFIX", "CDI", "SELIC", "IPCA", "IGP-M", "S&P 500", "NASDAQ"};
             return indices.count(v) == 1;
         }},
        {"GerarTipoInvestimento", [](const std::string& v) { return kTipos.count(v) == 1; }},
        {"GerarDataOperacao",
         [&](const std::string& v) {
             for (int d = 1; d <= 90; ++d)
                 if (v == DateToStr(hoje - d)) return true;
             return false;
         }},
        {"GerarPercentualVariacao", percentual(-5, 5)},
        // Appended after the specified methods: the CRC of the static payload closes it.
        {"GerarPixCopiaECola",
         [](const std::string& v) {
             if (v.size() < 60 || !StartsWith(v, "000201010211") || v.find("0014br.gov.bcb.pix") == std::string::npos)
                 return false;
             const std::string corpo = v.substr(0, v.size() - 4);
             char crc[5];
             std::snprintf(crc, sizeof crc, "%04X", TFakeDataFinancas::CRC16(corpo));
             return EndsWith(corpo, "6304") && v.substr(v.size() - 4) == crc;
         }},
    };
    ASSERT_EQ(ItensMetodos("Financas").size(), std::size(casos) + 1);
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

TEST_F(Financas, FaixasPorTipo) {
    struct Caso {
        std::string nome;
        std::function<double()> gerar;
        double min, max;
        int casas;
    };
    const Caso casos[] = {
        {"cotação usd (minúsculas)", [] { return TFakeDataFinancas::CotacaoMoeda("usd"); }, 1, 6, 4},
        {"cotação EUR", [] { return TFakeDataFinancas::CotacaoMoeda("EUR"); }, 5.5, 6.7, 4},
        {"cotação JPY", [] { return TFakeDataFinancas::CotacaoMoeda("JPY"); }, 0.035, 0.045, 4},
        {"cotação ARS", [] { return TFakeDataFinancas::CotacaoMoeda("ARS"); }, 0.01, 0.015, 4},
        {"cotação BTC", [] { return TFakeDataFinancas::CotacaoMoeda("BTC"); }, 250000, 300000, 2},
        {"cotação ETH", [] { return TFakeDataFinancas::CotacaoMoeda("ETH"); }, 15000, 18000, 2},
        {"rendimento Ações", [] { return TFakeDataFinancas::RendimentoInvestimento("Ações"); }, 5, 15, 2},
        {"rendimento ações em bolsa", [] { return TFakeDataFinancas::RendimentoInvestimento("ações em bolsa"); }, 5, 15, 2},
        {"rendimento Renda Fixa", [] { return TFakeDataFinancas::RendimentoInvestimento("Renda Fixa"); }, 8, 12, 2},
        {"rendimento lca", [] { return TFakeDataFinancas::RendimentoInvestimento("lca"); }, 7.5, 11, 2},
        {"rendimento fundos multimercado",
         [] { return TFakeDataFinancas::RendimentoInvestimento("fundos multimercado"); }, 6, 12, 2},
        {"rendimento MULTIMERCADO", [] { return TFakeDataFinancas::RendimentoInvestimento("MULTIMERCADO"); }, 8, 15, 2},
        {"rendimento IMOBILIÁRIO", [] { return TFakeDataFinancas::RendimentoInvestimento("IMOBILIÁRIO"); }, 5, 12, 2},
        {"rendimento AÇÃO", [] { return TFakeDataFinancas::RendimentoInvestimento("AÇÃO"); }, -10, 25, 2},
        {"rendimento CRIPTO", [] { return TFakeDataFinancas::RendimentoInvestimento("CRIPTO"); }, -30, 100, 2},
        {"rendimento POUPANÇA", [] { return TFakeDataFinancas::RendimentoInvestimento("POUPANÇA"); }, 4, 5.5, 2},
        {"rendimento Poupança", [] { return TFakeDataFinancas::RendimentoInvestimento("Poupança"); }, 5, 15, 2},
        {"juros PESSOAL", [] { return TFakeDataFinancas::TaxaJuros("PESSOAL"); }, 2.5, 6, 2},
        {"juros Imobiliario", [] { return TFakeDataFinancas::TaxaJuros("Imobiliario"); }, 0.5, 1.2, 2},
        {"juros imobiliário (acento)", [] { return TFakeDataFinancas::TaxaJuros("imobiliário"); }, 1.5, 6.5, 2},
        {"juros rotativo", [] { return TFakeDataFinancas::TaxaJuros("rotativo"); }, 10, 15, 2},
        {"imposto ipi", [] { return TFakeDataFinancas::AliquotaImposto("ipi"); }, 0, 20, 2},
        {"imposto ISS", [] { return TFakeDataFinancas::AliquotaImposto("ISS"); }, 2, 5, 2},
        {"imposto outro", [] { return TFakeDataFinancas::AliquotaImposto("IOF"); }, 1, 30, 2},
        {"investimento 100..100", [] { return TFakeDataFinancas::ValorInvestimento(100, 100); }, 100, 100, 2},
        {"investimento invertido", [] { return TFakeDataFinancas::ValorInvestimento(50, 10); }, 10, 50, 2},
        {"variação -5..5", [] { return TFakeDataFinancas::PercentualVariacao(-5, 5); }, -5, 5, 2},
    };
    for (const auto& c : casos) {
        double menor = 1e300, maior = -1e300;
        for (int i = 0; i < 3000; ++i) {
            const double v = c.gerar();
            ASSERT_GE(v, c.min) << c.nome;
            ASSERT_LE(v, c.max) << c.nome;
            ASSERT_TRUE(Decimais(v, c.casas)) << c.nome << ": " << v;
            menor = std::min(menor, v);
            maior = std::max(maior, v);
        }
        // The draws spread over the range.
        const double largura = c.max - c.min;
        EXPECT_LE(menor, c.min + largura * 0.05) << c.nome;
        EXPECT_GE(maior, c.max - largura * 0.05) << c.nome;
    }
}

TEST_F(Financas, ValoresFixosPorTipo) {
    std::map<double, int> icms;
    std::set<double> pis, cofins;
    for (int i = 0; i < 6000; ++i) {
        ++icms[TFakeDataFinancas::AliquotaImposto("icms")];
        pis.insert(TFakeDataFinancas::AliquotaImposto("PIS"));
        cofins.insert(TFakeDataFinancas::AliquotaImposto("Cofins"));
    }
    ASSERT_EQ(icms.size(), 6u);
    for (double v : {4.0, 7.0, 12.0, 17.0, 18.0, 25.0}) EXPECT_NEAR(icms[v], 1000, 150) << v;
    EXPECT_EQ(pis, (std::set<double>{0.65, 1.65}));
    EXPECT_EQ(cofins, (std::set<double>{3, 7.6}));

    EXPECT_EQ(TFakeDataFinancas::SimboloMoeda("BRL"), "R$");
    EXPECT_EQ(TFakeDataFinancas::SimboloMoeda("brl"), "brl");
    EXPECT_EQ(TFakeDataFinancas::SimboloMoeda("XYZ"), "XYZ");
    EXPECT_EQ(TFakeDataFinancas::SimboloMoeda("BTC"), "₿");
}

TEST_F(Financas, CartaoComDigitoLuhn) {
    EXPECT_EQ(TFakeDataFinancas::DigitoLuhn("411111111111111"), '1');
    EXPECT_EQ(TFakeDataFinancas::DigitoLuhn("555555555555444"), '4');
    EXPECT_EQ(TFakeDataFinancas::DigitoLuhn("7992739871"), '3');
    std::set<char> finais;
    for (int i = 0; i < 2000; ++i) {
        const std::string c = TFakeDataFinancas::NumeroCartaoPrePago();
        std::string d = c.substr(0, 19);
        d.erase(std::remove(d.begin(), d.end(), ' '), d.end());
        ASSERT_EQ(d.size(), 16u);
        ASSERT_TRUE(LuhnValido(d)) << c;
        finais.insert(d.back());
    }
    EXPECT_EQ(finais.size(), 10u);
}

TEST_F(Financas, DatasDeOperacao) {
    const TDateTime hoje = Date();
    for (int i = 0; i < 3000; ++i) {
        ASSERT_EQ(TFakeDataFinancas::DataOperacao(0, 0), hoje);
        const TDateTime d = TFakeDataFinancas::DataOperacao(1, 90);
        ASSERT_GE(d, hoje - 90);
        ASSERT_LE(d, hoje - 1);
        ASSERT_EQ(d, std::trunc(d));
        // An inverted range is taken between its ends.
        const TDateTime inv = TFakeDataFinancas::DataOperacao(90, 1);
        ASSERT_GE(inv, hoje - 90);
        ASSERT_LE(inv, hoje - 1);
    }
}

TEST_F(Financas, OperacoesForaDoCatalogo) {
    std::set<std::string> formas;
    for (int i = 0; i < 2000; ++i) {
        const std::string p = TFakeDataFinancas::PIX();
        if (StartsWith(p, "CPF: ")) {
            ASSERT_TRUE(Casa(p.substr(5), "999.999.999-99")) << p;
            formas.insert("CPF");
        } else if (StartsWith(p, "Email: ")) {
            const size_t arroba = p.find('@');
            ASSERT_NE(arroba, std::string::npos) << p;
            ASSERT_EQ(p.substr(arroba), "@example.com");
            const std::string local = p.substr(7, arroba - 7);
            const size_t num = local.find_first_of("0123456789");
            ASSERT_NE(num, std::string::npos) << p;
            ASSERT_TRUE(SoDigitos(local.substr(num)) && std::stoi(local.substr(num)) <= 998) << p;
            ASSERT_EQ(local.substr(0, num), LowerCase(local.substr(0, num))) << p;
            formas.insert("Email");
        } else if (StartsWith(p, "Telefone: +55")) {
            ASSERT_TRUE(Casa(p.substr(13), "99999999999")) << p;
            ASSERT_EQ(p[15], '9') << p;
            ASSERT_NE(p.substr(16, 4), "9999");
            ASSERT_TRUE(std::any_of(std::begin(dados::kDDDs), std::end(dados::kDDDs),
                                    [&](const dados::TDDD& d) { return d.Codigo == p.substr(13, 2); }))
                << p;
            formas.insert("Telefone");
        } else {
            ASSERT_TRUE(StartsWith(p, "Chave aleatória: ")) << p;
            ASSERT_TRUE(Casa(p.substr(std::string_view("Chave aleatória: ").size()), std::string(32, 'H'))) << p;
            formas.insert("Chave");
        }

        const std::string v = TFakeDataFinancas::Valor();
        ASSERT_TRUE(StartsWith(v, "R$ ")) << v;
        const std::string n = v.substr(3);
        ASSERT_TRUE(n.size() >= 4 && n[n.size() - 3] == ',') << v;
        std::string semPontos = n;
        semPontos.erase(std::remove(semPontos.begin(), semPontos.end(), '.'), semPontos.end());
        ASSERT_TRUE(NumeroEntre(semPontos, 10, 10000, 2)) << v;
        if (semPontos.size() > 6) {
            ASSERT_EQ(n[n.size() - 7], '.') << v;
        }

        const std::string conta = TFakeDataFinancas::NumeroConta();
        ASSERT_TRUE(Casa(conta, "99999999-9") && conta[0] != '0' && conta.substr(0, 8) != "99999999") << conta;
    }
    EXPECT_EQ(formas.size(), 4u);

    std::set<std::string> moedas, contas, codigos;
    for (int i = 0; i < 1000; ++i) {
        moedas.insert(TFakeDataFinancas::Moeda());
        contas.insert(TFakeDataFinancas::TipoConta());
        codigos.insert(TFakeDataFinancas::CodigoBanco());
    }
    EXPECT_EQ(moedas, (std::set<std::string>{"BRL", "USD", "EUR", "GBP", "JPY", "CHF", "CAD", "AUD", "CNY", "BTC"}));
    EXPECT_EQ(contas, (std::set<std::string>{"Conta Corrente", "Conta Poupança", "Conta Salário", "Conta Digital",
                                             "Conta Investimento"}));
    EXPECT_EQ(codigos, (std::set<std::string>{"001", "104", "033", "341", "237", "260", "077", "336", "655", "212"}));
}

TEST_F(Financas, ListasDaCategoria) {
    TFakeDataFinancas::ReleaseInstance();
    // The first operation after a release finds its list filled again.
    EXPECT_EQ(kTipos.count(TFakeDataFinancas::TipoInvestimento()), 1u);
    ASSERT_EQ(TFakeDataFinancas::FMoedas.size(), 16u);
    EXPECT_EQ(TFakeDataFinancas::FMoedas.front(), "USD");
    EXPECT_EQ(TFakeDataFinancas::FMoedas.back(), "COP");
    EXPECT_EQ(std::set<std::string>(TFakeDataFinancas::FBancos.begin(), TFakeDataFinancas::FBancos.end()), kBancos);
    EXPECT_EQ(TFakeDataFinancas::FBancos.size(), 16u);
    EXPECT_EQ(TFakeDataFinancas::FEmpresasAcoes.size(), 20u);
    EXPECT_EQ(TFakeDataFinancas::FTiposInvestimentos.size(), 16u);
    EXPECT_EQ(TFakeDataFinancas::FTiposInvestimentos[5], "Fundos Imobiliários");
}
