#pragma once
// Accent folding: letters to their base letters, typographic symbols to their nearest
// ASCII form. Every fold of the code base reads the one table behind these functions.
#include <string>
#include <string_view>

namespace tessarine {

// The text in 7-bit ASCII: accented letters become their base letters (Ação -> Acao),
// a few symbols their nearest ASCII form (curly quotes, dashes, ellipsis, no-break
// space, ...), combining marks are dropped, and everything else becomes "?".
std::string RemoveAcento(std::string_view AText);

// The lower-case accented letters of Portuguese words (á à â ã é ê í ó ô õ ú ç) replaced
// by their base letters; everything else, broken UTF-8 included, kept as it is.
std::string DobrarLetrasPortugues(std::string_view s);

}  // namespace tessarine
