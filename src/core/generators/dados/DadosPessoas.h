#pragma once
// Word tables of TFakeDataPessoas (with the weights and numbers drawn beside them), readable by
// the tests.
#include <string_view>

namespace tessarine::dados::pessoas {

inline constexpr std::string_view kNomesMasculinos[] = {
    "João",   "José",   "Antônio", "Francisco", "Carlos",  "Paulo",  "Pedro",
    "Lucas",  "Luiz",   "Marcos",  "Gabriel",   "Rafael",  "Daniel", "Marcelo",
    "Bruno",  "Eduardo", "Felipe", "Raimundo",  "Rodrigo", "Sebastião"};

inline constexpr std::string_view kNomesFemininos[] = {
    "Maria",  "Ana",    "Francisca", "Juliana", "Márcia",  "Fernanda", "Adriana",
    "Patricia", "Aline", "Sandra",   "Camila",  "Amanda",  "Bruna",    "Jéssica",
    "Letícia", "Júlia", "Luciana",   "Vanessa", "Mariana", "Gabriela"};

inline constexpr std::string_view kSobrenomes[] = {
    "Silva",     "Santos",     "Oliveira", "Souza",   "Lima",    "Pereira",    "Ferreira",
    "Costa",     "Rodrigues",  "Almeida",  "Nascimento", "Carvalho", "Araújo", "Ribeiro",
    "Gomes",     "Martins",    "Correia",  "Cavalcanti", "Dias",   "Campos"};

inline constexpr std::string_view kDominiosEmail[] = {"gmail.com", "hotmail.com", "outlook.com",
                                                      "uol.com.br", "bol.com.br"};

inline constexpr std::string_view kProfissoes[] = {
    "Administrador(a)", "Advogado(a)",   "Analista de Sistemas", "Arquiteto(a)",
    "Contador(a)",      "Designer",      "Economista",           "Enfermeiro(a)",
    "Engenheiro(a)",    "Farmacêutico(a)", "Médico(a)",          "Professor(a)",
    "Programador(a)",   "Psicólogo(a)",  "Técnico(a) em Informática", "Vendedor(a)",
    "Gerente Comercial", "Fisioterapeuta", "Nutricionista",      "Empresário(a)"};

struct Ponderado {
    std::string_view texto;
    int peso;
};

inline constexpr Ponderado kEstadosCivis[] = {{"Solteiro(a)", 40},
                                              {"Casado(a)", 35},
                                              {"Divorciado(a)", 10},
                                              {"Viúvo(a)", 5},
                                              {"União Estável", 10}};

inline constexpr Ponderado kEscolaridades[] = {{"Ensino Fundamental Incompleto", 5},
                                               {"Ensino Fundamental Completo", 10},
                                               {"Ensino Médio Incompleto", 10},
                                               {"Ensino Médio Completo", 30},
                                               {"Ensino Superior Incompleto", 15},
                                               {"Ensino Superior Completo", 20},
                                               {"Pós-graduação", 10}};

// Drawn by PerfilRedeSocial.
inline constexpr std::string_view kSeparadores[] = {"", ".", "_", ""};

}  // namespace tessarine::dados::pessoas
