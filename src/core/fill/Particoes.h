#pragma once
// The values a partitioned table takes in its partition key: each row must reach a
// partition (a RANGE partition's FROM..TO, a LIST partition's values, any value for HASH,
// anything for a DEFAULT partition), or the server refuses it ("no partition of relation
// ... found for row"). The fill draws each row's partition and brings the key columns
// into that partition's bounds, keeping the values that already fall inside.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/fill/Esquema.h"
#include "core/model/DataFakeModel.h"
#include "core/sql/LinhasGeradas.h"

namespace tessarine {

class TValoresParticao {
public:
    // The row's layout: the columns' names and type names (TDestinoCarga). Only the first
    // `editaveis` columns are adjusted (the generator's); a key column beyond them or
    // missing, or a key on an expression, leaves its level to the server. `modelo`'s
    // NaoAntesDe links tell which dates move with a key column's date.
    TValoresParticao(const TTabelaEsquema& tabela, const std::vector<std::string>& colunas,
                     const std::vector<std::string>& tipos, size_t editaveis, const TTabelaFake* modelo = nullptr);
    ~TValoresParticao();
    TValoresParticao(const TValoresParticao&) = delete;
    TValoresParticao& operator=(const TValoresParticao&) = delete;

    // Whether the table is partitioned and some level's key can be adjusted.
    bool Ativo() const;
    // How many partitions take rows (leaves of the tree); 0 for a partitioned table with
    // none, whose rows the server refuses all.
    size_t Folhas() const;
    // Whether the server sends the row to some partition (a level left to the server
    // counts as taking it).
    bool Aceita(const std::vector<TValorGerado>& linha) const;
    // Row `r`: a partition drawn from (seed, table, r), the key's values brought into it;
    // dates linked to a key date by NaoAntesDe move by the same amount.
    void Ajustar(int64_t r, std::vector<TValorGerado>& linha) const;

    struct TNivel;

private:
    std::unique_ptr<TNivel> FRaiz;
    std::vector<std::vector<size_t>> FFolhas;  // the path of child indices to each leaf
    std::vector<std::string> FTipos;
    std::vector<std::vector<size_t>> FLigadas;  // by position: positions of dates moving with it
    uint64_t FChave = 0;
    bool FAtivo = false;
};

}  // namespace tessarine
