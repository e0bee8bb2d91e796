#include "core/fill/Ordem.h"

#include <algorithm>
#include <functional>
#include <map>

namespace tessarine {
namespace {

struct TAresta {
    size_t Filho, Pai;
    size_t Chave;  // index in the child's ChavesEstrangeiras
    bool Anulavel;
    bool NoFim = false;  // does not accept NULL, checked by the server at the end
};

std::string DescreverChave(const TTabelaEsquema& t, const TChaveEstrangeira& fk) {
    std::string colunas;
    for (const auto& c : fk.Colunas) colunas += (colunas.empty() ? "" : ", ") + c;
    return t.Nome + " (" + colunas + ") → " + fk.TabelaReferenciada;
}

}  // namespace

bool ChaveAceitaNulo(const TTabelaEsquema& tabela, const TChaveEstrangeira& fk) {
    for (const auto& nome : fk.Colunas) {
        const TColunaEsquema* c = tabela.Coluna(nome);
        if (!c || !c->AceitaNulo) return false;
    }
    return !fk.Colunas.empty();
}

std::vector<std::string> TabelasComPais(const TEsquema& esquema, const std::vector<std::string>& tabelas) {
    std::vector<std::string> r;
    if (tabelas.empty()) {
        for (const auto& t : esquema.Tabelas) r.push_back(t.Nome);
        return r;
    }
    std::function<void(const std::string&)> incluir = [&](const std::string& nome) {
        if (std::find(r.begin(), r.end(), nome) != r.end()) return;
        const TTabelaEsquema* t = esquema.Tabela(nome);
        if (!t) throw EErroPreenchimento("A tabela \"" + nome + "\" não existe no banco de dados.");
        r.push_back(nome);
        for (const auto& fk : t->ChavesEstrangeiras)
            if (!ChaveAceitaNulo(*t, fk) && fk.TabelaReferenciada != nome && esquema.Tabela(fk.TabelaReferenciada))
                incluir(fk.TabelaReferenciada);
    };
    for (const auto& nome : tabelas) incluir(nome);
    return r;
}

TOrdemPreenchimento OrdenarTabelas(const TEsquema& esquema, const std::vector<std::string>& tabelas,
                                   const TPodeVerificarNoFim& noFim) {
    const size_t n = tabelas.size();
    std::vector<const TTabelaEsquema*> t(n);
    std::map<std::string, size_t> indice;
    for (size_t i = 0; i < n; ++i) {
        t[i] = esquema.Tabela(tabelas[i]);
        if (!t[i]) throw EErroPreenchimento("A tabela \"" + tabelas[i] + "\" não existe no banco de dados.");
        indice.emplace(tabelas[i], i);
    }
    std::vector<TAresta> arestas;
    for (size_t i = 0; i < n; ++i)
        for (size_t k = 0; k < t[i]->ChavesEstrangeiras.size(); ++k) {
            const auto& fk = t[i]->ChavesEstrangeiras[k];
            const auto it = indice.find(fk.TabelaReferenciada);
            if (it == indice.end() || it->second == i) continue;
            arestas.push_back({i, it->second, k, ChaveAceitaNulo(*t[i], fk)});
        }

    // Strongly connected components (Tarjan), to tell the cycles apart.
    std::vector<int> comp(n, -1), baixo(n, 0), ordemVisita(n, -1);
    std::vector<size_t> pilha;
    std::vector<bool> naPilha(n, false);
    int contador = 0, componentes = 0;
    std::vector<std::vector<size_t>> pais(n);
    for (const auto& a : arestas) pais[a.Filho].push_back(a.Pai);
    std::function<void(size_t)> visitar = [&](size_t v) {
        ordemVisita[v] = baixo[v] = contador++;
        pilha.push_back(v);
        naPilha[v] = true;
        for (size_t w : pais[v]) {
            if (ordemVisita[w] < 0) {
                visitar(w);
                baixo[v] = std::min(baixo[v], baixo[w]);
            } else if (naPilha[w]) {
                baixo[v] = std::min(baixo[v], ordemVisita[w]);
            }
        }
        if (baixo[v] == ordemVisita[v]) {
            while (true) {
                const size_t w = pilha.back();
                pilha.pop_back();
                naPilha[w] = false;
                comp[w] = componentes;
                if (w == v) break;
            }
            ++componentes;
        }
    };
    for (size_t v = 0; v < n; ++v)
        if (ordemVisita[v] < 0) visitar(v);

    // Inside a component, keys that do not accept NULL must not form a cycle: each cycle
    // found is broken at a key the server can check at the end, or refused.
    auto cicloSemNulo = [&]() -> std::vector<TAresta*> {
        std::vector<int> estado(n, 0);  // 0 new, 1 on the path, 2 done
        std::vector<TAresta*> caminho, ciclo;
        std::function<bool(size_t)> procurar = [&](size_t v) {
            estado[v] = 1;
            for (auto& a : arestas) {
                if (a.Filho != v || a.Anulavel || comp[a.Pai] != comp[v]) continue;
                caminho.push_back(&a);
                if (estado[a.Pai] == 1) {
                    // The cycle: the edges from the one leaving a.Pai to this one.
                    size_t inicio = 0;
                    for (size_t k = 0; k < caminho.size(); ++k)
                        if (caminho[k]->Filho == a.Pai) {
                            inicio = k;
                            break;
                        }
                    ciclo.assign(caminho.begin() + static_cast<std::ptrdiff_t>(inicio), caminho.end());
                    return true;
                }
                if (estado[a.Pai] == 0 && procurar(a.Pai)) return true;
                caminho.pop_back();
            }
            estado[v] = 2;
            return false;
        };
        for (size_t v = 0; v < n; ++v)
            if (estado[v] == 0 && procurar(v)) break;
        return ciclo;
    };
    // Where to break: a key the server does not know first; then one whose columns are
    // in no other unique key and that no key points to (its values are drawn only while
    // writing, so nothing planned may depend on them).
    auto custo = [&](const TAresta& a) {
        const TTabelaEsquema& filho = *t[a.Filho];
        const TChaveEstrangeira& fk = filho.ChavesEstrangeiras[a.Chave];
        int c = fk.PorNome ? 0 : 1;
        auto cruza = [&](const std::vector<std::string>& colunas) {
            return std::any_of(colunas.begin(), colunas.end(),
                               [&](const std::string& x) { return std::find(fk.Colunas.begin(), fk.Colunas.end(), x) != fk.Colunas.end(); });
        };
        std::vector<std::vector<std::string>> unicas = filho.ChavesUnicas;
        unicas.push_back(filho.ChavePrimaria);
        for (const auto& u : unicas)
            if (cruza(u) && !(u.size() == fk.Colunas.size() && std::is_permutation(u.begin(), u.end(), fk.Colunas.begin()))) c += 2;
        for (size_t k = 0; k < n; ++k)
            for (const auto& outra : t[k]->ChavesEstrangeiras)
                if (outra.TabelaReferenciada == filho.Nome && cruza(outra.ColunasReferenciadas)) c += 2;
        return c;
    };
    for (std::vector<TAresta*> ciclo = cicloSemNulo(); !ciclo.empty(); ciclo = cicloSemNulo()) {
        TAresta* quebra = nullptr;
        for (TAresta* a : ciclo)
            if (noFim && noFim(*t[a->Filho], t[a->Filho]->ChavesEstrangeiras[a->Chave]) && (!quebra || custo(*a) < custo(*quebra)))
                quebra = a;
        if (quebra) {
            quebra->Anulavel = true;  // orders like a key that accepts NULL
            quebra->NoFim = true;
            continue;
        }
        std::string nomes, chaves;
        for (size_t k = 0; k < ciclo.size(); ++k) {
            nomes += t[ciclo[k]->Filho]->Nome + " → ";
            chaves += (k == 0 ? "" : "; ") + DescreverChave(*t[ciclo[k]->Filho], t[ciclo[k]->Filho]->ChavesEstrangeiras[ciclo[k]->Chave]);
        }
        nomes += t[ciclo.back()->Pai]->Nome;
        throw EErroPreenchimento("As tabelas " + nomes + " formam um ciclo de chaves estrangeiras que não aceitam NULL (" + chaves +
                                 "): nenhuma delas pode receber linhas antes das outras, e o servidor não adia a "
                                 "verificação dessas chaves para o fim. Permita NULL numa dessas colunas (no PostgreSQL, "
                                 "basta declarar uma das chaves DEFERRABLE) ou preencha essas tabelas por outro meio. "
                                 "Nada foi gravado.");
    }

    // Kahn's algorithm over every key between components and the keys that do not
    // accept NULL inside one; among the tables ready, the one with fewest parents of its
    // own component still to come, then the first listed.
    std::vector<size_t> faltam(n, 0);
    for (const auto& a : arestas)
        if (comp[a.Filho] != comp[a.Pai] || !a.Anulavel) ++faltam[a.Filho];
    std::vector<bool> feito(n, false);
    std::vector<size_t> posicao(n, 0);
    TOrdemPreenchimento r;
    for (size_t passo = 0; passo < n; ++passo) {
        auto pendentes = [&](size_t v) {
            size_t p = 0;
            for (const auto& a : arestas)
                if (a.Filho == v && a.Anulavel && comp[a.Pai] == comp[v] && !feito[a.Pai]) ++p;
            return p;
        };
        // The first table listed that is ready; inside its cycle, the one that leaves the
        // fewest keys for later.
        size_t melhor = n;
        for (size_t v = 0; v < n && melhor == n; ++v)
            if (!feito[v] && faltam[v] == 0) melhor = v;
        if (melhor < n) {
            size_t menor = pendentes(melhor);
            for (size_t v = 0; v < n; ++v)
                if (!feito[v] && faltam[v] == 0 && comp[v] == comp[melhor] && pendentes(v) < menor) {
                    melhor = v;
                    menor = pendentes(v);
                }
        }
        // Cannot happen: the cycles without NULL were refused above.
        if (melhor == n) throw EErroPreenchimento("Não foi possível ordenar as tabelas pelas chaves estrangeiras.");
        feito[melhor] = true;
        posicao[melhor] = passo;
        r.Tabelas.push_back(t[melhor]->Nome);
        for (const auto& a : arestas)
            if (a.Pai == melhor && (comp[a.Filho] != comp[a.Pai] || !a.Anulavel)) --faltam[a.Filho];
    }
    for (size_t i : [&] {
             std::vector<size_t> v(n);
             for (size_t k = 0; k < n; ++k) v[posicao[k]] = k;
             return v;
         }())
        for (const auto& a : arestas)
            if (a.Filho == i && posicao[a.Pai] > posicao[a.Filho])
                (a.NoFim ? r.VerificadasNoFim : r.Adiadas).push_back({t[i]->Nome, a.Chave});
    return r;
}

}  // namespace tessarine
