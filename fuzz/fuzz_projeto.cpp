// Project reader: any bytes either load or fail with the one prefixed error and leave the
// project as it was; whatever loads is written and read back to the very same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "core/fill/Projeto.h"

using namespace tessarine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TProjetoPreenchimento p;
    p.AdicionarTabela("existente")->Quantidade = 7;
    const std::string antes = p.Bytes();
    try {
        p.CarregarDeBytes(bytes);
    } catch (const std::runtime_error& e) {
        if (!std::string_view(e.what()).starts_with("Erro ao carregar o projeto")) std::abort();
        if (p.Bytes() != antes) std::abort();  // a refused file changes nothing
        return 0;
    }
    const std::string salvo = p.Bytes();
    TProjetoPreenchimento q;
    q.CarregarDeBytes(salvo);  // what the writer produces always reads back
    if (q.Bytes() != salvo || q.Tabelas.size() != p.Tabelas.size()) std::abort();
    return 0;
}
