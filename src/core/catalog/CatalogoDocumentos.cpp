#include "core/generators/FakeDataGenerator.h"
#include "core/catalog/Metodos.h"

namespace tessarine {
namespace {

constexpr TMetodoCatalogo kMetodos[] = {
    {"GerarCPF", [] { return TFakeData::Documentos()->CPF(true); }},
    {"GerarCNPJ", [] { return TFakeData::Documentos()->CNPJ(true); }},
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
};

}  // namespace

std::span<const TMetodoCatalogo> MetodosDocumentos() { return kMetodos; }

}  // namespace tessarine
