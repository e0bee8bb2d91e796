// Final script generation in the core: a 10-column table (people, documents, address,
// counter, list, fixed value), streamed to a sink that only counts bytes.
#include <benchmark/benchmark.h>

#include "core/catalog/Catalogo.h"
#include "core/sql/GeradorSQL.h"
#include "core/base/Random.h"

namespace {

void Configurar(tessarine::TTabelaFake& t) {
    using namespace tessarine;
    auto metodo = [&](const char* nome, const char* tipo, const char* categoria, const char* metodo) {
        TCampoConfig* c = t.AdicionarCampo();
        c->Nome = nome;
        c->TipoCampo = tipo;
        c->Categoria = categoria;
        c->Metodo = metodo;
        c->CategoriaID = NumeroCategoria(categoria);
        c->MetodoID = NumeroMetodo(c->CategoriaID, metodo);
        c->SetConfigurado(true);
    };
    TCampoConfig* id = t.AdicionarCampo();
    id->Nome = "id";
    id->TipoCampo = "INTEGER";
    id->IsAutoIncrement = true;
    id->AutoIncrementStart = 1;
    id->SetConfigurado(true);
    metodo("nome", "VARCHAR", "Pessoas", "GerarNomeCompleto");
    metodo("email", "VARCHAR", "Pessoas", "GerarEmail");
    metodo("nascimento", "DATE", "Pessoas", "GerarDataNascimento");
    metodo("cpf", "VARCHAR", "Documentos", "GerarCPF");
    metodo("cidade", "VARCHAR", "Endereco", "GerarCidade");
    metodo("cep", "VARCHAR", "Endereco", "GerarCEP");
    TCampoConfig* lista = t.AdicionarCampo();
    lista->Nome = "cor";
    lista->TipoCampo = "VARCHAR";
    lista->Listagem = "Branco, Azul, Verde, Roxo";
    lista->SetConfigurado(true);
    TCampoConfig* fixo = t.AdicionarCampo();
    fixo->Nome = "ativo";
    fixo->TipoCampo = "BOOLEAN";
    fixo->ValorPadrao = "1";
    fixo->SetConfigurado(true);
    TCampoConfig* obs = t.AdicionarCampo();
    obs->Nome = "obs";
    obs->TipoCampo = "TEXT";
    obs->ValorPadrao = "Cliente de teste";
    obs->RemoverAcentos = true;
    obs->SetConfigurado(true);
}

void GerarScript(benchmark::State& state) {
    tessarine::SetRandomSeed(1);
    tessarine::TTabelaFake t;
    Configurar(t);
    tessarine::TGeradorSQL g(t, "clientes");
    size_t bytes = 0;
    tessarine::TAcompanhamento a;
    a.Saida = [&](std::string_view s) { bytes += s.size(); };
    for (auto _ : state) g.GerarSQLFinal(state.range(0), 0, a);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["bytes"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(GerarScript)->Arg(10000)->Unit(benchmark::kMillisecond);
