#pragma once
// The one bridge between the core's UTF-8 std::string and Qt's QString: text crosses it
// once per value or per script, never per character.
#include <QString>
#include <QStringDecoder>

#include <string>
#include <string_view>

namespace tessarine {

inline QString Q(std::string_view s) {
    // fromUtf8 drops a leading byte-order mark; a value that starts with U+FEFF keeps it.
    if (s.size() >= 3 && s.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        QStringDecoder decodificador(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                                 QStringConverter::Flag::Stateless);
        return decodificador(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())));
    }
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string S(const QString& s) { return s.toStdString(); }

}  // namespace tessarine
