#pragma once
// Word tables of TFakeDataVeiculos (with the weights and numbers drawn beside them), readable by
// the tests.
#include <string_view>

namespace tessarine::dados::veiculos {

inline constexpr std::string_view kMarcasVeiculos[] = {
    "Volkswagen", "Fiat",  "Chevrolet",  "Ford",       "Toyota", "Honda",   "Hyundai",
    "Jeep",       "Renault", "Nissan",   "BMW",        "Mercedes-Benz", "Audi", "Mitsubishi",
    "Kia",        "Peugeot", "Citroën",  "Subaru",     "Suzuki", "Land Rover"};

// Brand + "|" + model, grouped by brand in brand order.
inline constexpr std::string_view kModelosVeiculos[] = {
    "Volkswagen|Gol", "Volkswagen|Fox", "Volkswagen|Polo", "Volkswagen|Golf", "Volkswagen|Jetta",
    "Volkswagen|T-Cross", "Volkswagen|Tiguan", "Volkswagen|Saveiro", "Volkswagen|Amarok", "Volkswagen|Virtus",
    "Fiat|Uno", "Fiat|Mobi", "Fiat|Argo", "Fiat|Cronos", "Fiat|Toro",
    "Fiat|Strada", "Fiat|Fiorino", "Fiat|Pulse", "Fiat|Ducato", "Fiat|500",
    "Chevrolet|Onix", "Chevrolet|Prisma", "Chevrolet|Cruze", "Chevrolet|Tracker", "Chevrolet|S10",
    "Chevrolet|Spin", "Chevrolet|Cobalt", "Chevrolet|Montana", "Chevrolet|Equinox", "Chevrolet|Camaro",
    "Ford|Ka", "Ford|EcoSport", "Ford|Ranger", "Ford|Focus", "Ford|Fiesta",
    "Ford|Edge", "Ford|Fusion", "Ford|Bronco", "Ford|Mustang", "Ford|Territory",
    "Toyota|Corolla", "Toyota|Yaris", "Toyota|Hilux", "Toyota|SW4", "Toyota|RAV4",
    "Toyota|Etios", "Toyota|Camry", "Toyota|Prius", "Toyota|Land Cruiser", "Toyota|Corolla Cross",
    "Honda|Civic", "Honda|Fit", "Honda|HR-V", "Honda|WR-V", "Honda|CR-V", "Honda|City", "Honda|Accord", "Honda|Jazz",
    "Hyundai|HB20", "Hyundai|Creta", "Hyundai|Tucson", "Hyundai|i30",
    "Jeep|Renegade", "Jeep|Compass", "Jeep|Commander",
    "Renault|Kwid", "Renault|Sandero", "Renault|Logan", "Renault|Duster", "Renault|Captur",
    "Nissan|Versa", "Nissan|Kicks", "Nissan|Frontier", "Nissan|March",
    "BMW|Série 3", "BMW|X1", "BMW|X3", "BMW|320i",
    "Mercedes-Benz|Classe A", "Mercedes-Benz|Classe C", "Mercedes-Benz|Classe E", "Mercedes-Benz|GLA",
    "Audi|A3", "Audi|A4", "Audi|Q3", "Audi|Q5"};

inline constexpr std::string_view kCoresVeiculos[] = {
    "Preto",  "Branco",  "Prata",   "Cinza",   "Vermelho",     "Azul",    "Verde",
    "Amarelo", "Marrom", "Bege",    "Dourado", "Vinho",        "Laranja", "Azul Marinho",
    "Grafite", "Bronze", "Branco Perolizado", "Preto Metálico", "Prata Metálico", "Vermelho Metálico"};

inline constexpr std::string_view kCombustiveis[] = {"Gasolina", "Etanol",   "Flex",       "Diesel",
                                                     "GNV",      "Híbrido",  "Elétrico",   "Diesel S10",
                                                     "Gasolina Aditivada", "Etanol Aditivado"};

inline constexpr std::string_view kCategoriasVeiculos[] = {
    "Hatch",     "Sedan",       "SUV",       "Crossover", "Picape",   "Utilitário", "Minivan", "Van",
    "Perua/SW",  "Cupê",        "Conversível", "Esportivo", "Luxo",   "Off-road",   "Compacto",
    "Subcompacto", "Caminhonete", "Caminhão", "Ônibus",   "Elétrico", "Híbrido",    "Popular"};

// Weights of the first seven fuels.
inline constexpr int kProbabilidades[] = {45, 20, 15, 10, 5, 3, 2};

inline constexpr std::string_view kMotores[] = {"1.0", "1.3", "1.4", "1.5", "1.6", "1.8", "2.0", "2.5", "3.0", "4.0"};

}  // namespace tessarine::dados::veiculos
