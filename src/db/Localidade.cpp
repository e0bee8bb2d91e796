#include "db/Localidade.h"

#include <QLocale>
#include <QString>

namespace tessarine {
namespace {

// Qt date/time pattern -> the pattern letters of FormatDateTime.
std::string ConverterPadrao(const QString& qt) {
    std::string out;
    for (const QChar qc : qt) {
        const char c = qc.toLatin1();
        switch (c) {
            case 'M': out.push_back('m'); break;   // month
            case 'm': out.push_back('n'); break;   // minute
            case 'H': out.push_back('h'); break;   // hour
            case 'A': case 'a': case 'P': case 'p': case 't': break;
            case 0: break;
            default: out.push_back(c); break;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

char PrimeiroAscii(const QString& s, char padrao) {
    if (s.size() == 1 && s[0].unicode() < 0x80) return static_cast<char>(s[0].unicode());
    return padrao;
}

}  // namespace

TFormatSettings LerFormatSettingsDoSistema() {
    const QLocale sistema = QLocale::system();
    if (sistema.language() == QLocale::C) return TFormatSettings::PtBR();
    TFormatSettings fs;
    fs.DecimalSeparator = PrimeiroAscii(sistema.decimalPoint(), ',');
    fs.ThousandSeparator = PrimeiroAscii(sistema.groupSeparator(), '.');
    fs.ShortDateFormat = ConverterPadrao(sistema.dateFormat(QLocale::ShortFormat));
    fs.LongTimeFormat = ConverterPadrao(sistema.timeFormat(QLocale::LongFormat));
    // Qt's long time format may carry a time zone ("t"); keep hours, minutes, seconds.
    if (fs.LongTimeFormat.find('h') == std::string::npos) fs.LongTimeFormat = "hh:nn:ss";
    if (fs.ShortDateFormat.find('y') == std::string::npos) fs.ShortDateFormat = "dd/mm/yyyy";
    // A two-digit year ("M/d/yy" in en_US) would not read back: 1953 written as "53" is 2053
    // when a date column reads it. The year is always written with four digits.
    if (fs.ShortDateFormat.find("yyyy") == std::string::npos) {
        const size_t y = fs.ShortDateFormat.find('y');
        size_t fim = y;
        while (fim < fs.ShortDateFormat.size() && fs.ShortDateFormat[fim] == 'y') ++fim;
        fs.ShortDateFormat.replace(y, fim - y, "yyyy");
    }
    for (char c : fs.ShortDateFormat)
        if (c != 'd' && c != 'm' && c != 'y') { fs.DateSeparator = c; break; }
    for (char c : fs.LongTimeFormat)
        if (c != 'h' && c != 'n' && c != 's') { fs.TimeSeparator = c; break; }
    return fs;
}

}  // namespace tessarine
