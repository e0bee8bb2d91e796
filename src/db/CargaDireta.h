#pragma once
// Direct loading of generated rows: each server's bulk path, values never written as
// SQL text. PostgreSQL COPY ... FROM STDIN through libpq, SQLite one bound prepared
// INSERT, MariaDB/MySQL LOAD DATA LOCAL from a stream (multi-row prepared INSERTs when
// the server refuses it), Firebird and ODBC a prepared INSERT with parameters. Always
// one transaction: all rows or none.
#include <cstdint>
#include <functional>
#include <string>

#include "core/sql/Dialeto.h"
#include "core/sql/LinhasGeradas.h"

class QSqlDatabase;

namespace tessarine {

struct TResultadoCarga {
    int64_t Linhas = 0;    // rows loaded and committed
    std::string Metodo;    // the path taken: "COPY", "LOAD DATA LOCAL INFILE", "INSERT preparado", ...
};

// Called with the rows handed to the server so far and the source's total (-1 when
// unknown): at the start, every few thousand rows, and once more after the commit.
// Returning false cancels: everything is rolled back (the call after the commit can no
// longer cancel).
using TProgressoCarga = std::function<bool(int64_t feitas, int64_t total)>;

// Loads every row of `fonte` into `destino` on `db`, in one transaction, and commits.
// The values stored are the ones the INSERT script of the same values stores. On any
// failure (a server error, a source error, a failing commit) or a cancel, everything is
// rolled back and EErroCarga is thrown, naming the row and the server's message. The
// dialect comes from the Qt driver (an ODBC connection counts as ODBC); the second form
// takes it from the caller (SQL Server through ODBC).
TResultadoCarga CarregarLinhas(QSqlDatabase& db, const TDestinoCarga& destino, IFonteLinhas& fonte,
                               const TProgressoCarga& progresso = {});
TResultadoCarga CarregarLinhas(QSqlDatabase& db, TDialetoSQL dialeto, const TDestinoCarga& destino,
                               IFonteLinhas& fonte, const TProgressoCarga& progresso = {});

// The dialect of a Qt SQL connection by its driver; Generico for an unknown driver.
TDialetoSQL DialetoDoDriver(const QSqlDatabase& db);

// Choices for measurements and tests; the defaults are the fastest paths.
struct TOpcoesCarga {
    bool SoInsertMySQL = false;  // MariaDB/MySQL: skip LOAD DATA LOCAL, use the INSERT batches
    // The caller has begun a transaction on `db` and ends it: the load neither begins,
    // commits nor rolls back (several loads then make one transaction). On a failure
    // EErroCarga is thrown as usual and the caller must roll back.
    bool TransacaoDoChamador = false;
};
TResultadoCarga CarregarLinhas(QSqlDatabase& db, TDialetoSQL dialeto, const TDestinoCarga& destino,
                               IFonteLinhas& fonte, const TProgressoCarga& progresso, const TOpcoesCarga& opcoes);

}  // namespace tessarine
