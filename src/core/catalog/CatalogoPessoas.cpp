#include "core/generators/FakeDataGenerator.h"
#include "core/catalog/Metodos.h"
#include "core/generators/Brasil.h"
#include "core/generators/ContextoRegistro.h"

namespace tessarine {
namespace {

// Under coherent rows (ContextoRegistroAtivo) the person methods give the row's person and
// the telephones the row's area code; otherwise each value is drawn as specified.

// A first name and one or two surnames by their census frequencies.
std::string NomeCompletoPorFrequencia(bool feminino) {
    std::string nome(SortearPrimeiroNome(feminino));
    const int sobrenomes = Random(2) + 1;
    for (int i = 0; i < sobrenomes; ++i) nome.append(" ").append(SortearSobrenome());
    return nome;
}

constexpr TMetodoCatalogo kMetodos[] = {
    {"GerarNome", [] {
         if (auto* c = ContextoRegistroAtivo()) return c->Pessoa().PrimeiroNome;
         return TFakeData::Pessoas()->Nome(false);
     }},
    {"GerarNomeCompleto", [] {
         if (auto* c = ContextoRegistroAtivo()) return c->Pessoa().NomeCompleto;
         return TFakeData::Pessoas()->NomeCompleto(false);
     }},
    {"GerarCelular", [] {
         if (auto* c = ContextoRegistroAtivo()) return TFakeData::Pessoas()->CelularComDDD(c->Lugar().DDD, true);
         return TFakeData::Pessoas()->Celular(true);
     }},
    {"GerarTelefone", [] {
         if (auto* c = ContextoRegistroAtivo()) return TFakeData::Pessoas()->TelefoneComDDD(c->Lugar().DDD, true);
         return TFakeData::Pessoas()->Telefone(true);
     }},
    {"GerarDataNascimento", [] {
         if (auto* c = ContextoRegistroAtivo()) return DateToStr(c->Pessoa().Nascimento);
         return DateToStr(TFakeData::Pessoas()->DataNascimento(18, 80));
     }},
    {"GerarProfissao", [] { return TFakeData::Pessoas()->Profissao(); }},
    {"GerarEstadoCivil", [] { return TFakeData::Pessoas()->EstadoCivil(); }},
    {"GerarEmail", [] {
         if (auto* c = ContextoRegistroAtivo()) return c->Pessoa().Email;
         const std::string nome = TFakeData::Pessoas()->Nome(false);
         return TFakeData::Pessoas()->Email(nome);
     }},
    {"GerarEscolaridade", [] { return TFakeData::Pessoas()->Escolaridade(); }},
    {"GerarPerfilRedeSocial", [] {
         if (auto* c = ContextoRegistroAtivo()) return "@" + c->Usuario();
         const std::string nome = TFakeData::Pessoas()->Nome(false);
         return TFakeData::Pessoas()->PerfilRedeSocial(nome, "instagram");
     }},
    // Appended after the specified methods.
    // "F" or "M", about half each.
    {"GerarSexo", [] {
         if (auto* c = ContextoRegistroAtivo()) return std::string(c->Pessoa().Feminino ? "F" : "M");
         return std::string(Random(2) == 0 ? "F" : "M");
     }},
    {"GerarNomeFeminino", [] {
         if (auto* c = ContextoRegistroAtivo(); c && c->Pessoa().Feminino) return c->Pessoa().PrimeiroNome;
         return std::string(SortearPrimeiroNome(true));
     }},
    {"GerarNomeCompletoFeminino", [] {
         if (auto* c = ContextoRegistroAtivo(); c && c->Pessoa().Feminino) return c->Pessoa().NomeCompleto;
         return NomeCompletoPorFrequencia(true);
     }},
};

}  // namespace

std::span<const TMetodoCatalogo> MetodosPessoas() { return kMetodos; }

}  // namespace tessarine
