#pragma once
// State registrations (inscrição estadual) of the 27 UFs, each by its own official rule:
// length, fixed digits and check digits as the UF publishes them (the SINTEGRA roteiros).
#include <string>
#include <string_view>

namespace tessarine {

// A registration of the UF (abbreviation in upper case) with valid check digits, in that
// UF's usual mask when formatted, digits only otherwise. Throws std::invalid_argument for an
// unknown UF.
std::string InscricaoEstadualDaUF(std::string_view UF, bool Formatado);

// Whether the registration (digits, with or without separators) has the length, the fixed
// digits and the check digits of the UF's rule. Older formats still accepted by a UF are
// accepted too (Bahia with 8 digits, Rio Grande do Norte with 10, Tocantins with 9).
bool InscricaoEstadualValida(std::string_view UF, std::string_view Inscricao);

}  // namespace tessarine
