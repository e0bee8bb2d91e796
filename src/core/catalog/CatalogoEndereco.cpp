#include "core/generators/FakeDataGenerator.h"
#include "core/catalog/Metodos.h"
#include "core/generators/Brasil.h"
#include "core/generators/ContextoRegistro.h"

namespace tessarine {
namespace {

constexpr TMetodoCatalogo kMetodos[] = {
    // Under coherent rows every address method describes the row's place.
    {"GerarLogradouro", [] {
         if (auto* c = ContextoRegistroAtivo()) return c->Endereco().Logradouro;
         return TFakeData::Endereco()->Logradouro();
     }},
    {"GerarNumero", [] {
         if (auto* c = ContextoRegistroAtivo()) return c->Endereco().Numero;
         return TFakeData::Endereco()->Numero();
     }},
    {"GerarComplemento", [] {
         if (auto* c = ContextoRegistroAtivo()) return c->Endereco().Complemento;
         return TFakeData::Endereco()->Complemento();
     }},
    {"GerarBairro", [] {
         if (auto* c = ContextoRegistroAtivo()) return c->Endereco().Bairro;
         return TFakeData::Endereco()->Bairro();
     }},
    {"GerarCidade", [] {
         if (auto* c = ContextoRegistroAtivo()) return std::string(c->Lugar().Municipio->Nome);
         return TFakeData::Endereco()->Cidade();
     }},
    {"GerarUF", [] {
         if (auto* c = ContextoRegistroAtivo()) return std::string(c->UF().Sigla);
         return TFakeData::Endereco()->UF();
     }},
    {"GerarCEP", [] {
         if (auto* c = ContextoRegistroAtivo()) return c->CEP();
         return TFakeData::Endereco()->CEP(true);
     }},
    {"GerarEnderecoCompleto", [] {
         if (auto* c = ContextoRegistroAtivo()) return c->EnderecoCompleto();
         return TFakeData::Endereco()->EnderecoCompleto();
     }},
    {"GerarPais", [] { return TFakeData::Endereco()->Pais(); }},
    // Appended after the specified methods.
    // A real 7-digit IBGE municipality code: the row's municipality under coherent rows.
    {"GerarCodigoMunicipioIBGE", [] {
         if (auto* c = ContextoRegistroAtivo()) return IntToStr(c->Lugar().Municipio->Codigo);
         return IntToStr(SortearMunicipio(SortearUF()).Codigo);
     }},
};

}  // namespace

std::span<const TMetodoCatalogo> MetodosEndereco() { return kMetodos; }

}  // namespace tessarine
