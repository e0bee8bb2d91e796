#include "core/generators/FakeDataGenerator.h"
#include "core/catalog/Metodos.h"

namespace tessarine {
namespace {

constexpr TMetodoCatalogo kMetodos[] = {
    {"GerarRazaoSocial", [] { return TFakeData::Empresa()->RazaoSocial(); }},
    {"GerarNomeFantasia", [] {
         const std::string razao = TFakeData::Empresa()->RazaoSocial();
         return TFakeData::Empresa()->NomeFantasia(razao);
     }},
    {"GerarDepartamento", [] { return TFakeData::Empresa()->Departamento(); }},
    {"GerarCargo", [] { return TFakeData::Empresa()->Cargo(); }},
    {"GerarDocumento", [] { return TFakeData::Empresa()->Documento(); }},
    {"GerarCartaoCredito", [] { return TFakeData::Empresa()->CartaoCredito(""); }},
    {"GerarContaBancaria", [] { return TFakeData::Empresa()->ContaBancaria("", true); }},
    {"GerarCNAE", [] { return TFakeData::Empresa()->CNAE(true); }},
    {"GerarInscricaoEstadual", [] { return TFakeData::Empresa()->InscricaoEstadual("SP"); }},
    {"GerarInscricaoMunicipal", [] { return TFakeData::Empresa()->InscricaoMunicipal(""); }},
    {"GerarChavePIX", [] { return TFakeData::Empresa()->ChavePIX("aleatoria"); }},
    {"GerarNomeEmpresa", [] { return TFakeData::Empresa()->NomeEmpresa(); }},
    {"GerarMatricula", [] { return TFakeData::Empresa()->Matricula(); }},
    {"GerarSetor", [] { return TFakeData::Empresa()->Setor(); }},
    {"GerarWebsite", [] { return TFakeData::Empresa()->Website(); }},
};

}  // namespace

std::span<const TMetodoCatalogo> MetodosEmpresa() { return kMetodos; }

}  // namespace tessarine
