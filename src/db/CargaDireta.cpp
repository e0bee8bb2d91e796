#include "db/CargaDireta.h"

#include <libpq-fe.h>
#include <mysql.h>
#include <sqlite3.h>

#include <charconv>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "core/sql/FamiliasTipo.h"
#include "core/sql/Literais.h"
#include "db/ErroBanco.h"
#include "db/Metadados.h"
#include "db/ScriptSQL.h"
#include "db/TextoQt.h"

namespace tessarine {
namespace {

// ---- what goes wrong, carried to the one place that rolls back and words the message ----

struct TFalhaCarga {
    enum class TTipo { Servidor, Fonte, Cancelada };
    TTipo Tipo = TTipo::Servidor;
    int64_t Linha = 0;     // the row (from 1) it concerns; 0 when none
    int64_t AteLinha = 0;  // > Linha: the rows Linha..AteLinha, when the server named no single one
    std::string Mensagem;
};

[[noreturn]] void FalhaServidor(std::string mensagem, int64_t linha = 0, int64_t ateLinha = 0) {
    throw TFalhaCarga{TFalhaCarga::TTipo::Servidor, linha, ateLinha, std::move(mensagem)};
}

// The server's message in the script runner's form ("texto (código N)").
std::string Mensagem(const std::string& texto, const std::string& codigo) {
    return ExplicarErroServidor(QSqlError(QString(), Q(texto), QSqlError::StatementError, Q(codigo)));
}

// ---- the rows ---------------------------------------------------------------------------

constexpr int64_t kPassoProgresso = 4096;

// Reads the source row by row, checks each row's width, reports progress and turns a
// cancel or a source error into a TFalhaCarga.
class TLeitor {
public:
    TLeitor(const TDestinoCarga& destino, IFonteLinhas& fonte, const TProgressoCarga& progresso)
        : FFonte(fonte), FProgresso(progresso), FColunas(destino.Colunas.size()) {
        FTotal = fonte.Total();
    }

    // The next row into Linha(); false after the last one.
    bool Proxima() {
        if (FProgresso && FFeitas % kPassoProgresso == 0) Informar();
        bool ha = false;
        try {
            ha = FFonte.Proxima(FLinha);
        } catch (const std::exception& e) {
            throw TFalhaCarga{TFalhaCarga::TTipo::Fonte, FFeitas + 1, 0, e.what()};
        }
        if (!ha) {
            if (FProgresso && FFeitas % kPassoProgresso != 0) Informar();
            return false;
        }
        ++FFeitas;
        if (FLinha.size() != FColunas)
            throw TFalhaCarga{TFalhaCarga::TTipo::Fonte, FFeitas, 0,
                              "a linha tem " + std::to_string(FLinha.size()) + " valores, mas a carga tem " +
                                  std::to_string(FColunas) + " colunas"};
        return true;
    }

    const std::vector<TValorGerado>& Linha() const { return FLinha; }
    int64_t Feitas() const { return FFeitas; }  // rows read so far: the number of the current row
    int64_t Total() const { return FTotal; }
    size_t Colunas() const { return FColunas; }

private:
    void Informar() {
        if (!FProgresso(FFeitas, FTotal)) throw TFalhaCarga{TFalhaCarga::TTipo::Cancelada, FFeitas, 0, {}};
    }

    IFonteLinhas& FFonte;
    const TProgressoCarga& FProgresso;
    size_t FColunas;
    int64_t FTotal = -1;
    int64_t FFeitas = 0;
    std::vector<TValorGerado> FLinha;
};

// 1 true, 0 false, -1 not a Boolean ("1"/"0" as generated; true/false accepted too).
int ValorBooleano(std::string_view t) {
    if (t == "1") return 1;
    if (t == "0") return 0;
    auto igual = [&](std::string_view p) {
        if (t.size() != p.size()) return false;
        for (size_t i = 0; i < t.size(); ++i)
            if ((t[i] | 0x20) != p[i]) return false;
        return true;
    };
    if (igual("true")) return 1;
    if (igual("false")) return 0;
    return -1;
}

bool LerInteiro(std::string_view t, long long& v) {
    const char* fim = t.data() + t.size();
    const auto r = std::from_chars(t.data(), fim, v);
    return r.ec == std::errc() && r.ptr == fim && !t.empty();
}

bool NaFamiliaDe(const TDestinoCarga& d, size_t i, bool (*familia)(std::string_view)) {
    return i < d.TiposColunas.size() && familia(d.TiposColunas[i]);
}

bool TipoIgual(const TDestinoCarga& d, size_t i, std::string_view nome) {
    if (i >= d.TiposColunas.size() || d.TiposColunas[i].size() != nome.size()) return false;
    for (size_t k = 0; k < nome.size(); ++k) {
        char c = d.TiposColunas[i][k];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        if (c != nome[k]) return false;
    }
    return true;
}

std::string ListaColunas(const TDestinoCarga& d, TDialetoSQL dialeto) {
    std::string r;
    for (size_t i = 0; i < d.Colunas.size(); ++i) {
        if (i) r += ", ";
        r += QuotarIdentificador(d.Colunas[i], dialeto);
    }
    return r;
}

// The driver's native connection handle. Qt 6 names the pointer type after the struct
// ("pg_conn*", "st_mysql*"), Qt 5 after the typedef ("PGconn*", "MYSQL*").
template <class T>
T* HandleNativo(const QSqlDatabase& db, const char* tipo, const char* tipoStruct) {
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || (qstrcmp(h.typeName(), tipo) != 0 && qstrcmp(h.typeName(), tipoStruct) != 0)) return nullptr;
    return *static_cast<T* const*>(h.constData());
}

// ---- PostgreSQL: COPY ... FROM STDIN (text format) through libpq --------------------------

constexpr size_t kBlocoCopia = 1 << 20;  // bytes handed to PQputCopyData at a time

// A value in the tab-separated text both COPY (text format) and LOAD DATA (FIELDS
// TERMINATED BY tab, ESCAPED BY backslash, LINES TERMINATED BY newline) read: backslash, tab,
// newline and carriage return escaped, and NUL as \0 where the reader takes it (LOAD DATA);
// \N is NULL, so the empty text stays the empty text.
void AcrescentarTextoTabulado(std::string& out, std::string_view v, bool nulEscapado) {
    size_t inicio = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const char c = v[i];
        char e;
        switch (c) {
            case '\\': e = '\\'; break;
            case '\t': e = 't'; break;
            case '\n': e = 'n'; break;
            case '\r': e = 'r'; break;
            case '\0':
                if (!nulEscapado) continue;
                e = '0';
                break;
            default: continue;
        }
        out.append(v.data() + inicio, i - inicio);
        out.push_back('\\');
        out.push_back(e);
        inicio = i + 1;
    }
    out.append(v.data() + inicio, v.size() - inicio);
}

std::string ErroPG(const PGresult* r, PGconn* conn) {
    const char* primaria = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    if (!primaria) return Mensagem(PQerrorMessage(conn), "");
    std::string texto = primaria;
    if (const char* det = PQresultErrorField(r, PG_DIAG_MESSAGE_DETAIL)) texto += std::string(" DETAIL: ") + det;
    if (const char* dica = PQresultErrorField(r, PG_DIAG_MESSAGE_HINT)) texto += std::string(" HINT: ") + dica;
    const char* estado = PQresultErrorField(r, PG_DIAG_SQLSTATE);
    return Mensagem(texto, estado ? estado : "");
}

// The data line COPY was reading when it failed, from the error's context
// ("COPY clientes, line 50000, column id: ..."; the word "line" depends on the server's
// language). 0 when the context names none.
int64_t LinhaDaCopia(const PGresult* r, const std::string& tabela) {
    const char* ctx = r ? PQresultErrorField(r, PG_DIAG_CONTEXT) : nullptr;
    if (!ctx) return 0;
    std::string_view c(ctx);
    // The innermost context comes last; the COPY line is the last "COPY " entry.
    const size_t p = c.rfind("COPY ");
    if (p == std::string_view::npos) return 0;
    size_t i = p + 5;
    if (c.compare(i, tabela.size(), tabela) == 0) i += tabela.size();
    i = c.find(", ", i);
    if (i == std::string_view::npos) return 0;
    i += 2;
    while (i < c.size() && c[i] != ' ' && !(c[i] >= '0' && c[i] <= '9')) ++i;
    while (i < c.size() && c[i] == ' ') ++i;
    long long n = 0;
    const auto res = std::from_chars(c.data() + i, c.data() + c.size(), n);
    return res.ec == std::errc() ? n : 0;
}

TResultadoCarga CarregarPostgreSQL(QSqlDatabase& db, TLeitor& leitor, const TDestinoCarga& d) {
    PGconn* conn = HandleNativo<PGconn>(db, "PGconn*", "pg_conn*");
    if (!conn) FalhaServidor("a conexão PostgreSQL não dá acesso ao libpq (PGconn*)");
    const std::string sql = "COPY " + QuotarIdentificador(d.Tabela, TDialetoSQL::PostgreSQL) + " (" +
                            ListaColunas(d, TDialetoSQL::PostgreSQL) + ") FROM STDIN";
    {
        PGresult* r = PQexec(conn, sql.c_str());
        if (PQresultStatus(r) != PGRES_COPY_IN) {
            const std::string msg = ErroPG(r, conn);
            PQclear(r);
            FalhaServidor(msg);
        }
        PQclear(r);
    }
    // Reads COPY's outcome; the first failure wins.
    auto encerrar = [&](const char* motivoInterrupcao) -> std::optional<TFalhaCarga> {
        PQputCopyEnd(conn, motivoInterrupcao);
        std::optional<TFalhaCarga> falha;
        while (PGresult* r = PQgetResult(conn)) {
            if (!falha && PQresultStatus(r) != PGRES_COMMAND_OK)
                falha = TFalhaCarga{TFalhaCarga::TTipo::Servidor, LinhaDaCopia(r, d.Tabela), 0, ErroPG(r, conn)};
            PQclear(r);
        }
        return falha;
    };

    std::string bloco;
    bloco.reserve(kBlocoCopia + (64 << 10));
    bool enviando = true;
    try {
        while (enviando && leitor.Proxima()) {
            const auto& linha = leitor.Linha();
            for (size_t i = 0; i < linha.size(); ++i) {
                if (i) bloco.push_back('\t');
                const TValorGerado& v = linha[i];
                int b = -1;
                if (v.Tipo == TTipoValor::Nulo) bloco.append("\\N", 2);
                else if (v.Tipo == TTipoValor::Booleano && (b = ValorBooleano(v.Texto)) >= 0)
                    bloco.push_back(b ? '1' : '0');  // BOOLEAN and BIT both read 1/0
                else AcrescentarTextoTabulado(bloco, v.Texto, false);
            }
            bloco.push_back('\n');
            if (bloco.size() >= kBlocoCopia) {
                // -1: the server ended the COPY (an error) or the connection failed; the
                // outcome below says which.
                enviando = PQputCopyData(conn, bloco.data(), static_cast<int>(bloco.size())) == 1;
                bloco.clear();
            }
        }
    } catch (...) {
        // COPY must end before the transaction can be rolled back.
        encerrar("carga interrompida");
        throw;
    }
    if (enviando && !bloco.empty())
        enviando = PQputCopyData(conn, bloco.data(), static_cast<int>(bloco.size())) == 1;
    const std::string erroEnvio = enviando ? std::string() : Mensagem(PQerrorMessage(conn), "");
    if (auto falha = encerrar(nullptr)) throw *falha;
    if (!enviando) FalhaServidor(erroEnvio);
    return {leitor.Feitas(), "COPY"};
}

// ---- SQLite: one prepared INSERT, values bound natively ----------------------------------
//
// Measured on 1 M rows x 10 columns (bench/bench_carga, 2 shared cores, one busy run):
// the native sqlite3 statement with sqlite3_bind_* took 2.9-3.3 s, a QSqlQuery prepared
// once with bindValue + exec per row 14.7-20.9 s (every value goes to QVariant and
// QString and back); on a quiet machine the native statement takes 1.2 s, against 2.0 s
// for sqlite3's own .import of the same rows as CSV. Qt's SQLite driver links the system
// libsqlite3, the library linked here.

std::string InsertPreparado(const TDestinoCarga& d, TDialetoSQL dialeto, int linhas,
                            const std::vector<std::string>& parametros = {}) {
    std::string linha = "(";
    for (size_t i = 0; i < d.Colunas.size(); ++i) {
        if (i) linha += ", ";
        linha += parametros.empty() ? std::string("?") : parametros[i];
    }
    linha += ")";
    std::string sql = "INSERT INTO " + QuotarIdentificador(d.Tabela, dialeto) + " (" + ListaColunas(d, dialeto) +
                      ") VALUES ";
    sql.reserve(sql.size() + static_cast<size_t>(linhas) * (linha.size() + 2));
    for (int k = 0; k < linhas; ++k) {
        if (k) sql += ",";
        sql += linha;
    }
    return sql;
}

TResultadoCarga CarregarSQLite(QSqlDatabase& db, TLeitor& leitor, const TDestinoCarga& d) {
    sqlite3* h = HandleNativo<sqlite3>(db, "sqlite3*", "sqlite3*");
    if (!h) FalhaServidor("a conexão SQLite não dá acesso ao sqlite3*");
    const std::string sql = InsertPreparado(d, TDialetoSQL::SQLite, 1);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(h, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK)
        FalhaServidor(Mensagem(sqlite3_errmsg(h), std::to_string(sqlite3_extended_errcode(h))));
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guarda(stmt, sqlite3_finalize);

    while (leitor.Proxima()) {
        const auto& linha = leitor.Linha();
        for (size_t i = 0; i < linha.size(); ++i) {
            const TValorGerado& v = linha[i];
            const int p = static_cast<int>(i) + 1;
            long long n = 0;
            int b = -1;
            // Bound as the literal of the same value would be read: integers and Booleans
            // as integers, everything else as text, which the column's affinity converts
            // exactly as it converts a quoted or numeric literal.
            if (v.Tipo == TTipoValor::Nulo) sqlite3_bind_null(stmt, p);
            else if (v.Tipo == TTipoValor::Inteiro && LerInteiro(v.Texto, n)) sqlite3_bind_int64(stmt, p, n);
            else if (v.Tipo == TTipoValor::Booleano && (b = ValorBooleano(v.Texto)) >= 0) sqlite3_bind_int64(stmt, p, b);
            else
                sqlite3_bind_text(stmt, p, v.Texto.data(), static_cast<int>(v.Texto.size()), SQLITE_STATIC);
        }
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE) {
            const std::string msg = Mensagem(sqlite3_errmsg(h), std::to_string(sqlite3_extended_errcode(h)));
            sqlite3_reset(stmt);
            FalhaServidor(msg, leitor.Feitas());
        }
        sqlite3_reset(stmt);
    }
    return {leitor.Feitas(), "INSERT preparado"};
}

// ---- MariaDB/MySQL: LOAD DATA LOCAL from a stream, or multi-row prepared INSERTs -----------

constexpr size_t kBlocoLoadData = 4 << 20;  // rows sent per LOAD DATA statement, in bytes
constexpr int kLinhasPorLote = 1000;       // rows per multi-row INSERT (fewer when wide)
constexpr size_t kBytesPorValor = 12;      // a bound value's type and length prefix in the packet

struct TFluxoInfile {
    const char* Dados = nullptr;
    size_t Tamanho = 0;
    size_t Posicao = 0;
};

int InfileInicio(void** ptr, const char*, void* dados) {
    // Whatever file name the server asks for, only these rows are sent.
    static_cast<TFluxoInfile*>(dados)->Posicao = 0;
    *ptr = dados;
    return 0;
}
int InfileLer(void* ptr, char* buf, unsigned int tam) {
    auto* f = static_cast<TFluxoInfile*>(ptr);
    const size_t n = std::min<size_t>(tam, f->Tamanho - f->Posicao);
    std::memcpy(buf, f->Dados + f->Posicao, n);
    f->Posicao += n;
    return static_cast<int>(n);
}
void InfileFim(void*) {}
int InfileErro(void*, char* msg, unsigned int tam) {
    std::snprintf(msg, tam, "%s", "erro ao enviar as linhas");
    return 2000;  // CR_UNKNOWN_ERROR
}

// Server and client errors that mean "LOAD DATA LOCAL is not allowed here".
bool LoadDataRecusado(unsigned int erro) {
    return erro == 1148 /* ER_NOT_ALLOWED_COMMAND */ || erro == 4166 /* MariaDB: local infile disabled */ ||
           erro == 3948 || erro == 3950 /* MySQL 8: local infile disabled */ || erro == 2068 /* client: forbidden */ ||
           erro == 2000;
}

// Measured on 1 M rows x 10 columns (bench/bench_carga.sh, 2 shared cores, MariaDB
// 10.11, two runs): LOAD DATA LOCAL from the stream 3.35-3.38 s, the multi-row prepared
// INSERTs 3.95-4.86 s, the mariadb client's LOAD DATA LOCAL of the same rows as CSV
// 2.9-3.1 s. LOAD DATA comes first; the INSERT batches are the fallback and find the
// failing row.
class TCargaMySQL {
public:
    TCargaMySQL(MYSQL* m, TLeitor& leitor, const TDestinoCarga& d, bool loadData)
        : FM(m), FLeitor(leitor), FD(d), FN(d.Colunas.size()), FLoadData(loadData) {}

    ~TCargaMySQL() {
        for (auto& [n, s] : FComandos) mysql_stmt_close(s);
        mysql_set_local_infile_default(FM);
    }

    TResultadoCarga Executar() {
        FMaxLinhasLote = std::max<int>(1, std::min<int>(kLinhasPorLote, 65535 / static_cast<int>(std::max<size_t>(FN, 1))));
        FOrcamentoLote = OrcamentoPacote();
        if (FLoadData) PrepararLoadData();
        while (FLeitor.Proxima()) {
            const auto& linha = FLeitor.Linha();
            if (FLoadData) {
                if (FLinhasBloco == 0) FPrimeiraBloco = FLeitor.Feitas();
                for (size_t i = 0; i < FN; ++i) {
                    if (i) FBloco.push_back('\t');
                    const TValorGerado& v = linha[i];
                    FTiposBloco.push_back(static_cast<uint8_t>(v.Tipo));
                    if (v.Tipo == TTipoValor::Nulo) FBloco.append("\\N", 2);
                    else AcrescentarTextoTabulado(FBloco, v.Texto, true);
                }
                FBloco.push_back('\n');
                ++FLinhasBloco;
                if (FBloco.size() >= kBlocoLoadData) EnviarBloco();
            } else {
                size_t bytes = 0;
                for (const TValorGerado& v : linha) bytes += v.Texto.size() + kBytesPorValor;
                AbrirLinhaLote(bytes);
                for (const TValorGerado& v : linha) AcrescentarValorLote(v.Tipo, v.Texto);
                FecharLinhaLote(FLeitor.Feitas());
            }
        }
        if (FLinhasBloco) EnviarBloco();
        if (FLinhasLote) EnviarLote();
        return {FLeitor.Feitas(), FUsouLoadData ? "LOAD DATA LOCAL INFILE" : "INSERT preparado em lotes"};
    }

private:
    struct TValorLote {
        TTipoValor Tipo;
        uint32_t Inicio;
        uint32_t Tamanho;
    };

    std::string ErroConexao() const { return Mensagem(mysql_error(FM), std::to_string(mysql_errno(FM))); }
    std::string ErroComando(MYSQL_STMT* s) const {
        return Mensagem(mysql_stmt_error(s), std::to_string(mysql_stmt_errno(s)));
    }

    bool Executar(const std::string& sql) {
        if (mysql_real_query(FM, sql.data(), sql.size()) != 0) return false;
        if (MYSQL_RES* r = mysql_store_result(FM)) mysql_free_result(r);
        return true;
    }

    std::optional<std::string> Consultar(const char* sql) {
        if (mysql_query(FM, sql) != 0) return std::nullopt;
        MYSQL_RES* r = mysql_store_result(FM);
        if (!r) return std::nullopt;
        std::optional<std::string> v;
        if (MYSQL_ROW row = mysql_fetch_row(r); row && row[0]) v = row[0];
        mysql_free_result(r);
        return v;
    }

    // Bytes one multi-row INSERT may take: the server's max_allowed_packet less a margin.
    size_t OrcamentoPacote() {
        long long pacote = 0;
        const auto v = Consultar("SELECT @@max_allowed_packet");
        if (!v || !LerInteiro(*v, pacote) || pacote <= 0) pacote = 1 << 20;
        const long long margem = std::min<long long>(pacote / 4, 64 << 10);
        return static_cast<size_t>(std::max<long long>(pacote - margem, 1024));
    }

    void PrepararLoadData() {
        const auto local = Consultar("SELECT @@local_infile");
        if (!local || *local == "0" || *local == "OFF") {
            FLoadData = false;
            return;
        }
        const auto modo = Consultar("SELECT @@sql_mode");
        const bool semBarra = modo && modo->find("NO_BACKSLASH_ESCAPES") != std::string::npos;
        // The tab and the newline go into the statement as themselves, so the session's
        // backslash rule only decides how ESCAPED BY spells the backslash.
        std::string colunas, ajustes;
        for (size_t i = 0; i < FN; ++i) {
            if (i) colunas += ", ";
            // A BIT column takes "1"/"0" as a number, as its literal does; LOAD DATA would
            // store the character's code.
            if (TipoIgual(FD, i, "BIT")) {
                const std::string var = "@tessarine_v" + std::to_string(i + 1);
                colunas += var;
                ajustes += std::string(ajustes.empty() ? " SET " : ", ") + QuotarIdentificador(FD.Colunas[i], TDialetoSQL::MySQL) +
                           " = CAST(" + var + " AS UNSIGNED)";
            } else {
                colunas += QuotarIdentificador(FD.Colunas[i], TDialetoSQL::MySQL);
            }
        }
        FSqlLoadData = "LOAD DATA LOCAL INFILE 'tessarine-linhas' INTO TABLE " +
                       QuotarIdentificador(FD.Tabela, TDialetoSQL::MySQL) +
                       " CHARACTER SET utf8mb4 FIELDS TERMINATED BY '\t' ENCLOSED BY '' ESCAPED BY " +
                       (semBarra ? "'\\'" : "'\\\\'") + " LINES STARTING BY '' TERMINATED BY '\n' (" + colunas + ")" +
                       ajustes;
    }

    // Sends the rows gathered in FBloco with one LOAD DATA LOCAL. With LOCAL the server
    // turns errors into warnings and skips duplicate keys, so anything but "every row in,
    // no warning" undoes the block (to a savepoint) and sends its rows again as INSERTs:
    // those stop at the exact failing row with the server's own error, or store exactly
    // what the INSERT script stores when the session accepts the values with warnings.
    // A server or client that refuses LOAD DATA LOCAL turns it off for the rest.
    void EnviarBloco() {
        const int64_t primeira = FPrimeiraBloco;
        bool carregado = false;
        if (FLoadData) {
            if (!Executar("SAVEPOINT tessarine_carga")) FalhaServidor(ErroConexao(), primeira, FLeitor.Feitas());
            TFluxoInfile fluxo{FBloco.data(), FBloco.size(), 0};
            mysql_set_local_infile_handler(FM, InfileInicio, InfileLer, InfileFim, InfileErro, &fluxo);
            const bool ok = Executar(FSqlLoadData);
            mysql_set_local_infile_default(FM);
            if (ok) {
                carregado = mysql_affected_rows(FM) == static_cast<my_ulonglong>(FLinhasBloco) && mysql_warning_count(FM) == 0;
                if (carregado) FUsouLoadData = true;
            } else {
                const unsigned int erro = mysql_errno(FM);
                if (erro == 2006 || erro == 2013) FalhaServidor(ErroConexao(), primeira, FLeitor.Feitas());
                if (LoadDataRecusado(erro)) FLoadData = false;
            }
            if (!carregado && !Executar("ROLLBACK TO SAVEPOINT tessarine_carga"))
                FalhaServidor(ErroConexao(), primeira, FLeitor.Feitas());
        }
        if (!carregado) ReenviarBlocoComoInsert();
        FBloco.clear();
        FTiposBloco.clear();
        FLinhasBloco = 0;
    }

    // The block's rows, read back from LOAD DATA's format, as multi-row INSERTs.
    void ReenviarBlocoComoInsert() {
        std::vector<std::string> valores(FN);
        std::vector<bool> nulos(FN);
        size_t t = 0;
        size_t i = 0;
        int64_t numero = FPrimeiraBloco;
        const size_t n = FBloco.size();
        while (i < n) {
            size_t bytes = 0;
            for (size_t c = 0; c < FN; ++c) {
                std::string& valor = valores[c];
                valor.clear();
                nulos[c] = i + 1 < n && FBloco[i] == '\\' && FBloco[i + 1] == 'N' &&
                           (i + 2 == n || FBloco[i + 2] == '\t' || FBloco[i + 2] == '\n');
                if (nulos[c]) {
                    i += 2;
                } else {
                    while (i < n && FBloco[i] != '\t' && FBloco[i] != '\n') {
                        if (FBloco[i] == '\\' && i + 1 < n) {
                            const char e = FBloco[i + 1];
                            valor.push_back(e == 't' ? '\t' : e == 'n' ? '\n' : e == 'r' ? '\r' : e == '0' ? '\0' : e);
                            i += 2;
                        } else {
                            valor.push_back(FBloco[i++]);
                        }
                    }
                }
                ++i;  // the tab after the value, or the newline after the row's last
                bytes += valor.size() + kBytesPorValor;
            }
            AbrirLinhaLote(bytes);
            for (size_t c = 0; c < FN; ++c)
                AcrescentarValorLote(nulos[c] ? TTipoValor::Nulo : static_cast<TTipoValor>(FTiposBloco[t + c]), valores[c]);
            t += FN;
            FecharLinhaLote(numero++);
        }
        if (FLinhasLote) EnviarLote();
    }

    // A row of `bytes` is next: the batch goes first when the row would not fit in its packet.
    void AbrirLinhaLote(size_t bytes) {
        if (FLinhasLote > 0 && FBytesLote + bytes > FOrcamentoLote) EnviarLote();
    }

    void AcrescentarValorLote(TTipoValor tipo, std::string_view texto) {
        if (FLinhasLote == 0 && FValores.empty()) FArena.clear();
        FValores.push_back({tipo, static_cast<uint32_t>(FArena.size()), static_cast<uint32_t>(texto.size())});
        FArena.append(texto);
        FBytesLote += texto.size() + kBytesPorValor;
    }

    void FecharLinhaLote(int64_t numero) {
        if (FLinhasLote == 0) FPrimeiraLote = numero;
        ++FLinhasLote;
        if (FLinhasLote >= FMaxLinhasLote) EnviarLote();
    }

    MYSQL_STMT* Comando(int linhas) {
        auto it = FComandos.find(linhas);
        if (it != FComandos.end()) return it->second;
        // Full batches reuse one statement and failing rows another; the other sizes (the
        // last batch, batches cut short by the packet size) are few and kept up to a handful.
        if (FComandos.size() >= 8) {
            for (auto i = FComandos.begin(); i != FComandos.end();) {
                if (i->first == 1 || i->first == FMaxLinhasLote) {
                    ++i;
                } else {
                    mysql_stmt_close(i->second);
                    i = FComandos.erase(i);
                }
            }
        }
        MYSQL_STMT* s = mysql_stmt_init(FM);
        if (!s) FalhaServidor(ErroConexao(), FPrimeiraLote, FPrimeiraLote + FLinhasLote - 1);
        const std::string sql = InsertPreparado(FD, TDialetoSQL::MySQL, linhas);
        if (mysql_stmt_prepare(s, sql.data(), sql.size()) != 0) {
            // The statement itself is refused (no such table or column): no row to name.
            const std::string msg = ErroComando(s);
            mysql_stmt_close(s);
            FalhaServidor(msg);
        }
        FComandos.emplace(linhas, s);
        return s;
    }

    // Binds: integers and Booleans as numbers (as their literals are), everything else
    // as text in the connection's character set, which the server converts exactly as
    // it converts a quoted literal.
    void Vincular() {
        const size_t total = FValores.size();
        FVinculos.assign(total, MYSQL_BIND{});
        FInteiros.resize(total);
        FTamanhos.resize(total);
        FNulos.resize(total);
        for (size_t k = 0; k < total; ++k) {
            const TValorLote& v = FValores[k];
            MYSQL_BIND& b = FVinculos[k];
            const std::string_view texto(FArena.data() + v.Inicio, v.Tamanho);
            FNulos[k] = 0;
            long long n = 0;
            int booleano = -1;
            if (v.Tipo == TTipoValor::Nulo) {
                FNulos[k] = 1;
                b.buffer_type = MYSQL_TYPE_NULL;
                b.is_null = &FNulos[k];
            } else if ((v.Tipo == TTipoValor::Inteiro && LerInteiro(texto, n)) ||
                       (v.Tipo == TTipoValor::Booleano && (booleano = ValorBooleano(texto)) >= 0)) {
                FInteiros[k] = booleano >= 0 ? booleano : n;
                b.buffer_type = MYSQL_TYPE_LONGLONG;
                b.buffer = &FInteiros[k];
            } else {
                FTamanhos[k] = v.Tamanho;
                b.buffer_type = MYSQL_TYPE_STRING;
                b.buffer = const_cast<char*>(FArena.data() + v.Inicio);
                b.buffer_length = v.Tamanho;
                b.length = &FTamanhos[k];
            }
        }
    }

    void EnviarLote() {
        Vincular();
        MYSQL_STMT* s = Comando(FLinhasLote);
        if (mysql_stmt_bind_param(s, FVinculos.data()) != 0 || mysql_stmt_execute(s) != 0) {
            const std::string msg = ErroComando(s);
            const unsigned int erro = mysql_stmt_errno(s);
            if (erro == 2006 || erro == 2013) FalhaServidor(msg, FPrimeiraLote, FPrimeiraLote + FLinhasLote - 1);
            // The failed statement left nothing behind; its rows one by one find the row.
            MYSQL_STMT* um = FLinhasLote > 1 ? Comando(1) : nullptr;
            for (int r = 0; um && r < FLinhasLote; ++r) {
                if (mysql_stmt_bind_param(um, &FVinculos[static_cast<size_t>(r) * FN]) != 0 || mysql_stmt_execute(um) != 0)
                    FalhaServidor(ErroComando(um), FPrimeiraLote + r);
            }
            if (FLinhasLote == 1) FalhaServidor(msg, FPrimeiraLote);
            FalhaServidor(msg, FPrimeiraLote, FPrimeiraLote + FLinhasLote - 1);
        }
        FUsouInsert = true;
        FValores.clear();
        FLinhasLote = 0;
        FBytesLote = 0;
    }

    MYSQL* FM;
    TLeitor& FLeitor;
    const TDestinoCarga& FD;
    size_t FN;
    bool FLoadData;
    bool FUsouLoadData = false;
    bool FUsouInsert = false;
    std::string FSqlLoadData;

    // LOAD DATA block
    std::string FBloco;
    std::vector<uint8_t> FTiposBloco;
    int64_t FPrimeiraBloco = 0;
    int FLinhasBloco = 0;

    // INSERT batch
    int FMaxLinhasLote = 1;
    size_t FOrcamentoLote = 0;
    std::string FArena;
    std::vector<TValorLote> FValores;
    int64_t FPrimeiraLote = 0;
    int FLinhasLote = 0;
    size_t FBytesLote = 0;
    std::vector<MYSQL_BIND> FVinculos;
    std::vector<long long> FInteiros;
    std::vector<unsigned long> FTamanhos;
    std::vector<my_bool> FNulos;
    std::map<int, MYSQL_STMT*> FComandos;
};

TResultadoCarga CarregarMySQL(QSqlDatabase& db, TLeitor& leitor, const TDestinoCarga& d, bool loadData) {
    MYSQL* m = HandleNativo<MYSQL>(db, "MYSQL*", "st_mysql*");
    if (!m) FalhaServidor("a conexão MySQL/MariaDB não dá acesso à biblioteca cliente (MYSQL*)");
    TCargaMySQL carga(m, leitor, d, loadData);
    return carga.Executar();
}

// ---- Firebird and ODBC: a prepared INSERT through Qt, values bound per row -----------------
//
// Qt's ODBC driver has no array binding (QSqlQuery::execBatch runs the statement once per
// row inside Qt), so binding and executing row by row costs the same and names the
// failing row.

// Firebird: every parameter is a CAST of text. Qt binds a NULL into a parameter the
// server describes as not nullable (the parameter of a NOT NULL column) as an empty text
// or a zero, and passes decimals through a double; a cast's parameter is nullable and
// takes text, which the server converts exactly as it converts the script's quoted and
// numeric literals. A text column's cast has the column's own length, so a longer value
// fails as its literal does (and the message stays small: every execute copies it);
// Qt cuts a text longer than its parameter's bytes without a word, so such values are
// refused here before they could be cut.
constexpr int kCaracteresTextoFirebird = 8191;   // the longest VARCHAR in UTF8 (32,764 bytes)
constexpr int kCaracteresValorFirebird = 255;    // numbers, dates, times, Booleans as text

TResultadoCarga CarregarPreparadoQt(QSqlDatabase& db, TDialetoSQL dialeto, TLeitor& leitor, const TDestinoCarga& d) {
    const bool firebird = dialeto == TDialetoSQL::Firebird;
    const size_t n = d.Colunas.size();
    std::vector<std::string> parametros;
    std::vector<size_t> maxBytes(n, 0);  // Firebird: the longest text a parameter takes whole; 0 no limit
    std::vector<bool> booleanoFirebird(n, false);
    if (firebird) {
        // The columns' types and lengths as the catalog has them; without them (no such
        // table: the INSERT below says so) the given type names and the longest text.
        std::map<std::string, TColunaTabela> catalogo;
        try {
            for (TColunaTabela& c : metadados::Colunas(db, dialeto, d.Tabela)) catalogo[c.COLUMN_NAME] = std::move(c);
        } catch (const EErroBanco&) {
        }
        for (size_t i = 0; i < n; ++i) {
            const auto achada = catalogo.find(d.Colunas[i]);
            TDestinoCarga tipo;
            tipo.TiposColunas = {achada != catalogo.end() ? achada->second.TYPE_NAME
                                 : i < d.TiposColunas.size() ? d.TiposColunas[i] : std::string()};
            booleanoFirebird[i] = TipoIgual(tipo, 0, "BOOLEAN");
            if (TipoIgual(tipo, 0, "TEXT") || TipoIgual(tipo, 0, "MEMO") || TipoIgual(tipo, 0, "BLOB")) {
                parametros.push_back("CAST(? AS BLOB SUB_TYPE TEXT CHARACTER SET UTF8)");
                continue;
            }
            const bool convertido = NaFamiliaDe(tipo, 0, IsNumericType) || NaFamiliaDe(tipo, 0, IsDateTimeType) ||
                                    NaFamiliaDe(tipo, 0, IsBooleanType);
            int caracteres = convertido ? kCaracteresValorFirebird : kCaracteresTextoFirebird;
            if (!convertido && achada != catalogo.end() && achada->second.DATA_LENGTH && *achada->second.DATA_LENGTH > 0)
                caracteres = std::min(*achada->second.DATA_LENGTH, kCaracteresTextoFirebird);
            maxBytes[i] = static_cast<size_t>(caracteres) * 4;
            parametros.push_back("CAST(? AS VARCHAR(" + std::to_string(caracteres) + ") CHARACTER SET UTF8)");
        }
    }
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(Q(InsertPreparado(d, dialeto, 1, parametros)))) FalhaServidor(ExplicarErroServidor(q.lastError()));
    const QVariant nuloTexto(QMetaType::fromType<QString>());
    while (leitor.Proxima()) {
        const auto& linha = leitor.Linha();
        for (size_t i = 0; i < n; ++i) {
            const TValorGerado& v = linha[i];
            const int p = static_cast<int>(i);
            long long inteiro = 0;
            int b = -1;
            if (v.Tipo == TTipoValor::Nulo) {
                q.bindValue(p, nuloTexto);
            } else if (firebird) {
                if (maxBytes[i] && v.Texto.size() > maxBytes[i])
                    FalhaServidor("o valor da coluna " + d.Colunas[i] + " tem " + std::to_string(v.Texto.size()) +
                                      " bytes, mais do que o Firebird aceita num parâmetro (" +
                                      std::to_string(maxBytes[i]) + " bytes)",
                                  leitor.Feitas());
                if (booleanoFirebird[i] && v.Tipo == TTipoValor::Booleano && (b = ValorBooleano(v.Texto)) >= 0)
                    q.bindValue(p, QString::fromLatin1(b ? "TRUE" : "FALSE"));
                else if (v.Tipo == TTipoValor::Booleano && (b = ValorBooleano(v.Texto)) >= 0)
                    q.bindValue(p, QString::number(b));
                else q.bindValue(p, Q(v.Texto));
            } else if (v.Tipo == TTipoValor::Booleano && (b = ValorBooleano(v.Texto)) >= 0) {
                q.bindValue(p, QVariant(b));
            } else if (v.Tipo == TTipoValor::Inteiro && LerInteiro(v.Texto, inteiro)) {
                q.bindValue(p, QVariant(static_cast<qlonglong>(inteiro)));
            } else {
                q.bindValue(p, Q(v.Texto));
            }
        }
        if (!q.exec()) FalhaServidor(ExplicarErroServidor(q.lastError()), leitor.Feitas());
    }
    return {leitor.Feitas(), "INSERT preparado"};
}

std::string SemPontoFinal(std::string s) {
    while (!s.empty() && (s.back() == '.' || s.back() == ' ')) s.pop_back();
    return s;
}

}  // namespace

TDialetoSQL DialetoDoDriver(const QSqlDatabase& db) {
    const QString d = db.driverName();
    if (d == QLatin1String("QPSQL")) return TDialetoSQL::PostgreSQL;
    if (d == QLatin1String("QSQLITE")) return TDialetoSQL::SQLite;
    if (d == QLatin1String("QMYSQL") || d == QLatin1String("QMARIADB")) return TDialetoSQL::MySQL;
    if (d == QLatin1String("QIBASE")) return TDialetoSQL::Firebird;
    if (d == QLatin1String("QODBC")) return TDialetoSQL::ODBC;
    return TDialetoSQL::Generico;
}

TResultadoCarga CarregarLinhas(QSqlDatabase& db, const TDestinoCarga& destino, IFonteLinhas& fonte,
                               const TProgressoCarga& progresso) {
    return CarregarLinhas(db, DialetoDoDriver(db), destino, fonte, progresso);
}

TResultadoCarga CarregarLinhas(QSqlDatabase& db, TDialetoSQL dialeto, const TDestinoCarga& destino,
                               IFonteLinhas& fonte, const TProgressoCarga& progresso) {
    return CarregarLinhas(db, dialeto, destino, fonte, progresso, TOpcoesCarga{});
}

TResultadoCarga CarregarLinhas(QSqlDatabase& db, TDialetoSQL dialeto, const TDestinoCarga& destino,
                               IFonteLinhas& fonte, const TProgressoCarga& progresso, const TOpcoesCarga& opcoes) {
    const std::string em = " em " + destino.Tabela;
    if (!db.isOpen()) throw EErroCarga("Não há conexão aberta com o banco de dados.");
    if (destino.Tabela.empty()) throw EErroCarga("Carga direta: a tabela de destino não foi informada.");
    if (destino.Colunas.empty()) throw EErroCarga("Carga direta" + em + ": nenhuma coluna foi informada.");
    if (!destino.TiposColunas.empty() && destino.TiposColunas.size() != destino.Colunas.size())
        throw EErroCarga("Carga direta" + em + ": há " + std::to_string(destino.Colunas.size()) + " colunas e " +
                         std::to_string(destino.TiposColunas.size()) + " tipos de coluna.");
    if (dialeto == TDialetoSQL::Generico)
        throw EErroCarga("Carga direta" + em + ": o driver " + S(db.driverName()) + " não é suportado.");
    if (!db.driver()->hasFeature(QSqlDriver::Transactions))
        throw EErroCarga("Carga direta" + em +
                         ": o driver não oferece transações, e a carga precisa gravar tudo ou nada. Use o script.");
    const bool propria = !opcoes.TransacaoDoChamador;
    if (propria && !db.transaction())
        throw EErroCarga("Não foi possível iniciar a transação da carga" + em + ": " + MensagemServidor(db.lastError()) + ".");
    auto desfazer = [&] {
        if (propria) db.rollback();
    };

    const std::string desfeito = " Tudo o que a carga fez foi desfeito; nada foi gravado.";
    TLeitor leitor(destino, fonte, progresso);
    const int64_t total = leitor.Total();
    auto deTotal = [&](int64_t n) {
        return std::to_string(n) + (total >= 0 ? " de " + std::to_string(total) : std::string());
    };
    TResultadoCarga resultado;
    try {
        switch (dialeto) {
            case TDialetoSQL::PostgreSQL: resultado = CarregarPostgreSQL(db, leitor, destino); break;
            case TDialetoSQL::SQLite: resultado = CarregarSQLite(db, leitor, destino); break;
            case TDialetoSQL::MySQL: resultado = CarregarMySQL(db, leitor, destino, !opcoes.SoInsertMySQL); break;
            default: resultado = CarregarPreparadoQt(db, dialeto, leitor, destino); break;
        }
    } catch (const TFalhaCarga& f) {
        desfazer();
        std::string msg;
        switch (f.Tipo) {
            case TFalhaCarga::TTipo::Cancelada:
                msg = "Carga" + em + " cancelada após " + deTotal(f.Linha) + " linhas." + desfeito;
                break;
            case TFalhaCarga::TTipo::Fonte:
                msg = "Erro ao gerar a linha " + deTotal(f.Linha) + " da carga" + em + ": " + SemPontoFinal(f.Mensagem) +
                      "." + desfeito;
                break;
            case TFalhaCarga::TTipo::Servidor:
                if (f.AteLinha > f.Linha)
                    msg = "Erro nas linhas " + std::to_string(f.Linha) + " a " + deTotal(f.AteLinha) + " da carga" + em;
                else if (f.Linha > 0) msg = "Erro na linha " + deTotal(f.Linha) + " da carga" + em;
                else msg = "Erro na carga" + em;
                msg += ": " + SemPontoFinal(f.Mensagem) + "." + desfeito;
                break;
        }
        throw EErroCarga(msg);
    } catch (...) {
        desfazer();
        throw;
    }
    if (propria && !db.commit()) {
        const std::string msg = MensagemServidor(db.lastError());
        db.rollback();
        throw EErroCarga("Erro ao gravar (COMMIT) a carga" + em + ": " + SemPontoFinal(msg) + "." + desfeito);
    }
    if (progresso) progresso(resultado.Linhas, total >= 0 ? total : resultado.Linhas);
    return resultado;
}

}  // namespace tessarine
