#include "core/sql/FamiliasTipo.h"

#include <algorithm>
#include <array>

#include "core/base/Texto.h"

namespace tessarine {
namespace {

template <size_t N>
bool NaFamilia(std::string_view tipo, const std::array<std::string_view, N>& nomes) {
    return std::any_of(nomes.begin(), nomes.end(),
                       [&](std::string_view n) { return IgualMaiusculo(tipo, n); });
}

constexpr std::array<std::string_view, 4> kTexto = {"VARCHAR", "CHAR", "TEXT", "MEMO"};
constexpr std::array<std::string_view, 4> kInteiro = {"INT", "INTEGER", "SMALLINT", "BIGINT"};
constexpr std::array<std::string_view, 4> kDecimal = {"NUMERIC", "DECIMAL", "FLOAT", "REAL"};
constexpr std::array<std::string_view, 4> kDataHora = {"DATE", "TIME", "DATETIME", "TIMESTAMP"};
constexpr std::array<std::string_view, 2> kBooleano = {"BOOLEAN", "BIT"};

}  // namespace

bool isTextType(std::string_view TipoCampo) { return NaFamilia(TipoCampo, kTexto); }
bool IsIntegerType(std::string_view TipoCampo) { return NaFamilia(TipoCampo, kInteiro); }
bool IsNumericType(std::string_view TipoCampo) {
    return NaFamilia(TipoCampo, kInteiro) || NaFamilia(TipoCampo, kDecimal);
}
bool IsDateTimeType(std::string_view TipoCampo) { return NaFamilia(TipoCampo, kDataHora); }
bool IsBooleanType(std::string_view TipoCampo) { return NaFamilia(TipoCampo, kBooleano); }

}  // namespace tessarine
