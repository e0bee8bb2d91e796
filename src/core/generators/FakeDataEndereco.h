#pragma once
#include "core/generators/FakeDataBase.h"

namespace tessarine {

// Brazilian postal addresses: streets, numbers, complements, neighbourhoods, cities,
// states, postal codes (CEP), a one-line address and a country. The parts of one
// complete address are drawn independently of each other.
class TFakeDataEndereco : public TFakeDataCategoria<TFakeDataEndereco> {
public:
    // Street type and street name ("Avenida Sete de Setembro").
    static std::string Logradouro();
    // House number 1..9999.
    static std::string Numero();
    // "Apto N", "Sala N", "Bloco L", "Casa N", "Loja N" or the empty text.
    static std::string Complemento();
    // The complement of a row's address, never empty: "Apto 304", "Bloco B, apto 1102",
    // "Casa 2", "Sala 12", "Loja 5" or "Fundos".
    static std::string ComplementoDeRegistro();
    // Neighbourhood stem and a surname ("Jardim Oliveira").
    static std::string Bairro();
    static std::string Cidade();
    static std::string UF();
    // 8 digits; formatted as "NNNNN-NNN".
    static std::string CEP(bool Formatado);
    // "street, number[, complement] - neighbourhood, city - UF, CEP NNNNN-NNN".
    static std::string EnderecoCompleto();
    // "Brasil" 73 times in 100 on average, another South American country otherwise.
    static std::string Pais();

    inline static TStringList FLogradouros;
    inline static TStringList FCidades;
    inline static TStringList FBairros;
    inline static TStringList FUFs;
    inline static TStringList FSobrenomes;

private:
    friend class TFakeDataCategoria<TFakeDataEndereco>;
    TFakeDataEndereco();
    ~TFakeDataEndereco();
};

}  // namespace tessarine
