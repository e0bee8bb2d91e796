#pragma once
// Shape checks shared by the tests: digits, whole numbers in a range, list membership,
// character masks and CR LF lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace tessarine::teste {

// Non-empty and made of the digits 0-9 only.
inline bool SoDigitos(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A whole number in [lo, hi] written without sign or leading zeros (at most 9 digits).
inline bool InteiroEntre(std::string_view s, long lo, long hi) {
    if (!SoDigitos(s) || (s.size() > 1 && s[0] == '0') || s.size() > 9) return false;
    const long v = std::stol(std::string(s));
    return v >= lo && v <= hi;
}

// Whether v is an entry of the list or table.
template <class Lista, class Valor>
bool Contem(const Lista& lista, const Valor& v) {
    return std::find(std::begin(lista), std::end(lista), v) != std::end(lista);
}
inline bool Contem(std::initializer_list<std::string_view> lista, std::string_view v) {
    return std::find(lista.begin(), lista.end(), v) != lista.end();
}

// valor has the length of mascara and matches it position by position: '9' a digit,
// 'A' a capital letter A-Z, 'H' an upper-case hexadecimal digit, 'C' a digit or X (a
// check digit); any other mask character stands for itself.
inline bool Casa(std::string_view valor, std::string_view mascara) {
    if (valor.size() != mascara.size()) return false;
    for (size_t i = 0; i < valor.size(); ++i) {
        const char c = valor[i];
        const bool digito = c >= '0' && c <= '9';
        switch (mascara[i]) {
            case '9': if (!digito) return false; break;
            case 'A': if (c < 'A' || c > 'Z') return false; break;
            case 'H': if (!digito && !(c >= 'A' && c <= 'F')) return false; break;
            case 'C': if (!digito && c != 'X') return false; break;
            default: if (c != mascara[i]) return false;
        }
    }
    return true;
}

// The lines of a text in which every line, the last one included, ends with CR LF; a
// last line without it fails the test.
inline std::vector<std::string> LinhasCRLF(std::string_view texto) {
    std::vector<std::string> linhas;
    size_t inicio = 0;
    while (inicio < texto.size()) {
        const size_t fim = texto.find("\r\n", inicio);
        if (fim == std::string_view::npos) {
            ADD_FAILURE() << "última linha sem CR LF";
            break;
        }
        linhas.emplace_back(texto.substr(inicio, fim - inicio));
        inicio = fim + 2;
    }
    return linhas;
}

}  // namespace tessarine::teste
