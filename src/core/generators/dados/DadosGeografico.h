#pragma once
// Word tables of TFakeDataGeografico, readable by the tests.
#include <string_view>

namespace tessarine::dados::geografico {

inline constexpr std::string_view kPaises[] = {
    "Brasil",   "Argentina", "Estados Unidos", "Canadá",  "México",   "Portugal",      "Espanha",
    "França",   "Itália",    "Alemanha",       "Reino Unido", "Japão", "China",        "Índia",
    "Austrália", "África do Sul", "Egito",     "Rússia",  "Chile",    "Peru",          "Colômbia",
    "Venezuela", "Uruguai",  "Paraguai",       "Bolívia", "Equador",  "Holanda",       "Bélgica",
    "Suíça",    "Suécia"};

inline constexpr std::string_view kContinentes[] = {"África", "América do Norte", "América do Sul", "Ásia",
                                                    "Europa", "Oceania",          "Antártida"};

inline constexpr std::string_view kIdiomas[] = {"Português", "Inglês",   "Espanhol", "Francês", "Alemão",
                                                "Italiano",  "Mandarim", "Japonês",  "Russo",   "Árabe",
                                                "Hindi",     "Bengali",  "Coreano",  "Turco",   "Holandês"};

inline constexpr std::string_view kMoedas[] = {
    "Real (BRL)",         "Dólar Americano (USD)",   "Euro (EUR)",          "Libra Esterlina (GBP)",
    "Iene (JPY)",         "Franco Suíço (CHF)",      "Dólar Canadense (CAD)", "Dólar Australiano (AUD)",
    "Yuan Chinês (CNY)",  "Peso Argentino (ARS)",    "Peso Mexicano (MXN)", "Rublo Russo (RUB)",
    "Rupia Indiana (INR)", "Rand Sul-Africano (ZAR)", "Coroa Sueca (SEK)"};

inline constexpr std::string_view kRegioesBrasil[] = {
    "Acre (AC)",          "Alagoas (AL)",          "Amapá (AP)",               "Amazonas (AM)",
    "Bahia (BA)",         "Ceará (CE)",            "Distrito Federal (DF)",    "Espírito Santo (ES)",
    "Goiás (GO)",         "Maranhão (MA)",         "Mato Grosso (MT)",         "Mato Grosso do Sul (MS)",
    "Minas Gerais (MG)",  "Pará (PA)",             "Paraíba (PB)",             "Paraná (PR)",
    "Pernambuco (PE)",    "Piauí (PI)",            "Rio de Janeiro (RJ)",      "Rio Grande do Norte (RN)",
    "Rio Grande do Sul (RS)", "Rondônia (RO)",     "Roraima (RR)",             "Santa Catarina (SC)",
    "São Paulo (SP)",     "Sergipe (SE)",          "Tocantins (TO)"};

inline constexpr std::string_view kCapitaisBrasil[] = {
    "Rio Branco", "Maceió",       "Macapá",      "Manaus",         "Salvador",  "Fortaleza",  "Brasília",
    "Vitória",    "Goiânia",      "São Luís",    "Cuiabá",         "Campo Grande", "Belo Horizonte", "Belém",
    "João Pessoa", "Curitiba",    "Recife",      "Teresina",       "Rio de Janeiro", "Natal", "Porto Alegre",
    "Porto Velho", "Boa Vista",   "Florianópolis", "São Paulo",    "Aracaju",   "Palmas"};

inline constexpr std::string_view kCodigosPaises[] = {
    "BR|Brasil",    "AR|Argentina", "US|Estados Unidos", "CA|Canadá",   "MX|México",   "PT|Portugal",
    "ES|Espanha",   "FR|França",    "IT|Itália",         "DE|Alemanha", "GB|Reino Unido", "JP|Japão",
    "CN|China",     "IN|Índia",     "AU|Austrália",      "ZA|África do Sul", "EG|Egito", "RU|Rússia",
    "CL|Chile",     "PE|Peru",      "CO|Colômbia",       "VE|Venezuela", "UY|Uruguai", "PY|Paraguai",
    "BO|Bolívia",   "EC|Equador",   "NL|Holanda",        "BE|Bélgica",  "CH|Suíça",    "SE|Suécia"};

inline constexpr std::string_view kRegioes[] = {"Norte", "Nordeste", "Centro-Oeste", "Sudeste", "Sul"};

inline constexpr std::string_view kPontosTuristicos[] = {
    "Cristo Redentor, Rio de Janeiro", "Torre Eiffel, Paris",
    "Estátua da Liberdade, Nova York", "Coliseu, Roma",
    "Muralha da China, China",         "Taj Mahal, Índia",
    "Machu Picchu, Peru",              "Petra, Jordânia",
    "Chichén Itzá, México",            "Sagrada Família, Barcelona",
    "Big Ben, Londres",                "Pirâmides de Gizé, Egito",
    "Opera House, Sydney",             "Grand Canyon, Estados Unidos",
    "Cataratas do Iguaçu, Brasil/Argentina", "Catedral de São Basílio, Moscou",
    "Monte Fuji, Japão",               "Santorini, Grécia",
    "Angkor Wat, Camboja",             "Burj Khalifa, Dubai"};

}  // namespace tessarine::dados::geografico
