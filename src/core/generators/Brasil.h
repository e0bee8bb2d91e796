#pragma once
// Draws over the Brazilian reference data (dados/DadosBrasil.h): a UF by population, a real
// municipality of a UF, a CEP inside the UF's ranges, one of its area codes, first names and
// surnames by their census frequencies, a CPF of a fiscal region. Every draw uses the shared
// generator (core/base/Random.h).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/generators/dados/DadosBrasil.h"

namespace tessarine {

// Index in dados::brasil::UFs() of a UF drawn with its Censo 2022 population as weight.
int SortearUF();
// Index of the UF with this abbreviation (upper case), -1 when there is none.
int IndiceUF(std::string_view sigla);
const dados::brasil::TUF& UFPorIndice(int uf);

// The municipalities of a UF, in IBGE code order.
std::span<const dados::brasil::TMunicipio> MunicipiosDaUF(int uf);
// One of the UF's municipalities, each as likely as the others.
const dados::brasil::TMunicipio& SortearMunicipio(int uf);
// The municipality with this IBGE code, or nullptr.
const dados::brasil::TMunicipio* MunicipioPorCodigo(uint32_t codigo);

// A CEP inside one of the UF's ranges: 8 digits, or "NNNNN-NNN" when formatted.
std::string SortearCEP(int uf, bool formatado);
// Whether the CEP (8 digits, with or without the hyphen) lies in one of the UF's ranges.
bool CEPDaUF(std::string_view cep, int uf);

// The area codes (DDD) of a UF, and one of them drawn.
std::span<const std::string_view> DDDsDaUF(int uf);
std::string_view SortearDDD(int uf);

// A first name by its frequency among the people of that sex, and a surname by its
// frequency among everyone (dados/DadosBrasil.h: names without a published number share
// the rest of the population evenly).
std::string_view SortearPrimeiroNome(bool feminino);
std::string_view SortearSobrenome();
// Whether the text is one of the first names of that sex in the tables.
bool PrimeiroNomeDoSexo(std::string_view nome, bool feminino);

// A valid CPF whose ninth digit is the fiscal region `regiao` ('0'..'9').
std::string CPFDaRegiao(char regiao, bool formatado);

}  // namespace tessarine
