#pragma once
// Word tables of TFakeDataFinancas, readable by the tests.
#include <string_view>

namespace tessarine::dados::financas {

inline constexpr std::string_view kMoedas[] = {"USD", "EUR", "GBP", "JPY", "CHF", "CAD", "AUD", "CNY",
                                               "ARS", "BTC", "ETH", "MXN", "CLP", "PEN", "UYU", "COP"};

inline constexpr std::string_view kBancos[] = {"Banco do Brasil", "Itaú",       "Bradesco",         "Santander",
                                               "Caixa Econômica", "Nubank",     "Inter",            "BTG Pactual",
                                               "Safra",           "C6 Bank",    "XP Investimentos", "Banrisul",
                                               "Modal",           "Mercantil",  "Original",         "PagBank"};

inline constexpr std::string_view kEmpresasAcoes[] = {
    "Petrobras", "Vale",    "Itaú",   "Bradesco", "Ambev",    "Banco do Brasil", "B3",   "JBS",
    "Magazine Luiza", "Lojas Americanas", "Embraer", "Gerdau", "Natura", "Suzano", "WEG", "Localiza",
    "TIM",       "Santander", "Ultrapar", "Eletrobras"};

inline constexpr std::string_view kTiposInvestimentos[] = {
    "CDB",      "LCI",  "LCA",  "Tesouro Direto", "Debêntures",          "Fundos Imobiliários",
    "Fundos de Investimento", "Ações", "ETFs", "BDRs", "Poupança", "Previdência Privada",
    "Títulos Públicos", "Fundos Multimercado", "Criptomoedas", "Renda Fixa"};

// Prepaid cards: issuer prefixes and issuers.
inline constexpr std::string_view kPrefixosPrePago[] = {"5020", "5892", "4026", "5041", "6062"};
inline constexpr std::string_view kBancosPrePago[] = {"NUBANK", "C6BANK", "INTER", "PICPAY", "MERCADOPAGO"};

// Drawn by CodigoInvestimento.
inline constexpr std::string_view kTiposCodigoInvestimento[] = {"TB", "FI", "CB", "AC", "FII"};

// Drawn by NomeAcao.
inline constexpr std::string_view kClassesAcao[] = {" ON", " PN", " Units", " S.A.", ""};

// Drawn by TickerAcao.
inline constexpr std::string_view kSufixosTicker[] = {"3", "4", "5", "6", "11"};

// Drawn by IndiceFinanceiro.
inline constexpr std::string_view kIndices[] = {"IBOVESPA", "IFIX", "CDI", "SELIC", "IPCA", "IGP-M", "S&P 500", "NASDAQ"};

// Drawn by TipoConta.
inline constexpr std::string_view kTiposConta[] = {"Conta Corrente", "Conta Poupança", "Conta Salário", "Conta Digital",
                                                   "Conta Investimento"};

// Drawn by CodigoBanco.
inline constexpr std::string_view kCodigosBanco[] = {"001", "104", "033", "341", "237", "260", "077", "336", "655", "212"};

// Drawn by Moeda.
inline constexpr std::string_view kMoedasValor[] = {"BRL", "USD", "EUR", "GBP", "JPY", "CHF", "CAD", "AUD", "CNY", "BTC"};

}  // namespace tessarine::dados::financas
