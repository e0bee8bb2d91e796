#pragma once
// Generated rows as CSV (RFC 4180) and JSON Lines, for engines that read files rather
// than SQL: bulk loaders, DuckDB, Spark.
#include <string>
#include <vector>

#include "core/sql/LinhasGeradas.h"

namespace tessarine {

// CSV: fields separated by ",", lines ended by CR LF, UTF-8. A field is enclosed in
// double quotes when it holds a comma, a quote, CR or LF, or when it is the empty text
// (so that "" is an empty text and a bare empty field is NULL); quotes inside are doubled.
void AcrescentarCabecalhoCSV(std::string& saida, const std::vector<std::string>& colunas);
void AcrescentarLinhaCSV(std::string& saida, const std::vector<TValorGerado>& linha);

// JSON Lines: one object per row, members in column order, ended by LF. Integers and
// decimals are JSON numbers, Booleans true/false, NULL null, dates and times ISO 8601
// texts ("2024-12-25", "13:05:09", "2024-12-25T13:05:09"), everything else a JSON string.
void AcrescentarLinhaJSON(std::string& saida, const std::vector<std::string>& colunas,
                          const std::vector<TValorGerado>& linha);
// The same with the members' names written once for every row: ChavesJSON gives, per
// column, what comes before its value ("{\"id\":", ",\"nome\":").
std::vector<std::string> ChavesJSON(const std::vector<std::string>& colunas);
void AcrescentarLinhaJSONComChaves(std::string& saida, const std::vector<std::string>& chaves,
                                   const std::vector<TValorGerado>& linha);

}  // namespace tessarine
