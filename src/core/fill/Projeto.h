#pragma once
// The project of a whole-database fill (".tessproj"): the tables, how many rows each
// gets, the field records of each (the templates' records), and an optional seed.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fill/Esquema.h"
#include "core/model/DataFakeModel.h"
#include "core/sql/Dialeto.h"

namespace tessarine {

struct TTabelaProjeto {
    std::string Nome;
    // How many rows: Quantidade when PorLinhaDe is empty (nullopt: the run's default);
    // otherwise Minimo..Maximo rows for every row of the table PorLinhaDe (the parent
    // the table's foreign key points to: "1-5 itens por pedido").
    std::optional<int64_t> Quantidade;
    std::string PorLinhaDe;
    int64_t Minimo = 0;
    int64_t Maximo = 0;
    TTabelaFake Modelo;  // the records, one per column (Modelo.Tabela = Nome)

    // "1000", "1-5 por pedidos", "" (the run's default).
    std::string TextoQuantidade() const;
};

class TProjetoPreenchimento {
public:
    static constexpr int VersaoAtual = 1;

    std::optional<uint64_t> Semente;
    // Rows of each table whose count the project leaves open ("LinhasPorTabela"); nullopt:
    // whoever runs the fill decides (the desktop's field, the command line's -n).
    std::optional<int64_t> LinhasPorTabela;
    std::vector<std::unique_ptr<TTabelaProjeto>> Tabelas;  // owned; pointers stay valid

    TTabelaProjeto* Tabela(std::string_view nome) const;
    TTabelaProjeto* AdicionarTabela(const std::string& nome);

    // The project as JSON text: the format's name, its version, the seed and the default
    // row count when there are, and one entry per table with its row count and its field records, one
    // record a line. Lines end in CR LF.
    std::string Texto() const;
    // The bytes to write: Texto() encoded as templates are (Windows-1252 when every
    // character fits, otherwise UTF-8 with a byte-order mark), so nothing typed is lost.
    std::string Bytes() const;
    void Salvar(const std::string& arquivo) const;
    // Replaces the whole project with the file's. Throws std::runtime_error
    // ("Erro ao carregar o projeto ARQ: motivo") and leaves the project unchanged on any
    // failure: unreadable file, not JSON, another format, a newer version, a bad row
    // count or field record.
    void Carregar(const std::string& arquivo);
    void CarregarDeBytes(std::string_view bytes, const std::string& origem = "");
};

// Reads a row count: "1000", "1-5" (per row of the parent). Throws std::runtime_error
// with a Portuguese message for anything else.
void LerQuantidade(std::string_view texto, TTabelaProjeto& t);

// The project the schema suggests: every listed table (all when empty) with its records
// inferred by MapearTabela, `linhas` rows each (nullopt: the run's default).
TProjetoPreenchimento InferirProjeto(const TEsquema& esquema, const std::vector<std::string>& tabelas,
                                     std::optional<int64_t> linhas, TDialetoSQL dialeto);

// The schema with the references the project sets by hand as foreign keys: a column whose
// record takes its values from another table's column (ReferenciaTabela.ReferenciaCampo,
// chosen in the editor or written in the file) where the schema declares no key on it.
// Such a key orders the tables and takes its values from the parent's rows, of the run
// or already there, like a declared one; the server does not know it
// (TChaveEstrangeira::PorNome). A key the schema only read from a column's name gives way
// to the project's reference when they differ. Columns of one table that reference all
// the columns of another's composite primary key make one key. References to a table or
// column the schema does not have are left to the record's query.
TEsquema EsquemaComReferenciasDoProjeto(const TEsquema& esquema, const TProjetoPreenchimento& projeto);

// The project's tables in the order the fill writes them (OrdenarTabelas over the schema
// with the project's references, keys that the server of `dialeto` checks only at the end
// breaking cycles as in the fill); in their own order when no order exists (a cycle of
// keys that do not accept NULL, which the fill itself then refuses).
void OrdenarTabelasDoProjeto(TProjetoPreenchimento& projeto, const TEsquema& esquema, TDialetoSQL dialeto);

// A difference between a project and the schema it is used against.
struct TDiferencaEsquema {
    enum class TTipo { TabelaAusente, ColunaAusente, ColunaNova, TipoAlterado, PaiAusente, TabelaNova };
    TTipo Tipo;
    std::string Tabela;
    std::string Coluna;   // empty for a table
    std::string Mensagem; // Portuguese, one sentence
};

// Brings a project in line with the schema and names every change: tables the schema no
// longer has are dropped; records of columns it no longer has are dropped; columns the
// project does not know get a record inferred by the mapping; a record whose column
// changed type takes the new type (its source is kept); a range per row of a table
// the table has no foreign key to falls back to the run's default. The project's own
// choices stay as they are otherwise.
std::vector<TDiferencaEsquema> AjustarProjetoAoEsquema(TProjetoPreenchimento& projeto, const TEsquema& esquema,
                                                       TDialetoSQL dialeto);

// Adds to the project every table of the schema it lacks, with its records inferred by
// MapearTabela and the run's default row count, in the schema's order, and names each.
std::vector<TDiferencaEsquema> AcrescentarTabelasNovas(TProjetoPreenchimento& projeto, const TEsquema& esquema,
                                                       TDialetoSQL dialeto);

}  // namespace tessarine
