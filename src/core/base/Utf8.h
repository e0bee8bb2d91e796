#pragma once
// The one walk over UTF-8 text, code point by code point, and its way back.
#include <cstdint>
#include <string>
#include <string_view>

#include <utf8proc.h>

namespace tessarine {

// Calls f(cp, bytes) for every code point of s, in order; bytes is its encoding in s.
// A byte that does not start a valid sequence (stray continuation byte, truncated,
// overlong or surrogate sequence, 0xF8..0xFF) gives cp = -1 for that byte alone, and the
// walk goes on at the next byte.
template <class F>
void PercorrerUTF8(std::string_view s, F&& f) {
    const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(s.data());
    auto left = static_cast<utf8proc_ssize_t>(s.size());
    while (left > 0) {
        int32_t cp = *p;
        utf8proc_ssize_t n = 1;
        if (*p >= 0x80) {
            utf8proc_int32_t u = 0;
            n = utf8proc_iterate(p, left, &u);
            if (n <= 0) {
                n = 1;
                u = -1;
            }
            cp = u;
        }
        f(cp, std::string_view(reinterpret_cast<const char*>(p), static_cast<size_t>(n)));
        p += n;
        left -= n;
    }
}

// Appends the UTF-8 encoding of the code point cp.
inline void AcrescentarUTF8(std::string& out, char32_t cp) {
    utf8proc_uint8_t buf[4];
    const auto n = utf8proc_encode_char(static_cast<utf8proc_int32_t>(cp), buf);
    out.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(n));
}

}  // namespace tessarine
