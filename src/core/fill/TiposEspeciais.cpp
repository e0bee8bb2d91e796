/*
 * Picks the source of values for a column whose type needs special handling: either a catalog
 * method (category and method name) or a fixed list of literals the server accepts for that type.
 * FonteDoTipoEspecial tries a set order of cases: the column's own value list, arrays, bit
 * strings, text search documents, binary and blob sizes, and untyped SQLite columns. After those
 * it looks the type up in kTipos, and nullopt means no case applies. Lists become a TFonteTipo
 * through ListagemDosValores. TipoDoRegistroEspecial reports the record type that goes with the
 * choice made for a BIT column wider than one bit.
 */
#include "core/fill/TiposEspeciais.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "core/base/Texto.h"
#include "core/fill/Mapeamento.h"
#include "core/generators/dados/DadosOutros.h"
#include "core/sql/SelecaoLista.h"

namespace tessarine {
namespace {

using Exemplos = std::span<const std::string_view>;

constexpr std::string_view kJson[] = {
    R"({"cor": "Azul", "quantidade": 3, "ativo": true})",
    R"({"cidade": "São Paulo", "uf": "SP"})",
    R"({"origem": "site", "etiquetas": ["promoção", "frete grátis"]})",
    R"({"nota": 4.5, "comentário": "Entrega rápida"})",
    R"({"idioma": "pt-BR", "tema": "escuro"})",
    R"({"versão": 2, "aprovado": false, "responsável": null})",
};

constexpr std::string_view kXml[] = {
    "<nota><titulo>Lembrete</titulo><texto>Reunião às 14h</texto></nota>",
    "<pedido numero=\"1024\"><situacao>Aprovado</situacao></pedido>",
    "<cliente><nome>Maria da Silva</nome><cidade>Recife</cidade></cliente>",
    "<produto codigo=\"7891000100103\"><descricao>Café torrado</descricao></produto>",
};

// ISO 8601 durations: the server reads them whatever its interval style.
constexpr std::string_view kIntervalos[] = {"P1D", "PT2H30M", "P1M", "PT45M", "P3DT4H", "P1Y2M", "PT15M", "P7D"};

constexpr std::string_view kRedes[] = {"192.168.0.0/24", "10.0.0.0/8",    "172.16.0.0/12",
                                       "200.160.0.0/20", "177.71.128.0/17", "189.6.0.0/16", "2804:14c::/32"};

// Range literals: a square bracket includes the bound and a parenthesis excludes it, so "[1,10)"
// holds 1 to 9.
constexpr std::string_view kFaixasInteiras[] = {"[1,10)", "[5,50)", "[100,200)", "[18,65)", "[0,1000)", "[7,8)"};
constexpr std::string_view kFaixasDecimais[] = {"[0.5,9.75)", "[10,20.5]", "(1.25,3.5)", "[99.9,150)"};
constexpr std::string_view kFaixasDatas[] = {"[2024-01-01,2024-02-01)", "[2024-03-15,2024-03-20)",
                                             "[2023-07-01,2023-12-31]", "[2025-01-10,2025-01-11)"};
constexpr std::string_view kFaixasMomentos[] = {"[2024-01-15 08:00:00,2024-01-15 18:00:00)",
                                                "[2024-06-01 09:30:00,2024-06-01 11:00:00)",
                                                "[2023-11-20 14:00:00,2023-11-21 14:00:00)"};

// Points are (longitude, latitude) of Brazilian capitals.
constexpr std::string_view kPontos[] = {"(-46.633,-23.55)", "(-43.172,-22.906)", "(-47.882,-15.794)",
                                        "(-38.501,-12.971)", "(-49.273,-25.428)", "(-60.021,-3.119)"};
// A line is written as the coefficients {A,B,C} of Ax + By + C = 0.
constexpr std::string_view kRetas[] = {"{1,-1,0}", "{2,3,-6}", "{0,1,-5}", "{1,0,4}"};
constexpr std::string_view kSegmentos[] = {"[(0,0),(1,1)]", "[(-46.633,-23.55),(-43.172,-22.906)]", "[(2,3),(5,7)]"};
constexpr std::string_view kCaixas[] = {"(1,1),(0,0)", "(-43.1,-22.8),(-43.3,-23)", "(10,5),(2,1)"};
// A path in square brackets is open and one in parentheses is closed, so the list holds both
// kinds.
constexpr std::string_view kCaminhos[] = {"[(0,0),(1,1),(2,0)]", "((0,0),(0,2),(2,2))",
                                          "[(-46.633,-23.55),(-47.882,-15.794),(-43.172,-22.906)]"};
constexpr std::string_view kPoligonos[] = {"((0,0),(0,1),(1,1),(1,0))", "((0,0),(2,0),(1,2))",
                                           "((-46.633,-23.55),(-47.882,-15.794),(-43.172,-22.906))"};
// A circle is written as <(centre),radius>.
constexpr std::string_view kCirculos[] = {"<(0,0),1>", "<(-46.633,-23.55),0.5>", "<(5,5),2.5>"};

// When Metodo is not empty it is used and Valores is ignored, as the lookup in FonteDoTipoEspecial
// shows.
struct TTipoEspecial {
    std::string_view Tipo;      // the normalised name (core/fill/Esquema.h)
    std::string_view Categoria;  // a catalog method ...
    std::string_view Metodo;
    Exemplos Valores;            // ... or a list of these values
    bool Multi = false;          // each value as a one-range multirange: {[1,10)}
};

// Searched in order with a case-insensitive comparison, and the first entry whose Tipo matches is
// used.
const TTipoEspecial kTipos[] = {
    {"UUID", "Outros", "GerarUUID", {}},
    {"OID", "Outros", "GerarNumeroAleatorio", {}},  // a large object's number: any unsigned integer
    {"JSON", "", "", kJson},
    {"JSONB", "", "", kJson},
    {"XML", "", "", kXml},
    {"TSQUERY", "Outros", "GerarPalavra", {}},
    {"INET", "Metadados", "GerarIP", {}},
    {"CIDR", "", "", kRedes},
    {"MACADDR", "Metadados", "GerarMACAddress", {}},
    {"MACADDR8", "Metadados", "GerarMACAddress", {}},
    {"INTERVAL", "", "", kIntervalos},
    {"YEAR", "Veiculos", "GerarAnoVeiculo", {}},
    {"INT4RANGE", "", "", kFaixasInteiras},
    {"INT8RANGE", "", "", kFaixasInteiras},
    {"NUMRANGE", "", "", kFaixasDecimais},
    {"DATERANGE", "", "", kFaixasDatas},
    {"TSRANGE", "", "", kFaixasMomentos},
    {"TSTZRANGE", "", "", kFaixasMomentos},
    {"INT4MULTIRANGE", "", "", kFaixasInteiras, true},
    {"INT8MULTIRANGE", "", "", kFaixasInteiras, true},
    {"NUMMULTIRANGE", "", "", kFaixasDecimais, true},
    {"DATEMULTIRANGE", "", "", kFaixasDatas, true},
    {"TSMULTIRANGE", "", "", kFaixasMomentos, true},
    {"TSTZMULTIRANGE", "", "", kFaixasMomentos, true},
    {"POINT", "", "", kPontos},
    {"LINE", "", "", kRetas},
    {"LSEG", "", "", kSegmentos},
    {"BOX", "", "", kCaixas},
    {"PATH", "", "", kCaminhos},
    {"POLYGON", "", "", kPoligonos},
    {"CIRCLE", "", "", kCirculos},
};

using dados::outros::kPalavras;

// Words of at most `bytes` bytes (all when 0); the digits 1 to 9 when none fits.
std::vector<std::string> PalavrasQueCabem(int bytes) {
    std::vector<std::string> r;
    // Width is measured in bytes and not characters, because binary widths count bytes.
    for (const auto p : kPalavras)
        if (bytes <= 0 || p.size() <= static_cast<size_t>(bytes)) r.emplace_back(p);
    // This can only happen for a positive width smaller than every word. A single digit is one
    // byte, so it fits any width of at least 1.
    if (r.empty())
        for (char d = '1'; d <= '9'; ++d) r.emplace_back(1, d);
    return r;
}

// Strings of 0 and 1: of exactly `largura` digits, or of 1 to `largura` digits.
std::vector<std::string> Bits(int largura, bool exata) {
    std::vector<std::string> r;
    for (int p = 0; p < 8; ++p) {
        // Both callers pass a largura of at least 1, so the modulo never divides by zero. With
        // largura 8 and exata false, the lengths for p = 0..7 are 4, 1, 6, 3, 8, 5, 2, 7, so every
        // length from 1 to 8 appears.
        const int n = exata ? largura : 1 + (p * 5 + 3) % largura;
        std::string s;
        // The pattern varies with p so that strings of equal length still differ. For example, p =
        // 0 with 4 digits gives "1001".
        for (int i = 0; i < n; ++i) s.push_back((i * (p + 1) + p) % 3 == 0 ? '1' : '0');
        r.push_back(std::move(s));
    }
    return r;
}

// Three words each, as a text search document: lexemes separated by blanks.
std::vector<std::string> Documentos() {
    std::vector<std::string> r;
    const size_t n = std::size(kPalavras);
    // Ten documents built from the words at i, i+7 and i+13, wrapping around the word list. A
    // short list makes words repeat.
    for (size_t i = 0; i < 10; ++i)
        r.push_back(std::string(kPalavras[i % n]) + " " + std::string(kPalavras[(i + 7) % n]) + " " +
                    std::string(kPalavras[(i + 13) % n]));
    return r;
}

// Array literals of values of the element's family; '{}' fits any element.
std::vector<std::string> Vetores(const TColunaEsquema& coluna) {
    // A column describing the array's element, so that FamiliaDaColuna can classify it like any
    // ordinary column.
    TColunaEsquema elemento;
    elemento.Tipo = coluna.TipoElemento;
    elemento.Tamanho = coluna.TamanhoElemento;
    std::vector<std::vector<std::string>> grupos;
    switch (FamiliaDaColuna(elemento)) {
        case TFamiliaColuna::Texto: {
            const int tamanho = elemento.Tamanho.value_or(0);
            std::vector<std::string> palavras;
            for (const auto p : kPalavras)
                if (tamanho <= 0 || Utf8Length(p) <= static_cast<size_t>(tamanho)) palavras.emplace_back(p);
            if (palavras.empty()) palavras = {"A", "B", "C", "D"};  // elements too short for a word
            for (size_t i = 0; i < 8; ++i)
                grupos.push_back({palavras[i % palavras.size()], palavras[(i * 3 + 1) % palavras.size()]});
            break;
        }
        case TFamiliaColuna::Inteiro: grupos = {{"1", "2", "3"}, {"10", "20"}, {"5"}, {"7", "8", "9", "10"}, {"42", "0"}}; break;
        case TFamiliaColuna::Decimal: grupos = {{"1.5", "2.75"}, {"10"}, {"0.25", "3", "8.5"}, {"99.9"}}; break;
        case TFamiliaColuna::Data: grupos = {{"2024-03-15", "2024-04-01"}, {"2023-12-25"}, {"2025-01-10", "2025-02-10"}}; break;
        case TFamiliaColuna::DataHora:
            // These elements contain a blank, so they are quoted inside the array literal.
            grupos = {{"\"2024-03-15 10:30:00\"", "\"2024-03-16 08:00:00\""}, {"\"2023-12-25 20:00:00\""}};
            break;
        case TFamiliaColuna::Hora: grupos = {{"08:00:00", "12:30:00"}, {"18:45:00"}}; break;
        case TFamiliaColuna::Booleano: grupos = {{"1", "0"}, {"1"}, {"0", "0", "1"}}; break;
        // Only UUID elements get values here. Any other element leaves grupos empty, and the
        // result falls back to '{}' below.
        case TFamiliaColuna::Outro:
            if (IgualMaiusculo(elemento.Tipo, "UUID"))
                grupos = {{"0b7e7b9c-4d2a-4c1e-9f3a-2a6f1d8e5c01"},
                          {"5f0c2e4a-8b1d-4e6f-a7c3-9d2b8e1f4a60", "c3a1e5d7-2f4b-4a8c-b6e9-1d7f3a5c9e22"}};
            break;
    }
    std::vector<std::string> r;
    for (const auto& g : grupos) {
        std::string v = "{";
        for (size_t i = 0; i < g.size(); ++i) v += (i ? "," : "") + g[i];
        r.push_back(v + "}");
    }
    if (r.empty()) r.push_back("{}");
    return r;
}

TFonteTipo DeLista(const std::vector<std::string>& valores) {
    TFonteTipo f;
    f.Listagem = ListagemDosValores(valores);
    return f;
}

}  // namespace

std::optional<TFonteTipo> FonteDoTipoEspecial(const TColunaEsquema& coluna) {
    const std::string& t = coluna.Tipo;
    // A column's own list of allowed values takes precedence over every type rule.
    if (!coluna.Valores.empty()) return DeLista(coluna.Valores);
    if (IgualMaiusculo(t, "ARRAY")) return DeLista(Vetores(coluna));
    const int tamanho = coluna.Tamanho.value_or(0);
    // A BIT of width 1 falls through this check and, since BIT is not in kTipos, ends at nullopt.
    // A wider BIT that has a Maximo also gets nullopt here, while TipoDoRegistroEspecial gives it
    // BIGINT.
    if (IgualMaiusculo(t, "BIT") && tamanho > 1)
        return coluna.Maximo ? std::nullopt : std::optional(DeLista(Bits(tamanho, true)));
    // An undeclared width defaults to 8, so the strings have 1 to 8 digits.
    if (IgualMaiusculo(t, "BIT VARYING")) return DeLista(Bits(tamanho > 0 ? tamanho : 8, false));
    if (IgualMaiusculo(t, "TSVECTOR")) return DeLista(Documentos());
    // A binary key wide enough takes hexadecimal digits, cut to its width: distinct enough
    // for a unique column, where a word list would run out.
    if ((IgualMaiusculo(t, "BINARY") || IgualMaiusculo(t, "VARBINARY")) && tamanho >= 8)
        return TFonteTipo{"Metadados", "GerarHash", ""};
    // Narrow binary columns and BLOBs with a declared size from 1 to 49 get words that fit their
    // byte width.
    if (IgualMaiusculo(t, "BINARY") || IgualMaiusculo(t, "VARBINARY") ||
        (IgualMaiusculo(t, "BLOB") && tamanho > 0 && tamanho < 50))
        return DeLista(PalavrasQueCabem(tamanho));
    // Any other BLOB, with no size or a size of 50 or more, takes a sentence.
    if (IgualMaiusculo(t, "BLOB")) return TFonteTipo{"Outros", "GerarFrase", ""};
    // SQLite: a column without a declared type takes any value.
    if (t.empty()) return TFonteTipo{"Outros", "GerarPalavra", ""};
    for (const TTipoEspecial& e : kTipos) {
        if (!IgualMaiusculo(t, e.Tipo)) continue;
        if (!e.Metodo.empty()) return TFonteTipo{std::string(e.Categoria), std::string(e.Metodo), ""};
        std::vector<std::string> valores;
        // A multirange wraps each range as its only member, so "[1,10)" becomes "{[1,10)}".
        for (const auto v : e.Valores) valores.push_back(e.Multi ? "{" + std::string(v) + "}" : std::string(v));
        return DeLista(valores);
    }
    // A type found neither in the cases above nor in kTipos gets no special source.
    return std::nullopt;
}

// Empty for every column except a BIT wider than one bit. That one gets BIGINT when it has a
// Maximo, the same case where FonteDoTipoEspecial returns nullopt, and otherwise BIT(n).
std::string TipoDoRegistroEspecial(const TColunaEsquema& coluna) {
    if (IgualMaiusculo(coluna.Tipo, "BIT") && coluna.Tamanho && *coluna.Tamanho > 1)
        return coluna.Maximo ? "BIGINT" : "BIT(" + std::to_string(*coluna.Tamanho) + ")";
    return {};
}

}  // namespace tessarine
