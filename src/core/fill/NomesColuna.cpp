#include "core/fill/NomesColuna.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "core/base/Acentos.h"

namespace tessarine {
namespace {

bool Letra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool Digito(char c) { return c >= '0' && c <= '9'; }
bool Maiuscula(char c) { return c >= 'A' && c <= 'Z'; }
bool Minuscula(char c) { return c >= 'a' && c <= 'z'; }

constexpr std::pair<std::string_view, std::string_view> kAbreviacoes[] = {
    {"dt", "data"},       {"dat", "data"},        {"qtd", "quantidade"}, {"qtde", "quantidade"},
    {"qt", "quantidade"}, {"qty", "quantidade"},  {"quant", "quantidade"}, {"tel", "telefone"},
    {"fone", "telefone"}, {"cel", "celular"},     {"nasc", "nascimento"}, {"obs", "observacao"},
    {"vl", "valor"},      {"vlr", "valor"},       {"vrl", "valor"},       {"uni", "unitario"},       {"nr", "numero"},       {"num", "numero"},
    {"nro", "numero"},    {"nu", "numero"},       {"cod", "codigo"},      {"cd", "codigo"},
    {"desc", "descricao"}, {"descr", "descricao"}, {"ds", "descricao"},  {"dsc", "descricao"},
    {"nm", "nome"},       {"compl", "complemento"}, {"usr", "usuario"},  {"user", "usuario"},
    {"pwd", "senha"},     {"pass", "senha"},      {"zipcode", "zip"},     {"mun", "municipio"},
    {"dept", "departamento"}, {"sit", "situacao"}, {"tp", "tipo"},        {"sg", "sigla"},
    {"fl", "flag"},       {"ind", "indicador"},   {"un", "unidade"},      {"unid", "unidade"},
    {"doc", "documento"}, {"insc", "inscricao"},  {"arq", "arquivo"},     {"bco", "banco"},
    {"pgto", "pagamento"}, {"ender", "endereco"}, {"munic", "municipio"}, {"telef", "telefone"},
    {"ident", "identidade"}, {"cadast", "cadastro"}, {"resp", "responsavel"},
};

// Words that may start a glued part whose rest is no word of the vocabulary: distinctive
// enough not to be read inside another word ("cpfsignatario" is a CPF, "mesreferencia" a
// month; "cortesia" is no colour, "contador" no bank account).
constexpr std::string_view kCabecas[] = {
    "cpf", "cnpj", "cgc", "cep", "email", "nro", "nr", "num", "cod", "dt", "data", "vl", "vlr", "valor",
    "mes", "ano", "uf", "municipio", "telefone", "tel", "nome", "exercicio", "ibge", "numero", "qtd",
};

// Words that start with a head and are no glued name.
constexpr std::string_view kNaoSeparar[] = {
    "nomenclatura", "anomalia", "anonimo", "anonima", "mesanino", "mesada", "database", "datashow",
    "codificacao", "nominal", "telemetria", "televisao", "numeral", "tela", "telas", "nomeacao", "nomeado",
    "nomeada", "valorizacao", "mestre", "mestra", "mestrado", "mesclar", "mesmo", "mesma", "mesorregiao",
    "vlan", "anotado", "anotada", "message", "messages", "messenger", "messaging", "anonymous", "anomaly",
    "telegram", "telnet", "datasource", "datastore", "dataset", "datagram", "datatype", "codec", "nomination",
    "numeric", "numerator", "mesh",
};

// Words that end in "s" without being plurals.
constexpr std::array<std::string_view, 22> kSemPlural{{
    "status", "pais", "mes", "gas", "atras", "ingles", "lapis", "tenis", "onibus", "virus", "bonus",
    "campus", "gps", "sms", "ips", "alias", "address", "cns", "dns", "https", "mais", "menos",
}};

std::string Singular(std::string p) {
    if (p.size() <= 3) return p;
    if (std::find(kSemPlural.begin(), kSemPlural.end(), p) != kSemPlural.end()) return p;
    auto termina = [&](std::string_view f) { return p.size() > f.size() && p.compare(p.size() - f.size(), f.size(), f) == 0; };
    if (termina("oes") || termina("aes")) return p.substr(0, p.size() - 3) + "ao";
    if (termina("ais")) return p.substr(0, p.size() - 3) + "al";
    if (termina("eis")) return p.substr(0, p.size() - 3) + "el";
    if (termina("ns")) return p.substr(0, p.size() - 2) + "m";
    if (termina("ies")) return p.substr(0, p.size() - 3) + "y";
    if (termina("sses") || termina("xes")) return p.substr(0, p.size() - 2);
    if (termina("res") || termina("zes")) return p.substr(0, p.size() - 2);
    if (termina("ss") || termina("us") || termina("is")) return p;
    if (p.back() == 's') p.pop_back();
    return p;
}

std::string_view Abreviacao(std::string_view p) {
    for (const auto& [abrev, palavra] : kAbreviacoes)
        if (p == abrev) return palavra;
    return p;
}

bool Conectivo(std::string_view p) { return p == "de" || p == "da" || p == "do" || p == "das" || p == "dos" || p == "of"; }

// A part as a word: the abbreviation read, the plural made singular.
std::string ComoPalavra(std::string_view p) { return Singular(std::string(Abreviacao(p))); }

bool Cabeca(std::string_view peca) {
    return std::find(std::begin(kCabecas), std::end(kCabecas), peca) != std::end(kCabecas);
}

// A glued part that starts with words of the vocabulary, the first of them a head
// (kCabecas), and ends in something else: the words and the rest as one piece
// ("nrocpfresponsavel" -> nro, cpf, responsavel; "cnpjcontratado" -> cnpj, contratado).
// The longest start made of words wins; the rest has at least two letters. `pecas` and
// `anterior` are the fewest pieces covering each start of the part (SepararJuntas).
std::vector<std::string> SepararCabeca(const std::string& parte, const std::vector<size_t>& pecas, const std::vector<size_t>& anterior) {
    constexpr size_t kNenhum = static_cast<size_t>(-1);
    const size_t n = parte.size();
    if (std::find(std::begin(kNaoSeparar), std::end(kNaoSeparar), parte) != std::end(kNaoSeparar)) return {parte};
    for (size_t fim = n - 2; fim >= 2; --fim) {
        if (pecas[fim] == kNenhum) continue;
        std::vector<std::string> r;
        for (size_t f = fim; f > 0; f = anterior[f]) r.insert(r.begin(), parte.substr(anterior[f], f - anterior[f]));
        if (!Cabeca(r.front())) continue;
        r.push_back(parte.substr(fim));
        return r;
    }
    return {parte};
}

// A glued part split into words of the vocabulary, the fewest pieces first; the part
// itself when it is a word, too short or not made whole of words.
std::vector<std::string> SepararJuntas(const std::string& parte, const TVocabulario& vocabulario) {
    const size_t n = parte.size();
    if (n < 4 || vocabulario.count(ComoPalavra(parte)) || Digito(parte[0])) return {parte};
    // pecas[i]: fewest pieces covering parte[0, i); anterior[i]: where the last one starts.
    constexpr size_t kNenhum = static_cast<size_t>(-1);
    std::vector<size_t> pecas(n + 1, kNenhum), anterior(n + 1, 0);
    pecas[0] = 0;
    for (size_t fim = 1; fim <= n; ++fim)
        for (size_t inicio = 0; inicio < fim; ++inicio) {
            if (pecas[inicio] == kNenhum) continue;
            const std::string_view peca(parte.data() + inicio, fim - inicio);
            bool serve;
            if (Conectivo(peca)) serve = inicio > 0 && fim < n;
            else if (peca.size() < 3)
                // Two letters: an abbreviation or a head in front; "ip" or "uf" at the end
                // ("enderecoip", "siglauf").
                serve = ((inicio == 0 && (Abreviacao(peca) != peca || Cabeca(peca))) ||
                         (fim == n && inicio > 0 && (peca == "ip" || peca == "uf"))) &&
                        vocabulario.count(ComoPalavra(peca));
            else serve = peca.size() >= 3 && vocabulario.count(ComoPalavra(peca));
            if (serve && pecas[inicio] + 1 < pecas[fim]) {
                pecas[fim] = pecas[inicio] + 1;
                anterior[fim] = inicio;
            }
        }
    if (pecas[n] == kNenhum || pecas[n] < 2) return SepararCabeca(parte, pecas, anterior);
    std::vector<std::string> r;
    for (size_t fim = n; fim > 0; fim = anterior[fim]) r.insert(r.begin(), parte.substr(anterior[fim], fim - anterior[fim]));
    return r;
}

}  // namespace

std::string_view SemPrefixoDeSistema(std::string_view nome) {
    size_t i = 0;
    while (i < nome.size() && Letra(nome[i])) ++i;
    const size_t letras = i;
    while (i < nome.size() && Digito(nome[i])) ++i;
    const size_t digitos = i - letras;
    if (letras < 1 || letras > 4 || digitos < 1 || digitos > 4 || i >= nome.size() || nome[i] != '_' ||
        i + 1 >= nome.size())
        return nome;
    return nome.substr(i + 1);
}

std::vector<std::string> PalavrasDoNome(std::string_view nome, const TVocabulario* vocabulario) {
    return PalavrasDasPartes(PartesDoNome(nome, vocabulario));
}

std::vector<std::string> PartesDoNome(std::string_view nome, const TVocabulario* vocabulario) {
    const std::string ascii = RemoveAcento(nome);
    std::vector<std::string> brutas;
    std::string atual;
    auto fechar = [&] {
        if (!atual.empty()) brutas.push_back(std::move(atual));
        atual.clear();
    };
    for (size_t i = 0; i < ascii.size(); ++i) {
        const char c = ascii[i];
        if (!Letra(c) && !Digito(c)) {
            fechar();
            continue;
        }
        if (!atual.empty()) {
            const char ant = ascii[i - 1];
            const bool trocaTipo = Digito(c) != Digito(ant);
            // "clienteCpf": a capital after a small letter; "HTMLParser": a capital followed
            // by a small letter after capitals.
            const bool corcova = Maiuscula(c) && (Minuscula(ant) ||
                                                  (Maiuscula(ant) && i + 1 < ascii.size() && Minuscula(ascii[i + 1])));
            if (trocaTipo || corcova) fechar();
        }
        atual.push_back(Maiuscula(c) ? static_cast<char>(c - 'A' + 'a') : c);
    }
    fechar();
    if (!vocabulario) return brutas;
    std::vector<std::string> partes;
    for (const std::string& b : brutas)
        for (std::string& p : SepararJuntas(b, *vocabulario)) partes.push_back(std::move(p));
    return partes;
}

std::vector<std::string> PalavrasDasPartes(const std::vector<std::string>& brutas) {
    std::vector<std::string> palavras;
    for (size_t i = 0; i < brutas.size(); ++i) {
        const std::string& p = brutas[i];
        if (p == "e" && i + 1 < brutas.size() && brutas[i + 1] == "mail") {
            palavras.push_back("email");
            ++i;
            continue;
        }
        if (Conectivo(p)) continue;
        palavras.push_back(ComoPalavra(p));
    }
    return palavras;
}

bool ContemSequencia(const std::vector<std::string>& palavras, const std::vector<std::string>& padrao) {
    if (padrao.empty() || padrao.size() > palavras.size()) return false;
    for (size_t i = 0; i + padrao.size() <= palavras.size(); ++i)
        if (std::equal(padrao.begin(), padrao.end(), palavras.begin() + static_cast<std::ptrdiff_t>(i))) return true;
    return false;
}

}  // namespace tessarine
