#pragma once
// Generated rows as typed values, for the paths that do not go through SQL text: direct
// loading into a server, CSV and JSON Lines. A value's kind and text follow the column's
// type family exactly as the SQL literal of the same value would, so that loading rows
// directly and running the INSERT script of the same seed leave identical tables.
#include <cstdint>
#include <string>
#include <vector>

namespace tessarine {

enum class TTipoValor {
    Nulo,      // SQL NULL
    Texto,     // Texto: the UTF-8 text itself, nothing escaped
    Inteiro,   // Texto: a 64-bit integer in decimal ("-42")
    Decimal,   // Texto: decimal with "." as separator ("12.5", "3.0")
    Data,      // Texto: "YYYY-MM-DD"
    Hora,      // Texto: "HH:MM:SS"
    DataHora,  // Texto: "YYYY-MM-DD HH:MM:SS"
    Booleano,  // Texto: "1" or "0"
};

struct TValorGerado {
    TTipoValor Tipo = TTipoValor::Nulo;
    std::string Texto;
};

// One loading target: the table and its columns as the server names them (unquoted),
// with each column's type name as the metadata gives it ("VARCHAR", "BOOLEAN", "BIT").
struct TDestinoCarga {
    std::string Tabela;
    std::vector<std::string> Colunas;
    std::vector<std::string> TiposColunas;
};

// Rows Primeira..Ultima (from 1) of a run; empty when Ultima < Primeira.
struct TIntervaloLinhas {
    int64_t Primeira = 1;
    int64_t Ultima = 0;
};
// Part `parte` of `partes` of an n-row run: rows floor((parte-1)*n/partes)+1 to
// floor(parte*n/partes), so that the parts together are exactly the run's rows.
inline TIntervaloLinhas ParteDoTotal(int64_t n, int64_t parte, int64_t partes) {
    const auto limite = [&](int64_t k) {
        return static_cast<int64_t>((static_cast<__int128>(k) * n) / partes);
    };
    return {limite(parte - 1) + 1, limite(parte)};
}

// A source of rows, read once from first to last.
class IFonteLinhas {
public:
    virtual ~IFonteLinhas() = default;
    // Number of rows this source will give (for progress); -1 when unknown.
    virtual int64_t Total() const = 0;
    // Fills `linha` (one value per column of the target) with the next row; false at
    // the end. May throw with a Portuguese message.
    virtual bool Proxima(std::vector<TValorGerado>& linha) = 0;
};

}  // namespace tessarine
