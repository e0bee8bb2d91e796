#pragma once
// Values invalid on purpose (TCampoConfig::PercentualInvalidos): the document methods with
// check digits, how one of their values is made to fail its check while keeping its shape,
// and the check itself.
#include <string>
#include <string_view>

namespace tessarine {

// Whether the method's values carry check digits that PercentualInvalidos can break: CPF,
// CNPJ (numeric and alphanumeric), CNH, PIS, voter's card, RENAVAM, boleto bar code and
// digitable line, state registration by UF, and the card numbers.
bool AceitaPercentualInvalidos(int CategoriaID, int MetodoID);
bool AceitaPercentualInvalidos(std::string_view Categoria, std::string_view Metodo);

// Replaces the check digit of a value of the method by another digit drawn with Random, so
// that the value fails its check and keeps its length and separators. Values of other
// methods, and values without that digit, stay as they are.
void InvalidarDigitoVerificador(int CategoriaID, int MetodoID, std::string& valor);

// Whether a value of the method passes its check digits (false for a method without them).
// `UF` is needed by the state registration only.
bool DigitosVerificadoresValidos(int CategoriaID, int MetodoID, std::string_view valor, std::string_view UF = {});

}  // namespace tessarine
