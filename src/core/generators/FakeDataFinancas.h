#pragma once
#include "core/generators/FakeDataBase.h"

namespace tessarine {

// Financial data: exchange rates, investments, shares, prepaid cards, interest and tax
// rates, amounts, indices, banks, branches, accounts, currencies and PIX keys.
class TFakeDataFinancas : public TFakeDataCategoria<TFakeDataFinancas> {
public:
    static double CotacaoMoeda(std::string_view Moeda);
    static std::string CodigoInvestimento();
    static double RendimentoInvestimento(std::string_view TipoInvestimento);
    static std::string NomeAcao();
    static std::string TickerAcao();
    static std::string NumeroCartaoPrePago();
    static double TaxaJuros(std::string_view TipoCredito);
    static double AliquotaImposto(std::string_view TipoImposto);
    static double ValorInvestimento(double Min, double Max);
    static std::string IndiceFinanceiro();
    static std::string Banco();
    static std::string Agencia();
    static std::string TipoInvestimento();
    static TDateTime DataOperacao(int DiasMinimo, int DiasMaximo);
    static std::string SimboloMoeda(std::string_view Moeda);
    static double PercentualVariacao(double Min, double Max);
    static std::string NumeroConta();
    static std::string TipoConta();
    static std::string CodigoBanco();
    static std::string PIX();
    static std::string Valor();
    static std::string Moeda();

    // Luhn check digit of a card number's digits (the digit that completes them).
    static char DigitoLuhn(std::string_view Digits);

    inline static TStringList FMoedas;
    inline static TStringList FBancos;
    inline static TStringList FEmpresasAcoes;
    inline static TStringList FTiposInvestimentos;

private:
    friend class TFakeDataCategoria<TFakeDataFinancas>;
    TFakeDataFinancas();
    ~TFakeDataFinancas();
};

}  // namespace tessarine
