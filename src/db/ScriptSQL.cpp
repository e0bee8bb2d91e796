#include "db/ScriptSQL.h"

#include <cstring>
#include <deque>
#include <algorithm>
#include <optional>

#include <sqlite3.h>

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include "core/sql/CabecalhoScript.h"
#include "core/sql/ClassificacaoSQL.h"
#include "db/ErroBanco.h"
#include "db/TextoQt.h"

namespace tessarine {
namespace {

// The first line of a statement, cut at 80 characters (never inside a UTF-8 sequence).
std::string PrimeiraLinha(std::string_view texto) {
    std::string linha(texto.substr(0, texto.find_first_of("\r\n")));
    constexpr size_t kMax = 80;
    if (linha.size() > kMax) {
        size_t corte = kMax;
        while (corte > 0 && (static_cast<unsigned char>(linha[corte]) & 0xC0) == 0x80) --corte;
        linha = linha.substr(0, corte) + "…";
    }
    return TextoParaMensagem(linha);
}

std::string Identificacao(size_t k, size_t total, const TComandoVista& cmd) {
    return "comando " + std::to_string(k + 1) + (total ? " de " + std::to_string(total) : std::string()) + " (linha " +
           std::to_string(cmd.Linha) + ": " + PrimeiraLinha(cmd.Texto) + ")";
}

// Whether the session now reads a backslash inside quoted text as an escape; nothing
// for servers whose texts never take backslash escapes, or when it cannot be read.
std::optional<bool> BarraEscapaNaSessao(QSqlDatabase& db, TDialetoSQL servidor, QString* modo = nullptr) {
    if (servidor != TDialetoSQL::MySQL && servidor != TDialetoSQL::PostgreSQL) return std::nullopt;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const bool mysql = servidor == TDialetoSQL::MySQL;
    if (!q.exec(mysql ? QStringLiteral("SELECT @@SESSION.sql_mode") : QStringLiteral("SHOW standard_conforming_strings")) ||
        !q.next())
        throw EErroScript("Não foi possível ler como a sessão trata a barra invertida nos textos: " +
                          MensagemServidor(q.lastError()) + ". Nenhum comando foi executado.");
    const QString valor = q.value(0).toString();
    if (modo) *modo = valor;
    if (mysql) return !valor.split(QLatin1Char(',')).contains(QStringLiteral("NO_BACKSLASH_ESCAPES"), Qt::CaseInsensitive);
    return valor.compare(QStringLiteral("on"), Qt::CaseInsensitive) != 0;
}

// Pins the session's backslash rule for the time of the script and puts the previous
// setting back at the end.
class RegraDeBarraDaSessao {
public:
    RegraDeBarraDaSessao(QSqlDatabase& db, TDialetoSQL servidor, bool barraEscapa) : db_(db), servidor_(servidor) {
        const std::optional<bool> atual = BarraEscapaNaSessao(db, servidor, &anterior_);
        lida_ = atual.has_value();
        if (!atual || *atual == barraEscapa) return;
        const QString sql = servidor == TDialetoSQL::MySQL
                                ? QString::fromUtf8(barraEscapa ? SqlModeBarraEscapa : SqlModeBarraComum)
                                : QStringLiteral("SET standard_conforming_strings = on");
        QSqlQuery q(db);
        if (!q.exec(sql))
            throw EErroScript("Não foi possível ajustar como a sessão trata a barra invertida nos textos: " +
                              MensagemServidor(q.lastError()) + ". Nenhum comando foi executado.");
        alterada_ = true;
    }
    ~RegraDeBarraDaSessao() {
        if (!alterada_ || !db_.isOpen()) return;
        QSqlQuery q(db_);
        if (servidor_ == TDialetoSQL::MySQL) {
            q.prepare(QStringLiteral("SET SESSION sql_mode = ?"));
            q.addBindValue(anterior_);
            q.exec();
        } else {
            q.exec(QStringLiteral("SET standard_conforming_strings = ") +
                   (anterior_.compare(QStringLiteral("on"), Qt::CaseInsensitive) == 0 ? QStringLiteral("on")
                                                                                        : QStringLiteral("off")));
        }
    }
    // A statement of the script may have changed the setting: put it back at the end too.
    void RestaurarNoFim() { alterada_ = alterada_ || lida_; }
    RegraDeBarraDaSessao(const RegraDeBarraDaSessao&) = delete;
    RegraDeBarraDaSessao& operator=(const RegraDeBarraDaSessao&) = delete;

private:
    QSqlDatabase& db_;
    TDialetoSQL servidor_;
    QString anterior_;
    bool lida_ = false;      // anterior_ holds the setting from before the script
    bool alterada_ = false;  // the setting must be put back
};

// Statements after which the session's backslash rule is checked again: those naming
// the settings (or resetting the session) outside their quoted texts.
bool PodeMudarARegraDeBarra(std::string_view texto, const TRegrasLexicas& regras) {
    // Most statements hold none of the words at all: a quick look first.
    auto em = [&](size_t i, std::string_view palavra) {
        if (texto.size() - i < palavra.size()) return false;
        for (size_t k = 0; k < palavra.size(); ++k) {
            char c = texto[i + k];
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            if (c != palavra[k]) return false;
        }
        return true;
    };
    bool talvez = false;
    for (size_t i = 0; i < texto.size() && !talvez; ++i)
        talvez = em(i, "SQL_MODE") || em(i, "STANDARD_CONFORMING_STRINGS") || em(i, "SET_CONFIG") || em(i, "RESET") ||
                 em(i, "DISCARD");
    if (!talvez) return false;
    for (const auto& t : TokensSQL(texto, regras))
        if (t.tipo == TTokenSQL::Palavra &&
            (t.valor == "SQL_MODE" || t.valor == "STANDARD_CONFORMING_STRINGS" || t.valor == "SET_CONFIG" ||
             t.valor == "RESET" || t.valor == "DISCARD"))
            return true;
    return false;
}

// SQLite: the driver's own sqlite3 handle, on which the script's statements are prepared
// and stepped directly, as the sqlite3 client does (through QSqlQuery every statement
// went to QString and back, and Qt's bookkeeping cost as much as SQLite's parsing).
sqlite3* HandleSQLite(const QSqlDatabase& db) {
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(h.constData());
}

// The error SQLite gives for the handle's last call, as the Qt driver would report it.
QSqlError ErroSQLite(sqlite3* h) {
    return QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(h)), QSqlError::StatementError,
                     QString::number(sqlite3_extended_errcode(h)));
}

// Runs one statement on the handle (its rows, if any, read and dropped); false with
// `erro` set when SQLite refuses it. Like the Qt driver, text after the first statement
// that holds another one is refused rather than ignored.
bool ExecutarSQLite(sqlite3* h, std::string_view texto, QSqlError& erro) {
    const char* resto = nullptr;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, texto.data(), static_cast<int>(texto.size()), &st, &resto) != SQLITE_OK) {
        erro = ErroSQLite(h);
        return false;
    }
    const char* const fim = texto.data() + texto.size();
    if (resto && resto < fim) {
        sqlite3_stmt* outro = nullptr;
        const int rc = sqlite3_prepare_v2(h, resto, static_cast<int>(fim - resto), &outro, nullptr);
        sqlite3_finalize(outro);
        if (rc != SQLITE_OK || outro) {
            sqlite3_finalize(st);
            erro = QSqlError(QString(), QStringLiteral("o texto traz mais de um comando SQL"),
                             QSqlError::StatementError);
            return false;
        }
    }
    if (!st) return true;  // only comments
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) erro = ErroSQLite(h);
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
}

}  // namespace

std::string TextoParaMensagem(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    for (const char c : texto) {
        const auto u = static_cast<unsigned char>(c);
        if (u == 0) {
            r += "\\0";
        } else if ((u < 0x20 && c != '\t' && c != '\n' && c != '\r') || u == 0x7F) {
            static const char kHex[] = "0123456789ABCDEF";
            r += "\\x";
            r += kHex[u >> 4];
            r += kHex[u & 15];
        } else {
            r += c;
        }
    }
    return r;
}

std::string MensagemServidor(const QSqlError& erro) {
    QString texto = erro.databaseText().trimmed();
    if (texto.isEmpty()) texto = erro.driverText().trimmed();
    if (texto.startsWith(QLatin1String("ERROR:"))) texto = texto.mid(6).trimmed();
    texto = texto.simplified();
    if (texto.endsWith(QLatin1String(" ()"))) texto.chop(3);
    std::string r = TextoParaMensagem(texto.toStdString());
    const QString codigo = erro.nativeErrorCode();
    if (!codigo.isEmpty() && !texto.contains(codigo)) r += " (código " + TextoParaMensagem(codigo.toStdString()) + ")";
    if (r.empty()) r = "erro desconhecido do servidor";
    return r;
}

std::string ExplicarErroServidor(const QSqlError& erro) {
    const std::string detalhe = MensagemServidor(erro);
    const QString texto = (erro.databaseText() + QLatin1Char(' ') + erro.driverText()).toLower();
    const QString codigo = erro.nativeErrorCode();
    auto tem = [&texto](std::initializer_list<const char*> partes) {
        for (const char* p : partes)
            if (texto.contains(QLatin1String(p))) return true;
        return false;
    };
    auto codigoEm = [&codigo](std::initializer_list<const char*> codigos) {
        for (const char* c : codigos)
            if (codigo == QLatin1String(c)) return true;
        return false;
    };
    std::string motivo;
    if (tem({"server closed the connection", "no connection to the server", "lost connection", "server has gone away",
             "terminating connection", "could not receive data from server", "could not send data to server",
             "connection lost", "connection is closed", "connection shutdown", "error writing data to the connection",
             "unable to complete network request"}) ||
        codigoEm({"2006", "2013", "57P01", "08006", "08003"}))
        // Said for the desktop and the command line alike: how to connect again is each
        // program's own word (TData_Module::OrientacaoReconexao).
        motivo = "a conexão com o servidor foi perdida (o servidor pode ter sido parado ou a rede caiu)";
    else if (tem({"no such column", "has no column named", "unknown column", "column unknown"}) || codigoEm({"1054", "42703"}) ||
             (tem({"column \""}) && tem({"does not exist"})))
        motivo = "uma coluna não existe na tabela (pode ter sido excluída ou renomeada)";
    else if (tem({"no such table", "doesn't exist", "table unknown"}) || codigoEm({"1146", "42P01"}) ||
             (tem({"relation \""}) && tem({"does not exist"})))
        motivo = "a tabela não existe no banco (pode ter sido excluída ou renomeada)";
    else if (tem({"unique constraint failed", "duplicate key", "duplicate entry", "violation of primary or unique key"}) ||
             codigoEm({"1062", "23505"}))
        motivo = "um valor repetido viola uma chave primária ou única da tabela";
    else if (tem({"foreign key constraint", "violation of foreign key"}) || codigoEm({"1451", "1452", "23503"}))
        motivo = "um valor viola uma chave estrangeira (não existe na tabela referenciada, ou outra tabela ainda o usa)";
    else if (tem({"not null constraint failed", "null value in column", "cannot be null"}) || codigoEm({"1048", "23502"}))
        motivo = "uma coluna obrigatória (NOT NULL) ficou sem valor";
    else if (tem({"check constraint"}) || codigoEm({"3819", "23514"}))
        motivo = "um valor não atende a uma restrição CHECK da tabela";
    else if (tem({"value too long", "data too long", "string right truncation"}) || codigoEm({"1406", "22001"}))
        motivo = "um valor é maior do que a coluna aceita";
    else if (tem({"permission denied", "access denied", "no permission"}) || codigoEm({"1142", "42501"}))
        motivo = "o usuário da conexão não tem permissão para esta operação";
    else if (tem({"database is locked"}))
        motivo = "o banco está bloqueado por outra conexão ou programa; tente de novo em instantes";
    else if (tem({"readonly database", "read-only"}))
        motivo = "o banco está aberto somente para leitura";
    if (motivo.empty()) return detalhe;
    return motivo + ". Detalhe: " + detalhe;
}

namespace {

// One run of the script runner: the session prepared and the transaction begun with the
// first piece of the script, each piece split, checked and executed in turn, the commit
// at the end. A whole script is one piece; a generated script may come in many, each
// made of whole statements, so that a script of any length runs in flat memory.
class ExecucaoScript {
public:
    ExecucaoScript(QSqlDatabase& db, TDialetoSQL dialeto, const TProgressoScript& progresso)
        : db_(db), dialeto_(dialeto), progresso_(progresso) {}


    ~ExecucaoScript() {
        if (aberta_ && resultado_.Transacional) db_.rollback();
    }

    // One piece of the script: its statements split and checked, then executed; returns
    // how many of its bytes were read to the end (TDivisorScript). `fim`: the piece runs
    // to the end of the script. `inteiro`: the piece is the whole script, so its
    // statements are the total.
    size_t Parte(std::string_view texto, bool fim, bool inteiro = false) {
        Executar(Dividir(texto, fim, inteiro, lidos_));
        return lidos_;
    }

    // The line where the statement not yet read to its end starts.
    int LinhaPendente() const { return divisor_ ? divisor_->Linha() : 1; }

    // A piece of the script could not be read: everything is rolled back.
    [[noreturn]] void FalhaDeLeitura(const std::string& motivo) {
        Desfazer();
        throw EErroScript(motivo + Consequencia(executados_, false));
    }

private:
    // The statements of a piece, split and checked; nothing of the piece has run yet.
    // Statements without comments are stretches of `texto` itself.
    const std::vector<TComandoVista>& Dividir(std::string_view texto, bool fim, bool inteiro, size_t& lidos) {
        if (!regras_) {
            // The script's own dialect is the one its header states, else the server's.
            const std::optional<TDialetoSQL> doCabecalho = DialetoDoCabecalho(texto);
            if (doCabecalho && BarraEscapaNoDialeto(*doCabecalho) && dialeto_ != TDialetoSQL::MySQL)
                throw EErroScript("O script foi gerado para o dialeto " + NomeDialeto(*doCabecalho) +
                                  ", em que a barra invertida dos textos é um escape, mas o servidor conectado lê a barra "
                                  "como um caractere comum: os textos seriam gravados alterados. Gere o script para o "
                                  "dialeto genérico ou para o do servidor." + Consequencia(0, true));
            const TDialetoSQL doScript = doCabecalho.value_or(dialeto_);
            regras_ = TRegrasLexicas{dialeto_, dialeto_ == TDialetoSQL::MySQL && BarraEscapaNoDialeto(doScript)};
        }
        if (!divisor_) divisor_.emplace(*regras_);
        comandos_.clear();
        copias_.clear();
        pular_.clear();
        const char* const de = texto.data();
        const char* const ate = de + texto.size();
        try {
            lidos = divisor_->Dividir(texto, fim, [&](const TComandoVista& c) {
                if (c.Texto.empty() || (c.Texto.data() >= de && c.Texto.data() + c.Texto.size() <= ate)) {
                    comandos_.push_back(c);
                } else {  // the splitter's own text, rewritten with the next statement
                    copias_.emplace_back(c.Texto);
                    comandos_.push_back({copias_.back(), c.Linha});
                }
            });
        } catch (const EScriptInvalido& e) {
            Desfazer();
            throw EErroScript(std::string(e.what()) + Consequencia(executados_, false));
        }
        const std::vector<TComandoVista>& comandos = comandos_;
        if (inteiro) total_ = comandos.size();
        const std::size_t total = total_;
        pular_.assign(comandos.size(), 0);
        for (size_t i = 0; i < comandos.size(); ++i) {
            const size_t k = vistos_ + i;
            if (fechadaNoComando_)
                RecusarDepoisDoCommit(k, total, comandos[i]);
            const std::string controle = ControleDeTransacao(comandos[i].Texto, *regras_);
            // The script's own BEGIN as its first statement and COMMIT as its last (the
            // sqlite3 client's one transaction) are the runner's own: left out.
            if (!controle.empty()) {
                const TMolduraTransacao m = MolduraDeTransacao(comandos[i].Texto, *regras_);
                if (m == TMolduraTransacao::Abre && k == 0) {
                    abertaNoComando_ = 1;
                    pular_[i] = 1;
                    continue;
                }
                if (m == TMolduraTransacao::Fecha && abertaNoComando_ && !fechadaNoComando_) {
                    fechadaNoComando_ = k + 1;
                    pular_[i] = 1;
                    continue;
                }
            }
            if (!controle.empty()) {
                Desfazer();
                throw EErroScript("O " + Identificacao(k, total, comandos[i]) + " controla a transação (" + controle +
                                  "). O script é executado inteiro numa única transação, tudo ou nada, e não pode "
                                  "conter BEGIN, START TRANSACTION, COMMIT, ROLLBACK, SAVEPOINT, RELEASE, END, "
                                  "SET TRANSACTION nem SET autocommit (só um BEGIN como primeiro comando e um COMMIT "
                                  "como último são aceitos): retire esse comando." +
                                  Consequencia(executados_, true));
            }
            // A definition alone is all or nothing by itself; beside other statements it
            // would commit them too.
            if (dialeto_ == TDialetoSQL::MySQL && !(inteiro && comandos.size() == 1)) {
                const std::string implicito = CommitImplicitoMySQL(comandos[i].Texto, *regras_);
                if (!implicito.empty()) {
                    Desfazer();
                    throw EErroScript("O " + Identificacao(k, total, comandos[i]) + " é um " + implicito +
                                      ", que o MySQL/MariaDB grava na hora, com um COMMIT implícito: com ele o script "
                                      "não poderia ser desfeito por inteiro em caso de erro. Execute os comandos de "
                                      "definição (CREATE, ALTER, DROP, TRUNCATE, RENAME, GRANT, LOCK TABLES...) à "
                                      "parte e depois o script com os dados." +
                                      Consequencia(executados_, true));
                }
            }
        }
        return comandos;
    }

    void Executar(const std::vector<TComandoVista>& comandos) {
        if (comandos.empty()) return;
        Abrir();
        const std::size_t total = total_;
        QSqlQuery q(db_);
        q.setForwardOnly(true);
        QSqlError erroNativo;
        for (size_t i = 0; i < comandos.size(); ++i) {
            const TComandoVista& cmd = comandos[i];
            const size_t k = vistos_++;
            if (progresso_ && !progresso_(k + 1, total)) {
                Desfazer();
                throw EErroScript("Execução do script cancelada no comando " + std::to_string(k + 1) +
                                  (total ? " de " + std::to_string(total) : std::string()) + "." +
                                  Consequencia(executados_, false));
            }
            if (pular_[i]) continue;
            if (sqlite_ ? !ExecutarSQLite(sqlite_, cmd.Texto, erroNativo) : !q.exec(Q(cmd.Texto))) {
                const std::string msg = ExplicarErroServidor(sqlite_ ? erroNativo : q.lastError());
                q.finish();
                Desfazer();
                throw EErroScript("Erro no " + Identificacao(k, total, cmd) + ": " + msg + "." +
                                  Consequencia(executados_, false));
            }
            ++executados_;
            if (PodeMudarARegraDeBarra(cmd.Texto, *regras_)) {
                regraDaSessao_->RestaurarNoFim();
                std::optional<bool> agora;
                std::string falha;
                try {
                    agora = BarraEscapaNaSessao(db_, dialeto_);
                } catch (const EErroScript& e) {
                    falha = e.what();
                }
                if (!falha.empty() || (agora && *agora != regras_->BarraEscapa)) {
                    q.finish();
                    Desfazer();
                    throw EErroScript("O " + Identificacao(k, total, cmd) +
                                      " mudou como o servidor lê a barra invertida nos textos (sql_mode ou "
                                      "standard_conforming_strings): o restante do script seria lido de outro modo." +
                                      Consequencia(executados_, false));
                }
            }
        }
    }

public:
    TResultadoScript Concluir() {
        if (abertaNoComando_ && !fechadaNoComando_) {
            Desfazer();
            throw EErroScript("O comando 1 (BEGIN) abre uma transação que o script não fecha com um COMMIT no fim: "
                              "o script não diz se o que fez deve ser gravado." +
                              Consequencia(executados_, false));
        }
        Abrir();
        if (resultado_.Transacional && !db_.commit()) {
            const std::string msg = MensagemServidor(db_.lastError());
            Desfazer();
            throw EErroScript("Erro ao gravar (COMMIT) o script: " + msg + "." + Consequencia(executados_, false));
        }
        aberta_ = false;
        resultado_.Comandos = executados_;
        if (progresso_) progresso_(executados_, executados_);
        return resultado_;
    }

private:
    void Abrir() {
        if (aberta_ || concluida_) return;
        if (!db_.isOpen()) throw EErroScript("Não há conexão aberta com o banco de dados.");
        if (!regras_) regras_ = TRegrasLexicas{dialeto_, false};
        regraDaSessao_.emplace(db_, dialeto_, regras_->BarraEscapa);
        resultado_.Transacional = db_.driver()->hasFeature(QSqlDriver::Transactions);
        if (resultado_.Transacional && !db_.transaction())
            throw EErroScript("Não foi possível iniciar a transação do script: " + MensagemServidor(db_.lastError()));
        aberta_ = true;
        if (dialeto_ == TDialetoSQL::SQLite && db_.driverName() == QLatin1String("QSQLITE")) sqlite_ = HandleSQLite(db_);
    }

    [[noreturn]] void RecusarDepoisDoCommit(size_t k, size_t total, const TComandoVista& cmd) {
        Desfazer();
        throw EErroScript("O " + Identificacao(k, total, cmd) + " vem depois do COMMIT do comando " +
                          std::to_string(fechadaNoComando_) +
                          ", que fecha a transação do script: o script é executado numa única transação, tudo ou "
                          "nada, e o COMMIT só é aceito como último comando." +
                          Consequencia(executados_, true));
    }

    void Desfazer() {
        if (aberta_ && resultado_.Transacional) db_.rollback();
        aberta_ = false;
        concluida_ = true;
    }

    // What became of the statements run so far, for the end of a message; `verificacao`
    // when the script was refused by a check rather than by the server.
    std::string Consequencia(size_t executados, bool verificacao) const {
        if (verificacao && executados == 0) return " Nenhum comando foi executado.";
        if (!resultado_.Transacional)
            return executados ? " Os comandos anteriores já foram gravados e permanecem no banco." : "";
        return " Tudo o que o script fez foi desfeito; nada foi gravado.";
    }

    QSqlDatabase& db_;
    TDialetoSQL dialeto_;
    const TProgressoScript& progresso_;
    std::size_t total_ = 0;  // statements of the whole script; 0 when it comes in pieces
    std::optional<TRegrasLexicas> regras_;
    std::optional<TDivisorScript> divisor_;
    std::vector<TComandoVista> comandos_;  // those of the piece being run
    std::deque<std::string> copias_;       // the texts of those that held comments
    std::vector<char> pular_;              // those left out: the script's own BEGIN / COMMIT
    std::size_t vistos_ = 0;               // statements executed or left out so far
    std::size_t abertaNoComando_ = 0;      // 1 when the script starts with its own BEGIN
    std::size_t fechadaNoComando_ = 0;     // the number of the COMMIT that closes it
    size_t lidos_ = 0;
    std::optional<RegraDeBarraDaSessao> regraDaSessao_;
    sqlite3* sqlite_ = nullptr;  // SQLite through Qt's driver: the statements go to its handle
    TResultadoScript resultado_;
    std::size_t executados_ = 0;
    bool aberta_ = false;
    bool concluida_ = false;
};

}  // namespace

TResultadoScript ExecutarScriptSQL(QSqlDatabase& db, std::string_view script, TDialetoSQL dialeto,
                                   const TProgressoScript& progresso) {
    // The whole script is split and checked before anything runs.
    ExecucaoScript execucao(db, dialeto, progresso);
    execucao.Parte(script, true, true);
    return execucao.Concluir();
}

TResultadoScript ExecutarScriptSQLEmPartes(QSqlDatabase& db, const TProdutorScript& produtor, TDialetoSQL dialeto,
                                           const TProgressoScript& progresso) {
    ExecucaoScript execucao(db, dialeto, progresso);
    produtor([&](std::string_view parte) { execucao.Parte(parte, true); });
    return execucao.Concluir();
}

TResultadoScript ExecutarScriptSQLDeFluxo(QSqlDatabase& db, const TLeitorScript& ler, TDialetoSQL dialeto,
                                          const TProgressoScript& progresso, std::size_t bloco) {
    bloco = std::max<std::size_t>(bloco, 4 * kMenorLeitura);
    ExecucaoScript execucao(db, dialeto, progresso);
    std::string buffer(bloco, '\0');
    std::size_t cheio = 0;   // bytes of the buffer holding script text
    std::size_t inicio = 0;  // a byte-order mark before the first statement is skipped
    bool fim = false, primeira = true;
    for (;;) {
        while (!fim && buffer.size() - cheio >= kMenorLeitura) {
            std::size_t n = 0;
            try {
                n = ler(buffer.data() + cheio, buffer.size() - cheio);
            } catch (const std::exception& e) {
                execucao.FalhaDeLeitura(e.what());
            }
            if (n == 0) fim = true;
            cheio += n;
        }
        if (primeira && cheio >= 3 && std::memcmp(buffer.data(), "\xEF\xBB\xBF", 3) == 0) inicio = 3;
        const std::string_view texto(buffer.data() + inicio, cheio - inicio);
        const std::size_t lidos = execucao.Parte(texto, fim, fim && primeira);
        if (fim) break;
        primeira = false;
        // What was not read to its end starts the next piece; a statement longer than the
        // buffer gets a larger one.
        const std::size_t resto = texto.size() - lidos;
        std::memmove(buffer.data(), texto.data() + lidos, resto);
        cheio = resto;
        inicio = 0;
        if (lidos == 0) {
            if (buffer.size() >= kMaiorComandoScript)
                execucao.FalhaDeLeitura("O comando iniciado na linha " + std::to_string(execucao.LinhaPendente()) +
                                        " passa de " + std::to_string(kMaiorComandoScript >> 20) +
                                        " MB sem terminar: confira se um texto entre apóstrofos, um identificador "
                                        "entre aspas ou um comentário ficou sem fechamento.");
            buffer.resize(std::min(buffer.size() * 2, kMaiorComandoScript));
        }
    }
    return execucao.Concluir();
}

}  // namespace tessarine
