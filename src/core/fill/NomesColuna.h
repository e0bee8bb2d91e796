#pragma once
// Table and column names as words, so that "dt_nascimento", "DataNascimento" and
// "data-de-nascimento" read alike.
#include <string>
#include <string_view>
#include <vector>

namespace tessarine {

// The words of a name: accents folded, lower case, split at "_", "-", ".", blanks, at
// the change from letters to digits and at camelCase humps ("clienteCPF" -> cliente,
// cpf; "HTMLParser" -> html, parser). Common abbreviations become the word they stand
// for (dt -> data, qtd -> quantidade, tel -> telefone, ...), "e" followed by "mail"
// becomes "email", connecting words (de, da, do, of) are dropped, and Portuguese and
// English plurals become singular (observacoes -> observacao, produtos -> produto).
std::vector<std::string> PalavrasDoNome(std::string_view nome);

// Whether `padrao` (words) occurs in `palavras` as a contiguous run.
bool ContemSequencia(const std::vector<std::string>& palavras, const std::vector<std::string>& padrao);

}  // namespace tessarine
