#pragma once
// TStringList, the ordered list of texts used from the generators to the database
// layer, and the helpers that fill and free it.
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace tessarine {

// An ordered list of texts, duplicates kept in the order added.
using TStringList = std::vector<std::string>;

// Fills a list from a constant word table, replacing what it held.
template <size_t N>
void Preencher(TStringList& list, const std::string_view (&table)[N]) {
    list.assign(std::begin(table), std::end(table));
}

// Frees lists (their memory too) in the order given.
template <class... Lists>
void Liberar(Lists&... lists) {
    (TStringList().swap(lists), ...);
}

}  // namespace tessarine
