#include "core/sql/DivisorScript.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace tessarine {
namespace {

// How the statement being read may hold a body whose ";" do not end it.
enum class TCorpo {
    Nenhum,        // every ";" ends the statement
    Niveis,        // a ";" ends it only outside BEGIN/CASE ... END
    Firebird,      // PSQL: after the header's AS, only the ";" after the body's final END
};

bool Um(const std::string& p, std::initializer_list<const char*> lista) {
    for (const char* x : lista)
        if (p == x) return true;
    return false;
}

TCorpo TipoDeCorpo(const std::vector<std::string>& p, TDialetoSQL d) {
    if (p.empty()) return TCorpo::Nenhum;
    const bool firebird = d == TDialetoSQL::Firebird;
    if (firebird && p.size() >= 2 && p[0] == "EXECUTE" && p[1] == "BLOCK") return TCorpo::Firebird;
    if (d == TDialetoSQL::MySQL && p.size() >= 3 && p[0] == "BEGIN" && p[1] == "NOT" && p[2] == "ATOMIC")
        return TCorpo::Niveis;
    if (!(p[0] == "CREATE" || p[0] == "ALTER" || (firebird && p[0] == "RECREATE"))) return TCorpo::Nenhum;
    for (size_t k = 1; k < p.size(); ++k) {
        const std::string& w = p[k];
        if (Um(w, {"PROCEDURE", "FUNCTION", "TRIGGER"}) || (d == TDialetoSQL::MySQL && w == "EVENT") ||
            (firebird && w == "PACKAGE"))
            return firebird ? TCorpo::Firebird : TCorpo::Niveis;
        // Words after which no routine can follow any more.
        if (Um(w, {"TABLE", "VIEW", "INDEX", "SEQUENCE", "GENERATOR", "DOMAIN", "AS", "SELECT", "ON", "USER", "ROLE",
                   "DATABASE", "SCHEMA", "TYPE", "EXCEPTION"}))
            return TCorpo::Nenhum;
    }
    return TCorpo::Nenhum;
}

// Thrown while reading a piece that is not the script's end, where what is read runs
// past the piece (a quoted text or comment still open, a DELIMITER line without its
// line break): the statement is read again with what comes next.
struct FaltaTexto {};

// One pass of the splitter over one piece of the script. Between statements it carries
// only the line number and the terminator (DELIMITER / SET TERM); every statement is read
// from its first character within one piece.
class Divisor {
public:
    using Receber = std::function<void(const TComandoVista&)>;
    Divisor(std::string_view s, const TRegrasLexicas& r, int linha, std::string terminador, bool fim,
            const Receber& receber)
        : s_(s), n_(s.size()), r_(r), mysql_(r.Dialeto == TDialetoSQL::MySQL),
          firebird_(r.Dialeto == TDialetoSQL::Firebird), fim_(fim), receber_(receber), linha_(linha),
          terminador_(std::move(terminador)), linhaPronta_(linha), terminadorPronto_(terminador_) {}

    // How much of the piece was read to its end: through the last statement's terminator
    // (or the comments and DELIMITER lines after it); all of it when the piece is the end.
    size_t Dividir() {
        try {
            Ler();
        } catch (const FaltaTexto&) {
        }
        return pronto_;
    }
    int LinhaPronta() const { return linhaPronta_; }
    const std::string& TerminadorPronto() const { return terminadorPronto_; }

private:
    void Pronto() {
        pronto_ = i_;
        linhaPronta_ = linha_;
        terminadorPronto_ = terminador_;
    }

    size_t Fim(size_t i, TTipoTrecho t) {
        if (fim_) return FimDoTrecho(s_, i, t, r_, linha_);
        size_t j;
        try {
            j = FimDoTrecho(s_, i, t, r_, linha_);
        } catch (const EScriptInvalido&) {
            throw FaltaTexto{};
        }
        if (t == TTipoTrecho::ComentarioLinha && j == n_) throw FaltaTexto{};  // its line goes on
        return j;
    }

    void Ler() {
        while (i_ < n_) {
            const char c = s_[i_];
            if (c == '\n') {
                ++linha_;
                ++i_;
                continue;
            }
            if (CaractereBranco(c)) {
                ++i_;
                continue;
            }
            if (!aberto_ && mysql_ && Delimiter()) {
                Pronto();
                continue;
            }
            if (dentroDeCodigo_ && c == '*' && i_ + 1 < n_ && s_[i_ + 1] == '/') {
                dentroDeCodigo_ = false;
                i_ += 2;
                fimSignificativo_ = i_;
                continue;
            }
            if (!dentroDeCodigo_ && s_.compare(i_, terminador_.size(), terminador_) == 0) {
                Resolver(nullptr);
                if (PodeEncerrar()) {
                    const size_t tamanho = terminador_.size();  // SET TERM changes it in Encerrar
                    Encerrar();
                    i_ += tamanho;
                    Pronto();
                    continue;
                }
            }
            const TTipoTrecho t = TrechoEm(s_, i_, r_);
            if (t == TTipoTrecho::ComentarioLinha || t == TTipoTrecho::ComentarioBloco) {
                const size_t de = i_;
                i_ = Fim(i_, t);
                Omitir(de, i_);
                if (!aberto_) Pronto();
                continue;
            }
            Marcar();
            if (t == TTipoTrecho::CodigoMySQL && s_[i_ + 2] != '+' && !dentroDeCodigo_) {
                // MySQL runs what is inside /*! */ (and /*M! */) as part of the statement:
                // it is read like the rest, up to the */ outside its quoted texts.
                i_ += s_[i_ + 2] == 'M' ? 4 : 3;
                while (i_ < n_ && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
                dentroDeCodigo_ = true;
                linhaCodigo_ = linha_;
            } else if (t != TTipoTrecho::Nenhum) {
                Resolver(nullptr);
                i_ = Fim(i_, t);
            } else if (CaractereDePalavra(c)) {
                Palavra();
            } else {
                Resolver(nullptr);
                if (c == '(') {
                    ++parenteses_;
                    fimDasPalavras_ = true;
                } else if (c == ')' && parenteses_ > 0) {
                    --parenteses_;
                }
                ++i_;
            }
            fimSignificativo_ = i_;
        }
        if (!fim_) return;  // the open statement is read again with the next piece
        if (dentroDeCodigo_)
            throw EScriptInvalido("o comentário /*! iniciado na linha " + std::to_string(linhaCodigo_) + " não foi fechado");
        Resolver(nullptr);
        if (aberto_ && !PodeEncerrar())
            throw EScriptInvalido("o bloco BEGIN ... END do comando iniciado na linha " + std::to_string(linhaInicio_) +
                                  " não foi fechado");
        Encerrar();
        Pronto();
    }

    // MySQL client: "DELIMITER xx" at the start of a statement sets the terminator for
    // what follows; the rest of that line is the command's.
    bool Delimiter() {
        constexpr std::string_view kPalavra = "DELIMITER";
        if (n_ - i_ <= kPalavra.size() || MaiusculasAscii(s_.substr(i_, kPalavra.size())) != kPalavra) {
            if (!fim_ && n_ - i_ <= kPalavra.size()) throw FaltaTexto{};  // may be DELIMITER still
            return false;
        }
        if (!fim_ && s_.find('\n', i_) == std::string_view::npos) throw FaltaTexto{};  // its line is not whole
        const char depois = s_[i_ + kPalavra.size()];
        if (depois != ' ' && depois != '\t') return false;
        size_t j = i_ + kPalavra.size();
        while (j < n_ && (s_[j] == ' ' || s_[j] == '\t')) ++j;
        std::string novo;
        if (j < n_ && (s_[j] == '\'' || s_[j] == '"' || s_[j] == '`')) {
            const char q = s_[j++];
            while (j < n_ && s_[j] != q && s_[j] != '\n') novo.push_back(s_[j++]);
        } else {
            while (j < n_ && !CaractereBranco(s_[j])) novo.push_back(s_[j++]);
        }
        if (!novo.empty() && novo.back() == '\r') novo.pop_back();
        if (novo.empty())
            throw EScriptInvalido("o comando DELIMITER da linha " + std::to_string(linha_) + " não diz qual é o novo delimitador");
        if (novo.find('\\') != std::string::npos)
            throw EScriptInvalido("o delimitador da linha " + std::to_string(linha_) + " contém uma barra invertida");
        terminador_ = std::move(novo);
        while (j < n_ && s_[j] != '\n') ++j;
        i_ = j;
        return true;
    }

    bool PodeEncerrar() const {
        if (terminador_ != ";") return true;
        switch (corpo_) {
            case TCorpo::Nenhum: return true;
            case TCorpo::Niveis: return niveis_ == 0;
            case TCorpo::Firebird: return !asVisto_ || (beginVisto_ && niveis_ == 0);
        }
        return true;
    }

    // BEGIN and END look at the word after them (comments between do not count): BEGIN
    // TRAN/TRANSACTION/WORK opens no level; END IF/LOOP/WHILE/REPEAT/FOR closes none,
    // and END CASE closes one. `proxima` is that word, or null for anything else.
    // Returns true when the word was taken by the END before it.
    bool Resolver(const std::string* proxima) {
        bool tomada = false;
        if (endPendente_) {
            endPendente_ = false;
            if (proxima && Um(*proxima, {"IF", "LOOP", "WHILE", "REPEAT", "FOR"})) return true;
            tomada = proxima && *proxima == "CASE";
            if (niveis_ > 0) --niveis_;
        }
        if (beginPendente_) {
            beginPendente_ = false;
            if (!(proxima && Um(*proxima, {"TRAN", "TRANSACTION", "WORK"}))) {
                ++niveis_;
                beginVisto_ = true;
            }
        }
        return tomada;
    }

    void Palavra() {
        // A word ends where a terminator starts ("END$$" with DELIMITER $$), as the
        // clients look for their terminator at every character.
        size_t j = i_;
        const bool termPalavra = CaractereDePalavra(terminador_[0]);
        while (j < n_ && CaractereDePalavra(s_[j]) &&
               !(termPalavra && j > i_ && s_.compare(j, terminador_.size(), terminador_) == 0))
            ++j;
        const std::string w = j - i_ <= 16 ? MaiusculasAscii(s_.substr(i_, j - i_)) : std::string();
        i_ = j;
        if (!fimDasPalavras_ && palavras_.size() < 8) {
            palavras_.push_back(w);
            if (corpo_ == TCorpo::Nenhum) corpo_ = TipoDeCorpo(palavras_, r_.Dialeto);
        }
        if (Resolver(&w)) return;
        if (w == "BEGIN") beginPendente_ = true;
        else if (w == "END") endPendente_ = true;
        else if (w == "CASE") ++niveis_;
        else if (w == "AS" && parenteses_ == 0 && corpo_ == TCorpo::Firebird) asVisto_ = true;
    }

    void Marcar() {
        if (aberto_) return;
        aberto_ = true;
        linhaInicio_ = linha_;
        trecho_ = i_;
        texto_.clear();
        copiado_ = false;
    }

    // A comment inside a statement is left out of its text (some ODBC drivers refuse a
    // ";" even inside a comment) and stands for one blank; the line break after a --
    // comment stays. Where a blank would make a MySQL "--" before it a comment (or a
    // statement's first word DELIMITER the client's command), an empty /**/ stands for
    // it instead.
    void Omitir(size_t de, size_t ate) {
        if (!aberto_) return;
        copiado_ = true;
        if (de > trecho_) texto_.append(s_.substr(trecho_, de - trecho_));
        const bool tracos = texto_.size() >= 2 && texto_.compare(texto_.size() - 2, 2, "--") == 0;
        const bool delimiter = MaiusculasAscii(texto_) == "DELIMITER";  // would become the client's command
        if (mysql_ && (tracos || delimiter)) texto_.append("/**/");
        else texto_.push_back(' ');
        trecho_ = ate;
    }

    void Encerrar() {
        if (aberto_) {
            // Without a comment the statement is a stretch of the piece, handed over as is.
            std::string_view texto;
            if (!copiado_) {
                if (fimSignificativo_ > trecho_) texto = s_.substr(trecho_, fimSignificativo_ - trecho_);
            } else {
                if (fimSignificativo_ > trecho_) texto_.append(s_.substr(trecho_, fimSignificativo_ - trecho_));
                texto = texto_;
            }
            while (!texto.empty() && CaractereBranco(texto.back())) texto.remove_suffix(1);
            if (!(firebird_ && SetTerm(texto))) receber_(TComandoVista{texto, linhaInicio_});
            texto_.clear();
        }
        aberto_ = false;
        palavras_.clear();
        fimDasPalavras_ = false;
        corpo_ = TCorpo::Nenhum;
        niveis_ = 0;
        parenteses_ = 0;
        asVisto_ = beginVisto_ = beginPendente_ = endPendente_ = false;
    }

    // Firebird isql: "SET TERM xx" (or SET TERMINATOR) sets the terminator.
    bool SetTerm(std::string_view texto) {
        if (palavras_.size() < 2 || palavras_[0] != "SET" || (palavras_[1] != "TERM" && palavras_[1] != "TERMINATOR"))
            return false;
        size_t j = 0;
        for (int k = 0; k < 2; ++k) {
            while (j < texto.size() && CaractereBranco(texto[j])) ++j;
            while (j < texto.size() && CaractereDePalavra(texto[j])) ++j;
        }
        if (j < texto.size() && !CaractereBranco(texto[j])) return false;  // SET TERM= ... is something else
        while (j < texto.size() && CaractereBranco(texto[j])) ++j;
        std::string novo(texto.substr(j));
        if (novo.empty())
            throw EScriptInvalido("o comando SET TERM da linha " + std::to_string(linhaInicio_) +
                                  " não diz qual é o novo terminador");
        for (char c : novo)
            if (CaractereBranco(c))
                throw EScriptInvalido("o terminador do SET TERM da linha " + std::to_string(linhaInicio_) +
                                      " contém espaços");
        terminador_ = std::move(novo);
        return true;
    }

    std::string_view s_;
    size_t n_;
    TRegrasLexicas r_;
    bool mysql_, firebird_;
    bool fim_;  // the piece runs to the end of the script
    const Receber& receber_;

    size_t i_ = 0;
    int linha_;
    std::string terminador_;
    // Where the piece was read to the end of a statement, and the state there.
    size_t pronto_ = 0;
    int linhaPronta_;
    std::string terminadorPronto_;

    // The statement being read.
    bool aberto_ = false;            // it has a significant character
    int linhaInicio_ = 0;
    size_t fimSignificativo_ = 0;    // one past its last significant character
    std::string texto_;              // its text so far, comments left out (once it had one)
    bool copiado_ = false;           // it had a comment: its text is texto_
    size_t trecho_ = 0;              // start of the part not yet copied into texto_
    std::vector<std::string> palavras_;  // its first words, up to the first "("
    bool fimDasPalavras_ = false;
    TCorpo corpo_ = TCorpo::Nenhum;
    int niveis_ = 0;                 // open BEGIN / CASE
    int parenteses_ = 0;
    bool asVisto_ = false, beginVisto_ = false;
    bool beginPendente_ = false, endPendente_ = false;  // waiting for the word after BEGIN / END
    bool dentroDeCodigo_ = false;  // inside MySQL's /*! ... */
    int linhaCodigo_ = 0;
};

}  // namespace

TDivisorScript::TDivisorScript(const TRegrasLexicas& regras) : regras_(regras) {}

size_t TDivisorScript::Dividir(std::string_view texto, bool fim, const std::function<void(const TComandoVista&)>& comando) {
    Divisor d(texto, regras_, linha_, terminador_, fim, comando);
    const size_t lidos = d.Dividir();
    linha_ = d.LinhaPronta();
    terminador_ = d.TerminadorPronto();
    return lidos;
}

std::vector<TComandoScript> DividirScript(std::string_view script, const TRegrasLexicas& regras) {
    std::vector<TComandoScript> comandos;
    TDivisorScript(regras).Dividir(script, true, [&](const TComandoVista& c) {
        comandos.push_back({std::string(c.Texto), c.Linha});
    });
    return comandos;
}

std::vector<TComandoScript> DividirScript(std::string_view script, TDialetoSQL dialeto) {
    return DividirScript(script, RegrasPadrao(dialeto));
}

std::string JuntarComandos(const std::vector<TComandoScript>& comandos, const TRegrasLexicas& regras) {
    const TDialetoSQL dialeto = regras.Dialeto;
    // Whether each statement stands alone before a ";".
    auto sozinho = [&](const std::string& texto) {
        try {
            const auto c = DividirScript(texto + ";", regras);
            return c.size() == 1 && c[0].Texto == texto;
        } catch (const EScriptInvalido&) {
            return false;
        }
    };
    bool pontoEVirgula = true;
    if (dialeto == TDialetoSQL::MySQL || dialeto == TDialetoSQL::Firebird)
        for (const auto& c : comandos) pontoEVirgula = pontoEVirgula && sozinho(c.Texto);
    std::string r;
    if (pontoEVirgula) {
        for (const auto& c : comandos) r.append(c.Texto).append(";\n");
        return r;
    }
    // A terminator found in no statement, that no statement's end runs into.
    // Only characters that cannot continue a word or open a quote or comment.
    std::string term;
    for (int k = 0;; ++k) {
        term = k == 0 ? "//" : k == 1 ? "^^" : k == 2 ? "!!" : "~" + std::string(static_cast<size_t>(k - 1), '^') + "~";
        bool serve = true;
        for (const auto& c : comandos) {
            const std::string junto = c.Texto + term;
            if (junto.find(term) != c.Texto.size()) {
                serve = false;
                break;
            }
        }
        if (serve) break;
    }
    r = dialeto == TDialetoSQL::MySQL ? "DELIMITER " + term + "\n" : "SET TERM " + term + " ;\n";
    for (const auto& c : comandos) r.append(c.Texto).append(term).append("\n");
    return r;
}

}  // namespace tessarine
