#include "core/sql/GeradorSQL.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "core/base/Acentos.h"
#include "core/base/DateTime.h"
#include "core/catalog/Catalogo.h"
#include "core/catalog/Invalidos.h"
#include "core/generators/FakeDataDocumentos.h"
#include "core/generators/ContextoRegistro.h"
#include "core/sql/CabecalhoScript.h"
#include "core/sql/ClassificacaoSQL.h"
#include "core/sql/FamiliasTipo.h"
#include "core/base/Conversoes.h"
#include "core/base/Random.h"
#include "core/base/Texto.h"
#include "core/sql/Literais.h"
#include "core/sql/SelecaoLista.h"

namespace tessarine {
namespace {

constexpr std::string_view CRLF = "\r\n";

bool Incluido(const TCampoConfig& c) { return c.Configurado() && !Trim(c.Nome).empty(); }

std::string DescricaoFonte(const TCampoConfig& c) {
    if (c.IsAutoIncrement) return " -> Autoincremento (começando em: " + IntToStr(c.AutoIncrementStart) + " )";
    if (c.UsarMetodo()) return " -> Fake ( " + c.Categoria + "." + c.Metodo + " ) ";
    if (!c.ReferenciaSQL.empty()) return " -> Referencia ( " + c.ReferenciaTabela + "." + c.ReferenciaCampo + " ) ";
    if (!c.Listagem.empty()) return " -> Valor da Lista ( " + c.Listagem + " )";
    return " -> Valor Padrão ( " + c.ValorPadrao + " )";
}

std::string NotaFormato(const TCampoConfig& c) {
    std::string nota;
    if (c.RemoverAcentos) nota = " Remover Caracteres Acentuados";
    if (c.Charcase == 1) {
        if (!nota.empty()) nota += ", ";
        nota += " UPPERCASE ";
    } else if (c.Charcase > 1) {
        if (!nota.empty()) nota += ", ";
        nota += " lowercase ";
    }
    if (!nota.empty()) nota += ")";
    return nota;
}

// The options of the values, when any is set: " [% nulos: 12,5; único; % inválidos: 5]".
std::string NotaOpcoes(const TCampoConfig& c) {
    std::string nota;
    auto juntar = [&](const std::string& parte) { nota.append(nota.empty() ? " [" : "; ").append(parte); };
    if (c.PercentualNulos > 0) {
        std::string p = FormatFloat("0.##", c.PercentualNulos);
        std::replace(p.begin(), p.end(), '.', ',');
        juntar("% nulos: " + p);
    }
    if (c.Unico) juntar("único");
    if (!c.AbaixoDe.empty()) juntar("abaixo de " + c.AbaixoDe);
    if (c.PercentualInvalidos > 0 && c.UsarMetodo() && AceitaPercentualInvalidos(c.CategoriaID, c.MetodoID))
        juntar("% inválidos: " + IntToStr(c.PercentualInvalidos));
    if (!nota.empty()) nota += "]";
    return nota;
}

// SplitMix64 finaliser: the key of an attempt after the first.
uint64_t Misturar(uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

std::string SoDigitos(std::string_view s) {
    std::string r;
    for (const char c : s)
        if (c >= '0' && c <= '9') r.push_back(c);
    return r;
}

// An integer brought into [minimo, maximo] by wrapping around.
int64_t DentroDaFaixa(int64_t v, int64_t minimo, int64_t maximo) {
    if (v >= minimo && v <= maximo) return v;
    const __int128 largura = static_cast<__int128>(maximo) - minimo + 1;
    __int128 d = (static_cast<__int128>(v) - minimo) % largura;
    if (d < 0) d += largura;
    return static_cast<int64_t>(minimo + d);
}

// A decimal rounded to `escala` digits after the point and brought below 10^(precisao -
// escala) in magnitude (the integer part keeps its last digits), written with exactly
// `escala` decimals.
std::string DecimalAjustado(std::string_view texto, int precisao, int escala) {
    static constexpr double kPotencias[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                            1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
    double d = 0;
    if (!LerRealComPonto(texto, d) || !std::isfinite(d)) d = 0;
    const int inteiros = std::max(precisao - escala, 0);
    // Beyond what a double tells apart: only the scale.
    if (escala > 15 || inteiros > 15) return EscreverRealComPonto(d, 'f', escala);
    // In units of the last decimal: exact integers from here on.
    double unidades = std::round(d * kPotencias[escala]);
    const double limite = kPotencias[inteiros + escala];
    if (std::fabs(unidades) >= limite) unidades = std::fmod(unidades, limite);
    long long u = static_cast<long long>(unidades);
    const bool negativo = u < 0;
    if (negativo) u = -u;
    std::string r = std::to_string(u);
    if (escala > 0) {
        if (r.size() <= static_cast<size_t>(escala)) r.insert(0, static_cast<size_t>(escala) + 1 - r.size(), '0');
        r.insert(r.size() - static_cast<size_t>(escala), 1, '.');
    }
    if (negativo && u != 0) r.insert(0, 1, '-');
    return r;
}

// "YYYY-MM-DD[ HH:MM:SS]" to a moment; false for other texts.
bool LerMomentoISO(std::string_view s, TDateTime& m) {
    auto num = [&](size_t de, size_t n, int& v) {
        v = 0;
        if (de + n > s.size()) return false;
        for (size_t i = de; i < de + n; ++i) {
            if (s[i] < '0' || s[i] > '9') return false;
            v = v * 10 + (s[i] - '0');
        }
        return true;
    };
    int a, me, d, h = 0, mi = 0, se = 0;
    if (!num(0, 4, a) || !num(5, 2, me) || !num(8, 2, d)) return false;
    if (s.size() >= 19 && !(num(11, 2, h) && num(14, 2, mi) && num(17, 2, se))) return false;
    if (me < 1 || me > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || se > 59) return false;
    m = EncodeDate(a, me, d) + EncodeTime(h, mi, se);
    return true;
}

std::string MomentoISO(TDateTime m, bool comHora) {
    int a, me, d, h, mi, se, ms;
    DecodeDate(m, a, me, d);
    DecodeTime(m, h, mi, se, ms);
    char buf[32];
    if (comHora) std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", a, me, d, h, mi, se);
    else std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", a, me, d);
    return buf;
}

// An e-mail address that keeps coming out again gets digits at the end of its local
// part ("maria.silva@uol.com.br" -> "maria.silva4821@uol.com.br"), more of them the
// longer it takes; other texts are left as they are.
void VarianteDeEmail(std::string& valor, int tentativa) {
    const size_t arroba = valor.find('@');
    if (arroba == std::string::npos || arroba == 0 || arroba + 1 >= valor.size() || valor.find('@', arroba + 1) != std::string::npos)
        return;
    std::string digitos;
    const int quantos = 2 + std::min(tentativa / 20, 6);
    for (int i = 0; i < quantos; ++i) digitos.push_back(static_cast<char>('0' + Random(10)));
    valor.insert(arroba, digitos);
}

// A login or profile made unique: digits at its end.
void VarianteDeUsuario(std::string& valor, int tentativa) {
    const int quantos = 1 + std::min(tentativa / 20, 7);
    for (int i = 0; i < quantos; ++i) valor.push_back(static_cast<char>('0' + Random(10)));
}

// Methods whose value, under coherent rows, is made from the row's person's name.
bool DoNomeDaPessoa(const TCampoConfig& c) {
    return (c.Categoria == "Pessoas" && c.Metodo == "GerarEmail") ||
           (c.Categoria == "RedesSociais" && (c.Metodo == "GerarNomeUsuario" || c.Metodo == "GerarPerfilRedeSocial"));
}

std::string NomeFonte(const TCampoConfig& c) {
    if (c.IsAutoIncrement) return "autoincremento";
    if (c.UsarMetodo()) return c.Categoria + "." + c.Metodo;
    if (!c.ReferenciaSQL.empty()) return "referência " + c.ReferenciaTabela + "." + c.ReferenciaCampo;
    if (!c.Listagem.empty()) return "lista (" + c.Listagem + ")";
    return "valor padrão (" + c.ValorPadrao + ")";
}

}  // namespace

const char* const TextoNenhumCampoConfigurado = "Nenhum campo configurado para gerar o SQL.";

std::string TextoIniciandoGeracao(int64_t total) {
    return Format(total == 1 ? "Iniciando geração de %d registro..." : "Iniciando geração de %d registros...", {total});
}
std::string TextoGerandoRegistro(int64_t atual, int64_t total) {
    return Format("Gerando registro %d de %d...", {atual, total});
}
std::string TextoGeracaoConcluida(int64_t total) {
    return Format(total == 1 ? "Geração concluída: %d registro criado" : "Geração concluída: %d registros criados", {total});
}

TGeradorSQL::TGeradorSQL(const TTabelaFake& Tabela, std::string NomeTabela, TDialetoSQL Dialeto,
                         IFonteReferencias* Referencias)
    : FTabela(Tabela),
      FNomeOriginal(NomeTabela),
      FNomeTabela(Dialeto == TDialetoSQL::Generico ? std::move(NomeTabela) : QuotarIdentificador(NomeTabela, Dialeto)),
      FDialeto(Dialeto),
      FReferencias(Referencias) {}

void TGeradorSQL::PrepararExecucao() {
    FColunas.clear();
    FCacheReferencias.clear();
    // Coherent rows: the row's context is drawn from (seed, table, row) alone.
    FContexto = FTabela.RegistrosCoerentes
                    ? std::make_shared<TContextoRegistro>(ChaveTexto(FNomeOriginal + "\x1e" "registro"))
                    : nullptr;
    // Every reference query is checked before any of them runs.
    for (const auto& p : FTabela.Campos) {
        const TCampoConfig& c = *p;
        if (!Incluido(c) || c.IsAutoIncrement || c.UsarMetodo() || c.ReferenciaSQL.empty() || FReferencias == nullptr)
            continue;
        const std::string motivo = MotivoConsultaNaoSomenteLeitura(c.ReferenciaSQL, FReferencias->DialetoConsultas());
        if (!motivo.empty())
            throw std::runtime_error("A consulta de referência do campo " + c.Nome + " (" + c.ReferenciaTabela + "." +
                                     c.ReferenciaCampo + ") foi recusada: ela " + motivo +
                                     ". Uma referência deve ser um único SELECT (ou WITH) que apenas lê; nada foi "
                                     "executado no banco.");
    }
    // A method number the catalog does not have would give NULL in every row.
    for (const auto& p : FTabela.Campos) {
        const TCampoConfig& c = *p;
        if (!Incluido(c) || c.IsAutoIncrement || !c.UsarMetodo()) continue;
        const auto categorias = CategoriasCatalogo();
        if (c.CategoriaID > static_cast<int>(categorias.size()))
            throw std::runtime_error("A coluna " + c.Nome + " usa a categoria nº " + std::to_string(c.CategoriaID) +
                                     ", que não existe no catálogo (categorias de 1 a " +
                                     std::to_string(categorias.size()) + "). Escolha outra fonte para ela.");
        const auto& metodos = categorias[static_cast<size_t>(c.CategoriaID - 1)].Metodos;
        if (c.MetodoID > static_cast<int>(metodos.size()))
            throw std::runtime_error("A coluna " + c.Nome + " usa o método nº " + std::to_string(c.MetodoID) +
                                     " da categoria " + std::string(categorias[static_cast<size_t>(c.CategoriaID - 1)].Nome) +
                                     ", que só tem " + std::to_string(metodos.size()) +
                                     " métodos. Escolha outra fonte para ela.");
    }
    for (const auto& p : FTabela.Campos) {
        const TCampoConfig& c = *p;
        if (!Incluido(c)) continue;
        Coluna col;
        col.Campo = &c;
        col.Nome = FDialeto == TDialetoSQL::Generico ? c.Nome : QuotarIdentificador(c.Nome, FDialeto);
        col.Chave = ChaveTexto(FNomeOriginal + '\x1f' + c.Nome);
        col.Tipada = c.TemOpcoesDeValor();
        col.Tipo = ClassificarTipo(c.TipoCampo);
        col.Invalidavel = !c.IsAutoIncrement && c.UsarMetodo() && c.PercentualInvalidos > 0 &&
                          AceitaPercentualInvalidos(c.CategoriaID, c.MetodoID);
        col.Texto = col.Tipo.Familia == TClasseTipo::Texto;
        // Each reference query runs once per run; its rows serve every pick.
        if (!c.IsAutoIncrement && !c.UsarMetodo() && !c.ReferenciaSQL.empty()) {
            if (FReferencias == nullptr)
                throw std::runtime_error("O campo " + c.Nome + " usa uma referência (" + c.ReferenciaTabela + "." +
                                         c.ReferenciaCampo + "), mas não há conexão com o banco de dados.");
            auto it = FCacheReferencias.find(c.ReferenciaSQL);
            if (it == FCacheReferencias.end())
                it = FCacheReferencias.emplace(c.ReferenciaSQL, FReferencias->ValoresReferencia(c.ReferenciaSQL)).first;
            col.Referencia = &it->second;
        } else if (!c.IsAutoIncrement && !c.UsarMetodo() && !c.Listagem.empty()) {
            col.Itens = SepararItensListagem(c.Listagem);
        }
        col.Fixo = !col.Tipada && !c.IsAutoIncrement && !c.UsarMetodo() && c.ReferenciaSQL.empty() && c.Listagem.empty();
        FColunas.push_back(std::move(col));
    }
    for (auto& col : FColunas) {
        const TCampoConfig& c = *col.Campo;
        if (!c.NaoAntesDe.empty())
            for (size_t k = 0; k < FColunas.size(); ++k)
                if (FColunas[k].Campo->Nome == c.NaoAntesDe && &FColunas[k] != &col && col.NaoAntesDe < 0) {
                    col.NaoAntesDe = static_cast<int>(k);
                    FColunas[k].Referenciada = true;
                }
        if (!c.AbaixoDe.empty())
            for (size_t k = 0; k < FColunas.size(); ++k)
                if (FColunas[k].Campo->Nome == c.AbaixoDe && &FColunas[k] != &col && col.AbaixoDe < 0) {
                    col.AbaixoDe = static_cast<int>(k);
                    FColunas[k].Referenciada = true;
                }
        if (c.Unico && FReferencias != nullptr)
            for (const std::string& e : FReferencias->ValoresExistentes(FNomeOriginal, c.Nome)) {
                TValorGerado v = ValorCanonico(e, c.TipoCampo);
                if (v.Tipo == TTipoValor::Texto && c.Charcase == 1) v.Texto = UpperCase(v.Texto);
                col.Existentes.insert(ChaveUnica(v));
            }
    }
    FLinhaCalculada = -1;
    FBrutos.assign(FColunas.size(), std::string());
    // A fixed value draws nothing: it is the same in every row.
    for (size_t i = 0; i < FColunas.size(); ++i)
        if (FColunas[i].Fixo) FBrutos[i] = FColunas[i].Campo->ValorPadrao;
    FValores.assign(FColunas.size(), TValorGerado());
    FEstado.assign(FColunas.size(), 0);
}

namespace {

// A text cut to `largura` characters: at the last blank when that keeps at least half of
// them and the cut would fall inside a word ("Minas Gerais (MG)" in 14 -> "Minas Gerais"),
// and never ending in blanks or in a dangling "(", ",", ";", ":" or " -" (a cut that ends
// in blanks would also read back shorter on CHAR columns). A word longer than half the
// width is cut where it must be.
std::string CortadoNaLargura(const std::string& texto, size_t largura) {
    std::string r = Utf8Copy(texto, 0, largura);
    const bool dentroDaPalavra = r.size() < texto.size() && texto[r.size()] != ' ' && !r.empty() && r.back() != ' ';
    if (dentroDaPalavra) {
        const size_t branco = r.rfind(' ');
        if (branco != std::string::npos && branco > 0 && Utf8Length(std::string_view(r).substr(0, branco)) * 2 >= largura)
            r.resize(branco);
    }
    while (r.size() > 1) {
        const char fim = r.back();
        if (fim == ' ' || fim == '(' || fim == ',' || fim == ';' || fim == ':' || (fim == '-' && r[r.size() - 2] == ' '))
            r.pop_back();
        else
            break;
    }
    return r;
}

}  // namespace

void TGeradorSQL::ValorBruto(const Coluna& col, int64_t linha, uint64_t chave, std::string& valor) {
    const TCampoConfig& c = *col.Campo;
    SemearValor(chave, static_cast<uint64_t>(linha));
    if (c.IsAutoIncrement) {
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<int64_t>(c.AutoIncrementStart) + linha - 1);
        valor.assign(buf, r.ptr);
    } else if (c.UsarMetodo()) {
        {
            // A redraw for a unique column (another key) leaves the row's shared context:
            // the row's own person or place would only give the same value again. An
            // e-mail or a login stays the person's own, made distinct with digits
            // (ValorTipado), never another person's.
            const bool proprio = chave == col.Chave || DoNomeDaPessoa(c);
            const TAtivacaoContexto contexto(proprio ? FContexto.get() : nullptr, linha);
            valor = GerarValorMetodo(c.CategoriaID, c.MetodoID);
        }
        // Invalid on purpose: that share of the values fails its check digit.
        if (col.Invalidavel && Random(100) < c.PercentualInvalidos)
            InvalidarDigitoVerificador(c.CategoriaID, c.MetodoID, valor);
    } else if (col.Referencia != nullptr) {
        if (!col.Referencia->empty()) valor.assign(RandomItem(*col.Referencia));
        else valor.clear();
    } else if (!col.Itens.empty()) {
        // As GetRandomItemFromList draws: the generator re-seeded from the clock (unless a
        // seed is fixed), then one entry; the list was read once.
        Randomize();
        valor.assign(col.Itens[static_cast<size_t>(Random(static_cast<int>(col.Itens.size())))]);
    } else if (!c.Listagem.empty()) {
        valor.clear();
    } else {
        valor.assign(c.ValorPadrao);
    }
}

void TGeradorSQL::TipadoDeBrutoEm(const Coluna& col, const std::string& bruto, TValorGerado& v) const {
    const TCampoConfig& c = *col.Campo;
    ValorGeradoEm(v, bruto, col.Tipo);
    if (v.Tipo == TTipoValor::Texto) {
        if (c.RemoverAcentos) v.Texto = RemoveAcento(v.Texto);
        if (c.Charcase == 1) v.Texto = UpperCase(v.Texto);
        else if (c.Charcase > 1) v.Texto = LowerCase(v.Texto);
    }
}

TValorGerado TGeradorSQL::TipadoDeBruto(const Coluna& col, const std::string& bruto) const {
    TValorGerado v;
    TipadoDeBrutoEm(col, bruto, v);
    return v;
}

TValorGerado TGeradorSQL::Ajustar(const Coluna& col, std::string bruto, int64_t linha) {
    const TCampoConfig& c = *col.Campo;
    if (c.SomenteDigitos) bruto = SoDigitos(bruto);
    TValorGerado v;
    if (col.Texto && !bruto.empty()) {
        // What ValorGerado gives for a text type, without copying the text.
        v.Tipo = TTipoValor::Texto;
        v.Texto = std::move(bruto);
        if (c.RemoverAcentos) v.Texto = RemoveAcento(v.Texto);
        if (c.Charcase == 1) v.Texto = UpperCase(v.Texto);
        else if (c.Charcase > 1) v.Texto = LowerCase(v.Texto);
    } else {
        v = TipadoDeBruto(col, bruto);
    }
    switch (v.Tipo) {
        case TTipoValor::Texto:
            if (c.TamanhoMaximo > 0 && Utf8Length(v.Texto) > static_cast<size_t>(c.TamanhoMaximo))
                v.Texto = CortadoNaLargura(v.Texto, static_cast<size_t>(c.TamanhoMaximo));
            break;
        case TTipoValor::Inteiro:
            if (c.ValorMinimo || c.ValorMaximo) {
                int64_t i = 0;
                if (TryStrToInt(v.Texto, i))
                    v.Texto = std::to_string(DentroDaFaixa(i, c.ValorMinimo.value_or(std::numeric_limits<int64_t>::min()),
                                                           c.ValorMaximo.value_or(std::numeric_limits<int64_t>::max())));
            }
            if (c.Precisao > 0 && c.Precisao < 19) {
                int64_t limite = 1;
                for (int k = 0; k < c.Precisao; ++k) limite *= 10;
                int64_t i = 0;
                if (TryStrToInt(v.Texto, i)) v.Texto = std::to_string(DentroDaFaixa(i, -(limite - 1), limite - 1));
            }
            if (col.AbaixoDe >= 0) ManterAbaixo(col, v, linha);
            break;
        case TTipoValor::Decimal:
            if (c.Precisao > 0) v.Texto = DecimalAjustado(v.Texto, c.Precisao, std::min(c.Escala, c.Precisao));
            if (c.ValorMinimo || c.ValorMaximo) {
                double d = 0;
                LerRealComPonto(v.Texto, d);
                if ((c.ValorMinimo && d < static_cast<double>(*c.ValorMinimo)) ||
                    (c.ValorMaximo && d > static_cast<double>(*c.ValorMaximo)))
                    v.Texto = std::to_string(c.ValorMinimo.value_or(0));
            }
            if (col.AbaixoDe >= 0) ManterAbaixo(col, v, linha);
            break;
        case TTipoValor::Data:
        case TTipoValor::DataHora:
            if (col.NaoAntesDe >= 0) {
                const TValorGerado& ref = FValores[static_cast<size_t>(col.NaoAntesDe)];
                TDateTime m = 0, r = 0;
                if (ref.Tipo != TTipoValor::Nulo && LerMomentoISO(v.Texto, m) && LerMomentoISO(ref.Texto, r)) {
                    const bool comHora = v.Tipo == TTipoValor::DataHora;
                    if (!comHora) r = std::ceil(r - 1e-9);  // the first whole day not before it
                    if (m < r) {
                        // Somewhere between the reference and now (the reference itself when
                        // it lies ahead), drawn from this column's own sequence.
                        SemearValor(col.Chave ^ 0x5eedda7eULL, static_cast<uint64_t>(linha));
                        const double folga = std::max(0.0, Now() - r);
                        m = r + Random() * folga;
                        if (comHora) m = std::floor(m * 86400.0) / 86400.0;
                        else m = std::floor(m);
                        if (m < r) m = r;
                    }
                    v.Texto = MomentoISO(m, comHora);
                }
            }
            break;
        default: break;
    }
    return v;
}

void TGeradorSQL::ManterAbaixo(const Coluna& col, TValorGerado& v, int64_t linha) const {
    const size_t i = static_cast<size_t>(col.AbaixoDe);
    // Only a value of this row (a cycle of relations leaves the other one unfinished).
    if (FEstado[i] != 2) return;
    const TValorGerado& ref = FValores[i];
    double r = 0, d = 0;
    if ((ref.Tipo != TTipoValor::Inteiro && ref.Tipo != TTipoValor::Decimal) || !LerRealComPonto(ref.Texto, r) ||
        !LerRealComPonto(v.Texto, d) || !std::isfinite(r) || !std::isfinite(d))
        return;
    if (d < r || (r <= 0 && d <= r)) return;
    const TCampoConfig& c = *col.Campo;
    const bool inteiro = v.Tipo == TTipoValor::Inteiro;
    // The digits after the point the column keeps: its scale, else those of money.
    const int escala = inteiro ? 0 : (c.Precisao > 0 ? std::min(c.Escala, c.Precisao) : 2);
    if (escala > 15) return;
    // A share of the total (nothing lies below a total of zero or less: the total itself),
    // cut, never rounded up, to the column's scale.
    double alvo = r;
    if (r > 0) {
        SemearValor(col.Chave ^ 0xab41c0deULL, static_cast<uint64_t>(linha));
        alvo = r * Random();
    }
    const double unidade = std::pow(10.0, escala);
    const double unidades = std::floor(alvo * unidade);
    auto escrever = [&](double u) {
        return inteiro ? std::to_string(static_cast<long long>(u)) : EscreverRealComPonto(u / unidade, 'f', escala);
    };
    std::string texto = escrever(unidades);
    if (double novo = 0; r > 0 && (!LerRealComPonto(texto, novo) || novo >= r)) texto = escrever(0);
    if (!inteiro && c.Precisao > 0) texto = DecimalAjustado(texto, c.Precisao, escala);
    v.Texto = std::move(texto);
}

TValorGerado TGeradorSQL::ValorTipado(size_t i, int64_t linha) {
    Coluna& col = FColunas[i];
    const TCampoConfig& c = *col.Campo;
    if (!col.Fixados.empty() && linha >= col.PrimeiraFixada &&
        linha - col.PrimeiraFixada < static_cast<int64_t>(col.Fixados.size()))
        return col.Fixados[static_cast<size_t>(linha - col.PrimeiraFixada)];
    if (c.PercentualNulos > 0) {
        SemearValor(col.Chave ^ 0x6e756c6cULL, static_cast<uint64_t>(linha));
        if (Random() * 100.0 < c.PercentualNulos) return {};
    }
    if (col.Construcao != 0) return ValorConstruido(i, linha);
    for (int tentativa = 0;; ++tentativa) {
        const uint64_t chave = tentativa == 0 ? col.Chave : col.Chave ^ Misturar(static_cast<uint64_t>(tentativa));
        std::string bruto;
        ValorBruto(col, linha, chave, bruto);
        if (c.Unico && FContexto && tentativa > 0 && DoNomeDaPessoa(c)) {
            if (bruto.find('@') != std::string::npos && bruto.front() != '@') VarianteDeEmail(bruto, tentativa);
            else VarianteDeUsuario(bruto, tentativa);
        } else if (c.Unico && tentativa >= TentativasAntesDaVariante) {
            VarianteDeEmail(bruto, tentativa);
        }
        TValorGerado v = Ajustar(col, std::move(bruto), linha);
        if (!c.Unico || v.Tipo == TTipoValor::Nulo) return v;
        const std::string k = ChaveUnica(v);
        if (c.IsAutoIncrement) {
            // A counter never repeats itself; only the table's rows can hold its values.
            if (!col.Existentes.count(k)) return v;
            throw std::runtime_error("A coluna " + FNomeOriginal + "." + c.Nome + " é única, mas o autoincremento dá " +
                                     v.Texto + " na linha " + std::to_string(linha) +
                                     ", valor que a tabela já tem: comece o contador depois do maior valor existente.");
        }
        if (!col.Existentes.count(k) && col.Vistos.insert(k).second) return v;
        if (tentativa + 1 >= TentativasUnico)
            throw std::runtime_error(
                "A coluna " + FNomeOriginal + "." + c.Nome + " é única, mas a fonte " + NomeFonte(c) +
                " não deu um valor novo em " + std::to_string(TentativasUnico) + " tentativas na linha " +
                std::to_string(linha) + " (" + std::to_string(col.Vistos.size()) + " valores distintos gerados" +
                (col.Existentes.empty() ? std::string() : ", " + std::to_string(col.Existentes.size()) + " já na tabela") +
                "): o espaço de valores é pequeno demais para a quantidade de linhas" +
                // A small space tried a thousand times is, all but surely, all of it.
                (col.Vistos.size() + col.Existentes.size() < 100
                     ? " (a fonte parece ter só " + std::to_string(col.Vistos.size() + col.Existentes.size()) +
                           " valores distintos: com a coluna única, a tabela comporta no máximo " +
                           std::to_string(col.Vistos.size() + col.Existentes.size()) + " linhas)"
                     : std::string()) +
                ". Escolha outra fonte, gere menos linhas ou desmarque \"Único\".");
    }
}

namespace {

std::string ComZeros(uint64_t n, size_t largura) {
    std::string r = std::to_string(n);
    if (r.size() < largura) r.insert(0, largura - r.size(), '0');
    return r;
}

// The digits of `digitos` put in place of the value's own, its separators kept; a value
// with another count of digits becomes the digits alone.
void TrocarDigitos(std::string& valor, const std::string& digitos) {
    size_t n = 0;
    for (const char ch : valor) n += ch >= '0' && ch <= '9';
    if (n != digitos.size()) {
        valor = digitos;
        return;
    }
    size_t k = 0;
    for (char& ch : valor)
        if (ch >= '0' && ch <= '9') ch = digitos[k++];
}

}  // namespace

size_t TGeradorSQL::UnicosPorConstrucao(int64_t TotalLinhas) {
    size_t construidas = 0;
    for (Coluna& col : FColunas) {
        const TCampoConfig& c = *col.Campo;
        col.Construcao = 0;
        if (!c.Unico || c.IsAutoIncrement || !c.UsarMetodo() || col.Invalidavel || TotalLinhas <= 0) continue;
        if (c.Categoria == "Documentos" && c.Metodo == "GerarCPF") {
            col.Construcao = 1;
            // Eight base digits; the ninth, the fiscal region, stays the drawn one (a
            // coherent row's UF).
            col.Permutacao = TPermutacao(100000000ULL, col.Chave ^ 0x637066ULL);
        } else if (c.Categoria == "Documentos" && c.Metodo == "GerarCNPJ") {
            col.Construcao = 2;
            col.Permutacao = TPermutacao(100000000ULL, col.Chave ^ 0x636e706aULL);  // eight root digits, branch 0001
        } else if (col.Texto && (DoNomeDaPessoa(c) || c.Metodo.find("Email") != std::string::npos)) {
            // Room for four stretches of the run's rows (values the table already has).
            col.Construcao = 3;
            col.LarguraSufixo = 3;
            uint64_t n = 1000;
            while (n / 4 < static_cast<uint64_t>(TotalLinhas) && col.LarguraSufixo < 18) {
                n *= 10;
                ++col.LarguraSufixo;
            }
            col.Permutacao = TPermutacao(n, col.Chave ^ 0x737566ULL);
        } else {
            continue;
        }
        col.TotalConstrucao = TotalLinhas;
        col.Fixados.clear();
        ++construidas;
    }
    return construidas;
}

TValorGerado TGeradorSQL::ValorConstruido(size_t i, int64_t linha) {
    Coluna& col = FColunas[i];
    const TCampoConfig& c = *col.Campo;
    std::string bruto;
    ValorBruto(col, linha, col.Chave, bruto);
    const TValorGerado base = Ajustar(col, std::move(bruto), linha);
    if (base.Tipo != TTipoValor::Texto) return base;
    const uint64_t n = col.Permutacao.Tamanho();
    for (uint64_t trecho = 0;; ++trecho) {
        const unsigned __int128 posicao =
            static_cast<unsigned __int128>(trecho) * static_cast<uint64_t>(col.TotalConstrucao) + static_cast<uint64_t>(linha - 1);
        if (posicao >= n)
            throw std::runtime_error("A coluna " + FNomeOriginal + "." + c.Nome + " é única, mas a fonte " + NomeFonte(c) +
                                     " não tem valores novos para a linha " + std::to_string(linha) + " (" +
                                     std::to_string(col.Existentes.size()) +
                                     " valores já na tabela): o espaço de valores é pequeno demais para a quantidade de "
                                     "linhas. Gere menos linhas ou desmarque \"Único\".");
        const uint64_t p = col.Permutacao(static_cast<uint64_t>(posicao));
        TValorGerado v = base;
        if (col.Construcao == 1) {
            std::string d = ComZeros(p, 8);
            char regiao = '0';
            size_t digitos = 0;
            for (const char ch : v.Texto)
                if (ch >= '0' && ch <= '9' && ++digitos == 9) regiao = ch;
            d.push_back(regiao);
            if (d.find_first_not_of(d[0]) == std::string::npos) continue;  // 111.111.111-11 and the like
            d += TFakeDataDocumentos::DigitosCPF(d);
            TrocarDigitos(v.Texto, d);
        } else if (col.Construcao == 2) {
            std::string d = ComZeros(p, 8) + "0001";
            d += TFakeDataDocumentos::DigitosCNPJ(d);
            TrocarDigitos(v.Texto, d);
        } else {
            // Equal texts put their "@" (or their end) at the same place, so the digits
            // just before it, the row's own, tell any two rows apart.
            const std::string sufixo = ComZeros(p, static_cast<size_t>(col.LarguraSufixo));
            const size_t arroba = v.Texto.find('@');
            const bool email = arroba != std::string::npos && arroba > 0 && v.Texto.find('@', arroba + 1) == std::string::npos;
            std::string local = email ? v.Texto.substr(0, arroba) : v.Texto;
            const std::string resto = email ? v.Texto.substr(arroba) : std::string();
            const size_t maximo = c.TamanhoMaximo > 0 ? static_cast<size_t>(c.TamanhoMaximo) : SIZE_MAX;
            const size_t fixo = sufixo.size() + Utf8Length(resto);
            if (fixo > maximo)
                throw std::runtime_error("A coluna " + FNomeOriginal + "." + c.Nome + " é única, mas não cabe " +
                                         (email ? "o endereço com " : "o valor com ") + std::to_string(sufixo.size()) +
                                         " dígitos que o distinguem das outras linhas: aumente o tamanho da coluna ou "
                                         "desmarque \"Único\".");
            if (Utf8Length(local) + fixo > maximo) local = Utf8Copy(local, 0, maximo - fixo);
            // Never a dot right before the digits of an e-mail's local part ending.
            while (email && !local.empty() && (local.back() == '.' || local.back() == '-')) local.pop_back();
            v.Texto = local + sufixo + resto;
        }
        if (col.Existentes.empty() || !col.Existentes.count(ChaveUnica(v))) return v;
    }
}

void TGeradorSQL::Calcular(size_t i, int64_t linha) {
    if (FEstado[i] != 0) return;
    FEstado[i] = 1;
    Coluna& col = FColunas[i];
    if (col.Tipada) {
        if (col.NaoAntesDe >= 0) Calcular(static_cast<size_t>(col.NaoAntesDe), linha);
        if (col.AbaixoDe >= 0) Calcular(static_cast<size_t>(col.AbaixoDe), linha);
        FValores[i] = ValorTipado(i, linha);
    } else {
        if (!col.Fixo) ValorBruto(col, linha, col.Chave, FBrutos[i]);
        // A plain column that another one never comes before: its typed value too.
        if (col.Referenciada) TipadoDeBrutoEm(col, FBrutos[i], FValores[i]);
    }
    FEstado[i] = 2;
}

void TGeradorSQL::CalcularLinha(int64_t linha) {
    std::fill(FEstado.begin(), FEstado.end(), 0);
    for (size_t i = 0; i < FColunas.size(); ++i) Calcular(i, linha);
    FLinhaCalculada = linha;
}

void TGeradorSQL::AcrescentarLiteral(std::string& saida, size_t i) const {
    const Coluna& col = FColunas[i];
    const TCampoConfig& c = *col.Campo;
    try {
        if (col.Tipada) return AcrescentarLiteralDoValor(saida, FValores[i], col.Tipo, FDialeto);
        if (col.Fixo) {
            if (!col.LiteralFixoPronto) {
                col.LiteralFixo = LiteralPlano(i);
                col.LiteralFixoPronto = true;
            }
            saida.append(col.LiteralFixo);
            return;
        }
        if (!c.RemoverAcentos && c.Charcase == 0) return AcrescentarValorSQL(saida, FBrutos[i], col.Tipo, FDialeto);
        saida.append(LiteralPlano(i));
    } catch (const EBarraNoGenerico& e) {
        throw std::runtime_error("Coluna " + c.Nome + ": " + e.what());
    }
}

std::string TGeradorSQL::LiteralPlano(size_t i) const {
    const Coluna& col = FColunas[i];
    const TCampoConfig& c = *col.Campo;
    std::string literal = FormatarValorSQL(FBrutos[i], col.Tipo, FDialeto);
    if (!c.RemoverAcentos && c.Charcase == 0) return literal;
    const auto formatar = [&c](std::string t) {
        if (c.RemoverAcentos) t = RemoveAcento(t);
        if (c.Charcase == 1) t = UpperCase(t);
        else if (c.Charcase > 1) t = LowerCase(t);
        return t;
    };
    // The whole literal takes the case (NULL becomes null); a quoted one is formatted
    // from its changed value instead, so escapes such as MySQL's \r keep their meaning.
    if (literal.front() == '\'' && literal.find('\\') != std::string::npos)
        return FormatarValorSQL(formatar(FBrutos[i]), col.Tipo, FDialeto);
    return formatar(std::move(literal));
}

std::string TGeradorSQL::Literal(size_t i) const {
    std::string literal;
    AcrescentarLiteral(literal, i);
    return literal;
}

void TGeradorSQL::PrepararAtualizacao() {
    if (FTabela.Campos.empty()) return;
    for (Coluna& col : FColunas)
        if (col.Campo == FTabela.Campos.front().get()) col.Existentes.clear();
}

bool TGeradorSQL::PrepararUnicos(int64_t Primeira, int64_t Ultima,
                                 const std::function<bool(int64_t feitas, int64_t total)>& progresso) {
    std::vector<size_t> unicas;
    for (size_t i = 0; i < FColunas.size(); ++i) {
        FColunas[i].Fixados.clear();
        if (FColunas[i].Campo->Unico && !FColunas[i].Campo->IsAutoIncrement && FColunas[i].Construcao == 0) unicas.push_back(i);
    }
    if (unicas.empty() || Ultima < Primeira) return true;
    std::vector<std::vector<TValorGerado>> fixados(unicas.size());
    for (auto& f : fixados) f.reserve(static_cast<size_t>(Ultima - Primeira + 1));
    const int64_t total = Ultima - Primeira + 1;
    for (int64_t linha = Primeira; linha <= Ultima; ++linha) {
        if (progresso && (linha - Primeira) % 4096 == 0 && !progresso(linha - Primeira, total)) {
            FLinhaCalculada = -1;
            return false;
        }
        std::fill(FEstado.begin(), FEstado.end(), 0);
        for (size_t k = 0; k < unicas.size(); ++k) {
            Calcular(unicas[k], linha);
            fixados[k].push_back(FValores[unicas[k]]);
        }
    }
    FLinhaCalculada = -1;
    for (size_t k = 0; k < unicas.size(); ++k) {
        FColunas[unicas[k]].Fixados = std::move(fixados[k]);
        FColunas[unicas[k]].PrimeiraFixada = Primeira;
    }
    return true;
}

std::string TGeradorSQL::GerarSQL(int /*AQtdRegistros*/, int AOperacao) {
    FComentarioSQL.clear();
    if (FTabela.RegistrosCoerentes)
        FComentarioSQL.append("-- Registros coerentes: endereço, pessoa e empresa de cada linha combinam entre si")
            .append(CRLF);
    for (const auto& p : FTabela.Campos) {
        const TCampoConfig& c = *p;
        if (!c.Configurado()) continue;
        FComentarioSQL.append("-- [ ").append(c.Nome).append(" ] ").append(DescricaoFonte(c)).append(NotaFormato(c));
        FComentarioSQL.append(NotaOpcoes(c)).append(CRLF);
    }
    PrepararExecucao();
    if (AOperacao != 0) PrepararAtualizacao();
    if (FColunas.empty()) return {};

    std::string colunas, valores, atribuicoes, condicao;
    bool primeiro = true;
    CalcularLinha(1);
    for (size_t i = 0; i < FColunas.size(); ++i) {
        const Coluna& col = FColunas[i];
        const std::string literal = Literal(i);
        const std::string atribuicao = col.Nome + " = " + literal;
        const char* sep = primeiro ? "" : ", ";
        colunas.append(sep).append(col.Nome).append(CRLF);
        valores.append(sep).append(literal).append(CRLF);
        atribuicoes.append(sep).append(atribuicao).append(CRLF);
        if (col.Campo == FTabela.Campos.front().get()) condicao = atribuicao;
        primeiro = false;
    }
    std::string sql = FComentarioSQL;
    sql.append(CRLF);
    if (AOperacao == 0) {
        sql.append("INSERT INTO ").append(FNomeTabela).append(CRLF).append("(").append(CRLF).append("  ").append(colunas);
        sql.append(") VALUES (").append(CRLF).append("  ").append(valores).append(")");
    } else {
        sql.append("UPDATE ").append(FNomeTabela).append(" SET ").append(atribuicoes).append(" WHERE ").append(condicao);
    }
    sql.append(";");
    return sql;
}

void TGeradorSQL::GerarSQLFinal(int64_t QtdRegistros, int AOperacao, const TAcompanhamento& a, int64_t Primeira) {
    bool algumConfigurado = false;
    for (const auto& p : FTabela.Campos) algumConfigurado |= p->Configurado();
    if (!algumConfigurado) {
        if (a.Saida) a.Saida(std::string(TextoNenhumCampoConfigurado) + std::string(CRLF));
        return;
    }
    if (a.Status) a.Status(TextoIniciandoGeracao(QtdRegistros));
    PrepararExecucao();
    if (AOperacao != 0) PrepararAtualizacao();
    if (a.Cabecalho && a.Saida) a.Saida(CabecalhoScript(FDialeto) + InicioTransacaoScript(FDialeto));

    // The column list is the same for every INSERT: build its line prefix once.
    std::string prefixo;
    if (AOperacao == 0) {
        prefixo.append("INSERT INTO ").append(FNomeTabela).append(" (");
        for (size_t i = 0; i < FColunas.size(); ++i) prefixo.append(i ? ", " : "").append(FColunas[i].Nome);
        prefixo.append(") ").append(CRLF).append(" VALUES (");
    }
    const TCampoConfig* primeiroRegistro = FTabela.Campos.empty() ? nullptr : FTabela.Campos.front().get();

    constexpr size_t kBloco = 1 << 16;
    std::string bloco;
    bloco.reserve(kBloco + 4096);
    for (int64_t n = 1; n <= QtdRegistros; ++n) {
        if (a.Progresso) a.Progresso(n, QtdRegistros);
        CalcularLinha(Primeira + n - 1);
        if (AOperacao == 0) {
            bloco.append(prefixo);
            for (size_t i = 0; i < FColunas.size(); ++i) {
                if (i) bloco.append(", ");
                AcrescentarLiteral(bloco, i);
            }
            bloco.append(");").append(CRLF);
        } else {
            std::string condicao;
            bloco.append("UPDATE ").append(FNomeTabela).append(" SET ");
            for (size_t i = 0; i < FColunas.size(); ++i) {
                if (i) bloco.append(", ");
                const size_t inicio = bloco.size();
                bloco.append(FColunas[i].Nome).append(" = ");
                AcrescentarLiteral(bloco, i);
                if (FColunas[i].Campo == primeiroRegistro) condicao.assign(bloco, inicio, std::string::npos);
            }
            bloco.append(" WHERE ").append(condicao).append(";").append(CRLF);
        }
        if (bloco.size() >= kBloco) {
            if (a.Saida) a.Saida(bloco);
            bloco.clear();
        }
    }
    if (a.Cabecalho) bloco.append(FimTransacaoScript(FDialeto));
    if (a.Saida && !bloco.empty()) a.Saida(bloco);
    if (a.Status) a.Status(TextoGeracaoConcluida(QtdRegistros));
}

void TGeradorSQL::Preparar() { PrepararExecucao(); }

TDestinoCarga TGeradorSQL::Destino() const {
    TDestinoCarga d;
    d.Tabela = FNomeOriginal;
    for (const auto& col : FColunas) {
        d.Colunas.push_back(col.Campo->Nome);
        d.TiposColunas.push_back(col.Campo->TipoCampo);
    }
    return d;
}

void TGeradorSQL::LinhaTipada(int64_t linha, std::vector<TValorGerado>& valores) {
    CalcularLinha(linha);
    valores.resize(FColunas.size());
    // The row is complete: its typed values are swapped out (the next row computes them
    // again), the others written into the caller's values, whose storage is reused.
    for (size_t i = 0; i < FColunas.size(); ++i) {
        if (FColunas[i].Tipada || FColunas[i].Referenciada) std::swap(valores[i], FValores[i]);
        else if (!FColunas[i].Fixo) TipadoDeBrutoEm(FColunas[i], FBrutos[i], valores[i]);
        else {
            Coluna& col = FColunas[i];
            if (!col.TipadoFixoPronto) TipadoDeBrutoEm(col, FBrutos[i], col.TipadoFixo);
            col.TipadoFixoPronto = true;
            valores[i] = col.TipadoFixo;
        }
    }
    FLinhaCalculada = -1;
}

std::string TGeradorSQL::GerarSQLFinalTexto(int64_t QtdRegistros, int AOperacao) {
    std::string texto;
    TAcompanhamento a;
    a.Saida = [&texto](std::string_view parte) { texto.append(parte); };
    GerarSQLFinal(QtdRegistros, AOperacao, a);
    return texto;
}

}  // namespace tessarine
