#pragma once
// The generation model of one table: a configuration record per column (TCampoConfig)
// and the table model that owns them (TTabelaFake), saved and loaded as a template file
// (".sqltpl").
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tessarine {

// How the values of one column are produced.
// The largest Precisao and Escala a record takes (no engine has more digits).
constexpr int32_t kPrecisaoMaxima = 1000;

class TCampoConfig {
public:
    explicit TCampoConfig(std::string ANome = {});

    std::string Nome;                   // column name; exact, case-sensitive key
    std::string Categoria;              // display name of the category; empty for none
    std::string Metodo;                 // display name of the method; empty for none
    std::string ValorPadrao;            // fixed value
    bool IsAutoIncrement = false;
    int32_t AutoIncrementStart = 1;
    std::string TipoCampo = "VARCHAR";  // database type name as the metadata gave it
    std::string ReferenciaSQL;          // query yielding candidate values
    std::string ReferenciaTabela;
    std::string ReferenciaCampo;
    bool RemoverAcentos = false;
    int32_t Charcase = 0;               // 0 unchanged, 1 upper case, above 1 lower case
    std::string Listagem;               // comma-separated candidate values
    int32_t MetodoID = 0;               // 1-based method number; 0 for none
    int32_t CategoriaID = 0;            // 1-based category number; 0 for none
    // Share (0..100) of the values of a document method with check digits that are made
    // to fail their check on purpose (AceitaPercentualInvalidos in core/catalog/Invalidos.h
    // tells which methods take it); 0, the default, changes nothing. An optional member of
    // the field object, written only when above 0.
    int32_t PercentualInvalidos = 0;

    // Options beyond the template's members. Each is written to a file only when it
    // differs from its default, and a file without it reads as the default, so records
    // that do not use them keep their exact bytes and behaviour.
    double PercentualNulos = 0;         // 0..100: the share of rows that get NULL instead of a value
    bool Unico = false;                 // distinct values within a run and against the table's rows
    int32_t TamanhoMaximo = 0;          // texts cut to this many characters; 0: no limit
    int32_t Precisao = 0;               // decimals: total digits the column holds; 0: no limit
    int32_t Escala = 0;                 // decimals: digits after the point (with Precisao)
    std::optional<int64_t> ValorMinimo; // integers: brought into [ValorMinimo, ValorMaximo]
    std::optional<int64_t> ValorMaximo;
    bool SomenteDigitos = false;        // only the digits of the value ("123.456.789-09" -> "12345678909")
    std::string NaoAntesDe;             // dates: never before the value of this column in the same row
    std::string AbaixoDe;               // numbers: below the value of this column in the same row (a part
                                        // of a total: a discount, a fee, a freight below the row's total)

    // Whether any of the options above differs from its default.
    bool TemOpcoesDeValor() const;

    // Whether the record takes part in script generation. Set through SetConfigurado
    // only: asking for true gives true only when some source or option is chosen.
    bool Configurado() const { return FConfigurado; }
    void SetConfigurado(bool Value);

    // Computed on every read: CategoriaID > 0 and MetodoID > 0.
    bool UsarMetodo() const { return CategoriaID > 0 && MetodoID > 0; }
    bool GetUsarMetodo() const { return UsarMetodo(); }

    // Clears the user's choices; AutoIncrementStart and PercentualInvalidos become 0. Nome,
    // TipoCampo and Configurado stay as they are, and so do the column's limits (Unico,
    // TamanhoMaximo, Precisao, Escala, ValorMinimo, ValorMaximo), which describe the column itself.
    void Limpar();

    // The record as a template field object, members in file order.
    nlohmann::ordered_json ToJSONObject() const;
    // Fills the record from a template field object. Throws std::runtime_error at the
    // first required member that is missing ("Value 'X' not found") or of the wrong
    // type, or at an optional member with a wrong value (PercentualInvalidos must be an
    // integer from 0 to 100); the members read before it are already stored. Optional
    // members that are absent take their defaults.
    void FromJSONObject(const nlohmann::json& JSONObj);

private:
    bool FConfigurado = false;
};

// The model of one table: its column records in order, plus three values that a
// template carries through unchanged.
class TTabelaFake {
public:
    TTabelaFake();
    ~TTabelaFake();
    TTabelaFake(const TTabelaFake&) = delete;
    TTabelaFake& operator=(const TTabelaFake&) = delete;

    std::vector<std::unique_ptr<TCampoConfig>> Campos;  // owned; pointers stay valid
    std::string Tabela;
    int32_t Operacao = 0;
    std::string QtdRegistros;
    // Coherent rows: within one row, the address, person, company and document methods
    // describe one real place, one person and one company (core/generators/ContextoRegistro.h).
    // Off by default; an optional top-level member of the template ("RegistrosCoerentes":
    // true), written only when on, so a template without it reads and generates as before.
    bool RegistrosCoerentes = false;

    // Appends a record with an empty name and returns it.
    TCampoConfig* AdicionarCampo();
    // The first record whose Nome equals ANome exactly, or nullptr.
    TCampoConfig* GetCampo(std::string_view ANome) const;

    // Writes the template file (replacing an existing one). File errors propagate as
    // std::runtime_error.
    void SalvarTemplate(const std::string& NomeArquivo) const;
    // Reads a template file into the model. Every failure is thrown as
    // std::runtime_error("Erro ao carregar template: " + reason); what was read before
    // the failure stays in the model.
    void CarregarTemplate(const std::string& NomeArquivo);

    // The template as UTF-8 text: compact JSON followed by CR LF.
    std::string TextoTemplate() const;
    // The template's bytes as SalvarTemplate writes them.
    std::string BytesTemplate() const;
    // CarregarTemplate from the bytes of a file already read.
    void CarregarTemplateDeBytes(std::string_view bytes);
};

// Compact JSON text of a value: no whitespace, members in their stored order, integers
// as plain decimals, strings with only " \ / and \b \t \n \f \r escaped (the solidus as
// "\/"), every other character written as it is.
std::string EscreverJSONCompacto(const nlohmann::ordered_json& valor);

// EscreverJSONCompacto writes control characters other than \b \t \n \f \r inside
// strings as they are; a JSON reader wants them escaped. Rewrites them as \u00XX, so
// that every text the writer produces parses.
void EscaparControlesEmTextosJSON(std::string& texto);

}  // namespace tessarine
