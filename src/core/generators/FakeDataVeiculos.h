#pragma once
#include "core/generators/FakeDataBase.h"

namespace tessarine {

// Cars sold in Brazil: brand, matching model, year, chassis number, colour, plate,
// fuel, odometer reading, body category and engine.
class TFakeDataVeiculos : public TFakeDataCategoria<TFakeDataVeiculos> {
public:
    static std::string MarcaVeiculo();
    // A model of the brand (drawn when empty); "Modelo " and 0..99 for a brand
    // without models or a text that is no brand (case-sensitive match).
    static std::string ModeloVeiculo(std::string_view Marca);
    // Current year minus an age: 0..9 in 70 % of calls, otherwise 10..IdadeMaxima
    // (IdadeMaxima itself, or 0 when negative, when it is below 10).
    static int AnoVeiculo(int IdadeMaxima);
    // 17 characters without I, O and Q, a digit in position 10; no check digit.
    static std::string Chassi();
    static std::string Cor();
    // LLLNLNN (Mercosul) or LLLNNNN, no separator.
    static std::string PlacaVeiculo(bool Mercosul);
    // One of the first seven fuels, weighted 45, 20, 15, 10, 5, 3, 2 %.
    static std::string TipoCombustivel();
    // Age × 10000..20000 km a year, ±30 %; 0..999 for a year after the current one.
    static int Quilometragem(int AnoVeiculo);
    static std::string Categoria();
    // Engine size, optionally " Turbo" and one suffix (" Flex", a fuel or " TSI").
    static std::string Motorizacao();

    inline static TStringList FMarcasVeiculos;
    inline static TStringList FModelosVeiculos;
    inline static TStringList FCoresVeiculos;
    inline static TStringList FCombustiveis;
    inline static TStringList FCategoriasVeiculos;

private:
    friend class TFakeDataCategoria<TFakeDataVeiculos>;
    TFakeDataVeiculos();
    ~TFakeDataVeiculos();
};

}  // namespace tessarine
