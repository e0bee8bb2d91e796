#pragma once
// The picture of the "Tipo" column of the column grid, chosen by the data-type code.
#include <QIcon>
#include <QString>
#include <string_view>

namespace tessarine {

// Icon name (resources/icones/<nome>.svg) for a data-type code given as decimal text;
// empty when the code has no icon.
QString NomeIconeTipo(std::string_view codigo);
// The icon; a null icon when the code has none.
QIcon IconeTipo(std::string_view codigo);

}  // namespace tessarine
