#include "core/generators/Brasil.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/base/Random.h"
#include "core/generators/FakeDataDocumentos.h"
#include "core/generators/dados/DadosDDD.h"

namespace tessarine {

using namespace dados::brasil;

namespace {

constexpr int kQtdUFs = 27;

// Cumulative weights of a table, drawn with one Random(total) and a search.
struct TSorteio {
    std::vector<uint32_t> Acumulado;
    uint32_t Total = 0;

    size_t Sortear() const {
        const auto r = static_cast<uint32_t>(Random(static_cast<int>(Total)));
        return static_cast<size_t>(std::upper_bound(Acumulado.begin(), Acumulado.end(), r) - Acumulado.begin());
    }
};

// The published frequencies as weights; the rest of the population shared evenly among the
// names without one (among all of them when every name has its number).
TSorteio SorteioNomes(std::span<const TNomeFrequente> nomes, uint32_t populacao) {
    uint64_t publicados = 0;
    size_t semNumero = 0;
    for (const auto& n : nomes) {
        publicados += n.Frequencia;
        if (n.Frequencia == 0) ++semNumero;
    }
    const uint64_t resto = populacao > publicados ? populacao - publicados : 0;
    // With every name numbered, the people of other names are shared among all of them
    // alike, so that each listed name keeps its share of the whole population.
    const size_t comParte = semNumero ? semNumero : nomes.size();
    const uint32_t parte = comParte ? static_cast<uint32_t>(resto / comParte) : 0;
    TSorteio s;
    uint64_t soma = 0;
    for (const auto& n : nomes) {
        soma += semNumero ? (n.Frequencia ? n.Frequencia : parte) : n.Frequencia + parte;
        s.Acumulado.push_back(static_cast<uint32_t>(soma));
    }
    s.Total = static_cast<uint32_t>(soma);
    return s;
}

struct TIndices {
    TSorteio UFs;
    std::array<std::span<const TMunicipio>, kQtdUFs> Municipios;
    std::array<std::vector<std::string_view>, kQtdUFs> DDDs;
    TSorteio Femininos, Masculinos, Sobrenomes;

    TIndices() {
        const auto ufs = dados::brasil::UFs();
        uint64_t soma = 0;
        for (const auto& uf : ufs) {
            soma += uf.Populacao;
            UFs.Acumulado.push_back(static_cast<uint32_t>(soma));
        }
        UFs.Total = static_cast<uint32_t>(soma);

        const auto todos = dados::brasil::Municipios();
        size_t inicio = 0;
        for (size_t i = 0; i <= todos.size(); ++i) {
            if (i == todos.size() || todos[i].UF != todos[inicio].UF) {
                Municipios[todos[inicio].UF] = todos.subspan(inicio, i - inicio);
                inicio = i;
            }
        }
        for (const auto& d : dados::kDDDs) {
            const int uf = IndiceUF(d.UF);
            if (uf >= 0) DDDs[static_cast<size_t>(uf)].push_back(d.Codigo);
        }
        Femininos = SorteioNomes(NomesFemininos(), PopulacaoFeminina());
        Masculinos = SorteioNomes(NomesMasculinos(), PopulacaoMasculina());
        Sobrenomes = SorteioNomes(dados::brasil::Sobrenomes(), PopulacaoSobrenomes());
    }
};

const TIndices& Indices() {
    static const TIndices indices;
    return indices;
}

}  // namespace

int IndiceUF(std::string_view sigla) {
    const auto ufs = dados::brasil::UFs();
    for (size_t i = 0; i < ufs.size(); ++i)
        if (ufs[i].Sigla == sigla) return static_cast<int>(i);
    return -1;
}

const TUF& UFPorIndice(int uf) { return dados::brasil::UFs()[static_cast<size_t>(uf)]; }

int SortearUF() { return static_cast<int>(Indices().UFs.Sortear()); }

std::span<const TMunicipio> MunicipiosDaUF(int uf) { return Indices().Municipios[static_cast<size_t>(uf)]; }

const TMunicipio& SortearMunicipio(int uf) { return RandomItem(MunicipiosDaUF(uf)); }

const TMunicipio* MunicipioPorCodigo(uint32_t codigo) {
    const auto todos = dados::brasil::Municipios();
    const auto it = std::lower_bound(todos.begin(), todos.end(), codigo,
                                     [](const TMunicipio& m, uint32_t c) { return m.Codigo < c; });
    return it != todos.end() && it->Codigo == codigo ? &*it : nullptr;
}

std::string SortearCEP(int uf, bool formatado) {
    const TUF& u = UFPorIndice(uf);
    uint32_t total = 0;
    for (int i = 0; i < u.QtdFaixas; ++i) total += u.Faixas[i].Fim - u.Faixas[i].Inicio + 1;
    uint32_t r = static_cast<uint32_t>(Random(static_cast<int>(total)));
    uint32_t cep = 0;
    for (int i = 0; i < u.QtdFaixas; ++i) {
        const uint32_t tamanho = u.Faixas[i].Fim - u.Faixas[i].Inicio + 1;
        if (r < tamanho) {
            cep = u.Faixas[i].Inicio + r;
            break;
        }
        r -= tamanho;
    }
    char d[8];
    for (int i = 7; i >= 0; --i, cep /= 10) d[i] = static_cast<char>('0' + cep % 10);
    std::string s;
    s.reserve(9);
    s.append(d, 5);
    if (formatado) s.push_back('-');
    s.append(d + 5, 3);
    return s;
}

bool CEPDaUF(std::string_view cep, int uf) {
    uint32_t n = 0;
    int digitos = 0;
    for (size_t i = 0; i < cep.size(); ++i) {
        const char c = cep[i];
        if (c == '-' && i == 5 && cep.size() == 9) continue;
        if (c < '0' || c > '9') return false;
        n = n * 10 + static_cast<uint32_t>(c - '0');
        ++digitos;
    }
    if (digitos != 8) return false;
    const TUF& u = UFPorIndice(uf);
    for (int i = 0; i < u.QtdFaixas; ++i)
        if (n >= u.Faixas[i].Inicio && n <= u.Faixas[i].Fim) return true;
    return false;
}

std::span<const std::string_view> DDDsDaUF(int uf) { return Indices().DDDs[static_cast<size_t>(uf)]; }

std::string_view SortearDDD(int uf) { return RandomItem(DDDsDaUF(uf)); }

std::string_view SortearPrimeiroNome(bool feminino) {
    const auto& i = Indices();
    return feminino ? NomesFemininos()[i.Femininos.Sortear()].Nome : NomesMasculinos()[i.Masculinos.Sortear()].Nome;
}

std::string_view SortearSobrenome() { return dados::brasil::Sobrenomes()[Indices().Sobrenomes.Sortear()].Nome; }

bool PrimeiroNomeDoSexo(std::string_view nome, bool feminino) {
    for (const auto& n : feminino ? NomesFemininos() : NomesMasculinos())
        if (n.Nome == nome) return true;
    return false;
}

std::string CPFDaRegiao(char regiao, bool formatado) {
    std::string base;
    base.reserve(14);
    AcrescentarDigitos(base, 8);
    base.push_back(regiao);
    const std::string dv = TFakeDataDocumentos::DigitosCPF(base);
    if (!formatado) return base + dv;
    std::string r;
    r.reserve(14);
    r.append(base, 0, 3).append(".").append(base, 3, 3).append(".").append(base, 6, 3).append("-").append(dv);
    return r;
}

}  // namespace tessarine
