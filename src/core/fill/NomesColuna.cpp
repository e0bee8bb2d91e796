#include "core/fill/NomesColuna.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/base/Acentos.h"

namespace tessarine {
namespace {

bool Letra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool Digito(char c) { return c >= '0' && c <= '9'; }
bool Maiuscula(char c) { return c >= 'A' && c <= 'Z'; }
bool Minuscula(char c) { return c >= 'a' && c <= 'z'; }

constexpr std::array<std::pair<std::string_view, std::string_view>, 29> kAbreviacoes{{
    {"dt", "data"},       {"dat", "data"},        {"qtd", "quantidade"}, {"qtde", "quantidade"},
    {"qt", "quantidade"}, {"qty", "quantidade"},  {"quant", "quantidade"}, {"tel", "telefone"},
    {"fone", "telefone"}, {"cel", "celular"},     {"nasc", "nascimento"}, {"obs", "observacao"},
    {"vl", "valor"},      {"vlr", "valor"},       {"nr", "numero"},       {"num", "numero"},
    {"nro", "numero"},    {"cod", "codigo"},      {"desc", "descricao"},  {"descr", "descricao"},
    {"compl", "complemento"}, {"usr", "usuario"}, {"user", "usuario"},   {"pwd", "senha"},
    {"pass", "senha"},    {"zipcode", "zip"},     {"mun", "municipio"},   {"dept", "departamento"},
    {"sit", "situacao"},
}};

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

}  // namespace

std::vector<std::string> PalavrasDoNome(std::string_view nome) {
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

    std::vector<std::string> palavras;
    for (size_t i = 0; i < brutas.size(); ++i) {
        std::string p = brutas[i];
        if (p == "e" && i + 1 < brutas.size() && brutas[i + 1] == "mail") {
            palavras.push_back("email");
            ++i;
            continue;
        }
        if (p == "de" || p == "da" || p == "do" || p == "das" || p == "dos" || p == "of") continue;
        for (const auto& [abrev, palavra] : kAbreviacoes)
            if (p == abrev) {
                p = std::string(palavra);
                break;
            }
        palavras.push_back(Singular(std::move(p)));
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
