#include "db/ScriptSQL.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include "db/ErroBanco.h"
#include "db/TextoQt.h"

namespace tessarine {
namespace {

bool CharIdentificador(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '$' || static_cast<unsigned char>(c) >= 0x80;
}

bool Branco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

[[noreturn]] void NaoFechado(const std::string& oque, int linha) {
    throw EErroScript("Script inválido: " + oque + " iniciado na linha " + std::to_string(linha) +
                      " não foi fechado. Nenhum comando foi executado.");
}

// The first line of a statement, cut at 80 characters (never inside a UTF-8 sequence).
std::string PrimeiraLinha(const std::string& texto) {
    std::string linha = texto.substr(0, texto.find_first_of("\r\n"));
    constexpr size_t kMax = 80;
    if (linha.size() > kMax) {
        size_t corte = kMax;
        while (corte > 0 && (static_cast<unsigned char>(linha[corte]) & 0xC0) == 0x80) --corte;
        linha = linha.substr(0, corte) + "…";
    }
    return linha;
}

bool ComandoDeDefinicao(const std::string& texto) {
    size_t fim = 0;
    while (fim < texto.size() && CharIdentificador(texto[fim])) ++fim;
    std::string p = texto.substr(0, fim);
    for (char& c : p)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return p == "CREATE" || p == "ALTER" || p == "DROP" || p == "TRUNCATE" || p == "RENAME";
}

}  // namespace

std::vector<TComandoScript> DividirScript(std::string_view s, TDialetoSQL dialeto) {
    const bool mysql = dialeto == TDialetoSQL::MySQL;
    const bool pg = dialeto == TDialetoSQL::PostgreSQL;
    const bool crase = mysql || dialeto == TDialetoSQL::SQLite || dialeto == TDialetoSQL::Generico;
    const bool colchete = dialeto == TDialetoSQL::SQLite || dialeto == TDialetoSQL::SQLServer;

    std::vector<TComandoScript> comandos;
    const size_t n = s.size();
    size_t i = 0;
    int linha = 1;
    size_t inicio = std::string_view::npos;  // first significant character of the current statement
    int linhaInicio = 0;
    size_t fimSignificativo = 0;              // one past the last significant character
    std::string texto;                        // the statement so far, comments left out
    size_t trecho = 0;                        // start of the part not yet copied into `texto`

    auto marcar = [&](size_t pos) {
        if (inicio == std::string_view::npos) {
            inicio = pos;
            linhaInicio = linha;
            trecho = pos;
            texto.clear();
        }
    };
    // A comment inside a statement is left out of its text (some ODBC drivers refuse
    // a ";" even inside a comment); the line break after a -- comment stays.
    auto omitir = [&](size_t de, size_t ate) {
        if (inicio == std::string_view::npos) return;
        if (de > trecho) texto.append(s.substr(trecho, de - trecho));
        texto.push_back(' ');
        trecho = ate;
    };
    auto encerrar = [&]() {
        if (inicio != std::string_view::npos) {
            if (fimSignificativo > trecho) texto.append(s.substr(trecho, fimSignificativo - trecho));
            while (!texto.empty() && Branco(texto.back())) texto.pop_back();
            comandos.push_back({std::move(texto), linhaInicio});
            texto.clear();
        }
        inicio = std::string_view::npos;
    };
    // Skips a quoted run that starts at s[i] == q and ends at the next unescaped q.
    auto pularAspas = [&](char q, bool barra, const std::string& oque) {
        const int linhaAbre = linha;
        ++i;
        while (true) {
            if (i >= n) NaoFechado(oque, linhaAbre);
            const char c = s[i];
            if (c == '\n') ++linha;
            if (barra && c == '\\') {
                if (i + 1 < n && s[i + 1] == '\n') ++linha;
                i += 2;
                continue;
            }
            if (c == q) {
                if (i + 1 < n && s[i + 1] == q) {
                    i += 2;
                    continue;
                }
                ++i;
                return;
            }
            ++i;
        }
    };

    while (i < n) {
        const char c = s[i];
        if (c == '\n') {
            ++linha;
            ++i;
            continue;
        }
        if (Branco(c)) {
            ++i;
            continue;
        }
        // Line comments.
        if ((c == '-' && i + 1 < n && s[i + 1] == '-' && (!mysql || i + 2 >= n || Branco(s[i + 2]))) ||
            (mysql && c == '#')) {
            const size_t de = i;
            while (i < n && s[i] != '\n') ++i;
            omitir(de, i);
            continue;
        }
        // Block comments; MySQL's /*! ... */ carry code and belong to the statement.
        if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            const bool codigo = mysql && i + 2 < n && (s[i + 2] == '!' || (s[i + 2] == 'M' && i + 3 < n && s[i + 3] == '!'));
            if (codigo) marcar(i);
            const size_t de = i;
            const int linhaAbre = linha;
            int profundidade = 1;
            i += 2;
            while (profundidade > 0) {
                if (i >= n) NaoFechado("o comentário /*", linhaAbre);
                if (s[i] == '\n') ++linha;
                if (s[i] == '*' && i + 1 < n && s[i + 1] == '/') {
                    --profundidade;
                    i += 2;
                } else if (pg && s[i] == '/' && i + 1 < n && s[i + 1] == '*') {
                    ++profundidade;
                    i += 2;
                } else {
                    ++i;
                }
            }
            if (codigo) fimSignificativo = i;
            else omitir(de, i);
            continue;
        }
        if (c == ';') {
            encerrar();
            ++i;
            continue;
        }
        marcar(i);
        if (c == '\'') {
            const bool escapeE = pg && i > 0 && (s[i - 1] == 'E' || s[i - 1] == 'e') && (i < 2 || !CharIdentificador(s[i - 2]));
            pularAspas('\'', mysql || escapeE, "o texto entre apóstrofos");
        } else if (c == '"') {
            pularAspas('"', mysql, mysql ? "o texto entre aspas" : "o identificador entre aspas");
        } else if (c == '`' && crase) {
            pularAspas('`', false, "o identificador entre crases");
        } else if (c == '[' && colchete) {
            pularAspas(']', false, "o identificador entre colchetes");
        } else if (c == '$' && pg && (i == 0 || !CharIdentificador(s[i - 1]))) {
            // $tag$ ... $tag$
            size_t j = i + 1;
            if (j < n && ((s[j] >= 'a' && s[j] <= 'z') || (s[j] >= 'A' && s[j] <= 'Z') || s[j] == '_' ||
                          static_cast<unsigned char>(s[j]) >= 0x80)) {
                while (j < n && CharIdentificador(s[j]) && s[j] != '$') ++j;
            }
            if (j < n && s[j] == '$') {
                const std::string_view tag = s.substr(i, j - i + 1);
                const int linhaAbre = linha;
                const size_t fim = s.find(tag, j + 1);
                if (fim == std::string_view::npos) NaoFechado("o texto entre " + std::string(tag), linhaAbre);
                for (size_t k = j + 1; k < fim; ++k)
                    if (s[k] == '\n') ++linha;
                i = fim + tag.size();
            } else {
                ++i;
            }
        } else {
            ++i;
        }
        fimSignificativo = i;
    }
    encerrar();
    return comandos;
}

std::string MensagemServidor(const QSqlError& erro) {
    QString texto = erro.databaseText().trimmed();
    if (texto.isEmpty()) texto = erro.driverText().trimmed();
    if (texto.startsWith(QLatin1String("ERROR:"))) texto = texto.mid(6).trimmed();
    texto = texto.simplified();
    if (texto.endsWith(QLatin1String(" ()"))) texto.chop(3);
    std::string r = texto.toStdString();
    const QString codigo = erro.nativeErrorCode();
    if (!codigo.isEmpty() && !texto.contains(codigo)) r += " (código " + codigo.toStdString() + ")";
    if (r.empty()) r = "erro desconhecido do servidor";
    return r;
}

TResultadoScript ExecutarScriptSQL(QSqlDatabase& db, std::string_view script, TDialetoSQL dialeto,
                                   const TProgressoScript& progresso) {
    const std::vector<TComandoScript> comandos = DividirScript(script, dialeto);
    TResultadoScript resultado;
    const size_t total = comandos.size();
    if (!db.isOpen()) throw EErroScript("Não há conexão aberta com o banco de dados.");

    resultado.Transacional = db.driver()->hasFeature(QSqlDriver::Transactions);
    if (resultado.Transacional && !db.transaction())
        throw EErroScript("Não foi possível iniciar a transação do script: " + MensagemServidor(db.lastError()));

    auto desfazer = [&]() {
        if (resultado.Transacional) db.rollback();
    };
    auto consequencia = [&](size_t executados) -> std::string {
        if (!resultado.Transacional)
            return executados ? " Os comandos anteriores já foram gravados e permanecem no banco." : "";
        std::string r = " Tudo o que o script fez foi desfeito; nada foi gravado.";
        if (dialeto == TDialetoSQL::MySQL) {
            for (size_t k = 0; k < executados; ++k)
                if (ComandoDeDefinicao(comandos[k].Texto)) {
                    r = " O script foi desfeito, exceto o que veio até o último comando de definição (CREATE, ALTER, "
                        "DROP, TRUNCATE, RENAME), que o MySQL/MariaDB grava na hora.";
                    break;
                }
        }
        return r;
    };

    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        for (size_t k = 0; k < total; ++k) {
            if (progresso && !progresso(k + 1, total)) {
                desfazer();
                throw EErroScript("Execução do script cancelada no comando " + std::to_string(k + 1) + " de " +
                                  std::to_string(total) + "." + consequencia(k));
            }
            const TComandoScript& cmd = comandos[k];
            if (!q.exec(Q(cmd.Texto))) {
                const std::string msg = MensagemServidor(q.lastError());
                q.finish();
                desfazer();
                throw EErroScript("Erro no comando " + std::to_string(k + 1) + " de " + std::to_string(total) +
                                  " (linha " + std::to_string(cmd.Linha) + ": " + PrimeiraLinha(cmd.Texto) +
                                  "): " + msg + "." + consequencia(k));
            }
        }
    }
    if (resultado.Transacional && !db.commit()) {
        const std::string msg = MensagemServidor(db.lastError());
        db.rollback();
        throw EErroScript("Erro ao gravar (COMMIT) o script: " + msg + "." + consequencia(total));
    }
    resultado.Comandos = total;
    if (progresso) progresso(total, total);
    return resultado;
}

}  // namespace tessarine
