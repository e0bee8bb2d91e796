#include "ui/common/IconesTipo.h"

#include <charconv>

#include "ui/common/Recursos.h"

namespace tessarine {

QString NomeIconeTipo(std::string_view codigo) {
    int c = -1;
    auto [p, ec] = std::from_chars(codigo.data(), codigo.data() + codigo.size(), c);
    if (ec != std::errc() || p != codigo.data() + codigo.size()) return {};
    switch (c) {
        case 1: return QStringLiteral("tipo_booleano");
        case 2: case 3: case 4: case 5: return QStringLiteral("tipo_numero");
        case 7: return QStringLiteral("tipo_inteiro16");
        case 9: return QStringLiteral("tipo_inteiro64");
        case 11: return QStringLiteral("tipo_real");
        case 14: return QStringLiteral("tipo_decimal");
        case 16: return QStringLiteral("tipo_data_hora");
        case 18: return QStringLiteral("tipo_data");
        case 19: return QStringLiteral("tipo_carimbo");
        // Character and memo columns share one picture; the wide forms (24, 28) are what
        // the metadata reports for VARCHAR and TEXT on every server, so they join it.
        case 23: case 24: case 27: case 28: return QStringLiteral("tipo_texto");
        case 25: case 26: return QStringLiteral("tipo_binario");
        default: return {};
    }
}

QIcon IconeTipo(std::string_view codigo) {
    const QString nome = NomeIconeTipo(codigo);
    return nome.isEmpty() ? QIcon() : Icone(nome);
}

}  // namespace tessarine
