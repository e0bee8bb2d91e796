#pragma once
// The entries of a comma-separated list of values, and the random pick from it.
#include <string>
#include <string_view>
#include <vector>

namespace tessarine {

// The entries of a comma-separated list: every "," ends an entry; blanks (spaces, tabs)
// around an entry are dropped, so "Novo, Pago" is "Novo" and "Pago"; an entry starting
// (after blanks) with a double quote keeps the blanks inside its quotes, runs to the matching closing quote, may hold
// commas, loses the enclosing quotes, and a doubled quote inside stands for one (text
// after the closing quote up to the next "," is kept too); a "," at the very end adds
// a final empty entry. The empty text has no entries.
std::vector<std::string> SepararItensListagem(std::string_view CommaDelimitedList);

// A value as one entry of such a list: in double quotes, a double quote inside doubled,
// so that commas and blanks are kept.
std::string ItemDaListagem(std::string_view Valor);
// The values as one list, each an entry as ItemDaListagem writes it.
std::string ListagemDosValores(const std::vector<std::string>& Valores);

// One entry of the list at random (the generator is re-seeded from the clock first);
// the empty text when the list is empty.
std::string GetRandomItemFromList(std::string_view CommaDelimitedList);

}  // namespace tessarine
