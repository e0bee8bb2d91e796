#pragma once
// Table and column names as words, so that "dt_nascimento", "DataNascimento" and
// "data-de-nascimento" read alike.
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tessarine {

// Words a glued word may be made of ("datacadastro", "nomecliente": what a server keeps of
// dataCadastro and nomeCliente created without quotes), as PalavrasDoNome gives them.
using TVocabulario = std::set<std::string, std::less<>>;

// The words of a name: accents folded, lower case, split at "_", "-", ".", blanks, at
// the change from letters to digits and at camelCase humps ("clienteCPF" -> cliente,
// cpf; "HTMLParser" -> html, parser). Common abbreviations become the word they stand
// for (dt -> data, qtd -> quantidade, tel -> telefone, ...), "e" followed by "mail"
// becomes "email", connecting words (de, da, do, of) are dropped, and Portuguese and
// English plurals become singular (observacoes -> observacao, produtos -> produto).
//
// With a vocabulary, a part that is not itself a word of it and is made, whole, of its
// words is split into them: "datacadastro" -> data, cadastro; "dtnasc" -> data,
// nascimento (an abbreviation only in front); "vlrtotal" -> valor, total. Words of the
// vocabulary shorter than three letters are taken only as that leading abbreviation.
// A part that starts with words of the vocabulary, the first of them distinctive (cpf,
// cnpj, cep, email, nro, cod, dt, vl, mes, ano, uf, nome, ...), and goes on with letters
// that are none is split after them: "cpfsignatario" -> cpf, signatario; "mesreferencia"
// -> mes, referencia ("plano" and "mesa" stay whole: nothing of them is a leading word).
std::vector<std::string> PalavrasDoNome(std::string_view nome, const TVocabulario* vocabulario = nullptr);

// The name without the prefix some schemas put before every column of a table, of one to
// four letters, one to four digits and "_" ("si67_cpfresponsavel" -> "cpfresponsavel",
// "z01_nome" -> "nome"); the name itself when it has none or nothing follows it.
std::string_view SemPrefixoDeSistema(std::string_view nome);

// The parts of a name as written, before abbreviations are read and plurals made
// singular: accents folded, lower case, split as PalavrasDoNome splits them
// ("nr_cpf" -> nr, cpf; "dtCadastro" -> dt, cadastro).
std::vector<std::string> PartesDoNome(std::string_view nome, const TVocabulario* vocabulario = nullptr);

// The words of parts from PartesDoNome.
std::vector<std::string> PalavrasDasPartes(const std::vector<std::string>& partes);

// Whether `padrao` (words) occurs in `palavras` as a contiguous run.
bool ContemSequencia(const std::vector<std::string>& palavras, const std::vector<std::string>& padrao);

}  // namespace tessarine
