#pragma once
// The shared context of one generated row when a table asks for coherent rows
// (TTabelaFake::RegistrosCoerentes): one place (a real municipality of a UF drawn by
// population, a CEP of the UF, one of its area codes, a street address), one person (sex,
// a first name of that sex, full name, e-mail (with the row's number: distinct rows, distinct
// addresses) and profile from that name, birth date, a CPF
// of the UF's fiscal region) and one company (legal and trade name, the site and e-mail
// domain made from it, CNPJ). The catalog's methods read it while it is active, so every
// column of the row describes the same place, person and company.
//
// Each part is drawn on first use. Under a fixed seed it is drawn from (seed, table, row,
// part) alone, on the side: the column that asks first does not see its own sequence
// disturbed, so a column's values never depend on which other columns exist.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/DateTime.h"
#include "core/generators/dados/DadosBrasil.h"

namespace tessarine {

struct TLugarRegistro {
    int UF = 0;  // index in dados::brasil::UFs()
    const dados::brasil::TMunicipio* Municipio = nullptr;
    std::string_view DDD;
};

struct TEnderecoRegistro {
    // The complement is never empty (a column that may be NULL gets its NULLs from its own
    // share of nulls; an empty text would be a NULL in a column that takes none).
    std::string Logradouro, Numero, Complemento, Bairro;
};

struct TPessoaRegistro {
    bool Feminino = false;
    std::string PrimeiroNome;
    std::string NomeCompleto;
    std::string Email;
    TDateTime Nascimento = 0;
    std::string CPF;  // formatted; its ninth digit is the fiscal region of the row's UF
};

struct TEmpresaRegistro {
    std::string RazaoSocial;
    std::string NomeFantasia;
    std::string Dominio;  // "silvasistemas.com.br"
    std::string Site;     // "www." + Dominio
    std::string Email;    // "contato@" + Dominio
    std::string CNPJ;
    std::string CNPJAlfanumerico;
};

class TContextoRegistro {
public:
    // `ChaveTabela`: the table's key (ChaveTexto of its name).
    explicit TContextoRegistro(uint64_t ChaveTabela);

    // The row the parts describe; moving to another row forgets the parts drawn so far.
    void IrParaLinha(int64_t linha);

    const TLugarRegistro& Lugar();
    const TEnderecoRegistro& Endereco();
    const TPessoaRegistro& Pessoa();
    const TEmpresaRegistro& Empresa();
    // The row's CEP ("NNNNN-NNN", in the UF's ranges) and the person's social-network handle
    // (without "@"), each drawn only when a column asks for it.
    const std::string& CEP();
    const std::string& Usuario();

    // "street, number[, complement] - neighbourhood, city - UF, CEP NNNNN-NNN" of the row.
    std::string EnderecoCompleto();
    const dados::brasil::TUF& UF();

private:
    template <class F>
    void Sortear(uint64_t parte, F&& sortear);

    uint64_t FChave;
    int64_t FLinha = -1;
    bool FTemLugar = false, FTemEndereco = false, FTemPessoa = false, FTemEmpresa = false, FTemCEP = false,
         FTemUsuario = false;
    std::string FCEP, FUsuario;
    std::string FNomeCurto;  // first name and last surname, for the e-mail and the handle
    TLugarRegistro FLugar;
    TEnderecoRegistro FEndereco;
    TPessoaRegistro FPessoa;
    TEmpresaRegistro FEmpresa;
};

// The context of the row being generated, or nullptr when the rows are independent.
TContextoRegistro* ContextoRegistroAtivo();

// Makes a context active on `linha` for its lifetime (none when `contexto` is null), and
// restores the previous one afterwards.
class TAtivacaoContexto {
public:
    TAtivacaoContexto(TContextoRegistro* contexto, int64_t linha);
    ~TAtivacaoContexto();
    TAtivacaoContexto(const TAtivacaoContexto&) = delete;
    TAtivacaoContexto& operator=(const TAtivacaoContexto&) = delete;

private:
    TContextoRegistro* FAnterior;
};

}  // namespace tessarine
