// Company generators: catalog rows, value shapes, check digits, draw order and the
// ASCII web addresses.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/catalog/Catalogo.h"
#include "core/generators/FakeDataGenerator.h"
#include "core/generators/InscricaoEstadual.h"
#include "core/generators/dados/DadosBrasil.h"
#include "core/generators/dados/DadosEmpresa.h"
#include "support/Formas.h"

using namespace tessarine;
using namespace tessarine::teste;

namespace {

const std::vector<std::string> kPrefixosRazao = {"Tech",  "Grupo", "Industria", "Comercial", "Centro",
                                                 "Mega",  "Super", "Multi",     "Nova",      "Global"};
const std::vector<std::string> kSufixosRazao = {"Sistemas", "Soluções", "Tecnologia", "Comércio",  "Distribuição",
                                                "Serviços", "Produtos", "Indústria",  "Logística", "Consultoria"};
const std::vector<std::string> kDepartamentos = {
    "Administrativo", "Recursos Humanos", "Financeiro", "Contabilidade", "Comercial",
    "Marketing", "Compras", "Logística", "Tecnologia da Informação", "Jurídico",
    "Produção", "Qualidade", "Pesquisa e Desenvolvimento", "Atendimento ao Cliente", "Manutenção"};
const std::vector<std::string> kSetores = {"Vendas",     "Marketing",      "Desenvolvimento", "Recursos Humanos",
                                           "Financeiro", "Administrativo", "Logística",       "Atendimento ao Cliente",
                                           "Qualidade",  "Produção"};
const std::vector<std::string> kAreas = {"Vendas", "Marketing", "RH", "Financeiro", "TI",
                                         "Administrativo", "Comercial", "Operações", "Projetos"};
const std::vector<std::string> kNiveis = {"", "Assistente de ", "Analista de ", "Coordenador de "};
const std::vector<std::string> kChefias = {"Gerente de ", "Diretor de ", "Supervisor de ", "Consultor de "};
const std::vector<std::string> kCargosFixos = {"Desenvolvedor", "Contador", "Advogado", "Designer", "Recepcionista"};
const std::vector<std::string> kDominios = {".com.br", ".net.br", ".com", ".net", ".org"};
const std::vector<std::string> kCNAEs = {"4751201", "4781400", "5611201", "4711301", "4530703",
                                         "8599604", "6201501", "6920601", "8610101", "4120400"};

// The card-number check as validators run it: from the rightmost digit (the check
// digit), every second digit doubled.
bool PassaLuhn(const std::string& n) {
    if (!SoDigitos(n)) return false;
    int soma = 0;
    bool dobrar = false;
    for (size_t i = n.size(); i-- > 0;) {
        int d = n[i] - '0';
        if (dobrar && (d *= 2) > 9) d -= 9;
        soma += d;
        dobrar = !dobrar;
    }
    return soma % 10 == 0;
}

// Bank branch/account check character: weights len..1, mod 11; 0 -> '0', 1 -> 'X', r -> 11 - r.
char DigitoConta(const std::string& digitos) {
    int soma = 0, peso = static_cast<int>(digitos.size());
    for (char c : digitos) soma += (c - '0') * peso--;
    const int r = soma % 11;
    return r == 0 ? '0' : r == 1 ? 'X' : static_cast<char>('0' + 11 - r);
}

// Official CPF and CNPJ check digits (mod 11, remainder below 2 gives 0).
bool CPFValido(std::string s) {
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == '.' || c == '-'; }), s.end());
    if (s.size() != 11 || !SoDigitos(s)) return false;
    for (int k = 9; k <= 10; ++k) {
        int soma = 0;
        for (int i = 0; i < k; ++i) soma += (s[i] - '0') * (k + 1 - i);
        const int r = soma % 11;
        if (s[k] - '0' != (r < 2 ? 0 : 11 - r)) return false;
    }
    return true;
}

bool CNPJValido(std::string s) {
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == '.' || c == '-' || c == '/'; }), s.end());
    if (s.size() != 14 || !SoDigitos(s)) return false;
    static const int p1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int p2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    for (int k = 12; k <= 13; ++k) {
        int soma = 0;
        for (int i = 0; i < k; ++i) soma += (s[i] - '0') * (k == 12 ? p1[i] : p2[i]);
        const int r = soma % 11;
        if (s[k] - '0' != (r < 2 ? 0 : 11 - r)) return false;
    }
    return true;
}

bool EhRazaoSocial(const std::string& v) {
    TFakeDataEmpresa::GetInstance();
    if (v.size() < 6 || v.compare(v.size() - 5, 5, " LTDA") != 0) return false;
    const std::string nome = v.substr(0, v.size() - 5);
    const size_t a = nome.find(' '), b = nome.find(' ', a + 1);
    return a != std::string::npos && b != std::string::npos && Contem(kPrefixosRazao, nome.substr(0, a)) &&
           Contem(TFakeDataEmpresa::FSobrenomes, nome.substr(a + 1, b - a - 1)) && Contem(kSufixosRazao, nome.substr(b + 1));
}

bool EhNomeFantasia(const std::string& v) { return EhRazaoSocial(v + " LTDA"); }

bool EhCartao(const std::string& v) {
    if (!PassaLuhn(v)) return false;
    if (v.size() == 15) return v.rfind("34", 0) == 0 || v.rfind("37", 0) == 0;
    if (v.size() != 16) return false;
    return v.rfind("6011", 0) == 0 || (v[0] == '5' && v[1] >= '1' && v[1] <= '5') || v[0] == '4';
}

// "Banco: BBB - Agência: AAAA-D - Conta: CCCCCC-D" with valid check characters.
bool EhContaFormatada(const std::string& v) {
    static const std::string kBanco = "Banco: ", kAgencia = " - Agência: ", kConta = " - Conta: ";
    if (v.rfind(kBanco, 0) != 0) return false;
    const size_t ag = v.find(kAgencia), ct = v.find(kConta);
    if (ag == std::string::npos || ct == std::string::npos) return false;
    const std::string banco = v.substr(kBanco.size(), ag - kBanco.size());
    const std::string agencia = v.substr(ag + kAgencia.size(), ct - ag - kAgencia.size());
    const std::string conta = v.substr(ct + kConta.size());
    if (!Contem({"001", "341", "033", "104", "237"}, banco)) return false;
    if (agencia.size() != 6 || agencia[4] != '-' || !SoDigitos(agencia.substr(0, 4))) return false;
    if (agencia[5] != DigitoConta(agencia.substr(0, 4))) return false;
    const size_t len = conta.size() - 2;
    if (len < 6 || len > 8 || conta[len] != '-' || !SoDigitos(conta.substr(0, len))) return false;
    return conta[len + 1] == DigitoConta(conta.substr(0, len));
}

bool EhInscricaoMunicipal(const std::string& v) {
    if (v.size() != 9 || !SoDigitos(v)) return false;
    int soma = 0;
    for (int i = 0; i < 8; ++i) soma += (v[i] - '0') * (8 - i);
    return v[8] - '0' == soma % 11 % 10;
}

bool EhCargo(const std::string& v) {
    if (Contem(kCargosFixos, v)) return true;
    for (const auto* prefixos : {&kNiveis, &kChefias})
        for (const auto& p : *prefixos)
            if (v.rfind(p, 0) == 0 && Contem(kAreas, v.substr(p.size()))) return true;
    return false;
}

const std::vector<std::string> kChavesFixas = {"123.456.789-09", "12.345.678/0001-95", "+5511999999999"};

bool EhEmailEmpresa(const std::string& v) {
    const size_t arroba = v.find('@');
    return arroba != std::string::npos && arroba > 0 && v.find('@', arroba + 1) == std::string::npos &&
           v.size() > 7 && v.compare(v.size() - 7, 7, ".com.br") == 0 && v.find(' ') == std::string::npos;
}

bool EhChavePIXFixa(const std::string& v) { return Contem(kChavesFixas, v) || EhEmailEmpresa(v); }

// "www." + [a-z0-9-]+ + one of the five endings.
bool EhWebsite(const std::string& v) {
    if (v.rfind("www.", 0) != 0) return false;
    for (const auto& d : kDominios) {
        if (v.size() <= 4 + d.size() || v.compare(v.size() - d.size(), d.size(), d) != 0) continue;
        const std::string host = v.substr(4, v.size() - 4 - d.size());
        if (std::all_of(host.begin(), host.end(),
                        [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; }))
            return true;
    }
    return false;
}

}  // namespace

TEST(EmpresaCatalogo, EveryMethodOverManyDraws) {
    struct Caso {
        const char* nome;
        std::function<bool(const std::string&)> valido;
    };
    const Caso casos[] = {
        {"GerarRazaoSocial", EhRazaoSocial},
        {"GerarNomeFantasia", EhNomeFantasia},
        {"GerarDepartamento", [](const std::string& v) { return Contem(kDepartamentos, v); }},
        {"GerarCargo", EhCargo},
        {"GerarDocumento",
         [](const std::string& v) {
             for (const char* t : {"NF-", "FAT-", "BOL-", "REC-", "DUP-"}) {
                 const std::string tipo = t;
                 if (v.rfind(tipo, 0) != 0) continue;
                 const std::string n = v.substr(tipo.size());
                 return SoDigitos(n) && n.size() <= 5 && (n.size() == 1 || n[0] != '0');
             }
             return false;
         }},
        {"GerarCartaoCredito", EhCartao},
        {"GerarContaBancaria", EhContaFormatada},
        {"GerarCNAE",
         [](const std::string& v) {
             return v.size() == 9 && v[4] == '-' && v[6] == '/' &&
                    Contem(kCNAEs, v.substr(0, 4) + v.substr(5, 1) + v.substr(7, 2));
         }},
        {"GerarInscricaoEstadual", [](const std::string& v) { return v.size() == 9 && SoDigitos(v); }},
        {"GerarInscricaoMunicipal", EhInscricaoMunicipal},
        {"GerarChavePIX", EhChavePIXFixa},
        {"GerarNomeEmpresa", EhNomeFantasia},
        {"GerarMatricula", [](const std::string& v) { return v.size() == 9 && SoDigitos(v); }},
        {"GerarSetor", [](const std::string& v) { return Contem(kSetores, v); }},
        {"GerarWebsite", EhWebsite},
        // Appended after the specified methods: valid by the rule of some UF.
        {"GerarInscricaoEstadualUF",
         [](const std::string& v) {
             for (const auto& uf : dados::brasil::UFs())
                 if (InscricaoEstadualValida(uf.Sigla, v)) return true;
             return false;
         }},
    };
    const int categoria = NumeroCategoria("Empresa");
    ASSERT_EQ(categoria, 4);
    const auto metodos = CategoriasCatalogo()[3].Metodos;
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

TEST(EmpresaNomes, NomeFantasiaDropsEveryLtdaIgnoringCase) {
    const struct {
        const char* entrada;
        const char* esperado;
    } casos[] = {
        {"Mega Costa Logística LTDA", "Mega Costa Logística"},
        {"Alfa Ltda", "Alfa"},
        {"Alfa ltda Beta LTDA", "Alfa Beta"},
        {"Alfa LtDa", "Alfa"},
        {"ALTDA", "ALTDA"},          // no blank before it
        {"Alfa Ltd", "Alfa Ltd"},    // not the whole word
        {"Alfa  LTDA", "Alfa "},     // only one blank belongs to it
        {"", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(TFakeDataEmpresa::NomeFantasia(c.entrada), c.esperado) << c.entrada;
}

TEST(EmpresaCartao, BrandsLengthsAndLuhn) {
    SetRandomSeed(11);
    // Known valid test numbers pass the checker used below; a changed digit fails.
    ASSERT_TRUE(PassaLuhn("4111111111111111"));
    ASSERT_TRUE(PassaLuhn("378282246310005"));
    ASSERT_FALSE(PassaLuhn("4111111111111112"));

    const struct {
        const char* bandeira;
        std::function<bool(const std::string&)> forma;
    } casos[] = {
        {"V", [](const std::string& v) { return v.size() == 16 && v[0] == '4'; }},
        {"visa", [](const std::string& v) { return v.size() == 16 && v[0] == '4'; }},
        {"mastercard", [](const std::string& v) { return v.size() == 16 && v[0] == '5' && v[1] >= '1' && v[1] <= '5'; }},
        {"a", [](const std::string& v) { return v.size() == 15 && (v.rfind("34", 0) == 0 || v.rfind("37", 0) == 0); }},
        {"Discover", [](const std::string& v) { return v.size() == 16 && v.rfind("6011", 0) == 0; }},
        {"x", [](const std::string& v) { return v.size() == 16 && v[0] == '4'; }},
        {"Elo", [](const std::string& v) { return v.size() == 16 && v[0] == '4'; }},
        {"Élo", [](const std::string& v) { return v.size() == 16 && v[0] == '4'; }},
    };
    for (const auto& c : casos)
        for (int i = 0; i < 300; ++i) {
            const std::string n = TFakeDataEmpresa::CartaoCredito(c.bandeira);
            ASSERT_TRUE(c.forma(n) && PassaLuhn(n)) << c.bandeira << ": " << n;
        }

    // Empty brand: American Express a quarter of the time; every Mastercard prefix occurs.
    constexpr int kDraws = 20000;
    int amex = 0;
    std::set<std::string> prefixosMaster;
    for (int i = 0; i < kDraws; ++i) {
        const std::string n = TFakeDataEmpresa::CartaoCredito("");
        ASSERT_TRUE(EhCartao(n)) << n;
        amex += n.size() == 15;
        if (n[0] == '5') prefixosMaster.insert(n.substr(0, 2));
    }
    EXPECT_NEAR(amex, kDraws / 4, kDraws / 40);
    EXPECT_EQ(prefixosMaster, (std::set<std::string>{"51", "52", "53", "54", "55"}));
}

TEST(EmpresaConta, CheckCharactersAndDrawOrder) {
    // The worked check characters hold for the checker used below.
    EXPECT_EQ(DigitoConta("0427"), 'X');
    EXPECT_EQ(DigitoConta("512033"), '3');
    EXPECT_EQ(DigitoConta("5120331"), 'X');
    EXPECT_EQ(DigitoConta("5120339"), '2');
    EXPECT_EQ(DigitoConta("51203391"), '0');

    // Draws: bank (only when none is given), four branch digits, account length,
    // account digits.
    struct Esperado {
        std::string banco, agencia, conta;
    };
    const auto replay = [](uint64_t semente, bool sorteiaBanco) {
        SetRandomSeed(semente);
        Esperado e;
        e.banco = sorteiaBanco ? std::string(dados::empresa::kBancosComuns[Random(5)]) : "999";
        for (int i = 0; i < 4; ++i) e.agencia += static_cast<char>('0' + Random(10));
        const int tamanho = Random(3) + 6;
        for (int i = 0; i < tamanho; ++i) e.conta += static_cast<char>('0' + Random(10));
        return e;
    };
    for (uint64_t semente = 1; semente <= 300; ++semente) {
        const Esperado e = replay(semente, true);
        SetRandomSeed(semente);
        EXPECT_EQ(TFakeDataEmpresa::ContaBancaria("", true), "Banco: " + e.banco + " - Agência: " + e.agencia + "-" +
                                                                 DigitoConta(e.agencia) + " - Conta: " + e.conta +
                                                                 "-" + DigitoConta(e.conta));
        const Esperado f = replay(semente, false);
        SetRandomSeed(semente);
        EXPECT_EQ(TFakeDataEmpresa::ContaBancaria("999", false),
                  "999" + f.agencia + DigitoConta(f.agencia) + f.conta + DigitoConta(f.conta));
    }
}

TEST(EmpresaRegistros, InscricaoMunicipalCnaeAndPix) {
    SetRandomSeed(5);
    int dezVirouZero = 0;
    for (int i = 0; i < 5000; ++i) {
        const std::string im = TFakeDataEmpresa::InscricaoMunicipal("Campinas");
        ASSERT_TRUE(EhInscricaoMunicipal(im)) << im;
        int soma = 0;
        for (int k = 0; k < 8; ++k) soma += (im[k] - '0') * (8 - k);
        if (soma % 11 == 10) {
            ++dezVirouZero;
            ASSERT_EQ(im[8], '0') << im;
        }
        const std::string ie = TFakeDataEmpresa::InscricaoEstadual("RJ");
        ASSERT_TRUE(ie.size() == 9 && SoDigitos(ie)) << ie;
    }
    EXPECT_GT(dezVirouZero, 0);

    std::set<std::string> cnaes;
    for (int i = 0; i < 500; ++i) {
        const std::string c = TFakeDataEmpresa::CNAE(false);
        ASSERT_TRUE(Contem(kCNAEs, c)) << c;
        cnaes.insert(c);
    }
    EXPECT_EQ(cnaes.size(), kCNAEs.size());

    // Fixed document keys carry valid check digits.
    EXPECT_EQ(TFakeDataEmpresa::ChavePIX("CPF"), "123.456.789-09");
    EXPECT_TRUE(CPFValido(TFakeDataEmpresa::ChavePIX("cpf")));
    EXPECT_TRUE(CNPJValido(TFakeDataEmpresa::ChavePIX("Cnpj")));
    EXPECT_FALSE(CPFValido("123.456.789-00"));  // the checkers reject wrong digits
    EXPECT_FALSE(CNPJValido("12.345.678/0001-90"));
    EXPECT_TRUE(EhEmailEmpresa(TFakeDataEmpresa::ChavePIX("EMAIL")));
    EXPECT_EQ(TFakeDataEmpresa::ChavePIX("telefone"), "+5511999999999");
    EXPECT_EQ(TFakeDataEmpresa::ChavePIX("outro"), "");

    std::set<std::string> fixas;
    for (int i = 0; i < 400; ++i) {
        for (const char* tipo : {"", "aleatoria"}) {
            const std::string k = TFakeDataEmpresa::ChavePIX(tipo);
            ASSERT_TRUE(EhChavePIXFixa(k)) << k;
            fixas.insert(k);
        }
        for (const char* tipo : {"ALEATORIA", "Aleatoria"}) {
            const std::string k = TFakeDataEmpresa::ChavePIX(tipo);
            ASSERT_EQ(k.size(), 36u) << k;
            for (size_t p = 0; p < k.size(); ++p) {
                if (p == 8 || p == 13 || p == 18 || p == 23)
                    ASSERT_EQ(k[p], '-') << k;
                else
                    ASSERT_TRUE((k[p] >= '0' && k[p] <= '9') || (k[p] >= 'a' && k[p] <= 'f')) << k;
            }
        }
    }
    EXPECT_EQ(fixas.size(), 4u);
}

TEST(EmpresaCargo, DrawOrderAndBranches) {
    for (uint64_t semente = 1; semente <= 400; ++semente) {
        SetRandomSeed(semente);
        const bool chefia = Random(10) >= 7;
        const std::string area = kAreas[Random(9)];
        const std::string prefixo = chefia ? kChefias[Random(4)] : kNiveis[Random(4)];
        const bool fixo = Random(10) == 0;
        const std::string esperado = fixo ? kCargosFixos[Random(5)] : prefixo + area;
        SetRandomSeed(semente);
        EXPECT_EQ(TFakeDataEmpresa::Cargo(), esperado) << semente;
    }
}

TEST(EmpresaWebsite, AsciiHostFromTheTradeName) {
    // Find a draw whose legal name is the worked one, then replay it through Website.
    bool achou = false;
    for (uint64_t semente = 1; semente < 200000 && !achou; ++semente) {
        SetRandomSeed(semente);
        if (TFakeDataEmpresa::RazaoSocial() != "Mega Costa Logística LTDA") continue;
        achou = true;
        const std::string dominio = kDominios[Random(5)];
        SetRandomSeed(semente);
        EXPECT_EQ(TFakeDataEmpresa::Website(), "www.megacostalogistica" + dominio);
    }
    ASSERT_TRUE(achou);

    SetRandomSeed(77);
    std::set<std::string> hosts;
    for (int i = 0; i < 3000; ++i) {
        const std::string w = TFakeDataEmpresa::Website();
        ASSERT_TRUE(EhWebsite(w)) << w;
        hosts.insert(w.substr(0, w.find('.', 4)));
    }
    // Folded accents: "Soluções", "Distribuição", "Araújo" ... come out as plain letters.
    EXPECT_TRUE(std::any_of(hosts.begin(), hosts.end(), [](const std::string& h) { return h.find("solucoes") != std::string::npos; }));
    EXPECT_TRUE(std::any_of(hosts.begin(), hosts.end(), [](const std::string& h) { return h.find("distribuicao") != std::string::npos; }));
    EXPECT_TRUE(std::any_of(hosts.begin(), hosts.end(), [](const std::string& h) { return h.find("araujo") != std::string::npos; }));
}

TEST(EmpresaSorteio, RazaoSocialAndDocumentoDrawOrder) {
    TFakeDataEmpresa::GetInstance();
    for (uint64_t semente = 1; semente <= 100; ++semente) {
        SetRandomSeed(semente);
        const int p = Random(10), s = Random(20), f = Random(10);
        SetRandomSeed(semente);
        EXPECT_EQ(TFakeDataEmpresa::RazaoSocial(),
                  kPrefixosRazao[p] + " " + TFakeDataEmpresa::FSobrenomes[s] + " " + kSufixosRazao[f] + " LTDA");

        // The number is drawn before the type.
        SetRandomSeed(semente);
        const int numero = Random(100000);
        const std::string tipo(dados::empresa::kTiposDocumento[Random(5)]);
        SetRandomSeed(semente);
        EXPECT_EQ(TFakeDataEmpresa::Documento(), tipo + std::to_string(numero));
    }
}
