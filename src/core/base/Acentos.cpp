#include "core/base/Acentos.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdint>

#include "core/base/Utf8.h"

namespace tessarine {
namespace {

struct TDobra {
    char32_t cp;
    std::string_view ascii;
    bool portugues = false;  // a lower-case accented letter of Portuguese words
};

constexpr bool P = true;

// The accent-folding table, in code point order: the lower-case accented letters of
// Portuguese words, and the letters and symbols that have no decomposition to ASCII but
// a close ASCII form. RemoveAcento folds every other accented letter through its Unicode
// decomposition.
constexpr TDobra kDobras[] = {
    {0x00A0, " "},     {0x00A1, "!"},     {0x00A2, "c"},     {0x00A5, "Y"},     {0x00A6, "|"},
    {0x00A9, "c"},     {0x00AB, "<"},     {0x00AD, "-"},     {0x00AE, "R"},     {0x00B7, "."},
    {0x00BB, ">"},     {0x00BF, "?"},     {0x00C6, "A"},     {0x00D0, "D"},     {0x00D7, "x"},
    {0x00D8, "O"},     {0x00DF, "ss"},    {0x00E0, "a", P},  {0x00E1, "a", P},  {0x00E2, "a", P},
    {0x00E3, "a", P},  {0x00E6, "a"},     {0x00E7, "c", P},  {0x00E9, "e", P},  {0x00EA, "e", P},
    {0x00ED, "i", P},  {0x00F0, "d"},     {0x00F3, "o", P},  {0x00F4, "o", P},  {0x00F5, "o", P},
    {0x00F8, "o"},     {0x00FA, "u", P},  {0x0110, "D"},     {0x0111, "d"},     {0x0126, "H"},
    {0x0127, "h"},     {0x0131, "i"},     {0x0141, "L"},     {0x0142, "l"},     {0x0152, "OE"},
    {0x0153, "oe"},    {0x0192, "f"},     {0x02B9, "'"},     {0x02BA, "\""},    {0x02BC, "'"},
    {0x02C6, "^"},     {0x02C8, "'"},     {0x02CB, "`"},     {0x02CD, "_"},     {0x02DC, "~"},
    {0x2010, "-"},     {0x2011, "-"},     {0x2012, "-"},     {0x2013, "-"},     {0x2014, "-"},
    {0x2015, "-"},     {0x2018, "'"},     {0x2019, "'"},     {0x201A, ","},     {0x201C, "\""},
    {0x201D, "\""},    {0x201E, "\""},    {0x2022, "."},     {0x2026, "..."},   {0x2032, "'"},
    {0x2033, "\""},    {0x2039, "<"},     {0x203A, ">"},     {0x2044, "/"},     {0x2212, "-"},
    {0x2215, "/"},     {0x2216, "\\"},    {0x2217, "*"},     {0x2223, "|"},     {0x2236, ":"},
    {0x223C, "~"},
};
static_assert(std::is_sorted(std::begin(kDobras), std::end(kDobras),
                             [](const TDobra& a, const TDobra& b) { return a.cp < b.cp; }),
              "kDobras is searched by code point");

// The table row of a code point, or nullptr.
const TDobra* Dobra(char32_t cp) {
    const auto it = std::lower_bound(std::begin(kDobras), std::end(kDobras), cp,
                                     [](const TDobra& d, char32_t c) { return d.cp < c; });
    return it != std::end(kDobras) && it->cp == cp ? it : nullptr;
}

std::string_view Aproximacao(char32_t cp) {
    const TDobra* d = Dobra(cp);
    return d ? d->ascii : std::string_view();
}

void AcrescentarASCII(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
        return;
    }
    const std::string_view a = Aproximacao(cp);
    if (!a.empty()) {
        out.append(a);
        return;
    }
    // Compatibility decomposition with the marks stripped: letters lose their accents,
    // ligatures, full-width forms and superscripts become their plain letters.
    utf8proc_int32_t partes[32];
    utf8proc_int32_t limite = 0;
    const utf8proc_ssize_t n = utf8proc_decompose_char(
        static_cast<utf8proc_int32_t>(cp), partes, 32,
        static_cast<utf8proc_option_t>(UTF8PROC_DECOMPOSE | UTF8PROC_COMPAT | UTF8PROC_STRIPMARK),
        &limite);
    if (n < 0 || n > 32) {
        out.push_back('?');
        return;
    }
    if (n == 1 && partes[0] == static_cast<utf8proc_int32_t>(cp)) {  // no decomposition
        out.push_back('?');
        return;
    }
    // One "?" for the whole character when any part of it has no ASCII form.
    const size_t antes = out.size();
    for (utf8proc_ssize_t i = 0; i < n; ++i) {
        const auto p = static_cast<char32_t>(partes[i]);
        if (p < 0x80) {
            out.push_back(static_cast<char>(p));
            continue;
        }
        const std::string_view b = Aproximacao(p);
        if (b.empty()) {
            out.resize(antes);
            out.push_back('?');
            return;
        }
        out.append(b);
    }
}

}  // namespace

std::string RemoveAcento(std::string_view AText) {
    std::string out;
    out.reserve(AText.size());
    PercorrerUTF8(AText, [&](int32_t cp, std::string_view) {
        if (cp < 0) out.push_back('?');
        else AcrescentarASCII(out, static_cast<char32_t>(cp));
    });
    return out;
}

std::string DobrarLetrasPortugues(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    PercorrerUTF8(s, [&](int32_t cp, std::string_view bytes) {
        const TDobra* d = cp >= 0x80 ? Dobra(static_cast<char32_t>(cp)) : nullptr;
        if (d && d->portugues) out.append(d->ascii);
        else out.append(bytes);
    });
    return out;
}

}  // namespace tessarine
