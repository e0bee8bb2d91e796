#pragma once
// The whole-database fill on a Qt SQL connection: what the engine reads (the rows
// already there) and where it writes (the bulk loaders, the cycles' UPDATEs, the
// sequences), all inside the caller's transaction.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QSqlDatabase>

#include "core/fill/Preenchimento.h"
#include "core/sql/Dialeto.h"

namespace tessarine {

// Reads on `db` (inside whatever transaction is open there). Values come in the
// canonical text of TTipoValor: integers and decimals with "." as they are stored,
// dates "YYYY-MM-DD", date-times "YYYY-MM-DD HH:MM:SS", Booleans "1"/"0".
class TLeitorBanco : public ILeitorPreenchimento {
public:
    TLeitorBanco(QSqlDatabase& db, TDialetoSQL dialeto) : FDb(db), FDialeto(dialeto) {}
    std::vector<std::vector<std::string>> LinhasExistentes(const std::string& tabela,
                                                           const std::vector<std::string>& colunas) override;
    std::optional<int64_t> MaiorValor(const std::string& tabela, const std::string& coluna) override;
    // A reference query of a record (already checked to only read by the generator).
    std::vector<std::string> ValoresReferencia(const std::string& sql) override;
    TDialetoSQL DialetoConsultas() const override { return FDialeto; }

private:
    QSqlDatabase& FDb;
    TDialetoSQL FDialeto;
};

// Writes on `db` inside the caller's transaction: rows through CarregarLinhas (the
// server's bulk path), UPDATEs as one prepared statement with bound values, sequences
// by PostgreSQL setval and Firebird GEN_ID (MariaDB/MySQL and SQLite follow explicit
// values by themselves). Keys checked at the end: SQLite defer_foreign_keys, PostgreSQL
// SET CONSTRAINTS ... DEFERRED, MySQL/MariaDB foreign_key_checks off while writing; each
// is then checked by a query. Throws EErroBanco naming the table.
class TEscritorBanco : public IEscritorPreenchimento {
public:
    TEscritorBanco(QSqlDatabase& db, TDialetoSQL dialeto) : FDb(db), FDialeto(dialeto) {}
    void CarregarTabela(const TCargaPreenchimento& carga, IFonteLinhas& fonte, const TProgressoLinhas& progresso) override;
    void AtualizarLinhas(const TAtualizacaoPreenchimento& atualizacao, IFonteLinhas& fonte,
                         const TProgressoLinhas& progresso) override;
    void AvancarSequencia(const std::string& tabela, const std::string& coluna, const std::string& sequencia) override;
    void AdiarVerificacao(const std::vector<TChaveNoFim>& chaves) override;
    void ConcluirVerificacao(const std::vector<TChaveNoFim>& chaves) override;

private:
    QSqlDatabase& FDb;
    TDialetoSQL FDialeto;
};

}  // namespace tessarine
