#pragma once
// The one bridge between the core's UTF-8 std::string and Qt's QString: text crosses it
// once per value or per script, never per character.
#include <QString>

#include <string>
#include <string_view>

namespace tessarine {

inline QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string S(const QString& s) { return s.toStdString(); }

}  // namespace tessarine
