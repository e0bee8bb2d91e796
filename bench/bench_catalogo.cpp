// Values per second of every catalog method, straight through the dispatch (no I/O).
#include <benchmark/benchmark.h>

#include <string>

#include "core/catalog/Catalogo.h"
#include "core/base/Random.h"

namespace {

void GerarValores(benchmark::State& state, int categoria, int metodo) {
    for (auto _ : state) {
        std::string v = tessarine::GerarValorMetodo(categoria, metodo);
        benchmark::DoNotOptimize(v);
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
    tessarine::SetRandomSeed(42);
    const auto categorias = tessarine::CategoriasCatalogo();
    for (size_t c = 0; c < categorias.size(); ++c) {
        const auto& metodos = categorias[c].Metodos;
        for (size_t m = 0; m < metodos.size(); ++m) {
            const std::string nome = std::string(categorias[c].Nome) + "/" + std::string(metodos[m].Nome);
            benchmark::RegisterBenchmark(nome.c_str(), GerarValores, static_cast<int>(c + 1), static_cast<int>(m + 1));
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
