#include "core/generators/FakeDataGenerator.h"
#include "core/catalog/Metodos.h"
#include "core/generators/ContextoRegistro.h"

namespace tessarine {
namespace {

constexpr TMetodoCatalogo kMetodos[] = {
    {"GerarCPF", [] {
         if (auto* c = ContextoRegistroAtivo()) return c->Pessoa().CPF;
         return TFakeData::Documentos()->CPF(true);
     }},
    {"GerarCNPJ", [] {
         if (auto* c = ContextoRegistroAtivo()) return c->Empresa().CNPJ;
         return TFakeData::Documentos()->CNPJ(true);
     }},
    {"GerarRG", [] { return TFakeData::Documentos()->RG(true); }},
    {"GerarCNH", [] { return TFakeData::Documentos()->CNH(); }},
    {"GerarPIS", [] { return TFakeData::Documentos()->PIS(true); }},
    {"GerarTituloEleitor", [] { return TFakeData::Documentos()->TituloEleitor(true); }},
    {"GerarRENAVAM", [] { return TFakeData::Documentos()->RENAVAM(); }},
    {"GerarPassaporte", [] { return TFakeData::Documentos()->Passaporte(); }},
    {"GerarNotaFiscal", [] { return TFakeData::Documentos()->NotaFiscal(""); }},
    {"GerarCodigoBarrasBoleto", [] { return TFakeData::Documentos()->CodigoBarrasBoleto(""); }},
    {"GerarLinhaDigitavelBoleto", [] { return TFakeData::Documentos()->LinhaDigitavelBoleto(""); }},
    {"GerarCodigoRastreio", [] { return TFakeData::Documentos()->CodigoRastreio(); }},
    {"GerarCertidaoNascimento", [] { return TFakeData::Documentos()->CertidaoNascimento(); }},
    // Appended after the specified methods.
    {"GerarCNPJAlfanumerico", [] {
         if (auto* c = ContextoRegistroAtivo()) return c->Empresa().CNPJAlfanumerico;
         return TFakeData::Documentos()->CNPJAlfanumerico(true);
     }},
};

}  // namespace

std::span<const TMetodoCatalogo> MetodosDocumentos() { return kMetodos; }

}  // namespace tessarine
