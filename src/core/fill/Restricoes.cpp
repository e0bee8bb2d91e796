/*
 * Turns a table's CHECK constraint texts into limits on its fill records. Tokens splits a text
 * into names, literals, numbers and operators. TLeitor parses a narrow subset of SQL (comparisons,
 * IN, = ANY, BETWEEN, LIKE, IS NULL, length() and AND/OR of these) into atoms per column, and any
 * part it does not follow makes the whole constraint unknown. InterpretarRestricoes merges the
 * atoms of all constraints per column, and AplicarRestricoes writes them into the TTabelaFake
 * records, returning a text for each thing it could not apply. ChecksDoCreateTable pulls CHECK
 * bodies out of CREATE TABLE text, and the last two functions describe a column's constraints for
 * display.
 */
#include "core/fill/Restricoes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/base/Conversoes.h"
#include "core/fill/Mapeamento.h"
#include "core/sql/SelecaoLista.h"

namespace tessarine {
namespace {

// --- the text as tokens -------------------------------------------------------------------

enum class TTok { Nome, Texto, Numero, Op, Abre, Fecha, AbreColchete, FechaColchete, Virgula, Conversao, Outro, Fim };

// Texto holds one of four things: a literal's content with doubled quotes already undone, a name
// without its quotes, an operator in normal form ("!=" kept as "<>"), or the single character of
// any other mark.
struct TToken {
    TTok Tipo = TTok::Fim;
    std::string Texto;
    bool Citado = false;  // a quoted name
};

// Bytes at or above 0x80 count as letters, so a UTF-8 name stays one token.
bool Letra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || static_cast<unsigned char>(c) >= 0x80; }
bool Digito(char c) { return c >= '0' && c <= '9'; }

std::string Minusculas(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Skips a string, quoted name or comment starting at i; returns the position after it,
// or i when none starts there.
size_t PularCitado(std::string_view s, size_t i) {
    const char c = s[i];
    if (c == '\'' || c == '"' || c == '`' || c == '[') {
        // A bracketed name ends at the first ']'. The other quote marks end at a lone quote,
        // because a doubled one is part of the text: in 'it''s' the scan passes the pair and stops
        // at the last quote. Unterminated text runs to the end.
        const char fim = c == '[' ? ']' : c;
        for (size_t j = i + 1; j < s.size(); ++j)
            if (s[j] == fim) {
                if (c != '[' && j + 1 < s.size() && s[j + 1] == fim) {
                    ++j;
                    continue;
                }
                return j + 1;
            }
        return s.size();
    }
    if (c == '-' && i + 1 < s.size() && s[i + 1] == '-') {
        const size_t j = s.find('\n', i);
        return j == std::string_view::npos ? s.size() : j + 1;
    }
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
        const size_t j = s.find("*/", i + 2);
        return j == std::string_view::npos ? s.size() : j + 2;
    }
    return i;
}

std::vector<TToken> Tokens(std::string_view s) {
    std::vector<TToken> r;
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        // Comments are skipped here. Quoted runs are not skipped, because strings and quoted names
        // become tokens below.
        if ((c == '-' && i + 1 < s.size() && s[i + 1] == '-') || (c == '/' && i + 1 < s.size() && s[i + 1] == '*')) {
            i = PularCitado(s, i);
            continue;
        }
        TToken t;
        // Single quotes give a text token; double quotes and backticks give a quoted name.
        // Brackets are not quote marks here but bracket tokens. An unterminated quote takes the
        // rest of the text, and i moves past the end, which ends the loop.
        if (c == '\'' || c == '"' || c == '`') {
            std::string dentro;
            size_t j = i + 1;
            for (; j < s.size(); ++j) {
                if (s[j] == c) {
                    if (j + 1 < s.size() && s[j + 1] == c) {
                        dentro.push_back(c);
                        ++j;
                        continue;
                    }
                    break;
                }
                dentro.push_back(s[j]);
            }
            t.Tipo = c == '\'' ? TTok::Texto : TTok::Nome;
            t.Citado = c != '\'';
            t.Texto = std::move(dentro);
            i = j + 1;
        } else if (Letra(c)) {
            size_t j = i;
            while (j < s.size() && (Letra(s[j]) || Digito(s[j]) || s[j] == '$')) ++j;
            t.Tipo = TTok::Nome;
            t.Texto = std::string(s.substr(i, j - i));
            i = j;
            // E'..' and N'..' are texts: the letter goes, the text follows.
            if ((t.Texto == "E" || t.Texto == "N" || t.Texto == "e" || t.Texto == "n") && i < s.size() && s[i] == '\'') continue;
        } else if (Digito(c) || (c == '.' && i + 1 < s.size() && Digito(s[i + 1]))) {
            size_t j = i;
            // A sign is taken only right after an e or E, so "1e-5" is one number, while in "5-3"
            // the number ends at the minus.
            while (j < s.size() && (Digito(s[j]) || s[j] == '.' || s[j] == 'e' || s[j] == 'E' ||
                                    ((s[j] == '+' || s[j] == '-') && (s[j - 1] == 'e' || s[j - 1] == 'E'))))
                ++j;
            t.Tipo = TTok::Numero;
            t.Texto = std::string(s.substr(i, j - i));
            i = j;
        } else if (c == ':' && i + 1 < s.size() && s[i + 1] == ':') {
            t.Tipo = TTok::Conversao;
            i += 2;
        } else if (c == '<' || c == '>' || c == '=' || c == '!') {
            size_t j = i + 1;
            // Two-character forms are "<=", ">=", "<>", "==" and "!=". A lone "!" becomes an Op
            // token that Op() does not accept.
            if (j < s.size() && (s[j] == '=' || (c == '<' && s[j] == '>'))) ++j;
            t.Tipo = TTok::Op;
            t.Texto = std::string(s.substr(i, j - i));
            if (t.Texto == "!=") t.Texto = "<>";
            if (t.Texto == "==") t.Texto = "=";
            i = j;
        } else {
            t.Tipo = c == '(' ? TTok::Abre : c == ')' ? TTok::Fecha : c == '[' ? TTok::AbreColchete
                   : c == ']' ? TTok::FechaColchete : c == ',' ? TTok::Virgula : TTok::Outro;
            t.Texto = std::string(1, c);
            ++i;
        }
        r.push_back(std::move(t));
    }
    // A default token of type Fim closes the list, so the parser's lookahead FT[FP + 1] stays in
    // range whenever the current token is not Fim.
    r.push_back({});
    return r;
}

// --- the expression ------------------------------------------------------------------------

// One thing a condition says of one column.
struct TAtomo {
    // PodeNulo: "col IS NULL", which only an OR with a condition on the same column keeps.
    enum Tipo { Valores, Minimo, Maximo, CompMinimo, CompMaximo, NaoAntesDe, NaoVazio, PodeNulo, Nada } Tipo = Nada;
    std::string Coluna;
    std::vector<std::string> Lista;  // Valores
    double Numero = 0;               // Minimo, Maximo, CompMinimo, CompMaximo
    // Set for "a > 5" rather than "a >= 5"; also set on NaoAntesDe for ">" or "<".
    bool Estrito = false;
    std::string Outra;  // NaoAntesDe
};

// What a piece of the expression stands for.
struct TNo {
    // Desconhecido is the default, so an empty braced return ({}) means "not understood"
    // throughout TLeitor.
    enum Tipo { Coluna, Literal, Lista, Comprimento, Condicao, Desconhecido } Tipo = Desconhecido;
    std::string Texto;                 // the column's or the literal's text
    bool Numerico = false;             // a numeric literal
    std::vector<std::string> Itens;    // Lista
    std::vector<TAtomo> Atomos;        // Condicao: all of them hold
};

// Recursive descent over the tokens: Ou calls E, E calls Predicado, and Predicado calls Operando.
// FT holds the tokens and FP marks the current one. Each step returns Desconhecido instead of
// throwing, and one Desconhecido part turns the whole text into Desconhecido.
class TLeitor {
public:
    explicit TLeitor(std::string_view texto) : FT(Tokens(texto)) {}

    // The condition of the whole text; Desconhecido when any part is not understood.
    TNo Ler() {
        // A leading CHECK keyword is skipped, so both "CHECK (a > 0)" and "a > 0" are read.
        if (Palavra("check")) ++FP;
        TNo n = Ou();
        // Tokens left over mean part of the text was not understood.
        if (Atual().Tipo != TTok::Fim) return {};
        if (n.Tipo == TNo::Coluna || n.Tipo == TNo::Literal) return {};
        return n;
    }

private:
    const TToken& Atual() const { return FT[FP]; }
    // Only unquoted names match keywords, ignoring case; "and" in double quotes is a column.
    bool Palavra(const char* p) const { return Atual().Tipo == TTok::Nome && !Atual().Citado && Minusculas(Atual().Texto) == p; }
    bool Aceitar(TTok t) {
        if (Atual().Tipo != t) return false;
        ++FP;
        return true;
    }
    bool AceitarPalavra(const char* p) {
        if (!Palavra(p)) return false;
        ++FP;
        return true;
    }

    static TNo Condicao(std::vector<TAtomo> a) {
        TNo n;
        n.Tipo = TNo::Condicao;
        n.Atomos = std::move(a);
        return n;
    }

    // Each OR must either drop an IS NULL branch or join two value lists of one column. Any other
    // disjunction cannot be held as limits per column and gives Desconhecido.
    TNo Ou() {
        TNo n = E();
        while (AceitarPalavra("or")) {
            TNo m = E();
            // a IS NULL OR (a condition on a): the condition (NULLs are drawn apart).
            auto soNulo = [](const TNo& x) {
                return x.Tipo == TNo::Condicao && x.Atomos.size() == 1 && x.Atomos[0].Tipo == TAtomo::PodeNulo;
            };
            auto daColuna = [](const TNo& x, const std::string& coluna) {
                return x.Tipo == TNo::Condicao && !x.Atomos.empty() &&
                       std::all_of(x.Atomos.begin(), x.Atomos.end(), [&](const TAtomo& a) {
                           return a.Coluna == coluna && a.Tipo != TAtomo::NaoAntesDe && a.Tipo != TAtomo::PodeNulo;
                       });
            };
            // "a IS NULL OR a > 0" keeps only the Minimo atom for a, and so does the same text
            // with the branches swapped. A NULL branch beside a condition on another column is not
            // dropped, and the OR then fails below.
            if (soNulo(n) && daColuna(m, n.Atomos[0].Coluna)) {
                n = m;
                continue;
            }
            if (soNulo(m) && daColuna(n, m.Atomos[0].Coluna)) continue;
            // a = 'x' OR a = 'y' OR a IN (...) OR a LIKE '...': one list of the same column.
            auto lista = [](const TNo& x) -> const TAtomo* {
                return x.Tipo == TNo::Condicao && x.Atomos.size() == 1 && x.Atomos[0].Tipo == TAtomo::Valores ? &x.Atomos[0]
                                                                                                               : nullptr;
            };
            const TAtomo* a = lista(n);
            const TAtomo* b = lista(m);
            // Example: "a = 'x' OR a IN ('y','z')" gives one Valores atom for a holding x, y and
            // z.
            if (!a || !b || a->Coluna != b->Coluna) return {};
            TAtomo u = *a;
            u.Lista.insert(u.Lista.end(), b->Lista.begin(), b->Lista.end());
            n = Condicao({u});
        }
        return n;
    }

    // AND just concatenates atoms, since all of them must hold; an empty condition, as from IS NOT
    // NULL, adds nothing.
    TNo E() {
        TNo n = Predicado();
        while (AceitarPalavra("and")) {
            TNo m = Predicado();
            if (n.Tipo != TNo::Condicao || m.Tipo != TNo::Condicao) return {};
            n.Atomos.insert(n.Atomos.end(), m.Atomos.begin(), m.Atomos.end());
        }
        return n;
    }

    static bool Op(const std::string& o) { return o == "=" || o == "<>" || o == "<" || o == "<=" || o == ">" || o == ">="; }
    // Mirrors an operator for swapped operands, so "5 < a" is read as "a > 5"; = and <> mirror to
    // themselves.
    static std::string Inverso(const std::string& o) {
        if (o == "<") return ">";
        if (o == "<=") return ">=";
        if (o == ">") return "<";
        if (o == ">=") return "<=";
        return o;
    }

    // `col op lit`, `lit op col`, `col op col`, `length(col) op n`.
    static TNo Comparar(TNo a, std::string op, TNo b) {
        // A literal on the left is moved to the right, and the operator is mirrored.
        if (a.Tipo == TNo::Literal && (b.Tipo == TNo::Coluna || b.Tipo == TNo::Comprimento)) {
            std::swap(a, b);
            op = Inverso(op);
        }
        TAtomo t;
        t.Coluna = a.Texto;
        if (a.Tipo == TNo::Coluna && b.Tipo == TNo::Literal) {
            if (op == "=") {
                t.Tipo = TAtomo::Valores;
                t.Lista = {b.Texto};
                return Condicao({t});
            }
            if (op == "<>") {
                // Only "col <> ''" is understood, meaning a non-empty value; inequality to any
                // other value gives Desconhecido.
                if (!b.Numerico && b.Texto.empty()) {
                    t.Tipo = TAtomo::NaoVazio;
                    return Condicao({t});
                }
                return {};
            }
            double v = 0;
            // Bounds need a numeric literal, so "a > '5'" gives Desconhecido. ">" and "<" are
            // strict; ">=" and "<=" are not.
            if (!b.Numerico || !LerRealComPonto(b.Texto, v)) return {};
            t.Tipo = op[0] == '>' ? TAtomo::Minimo : TAtomo::Maximo;
            t.Numero = v;
            t.Estrito = op.size() == 1;
            return Condicao({t});
        }
        if (a.Tipo == TNo::Comprimento && b.Tipo == TNo::Literal && b.Numerico) {
            double v = 0;
            if (!LerRealComPonto(b.Texto, v)) return {};
            // Lengths are whole numbers, so strict bounds move by one: "length(a) > 3" gives
            // CompMinimo 4, "< 3" gives CompMaximo 2, and "= 3" gives both bounds at 3.
            if (op == "=") {
                TAtomo m = t;
                m.Tipo = TAtomo::CompMinimo;
                m.Numero = v;
                t.Tipo = TAtomo::CompMaximo;
                t.Numero = v;
                return Condicao({m, t});
            }
            if (op == "<>") return {};
            t.Tipo = op[0] == '>' ? TAtomo::CompMinimo : TAtomo::CompMaximo;
            t.Numero = op.size() == 1 ? (op[0] == '>' ? v + 1 : v - 1) : v;
            return Condicao({t});
        }
        // With two columns, the larger side goes in Coluna, so "fim >= inicio" and "inicio <= fim"
        // both give fim NaoAntesDe inicio. Equality or inequality between two columns is not
        // understood.
        if (a.Tipo == TNo::Coluna && b.Tipo == TNo::Coluna && (op == ">=" || op == ">" || op == "<=" || op == "<")) {
            if (op[0] == '<') std::swap(a, b);
            t.Coluna = a.Texto;
            t.Tipo = TAtomo::NaoAntesDe;
            t.Outra = b.Texto;
            t.Estrito = op.size() == 1;
            return Condicao({t});
        }
        return {};
    }

    TNo Predicado() {
        // A leading NOT gives Desconhecido. A NOT after the operand, as in "a NOT IN (...)", is
        // left unconsumed and fails in Ler.
        if (AceitarPalavra("not")) return {};
        TNo a = Operando();
        // A parenthesised condition, or an operand that was not understood, is returned as it is.
        if (a.Tipo == TNo::Condicao || a.Tipo == TNo::Desconhecido) return a;
        if (Atual().Tipo == TTok::Op && Op(Atual().Texto)) {
            const std::string op = Atual().Texto;
            ++FP;
            // Only "col = ANY (ARRAY[...])" is understood here; it becomes the same value list as
            // IN.
            if (AceitarPalavra("any") || AceitarPalavra("some")) {
                if (op != "=" || !Aceitar(TTok::Abre)) return {};
                TNo l = Operando();
                if (!Aceitar(TTok::Fecha) || l.Tipo != TNo::Lista || a.Tipo != TNo::Coluna) return {};
                TAtomo t;
                t.Tipo = TAtomo::Valores;
                t.Coluna = a.Texto;
                t.Lista = l.Itens;
                return Condicao({t});
            }
            return Comparar(std::move(a), op, Operando());
        }
        if (AceitarPalavra("in")) {
            if (a.Tipo != TNo::Coluna || !Aceitar(TTok::Abre)) return {};
            TAtomo t;
            t.Tipo = TAtomo::Valores;
            t.Coluna = a.Texto;
            do {
                TNo v = Operando();
                // Every IN item must be a literal, and numbers keep their text: IN (1, 2) gives
                // "1" and "2".
                if (v.Tipo != TNo::Literal) return {};
                t.Lista.push_back(v.Texto);
            } while (Aceitar(TTok::Virgula));
            if (!Aceitar(TTok::Fecha)) return {};
            return Condicao({t});
        }
        // BETWEEN x AND y becomes ">= x" plus "<= y". The AND is consumed here, before E could
        // take it as a conjunction.
        if (AceitarPalavra("between")) {
            TNo de = Operando();
            if (!AceitarPalavra("and")) return {};
            TNo ate = Operando();
            TNo x = Comparar(a, ">=", std::move(de));
            TNo y = Comparar(a, "<=", std::move(ate));
            if (x.Tipo != TNo::Condicao || y.Tipo != TNo::Condicao) return {};
            x.Atomos.insert(x.Atomos.end(), y.Atomos.begin(), y.Atomos.end());
            return x;
        }
        if (AceitarPalavra("is")) {
            if (a.Tipo != TNo::Coluna) return {};
            if (AceitarPalavra("null")) {
                TAtomo t;
                t.Tipo = TAtomo::PodeNulo;
                t.Coluna = a.Texto;
                return Condicao({t});
            }
            // IS NOT NULL sets no limit, so it becomes a condition with no atoms. IS NULL survives
            // only until Ou drops it or InterpretarRestricoes rejects it.
            if (AceitarPalavra("not") && AceitarPalavra("null")) return Condicao({});
            return {};
        }
        // a LIKE 'pattern' (PostgreSQL writes ~~, ~~* for ILIKE): one value that matches,
        // the pattern without its % and with a letter for each _.
        const bool til = Atual().Tipo == TTok::Outro && Atual().Texto == "~" && FT[FP + 1].Tipo == TTok::Outro &&
                         FT[FP + 1].Texto == "~";
        if (til || Palavra("like") || Palavra("ilike")) {
            FP += til ? 2 : 1;
            // "~~*" is PostgreSQL's ILIKE, so the star is consumed too.
            if (til && Atual().Tipo == TTok::Outro && Atual().Texto == "*") ++FP;
            TNo padrao = Operando();
            // The pattern must be a text literal with no ESCAPE clause. Example: 'AB_%' becomes
            // "ABX", one value that fits the pattern.
            if (a.Tipo != TNo::Coluna || padrao.Tipo != TNo::Literal || padrao.Numerico || Palavra("escape")) return {};
            std::string v;
            for (char c : padrao.Texto)
                if (c == '_') v += 'X';
                else if (c != '%') v += c;
            TAtomo t;
            t.Tipo = TAtomo::Valores;
            t.Coluna = a.Texto;
            t.Lista = {v};
            return Condicao({t});
        }
        return a;
    }

    // A value, a column, a list, a function of a column, or a parenthesised condition;
    // PostgreSQL's casts after it are left out.
    TNo Operando() {
        TNo n;
        // t refers into FT, which parsing never changes, so it stays valid after FP moves.
        const TToken& t = Atual();
        // A parenthesised condition starts again from Ou, and its closing bracket must follow.
        if (Aceitar(TTok::Abre)) {
            n = Ou();
            if (!Aceitar(TTok::Fecha)) return {};
        } else if (t.Tipo == TTok::Texto) {
            n.Tipo = TNo::Literal;
            n.Texto = t.Texto;
            ++FP;
        } else if (t.Tipo == TTok::Numero) {
            n.Tipo = TNo::Literal;
            n.Numerico = true;
            n.Texto = t.Texto;
            ++FP;
        } else if (t.Tipo == TTok::Outro && (t.Texto == "-" || t.Texto == "+") && FT[FP + 1].Tipo == TTok::Numero) {
            n.Tipo = TNo::Literal;
            n.Numerico = true;
            n.Texto = (t.Texto == "-" ? "-" : "") + FT[FP + 1].Texto;
            FP += 2;
        } else if (Palavra("array") && FT[FP + 1].Tipo == TTok::AbreColchete) {
            FP += 2;
            n.Tipo = TNo::Lista;
            do {
                TNo v = Operando();
                if (v.Tipo != TNo::Literal) return {};
                n.Itens.push_back(v.Texto);
            } while (Aceitar(TTok::Virgula));
            if (!Aceitar(TTok::FechaColchete)) return {};
        } else if (t.Tipo == TTok::Nome) {
            const std::string nome = t.Texto;
            const bool citado = t.Citado;
            ++FP;
            // A name followed by "(" is a call. Only length, char_length, character_length and len
            // are accepted, and only over a plain column.
            if (!citado && Atual().Tipo == TTok::Abre) {
                // length(x), char_length(x), character_length(x), char_length(trim(x))
                const std::string f = Minusculas(nome);
                if (f != "length" && f != "char_length" && f != "character_length" && f != "len") return {};
                ++FP;
                TNo dentro = Operando();
                if (!Aceitar(TTok::Fecha) || dentro.Tipo != TNo::Coluna) return {};
                n.Tipo = TNo::Comprimento;
                n.Texto = dentro.Texto;
            } else {
                const std::string m = Minusculas(nome);
                // These unquoted words are not columns, so "a = NULL" or "a = true" gives
                // Desconhecido.
                if (!citado && (m == "null" || m == "true" || m == "false" || m == "and" || m == "or")) return {};
                n.Tipo = TNo::Coluna;
                n.Texto = nome;
            }
        } else {
            return {};
        }
        while (Aceitar(TTok::Conversao)) {
            // A type of one or more words, with (n) or (p,s) and [] after it.
            if (Atual().Tipo != TTok::Nome) return {};
            // Type words stop at the operator keywords, so "a::text IN ('x')" leaves IN for
            // Predicado. "::character varying(10)[]" is skipped whole.
            while (Atual().Tipo == TTok::Nome && !Palavra("and") && !Palavra("or") && !Palavra("any") && !Palavra("in") &&
                   !Palavra("between") && !Palavra("is") && !Palavra("like"))
                ++FP;
            if (Aceitar(TTok::Abre)) {
                while (Atual().Tipo != TTok::Fecha && Atual().Tipo != TTok::Fim) ++FP;
                if (!Aceitar(TTok::Fecha)) return {};
            }
            while (Atual().Tipo == TTok::AbreColchete && FT[FP + 1].Tipo == TTok::FechaColchete) FP += 2;
        }
        return n;
    }

    // FP is the index of the current token and never moves past the final Fim token.
    std::vector<TToken> FT;
    size_t FP = 0;
};

// Tries the exact name first, then the first column whose ASCII-lowercased name matches, so "ID"
// finds "id".
const TColunaEsquema* ColunaPorNome(const TTabelaEsquema& t, const std::string& nome) {
    if (const TColunaEsquema* c = t.Coluna(nome)) return c;
    const std::string m = Minusculas(nome);
    for (const auto& c : t.Colunas)
        if (Minusculas(c.Nome) == m) return &c;
    return nullptr;
}

}  // namespace

// Scans the whole text and jumps over strings, quoted names and comments, so a "check" inside them
// is not taken. A match must be the whole word CHECK, in any case, followed after optional
// whitespace by "(". Example: "price numeric CHECK (price > (0))" yields "price > (0)".
std::vector<std::string> ChecksDoCreateTable(std::string_view sql) {
    std::vector<std::string> r;
    size_t i = 0;
    while (i < sql.size()) {
        const size_t depois = PularCitado(sql, i);
        if (depois != i) {
            i = depois;
            continue;
        }
        // The character before must not be a letter or digit. So "recheck" does not match, and
        // since "_" counts as a letter, neither does "x_check".
        const bool inicio = i == 0 || !(Letra(sql[i - 1]) || Digito(sql[i - 1]));
        if (inicio && i + 5 <= sql.size() && Minusculas(std::string(sql.substr(i, 5))) == "check" &&
            (i + 5 == sql.size() || !(Letra(sql[i + 5]) || Digito(sql[i + 5])))) {
            size_t j = i + 5;
            while (j < sql.size() && (sql[j] == ' ' || sql[j] == '\t' || sql[j] == '\r' || sql[j] == '\n')) ++j;
            if (j < sql.size() && sql[j] == '(') {
                int nivel = 0;
                size_t k = j;
                while (k < sql.size()) {
                    const size_t p = PularCitado(sql, k);
                    if (p != k) {
                        k = p;
                        continue;
                    }
                    // Brackets inside strings or comments are jumped over and do not change the
                    // depth.
                    if (sql[k] == '(') ++nivel;
                    if (sql[k] == ')' && --nivel == 0) break;
                    ++k;
                }
                // An unbalanced body yields nothing, and i moves past the end, which ends the
                // scan.
                if (k < sql.size()) r.emplace_back(sql.substr(j + 1, k - j - 1));
                i = k + 1;
                continue;
            }
        }
        ++i;
    }
    return r;
}

// Recognises a constraint that is only json_valid(col), ignoring whitespace and outer parentheses.
// "(json_valid(`dados`))" gives the column dados, found the way ColunaPorNome finds it; anything
// else gives null.
const TColunaEsquema* ColunaDeJsonValid(const TTabelaEsquema& t, std::string_view texto) {
    std::string s;
    for (char c : texto)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s.push_back(c);
    while (s.size() > 2 && s.front() == '(' && s.back() == ')') s = s.substr(1, s.size() - 2);
    // 11 is the length of "json_valid(", and cutting the final ")" as well makes 12.
    if (s.size() < 12 || Minusculas(s.substr(0, 11)) != "json_valid(" || s.back() != ')') return nullptr;
    std::string nome = s.substr(11, s.size() - 12);
    if (nome.size() >= 2 && (nome.front() == '`' || nome.front() == '"') && nome.back() == nome.front())
        nome = nome.substr(1, nome.size() - 2);
    return ColunaPorNome(t, nome);
}

// Each constraint is parsed on its own. A constraint not understood, or one naming a column the
// table lacks, goes to NaoInterpretadas whole. The others are merged per column, keyed by the
// schema's spelling of the name.
TRestricoesTabela InterpretarRestricoes(const TTabelaEsquema& tabela) {
    TRestricoesTabela r;
    for (const std::string& texto : tabela.Checks) {
        // MariaDB's JSON columns: the column's own source gives valid JSON.
        if (const TColunaEsquema* c = ColunaDeJsonValid(tabela, texto); c && Minusculas(c->Tipo) == "json") continue;
        const TNo n = TLeitor(texto).Ler();
        // A condition with no atoms, as from a lone IS NOT NULL, passes and records nothing. A
        // bare IS NULL left at the top level fails the constraint.
        bool ok = n.Tipo == TNo::Condicao;
        // Every column named must be the table's.
        for (const TAtomo& a : n.Atomos)
            ok &= ColunaPorNome(tabela, a.Coluna) && (a.Tipo != TAtomo::NaoAntesDe || ColunaPorNome(tabela, a.Outra)) &&
                  a.Tipo != TAtomo::PodeNulo;
        if (!ok) {
            r.NaoInterpretadas.push_back(texto);
            continue;
        }
        for (const TAtomo& a : n.Atomos) {
            const std::string nome = ColunaPorNome(tabela, a.Coluna)->Nome;
            TRestricaoColuna& c = r.Colunas[nome];
            switch (a.Tipo) {
                // Repeated value lists intersect: "a IN ('x','y')" and "a IN ('y','z')" leave y.
                // Disjoint lists leave an empty list, which AplicarRestricoes reports.
                case TAtomo::Valores:
                    if (!c.Valores) c.Valores = a.Lista;
                    else
                        std::erase_if(*c.Valores, [&](const std::string& v) {
                            return std::find(a.Lista.begin(), a.Lista.end(), v) == a.Lista.end();
                        });
                    break;
                // The tightest bound wins, and at equal values a strict bound replaces an
                // inclusive one: "a >= 5" with "a > 5" gives 5, strict.
                case TAtomo::Minimo:
                    if (!c.Minimo || a.Numero > *c.Minimo || (a.Numero == *c.Minimo && a.Estrito)) {
                        c.Minimo = a.Numero;
                        c.MinimoEstrito = a.Estrito;
                    }
                    break;
                case TAtomo::Maximo:
                    if (!c.Maximo || a.Numero < *c.Maximo || (a.Numero == *c.Maximo && a.Estrito)) {
                        c.Maximo = a.Numero;
                        c.MaximoEstrito = a.Estrito;
                    }
                    break;
                case TAtomo::CompMinimo:
                    // Length bounds are rounded inward to whole characters and combined as the
                    // largest minimum and the smallest maximum.
                    c.ComprimentoMinimo = std::max(c.ComprimentoMinimo.value_or(0), static_cast<int>(std::ceil(a.Numero)));
                    break;
                case TAtomo::CompMaximo:
                    c.ComprimentoMaximo = std::min(c.ComprimentoMaximo.value_or(INT32_MAX), static_cast<int>(std::floor(a.Numero)));
                    break;
                // The other column is stored in the schema's spelling.
                case TAtomo::NaoAntesDe: c.NaoAntesDe.push_back(ColunaPorNome(tabela, a.Outra)->Nome); break;
                case TAtomo::NaoVazio: c.NaoVazio = true; break;
                case TAtomo::PodeNulo:
                case TAtomo::Nada: break;
            }
        }
    }
    return r;
}

// Returns a text for everything not applied: each constraint not interpreted, plus one line per
// limit that fits no field of the record or cannot be met. Columns without a record, missing from
// the schema, or calculated are skipped without a note.
std::vector<std::string> AplicarRestricoes(const TTabelaEsquema& tabela, TTabelaFake& modelo) {
    TRestricoesTabela r = InterpretarRestricoes(tabela);
    std::vector<std::string> fora = std::move(r.NaoInterpretadas);
    for (const auto& [nome, rc] : r.Colunas) {
        TCampoConfig* c = modelo.GetCampo(nome);
        const TColunaEsquema* col = tabela.Coluna(nome);
        if (!c || !col || col->Calculada) continue;
        const std::string onde = tabela.Nome + "." + nome;
        // Records that take values from another table, or are auto-increment, keep their source. A
        // value list is not applied to them and is dropped silently, while an order between dates
        // is reported.
        const bool chave = RegistroDeReferencia(*c) || c->IsAutoIncrement;
        const TFamiliaColuna f = FamiliaDaColuna(*col);
        if (rc.Valores && !chave) {
            if (rc.Valores->empty()) {
                fora.push_back(onde + ": nenhum valor satisfaz todas as restrições");
            } else {
                // The record is cleared before it becomes a list of exactly the allowed values, so
                // no earlier source setting remains.
                c->Limpar();
                c->Listagem = ListagemDosValores(*rc.Valores);
                c->SetConfigurado(true);
            }
        }
        if (rc.Minimo || rc.Maximo) {
            if (f == TFamiliaColuna::Inteiro || f == TFamiliaColuna::Decimal) {
                if (rc.Minimo) {
                    // For both numeric families, bounds are rounded inward to integers, and a
                    // strict bound on a whole number moves by one. So "a > 5" gives 6, "a > 5.5"
                    // gives 6 and "a < 10" gives 9. They only tighten bounds the record already
                    // has.
                    double m = std::ceil(*rc.Minimo);
                    if (rc.MinimoEstrito && m == *rc.Minimo) m += 1;
                    const int64_t v = static_cast<int64_t>(m);
                    c->ValorMinimo = c->ValorMinimo ? std::max(*c->ValorMinimo, v) : v;
                }
                if (rc.Maximo) {
                    double m = std::floor(*rc.Maximo);
                    if (rc.MaximoEstrito && m == *rc.Maximo) m -= 1;
                    const int64_t v = static_cast<int64_t>(m);
                    c->ValorMaximo = c->ValorMaximo ? std::min(*c->ValorMaximo, v) : v;
                }
                // Example: "a > 5 AND a < 6" gives a minimum of 6 and a maximum of 5, which is
                // reported.
                if (c->ValorMinimo && c->ValorMaximo && *c->ValorMinimo > *c->ValorMaximo)
                    fora.push_back(onde + ": nenhum número inteiro entre os limites das restrições");
            } else {
                fora.push_back(onde + ": limites numéricos numa coluna que não é numérica");
            }
        }
        // A length maximum applies only to text columns. It takes the smaller of itself and any
        // positive TamanhoMaximo already set.
        if (rc.ComprimentoMaximo && f == TFamiliaColuna::Texto)
            c->TamanhoMaximo = c->TamanhoMaximo > 0 ? std::min(c->TamanhoMaximo, *rc.ComprimentoMaximo) : *rc.ComprimentoMaximo;
        // A minimum length is not written to the record. It is reported only when above 1 and the
        // column has no value list.
        if (rc.ComprimentoMinimo && *rc.ComprimentoMinimo > 1 && !rc.Valores)
            fora.push_back(onde + ": ao menos " + std::to_string(*rc.ComprimentoMinimo) + " caracteres");
        // Only a date or date-time pair takes an order, and the record holds a single NaoAntesDe.
        // Example: "fim >= inicio" and "fim >= criado" with nothing set apply inicio and report
        // criado.
        for (const std::string& outra : rc.NaoAntesDe) {
            const TColunaEsquema* o = tabela.Coluna(outra);
            const bool datas = (f == TFamiliaColuna::Data || f == TFamiliaColuna::DataHora) && o &&
                               (FamiliaDaColuna(*o) == TFamiliaColuna::Data || FamiliaDaColuna(*o) == TFamiliaColuna::DataHora);
            // The constraint wins over the order the names suggest; one per column.
            if (datas && !chave && (outra == rc.NaoAntesDe.front() || c->NaoAntesDe == outra))
                c->NaoAntesDe = outra;
            else
                fora.push_back(onde + " nunca abaixo de " + outra);
        }
    }
    return fora;
}

// A constraint mentions the column when any of its name tokens, quoted or not, equals it ignoring
// ASCII case. The break adds each constraint once. A text literal with the same content does not
// count, since it is a Texto token.
std::vector<std::string> ChecksDaColuna(const TTabelaEsquema& tabela, const std::string& coluna) {
    const std::string procurado = Minusculas(coluna);
    std::vector<std::string> r;
    for (const std::string& check : tabela.Checks)
        for (const TToken& t : Tokens(check))
            if (t.Tipo == TTok::Nome && Minusculas(t.Texto) == procurado) {
                r.push_back(check);
                break;
            }
    return r;
}

// Builds display labels in a fixed order: primary key, NOT NULL, single unique key, composite
// unique keys, the column's CHECK texts, then each foreign key it belongs to. An unknown column
// gives an empty list.
std::vector<std::string> DescreverRestricoesDaColuna(const TTabelaEsquema& tabela, const std::string& coluna) {
    std::vector<std::string> r;
    const TColunaEsquema* c = tabela.Coluna(coluna);
    if (!c) return r;
    auto lista = [](const std::vector<std::string>& nomes) {
        std::string s;
        for (const auto& n : nomes) s += (s.empty() ? "" : ", ") + n;
        return s;
    };
    auto contem = [&](const std::vector<std::string>& nomes) {
        return std::find(nomes.begin(), nomes.end(), coluna) != nomes.end();
    };
    if (contem(tabela.ChavePrimaria))
        r.push_back(tabela.ChavePrimaria.size() == 1 ? std::string("PK") : "PK (composta: " + lista(tabela.ChavePrimaria) + ")");
    if (!c->AceitaNulo) r.push_back("NOT NULL");
    bool unica = false;
    for (const auto& k : tabela.ChavesUnicas)
        if (k.size() == 1 && k[0] == coluna) unica = true;
    if (unica) r.push_back("ÚNICO");
    for (const auto& k : tabela.ChavesUnicas)
        if (k.size() > 1 && contem(k)) r.push_back("ÚNICO (composta: " + lista(k) + ")");
    for (const std::string& check : ChecksDaColuna(tabela, coluna)) r.push_back("CHECK (" + check + ")");
    // When a key lacks the referenced column at the same position, the label shows "?" in its
    // place.
    for (const auto& fk : tabela.ChavesEstrangeiras)
        for (size_t i = 0; i < fk.Colunas.size(); ++i)
            if (fk.Colunas[i] == coluna)
                r.push_back("FK → " + fk.TabelaReferenciada + "." +
                            (i < fk.ColunasReferenciadas.size() ? fk.ColunasReferenciadas[i] : std::string("?")));
    return r;
}

}  // namespace tessarine
