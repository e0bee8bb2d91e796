#include "core/generators/FakeDataGenerator.h"
#include "core/catalog/Metodos.h"

namespace tessarine {
namespace {

constexpr TMetodoCatalogo kMetodos[] = {
    {"GerarNome", [] { return TFakeData::Pessoas()->Nome(false); }},
    {"GerarNomeCompleto", [] { return TFakeData::Pessoas()->NomeCompleto(false); }},
    {"GerarCelular", [] { return TFakeData::Pessoas()->Celular(true); }},
    {"GerarTelefone", [] { return TFakeData::Pessoas()->Telefone(true); }},
    {"GerarDataNascimento", [] { return DateToStr(TFakeData::Pessoas()->DataNascimento(18, 80)); }},
    {"GerarProfissao", [] { return TFakeData::Pessoas()->Profissao(); }},
    {"GerarEstadoCivil", [] { return TFakeData::Pessoas()->EstadoCivil(); }},
    {"GerarEmail", [] {
         const std::string nome = TFakeData::Pessoas()->Nome(false);
         return TFakeData::Pessoas()->Email(nome);
     }},
    {"GerarEscolaridade", [] { return TFakeData::Pessoas()->Escolaridade(); }},
    {"GerarPerfilRedeSocial", [] {
         const std::string nome = TFakeData::Pessoas()->Nome(false);
         return TFakeData::Pessoas()->PerfilRedeSocial(nome, "instagram");
     }},
};

}  // namespace

std::span<const TMetodoCatalogo> MetodosPessoas() { return kMetodos; }

}  // namespace tessarine
