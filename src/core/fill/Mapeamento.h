#pragma once
// Column records inferred from a schema: every column gets the configuration record the
// templates use (so the table editor opens and changes it), chosen by the column's role
// in the keys, then by its name, then by its type.
#include <string>
#include <string_view>

#include "core/fill/Esquema.h"
#include "core/model/DataFakeModel.h"
#include "core/sql/Dialeto.h"

namespace tessarine {

enum class TFamiliaColuna { Texto, Inteiro, Decimal, Data, DataHora, Hora, Booleano, Outro };

// The family of a column's normalised type name (TEXT and CHAR are texts, MONEY a
// decimal, YEAR an integer, TIMESTAMP a date-time, ...).
TFamiliaColuna FamiliaDaColuna(const TColunaEsquema& coluna);

// Configures `campo` for a column by name and type alone (no key role): the first name
// rule that suits the column's family, else a source for the family; then the column's
// limits (AplicarLimitesDaColuna). Names are matched as words (PalavrasDoNome), in
// Portuguese and English, anywhere in the name ("cpf_cliente", "clienteCpf"), glued
// names split into known words ("datacadastro"); after a prefix of Brazilian schemas
// ("nm_", "dt_", "vl_", "nr_", "cd_", "qt_", "fl_", "sg_", "tp_") the rest of the name
// decides and the prefix is the fallback. The column's own words, then the table's name,
// give context to generic names ("nome" in "produtos" is a product, "nome_cliente" a
// person's). Closed sets whose longest value does not fit the column become a list of
// the values that fit whole.
// Types whose values take a form of their own (enums, arrays, JSON, ranges, ...: see
// core/fill/TiposEspeciais.h) get their type's source before any name rule.
// Sets Nome, TipoCampo and Configurado; a column nothing suits (a composite type)
// stays unconfigured.
void MapearColuna(const TTabelaEsquema& tabela, const TColunaEsquema& coluna, TCampoConfig& campo);

// Whether the column alone is the table's primary key or one of its unique keys: its
// values must all differ (a record of it is Unico).
bool ColunaDeChaveUnica(const TTabelaEsquema& tabela, const std::string& coluna);

// Replaces the records of `modelo` with one per column of the table, in column order:
//  - foreign-key columns reference the parent's key (ReferenciaSQL/Tabela/Campo, so
//    the editor can use them alone; the fill gives them parent keys of its own run too);
//  - an identity column and a primary key of numbers get a counter (the fill starts it
//    after the largest existing value, and writes an identity's values only when
//    children need them);
//  - single primary and unique keys are Unico; a text key whose name rule does not have
//    a large value space gets a counter too; a composite key without a foreign-key
//    column makes one of its columns Unico, so that the whole key is distinct;
//  - everything else by MapearColuna; date-times of an update never come before the
//    table's creation date-time (NaoAntesDe); amounts that are parts of the row's total
//    stay below it (AbaixoDe, see PapelDoValor); computed columns stay unconfigured.
// `dialeto` quotes the names of the reference queries.
void MapearTabela(const TTabelaEsquema& tabela, TTabelaFake& modelo, TDialetoSQL dialeto = TDialetoSQL::Generico);

// The source of a record in a few words: "Documentos.GerarCPF", "lista: M,F",
// "contador", "referência clientes.id", "valor padrão: x"; "" when unconfigured.
std::string DescreverFonte(const TCampoConfig& campo);

// The role of an amount in its row, read from the column's name:
//  - Parte: a part of the row's total: desconto, taxa, tarifa, frete, subtotal, juros,
//    acréscimo, multa, imposto; discount, fee, freight, shipping, tax, interest, surcharge;
//  - Total: the total itself: total, valor_total, valorTotal, vl_total, total_amount, ...;
//  - Nenhum: anything else, including rates and shares ("taxa_juros", "tax_rate",
//    "percentual_desconto"), codes ("cupom_desconto", "tax_id") and counts ("total_itens").
// MapearTabela keeps every part below its row's total (TCampoConfig::AbaixoDe) when both
// are numbers drawn as amounts.
enum class TPapelValor { Nenhum, Parte, Total };
TPapelValor PapelDoValor(std::string_view nomeColuna);

// The column's limits on a record: TamanhoMaximo (characters), Precisao/Escala
// (decimals), ValorMinimo/ValorMaximo (integers), never looser than the record's own.
void AplicarLimitesDaColuna(const TColunaEsquema& coluna, TCampoConfig& campo);

// Whether a record takes a foreign key's values from its parent (a reference source).
bool RegistroDeReferencia(const TCampoConfig& campo);

}  // namespace tessarine

namespace tessarine {

// Why a column has the source MapearTabela gave it, re-derived from the schema, for a
// report of the mapping. Starts with one of:
//  - "chave: contador (...)" / "chave: referência (...)": its role in the keys;
//  - "restrição CHECK": a list of values only a CHECK constraint names;
//  - "regra do nome \"cpf\"" (the pattern of the name that decided) or
//    "regra do nome: prefixo \"dt_\"";
//  - "tipo X": the generic source of the column's type, no name rule suiting it;
//  - "sem fonte (...)": unconfigured (a computed column, a type nothing fills).
// A source that is none of these (a record edited in a project) is "fonte do projeto".
std::string MotivoDaFonte(const TTabelaEsquema& tabela, const TColunaEsquema& coluna, const TCampoConfig& campo);

}  // namespace tessarine
