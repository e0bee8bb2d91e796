#pragma once
// Word tables of TFakeDataAcademicos, readable by the tests.
#include <string_view>

namespace tessarine::dados::academicos {

inline constexpr std::string_view kInstituicoesEnsino[] = {
    "Universidade de São Paulo",
    "Universidade Estadual de Campinas",
    "Universidade Federal do Rio de Janeiro",
    "Universidade Federal de Minas Gerais",
    "Pontifícia Universidade Católica de São Paulo",
    "Universidade de Brasília",
    "Universidade Federal do Rio Grande do Sul",
    "Universidade Estadual Paulista",
    "Universidade Federal da Bahia",
    "Universidade Federal de Pernambuco",
    "Universidade Federal do Paraná",
    "Universidade Federal de Santa Catarina",
    "Universidade Federal do Ceará",
    "Universidade Federal Fluminense",
    "Universidade Federal de São Carlos",
    "Universidade Federal de Goiás",
    "Universidade do Estado do Rio de Janeiro",
    "Universidade Federal do Pará",
    "Universidade Federal da Paraíba",
    "Universidade Federal de Santa Maria",
    "Centro Universitário FEI",
    "Faculdade de Tecnologia de São Paulo",
    "Instituto Federal de Educação, Ciência e Tecnologia",
    "Faculdades Integradas",
    "Fundação Getúlio Vargas"};

inline constexpr std::string_view kCursosGraduacao[] = {
    "Administração",          "Direito",                "Medicina",
    "Engenharia Civil",       "Psicologia",             "Ciência da Computação",
    "Odontologia",            "Enfermagem",             "Arquitetura e Urbanismo",
    "Engenharia Elétrica",    "Farmácia",               "Contabilidade",
    "Pedagogia",              "Nutrição",               "Fisioterapia",
    "Publicidade e Propaganda", "Sistemas de Informação", "Medicina Veterinária",
    "Engenharia de Produção", "Jornalismo",             "Análise e Desenvolvimento de Sistemas",
    "Educação Física",        "Engenharia Mecânica",    "Ciências Econômicas",
    "Biomedicina",            "Design",                 "Agronomia",
    "Relações Internacionais", "Química",               "Física"};

inline constexpr std::string_view kAreasFormacao[] = {
    "Ciências Exatas e da Terra", "Ciências Biológicas",        "Engenharias",
    "Ciências da Saúde",          "Ciências Agrárias",          "Ciências Sociais Aplicadas",
    "Ciências Humanas",           "Linguística, Letras e Artes", "Multidisciplinar"};

inline constexpr std::string_view kDisciplinas[] = {
    "Cálculo I",               "Cálculo II",                  "Física I",
    "Física II",               "Química Geral",               "Álgebra Linear",
    "Estatística",             "Metodologia Científica",      "Programação I",
    "Programação II",          "Estrutura de Dados",          "Banco de Dados",
    "Redes de Computadores",   "Sistemas Operacionais",       "Engenharia de Software",
    "Inteligência Artificial", "Linguagens de Programação",   "Arquitetura de Computadores",
    "Compiladores",            "Projeto e Análise de Algoritmos", "Computação Gráfica",
    "Segurança da Informação", "Desenvolvimento Web",         "Desenvolvimento Mobile",
    "Gestão de Projetos",      "Empreendedorismo",            "Ética e Legislação",
    "Anatomia Humana",         "Fisiologia",                  "Bioquímica",
    "Histologia",              "Farmacologia",                "Patologia",
    "Microbiologia",           "Imunologia",                  "Genética",
    "Psicologia",              "Sociologia",                  "Filosofia",
    "Direito Constitucional",  "Direito Civil",               "Direito Penal",
    "Direito Administrativo",  "Direito Tributário",          "Direito Processual",
    "Contabilidade Geral",     "Contabilidade de Custos",     "Economia",
    "Administração Financeira", "Marketing",                  "Recursos Humanos"};

inline constexpr std::string_view kPeriodos[] = {
    "1º Período", "2º Período", "3º Período",  "4º Período",  "5º Período",  "6º Período",
    "7º Período", "8º Período", "9º Período", "10º Período", "11º Período", "12º Período"};

inline constexpr std::string_view kGraus[] = {"Bacharelado", "Licenciatura", "Tecnólogo",     "Especialização",
                                              "MBA",         "Mestrado",     "Doutorado",     "Pós-Doutorado",
                                              "Técnico",     "Livre-Docência"};

inline constexpr std::string_view kInicios[] = {
    "Análise de",      "Estudo sobre",     "Uma abordagem sobre", "Investigação de", "Perspectivas de",
    "Desenvolvimento de", "O impacto de",  "Avaliação de",        "Contribuições para", "Aspectos de",
    "Reflexões sobre", "Aplicação de",     "Metodologia para",    "Os desafios de",  "Tendências em"};

inline constexpr std::string_view kTemas[] = {
    "sustentabilidade",     "inteligência artificial", "tecnologias emergentes", "gestão de processos",
    "comportamento organizacional", "saúde pública",   "comunicação digital",    "desenvolvimento sustentável",
    "políticas públicas",   "educação inclusiva",      "metodologias ativas",    "mercado financeiro",
    "sistemas integrados",  "inovação tecnológica",    "análise de dados"};

inline constexpr std::string_view kContextos[] = {
    "no contexto brasileiro",    "em ambientes corporativos", "na sociedade contemporânea",
    "no cenário atual",          "em instituições públicas",  "em organizações de saúde",
    "no setor educacional",      "na indústria 4.0",          "em economias emergentes",
    "no comércio eletrônico",    "na tomada de decisão",      "em projetos sociais",
    "nas relações internacionais", "em pequenas e médias empresas", "na transformação digital"};

}  // namespace tessarine::dados::academicos
