#pragma once
// What the pages of one table editor share: the connection, the table opened, its columns
// and the model being configured. The editor owns it; a loaded template may replace the
// model whole, so pages reach it through here and keep no pointer of their own.
#include <memory>
#include <optional>
#include <string>

#include "core/fill/Esquema.h"
#include "core/model/DataFakeModel.h"
#include "db/DataModule.h"

namespace tessarine {

struct TContextoEditor {
    explicit TContextoEditor(TData_Module& dm) : DataModule(dm), Tabela(std::make_unique<TTabelaFake>()) {}

    TData_Module& DataModule;
    std::string TabelaNome;
    TListaColunas Colunas;  // of TabelaNome, in column order; PRIMARY_KEY marked
    std::unique_ptr<TTabelaFake> Tabela;
    // The table's keys, NOT NULL and CHECK constraints as the schema reader gives them;
    // empty when they could not be read (the columns still are).
    std::optional<TTabelaEsquema> Esquema;
};

}  // namespace tessarine
