#include "core/generators/FakeDataVeiculos.h"

#include <climits>
#include <cmath>

#include "core/generators/dados/DadosVeiculos.h"

namespace tessarine {

using namespace dados::veiculos;

namespace {

constexpr std::string_view kAlfabetoChassi = "0123456789ABCDEFGHJKLMNPRSTUVWXYZ";

char Digito() { return static_cast<char>('0' + Random(10)); }

char Letra() { return static_cast<char>('A' + Random(26)); }

}  // namespace

TFakeDataVeiculos::TFakeDataVeiculos() {
    Preencher(FMarcasVeiculos, kMarcasVeiculos);
    Preencher(FModelosVeiculos, kModelosVeiculos);
    Preencher(FCoresVeiculos, kCoresVeiculos);
    Preencher(FCombustiveis, kCombustiveis);
    Preencher(FCategoriasVeiculos, kCategoriasVeiculos);
}

TFakeDataVeiculos::~TFakeDataVeiculos() {
    Liberar(FMarcasVeiculos, FModelosVeiculos, FCoresVeiculos, FCombustiveis, FCategoriasVeiculos);
}

std::string TFakeDataVeiculos::MarcaVeiculo() {
    GetInstance();
    return RandomItem(FMarcasVeiculos);
}

std::string TFakeDataVeiculos::ModeloVeiculo(std::string_view Marca) {
    GetInstance();
    std::string sorteada;
    if (Marca.empty()) {
        sorteada = MarcaVeiculo();
        Marca = sorteada;
    }
    // The models of the brand are the entries beginning with brand + "|"; they are
    // counted, then the drawn one is looked up, with no temporary list.
    auto daMarca = [Marca](const std::string& entrada) {
        return entrada.size() > Marca.size() && entrada[Marca.size()] == '|' &&
               std::string_view(entrada).substr(0, Marca.size()) == Marca;
    };
    int quantidade = 0;
    for (const auto& entrada : FModelosVeiculos) quantidade += daMarca(entrada) ? 1 : 0;
    if (quantidade == 0) return "Modelo " + IntToStr(Random(100));
    int escolhido = Random(quantidade);
    for (const auto& entrada : FModelosVeiculos) {
        if (daMarca(entrada) && escolhido-- == 0) return entrada.substr(entrada.find('|') + 1);
    }
    return {};  // not reached: the drawn position is below the count
}

int TFakeDataVeiculos::AnoVeiculo(int IdadeMaxima) {
    const int anoAtual = YearOf(Date());
    int idade;
    if (Random(100) < 70) idade = Random(10);
    else if (IdadeMaxima >= 10) idade = Random(IdadeMaxima - 9) + 10;
    else idade = IdadeMaxima > 0 ? IdadeMaxima : 0;
    return anoAtual - idade;
}

std::string TFakeDataVeiculos::Chassi() {
    std::string r;
    r.reserve(17);
    for (int i = 0; i < 17; ++i) r.push_back(RandomItem(kAlfabetoChassi));
    r[9] = kAlfabetoChassi[static_cast<size_t>(Random(10))];
    return r;
}

std::string TFakeDataVeiculos::Cor() {
    GetInstance();
    return RandomItem(FCoresVeiculos);
}

std::string TFakeDataVeiculos::PlacaVeiculo(bool Mercosul) {
    std::string r;
    r.reserve(7);
    for (int i = 0; i < 3; ++i) r.push_back(Letra());
    if (Mercosul) {
        r.push_back(Digito());
        r.push_back(Letra());
        r.push_back(Digito());
        r.push_back(Digito());
    } else {
        for (int i = 0; i < 4; ++i) r.push_back(Digito());
    }
    return r;
}

std::string TFakeDataVeiculos::TipoCombustivel() {
    GetInstance();
    const int sorteio = Random(100) + 1;
    int soma = 0;
    for (size_t i = 0; i < std::size(kProbabilidades); ++i) {
        soma += kProbabilidades[i];
        if (soma >= sorteio) return FCombustiveis[i];
    }
    return FCombustiveis[std::size(kProbabilidades) - 1];
}

int TFakeDataVeiculos::Quilometragem(int AnoVeiculo) {
    const int64_t idade = static_cast<int64_t>(YearOf(Date())) - AnoVeiculo;
    const int64_t mediaKmAnual = Random(10001) + 10000;
    const int64_t kmBase = idade * mediaKmAnual;
    const double variacao = Random() * 0.6 - 0.3;
    const int64_t km = Round(static_cast<double>(kmBase) * (1 + variacao));
    if (km < 0) return Random(1000);
    // Absurdly old years would overflow the integer result; it is capped instead.
    return km > INT_MAX ? INT_MAX : static_cast<int>(km);
}

std::string TFakeDataVeiculos::Categoria() {
    GetInstance();
    return RandomItem(FCategoriasVeiculos);
}

std::string TFakeDataVeiculos::Motorizacao() {
    std::string r(RandomItem(kMotores));
    if (Random(10) < 3) r.append(" Turbo");
    if (Random(10) < 4) {
        switch (Random(3)) {
            case 0: r.append(" Flex"); break;
            case 1: r.append(" ").append(TipoCombustivel()); break;
            default: r.append(" TSI"); break;
        }
    }
    return r;
}

}  // namespace tessarine
