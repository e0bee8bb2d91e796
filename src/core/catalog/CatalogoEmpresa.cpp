#include "core/generators/FakeDataGenerator.h"
#include "core/catalog/Metodos.h"
#include "core/generators/Brasil.h"
#include "core/generators/ContextoRegistro.h"
#include "core/generators/InscricaoEstadual.h"

namespace tessarine {
namespace {

// Under coherent rows a PIX key of the row: the person's CPF, the company's CNPJ or e-mail,
// or a mobile number with the row's area code.
std::string ChavePIXDoRegistro(TContextoRegistro& c) {
    switch (Random(4)) {
        case 0: return c.Pessoa().CPF;
        case 1: return c.Empresa().CNPJ;
        case 2: return c.Empresa().Email;
        default: {
            std::string r = "+55";
            r.append(c.Lugar().DDD).push_back('9');
            AcrescentarDigitos(r, 8);
            return r;
        }
    }
}

constexpr TMetodoCatalogo kMetodos[] = {
    {"GerarRazaoSocial", [] {
         if (auto* c = ContextoRegistroAtivo()) return c->Empresa().RazaoSocial;
         return TFakeData::Empresa()->RazaoSocial();
     }},
    {"GerarNomeFantasia", [] {
         if (auto* c = ContextoRegistroAtivo()) return c->Empresa().NomeFantasia;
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
    {"GerarChavePIX", [] {
         if (auto* c = ContextoRegistroAtivo()) return ChavePIXDoRegistro(*c);
         return TFakeData::Empresa()->ChavePIX("aleatoria");
     }},
    {"GerarNomeEmpresa", [] {
         if (auto* c = ContextoRegistroAtivo()) return c->Empresa().NomeFantasia;
         return TFakeData::Empresa()->NomeEmpresa();
     }},
    {"GerarMatricula", [] { return TFakeData::Empresa()->Matricula(); }},
    {"GerarSetor", [] { return TFakeData::Empresa()->Setor(); }},
    {"GerarWebsite", [] {
         if (auto* c = ContextoRegistroAtivo()) return c->Empresa().Site;
         return TFakeData::Empresa()->Website();
     }},
    // Appended after the specified methods.
    // Valid check digits by the UF's own rule, in its format: the row's UF under coherent
    // rows, a UF drawn by population otherwise.
    {"GerarInscricaoEstadualUF", [] {
         if (auto* c = ContextoRegistroAtivo()) return InscricaoEstadualDaUF(c->UF().Sigla, true);
         return InscricaoEstadualDaUF(UFPorIndice(SortearUF()).Sigla, true);
     }},
};

}  // namespace

std::span<const TMetodoCatalogo> MetodosEmpresa() { return kMetodos; }

}  // namespace tessarine
