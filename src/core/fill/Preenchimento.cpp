/*
 * Plans and writes generated rows for a set of tables, keeping foreign keys, unique keys, counters
 * and partitions consistent across them. Planejar builds the plan in numbered steps: it picks
 * tables and their parents in writing order, prepares each table's records and the foreign keys
 * the engine fills, reads the rows already there, fixes row counts, and makes one pass through the
 * tables whose choices must be kept. Executar then streams each table through a TFonteTabela into
 * an IEscritorPreenchimento, sends UPDATEs through TFonteAtualizacao for keys closed after the
 * rows exist, ends the deferred checks and advances sequences. Every draw is reseeded per key and
 * per row through SemearValor, so writing repeats the plan's values, and each Executar needs a
 * fresh Planejar first. TEscritorScript turns the rows into SQL text for a dialect, and
 * TEscritorAmostra keeps the first rows of each table and applies the UPDATEs to them.
 */
#include "core/fill/Preenchimento.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <numeric>
#include <unordered_set>

#include "core/base/Conversoes.h"
#include "core/base/Permutacao.h"
#include "core/base/Random.h"
#include "core/fill/Mapeamento.h"
#include "core/fill/Particoes.h"
#include "core/sql/CabecalhoScript.h"
#include "core/sql/Literais.h"

namespace tessarine {
namespace {

// Progress callbacks and cancellation checks run once every this many rows. In the plan loops they
// test (r - 1) % kPassoProgresso, so they also run on the first row.
constexpr int64_t kPassoProgresso = 4096;

// Spreads a 64-bit value so that close inputs, such as consecutive attempt numbers or clock
// readings, give unrelated outputs. It is an add step followed by xor-shift-multiply rounds. It is
// used for the drawn run seed and for each attempt's salt in Escolher.
uint64_t Misturar(uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Fixes the run's seed for the duration of a call and puts the generator back after it.
class TSementeDaExecucao {
public:
    // The generator state is captured before seeding, so the destructor restores exactly what
    // callers had. Planejar and Executar each hold one, so both start from the run's seed.
    explicit TSementeDaExecucao(uint64_t semente) : FAntes(EstadoRandom()) { SetRandomSeed(semente); }
    ~TSementeDaExecucao() { RestaurarEstadoRandom(FAntes); }

private:
    TEstadoRandom FAntes;
};

// Mixes the clock with one 32-bit draw placed in the high half. The result is reduced modulo
// 1,000,000,000, so it has at most nine digits.
uint64_t SementeSorteada() {
    const uint64_t relogio = static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // Small enough to type back on a command line.
    return Misturar(relogio ^ (static_cast<uint64_t>(RandomNext32()) << 32)) % 1000000000ULL;
}

// Joins the names with ", " and no separator before the first. An empty vector gives an empty
// string.
std::string Lista(const std::vector<std::string>& nomes) {
    std::string r;
    for (const auto& n : nomes) r += (r.empty() ? "" : ", ") + n;
    return r;
}

bool Contem(const std::vector<std::string>& v, const std::string& x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// A 64-bit draw in [0, n).
int64_t Sortear(int64_t n) {
    const uint64_t r = (static_cast<uint64_t>(RandomNext32()) << 32) | RandomNext32();
    return static_cast<int64_t>(r % static_cast<uint64_t>(n));
}

// Each value's ChaveUnica is followed by a 0x1e separator, so ("ab","c") and ("a","bc") give
// different keys. A NULL anywhere returns an empty string, and callers treat an empty key as never
// colliding, the way NULLs behave in a unique key.
std::string ChaveTupla(const std::vector<TValorGerado>& valores) {
    std::string k;
    for (const auto& v : valores) {
        if (v.Tipo == TTipoValor::Nulo) return {};  // a NULL never collides
        k += ChaveUnica(v);
        k.push_back('\x1e');
    }
    return k;
}

}  // namespace

// Reads the single column through LinhasExistentes and keeps the first value of each row that is
// not empty.
std::vector<std::string> ILeitorPreenchimento::ValoresExistentes(const std::string& tabela, const std::string& coluna) {
    std::vector<std::string> r;
    for (auto& linha : LinhasExistentes(tabela, {coluna}))
        if (!linha.empty()) r.push_back(std::move(linha[0]));
    return r;
}

// ---- the plan --------------------------------------------------------------------------

// A key of a table that other rows point to: where its values are, and those values.
struct TChaveRef {
    // The referenced columns in their order. chaveRef matches an existing entry only when this
    // whole vector is equal.
    std::vector<std::string> Colunas;
    std::vector<std::vector<std::string>> Existentes;  // canonical tuples of the rows already there
    std::vector<int> Posicoes;                         // the columns' places in the generated row
    // Set in step 8 only for a single auto-increment integer or decimal column that holds no
    // foreign-key column. ValorDaChave then computes the value, and Registrar stores nothing for
    // this key.
    bool Contador = false;                              // a single counter column: start + row - 1
    int64_t Inicio = 1;
    bool TemFk = false;                                 // some of its columns come from foreign keys
    // One tuple per generated row, where entry r - 1 belongs to row r. Registrar appends to it, in
    // the order of ref.Posicoes.
    std::vector<std::vector<TValorGerado>> Geradas;    // otherwise the tuples, row by row
};

struct TFk {
    size_t Indice = 0;  // in the schema's ChavesEstrangeiras
    const TChaveEstrangeira* Chave = nullptr;
    // Set by TDados::Indice. It is -1 when the referenced table is not among the run's tables, and
    // then ExistentesFora is the whole pool.
    int Pai = -1;           // the parent's place in the plan; -1 outside the run
    int Ref = -1;           // the parent's TChaveRef (inside the run)
    std::vector<std::vector<std::string>> ExistentesFora;  // the parent's rows, when outside the run
    // Positions here are in the full row: generator columns first, then the foreign-key columns
    // appended in step 8.
    std::vector<int> Posicoes;      // places in the row of the columns this key fills (-1: filled by another key)
    std::vector<std::string> Tipos; // the child columns' type names
    bool Adiada = false, AutoRef = false, Distribuicao = false, AceitaNulo = false;
    // Written with the rows although the parent's come later (TChaveNoFim): drawn only
    // while writing, when every table's rows are planned.
    bool NoFim = false;
    // Only keys chosen during the plan have their choices stored in Escolhas and replayed.
    // Deferred keys get -1 and are drawn by TFonteAtualizacao. End-checked keys are drawn while
    // writing.
    bool NoPlano() const { return !Adiada && !NoFim; }
    double PercentualNulos = 0;
    uint64_t Semeadura = 0;  // the key's own draws
    // Filled by the plan pass of Montar in row order, so entry r - 1 is row r's choice. It is read
    // back only when the table is Planejada.
    std::vector<int64_t> Escolhas;  // pool positions fixed by the plan (-1 NULL); empty: drawn while writing
    // A unique key made of exactly this key's columns (one child per parent row at most):
    // the rows take the pool's positions in the order of a keyed permutation
    // (Multiplicador * i + Deslocamento mod the pool), the next one at each draw.
    bool UmParaUm = false, SemExistentes = false;
    // Cursor advances on every draw only when SemExistentes is false. Multiplicador and
    // Deslocamento are fixed in step 10 from the key's own seed.
    int64_t Cursor = 0, Multiplicador = 1, Deslocamento = 0;
};

struct TUnicaFk {
    std::vector<std::string> Colunas;
    std::vector<int> Posicoes;
    // Indices into TTabela::Fks of the keys that fill this unique key's columns, chosen in the
    // plan and not by distribution. Only these are redrawn on a collision.
    std::vector<size_t> Redesenhaveis;  // keys drawn again on a collision
    std::unordered_set<std::string> Vistos;  // the tuples of the rows already there (and, drawn, of the run)
    // Unique by construction: the row number goes through a keyed permutation of the
    // combinations of its keys' pools (mixed radix over Fks/Pools), so rows never meet
    // and nothing of the run is kept; a combination the table already has moves the row
    // to the next stretch. A one-to-one key (TFk::UmParaUm) is built by its own order.
    bool Construida = false;
    // The mixed-radix digits run with the last entry least significant. Pools[k] is the size of
    // Fks[k]'s pool, taken at planning time.
    std::vector<size_t> Fks;
    std::vector<int64_t> Pools;
    TPermutacao Permutacao;
};

struct TPreenchimento::TTabela {
    const TTabelaEsquema* Esquema = nullptr;
    TTabelaFake Modelo;  // the records as this run uses them
    std::unique_ptr<TGeradorSQL> Gerador;
    int64_t Linhas = 0;
    int64_t Primeira = 1, Ultima = 0;  // the rows this part writes (all of them without parts)
    int64_t Escritas() const { return Ultima - Primeira + 1; }
    std::vector<TFk> Fks;
    std::vector<TChaveRef> ChavesRef;
    std::vector<TUnicaFk> Unicas;
    // Rows per parent row: Acumulado[j] = rows for the parent rows before j.
    int Distribuicao = -1;
    const TTabelaProjeto* Projeto = nullptr;
    std::vector<int64_t> Acumulado;
    // The parent's rows already there. Each drawn parent index j is shifted past them, so the
    // distribution points only at the run's own parent rows.
    int64_t ExistentesDistribuicao = 0;
    TCargaPreenchimento Carga;
    // The number of columns the generator supplies. Everything past this index in
    // Carga.Destino.Colunas is a foreign-key column the engine fills.
    size_t ColunasGerador = 0;
    std::vector<std::pair<std::string, std::string>> Sequencias;  // column, sequence
    // Set when a referenced key or a unique key needs generator columns during the plan. Without
    // it, the plan pass fills generator columns with empty placeholders and skips the generator.
    bool LinhasNoPlano = false;  // the plan computes the generator's rows too
    bool Planejada = false;      // the plan went through the rows: writing repeats its choices
    std::vector<size_t> Adiadas;  // FKs set by UPDATE
    std::vector<size_t> NoFim;    // FKs the server checks at the end
    // A partitioned table: the generator's key values brought into its partitions.
    std::unique_ptr<TValoresParticao> Particoes;

    // A linear search over the load's columns. It returns -1 for a column that neither the
    // generator nor an earlier foreign key has placed.
    int Posicao(const std::string& coluna) const {
        const auto& c = Carga.Destino.Colunas;
        const auto it = std::find(c.begin(), c.end(), coluna);
        return it == c.end() ? -1 : static_cast<int>(it - c.begin());
    }
};

struct TPreenchimento::TDados {
    // The schema with the project's references as keys (EsquemaComReferenciasDoProjeto).
    TEsquema Esquema;
    TDialetoSQL Dialeto;
    TOpcoesPreenchimento Opcoes;
    TProjetoPreenchimento Projeto;  // a copy, with the tables the run needs added
    uint64_t Semente = 0;
    // Indice searches this by table name and returns -1 for a table outside the run. TFk::Pai
    // relies on that.
    std::vector<std::unique_ptr<TTabela>> Tabelas;  // in writing order
    bool Planejado = false;

    TDados(TDialetoSQL d, TOpcoesPreenchimento o) : Dialeto(d), Opcoes(std::move(o)) {}

    int Indice(const std::string& nome) const {
        for (size_t i = 0; i < Tabelas.size(); ++i)
            if (Tabelas[i]->Esquema->Nome == nome) return static_cast<int>(i);
        return -1;
    }
};

namespace {

// Copies the seed and each table's listed settings. Every TCampoConfig is cloned into a new
// object, so the run's changes to fields never reach the caller's project.
void CopiarProjeto(const TProjetoPreenchimento& de, TProjetoPreenchimento& para) {
    para.Semente = de.Semente;
    for (const auto& t : de.Tabelas) {
        TTabelaProjeto* n = para.AdicionarTabela(t->Nome);
        n->Quantidade = t->Quantidade;
        n->PorLinhaDe = t->PorLinhaDe;
        n->Minimo = t->Minimo;
        n->Maximo = t->Maximo;
        n->Modelo.Operacao = t->Modelo.Operacao;
        n->Modelo.QtdRegistros = t->Modelo.QtdRegistros;
        n->Modelo.RegistrosCoerentes = t->Modelo.RegistrosCoerentes;
        for (const auto& c : t->Modelo.Campos) n->Modelo.Campos.push_back(std::make_unique<TCampoConfig>(*c));
    }
}

// The value at a position of a key's pool: rows already there first, then the run's.
TValorGerado ValorDaChave(const std::vector<std::vector<std::string>>& existentes, const TChaveRef* ref, int64_t k,
                          size_t coluna, const std::string& tipoFilho) {
    // Positions below the count of existing rows take that row's text, converted to the child
    // column's type. Higher positions map to generated row j + 1. For example, with 3 existing
    // rows and k = 5, j is 2, and a counter starting at 10 gives "12". A stored NULL is returned
    // unchanged.
    if (k < static_cast<int64_t>(existentes.size()))
        return ValorCanonico(existentes[static_cast<size_t>(k)][coluna], tipoFilho);
    const int64_t j = k - static_cast<int64_t>(existentes.size());  // generated row j + 1
    if (ref->Contador) return ValorCanonico(std::to_string(ref->Inicio + j), tipoFilho);
    const TValorGerado& v = ref->Geradas[static_cast<size_t>(j)][coluna];
    if (v.Tipo == TTipoValor::Nulo) return v;
    return ValorCanonico(v.Texto, tipoFilho);
}

}  // namespace

// The rows of one table. The plan goes through a table once when its foreign keys must
// be chosen ahead (a unique key over them) or when other rows point to keys that are
// not counters: the choices and those keys are kept, and writing takes them again.
class TPreenchimento::TFonteTabela : public IFonteLinhas {
public:
    // FLinha starts one before Primeira, so the first Proxima yields row Primeira and the last
    // yields Ultima.
    TFonteTabela(TDados& d, TTabela& t, bool gravando) : FD(d), FT(t), FGravando(gravando), FLinha(t.Primeira - 1) {}
    int64_t Total() const override { return FT.Escritas(); }
    bool Proxima(std::vector<TValorGerado>& linha) override {
        if (FLinha >= FT.Ultima) return false;
        ++FLinha;
        Montar(FLinha, linha);
        return true;
    }

    // The row `r`: the generator's values, then the foreign keys'.
    void Montar(int64_t r, std::vector<TValorGerado>& linha) {
        // Generator values are computed only while writing or when the plan needs them. Otherwise
        // the generator's columns get empty values, and only the foreign keys are worked out.
        const size_t total = FT.Carga.Destino.Colunas.size();
        const bool gerada = FT.ColunasGerador > 0 && (FGravando || FT.LinhasNoPlano);
        if (gerada) {
            FT.Gerador->LinhaTipada(r, linha);
        } else {
            linha.assign(FT.ColunasGerador, TValorGerado{});
        }
        // Grows the row to the full layout, so each foreign-key position exists before Preencher
        // writes it.
        linha.resize(total);
        // Partition bounds are applied only to generated values, and before any key is registered.
        // Referenced keys therefore store the adjusted values.
        if (gerada && FT.Particoes) FT.Particoes->Ajustar(r, linha);
        const bool repetir = FGravando && FT.Planejada;  // the plan chose and kept everything
        // The row's own key first: a self-reference may point to it.
        if (!repetir) Registrar(r, linha, false);
        std::vector<int64_t> escolhas(FT.Fks.size(), -1);
        for (size_t f = 0; f < FT.Fks.size(); ++f)
            escolhas[f] = repetir && FT.Fks[f].NoPlano() ? FT.Fks[f].Escolhas[static_cast<size_t>(r - 1)] : Escolher(f, r, 0);
        if (!repetir)
            for (const TUnicaFk& u : FT.Unicas)
                if (u.Construida && !u.Fks.empty()) Construir(u, r, escolhas, linha);
        Preencher(escolhas, r, linha);
        if (!repetir)
            for (TUnicaFk& u : FT.Unicas) {
                if (u.Construida) continue;
                // Each attempt redraws only Redesenhaveis, with the attempt number as a salt. A
                // given row and attempt therefore always give the same choice, whether planning or
                // writing.
                for (int tentativa = 1;; ++tentativa) {
                    std::vector<TValorGerado> tupla;
                    for (int p : u.Posicoes) tupla.push_back(linha[static_cast<size_t>(p)]);
                    const std::string k = ChaveTupla(tupla);
                    // An empty key means a NULL in the tuple, which ends the loop at once. insert
                    // both tests the tuple and records it for later rows.
                    if (k.empty() || u.Vistos.insert(k).second) break;
                    // Gives up after TentativasUnico attempts, or at once when no key of the tuple
                    // can be redrawn. In that case the collision is fixed by values that do not
                    // depend on the attempt.
                    if (tentativa >= TGeradorSQL::TentativasUnico || u.Redesenhaveis.empty())
                        throw EErroPreenchimento(
                            "A chave única (" + Lista(u.Colunas) + ") de " + FT.Esquema->Nome +
                            " não recebeu uma combinação nova em " + std::to_string(TGeradorSQL::TentativasUnico) +
                            " tentativas na linha " + std::to_string(r) + " (" + std::to_string(u.Vistos.size()) +
                            " combinações já usadas): o espaço de valores é pequeno demais para " +
                            std::to_string(FT.Linhas) + " linhas. Gere menos linhas em " + FT.Esquema->Nome +
                            " ou mais nas tabelas que ela referencia. Nada foi gravado.");
                    for (size_t f : u.Redesenhaveis) escolhas[f] = Escolher(f, r, tentativa);
                    Preencher(escolhas, r, linha);
                }
            }
        // Only the plan pass records choices. It runs r = 1..Linhas in order, so the push keeps
        // index r - 1 aligned with Escolhas.
        if (!FGravando)
            for (size_t f = 0; f < FT.Fks.size(); ++f)
                if (FT.Fks[f].NoPlano()) FT.Fks[f].Escolhas.push_back(escolhas[f]);
        // Keys that hold foreign-key columns are complete only now, after Preencher and any
        // retries.
        if (!repetir) Registrar(r, linha, true);
    }

private:
    // The keys of a unique key built from the row number: position r - 1 of the
    // permutation of their combinations (later stretches when the table has it already).
    void Construir(const TUnicaFk& u, int64_t r, std::vector<int64_t>& escolhas, std::vector<TValorGerado>& linha) {
        // The loop tries position trecho*Linhas + (r-1), computed in 128 bits. Stretch 0 gives
        // every row of the run its own position below Linhas, so the run never repeats a
        // combination. A later stretch is tried only when the combination is already in the table.
        const uint64_t n = u.Permutacao.Tamanho();
        for (uint64_t trecho = 0;; ++trecho) {
            const unsigned __int128 posicao =
                static_cast<unsigned __int128>(trecho) * static_cast<uint64_t>(FT.Linhas) + static_cast<uint64_t>(r - 1);
            if (posicao >= n)
                throw EErroPreenchimento("A chave única (" + Lista(u.Colunas) + ") de " + FT.Esquema->Nome +
                                         " não tem combinação nova para a linha " + std::to_string(r) + " (" +
                                         std::to_string(u.Vistos.size()) +
                                         " combinações já na tabela): o espaço de valores é pequeno demais. Gere menos "
                                         "linhas em " + FT.Esquema->Nome + " ou mais nas tabelas que ela referencia. "
                                         "Nada foi gravado.");
            // The permutation turns the position into a combination index. The loop then splits it
            // into digits, last key first. For example, with Pools {3, 4} and p = 7, the last key
            // gets 7 % 4 = 3 and p becomes 1, and the first key gets 1 % 3 = 1.
            uint64_t p = u.Permutacao(static_cast<uint64_t>(posicao));
            for (size_t k = u.Fks.size(); k-- > 0;) {
                const uint64_t pool = static_cast<uint64_t>(u.Pools[k]);
                // A key already set to NULL (-1) stays NULL, but its digit is still divided out,
                // so the other keys keep their places.
                if (escolhas[u.Fks[k]] >= 0) escolhas[u.Fks[k]] = static_cast<int64_t>(p % pool);
                p /= pool;
            }
            // With no rows already in the table, no combination can collide, so no fill is needed
            // here. Montar fills the row afterwards.
            if (u.Vistos.empty()) return;
            Preencher(escolhas, r, linha);
            std::vector<TValorGerado> tupla;
            for (int q : u.Posicoes) tupla.push_back(linha[static_cast<size_t>(q)]);
            const std::string k = ChaveTupla(tupla);
            if (k.empty() || !u.Vistos.count(k)) return;
        }
    }

    // The pool of a key for row r: the parent's rows already there, then its rows of
    // the run (of a self-reference, the rows before r).
    int64_t Pool(const TFk& fk, int64_t r) const {
        // A parent outside the run offers only its existing rows. A parent inside the run adds its
        // planned rows to its existing ones. A self-reference adds only the rows before r, so row
        // 1 with 2 existing rows has a pool of 2.
        if (fk.Pai < 0) return static_cast<int64_t>(fk.ExistentesFora.size());
        const TTabela& pai = *FD.Tabelas[static_cast<size_t>(fk.Pai)];
        const int64_t existentes = static_cast<int64_t>(pai.ChavesRef[static_cast<size_t>(fk.Ref)].Existentes.size());
        return existentes + (fk.AutoRef ? r - 1 : pai.Linhas);
    }

    // The pool position chosen for key f in row r (attempt `tentativa`); -1 for NULL.
    int64_t Escolher(size_t f, int64_t r, int tentativa) {
        TFk& fk = FT.Fks[f];
        // End-checked keys stay NULL during the plan, because their parent's rows are fully known
        // only while writing.
        if (fk.Adiada || (fk.NoFim && !FGravando)) return -1;
        if (fk.Distribuicao) {
            // upper_bound finds the parent j with Acumulado[j] <= r-1 < Acumulado[j+1]. For
            // example, with Acumulado {0, 2, 5}, rows 1 and 2 go to parent 0 and rows 3 to 5 go to
            // parent 1.
            const auto it = std::upper_bound(FT.Acumulado.begin(), FT.Acumulado.end(), r - 1);
            const int64_t j = (it - FT.Acumulado.begin()) - 1;  // parent row j (from 0)
            return FT.ExistentesDistribuicao + j;
        }
        if (fk.AceitaNulo && fk.PercentualNulos > 0) {
            // The NULL draw uses its own seed, taken from the key's seed, a constant and the row.
            // The same row therefore makes the same NULL decision in every pass, and that decision
            // is independent of the attempt.
            SemearValor(fk.Semeadura ^ 0x6e756c6cULL, static_cast<uint64_t>(r));
            if (Random() * 100.0 < fk.PercentualNulos) return -1;
        }
        const int64_t pool = Pool(fk, r);
        if (pool == 0) {
            // The first row of a self-reference that does not accept NULL: itself.
            if (fk.AutoRef && !fk.AceitaNulo) return Pool(fk, r + 1) - 1;
            return -1;
        }
        if (fk.UmParaUm) {
            // Without rows already there, the row number is the position: any row is
            // computed on its own. Otherwise the next one, stepping over the taken.
            const int64_t i = fk.SemExistentes ? r - 1 : fk.Cursor++;
            if (i >= pool) return -1;  // every parent row taken: only a nullable key gets here
            // a*i + b mod pool, with a coprime to pool, is a bijection on [0, pool). Distinct i
            // therefore get distinct parents. For example, pool 5, a = 2 and b = 1 give 1, 3, 0,
            // 2, 4 for i = 0..4.
            return static_cast<int64_t>((static_cast<unsigned __int128>(fk.Multiplicador) * static_cast<uint64_t>(i) +
                                         static_cast<uint64_t>(fk.Deslocamento)) %
                                        static_cast<uint64_t>(pool));
        }
        // The salt varies with the attempt, so a redraw after a unique-key collision changes the
        // position while staying reproducible.
        SemearValor(fk.Semeadura ^ Misturar(static_cast<uint64_t>(tentativa)), static_cast<uint64_t>(r));
        return Sortear(pool);
    }

    // The keys' values of row r. Self-references last: one that points to the row itself
    // takes the row's own key, which other keys may have just filled.
    void Preencher(const std::vector<int64_t>& escolhas, int64_t r, std::vector<TValorGerado>& linha) {
        // The first pass fills ordinary keys and the second fills self-references, so a
        // self-reference reads a key column that another foreign key has just set.
        for (const bool autoRef : {false, true})
            for (size_t f = 0; f < FT.Fks.size(); ++f) {
                const TFk& fk = FT.Fks[f];
                if (fk.AutoRef != autoRef) continue;
                for (size_t c = 0; c < fk.Posicoes.size(); ++c) {
                    const int p = fk.Posicoes[c];
                    // A -1 position means an earlier key already fills this column, so the choice
                    // of that earlier key wins.
                    if (p < 0) continue;
                    TValorGerado& v = linha[static_cast<size_t>(p)];
                    if (escolhas[f] < 0) {
                        v = TValorGerado{};
                    } else if (fk.Pai < 0) {
                        v = ValorCanonico(fk.ExistentesFora[static_cast<size_t>(escolhas[f])][c], fk.Tipos[c]);
                    } else {
                        const TTabela& pai = *FD.Tabelas[static_cast<size_t>(fk.Pai)];
                        const TChaveRef& ref = pai.ChavesRef[static_cast<size_t>(fk.Ref)];
                        // The row's own position in its pool: the existing rows plus the rows
                        // before r.
                        const int64_t propria = static_cast<int64_t>(ref.Existentes.size()) + r - 1;
                        // A self-reference to the row itself, when the row's key is not yet in
                        // Geradas, reads the key from the row being built. This happens for a key
                        // holding foreign-key columns, which is registered only after Preencher.
                        if (autoRef && escolhas[f] == propria && !ref.Contador &&
                            static_cast<int64_t>(ref.Geradas.size()) < r)
                        {
                            const TValorGerado& proprio = linha[static_cast<size_t>(ref.Posicoes[c])];
                            v = proprio.Tipo == TTipoValor::Nulo ? proprio : ValorCanonico(proprio.Texto, fk.Tipos[c]);
                        }
                        else
                            v = ValorDaChave(ref.Existentes, &ref, escolhas[f], c, fk.Tipos[c]);
                    }
                }
            }
    }

    // Keeps the row's values of the keys other rows point to (counters need nothing).
    // A key holding foreign-key columns is complete only after them.
    void Registrar(int64_t r, const std::vector<TValorGerado>& linha, bool depoisDasChaves) {
        for (TChaveRef& ref : FT.ChavesRef) {
            if (ref.Contador || ref.TemFk != depoisDasChaves) continue;
            // Keeps one entry per row, so Geradas[r - 1] is always row r. A call for a row already
            // kept is skipped.
            if (static_cast<int64_t>(ref.Geradas.size()) >= r) continue;
            std::vector<TValorGerado> tupla;
            for (int p : ref.Posicoes) tupla.push_back(linha[static_cast<size_t>(p)]);
            ref.Geradas.push_back(std::move(tupla));
        }
    }

    TDados& FD;
    TTabela& FT;
    bool FGravando;
    int64_t FLinha;
};

// The UPDATE rows of a key set after the rows exist: the row's key, then the key's values.
class TPreenchimento::TFonteAtualizacao : public IFonteLinhas {
public:
    // Requires a parent inside the run. The pool is the parent's existing rows plus all its
    // planned rows, since every row exists before the UPDATEs.
    TFonteAtualizacao(TDados& d, TTabela& t, size_t f, const TChaveRef& chaveLinha)
        : FD(d), FT(t), FK(t.Fks[f]), FChave(chaveLinha) {
        const TTabela& pai = *FD.Tabelas[static_cast<size_t>(FK.Pai)];
        FRef = &pai.ChavesRef[static_cast<size_t>(FK.Ref)];
        FPool = static_cast<int64_t>(FRef->Existentes.size()) + pai.Linhas;
        // Rows whose key stays NULL are left out: count them first, for the progress.
        FLinha = FT.Primeira - 1;
        // Runs Escolha once for each row to count the rows that get an UPDATE. Proxima runs it
        // again, and the reseeding makes both runs give the same result.
        for (int64_t r = FT.Primeira; r <= FT.Ultima; ++r)
            if (Escolha(r) >= 0) ++FTotal;
    }
    int64_t Total() const override { return FTotal; }
    bool Proxima(std::vector<TValorGerado>& linha) override {
        while (FLinha < FT.Ultima) {
            const int64_t r = ++FLinha;
            const int64_t k = Escolha(r);
            if (k < 0) continue;
            linha.clear();
            const std::vector<std::vector<std::string>> nenhum;
            for (size_t c = 0; c < FChave.Colunas.size(); ++c)
                linha.push_back(ValorDaChave(nenhum, &FChave, r - 1, c, FT.Carga.Destino.TiposColunas[static_cast<size_t>(FChave.Posicoes[c])]));
            for (size_t c = 0; c < FK.Tipos.size(); ++c) linha.push_back(ValorDaChave(FRef->Existentes, FRef, k, c, FK.Tipos[c]));
            return true;
        }
        return false;
    }

private:
    // Decides NULL the same way as Escolher. The position draw, however, is seeded with the key's
    // seed alone and the row.
    int64_t Escolha(int64_t r) const {
        if (FK.AceitaNulo && FK.PercentualNulos > 0) {
            SemearValor(FK.Semeadura ^ 0x6e756c6cULL, static_cast<uint64_t>(r));
            if (Random() * 100.0 < FK.PercentualNulos) return -1;
        }
        if (FPool == 0) return -1;
        SemearValor(FK.Semeadura, static_cast<uint64_t>(r));
        return Sortear(FPool);
    }

    TDados& FD;
    TTabela& FT;
    const TFk& FK;
    const TChaveRef& FChave;
    const TChaveRef* FRef = nullptr;
    int64_t FPool = 0;
    int64_t FTotal = 0;
    int64_t FLinha = 0;
};

TPreenchimento::TPreenchimento(const TEsquema& esquema, const TProjetoPreenchimento& projeto, TDialetoSQL dialeto,
                               TOpcoesPreenchimento opcoes)
    : F(std::make_unique<TDados>(dialeto, std::move(opcoes))) {
    CopiarProjeto(projeto, F->Projeto);
    F->Esquema = EsquemaComReferenciasDoProjeto(esquema, F->Projeto);
    // The seed is taken from the options first, then from the project, and is drawn only when
    // neither has one. The schema also gets the project's references as foreign keys.
    F->Semente = F->Opcoes.Semente ? *F->Opcoes.Semente : F->Projeto.Semente ? *F->Projeto.Semente : SementeSorteada();
}

TPreenchimento::~TPreenchimento() = default;

uint64_t TPreenchimento::Semente() const { return F->Semente; }

std::vector<std::pair<std::string, int64_t>> TPreenchimento::Plano() const {
    std::vector<std::pair<std::string, int64_t>> r;
    // Lists each table's name and row count in writing order. The list is empty before Planejar.
    for (const auto& t : F->Tabelas) r.emplace_back(t->Esquema->Nome, t->Linhas);
    return r;
}

void TPreenchimento::Planejar(ILeitorPreenchimento* leitor, const TProgressoPreenchimento& progresso) {
    TDados& d = *F;
    TSementeDaExecucao semente(d.Semente);
    // Clears the previous plan first, so a plan that throws leaves Planejado false and Executar
    // refuses to run.
    d.Tabelas.clear();
    d.Planejado = false;
    const TEsquema& esquema = d.Esquema;

    // 1. The tables: the project's (or the listed ones), with the parents they need.
    std::vector<std::string> pedidas = d.Opcoes.Tabelas;
    if (pedidas.empty())
        for (const auto& t : d.Projeto.Tabelas) pedidas.push_back(t->Nome);
    for (const auto& nome : pedidas)
        if (!esquema.Tabela(nome)) throw EErroPreenchimento("A tabela \"" + nome + "\" não existe no banco de dados.");
    // The requested tables plus the parent tables they need. A parent that the project lacks gets
    // a mapped model.
    const std::vector<std::string> nomes = TabelasComPais(esquema, pedidas);
    for (const auto& nome : nomes)
        if (!d.Projeto.Tabela(nome)) {
            TTabelaProjeto* tp = d.Projeto.AdicionarTabela(nome);
            MapearTabela(*esquema.Tabela(nome), tp->Modelo, d.Dialeto);
        }
    // The predicate tells the ordering which foreign keys in a cycle may be checked at the end.
    // The others are closed by UPDATE (Adiadas).
    const TOrdemPreenchimento ordem = OrdenarTabelas(
        esquema, nomes, [&](const TTabelaEsquema&, const TChaveEstrangeira& fk) { return PodeVerificarNoFim(d.Dialeto, fk); });

    // 2. Each table's records as the run uses them.
    for (const auto& nome : ordem.Tabelas) {
        auto t = std::make_unique<TTabela>();
        t->Esquema = esquema.Tabela(nome);
        t->Projeto = d.Projeto.Tabela(nome);
        t->Modelo.Tabela = nome;
        t->Modelo.RegistrosCoerentes = t->Projeto->Modelo.RegistrosCoerentes;
        for (const TColunaEsquema& col : t->Esquema->Colunas) {
            const TCampoConfig* doProjeto = t->Projeto->Modelo.GetCampo(col.Nome);
            TCampoConfig* c = t->Modelo.AdicionarCampo();
            if (doProjeto) {
                *c = *doProjeto;
            } else {
                // A column the project does not know: what the mapping suggests.
                TTabelaFake inferido;
                MapearTabela(*t->Esquema, inferido, d.Dialeto);
                *c = *inferido.GetCampo(col.Nome);
            }
            // Computed columns are never written. Limits apply only to columns that still have a
            // source.
            if (col.Calculada) c->SetConfigurado(false);
            if (c->Configurado()) AplicarLimitesDaColuna(col, *c);
        }
        d.Tabelas.push_back(std::move(t));
    }
    for (const auto& a : ordem.Adiadas) d.Tabelas[static_cast<size_t>(d.Indice(a.Tabela))]->Adiadas.push_back(a.IndiceChave);
    for (const auto& a : ordem.VerificadasNoFim)
        d.Tabelas[static_cast<size_t>(d.Indice(a.Tabela))]->NoFim.push_back(a.IndiceChave);

    // 3. Foreign keys whose records take the parent's keys: the engine fills them.
    for (auto& tp : d.Tabelas) {
        TTabela& t = *tp;
        const TTabelaEsquema& te = *t.Esquema;
        std::vector<std::string> possuidas;
        for (size_t k = 0; k < te.ChavesEstrangeiras.size(); ++k) {
            const TChaveEstrangeira& fk = te.ChavesEstrangeiras[k];
            // A key is filled by the engine only when every one of its columns has a reference
            // record. A key with no columns never is.
            bool referencia = !fk.Colunas.empty();
            for (const auto& c : fk.Colunas) {
                const TCampoConfig* campo = t.Modelo.GetCampo(c);
                referencia = referencia && campo && RegistroDeReferencia(*campo);
            }
            if (!referencia) continue;
            if (!esquema.Tabela(fk.TabelaReferenciada))
                throw EErroPreenchimento("A chave estrangeira de " + te.Nome + " (" + Lista(fk.Colunas) +
                                         ") aponta para a tabela " + fk.TabelaReferenciada +
                                         ", que não foi encontrada no banco de dados. Nada foi gravado.");
            TFk f;
            f.Indice = k;
            f.Chave = &fk;
            f.Pai = d.Indice(fk.TabelaReferenciada);
            f.AutoRef = fk.TabelaReferenciada == te.Nome;
            f.AceitaNulo = ChaveAceitaNulo(te, fk);
            f.Adiada = std::find(t.Adiadas.begin(), t.Adiadas.end(), k) != t.Adiadas.end();
            f.NoFim = std::find(t.NoFim.begin(), t.NoFim.end(), k) != t.NoFim.end();
            // Each key's draws are seeded from the table name and its column list, so one key's
            // choices do not depend on the other keys.
            f.Semeadura = ChaveTexto(te.Nome + "\x1f#fk\x1f" + Lista(fk.Colunas));
            for (const auto& c : fk.Colunas) {
                TCampoConfig* campo = t.Modelo.GetCampo(c);
                f.Tipos.push_back(campo->TipoCampo);
                // The key's NULL percentage is the largest one among its columns, since a single
                // NULL draw covers the whole tuple.
                f.PercentualNulos = std::max(f.PercentualNulos, campo->PercentualNulos);
                if (!f.AceitaNulo && campo->PercentualNulos > 0)
                    throw EErroPreenchimento("A coluna " + te.Nome + "." + c + " não aceita NULL, mas o projeto pede " +
                                             std::to_string(campo->PercentualNulos) + "% de nulos. Nada foi gravado.");
            }
            t.Fks.push_back(std::move(f));
            for (const auto& c : fk.Colunas) possuidas.push_back(c);
        }
        // The generator makes the other columns.
        for (const auto& c : t.Modelo.Campos)
            if (Contem(possuidas, c->Nome)) c->SetConfigurado(false);
        if (t.Projeto->PorLinhaDe.empty()) continue;
        // The first key to PorLinhaDe that is not a self-reference becomes the distribution key.
        // It must be chosen in the plan, because Acumulado assigns its parents.
        for (size_t f = 0; f < t.Fks.size(); ++f)
            if (t.Fks[f].Chave->TabelaReferenciada == t.Projeto->PorLinhaDe && !t.Fks[f].AutoRef) {
                if (!t.Fks[f].NoPlano())
                    throw EErroPreenchimento("A tabela " + te.Nome + " tem " + t.Projeto->TextoQuantidade() +
                                             " linhas, mas sua chave para " + t.Projeto->PorLinhaDe +
                                             " só é preenchida depois (ciclo de chaves). Nada foi gravado.");
                t.Fks[f].Distribuicao = true;
                t.Distribuicao = static_cast<int>(f);
                break;
            }
        if (t.Distribuicao < 0)
            throw EErroPreenchimento("A tabela " + te.Nome + " tem " + t.Projeto->TextoQuantidade() +
                                     " linhas, mas nenhuma chave estrangeira preenchida pelo projeto aponta para " +
                                     t.Projeto->PorLinhaDe + ". Nada foi gravado.");
    }

    // 4. The keys other rows point to, and those of tables closed by UPDATE.
    auto chaveRef = [&](TTabela& t, const std::vector<std::string>& colunas) -> int {
        for (size_t i = 0; i < t.ChavesRef.size(); ++i)
            if (t.ChavesRef[i].Colunas == colunas) return static_cast<int>(i);
        TChaveRef r;
        r.Colunas = colunas;
        t.ChavesRef.push_back(std::move(r));
        return static_cast<int>(t.ChavesRef.size()) - 1;
    };
    for (auto& tp : d.Tabelas)
        for (TFk& f : tp->Fks)
            if (f.Pai >= 0) f.Ref = chaveRef(*d.Tabelas[static_cast<size_t>(f.Pai)], f.Chave->ColunasReferenciadas);
    for (auto& tp : d.Tabelas)
        if (!tp->Adiadas.empty()) {
            if (tp->Esquema->ChavePrimaria.empty())
                throw EErroPreenchimento("A tabela " + tp->Esquema->Nome +
                                         " está num ciclo de chaves estrangeiras e não tem chave primária: suas linhas não "
                                         "podem ser completadas por UPDATE. Nada foi gravado.");
            // A table closed by UPDATE needs its primary key as a ChaveRef, so each UPDATE can
            // name its row.
            chaveRef(*tp, tp->Esquema->ChavePrimaria);
        }

    // 5. Identities: written only when their values are needed; counters start after
    // the largest value there.
    for (auto& tp : d.Tabelas) {
        TTabela& t = *tp;
        const TTabelaEsquema& te = *t.Esquema;
        // A row needs one value written: a table whose only column with a source is its
        // identity gets the identity's values.
        bool outraColuna = !t.Fks.empty();
        for (const TColunaEsquema& col : te.Colunas)
            if (const TCampoConfig* c = t.Modelo.GetCampo(col.Nome); c && c->Configurado() && !col.Identidade)
                outraColuna = true;
        for (const TColunaEsquema& col : te.Colunas) {
            TCampoConfig* c = t.Modelo.GetCampo(col.Nome);
            if (!c || !c->Configurado()) continue;
            bool necessaria = !outraColuna;
            for (const auto& ref : t.ChavesRef) necessaria |= Contem(ref.Colunas, col.Nome);
            // An auto-increment identity that nobody references is dropped from the load, and the
            // server numbers the rows.
            if (col.Identidade && c->IsAutoIncrement && !necessaria) {
                c->SetConfigurado(false);  // the server numbers the rows
                continue;
            }
            if (col.Identidade) {
                // Only PostgreSQL can override an ALWAYS identity, through OVERRIDING SYSTEM VALUE
                // in TEscritorScript.
                if (col.IdentidadeSempre && d.Dialeto != TDialetoSQL::PostgreSQL)
                    throw EErroPreenchimento("A coluna " + te.Nome + "." + col.Nome +
                                             " é sempre gerada pelo servidor, mas outras linhas precisam dos seus valores "
                                             "antes de existirem. Nada foi gravado.");
                t.Carga.IdentidadeExplicita = true;
                if (col.IdentidadeSempre) t.Carga.SobreporIdentidade = true;
                // PostgreSQL and Firebird sequences stay where they were; MySQL/MariaDB,
                // SQLite and SQL Server move their counters past explicit values.
                if (d.Dialeto == TDialetoSQL::PostgreSQL || d.Dialeto == TDialetoSQL::Firebird)
                    for (const auto& [coluna, sequencia] : te.Sequencias)
                        if (coluna == col.Nome) t.Sequencias.emplace_back(coluna, sequencia);
            }
            // The counter start moves past the largest value already present. For example, a
            // largest value of 41 with start 1 becomes start 42.
            if (c->IsAutoIncrement && (c->Unico || col.Identidade || Contem(te.ChavePrimaria, col.Nome) || necessaria)) {
                const TFamiliaColuna familia = FamiliaDaColuna(col);
                int64_t maior = 0;
                // Numeric columns ask for the maximum directly. Other columns are scanned row by
                // row, and only values that parse as integers count.
                if (leitor && (familia == TFamiliaColuna::Inteiro || familia == TFamiliaColuna::Decimal)) {
                    maior = leitor->MaiorValor(te.Nome, col.Nome).value_or(0);
                } else if (leitor) {
                    for (const auto& linha : leitor->LinhasExistentes(te.Nome, {col.Nome})) {
                        int64_t v = 0;
                        if (!linha.empty() && TryStrToInt(linha[0], v)) maior = std::max(maior, v);
                    }
                }
                if (maior >= c->AutoIncrementStart) {
                    // AutoIncrementStart is 32-bit, so a largest value at the int32 maximum cannot
                    // be moved past.
                    if (maior >= std::numeric_limits<int32_t>::max())
                        throw EErroPreenchimento("O contador da coluna " + te.Nome + "." + col.Nome +
                                                 " passaria do limite: o maior valor existente é " + std::to_string(maior) +
                                                 ". Nada foi gravado.");
                    c->AutoIncrementStart = static_cast<int32_t>(maior + 1);
                }
                c->Unico = false;  // distinct by construction now
            }
        }
        // Keys that rows point to never get NULL.
        for (const auto& ref : t.ChavesRef)
            for (const auto& nome : ref.Colunas)
                if (TCampoConfig* c = t.Modelo.GetCampo(nome)) c->PercentualNulos = 0;
    }

    // 6. Every NOT NULL column has a value; NULLs only where they are accepted. The
    // columns without any are named all at once.
    std::vector<std::string> semFonte;
    for (auto& tp : d.Tabelas) {
        TTabela& t = *tp;
        for (const TColunaEsquema& col : t.Esquema->Colunas) {
            const TCampoConfig* c = t.Modelo.GetCampo(col.Nome);
            bool daFk = false;
            for (const auto& f : t.Fks) daFk |= Contem(f.Chave->Colunas, col.Nome);
            // Nullable, computed and foreign-key columns are exempt: the engine gives foreign-key
            // columns their values or NULL.
            if (col.AceitaNulo || col.Calculada || daFk) continue;
            if (c->Configurado() && c->PercentualNulos > 0)
                throw EErroPreenchimento("A coluna " + t.Esquema->Nome + "." + col.Nome + " não aceita NULL, mas o projeto pede " +
                                         std::to_string(c->PercentualNulos) + "% de nulos. Nada foi gravado.");
            // A column without a source, a default or an identity is collected, so every such
            // column is named in one error.
            if (!c->Configurado() && col.Padrao.empty() && !col.Identidade)
                semFonte.push_back(t.Esquema->Nome + "." + col.Nome + " (" + (col.Tipo.empty() ? "sem tipo" : col.Tipo) + ")");
        }
    }
    if (semFonte.size() == 1)
        throw EErroPreenchimento("A coluna " + semFonte.front() +
                                 " não aceita NULL, não tem valor padrão e não tem fonte configurada no projeto. "
                                 "Nada foi gravado.");
    if (semFonte.size() > 1)
        throw EErroPreenchimento("As colunas " + Lista(semFonte) +
                                 " não aceitam NULL, não têm valor padrão e não têm fonte configurada no projeto. "
                                 "Nada foi gravado.");

    // 7. Unique keys that hold foreign-key columns: checked here, row by row. A key of
    // generator columns only gets a Unico column (the generator keeps that distinct).
    for (auto& tp : d.Tabelas) {
        TTabela& t = *tp;
        const TTabelaEsquema& te = *t.Esquema;
        std::vector<std::vector<std::string>> chaves;
        if (!te.ChavePrimaria.empty()) chaves.push_back(te.ChavePrimaria);
        chaves.insert(chaves.end(), te.ChavesUnicas.begin(), te.ChavesUnicas.end());
        for (const auto& chave : chaves) {
            bool implicita = false, temFk = false, todasComValor = true;
            for (const auto& nome : chave) {
                const TCampoConfig* c = t.Modelo.GetCampo(nome);
                bool daFk = false;
                for (const auto& f : t.Fks) daFk |= Contem(f.Chave->Colunas, nome);
                temFk |= daFk;
                // A configured generator column marked Unico or counted already makes the whole
                // tuple distinct, so the key needs no check.
                if (!daFk && c && c->Configurado() && (c->Unico || c->IsAutoIncrement)) implicita = true;
                if (!daFk && (!c || !c->Configurado())) todasComValor = false;
            }
            // A key with an unconfigured column outside any foreign key is not checked.
            if (implicita || !todasComValor) continue;
            if (!temFk) {
                // Columns of this table only (a project that does not mark any of them):
                // the first one becomes distinct.
                for (const auto& nome : chave)
                    if (TCampoConfig* c = t.Modelo.GetCampo(nome); c && c->Configurado()) {
                        c->Unico = true;
                        c->PercentualNulos = 0;
                        break;
                    }
                continue;
            }
            // Keys that hold foreign-key columns are checked row by row in the plan, unless step
            // 10 can build them.
            TUnicaFk u;
            u.Colunas = chave;
            t.Unicas.push_back(std::move(u));
        }
    }

    // 8. The generators and the rows' layout.
    for (auto& tp : d.Tabelas) {
        TTabela& t = *tp;
        // Each generator uses this run's modified model. Destino is read only after Preparar.
        t.Gerador = std::make_unique<TGeradorSQL>(t.Modelo, t.Esquema->Nome, d.Dialeto, leitor);
        t.Gerador->Preparar();
        t.Carga.Destino = t.Gerador->Destino();
        t.ColunasGerador = t.Carga.Destino.Colunas.size();
        for (TFk& f : t.Fks)
            for (const auto& c : f.Chave->Colunas) {
                // A column already in the layout, from the generator or an earlier key, is not
                // added again. This key marks it -1.
                if (t.Posicao(c) >= 0) {
                    f.Posicoes.push_back(-1);  // another key fills it
                    continue;
                }
                f.Posicoes.push_back(static_cast<int>(t.Carga.Destino.Colunas.size()));
                t.Carga.Destino.Colunas.push_back(c);
                t.Carga.Destino.TiposColunas.push_back(t.Modelo.GetCampo(c)->TipoCampo);
            }
        for (TChaveRef& ref : t.ChavesRef) {
            for (const auto& c : ref.Colunas) {
                const int p = t.Posicao(c);
                if (p < 0)
                    throw EErroPreenchimento("A coluna " + t.Esquema->Nome + "." + c +
                                             " é referenciada por chaves estrangeiras, mas o projeto não lhe dá valores. "
                                             "Nada foi gravado.");
                ref.Posicoes.push_back(p);
            }
            // An end-checked key's values are known only while writing. A referenced key could not
            // register them in the plan.
            for (const TFk& f : t.Fks)
                for (const auto& c : ref.Colunas)
                    if (f.NoFim && Contem(f.Chave->Colunas, c))
                        throw EErroPreenchimento("A coluna " + t.Esquema->Nome + "." + c +
                                                 " é referenciada por outras tabelas, mas vem de uma chave estrangeira de um "
                                                 "ciclo sem NULL, só conhecida depois das outras tabelas. Nada foi gravado.");
            const TCampoConfig* c = t.Modelo.GetCampo(ref.Colunas.front());
            const TColunaEsquema* col = t.Esquema->Coluna(ref.Colunas.front());
            // Any position past the generator's columns means the key holds a foreign-key column.
            for (int p : ref.Posicoes) ref.TemFk |= static_cast<size_t>(p) >= t.ColunasGerador;
            if (ref.Colunas.size() == 1 && !ref.TemFk && c->IsAutoIncrement && col &&
                (FamiliaDaColuna(*col) == TFamiliaColuna::Inteiro || FamiliaDaColuna(*col) == TFamiliaColuna::Decimal)) {
                ref.Contador = true;
                ref.Inicio = c->AutoIncrementStart;
            } else {
                // A non-counter referenced key that takes generator columns needs the generator's
                // real values during the plan pass.
                for (int p : ref.Posicoes) t.LinhasNoPlano |= static_cast<size_t>(p) < t.ColunasGerador;
            }
        }
        if (t.Esquema->Particionamento.Particionada())
            t.Particoes = std::make_unique<TValoresParticao>(*t.Esquema, t.Carga.Destino.Colunas, t.Carga.Destino.TiposColunas,
                                                             t.ColunasGerador, &t.Modelo);
        if (t.Carga.Destino.Colunas.empty())
            throw EErroPreenchimento("Nenhuma coluna de " + t.Esquema->Nome + " tem fonte configurada no projeto. Nada foi gravado.");
        for (TUnicaFk& u : t.Unicas)
            for (const auto& c : u.Colunas) {
                // A unique key's column that only the generator fills makes the plan run the
                // generator, and its foreign-key columns become redrawable.
                u.Posicoes.push_back(t.Posicao(c));
                for (size_t f = 0; f < t.Fks.size(); ++f) {
                    const TFk& fk = t.Fks[f];
                    const auto it = std::find(fk.Chave->Colunas.begin(), fk.Chave->Colunas.end(), c);
                    if (it == fk.Chave->Colunas.end() || fk.Posicoes[static_cast<size_t>(it - fk.Chave->Colunas.begin())] < 0)
                        continue;
                    if (!fk.NoPlano() || fk.Distribuicao) continue;
                    if (std::find(u.Redesenhaveis.begin(), u.Redesenhaveis.end(), f) == u.Redesenhaveis.end())
                        u.Redesenhaveis.push_back(f);
                }
                const TCampoConfig* campo = t.Modelo.GetCampo(c);
                bool daFk = false;
                for (const auto& f : t.Fks) daFk |= Contem(f.Chave->Colunas, c);
                if (!daFk && campo && campo->Configurado()) t.LinhasNoPlano = true;
            }
    }

    // 9. The rows already there: the keys children may point to, the unique keys.
    for (auto& tp : d.Tabelas) {
        TTabela& t = *tp;
        if (leitor)
            for (TChaveRef& ref : t.ChavesRef) ref.Existentes = leitor->LinhasExistentes(t.Esquema->Nome, ref.Colunas);
        for (TFk& f : t.Fks)
            if (f.Pai < 0 && leitor) f.ExistentesFora = leitor->LinhasExistentes(f.Chave->TabelaReferenciada, f.Chave->ColunasReferenciadas);
        for (TUnicaFk& u : t.Unicas)
            if (leitor)
                for (const auto& linha : leitor->LinhasExistentes(t.Esquema->Nome, u.Colunas)) {
                    std::vector<TValorGerado> tupla;
                    for (size_t c = 0; c < linha.size(); ++c)
                        tupla.push_back(ValorCanonico(linha[c], t.Carga.Destino.TiposColunas[static_cast<size_t>(u.Posicoes[c])]));
                    u.Vistos.insert(ChaveTupla(tupla));
                }
    }

    // 10. Row counts, in order (a range per parent row needs the parent's count), and
    // the plan of every table. A key checked at the end points to a table counted later:
    // that count is taken ahead, and must not change when its turn comes.
    std::vector<std::pair<size_t, int64_t>> contadasAntes;
    for (size_t i = 0; i < d.Tabelas.size(); ++i) {
        TTabela& t = *d.Tabelas[i];
        const TTabelaEsquema& te = *t.Esquema;
        for (const TFk& f : t.Fks) {
            // Only end-checked keys whose parent is written later than this table need the
            // parent's count now.
            if (!f.NoFim || f.Pai < 0 || static_cast<size_t>(f.Pai) <= i) continue;
            TTabela& pai = *d.Tabelas[static_cast<size_t>(f.Pai)];
            if (pai.Distribuicao >= 0)
                throw EErroPreenchimento("A tabela " + pai.Esquema->Nome + " tem " + pai.Projeto->TextoQuantidade() +
                                         " linhas, mas " + te.Nome + " (" + Lista(f.Chave->Colunas) +
                                         ") precisa das suas chaves antes, num ciclo de chaves que não aceitam NULL: "
                                         "dê a " + pai.Esquema->Nome + " uma quantidade fixa. Nada foi gravado.");
            pai.Linhas = pai.Projeto->Quantidade.value_or(d.Opcoes.LinhasPorTabela);
            contadasAntes.emplace_back(static_cast<size_t>(f.Pai), pai.Linhas);
        }
        if (t.Distribuicao >= 0) {
            const TFk& fk = t.Fks[static_cast<size_t>(t.Distribuicao)];
            int64_t pais = 0;
            if (fk.Pai >= 0) {
                const TTabela& pai = *d.Tabelas[static_cast<size_t>(fk.Pai)];
                pais = pai.Linhas;
                t.ExistentesDistribuicao = static_cast<int64_t>(pai.ChavesRef[static_cast<size_t>(fk.Ref)].Existentes.size());
            } else {
                pais = static_cast<int64_t>(fk.ExistentesFora.size());
                t.ExistentesDistribuicao = 0;
            }
            t.Acumulado.assign(1, 0);
            t.Acumulado.reserve(static_cast<size_t>(pais) + 1);
            // Each parent row draws Minimo plus a value in [0, Maximo - Minimo]. For example,
            // Minimo 1, Maximo 3 and draws 2 and 3 give Acumulado {0, 2, 5} and 5 rows.
            const uint64_t chave = ChaveTexto(te.Nome + "\x1f#por-linha");
            const int64_t faixa = t.Projeto->Maximo - t.Projeto->Minimo + 1;
            for (int64_t j = 1; j <= pais; ++j) {
                if ((j - 1) % kPassoProgresso == 0 && progresso &&
                    !progresso({TEtapaPreenchimento::Planejamento, te.Nome, i, d.Tabelas.size(), j - 1, pais}))
                    throw EErroPreenchimento("Preenchimento cancelado ao planejar " + te.Nome + ". Nada foi gravado.");
                SemearValor(chave, static_cast<uint64_t>(j));
                t.Acumulado.push_back(t.Acumulado.back() + t.Projeto->Minimo + Sortear(faixa));
            }
            t.Linhas = t.Acumulado.back();
        } else {
            t.Linhas = t.Projeto->Quantidade.value_or(d.Opcoes.LinhasPorTabela);
        }
        if (t.Particoes && t.Particoes->Folhas() == 0 && t.Linhas > 0)
            throw EErroPreenchimento("A tabela " + te.Nome + " é particionada, mas não tem nenhuma partição: o servidor "
                                     "recusa qualquer linha nela. Crie as partições (ou uma partição DEFAULT) antes de "
                                     "preenchê-la. Nada foi gravado.");
        // A unique key that is exactly one foreign key: one row per parent row, taken in a
        // keyed order, so the key never collides and needs no retries; rows already there
        // are stepped over. A count from the run's default follows the parent rows left.
        for (TUnicaFk& u : t.Unicas) {
            TFk* um = nullptr;
            // No break, so the last foreign key whose columns match the unique key is the one
            // used.
            for (TFk& f : t.Fks)
                if (!f.Adiada && !f.AutoRef && !f.Distribuicao && f.Chave->Colunas.size() == u.Colunas.size() &&
                    std::is_permutation(u.Colunas.begin(), u.Colunas.end(), f.Chave->Colunas.begin()))
                    um = &f;
            if (!um) {
                for (const TFk& f : t.Fks)
                    for (const auto& c : u.Colunas)
                        if (f.NoFim && Contem(f.Chave->Colunas, c))
                            throw EErroPreenchimento("A chave única (" + Lista(u.Colunas) + ") de " + te.Nome +
                                                     " contém a chave estrangeira (" + Lista(f.Chave->Colunas) +
                                                     "), de um ciclo sem NULL, que só é escolhida ao gravar: a "
                                                     "unicidade não pode ser garantida. Nada foi gravado.");
                continue;
            }
            const int64_t pool = um->Pai < 0 ? static_cast<int64_t>(um->ExistentesFora.size())
                                             : static_cast<int64_t>(d.Tabelas[static_cast<size_t>(um->Pai)]
                                                                        ->ChavesRef[static_cast<size_t>(um->Ref)]
                                                                        .Existentes.size()) +
                                                   d.Tabelas[static_cast<size_t>(um->Pai)]->Linhas;
            um->UmParaUm = true;
            um->Cursor = 0;
            if (pool > 0) {
                // The multiplier and shift come from the key's own seed and row 0, so every pass
                // fixes the same order.
                SemearValor(um->Semeadura ^ 0x756d706172615532ULL, 0);
                const uint64_t n = static_cast<uint64_t>(pool);
                // Steps from a random start to the next value coprime to n. For example, n = 6
                // with a = 4 moves to 5.
                uint64_t a = ((static_cast<uint64_t>(RandomNext32()) << 32) | RandomNext32()) % n;
                while (std::gcd(a, n) != 1) a = (a + 1) % n;  // n = 1: a = 0 is coprime
                um->Multiplicador = static_cast<int64_t>(a);
                um->Deslocamento = Sortear(pool);
            }
            // Parent rows not yet used by existing children. The default count is cut to that
            // number, while a fixed Quantidade or a distribution stays as asked.
            const int64_t livres = std::max<int64_t>(pool - static_cast<int64_t>(u.Vistos.size()), 0);
            if (t.Linhas > livres && t.Distribuicao < 0 && !t.Projeto->Quantidade) t.Linhas = livres;
            um->SemExistentes = u.Vistos.empty();
            // With existing rows, the key is not built. The retry loop checks Vistos, and each
            // redraw moves Cursor on.
            u.Construida = um->SemExistentes;
        }
        // Unique keys made of foreign keys only: built from the row number when their
        // combinations can be counted.
        for (TUnicaFk& u : t.Unicas) {
            if (u.Construida) continue;
            std::vector<size_t> fks;
            bool construivel = true;
            for (const auto& c : u.Colunas) {
                bool achou = false;
                for (size_t f = 0; f < t.Fks.size(); ++f) {
                    const TFk& fk = t.Fks[f];
                    const auto it = std::find(fk.Chave->Colunas.begin(), fk.Chave->Colunas.end(), c);
                    if (it == fk.Chave->Colunas.end() || fk.Posicoes[static_cast<size_t>(it - fk.Chave->Colunas.begin())] < 0)
                        continue;
                    achou = true;
                    // Only keys chosen in the plan, drawn freely and not by parent row,
                    // self-reference or one-to-one order can be digits of a built key.
                    construivel &= fk.NoPlano() && !fk.Distribuicao && !fk.AutoRef && !fk.UmParaUm;
                    if (std::find(fks.begin(), fks.end(), f) == fks.end()) fks.push_back(f);
                }
                construivel &= achou;
            }
            if (!construivel || fks.empty()) continue;
            std::vector<int64_t> pools;
            unsigned __int128 combinacoes = 1;
            for (size_t f : fks) {
                const TFk& fk = t.Fks[f];
                const int64_t pool = fk.Pai < 0 ? static_cast<int64_t>(fk.ExistentesFora.size())
                                                : static_cast<int64_t>(d.Tabelas[static_cast<size_t>(fk.Pai)]
                                                                           ->ChavesRef[static_cast<size_t>(fk.Ref)]
                                                                           .Existentes.size()) +
                                                      d.Tabelas[static_cast<size_t>(fk.Pai)]->Linhas;
                pools.push_back(pool);
                combinacoes *= static_cast<unsigned __int128>(std::max<int64_t>(pool, 0));
                // Multiplication stops once the product passes 2^62. Such a key, or one with an
                // empty pool, falls back on retries.
                if (combinacoes > (static_cast<unsigned __int128>(1) << 62)) break;
            }
            if (combinacoes == 0 || combinacoes > (static_cast<unsigned __int128>(1) << 62)) continue;
            u.Construida = true;
            u.Fks = std::move(fks);
            u.Pools = std::move(pools);
            // The permutation's key comes from the table name and the unique key's columns, so
            // different keys get different orders.
            u.Permutacao = TPermutacao(static_cast<uint64_t>(combinacoes), ChaveTexto(te.Nome + "\x1f#unica\x1f" + Lista(u.Colunas)));
        }
        // A parent without rows for a key that does not accept NULL.
        for (const TFk& f : t.Fks) {
            // Only a key that must not be NULL, in a table with rows, fails here. A deferred key
            // or a self-reference has other ways to get a value.
            if (f.Adiada || f.AutoRef || f.AceitaNulo || t.Linhas == 0) continue;
            const int64_t pool = f.Pai < 0 ? static_cast<int64_t>(f.ExistentesFora.size())
                                           : static_cast<int64_t>(d.Tabelas[static_cast<size_t>(f.Pai)]
                                                                      ->ChavesRef[static_cast<size_t>(f.Ref)]
                                                                      .Existentes.size()) +
                                                 d.Tabelas[static_cast<size_t>(f.Pai)]->Linhas;
            if (pool == 0)
                throw EErroPreenchimento("A tabela " + te.Nome + " precisa de linhas de " + f.Chave->TabelaReferenciada +
                                         " (" + Lista(f.Chave->Colunas) + " não aceita NULL), mas " +
                                         f.Chave->TabelaReferenciada +
                                         (f.Pai < 0 ? " está vazia e não faz parte do preenchimento"
                                                    : " está vazia e recebe 0 linhas") +
                                         ". Nada foi gravado.");
        }
        // A counter must stay within its column.
        for (const auto& c : t.Modelo.Campos) {
            if (!c->Configurado() || !c->IsAutoIncrement || t.Linhas == 0) continue;
            // The last counter value is start + Linhas - 1. A numeric column is checked against
            // its maximum, and a text column against its width in digits.
            const int64_t ultimo = static_cast<int64_t>(c->AutoIncrementStart) + t.Linhas - 1;
            const bool numerica = c->ValorMaximo.has_value();
            const bool cabe = numerica ? ultimo <= *c->ValorMaximo
                                       : c->TamanhoMaximo <= 0 ||
                                             std::to_string(ultimo).size() <= static_cast<size_t>(c->TamanhoMaximo);
            int64_t limitePrecisao = 0;
            // Digits before the decimal point are Precisao - Escala, and the limit 10^digits is
            // computed only below 19 digits, to stay within int64. For example, NUMERIC(5,2) gives
            // 1000, so a counter reaching 1000 fails.
            if (c->Precisao > 0 && c->Precisao - c->Escala < 19) {
                limitePrecisao = 1;
                for (int k = 0; k < c->Precisao - c->Escala; ++k) limitePrecisao *= 10;
            }
            if (!cabe || (limitePrecisao > 0 && ultimo >= limitePrecisao))
                throw EErroPreenchimento("A coluna " + te.Nome + "." + c->Nome + " (" + c->TipoCampo + ") recebe um contador de " +
                                         std::to_string(c->AutoIncrementStart) + " a " + std::to_string(ultimo) +
                                         ", que não cabe nela: o espaço de valores é pequeno demais para " +
                                         std::to_string(t.Linhas) + " linhas. Nada foi gravado.");
        }
        // Unique columns of the generator: built from the row number where the source
        // allows it (nothing kept), the others fixed now, so a too small space fails here.
        t.Gerador->UnicosPorConstrucao(t.Linhas);
        if (!t.Gerador->PrepararUnicos(1, t.Linhas, [&](int64_t feitas, int64_t total) {
                return !progresso || progresso({TEtapaPreenchimento::Planejamento, te.Nome, i, d.Tabelas.size(), feitas, total});
            }))
            throw EErroPreenchimento("Preenchimento cancelado ao planejar " + te.Nome + ". Nada foi gravado.");
        // Unique keys over foreign keys: the combinations the parents allow.
        for (TUnicaFk& u : t.Unicas) {
            bool soFks = true;
            for (const auto& c : u.Colunas) {
                bool daFk = false;
                for (const auto& f : t.Fks) daFk |= Contem(f.Chave->Colunas, c);
                soFks &= daFk;
            }
            if (!soFks) continue;
            std::vector<size_t> fks;
            for (const auto& c : u.Colunas)
                for (size_t f = 0; f < t.Fks.size(); ++f)
                    if (Contem(t.Fks[f].Chave->Colunas, c) && std::find(fks.begin(), fks.end(), f) == fks.end()) fks.push_back(f);
            long double combinacoes = 1;
            for (size_t f : fks) {
                const TFk& fk = t.Fks[f];
                // The distribution key is left out of the product, since its limit is per parent
                // row: Maximo rows each, compared below.
                if (fk.Distribuicao) continue;
                const int64_t pool = fk.Pai < 0 ? static_cast<int64_t>(fk.ExistentesFora.size())
                                                : static_cast<int64_t>(d.Tabelas[static_cast<size_t>(fk.Pai)]
                                                                           ->ChavesRef[static_cast<size_t>(fk.Ref)]
                                                                           .Existentes.size()) +
                                                      (fk.AutoRef ? t.Linhas : d.Tabelas[static_cast<size_t>(fk.Pai)]->Linhas);
                combinacoes *= static_cast<long double>(pool);
            }
            const bool porPai = t.Distribuicao >= 0 &&
                                std::find(fks.begin(), fks.end(), static_cast<size_t>(t.Distribuicao)) != fks.end();
            // For example, pools of 3 and 4 give 12 combinations, and 10 rows plus 3 existing
            // tuples ask for 13, which fails.
            const long double pedidas = porPai ? static_cast<long double>(t.Projeto->Maximo)
                                               : static_cast<long double>(t.Linhas) + static_cast<long double>(u.Vistos.size());
            if (pedidas > combinacoes)
                throw EErroPreenchimento(
                    "A chave única (" + Lista(u.Colunas) + ") de " + te.Nome + " só admite " +
                    std::to_string(static_cast<long long>(combinacoes)) + " combinações das tabelas referenciadas" +
                    (porPai ? ", menos do que as " + std::to_string(t.Projeto->Maximo) + " linhas por linha de " +
                                  t.Projeto->PorLinhaDe
                            : ", menos do que as " + std::to_string(static_cast<long long>(pedidas)) +
                                  " linhas pedidas (contando as que já existem)") +
                    ": o espaço de valores é pequeno demais. Nada foi gravado.");
        }
        // The pass is needed when some unique key must be checked row by row or some referenced
        // key is not a counter.
        bool passar = false;
        for (const TUnicaFk& u : t.Unicas) passar |= !u.Construida;
        for (const TChaveRef& ref : t.ChavesRef) passar |= !ref.Contador;
        if (passar && t.Linhas > 0) {
            // The whole table once: the keys' choices and the keys other rows point to.
            TFonteTabela plano(d, t, false);
            std::vector<TValorGerado> linha;
            for (int64_t r = 1; r <= t.Linhas; ++r) {
                if ((r - 1) % kPassoProgresso == 0 && progresso &&
                    !progresso({TEtapaPreenchimento::Planejamento, te.Nome, i, d.Tabelas.size(), r - 1, t.Linhas}))
                    throw EErroPreenchimento("Preenchimento cancelado ao planejar " + te.Nome + ". Nada foi gravado.");
                plano.Montar(r, linha);
            }
            // Swapping with an empty set frees the seen tuples. Writing replays the choices and
            // does not consult them.
            for (TUnicaFk& u : t.Unicas) std::unordered_set<std::string>().swap(u.Vistos);
            t.Planejada = true;
        }
    }
    const int64_t parte = d.Opcoes.Parte, partes = d.Opcoes.Partes;
    if (partes < 1 || parte < 1 || parte > partes)
        throw EErroPreenchimento("A parte " + std::to_string(parte) + " de " + std::to_string(partes) +
                                 " não existe: use --parte I/N com 1 <= I <= N.");
    for (auto& tp : d.Tabelas) {
        TTabela& t = *tp;
        // floor(Linhas*k/partes), computed in 128 bits. For example, 10 rows in 3 parts give
        // bounds 0, 3, 6 and 10, so part 2 writes rows 4 to 6.
        const auto limite = [&](int64_t k) {
            return static_cast<int64_t>(static_cast<unsigned __int128>(t.Linhas) * static_cast<uint64_t>(k) /
                                        static_cast<uint64_t>(partes));
        };
        t.Primeira = limite(parte - 1) + 1;
        t.Ultima = limite(parte);
        if (partes > 1)
            for (const TFk& f : t.Fks)
                if (f.NoFim && t.Linhas > 0)
                    throw EErroPreenchimento("A tabela " + t.Esquema->Nome + " (" + Lista(f.Chave->Colunas) +
                                             ") está num ciclo de chaves que não aceitam NULL, verificadas só no fim: "
                                             "esse preenchimento não pode ser dividido em partes. Nada foi gravado.");
    }
    // A parent counted ahead for an end-checked key must keep that count. A one-to-one cut in step
    // 10 could have changed it.
    for (const auto& [pai, linhas] : contadasAntes)
        if (d.Tabelas[pai]->Linhas != linhas)
            throw EErroPreenchimento("A tabela " + d.Tabelas[pai]->Esquema->Nome + " recebe " +
                                     std::to_string(d.Tabelas[pai]->Linhas) + " linhas, não as " + std::to_string(linhas) +
                                     " que o ciclo de chaves sem NULL previa: dê a ela uma quantidade fixa. Nada foi gravado.");
    d.Planejado = true;
}

TResultadoPreenchimento TPreenchimento::Executar(IEscritorPreenchimento& escritor, const TProgressoPreenchimento& progresso) {
    TDados& d = *F;
    if (!d.Planejado) throw EErroPreenchimento("O preenchimento não foi planejado.");
    // TFonteTabela consumes state such as Cursor, so a second run needs a new plan.
    d.Planejado = false;  // the rows are consumed: plan again to run again
    TSementeDaExecucao semente(d.Semente);
    TResultadoPreenchimento r;
    r.Semente = d.Semente;
    const size_t n = d.Tabelas.size();
    // Cancelling through the callback throws, stopping the run before the next step.
    auto informar = [&](TEtapaPreenchimento etapa, const std::string& tabela, size_t i, int64_t feitas, int64_t linhas) {
        if (progresso && !progresso({etapa, tabela, i, n, feitas, linhas}))
            throw EErroPreenchimento("Preenchimento cancelado em " + tabela + ". Nada foi gravado.");
    };
    std::vector<TChaveNoFim> noFim;
    for (const auto& t : d.Tabelas)
        for (const TFk& f : t->Fks)
            if (f.NoFim && t->Linhas > 0) noFim.push_back({t->Esquema->Nome, *f.Chave});
    // The writer learns of the end-checked keys before any table is loaded.
    if (!noFim.empty()) escritor.AdiarVerificacao(noFim);
    for (size_t i = 0; i < n; ++i) {
        TTabela& t = *d.Tabelas[i];
        const std::string& nome = t.Esquema->Nome;
        informar(TEtapaPreenchimento::Carga, nome, i, 0, t.Escritas());
        if (t.Escritas() > 0) {
            TFonteTabela fonte(d, t, true);
            escritor.CarregarTabela(t.Carga, fonte, [&](int64_t feitas, int64_t total) {
                // A negative total from the writer is replaced by the rows this part writes.
                // Returning false asks the writer to stop.
                if (progresso && !progresso({TEtapaPreenchimento::Carga, nome, i, n, feitas, total >= 0 ? total : t.Escritas()}))
                    return false;
                return true;
            });
        }
        r.Linhas.emplace_back(nome, t.Escritas());
    }
    // UPDATEs run only after every table is loaded, so each deferred key's parent rows already
    // exist.
    for (size_t i = 0; i < n; ++i) {
        TTabela& t = *d.Tabelas[i];
        for (size_t f = 0; f < t.Fks.size(); ++f) {
            if (!t.Fks[f].Adiada || t.Escritas() <= 0) continue;
            const TChaveRef* chave = nullptr;
            for (const auto& ref : t.ChavesRef)
                if (ref.Colunas == t.Esquema->ChavePrimaria) chave = &ref;
            TFonteAtualizacao fonte(d, t, f, *chave);
            TAtualizacaoPreenchimento a;
            a.Tabela = t.Esquema->Nome;
            a.ColunasChave = chave->Colunas;
            for (int p : chave->Posicoes) a.TiposChave.push_back(t.Carga.Destino.TiposColunas[static_cast<size_t>(p)]);
            a.Colunas = t.Fks[f].Chave->Colunas;
            a.Tipos = t.Fks[f].Tipos;
            const std::string& nome = t.Esquema->Nome;
            informar(TEtapaPreenchimento::Atualizacao, nome, i, 0, fonte.Total());
            escritor.AtualizarLinhas(a, fonte, [&](int64_t feitas, int64_t total) {
                return !progresso || progresso({TEtapaPreenchimento::Atualizacao, nome, i, n, feitas, total});
            });
            r.LinhasAtualizadas += fonte.Total();
        }
    }
    // End checks close after the UPDATEs, since those may set the cycle's keys.
    if (!noFim.empty()) escritor.ConcluirVerificacao(noFim);
    // Sequences move last, past the values written explicitly.
    for (size_t i = 0; i < n; ++i) {
        TTabela& t = *d.Tabelas[i];
        if (t.Escritas() <= 0) continue;
        for (const auto& [coluna, sequencia] : t.Sequencias) {
            informar(TEtapaPreenchimento::Sequencias, t.Esquema->Nome, i, 0, 0);
            escritor.AvancarSequencia(t.Esquema->Nome, coluna, sequencia);
            r.SequenciasAvancadas.push_back(t.Esquema->Nome + "." + coluna);
        }
    }
    return r;
}

// A key with PorNome set can always be checked at the end. Otherwise SQLite and MySQL can,
// PostgreSQL can only for a deferrable key, and every other dialect cannot.
bool PodeVerificarNoFim(TDialetoSQL dialeto, const TChaveEstrangeira& fk) {
    if (fk.PorNome) return true;
    switch (dialeto) {
        case TDialetoSQL::SQLite:
        case TDialetoSQL::MySQL: return true;
        case TDialetoSQL::PostgreSQL: return fk.Adiavel;
        default: return false;
    }
}

// ---- the script ------------------------------------------------------------------------

TEscritorScript::TEscritorScript(TDialetoSQL dialeto, std::function<void(std::string_view)> saida, bool cabecalho)
    : FDialeto(dialeto), FSaida(std::move(saida)), FCabecalho(cabecalho) {}

void TEscritorScript::Cabecalho() {
    // The header is written at most once, before the first output of any method.
    if (!FCabecalho) return;
    FCabecalho = false;
    FSaida(CabecalhoScript(FDialeto));
}

std::string TEscritorScript::Nome(const std::string& n) const {
    // The generic dialect leaves names unquoted.
    return FDialeto == TDialetoSQL::Generico ? n : QuotarIdentificador(n, FDialeto);
}

void TEscritorScript::CarregarTabela(const TCargaPreenchimento& carga, IFonteLinhas& fonte, const TProgressoLinhas& progresso) {
    Cabecalho();
    const TDestinoCarga& d = carga.Destino;
    // The INSERT prefix is built once per table and repeated for every row.
    std::string prefixo = "INSERT INTO " + Nome(d.Tabela) + " (";
    for (size_t i = 0; i < d.Colunas.size(); ++i) prefixo += (i ? ", " : "") + Nome(d.Colunas[i]);
    prefixo += ")";
    if (carga.SobreporIdentidade && FDialeto == TDialetoSQL::PostgreSQL) prefixo += " OVERRIDING SYSTEM VALUE";
    prefixo += " VALUES (";
    std::string bloco;
    // On SQL Server, explicit identity values need IDENTITY_INSERT on around the table's INSERTs.
    const bool identidadeInsert = carga.IdentidadeExplicita && FDialeto == TDialetoSQL::SQLServer;
    if (identidadeInsert) bloco += "SET IDENTITY_INSERT " + Nome(d.Tabela) + " ON;\r\n";
    std::vector<TValorGerado> linha;
    int64_t feitas = 0;
    const int64_t total = fonte.Total();
    while (fonte.Proxima(linha)) {
        bloco += prefixo;
        for (size_t i = 0; i < linha.size(); ++i) {
            if (i) bloco += ", ";
            try {
                // A column past the type list gets an empty type name.
                bloco += LiteralDoValor(linha[i], i < d.TiposColunas.size() ? d.TiposColunas[i] : std::string(), FDialeto);
            } catch (const EBarraNoGenerico& e) {
                // The value error is rethrown with the table and column named.
                throw EErroPreenchimento("Coluna " + d.Tabela + "." + d.Colunas[i] + ": " + e.what());
            }
        }
        bloco += ");\r\n";
        ++FComandos;
        if (++feitas % kPassoProgresso == 0 && progresso && !progresso(feitas, total))
            throw EErroPreenchimento("Preenchimento cancelado em " + d.Tabela + ".");
        // Output is flushed in blocks of about 64 KiB. The closing IDENTITY_INSERT goes into the
        // last block.
        if (bloco.size() >= (1 << 16)) {
            FSaida(bloco);
            bloco.clear();
        }
    }
    if (identidadeInsert) bloco += "SET IDENTITY_INSERT " + Nome(d.Tabela) + " OFF;\r\n";
    if (!bloco.empty()) FSaida(bloco);
    // A final report after the loop, with the count of rows written.
    if (progresso) progresso(feitas, total);
}

void TEscritorScript::AtualizarLinhas(const TAtualizacaoPreenchimento& a, IFonteLinhas& fonte, const TProgressoLinhas& progresso) {
    Cabecalho();
    std::string bloco;
    std::vector<TValorGerado> linha;
    int64_t feitas = 0;
    const size_t nChave = a.ColunasChave.size();
    while (fonte.Proxima(linha)) {
        bloco += "UPDATE " + Nome(a.Tabela) + " SET ";
        for (size_t i = 0; i < a.Colunas.size(); ++i)
            bloco += (i ? ", " : "") + Nome(a.Colunas[i]) + " = " + LiteralDoValor(linha[nChave + i], a.Tipos[i], FDialeto);
        bloco += " WHERE ";
        for (size_t i = 0; i < nChave; ++i)
            bloco += (i ? " AND " : "") + Nome(a.ColunasChave[i]) + " = " + LiteralDoValor(linha[i], a.TiposChave[i], FDialeto);
        bloco += ";\r\n";
        ++FComandos;
        if (++feitas % kPassoProgresso == 0 && progresso && !progresso(feitas, fonte.Total()))
            throw EErroPreenchimento("Preenchimento cancelado em " + a.Tabela + ".");
        if (bloco.size() >= (1 << 16)) {
            FSaida(bloco);
            bloco.clear();
        }
    }
    if (!bloco.empty()) FSaida(bloco);
}

void TEscritorScript::AdiarVerificacao(const std::vector<TChaveNoFim>& chaves) {
    Cabecalho();
    // The SQL comment lists every end-checked key. Names are gathered only for keys that have one
    // and lack PorNome, for PostgreSQL's SET CONSTRAINTS.
    std::string texto = "-- Chaves verificadas só no fim (ciclo de chaves que não aceitam NULL):";
    std::string nomes;
    for (const auto& c : chaves) {
        texto += " " + c.Tabela + " (" + Lista(c.Chave.Colunas) + ")";
        if (!c.Chave.PorNome && !c.Chave.Nome.empty()) nomes += (nomes.empty() ? "" : ", ") + Nome(c.Chave.Nome);
    }
    texto += ".\r\n";
    // SQLite defers its checks and MySQL turns them off until ConcluirVerificacao. PostgreSQL
    // needs the named constraints.
    if (FDialeto == TDialetoSQL::SQLite) {
        texto += "PRAGMA defer_foreign_keys = ON;\r\n";
        ++FComandos;
    } else if (FDialeto == TDialetoSQL::MySQL) {
        texto += "SET FOREIGN_KEY_CHECKS = 0;\r\n";
        ++FComandos;
    } else if (FDialeto == TDialetoSQL::PostgreSQL && !nomes.empty()) {
        texto += "-- Execute o script numa transação (psql -1): fora dela o adiamento não vale.\r\n";
        texto += "SET CONSTRAINTS " + nomes + " DEFERRED;\r\n";
        ++FComandos;
    }
    FSaida(texto);
}

void TEscritorScript::ConcluirVerificacao(const std::vector<TChaveNoFim>&) {
    // Only MySQL's turned-off checks need turning back on.
    if (FDialeto == TDialetoSQL::MySQL) {
        FSaida("SET FOREIGN_KEY_CHECKS = 1;\r\n");
        ++FComandos;
    }
}

void TEscritorScript::AvancarSequencia(const std::string& tabela, const std::string& coluna, const std::string& sequencia) {
    Cabecalho();
    const std::string maximo = "(SELECT MAX(" + Nome(coluna) + ") FROM " + Nome(tabela) + ")";
    // PostgreSQL sets the sequence to the column's maximum.
    if (FDialeto == TDialetoSQL::PostgreSQL) {
        FSaida("SELECT setval(" + QuotarTexto(sequencia, FDialeto) + ", " + maximo + ");\r\n");
        ++FComandos;
    } else if (FDialeto == TDialetoSQL::Firebird) {
        // Firebird steps the generator by the gap between the column's maximum and its current
        // value, and MAXVALUE with 0 keeps the step from going negative. Other dialects get no
        // statement.
        const std::string g = QuotarIdentificador(sequencia, FDialeto);
        FSaida("SELECT GEN_ID(" + g + ", MAXVALUE(" + maximo + " - GEN_ID(" + g + ", 0), 0)) FROM RDB$DATABASE;\r\n");
        ++FComandos;
    }
}

namespace {

std::optional<std::string> ValorAmostra(const TValorGerado& v) {
    // NULL becomes an empty optional, and any other value keeps its text.
    if (v.Tipo == TTipoValor::Nulo) return std::nullopt;
    return v.Texto;
}

}  // namespace

void TEscritorAmostra::CarregarTabela(const TCargaPreenchimento& carga, IFonteLinhas& fonte,
                                      const TProgressoLinhas& progresso) {
    TAmostraTabela a;
    a.Tabela = carga.Destino.Tabela;
    a.Colunas = carga.Destino.Colunas;
    a.Tipos = carga.Destino.TiposColunas;
    std::vector<TValorGerado> linha;
    int64_t feitas = 0;
    const int64_t total = fonte.Total();
    while (fonte.Proxima(linha)) {
        // Only the first FLinhas rows are kept, but the whole source is read so Total counts every
        // row.
        if (feitas < FLinhas) {
            std::vector<std::optional<std::string>> valores;
            valores.reserve(linha.size());
            for (const TValorGerado& v : linha) valores.push_back(ValorAmostra(v));
            a.Linhas.push_back(std::move(valores));
        }
        if (++feitas % kPassoProgresso == 0 && progresso && !progresso(feitas, total))
            throw EErroPreenchimento("Amostra cancelada em " + a.Tabela + ".");
    }
    a.Total = feitas;
    if (progresso) progresso(feitas, total);
    FTabelas.push_back(std::move(a));
}

void TEscritorAmostra::AtualizarLinhas(const TAtualizacaoPreenchimento& at, IFonteLinhas& fonte,
                                       const TProgressoLinhas& progresso) {
    // The sample is found by table name. When it is absent, the loop still drains the source and
    // reports progress.
    auto tabela = std::find_if(FTabelas.begin(), FTabelas.end(), [&](const auto& t) { return t.Tabela == at.Tabela; });
    // Where each named column is in the sample's rows (SIZE_MAX: not there).
    const auto posicoes = [&](const std::vector<std::string>& nomes) {
        std::vector<size_t> r;
        for (const std::string& n : nomes) {
            const auto c = std::find(tabela->Colunas.begin(), tabela->Colunas.end(), n);
            r.push_back(c == tabela->Colunas.end() ? SIZE_MAX : static_cast<size_t>(c - tabela->Colunas.begin()));
        }
        return r;
    };
    std::vector<size_t> chave, alvo;
    if (tabela != FTabelas.end()) {
        chave = posicoes(at.ColunasChave);
        alvo = posicoes(at.Colunas);
    }
    std::vector<TValorGerado> linha;
    int64_t feitas = 0;
    while (fonte.Proxima(linha)) {
        if (++feitas % kPassoProgresso == 0 && progresso && !progresso(feitas, fonte.Total()))
            throw EErroPreenchimento("Amostra cancelada em " + at.Tabela + ".");
        if (tabela == FTabelas.end()) continue;
        // The row of the sample whose key the UPDATE names, if the sample kept it.
        for (auto& guardada : tabela->Linhas) {
            bool igual = true;
            for (size_t i = 0; i < chave.size() && igual; ++i)
                igual = chave[i] != SIZE_MAX && guardada[chave[i]] == ValorAmostra(linha[i]);
            if (!igual) continue;
            for (size_t i = 0; i < alvo.size(); ++i)
                if (alvo[i] != SIZE_MAX) guardada[alvo[i]] = ValorAmostra(linha[chave.size() + i]);
            break;
        }
    }
}

}  // namespace tessarine
