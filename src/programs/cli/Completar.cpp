// Shell completion: what may follow the words typed so far, taken from the commands'
// help texts, the known driver identifiers, the dialects and the catalog.
#include <algorithm>
#include <map>
#include <set>
#include <string_view>

#include "core/base/Texto.h"
#include "core/catalog/Catalogo.h"
#include "core/sql/CabecalhoScript.h"
#include "db/Drivers.h"
#include "programs/cli/Comandos.h"

namespace tessarine::cli {

namespace {

bool ComecaCom(std::string_view s, std::string_view prefixo) { return s.substr(0, prefixo.size()) == prefixo; }

std::vector<std::string> Separar(std::string_view s, std::string_view separador) {
    std::vector<std::string> partes;
    while (true) {
        const size_t i = s.find(separador);
        std::string parte(s.substr(0, i));
        while (!parte.empty() && parte.front() == ' ') parte.erase(parte.begin());
        while (!parte.empty() && parte.back() == ' ') parte.pop_back();
        if (!parte.empty()) partes.push_back(parte);
        if (i == std::string_view::npos) return partes;
        s.remove_prefix(i + separador.size());
    }
}

// Category number (1..15) by display name (any letter case) or number; 0 when none.
int Categoria(const std::string& texto) {
    const auto cats = CategoriasCatalogo();
    if (!texto.empty() && texto.size() < 3 && texto.find_first_not_of("0123456789") == std::string::npos) {
        const int n = std::stoi(texto);
        return n >= 1 && n <= static_cast<int>(cats.size()) ? n : 0;
    }
    for (size_t i = 0; i < cats.size(); ++i)
        if (LowerCase(cats[i].Nome) == LowerCase(texto)) return static_cast<int>(i) + 1;
    return 0;
}

// The options of one command, as its help lists them, and their values.
struct OpcoesComando {
    std::map<std::string, std::string> marcador;  // option -> placeholder ("" for a flag)
    std::vector<std::string> ordem;

    explicit OpcoesComando(const Comando& c) : uso_(c.uso) {
        for (const auto& item : LerItensAjuda(c.ajuda)) {
            if (item.opcao.empty()) continue;
            if (!marcador.count(item.opcao)) ordem.push_back(item.opcao);
            std::string& m = marcador[item.opcao];
            if (m.empty()) m = item.valor;
        }
        ordem.push_back("--ajuda");
        marcador.emplace("--ajuda", "");
    }

    bool Conhece(const std::string& o) const { return marcador.count(o) > 0; }
    bool TemValor(const std::string& o) const {
        const auto it = marcador.find(o);
        return it != marcador.end() && !it->second.empty();
    }

    std::vector<std::string> Valores(const std::string& opcao) const {
        if (opcao == "--driver") {
            std::vector<std::string> ids;
            for (const auto& d : DriversConhecidos()) ids.emplace_back(d.ID);
            return ids;
        }
        if (opcao == "--dialeto") return Separar(NomesDialetoOpcao, ",");
        // Alternatives written out: "--operacao 0|1" in the help or "[--formato sql|csv|jsonl]"
        // in the usage line.
        const std::string& m = marcador.at(opcao);
        if (m.find('|') != std::string::npos) return Separar(m, "|");
        const size_t i = uso_.find(opcao + " ");
        if (i != std::string::npos) {
            const size_t ini = i + opcao.size() + 1;
            const std::string valor = uso_.substr(ini, uso_.find_first_of(" ]", ini) - ini);
            if (valor.find('|') != std::string::npos) return Separar(valor, "|");
        }
        if (m == "ARQ" || opcao == "--database") return {std::string(kCompletarArquivos)};
        return {};
    }

private:
    std::string uso_;
};

std::vector<std::string> ComPrefixo(const std::vector<std::string>& lista, const std::string& prefixo) {
    std::vector<std::string> r;
    for (const auto& s : lista) {
        if (s == kCompletarArquivos) return {s};
        if (ComecaCom(s, prefixo)) r.push_back(s);
    }
    return r;
}

}  // namespace

std::vector<std::string> CandidatosCompletar(const std::vector<std::string>& brutas) {
    // The shell splits "--driver=PG" at the "=": join the pieces back. What it replaces
    // is the part after the "=", so the candidates are the values alone.
    std::vector<std::string> palavras;
    for (size_t i = 0; i < brutas.size(); ++i) {
        if (brutas[i] == "=" && !palavras.empty() && ComecaCom(palavras.back(), "--") &&
            palavras.back().find('=') == std::string::npos) {
            palavras.back() += "=";
            if (i + 1 < brutas.size()) palavras.back() += brutas[++i];
            continue;
        }
        palavras.push_back(brutas[i]);
    }
    if (palavras.empty()) palavras.emplace_back();
    const std::string atual = palavras.back();

    const auto& registro = RegistroComandos();
    if (palavras.size() == 1) {
        std::vector<std::string> nomes;
        for (const auto& c : registro) nomes.push_back(c.nome);
        nomes.insert(nomes.end(), {"--ajuda", "--versao"});
        return ComPrefixo(nomes, atual);
    }
    const auto comando = std::find_if(registro.begin(), registro.end(),
                                      [&](const Comando& c) { return c.nome == palavras.front(); });
    if (comando == registro.end()) return {};
    const OpcoesComando opcoes(*comando);

    // The words between the command and the cursor: options given, positional arguments.
    std::set<std::string> usadas;
    std::vector<std::string> posicionais;
    std::string esperandoValor;
    for (size_t i = 1; i + 1 < palavras.size(); ++i) {
        const std::string& p = palavras[i];
        if (!esperandoValor.empty()) {
            esperandoValor.clear();
            continue;
        }
        const std::string nome = p.substr(0, p.find('='));
        if (p.size() > 1 && p[0] == '-' && opcoes.Conhece(nome)) {
            usadas.insert(nome);
            if (nome == p && opcoes.TemValor(nome)) esperandoValor = nome;
        } else {
            posicionais.push_back(p);
        }
    }

    if (!esperandoValor.empty()) return ComPrefixo(opcoes.Valores(esperandoValor), atual);
    const size_t igual = atual.find('=');
    if (ComecaCom(atual, "--") && igual != std::string::npos) {
        const std::string nome = atual.substr(0, igual);
        if (!opcoes.TemValor(nome)) return {};
        return ComPrefixo(opcoes.Valores(nome), atual.substr(igual + 1));
    }

    std::vector<std::string> livres;
    for (const auto& o : opcoes.ordem)
        if (!usadas.count(o)) livres.push_back(o);
    if (ComecaCom(atual, "-")) return ComPrefixo(livres, atual);

    // Positional arguments: the category, then the method, of metodos and valores.
    const bool catalogo = comando->nome == "valores" || comando->nome == "metodos";
    if (catalogo && posicionais.empty()) {
        std::vector<std::string> nomes;
        for (const auto& c : CategoriasCatalogo()) nomes.emplace_back(c.Nome);
        return ComPrefixo(nomes, atual);
    }
    if (comando->nome == "valores" && posicionais.size() == 1) {
        std::vector<std::string> nomes;
        if (const int cat = Categoria(posicionais[0]))
            for (const auto& m : CategoriasCatalogo()[static_cast<size_t>(cat - 1)].Metodos) nomes.emplace_back(m.Nome);
        return ComPrefixo(nomes, atual);
    }
    return ComPrefixo(livres, atual);
}

}  // namespace tessarine::cli
