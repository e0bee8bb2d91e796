#include "core/base/Texto.h"

#include <utf8proc.h>

#include "core/base/Utf8.h"

namespace tessarine {
namespace {

template <class Map>
std::string MapCodePoints(std::string_view s, Map map) {
    std::string out;
    out.reserve(s.size() + 4);
    PercorrerUTF8(s, [&](int32_t cp, std::string_view bytes) {
        if (cp < 0) out.append(bytes);  // invalid byte: kept as it is
        else if (cp < 0x80) out.push_back(static_cast<char>(map(cp)));
        else AcrescentarUTF8(out, static_cast<char32_t>(map(cp)));
    });
    return out;
}

}  // namespace

std::string UpperCase(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return out;
}

std::string LowerCase(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

bool IgualMaiusculo(std::string_view s, std::string_view maiusculo) {
    if (s.size() != maiusculo.size()) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        if (c != maiusculo[i]) return false;
    }
    return true;
}

std::string AnsiUpperCase(std::string_view s) {
    return MapCodePoints(s, [](utf8proc_int32_t c) { return utf8proc_toupper(c); });
}

std::string AnsiLowerCase(std::string_view s) {
    return MapCodePoints(s, [](utf8proc_int32_t c) { return utf8proc_tolower(c); });
}

std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(s);
    std::string out;
    out.reserve(s.size());
    size_t pos = 0;
    while (true) {
        const size_t hit = s.find(from, pos);
        if (hit == std::string_view::npos) break;
        out.append(s.substr(pos, hit - pos));
        out.append(to);
        pos = hit + from.size();
    }
    out.append(s.substr(pos));
    return out;
}

std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    return std::string(s.substr(b, e - b));
}

size_t Utf8Length(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string Utf8Copy(std::string_view s, size_t start, size_t count) {
    size_t pos = 0, cp = 0;
    while (pos < s.size() && cp < start) {
        ++pos;
        while (pos < s.size() && (static_cast<unsigned char>(s[pos]) & 0xC0) == 0x80) ++pos;
        ++cp;
    }
    size_t end = pos, taken = 0;
    while (end < s.size() && taken < count) {
        ++end;
        while (end < s.size() && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) ++end;
        ++taken;
    }
    return std::string(s.substr(pos, end - pos));
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

}  // namespace tessarine
