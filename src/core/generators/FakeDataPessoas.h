#pragma once
#include "core/generators/FakeDataBase.h"

namespace tessarine {

// Personal data of Brazilian people: names, phones, e-mail, birth dates, profiles.
class TFakeDataPessoas : public TFakeDataCategoria<TFakeDataPessoas> {
public:
    static std::string Nome(bool Feminino);
    static std::string NomeCompleto(bool Feminino);
    static std::string Telefone(bool Formatado);
    static std::string Celular(bool Formatado);
    // The same numbers with a given area code.
    static std::string TelefoneComDDD(std::string_view DDD, bool Formatado);
    static std::string CelularComDDD(std::string_view DDD, bool Formatado);
    static std::string Email(std::string_view Nome);
    // "nome.sobrenome" + `Numero` + "@" + a common domain: the number (a row's) keeps the
    // addresses of people of the same name apart.
    static std::string EmailComNumero(std::string_view Nome, int64_t Numero);
    static TDateTime DataNascimento(int IdadeMinima, int IdadeMaxima);
    static std::string PerfilRedeSocial(std::string_view Nome, std::string_view RedeSocial);
    static std::string EstadoCivil();
    static std::string Profissao();
    static std::string Escolaridade();

    // Lower-case accent folding (DobrarLetrasPortugues) for Email, NomeUsuario and hosts:
    // á à â ã -> a, é ê -> e, í -> i, ó ô õ -> o, ú -> u, ç -> c; nothing else changes.
    static std::string DobrarAcentos(std::string_view s);

    inline static TStringList FNomesMasculinos;
    inline static TStringList FSobrenomes;
    inline static TStringList FNomesFemininos;

private:
    friend class TFakeDataCategoria<TFakeDataPessoas>;
    TFakeDataPessoas();
    ~TFakeDataPessoas();
};

}  // namespace tessarine
