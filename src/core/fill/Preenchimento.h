#pragma once
// The whole-database fill: every table of a project in foreign-key order, each row's
// keys taken from its parents' rows (of this run or already there), unique keys kept
// distinct, cycles closed by UPDATE, identity sequences advanced. The engine reads the
// database through ILeitorPreenchimento and writes through IEscritorPreenchimento: the
// db layer implements both on a connection (one transaction, the bulk loaders), and
// TEscritorScript writes one SQL script instead.
//
// Under a seed every value is a function of (seed, table, column, row): the same seed,
// project and database state give the same rows. Without one, a seed is drawn and
// reported, so that any run can be repeated. The process-wide generator is put back as
// it was after each call. Callable from a worker thread; progress and cancel go through
// the callbacks.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fill/Esquema.h"
#include "core/fill/Ordem.h"
#include "core/fill/Projeto.h"
#include "core/sql/GeradorSQL.h"
#include "core/sql/LinhasGeradas.h"

namespace tessarine {

// What the fill reads before writing: the rows already in the tables.
class ILeitorPreenchimento : public IFonteReferencias {
public:
    // The values of `colunas` in every row of the table where none of them is NULL, in
    // the canonical text of TTipoValor (see ValorCanonico).
    virtual std::vector<std::vector<std::string>> LinhasExistentes(const std::string& tabela,
                                                                   const std::vector<std::string>& colunas) = 0;
    // The largest value of a numeric column; nullopt for an empty table.
    virtual std::optional<int64_t> MaiorValor(const std::string& tabela, const std::string& coluna) = 0;

    // One column of LinhasExistentes.
    std::vector<std::string> ValoresExistentes(const std::string& tabela, const std::string& coluna) override;
};

// One table's rows to write.
struct TCargaPreenchimento {
    TDestinoCarga Destino;
    // Explicit values go into an identity column (SQL Server: SET IDENTITY_INSERT ON
    // around the rows).
    bool IdentidadeExplicita = false;
    // ... into an identity the server generates ALWAYS (PostgreSQL: INSERT ...
    // OVERRIDING SYSTEM VALUE; COPY writes them as they are).
    bool SobreporIdentidade = false;
};

// Keys of a cycle set after every row exists: for each row of the source, the key
// columns' values (the row to change) followed by the new values.
struct TAtualizacaoPreenchimento {
    std::string Tabela;
    std::vector<std::string> ColunasChave, TiposChave;
    std::vector<std::string> Colunas, Tipos;
};

// A key that does not accept NULL written with its values before its parent's rows
// exist (a cycle no order can fill): the server checks it only at the end of the fill.
struct TChaveNoFim {
    std::string Tabela;
    TChaveEstrangeira Chave;
};

// Whether `dialeto`'s server can check `fk` only at the end of the fill: SQLite (deferred
// foreign keys), MySQL/MariaDB (key checks off while writing, the rows checked after),
// PostgreSQL for a DEFERRABLE key, any engine for a key it does not declare.
bool PodeVerificarNoFim(TDialetoSQL dialeto, const TChaveEstrangeira& fk);

// Rows handed to the database so far and how many there are; false cancels.
using TProgressoLinhas = std::function<bool(int64_t feitas, int64_t total)>;

// Where a fill writes. Every call may throw; the caller then undoes everything.
class IEscritorPreenchimento {
public:
    virtual ~IEscritorPreenchimento() = default;
    virtual void CarregarTabela(const TCargaPreenchimento& carga, IFonteLinhas& fonte, const TProgressoLinhas& progresso) = 0;
    virtual void AtualizarLinhas(const TAtualizacaoPreenchimento& atualizacao, IFonteLinhas& fonte,
                                 const TProgressoLinhas& progresso) = 0;
    // Explicit values were written into `coluna`, which `sequencia` (the server's name,
    // TTabelaEsquema::Sequencias) feeds: the next value drawn must come after the
    // column's largest.
    virtual void AvancarSequencia(const std::string& tabela, const std::string& coluna, const std::string& sequencia) = 0;
    // Before the first row when the fill has TChaveNoFim: the server is to check those
    // keys only at the end. After the last row (and the UPDATEs), the keys are checked
    // (a row without its parent throws) and the server checks as before.
    virtual void AdiarVerificacao(const std::vector<TChaveNoFim>& chaves) = 0;
    virtual void ConcluirVerificacao(const std::vector<TChaveNoFim>& chaves) = 0;
};

// Planejamento: rows drawn ahead while planning (keys other rows point to, unique keys).
// Gravacao: every row is written and the database commits the transaction (reported by
// whoever commits, only when TOpcoesPreenchimento::InformarGravacao asks for it; Tabela
// empty, Indice = Tabelas, no rows).
enum class TEtapaPreenchimento { Carga, Atualizacao, Sequencias, Planejamento, Gravacao };

struct TAndamentoPreenchimento {
    TEtapaPreenchimento Etapa = TEtapaPreenchimento::Carga;
    std::string Tabela;
    size_t Indice = 0;   // the table's position in the order, from 0
    size_t Tabelas = 0;  // how many tables the order has
    int64_t Feitas = 0;  // rows of this step handed over so far
    int64_t Linhas = 0;  // rows of this step
};
// Called at the start of each step, every few thousand rows and at its end; false
// cancels (EErroPreenchimento "cancelado").
using TProgressoPreenchimento = std::function<bool(const TAndamentoPreenchimento&)>;

struct TOpcoesPreenchimento {
    int64_t LinhasPorTabela = 100;        // where the project gives no count
    std::optional<uint64_t> Semente;      // overrides the project's
    // Only these tables and the parents they need (TabelasComPais); empty: every table
    // of the project. Tables needed that the project lacks are inferred.
    std::vector<std::string> Tabelas;
    // The progress hears of the commit as its own step (TEtapaPreenchimento::Gravacao);
    // false from it then still cancels, before the commit starts.
    bool InformarGravacao = false;
    // Part `Parte` of `Partes` (from 1): only that share of every table's rows is written
    // (rows (Parte-1)*L/Partes+1 .. Parte*L/Partes of its L), each exactly as the whole
    // run writes it under the same seed and starting database, so the parts' union is
    // the whole run. Keys checked only at the end (a cycle of NOT NULL keys) cannot be
    // split: an error.
    int64_t Parte = 1, Partes = 1;
};

struct TResultadoPreenchimento {
    uint64_t Semente = 0;
    std::vector<std::pair<std::string, int64_t>> Linhas;  // rows written per table, in order
    int64_t LinhasAtualizadas = 0;                         // rows changed by UPDATE (cycles)
    std::vector<std::string> SequenciasAvancadas;          // "tabela.coluna"
};

class TPreenchimento {
public:
    // The project's records are copied: the project may change afterwards.
    TPreenchimento(const TEsquema& esquema, const TProjetoPreenchimento& projeto, TDialetoSQL dialeto,
                   TOpcoesPreenchimento opcoes = {});
    ~TPreenchimento();
    TPreenchimento(const TPreenchimento&) = delete;
    TPreenchimento& operator=(const TPreenchimento&) = delete;

    // Decides everything before a row is written: the tables and their order, the row
    // counts, where each key's values come from, the counters' starts (after the
    // largest value present), and the values of every unique column. Every reason the
    // fill cannot succeed is an EErroPreenchimento (or std::runtime_error from a source)
    // here, naming the table and column: a cycle of NOT NULL keys, a unique column whose
    // source has too few values, a NOT NULL column without a source or with NULLs asked
    // for, a parent without rows, a counter past its column's range. `leitor` may be
    // null (no database: nothing exists yet). `progresso` hears of the rows drawn ahead
    // (TEtapaPreenchimento::Planejamento); false from it cancels.
    void Planejar(ILeitorPreenchimento* leitor, const TProgressoPreenchimento& progresso = {});

    // Writes every table in order, then the cycles' UPDATEs, then advances the
    // sequences. Planejar first.
    TResultadoPreenchimento Executar(IEscritorPreenchimento& escritor, const TProgressoPreenchimento& progresso = {});

    // After Planejar: the tables in writing order and their row counts.
    std::vector<std::pair<std::string, int64_t>> Plano() const;
    uint64_t Semente() const;

    struct TTabela;  // the plan of one table (internal)

private:
    class TFonteTabela;
    class TFonteAtualizacao;
    struct TDados;
    std::unique_ptr<TDados> F;
};

// Writes the fill as one SQL script in the dialect: the header of the dialect, the
// INSERTs of every table in order, the UPDATEs of the cycles and the statements that
// advance the sequences. Lines end in CR LF; the text goes out in chunks.
class TEscritorScript : public IEscritorPreenchimento {
public:
    TEscritorScript(TDialetoSQL dialeto, std::function<void(std::string_view)> saida, bool cabecalho = true);
    void CarregarTabela(const TCargaPreenchimento& carga, IFonteLinhas& fonte, const TProgressoLinhas& progresso) override;
    void AtualizarLinhas(const TAtualizacaoPreenchimento& atualizacao, IFonteLinhas& fonte,
                         const TProgressoLinhas& progresso) override;
    void AvancarSequencia(const std::string& tabela, const std::string& coluna, const std::string& sequencia) override;
    void AdiarVerificacao(const std::vector<TChaveNoFim>& chaves) override;
    void ConcluirVerificacao(const std::vector<TChaveNoFim>& chaves) override;
    int64_t Comandos() const { return FComandos; }

private:
    void Cabecalho();
    std::string Nome(const std::string& n) const;
    TDialetoSQL FDialeto;
    std::function<void(std::string_view)> FSaida;
    bool FCabecalho;
    int64_t FComandos = 0;
};

// The first rows of each table as the fill writes them, written nowhere: run with the
// seed of a later Executar (and the database as it is then), they are that run's first
// rows. Every row is still drawn, since a parent's rows decide its children's keys; only
// the first `linhas` of each table are kept, with the cycles' UPDATEs applied to them.
struct TAmostraTabela {
    std::string Tabela;
    std::vector<std::string> Colunas;                          // as the server names them
    std::vector<std::string> Tipos;                            // each column's type name
    std::vector<std::vector<std::optional<std::string>>> Linhas;  // nullopt: NULL
    int64_t Total = 0;                                         // rows the table gets
};

class TEscritorAmostra : public IEscritorPreenchimento {
public:
    explicit TEscritorAmostra(int64_t linhas) : FLinhas(linhas) {}
    void CarregarTabela(const TCargaPreenchimento& carga, IFonteLinhas& fonte, const TProgressoLinhas& progresso) override;
    void AtualizarLinhas(const TAtualizacaoPreenchimento& atualizacao, IFonteLinhas& fonte,
                         const TProgressoLinhas& progresso) override;
    void AvancarSequencia(const std::string&, const std::string&, const std::string&) override {}
    void AdiarVerificacao(const std::vector<TChaveNoFim>&) override {}
    void ConcluirVerificacao(const std::vector<TChaveNoFim>&) override {}
    // The tables in writing order.
    const std::vector<TAmostraTabela>& Tabelas() const { return FTabelas; }
    std::vector<TAmostraTabela> Retirar() { return std::move(FTabelas); }

private:
    int64_t FLinhas;
    std::vector<TAmostraTabela> FTabelas;
};

}  // namespace tessarine
