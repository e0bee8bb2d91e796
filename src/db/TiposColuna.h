#pragma once
// Column type names as the servers declare them, reduced to the standard upper-case
// name without length ("character varying(50)" -> VARCHAR, length 50) and to the
// data-type code of the column list.
#include <optional>
#include <string>
#include <string_view>

#include "core/sql/Dialeto.h"

namespace tessarine {

// Data-type codes of the column list (DATA_TYPE), numbered from 0.
enum class TCodigoTipo : int {
    Desconhecido = 0, Booleano = 1, Int8 = 2, Int16 = 3, Int32 = 4, Int64 = 5,
    UInt8 = 6, UInt16 = 7, UInt32 = 8, UInt64 = 9, Single = 10, Double = 11, Extended = 12,
    Moeda = 13, BCD = 14, FmtBCD = 15, DataHora = 16, Hora = 17, Data = 18, DataHoraCarimbo = 19,
    IntervaloCompleto = 20, IntervaloAnoMes = 21, IntervaloDiaSegundo = 22,
    StringAnsi = 23, StringLarga = 24, StringBytes = 25, Blob = 26, Memo = 27, MemoLargo = 28,
    XML = 29, HBlob = 30, HMemo = 31, HMemoLargo = 32, HBFile = 33, RowSetRef = 34,
    CursorRef = 35, RowRef = 36, ArrayRef = 37, ParentRowRef = 38, GUID = 39, Objeto = 40,
};

struct TTipoColuna {
    std::string Nome;                  // standard upper-case name, no length ("" when undeclared)
    TCodigoTipo Codigo = TCodigoTipo::Desconhecido;
    std::optional<int> Tamanho;        // characters or bytes, for character and binary types
    std::optional<int> Precisao;       // digits, for exact numeric types
    std::optional<int> Escala;         // digits after the point, for exact numeric types
};

// A declared type as the server writes it: SQLite's declared type, MySQL's COLUMN_TYPE
// ("int(10) unsigned", "tinyint(1)", "enum('a','b')"), PostgreSQL's format_type
// ("timestamp(3) without time zone", "numeric(10,2)", "integer[]"), Firebird's
// rebuilt declaration ("VARCHAR(50)", "BLOB SUB_TYPE 1").
TTipoColuna NormalizarTipo(std::string_view declarado, TDialetoSQL dialeto);

// ODBC's SQL type code (SQL_VARCHAR = 12, SQL_TYPE_DATE = 91, ...) as Qt's QODBC
// reports it, for the generic metadata of ODBC connections.
TTipoColuna TipoPorCodigoODBC(int codigoSql, int tamanho, int precisao);

}  // namespace tessarine
