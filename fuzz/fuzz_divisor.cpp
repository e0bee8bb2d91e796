// The script splitter on arbitrary text. The first byte picks the dialect and whether
// backslashes escape; the rest is the script. Whatever it accepts, joining its
// statements again (JuntarComandos) and splitting the result must give the same
// statements; the statement checks must take every statement without failing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/sql/CabecalhoScript.h"
#include "core/sql/ClassificacaoSQL.h"
#include "core/sql/DivisorScript.h"

using namespace tessarine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto dialeto = static_cast<TDialetoSQL>((data[0] & 0x0F) % 7);
    const TRegrasLexicas regras{dialeto, (data[0] & 0x10) != 0};
    const std::string_view script(reinterpret_cast<const char*>(data + 1), size - 1);

    (void)DialetoDoCabecalho(script);
    (void)MotivoConsultaNaoSomenteLeitura(script, dialeto);

    std::vector<TComandoScript> comandos;
    try {
        comandos = DividirScript(script, regras);
    } catch (const EScriptInvalido&) {
        return 0;
    }
    int linhaAnterior = 1;
    for (const auto& c : comandos) {
        // Never empty, never with blanks around it, lines in order.
        if (c.Texto.empty() || CaractereBranco(c.Texto.front()) || CaractereBranco(c.Texto.back())) std::abort();
        if (c.Linha < linhaAnterior) std::abort();
        linhaAnterior = c.Linha;
        (void)ControleDeTransacao(c.Texto, regras);
        if (dialeto == TDialetoSQL::MySQL) (void)CommitImplicitoMySQL(c.Texto, regras);
    }

    const std::string junto = JuntarComandos(comandos, regras);
    std::vector<TComandoScript> denovo;
    try {
        denovo = DividirScript(junto, regras);
    } catch (const EScriptInvalido&) {
        std::abort();  // what was split once must split again
    }
    if (denovo.size() != comandos.size()) std::abort();
    for (size_t k = 0; k < comandos.size(); ++k)
        if (denovo[k].Texto != comandos[k].Texto) std::abort();
    return 0;
}
