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

    // A static Pix "copia e cola" payload (the Central Bank's BR Code, EMV QRCPS-MPM): format
    // indicator, reusable initiation, the Pix account (GUI br.gov.bcb.pix and the key),
    // category 0000, currency 986, the amount when not empty ("10.50"), country BR, the
    // merchant's name (up to 25) and city (up to 15) in upper-case ASCII, the reference "***"
    // and the CRC16 of it all. Throws std::invalid_argument for a key over 77 characters.
    static std::string PixCopiaECola(std::string_view Chave, std::string_view Nome, std::string_view Cidade,
                                     std::string_view Valor);
    // CRC16-CCITT as the BR Code uses it: polynomial 0x1021, initial value 0xFFFF, no
    // reflection, no final XOR.
    static uint16_t CRC16(std::string_view Dados);
    // A payload with a key of a random type (CPF, e-mail, mobile phone or random key), a
    // person's name, a real municipality and, half of the time, an amount.
    static std::string PixCopiaEColaAleatorio();
    // Half of the time the empty text, otherwise an amount from 1.00 to 1000.98 ("10.50").
    static std::string ValorPixOpcional();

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
