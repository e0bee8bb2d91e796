#pragma once
// The facade that hands out the fifteen generator categories.
#include "core/generators/FakeDataAcademicos.h"
#include "core/generators/FakeDataDocumentos.h"
#include "core/generators/FakeDataEmpresa.h"
#include "core/generators/FakeDataEndereco.h"
#include "core/generators/FakeDataEventos.h"
#include "core/generators/FakeDataFinancas.h"
#include "core/generators/FakeDataGeografico.h"
#include "core/generators/FakeDataMetadados.h"
#include "core/generators/FakeDataOutros.h"
#include "core/generators/FakeDataPessoas.h"
#include "core/generators/FakeDataProdutosEcomerce.h"
#include "core/generators/FakeDataRedesSociais.h"
#include "core/generators/FakeDataSaude.h"
#include "core/generators/FakeDataVeiculos.h"

namespace tessarine {

class TFakeData {
public:
    static TFakeData* GetInstance();
    static void ReleaseInstance();
    static bool HasInstance();

    // Each accessor returns its category's instance, creating it on first access.
    static TFakeDataPessoas* Pessoas() { return TFakeDataPessoas::GetInstance(); }
    static TFakeDataSaude* Saude() { return TFakeDataSaude::GetInstance(); }
    static TFakeDataFinancas* Financas() { return TFakeDataFinancas::GetInstance(); }
    static TFakeDataEventos* Eventos() { return TFakeDataEventos::GetInstance(); }
    static TFakeDataMetadados* Metadados() { return TFakeDataMetadados::GetInstance(); }
    static TFakeDataDocumentos* Documentos() { return TFakeDataDocumentos::GetInstance(); }
    static TFakeDataEmpresa* Empresa() { return TFakeDataEmpresa::GetInstance(); }
    static TFakeDataAcademicos* Academicos() { return TFakeDataAcademicos::GetInstance(); }
    static TFakeDataRedesSociais* RedesSociais() { return TFakeDataRedesSociais::GetInstance(); }
    static TFakeDataEndereco* Endereco() { return TFakeDataEndereco::GetInstance(); }
    static TFakeDataGeografico* Geografico() { return TFakeDataGeografico::GetInstance(); }
    static TFakeDataOutros* Outros() { return TFakeDataOutros::GetInstance(); }
    static TFakeDataProdutos* Produtos() { return TFakeDataProdutos::GetInstance(); }
    static TFakeDataEcommerce* Ecommerce() { return TFakeDataEcommerce::GetInstance(); }
    static TFakeDataVeiculos* Veiculos() { return TFakeDataVeiculos::GetInstance(); }

    TFakeData(const TFakeData&) = delete;
    TFakeData& operator=(const TFakeData&) = delete;

private:
    TFakeData() = default;
    ~TFakeData() = default;
    inline static TFakeData* FInstance = nullptr;
};

// Program end: the facade, then the fifteen categories in accessor order.
void LiberarGeradores();

}  // namespace tessarine
