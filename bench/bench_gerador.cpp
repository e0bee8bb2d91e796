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

// The 10-column row of direct loading (counter, name, CPF, e-mail, phone, birth date, city,
// UF, list, fixed decimal) as typed values, with independent columns and with coherent rows
// (one place, one person per row). Arg: rows per iteration.
namespace {

void ConfigurarCarga(tessarine::TTabelaFake& t, bool coerentes) {
    using namespace tessarine;
    t.RegistrosCoerentes = coerentes;
    auto metodo = [&](const char* nome, const char* tipo, const char* categoria, const char* metodo) {
        TCampoConfig* c = t.AdicionarCampo();
        c->Nome = nome;
        c->TipoCampo = tipo;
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
    metodo("cpf", "VARCHAR", "Documentos", "GerarCPF");
    metodo("email", "VARCHAR", "Pessoas", "GerarEmail");
    metodo("telefone", "VARCHAR", "Pessoas", "GerarTelefone");
    metodo("nascimento", "DATE", "Pessoas", "GerarDataNascimento");
    metodo("cidade", "VARCHAR", "Endereco", "GerarCidade");
    metodo("uf", "VARCHAR", "Endereco", "GerarUF");
    TCampoConfig* lista = t.AdicionarCampo();
    lista->Nome = "cor";
    lista->TipoCampo = "VARCHAR";
    lista->Listagem = "Branco, Azul, Verde, Roxo";
    lista->SetConfigurado(true);
    TCampoConfig* saldo = t.AdicionarCampo();
    saldo->Nome = "saldo";
    saldo->TipoCampo = "DECIMAL";
    saldo->ValorPadrao = "1234,56";
    saldo->SetConfigurado(true);
}

void LinhasCarga(benchmark::State& state, bool coerentes) {
    tessarine::SetRandomSeed(1);
    tessarine::TTabelaFake t;
    ConfigurarCarga(t, coerentes);
    tessarine::TGeradorSQL g(t, "clientes");
    g.Preparar();
    std::vector<tessarine::TValorGerado> valores;
    int64_t linha = 0;
    for (auto _ : state)
        for (int64_t i = 0; i < state.range(0); ++i) {
            g.LinhaTipada(++linha, valores);
            benchmark::DoNotOptimize(valores.data());
        }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void LinhasIndependentes(benchmark::State& state) { LinhasCarga(state, false); }
void LinhasCoerentes(benchmark::State& state) { LinhasCarga(state, true); }

}  // namespace

BENCHMARK(LinhasIndependentes)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(LinhasCoerentes)->Arg(100000)->Unit(benchmark::kMillisecond);
