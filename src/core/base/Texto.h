#pragma once
// Text helpers for UTF-8 strings.
#include <string>
#include <string_view>

namespace tessarine {

// ASCII-only case conversion: only a..z / A..Z change; accented letters stay.
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
// Whether s, ASCII upper-cased, equals the upper-case name `maiusculo` ("int" ~ "INT").
bool IgualMaiusculo(std::string_view s, std::string_view maiusculo);
// Full Unicode case conversion: accented letters change too.
std::string AnsiUpperCase(std::string_view s);
std::string AnsiLowerCase(std::string_view s);
// Every occurrence of `from` replaced by `to`.
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to);
// Leading and trailing blanks and control characters removed.
std::string Trim(std::string_view s);
// Number of Unicode code points.
size_t Utf8Length(std::string_view s);
// The code points [start, start + count) (0-based); clamps at the end.
std::string Utf8Copy(std::string_view s, size_t start, size_t count);
bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);

}  // namespace tessarine
