#pragma once
// The facade that hands out the fifteen generator categories.
#include "FakeDataAcademicos.h"
#include "FakeDataDocumentos.h"
#include "FakeDataEmpresa.h"
#include "FakeDataEndereco.h"
#include "FakeDataEventos.h"
#include "FakeDataFinancas.h"
#include "FakeDataGeografico.h"
#include "FakeDataMetadados.h"
#include "FakeDataOutros.h"
#include "FakeDataPessoas.h"
#include "FakeDataProdutosEcomerce.h"
#include "FakeDataRedesSociais.h"
#include "FakeDataSaude.h"
#include "FakeDataVeiculos.h"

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
