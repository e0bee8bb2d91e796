#pragma once
// The column type families that steer the SQL literal of a value and the text options
// of the table editor.
#include <string_view>

namespace tessarine {

// Type families, by exact name after ASCII upper-casing (no length or precision is
// stripped: "VARCHAR(50)" belongs to no family).
bool isTextType(std::string_view TipoCampo);      // VARCHAR CHAR TEXT MEMO
bool IsNumericType(std::string_view TipoCampo);   // INT INTEGER SMALLINT BIGINT NUMERIC DECIMAL FLOAT REAL
bool IsIntegerType(std::string_view TipoCampo);   // INT INTEGER SMALLINT BIGINT
bool IsDateTimeType(std::string_view TipoCampo);  // DATE TIME DATETIME TIMESTAMP
bool IsBooleanType(std::string_view TipoCampo);   // BOOLEAN BIT

}  // namespace tessarine
