#include "core/base/Conversoes.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace tessarine {
namespace {

TFormatSettings g_settings;

// Decimal digits and exponent of |x| with `sig` significant digits (x != 0, finite).
// The value is d1.d2d3... * 10^exp.
void DecimalDigits(double x, int sig, std::string& digits, int& exp) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, sig - 1);
    digits.clear();
    const char* p = buf;
    for (; p != res.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits.push_back(*p);
    exp = 0;
    if (p != res.ptr) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), res.ptr, exp);
}

// Appends `value` (>= 0) with at least `width` digits, zero-padded.
void AppendPadded(std::string& out, int64_t value, int width) {
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    for (int n = static_cast<int>(res.ptr - buf); n < width; ++n) out.push_back('0');
    out.append(buf, res.ptr);
}

constexpr const char* kMesesCurtos[] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                         "jul", "ago", "set", "out", "nov", "dez"};
constexpr const char* kMesesLongos[] = {"janeiro", "fevereiro", "março",    "abril",
                                         "maio",    "junho",     "julho",    "agosto",
                                         "setembro", "outubro",  "novembro", "dezembro"};
constexpr const char* kDiasCurtos[] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
constexpr const char* kDiasLongos[] = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                        "quinta-feira", "sexta-feira",   "sábado"};

}  // namespace

std::string EscreverRealComPonto(double x, char tipo, int casas) {
    if (std::isnan(x)) return "nan";
    if (std::isinf(x)) return x < 0 ? "-inf" : "inf";
    const std::chars_format f = tipo == 'e' ? std::chars_format::scientific
                                : tipo == 'g' ? std::chars_format::general
                                              : std::chars_format::fixed;
    casas = std::clamp(casas, 0, 1100);
    std::string r(static_cast<size_t>(casas) + 330, '\0');
    const auto res = std::to_chars(r.data(), r.data() + r.size(), x, f, casas);
    r.resize(static_cast<size_t>(res.ptr - r.data()));
    return r;
}

const TFormatSettings& FormatSettings() { return g_settings; }
void SetFormatSettings(const TFormatSettings& settings) { g_settings = settings; }

std::string IntToStr(int64_t n) { return std::to_string(n); }

std::string FloatToStr(double x) {
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
    if (x == 0) return "0";
    std::string digits;
    int exp = 0;
    DecimalDigits(x, 15, digits, exp);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out;
    if (x < 0) out.push_back('-');
    const char sep = g_settings.DecimalSeparator;
    if (std::fabs(x) < 0.00001 || exp >= 15) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back(sep);
            out.append(digits, 1, std::string::npos);
        }
        out += 'E';
        out += std::to_string(exp);
        return out;
    }
    if (exp >= 0) {
        const size_t intLen = static_cast<size_t>(exp) + 1;
        if (digits.size() <= intLen) {
            out += digits;
            out.append(intLen - digits.size(), '0');
        } else {
            out.append(digits, 0, intLen);
            out.push_back(sep);
            out.append(digits, intLen, std::string::npos);
        }
    } else {
        out += '0';
        out.push_back(sep);
        out.append(static_cast<size_t>(-exp - 1), '0');
        out += digits;
    }
    return out;
}

std::string CurrToStr(double x) {
    const double scaled = std::nearbyint(x * 10000.0);
    return FloatToStr(scaled / 10000.0);
}

std::string FormatFloat(std::string_view pattern, double x) {
    // Only the first section of a ";"-separated picture is used.
    const size_t semi = pattern.find(';');
    if (semi != std::string_view::npos) pattern = pattern.substr(0, semi);

    std::string prefix, suffix;
    int intZeros = 0, decZeros = 0, decTotal = 0;
    bool seenDigit = false, seenPoint = false, grouping = false, firstZeroSeen = false;
    int intPlaceholders = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '"' || c == '\'') {
            const size_t end = pattern.find(c, i + 1);
            const std::string_view lit = pattern.substr(i + 1, (end == std::string_view::npos ? pattern.size() : end) - i - 1);
            (seenDigit ? suffix : prefix) += lit;
            i = end == std::string_view::npos ? pattern.size() : end;
        } else if (c == '0' || c == '#') {
            seenDigit = true;
            if (seenPoint) {
                ++decTotal;
                if (c == '0') decZeros = decTotal;
            } else {
                ++intPlaceholders;
                if (c == '0') firstZeroSeen = true;
                if (firstZeroSeen) ++intZeros;
            }
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            seenDigit = true;
        } else if (c == ',') {
            grouping = true;
        } else {
            (seenDigit ? suffix : prefix) += c;
        }
    }
    (void)intPlaceholders;
    if (std::isnan(x) || std::isinf(x)) return FloatToStr(x);

    // Digits of |x| rounded half away from zero to decTotal decimals.
    std::string intPart = "0", fracPart(static_cast<size_t>(decTotal), '0');
    if (x != 0) {
        std::string digits;
        int exp = 0;
        DecimalDigits(x, 17, digits, exp);
        // Place digits on a fixed grid: integer digits then decTotal decimals.
        std::string grid;
        int pointPos;  // number of integer digits in grid
        if (exp >= 0) {
            grid = digits;
            if (grid.size() < static_cast<size_t>(exp) + 1) grid.append(static_cast<size_t>(exp) + 1 - grid.size(), '0');
            pointPos = exp + 1;
        } else {
            grid = std::string(static_cast<size_t>(-exp), '0') + digits;
            pointPos = 1;
        }
        // grid now is digits with the decimal point after pointPos characters
        // (for exp < 0 the leading "0" is the integer digit).
        const size_t keep = static_cast<size_t>(pointPos + decTotal);
        bool roundUp = grid.size() > keep && grid[keep] >= '5';
        if (grid.size() > keep) grid.resize(keep);
        if (grid.size() < keep) grid.append(keep - grid.size(), '0');
        if (roundUp) {
            int i = static_cast<int>(grid.size()) - 1;
            while (i >= 0) {
                if (grid[static_cast<size_t>(i)] == '9') {
                    grid[static_cast<size_t>(i)] = '0';
                    --i;
                } else {
                    ++grid[static_cast<size_t>(i)];
                    break;
                }
            }
            if (i < 0) {
                grid.insert(0, "1");
                ++pointPos;
            }
        }
        intPart = grid.substr(0, static_cast<size_t>(pointPos));
        fracPart = grid.substr(static_cast<size_t>(pointPos));
    }
    size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? std::string() : intPart.substr(nz);
    if (static_cast<int>(intPart.size()) < intZeros) intPart.insert(0, static_cast<size_t>(intZeros) - intPart.size(), '0');
    while (static_cast<int>(fracPart.size()) > decZeros && !fracPart.empty() && fracPart.back() == '0') fracPart.pop_back();

    const bool isZero = intPart.find_first_not_of('0') == std::string::npos &&
                        fracPart.find_first_not_of('0') == std::string::npos;
    if (grouping && intPart.size() > 3) {
        std::string grouped;
        const size_t n = intPart.size();
        for (size_t i = 0; i < n; ++i) {
            grouped.push_back(intPart[i]);
            const size_t rest = n - i - 1;
            if (rest > 0 && rest % 3 == 0) grouped.push_back(g_settings.ThousandSeparator);
        }
        intPart = grouped;
    }
    std::string out = prefix;
    if (x < 0 && !isZero) out.push_back('-');
    out += intPart;
    if (!fracPart.empty()) {
        out.push_back(g_settings.DecimalSeparator);
        out += fracPart;
    }
    out += suffix;
    return out;
}

std::string FormatDateTime(std::string_view pattern, TDateTime d) {
    int year, month, day, hour, min, sec, msec;
    DecodeDate(d, year, month, day);
    DecodeTime(d, hour, min, sec, msec);
    std::string out;
    out.reserve(pattern.size() + 8);
    bool afterHour = false;
    size_t i = 0;
    const size_t n = pattern.size();
    auto run = [&](char c) {
        size_t k = i;
        while (k < n && (pattern[k] | 0x20) == c) ++k;
        const size_t count = k - i;
        i = k;
        return count;
    };
    while (i < n) {
        const char c = pattern[i];
        const char lc = static_cast<char>(c | 0x20);
        if (c == '"' || c == '\'') {
            const size_t end = pattern.find(c, i + 1);
            const size_t stop = end == std::string_view::npos ? n : end;
            out.append(pattern.substr(i + 1, stop - i - 1));
            i = stop == n ? n : stop + 1;
            continue;
        }
        if (c >= 'A' && c <= 'z') {
            switch (lc) {
                case 'y': {
                    const size_t cnt = run('y');
                    if (cnt <= 2) AppendPadded(out, year % 100, 2);
                    else AppendPadded(out, year, 4);
                    afterHour = false;
                    continue;
                }
                case 'm': {
                    const size_t cnt = run('m');
                    if (afterHour && cnt <= 2) {
                        AppendPadded(out, min, cnt == 2 ? 2 : 1);
                    } else if (cnt == 1) {
                        AppendPadded(out, month, 1);
                    } else if (cnt == 2) {
                        AppendPadded(out, month, 2);
                    } else if (cnt == 3) {
                        out += kMesesCurtos[month - 1];
                    } else {
                        out += kMesesLongos[month - 1];
                    }
                    afterHour = false;
                    continue;
                }
                case 'd': {
                    const size_t cnt = run('d');
                    const int dow = DayOfWeek(d) - 1;
                    if (cnt == 1) AppendPadded(out, day, 1);
                    else if (cnt == 2) AppendPadded(out, day, 2);
                    else if (cnt == 3) out += kDiasCurtos[dow];
                    else if (cnt == 4) out += kDiasLongos[dow];
                    else out += DateToStr(d);
                    afterHour = false;
                    continue;
                }
                case 'h': {
                    const size_t cnt = run('h');
                    AppendPadded(out, hour, cnt >= 2 ? 2 : 1);
                    afterHour = true;
                    continue;
                }
                case 'n': {
                    const size_t cnt = run('n');
                    AppendPadded(out, min, cnt >= 2 ? 2 : 1);
                    afterHour = false;
                    continue;
                }
                case 's': {
                    const size_t cnt = run('s');
                    AppendPadded(out, sec, cnt >= 2 ? 2 : 1);
                    afterHour = false;
                    continue;
                }
                case 'z': {
                    const size_t cnt = run('z');
                    AppendPadded(out, msec, cnt >= 3 ? 3 : 1);
                    afterHour = false;
                    continue;
                }
                case 'c': {
                    ++i;
                    out += DateTimeToStr(d);
                    continue;
                }
                default:
                    break;
            }
        }
        if (c == '/') out.push_back(g_settings.DateSeparator);
        else if (c == ':') out.push_back(g_settings.TimeSeparator);
        else out.push_back(c);
        ++i;
    }
    return out;
}

std::string DateToStr(TDateTime d) { return FormatDateTime(g_settings.ShortDateFormat, d); }
std::string TimeToStr(TDateTime d) { return FormatDateTime(g_settings.LongTimeFormat, d); }

std::string DateTimeToStr(TDateTime d) {
    int h, m, s, ms;
    DecodeTime(d, h, m, s, ms);
    std::string out = DateToStr(d);
    if (h != 0 || m != 0 || s != 0 || ms != 0) {
        out.push_back(' ');
        out += TimeToStr(d);
    }
    return out;
}

std::string BoolToStr(bool b) { return b ? "True" : "False"; }

std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    auto it = args.begin();
    auto bad = [&]() {
        return std::invalid_argument("Formato '" + std::string(pattern) +
                                     "' inválido ou incompatível com o argumento");
    };
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '%') {
            out.push_back(c);
            continue;
        }
        if (++i >= pattern.size()) throw bad();
        if (pattern[i] == '%') {
            out.push_back('%');
            continue;
        }
        bool left = false, zero = false;
        for (; i < pattern.size() && (pattern[i] == '-' || pattern[i] == '0'); ++i)
            (pattern[i] == '-' ? left : zero) = true;
        int width = 0, prec = -1;
        for (; i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9'; ++i) width = width * 10 + (pattern[i] - '0');
        if (i < pattern.size() && pattern[i] == '.') {
            prec = 0;
            for (++i; i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9'; ++i) prec = prec * 10 + (pattern[i] - '0');
        }
        if (i >= pattern.size() || it == args.end()) throw bad();
        const char type = pattern[i];
        const FormatArg& a = *it++;
        std::string field;
        bool numeric = true;
        switch (type) {
            case 'd': case 'u': {
                if (a.kind() != FormatArg::Kind::Int) throw bad();
                const int64_t v = a.asInt();
                const unsigned long long mag = v < 0 ? 0ULL - static_cast<unsigned long long>(v)
                                                     : static_cast<unsigned long long>(v);
                std::string digits = std::to_string(mag);
                if (prec > static_cast<int>(digits.size())) digits.insert(0, static_cast<size_t>(prec) - digits.size(), '0');
                field = (v < 0 ? "-" : "") + digits;
                break;
            }
            case 'x': case 'X': {
                if (a.kind() != FormatArg::Kind::Int) throw bad();
                const int64_t v = a.asInt();
                const unsigned long long u = (v < 0 && v >= INT32_MIN) ? static_cast<uint32_t>(v) : static_cast<unsigned long long>(v);
                char buf[32];
                std::snprintf(buf, sizeof buf, type == 'X' ? "%llX" : "%llx", u);
                field = buf;
                if (prec > static_cast<int>(field.size())) field.insert(0, static_cast<size_t>(prec) - field.size(), '0');
                break;
            }
            case 'f': case 'e': case 'g': case 'n': {
                double v;
                if (a.kind() == FormatArg::Kind::Real) v = a.asReal();
                else if (a.kind() == FormatArg::Kind::Int) v = static_cast<double>(a.asInt());
                else throw bad();
                field = EscreverRealComPonto(v, type == 'n' ? 'f' : type, prec < 0 ? (type == 'g' ? 15 : 2) : prec);
                for (char& ch : field)
                    if (ch == '.') ch = g_settings.DecimalSeparator;
                break;
            }
            case 's': {
                if (a.kind() != FormatArg::Kind::Text) throw bad();
                field = std::string(a.asText());
                numeric = false;
                if (prec >= 0) {
                    // Precision limits the number of characters (code points).
                    size_t count = 0, pos = 0;
                    while (pos < field.size() && count < static_cast<size_t>(prec)) {
                        ++pos;
                        while (pos < field.size() && (static_cast<unsigned char>(field[pos]) & 0xC0) == 0x80) ++pos;
                        ++count;
                    }
                    field.resize(pos);
                }
                break;
            }
            default:
                throw bad();
        }
        if (static_cast<int>(field.size()) < width) {
            const size_t pad = static_cast<size_t>(width) - field.size();
            if (left) field.append(pad, ' ');
            else if (zero && numeric && prec < 0) {
                const size_t at = (!field.empty() && field[0] == '-') ? 1 : 0;
                field.insert(at, pad, '0');
            } else field.insert(0, pad, ' ');
        }
        out += field;
    }
    return out;
}

void AcrescentarInteiro(std::string& s, int64_t n) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, n);
    s.append(buf, r.ptr);
}

void AcrescentarComZeros(std::string& s, int64_t n, int largura) { AppendPadded(s, n, largura); }

int64_t Round(double x) { return static_cast<int64_t>(std::nearbyint(x)); }

double RoundTo(double x, int digit) {
    if (digit == 0) return std::nearbyint(x);
    const double factor = std::pow(10.0, std::abs(digit));
    if (digit < 0) return std::nearbyint(x * factor) / factor;
    return std::nearbyint(x / factor) * factor;
}

int64_t Trunc(double x) { return static_cast<int64_t>(std::trunc(x)); }

bool LerRealComPonto(std::string_view s, double& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    if (b != e && *b == '+') ++b;
    if (b == e || *b == '+') return false;
    double v = 0;
    const auto res = std::from_chars(b, e, v, std::chars_format::general);
    if (res.ptr != e) return false;
    if (res.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: what strtod gives, without its locale.
        const bool negativo = *b == '-';
        const std::string_view corpo(b + (negativo ? 1 : 0), static_cast<size_t>(e - b) - (negativo ? 1 : 0));
        const size_t pe = corpo.find_first_of("eE");
        const bool pequeno = pe != std::string_view::npos ? (pe + 1 < corpo.size() && corpo[pe + 1] == '-')
                                                          : (corpo.size() > 1 && corpo[0] == '0');
        v = pequeno ? 0.0 : HUGE_VAL;
        if (negativo) v = -v;
    } else if (res.ec != std::errc()) {
        return false;
    }
    out = v;
    return true;
}

bool TryStrToFloat(std::string_view text, double& out) {
    size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    if (b == e) return false;
    std::string s;
    s.reserve(e - b);
    bool digits = false, point = false, expSeen = false;
    for (size_t i = b; i < e; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            s.push_back(c);
        } else if ((c == '+' || c == '-') && (i == b || (text[i - 1] | 0x20) == 'e')) {
            s.push_back(c);
        } else if (c == g_settings.DecimalSeparator && !point && !expSeen) {
            point = true;
            s.push_back('.');
        } else if ((c | 0x20) == 'e' && digits && !expSeen) {
            expSeen = true;
            s.push_back('e');
        } else {
            return false;
        }
    }
    if (!digits || s.back() == 'e' || s.back() == '+' || s.back() == '-') return false;
    // The text now has a point whatever the process locale says (LC_NUMERIC is the user's
    // once Qt has started), so it is read without the C library's locale.
    return LerRealComPonto(s, out);
}

bool TryStrToInt(std::string_view text, int64_t& out) {
    size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    if (b == e) return false;
    const std::string s(text.substr(b, e - b));
    size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (i == s.size()) return false;
    for (size_t k = i; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9') return false;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno == ERANGE) return false;
    out = v;
    return true;
}

}  // namespace tessarine
