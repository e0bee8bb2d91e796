#pragma once
// Reference values for script generation, read through the data module: the core asks
// an IFonteReferencias, this answers it from the program's connection.
#include <string>
#include <vector>

#include "core/sql/GeradorSQL.h"

namespace tessarine {

class TData_Module;

class TReferenciasBanco : public IFonteReferencias {
public:
    explicit TReferenciasBanco(TData_Module& dm) : FDataModule(dm) {}

    // The first column of every row of the query, as text; no rows (or no connection)
    // gives an empty list. Query errors propagate with the data module's message.
    std::vector<std::string> ValoresReferencia(const std::string& sql) override;
    // The connected server's dialect (Generico when not connected).
    TDialetoSQL DialetoConsultas() const override;
    // The column's values already in the table (TData_Module::ObterValoresExistentes).
    std::vector<std::string> ValoresExistentes(const std::string& tabela, const std::string& coluna) override;

private:
    TData_Module& FDataModule;
};

}  // namespace tessarine
