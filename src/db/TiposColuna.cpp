#include "db/TiposColuna.h"

#include <array>
#include <charconv>
#include <vector>

namespace tessarine {
namespace {

enum class Familia { Nenhuma, Caractere, Binario, Exato, Outro };

struct Sinonimo {
    std::string_view declarado;
    std::string_view nome;
    TCodigoTipo codigo;
    Familia familia;
};

using C = TCodigoTipo;
constexpr std::array<Sinonimo, 67> kSinonimos{{
    {"BOOLEAN", "BOOLEAN", C::Booleano, Familia::Nenhuma},
    {"BOOL", "BOOLEAN", C::Booleano, Familia::Nenhuma},
    {"TINYINT", "SMALLINT", C::Int8, Familia::Nenhuma},
    {"INT1", "SMALLINT", C::Int8, Familia::Nenhuma},
    {"SMALLINT", "SMALLINT", C::Int16, Familia::Nenhuma},
    {"INT2", "SMALLINT", C::Int16, Familia::Nenhuma},
    {"INT", "INTEGER", C::Int32, Familia::Nenhuma},
    {"INTEGER", "INTEGER", C::Int32, Familia::Nenhuma},
    {"INT4", "INTEGER", C::Int32, Familia::Nenhuma},
    {"MEDIUMINT", "INTEGER", C::Int32, Familia::Nenhuma},
    {"INT3", "INTEGER", C::Int32, Familia::Nenhuma},
    {"BIGINT", "BIGINT", C::Int64, Familia::Nenhuma},
    {"INT8", "BIGINT", C::Int64, Familia::Nenhuma},
    {"BIG INT", "BIGINT", C::Int64, Familia::Nenhuma},
    {"REAL", "REAL", C::Single, Familia::Nenhuma},
    {"FLOAT4", "REAL", C::Single, Familia::Nenhuma},
    {"FLOAT", "FLOAT", C::Single, Familia::Nenhuma},
    {"DOUBLE", "FLOAT", C::Double, Familia::Nenhuma},
    {"DOUBLE PRECISION", "FLOAT", C::Double, Familia::Nenhuma},
    {"FLOAT8", "FLOAT", C::Double, Familia::Nenhuma},
    {"NUMERIC", "NUMERIC", C::BCD, Familia::Exato},
    {"NUMBER", "NUMERIC", C::BCD, Familia::Exato},
    {"DECIMAL", "DECIMAL", C::BCD, Familia::Exato},
    {"DEC", "DECIMAL", C::BCD, Familia::Exato},
    {"FIXED", "DECIMAL", C::BCD, Familia::Exato},
    {"MONEY", "MONEY", C::Moeda, Familia::Nenhuma},
    {"SMALLMONEY", "MONEY", C::Moeda, Familia::Nenhuma},
    {"CHAR", "CHAR", C::StringLarga, Familia::Caractere},
    {"CHARACTER", "CHAR", C::StringLarga, Familia::Caractere},
    {"NCHAR", "CHAR", C::StringLarga, Familia::Caractere},
    {"BPCHAR", "CHAR", C::StringLarga, Familia::Caractere},
    {"NATIVE CHARACTER", "CHAR", C::StringLarga, Familia::Caractere},
    {"NATIONAL CHARACTER", "CHAR", C::StringLarga, Familia::Caractere},
    {"NATIONAL CHAR", "CHAR", C::StringLarga, Familia::Caractere},
    {"VARCHAR", "VARCHAR", C::StringLarga, Familia::Caractere},
    {"CHARACTER VARYING", "VARCHAR", C::StringLarga, Familia::Caractere},
    {"CHAR VARYING", "VARCHAR", C::StringLarga, Familia::Caractere},
    {"VARYING CHARACTER", "VARCHAR", C::StringLarga, Familia::Caractere},
    {"NVARCHAR", "VARCHAR", C::StringLarga, Familia::Caractere},
    {"NATIONAL CHARACTER VARYING", "VARCHAR", C::StringLarga, Familia::Caractere},
    {"NATIONAL VARCHAR", "VARCHAR", C::StringLarga, Familia::Caractere},
    {"VARCHAR2", "VARCHAR", C::StringLarga, Familia::Caractere},
    {"NVARCHAR2", "VARCHAR", C::StringLarga, Familia::Caractere},
    {"CSTRING", "VARCHAR", C::StringLarga, Familia::Caractere},
    {"TEXT", "TEXT", C::MemoLargo, Familia::Nenhuma},
    {"CLOB", "TEXT", C::MemoLargo, Familia::Nenhuma},
    {"TINYTEXT", "TEXT", C::MemoLargo, Familia::Nenhuma},
    {"MEDIUMTEXT", "TEXT", C::MemoLargo, Familia::Nenhuma},
    {"LONGTEXT", "TEXT", C::MemoLargo, Familia::Nenhuma},
    {"NTEXT", "TEXT", C::MemoLargo, Familia::Nenhuma},
    {"MEMO", "TEXT", C::MemoLargo, Familia::Nenhuma},
    {"CITEXT", "TEXT", C::MemoLargo, Familia::Nenhuma},
    {"BLOB SUB_TYPE 1", "TEXT", C::MemoLargo, Familia::Nenhuma},
    {"BLOB SUB_TYPE TEXT", "TEXT", C::MemoLargo, Familia::Nenhuma},
    {"DATE", "DATE", C::Data, Familia::Nenhuma},
    {"TIME", "TIME", C::Hora, Familia::Nenhuma},
    {"TIME WITHOUT TIME ZONE", "TIME", C::Hora, Familia::Nenhuma},
    {"TIME WITH TIME ZONE", "TIME", C::Hora, Familia::Nenhuma},
    {"TIMETZ", "TIME", C::Hora, Familia::Nenhuma},
    {"DATETIME", "DATETIME", C::DataHora, Familia::Nenhuma},
    {"DATETIME2", "DATETIME", C::DataHora, Familia::Nenhuma},
    {"SMALLDATETIME", "DATETIME", C::DataHora, Familia::Nenhuma},
    {"TIMESTAMP", "TIMESTAMP", C::DataHoraCarimbo, Familia::Nenhuma},
    {"TIMESTAMP WITHOUT TIME ZONE", "TIMESTAMP", C::DataHoraCarimbo, Familia::Nenhuma},
    {"TIMESTAMP WITH TIME ZONE", "TIMESTAMP", C::DataHoraCarimbo, Familia::Nenhuma},
    {"TIMESTAMPTZ", "TIMESTAMP", C::DataHoraCarimbo, Familia::Nenhuma},
    {"DATETIMEOFFSET", "TIMESTAMP", C::DataHoraCarimbo, Familia::Nenhuma},
}};

constexpr std::array<Sinonimo, 22> kOutros{{
    {"BLOB", "BLOB", C::Blob, Familia::Nenhuma},
    {"BLOB SUB_TYPE 0", "BLOB", C::Blob, Familia::Nenhuma},
    {"BLOB SUB_TYPE BINARY", "BLOB", C::Blob, Familia::Nenhuma},
    {"BYTEA", "BLOB", C::Blob, Familia::Nenhuma},
    {"TINYBLOB", "BLOB", C::Blob, Familia::Nenhuma},
    {"MEDIUMBLOB", "BLOB", C::Blob, Familia::Nenhuma},
    {"LONGBLOB", "BLOB", C::Blob, Familia::Nenhuma},
    {"IMAGE", "BLOB", C::Blob, Familia::Nenhuma},
    {"LONG VARBINARY", "BLOB", C::Blob, Familia::Nenhuma},
    {"BINARY", "BINARY", C::StringBytes, Familia::Binario},
    {"VARBINARY", "VARBINARY", C::StringBytes, Familia::Binario},
    {"BINARY VARYING", "VARBINARY", C::StringBytes, Familia::Binario},
    {"BIT VARYING", "BIT VARYING", C::StringBytes, Familia::Binario},
    {"VARBIT", "BIT VARYING", C::StringBytes, Familia::Binario},
    {"UUID", "UUID", C::GUID, Familia::Nenhuma},
    {"UNIQUEIDENTIFIER", "UUID", C::GUID, Familia::Nenhuma},
    {"XML", "XML", C::XML, Familia::Nenhuma},
    {"JSON", "JSON", C::MemoLargo, Familia::Nenhuma},
    {"JSONB", "JSONB", C::MemoLargo, Familia::Nenhuma},
    {"ENUM", "ENUM", C::StringLarga, Familia::Nenhuma},
    {"SET", "SET", C::StringLarga, Familia::Nenhuma},
    {"YEAR", "YEAR", C::UInt16, Familia::Nenhuma},
}};

char Maiuscula(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::optional<int> LerInteiro(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// Removes the whole word `palavra` from `texto` (words are separated by blanks).
bool TirarPalavra(std::string& texto, std::string_view palavra) {
    bool achou = false;
    size_t pos = 0;
    while ((pos = texto.find(palavra, pos)) != std::string::npos) {
        const bool inicio = pos == 0 || texto[pos - 1] == ' ';
        const size_t fim = pos + palavra.size();
        if (inicio && (fim == texto.size() || texto[fim] == ' ')) {
            texto.erase(pos, palavra.size());
            achou = true;
        } else {
            pos = fim;
        }
    }
    return achou;
}

const Sinonimo* Procurar(std::string_view nome) {
    for (const auto& s : kSinonimos)
        if (s.declarado == nome) return &s;
    for (const auto& s : kOutros)
        if (s.declarado == nome) return &s;
    return nullptr;
}

// SQLite's column affinity of a declared type it does not name, by its rules: INT
// makes an integer; CHAR, CLOB or TEXT a text; BLOB a blob; REAL, FLOA or DOUB a
// floating point number; anything else NUMERIC.
const Sinonimo* PorAfinidade(std::string_view nome) {
    auto tem = [&](std::string_view parte) { return nome.find(parte) != std::string_view::npos; };
    static constexpr Sinonimo kInteiro{"", "INTEGER", C::Int64, Familia::Nenhuma};
    static constexpr Sinonimo kTexto{"", "VARCHAR", C::StringLarga, Familia::Caractere};
    static constexpr Sinonimo kBlob{"", "BLOB", C::Blob, Familia::Nenhuma};
    static constexpr Sinonimo kReal{"", "FLOAT", C::Double, Familia::Nenhuma};
    static constexpr Sinonimo kNumerico{"", "NUMERIC", C::BCD, Familia::Exato};
    if (tem("INT")) return &kInteiro;
    if (tem("CHAR") || tem("CLOB") || tem("TEXT")) return &kTexto;
    if (tem("BLOB")) return &kBlob;
    if (tem("REAL") || tem("FLOA") || tem("DOUB")) return &kReal;
    return &kNumerico;
}

TCodigoTipo SemSinal(TCodigoTipo c) {
    switch (c) {
        case C::Int8: return C::UInt8;
        case C::Int16: return C::UInt16;
        case C::Int32: return C::UInt32;
        case C::Int64: return C::UInt64;
        default: return c;
    }
}

}  // namespace

TTipoColuna NormalizarTipo(std::string_view declarado, TDialetoSQL dialeto) {
    // Split into the base words (upper case, single blanks) and the first argument list.
    std::string base;
    std::vector<std::string_view> args;
    bool vetor = false;
    for (size_t i = 0; i < declarado.size(); ++i) {
        const char c = declarado[i];
        if (c == '(') {
            size_t fim = i + 1, inicioArg = i + 1;
            char aspas = 0;
            const bool primeira = args.empty();
            for (; fim < declarado.size(); ++fim) {
                const char d = declarado[fim];
                if (aspas) {
                    if (d == aspas) aspas = 0;
                } else if (d == '\'' || d == '"') {
                    aspas = d;
                } else if (d == ',' || d == ')') {
                    if (primeira) args.push_back(declarado.substr(inicioArg, fim - inicioArg));
                    inicioArg = fim + 1;
                    if (d == ')') break;
                }
            }
            i = fim;
            base.push_back(' ');
            continue;
        }
        if (c == '[') {
            vetor = true;
            while (i < declarado.size() && declarado[i] != ']') ++i;
            continue;
        }
        const char m = (c == '\t' || c == '\n' || c == '\r') ? ' ' : Maiuscula(c);
        if (m == ' ' && (base.empty() || base.back() == ' ')) continue;
        base.push_back(m);
    }
    // Collapse blanks left by removed argument lists.
    std::string limpo;
    for (char c : base) {
        if (c == ' ' && (limpo.empty() || limpo.back() == ' ')) continue;
        limpo.push_back(c);
    }
    while (!limpo.empty() && limpo.back() == ' ') limpo.pop_back();
    const bool semSinal = TirarPalavra(limpo, "UNSIGNED");
    TirarPalavra(limpo, "ZEROFILL");
    TirarPalavra(limpo, "SIGNED");
    {
        std::string t;
        for (char c : limpo) {
            if (c == ' ' && (t.empty() || t.back() == ' ')) continue;
            t.push_back(c);
        }
        while (!t.empty() && t.back() == ' ') t.pop_back();
        limpo.swap(t);
    }

    TTipoColuna r;
    if (vetor) {
        r.Nome = "ARRAY";
        r.Codigo = C::ArrayRef;
        return r;
    }
    if (limpo.empty()) return r;

    const std::optional<int> a0 = args.size() >= 1 ? LerInteiro(args[0]) : std::nullopt;
    const std::optional<int> a1 = args.size() >= 2 ? LerInteiro(args[1]) : std::nullopt;

    // BIT(1) and MySQL's TINYINT(1) hold Booleans.
    if (limpo == "BIT") {
        r.Nome = "BIT";
        r.Codigo = (!a0 || *a0 <= 1) ? C::Booleano : C::StringBytes;
        if (a0 && *a0 > 1) r.Tamanho = a0;
        return r;
    }
    if (dialeto == TDialetoSQL::MySQL && limpo == "TINYINT" && a0 && *a0 == 1) {
        r.Nome = "BOOLEAN";
        r.Codigo = C::Booleano;
        return r;
    }
    if (limpo.starts_with("INTERVAL")) {
        r.Nome = "INTERVAL";
        r.Codigo = C::IntervaloCompleto;
        return r;
    }

    const Sinonimo* s = Procurar(limpo);
    if (!s && dialeto == TDialetoSQL::SQLite) s = PorAfinidade(limpo);
    if (!s) {
        r.Nome = limpo;
        if (args.size() == 1 && a0) r.Tamanho = a0;
        return r;
    }
    r.Nome = std::string(s->nome);
    r.Codigo = semSinal ? SemSinal(s->codigo) : s->codigo;
    switch (s->familia) {
        case Familia::Caractere:
        case Familia::Binario:
            if (a0) r.Tamanho = a0;
            else if (s->familia == Familia::Caractere && (r.Nome == "CHAR")) r.Tamanho = 1;
            break;
        case Familia::Exato:
            if (a0) {
                r.Precisao = a0;
                r.Escala = a1 ? a1 : 0;
            }
            if (!a0 || *a0 > 18) r.Codigo = C::FmtBCD;
            break;
        default:
            break;
    }
    // Single or double precision.
    if (r.Nome == "FLOAT" && r.Codigo == C::Single) {
        if (a0 && *a0 > 24) r.Codigo = C::Double;
        else if (!a0 && dialeto == TDialetoSQL::SQLite) r.Codigo = C::Double;
    }
    if (r.Nome == "REAL" && dialeto == TDialetoSQL::SQLite) r.Codigo = C::Double;
    // TINYTEXT and TINYBLOB hold 255 bytes: 63 characters of up to four bytes each.
    if (limpo == "TINYTEXT" || limpo == "TINYBLOB") r.Tamanho = 63;
    if (r.Nome == "CHAR" && dialeto == TDialetoSQL::SQLite && !a0) r.Tamanho.reset();
    return r;
}

TTipoColuna TipoPorCodigoODBC(int codigoSql, int tamanho, int precisao) {
    TTipoColuna r;
    auto texto = [&](const char* nome, TCodigoTipo c, bool comTamanho) {
        r.Nome = nome;
        r.Codigo = c;
        if (comTamanho && tamanho > 0) r.Tamanho = tamanho;
    };
    switch (codigoSql) {
        case 1: case -8: texto("CHAR", C::StringLarga, true); break;
        case 12: case -9: texto("VARCHAR", C::StringLarga, true); break;
        case -1: case -10: texto("TEXT", C::MemoLargo, false); break;
        case -7: case 16: texto("BIT", C::Booleano, false); break;
        case -6: texto("SMALLINT", C::Int8, false); break;
        case 5: texto("SMALLINT", C::Int16, false); break;
        case 4: texto("INTEGER", C::Int32, false); break;
        case -5: texto("BIGINT", C::Int64, false); break;
        case 7: texto("REAL", C::Single, false); break;
        case 6: case 8: texto("FLOAT", C::Double, false); break;
        case 2: case 3:
            texto(codigoSql == 2 ? "NUMERIC" : "DECIMAL", C::BCD, false);
            if (tamanho > 0) r.Precisao = tamanho;
            if (precisao >= 0 && tamanho > 0) r.Escala = precisao;
            if (tamanho <= 0 || tamanho > 18) r.Codigo = C::FmtBCD;
            break;
        case 9: case 91: texto("DATE", C::Data, false); break;
        case 10: case 92: texto("TIME", C::Hora, false); break;
        case 11: case 93: texto("TIMESTAMP", C::DataHoraCarimbo, false); break;
        case -2: texto("BINARY", C::StringBytes, true); break;
        case -3: texto("VARBINARY", C::StringBytes, true); break;
        case -4: texto("BLOB", C::Blob, false); break;
        case -11: texto("UUID", C::GUID, false); break;
        default: break;
    }
    return r;
}

}  // namespace tessarine
