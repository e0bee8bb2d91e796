#include "core/generators/FakeDataGenerator.h"
#include "core/catalog/Metodos.h"

namespace tessarine {
namespace {

constexpr TMetodoCatalogo kMetodos[] = {
    {"GerarLogradouro", [] { return TFakeData::Endereco()->Logradouro(); }},
    {"GerarNumero", [] { return TFakeData::Endereco()->Numero(); }},
    {"GerarComplemento", [] { return TFakeData::Endereco()->Complemento(); }},
    {"GerarBairro", [] { return TFakeData::Endereco()->Bairro(); }},
    {"GerarCidade", [] { return TFakeData::Endereco()->Cidade(); }},
    {"GerarUF", [] { return TFakeData::Endereco()->UF(); }},
    {"GerarCEP", [] { return TFakeData::Endereco()->CEP(true); }},
    {"GerarEnderecoCompleto", [] { return TFakeData::Endereco()->EnderecoCompleto(); }},
    {"GerarPais", [] { return TFakeData::Endereco()->Pais(); }},
};

}  // namespace

std::span<const TMetodoCatalogo> MetodosEndereco() { return kMetodos; }

}  // namespace tessarine
