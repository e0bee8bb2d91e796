#include "db/ReferenciasBanco.h"

#include "db/DataModule.h"

namespace tessarine {

std::vector<std::string> TReferenciasBanco::ValoresReferencia(const std::string& sql) {
    return FDataModule.ObterValoresReferencia(sql);
}

TDialetoSQL TReferenciasBanco::DialetoConsultas() const { return FDataModule.Dialeto(); }

std::vector<std::string> TReferenciasBanco::ValoresExistentes(const std::string& tabela, const std::string& coluna) {
    return FDataModule.ObterValoresExistentes(tabela, coluna);
}

}  // namespace tessarine
