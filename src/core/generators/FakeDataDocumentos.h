#pragma once
#include "core/generators/FakeDataBase.h"

namespace tessarine {

// Brazilian document numbers with their check digits: CPF, CNPJ, RG, CNH, PIS, RENAVAM,
// voter's card, fiscal documents, boletos, tracking codes, passports, birth certificates.
class TFakeDataDocumentos : public TFakeDataCategoria<TFakeDataDocumentos> {
public:
    // Check digits (each character of Digits must be a decimal digit).
    static std::string DigitosModulo11(std::string_view Digits, int Peso);
    static std::string DigitosCPF(std::string_view Digits);
    static std::string DigitosCNPJ(std::string_view Digits);
    // Check digits of an alphanumeric CNPJ (the Receita Federal rule in force since July
    // 2026): the 12 characters 0-9 or A-Z are each worth their ASCII code minus 48, then
    // the modulo-11 weights of the numeric CNPJ; the digits are always numeric. A numeric
    // base gives the same digits as DigitosCNPJ.
    static std::string DigitosCNPJAlfanumerico(std::string_view Base);

    static std::string CPF(bool Formatado);
    static std::string CNPJ(bool Formatado);
    // 12 characters of 0-9 and A-Z (at least one letter) and the two check digits;
    // formatted like the CNPJ ("12.ABC.345/01DE-35").
    static std::string CNPJAlfanumerico(bool Formatado);
    static std::string RG(bool Formatado);
    static std::string CNH();
    static std::string PIS(bool Formatado);
    static std::string TituloEleitor(bool Formatado);
    static std::string RENAVAM();
    static std::string Passaporte();
    static std::string NotaFiscal(std::string_view UF);
    static std::string CodigoBarrasBoleto(std::string_view Banco);
    static std::string LinhaDigitavelBoleto(std::string_view Banco);
    static std::string CodigoRastreio();
    static std::string CertidaoNascimento();

    // The pieces behind the operations above, open so that fixed inputs can be checked.

    // RG check character over 8 digits: "0".."9" or "X".
    static char DigitoRG(std::string_view Digits);
    // PIS and RENAVAM check digit over 10 digits (weights 3, 2, 9, ..., 2).
    static char DigitoPIS(std::string_view Digits);
    // Driving licence check digits over 9 digits.
    static std::string DigitosCNH(std::string_view Digits);
    // Voter's card check digits over 8 base digits and the 2-digit state code.
    static std::string DigitosTituloEleitor(std::string_view Base, std::string_view UF);
    // Postal tracking check digit over 8 digits (UPU S10).
    static char DigitoRastreio(std::string_view Digits);
    // Boleto due-date factor: four digits, restarting at 1000 after 9999.
    static int FatorVencimento(TDateTime Vencimento);
    // The 44-digit bar code from its parts (the body is made 43 digits long before the
    // general check digit goes into position 5).
    static std::string MontarCodigoBarrasBoleto(std::string_view Banco, int Fator, int64_t Centavos,
                                                std::string_view CampoLivre);
    // The digitable line of a 44-digit bar code.
    static std::string LinhaDigitavel(std::string_view CodigoBarras);
    // Modulo-10 check digit of a digitable-line field.
    static char DigitoModulo10(std::string_view Digits);

private:
    friend class TFakeDataCategoria<TFakeDataDocumentos>;
    TFakeDataDocumentos();
    ~TFakeDataDocumentos();
};

}  // namespace tessarine
