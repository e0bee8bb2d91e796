#pragma once
// Word tables of TFakeDataEndereco, readable by the tests.
#include <string_view>

namespace tessarine::dados::endereco {

inline constexpr std::string_view kLogradouros[] = {"Rua", "Avenida", "Travessa", "Alameda", "Praça"};

inline constexpr std::string_view kCidades[] = {
    "São Paulo", "Rio de Janeiro", "Belo Horizonte", "Salvador", "Fortaleza",
    "Brasília",  "Curitiba",       "Manaus",         "Recife",   "Porto Alegre",
    "Belém",     "Goiânia",        "São Luís",       "Maceió"};

inline constexpr std::string_view kBairros[] = {"Centro",        "Jardim",   "Vila",
                                                "Parque",        "Bela Vista", "Santo Antônio",
                                                "São José",      "Industrial", "Nova Esperança"};

inline constexpr std::string_view kUFs[] = {"SP", "RJ", "MG", "BA", "CE", "DF", "PR", "AM", "PE", "RS",
                                            "PA", "GO", "MA", "AL", "SC", "MT", "MS", "PB", "PI", "RN"};

inline constexpr std::string_view kSobrenomes[] = {
    "Silva",  "Santos",    "Oliveira", "Souza",   "Lima",       "Pereira",    "Ferreira",
    "Costa",  "Rodrigues", "Almeida",  "Nascimento", "Carvalho", "Araújo",    "Ribeiro",
    "Gomes",  "Martins",   "Correia",  "Cavalcanti", "Dias",     "Campos"};

inline constexpr std::string_view kNomesRuas[] = {
    "das Flores",       "São João",      "Brasil",      "dos Bandeirantes", "Quinze de Novembro",
    "Sete de Setembro", "Dom Pedro I",   "Santos Dumont", "Tiradentes",     "José de Alencar"};

inline constexpr std::string_view kPaises[] = {"Brasil", "Argentina", "Uruguai",  "Chile",     "Paraguai",
                                               "Bolívia", "Peru",     "Colômbia", "Venezuela", "Equador"};

}  // namespace tessarine::dados::endereco
