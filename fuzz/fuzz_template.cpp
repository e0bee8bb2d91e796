// Template reader: any bytes either load or fail with the one prefixed error; whatever
// loads is written and read back to the very same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "core/model/DataFakeModel.h"

using namespace tessarine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TTabelaFake t;
    t.AdicionarCampo()->Nome = "existente";
    try {
        t.CarregarTemplateDeBytes(bytes);
    } catch (const std::runtime_error& e) {
        if (!std::string_view(e.what()).starts_with("Erro ao carregar template: ")) std::abort();
        return 0;
    }
    const std::string salvo = t.BytesTemplate();
    TTabelaFake u;
    u.CarregarTemplateDeBytes(salvo);  // what the writer produces always reads back
    if (u.BytesTemplate() != salvo || u.Campos.size() != t.Campos.size()) std::abort();
    return 0;
}
