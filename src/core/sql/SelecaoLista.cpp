#include "core/sql/SelecaoLista.h"

#include "core/base/Random.h"

namespace tessarine {
namespace {

// Reads the entry starting at pos and returns the position of the "," that ends it (or
// the end of the text). Its text is appended to *texto when given.
// Blanks around an entry are not part of it ("Novo, Pago" is "Novo" and "Pago"); the
// blanks inside a quoted entry are.
bool Branco(char c) { return c == ' ' || c == '\t'; }

size_t LerItem(std::string_view s, size_t pos, std::string* texto) {
    while (pos < s.size() && Branco(s[pos])) ++pos;
    if (pos < s.size() && s[pos] == '"') {
        ++pos;
        while (pos < s.size()) {
            if (s[pos] == '"') {
                if (pos + 1 < s.size() && s[pos + 1] == '"') {
                    if (texto) texto->push_back('"');
                    pos += 2;
                    continue;
                }
                ++pos;  // closing quote
                break;
            }
            if (texto) texto->push_back(s[pos]);
            ++pos;
        }
    }
    size_t fim = s.find(',', pos);
    if (fim == std::string_view::npos) fim = s.size();
    size_t ultimo = fim;
    while (ultimo > pos && Branco(s[ultimo - 1])) --ultimo;
    if (texto) texto->append(s.substr(pos, ultimo - pos));
    return fim;
}

// Calls f(inicio) for the start of every entry, in order.
template <class F>
void PercorrerItens(std::string_view s, F&& f) {
    if (s.empty()) return;
    size_t pos = 0;
    while (true) {
        f(pos);
        const size_t fim = LerItem(s, pos, nullptr);
        if (fim >= s.size()) break;
        pos = fim + 1;
    }
}

}  // namespace

std::string ItemDaListagem(std::string_view Valor) {
    std::string r = "\"";
    for (char c : Valor) {
        if (c == '"') r.push_back('"');
        r.push_back(c);
    }
    return r + "\"";
}

std::string ListagemDosValores(const std::vector<std::string>& Valores) {
    std::string r;
    for (const auto& v : Valores) r += (r.empty() ? "" : ",") + ItemDaListagem(v);
    return r;
}

std::vector<std::string> SepararItensListagem(std::string_view CommaDelimitedList) {
    std::vector<std::string> itens;
    PercorrerItens(CommaDelimitedList, [&](size_t inicio) {
        std::string texto;
        LerItem(CommaDelimitedList, inicio, &texto);
        itens.push_back(std::move(texto));
    });
    return itens;
}

std::string GetRandomItemFromList(std::string_view CommaDelimitedList) {
    int quantidade = 0;
    PercorrerItens(CommaDelimitedList, [&](size_t) { ++quantidade; });
    if (quantidade == 0) return {};
    Randomize();
    const int escolhido = Random(quantidade);
    std::string texto;
    int k = 0;
    PercorrerItens(CommaDelimitedList, [&](size_t inicio) {
        if (k++ == escolhido) LerItem(CommaDelimitedList, inicio, &texto);
    });
    return texto;
}

}  // namespace tessarine
