#pragma once
// Brazilian reference data, compiled from the files of resources/dados/ (their README names
// the sources and licences) by GerarDadosBrasil.cmake: the municipalities with their IBGE
// codes, the 27 UFs with population, CPF fiscal region and CEP ranges, and first names and
// surnames with their census frequencies.
#include <cstdint>
#include <span>
#include <string_view>

namespace tessarine::dados::brasil {

struct TMunicipio {
    uint32_t Codigo;        // 7-digit IBGE code
    std::string_view Nome;
    uint8_t UF;             // index in UFs()
};

// CEP range, 8-digit numbers, both ends included.
struct TFaixaCEP {
    uint32_t Inicio;
    uint32_t Fim;
};

struct TUF {
    std::string_view Sigla;
    uint8_t CodigoIBGE;
    std::string_view Nome;
    uint32_t Populacao;     // Censo 2022
    char RegiaoFiscal;      // the ninth digit of the CPFs of the UF
    TFaixaCEP Faixas[2];
    uint8_t QtdFaixas;
};

// A name and the number of people who have it; 0 for a name that shares the rest of the
// population evenly with the others without a published number.
struct TNomeFrequente {
    std::string_view Nome;
    uint32_t Frequencia;
};

// The 27 UFs in IBGE code order.
std::span<const TUF> UFs();
// The municipalities in IBGE code order (so those of one UF are contiguous).
std::span<const TMunicipio> Municipios();
std::span<const TNomeFrequente> NomesFemininos();
std::span<const TNomeFrequente> NomesMasculinos();
std::span<const TNomeFrequente> Sobrenomes();
// The populations the frequencies are shares of.
uint32_t PopulacaoFeminina();
uint32_t PopulacaoMasculina();
uint32_t PopulacaoSobrenomes();

}  // namespace tessarine::dados::brasil
