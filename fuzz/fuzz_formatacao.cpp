// SQL values, identifiers, accent removal and list splitting on arbitrary text. The
// first byte picks the column type and the dialect; the rest is the value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/base/Acentos.h"
#include "core/base/Random.h"
#include "core/sql/Literais.h"
#include "core/sql/SelecaoLista.h"

using namespace tessarine;

namespace {

constexpr std::string_view kTipos[] = {"VARCHAR", "INTEGER", "BIGINT", "DECIMAL", "FLOAT",
                                       "DATE",    "TIME",    "TIMESTAMP", "DATETIME", "BIT",
                                       "BOOLEAN", "XML",     "text",    "real",  "int", "memo"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const bool semente = (SetRandomSeed(1), true);
    (void)semente;
    const std::string_view tipo = kTipos[data[0] & 15];
    const auto dialeto = static_cast<TDialetoSQL>((data[0] >> 4) % 7);
    const std::string_view valor(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::string sql = FormatarValorSQL(valor, tipo, dialeto);
    if (sql.empty() || (valor.empty() && sql != "NULL")) std::abort();
    // A quoted literal never ends early: every inner apostrophe is doubled.
    if (sql.front() == '\'') {
        if (sql.size() < 2 || sql.back() != '\'') std::abort();
        for (size_t i = 1; i + 1 < sql.size(); ++i)
            if (sql[i] == '\'' && sql[++i] != '\'') std::abort();
    }

    const std::string id = QuotarIdentificador(valor, dialeto);
    if (id.empty()) std::abort();

    for (const char c : RemoveAcento(valor))
        if (static_cast<unsigned char>(c) >= 0x80) std::abort();

    const auto itens = SepararItensListagem(valor);
    if (valor.empty() != itens.empty()) std::abort();
    (void)GetRandomItemFromList(valor);
    return 0;
}
