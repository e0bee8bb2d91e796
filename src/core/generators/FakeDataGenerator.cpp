#include "core/generators/FakeDataGenerator.h"

namespace tessarine {

TFakeData* TFakeData::GetInstance() {
    if (FInstance == nullptr) FInstance = new TFakeData();
    return FInstance;
}

void TFakeData::ReleaseInstance() {
    delete FInstance;
    FInstance = nullptr;
}

bool TFakeData::HasInstance() { return FInstance != nullptr; }

void LiberarGeradores() {
    TFakeData::ReleaseInstance();
    TFakeDataPessoas::ReleaseInstance();
    TFakeDataSaude::ReleaseInstance();
    TFakeDataFinancas::ReleaseInstance();
    TFakeDataEventos::ReleaseInstance();
    TFakeDataMetadados::ReleaseInstance();
    TFakeDataDocumentos::ReleaseInstance();
    TFakeDataEmpresa::ReleaseInstance();
    TFakeDataAcademicos::ReleaseInstance();
    TFakeDataRedesSociais::ReleaseInstance();
    TFakeDataEndereco::ReleaseInstance();
    TFakeDataGeografico::ReleaseInstance();
    TFakeDataOutros::ReleaseInstance();
    TFakeDataProdutos::ReleaseInstance();
    TFakeDataEcommerce::ReleaseInstance();
    TFakeDataVeiculos::ReleaseInstance();
}

}  // namespace tessarine
