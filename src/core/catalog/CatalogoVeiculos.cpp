#include "core/generators/FakeDataGenerator.h"
#include "core/catalog/Metodos.h"

namespace tessarine {
namespace {

constexpr TMetodoCatalogo kMetodos[] = {
    {"GerarMarcaVeiculo", [] { return TFakeData::Veiculos()->MarcaVeiculo(); }},
    {"GerarModeloVeiculo", [] { return TFakeData::Veiculos()->ModeloVeiculo(""); }},
    {"GerarAnoVeiculo", [] { return IntToStr(TFakeData::Veiculos()->AnoVeiculo(20)); }},
    {"GerarPlacaVeiculo", [] { return TFakeData::Veiculos()->PlacaVeiculo(false); }},
    {"GerarChassi", [] { return TFakeData::Veiculos()->Chassi(); }},
    {"GerarCor", [] { return TFakeData::Veiculos()->Cor(); }},
    {"GerarTipoCombustivel", [] { return TFakeData::Veiculos()->TipoCombustivel(); }},
    {"GerarCategoria", [] { return TFakeData::Veiculos()->Categoria(); }},
    {"GerarQuilometragem", [] {
         const int ano = TFakeData::Veiculos()->AnoVeiculo(20);
         return IntToStr(TFakeData::Veiculos()->Quilometragem(ano));
     }},
    {"GerarMotorizacao", [] { return TFakeData::Veiculos()->Motorizacao(); }},
};

}  // namespace

std::span<const TMetodoCatalogo> MetodosVeiculos() { return kMetodos; }

}  // namespace tessarine
