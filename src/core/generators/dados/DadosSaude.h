#pragma once
// Word tables of TFakeDataSaude (with the weights and numbers drawn beside them), readable by
// the tests.
#include <string_view>

namespace tessarine::dados::saude {

inline constexpr std::string_view kMedicamentos[] = {
    "Losartana",    "Dipirona",     "Amoxicilina",  "Omeprazol",    "Paracetamol",
    "Ibuprofeno",   "Atenolol",     "Metformina",   "Fluoxetina",   "Enalapril",
    "Anlodipino",   "Sinvastatina", "Levotiroxina", "Azitromicina", "Captopril",
    "Clonazepam",   "Nimesulida",   "Dexametasona", "Cefalexina",   "Ranitidina"};

inline constexpr std::string_view kEspecialidades[] = {
    "Cardiologia",    "Dermatologia",   "Endocrinologia",    "Neurologia",
    "Ortopedia",      "Pediatria",      "Ginecologia",       "Psiquiatria",
    "Urologia",       "Oftalmologia",   "Otorrinolaringologia", "Geriatria",
    "Oncologia",      "Anestesiologia", "Clínica Médica",    "Cirurgia Geral",
    "Gastroenterologia", "Infectologia", "Nefrologia",       "Reumatologia"};

inline constexpr std::string_view kPlanosSaude[] = {
    "Unimed",         "Amil",           "SulAmérica",         "Bradesco Saúde",
    "Notre Dame Intermédica", "Hapvida", "Golden Cross",      "Porto Seguro Saúde",
    "São Francisco Saúde", "Prevent Senior", "Mediservice",   "Care Plus",
    "CASSI",          "GEAP Saúde",     "Allianz Saúde",      "OneHealth"};

inline constexpr std::string_view kTipos[] = {"A+", "A-", "B+", "B-", "AB+", "AB-", "O+", "O-"};
inline constexpr int kProbabilidades[] = {36, 6, 9, 2, 3, 1, 38, 5};

inline constexpr std::string_view kEstados[] = {"SP", "RJ", "MG", "BA", "RS", "PR", "PE", "CE", "PA",
                                                "MA", "SC", "GO", "PB", "ES", "AM", "RN", "AL", "PI",
                                                "MT", "DF", "MS", "SE", "RO", "TO", "AC", "AP", "RR"};

inline constexpr std::string_view kNiveisPlano[] = {"Básico", "Essencial", "Premium", "Master", "Executivo"};

inline constexpr char kCapitulos[] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K',
                                      'L', 'M', 'N', 'O', 'P', 'Q', 'R', 'S', 'T', 'Z'};

inline constexpr std::string_view kExames[] = {
    "Hemograma Completo",   "Glicemia em Jejum",          "Colesterol Total e Frações",
    "Triglicerídeos",       "TSH e T4 Livre",             "Eletrocardiograma",
    "Raio-X de Tórax",      "Ultrassonografia Abdominal", "Densitometria Óssea",
    "Mamografia",           "Papanicolau",                "PSA",
    "Endoscopia Digestiva Alta", "Colonoscopia",          "Ecocardiograma"};

}  // namespace tessarine::dados::saude
