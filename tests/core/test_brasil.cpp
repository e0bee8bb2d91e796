// Brazilian data beyond the specified methods: the reference tables, the draws over them,
// the alphanumeric CNPJ, the state registration of every UF, the Pix payload, coherent rows
// and values invalid on purpose.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/base/Acentos.h"
#include "core/base/Random.h"
#include "core/base/Texto.h"
#include "core/catalog/Catalogo.h"
#include "core/catalog/Invalidos.h"
#include "core/fill/Mapeamento.h"
#include "core/generators/Brasil.h"
#include "core/generators/ContextoRegistro.h"
#include "core/generators/FakeDataGenerator.h"
#include "core/generators/InscricaoEstadual.h"
#include "core/generators/dados/DadosBrasil.h"
#include "core/generators/dados/DadosDDD.h"
#include "core/sql/GeradorSQL.h"
#include "support/Formas.h"
#include "support/LocalePtBR.h"

using namespace tessarine;
using namespace tessarine::teste;
namespace br = tessarine::dados::brasil;

namespace {

struct Brasil : PtBRComSemente<2026> {};

// IBGE's municipality check digit: weights 1,2,1,2,1,2, the digits of the products added.
int DigitoIBGE(uint32_t codigo) {
    const std::string c = std::to_string(codigo);
    int soma = 0;
    for (int i = 0; i < 6; ++i) {
        const int p = (c[static_cast<size_t>(i)] - '0') * (i % 2 ? 2 : 1);
        soma += p / 10 + p % 10;
    }
    return (10 - soma % 10) % 10;
}

}  // namespace

// --- the reference tables -------------------------------------------------------------

TEST(DadosBrasil, MunicipiosDoIBGE) {
    const auto m = br::Municipios();
    // The 5,570 of the 2022 census and Boa Esperança do Norte (MT), installed in 2025.
    ASSERT_EQ(m.size(), 5571u);
    std::map<std::string_view, int> porUF;
    for (size_t i = 0; i < m.size(); ++i) {
        if (i) {
            ASSERT_LT(m[i - 1].Codigo, m[i].Codigo) << "codes sorted and unique";
        }
        const br::TUF& uf = br::UFs()[m[i].UF];
        ASSERT_EQ(m[i].Codigo / 100000, uf.CodigoIBGE) << m[i].Nome;
        ASSERT_FALSE(m[i].Nome.empty());
        ++porUF[uf.Sigla];
    }
    EXPECT_EQ(porUF.size(), 27u);
    const std::pair<std::string_view, int> contagens[] = {{"SP", 645}, {"MG", 853}, {"RS", 497}, {"BA", 417},
                                                          {"PR", 399}, {"RR", 15},  {"AP", 16},  {"DF", 1}};
    for (const auto& [uf, n] : contagens) EXPECT_EQ(porUF[uf], n) << uf;

    struct Conhecido {
        uint32_t codigo;
        std::string_view nome, uf;
    };
    for (const Conhecido& c : {Conhecido{5300108, "Brasília", "DF"}, Conhecido{3550308, "São Paulo", "SP"},
                               Conhecido{3304557, "Rio de Janeiro", "RJ"}, Conhecido{2611606, "Recife", "PE"},
                               Conhecido{2605459, "Fernando de Noronha", "PE"},
                               Conhecido{5101837, "Boa Esperança do Norte", "MT"},
                               Conhecido{1100015, "Alta Floresta D'Oeste", "RO"}}) {
        const br::TMunicipio* m1 = MunicipioPorCodigo(c.codigo);
        ASSERT_NE(m1, nullptr) << c.codigo;
        EXPECT_EQ(m1->Nome, c.nome);
        EXPECT_EQ(br::UFs()[m1->UF].Sigla, c.uf);
    }
    EXPECT_EQ(MunicipioPorCodigo(5300109), nullptr);

    // The seventh digit checks the first six, except in the codes IBGE publishes as exceptions.
    const std::set<uint32_t> excecoes = {2201919, 2201988, 2202251, 2611533, 3117836,
                                         3152131, 4305871, 5203939, 5203962};
    int foraDaRegra = 0;
    for (const auto& mu : m)
        if (DigitoIBGE(mu.Codigo) != static_cast<int>(mu.Codigo % 10)) {
            ++foraDaRegra;
            EXPECT_TRUE(excecoes.count(mu.Codigo)) << mu.Codigo << " " << mu.Nome;
        }
    EXPECT_EQ(foraDaRegra, 9);
}

TEST(DadosBrasil, UFsPopulacaoRegiaoFiscalCEPeDDD) {
    const auto ufs = br::UFs();
    ASSERT_EQ(ufs.size(), 27u);
    uint64_t total = 0;
    for (const auto& u : ufs) total += u.Populacao;
    EXPECT_EQ(total, 203062512u);  // Censo 2022, first results
    EXPECT_EQ(ufs[static_cast<size_t>(IndiceUF("SP"))].Populacao, 44420459u);
    EXPECT_EQ(ufs[static_cast<size_t>(IndiceUF("RR"))].Populacao, 636303u);
    EXPECT_EQ(IndiceUF("XX"), -1);
    EXPECT_EQ(IndiceUF("sp"), -1);

    // The CPF fiscal regions, as the Receita Federal numbers them.
    const std::map<char, std::string> regioes = {{'1', "DF GO MS MT TO"}, {'2', "AC AM AP PA RO RR"}, {'3', "CE MA PI"},
                                                 {'4', "AL PB PE RN"},    {'5', "BA SE"},             {'6', "MG"},
                                                 {'7', "ES RJ"},          {'8', "SP"},                {'9', "PR SC"},
                                                 {'0', "RS"}};
    for (const auto& u : ufs) {
        ASSERT_TRUE(regioes.count(u.RegiaoFiscal)) << u.Sigla;
        EXPECT_NE(regioes.at(u.RegiaoFiscal).find(u.Sigla), std::string::npos) << u.Sigla;
    }

    // The CEP ranges never overlap and lie within 01000-000 and 99999-999.
    std::vector<std::pair<uint32_t, uint32_t>> faixas;
    for (const auto& u : ufs)
        for (int i = 0; i < u.QtdFaixas; ++i) faixas.emplace_back(u.Faixas[i].Inicio, u.Faixas[i].Fim);
    std::sort(faixas.begin(), faixas.end());
    EXPECT_EQ(faixas.front().first, 1000000u);
    EXPECT_EQ(faixas.back().second, 99999999u);
    for (size_t i = 0; i < faixas.size(); ++i) {
        EXPECT_LE(faixas[i].first, faixas[i].second);
        if (i) {
            EXPECT_GT(faixas[i].first, faixas[i - 1].second) << i;
        }
    }
    // A few of the published ranges, at their ends.
    const std::tuple<std::string_view, std::string_view, bool> ceps[] = {
        {"SP", "01000-000", true},  {"SP", "19999-999", true},  {"SP", "20000-000", false}, {"RJ", "28999-999", true},
        {"AM", "69300-000", false}, {"RR", "69300-000", true},  {"AM", "69400-000", true},  {"DF", "72800-000", false},
        {"GO", "72800-000", true},  {"DF", "73000-000", true},  {"GO", "73700-000", true},  {"MT", "78899-999", true},
        {"MT", "78900-000", false}, {"RS", "99999-999", true},  {"SP", "0100-0000", false}, {"SP", "01000000", true}};
    for (const auto& [uf, cep, dentro] : ceps) EXPECT_EQ(CEPDaUF(cep, IndiceUF(uf)), dentro) << uf << " " << cep;

    size_t ddds = 0;
    for (size_t i = 0; i < ufs.size(); ++i) {
        EXPECT_FALSE(DDDsDaUF(static_cast<int>(i)).empty()) << ufs[i].Sigla;
        ddds += DDDsDaUF(static_cast<int>(i)).size();
    }
    EXPECT_EQ(ddds, std::size(dados::kDDDs));
}

TEST(DadosBrasil, NomesDoCenso) {
    // First names: Censo 2010, hundreds of each sex; surnames: the ten of 2022 and more.
    EXPECT_EQ(br::PopulacaoFeminina() + br::PopulacaoMasculina(), 190755799u);
    EXPECT_EQ(br::NomesFemininos()[0].Nome, "Maria");
    EXPECT_EQ(br::NomesFemininos()[0].Frequencia, 11734129u);
    EXPECT_EQ(br::NomesMasculinos()[0].Nome, "José");
    EXPECT_EQ(br::NomesMasculinos()[0].Frequencia, 5754529u);
    EXPECT_GE(br::NomesFemininos().size(), 300u);
    EXPECT_GE(br::NomesMasculinos().size(), 300u);
    EXPECT_GE(br::Sobrenomes().size(), 200u);
    EXPECT_EQ(br::Sobrenomes()[0].Nome, "Silva");
    EXPECT_EQ(br::Sobrenomes()[0].Frequencia, 34030104u);
    std::set<std::string_view> femininos, masculinos;
    for (const auto& n : br::NomesFemininos()) femininos.insert(n.Nome);
    for (const auto& n : br::NomesMasculinos()) EXPECT_EQ(femininos.count(n.Nome), 0u) << "one sex per name: " << n.Nome;
}

// --- draws ------------------------------------------------------------------------------

TEST_F(Brasil, SorteiosSeguemAsFrequencias) {
    const int n = 60000;
    std::map<std::string_view, int> ufs, nomes, sobrenomes;
    for (int i = 0; i < n; ++i) {
        ++ufs[UFPorIndice(SortearUF()).Sigla];
        ++nomes[SortearPrimeiroNome(true)];
        ++sobrenomes[SortearSobrenome()];
    }
    EXPECT_EQ(ufs.size(), 27u);
    // Shares of the population: SP 21.88%, RR 0.31%; Maria 12.05% of women (the women of
    // names outside the list shared among the listed ones add 0.08%); Silva 16.76%.
    EXPECT_NEAR(ufs["SP"] / double(n), 0.2188, 0.01);
    EXPECT_NEAR(ufs["RR"] / double(n), 0.0031, 0.0015);
    EXPECT_NEAR(nomes["Maria"] / double(n), 0.1213, 0.01);
    EXPECT_NEAR(nomes["Ana"] / double(n), 0.0326, 0.005);
    EXPECT_GE(nomes.size(), 300u);
    EXPECT_NEAR(sobrenomes["Silva"] / double(n), 0.1676, 0.01);
    for (const auto& [nome, q] : nomes) EXPECT_TRUE(PrimeiroNomeDoSexo(nome, true)) << nome;
}

TEST_F(Brasil, CEPMunicipioDDDECPFDaUF) {
    for (int uf = 0; uf < 27; ++uf) {
        const auto ddds = DDDsDaUF(uf);
        for (int i = 0; i < 200; ++i) {
            const std::string cep = SortearCEP(uf, true);
            ASSERT_TRUE(Casa(cep, "99999-999")) << cep;
            ASSERT_TRUE(CEPDaUF(cep, uf)) << UFPorIndice(uf).Sigla << " " << cep;
            ASSERT_TRUE(CEPDaUF(SortearCEP(uf, false), uf));
            ASSERT_EQ(SortearMunicipio(uf).UF, uf);
            ASSERT_NE(std::find(ddds.begin(), ddds.end(), SortearDDD(uf)), ddds.end());
            const std::string cpf = CPFDaRegiao(UFPorIndice(uf).RegiaoFiscal, true);
            ASSERT_TRUE(Casa(cpf, "999.999.999-99"));
            ASSERT_EQ(cpf[10], UFPorIndice(uf).RegiaoFiscal) << cpf;
            ASSERT_TRUE(DigitosVerificadoresValidos(2, 1, cpf)) << cpf;
        }
    }
}

// --- alphanumeric CNPJ ------------------------------------------------------------------

TEST(CNPJAlfanumerico, ExemploOficialEDigitosNumericos) {
    // The Receita Federal's example: 12.ABC.345/01DE-35.
    EXPECT_EQ(TFakeDataDocumentos::DigitosCNPJAlfanumerico("12ABC34501DE"), "35");
    EXPECT_TRUE(DigitosVerificadoresValidos(2, 14, "12.ABC.345/01DE-35"));
    EXPECT_TRUE(DigitosVerificadoresValidos(2, 14, "12ABC34501DE35"));
    EXPECT_FALSE(DigitosVerificadoresValidos(2, 14, "12.ABC.345/01DE-36"));
    EXPECT_FALSE(DigitosVerificadoresValidos(2, 14, "12.abc.345/01de-35"));
    // A numeric CNPJ keeps its digits under the new rule.
    for (const char* base : {"112223330001", "000000000001", "987654320001", "451238970002"})
        EXPECT_EQ(TFakeDataDocumentos::DigitosCNPJAlfanumerico(base), TFakeDataDocumentos::DigitosCNPJ(base)) << base;
    for (const char* ruim : {"12abc34501de", "12ABC34501D", "12ABC34501DE0", "12ABC-4501DE", "12ABÇ4501DE"})
        EXPECT_THROW(TFakeDataDocumentos::DigitosCNPJAlfanumerico(ruim), std::invalid_argument) << ruim;
}

TEST_F(Brasil, CNPJAlfanumericoGerado) {
    int comLetraNaOrdem = 0;
    for (int i = 0; i < 2000; ++i) {
        const std::string v = TFakeDataDocumentos::CNPJAlfanumerico(false);
        ASSERT_EQ(v.size(), 14u);
        ASSERT_EQ(TFakeDataDocumentos::DigitosCNPJAlfanumerico(v.substr(0, 12)), v.substr(12)) << v;
        for (size_t k = 8; k < 12; ++k) comLetraNaOrdem += v[k] >= 'A';
    }
    EXPECT_GT(comLetraNaOrdem, 0);  // letters anywhere in the 12, the establishment order included
}

// --- state registrations ------------------------------------------------------------------

TEST(InscricaoEstadual, ExemplosPublicadosEDaRegra) {
    struct Exemplo {
        std::string_view uf, numero;
    };
    // Published by the UF itself or its SINTEGRA roteiro (seen on the page): BA (SEFAZ-BA,
    // 9 and 8 digits), PE (eFisco), RO (after 2000), GO, TO, MG (the roteiro shows D1 = 8;
    // D2 = 1 by its rule).
    const Exemplo publicados[] = {
        {"BA", "1234567-48"},         {"BA", "1623456-51"},        {"BA", "123456-63"},
        {"PE", "0321418-40"},         {"RO", "0000000062521-3"},   {"GO", "10.987.654-7"},
        {"TO", "29010227836"},        {"MG", "062.307.904/0081"},
        // The SINTEGRA examples as transcribed elsewhere.
        {"SP", "110.042.490.114"},    {"AC", "01.004.823/001-12"}, {"AL", "240000048"},
        {"AP", "030123459"},          {"CE", "06000001-5"},        {"DF", "07.300.001/001-09"},
        {"MA", "12.000.038-5"},       {"MT", "0013000001-9"},
        // Worked examples of the other UFs' rules (computed by hand from the published rule).
        {"AM", "04.155.743-3"},       {"ES", "30118832-7"},        {"MS", "28.040.538-3"},
        {"PA", "15.999.999-5"},       {"PB", "06000001-5"},        {"PI", "01234567-9"},
        {"PR", "123.45678-50"},       {"RJ", "99.999.99-3"},       {"RN", "20.040.040-1"},
        {"RN", "20.0.040.040-0"},     {"RS", "224/3658792"},       {"RR", "24006628-1"},
        {"SC", "251.040.852"},        {"SE", "27123456-3"},        {"TO", "29022783-6"},
    };
    for (const auto& e : publicados) {
        EXPECT_TRUE(InscricaoEstadualValida(e.uf, e.numero)) << e.uf << " " << e.numero;
        // Any other last digit fails.
        for (char d = '0'; d <= '9'; ++d) {
            std::string outro(e.numero);
            if (outro.back() == d) continue;
            outro.back() = d;
            EXPECT_FALSE(InscricaoEstadualValida(e.uf, outro)) << e.uf << " " << outro;
        }
    }
    // Fixed digits, lengths and characters.
    for (const auto& [uf, numero] : {std::pair{"AC", "02.004.823/001-12"}, std::pair{"AL", "250000048"},
                                     std::pair{"MS", "29.040.538-3"}, std::pair{"SP", "110.042.490.11"},
                                     std::pair{"SP", "P-01100424.3/002"}, std::pair{"RJ", "99.999.99-3x"},
                                     std::pair{"XX", "123"}, std::pair{"SP", ""}})
        EXPECT_FALSE(InscricaoEstadualValida(uf, numero)) << uf << " " << numero;
}

TEST_F(Brasil, InscricaoEstadualGeradaDeCadaUF) {
    const std::map<std::string_view, std::string_view> mascaras = {
        {"AC", "99.999.999/999-99"}, {"AL", "999999999"},         {"AM", "99.999.999-9"},   {"AP", "99.999.999-9"},
        {"BA", "9999999-99"},        {"CE", "99999999-9"},        {"DF", "99.999.999/999-99"}, {"ES", "99999999-9"},
        {"GO", "99.999.999-9"},      {"MA", "99.999.999-9"},      {"MG", "999.999.999/9999"}, {"MS", "99.999.999-9"},
        {"MT", "9999999999-9"},      {"PA", "99.999.999-9"},      {"PB", "99999999-9"},      {"PE", "9999999-99"},
        {"PI", "99999999-9"},        {"PR", "999.99999-99"},      {"RJ", "99.999.99-9"},     {"RN", "99.999.999-9"},
        {"RO", "9999999999999-9"},   {"RR", "99999999-9"},        {"RS", "999/9999999"},     {"SC", "999.999.999"},
        {"SE", "99999999-9"},        {"SP", "999.999.999.999"},   {"TO", "9999999999-9"}};
    ASSERT_EQ(mascaras.size(), 27u);
    for (const auto& uf : br::UFs()) {
        for (int i = 0; i < 300; ++i) {
            const std::string v = InscricaoEstadualDaUF(uf.Sigla, true);
            ASSERT_TRUE(Casa(v, mascaras.at(uf.Sigla))) << uf.Sigla << " " << v;
            ASSERT_TRUE(InscricaoEstadualValida(uf.Sigla, v)) << uf.Sigla << " " << v;
            const std::string d = InscricaoEstadualDaUF(uf.Sigla, false);
            ASSERT_TRUE(SoDigitos(d) && InscricaoEstadualValida(uf.Sigla, d)) << uf.Sigla << " " << d;
        }
    }
    EXPECT_THROW(InscricaoEstadualDaUF("XX", true), std::invalid_argument);
    EXPECT_THROW(InscricaoEstadualDaUF("sp", true), std::invalid_argument);
}

// --- Pix copia e cola ----------------------------------------------------------------------

TEST(Pix, CRCDoBRCode) {
    // CRC-16/CCITT-FALSE check value, and the Central Bank's example payload.
    EXPECT_EQ(TFakeDataFinancas::CRC16("123456789"), 0x29B1);
    EXPECT_EQ(TFakeDataFinancas::CRC16("00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053"
                                       "039865802BR5913Fulano de Tal6008BRASILIA62070503***6304"),
              0x1D3D);
    EXPECT_EQ(TFakeDataFinancas::CRC16(""), 0xFFFF);
}

TEST(Pix, PayloadMontadoCampoACampo) {
    EXPECT_EQ(TFakeDataFinancas::PixCopiaECola("123e4567-e12b-12d1-a456-426655440000", "Fulano de Tal", "Brasília", "10.50"),
              "00020101021126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-426655440000520400005303986540510.50"
              "5802BR5913FULANO DE TAL6008BRASILIA62070503***630475A7");
    // Name and city folded to upper-case ASCII and cut at 25 and 15 characters.
    const std::string p =
        TFakeDataFinancas::PixCopiaECola("+5561912345678", "Maria da Conceição Albuquerque Nascimento", "São José dos Campos", "");
    EXPECT_NE(p.find("5925MARIA DA CONCEICAO ALBUQU6015SAO JOSE DOS CA62"), std::string::npos) << p;
    EXPECT_EQ(p.find("5303986") + 7, p.find("5802BR")) << "no amount field without an amount";
    EXPECT_THROW(TFakeDataFinancas::PixCopiaECola(std::string(78, 'a'), "A", "B", ""), std::invalid_argument);
    EXPECT_THROW(TFakeDataFinancas::PixCopiaECola("", "A", "B", ""), std::invalid_argument);
}

TEST_F(Brasil, PixGeradoTemCamposValidos) {
    for (int i = 0; i < 500; ++i) {
        const std::string v = GerarValorMetodo(NumeroCategoria("Financas"), NumeroMetodo(7, "GerarPixCopiaECola"));
        // Walk the fields: two-digit ID, two-digit length, value.
        std::vector<std::string> ids;
        std::map<std::string, std::string> campos;
        size_t pos = 0;
        while (pos + 4 <= v.size()) {
            const std::string id = v.substr(pos, 2);
            const size_t n = std::stoul(v.substr(pos + 2, 2));
            ASSERT_LE(pos + 4 + n, v.size()) << v;
            ids.push_back(id);
            campos[id] = v.substr(pos + 4, n);
            pos += 4 + n;
        }
        ASSERT_EQ(pos, v.size()) << v;
        ASSERT_EQ(ids.front(), "00");
        ASSERT_EQ(ids.back(), "63");
        ASSERT_TRUE(StartsWith(campos["26"], "0014br.gov.bcb.pix01")) << v;
        ASSERT_EQ(campos["53"], "986");
        ASSERT_EQ(campos["58"], "BR");
        ASSERT_TRUE(!campos["59"].empty() && campos["59"].size() <= 25);
        ASSERT_TRUE(!campos["60"].empty() && campos["60"].size() <= 15);
        char crc[5];
        std::snprintf(crc, sizeof crc, "%04X", TFakeDataFinancas::CRC16(std::string_view(v).substr(0, v.size() - 4)));
        ASSERT_EQ(campos["63"], crc) << v;
    }
}

// --- coherent rows ------------------------------------------------------------------------

namespace {

void Metodo(TTabelaFake& t, const char* nome, const char* categoria, const char* metodo, int invalidos = 0) {
    TCampoConfig* c = t.AdicionarCampo();
    c->Nome = nome;
    c->TipoCampo = "VARCHAR";
    c->Categoria = categoria;
    c->Metodo = metodo;
    c->CategoriaID = NumeroCategoria(categoria);
    c->MetodoID = NumeroMetodo(c->CategoriaID, metodo);
    c->PercentualInvalidos = invalidos;
    c->SetConfigurado(true);
}

// The rows 1..n as texts by column name.
std::vector<std::map<std::string, std::string>> Linhas(const TTabelaFake& t, const std::string& tabela, int64_t primeira,
                                                       int64_t ultima) {
    TGeradorSQL g(t, tabela);
    g.Preparar();
    const auto destino = g.Destino();
    std::vector<std::map<std::string, std::string>> r;
    std::vector<TValorGerado> valores;
    for (int64_t n = primeira; n <= ultima; ++n) {
        g.LinhaTipada(n, valores);
        auto& linha = r.emplace_back();
        for (size_t i = 0; i < valores.size(); ++i) linha[destino.Colunas[i]] = valores[i].Texto;
    }
    return r;
}

std::string Minusculo(std::string_view s) { return DobrarLetrasPortugues(AnsiLowerCase(s)); }

}  // namespace

TEST_F(Brasil, RegistrosCoerentesDescrevemUmLugarUmaPessoaUmaEmpresa) {
    TTabelaFake t;
    t.RegistrosCoerentes = true;
    Metodo(t, "cidade", "Endereco", "GerarCidade");
    Metodo(t, "uf", "Endereco", "GerarUF");
    Metodo(t, "ibge", "Endereco", "GerarCodigoMunicipioIBGE");
    Metodo(t, "cep", "Endereco", "GerarCEP");
    Metodo(t, "logradouro", "Endereco", "GerarLogradouro");
    Metodo(t, "numero", "Endereco", "GerarNumero");
    Metodo(t, "bairro", "Endereco", "GerarBairro");
    Metodo(t, "endereco", "Endereco", "GerarEnderecoCompleto");
    Metodo(t, "telefone", "Pessoas", "GerarTelefone");
    Metodo(t, "celular", "Pessoas", "GerarCelular");
    Metodo(t, "nome", "Pessoas", "GerarNome");
    Metodo(t, "nome_completo", "Pessoas", "GerarNomeCompleto");
    Metodo(t, "sexo", "Pessoas", "GerarSexo");
    Metodo(t, "feminino", "Pessoas", "GerarNomeFeminino");
    Metodo(t, "email", "Pessoas", "GerarEmail");
    Metodo(t, "perfil", "Pessoas", "GerarPerfilRedeSocial");
    Metodo(t, "perfil2", "RedesSociais", "GerarPerfilRedeSocial");
    Metodo(t, "nascimento", "Pessoas", "GerarDataNascimento");
    Metodo(t, "cpf", "Documentos", "GerarCPF");
    Metodo(t, "razao", "Empresa", "GerarRazaoSocial");
    Metodo(t, "fantasia", "Empresa", "GerarNomeFantasia");
    Metodo(t, "site", "Empresa", "GerarWebsite");
    Metodo(t, "cnpj", "Documentos", "GerarCNPJ");
    Metodo(t, "cnpj2", "Documentos", "GerarCNPJ");
    Metodo(t, "ie", "Empresa", "GerarInscricaoEstadualUF");
    Metodo(t, "pix", "Financas", "GerarPixCopiaECola");

    const int n = 3000;
    const auto linhas = Linhas(t, "clientes", 1, n);
    int sp = 0, mulheres = 0;
    std::set<std::string> municipios;
    for (const auto& l : linhas) {
        const std::string& uf = l.at("uf");
        const int iuf = IndiceUF(uf);
        ASSERT_GE(iuf, 0) << uf;
        sp += uf == "SP";
        // One real municipality of the UF, with its code.
        const br::TMunicipio* m = MunicipioPorCodigo(static_cast<uint32_t>(std::stoul(l.at("ibge"))));
        ASSERT_NE(m, nullptr) << l.at("ibge");
        ASSERT_EQ(m->Nome, l.at("cidade"));
        ASSERT_EQ(m->UF, iuf) << l.at("cidade") << "/" << uf;
        municipios.insert(l.at("ibge"));
        // CEP in the UF's range, area codes of the UF.
        ASSERT_TRUE(CEPDaUF(l.at("cep"), iuf)) << uf << " " << l.at("cep");
        const auto ddds = DDDsDaUF(iuf);
        const std::string ddd = l.at("telefone").substr(1, 2);
        ASSERT_NE(std::find(ddds.begin(), ddds.end(), ddd), ddds.end()) << uf << " " << l.at("telefone");
        ASSERT_EQ(l.at("celular").substr(1, 2), ddd);
        // The complete address is made of the row's parts.
        ASSERT_EQ(l.at("endereco").find(l.at("logradouro") + ", " + l.at("numero")), 0u) << l.at("endereco");
        ASSERT_TRUE(EndsWith(l.at("endereco"), " - " + l.at("bairro") + ", " + l.at("cidade") + " - " + uf + ", CEP " +
                                                   l.at("cep")))
            << l.at("endereco");
        // One person: the name of its sex, the e-mail and profile from that name.
        const std::string& nome = l.at("nome");
        const bool f = l.at("sexo") == "F";
        ASSERT_TRUE(f || l.at("sexo") == "M");
        mulheres += f;
        ASSERT_TRUE(PrimeiroNomeDoSexo(nome, f)) << nome << " " << l.at("sexo");
        ASSERT_EQ(l.at("nome_completo").find(nome + " "), 0u);
        if (f) ASSERT_EQ(l.at("feminino"), nome);
        else ASSERT_TRUE(PrimeiroNomeDoSexo(l.at("feminino"), true));
        const std::string ultimo = l.at("nome_completo").substr(l.at("nome_completo").rfind(' ') + 1);
        ASSERT_EQ(l.at("email").find(Minusculo(nome) + "." + Minusculo(ultimo)), 0u) << l.at("email") << " / " << l.at("nome_completo");
        ASSERT_EQ(l.at("perfil").find("@" + Minusculo(nome) + Minusculo(ultimo)), 0u) << l.at("perfil");
        ASSERT_EQ(l.at("perfil2"), l.at("perfil"));
        ASSERT_TRUE(Casa(l.at("nascimento"), "99/99/9999"));
        // The CPF is valid and its ninth digit is the UF's fiscal region.
        ASSERT_TRUE(DigitosVerificadoresValidos(2, 1, l.at("cpf"))) << l.at("cpf");
        ASSERT_EQ(l.at("cpf")[10], UFPorIndice(iuf).RegiaoFiscal) << uf << " " << l.at("cpf");
        // One company: trade name from the legal name, site from the trade name, one CNPJ.
        ASSERT_EQ(l.at("razao"), l.at("fantasia") + " LTDA");
        ASSERT_EQ(l.at("site").find("www." + TFakeDataEmpresa::Host(l.at("fantasia")) + "."), 0u) << l.at("site");
        ASSERT_EQ(l.at("cnpj"), l.at("cnpj2"));
        ASSERT_TRUE(DigitosVerificadoresValidos(2, 2, l.at("cnpj")));
        // The state registration of the row's UF; the Pix of the row's person and city.
        ASSERT_TRUE(InscricaoEstadualValida(uf, l.at("ie"))) << uf << " " << l.at("ie");
        std::string cidade = UpperCase(RemoveAcento(l.at("cidade")));
        std::string soLetras;
        for (const char c : cidade)
            if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') soLetras.push_back(c);
        soLetras = soLetras.substr(0, 15);
        while (!soLetras.empty() && soLetras.back() == ' ') soLetras.pop_back();
        ASSERT_NE(l.at("pix").find("60" + std::string(soLetras.size() < 10 ? "0" : "") + std::to_string(soLetras.size()) +
                                   soLetras),
                  std::string::npos)
            << l.at("pix") << " / " << l.at("cidade");
    }
    // UF by population, sex about half each, many municipalities.
    EXPECT_NEAR(sp / double(n), 0.2188, 0.03);
    EXPECT_NEAR(mulheres / double(n), 0.5, 0.04);
    EXPECT_GT(municipios.size(), 1500u);
}

TEST_F(Brasil, RegistrosCoerentesNaoDependemDasOutrasColunas) {
    // The row's context comes from (seed, table, row): columns added, removed or reordered
    // leave the others as they were, and a part of the run is the same rows.
    TTabelaFake poucas;
    poucas.RegistrosCoerentes = true;
    Metodo(poucas, "cidade", "Endereco", "GerarCidade");
    Metodo(poucas, "nome", "Pessoas", "GerarNomeCompleto");
    Metodo(poucas, "telefone", "Pessoas", "GerarTelefone");

    TTabelaFake muitas;
    muitas.RegistrosCoerentes = true;
    Metodo(muitas, "cpf", "Documentos", "GerarCPF");
    Metodo(muitas, "telefone", "Pessoas", "GerarTelefone");
    Metodo(muitas, "razao", "Empresa", "GerarRazaoSocial");
    Metodo(muitas, "nome", "Pessoas", "GerarNomeCompleto");
    Metodo(muitas, "email", "Pessoas", "GerarEmail");
    Metodo(muitas, "cidade", "Endereco", "GerarCidade");

    const auto a = Linhas(poucas, "clientes", 1, 400);
    const auto b = Linhas(muitas, "clientes", 1, 400);
    const auto parte = Linhas(muitas, "clientes", 301, 400);
    for (size_t i = 0; i < a.size(); ++i)
        for (const char* col : {"cidade", "nome", "telefone"}) ASSERT_EQ(a[i].at(col), b[i].at(col)) << col << " row " << i + 1;
    for (size_t i = 0; i < parte.size(); ++i) ASSERT_EQ(parte[i], b[300 + i]) << "row " << 301 + i;

    // Another table draws other rows.
    const auto outra = Linhas(poucas, "fornecedores", 1, 400);
    int iguais = 0;
    for (size_t i = 0; i < a.size(); ++i) iguais += a[i].at("nome") == outra[i].at("nome");
    EXPECT_LT(iguais, 40);
}

TEST_F(Brasil, EmailELoginUnicosSaoDaPropriaPessoa) {
    // 100,000 people with a unique e-mail and a unique login: every one made from the row's
    // own first name and last surname (digits added to tell namesakes apart, never another
    // person's name), all distinct; the names drawn from hundreds of first names and surnames.
    TTabelaFake t;
    t.RegistrosCoerentes = true;
    Metodo(t, "nome", "Pessoas", "GerarNomeCompleto");
    Metodo(t, "email", "Pessoas", "GerarEmail");
    Metodo(t, "login", "RedesSociais", "GerarNomeUsuario");
    t.GetCampo("email")->Unico = true;
    t.GetCampo("login")->Unico = true;
    const int n = 100000;
    const auto linhas = Linhas(t, "usuarios", 1, n);
    std::set<std::string> emails, logins, primeiros, sobrenomes;
    auto semDigitos = [](std::string s) {
        s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }), s.end());
        return s;
    };
    for (const auto& l : linhas) {
        const std::string& nome = l.at("nome");
        const size_t espaco = nome.find(' '), ultimo = nome.rfind(' ');
        ASSERT_NE(espaco, std::string::npos) << nome;
        const std::string primeiro = Minusculo(nome.substr(0, espaco)), sobrenome = Minusculo(nome.substr(ultimo + 1));
        primeiros.insert(nome.substr(0, espaco));
        for (size_t i = espaco; i != std::string::npos;) {
            const size_t j = nome.find(' ', i + 1);
            sobrenomes.insert(nome.substr(i + 1, j == std::string::npos ? std::string::npos : j - i - 1));
            i = j;
        }
        const std::string& email = l.at("email");
        const std::string local = email.substr(0, email.find('@'));
        ASSERT_EQ(semDigitos(local), primeiro + "." + sobrenome) << nome << " -> " << email;
        ASSERT_TRUE(emails.insert(email).second) << email;
        std::string login = semDigitos(l.at("login"));
        std::erase_if(login, [](char c) { return c == '.' || c == '_'; });
        ASSERT_NE(login.find(primeiro), std::string::npos) << nome << " -> " << l.at("login");
        ASSERT_NE(login.find(sobrenome), std::string::npos) << nome << " -> " << l.at("login");
        ASSERT_TRUE(logins.insert(l.at("login")).second) << l.at("login");
    }
    EXPECT_GT(primeiros.size(), 500u);
    EXPECT_GT(sobrenomes.size(), 150u);
}

TEST_F(Brasil, SexoMapeadoSegueOPrimeiroNomeDaLinha) {
    // A table mapped from its schema, with coherent rows: the "sexo" column says the sex of
    // the first name in the same row, in every row.
    TTabelaEsquema esquema;
    esquema.Nome = "pessoas";
    for (const auto& [nome, tamanho] : {std::pair{"nome", 100}, std::pair{"sexo", 1}}) {
        TColunaEsquema c;
        c.Nome = nome;
        c.Tipo = "VARCHAR";
        c.Tamanho = tamanho;
        esquema.Colunas.push_back(c);
    }
    TTabelaFake t;
    MapearTabela(esquema, t);
    t.RegistrosCoerentes = true;
    for (const auto& l : Linhas(t, "pessoas", 1, 3000)) {
        const std::string& nome = l.at("nome");
        ASSERT_TRUE(l.at("sexo") == "F" || l.at("sexo") == "M") << l.at("sexo");
        ASSERT_TRUE(PrimeiroNomeDoSexo(nome.substr(0, nome.find(' ')), l.at("sexo") == "F")) << nome << " " << l.at("sexo");
    }
}

TEST_F(Brasil, SemAOpcaoCadaMetodoComoEspecificado) {
    // Without coherent rows no context is active and each value is the specified method's
    // draw from the column's own sequence.
    TTabelaFake t;
    Metodo(t, "cidade", "Endereco", "GerarCidade");
    Metodo(t, "nome", "Pessoas", "GerarNomeCompleto");
    Metodo(t, "cpf", "Documentos", "GerarCPF");
    const auto linhas = Linhas(t, "clientes", 1, 200);
    for (size_t i = 0; i < linhas.size(); ++i) {
        const uint64_t linha = i + 1;
        SemearValor(ChaveTexto(std::string("clientes\x1f") + "cidade"), linha);
        ASSERT_EQ(linhas[i].at("cidade"), TFakeDataEndereco::Cidade());
        SemearValor(ChaveTexto(std::string("clientes\x1f") + "nome"), linha);
        ASSERT_EQ(linhas[i].at("nome"), TFakeDataPessoas::NomeCompleto(false));
        SemearValor(ChaveTexto(std::string("clientes\x1f") + "cpf"), linha);
        ASSERT_EQ(linhas[i].at("cpf"), TFakeDataDocumentos::CPF(true));
    }
    EXPECT_EQ(ContextoRegistroAtivo(), nullptr);
}

// --- invalid on purpose -------------------------------------------------------------------

TEST(Invalidos, MetodosQueAceitam) {
    const std::pair<std::string_view, std::string_view> aceitam[] = {
        {"Documentos", "GerarCPF"},         {"Documentos", "GerarCNPJ"},          {"Documentos", "GerarCNPJAlfanumerico"},
        {"Documentos", "GerarCNH"},         {"Documentos", "GerarPIS"},           {"Documentos", "GerarTituloEleitor"},
        {"Documentos", "GerarRENAVAM"},     {"Documentos", "GerarCodigoBarrasBoleto"},
        {"Documentos", "GerarLinhaDigitavelBoleto"}, {"Empresa", "GerarInscricaoEstadualUF"},
        {"Empresa", "GerarCartaoCredito"},  {"Financas", "GerarCartaoCredito"}};
    for (const auto& [c, m] : aceitam) {
        EXPECT_TRUE(AceitaPercentualInvalidos(c, m)) << c << "." << m;
        const int ic = NumeroCategoria(c);
        EXPECT_TRUE(AceitaPercentualInvalidos(ic, NumeroMetodo(ic, m))) << c << "." << m;
    }
    for (const auto& [c, m] : {std::pair{"Pessoas", "GerarNome"}, std::pair{"Documentos", "GerarRG"},
                               std::pair{"Empresa", "GerarInscricaoEstadual"}, std::pair{"Endereco", "GerarCEP"},
                               std::pair{"Xyz", "GerarCPF"}})
        EXPECT_FALSE(AceitaPercentualInvalidos(c, m)) << c << "." << m;
    EXPECT_FALSE(AceitaPercentualInvalidos(0, 0));
    EXPECT_FALSE(AceitaPercentualInvalidos(2, 99));
}

TEST_F(Brasil, ParcelaInvalidaFalhaNoDigitoEMantemAForma) {
    const std::pair<const char*, const char*> metodos[] = {
        {"Documentos", "GerarCPF"},         {"Documentos", "GerarCNPJ"},          {"Documentos", "GerarCNPJAlfanumerico"},
        {"Documentos", "GerarCNH"},         {"Documentos", "GerarPIS"},           {"Documentos", "GerarTituloEleitor"},
        {"Documentos", "GerarRENAVAM"},     {"Documentos", "GerarCodigoBarrasBoleto"},
        {"Documentos", "GerarLinhaDigitavelBoleto"}, {"Empresa", "GerarInscricaoEstadualUF"},
        {"Empresa", "GerarCartaoCredito"},  {"Financas", "GerarCartaoCredito"}};
    const int n = 1500;
    for (const auto& [categoria, metodo] : metodos) {
        // The same column at 0%, 30% and 100% under one seed: the value is drawn first, so
        // the rows differ only where the check digit was replaced. The UF column lets the
        // state registration be checked by its UF's rule.
        auto tabela = [&](int percentual) {
            auto t = std::make_unique<TTabelaFake>();
            t->RegistrosCoerentes = true;
            Metodo(*t, "uf", "Endereco", "GerarUF");
            Metodo(*t, "doc", categoria, metodo, percentual);
            return Linhas(*t, "documentos", 1, n);
        };
        const auto validos = tabela(0), parte = tabela(30), todos = tabela(100);
        const int ic = NumeroCategoria(categoria), im = NumeroMetodo(ic, metodo);
        int invalidos = 0;
        for (int i = 0; i < n; ++i) {
            const std::string& uf = validos[i].at("uf");
            const std::string& v = validos[i].at("doc");
            const std::string& p = parte[i].at("doc");
            const std::string& x = todos[i].at("doc");
            ASSERT_TRUE(DigitosVerificadoresValidos(ic, im, v, uf)) << metodo << ": " << v;
            ASSERT_FALSE(DigitosVerificadoresValidos(ic, im, x, uf)) << metodo << ": " << x;
            // Same length, one digit replaced by another digit.
            ASSERT_EQ(x.size(), v.size());
            int diferencas = 0;
            for (size_t k = 0; k < v.size(); ++k)
                if (v[k] != x[k]) {
                    ++diferencas;
                    ASSERT_TRUE(v[k] >= '0' && v[k] <= '9' && x[k] >= '0' && x[k] <= '9') << v << " / " << x;
                }
            ASSERT_EQ(diferencas, 1) << v << " / " << x;
            if (p != v) {
                ++invalidos;
                ASSERT_FALSE(DigitosVerificadoresValidos(ic, im, p, uf)) << metodo << ": " << p;
            }
        }
        EXPECT_NEAR(invalidos / double(n), 0.30, 0.05) << metodo;
    }
}
