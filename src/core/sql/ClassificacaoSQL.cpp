#include "core/sql/ClassificacaoSQL.h"

#include <unordered_set>
#include <vector>

#include "core/sql/DivisorScript.h"

namespace tessarine {
namespace {

bool Um(const std::string& p, std::initializer_list<const char*> lista) {
    for (const char* x : lista)
        if (p == x) return true;
    return false;
}

// The words among the first `tokens` tokens of a statement, quoted runs and other
// characters left out.
std::vector<std::string> Palavras(std::string_view comando, const TRegrasLexicas& r, size_t tokens) {
    std::vector<std::string> p;
    for (auto& t : TokensSQL(comando, r, tokens))
        if (t.tipo == TTokenSQL::Palavra) p.push_back(std::move(t.valor));
    return p;
}

// What may come before "(" in a reference query: the syntax's own words and the functions
// of the engines that only compute a value from their arguments.
bool FuncaoPermitida(const std::string& w) {
    static const std::unordered_set<std::string> permitidas = {
        // syntax
        "SELECT", "FROM", "WHERE", "IN", "EXISTS", "ANY", "ALL", "SOME", "AS", "ON", "JOIN", "USING", "VALUES", "AND",
        "OR", "NOT", "OVER", "PARTITION", "FILTER", "WITHIN", "UNION", "INTERSECT", "EXCEPT", "MINUS", "LATERAL", "ROW",
        "ARRAY", "BY", "HAVING", "LIMIT", "OFFSET", "TOP", "DISTINCT", "WITH", "RECURSIVE", "MATERIALIZED", "IS", "LIKE",
        "ILIKE", "BETWEEN", "CASE", "WHEN", "THEN", "ELSE", "INNER", "OUTER", "CROSS", "FULL", "NATURAL", "FIRST",
        "SKIP", "ROWS", "FETCH", "ONLY", "TABLESAMPLE", "BERNOULLI", "SYSTEM", "REPEATABLE", "INTERVAL",
        // types (casts)
        "CAST", "CONVERT", "TRY_CAST", "DATE", "TIME", "TIMESTAMP", "DATETIME", "CHAR", "VARCHAR", "NCHAR", "NVARCHAR",
        "CHARACTER", "VARYING", "TEXT", "DECIMAL", "NUMERIC", "DEC", "INTEGER", "INT", "BIGINT", "SMALLINT", "TINYINT",
        "FLOAT", "REAL", "DOUBLE", "PRECISION", "BOOLEAN", "BINARY", "VARBINARY", "UNSIGNED", "SIGNED", "BIT",
        // values and conditions
        "COALESCE", "NULLIF", "IFNULL", "ISNULL", "NVL", "NVL2", "IIF", "IF", "GREATEST", "LEAST", "DECODE",
        // aggregates and windows
        "COUNT", "SUM", "AVG", "MIN", "MAX", "STRING_AGG", "GROUP_CONCAT", "LISTAGG", "ARRAY_AGG", "ROW_NUMBER",
        "RANK", "DENSE_RANK", "NTILE", "LAG", "LEAD", "FIRST_VALUE", "LAST_VALUE",
        // text
        "LOWER", "UPPER", "LCASE", "UCASE", "LENGTH", "CHAR_LENGTH", "CHARACTER_LENGTH", "OCTET_LENGTH", "LEN",
        "CONCAT", "CONCAT_WS", "SUBSTR", "SUBSTRING", "REPLACE", "TRIM", "LTRIM", "RTRIM", "BTRIM", "LPAD", "RPAD",
        "LEFT", "RIGHT", "REVERSE", "INSTR", "LOCATE", "STRPOS", "POSITION", "INITCAP", "SPLIT_PART", "REPEAT",
        "REGEXP_REPLACE", "REGEXP_SUBSTR", "TRANSLATE", "OVERLAY", "ASCII", "CHR", "HEX", "UNHEX", "MD5", "FORMAT",
        "TO_CHAR", "TO_DATE", "TO_NUMBER", "TO_TIMESTAMP", "QUOTE",
        // numbers
        "ABS", "ROUND", "FLOOR", "CEIL", "CEILING", "TRUNC", "TRUNCATE", "MOD", "POWER", "POW", "SQRT", "SIGN",
        "EXP", "LN", "LOG", "LOG10", "RANDOM", "RAND", "RANDOMBLOB", "DIV",
        // dates
        "NOW", "CURRENT_DATE", "CURRENT_TIME", "CURRENT_TIMESTAMP", "LOCALTIMESTAMP", "EXTRACT", "DATE_PART",
        "DATE_TRUNC", "DATEADD", "DATEDIFF", "DATE_ADD", "DATE_SUB", "DATE_FORMAT", "STRFTIME", "JULIANDAY",
        "UNIXEPOCH", "YEAR", "MONTH", "DAY", "HOUR", "MINUTE", "SECOND", "AGE", "MAKE_DATE", "DATEPART",
        // rows of values, JSON, types
        "GENERATE_SERIES", "UNNEST", "JSON_EXTRACT", "JSON_VALUE", "JSON_UNQUOTE", "TYPEOF",
    };
    return permitidas.count(w) > 0;
}

std::string Motivo(std::string_view consulta, const TRegrasLexicas& r) {
    std::vector<TComandoScript> comandos;
    try {
        comandos = DividirScript(consulta, r);
    } catch (const EScriptInvalido& e) {
        return "não pôde ser lida: " + e.Detalhe;
    }
    if (comandos.empty()) return "está vazia";
    if (comandos.size() > 1) return "tem " + std::to_string(comandos.size()) + " comandos";

    const std::vector<TTokenSQL> t = TokensSQL(comandos[0].Texto, r);
    size_t k = 0;
    while (k < t.size() && t[k].tipo == TTokenSQL::Simbolo && t[k].valor == "(") ++k;
    if (k >= t.size() || t[k].tipo != TTokenSQL::Palavra) return "não começa com SELECT nem com WITH";
    if (t[k].valor != "SELECT" && t[k].valor != "WITH") return "começa com " + t[k].valor + ", não com SELECT nem com WITH";

    auto simbolo = [&](size_t j, const char* c) {
        return j < t.size() && t[j].tipo == TTokenSQL::Simbolo && t[j].valor == c;
    };
    auto palavra = [&](size_t j, const char* w) {
        return j < t.size() && t[j].tipo == TTokenSQL::Palavra && t[j].valor == w;
    };
    for (size_t j = k; j < t.size(); ++j) {
        if (t[j].tipo != TTokenSQL::Palavra) continue;
        const std::string& w = t[j].valor;
        if (w == "INTO") return "contém INTO, que grava o resultado";
        if (Um(w, {"INSERT", "UPDATE", "DELETE", "MERGE"}) && j > 0 && (simbolo(j - 1, "(") || simbolo(j - 1, ")")))
            return "contém " + w + ", que altera dados";
        if (w == "NEXT" && palavra(j + 1, "VALUE") && palavra(j + 2, "FOR"))
            return "usa NEXT VALUE FOR, que avança uma sequência";
    }
    // Calls: a name (quoted or not, with its schema or not) before "(" must be a keyword of
    // the query's own syntax or a function that only computes a value.
    for (size_t j = k; j + 1 < t.size(); ++j) {
        if (!simbolo(j + 1, "(")) continue;
        std::string w;
        if (t[j].tipo == TTokenSQL::Palavra) {
            w = t[j].valor;
        } else if (t[j].tipo == TTokenSQL::Citado && t[j].valor.size() >= 2 &&
                   (t[j].valor[0] == '"' || t[j].valor[0] == '`' || t[j].valor[0] == '[')) {
            w = MaiusculasAscii(std::string_view(t[j].valor).substr(1, t[j].valor.size() - 2));
        } else {
            continue;
        }
        if (Um(w, {"NEXTVAL", "SETVAL", "GEN_ID", "DBLINK", "DBLINK_EXEC", "DBLINK_CONNECT", "DBLINK_SEND_QUERY",
                   "LO_IMPORT", "LO_EXPORT", "LO_UNLINK", "LO_CREAT", "LO_CREATE", "LO_PUT", "LO_FROM_BYTEA",
                   "SET_CONFIG", "PG_TERMINATE_BACKEND", "PG_CANCEL_BACKEND", "PG_RELOAD_CONF", "PG_ROTATE_LOGFILE",
                   "PG_FILE_WRITE", "LOAD_EXTENSION"}))
            return "chama " + w + ", que altera o banco ou age fora da transação";
        if (t[j].tipo == TTokenSQL::Palavra && FuncaoPermitida(w)) continue;
        return "chama " + w + ", que não está entre as funções que uma consulta de referência pode usar";
    }
    return {};
}

// Whether the statement starts, right at its first character, with INSERT, UPDATE,
// DELETE, SELECT or REPLACE as a whole word: it then neither controls the transaction
// nor commits implicitly, and the token reader need not look (a script of data is made
// of little else).
bool ComecaComComandoDeDados(std::string_view s) {
    size_t j = 0;
    while (j < s.size() && j < 8 && CaractereDePalavra(s[j])) ++j;
    if (j < 6 || j > 7 || (j < s.size() && CaractereDePalavra(s[j]))) return false;
    const std::string w = MaiusculasAscii(s.substr(0, j));
    return w == "INSERT" || w == "UPDATE" || w == "DELETE" || w == "SELECT" || w == "REPLACE";
}

}  // namespace

std::string ControleDeTransacao(std::string_view comando, const TRegrasLexicas& regras) {
    if (ComecaComComandoDeDados(comando)) return {};
    std::vector<std::string> p = Palavras(comando, regras, 8);
    if (p.empty()) return {};
    if (p[0] == "SET") p = Palavras(comando, regras, SIZE_MAX);  // SET a = 1, autocommit = 0
    const std::string& w = p[0];
    auto em = [&](size_t k) { return k < p.size() ? p[k] : std::string(); };
    if (w == "BEGIN") {
        if (regras.Dialeto == TDialetoSQL::MySQL && em(1) == "NOT" && em(2) == "ATOMIC") return {};
        return "BEGIN";
    }
    if (w == "START" && em(1) == "TRANSACTION") return "START TRANSACTION";
    if (Um(w, {"COMMIT", "ROLLBACK", "SAVEPOINT", "RELEASE", "END", "ABORT"})) return w;
    if (w == "PREPARE" && em(1) == "TRANSACTION") return "PREPARE TRANSACTION";
    if (w == "XA") return "XA";
    if (w == "SAVE" && (em(1) == "TRAN" || em(1) == "TRANSACTION")) return "SAVE TRANSACTION";
    if (w == "SET") {
        if (em(1) == "TRANSACTION") return "SET TRANSACTION";
        for (size_t k = 1; k < p.size(); ++k)
            if (p[k] == "AUTOCOMMIT") return "SET autocommit";
    }
    return {};
}

TMolduraTransacao MolduraDeTransacao(std::string_view comando, const TRegrasLexicas& regras) {
    if (ComecaComComandoDeDados(comando)) return TMolduraTransacao::Nenhuma;
    const std::vector<TTokenSQL> t = TokensSQL(comando, regras, 4);
    std::vector<std::string> p;
    for (const auto& x : t) {
        if (x.tipo != TTokenSQL::Palavra) return TMolduraTransacao::Nenhuma;
        p.push_back(x.valor);
    }
    if (p.empty() || p.size() > 3) return TMolduraTransacao::Nenhuma;
    auto em = [&](size_t k) { return k < p.size() ? p[k] : std::string(); };
    const bool modo = Um(em(1), {"DEFERRED", "IMMEDIATE", "EXCLUSIVE"});
    if (p[0] == "BEGIN" && (p.size() == 1 || (p.size() == 2 && (Um(p[1], {"TRANSACTION", "WORK"}) || modo)) ||
                            (p.size() == 3 && modo && p[2] == "TRANSACTION")))
        return TMolduraTransacao::Abre;
    if (p[0] == "START" && p.size() == 2 && p[1] == "TRANSACTION") return TMolduraTransacao::Abre;
    if (p[0] == "COMMIT" && (p.size() == 1 || (p.size() == 2 && Um(p[1], {"TRANSACTION", "WORK"}))))
        return TMolduraTransacao::Fecha;
    if (p[0] == "END" && (p.size() == 1 || (p.size() == 2 && p[1] == "TRANSACTION"))) return TMolduraTransacao::Fecha;
    return TMolduraTransacao::Nenhuma;
}

std::string CommitImplicitoMySQL(std::string_view comando, const TRegrasLexicas& regras) {
    if (ComecaComComandoDeDados(comando)) return {};
    const std::vector<std::string> p = Palavras(comando, regras, 8);
    if (p.empty()) return {};
    const std::string& w = p[0];
    auto em = [&](size_t k) { return k < p.size() ? p[k] : std::string(); };
    if ((w == "CREATE" || w == "DROP") && em(1) == "TEMPORARY" && em(2) == "TABLE") return {};
    if (Um(w, {"CREATE", "ALTER", "DROP", "TRUNCATE", "RENAME", "GRANT", "REVOKE", "ANALYZE", "OPTIMIZE", "REPAIR",
               "FLUSH", "RESET", "INSTALL", "UNINSTALL", "CACHE"}))
        return w;
    if ((w == "LOCK" || w == "UNLOCK") && (em(1) == "TABLES" || em(1) == "TABLE")) return w + " TABLES";
    if (w == "CHECK" && em(1) == "TABLE") return "CHECK TABLE";
    if (w == "LOAD" && em(1) == "INDEX") return "LOAD INDEX";
    if (w == "SET" && em(1) == "PASSWORD") return "SET PASSWORD";
    return {};
}

std::string MotivoConsultaNaoSomenteLeitura(std::string_view consulta, TDialetoSQL dialeto) {
    const TRegrasLexicas padrao = RegrasPadrao(dialeto);
    std::string motivo = Motivo(consulta, padrao);
    if (motivo.empty() && (dialeto == TDialetoSQL::MySQL || dialeto == TDialetoSQL::PostgreSQL))
        motivo = Motivo(consulta, {dialeto, !padrao.BarraEscapa});
    return motivo;
}

}  // namespace tessarine
