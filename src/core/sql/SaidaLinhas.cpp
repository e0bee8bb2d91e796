/*
 * Writes generated rows as CSV fields and as JSON Lines objects, appending to a caller's string.
 * CampoCSV quotes a CSV field only when it must, and TextoJSON escapes a JSON string. NumeroJSON
 * decides whether a numeric value can go out unquoted. ChavesJSON builds each column's prefix
 * once, and AcrescentarLinhaJSONComChaves reuses those prefixes for every row, closing each object
 * with "}\n".
 */
#include "core/sql/SaidaLinhas.h"

#include <algorithm>
#include <cstdio>

namespace tessarine {
namespace {

// vazioEntreAspas set makes the empty text come out as "", keeping it apart from the bare empty
// field written for NULL.
void CampoCSV(std::string& saida, std::string_view texto, bool vazioEntreAspas) {
    // A plain loop: find_first_of looks each character up in the set with memchr.
    bool aspas = texto.empty() && vazioEntreAspas;
    for (const char c : texto)
        if (c == ',' || c == '"' || c == '\r' || c == '\n') {
            aspas = true;
            break;
        }
    if (!aspas) {
        saida.append(texto);
        return;
    }
    saida.push_back('"');
    for (const char c : texto) {
        // A quote inside is doubled, so a"b becomes "a""b".
        if (c == '"') saida.push_back('"');
        saida.push_back(c);
    }
    saida.push_back('"');
}

void TextoJSON(std::string& saida, std::string_view texto) {
    saida.push_back('"');
    // Whole runs between the characters to escape, not one character at a time.
    const char* inicio = texto.data();
    const char* const fim = texto.data() + texto.size();
    for (const char* p = inicio; p != fim; ++p) {
        const auto u = static_cast<unsigned char>(*p);
        // Bytes from 0x80 up, such as UTF-8 sequences, pass through unchanged as part of the
        // current run.
        if (u >= 0x20 && u != '"' && u != '\\' && u != 0x7f) continue;
        // Flushes the unescaped run before this byte, then restarts the run just after it.
        saida.append(inicio, static_cast<size_t>(p - inicio));
        inicio = p + 1;
        switch (*p) {
            case '"': saida.append("\\\""); break;
            case '\\': saida.append("\\\\"); break;
            case '\n': saida.append("\\n"); break;
            case '\r': saida.append("\\r"); break;
            case '\t': saida.append("\\t"); break;
            case '\b': saida.append("\\b"); break;
            case '\f': saida.append("\\f"); break;
            default: {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", u);
                saida.append(buf);
            }
        }
    }
    // Copies the run after the last escaped byte, or the whole text when nothing was escaped.
    saida.append(inicio, static_cast<size_t>(fim - inicio));
    saida.push_back('"');
}

// Whether the text is a number as JSON writes it: -?(0|[1-9]d*)(.d+)?([eE][+-]?d+)?
bool NumeroJSON(std::string_view s) {
    size_t i = 0;
    auto digitos = [&] {
        const size_t inicio = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return i - inicio;
    };
    if (i < s.size() && s[i] == '-') ++i;
    if (i >= s.size()) return false;
    // A leading 0 takes no more digits, so "012" stops at i=1 and fails the final length check.
    if (s[i] == '0') ++i;
    else if (digitos() == 0) return false;
    if (i < s.size() && s[i] == '.') {
        ++i;
        if (digitos() == 0) return false;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (digitos() == 0) return false;
    }
    return i == s.size();
}

}  // namespace

void AcrescentarCabecalhoCSV(std::string& saida, const std::vector<std::string>& colunas) {
    for (size_t i = 0; i < colunas.size(); ++i) {
        if (i) saida.push_back(',');
        CampoCSV(saida, colunas[i], true);
    }
    saida.append("\r\n");
}

void AcrescentarLinhaCSV(std::string& saida, const std::vector<TValorGerado>& linha) {
    for (size_t i = 0; i < linha.size(); ++i) {
        if (i) saida.push_back(',');
        // A NULL writes nothing between its commas, leaving a bare empty field.
        if (linha[i].Tipo != TTipoValor::Nulo) CampoCSV(saida, linha[i].Texto, true);
    }
    saida.append("\r\n");
}

std::vector<std::string> ChavesJSON(const std::vector<std::string>& colunas) {
    std::vector<std::string> chaves;
    chaves.reserve(colunas.size());
    for (size_t i = 0; i < colunas.size(); ++i) {
        // The first prefix opens the object with "{", and each later one starts with the
        // separating ",".
        std::string chave(i ? "," : "{");
        TextoJSON(chave, colunas[i]);
        chave.push_back(':');
        chaves.push_back(std::move(chave));
    }
    return chaves;
}

void AcrescentarLinhaJSON(std::string& saida, const std::vector<std::string>& colunas,
                          const std::vector<TValorGerado>& linha) {
    AcrescentarLinhaJSONComChaves(saida, ChavesJSON(colunas), linha);
}

void AcrescentarLinhaJSONComChaves(std::string& saida, const std::vector<std::string>& chaves,
                                   const std::vector<TValorGerado>& linha) {
    // Values beyond the last key are not written.
    const size_t n = std::min(linha.size(), chaves.size());
    // With no columns the row is still a valid object, "{}\n".
    if (n == 0) saida.push_back('{');
    for (size_t i = 0; i < n; ++i) {
        saida.append(chaves[i]);
        const TValorGerado& v = linha[i];
        switch (v.Tipo) {
            case TTipoValor::Nulo: saida.append("null"); break;
            // Any text other than "0" counts as true.
            case TTipoValor::Booleano: saida.append(v.Texto == "0" ? "false" : "true"); break;
            case TTipoValor::Inteiro:
            case TTipoValor::Decimal:
                // Text that is not valid JSON number syntax, such as "+1", "NaN" or ".5", is
                // written as a string instead.
                if (NumeroJSON(v.Texto)) saida.append(v.Texto);
                else TextoJSON(saida, v.Texto);
                break;
            case TTipoValor::DataHora: {
                const size_t inicio = saida.size();
                TextoJSON(saida, v.Texto);
                // "YYYY-MM-DD HH:MM:SS" -> "YYYY-MM-DDTHH:MM:SS" (after the opening quote).
                if (v.Texto.size() > 10 && v.Texto[10] == ' ') saida[inicio + 11] = 'T';
                break;
            }
            default: TextoJSON(saida, v.Texto);
        }
    }
    saida.append("}\n");
}

}  // namespace tessarine
