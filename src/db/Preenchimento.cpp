#include "db/Preenchimento.h"

#include <cmath>

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>
#include <QVariant>

#include "core/sql/ClassificacaoSQL.h"
#include "core/sql/Literais.h"
#include "db/CargaDireta.h"
#include "db/ErroBanco.h"
#include "db/ScriptSQL.h"
#include "db/TextoQt.h"

namespace tessarine {
namespace {

std::string Nome(const std::string& n, TDialetoSQL d) { return QuotarIdentificador(n, d); }

// A value read back in the canonical text of TTipoValor; nullopt for NULL.
std::optional<std::string> Canonico(const QVariant& v) {
    if (v.isNull()) return std::nullopt;
    switch (v.metaType().id()) {
        case QMetaType::QDate: return S(v.toDate().toString(QStringLiteral("yyyy-MM-dd")));
        case QMetaType::QTime: return S(v.toTime().toString(QStringLiteral("HH:mm:ss")));
        case QMetaType::QDateTime: return S(v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        case QMetaType::Bool: return std::string(v.toBool() ? "1" : "0");
        case QMetaType::Double:
        case QMetaType::Float: {
            const double d = v.toDouble();
            if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9e15) return std::to_string(static_cast<long long>(d));
            return S(QString::number(d, 'g', 17));
        }
        case QMetaType::QByteArray: return v.toByteArray().toStdString();
        default: return S(v.toString());
    }
}

QSqlQuery Consultar(QSqlDatabase& db, const std::string& sql) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Decimals as the server writes them, not through a double.
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!q.exec(Q(sql))) throw EErroBanco(ExplicarErroServidor(q.lastError()));
    return q;
}

QVariant Vinculo(const TValorGerado& v) {
    switch (v.Tipo) {
        case TTipoValor::Nulo: return QVariant(QMetaType::fromType<QString>());
        case TTipoValor::Inteiro: {
            bool ok = false;
            const qlonglong i = Q(v.Texto).toLongLong(&ok);
            return ok ? QVariant(i) : QVariant(Q(v.Texto));
        }
        case TTipoValor::Booleano: return QVariant(v.Texto == "1");
        default: return QVariant(Q(v.Texto));
    }
}

}  // namespace

std::vector<std::vector<std::string>> TLeitorBanco::LinhasExistentes(const std::string& tabela,
                                                                     const std::vector<std::string>& colunas) {
    std::vector<std::vector<std::string>> r;
    if (colunas.empty()) return r;
    std::string lista, naoNulas;
    for (const auto& c : colunas) {
        lista += (lista.empty() ? "" : ", ") + Nome(c, FDialeto);
        naoNulas += (naoNulas.empty() ? "" : " AND ") + Nome(c, FDialeto) + " IS NOT NULL";
    }
    QSqlQuery q = Consultar(FDb, "SELECT " + lista + " FROM " + Nome(tabela, FDialeto) + " WHERE " + naoNulas);
    const int n = static_cast<int>(colunas.size());
    while (q.next()) {
        std::vector<std::string> linha;
        linha.reserve(colunas.size());
        bool nula = false;
        for (int i = 0; i < n; ++i) {
            std::optional<std::string> v = Canonico(q.value(i));
            if (!v) nula = true;
            linha.push_back(v.value_or(std::string()));
        }
        if (!nula) r.push_back(std::move(linha));
    }
    return r;
}

std::optional<int64_t> TLeitorBanco::MaiorValor(const std::string& tabela, const std::string& coluna) {
    QSqlQuery q = Consultar(FDb, "SELECT MAX(" + Nome(coluna, FDialeto) + ") FROM " + Nome(tabela, FDialeto));
    if (!q.next()) return std::nullopt;
    const std::optional<std::string> v = Canonico(q.value(0));
    if (!v) return std::nullopt;
    bool ok = false;
    const QString t = Q(*v).trimmed();
    const qlonglong i = t.toLongLong(&ok);
    if (ok) return i;
    const double d = t.toDouble(&ok);
    if (ok && std::isfinite(d)) return static_cast<int64_t>(std::floor(d));
    throw EErroBanco("o maior valor de " + tabela + "." + coluna + " (\"" + *v + "\") não é um número");
}

std::vector<std::string> TLeitorBanco::ValoresReferencia(const std::string& sql) {
    const std::string motivo = MotivoConsultaNaoSomenteLeitura(sql, FDialeto);
    if (!motivo.empty())
        throw EConsultaRecusada("A consulta de referência \"" + sql + "\" foi recusada: ela " + motivo + ".");
    std::vector<std::string> r;
    QSqlQuery q = Consultar(FDb, sql);
    while (q.next()) r.push_back(Canonico(q.value(0)).value_or(std::string()));
    return r;
}

void TEscritorBanco::CarregarTabela(const TCargaPreenchimento& carga, IFonteLinhas& fonte, const TProgressoLinhas& progresso) {
    TOpcoesCarga opcoes;
    opcoes.TransacaoDoChamador = true;
    // COPY writes explicit values into an identity column whatever its kind; SQL Server
    // takes them only between SET IDENTITY_INSERT ON and OFF.
    const bool identidadeInsert = carga.IdentidadeExplicita && FDialeto == TDialetoSQL::SQLServer;
    const std::string tabela = Nome(carga.Destino.Tabela, FDialeto);
    if (identidadeInsert) Consultar(FDb, "SET IDENTITY_INSERT " + tabela + " ON");
    CarregarLinhas(FDb, FDialeto, carga.Destino, fonte, progresso, opcoes);
    if (identidadeInsert) Consultar(FDb, "SET IDENTITY_INSERT " + tabela + " OFF");
}

void TEscritorBanco::AtualizarLinhas(const TAtualizacaoPreenchimento& a, IFonteLinhas& fonte, const TProgressoLinhas& progresso) {
    std::string sql = "UPDATE " + Nome(a.Tabela, FDialeto) + " SET ";
    for (size_t i = 0; i < a.Colunas.size(); ++i) sql += (i ? ", " : "") + Nome(a.Colunas[i], FDialeto) + " = ?";
    sql += " WHERE ";
    for (size_t i = 0; i < a.ColunasChave.size(); ++i) sql += (i ? " AND " : "") + Nome(a.ColunasChave[i], FDialeto) + " = ?";
    QSqlQuery q(FDb);
    const std::string em = "Erro ao completar as chaves de " + a.Tabela + " (" + [&] {
        std::string l;
        for (const auto& c : a.Colunas) l += (l.empty() ? "" : ", ") + c;
        return l;
    }() + ")";
    if (!q.prepare(Q(sql))) throw EErroBanco(em + ": " + ExplicarErroServidor(q.lastError()) + ".");
    std::vector<TValorGerado> linha;
    int64_t feitas = 0;
    const int64_t total = fonte.Total();
    const size_t nChave = a.ColunasChave.size();
    while (fonte.Proxima(linha)) {
        int p = 0;
        for (size_t i = 0; i < a.Colunas.size(); ++i) q.bindValue(p++, Vinculo(linha[nChave + i]));
        for (size_t i = 0; i < nChave; ++i) q.bindValue(p++, Vinculo(linha[i]));
        if (!q.exec()) throw EErroBanco(em + ", linha " + std::to_string(feitas + 1) + ": " + ExplicarErroServidor(q.lastError()) + ".");
        if (q.numRowsAffected() == 0)
            throw EErroBanco(em + ", linha " + std::to_string(feitas + 1) + ": a linha a completar não foi encontrada.");
        if (++feitas % 4096 == 0 && progresso && !progresso(feitas, total))
            throw EErroBanco("Preenchimento cancelado ao completar as chaves de " + a.Tabela + ".");
    }
    if (progresso) progresso(feitas, total);
}

void TEscritorBanco::AdiarVerificacao(const std::vector<TChaveNoFim>& chaves) {
    const std::string erro = "Erro ao adiar a verificação das chaves do ciclo: ";
    try {
        if (FDialeto == TDialetoSQL::SQLite) {
            Consultar(FDb, "PRAGMA defer_foreign_keys = ON");
        } else if (FDialeto == TDialetoSQL::MySQL) {
            Consultar(FDb, "SET FOREIGN_KEY_CHECKS = 0");
        } else if (FDialeto == TDialetoSQL::PostgreSQL) {
            std::string nomes;
            for (const auto& c : chaves)
                if (!c.Chave.PorNome && !c.Chave.Nome.empty()) nomes += (nomes.empty() ? "" : ", ") + Nome(c.Chave.Nome, FDialeto);
            if (!nomes.empty()) Consultar(FDb, "SET CONSTRAINTS " + nomes + " DEFERRED");
        }
    } catch (const EErroBanco& e) {
        throw EErroBanco(erro + e.what());
    }
}

void TEscritorBanco::ConcluirVerificacao(const std::vector<TChaveNoFim>& chaves) {
    if (FDialeto == TDialetoSQL::MySQL) Consultar(FDb, "SET FOREIGN_KEY_CHECKS = 1");
    for (const auto& c : chaves) {
        const TChaveEstrangeira& fk = c.Chave;
        std::string preenchidas, iguais, lista;
        for (size_t i = 0; i < fk.Colunas.size(); ++i) {
            const std::string filho = "f." + Nome(fk.Colunas[i], FDialeto);
            preenchidas += (i ? " AND " : "") + filho + " IS NOT NULL";
            iguais += (i ? " AND " : "") + std::string("p.") + Nome(fk.ColunasReferenciadas[i], FDialeto) + " = " + filho;
            lista += (i ? ", " : "") + fk.Colunas[i];
        }
        QSqlQuery q = Consultar(FDb, "SELECT COUNT(*) FROM " + Nome(c.Tabela, FDialeto) + " f WHERE " + preenchidas +
                                         " AND NOT EXISTS (SELECT 1 FROM " + Nome(fk.TabelaReferenciada, FDialeto) +
                                         " p WHERE " + iguais + ")");
        const qlonglong orfas = q.next() ? q.value(0).toLongLong() : 0;
        if (orfas > 0)
            throw EErroBanco("A chave estrangeira de " + c.Tabela + " (" + lista + ") → " + fk.TabelaReferenciada + " ficou sem " +
                             "a linha referenciada em " + std::to_string(orfas) + (orfas == 1 ? " linha" : " linhas"));
    }
}

void TEscritorBanco::AvancarSequencia(const std::string& tabela, const std::string& coluna, const std::string& sequencia) {
    const std::string maximo = "(SELECT MAX(" + Nome(coluna, FDialeto) + ") FROM " + Nome(tabela, FDialeto) + ")";
    const std::string erro = "Erro ao avançar a sequência " + sequencia + " de " + tabela + "." + coluna + ": ";
    try {
        if (FDialeto == TDialetoSQL::PostgreSQL) {
            // The row is fetched: some drivers evaluate a SELECT's expressions only then.
            Consultar(FDb, "SELECT setval(" + QuotarTexto(sequencia, FDialeto) + ", " + maximo + ")").next();
        } else if (FDialeto == TDialetoSQL::Firebird) {
            // Generators are outside transactions: only ever moved forward, by the
            // difference, so that a number already handed out is never handed out again.
            const std::string g = QuotarIdentificador(sequencia, FDialeto);
            QSqlQuery q = Consultar(FDb, "SELECT GEN_ID(" + g + ", MAXVALUE(" + maximo + " - GEN_ID(" + g + ", 0), 0)) FROM RDB$DATABASE");
            if (!q.next()) throw EErroBanco(ExplicarErroServidor(q.lastError()));
        }
    } catch (const EErroBanco& e) {
        throw EErroBanco(erro + e.what());
    }
}

}  // namespace tessarine
