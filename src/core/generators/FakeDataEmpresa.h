#pragma once
#include "core/generators/FakeDataBase.h"

namespace tessarine {

// Company data: legal and trade names, commercial documents, card numbers, bank
// accounts, activity codes, registrations, departments, job titles, PIX keys,
// employee numbers and web addresses.
class TFakeDataEmpresa : public TFakeDataCategoria<TFakeDataEmpresa> {
public:
    // "<prefix> <surname> <suffix> LTDA".
    static std::string RazaoSocial();
    // The legal name with every " LTDA" removed (letter case ignored).
    static std::string NomeFantasia(std::string_view RazaoSocial);
    // Trade name of a fresh legal name.
    static std::string Nome();
    static std::string NomeEmpresa();
    // "NF-4711", "DUP-7", ...
    static std::string Documento();
    // Card number passing the Luhn test; brand by the first letter of Bandeira
    // (V, M, A, D; empty picks one; anything else is treated as Visa).
    static std::string CartaoCredito(std::string_view Bandeira);
    // Bank, branch and account with their check characters.
    static std::string ContaBancaria(std::string_view Banco, bool Formatado);
    // Activity code, formatted "NNNN-N/NN".
    static std::string CNAE(bool Formatado);
    // 9 digits; UF does not change the result.
    static std::string InscricaoEstadual(std::string_view UF);
    // 8 digits and a mod-11 check digit; Municipio does not change the result.
    static std::string InscricaoMunicipal(std::string_view Municipio);
    static std::string Departamento();
    static std::string Cargo();
    // PIX key of the given type: "cpf", "cnpj", "email", "telefone" or "aleatoria"
    // (any letter case); empty or exactly "aleatoria" picks one of the first four.
    static std::string ChavePIX(std::string_view TipoChave);
    // 9 digits.
    static std::string Matricula();
    static std::string Setor();
    // "www." + an ASCII host name made from a fresh trade name + a domain ending.
    static std::string Website();
    // The host name Website makes of a trade name: lower case, accents folded, only a-z,
    // 0-9 and "-" kept.
    static std::string Host(std::string_view NomeFantasia);
    // One of the domain endings Website draws (".com.br", ".net", ...).
    static std::string_view FinalDominio();

    inline static TStringList FSobrenomes;

private:
    friend class TFakeDataCategoria<TFakeDataEmpresa>;
    TFakeDataEmpresa();
    ~TFakeDataEmpresa();
};

}  // namespace tessarine
