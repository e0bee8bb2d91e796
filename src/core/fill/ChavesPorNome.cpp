#include "core/fill/ChavesPorNome.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "core/base/Texto.h"
#include "core/fill/Mapeamento.h"
#include "core/fill/NomesColuna.h"

namespace tessarine {
namespace {

using Palavras = std::vector<std::string>;

Palavras Juntar(const Palavras& a, const Palavras& b) {
    Palavras r = a;
    r.insert(r.end(), b.begin(), b.end());
    return r;
}

// Whether the column's words name the table: the table's words with "id" or a code word
// before or after them.
bool NomeiaTabela(const Palavras& coluna, const Palavras& tabela) {
    if (tabela.empty()) return false;
    for (const char* k : {"id", "codigo", "cod"})
        if (coluna == Juntar({k}, tabela) || coluna == Juntar(tabela, {k})) return true;
    return false;
}

bool Familias(TFamiliaColuna a, TFamiliaColuna b) {
    auto numero = [](TFamiliaColuna f) { return f == TFamiliaColuna::Inteiro || f == TFamiliaColuna::Decimal; };
    return a == b || (numero(a) && numero(b));
}

}  // namespace

std::vector<std::string> AcrescentarChavesPorNome(TEsquema& esquema) {
    std::vector<std::string> notas;
    // Which table reaches which through the keys: a new key must not close a cycle.
    auto alcanca = [&](const std::string& de, const std::string& ate) {
        std::set<std::string> vistos;
        std::function<bool(const std::string&)> ir = [&](const std::string& t) {
            if (t == ate) return true;
            if (!vistos.insert(t).second) return false;
            const TTabelaEsquema* x = esquema.Tabela(t);
            if (!x) return false;
            for (const auto& fk : x->ChavesEstrangeiras)
                if (fk.TabelaReferenciada != t && ir(fk.TabelaReferenciada)) return true;
            return false;
        };
        return ir(de);
    };
    std::map<std::string, Palavras> palavrasTabela;
    for (const auto& t : esquema.Tabelas) palavrasTabela[t.Nome] = PalavrasDoNome(t.Nome);

    for (auto& filha : esquema.Tabelas) {
        for (const auto& col : filha.Colunas) {
            if (col.Calculada || col.Identidade) continue;
            bool declarada = false;
            for (const auto& fk : filha.ChavesEstrangeiras)
                declarada |= std::find(fk.Colunas.begin(), fk.Colunas.end(), col.Nome) != fk.Colunas.end();
            if (declarada) continue;
            if (filha.ChavePrimaria.size() == 1 && filha.ChavePrimaria[0] == col.Nome &&
                LowerCase(col.Nome) == "id")
                continue;
            const Palavras p = PalavrasDoNome(col.Nome);
            const TTabelaEsquema* achada = nullptr;
            int achadas = 0;
            for (const auto& pai : esquema.Tabelas) {
                if (&pai == &filha || pai.ChavePrimaria.size() != 1) continue;
                const TColunaEsquema* chave = pai.Coluna(pai.ChavePrimaria[0]);
                if (!chave) continue;
                const bool mesmoNome = LowerCase(chave->Nome) == LowerCase(col.Nome) && LowerCase(col.Nome) != "id";
                if (!mesmoNome && !NomeiaTabela(p, palavrasTabela[pai.Nome])) continue;
                if (!Familias(FamiliaDaColuna(*chave), FamiliaDaColuna(col))) continue;
                achada = &pai;
                ++achadas;
            }
            if (achadas != 1 || alcanca(achada->Nome, filha.Nome)) continue;
            TChaveEstrangeira fk;
            fk.Colunas = {col.Nome};
            fk.TabelaReferenciada = achada->Nome;
            fk.ColunasReferenciadas = {achada->ChavePrimaria[0]};
            fk.PorNome = true;
            filha.ChavesEstrangeiras.push_back(std::move(fk));
            notas.push_back(filha.Nome + "." + col.Nome + " é tratada como referência a " + achada->Nome + "." +
                            achada->ChavePrimaria[0] + ": o nome indica uma chave estrangeira que o banco não declara.");
        }
    }
    return notas;
}

}  // namespace tessarine
