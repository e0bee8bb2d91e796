#pragma once
// Text conversions of numbers, dates and Booleans, following the locale the program
// read at start (TFormatSettings). All text is UTF-8.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/base/DateTime.h"

namespace tessarine {

// The number, date and time settings of the user's locale.
struct TFormatSettings {
    char DecimalSeparator = ',';
    char ThousandSeparator = '.';
    char DateSeparator = '/';
    char TimeSeparator = ':';
    std::string ShortDateFormat = "dd/mm/yyyy";
    std::string LongTimeFormat = "hh:nn:ss";

    // Brazilian Portuguese: ",", ".", "dd/mm/yyyy", "hh:nn:ss".
    static TFormatSettings PtBR() { return {}; }
};

// The settings in force; Brazilian Portuguese until the program sets others at start.
const TFormatSettings& FormatSettings();
void SetFormatSettings(const TFormatSettings& settings);

std::string IntToStr(int64_t n);
// General format, 15 significant digits, locale decimal separator.
std::string FloatToStr(double x);
// Rounded to 4 decimals (halves to even), then written like FloatToStr.
std::string CurrToStr(double x);
// Picture format: "0" digit, "#" optional digit, "." decimal separator, "," grouping.
std::string FormatFloat(std::string_view pattern, double x);
std::string DateToStr(TDateTime d);
std::string TimeToStr(TDateTime d);
// Date, a blank and the time; the time is left out at exactly 00:00:00.
std::string DateTimeToStr(TDateTime d);
// yyyy, yy, mm/m (minutes right after an hour), dd/d, hh/h, nn/n, ss/s, zzz,
// "/" and ":" as the locale's separators, quoted text copied.
std::string FormatDateTime(std::string_view pattern, TDateTime d);
// "True" / "False" whatever the locale.
std::string BoolToStr(bool b);

// One argument of Format: an integer, a real or a text.
class FormatArg {
public:
    enum class Kind { Int, Real, Text };
    FormatArg(int v) : kind_(Kind::Int), i_(v) {}
    FormatArg(unsigned v) : kind_(Kind::Int), i_(v) {}
    FormatArg(long v) : kind_(Kind::Int), i_(v) {}
    FormatArg(long long v) : kind_(Kind::Int), i_(v) {}
    FormatArg(unsigned long v) : kind_(Kind::Int), i_(static_cast<int64_t>(v)) {}
    FormatArg(double v) : kind_(Kind::Real), d_(v) {}
    FormatArg(const char* v) : kind_(Kind::Text), s_(v) {}
    FormatArg(const std::string& v) : kind_(Kind::Text), s_(v) {}
    FormatArg(std::string_view v) : kind_(Kind::Text), s_(v) {}

    Kind kind() const { return kind_; }
    int64_t asInt() const { return i_; }
    double asReal() const { return d_; }
    std::string_view asText() const { return s_; }

private:
    Kind kind_;
    int64_t i_ = 0;
    double d_ = 0;
    std::string_view s_;
};

// printf-like: %s, %d, %u, %x, %X, %f, %e, %g, %%, with "-" and "0" flags, width and
// precision ("%.2d" pads with zeros, "%.2f" fixed decimals with the locale separator).
// Throws std::invalid_argument when a specifier does not match its argument.
std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args);

// Appends IntToStr(n) to s without a temporary.
void AcrescentarInteiro(std::string& s, int64_t n);
// Appends n (>= 0) with at least `largura` digits, zero-padded.
void AcrescentarComZeros(std::string& s, int64_t n, int largura);

// Rounding: halves to the even neighbour.
int64_t Round(double x);
// x rounded to a multiple of 10^digit (digit = -2 keeps two decimals), halves to even.
double RoundTo(double x, int digit);
// Cut toward zero.
int64_t Trunc(double x);

// Locale-aware parsing of a decimal number ("1234,5" under pt-BR; no thousands separators).
// Returns false when the text is not a number.
bool TryStrToFloat(std::string_view text, double& out);
// A number written with a point ("-12.5", "1e-3", "+7"), as SQL and the servers write it,
// read the same under every process locale. False when it is not a number.
bool LerRealComPonto(std::string_view text, double& out);
// x written with a point under every process locale, as printf's "%.*f" (tipo 'f'),
// "%.*e" ('e') or "%.*g" ('g') writes it in the C locale.
std::string EscreverRealComPonto(double x, char tipo, int casas);
bool TryStrToInt(std::string_view text, int64_t& out);

}  // namespace tessarine
