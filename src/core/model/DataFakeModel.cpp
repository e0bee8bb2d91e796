#include "core/model/DataFakeModel.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/catalog/Catalogo.h"
#include "core/model/CodificacaoTexto.h"

namespace tessarine {

using json = nlohmann::json;
using ordered_json = nlohmann::ordered_json;

namespace {

constexpr std::string_view kPrefixoErroCarga = "Erro ao carregar template: ";

[[noreturn]] void Falhar(std::string mensagem) { throw std::runtime_error(std::move(mensagem)); }

const json& Exigir(const json& obj, const char* chave) {
    const auto it = obj.find(chave);
    if (it == obj.end()) Falhar(std::string("Value '") + chave + "' not found");
    return *it;
}

std::string LerTexto(const json& obj, const char* chave) {
    const json& v = Exigir(obj, chave);
    if (!v.is_string()) Falhar(std::string("Valor '") + chave + "' não é um texto");
    return v.get<std::string>();
}

// An integer member: a JSON number without fraction or exponent inside 32 bits.
bool ComoInteiro32(const json& v, int32_t& out) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
        out = static_cast<int32_t>(u);
        return true;
    }
    if (v.is_number_integer()) {
        const auto i = v.get<int64_t>();
        if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max())
            return false;
        out = static_cast<int32_t>(i);
        return true;
    }
    return false;
}

int32_t LerInteiro(const json& obj, const char* chave) {
    const json& v = Exigir(obj, chave);
    int32_t r = 0;
    if (ComoInteiro32(v, r)) return r;
    if (v.is_number_integer())
        Falhar(std::string("Valor '") + chave + "' fora do intervalo de um inteiro de 32 bits");
    Falhar(std::string("Valor '") + chave + "' não é um número inteiro");
}

bool LerBooleano(const json& obj, const char* chave) {
    const json& v = Exigir(obj, chave);
    if (!v.is_boolean()) Falhar(std::string("Valor '") + chave + "' não é true nem false");
    return v.get<bool>();
}

// Raw control characters inside strings are written as they are by the template
// writer; the JSON reader wants them escaped. Rewrites them as \u00XX so that every
// file the writer produces reads back.
void EscaparControlesEmTextos(std::string& texto) {
    bool temControle = false;
    for (const char c : texto)
        if (static_cast<unsigned char>(c) < 0x20) {
            temControle = true;
            break;
        }
    if (!temControle) return;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(texto.size() + 16);
    bool dentro = false, escape = false;
    for (const char c : texto) {
        const auto b = static_cast<unsigned char>(c);
        if (dentro) {
            if (escape) escape = false;
            else if (c == '\\') escape = true;
            else if (c == '"') dentro = false;
            else if (b < 0x20) {
                out += "\\u00";
                out.push_back(kHex[b >> 4]);
                out.push_back(kHex[b & 15]);
                continue;
            }
        } else if (c == '"') {
            dentro = true;
        }
        out.push_back(c);
    }
    texto.swap(out);
}

void EscreverTextoJSON(std::string& out, std::string_view s) {
    out.push_back('"');
    for (const char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '/': out += "\\/"; break;
            case '\b': out += "\\b"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\f': out += "\\f"; break;
            case '\r': out += "\\r"; break;
            default: out.push_back(c);
        }
    }
    out.push_back('"');
}

template <class T>
void EscreverNumero(std::string& out, T v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

void EscreverValor(std::string& out, const ordered_json& v) {
    switch (v.type()) {
        case ordered_json::value_t::object: {
            out.push_back('{');
            bool primeiro = true;
            for (const auto& [chave, valor] : v.items()) {
                if (!primeiro) out.push_back(',');
                primeiro = false;
                EscreverTextoJSON(out, chave);
                out.push_back(':');
                EscreverValor(out, valor);
            }
            out.push_back('}');
            break;
        }
        case ordered_json::value_t::array: {
            out.push_back('[');
            bool primeiro = true;
            for (const auto& e : v) {
                if (!primeiro) out.push_back(',');
                primeiro = false;
                EscreverValor(out, e);
            }
            out.push_back(']');
            break;
        }
        case ordered_json::value_t::string: EscreverTextoJSON(out, v.get_ref<const std::string&>()); break;
        case ordered_json::value_t::boolean: out += v.get<bool>() ? "true" : "false"; break;
        case ordered_json::value_t::number_integer: EscreverNumero(out, v.get<int64_t>()); break;
        case ordered_json::value_t::number_unsigned: EscreverNumero(out, v.get<uint64_t>()); break;
        case ordered_json::value_t::number_float: {
            const double d = v.get<double>();
            if (std::isfinite(d)) EscreverNumero(out, d);
            else out += "null";
            break;
        }
        default: out += "null"; break;
    }
}

// The optional members: absent means the default; present, they must be valid.
void LerOpcoesDeValor(const json& obj, TCampoConfig& c) {
    auto achar = [&](const char* chave) -> const json* {
        const auto it = obj.find(chave);
        return it == obj.end() ? nullptr : &*it;
    };
    auto booleano = [&](const char* chave, bool& destino) {
        const json* v = achar(chave);
        if (!v) {
            destino = false;
            return;
        }
        if (!v->is_boolean()) Falhar(std::string("Valor '") + chave + "' não é true nem false");
        destino = v->get<bool>();
    };
    auto inteiro = [&](const char* chave, int32_t& destino, int32_t minimo, int32_t maximo) {
        const json* v = achar(chave);
        destino = 0;
        if (!v) return;
        int32_t r = 0;
        if (!ComoInteiro32(*v, r) || r < minimo || r > maximo)
            Falhar(std::string("Valor '") + chave + "' deve ser um número inteiro de " + std::to_string(minimo) +
                   (maximo == std::numeric_limits<int32_t>::max() ? " em diante" : " a " + std::to_string(maximo)));
        destino = r;
    };
    auto inteiro64 = [&](const char* chave, std::optional<int64_t>& destino) {
        const json* v = achar(chave);
        destino.reset();
        if (!v) return;
        if (v->is_number_unsigned() && v->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            destino = static_cast<int64_t>(v->get<uint64_t>());
        else if (v->is_number_integer()) destino = v->get<int64_t>();
        else Falhar(std::string("Valor '") + chave + "' não é um número inteiro de 64 bits");
    };

    c.PercentualNulos = 0;
    if (const json* v = achar("PercentualNulos")) {
        if (!v->is_number() || !(v->get<double>() >= 0 && v->get<double>() <= 100))
            Falhar("Valor 'PercentualNulos' deve ser um número de 0 a 100");
        c.PercentualNulos = v->get<double>();
    }
    booleano("Unico", c.Unico);
    inteiro("TamanhoMaximo", c.TamanhoMaximo, 0, std::numeric_limits<int32_t>::max());
    // No engine has numbers of more than 1000 digits (PostgreSQL's numeric limit).
    inteiro("Precisao", c.Precisao, 0, kPrecisaoMaxima);
    inteiro("Escala", c.Escala, 0, kPrecisaoMaxima);
    if (c.Precisao > 0 && c.Escala > c.Precisao) Falhar("Valor 'Escala' maior que 'Precisao'");
    inteiro64("ValorMinimo", c.ValorMinimo);
    inteiro64("ValorMaximo", c.ValorMaximo);
    if (c.ValorMinimo && c.ValorMaximo && *c.ValorMinimo > *c.ValorMaximo)
        Falhar("Valor 'ValorMinimo' maior que 'ValorMaximo'");
    booleano("SomenteDigitos", c.SomenteDigitos);
    c.NaoAntesDe.clear();
    if (const json* v = achar("NaoAntesDe")) {
        if (!v->is_string()) Falhar("Valor 'NaoAntesDe' não é um texto");
        c.NaoAntesDe = v->get<std::string>();
    }
    c.AbaixoDe.clear();
    if (const json* v = achar("AbaixoDe")) {
        if (!v->is_string()) Falhar("Valor 'AbaixoDe' não é um texto");
        c.AbaixoDe = v->get<std::string>();
    }
}

}  // namespace

void EscaparControlesEmTextosJSON(std::string& texto) { EscaparControlesEmTextos(texto); }

std::string EscreverJSONCompacto(const ordered_json& valor) {
    std::string out;
    EscreverValor(out, valor);
    return out;
}

// ---- TCampoConfig -------------------------------------------------------------------

TCampoConfig::TCampoConfig(std::string ANome) : Nome(std::move(ANome)) {}

void TCampoConfig::SetConfigurado(bool Value) {
    FConfigurado = Value &&
                   (!Categoria.empty() || !Metodo.empty() || !ValorPadrao.empty() ||
                    IsAutoIncrement || UsarMetodo() || !ReferenciaSQL.empty() || Charcase > 0 ||
                    RemoverAcentos || !Listagem.empty());
}

bool TCampoConfig::TemOpcoesDeValor() const {
    return PercentualNulos != 0 || Unico || TamanhoMaximo != 0 || Precisao != 0 || Escala != 0 || ValorMinimo ||
           ValorMaximo || SomenteDigitos || !NaoAntesDe.empty() || !AbaixoDe.empty();
}

void TCampoConfig::Limpar() {
    Categoria.clear();
    Metodo.clear();
    ValorPadrao.clear();
    ReferenciaSQL.clear();
    ReferenciaTabela.clear();
    ReferenciaCampo.clear();
    Listagem.clear();
    IsAutoIncrement = false;
    RemoverAcentos = false;
    AutoIncrementStart = 0;
    PercentualInvalidos = 0;
    Charcase = 0;
    CategoriaID = 0;
    MetodoID = 0;
    PercentualNulos = 0;
    SomenteDigitos = false;
    NaoAntesDe.clear();
    AbaixoDe.clear();
}

ordered_json TCampoConfig::ToJSONObject() const {
    ordered_json o = ordered_json::object();
    o["Nome"] = Nome;
    o["UsarMetodo"] = UsarMetodo();
    o["Categoria"] = Categoria;
    o["Metodo"] = Metodo;
    o["ValorPadrao"] = ValorPadrao;
    o["IsAutoIncrement"] = IsAutoIncrement;
    o["AutoIncrementStart"] = AutoIncrementStart;
    o["TipoCampo"] = TipoCampo;
    o["ReferenciaSQL"] = ReferenciaSQL;
    o["ReferenciaTabela"] = ReferenciaTabela;
    o["ReferenciaCampo"] = ReferenciaCampo;
    o["Listagem"] = Listagem;
    o["RemoverAcentos"] = RemoverAcentos;
    o["Charcase"] = Charcase;
    o["MetodoID"] = MetodoID;
    o["CategoriaID"] = CategoriaID;
    o["Configurado"] = FConfigurado;
    if (PercentualNulos != 0) {
        if (PercentualNulos == std::floor(PercentualNulos)) o["PercentualNulos"] = static_cast<int64_t>(PercentualNulos);
        else o["PercentualNulos"] = PercentualNulos;
    }
    if (Unico) o["Unico"] = true;
    if (TamanhoMaximo != 0) o["TamanhoMaximo"] = TamanhoMaximo;
    if (Precisao != 0) o["Precisao"] = Precisao;
    if (Escala != 0) o["Escala"] = Escala;
    if (ValorMinimo) o["ValorMinimo"] = *ValorMinimo;
    if (ValorMaximo) o["ValorMaximo"] = *ValorMaximo;
    if (SomenteDigitos) o["SomenteDigitos"] = true;
    if (!NaoAntesDe.empty()) o["NaoAntesDe"] = NaoAntesDe;
    if (!AbaixoDe.empty()) o["AbaixoDe"] = AbaixoDe;
    if (PercentualInvalidos > 0) o["PercentualInvalidos"] = PercentualInvalidos;
    return o;
}

namespace {

std::string NomeDoPar(int categoria, int metodo) {
    const auto categorias = CategoriasCatalogo();
    if (categoria < 1 || categoria > QtdCategorias) return "categoria " + std::to_string(categoria) + ", método " + std::to_string(metodo);
    const TCategoriaCatalogo& c = categorias[static_cast<size_t>(categoria - 1)];
    if (metodo < 1 || static_cast<size_t>(metodo) > c.Metodos.size())
        return std::string(c.Nome) + ", método " + std::to_string(metodo);
    return std::string(c.Nome) + "." + std::string(c.Metodos[static_cast<size_t>(metodo - 1)].Nome);
}

// A file edited by hand may name a method ("Categoria", "Metodo") and number another
// ("CategoriaID", "MetodoID"): the names, which a person reads and writes, win when
// they name a method of the catalog; without a method name the numbers decide (and a
// category name must agree with them). Names the catalog does not have are refused with
// both readings. Names and numbers that agree are kept exactly as read.
void ConciliarMetodo(TCampoConfig& c) {
    if (c.Metodo.empty()) {
        if (c.MetodoID < 1) return;  // no method: a category alone changes nothing
        const int categoria = c.Categoria.empty() ? c.CategoriaID : NumeroCategoria(c.Categoria);
        if (categoria != c.CategoriaID || categoria < 1 || categoria > QtdCategorias)
            Falhar("a categoria \"" + c.Categoria + "\" não corresponde aos números do campo (CategoriaID " +
                   std::to_string(c.CategoriaID) + ", MetodoID " + std::to_string(c.MetodoID) + ": " +
                   NomeDoPar(c.CategoriaID, c.MetodoID) + ")");
        return;  // the numbers alone, as the program may write them: kept byte for byte
    }
    // Names and numbers that agree (what the program writes) stay as they are.
    if (c.CategoriaID >= 1 && c.CategoriaID <= QtdCategorias) {
        const TCategoriaCatalogo& cat = CategoriasCatalogo()[static_cast<size_t>(c.CategoriaID - 1)];
        if (c.MetodoID >= 1 && static_cast<size_t>(c.MetodoID) <= cat.Metodos.size() &&
            cat.Metodos[static_cast<size_t>(c.MetodoID - 1)].Nome == c.Metodo && (c.Categoria.empty() || cat.Nome == c.Categoria))
            return;
    }
    int categoria = 0, metodo = 0;
    if (!c.Categoria.empty()) {
        categoria = NumeroCategoria(c.Categoria);
        if (categoria > 0) metodo = NumeroMetodo(categoria, c.Metodo);
    } else {
        // A method named without its category: the numbered category first, then the
        // only category that has it.
        if (NumeroMetodo(c.CategoriaID, c.Metodo) > 0) {
            categoria = c.CategoriaID;
        } else {
            for (int k = 1; k <= QtdCategorias; ++k)
                if (NumeroMetodo(k, c.Metodo) > 0) {
                    if (categoria > 0) {
                        categoria = -1;
                        break;
                    }
                    categoria = k;
                }
        }
        if (categoria > 0) metodo = NumeroMetodo(categoria, c.Metodo);
    }
    if (metodo < 1) {
        const std::string nomeado = (c.Categoria.empty() ? std::string() : c.Categoria + ".") + c.Metodo;
        const std::string numerado = c.CategoriaID > 0 || c.MetodoID > 0
                                         ? "; os números do campo (CategoriaID " + std::to_string(c.CategoriaID) + ", MetodoID " +
                                               std::to_string(c.MetodoID) + ") indicam " + NomeDoPar(c.CategoriaID, c.MetodoID)
                                         : std::string();
        Falhar(categoria < 0 ? "o método \"" + c.Metodo + "\" existe em mais de uma categoria: informe a \"Categoria\"" + numerado
                             : "o método \"" + nomeado + "\" não existe no catálogo" + numerado);
    }
    c.CategoriaID = categoria;
    c.MetodoID = metodo;
    c.Categoria = std::string(CategoriasCatalogo()[static_cast<size_t>(categoria - 1)].Nome);
}

}  // namespace

void TCampoConfig::FromJSONObject(const json& JSONObj) {
    if (!JSONObj.is_object()) Falhar("O campo do template não é um objeto JSON");
    Nome = LerTexto(JSONObj, "Nome");
    LerBooleano(JSONObj, "UsarMetodo");  // must be present; the value follows from the IDs
    Categoria = LerTexto(JSONObj, "Categoria");
    Metodo = LerTexto(JSONObj, "Metodo");
    ValorPadrao = LerTexto(JSONObj, "ValorPadrao");

    const auto inc = JSONObj.find("IsAutoIncrement");
    IsAutoIncrement = inc != JSONObj.end() && inc->is_boolean() && inc->get<bool>();
    const auto ini = JSONObj.find("AutoIncrementStart");
    AutoIncrementStart = 1;
    if (ini != JSONObj.end() && !ini->is_null() && !ComoInteiro32(*ini, AutoIncrementStart))
        Falhar(ini->is_number_integer() ? "Valor 'AutoIncrementStart' fora do intervalo de um inteiro de 32 bits"
                                        : "Valor 'AutoIncrementStart' não é um número inteiro");
    const auto tipo = JSONObj.find("TipoCampo");
    TipoCampo = tipo != JSONObj.end() && tipo->is_string() ? tipo->get<std::string>() : "VARCHAR";

    ReferenciaSQL = LerTexto(JSONObj, "ReferenciaSQL");
    ReferenciaTabela = LerTexto(JSONObj, "ReferenciaTabela");
    ReferenciaCampo = LerTexto(JSONObj, "ReferenciaCampo");
    RemoverAcentos = LerBooleano(JSONObj, "RemoverAcentos");
    Charcase = LerInteiro(JSONObj, "Charcase");
    Listagem = LerTexto(JSONObj, "Listagem");
    MetodoID = LerInteiro(JSONObj, "MetodoID");
    CategoriaID = LerInteiro(JSONObj, "CategoriaID");
    ConciliarMetodo(*this);
    SetConfigurado(LerBooleano(JSONObj, "Configurado"));
    LerOpcoesDeValor(JSONObj, *this);
    PercentualInvalidos = 0;
    const auto invalidos = JSONObj.find("PercentualInvalidos");
    if (invalidos != JSONObj.end()) {
        int32_t p = -1;
        if (!ComoInteiro32(*invalidos, p) || p < 0 || p > 100)
            Falhar("Valor 'PercentualInvalidos' deve ser um número inteiro de 0 a 100");
        PercentualInvalidos = p;
    }
}

// ---- TTabelaFake --------------------------------------------------------------------

TTabelaFake::TTabelaFake() = default;
TTabelaFake::~TTabelaFake() = default;

TCampoConfig* TTabelaFake::AdicionarCampo() {
    Campos.push_back(std::make_unique<TCampoConfig>());
    return Campos.back().get();
}

TCampoConfig* TTabelaFake::GetCampo(std::string_view ANome) const {
    for (const auto& c : Campos)
        if (c->Nome == ANome) return c.get();
    return nullptr;
}

std::string TTabelaFake::TextoTemplate() const {
    ordered_json raiz = ordered_json::object();
    raiz["Tabela"] = Tabela;
    raiz["Operacao"] = Operacao;
    raiz["QtdRegistros"] = QtdRegistros;
    ordered_json campos = ordered_json::array();
    for (const auto& c : Campos) campos.push_back(c->ToJSONObject());
    raiz["Campos"] = std::move(campos);
    if (RegistrosCoerentes) raiz["RegistrosCoerentes"] = true;
    std::string texto = EscreverJSONCompacto(raiz);
    texto += "\r\n";
    return texto;
}

std::string TTabelaFake::BytesTemplate() const { return CodificarTextoArquivo(TextoTemplate()); }

void TTabelaFake::SalvarTemplate(const std::string& NomeArquivo) const {
    GravarArquivo(NomeArquivo, BytesTemplate());
}

void TTabelaFake::CarregarTemplate(const std::string& NomeArquivo) {
    std::string bytes;
    try {
        bytes = LerArquivo(NomeArquivo, kMaximoArquivoConfiguracao);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string(kPrefixoErroCarga) + e.what());
    }
    CarregarTemplateDeBytes(bytes);
}

void TTabelaFake::CarregarTemplateDeBytes(std::string_view bytes) {
    try {
        std::string texto = DecodificarTextoArquivo(bytes);
        EscaparControlesEmTextos(texto);
        const json raiz = json::parse(texto, nullptr, /*allow_exceptions=*/false);
        if (raiz.is_discarded()) Falhar("Formato de arquivo inválido!");
        if (!raiz.is_object()) Falhar("O conteúdo do template não é um objeto JSON");

        Tabela = LerTexto(raiz, "Tabela");
        Operacao = LerInteiro(raiz, "Operacao");
        QtdRegistros = LerTexto(raiz, "QtdRegistros");
        const auto coerentes = raiz.find("RegistrosCoerentes");
        if (coerentes != raiz.end() && !coerentes->is_boolean()) Falhar("Valor 'RegistrosCoerentes' não é true nem false");
        RegistrosCoerentes = coerentes != raiz.end() && coerentes->get<bool>();
        const json& campos = Exigir(raiz, "Campos");
        if (!campos.is_array()) Falhar("Valor 'Campos' não é uma lista");

        if (campos.empty()) return;
        Campos.clear();
        size_t n = 0;
        for (const json& elemento : campos) {
            ++n;
            if (!elemento.is_object())
                Falhar("O elemento " + std::to_string(n) + " de 'Campos' não é um objeto");
            auto campo = std::make_unique<TCampoConfig>();
            campo->FromJSONObject(elemento);
            Campos.push_back(std::move(campo));
        }
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string(kPrefixoErroCarga) + e.what());
    }
}

}  // namespace tessarine
