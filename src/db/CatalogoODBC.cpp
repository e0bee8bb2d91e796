#include "db/CatalogoODBC.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include <QSqlDriver>
#include <QVariant>

#include <sql.h>
#include <sqlext.h>

#include "db/ErroBanco.h"

namespace tessarine::odbc {
namespace {

SQLHDBC Conexao(QSqlDatabase& db) {
    if (!db.isOpen() || !db.driver()) return nullptr;
    const QVariant h = db.driver()->handle();
    // Qt's ODBC driver hands over its SQLHDBC as a QVariant of SQLHANDLE (void*).
    if (!h.isValid() || h.metaType() != QMetaType::fromType<SQLHANDLE>()) return nullptr;
    return *static_cast<const SQLHANDLE*>(h.constData());
}

std::string Diagnostico(SQLSMALLINT tipo, SQLHANDLE h) {
    std::string r;
    SQLCHAR estado[6];
    SQLCHAR texto[1024];
    SQLINTEGER nativo = 0;
    SQLSMALLINT tamanho = 0;
    for (SQLSMALLINT i = 1; SQL_SUCCEEDED(SQLGetDiagRec(tipo, h, i, estado, &nativo, texto, sizeof texto, &tamanho)); ++i) {
        if (!r.empty()) r += " ";
        r += reinterpret_cast<const char*>(texto);
    }
    return r.empty() ? std::string("erro desconhecido do driver ODBC") : r;
}

// A statement handle for one catalog function, freed at the end of the scope.
class Comando {
public:
    explicit Comando(SQLHDBC dbc) {
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &FH)))
            throw EErroBanco("ODBC: " + Diagnostico(SQL_HANDLE_DBC, dbc));
    }
    ~Comando() {
        if (FH) SQLFreeHandle(SQL_HANDLE_STMT, FH);
    }
    Comando(const Comando&) = delete;
    Comando& operator=(const Comando&) = delete;

    SQLHSTMT H() const { return FH; }
    void Verificar(SQLRETURN rc, const char* funcao) const {
        if (!SQL_SUCCEEDED(rc)) throw EErroBanco(std::string("ODBC (") + funcao + "): " + Diagnostico(SQL_HANDLE_STMT, FH));
    }
    bool Proxima() const {
        const SQLRETURN rc = SQLFetch(FH);
        if (rc == SQL_NO_DATA) return false;
        Verificar(rc, "SQLFetch");
        return true;
    }
    // Column n (from 1) of the current row as text; nullopt for NULL.
    std::optional<std::string> Texto(SQLUSMALLINT n) const {
        std::string r;
        char parte[256];
        for (;;) {
            SQLLEN indicador = 0;
            const SQLRETURN rc = SQLGetData(FH, n, SQL_C_CHAR, parte, sizeof parte, &indicador);
            if (rc == SQL_NO_DATA) break;
            Verificar(rc, "SQLGetData");
            if (indicador == SQL_NULL_DATA) return std::nullopt;
            if (rc == SQL_SUCCESS_WITH_INFO && (indicador == SQL_NO_TOTAL || indicador >= static_cast<SQLLEN>(sizeof parte))) {
                r.append(parte, sizeof parte - 1);
                continue;
            }
            r.append(parte, static_cast<size_t>(indicador));
            break;
        }
        return r;
    }
    int Inteiro(SQLUSMALLINT n) const {
        const auto t = Texto(n);
        return t ? std::atoi(t->c_str()) : 0;
    }

private:
    SQLHSTMT FH = nullptr;
};

SQLCHAR* Nome(const std::string& s) { return reinterpret_cast<SQLCHAR*>(const_cast<char*>(s.c_str())); }

}  // namespace

bool TemCatalogo(QSqlDatabase& db) { return Conexao(db) != nullptr; }

std::vector<std::string> ChavePrimaria(QSqlDatabase& db, const std::string& tabela) {
    std::vector<std::string> r;
    SQLHDBC dbc = Conexao(db);
    if (!dbc) return r;
    Comando c(dbc);
    c.Verificar(SQLPrimaryKeys(c.H(), nullptr, 0, nullptr, 0, Nome(tabela), SQL_NTS), "SQLPrimaryKeys");
    std::vector<std::pair<int, std::string>> pk;
    while (c.Proxima()) {
        // 4 COLUMN_NAME, 5 KEY_SEQ
        if (auto col = c.Texto(4)) pk.emplace_back(c.Inteiro(5), *col);
    }
    std::stable_sort(pk.begin(), pk.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [seq, col] : pk) r.push_back(col);
    return r;
}

void LerChaves(QSqlDatabase& db, TTabelaEsquema& tabela) {
    SQLHDBC dbc = Conexao(db);
    if (!dbc) return;
    const std::string& nome = tabela.Nome;
    tabela.ChavePrimaria = ChavePrimaria(db, nome);

    {
        // Rows of several keys may come interleaved (sorted by KEY_SEQ): group them by
        // constraint name, or by referenced table where the driver names none.
        Comando c(dbc);
        c.Verificar(SQLForeignKeys(c.H(), nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, Nome(nome), SQL_NTS),
                    "SQLForeignKeys");
        struct Linha {
            int seq;
            std::string coluna, referenciada;
        };
        struct Grupo {
            std::string nome, tabelaRef;
            std::vector<Linha> linhas;
        };
        std::vector<Grupo> grupos;
        while (c.Proxima()) {
            // 3 PKTABLE_NAME, 4 PKCOLUMN_NAME, 8 FKCOLUMN_NAME, 9 KEY_SEQ, 12 FK_NAME
            const auto tabelaRef = c.Texto(3), colunaRef = c.Texto(4), coluna = c.Texto(8);
            if (!tabelaRef || !coluna) continue;
            const int seq = c.Inteiro(9);
            const std::string fk = c.Texto(12).value_or("");
            auto it = std::find_if(grupos.begin(), grupos.end(), [&](const Grupo& g) {
                if (!fk.empty()) return g.nome == fk;
                // Without a name, a position already taken starts another key to that table.
                return g.nome.empty() && g.tabelaRef == *tabelaRef &&
                       std::none_of(g.linhas.begin(), g.linhas.end(), [&](const Linha& l) { return l.seq == seq; });
            });
            if (it == grupos.end()) {
                grupos.push_back({fk, *tabelaRef, {}});
                it = std::prev(grupos.end());
            }
            it->linhas.push_back({seq, *coluna, colunaRef.value_or("")});
        }
        for (Grupo& g : grupos) {
            std::stable_sort(g.linhas.begin(), g.linhas.end(), [](const Linha& a, const Linha& b) { return a.seq < b.seq; });
            TChaveEstrangeira fk;
            fk.Nome = g.nome;
            fk.TabelaReferenciada = g.tabelaRef;
            for (const Linha& l : g.linhas) {
                fk.Colunas.push_back(l.coluna);
                fk.ColunasReferenciadas.push_back(l.referenciada);
            }
            tabela.ChavesEstrangeiras.push_back(std::move(fk));
        }
    }

    {
        Comando c(dbc);
        c.Verificar(SQLStatistics(c.H(), nullptr, 0, nullptr, 0, Nome(nome), SQL_NTS, SQL_INDEX_UNIQUE, SQL_QUICK),
                    "SQLStatistics");
        std::map<std::string, std::vector<std::pair<int, std::string>>> indices;
        std::vector<std::string> ordem;
        while (c.Proxima()) {
            // 4 NON_UNIQUE, 6 INDEX_NAME, 7 TYPE, 8 ORDINAL_POSITION, 9 COLUMN_NAME
            if (c.Inteiro(7) == SQL_TABLE_STAT || c.Inteiro(4) != 0) continue;
            const std::string indice = c.Texto(6).value_or("");
            const auto coluna = c.Texto(9);
            if (!indices.count(indice)) ordem.push_back(indice);
            // An index on an expression has no column name: it is left out entirely.
            indices[indice].emplace_back(c.Inteiro(8), coluna.value_or(""));
        }
        const std::set<std::string> pk(tabela.ChavePrimaria.begin(), tabela.ChavePrimaria.end());
        for (const std::string& indice : ordem) {
            auto& cols = indices[indice];
            std::stable_sort(cols.begin(), cols.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            std::vector<std::string> chave;
            bool expressao = false;
            for (auto& [pos, col] : cols) {
                expressao = expressao || col.empty();
                chave.push_back(col);
            }
            if (expressao || chave.empty()) continue;
            // The primary key's own index.
            if (std::set<std::string>(chave.begin(), chave.end()) == pk && chave.size() == pk.size()) continue;
            tabela.ChavesUnicas.push_back(std::move(chave));
        }
    }
}

std::vector<std::string> AutoIncremento(QSqlDatabase& db, const std::string& consulta) {
    std::vector<std::string> r;
    SQLHDBC dbc = Conexao(db);
    if (!dbc) return r;
    Comando c(dbc);
    if (!SQL_SUCCEEDED(SQLExecDirect(c.H(), Nome(consulta), SQL_NTS))) return r;
    SQLSMALLINT colunas = 0;
    if (!SQL_SUCCEEDED(SQLNumResultCols(c.H(), &colunas))) return r;
    for (SQLUSMALLINT i = 1; i <= static_cast<SQLUSMALLINT>(colunas); ++i) {
        SQLLEN auto_ = SQL_FALSE;
        if (!SQL_SUCCEEDED(SQLColAttribute(c.H(), i, SQL_DESC_AUTO_UNIQUE_VALUE, nullptr, 0, nullptr, &auto_)) ||
            auto_ != SQL_TRUE)
            continue;
        SQLCHAR nome[512];
        SQLSMALLINT tamanho = 0;
        if (SQL_SUCCEEDED(SQLColAttribute(c.H(), i, SQL_DESC_NAME, nome, sizeof nome, &tamanho, nullptr)))
            r.emplace_back(reinterpret_cast<const char*>(nome));
    }
    SQLCloseCursor(c.H());
    return r;
}

std::string NomeSGBD(QSqlDatabase& db) {
    SQLHDBC dbc = Conexao(db);
    if (!dbc) return {};
    SQLCHAR nome[256];
    SQLSMALLINT tamanho = 0;
    if (!SQL_SUCCEEDED(SQLGetInfo(dbc, SQL_DBMS_NAME, nome, sizeof nome, &tamanho))) return {};
    return reinterpret_cast<const char*>(nome);
}

}  // namespace tessarine::odbc
