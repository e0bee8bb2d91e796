#pragma once
#include "core/generators/FakeDataBase.h"

namespace tessarine {

// Product-catalogue data: names, descriptions, prices, discounts, codes, weights,
// dimensions, ratings, reviews, stock, SKUs, EAN-13 barcodes, sizes and dates.
class TFakeDataProdutos : public TFakeDataCategoria<TFakeDataProdutos> {
public:
    // Brand, adjective and a suffix; "Celulares" puts "Smartphone " before the adjective.
    // An empty category is drawn from FCategoriasProdutos.
    static std::string NomeProduto(std::string_view Categoria);
    // Multi-line description, every line ended by CR LF. Below 5, only the first
    // TamanhoDescricao × 3 lines are kept (none for 0 or less).
    static std::string DescricaoProduto(std::string_view NomeProduto, int TamanhoDescricao);
    static std::string CategoriaProduto();
    // A common price in 40 % of calls when the whole table of common prices lies in
    // the range; otherwise a value of the range, mostly with 89 cents, to two decimals.
    static double PrecoProduto(double ValorMinimo, double ValorMaximo);
    // Percent; a negative maximum yields 0.
    static int DescontoProduto(int DescontoMaximo);
    static std::string CodigoProduto();
    // Grams, rounded down to multiples of 10 (up to 1000) or 50 (above).
    // An inverted range is taken with its ends swapped.
    static int PesoProduto(int PesoMinimo, int PesoMaximo);
    static std::string DimensoesProduto();
    // 1..5 weighted 5, 5, 10, 30, 50 %.
    static int AvaliacaoProduto();
    static std::string ComentarioProduto(bool Positivo);
    // Spread around a quarter of the sum of the ends, clamped to the range.
    // An inverted range is taken with its ends swapped.
    static int EstoqueProduto(int EstoqueMinimo, int EstoqueMaximo);
    // The shared review list (positives first); owned by the class.
    static const TStringList& GetComentarioList();
    static std::string SKU(std::string_view Categoria);
    // 789 or 790, nine random digits and the EAN-13 check digit.
    static std::string EAN13();
    static std::string Marca();
    static std::string Tamanho();
    static std::string UnidadeMedida();
    // 365 to 8 days before today.
    static TDateTime DataFabricacao();
    // 30 to 759 days after today.
    static TDateTime DataValidade();

    // EAN-13 check digit ('0'..'9') of twelve decimal digits: weights 1 and 3
    // alternating from the left, (10 − sum mod 10) mod 10.
    static char DigitoEAN13(std::string_view Doze);

    // Number of positive reviews at the head of FComentariosProdutos.
    static constexpr int QtdComentariosPositivos = 14;

    inline static TStringList FCategoriasProdutos;
    inline static TStringList FMarcasProdutos;
    inline static TStringList FAdjetivosProdutos;
    inline static TStringList FComentariosProdutos;

private:
    friend class TFakeDataCategoria<TFakeDataProdutos>;
    TFakeDataProdutos();
    ~TFakeDataProdutos();
};

// Order and payment data: statuses, payment methods, coupons, order numbers and
// transaction identifiers.
class TFakeDataEcommerce : public TFakeDataCategoria<TFakeDataEcommerce> {
public:
    static std::string StatusPedido();
    static std::string StatusPagamento();
    static std::string MetodoPagamento();
    // Upper-case prefix (drawn when empty) followed by eight characters without
    // I, O, 0 or 1.
    static std::string CupomDesconto(std::string_view Prefixo);
    // "#", the last two digits of the current year and eight random digits.
    static std::string NumeroPedido();
    // 32 lower-case hexadecimal digits grouped 8-4-4-4-12.
    static std::string IDTransacao();

    inline static TStringList FStatusPedido;
    inline static TStringList FMetodosPagamento;
    inline static TStringList FStatusPagamento;

private:
    friend class TFakeDataCategoria<TFakeDataEcommerce>;
    TFakeDataEcommerce();
    ~TFakeDataEcommerce();
};

}  // namespace tessarine
