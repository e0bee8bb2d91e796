#include "db/Contadores.h"

#include <cstdint>

#include "core/base/Conversoes.h"

namespace tessarine {

std::vector<std::string> AjustarContadores(TData_Module& dm, TTabelaFake& tabela, const std::string& nomeTabela) {
    std::vector<std::string> avisos;
    if (!dm.Conectado()) return avisos;
    for (const auto& p : tabela.Campos) {
        TCampoConfig& c = *p;
        if (!c.Configurado() || !c.IsAutoIncrement || c.Nome.empty()) continue;
        int64_t proximo = 0;
        if (!TryStrToInt(dm.ObterProximoIncremento(nomeTabela, c.Nome), proximo)) continue;
        if (proximo <= c.AutoIncrementStart || proximo > INT32_MAX) continue;
        avisos.push_back("O contador de " + c.Nome + " começaria em " + IntToStr(c.AutoIncrementStart) +
                         ", valor já usado em " + nomeTabela + "; começa em " + IntToStr(proximo) + ".");
        c.AutoIncrementStart = static_cast<int>(proximo);
    }
    return avisos;
}

}  // namespace tessarine
