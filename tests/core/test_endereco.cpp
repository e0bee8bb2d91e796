// Address generators: catalog rows, value shapes, ranges, draw order and distributions.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/catalog/Catalogo.h"
#include "core/generators/Brasil.h"
#include "core/generators/FakeDataGenerator.h"
#include "support/Formas.h"

using namespace tessarine;
using namespace tessarine::teste;

namespace {

const std::vector<std::string> kTiposLogradouro = {"Rua", "Avenida", "Travessa", "Alameda", "Praça"};
const std::vector<std::string> kNomesRua = {"das Flores",         "São João",         "Brasil",
                                            "dos Bandeirantes",   "Quinze de Novembro", "Sete de Setembro",
                                            "Dom Pedro I",        "Santos Dumont",    "Tiradentes",
                                            "José de Alencar"};
const std::vector<std::string> kPaisesEndereco = {"Brasil", "Argentina", "Uruguai",  "Chile",     "Paraguai",
                                                  "Bolívia", "Peru",     "Colômbia", "Venezuela", "Equador"};

bool EhLogradouro(const std::string& v) {
    const size_t sp = v.find(' ');
    return sp != std::string::npos && Contem(kTiposLogradouro, v.substr(0, sp)) && Contem(kNomesRua, v.substr(sp + 1));
}

bool EhComplemento(const std::string& v) {
    if (v.empty()) return true;
    if (v.rfind("Apto ", 0) == 0) return InteiroEntre(v.substr(5), 0, 998);
    if (v.rfind("Sala ", 0) == 0) return InteiroEntre(v.substr(5), 0, 998);
    if (v.rfind("Casa ", 0) == 0) return InteiroEntre(v.substr(5), 0, 98);
    if (v.rfind("Loja ", 0) == 0) return InteiroEntre(v.substr(5), 0, 98);
    return v.size() == 7 && v.rfind("Bloco ", 0) == 0 && v[6] >= 'A' && v[6] <= 'Z';
}

bool EhBairro(const std::string& v) {
    TFakeDataEndereco::GetInstance();
    for (const auto& stem : TFakeDataEndereco::FBairros)
        if (v.size() > stem.size() + 1 && v.compare(0, stem.size(), stem) == 0 && v[stem.size()] == ' ' &&
            Contem(TFakeDataEndereco::FSobrenomes, v.substr(stem.size() + 1)))
            return true;
    return false;
}

bool EhCEPFormatado(const std::string& v) {
    return v.size() == 9 && v[5] == '-' && SoDigitos(v.substr(0, 5)) && SoDigitos(v.substr(6));
}

// "street, number[, complement] - neighbourhood, city - UF, CEP NNNNN-NNN"
bool EhEnderecoCompleto(const std::string& v) {
    const size_t cep = v.rfind(", CEP ");
    if (cep == std::string::npos || !EhCEPFormatado(v.substr(cep + 6))) return false;
    const size_t ufSep = v.rfind(" - ", cep);
    if (ufSep == std::string::npos || !Contem(TFakeDataEndereco::FUFs, v.substr(ufSep + 3, cep - ufSep - 3)))
        return false;
    const std::string inicio = v.substr(0, ufSep);  // street, number[, complement] - neighbourhood, city
    const size_t cidadeSep = inicio.rfind(", ");
    if (cidadeSep == std::string::npos || !Contem(TFakeDataEndereco::FCidades, inicio.substr(cidadeSep + 2)))
        return false;
    const std::string rua = inicio.substr(0, cidadeSep);
    const size_t bairroSep = rua.find(" - ");
    if (bairroSep == std::string::npos || !EhBairro(rua.substr(bairroSep + 3))) return false;
    const std::string partes = rua.substr(0, bairroSep);  // street, number[, complement]
    const size_t c1 = partes.find(", ");
    if (c1 == std::string::npos || !EhLogradouro(partes.substr(0, c1))) return false;
    const size_t c2 = partes.find(", ", c1 + 2);
    if (c2 == std::string::npos) return InteiroEntre(partes.substr(c1 + 2), 1, 9999);
    const std::string complemento = partes.substr(c2 + 2);
    return InteiroEntre(partes.substr(c1 + 2, c2 - c1 - 2), 1, 9999) && !complemento.empty() &&
           EhComplemento(complemento);
}

}  // namespace

TEST(EnderecoCatalogo, EveryMethodOverManyDraws) {
    struct Caso {
        const char* nome;
        std::function<bool(const std::string&)> valido;
    };
    const Caso casos[] = {
        {"GerarLogradouro", EhLogradouro},
        {"GerarNumero", [](const std::string& v) { return InteiroEntre(v, 1, 9999); }},
        {"GerarComplemento", EhComplemento},
        {"GerarBairro", EhBairro},
        {"GerarCidade", [](const std::string& v) { return Contem(TFakeDataEndereco::FCidades, v); }},
        {"GerarUF", [](const std::string& v) { return Contem(TFakeDataEndereco::FUFs, v); }},
        {"GerarCEP", EhCEPFormatado},
        {"GerarEnderecoCompleto", EhEnderecoCompleto},
        {"GerarPais", [](const std::string& v) { return Contem(kPaisesEndereco, v); }},
        // Appended after the specified methods: a real municipality's code.
        {"GerarCodigoMunicipioIBGE",
         [](const std::string& v) { return v.size() == 7 && SoDigitos(v) && MunicipioPorCodigo(std::stoul(v)); }},
    };
    const int categoria = NumeroCategoria("Endereco");
    ASSERT_EQ(categoria, 5);
    const auto metodos = CategoriasCatalogo()[4].Metodos;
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

TEST(EnderecoListas, SizesAndSharedSurnames) {
    TFakeDataEndereco::GetInstance();
    EXPECT_EQ(TFakeDataEndereco::FLogradouros, kTiposLogradouro);
    EXPECT_EQ(TFakeDataEndereco::FCidades.size(), 14u);
    EXPECT_EQ(TFakeDataEndereco::FBairros.size(), 9u);
    EXPECT_EQ(TFakeDataEndereco::FUFs.size(), 20u);
    // Its own list, with the same entries as the people category's.
    TFakeDataPessoas::GetInstance();
    EXPECT_EQ(TFakeDataEndereco::FSobrenomes, TFakeDataPessoas::FSobrenomes);
    EXPECT_NE(&TFakeDataEndereco::FSobrenomes, &TFakeDataPessoas::FSobrenomes);
}

TEST(EnderecoSorteio, DrawOrderOfEachOperation) {
    TFakeDataEndereco::GetInstance();
    for (uint64_t semente = 1; semente <= 50; ++semente) {
        // Logradouro: the street type first, then the street name.
        SetRandomSeed(semente);
        const int tipo = Random(5), nome = Random(10);
        SetRandomSeed(semente);
        EXPECT_EQ(TFakeDataEndereco::Logradouro(), kTiposLogradouro[tipo] + " " + kNomesRua[nome]);

        // Complemento: all five candidate draws, then the choice.
        SetRandomSeed(semente);
        const int apto = Random(999), sala = Random(999), bloco = Random(26), casa = Random(99), loja = Random(99);
        const std::string candidatos[] = {"Apto " + std::to_string(apto), "Sala " + std::to_string(sala),
                                          std::string("Bloco ") + static_cast<char>('A' + bloco),
                                          "Casa " + std::to_string(casa), "Loja " + std::to_string(loja), ""};
        const int escolha = Random(6);
        SetRandomSeed(semente);
        EXPECT_EQ(TFakeDataEndereco::Complemento(), candidatos[escolha]);

        // Bairro: stem, then surname.
        SetRandomSeed(semente);
        const int stem = Random(9), sobrenome = Random(20);
        SetRandomSeed(semente);
        EXPECT_EQ(TFakeDataEndereco::Bairro(),
                  TFakeDataEndereco::FBairros[stem] + " " + TFakeDataEndereco::FSobrenomes[sobrenome]);

        // CEP: eight digits in order; formatted splits 5 + 3.
        SetRandomSeed(semente);
        std::string digitos;
        for (int i = 0; i < 8; ++i) digitos += static_cast<char>('0' + Random(10));
        SetRandomSeed(semente);
        EXPECT_EQ(TFakeDataEndereco::CEP(false), digitos);
        SetRandomSeed(semente);
        EXPECT_EQ(TFakeDataEndereco::CEP(true), digitos.substr(0, 5) + "-" + digitos.substr(5));

        // EnderecoCompleto: the seven parts in their order.
        SetRandomSeed(semente);
        const std::string l = TFakeDataEndereco::Logradouro(), n = TFakeDataEndereco::Numero(),
                          c = TFakeDataEndereco::Complemento(), b = TFakeDataEndereco::Bairro(),
                          ci = TFakeDataEndereco::Cidade(), uf = TFakeDataEndereco::UF(),
                          cep = TFakeDataEndereco::CEP(true);
        SetRandomSeed(semente);
        EXPECT_EQ(TFakeDataEndereco::EnderecoCompleto(),
                  l + ", " + n + (c.empty() ? "" : ", " + c) + " - " + b + ", " + ci + " - " + uf + ", CEP " + cep);
    }
}

TEST(EnderecoSorteio, RangesAndDistributions) {
    SetRandomSeed(2024);
    constexpr int kDraws = 60000;
    int vazios = 0, zeroApto = 0, zeroCasa = 0, brasil = 0, cepComZero = 0;
    int numeroMin = 10000, numeroMax = 0;
    for (int i = 0; i < kDraws; ++i) {
        const std::string c = TFakeDataEndereco::Complemento();
        ASSERT_TRUE(EhComplemento(c)) << c;
        vazios += c.empty();
        zeroApto += c == "Apto 0";
        zeroCasa += c == "Casa 0";

        const int numero = std::stoi(TFakeDataEndereco::Numero());
        numeroMin = std::min(numeroMin, numero);
        numeroMax = std::max(numeroMax, numero);

        brasil += TFakeDataEndereco::Pais() == "Brasil";

        const std::string cep = TFakeDataEndereco::CEP(false);
        ASSERT_EQ(cep.size(), 8u);
        ASSERT_TRUE(SoDigitos(cep)) << cep;
        cepComZero += cep[0] == '0';

        const std::string completo = TFakeDataEndereco::EnderecoCompleto();
        ASSERT_EQ(completo.find(",,"), std::string::npos) << completo;
        ASSERT_EQ(completo.find(", ,"), std::string::npos) << completo;
    }
    EXPECT_NEAR(vazios, kDraws / 6, kDraws / 60);
    EXPECT_GT(zeroApto, 0);
    EXPECT_GT(zeroCasa, 0);
    EXPECT_GE(numeroMin, 1);
    EXPECT_LE(numeroMax, 9999);
    EXPECT_NEAR(static_cast<double>(brasil) / kDraws, 0.73, 0.015);
    EXPECT_GT(cepComZero, 0);
}
