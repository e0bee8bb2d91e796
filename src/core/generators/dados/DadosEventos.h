#pragma once
// Word tables of TFakeDataEventos, readable by the tests.
#include <string_view>

namespace tessarine::dados::eventos {

inline constexpr std::string_view kTitulosEventos[] = {
    "Reunião de Planejamento", "Workshop de Inovação",    "Conferência Anual",       "Treinamento de Equipe",
    "Apresentação de Resultados", "Brainstorming",        "Avaliação de Desempenho", "Palestra",
    "Seminário Técnico",       "Reunião de Diretoria",    "Confraternização",        "Entrevista de Seleção",
    "Festa de Aniversário",    "Webinar",                 "Curso Intensivo",         "Convenção",
    "Simpósio",                "Encontro de Networking",  "Assembleia Geral",        "Happy Hour"};

inline constexpr std::string_view kLocaisEventos[] = {
    "Auditório Principal", "Sala de Reuniões",  "Centro de Convenções", "Hotel",
    "Universidade",        "Restaurante",       "Espaço Corporativo",   "Escritório Central",
    "Parque",              "Clube",             "Casa de Eventos",      "Teatro",
    "Ginásio",             "Campus Universitário", "Coworking",         "Museu",
    "Galeria de Arte",     "Centro Cultural",   "Praia",                "Fazenda",
    "Resort"};

inline constexpr std::string_view kTiposEventos[] = {
    "Reunião",     "Conferência", "Workshop", "Treinamento", "Seminário",
    "Palestra",    "Curso",       "Confraternização", "Simpósio", "Convenção",
    "Assembleia",  "Entrevista",  "Festa",    "Inauguração", "Lançamento",
    "Webinar",     "Apresentação", "Debate",  "Cerimônia",   "Exposição"};

inline constexpr std::string_view kStatusConfirmacao[] = {
    "Confirmado", "Pendente",  "Cancelado",      "Adiado",     "Em Análise",
    "Confirmação Parcial", "Concluído", "Não Confirmado", "Reagendado", "Em Progresso"};

inline constexpr std::string_view kOrganizadores[] = {
    "Departamento de RH",    "Diretoria Executiva", "Departamento Comercial", "Equipe de Marketing",
    "TI",                    "Financeiro",          "Operações",              "Departamento Jurídico",
    "Comitê de Ética",       "Administrativo",      "Equipe de Vendas",       "Logística",
    "Setor de Produção",     "Comunicação",         "Responsabilidade Social", "Relações Públicas"};

// Venue complements appended by LocalEvento.
inline constexpr std::string_view kComplementos[] = {
    " - Andar Térreo", " - Bloco A",  " - Piso Superior", " - Setor 2", " - Sala VIP",
    " - Ala Norte",    " - Mezanino", " - Área Externa",  " - Subsolo", " - Área Nobre"};

inline constexpr std::string_view kTiposSala[] = {" (VIP)", " (Executiva)", " (Treinamento)", " (Conferência)",
                                                  " (Reunião)"};

inline constexpr std::string_view kPeriodicidades[] = {"Diário",    "Semanal",    "Quinzenal", "Mensal",
                                                       "Bimestral", "Trimestral", "Anual"};

inline constexpr std::string_view kDiasSemana[] = {" (Segunda-feira)", " (Terça-feira)", " (Quarta-feira)",
                                                   " (Quinta-feira)",  " (Sexta-feira)", " (Sábado)",
                                                   " (Domingo)"};

inline constexpr std::string_view kDescricoes[] = {
    "Evento destinado a ",       "Ocasião ideal para ",      "Organizado para ", "Um momento especial para ",
    "Encontro com foco em ",     "Oportunidade única para ", "Exclusivo para ",  "Evento corporativo para ",
    "Sessão dedicada a ",        "Atividade voltada para "};

inline constexpr std::string_view kObjetivos[] = {
    "discutir os próximos passos ", "alinhar as expectativas ",  "apresentar os resultados ",
    "compartilhar conhecimentos ",  "definir novas estratégias ", "analisar o desempenho ",
    "promover a integração ",       "esclarecer diretrizes ",     "comunicar mudanças importantes ",
    "explorar novas oportunidades "};

inline constexpr std::string_view kObjetivosFim[] = {"do departamento.", "da equipe.", "da empresa.", "do projeto.",
                                              "do time."};

inline constexpr std::string_view kRecursos[] = {
    "Projetor",         "Flipchart",         "Notebooks",      "Sistema de som",
    "Microfones",       "Sistema de videoconferência", "Coffee break", "Material impresso",
    "Crachás",          "Wi-Fi dedicado",    "Mesas de apoio", "Cadeiras extras",
    "Ar-condicionado",  "Iluminação especial", "Equipamento de tradução simultânea"};

inline constexpr std::string_view kRestricoes[] = {
    "Somente para convidados",
    "Apenas para funcionários",
    "Necessário credenciamento prévio",
    "Vagas limitadas",
    "Traje social",
    "Proibido o uso de celulares",
    "Entrada permitida até 15 minutos após o início",
    "Trazer documento de identificação",
    "Não é permitida a entrada de crianças",
    "Proibido fotografar ou filmar"};

}  // namespace tessarine::dados::eventos
