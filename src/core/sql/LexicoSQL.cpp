#include "core/sql/LexicoSQL.h"

namespace tessarine {
namespace {

bool Letra(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

// MySQL: "--" starts a comment only when a blank or control character (or the end)
// follows it.
bool ControleOuBranco(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7F;
}

[[noreturn]] void NaoFechado(const std::string& oque, int linha) {
    throw EScriptInvalido(oque + " iniciado na linha " + std::to_string(linha) + " não foi fechado");
}

// The end of the tag of a PostgreSQL dollar quote starting at s[i] == '$' (the position
// of its closing '$'), or npos when no tag starts there.
size_t FimDaEtiqueta(std::string_view s, size_t i) {
    if (i > 0 && CaractereDePalavra(s[i - 1])) return std::string_view::npos;  // a$b, $1$ are no tags
    size_t j = i + 1;
    if (j < s.size() && Letra(s[j])) {
        while (j < s.size() && CaractereDePalavra(s[j]) && s[j] != '$') ++j;
    }
    return j < s.size() && s[j] == '$' ? j : std::string_view::npos;
}

char FechamentoQ(char abre) {
    switch (abre) {
        case '(': return ')';
        case '[': return ']';
        case '{': return '}';
        case '<': return '>';
        default: return abre;
    }
}

void ContarLinhas(std::string_view s, size_t de, size_t ate, int& linha) {
    for (size_t k = de; k < ate && k < s.size(); ++k)
        if (s[k] == '\n') ++linha;
}

}  // namespace

bool CaractereDePalavra(char c) { return Letra(c) || (c >= '0' && c <= '9') || c == '$'; }

bool CaractereBranco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string MaiusculasAscii(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

TTipoTrecho TrechoEm(std::string_view s, size_t i, const TRegrasLexicas& r) {
    const size_t n = s.size();
    const char c = s[i];
    const auto d = r.Dialeto;
    const bool mysql = d == TDialetoSQL::MySQL;
    auto em = [&](size_t k) { return k < n ? s[k] : '\0'; };
    if (c == '-' && em(i + 1) == '-') {
        if (!mysql || i + 2 >= n || ControleOuBranco(s[i + 2])) return TTipoTrecho::ComentarioLinha;
        return TTipoTrecho::Nenhum;
    }
    if (c == '#' && mysql) return TTipoTrecho::ComentarioLinha;
    if (c == '/' && em(i + 1) == '*') {
        if (mysql && (em(i + 2) == '!' || em(i + 2) == '+' || (em(i + 2) == 'M' && em(i + 3) == '!')))
            return TTipoTrecho::CodigoMySQL;
        return TTipoTrecho::ComentarioBloco;
    }
    if (c == '\'') return TTipoTrecho::Texto;
    if ((c == 'q' || c == 'Q') && d == TDialetoSQL::Firebird && em(i + 1) == '\'' && (i == 0 || !CaractereDePalavra(s[i - 1])))
        return TTipoTrecho::Texto;
    if (c == '"') return mysql ? TTipoTrecho::Texto : TTipoTrecho::Identificador;
    if (c == '`' && (mysql || d == TDialetoSQL::SQLite || d == TDialetoSQL::Generico)) return TTipoTrecho::Identificador;
    if (c == '[' && (d == TDialetoSQL::SQLite || d == TDialetoSQL::SQLServer)) return TTipoTrecho::Identificador;
    if (c == '$' && d == TDialetoSQL::PostgreSQL && FimDaEtiqueta(s, i) != std::string_view::npos) return TTipoTrecho::Texto;
    return TTipoTrecho::Nenhum;
}

size_t FimDoTrecho(std::string_view s, size_t i, TTipoTrecho t, const TRegrasLexicas& r, int& linha) {
    const size_t n = s.size();
    const auto d = r.Dialeto;
    const int linhaAbre = linha;
    switch (t) {
        case TTipoTrecho::Nenhum:
            return i + 1;
        case TTipoTrecho::ComentarioLinha: {
            const size_t fim = s.find('\n', i);
            return fim == std::string_view::npos ? n : fim;
        }
        case TTipoTrecho::ComentarioBloco:
        case TTipoTrecho::CodigoMySQL: {
            const bool aninha = t == TTipoTrecho::ComentarioBloco &&
                                (d == TDialetoSQL::PostgreSQL || d == TDialetoSQL::SQLServer);
            int profundidade = 1;
            size_t k = i + 2;
            while (profundidade > 0) {
                if (k >= n) NaoFechado("o comentário /*", linhaAbre);
                if (s[k] == '\n') ++linha;
                if (s[k] == '*' && k + 1 < n && s[k + 1] == '/') {
                    --profundidade;
                    k += 2;
                } else if (aninha && s[k] == '/' && k + 1 < n && s[k + 1] == '*') {
                    ++profundidade;
                    k += 2;
                } else {
                    ++k;
                }
            }
            return k;
        }
        case TTipoTrecho::Texto:
        case TTipoTrecho::Identificador:
            break;
    }

    const char c = s[i];
    if (t == TTipoTrecho::Texto && c == '$') {
        const size_t j = FimDaEtiqueta(s, i);
        const std::string_view etiqueta = s.substr(i, j - i + 1);
        const size_t fim = s.find(etiqueta, j + 1);
        if (fim == std::string_view::npos) NaoFechado("o texto entre " + std::string(etiqueta), linhaAbre);
        ContarLinhas(s, j + 1, fim, linha);
        return fim + etiqueta.size();
    }
    if (t == TTipoTrecho::Texto && (c == 'q' || c == 'Q')) {
        if (i + 2 >= n) NaoFechado("o texto q'", linhaAbre);
        const char abre = s[i + 2];
        const char fecha = FechamentoQ(abre);
        const char par[2] = {fecha, '\''};
        const size_t fim = s.find(std::string_view(par, 2), i + 3);
        if (fim == std::string_view::npos)
            NaoFechado(std::string("o texto entre q'") + abre + " e " + fecha + "'", linhaAbre);
        ContarLinhas(s, i + 3, fim, linha);
        return fim + 2;
    }

    const char fecha = c == '[' ? ']' : c;
    bool barra = false;
    std::string oque;
    if (t == TTipoTrecho::Texto) {
        const bool prefixoE = d == TDialetoSQL::PostgreSQL && c == '\'' && i > 0 && (s[i - 1] == 'E' || s[i - 1] == 'e') &&
                              (i < 2 || !CaractereDePalavra(s[i - 2]));
        barra = r.BarraEscapa || prefixoE;
        oque = c == '\'' ? "o texto entre apóstrofos" : "o texto entre aspas";
    } else {
        oque = c == '"' ? "o identificador entre aspas" : c == '`' ? "o identificador entre crases" : "o identificador entre colchetes";
    }
    size_t k = i + 1;
    while (true) {
        if (k >= n) NaoFechado(oque, linhaAbre);
        const char x = s[k];
        if (x == '\n') ++linha;
        if (barra && x == '\\') {
            if (k + 1 < n && s[k + 1] == '\n') ++linha;
            k += 2;
            continue;
        }
        if (x == fecha) {
            if (k + 1 < n && s[k + 1] == fecha) {
                k += 2;
                continue;
            }
            return k + 1;
        }
        ++k;
    }
}

std::vector<TTokenSQL> TokensSQL(std::string_view s, const TRegrasLexicas& r, size_t maximo) {
    std::vector<TTokenSQL> tokens;
    const size_t n = s.size();
    size_t i = 0;
    int linha = 1;
    bool dentroDeCodigo = false;  // inside MySQL's /*! ... */
    while (i < n && tokens.size() < maximo) {
        const char c = s[i];
        if (CaractereBranco(c)) {
            if (c == '\n') ++linha;
            ++i;
            continue;
        }
        if (dentroDeCodigo && c == '*' && i + 1 < n && s[i + 1] == '/') {
            dentroDeCodigo = false;
            i += 2;
            continue;
        }
        const TTipoTrecho t = TrechoEm(s, i, r);
        if (t == TTipoTrecho::CodigoMySQL && s[i + 2] != '+' && !dentroDeCodigo) {
            i += s[i + 2] == 'M' ? 4 : 3;
            while (i < n && s[i] >= '0' && s[i] <= '9') ++i;
            dentroDeCodigo = true;
            continue;
        }
        if (t != TTipoTrecho::Nenhum) {
            const size_t fim = FimDoTrecho(s, i, t, r, linha);
            if (t == TTipoTrecho::Texto || t == TTipoTrecho::Identificador)
                tokens.push_back({TTokenSQL::Citado, std::string(s.substr(i, fim - i))});
            i = fim;
            continue;
        }
        if (CaractereDePalavra(c)) {
            size_t j = i;
            while (j < n && CaractereDePalavra(s[j])) ++j;
            tokens.push_back({TTokenSQL::Palavra, MaiusculasAscii(s.substr(i, j - i))});
            i = j;
            continue;
        }
        tokens.push_back({TTokenSQL::Simbolo, std::string(1, c)});
        ++i;
    }
    return tokens;
}

}  // namespace tessarine
