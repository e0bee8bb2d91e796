#pragma once
// Word tables of TFakeDataEmpresa, readable by the tests.
#include <string_view>

namespace tessarine::dados::empresa {

inline constexpr std::string_view kSobrenomes[] = {
    "Silva",  "Santos",    "Oliveira", "Souza",   "Lima",       "Pereira",    "Ferreira",
    "Costa",  "Rodrigues", "Almeida",  "Nascimento", "Carvalho", "Araújo",    "Ribeiro",
    "Gomes",  "Martins",   "Correia",  "Cavalcanti", "Dias",     "Campos"};

inline constexpr std::string_view kPrefixos[] = {"Tech",  "Grupo", "Industria", "Comercial", "Centro",
                                                 "Mega",  "Super", "Multi",     "Nova",      "Global"};

inline constexpr std::string_view kSufixos[] = {"Sistemas",     "Soluções", "Tecnologia", "Comércio",  "Distribuição",
                                                "Serviços",     "Produtos", "Indústria",  "Logística", "Consultoria"};

inline constexpr std::string_view kTiposDocumento[] = {"NF-", "FAT-", "BOL-", "REC-", "DUP-"};

inline constexpr std::string_view kBancosComuns[] = {"001", "341", "033", "104", "237"};

inline constexpr std::string_view kCNAEPrincipais[] = {"4751201", "4781400", "5611201", "4711301", "4530703",
                                                       "8599604", "6201501", "6920601", "8610101", "4120400"};

inline constexpr std::string_view kDepartamentos[] = {
    "Administrativo", "Recursos Humanos", "Financeiro", "Contabilidade", "Comercial",
    "Marketing", "Compras", "Logística", "Tecnologia da Informação", "Jurídico",
    "Produção", "Qualidade", "Pesquisa e Desenvolvimento", "Atendimento ao Cliente", "Manutenção"};

inline constexpr std::string_view kNiveisCargos[] = {"", "Assistente de ", "Analista de ", "Coordenador de "};
inline constexpr std::string_view kAreasCargos[] = {"Vendas", "Marketing",      "RH",        "Financeiro", "TI",
                                                    "Administrativo", "Comercial", "Operações", "Projetos"};
inline constexpr std::string_view kPrefixosCargos[] = {"Gerente de ", "Diretor de ", "Supervisor de ", "Consultor de "};
inline constexpr std::string_view kCargosFixos[] = {"Desenvolvedor", "Contador", "Advogado", "Designer", "Recepcionista"};

inline constexpr std::string_view kTiposChave[] = {"cpf", "cnpj", "email", "telefone"};

inline constexpr std::string_view kSetores[] = {"Vendas",         "Marketing", "Desenvolvimento", "Recursos Humanos",
                                                "Financeiro",     "Administrativo", "Logística", "Atendimento ao Cliente",
                                                "Qualidade",      "Produção"};

inline constexpr std::string_view kDominios[] = {".com.br", ".net.br", ".com", ".net", ".org"};

}  // namespace tessarine::dados::empresa
