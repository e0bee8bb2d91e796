#pragma once
// Script generation from the configuration records of one table: the commented preview
// statement and the final script of N statements.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/base/Permutacao.h"
#include "core/sql/Dialeto.h"
#include "core/sql/LinhasGeradas.h"
#include "core/sql/Literais.h"
#include "core/model/DataFakeModel.h"

namespace tessarine {

class TContextoRegistro;

// Where reference values come from: the database layer implements it.
class IFonteReferencias {
public:
    virtual ~IFonteReferencias() = default;
    // Runs the reference query and returns the first column of every row as text (an
    // empty list when there are no rows). Throws with the data layer's message on failure.
    virtual std::vector<std::string> ValoresReferencia(const std::string& sql) = 0;
    // The dialect the queries are read in, for the check that they only read.
    virtual TDialetoSQL DialetoConsultas() const { return TDialetoSQL::Generico; }
    // The values a column of a table already holds, NULLs left out, in the canonical
    // text of TTipoValor ("12.5", "2024-12-25", "1"/"0"; see ValorCanonico): what a
    // unique column must not repeat. The default knows none.
    virtual std::vector<std::string> ValoresExistentes(const std::string& tabela, const std::string& coluna) {
        (void)tabela;
        (void)coluna;
        return {};
    }
};

// What a long generation reports while it runs.
struct TAcompanhamento {
    // Receives the script text in order, in chunks; the concatenation is the script.
    std::function<void(std::string_view)> Saida;
    // Start and end texts ("Iniciando geração de ...", "Geração concluída: ...").
    std::function<void(const std::string&)> Status;
    // Called before each statement with its number (1-based) and the total;
    // TextoGerandoRegistro gives the text to show.
    std::function<void(int64_t atual, int64_t total)> Progresso;
    // When true, the script begins with CabecalhoScript of the generator's dialect (the
    // line naming the dialect and the statements pinning its literal rules), unless no
    // record is configured.
    bool Cabecalho = false;
};

std::string TextoIniciandoGeracao(int64_t total);
std::string TextoGerandoRegistro(int64_t atual, int64_t total);
std::string TextoGeracaoConcluida(int64_t total);
extern const char* const TextoNenhumCampoConfigurado;

class TGeradorSQL {
public:
    // `NomeTabela` is the table the editor was opened for. Without a connection the
    // dialect is Generico and names are written as they are; otherwise names are quoted
    // when the server needs it. `Referencias` may be null when no record uses one.
    TGeradorSQL(const TTabelaFake& Tabela, std::string NomeTabela, TDialetoSQL Dialeto = TDialetoSQL::Generico,
                IFonteReferencias* Referencias = nullptr);

    // The preview: one comment line per configured record, an empty line and one
    // statement laid out over several lines; empty when no record is included.
    // AOperacao 0 gives INSERT, any other value UPDATE.
    std::string GerarSQL(int AQtdRegistros, int AOperacao);
    // The comment lines of the last GerarSQL.
    const std::string& ComentarioSQL() const { return FComentarioSQL; }

    // The final script, streamed through Acompanhamento.Saida: two lines per INSERT, one
    // per UPDATE, each line ending in CR LF; the single line
    // "Nenhum campo configurado para gerar o SQL." when no record is configured
    // (then no status is reported). Counters restart at their start values on every run;
    // every reference query runs once per run and its rows serve every pick. Every
    // reference query is checked first: one that does not only read
    // (MotivoConsultaNaoSomenteLeitura) ends the generation with a message naming its
    // field before any query runs.
    //
    // `Primeira` numbers the first statement's row within a larger run (for parts of a
    // run): counters then start at their start value + Primeira - 1, and under a fixed
    // seed every value is drawn from (seed, table, column, row number) alone.
    void GerarSQLFinal(int64_t QtdRegistros, int AOperacao, const TAcompanhamento& Acompanhamento,
                       int64_t Primeira = 1);
    // The final script as one text.
    std::string GerarSQLFinalTexto(int64_t QtdRegistros, int AOperacao);

    // --- rows as typed values (direct loading, CSV, JSON Lines) ----------------------
    // Runs the reference queries and fixes the columns; afterwards Destino and
    // LinhaTipada may be called for any row number. The values of a row are the ones the
    // final script writes for the same row number.
    void Preparar();
    // The configured columns by their own (unquoted) names and type names.
    TDestinoCarga Destino() const;
    // The values of row `linha` (from 1), one per configured column.
    void LinhaTipada(int64_t linha, std::vector<TValorGerado>& valores);

    // Records with value options (TCampoConfig::TemOpcoesDeValor) go through the typed
    // path in every output: PercentualNulos (a draw of its own per row, so the values of
    // the other rows stay the same), SomenteDigitos, TamanhoMaximo, Precisao/Escala,
    // ValorMinimo/ValorMaximo, NaoAntesDe and AbaixoDe fit the value (a number at or
    // above its AbaixoDe column's value in the row becomes a share of that value, drawn
    // from its own sequence, in its own scale); Unico draws again (with
    // the seed: from (seed, table, column, row, attempt)) until the value differs, as
    // ChaveUnica compares, from every value of the run and from the column's existing
    // values (IFonteReferencias::ValoresExistentes, read in Preparar). A unique column's
    // value then depends on the rows before it: rows are generated in order, or fixed
    // beforehand by PrepararUnicos. When no new value comes out of many attempts, the
    // source's value space is too small: std::runtime_error naming the column. An e-mail
    // address (a text with one "@") that keeps repeating gets digits before its "@"
    // after TentativasAntesDaVariante attempts: such addresses are many, other values
    // (a unique UF) are not stretched.

    // Fixes the values of the unique columns for rows Primeira..Ultima (after Preparar),
    // so that a too small value space fails here, before any row is written; the rows'
    // values then come from what was fixed. Memory: one value per unique column and row.
    // `progresso` (rows fixed, rows to fix) is called every few thousand rows; false
    // stops with nothing fixed and returns false.
    bool PrepararUnicos(int64_t Primeira, int64_t Ultima,
                        const std::function<bool(int64_t feitas, int64_t total)>& progresso = {});
    // Unique columns whose values can be told apart by the row number alone are built
    // from it instead (after Preparar, before PrepararUnicos, which then leaves them):
    // a CPF's first eight digits (its ninth, the fiscal region, stays as drawn) or a
    // CNPJ's root are a keyed permutation of the row number over their space, with the
    // check digits computed; an e-mail address or a login keeps the
    // drawn value and gets a fixed-width number, a keyed permutation of the row number,
    // before its "@" (a login: at its end), so two rows never meet. No memory, no retries,
    // any row computable on its own. A value the table already has moves the row to the
    // next stretch of the permutation. `TotalLinhas`: the rows of the whole run (the same
    // for every part of it). Returns how many columns are built.
    size_t UnicosPorConstrucao(int64_t TotalLinhas);
    // How many attempts a unique column makes for one row before giving up.
    static constexpr int TentativasUnico = 1000;
    static constexpr int TentativasAntesDaVariante = 10;

private:
    struct Coluna {
        const TCampoConfig* Campo;
        std::string Nome;  // as written in the statement
        const std::vector<std::string>* Referencia = nullptr;
        std::vector<std::string> Itens;  // the entries of its list, read once
        uint64_t Chave = 0;  // the column's key for per-value seeding
        TClasseTipo Tipo;    // the type's family, worked out once
        bool Tipada = false;  // has value options: the typed path
        bool Texto = false;   // a text type: the value is the text itself
        int NaoAntesDe = -1;  // index of the column it never comes before
        int AbaixoDe = -1;    // index of the column it stays below
        bool Referenciada = false;  // another column's NaoAntesDe or AbaixoDe: its typed value is needed
        std::unordered_set<std::string> Existentes;  // unique: keys of the table's rows
        std::unordered_set<std::string> Vistos;      // unique: keys of this run
        std::vector<TValorGerado> Fixados;           // PrepararUnicos
        int64_t PrimeiraFixada = 0;
        bool Invalidavel = false;  // PercentualInvalidos > 0 on a method with check digits
        // A plain column with a fixed value (ValorPadrao): its value, typed value and
        // literal are worked out once per run.
        bool Fixo = false;
        mutable bool LiteralFixoPronto = false;
        mutable std::string LiteralFixo;
        bool TipadoFixoPronto = false;
        TValorGerado TipadoFixo;
        // UnicosPorConstrucao: 1 CPF, 2 CNPJ, 3 a number before the "@" or at the end.
        int Construcao = 0;
        int64_t TotalConstrucao = 0;
        int LarguraSufixo = 0;
        TPermutacao Permutacao;
    };
    TValorGerado ValorConstruido(size_t i, int64_t linha);

    void PrepararExecucao();
    // An UPDATE finds its row by the first record's value: that column takes the values the
    // table has, so its unique values are checked within the run only.
    void PrepararAtualizacao();
    // The column's value before any type or option is applied, written into `valor`.
    void ValorBruto(const Coluna& c, int64_t linha, uint64_t chave, std::string& valor);
    // Computes every column of row `linha` into FBrutos (plain records) and FValores
    // (records with value options), once per row.
    void CalcularLinha(int64_t linha);
    void Calcular(size_t i, int64_t linha);
    TValorGerado ValorTipado(size_t i, int64_t linha);
    TValorGerado Ajustar(const Coluna& col, std::string bruto, int64_t linha);
    void ManterAbaixo(const Coluna& col, TValorGerado& v, int64_t linha) const;
    TValorGerado TipadoDeBruto(const Coluna& col, const std::string& bruto) const;
    void TipadoDeBrutoEm(const Coluna& col, const std::string& bruto, TValorGerado& v) const;
    // The SQL literal of column i of the row last computed, appended to `saida`.
    void AcrescentarLiteral(std::string& saida, size_t i) const;
    std::string Literal(size_t i) const;
    std::string LiteralPlano(size_t i) const;  // of a column without value options

    const TTabelaFake& FTabela;
    std::string FNomeOriginal;  // as given (declared first: the next one may take it over)
    std::string FNomeTabela;    // as written in the statement
    TDialetoSQL FDialeto;
    IFonteReferencias* FReferencias;
    std::string FComentarioSQL;
    std::vector<Coluna> FColunas;  // included records, in list order
    std::unordered_map<std::string, std::vector<std::string>> FCacheReferencias;
    int64_t FLinhaCalculada = -1;
    std::vector<std::string> FBrutos;
    std::vector<TValorGerado> FValores;
    std::vector<uint8_t> FEstado;  // 0 to do, 1 in progress, 2 done
    // The row's shared place, person and company when the table asks for coherent rows.
    std::shared_ptr<TContextoRegistro> FContexto;
};

}  // namespace tessarine
