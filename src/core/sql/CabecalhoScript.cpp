#include "core/sql/CabecalhoScript.h"

#include "core/sql/LexicoSQL.h"

namespace tessarine {
namespace {

constexpr std::string_view kPrefixo = "-- Tessarine: script SQL, dialeto ";
constexpr TDialetoSQL kTodos[] = {TDialetoSQL::Generico, TDialetoSQL::SQLite,    TDialetoSQL::PostgreSQL,
                                  TDialetoSQL::MySQL,    TDialetoSQL::Firebird,  TDialetoSQL::SQLServer,
                                  TDialetoSQL::ODBC};

}  // namespace

const char* const NomesDialetoOpcao = "generico, sqlite, postgresql, mysql, firebird, sqlserver, odbc";

const char* const SqlModeBarraComum =
    "SET SESSION sql_mode = IF(FIND_IN_SET('NO_BACKSLASH_ESCAPES', @@SESSION.sql_mode) > 0, @@SESSION.sql_mode, "
    "CONCAT_WS(',', NULLIF(@@SESSION.sql_mode, ''), 'NO_BACKSLASH_ESCAPES'))";
const char* const SqlModeBarraEscapa =
    "SET SESSION sql_mode = TRIM(BOTH ',' FROM REPLACE(CONCAT(',', @@SESSION.sql_mode, ','), "
    "',NO_BACKSLASH_ESCAPES,', ','))";

std::string NomeDialeto(TDialetoSQL d) {
    switch (d) {
        case TDialetoSQL::Generico: return "genérico";
        case TDialetoSQL::SQLite: return "SQLite";
        case TDialetoSQL::PostgreSQL: return "PostgreSQL";
        case TDialetoSQL::MySQL: return "MySQL";
        case TDialetoSQL::Firebird: return "Firebird";
        case TDialetoSQL::SQLServer: return "SQL Server";
        case TDialetoSQL::ODBC: return "ODBC";
    }
    return "genérico";
}

std::optional<TDialetoSQL> DialetoPorNome(std::string_view nome) {
    const std::string n = MaiusculasAscii(nome);
    if (n == "GENERICO" || n == "GEN\xC3\xA9RICO" || n == "GEN\xC3\x89RICO") return TDialetoSQL::Generico;
    if (n == "SQLITE") return TDialetoSQL::SQLite;
    if (n == "POSTGRESQL" || n == "PG" || n == "POSTGRES") return TDialetoSQL::PostgreSQL;
    if (n == "MYSQL" || n == "MARIADB") return TDialetoSQL::MySQL;
    if (n == "FIREBIRD" || n == "FB" || n == "INTERBASE" || n == "IB") return TDialetoSQL::Firebird;
    if (n == "SQLSERVER" || n == "MSSQL") return TDialetoSQL::SQLServer;
    if (n == "ODBC") return TDialetoSQL::ODBC;
    return std::nullopt;
}

std::string CabecalhoScript(TDialetoSQL d) {
    std::string r(kPrefixo);
    r += NomeDialeto(d);
    r += BarraEscapaNoDialeto(d) ? " (a barra invertida escapa o caractere seguinte nos textos)"
                                 : " (a barra invertida é um caractere comum nos textos)";
    r += "\r\n";
    switch (d) {
        case TDialetoSQL::Generico: r.append("/*!40101 ").append(SqlModeBarraComum).append(" */;\r\n"); break;
        case TDialetoSQL::PostgreSQL: r.append("SET standard_conforming_strings = on;\r\n"); break;
        case TDialetoSQL::MySQL: r.append(SqlModeBarraEscapa).append(";\r\n"); break;
        default: break;
    }
    return r;
}

std::string InicioTransacaoScript(TDialetoSQL d) { return d == TDialetoSQL::SQLite ? "BEGIN;\r\n" : ""; }
std::string FimTransacaoScript(TDialetoSQL d) { return d == TDialetoSQL::SQLite ? "COMMIT;\r\n" : ""; }

std::optional<TDialetoSQL> DialetoDoCabecalho(std::string_view script) {
    if (script.substr(0, 3) == "\xEF\xBB\xBF") script.remove_prefix(3);
    size_t i = 0;
    while (i < script.size() && CaractereBranco(script[i])) ++i;
    if (script.compare(i, kPrefixo.size(), kPrefixo) != 0) return std::nullopt;
    i += kPrefixo.size();
    size_t fim = i;
    while (fim < script.size() && script[fim] != '\r' && script[fim] != '\n' &&
           script.compare(fim, 2, " (") != 0)
        ++fim;
    const std::string_view nome = script.substr(i, fim - i);
    for (TDialetoSQL d : kTodos)
        if (nome == NomeDialeto(d)) return d;
    return std::nullopt;
}

}  // namespace tessarine
