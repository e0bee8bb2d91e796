/*
 * Reads the partition bounds of a table (DEFAULT, FOR VALUES IN, FROM … TO, WITH) into a tree of
 * levels, one per PARTITION BY, and steers generated rows into those partitions. MontarNivel
 * parses each level's bounds, and any bound or key it cannot read marks the level opaque, so the
 * server decides there. ListarFolhas turns the tree into paths of child indices, one per leaf.
 * Ajustar seeds the draw from the table key and row number, picks a leaf, and rewrites key columns
 * until the root's Aceita routes the row somewhere, trying up to eight times. It then moves the
 * dates tied to a moved key date by the same amount.
 */
#include "core/fill/Particoes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include "core/base/Random.h"
#include "core/sql/Literais.h"

namespace tessarine {
namespace {

using TFamilia = TClasseTipo::FamiliaTipo;

// Kinds of a bound item: a literal, NULL, MINVALUE or MAXVALUE.
enum class TLim { Valor, Nulo, Minimo, Maximo };
// One item of a bound list; Texto is the literal without quotes, or the keyword as written.
struct TLimite {
    TLim Tipo = TLim::Valor;
    std::string Texto;
};

// Padrao is DEFAULT, Lista is IN, Faixa is FROM … TO, and Hash is WITH; an unreadable bound is
// Desconhecida and makes its level opaque.
enum class TForma { Padrao, Lista, Faixa, Hash, Desconhecida };

// Lowers ASCII letters only, keeping the byte count, so indexes found in the lowered copy still
// point into the original text.
std::string Minusculas(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Leaves i at the first non-blank character, or at s.size().
void PularEspacos(const std::string& s, size_t& i) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
}

// "(a, 'b', MINVALUE)" from s[i] = '(': the items, casts ("'x'::date") left out; nullopt
// for anything else.
std::optional<std::vector<TLimite>> LerLista(const std::string& s, size_t& i) {
    // i ends just past the closing parenthesis; text after it is not checked.
    PularEspacos(s, i);
    if (i >= s.size() || s[i] != '(') return std::nullopt;
    ++i;
    std::vector<TLimite> r;
    while (true) {
        PularEspacos(s, i);
        if (i >= s.size()) return std::nullopt;
        TLimite l;
        // Quoted literal: a doubled quote '' gives one quote, and a missing closing quote fails
        // the whole list.
        if (s[i] == '\'') {
            for (++i;; ++i) {
                if (i >= s.size()) return std::nullopt;
                if (s[i] == '\'') {
                    if (i + 1 < s.size() && s[i + 1] == '\'') {
                        l.Texto.push_back('\'');
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                l.Texto.push_back(s[i]);
            }
        } else {
            while (i < s.size() && s[i] != ',' && s[i] != ')' && s[i] != ':' && s[i] != ' ') l.Texto.push_back(s[i++]);
            // Keywords are recognized case-insensitively, and only when unquoted, so 'null' in
            // quotes stays a value.
            const std::string m = Minusculas(l.Texto);
            if (m == "null") l.Tipo = TLim::Nulo;
            else if (m == "minvalue") l.Tipo = TLim::Minimo;
            else if (m == "maxvalue") l.Tipo = TLim::Maximo;
            // An empty unquoted item fails, so "()" and "(, 1)" are refused.
            if (l.Texto.empty()) return std::nullopt;
        }
        // A cast after the literal, up to the next comma or the closing parenthesis.
        int nivel = 0;
        // nivel counts nested parentheses, so the comma inside "::numeric(10,2)" does not end the
        // item.
        while (i < s.size() && (nivel > 0 || (s[i] != ',' && s[i] != ')'))) {
            if (s[i] == '(') ++nivel;
            else if (s[i] == ')') --nivel;
            ++i;
        }
        // The text ended before the closing parenthesis.
        if (i >= s.size()) return std::nullopt;
        r.push_back(std::move(l));
        // Consumes the comma or the closing parenthesis.
        if (s[i++] == ')') return r;
    }
}

// Seconds since 1970-01-01 of "YYYY-MM-DD[ HH:MM[:SS]]" (what follows is left out: fractions,
// a time zone written in the session's own zone).
std::optional<int64_t> Segundos(const std::string& s) {
    // Reads n decimal digits starting at de; fails on a short string or on a non-digit.
    auto num = [&](size_t de, size_t n) -> std::optional<int> {
        if (de + n > s.size()) return std::nullopt;
        int v = 0;
        for (size_t k = de; k < de + n; ++k) {
            if (s[k] < '0' || s[k] > '9') return std::nullopt;
            v = v * 10 + (s[k] - '0');
        }
        return v;
    };
    const auto a = num(0, 4), m = num(5, 2), d = num(8, 2);
    // The successful num(8, 2) means s has at least ten characters, so reading s[4] and s[7] stays
    // in range.
    if (!a || !m || !d || s[4] != '-' || s[7] != '-' || *m < 1 || *m > 12 || *d < 1 || *d > 31) return std::nullopt;
    int h = 0, mi = 0, se = 0;
    // The time is optional, after a blank or 'T'; once present, its hours and minutes must be
    // digits, but unreadable seconds are simply left at zero.
    if (s.size() >= 16 && (s[10] == ' ' || s[10] == 'T')) {
        const auto hh = num(11, 2), mm = num(14, 2);
        if (!hh || !mm) return std::nullopt;
        h = *hh;
        mi = *mm;
        if (s.size() >= 19 && s[16] == ':')
            if (const auto ss = num(17, 2)) se = *ss;
    }
    // Days from the civil date (proleptic Gregorian).
    const int y = *a - (*m <= 2 ? 1 : 0);
    // Floor division, so that negative years fall into the right 400-year era.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days are counted from March 1, so January and February belong to the previous year and a
    // leap day is the last day of the year. Example, 1970-01-01: y = 1969, era = 4, yoe = 369, doy
    // = 306, doe = 135080, and 4·146097 + 135080 − 719468 = 0.
    const unsigned doy = (153u * static_cast<unsigned>(*m + (*m > 2 ? -3 : 9)) + 2u) / 5u + static_cast<unsigned>(*d) - 1u;
    const unsigned doe = yoe * 365u + yoe / 4u - yoe / 100u + doy;
    // 719468 is the number of days from 0000-03-01 to 1970-01-01.
    const int64_t dias = static_cast<int64_t>(era) * 146097 + static_cast<int64_t>(doe) - 719468;
    // Hours and minutes are added as read, without a range check.
    return dias * 86400 + h * 3600 + mi * 60 + se;
}

std::string TextoDeSegundos(int64_t t, bool comHora) {
    // Floor division, so the time of day is always in [0, 86399]; t = −1 gives day −1 and 86399
    // seconds, which is 1969-12-31 23:59:59.
    int64_t z = (t >= 0 ? t : t - 86399) / 86400;
    const int64_t seg = t - z * 86400;
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    // Inverse of the day count in Segundos: era, then year of era, then day of year from March 1,
    // then month and day.
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0);
    char buf[40];
    // With comHora the result is "YYYY-MM-DD HH:MM:SS"; otherwise the date only, and the time of
    // day is dropped.
    if (comHora)
        std::snprintf(buf, sizeof buf, "%04lld-%02u-%02u %02lld:%02lld:%02lld", static_cast<long long>(y), m, d,
                      static_cast<long long>(seg / 3600), static_cast<long long>(seg / 60 % 60), static_cast<long long>(seg % 60));
    else
        std::snprintf(buf, sizeof buf, "%04lld-%02u-%02u", static_cast<long long>(y), m, d);
    return buf;
}

// Maps the usual spellings to "1" or "0", so that "t" and "true" compare equal; any other text is
// returned unchanged.
std::string Booleano(const std::string& s) {
    const std::string m = Minusculas(s);
    if (m == "true" || m == "t" || m == "1") return "1";
    if (m == "false" || m == "f" || m == "0") return "0";
    return s;
}

// a < b: negative, equal: 0, a > b: positive, as the column's type orders them.
int Comparar(const std::string& a, const std::string& b, TFamilia f) {
    // Numbers and dates are compared by value; when either side does not parse, it falls back to a
    // byte-wise compare of the texts.
    switch (f) {
        case TFamilia::Inteiro:
        case TFamilia::Decimal: {
            char* fa = nullptr;
            char* fb = nullptr;
            const long double x = std::strtold(a.c_str(), &fa), y = std::strtold(b.c_str(), &fb);
            // Only fails when no number prefix is read at all, so "12abc" counts as 12.
            if (fa == a.c_str() || fb == b.c_str()) break;
            return x < y ? -1 : x > y ? 1 : 0;
        }
        case TFamilia::Data:
        case TFamilia::DataHora: {
            // Under Data, '2024-01-01' and '2024-01-01 00:00' compare equal.
            const auto x = Segundos(a), y = Segundos(b);
            if (!x || !y) break;
            return *x < *y ? -1 : *x > *y ? 1 : 0;
        }
        // This branch passes the raw compare result through, unclamped; callers look only at its
        // sign.
        case TFamilia::Booleano: return Booleano(a).compare(Booleano(b));
        default: break;
    }
    const int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// floor(x / u) for u > 0.
int64_t Piso(int64_t x, int64_t u) { return x >= 0 ? x / u : -((-x + u - 1) / u); }

// Two 32-bit draws, high word first.
uint64_t Sorteio64() { return (static_cast<uint64_t>(RandomNext32()) << 32) | RandomNext32(); }

// A whole number in [a, b] (a when b < a).
int64_t InteiroEntre(int64_t a, int64_t b) {
    // An empty or single-value interval gives a.
    if (b <= a) return a;
    // The span is computed in 128 bits, so the full int64 range (up to 2^64 values) does not
    // overflow.
    const unsigned __int128 n = static_cast<unsigned __int128>(static_cast<__int128>(b) - a) + 1;
    return static_cast<int64_t>(static_cast<__int128>(a) + static_cast<__int128>(Sorteio64() % n));
}

}  // namespace

// One partition of a level. De and Ate hold one item per key column, and Sub is present when this
// partition is itself partitioned.
struct TFilhoParticao {
    TForma Forma = TForma::Desconhecida;
    std::vector<TLimite> Lista, De, Ate;
    std::unique_ptr<TValoresParticao::TNivel> Sub;
};

// One PARTITION BY. Posicoes index the row for each key column (−1 when it cannot be set);
// Familias and Escalas run parallel to them; Padrao is the DEFAULT child's index, or −1.
struct TValoresParticao::TNivel {
    std::string Estrategia;
    bool Opaco = false;  // left to the server: its rows are taken as they are
    std::vector<int> Posicoes;
    std::vector<TFamilia> Familias;
    std::vector<int> Escalas;
    std::vector<TFilhoParticao> Filhos;
    int Padrao = -1;

    // Whether the row's values fall in child k's bound (a DEFAULT never matches here).
    bool Dentro(const TFilhoParticao& f, const std::vector<TValorGerado>& linha) const {
        if (Opaco) return false;
        if (f.Forma == TForma::Lista) {
            // Only the first key column is used; MontarNivel makes a LIST level with any other
            // column count opaque.
            const TValorGerado& v = linha[static_cast<size_t>(Posicoes[0])];
            for (const TLimite& l : f.Lista) {
                // NULL matches only a NULL item, and values compare by family, so under Decimal
                // "1" matches "1.0".
                if (l.Tipo == TLim::Nulo && v.Tipo == TTipoValor::Nulo) return true;
                if (l.Tipo == TLim::Valor && v.Tipo != TTipoValor::Nulo && Comparar(v.Texto, l.Texto, Familias[0]) == 0) return true;
            }
            return false;
        }
        if (f.Forma == TForma::Faixa) {
            // A NULL in any key column never falls inside a range here.
            for (int p : Posicoes)
                if (linha[static_cast<size_t>(p)].Tipo == TTipoValor::Nulo) return false;
            // The lower bound is inclusive and the upper exclusive.
            return CompararTupla(linha, f.De) >= 0 && CompararTupla(linha, f.Ate) < 0;
        }
        return false;
    }

    // The row's key against a range bound, in the order the server gives ranges.
    int CompararTupla(const std::vector<TValorGerado>& linha, const std::vector<TLimite>& limite) const {
        // MINVALUE sorts below every value and MAXVALUE above, and the first such item settles the
        // comparison. Row (2024, 5) against (2024, MINVALUE) gives 1.
        for (size_t k = 0; k < limite.size() && k < Posicoes.size(); ++k) {
            if (limite[k].Tipo == TLim::Minimo) return 1;
            if (limite[k].Tipo == TLim::Maximo) return -1;
            const int c = Comparar(linha[static_cast<size_t>(Posicoes[k])].Texto, limite[k].Texto, Familias[k]);
            if (c != 0) return c;
        }
        // A bound with fewer items than key columns compares equal on the shared prefix.
        return 0;
    }

    // The child the server sends the row to; -1 when none takes it.
    int Rota(const std::vector<TValorGerado>& linha) const {
        // The first child in order whose bound matches. DEFAULT and hash children never match in
        // Dentro, so the row falls through to Padrao.
        for (size_t k = 0; k < Filhos.size(); ++k)
            if (Dentro(Filhos[k], linha)) return static_cast<int>(k);
        return Padrao;
    }

    bool Aceita(const std::vector<TValorGerado>& linha) const {
        // The child cannot be known from the values, so every child's subtree must accept the row.
        // Leaf children accept anything, and a level with no children rejects.
        if (Opaco || Estrategia == "HASH") {
            // Any child may take it: each must.
            if (Filhos.empty()) return false;
            for (const auto& f : Filhos)
                if (f.Sub && !f.Sub->Aceita(linha)) return false;
            return true;
        }
        // No child and no DEFAULT: the server has nowhere to put the row.
        const int k = Rota(linha);
        if (k < 0) return false;
        const auto& f = Filhos[static_cast<size_t>(k)];
        return !f.Sub || f.Sub->Aceita(linha);
    }
};

namespace {

// editaveis: columns at that index or beyond are not set by the generator, so a key on them makes
// the level opaque.
std::unique_ptr<TValoresParticao::TNivel> MontarNivel(const TTabelaEsquema& tabela, const TParticionamento& p,
                                                      const std::vector<std::string>& colunas,
                                                      const std::vector<std::string>& tipos, size_t editaveis) {
    auto n = std::make_unique<TValoresParticao::TNivel>();
    n->Estrategia = p.Estrategia;
    for (const std::string& c : p.Colunas) {
        const auto it = std::find(colunas.begin(), colunas.end(), c);
        const size_t pos = static_cast<size_t>(it - colunas.begin());
        // Placeholder entries keep Posicoes, Familias and Escalas aligned with p.Colunas.
        if (c.empty() || it == colunas.end() || pos >= editaveis) {
            n->Opaco = true;
            n->Posicoes.push_back(-1);
            n->Familias.push_back(TFamilia::Outro);
            n->Escalas.push_back(0);
            continue;
        }
        n->Posicoes.push_back(static_cast<int>(pos));
        n->Familias.push_back(ClassificarTipo(tipos[pos]).Familia);
        const TColunaEsquema* col = tabela.Coluna(c);
        // A scale of 2 is assumed when the column declares none.
        n->Escalas.push_back(col && col->Escala ? *col->Escala : 2);
    }
    // A level with no key columns, or a LIST with several, cannot be routed here.
    if (p.Colunas.empty() || (p.Estrategia == "LIST" && p.Colunas.size() != 1)) n->Opaco = true;
    for (const TParticao& part : p.Particoes) {
        TFilhoParticao f;
        const std::string& s = part.Limites;
        // Keywords are matched on the lowered copy m, while LerLista reads s at the same index, so
        // the literals keep their case.
        const std::string m = Minusculas(s);
        size_t i = 0;
        PularEspacos(m, i);
        // PularEspacos keeps i at most m.size(), so compare does not throw here.
        if (m.compare(i, 7, "default") == 0) {
            f.Forma = TForma::Padrao;
        } else if (m.compare(i, 10, "for values") == 0) {
            i += 10;
            PularEspacos(m, i);
            if (m.compare(i, 2, "in") == 0) {
                i += 2;
                if (auto l = LerLista(s, i)) {
                    f.Forma = TForma::Lista;
                    f.Lista = std::move(*l);
                }
            } else if (m.compare(i, 4, "from") == 0) {
                i += 4;
                auto de = LerLista(s, i);
                PularEspacos(m, i);
                if (de && m.compare(i, 2, "to") == 0) {
                    i += 2;
                    // A range is kept only when both lists have one item per key column; otherwise
                    // the child stays Desconhecida.
                    if (auto ate = LerLista(s, i); ate && ate->size() == de->size() && de->size() == p.Colunas.size()) {
                        f.Forma = TForma::Faixa;
                        f.De = std::move(*de);
                        f.Ate = std::move(*ate);
                    }
                }
            } else if (m.compare(i, 4, "with") == 0) {
                // The modulus and remainder are not read; hash children never match in Dentro.
                f.Forma = TForma::Hash;
            }
        }
        // A bound this reading does not know: the level is the server's.
        if (f.Forma == TForma::Desconhecida) n->Opaco = true;
        // The index this child will have once it is pushed.
        if (f.Forma == TForma::Padrao) n->Padrao = static_cast<int>(n->Filhos.size());
        // A sub-level reads the same row columns as its parent.
        if (part.Sub.Particionada()) f.Sub = MontarNivel(tabela, part.Sub, colunas, tipos, editaveis);
        n->Filhos.push_back(std::move(f));
    }
    return n;
}

// Depth-first. A root with two children whose second has three sub-partitions gives {0}, {1,0},
// {1,1}, {1,2}.
void ListarFolhas(const TValoresParticao::TNivel& n, std::vector<size_t>& caminho, std::vector<std::vector<size_t>>& r) {
    for (size_t k = 0; k < n.Filhos.size(); ++k) {
        caminho.push_back(k);
        if (n.Filhos[k].Sub) ListarFolhas(*n.Filhos[k].Sub, caminho, r);
        else r.push_back(caminho);
        caminho.pop_back();
    }
}

// True when some reachable level is neither opaque nor hash, that is, when Ajustar has a key it
// can steer.
bool AlgumEditavel(const TValoresParticao::TNivel& n) {
    if (!n.Opaco && n.Estrategia != "HASH") return true;
    for (const auto& f : n.Filhos)
        if (f.Sub && AlgumEditavel(*f.Sub)) return true;
    return false;
}

// Integers open on one side use a span of 1000 instead; see SortearEntre.
constexpr int64_t kDiasSemLimite = 365;  // a range open on one side: this far from its bound

// A value of the column's family in [de, ate); nullopt when the family has no such draw
// (the lower bound is taken then).
std::optional<std::string> SortearEntre(const TLimite& de, const TLimite& ate, TFamilia f, int escala) {
    // With neither bound a literal there is nothing to draw between.
    const bool temDe = de.Tipo == TLim::Valor, temAte = ate.Tipo == TLim::Valor;
    if (!temDe && !temAte) return std::nullopt;
    switch (f) {
        case TFamilia::Inteiro: {
            char* fim = nullptr;
            const long long a0 = temDe ? std::strtoll(de.Texto.c_str(), &fim, 10) : 0;
            const long long b0 = temAte ? std::strtoll(ate.Texto.c_str(), &fim, 10) : 0;
            // Integers take [de, ate − 1], or 1000 values beyond the one given bound. FROM (10) TO
            // (20) draws in [10, 19].
            const int64_t a = temDe ? a0 : b0 - 1000, b = temAte ? b0 - 1 : a0 + 1000;
            return std::to_string(InteiroEntre(a, b));
        }
        case TFamilia::Decimal: {
            const long double a0 = temDe ? std::strtold(de.Texto.c_str(), nullptr) : 0;
            const long double b0 = temAte ? std::strtold(ate.Texto.c_str(), nullptr) : 0;
            const long double a = temDe ? a0 : b0 - 1000, b = temAte ? b0 : a0 + 1000;
            const long double passo = std::pow(10.0L, -escala);
            // The draw is floored to a multiple of 10^−escala; with escala 2 that is hundredths.
            long double v = std::floor((a + static_cast<long double>(Random()) * (b - a)) / passo) * passo;
            if (v < a) v = a;
            // A draw that reaches the exclusive upper bound falls back to the lower bound.
            if (temAte && v >= b) v = a;
            char buf[64];
            // A negative scale prints no decimals.
            std::snprintf(buf, sizeof buf, "%.*Lf", std::max(escala, 0), v);
            return std::string(buf);
        }
        case TFamilia::Data:
        case TFamilia::DataHora: {
            const auto a0 = temDe ? Segundos(de.Texto) : std::nullopt, b0 = temAte ? Segundos(ate.Texto) : std::nullopt;
            // An unreadable date bound gives no draw.
            if ((temDe && !a0) || (temAte && !b0)) return std::nullopt;
            const bool hora = f == TFamilia::DataHora;
            // DataHora steps by the second, Data by the day.
            const int64_t unidade = hora ? 1 : 86400;
            const int64_t a = temDe ? *a0 : *b0 - kDiasSemLimite * 86400;
            const int64_t b = temAte ? *b0 : *a0 + kDiasSemLimite * 86400;
            // Dates: whole days from the first one not before `a` to the last one before `b`.
            const int64_t inicio = -Piso(-a, unidade);
            const int64_t ultimo = Piso(b - 1, unidade);
            // Nothing fits, e.g. a Data column with FROM '2024-01-01 10:00' TO '2024-01-01 12:00'.
            if (ultimo < inicio) return std::nullopt;
            return TextoDeSegundos(InteiroEntre(inicio, ultimo) * unidade, hora);
        }
        default: return std::nullopt;
    }
}

}  // namespace

// FLigadas holds one list per column; FChave seeds the draws for this table.
TValoresParticao::TValoresParticao(const TTabelaEsquema& tabela, const std::vector<std::string>& colunas,
                                   const std::vector<std::string>& tipos, size_t editaveis, const TTabelaFake* modelo)
    : FTipos(tipos), FLigadas(colunas.size()), FChave(ChaveTexto(tabela.Nome + "\x1f#particao")) {
    // Unpartitioned: FRaiz stays null and FFolhas empty, so Aceita passes every row and Ajustar
    // returns at once.
    if (!tabela.Particionamento.Particionada()) return;
    FRaiz = MontarNivel(tabela, tabela.Particionamento, colunas, tipos, std::min(editaveis, colunas.size()));
    std::vector<size_t> caminho;
    ListarFolhas(*FRaiz, caminho, FFolhas);
    FAtivo = AlgumEditavel(*FRaiz);

    // Dates tied to a key date through NaoAntesDe, in either direction: they keep their
    // distance from it when it moves.
    if (!modelo) return;
    // Key columns of every level, which may repeat across levels.
    std::vector<std::string> chaves;
    std::function<void(const TParticionamento&)> juntar = [&](const TParticionamento& p) {
        for (const auto& c : p.Colunas) chaves.push_back(c);
        for (const auto& part : p.Particoes) juntar(part.Sub);
    };
    juntar(tabela.Particionamento);
    auto posicao = [&](const std::string& nome) -> int {
        const auto it = std::find(colunas.begin(), colunas.end(), nome);
        return it == colunas.end() || static_cast<size_t>(it - colunas.begin()) >= editaveis ? -1
                                                                                            : static_cast<int>(it - colunas.begin());
    };
    for (const std::string& chave : chaves) {
        const int p = posicao(chave);
        if (p < 0) continue;
        const TFamilia f = ClassificarTipo(tipos[static_cast<size_t>(p)]).Familia;
        if (f != TFamilia::Data && f != TFamilia::DataHora) continue;
        // Grows the group transitively in both directions: with data_vencimento NaoAntesDe
        // data_emissao and data_pagamento NaoAntesDe data_vencimento, the key data_emissao gathers
        // both.
        std::vector<std::string> grupo{chave};
        for (size_t k = 0; k < grupo.size(); ++k)
            for (const auto& c : modelo->Campos) {
                // Linked when c is the member and names a NaoAntesDe, or when c's NaoAntesDe names
                // the member.
                const bool liga = (c->Nome == grupo[k] && !c->NaoAntesDe.empty()) ? true : c->NaoAntesDe == grupo[k];
                const std::string outro = c->Nome == grupo[k] ? c->NaoAntesDe : c->Nome;
                if (!liga || outro.empty() || std::find(grupo.begin(), grupo.end(), outro) != grupo.end()) continue;
                // Other key columns are placed by their own partitions, not moved along.
                if (std::find(chaves.begin(), chaves.end(), outro) != chaves.end()) continue;
                grupo.push_back(outro);
            }
        // Index 0 is the key itself; members that are not editable are skipped.
        for (size_t k = 1; k < grupo.size(); ++k)
            if (const int q = posicao(grupo[k]); q >= 0) FLigadas[static_cast<size_t>(p)].push_back(static_cast<size_t>(q));
    }
}

TValoresParticao::~TValoresParticao() = default;

bool TValoresParticao::Ativo() const { return FAtivo; }

size_t TValoresParticao::Folhas() const { return FFolhas.size(); }

// No root means the table is unpartitioned, and every row is accepted.
bool TValoresParticao::Aceita(const std::vector<TValorGerado>& linha) const { return !FRaiz || FRaiz->Aceita(linha); }

void TValoresParticao::Ajustar(int64_t r, std::vector<TValorGerado>& linha) const {
    if (!FAtivo || FFolhas.empty()) return;
    // antes is used to restore the row and to measure how far each key date moved.
    const std::vector<TValorGerado> antes = linha;
    auto definir = [&](int pos, const std::string& texto) {
        // Stores the text in the column type's canonical form.
        linha[static_cast<size_t>(pos)] = ValorCanonico(texto, FTipos[static_cast<size_t>(pos)]);
    };
    // Seeded before any draw, from the table key and the row number r.
    SemearValor(FChave, static_cast<uint64_t>(r));
    // A partition drawn among the leaves; a few more when the first cannot be reached
    // (a DEFAULT whose values all belong to its siblings, a level the server decides).
    for (int tentativa = 0; tentativa < 8; ++tentativa) {
        // Each try starts again from the original row.
        linha = antes;
        const std::vector<size_t>& caminho = FFolhas[static_cast<size_t>(Random(static_cast<int>(FFolhas.size())))];
        const TNivel* n = FRaiz.get();
        for (size_t k : caminho) {
            const TFilhoParticao& f = n->Filhos[k];
            // A row that already falls in the chosen child is left as is, and opaque levels are
            // never rewritten.
            if (!n->Opaco && !n->Dentro(f, linha)) {
                if (f.Forma == TForma::Lista) {
                    std::vector<const TLimite*> valores;
                    for (const TLimite& l : f.Lista)
                        if (l.Tipo == TLim::Valor) valores.push_back(&l);
                    // A list with only NULL items sets a default TValorGerado.
                    if (!valores.empty()) definir(n->Posicoes[0], valores[static_cast<size_t>(Random(static_cast<int>(valores.size())))]->Texto);
                    else linha[static_cast<size_t>(n->Posicoes[0])] = TValorGerado{};
                } else if (f.Forma == TForma::Faixa) {
                    // Lexicographic: columns whose bounds agree take that value; the first
                    // that differs is drawn in its range; at its lower bound the rest
                    // follow the lower bound.
                    for (size_t c = 0; c < f.De.size(); ++c) {
                        // FROM (2024, 7) TO (2025, 1) on integers: the first column is drawn in
                        // [2024, 2024], then the second follows the lower bound, giving (2024, 7),
                        // which is inside.
                        const TLimite& de = f.De[c];
                        const TLimite& ate = f.Ate[c];
                        const int pos = n->Posicoes[c];
                        if (de.Tipo == TLim::Valor && ate.Tipo == TLim::Valor && Comparar(de.Texto, ate.Texto, n->Familias[c]) == 0) {
                            definir(pos, de.Texto);
                            continue;
                        }
                        const auto v = SortearEntre(de, ate, n->Familias[c], n->Escalas[c]);
                        if (v) definir(pos, *v);
                        else if (de.Tipo == TLim::Valor) definir(pos, de.Texto);
                        // At the lower bound, or with no draw, the remaining columns take their
                        // lower bounds, so the tuple does not fall below FROM.
                        if (!v || (de.Tipo == TLim::Valor && Comparar(*v, de.Texto, n->Familias[c]) == 0))
                            for (size_t d = c + 1; d < f.De.size(); ++d)
                                if (f.De[d].Tipo == TLim::Valor) definir(n->Posicoes[d], f.De[d].Texto);
                        break;
                    }
                } else if (f.Forma == TForma::Padrao && n->Estrategia == "RANGE" && n->Posicoes.size() == 1 &&
                           n->Rota(linha) != static_cast<int>(k)) {
                    // Past the last bound of the siblings (or before the first).
                    const TLimite* maior = nullptr;
                    const TLimite* menor = nullptr;
                    bool aberto = false, abertoAbaixo = false;
                    for (const auto& irmao : n->Filhos) {
                        if (irmao.Forma != TForma::Faixa) continue;
                        if (irmao.Ate[0].Tipo != TLim::Valor) aberto = true;
                        else if (!maior || Comparar(irmao.Ate[0].Texto, maior->Texto, n->Familias[0]) > 0) maior = &irmao.Ate[0];
                        if (irmao.De[0].Tipo != TLim::Valor) abertoAbaixo = true;
                        else if (!menor || Comparar(irmao.De[0].Texto, menor->Texto, n->Familias[0]) < 0) menor = &irmao.De[0];
                    }
                    std::optional<std::string> v;
                    if (!aberto && maior) v = SortearEntre(*maior, TLimite{TLim::Maximo, {}}, n->Familias[0], n->Escalas[0]);
                    else if (!abertoAbaixo && menor) v = SortearEntre(TLimite{TLim::Minimo, {}}, *menor, n->Familias[0], n->Escalas[0]);
                    if (v) definir(n->Posicoes[0], *v);
                }
            }
            // A leaf: the path ends here.
            if (!f.Sub) break;
            n = f.Sub.get();
        }
        // A rewrite can still fail to route, for example when a DEFAULT's values all belong to its
        // siblings; the loop then draws again, up to eight times.
        if (FRaiz->Aceita(linha)) break;
    }
    // After eight failures the row keeps its original values.
    if (!FRaiz->Aceita(linha)) linha = antes;

    // The dates tied to a key date move with it.
    for (size_t p = 0; p < FLigadas.size(); ++p) {
        if (FLigadas[p].empty()) continue;
        // Only a key date that changed and parses on both sides moves its linked dates.
        const auto a = Segundos(antes[p].Texto), b = Segundos(linha[p].Texto);
        if (antes[p].Tipo == TTipoValor::Nulo || linha[p].Tipo == TTipoValor::Nulo || !a || !b || *a == *b) continue;
        const int64_t delta = *b - *a;
        for (size_t q : FLigadas[p]) {
            TValorGerado& v = linha[q];
            const auto t = Segundos(v.Texto);
            if (v.Tipo == TTipoValor::Nulo || !t) continue;
            // Whether the time is kept follows the value's own type, not the key's.
            const bool hora = v.Tipo == TTipoValor::DataHora;
            int64_t novo = *t + delta;
            // Rounded up, never down, so the moved date does not land before the time it was
            // shifted to.
            if (!hora) novo = -Piso(-novo, 86400) * 86400;  // the next whole day
            v = ValorCanonico(TextoDeSegundos(novo, hora), FTipos[q]);
        }
    }
}

}  // namespace tessarine
