/*
 * Reads, writes and reconciles a fill project. A project is a list of owned table entries, each
 * holding a row count (a fixed number, or a min-max range per row of a parent table) and a
 * TTabelaFake of field records. Texto builds the JSON by hand so each record sits on one line.
 * CarregarDeBytes parses that JSON into a scratch project, which replaces this one only after
 * every check passes. InferirProjeto, AjustarProjetoAoEsquema and AcrescentarTabelasNovas build or
 * realign a project against a TEsquema through MapearTabela and report each change as a
 * TDiferencaEsquema. EsquemaComReferenciasDoProjeto turns the records' references into foreign
 * keys, which OrdenarTabelasDoProjeto uses to order the tables.
 */
#include "core/fill/Projeto.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/fill/Mapeamento.h"
#include "core/fill/Ordem.h"
#include "core/fill/Preenchimento.h"
#include "core/model/CodificacaoTexto.h"

namespace tessarine {
namespace {

using json = nlohmann::json;
using ordered_json = nlohmann::ordered_json;

// Value of "Formato" that Texto writes and CarregarDeBytes requires exactly; a file with any other
// value, or none, is refused.
constexpr const char* kFormato = "tessarine-projeto";

// Every validation failure goes through here as std::runtime_error, so the outer catch in
// CarregarDeBytes can add the file's name in front of the reason.
[[noreturn]] void Falhar(const std::string& m) { throw std::runtime_error(m); }

// Parses a whole signed 64-bit integer after trimming the space character (only that one) from
// both ends. Empty text fails, and so does any trailing character: " 12 " gives 12, while "12x"
// fails because from_chars stops before the x.
bool LerInt64(std::string_view t, int64_t& v) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return !t.empty() && r.ec == std::errc() && r.ptr == t.data() + t.size();
}

// Joins an old and a new value for messages: Diferente("x", "y") gives "x → y".
std::string Diferente(const std::string& a, const std::string& b) { return a + " → " + b; }

}  // namespace

// The range form wins whenever PorLinhaDe is set, even if Quantidade still holds a value; an unset
// count gives the empty text.
std::string TTabelaProjeto::TextoQuantidade() const {
    if (!PorLinhaDe.empty()) return std::to_string(Minimo) + "-" + std::to_string(Maximo) + " por " + PorLinhaDe;
    return Quantidade ? std::to_string(*Quantidade) : std::string();
}

void LerQuantidade(std::string_view texto, TTabelaProjeto& t) {
    // The search starts at index 1 so a leading minus sign is not taken for the range's dash. "-3"
    // is read as one number and then refused as negative, while "1-5" splits at index 1 into 1 and
    // 5.
    const size_t traco = texto.find('-', 1);
    int64_t a = 0, b = 0;
    // A single number sets only Quantidade and leaves Minimo and Maximo as they were; the caller
    // then checks whether that fits PorLinhaDe.
    if (traco == std::string_view::npos) {
        if (!LerInt64(texto, a) || a < 0)
            Falhar("quantidade de linhas inválida para a tabela " + t.Nome + ": \"" + std::string(texto) +
                   "\" (use um número, ou um intervalo como \"1-5\" com \"PorLinhaDe\")");
        t.Quantidade = a;
        return;
    }
    // Both ends must be non-negative integers, with the minimum not above the maximum: "5-1" and
    // "1-" fail, while "0-0" and "2-2" pass. Only Minimo and Maximo are set here, never
    // Quantidade.
    if (!LerInt64(texto.substr(0, traco), a) || !LerInt64(texto.substr(traco + 1), b) || a < 0 || b < a)
        Falhar("intervalo de linhas inválido para a tabela " + t.Nome + ": \"" + std::string(texto) +
               "\" (use \"mínimo-máximo\", como \"1-5\")");
    t.Minimo = a;
    t.Maximo = b;
}

// Linear search by exact, case-sensitive name, returning the first match or null. It can hand out
// a non-const pointer from a const method because the entries are reached through unique_ptr.
TTabelaProjeto* TProjetoPreenchimento::Tabela(std::string_view nome) const {
    for (const auto& t : Tabelas)
        if (t->Nome == nome) return t.get();
    return nullptr;
}

// Appends without checking for a duplicate name; CarregarDeBytes calls Tabela first to refuse
// repeats. Modelo.Tabela is kept equal to Nome. The returned pointer stays valid while the entry
// is in Tabelas, since each entry has its own allocation.
TTabelaProjeto* TProjetoPreenchimento::AdicionarTabela(const std::string& nome) {
    Tabelas.push_back(std::make_unique<TTabelaProjeto>());
    Tabelas.back()->Nome = nome;
    Tabelas.back()->Modelo.Tabela = nome;
    return Tabelas.back().get();
}

// The top-level keys are written by hand so their order and line breaks are fixed. Semente and
// LinhasPorTabela appear only when set, so an unset one reads back as nullopt.
std::string TProjetoPreenchimento::Texto() const {
    constexpr std::string_view CRLF = "\r\n";
    std::string s = "{";
    s.append(CRLF);
    s += "  \"Formato\":" + EscreverJSONCompacto(kFormato) + ",";
    s.append(CRLF);
    s += "  \"Versao\":" + std::to_string(VersaoAtual) + ",";
    s.append(CRLF);
    if (Semente) {
        s += "  \"Semente\":" + std::to_string(*Semente) + ",";
        s.append(CRLF);
    }
    if (LinhasPorTabela) {
        s += "  \"LinhasPorTabela\":" + std::to_string(*LinhasPorTabela) + ",";
        s.append(CRLF);
    }
    s += "  \"Tabelas\":[";
    s.append(CRLF);
    for (size_t i = 0; i < Tabelas.size(); ++i) {
        const TTabelaProjeto& t = *Tabelas[i];
        // ordered_json keeps the keys in insertion order, so "Tabela" comes first on each table's
        // line.
        ordered_json cabeca = ordered_json::object();
        cabeca["Tabela"] = t.Nome;
        // A range is written as the string "min-max" next to PorLinhaDe, a plain count as a JSON
        // integer, and no count at all when neither is set. These are exactly the shapes
        // CarregarDeBytes accepts back.
        if (!t.PorLinhaDe.empty()) {
            cabeca["Quantidade"] = std::to_string(t.Minimo) + "-" + std::to_string(t.Maximo);
            cabeca["PorLinhaDe"] = t.PorLinhaDe;
        } else if (t.Quantidade) {
            cabeca["Quantidade"] = *t.Quantidade;
        }
        // Coherent rows are the fill's default: only turning them off is written.
        if (!t.Modelo.RegistrosCoerentes) cabeca["RegistrosCoerentes"] = false;
        std::string linha = EscreverJSONCompacto(cabeca);
        linha.pop_back();  // the closing brace: the records follow
        // The header object is reopened so the "Campos" array goes inside the same object. For
        // example {"Tabela":"t","Quantidade":10 is followed by ,"Campos":[ and then one record per
        // line.
        s += "    " + linha + ",\"Campos\":[";
        s.append(CRLF);
        for (size_t k = 0; k < t.Modelo.Campos.size(); ++k) {
            s += "      " + EscreverJSONCompacto(t.Modelo.Campos[k]->ToJSONObject());
            // No comma follows the last record or the last table, which keeps the output valid
            // JSON.
            if (k + 1 < t.Modelo.Campos.size()) s += ",";
            s.append(CRLF);
        }
        s += "    ]}";
        if (i + 1 < Tabelas.size()) s += ",";
        s.append(CRLF);
    }
    s += "  ]";
    s.append(CRLF);
    s += "}";
    s.append(CRLF);
    return s;
}

std::string TProjetoPreenchimento::Bytes() const { return CodificarTextoArquivo(Texto()); }

void TProjetoPreenchimento::Salvar(const std::string& arquivo) const { GravarArquivo(arquivo, Bytes()); }

// Read errors get the file's name here. Parse and validation errors get the same prefix inside
// CarregarDeBytes, which receives the name as origem.
void TProjetoPreenchimento::Carregar(const std::string& arquivo) {
    std::string bytes;
    try {
        bytes = LerArquivo(arquivo, kMaximoArquivoConfiguracao);
    } catch (const std::exception& e) {
        throw std::runtime_error("Erro ao carregar o projeto " + arquivo + ": " + e.what());
    }
    CarregarDeBytes(bytes, arquivo);
}

void TProjetoPreenchimento::CarregarDeBytes(std::string_view bytes, const std::string& origem) {
    // Everything is read into this scratch project. This object's members are replaced only after
    // the try block finishes without throwing, so a bad file leaves the current project untouched.
    TProjetoPreenchimento novo;
    try {
        std::string texto = DecodificarTextoArquivo(bytes);
        EscaparControlesEmTextosJSON(texto);
        // With exceptions turned off, bad JSON parses to a discarded value, which is reported like
        // a root that is not an object.
        const json raiz = json::parse(texto, nullptr, false);
        if (raiz.is_discarded() || !raiz.is_object()) Falhar("o arquivo não é um projeto (JSON inválido)");
        const auto formato = raiz.find("Formato");
        if (formato == raiz.end() || !formato->is_string() || formato->get<std::string>() != kFormato)
            Falhar("o arquivo não é um projeto de preenchimento do Tessarine (\"Formato\" ausente ou diferente)");
        const auto versao = raiz.find("Versao");
        // A missing or non-integer version is refused, and so is one below 1. A version above
        // VersaoAtual is refused separately below, with its own message.
        if (versao == raiz.end() || !versao->is_number_integer() || versao->get<int64_t>() < 1)
            Falhar("a versão do projeto (\"Versao\") está ausente ou não é um número");
        if (versao->get<int64_t>() > VersaoAtual)
            Falhar("o projeto é da versão " + std::to_string(versao->get<int64_t>()) + ", mais nova do que a " +
                   std::to_string(VersaoAtual) + " que este programa lê; atualize o Tessarine");
        if (const auto s = raiz.find("Semente"); s != raiz.end()) {
            // The seed may arrive as an unsigned or as a non-negative signed integer; negatives
            // and non-integers are refused before the conversion to uint64_t.
            if (!s->is_number_unsigned() && !(s->is_number_integer() && s->get<int64_t>() >= 0))
                Falhar("a semente (\"Semente\") deve ser um inteiro não negativo");
            novo.Semente = s->get<uint64_t>();
        }
        if (const auto l = raiz.find("LinhasPorTabela"); l != raiz.end()) {
            if (!l->is_number_integer() || l->get<int64_t>() < 0)
                Falhar("as linhas por tabela (\"LinhasPorTabela\") devem ser um inteiro não negativo");
            novo.LinhasPorTabela = l->get<int64_t>();
        }
        const auto tabelas = raiz.find("Tabelas");
        if (tabelas == raiz.end() || !tabelas->is_array()) Falhar("a lista de tabelas (\"Tabelas\") está ausente");
        size_t n = 0;
        // n counts tables from 1, so messages name the entry's position in the list.
        for (const json& jt : *tabelas) {
            ++n;
            if (!jt.is_object()) Falhar("a tabela " + std::to_string(n) + " da lista não é um objeto");
            const auto nome = jt.find("Tabela");
            if (nome == jt.end() || !nome->is_string() || nome->get<std::string>().empty())
                Falhar("a tabela " + std::to_string(n) + " da lista não tem nome (\"Tabela\")");
            // A repeated table name is refused rather than merged; names compare case-sensitively.
            if (novo.Tabela(nome->get<std::string>()))
                Falhar("a tabela " + nome->get<std::string>() + " aparece mais de uma vez");
            TTabelaProjeto* t = novo.AdicionarTabela(nome->get<std::string>());
            // PorLinhaDe is read before Quantidade because whether an integer count is accepted
            // depends on it.
            if (const auto por = jt.find("PorLinhaDe"); por != jt.end()) {
                if (!por->is_string()) Falhar("\"PorLinhaDe\" da tabela " + t->Nome + " não é um texto");
                t->PorLinhaDe = por->get<std::string>();
            }
            // With PorLinhaDe empty, an integer or a single-number string sets Quantidade, and a
            // "min-max" string sets the range. With PorLinhaDe set, only a string is accepted, so
            // an integer count is refused.
            if (const auto q = jt.find("Quantidade"); q != jt.end()) {
                if (q->is_number_integer() && q->get<int64_t>() >= 0 && t->PorLinhaDe.empty()) t->Quantidade = q->get<int64_t>();
                else if (q->is_string()) LerQuantidade(q->get<std::string>(), *t);
                else Falhar("quantidade de linhas inválida para a tabela " + t->Nome);
            }
            // A single number given as text beside PorLinhaDe leaves Minimo and Maximo at 0 with
            // Quantidade set, and that is refused here. A range without PorLinhaDe is refused just
            // below. A PorLinhaDe with no Quantidade key passes with a 0-0 range.
            if (!t->PorLinhaDe.empty() && t->Maximo == 0 && t->Minimo == 0 && t->Quantidade)
                Falhar("a tabela " + t->Nome + " tem \"PorLinhaDe\", mas a quantidade não é um intervalo como \"1-5\"");
            if (t->PorLinhaDe.empty() && t->Maximo > 0)
                Falhar("a tabela " + t->Nome + " tem um intervalo de linhas, mas não diz por linha de qual tabela (\"PorLinhaDe\")");
            // With a parent table, the count lives only in Minimo..Maximo, so Quantidade is
            // cleared.
            if (!t->PorLinhaDe.empty()) t->Quantidade.reset();
            // A missing key means coherent records. This mirrors Texto, which writes the key only
            // when it is false.
            t->Modelo.RegistrosCoerentes = true;
            if (const auto coerentes = jt.find("RegistrosCoerentes"); coerentes != jt.end()) {
                if (!coerentes->is_boolean()) Falhar("\"RegistrosCoerentes\" da tabela " + t->Nome + " não é true nem false");
                t->Modelo.RegistrosCoerentes = coerentes->get<bool>();
            }
            const auto campos = jt.find("Campos");
            if (campos == jt.end() || !campos->is_array()) Falhar("a tabela " + t->Nome + " não tem a lista \"Campos\"");
            size_t k = 0;
            for (const json& jc : *campos) {
                ++k;
                if (!jc.is_object()) Falhar("o campo " + std::to_string(k) + " da tabela " + t->Nome + " não é um objeto");
                // The record is added to the model before it is filled. A failure still aborts the
                // whole load through the outer catch, so only the scratch project ever holds it.
                TCampoConfig* c = t->Modelo.AdicionarCampo();
                // The record's own error is rethrown with its position and table, and the outer
                // catch then adds the origin, e.g. "Erro ao carregar o projeto p.tessproj: campo 3
                // da tabela x: ...".
                try {
                    c->FromJSONObject(jc);
                } catch (const std::exception& e) {
                    Falhar("campo " + std::to_string(k) + " da tabela " + t->Nome + ": " + e.what());
                }
            }
        }
    } catch (const std::exception& e) {
        throw std::runtime_error("Erro ao carregar o projeto" + (origem.empty() ? std::string() : " " + origem) + ": " +
                                 e.what());
    }
    // Only these three members are taken from the scratch project; the previous table entries are
    // released by the move.
    Semente = novo.Semente;
    LinhasPorTabela = novo.LinhasPorTabela;
    Tabelas = std::move(novo.Tabelas);
}

TProjetoPreenchimento InferirProjeto(const TEsquema& esquema, const std::vector<std::string>& tabelas,
                                     std::optional<int64_t> linhas, TDialetoSQL dialeto) {
    TProjetoPreenchimento p;
    // An empty list means every table of the schema, in the schema's order. A listed name that the
    // schema lacks aborts the whole inference.
    std::vector<std::string> nomes = tabelas;
    if (nomes.empty())
        for (const auto& t : esquema.Tabelas) nomes.push_back(t.Nome);
    for (const auto& nome : nomes) {
        const TTabelaEsquema* t = esquema.Tabela(nome);
        if (!t) throw std::runtime_error("A tabela \"" + nome + "\" não existe no banco de dados.");
        TTabelaProjeto* tp = p.AdicionarTabela(nome);
        tp->Quantidade = linhas;
        // Records come from MapearTabela. The coherent-rows flag is set after it, so it is true
        // whatever the mapping left there.
        MapearTabela(*t, tp->Modelo, dialeto);
        // A whole-database fill writes rows that agree with themselves (place, person,
        // company) unless the project turns it off.
        tp->Modelo.RegistrosCoerentes = true;
    }
    return p;
}

namespace {

// Lowercases ASCII letters only. The bytes of accented letters are left as they are, so "AÇÃO" and
// "ação" do not compare equal.
std::string MinusculasAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The table of the schema by its exact name, else the only one of that name in another
// letter case.
const TTabelaEsquema* TabelaSemCaixa(const TEsquema& esquema, const std::string& nome) {
    // When two names differ from each other only in case, the match is ambiguous and gives null:
    // looking up "PEDIDO" with both "Pedido" and "pedido" present fails.
    if (const TTabelaEsquema* t = esquema.Tabela(nome)) return t;
    const TTabelaEsquema* achada = nullptr;
    for (const auto& t : esquema.Tabelas)
        if (MinusculasAscii(t.Nome) == MinusculasAscii(nome)) {
            if (achada) return nullptr;
            achada = &t;
        }
    return achada;
}

// Same rule as TabelaSemCaixa, applied to the columns of one table.
const TColunaEsquema* ColunaSemCaixa(const TTabelaEsquema& t, const std::string& nome) {
    if (const TColunaEsquema* c = t.Coluna(nome)) return c;
    const TColunaEsquema* achada = nullptr;
    for (const auto& c : t.Colunas)
        if (MinusculasAscii(c.Nome) == MinusculasAscii(nome)) {
            if (achada) return nullptr;
            achada = &c;
        }
    return achada;
}

}  // namespace

// Works on a copy of the schema and skips project tables the schema lacks (by exact name). Parents
// and their columns are looked up in the original schema, ignoring case, so refs hold the schema's
// own spelling.
TEsquema EsquemaComReferenciasDoProjeto(const TEsquema& esquema, const TProjetoPreenchimento& projeto) {
    TEsquema r = esquema;
    for (const auto& tp : projeto.Tabelas) {
        TTabelaEsquema* te = nullptr;
        for (auto& t : r.Tabelas)
            if (t.Nome == tp->Nome) te = &t;
        if (!te) continue;
        struct TRef {
            std::string Coluna, Tabela, Referenciada;
        };
        std::vector<TRef> refs;
        for (const TColunaEsquema& col : te->Colunas) {
            const TCampoConfig* c = tp->Modelo.GetCampo(col.Nome);
            // Only records that RegistroDeReferencia accepts and that name both a table and a
            // column take part; all other columns are left alone.
            if (!c || !RegistroDeReferencia(*c) || c->ReferenciaTabela.empty() || c->ReferenciaCampo.empty()) continue;
            const TTabelaEsquema* pai = TabelaSemCaixa(esquema, c->ReferenciaTabela);
            const TColunaEsquema* colPai = pai ? ColunaSemCaixa(*pai, c->ReferenciaCampo) : nullptr;
            if (!colPai) continue;
            // A declared key stays; one read from the names gives way when it differs.
            bool declarada = false;
            // Every existing key that includes this column is examined. A declared key (PorNome
            // false), or a name-read key pointing at the same parent column, counts as declared
            // and stays. A name-read key pointing elsewhere is erased whole, even if it covers
            // other columns, and the loop continues with the next key.
            for (auto fk = te->ChavesEstrangeiras.begin(); fk != te->ChavesEstrangeiras.end();) {
                const auto pos = std::find(fk->Colunas.begin(), fk->Colunas.end(), col.Nome);
                if (pos == fk->Colunas.end()) {
                    ++fk;
                    continue;
                }
                const size_t k = static_cast<size_t>(pos - fk->Colunas.begin());
                const bool mesma = fk->TabelaReferenciada == pai->Nome && k < fk->ColunasReferenciadas.size() &&
                                   fk->ColunasReferenciadas[k] == colPai->Nome;
                if (!fk->PorNome || mesma) {
                    declarada = true;
                    ++fk;
                } else {
                    fk = te->ChavesEstrangeiras.erase(fk);
                }
            }
            // refs is filled in the table's column order, and only for columns with no surviving
            // key.
            if (!declarada) refs.push_back({col.Nome, pai->Nome, colPai->Nome});
        }
        // Columns that together reference a composite primary key: one key, in its order.
        std::vector<bool> usada(refs.size(), false);
        // When the parent's primary key has several columns, the loop looks from i onward for one
        // unused reference per key column, in the key's order. Example: parent key (a, b) with
        // refs [x→P.b, y→P.a]. At i=0 it finds y for a and x for b, so it adds one key with
        // Colunas [y, x] and ColunasReferenciadas [a, b] and marks both used.
        for (size_t i = 0; i < refs.size(); ++i) {
            if (usada[i]) continue;
            const TTabelaEsquema* pai = esquema.Tabela(refs[i].Tabela);
            TChaveEstrangeira fk;
            // Keys added here are PorNome, so if the function runs again on this result they count
            // as name-read keys and give way to a differing reference.
            fk.PorNome = true;
            fk.TabelaReferenciada = refs[i].Tabela;
            if (pai->ChavePrimaria.size() > 1) {
                std::vector<size_t> partes;
                for (const std::string& k : pai->ChavePrimaria)
                    for (size_t j = i; j < refs.size(); ++j)
                        if (!usada[j] && refs[j].Tabela == refs[i].Tabela && refs[j].Referenciada == k) {
                            partes.push_back(j);
                            break;
                        }
                // The composite key is made only when every key column is matched and the current
                // reference is one of them; otherwise the reference becomes a single-column key on
                // its own.
                if (partes.size() == pai->ChavePrimaria.size() &&
                    std::find(partes.begin(), partes.end(), i) != partes.end()) {
                    for (size_t j : partes) {
                        usada[j] = true;
                        fk.Colunas.push_back(refs[j].Coluna);
                        fk.ColunasReferenciadas.push_back(refs[j].Referenciada);
                    }
                    te->ChavesEstrangeiras.push_back(std::move(fk));
                    continue;
                }
            }
            usada[i] = true;
            fk.Colunas.push_back(refs[i].Coluna);
            fk.ColunasReferenciadas.push_back(refs[i].Referenciada);
            te->ChavesEstrangeiras.push_back(std::move(fk));
        }
    }
    return r;
}

void OrdenarTabelasDoProjeto(TProjetoPreenchimento& projeto, const TEsquema& esquema, TDialetoSQL dialeto) {
    // Ordering uses the schema with the project's references added, so a hand-set reference puts
    // its parent first just like a declared key does.
    const TEsquema comReferencias = EsquemaComReferenciasDoProjeto(esquema, projeto);
    std::vector<std::string> nomes;
    for (const auto& t : projeto.Tabelas)
        if (comReferencias.Tabela(t->Nome)) nomes.push_back(t->Nome);
    std::vector<std::string> ordem;
    try {
        // The callback lets OrdenarTabelas break a cycle at a key that PodeVerificarNoFim accepts
        // for this dialect.
        ordem = OrdenarTabelas(comReferencias, nomes, [&](const TTabelaEsquema&, const TChaveEstrangeira& fk) {
                    return PodeVerificarNoFim(dialeto, fk);
                }).Tabelas;
    } catch (const EErroPreenchimento&) {
        return;
    }
    // The tables the schema does not have keep their place after the others.
    std::stable_sort(projeto.Tabelas.begin(), projeto.Tabelas.end(), [&](const auto& a, const auto& b) {
        auto pos = [&](const std::string& n) {
            // A name not in ordem gets ordem.size(), so it sorts after every ordered table, and
            // stable_sort keeps such tables in their relative order.
            return static_cast<size_t>(std::find(ordem.begin(), ordem.end(), n) - ordem.begin());
        };
        return pos(a->Nome) < pos(b->Nome);
    });
}

std::vector<TDiferencaEsquema> AjustarProjetoAoEsquema(TProjetoPreenchimento& projeto, const TEsquema& esquema,
                                                       TDialetoSQL dialeto) {
    using T = TDiferencaEsquema::TTipo;
    std::vector<TDiferencaEsquema> r;
    // Tables are erased while iterating, so the iterator advances either through erase's return
    // value or through the ++ at the end of the body.
    for (auto it = projeto.Tabelas.begin(); it != projeto.Tabelas.end();) {
        TTabelaProjeto& tp = **it;
        const TTabelaEsquema* te = esquema.Tabela(tp.Nome);
        if (!te) {
            r.push_back({T::TabelaAusente, tp.Nome, "",
                         "A tabela " + tp.Nome + " do projeto não existe no banco de dados; ela fica de fora."});
            it = projeto.Tabelas.erase(it);
            continue;
        }
        TTabelaFake inferido;
        // The whole table is mapped once into a scratch model. That model supplies the records for
        // new columns and the current type of each column.
        MapearTabela(*te, inferido, dialeto);
        auto& campos = tp.Modelo.Campos;
        for (auto c = campos.begin(); c != campos.end();) {
            // Records whose column the schema lacks are removed and reported before the
            // reordering, so they never reach ordenados.
            if (!te->Coluna((*c)->Nome)) {
                r.push_back({T::ColunaAusente, tp.Nome, (*c)->Nome,
                             "A coluna " + tp.Nome + "." + (*c)->Nome +
                                 " do projeto não existe no banco de dados; sua configuração foi descartada."});
                c = campos.erase(c);
            } else {
                ++c;
            }
        }
        // In the schema's column order: known records keep their place, new ones come
        // in where their column is.
        std::vector<std::unique_ptr<TCampoConfig>> ordenados;
        for (const TColunaEsquema& col : te->Colunas) {
            // Each schema column takes the first record with its name. That record is moved out
            // and erased, so campos shrinks to the records not yet placed.
            auto achado = std::find_if(campos.begin(), campos.end(), [&](const auto& c) { return c && c->Nome == col.Nome; });
            if (achado == campos.end()) {
                // A new column's record is a copy of the inferred one. Its source description goes
                // into the message, or "nenhuma" when DescreverFonte returns empty text.
                auto novo = std::make_unique<TCampoConfig>(*inferido.GetCampo(col.Nome));
                const std::string fonte = DescreverFonte(*novo);
                r.push_back({T::ColunaNova, tp.Nome, col.Nome,
                             "A coluna " + tp.Nome + "." + col.Nome + " não está no projeto; fonte inferida: " +
                                 (fonte.empty() ? std::string("nenhuma") : fonte) + "."});
                ordenados.push_back(std::move(novo));
                continue;
            }
            TCampoConfig* c = achado->get();
            const std::string tipo = inferido.GetCampo(col.Nome)->TipoCampo;
            // A record with an empty type is left as it is. A changed type is overwritten and
            // reported, while the record's source settings stay.
            if (!c->TipoCampo.empty() && c->TipoCampo != tipo) {
                r.push_back({T::TipoAlterado, tp.Nome, col.Nome,
                             "A coluna " + tp.Nome + "." + col.Nome + " mudou de tipo (" + Diferente(c->TipoCampo, tipo) +
                                 "); a fonte do projeto foi mantida."});
                c->TipoCampo = tipo;
            }
            ordenados.push_back(std::move(*achado));
            campos.erase(achado);
        }
        // Several records of one name: only the first is the column's.
        campos = std::move(ordenados);
        ++it;
    }
    // This runs after every table is aligned, so each entry has a schema table and te is not null.
    // Only the schema's own keys count here, not the project's references.
    for (auto& tp : projeto.Tabelas)
        if (!tp->PorLinhaDe.empty()) {
            const TTabelaEsquema* te = esquema.Tabela(tp->Nome);
            bool temChave = false;
            for (const auto& fk : te->ChavesEstrangeiras) temChave |= fk.TabelaReferenciada == tp->PorLinhaDe;
            if (!temChave) {
                // The message is built before the range is cleared, because TextoQuantidade reads
                // it.
                r.push_back({T::PaiAusente, tp->Nome, "",
                             "A tabela " + tp->Nome + " tem " + tp->TextoQuantidade() +
                                 " linhas, mas não tem chave estrangeira para " + tp->PorLinhaDe +
                                 "; vale a quantidade padrão."});
                // Clearing PorLinhaDe, the range and Quantidade leaves the table at the run's
                // default count.
                tp->PorLinhaDe.clear();
                tp->Minimo = tp->Maximo = 0;
                tp->Quantidade.reset();
            }
        }
    return r;
}

std::vector<TDiferencaEsquema> AcrescentarTabelasNovas(TProjetoPreenchimento& projeto, const TEsquema& esquema,
                                                       TDialetoSQL dialeto) {
    // Missing tables are found by exact name, in the schema's order. They are inferred with no row
    // count, so they take the run's default.
    std::vector<std::string> faltam;
    for (const auto& t : esquema.Tabelas)
        if (!projeto.Tabela(t.Nome)) faltam.push_back(t.Nome);
    std::vector<TDiferencaEsquema> r;
    if (faltam.empty()) return r;
    TProjetoPreenchimento inferido = InferirProjeto(esquema, faltam, std::nullopt, dialeto);
    for (auto& t : inferido.Tabelas) {
        r.push_back({TDiferencaEsquema::TTipo::TabelaNova, t->Nome, "",
                     "A tabela " + t->Nome + " não está no projeto; as fontes das suas colunas foram inferidas."});
        // Entries are moved out of the inferred project and appended after this project's existing
        // tables.
        projeto.Tabelas.push_back(std::move(t));
    }
    return r;
}

}  // namespace tessarine
