#pragma once
// Word tables of TFakeDataProdutos (with the weights and numbers drawn beside them), readable by
// the tests.
#include <string_view>

namespace tessarine::dados::produtos {

inline constexpr std::string_view kCategoriasProdutos[] = {
    "Eletrônicos",   "Informática",        "Celulares",       "Eletrodomésticos",    "Móveis",
    "Decoração",     "Cama, Mesa e Banho", "Moda Masculina",  "Moda Feminina",       "Moda Infantil",
    "Calçados",      "Acessórios",         "Relógios",        "Joias e Semijoias",   "Livros",
    "Games",         "Brinquedos",         "Bebês",           "Beleza e Perfumaria", "Saúde",
    "Esportes e Lazer", "Ferramentas",     "Automotivo",      "Alimentos e Bebidas", "Pet Shop"};

inline constexpr std::string_view kMarcasProdutos[] = {
    "Premium",      "TechPro",     "MasterTech",   "UltraMax",    "EcoLife",
    "HomeStyle",    "FashionTrend", "SportMax",    "NaturalCare", "KidsFun",
    "GlobalBrands", "EasyHome",    "GourmetChef",  "LifeQuality", "SmartChoice",
    "EcoFriendly",  "ModernLiving", "ClassicDesign", "PerfectFit", "PurePet"};

inline constexpr std::string_view kAdjetivosProdutos[] = {
    "Profissional", "Avançado",   "Premium",   "Luxo",      "Ultra",     "Slim",    "Compacto",
    "Elegante",     "Moderno",    "Clássico",  "Resistente", "Durável",  "Econômico", "Potente",
    "Portátil",     "Versátil",   "Inteligente", "Digital", "Wireless",  "Ergonômico"};

// Positions 0..13 are the positive reviews, 14..26 the negative ones.
inline constexpr std::string_view kComentariosProdutos[] = {
    "Excelente produto, superou minhas expectativas!",
    "Ótimo custo-benefício, recomendo.",
    "Chegou antes do prazo e em perfeitas condições.",
    "Produto de qualidade, acabamento perfeito.",
    "Atendeu perfeitamente às minhas necessidades.",
    "Estou muito satisfeito com a compra.",
    "Funciona muito bem, fácil de usar.",
    "Design moderno e qualidade impecável.",
    "Um dos melhores produtos que já comprei.",
    "Entrega rápida e produto conforme descrição.",
    "Durável e resistente, vale cada centavo.",
    "Comprei para presentear e a pessoa adorou!",
    "Funcionalidades além do esperado. Recomendo!",
    "Gostei demais. Perfeito!",
    "Já é minha terceira compra deste produto. Perfeito!",
    "Não atendeu minhas expectativas, qualidade inferior.",
    "Produto chegou com defeito, terei que devolver.",
    "Não funciona como deveria, estou decepcionado.",
    "Tamanho não corresponde ao anunciado.",
    "Material frágil, quebrou no primeiro uso.",
    "Demorou muito para entregar e veio com avarias.",
    "Cor muito diferente da foto do anúncio.",
    "Produto não vale o preço cobrado.",
    "Difícil de usar, manual não explica corretamente.",
    "Acabamento deixa a desejar para o valor pago.",
    "Já apresentou defeito com poucos dias de uso.",
    "Assistência técnica não resolveu meu problema."};

inline constexpr std::string_view kTamanhosProdutos[] = {"PP", "P", "M", "G", "GG", "XG", "XXG", "XXXG", "Único"};

inline constexpr std::string_view kUnidades[] = {"un", "kg", "g", "mg", "ml", "l", "cm", "m", "m\u00B2", "m\u00B3"};

inline constexpr std::string_view kStatusPedido[] = {
    "Aguardando Pagamento", "Pagamento Aprovado", "Em Separação", "Em Transporte",      "Entregue",
    "Cancelado",            "Devolvido",          "Em Análise",   "Pagamento Recusado", "Preparando Envio"};

inline constexpr std::string_view kMetodosPagamento[] = {
    "Cartão de Crédito", "Cartão de Débito", "Boleto Bancário", "Transferência Bancária",
    "PIX",               "PayPal",           "Apple Pay",       "Google Pay",
    "Samsung Pay",       "Vale-Presente",    "Crediário",       "Depósito Bancário"};

inline constexpr std::string_view kStatusPagamento[] = {
    "Aguardando", "Aprovado",          "Recusado",         "Em Análise",         "Cancelado",
    "Estornado",  "Parcialmente Pago", "Pago com Sucesso", "Pagamento Pendente", "Falha no Processamento"};

inline constexpr std::string_view kCaracteristicas[] = {
    "Fabricado com materiais de alta qualidade", "Design moderno e elegante",
    "Leve e compacto",                           "Fácil de usar e configurar",
    "Resistente a impactos e arranhões",         "Disponível em várias cores",
    "Tecnologia de ponta",                       "Alta performance",
    "Econômico e sustentável",                   "Acabamento premium",
    "Bateria de longa duração",                  "Conectividade avançada",
    "Compatível com diversos dispositivos",      "Interface intuitiva",
    "Múltiplas funções em um único produto",     "Tecnologia de última geração",
    "Controle preciso e eficiente",              "Sensor de alta precisão",
    "Processamento rápido",                      "Armazenamento amplo"};

inline constexpr std::string_view kBeneficios[] = {
    "Proporciona maior conforto e praticidade", "Economiza tempo e esforço",
    "Melhora a produtividade",                  "Ideal para uso doméstico ou profissional",
    "Oferece melhor custo-benefício do mercado", "Traz mais segurança e tranquilidade",
    "Ajuda a economizar energia",               "Prolonga a vida útil de seus equipamentos",
    "Reduz custos a longo prazo",               "Melhora a experiência do usuário",
    "Protege contra danos e desgastes prematuros", "Aumenta a eficiência no dia a dia",
    "Contribui para a organização do ambiente", "Garante resultados profissionais",
    "Adapta-se a diferentes necessidades"};

inline constexpr std::string_view kGarantias[] = {
    "Garantia de 12 meses do fabricante", "Garantia de 6 meses contra defeitos de fabricação",
    "Garantia estendida disponível", "Produto com certificação de qualidade",
    "Atendimento ao cliente 24 horas"};

inline constexpr double kPrecosComuns[] = {19.9, 29.9, 49.9, 99.9, 149.9, 199.9, 299.9, 399.9, 499.9, 999.9};

inline constexpr int kDescontosComuns[] = {5, 10, 15, 20, 30, 50};

inline constexpr int kProbabilidades[] = {5, 5, 10, 30, 50};

inline constexpr std::string_view kCategorias[] = {"ELET", "VEST", "MOVEL", "LIVRO", "AUTO",
                                                   "ALIM", "BEBID", "ESPO", "INFO", "BRINQ"};

inline constexpr std::string_view kPrefixosCupom[] = {"PROMO", "DESC", "SAVE", "SALE", "OFF"};

// Drawn by NomeProduto.
inline constexpr std::string_view kSufixos[] = {"Pro", "Plus", "Max", "Ultra", "Lite", "", "Smart", "Premium"};

}  // namespace tessarine::dados::produtos
