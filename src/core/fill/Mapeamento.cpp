#include "core/fill/Mapeamento.h"

#include <algorithm>
#include <span>
#include <sstream>
#include <vector>

#include "core/base/Texto.h"
#include "core/catalog/Catalogo.h"
#include "core/fill/NomesColuna.h"
#include "core/fill/Restricoes.h"
#include "core/fill/TiposEspeciais.h"
#include "core/generators/dados/DadosBrasil.h"
#include "core/generators/dados/DadosEmpresa.h"
#include "core/generators/dados/DadosFinancas.h"
#include "core/generators/dados/DadosGeografico.h"
#include "core/generators/dados/DadosPessoas.h"
#include "core/generators/dados/DadosProdutosEcomerce.h"
#include "core/sql/FamiliasTipo.h"
#include "core/sql/Literais.h"

namespace tessarine {
namespace {

using Palavras = std::vector<std::string>;
using F = TFamiliaColuna;

// What a name rule stands for; ConfigurarRegra turns it into a source for the family.
enum class TRegra {
    Cpf, Cnpj, CpfCnpj, Rg, Cnh, Pis, TituloEleitor, Renavam, Placa, Chassi, Passaporte,
    InscricaoEstadual, InscricaoMunicipal,
    NomeFantasia, RazaoSocial, NomeCompleto, NomeMae, PrimeiroNome, Sobrenome, Usuario, Nome,
    Email, Celular, Telefone,
    Cep, Logradouro, Complemento, Bairro, Cidade, CodigoIbge, Uf, Estado, Pais, Numero,
    Sexo, TipoPessoa, Profissao, EstadoCivil, Escolaridade, Empresa, Departamento, Cargo,
    Banco, CodigoBanco, Agencia, Conta,
    Saldo, Dinheiro, Quantidade, Desconto, Estoque, Unidade,
    Categoria, Marca, FormaPagamento, Sku, Ean,
    Descricao, Titulo, Url, Ip, Mac, Uuid, Hash, Senha, Cor, Status,
    NomeArquivo, CaminhoArquivo, TamanhoArquivo, ExtensaoArquivo, TipoMime,
    Criacao, Atualizacao, Nascimento, Data, Ativo,
    Matricula, Protocolo, Hora, Permissoes, Validade, Publicacao, Mes, Ano,
    Produto, Imagem, Tamanho, Local,
    // Only what a prefix says, when the rest of the name says nothing (kPrefixos).
    Codigo, NumeroQualquer, Tipo,
};

struct TPadrao {
    const char* Nome;  // words separated by blanks, as PalavrasDoNome gives them
    TRegra Regra;
};

// Rules in priority order for names that match several patterns of the same length;
// a longer pattern always wins over a shorter one.
constexpr TPadrao kPadroes[] = {
    {"cpf cnpj", TRegra::CpfCnpj}, {"cnpj cpf", TRegra::CpfCnpj},
    {"cgc cpf", TRegra::CpfCnpj}, {"cpf cgc", TRegra::CpfCnpj},
    {"cpf", TRegra::Cpf}, {"cnpj", TRegra::Cnpj}, {"cgc", TRegra::Cnpj},
    {"endereco ip", TRegra::Ip}, {"ip address", TRegra::Ip}, {"ip addr", TRegra::Ip}, {"documento", TRegra::CpfCnpj},
    {"rg", TRegra::Rg}, {"identidade", TRegra::Rg},
    {"cnh", TRegra::Cnh}, {"pis", TRegra::Pis}, {"pasep", TRegra::Pis}, {"nis", TRegra::Pis},
    {"titulo eleitor", TRegra::TituloEleitor}, {"titulo eleitoral", TRegra::TituloEleitor},
    {"renavam", TRegra::Renavam}, {"placa", TRegra::Placa}, {"chassi", TRegra::Chassi},
    {"passaporte", TRegra::Passaporte}, {"passport", TRegra::Passaporte},
    {"inscricao estadual", TRegra::InscricaoEstadual}, {"ie", TRegra::InscricaoEstadual},
    {"state registration", TRegra::InscricaoEstadual}, {"inscricao municipal", TRegra::InscricaoMunicipal},
    {"nome fantasia", TRegra::NomeFantasia}, {"fantasia", TRegra::NomeFantasia}, {"trade name", TRegra::NomeFantasia},
    {"razao social", TRegra::RazaoSocial}, {"legal name", TRegra::RazaoSocial},
    {"nome completo", TRegra::NomeCompleto}, {"full name", TRegra::NomeCompleto}, {"fullname", TRegra::NomeCompleto},
    {"nome mae", TRegra::NomeMae}, {"mae", TRegra::NomeMae}, {"mother name", TRegra::NomeMae},
    {"primeiro nome", TRegra::PrimeiroNome}, {"first name", TRegra::PrimeiroNome}, {"firstname", TRegra::PrimeiroNome},
    {"sobrenome", TRegra::Sobrenome}, {"ultimo nome", TRegra::Sobrenome}, {"last name", TRegra::Sobrenome},
    {"lastname", TRegra::Sobrenome}, {"surname", TRegra::Sobrenome},
    {"nome usuario", TRegra::Usuario}, {"usuario", TRegra::Usuario}, {"username", TRegra::Usuario},
    {"login", TRegra::Usuario}, {"apelido", TRegra::Usuario}, {"nickname", TRegra::Usuario},
    {"email", TRegra::Email}, {"mail", TRegra::Email},
    {"celular", TRegra::Celular}, {"mobile", TRegra::Celular}, {"whatsapp", TRegra::Celular},
    {"telefone", TRegra::Telefone}, {"phone", TRegra::Telefone}, {"telephone", TRegra::Telefone},
    {"contato", TRegra::NomeCompleto}, {"responsavel", TRegra::NomeCompleto},
    {"cep", TRegra::Cep}, {"zip", TRegra::Cep}, {"postal code", TRegra::Cep}, {"postcode", TRegra::Cep},
    // The UF of an address ("uflogradouro") before the address's other words.
    {"uf", TRegra::Uf},
    {"numero endereco", TRegra::Numero}, {"numero logradouro", TRegra::Numero},
    // The second line of an address is its complement, never the street again.
    {"address line 2", TRegra::Complemento}, {"street line 2", TRegra::Complemento},
    {"endereco linha 2", TRegra::Complemento}, {"linha 2 endereco", TRegra::Complemento},
    {"address 2", TRegra::Complemento}, {"street 2", TRegra::Complemento}, {"endereco 2", TRegra::Complemento},
    {"logradouro 2", TRegra::Complemento}, {"rua 2", TRegra::Complemento},
    {"endereco complemento", TRegra::Complemento}, {"complemento endereco", TRegra::Complemento},
    {"complemento logradouro", TRegra::Complemento}, {"address complement", TRegra::Complemento},
    {"logradouro", TRegra::Logradouro}, {"endereco", TRegra::Logradouro}, {"rua", TRegra::Logradouro},
    {"address", TRegra::Logradouro}, {"street", TRegra::Logradouro},
    {"complemento", TRegra::Complemento}, {"bairro", TRegra::Bairro}, {"district", TRegra::Bairro},
    {"neighborhood", TRegra::Bairro},
    {"codigo ibge", TRegra::CodigoIbge}, {"codigo municipio", TRegra::CodigoIbge},
    {"municipio ibge", TRegra::CodigoIbge}, {"ibge", TRegra::CodigoIbge},
    {"cidade", TRegra::Cidade}, {"municipio", TRegra::Cidade}, {"city", TRegra::Cidade},
    {"sigla uf", TRegra::Uf}, {"sigla estado", TRegra::Uf},
    {"estado civil", TRegra::EstadoCivil}, {"estado", TRegra::Estado}, {"state", TRegra::Estado},
    {"pais", TRegra::Pais}, {"country", TRegra::Pais},
    {"numero", TRegra::Numero}, {"number", TRegra::Numero},
    {"tipo pessoa", TRegra::TipoPessoa},
    {"sexo", TRegra::Sexo}, {"genero", TRegra::Sexo}, {"gender", TRegra::Sexo}, {"sex", TRegra::Sexo},
    {"profissao", TRegra::Profissao}, {"ocupacao", TRegra::Profissao}, {"occupation", TRegra::Profissao},
    {"marital status", TRegra::EstadoCivil}, {"escolaridade", TRegra::Escolaridade},
    {"empresa", TRegra::Empresa}, {"company", TRegra::Empresa},
    {"departamento", TRegra::Departamento}, {"department", TRegra::Departamento},
    {"cargo", TRegra::Cargo}, {"job title", TRegra::Cargo},
    {"codigo banco", TRegra::CodigoBanco}, {"numero banco", TRegra::CodigoBanco},
    {"banco", TRegra::Banco}, {"bank", TRegra::Banco}, {"agencia", TRegra::Agencia},
    {"numero conta", TRegra::Conta}, {"conta corrente", TRegra::Conta}, {"conta bancaria", TRegra::Conta},
    {"account number", TRegra::Conta}, {"conta", TRegra::Conta},
    {"saldo", TRegra::Saldo}, {"balance", TRegra::Saldo},
    {"forma pagamento", TRegra::FormaPagamento}, {"metodo pagamento", TRegra::FormaPagamento},
    {"meio pagamento", TRegra::FormaPagamento}, {"payment method", TRegra::FormaPagamento},
    {"tipo pagamento", TRegra::FormaPagamento}, {"modo pagamento", TRegra::FormaPagamento},
    {"preco", TRegra::Dinheiro}, {"valor", TRegra::Dinheiro}, {"price", TRegra::Dinheiro},
    {"total", TRegra::Dinheiro}, {"amount", TRegra::Dinheiro}, {"salario", TRegra::Dinheiro},
    {"salary", TRegra::Dinheiro}, {"custo", TRegra::Dinheiro}, {"cost", TRegra::Dinheiro},
    {"orcamento", TRegra::Dinheiro}, {"budget", TRegra::Dinheiro}, {"subtotal", TRegra::Dinheiro},
    {"frete", TRegra::Dinheiro},
    {"quantidade estoque", TRegra::Estoque}, {"saldo estoque", TRegra::Estoque},
    {"quantidade", TRegra::Quantidade}, {"quantity", TRegra::Quantidade},
    {"desconto", TRegra::Desconto}, {"discount", TRegra::Desconto},
    {"estoque", TRegra::Estoque}, {"stock", TRegra::Estoque},
    {"unidade medida", TRegra::Unidade}, {"unit measure", TRegra::Unidade}, {"unidade", TRegra::Unidade},
    {"unit", TRegra::Unidade},
    {"categoria", TRegra::Categoria}, {"category", TRegra::Categoria},
    {"marca", TRegra::Marca}, {"brand", TRegra::Marca},
    {"sku", TRegra::Sku}, {"ean", TRegra::Ean}, {"gtin", TRegra::Ean}, {"codigo barra", TRegra::Ean},
    {"barcode", TRegra::Ean},
    {"descricao", TRegra::Descricao}, {"observacao", TRegra::Descricao}, {"description", TRegra::Descricao},
    {"note", TRegra::Descricao}, {"comentario", TRegra::Descricao}, {"comment", TRegra::Descricao},
    {"detalhe", TRegra::Descricao}, {"resumo", TRegra::Descricao},
    {"titulo", TRegra::Titulo}, {"title", TRegra::Titulo}, {"assunto", TRegra::Titulo}, {"subject", TRegra::Titulo},
    {"url", TRegra::Url}, {"site", TRegra::Url}, {"website", TRegra::Url}, {"homepage", TRegra::Url},
    {"ip", TRegra::Ip}, {"mac", TRegra::Mac}, {"uuid", TRegra::Uuid}, {"guid", TRegra::Uuid},
    {"hash", TRegra::Hash}, {"token", TRegra::Hash},
    {"senha", TRegra::Senha}, {"password", TRegra::Senha},
    {"cor", TRegra::Cor}, {"color", TRegra::Cor}, {"colour", TRegra::Cor},
    {"status", TRegra::Status}, {"situacao", TRegra::Status},
    {"nome arquivo", TRegra::NomeArquivo}, {"file name", TRegra::NomeArquivo}, {"filename", TRegra::NomeArquivo},
    {"caminho arquivo", TRegra::CaminhoArquivo}, {"file path", TRegra::CaminhoArquivo},
    {"tamanho arquivo", TRegra::TamanhoArquivo}, {"file size", TRegra::TamanhoArquivo},
    {"filesize", TRegra::TamanhoArquivo}, {"extensao arquivo", TRegra::ExtensaoArquivo},
    {"tipo mime", TRegra::TipoMime}, {"mime type", TRegra::TipoMime}, {"content type", TRegra::TipoMime},
    {"mimetype", TRegra::TipoMime}, {"extensao", TRegra::ExtensaoArquivo},
    {"arquivo", TRegra::NomeArquivo}, {"anexo", TRegra::NomeArquivo}, {"caminho", TRegra::CaminhoArquivo},
    {"path", TRegra::CaminhoArquivo},
    {"created at", TRegra::Criacao}, {"criado em", TRegra::Criacao}, {"data cadastro", TRegra::Criacao},
    {"cadastrado em", TRegra::Criacao}, {"data criacao", TRegra::Criacao}, {"data inclusao", TRegra::Criacao},
    {"inserted at", TRegra::Criacao}, {"creation date", TRegra::Criacao}, {"created", TRegra::Criacao},
    {"criado", TRegra::Criacao}, {"cadastro", TRegra::Criacao},
    {"updated at", TRegra::Atualizacao}, {"atualizado em", TRegra::Atualizacao},
    {"data atualizacao", TRegra::Atualizacao}, {"modificado em", TRegra::Atualizacao},
    {"alterado em", TRegra::Atualizacao}, {"data alteracao", TRegra::Atualizacao},
    {"data modificacao", TRegra::Atualizacao}, {"modified at", TRegra::Atualizacao},
    {"last modified", TRegra::Atualizacao}, {"updated", TRegra::Atualizacao}, {"atualizado", TRegra::Atualizacao},
    {"data nascimento", TRegra::Nascimento}, {"nascimento", TRegra::Nascimento}, {"birth date", TRegra::Nascimento},
    {"birthdate", TRegra::Nascimento}, {"birthday", TRegra::Nascimento}, {"date birth", TRegra::Nascimento},
    {"ativo", TRegra::Ativo}, {"active", TRegra::Ativo}, {"flag", TRegra::Ativo}, {"habilitado", TRegra::Ativo},
    {"enabled", TRegra::Ativo}, {"inativo", TRegra::Ativo}, {"excluido", TRegra::Ativo},
    {"deleted", TRegra::Ativo}, {"bloqueado", TRegra::Ativo}, {"indicador", TRegra::Ativo},
    {"matricula", TRegra::Matricula}, {"registration number", TRegra::Matricula},
    {"protocolo", TRegra::Protocolo}, {"processo", TRegra::Protocolo}, {"numero processo", TRegra::Protocolo},
    {"hora", TRegra::Hora}, {"horario", TRegra::Hora}, {"hour", TRegra::Hora},
    {"permissao", TRegra::Permissoes}, {"permission", TRegra::Permissoes},
    {"validade", TRegra::Validade}, {"data validade", TRegra::Validade}, {"expira em", TRegra::Validade},
    {"expire at", TRegra::Validade}, {"expires at", TRegra::Validade}, {"expiration", TRegra::Validade},
    {"data publicacao", TRegra::Publicacao}, {"publicado em", TRegra::Publicacao}, {"published at", TRegra::Publicacao},
    {"mes", TRegra::Mes}, {"month", TRegra::Mes},
    {"ano", TRegra::Ano}, {"exercicio", TRegra::Ano}, {"year", TRegra::Ano},
    {"defeito", TRegra::Descricao}, {"laudo", TRegra::Descricao}, {"solucao", TRegra::Descricao},
    {"anotacao", TRegra::Descricao}, {"objeto", TRegra::Descricao}, {"garantia", TRegra::Descricao},
    {"link", TRegra::Url}, {"file", TRegra::NomeArquivo},
    {"fornecedor", TRegra::Empresa}, {"contratado", TRegra::Empresa}, {"supplier", TRegra::Empresa},
    {"origem", TRegra::Cidade}, {"destino", TRegra::Cidade},
    {"lotacao", TRegra::Departamento}, {"local trabalho", TRegra::Departamento}, {"setor", TRegra::Departamento},
    {"admissao", TRegra::Data}, {"demissao", TRegra::Data}, {"rescisao", TRegra::Data}, {"edital", TRegra::Protocolo},
    {"produto", TRegra::Produto}, {"material", TRegra::Produto}, {"equipamento", TRegra::Produto},
    {"mercadoria", TRegra::Produto}, {"product", TRegra::Produto},
    {"imagem", TRegra::Imagem}, {"foto", TRegra::Imagem}, {"thumb", TRegra::Imagem}, {"thumbnail", TRegra::Imagem},
    {"avatar", TRegra::Imagem}, {"image", TRegra::Imagem}, {"picture", TRegra::Imagem}, {"photo", TRegra::Imagem},
    {"logo", TRegra::Imagem}, {"logotipo", TRegra::Imagem}, {"url foto", TRegra::Imagem},
    {"url imagem", TRegra::Imagem}, {"foto url", TRegra::Imagem}, {"imagem url", TRegra::Imagem},
    {"image url", TRegra::Imagem},
    {"tamanho", TRegra::Tamanho}, {"size", TRegra::Tamanho}, {"local", TRegra::Local},
    {"nome", TRegra::Nome}, {"name", TRegra::Nome},
    {"data", TRegra::Data}, {"date", TRegra::Data},
    // After "data": "dt_pagamento" is a date.
    {"pagamento", TRegra::FormaPagamento},
};

// The prefixes of Brazilian schemas ("nm_cliente", "dt_emissao", "vl_total"), as written.
// The rest of the name decides first; with `Aceitas`, only a rule among those (after
// "vl_", "vl_pis" is money, not a PIS); the prefix's own rule when the rest gives none.
struct TPrefixo {
    std::vector<std::string> Partes;  // as written: "dt", "dat", ...
    TRegra Regra;
    std::vector<TRegra> Aceitas;      // empty: any rule
};

const TPrefixo kPrefixos[] = {
    {{"nm"}, TRegra::Nome, {}},
    {{"ds", "dsc"}, TRegra::Descricao, {TRegra::Descricao, TRegra::Titulo}},
    {{"dt", "dat"}, TRegra::Data, {TRegra::Criacao, TRegra::Atualizacao, TRegra::Nascimento, TRegra::Data}},
    {{"vl", "vlr"}, TRegra::Dinheiro, {TRegra::Dinheiro, TRegra::Saldo, TRegra::Desconto}},
    {{"qt", "qtd", "qtde"}, TRegra::Quantidade, {TRegra::Quantidade, TRegra::Estoque}},
    {{"fl", "ind"}, TRegra::Ativo, {TRegra::Ativo, TRegra::Status}},
    {{"nr", "nu", "nro", "num"}, TRegra::NumeroQualquer,
     {TRegra::Cpf, TRegra::Cnpj, TRegra::CpfCnpj, TRegra::Rg, TRegra::Cnh, TRegra::Pis, TRegra::TituloEleitor,
      TRegra::Renavam, TRegra::Placa, TRegra::Chassi, TRegra::Passaporte, TRegra::InscricaoEstadual,
      TRegra::InscricaoMunicipal, TRegra::Celular, TRegra::Telefone, TRegra::Cep, TRegra::Numero, TRegra::Agencia,
      TRegra::Conta, TRegra::CodigoBanco, TRegra::CodigoIbge, TRegra::Ean, TRegra::Sku, TRegra::Ip}},
    {{"cd", "cod", "id"}, TRegra::Codigo,
     {TRegra::Cpf, TRegra::Cnpj, TRegra::CpfCnpj, TRegra::CodigoIbge, TRegra::CodigoBanco, TRegra::Cep, TRegra::Ean,
      TRegra::Sku, TRegra::Uuid, TRegra::Hash}},
    {{"sg"}, TRegra::Uf, {TRegra::Uf, TRegra::Estado, TRegra::Unidade, TRegra::Pais}},
    {{"tp"}, TRegra::Tipo,
     {TRegra::TipoPessoa, TRegra::FormaPagamento, TRegra::Categoria, TRegra::Status, TRegra::Sexo,
      TRegra::EstadoCivil, TRegra::Escolaridade, TRegra::Unidade, TRegra::TipoMime}},
};

// Words that are no rule themselves but name what a glued name is about ("nomecliente",
// "datavenda"): with the words of the rules, what a glued name may be split into.
constexpr const char* kOutrasPalavras[] = {
    "cliente", "produto", "fornecedor", "funcionario", "vendedor", "tecnico", "pessoa", "pedido", "venda",
    "compra", "entrega", "emissao", "vencimento", "inicio", "fim", "abertura", "fechamento", "ordem", "servico",
    "item", "unitario", "completo", "social", "fisica", "juridica", "sigla", "tipo", "codigo", "medida",
    "flag", "indicador", "usuario", "civil", "barra", "fantasia", "razao", "cadastro", "inclusao", "alteracao",
    "criacao", "atualizacao", "modificacao", "nascimento", "corrente", "bancaria", "municipal", "estadual",
    "inscricao", "arquivo", "tamanho", "caminho", "mime", "mae", "pai", "empresa", "cidade", "bairro", "estado",
    "diaria", "diarias", "hospedagem", "hospedagens", "pernoite", "autorizacao", "inicial", "final", "transporte",
    "usu", "administrativo",
    // Amounts that are parts of a total, and what makes a name a rate or a count instead
    // (PapelDoValor).
    "taxa", "tarifa", "fee", "freight", "shipping", "tax", "imposto", "tributo", "juro", "juros", "acrescimo",
    "surcharge", "multa", "abatimento", "interest", "percentual", "percent", "percentage", "porcentagem",
    "aliquota", "rate", "cupom", "coupon", "line", "linha", "grand", "bruto", "gross",
};


Palavras Dividir(const char* padrao) {
    Palavras r;
    std::istringstream in(padrao);
    for (std::string p; in >> p;) r.push_back(p);
    return r;
}

struct TPadraoLido {
    std::vector<std::string> Palavras;
    TRegra Regra;
    size_t Ordem;
};

const std::vector<TPadraoLido>& PadroesOrdenados() {
    static const std::vector<TPadraoLido> padroes = [] {
        std::vector<TPadraoLido> r;
        for (size_t i = 0; i < std::size(kPadroes); ++i) r.push_back({Dividir(kPadroes[i].Nome), kPadroes[i].Regra, i});
        std::stable_sort(r.begin(), r.end(),
                         [](const TPadraoLido& a, const TPadraoLido& b) { return a.Palavras.size() > b.Palavras.size(); });
        return r;
    }();
    return padroes;
}

// The words of the rules, the prefixes and kOutrasPalavras.
const TVocabulario& Vocabulario() {
    static const TVocabulario vocabulario = [] {
        TVocabulario v;
        for (const TPadrao& p : kPadroes)
            for (std::string& w : Dividir(p.Nome)) v.insert(std::move(w));
        for (const TPrefixo& p : kPrefixos)
            for (const std::string& parte : p.Partes)
                for (std::string& w : PalavrasDoNome(parte)) v.insert(std::move(w));
        for (const char* w : kOutrasPalavras) v.insert(w);
        return v;
    }();
    return vocabulario;
}

Palavras PalavrasDe(std::string_view nome) { return PalavrasDoNome(SemPrefixoDeSistema(nome), &Vocabulario()); }

// The prefix the name starts with, when more words follow it.
const TPrefixo* PrefixoDe(std::string_view nome) {
    const std::vector<std::string> partes = PartesDoNome(SemPrefixoDeSistema(nome), &Vocabulario());
    if (partes.size() < 2) return nullptr;
    for (const TPrefixo& p : kPrefixos)
        if (std::find(p.Partes.begin(), p.Partes.end(), partes.front()) != p.Partes.end()) return &p;
    return nullptr;
}

// Whether `padrao` occurs in `palavras` other than as the first word alone (the prefix).
bool ContemForaDoPrefixo(const Palavras& palavras, const Palavras& padrao) {
    if (padrao.empty() || padrao.size() > palavras.size()) return false;
    for (size_t i = 0; i + padrao.size() <= palavras.size(); ++i)
        if (i + padrao.size() > 1 && std::equal(padrao.begin(), padrao.end(), palavras.begin() + static_cast<std::ptrdiff_t>(i)))
            return true;
    return false;
}

bool Tem(const Palavras& palavras, std::span<const char* const> procuradas) {
    for (const char* p : procuradas)
        if (std::find(palavras.begin(), palavras.end(), p) != palavras.end()) return true;
    return false;
}

// The context of a column: its table's words, its own words and its type.
struct TContexto {
    const TTabelaEsquema& Tabela;
    const TColunaEsquema& Coluna;
    Palavras PalavrasTabela;
    Palavras PalavrasColuna;
    TFamiliaColuna Familia;
    int Tamanho;  // characters; 0 unknown or unlimited

    bool TabelaFala(std::span<const char* const> palavras) const { return Tem(PalavrasTabela, palavras); }
    bool TabelaFala(std::initializer_list<const char*> palavras) const {
        return TabelaFala(std::span<const char* const>(palavras.begin(), palavras.size()));
    }
    bool TabelaTemColuna(TRegra regra) const;
};

// Tables (or names) of companies: their "nome" is a company's, their document a CNPJ.
constexpr const char* kEmpresas[] = {"empresa", "fornecedor", "company", "supplier", "loja", "filial",
                                     "transportadora", "fabricante", "emitente", "parceiro", "vendor"};

bool Metodo(TCampoConfig& c, std::string_view categoria, std::string_view metodo) {
    const int cat = NumeroCategoria(categoria);
    const int met = NumeroMetodo(cat, metodo);
    if (cat == 0 || met == 0) return false;  // a name below that is not in the catalog
    c.Categoria = std::string(categoria);
    c.Metodo = std::string(metodo);
    c.CategoriaID = cat;
    c.MetodoID = met;
    return true;
}

bool Lista(TCampoConfig& c, std::string lista) {
    c.Listagem = std::move(lista);
    return true;
}

std::string ListaSobrenomes() {
    std::string r;
    for (const auto s : dados::pessoas::kSobrenomes) r += (r.empty() ? "" : ",") + std::string(s);
    return r;
}

// Whether a number of `digitos` digits fits the column, when it is a number: its precision
// less its scale, its largest value.
bool CabemDigitos(const TContexto& x, int digitos) {
    if (digitos <= 0) return true;
    if (x.Familia == F::Decimal && x.Coluna.Precisao && *x.Coluna.Precisao > 0)
        return *x.Coluna.Precisao - x.Coluna.Escala.value_or(0) >= digitos;
    if (x.Familia == F::Inteiro && x.Coluna.Maximo) {
        int64_t maior = 1;
        for (int i = 0; i < digitos && i < 18; ++i) maior *= 10;
        return *x.Coluna.Maximo >= maior - 1;
    }
    return true;
}

// A document written with punctuation: only its digits when the column is a number (whose
// precision holds its `digitos` digits) or too short for the punctuated form.
bool Documento(TCampoConfig& c, const TContexto& x, std::string_view categoria, std::string_view metodo,
               int tamanhoFormatado, bool numeroServe = true, int digitos = 0) {
    if (x.Familia == F::Inteiro || x.Familia == F::Decimal) {
        if (!numeroServe || !CabemDigitos(x, digitos)) return false;
        c.SomenteDigitos = true;
    } else if (x.Familia != F::Texto) {
        return false;
    } else if (x.Tamanho > 0 && x.Tamanho < tamanhoFormatado) {
        c.SomenteDigitos = true;
    }
    return Metodo(c, categoria, metodo);
}

// Characters of the longest of `valores`.
size_t MaiorTamanho(std::span<const std::string_view> valores) {
    size_t r = 0;
    for (const auto v : valores) r = std::max(r, Utf8Length(v));
    return r;
}

// The method when all of its values (`valores`, its data) fit the column; else a list
// of those that do, at least two, so that no value is cut.
bool MetodoQueCabe(TCampoConfig& c, const TContexto& x, std::span<const std::string_view> valores,
                   std::string_view categoria, std::string_view metodo) {
    if (x.Tamanho == 0 || MaiorTamanho(valores) <= static_cast<size_t>(x.Tamanho)) return Metodo(c, categoria, metodo);
    std::string lista;
    int quantos = 0;
    for (const auto v : valores)
        if (Utf8Length(v) <= static_cast<size_t>(x.Tamanho) && v.find(',') == std::string_view::npos) {
            lista += (lista.empty() ? "" : ",") + std::string(v);
            ++quantos;
        }
    return quantos >= 2 && Lista(c, std::move(lista));
}

constexpr const char* kMedida[] = {"medida", "measure"};
// A discount as a number: none in half of the rows.
constexpr const char* kListaDesconto = "0,0,0,0,5,10,15,20";
constexpr const char* kProdutos[] = {"produto", "product", "item"};

bool Texto(const TContexto& x) { return x.Familia == F::Texto; }
bool Numerica(const TContexto& x) { return x.Familia == F::Inteiro || x.Familia == F::Decimal; }
bool Datada(const TContexto& x) { return x.Familia == F::Data || x.Familia == F::DataHora; }

// Rules whose values are many enough for a unique column of thousands of rows.
bool EspacoGrande(TRegra r) {
    switch (r) {
        case TRegra::Cpf: case TRegra::Cnpj: case TRegra::Rg: case TRegra::Cnh: case TRegra::Pis:
        case TRegra::TituloEleitor: case TRegra::Renavam: case TRegra::Placa: case TRegra::Chassi:
        case TRegra::Passaporte: case TRegra::Email: case TRegra::Celular: case TRegra::Telefone:
        case TRegra::Cep: case TRegra::Uuid: case TRegra::Hash: case TRegra::Senha: case TRegra::Mac:
        case TRegra::Ean: case TRegra::Sku: case TRegra::CpfCnpj: case TRegra::InscricaoEstadual:
        case TRegra::InscricaoMunicipal: case TRegra::Conta:
            return true;
        default: return false;
    }
}

// Rules whose values are a closed set: a unique column keeps them (a counter would not be
// a valid value), and a run that asks for more rows than there are values says so. The
// name of a category or a bank keeps its method where all of its values fit whole; a
// column too narrow for them gets a counter.
bool Categorica(TRegra r, const TCampoConfig& c) {
    switch (r) {
        case TRegra::Uf: case TRegra::Estado: case TRegra::Sexo: case TRegra::EstadoCivil: case TRegra::Escolaridade:
        case TRegra::Status: case TRegra::Cor: case TRegra::Pais: case TRegra::Ativo: case TRegra::FormaPagamento:
        case TRegra::TipoPessoa: case TRegra::Banco: case TRegra::CodigoBanco: case TRegra::Unidade:
        case TRegra::Tipo: case TRegra::Mes:
            return true;
        case TRegra::Nome: return c.UsarMetodo() && (c.Metodo == "GerarCategoriaProduto" || c.Metodo == "GerarBanco");
        default: return false;
    }
}

// Configures `c` for a rule; false when the rule does not suit the column.
bool ConfigurarRegra(TRegra r, const TContexto& x, TCampoConfig& c) {
    switch (r) {
        case TRegra::Cpf: return Documento(c, x, "Documentos", "GerarCPF", 14, true, 11);
        case TRegra::Cnpj: return Documento(c, x, "Documentos", "GerarCNPJ", 18, true, 14);
        case TRegra::CpfCnpj:
            // A company's CNPJ where the table is about companies and the column holds its
            // 14 digits; a CPF otherwise, when its 11 digits fit.
            if (Texto(x) && x.Tamanho > 0 && x.Tamanho < 11) return false;
            if (x.TabelaFala(kEmpresas) && (x.Tamanho == 0 || x.Tamanho >= 14) && CabemDigitos(x, 14))
                return Documento(c, x, "Documentos", "GerarCNPJ", 18, true, 14);
            return Documento(c, x, "Documentos", "GerarCPF", 14, true, 11);
        case TRegra::InscricaoEstadual:
            // Digits of the UF's own length, in its mask where that fits (up to 18
            // characters); never a number, which would lose the leading zeros.
            return Documento(c, x, "Empresa", "GerarInscricaoEstadualUF", 18, false);
        case TRegra::InscricaoMunicipal: return Documento(c, x, "Empresa", "GerarInscricaoMunicipal", 9, false);
        case TRegra::Rg: return Documento(c, x, "Documentos", "GerarRG", 12);
        case TRegra::Cnh: return Documento(c, x, "Documentos", "GerarCNH", 11);
        case TRegra::Pis: return Documento(c, x, "Documentos", "GerarPIS", 14);
        case TRegra::TituloEleitor: return Documento(c, x, "Documentos", "GerarTituloEleitor", 21);
        case TRegra::Renavam: return Documento(c, x, "Documentos", "GerarRENAVAM", 11);
        case TRegra::Placa: return Texto(x) && Metodo(c, "Veiculos", "GerarPlacaVeiculo");
        case TRegra::Chassi: return Texto(x) && Metodo(c, "Veiculos", "GerarChassi");
        case TRegra::Passaporte: return Texto(x) && Metodo(c, "Documentos", "GerarPassaporte");
        case TRegra::NomeFantasia: return Texto(x) && Metodo(c, "Empresa", "GerarNomeFantasia");
        case TRegra::RazaoSocial: return Texto(x) && Metodo(c, "Empresa", "GerarRazaoSocial");
        case TRegra::NomeCompleto: return Texto(x) && Metodo(c, "Pessoas", "GerarNomeCompleto");
        case TRegra::PrimeiroNome: return Texto(x) && Metodo(c, "Pessoas", "GerarNome");
        case TRegra::Sobrenome: return Texto(x) && Lista(c, ListaSobrenomes());
        case TRegra::Usuario: return Texto(x) && Metodo(c, "RedesSociais", "GerarNomeUsuario");
        case TRegra::Nome: {
            if (!Texto(x)) return false;
            // What the name is of: the column's own words first ("nome_cliente" in
            // "ordens_servico", "nome_produto" in "itens"), then the table's. Things and
            // companies are not people.
            struct TNomeDe {
                std::initializer_list<const char*> Palavras;
                const char* Categoria;
                const char* Metodo;  // nullptr: a person, unless Rotulos names labels
                std::initializer_list<std::string_view> Rotulos = {};
            };
            static const TNomeDe kNomesDe[] = {
                {{"cliente", "pessoa", "funcionario", "vendedor", "tecnico", "contato", "responsavel", "paciente",
                  "aluno", "motorista", "colaborador", "customer", "employee", "person"}, nullptr, nullptr},
                {{"produto", "product", "item", "mercadoria", "servico"}, "Produtos", "GerarNomeProduto"},
                {{"banco", "bank"}, "Financas", "GerarBanco"},
                {{"empresa", "fornecedor", "company", "supplier", "loja", "filial", "transportadora", "fabricante",
                  "emitente", "parceiro", "vendor"}, "Empresa", "GerarNomeEmpresa"},
                {{"departamento", "setor", "department"}, "Empresa", "GerarDepartamento"},
                {{"categoria", "category"}, "Produtos", "GerarCategoriaProduto"},
                {{"cidade", "municipio", "city"}, "Endereco", "GerarCidade"},
                {{"arquivo", "file", "anexo"}, "Metadados", "GerarNomeArquivo"},
                {{"curso", "course"}, "Academicos", "GerarCurso"},
                {{"evento", "event"}, "Eventos", "GerarNomeEvento"},
                {{"projeto", "project"}, "Academicos", "GerarTituloMonografia"},
                // Lookup tables: the names of things, never people.
                {{"genero", "genre", "estilo"}, nullptr, nullptr,
                 {"Rock", "Pop", "MPB", "Samba", "Sertanejo", "Forró", "Jazz", "Blues", "Reggae", "Funk", "Pagode",
                  "Axé", "Bossa Nova", "Eletrônica", "Clássica", "Gospel", "Hip Hop", "Metal", "Choro", "Frevo"}},
                {{"media", "midia", "formato", "format"}, nullptr, nullptr,
                 {"Arquivo de áudio MPEG", "Arquivo de áudio AAC", "Arquivo de áudio WAV", "Arquivo de áudio FLAC",
                  "Arquivo de vídeo MPEG-4", "Arquivo de vídeo protegido", "Arquivo de áudio AAC protegido"}},
                {{"idioma", "language", "lingua"}, "Geografico", "GerarIdioma"},
                {{"permissao", "permission", "privilegio", "privilege"}, nullptr, nullptr,
                 {"Visualizar relatórios", "Editar cadastros", "Excluir registros", "Aprovar pedidos",
                  "Gerenciar usuários", "Exportar dados", "Emitir notas fiscais", "Acessar o financeiro",
                  "Alterar preços", "Configurar o sistema"}},
                {{"perfil", "perfis", "papel", "role", "grupo", "group"}, nullptr, nullptr,
                 {"Administrador", "Gerente", "Operador", "Consultor", "Visitante", "Financeiro", "Suporte",
                  "Auditor", "Vendedor", "Supervisor"}},
                {{"status", "situacao"}, nullptr, nullptr,
                 {"Ativo", "Inativo", "Pendente", "Cancelado", "Concluído", "Em andamento", "Suspenso", "Arquivado"}},
                {{"plano", "plan", "assinatura"}, nullptr, nullptr,
                 {"Básico", "Padrão", "Premium", "Empresarial", "Familiar", "Anual", "Mensal", "Estudante"}},
                {{"playlist"}, nullptr, nullptr,
                 {"Favoritas", "Para treinar", "Clássicos", "Relaxar", "Viagem", "Festa", "Anos 80", "Trabalho",
                  "Domingo", "Descobertas"}},
                {{"marca", "brand"}, "Produtos", "GerarMarca"},
                {{"cor", "color", "colour"}, "Outros", "GerarCor"},
                {{"cargo", "funcao", "job"}, "Empresa", "GerarCargo"},
                {{"tipo", "type", "classe", "modalidade", "especie", "natureza", "tag", "etiqueta", "nivel", "level",
                  "modulo", "module", "menu"}, nullptr, nullptr,
                 {"Padrão", "Especial", "Básico", "Avançado", "Interno", "Externo", "Temporário", "Permanente",
                  "Principal", "Secundário", "Outros"}},
                {{"pais", "country"}, "Endereco", "GerarPais"},
            };
            const TNomeDe* escolhido = nullptr;
            for (const Palavras* palavras : {&x.PalavrasColuna, &x.PalavrasTabela}) {
                for (const TNomeDe& n : kNomesDe)
                    if (Tem(*palavras, std::span<const char* const>(n.Palavras.begin(), n.Palavras.size()))) {
                        escolhido = &n;
                        break;
                    }
                if (escolhido) break;
            }
            if (escolhido && escolhido->Rotulos.size()) {
                std::string lista;
                int cabem = 0;
                for (const std::string_view r : escolhido->Rotulos)
                    if (x.Tamanho == 0 || Utf8Length(r) <= static_cast<size_t>(x.Tamanho)) {
                        lista += (lista.empty() ? "" : ",") + std::string(r);
                        ++cabem;
                    }
                return cabem >= 2 && Lista(c, std::move(lista));
            }
            if (escolhido && escolhido->Metodo) {
                const std::string_view metodo = escolhido->Metodo;
                if (metodo == "GerarBanco") return MetodoQueCabe(c, x, dados::financas::kBancos, "Financas", metodo);
                if (metodo == "GerarDepartamento")
                    return MetodoQueCabe(c, x, dados::empresa::kDepartamentos, "Empresa", metodo);
                if (metodo == "GerarCategoriaProduto")
                    return MetodoQueCabe(c, x, dados::produtos::kCategoriasProdutos, "Produtos", metodo);
                return Metodo(c, escolhido->Categoria, metodo);
            }
            // With a surname column beside it, the first name only.
            return Metodo(c, "Pessoas", x.TabelaTemColuna(TRegra::Sobrenome) ? "GerarNome" : "GerarNomeCompleto");
        }
        case TRegra::NomeMae:
            return Texto(x) && Metodo(c, "Pessoas", "GerarNomeCompletoFeminino");
        case TRegra::Email: return Texto(x) && Metodo(c, "Pessoas", "GerarEmail");
        case TRegra::Celular: return Documento(c, x, "Pessoas", "GerarCelular", 15);
        case TRegra::Telefone: return Documento(c, x, "Pessoas", "GerarTelefone", 14);
        case TRegra::Cep: return Documento(c, x, "Endereco", "GerarCEP", 9, true, 8);
        case TRegra::Logradouro: return Texto(x) && Metodo(c, "Endereco", "GerarLogradouro");
        case TRegra::Complemento:
            if (!Texto(x)) return false;
            if (x.Coluna.AceitaNulo) c.PercentualNulos = 25;
            return Metodo(c, "Endereco", "GerarComplemento");
        case TRegra::Bairro: return Texto(x) && Metodo(c, "Endereco", "GerarBairro");
        case TRegra::Cidade: return Texto(x) && Metodo(c, "Endereco", "GerarCidade");
        case TRegra::CodigoIbge:
            // Seven digits.
            if (!(Numerica(x) || (Texto(x) && (x.Tamanho == 0 || x.Tamanho >= 7)))) return false;
            return Metodo(c, "Endereco", "GerarCodigoMunicipioIBGE");
        case TRegra::Uf: return Texto(x) && x.Tamanho != 1 && Metodo(c, "Endereco", "GerarUF");
        case TRegra::Estado: {
            // "Minas Gerais (MG)" where the longest of them fits, the bare name where the
            // longest bare name does, the UF otherwise: never a name cut short.
            if (!Texto(x) || x.Tamanho == 1) return false;
            size_t maiorNome = 0;
            std::string nomes;
            for (const auto& uf : dados::brasil::UFs()) {
                maiorNome = std::max(maiorNome, Utf8Length(uf.Nome));
                nomes += (nomes.empty() ? "" : ",") + std::string(uf.Nome);
            }
            if (x.Tamanho == 0 || x.Tamanho >= static_cast<int>(MaiorTamanho(dados::geografico::kRegioesBrasil)))
                return Metodo(c, "Geografico", "GerarEstadoBrasileiro");
            if (x.Tamanho >= static_cast<int>(maiorNome)) return Lista(c, nomes);
            return Metodo(c, "Endereco", "GerarUF");
        }
        case TRegra::Pais: return Texto(x) && Metodo(c, "Endereco", "GerarPais");
        case TRegra::Numero: return (Texto(x) || Numerica(x)) && Metodo(c, "Endereco", "GerarNumero");
        case TRegra::Sexo:
            // "F" or "M": under coherent rows the sex of the row's person, so that it
            // follows the first name beside it.
            if (!Texto(x)) return false;
            if (x.Tamanho > 0 && x.Tamanho < 9) return Metodo(c, "Pessoas", "GerarSexo");
            return Lista(c, "Masculino,Feminino");
        case TRegra::TipoPessoa:
            if (x.Familia == F::Inteiro) return Lista(c, "1,2");
            if (!Texto(x)) return false;
            return Lista(c, x.Tamanho > 0 && x.Tamanho < 8 ? "F,J" : "Física,Jurídica");
        case TRegra::Profissao: return Texto(x) && Metodo(c, "Pessoas", "GerarProfissao");
        case TRegra::EstadoCivil: return Texto(x) && Metodo(c, "Pessoas", "GerarEstadoCivil");
        case TRegra::Escolaridade: return Texto(x) && Metodo(c, "Pessoas", "GerarEscolaridade");
        case TRegra::Empresa: return Texto(x) && Metodo(c, "Empresa", "GerarNomeEmpresa");
        case TRegra::Departamento:
            return Texto(x) && MetodoQueCabe(c, x, dados::empresa::kDepartamentos, "Empresa", "GerarDepartamento");
        case TRegra::Cargo: return Texto(x) && Metodo(c, "Empresa", "GerarCargo");
        case TRegra::Banco:
            // A number, or a text of a few characters, is the bank's code ("341").
            if (Numerica(x) || (Texto(x) && x.Tamanho >= 3 && x.Tamanho <= 4)) return ConfigurarRegra(TRegra::CodigoBanco, x, c);
            return Texto(x) && MetodoQueCabe(c, x, dados::financas::kBancos, "Financas", "GerarBanco");
        case TRegra::CodigoBanco: {
            // The compensation codes of the large banks: "001" as text, 1 as a number.
            std::string codigos, numeros;
            for (const auto b : dados::empresa::kBancosComuns) {
                codigos += (codigos.empty() ? "" : ",") + std::string(b);
                numeros += (numeros.empty() ? "" : ",") + std::to_string(std::stoi(std::string(b)));
            }
            if (Numerica(x)) return Lista(c, numeros);
            return Texto(x) && x.Tamanho != 1 && x.Tamanho != 2 && Lista(c, codigos);
        }
        case TRegra::Agencia: return Documento(c, x, "Financas", "GerarAgencia", 6);
        case TRegra::Conta:
            // "Banco: 341 - Agência: 1234-5 - Conta: 123456-7" where it fits, its digits
            // (bank, agency, account) where not.
            return Documento(c, x, "Empresa", "GerarContaBancaria", 48, false);
        case TRegra::Saldo:
            if (x.Familia == F::Inteiro) return Metodo(c, "Outros", "GerarNumeroAleatorio");
            return (Texto(x) || x.Familia == F::Decimal) && Metodo(c, "Financas", "GerarValor");
        case TRegra::Dinheiro:
            if (x.Familia == F::Inteiro) return Metodo(c, "Outros", "GerarNumeroAleatorio");
            return (Texto(x) || x.Familia == F::Decimal) && Metodo(c, "Ecommerce", "GerarPreco");
        case TRegra::Quantidade: return (Texto(x) || Numerica(x)) && Lista(c, "1,1,1,2,2,3,4,5,6,8,10");
        case TRegra::Desconto:
            if (Numerica(x)) return Lista(c, kListaDesconto);
            return Texto(x) && Metodo(c, "Produtos", "GerarDescontoProduto");
        case TRegra::Estoque: return Numerica(x) && Metodo(c, "Produtos", "GerarEstoqueProduto");
        case TRegra::Unidade:
            // "unidade" alone is a unit of measure in short columns and in tables of goods;
            // a wide "unidade" elsewhere is more likely a branch.
            if (!Texto(x)) return false;
            if (!(Tem(x.PalavrasColuna, kMedida) || (x.Tamanho > 0 && x.Tamanho <= 10) ||
                  x.TabelaFala({"produto", "item", "mercadoria", "estoque", "material", "insumo"})))
                return false;
            return MetodoQueCabe(c, x, dados::produtos::kUnidades, "Produtos", "GerarUnidadeMedida");
        case TRegra::Categoria:
            return Texto(x) && MetodoQueCabe(c, x, dados::produtos::kCategoriasProdutos, "Produtos", "GerarCategoriaProduto");
        case TRegra::Marca: return Texto(x) && Metodo(c, "Produtos", "GerarMarca");
        case TRegra::FormaPagamento:
            return Texto(x) && MetodoQueCabe(c, x, dados::produtos::kMetodosPagamento, "Ecommerce", "GerarFormaPagamento");
        case TRegra::Sku: return Texto(x) && Metodo(c, "Produtos", "GerarSKU");
        case TRegra::Ean: return Documento(c, x, "Produtos", "GerarEAN13", 13);
        case TRegra::Descricao:
            if (!Texto(x)) return false;
            if (x.Coluna.AceitaNulo) c.PercentualNulos = 25;
            if (x.Tamanho > 0 && x.Tamanho < 200) return Metodo(c, "Outros", "GerarFrase");
            if (Tem(x.PalavrasColuna, kProdutos) || x.TabelaFala(kProdutos))
                return Metodo(c, "Produtos", "GerarDescricaoProduto");
            return Metodo(c, "Outros", "GerarParagrafo");
        case TRegra::Titulo: return Texto(x) && Metodo(c, "Academicos", "GerarTituloMonografia");
        case TRegra::Url: return Texto(x) && Metodo(c, "Empresa", "GerarWebsite");
        case TRegra::Ip: return Texto(x) && Metodo(c, "Metadados", "GerarIP");
        case TRegra::Mac: return Texto(x) && Metodo(c, "Metadados", "GerarMACAddress");
        case TRegra::Uuid:
            return (Texto(x) || IgualMaiusculo(x.Coluna.Tipo, "UUID")) && Metodo(c, "Outros", "GerarUUID");
        case TRegra::Hash:
        case TRegra::Senha:
            // A hash-shaped text, never a readable password: 64 hexadecimal digits where
            // they fit, else 32.
            if (!Texto(x)) return false;
            return Metodo(c, "Metadados", x.Tamanho == 0 || x.Tamanho >= 64 ? "GerarToken" : "GerarHash");
        case TRegra::Cor: return Texto(x) && Metodo(c, "Outros", "GerarCor");
        case TRegra::Status:
            if (x.Familia == F::Booleano) return Metodo(c, "Outros", "GerarBooleano");
            if (x.Familia == F::Inteiro) return Lista(c, "0,1,2,3");
            if (!Texto(x)) return false;
            if (x.TabelaFala({"pedido", "order", "venda", "compra", "entrega"}))
                return MetodoQueCabe(c, x, dados::produtos::kStatusPedido, "Ecommerce", "GerarStatusPedido");
            return Lista(c, x.Tamanho > 0 && x.Tamanho < 8 ? "A,I,P" : "Ativo,Inativo,Pendente");
        case TRegra::NomeArquivo: return Texto(x) && Metodo(c, "Metadados", "GerarNomeArquivo");
        case TRegra::CaminhoArquivo: return Texto(x) && Metodo(c, "Metadados", "GerarCaminho");
        case TRegra::TamanhoArquivo:
            // "1234 KB" as text; the kilobytes as a number.
            if (Numerica(x)) {
                c.SomenteDigitos = true;
                return Metodo(c, "Metadados", "GerarTamanhoArquivo");
            }
            return Texto(x) && (x.Tamanho == 0 || x.Tamanho >= 8) && Metodo(c, "Metadados", "GerarTamanhoArquivo");
        case TRegra::ExtensaoArquivo: return Texto(x) && Metodo(c, "Metadados", "GerarExtensaoArquivo");
        case TRegra::Produto: return Texto(x) && Metodo(c, "Produtos", "GerarNomeProduto");
        case TRegra::Imagem:
            // The address of an image; a BLOB/bytea keeps its type's bytes.
            return Texto(x) && (x.Tamanho == 0 || x.Tamanho >= 30) && Metodo(c, "Metadados", "GerarURLImagem");
        case TRegra::Tamanho:
            // Of a file where the table or the column is about files; of clothes and goods
            // otherwise.
            if (x.TabelaFala({"arquivo", "documento", "anexo", "file", "upload", "midia", "imagem", "foto"}))
                return ConfigurarRegra(TRegra::TamanhoArquivo, x, c);
            return Texto(x) && Metodo(c, "Produtos", "GerarTamanho");
        case TRegra::Local:
            if (!Texto(x)) return false;
            if (x.TabelaFala({"evento", "event", "reuniao", "agenda"})) return Metodo(c, "Eventos", "GerarLocalEvento");
            return Metodo(c, "Endereco", "GerarLogradouro");
        case TRegra::TipoMime: return Texto(x) && Metodo(c, "Metadados", "GerarMIMEType");
        case TRegra::Codigo:
            // A code as the rest of the schema has them: a number, or letters and digits.
            if (Numerica(x)) return Metodo(c, "Outros", "GerarNumeroAleatorio");
            return Documento(c, x, "Produtos", "GerarCodigoProduto", 10);
        case TRegra::NumeroQualquer:
            if (Numerica(x)) return Metodo(c, "Outros", "GerarNumeroAleatorio");
            if (!Texto(x)) return false;
            c.SomenteDigitos = true;
            return Metodo(c, "Produtos", "GerarCodigoProduto");
        case TRegra::Tipo:
            if (x.Familia == F::Inteiro) return Lista(c, "1,2,3");
            if (!Texto(x)) return false;
            if (x.Tamanho > 0 && x.Tamanho < 8) return Lista(c, "A,B,C");
            return Lista(c, "Normal,Especial,Outro");
        case TRegra::Criacao:
        case TRegra::Atualizacao:
            // Date-times within the last year; an update draws again when it would come
            // before the creation (NaoAntesDe, set for the whole table).
            if (!(Datada(x) || (Texto(x) && (x.Tamanho == 0 || x.Tamanho >= 19)))) return false;
            return Metodo(c, "Metadados", r == TRegra::Criacao ? "GerarDataCriacao" : "GerarDataModificacao");
        case TRegra::Matricula: return Texto(x) && Metodo(c, "Empresa", "GerarMatricula");
        case TRegra::Protocolo: return Texto(x) && Metodo(c, "Outros", "GerarProtocolo");
        case TRegra::Hora:
            // A time of day written as text ("14:30"); a TIME column has its type's source.
            return Texto(x) && (x.Tamanho == 0 || x.Tamanho >= 5) && Metodo(c, "Eventos", "GerarHorarioEvento");
        case TRegra::Permissoes: return Texto(x) && Metodo(c, "Metadados", "GerarPermissoes");
        case TRegra::Validade:
            return (Datada(x) || (Texto(x) && (x.Tamanho == 0 || x.Tamanho >= 10))) && Metodo(c, "Produtos", "GerarDataValidade");
        case TRegra::Publicacao:
            return (Datada(x) || (Texto(x) && (x.Tamanho == 0 || x.Tamanho >= 10))) &&
                   Metodo(c, "RedesSociais", "GerarDataPublicacao");
        case TRegra::Mes:
            // The month of a date: 1 to 12, as a number or as text.
            if (!Numerica(x) && !(Texto(x) && (x.Tamanho == 0 || x.Tamanho >= 2))) return false;
            return Lista(c, "1,2,3,4,5,6,7,8,9,10,11,12");
        case TRegra::Ano:
            // A plausible year of the records: the last decades.
            if (!Numerica(x) && !(Texto(x) && (x.Tamanho == 0 || x.Tamanho >= 4))) return false;
            return Lista(c, "2015,2016,2017,2018,2019,2020,2021,2022,2023,2024,2025,2026");
        case TRegra::Nascimento:
            if (!(Datada(x) || (Texto(x) && (x.Tamanho == 0 || x.Tamanho >= 10)))) return false;
            return Metodo(c, "Pessoas", "GerarDataNascimento");
        case TRegra::Data:
            if (x.Familia == F::DataHora) return Metodo(c, "Metadados", "GerarDataCriacao");
            if (x.Familia == F::Data || (Texto(x) && (x.Tamanho == 0 || x.Tamanho >= 10)))
                return Metodo(c, "Outros", "GerarDataAleatoria");
            return false;
        case TRegra::Ativo:
            if (x.Familia == F::Booleano) return Metodo(c, "Outros", "GerarBooleano");
            if (x.Familia == F::Inteiro) return Lista(c, "0,1");
            return Texto(x) && Lista(c, "S,N");
    }
    return false;
}

// The first rule of the column's name that suits it, configured; nullopt when none.
// After a prefix ("dt_", "vl_"), the rest of the name first, among the rules the prefix
// accepts; then the prefix's own rule.
std::optional<TRegra> AplicarRegraDoNome(const TContexto& x, TCampoConfig& c) {
    const Palavras& palavras = x.PalavrasColuna;
    const TPrefixo* prefixo = PrefixoDe(x.Coluna.Nome);
    auto tentar = [&](TRegra regra) {
        TCampoConfig tentativa = c;
        if (!ConfigurarRegra(regra, x, tentativa)) return false;
        c = tentativa;
        return true;
    };
    for (const TPadraoLido& p : PadroesOrdenados()) {
        if (prefixo) {
            if (!ContemForaDoPrefixo(palavras, p.Palavras)) continue;
            if (!prefixo->Aceitas.empty() &&
                std::find(prefixo->Aceitas.begin(), prefixo->Aceitas.end(), p.Regra) == prefixo->Aceitas.end())
                continue;
        } else if (!ContemSequencia(palavras, p.Palavras)) {
            continue;
        }
        if (tentar(p.Regra)) return p.Regra;
    }
    if (prefixo && tentar(prefixo->Regra)) return prefixo->Regra;
    return std::nullopt;
}

std::optional<TRegra> RegraDoNome(const TContexto& x) {
    TCampoConfig c;
    return AplicarRegraDoNome(x, c);
}

bool TContexto::TabelaTemColuna(TRegra regra) const {
    for (const TColunaEsquema& col : Tabela.Colunas) {
        if (&col == &Coluna) continue;
        const Palavras palavras = PalavrasDe(col.Nome);
        for (const TPadraoLido& p : PadroesOrdenados())
            if (p.Regra == regra && ContemSequencia(palavras, p.Palavras)) return true;
    }
    return false;
}

// A source for the column's family when no name rule suits it.
bool ConfigurarPorTipo(const TContexto& x, TCampoConfig& c) {
    switch (x.Familia) {
        case F::Texto:
            if (x.Tamanho > 0 && x.Tamanho <= 2) return Lista(c, "A,B,C,D,E,F,G,H");
            if (x.Tamanho > 0 && x.Tamanho < 16) return Metodo(c, "Outros", "GerarPalavra");
            if (x.Tamanho > 0 && x.Tamanho < 200) return Metodo(c, "Outros", "GerarFrase");
            return Metodo(c, "Outros", "GerarParagrafo");
        case F::Inteiro: return Metodo(c, "Outros", "GerarNumeroAleatorio");
        case F::Decimal: return Metodo(c, "Financas", "GerarValor");
        case F::Data: return Metodo(c, "Outros", "GerarDataAleatoria");
        case F::DataHora: return Metodo(c, "Metadados", "GerarDataCriacao");
        case F::Hora: return Metodo(c, "Eventos", "GerarHorarioEvento");
        case F::Booleano: return Metodo(c, "Outros", "GerarBooleano");
        case F::Outro: return false;  // the types of TiposEspeciais.cpp were seen first
    }
    return false;
}

// A type whose values take a form of their own (core/fill/TiposEspeciais.h) decides
// before any name rule.
bool ConfigurarTipoEspecial(const TColunaEsquema& coluna, TCampoConfig& c) {
    const std::optional<TFonteTipo> fonte = FonteDoTipoEspecial(coluna);
    if (!fonte) return false;
    if (!fonte->Metodo.empty()) return Metodo(c, fonte->Categoria, fonte->Metodo);
    return Lista(c, fonte->Listagem);
}

TContexto Contexto(const TTabelaEsquema& tabela, const TColunaEsquema& coluna) {
    return TContexto{tabela, coluna, PalavrasDe(tabela.Nome), PalavrasDe(coluna.Nome), FamiliaDaColuna(coluna),
                     coluna.Tamanho && *coluna.Tamanho > 0 ? *coluna.Tamanho : 0};
}

// The record's type name: the schema's, or the family's standard name when the
// schema's lies outside the families the literals know (MONEY, YEAR).
std::string TipoDoRegistro(const TColunaEsquema& coluna) {
    if (std::string especial = TipoDoRegistroEspecial(coluna); !especial.empty()) return especial;
    const std::string& t = coluna.Tipo;
    switch (FamiliaDaColuna(coluna)) {
        case F::Inteiro: return IsIntegerType(t) ? t : "INTEGER";
        case F::Decimal: return IsNumericType(t) ? t : "DECIMAL";
        default: return t.empty() ? "VARCHAR" : t;
    }
}

void ComoContador(TCampoConfig& c) {
    const std::string nome = c.Nome, tipo = c.TipoCampo;
    const bool unico = c.Unico;
    const int32_t tamanho = c.TamanhoMaximo, precisao = c.Precisao, escala = c.Escala;
    const auto minimo = c.ValorMinimo, maximo = c.ValorMaximo;
    c = TCampoConfig(nome);
    c.TipoCampo = tipo;
    c.Unico = unico;
    c.TamanhoMaximo = tamanho;
    c.Precisao = precisao;
    c.Escala = escala;
    c.ValorMinimo = minimo;
    c.ValorMaximo = maximo;
    c.IsAutoIncrement = true;
    c.AutoIncrementStart = 1;
    c.SetConfigurado(true);
}

bool Contem(const std::vector<std::string>& lista, const std::string& nome) {
    return std::find(lista.begin(), lista.end(), nome) != lista.end();
}

// The stages of a record's life, in order, by the words of a date column's name; a
// stage shared by two dates leaves them free of each other (paid and due).
constexpr std::pair<const char*, int> kEtapasData[] = {
    {"nascimento", 0}, {"birth", 0}, {"birthday", 0},
    {"cadastro", 1}, {"cadastrado", 1}, {"criacao", 1}, {"criado", 1}, {"created", 1}, {"inclusao", 1},
    {"incluido", 1}, {"registro", 1},
    {"inicio", 2}, {"iniciado", 2}, {"abertura", 2}, {"aberto", 2}, {"emissao", 2}, {"emitido", 2}, {"pedido", 2}, {"compra", 2}, {"admissao", 2},
    {"contratacao", 2}, {"solicitacao", 2}, {"fabricacao", 2}, {"start", 2}, {"begin", 2}, {"order", 2},
    {"aprovacao", 3}, {"aprovado", 3}, {"pagamento", 3}, {"pago", 3}, {"faturamento", 3}, {"confirmacao", 3}, {"vencimento", 3},
    {"validade", 3}, {"due", 3}, {"payment", 3}, {"paid", 3},
    {"envio", 4}, {"enviado", 4}, {"saida", 4}, {"despacho", 4}, {"postagem", 4}, {"shipped", 4}, {"ship", 4},
    {"entrega", 5}, {"entregue", 5}, {"chegada", 5}, {"conclusao", 5}, {"concluido", 5}, {"finalizado", 5},
    {"encerrado", 5}, {"fechado", 5}, {"fim", 5}, {"termino", 5}, {"encerramento", 5},
    {"fechamento", 5}, {"baixa", 5}, {"finalizacao", 5}, {"demissao", 5}, {"devolucao", 5}, {"end", 5},
    {"delivered", 5}, {"delivery", 5}, {"closed", 5}, {"finished", 5},
    {"atualizacao", 6}, {"atualizado", 6}, {"alteracao", 6}, {"alterado", 6}, {"modificacao", 6},
    {"modificado", 6}, {"updated", 6}, {"modified", 6},
};

int EtapaDaData(const Palavras& palavras) {
    for (const std::string& p : palavras)
        for (const auto& [palavra, etapa] : kEtapasData)
            if (p == palavra) return etapa;
    return -1;
}

// Words of amounts that are parts of a row's total.
constexpr const char* kPartesDoTotal[] = {
    "desconto", "discount", "abatimento", "taxa", "tarifa", "fee", "frete", "freight", "shipping", "tax", "imposto",
    "tributo", "subtotal", "juro", "juros", "interest", "acrescimo", "surcharge", "multa",
};
// Words that make a name a rate, a share, a code or a kind rather than an amount.
constexpr const char* kNaoMontante[] = {
    "percentual", "percent", "percentage", "porcentagem", "pct", "perc", "rate", "aliquota", "indice", "index",
    "fator", "factor", "codigo", "code", "cupom", "coupon", "id", "tipo", "type", "flag", "gratis", "free", "isento",
    "exempt", "prazo",
};
// What "taxa" is the rate of ("taxa_juros" is a rate, "taxa_entrega" a fee).
constexpr const char* kTaxaDe[] = {"juro", "juros", "cambio", "conversao", "rendimento", "retorno", "crescimento",
                                   "inflacao", "desconto", "ocupacao", "selic", "cdi", "mortalidade"};
// What a total may count instead of money ("total_itens", "quantidade_total").
constexpr const char* kContagens[] = {
    "item", "quantidade", "quantity", "count", "contagem", "peca", "unidade", "hora", "minuto", "dia", "ponto",
    "pagina", "registro", "linha", "parcela", "peso", "weight", "volume", "distancia", "visita", "acesso", "voto",
};
constexpr const char* kMoeda[] = {"valor", "preco", "price", "amount", "value", "custo", "cost"};

// Sources of amounts a part may be redrawn under its total without breaking a form:
// prices, values, plain numbers and the discount list.
bool FonteDeMontante(const TCampoConfig& c) {
    if (!c.Configurado() || c.IsAutoIncrement || c.Unico || RegistroDeReferencia(c) || c.SomenteDigitos) return false;
    if (c.UsarMetodo())
        return (c.Categoria == "Ecommerce" && c.Metodo == "GerarPreco") ||
               (c.Categoria == "Financas" && c.Metodo == "GerarValor") ||
               (c.Categoria == "Outros" && c.Metodo == "GerarNumeroAleatorio");
    return c.Listagem == kListaDesconto;
}

void LigarPartesAoTotal(const TTabelaEsquema& tabela, TTabelaFake& modelo) {
    const TCampoConfig* total = nullptr;
    bool totalBruto = false;
    std::vector<TCampoConfig*> partes;
    for (const TColunaEsquema& col : tabela.Colunas) {
        const F f = FamiliaDaColuna(col);
        TCampoConfig* c = modelo.GetCampo(col.Nome);
        if ((f != F::Inteiro && f != F::Decimal) || col.Calculada || !c || !FonteDeMontante(*c)) continue;
        const TPapelValor papel = PapelDoValor(col.Nome);
        if (papel == TPapelValor::Parte) partes.push_back(c);
        if (papel != TPapelValor::Total) continue;
        // The gross total where there are more (discounts come off it), else the first.
        const Palavras p = PalavrasDe(col.Nome);
        static constexpr const char* kBruto[] = {"bruto", "gross"};
        const bool bruto = Tem(p, kBruto);
        if (!total || (bruto && !totalBruto)) {
            total = c;
            totalBruto = bruto;
        }
    }
    if (!total) return;
    for (TCampoConfig* c : partes)
        if (c->AbaixoDe.empty()) c->AbaixoDe = total->Nome;
}

}  // namespace

TPapelValor PapelDoValor(std::string_view nomeColuna) {
    const Palavras p = PalavrasDe(nomeColuna);
    auto tem = [&](std::span<const char* const> palavras) { return Tem(p, palavras); };
    static constexpr const char* kTaxa[] = {"taxa"};
    static constexpr const char* kTotal[] = {"total"};
    if (tem(kNaoMontante)) return TPapelValor::Nenhum;
    // A count of something, unless the name also says it is money ("valor_total_item").
    if (tem(kContagens) && !tem(kMoeda)) return TPapelValor::Nenhum;
    if (ContemSequencia(p, {"sub", "total"}) || tem(kPartesDoTotal))
        return tem(kTaxa) && tem(kTaxaDe) ? TPapelValor::Nenhum : TPapelValor::Parte;
    return tem(kTotal) ? TPapelValor::Total : TPapelValor::Nenhum;
}

TFamiliaColuna FamiliaDaColuna(const TColunaEsquema& coluna) {
    const std::string& t = coluna.Tipo;
    // A string of bits: a number within the column on MySQL/MariaDB (which give it
    // bounds), a text of 0 and 1 on PostgreSQL. BIT(1) is a Boolean.
    if (IgualMaiusculo(t, "BIT") && coluna.Tamanho && *coluna.Tamanho > 1) return coluna.Maximo ? F::Inteiro : F::Outro;
    if (isTextType(t)) return F::Texto;
    if (IsIntegerType(t) || IgualMaiusculo(t, "YEAR")) return F::Inteiro;
    if (IsNumericType(t) || IgualMaiusculo(t, "MONEY")) return F::Decimal;
    if (IgualMaiusculo(t, "DATE")) return F::Data;
    if (IgualMaiusculo(t, "TIME")) return F::Hora;
    if (IsDateTimeType(t)) return F::DataHora;
    if (IsBooleanType(t)) return F::Booleano;
    return F::Outro;
}

void AplicarLimitesDaColuna(const TColunaEsquema& coluna, TCampoConfig& c) {
    const TFamiliaColuna familia = FamiliaDaColuna(coluna);
    const bool binario = IgualMaiusculo(coluna.Tipo, "BINARY") || IgualMaiusculo(coluna.Tipo, "VARBINARY");
    if ((familia == F::Texto || binario) && coluna.Tamanho && *coluna.Tamanho > 0 &&
        (c.TamanhoMaximo <= 0 || c.TamanhoMaximo > *coluna.Tamanho))
        c.TamanhoMaximo = *coluna.Tamanho;
    if (familia == F::Decimal && coluna.Precisao && *coluna.Precisao > 0 &&
        (c.Precisao <= 0 || c.Precisao > *coluna.Precisao)) {
        c.Precisao = *coluna.Precisao;
        c.Escala = std::min(coluna.Escala.value_or(0), c.Precisao);
    }
    if (familia == F::Inteiro) {
        if (coluna.Minimo && (!c.ValorMinimo || *c.ValorMinimo < *coluna.Minimo)) c.ValorMinimo = coluna.Minimo;
        if (coluna.Maximo && (!c.ValorMaximo || *c.ValorMaximo > *coluna.Maximo)) c.ValorMaximo = coluna.Maximo;
        if (IgualMaiusculo(coluna.Tipo, "YEAR")) {
            if (!c.ValorMinimo || *c.ValorMinimo < 1901) c.ValorMinimo = 1901;
            if (!c.ValorMaximo || *c.ValorMaximo > 2155) c.ValorMaximo = 2155;
        }
    }
}

void MapearColuna(const TTabelaEsquema& tabela, const TColunaEsquema& coluna, TCampoConfig& campo) {
    campo = TCampoConfig(coluna.Nome);
    campo.TipoCampo = TipoDoRegistro(coluna);
    if (coluna.Calculada) return;
    const TContexto x = Contexto(tabela, coluna);
    bool configurado =
        ConfigurarTipoEspecial(coluna, campo) || AplicarRegraDoNome(x, campo).has_value() || ConfigurarPorTipo(x, campo);
    if (!coluna.AceitaNulo) campo.PercentualNulos = 0;
    AplicarLimitesDaColuna(coluna, campo);
    campo.SetConfigurado(configurado);
}

bool RegistroDeReferencia(const TCampoConfig& c) {
    return c.Configurado() && !c.IsAutoIncrement && !c.UsarMetodo() &&
           (!c.ReferenciaSQL.empty() || !c.ReferenciaTabela.empty());
}

bool ColunaDeChaveUnica(const TTabelaEsquema& tabela, const std::string& coluna) {
    if (tabela.ChavePrimaria.size() == 1 && tabela.ChavePrimaria[0] == coluna) return true;
    for (const auto& k : tabela.ChavesUnicas)
        if (k.size() == 1 && k[0] == coluna) return true;
    return false;
}

void MapearTabela(const TTabelaEsquema& tabela, TTabelaFake& modelo, TDialetoSQL dialeto) {
    modelo.Campos.clear();
    modelo.Tabela = tabela.Nome;
    auto nomeSQL = [&](const std::string& n) { return dialeto == TDialetoSQL::Generico ? n : QuotarIdentificador(n, dialeto); };

    std::vector<std::string> colunasFk;
    for (const auto& fk : tabela.ChavesEstrangeiras) colunasFk.insert(colunasFk.end(), fk.Colunas.begin(), fk.Colunas.end());
    std::vector<std::vector<std::string>> chaves;  // primary first, then the unique ones
    if (!tabela.ChavePrimaria.empty()) chaves.push_back(tabela.ChavePrimaria);
    chaves.insert(chaves.end(), tabela.ChavesUnicas.begin(), tabela.ChavesUnicas.end());

    for (const TColunaEsquema& coluna : tabela.Colunas) {
        TCampoConfig* c = modelo.AdicionarCampo();
        const TContexto x = Contexto(tabela, coluna);
        const bool unica = ColunaDeChaveUnica(tabela, coluna.Nome);
        const TChaveEstrangeira* fk = nullptr;
        for (const auto& f : tabela.ChavesEstrangeiras)
            if (Contem(f.Colunas, coluna.Nome)) {
                fk = &f;
                break;
            }
        if (coluna.Calculada) {
            *c = TCampoConfig(coluna.Nome);
            c->TipoCampo = TipoDoRegistro(coluna);
            continue;
        }
        if (fk) {
            const size_t pos = static_cast<size_t>(std::find(fk->Colunas.begin(), fk->Colunas.end(), coluna.Nome) - fk->Colunas.begin());
            const std::string pai = pos < fk->ColunasReferenciadas.size() ? fk->ColunasReferenciadas[pos] : std::string();
            *c = TCampoConfig(coluna.Nome);
            c->TipoCampo = TipoDoRegistro(coluna);
            c->ReferenciaTabela = fk->TabelaReferenciada;
            c->ReferenciaCampo = pai;
            c->ReferenciaSQL = "SELECT " + nomeSQL(pai) + " FROM " + nomeSQL(fk->TabelaReferenciada);
            c->Unico = unica;
            AplicarLimitesDaColuna(coluna, *c);
            c->SetConfigurado(true);
            continue;
        }
        MapearColuna(tabela, coluna, *c);
        c->Unico = unica;
        const bool numerica = x.Familia == F::Inteiro || x.Familia == F::Decimal;
        if (coluna.Identidade) {
            ComoContador(*c);
        } else if (unica) {
            const std::optional<TRegra> regra = RegraDoNome(x);
            const bool regraServe = regra && (EspacoGrande(*regra) || Categorica(*regra, *c)) && c->Configurado();
            if (!regraServe && (numerica || x.Familia == F::Texto)) ComoContador(*c);
        }
        if (c->Unico || coluna.Identidade) c->PercentualNulos = 0;
    }

    // A composite key of columns of this table alone: one of them distinct makes the
    // whole key distinct.
    for (const auto& chave : chaves) {
        if (chave.size() < 2) continue;
        bool temFk = false, temUnica = false;
        for (const auto& nome : chave) {
            temFk |= Contem(colunasFk, nome);
            if (const TCampoConfig* c = modelo.GetCampo(nome)) temUnica |= c->Unico;
        }
        if (temFk || temUnica) continue;
        TCampoConfig* escolhido = nullptr;
        for (const auto& nome : chave)
            if (TCampoConfig* c = modelo.GetCampo(nome); c && c->IsAutoIncrement) escolhido = escolhido ? escolhido : c;
        for (const auto& nome : chave) {
            if (escolhido) break;
            TCampoConfig* c = modelo.GetCampo(nome);
            const TColunaEsquema* col = tabela.Coluna(nome);
            if (!c || !col) continue;
            const std::optional<TRegra> regra = RegraDoNome(Contexto(tabela, *col));
            if (regra && EspacoGrande(*regra) && c->UsarMetodo()) escolhido = c;
        }
        for (const auto& nome : chave) {
            if (escolhido) break;
            TCampoConfig* c = modelo.GetCampo(nome);
            const TColunaEsquema* col = tabela.Coluna(nome);
            if (!c || !col) continue;
            const TFamiliaColuna f = FamiliaDaColuna(*col);
            if (f == F::Texto || f == F::Inteiro || f == F::Decimal) {
                ComoContador(*c);
                escolhido = c;
            }
        }
        if (!escolhido) escolhido = modelo.GetCampo(chave.front());
        if (escolhido) {
            escolhido->Unico = true;
            escolhido->PercentualNulos = 0;
        }
    }

    // MySQL/MariaDB keep a TIMESTAMP between 1970 and 2038: birth dates go elsewhere.
    if (dialeto == TDialetoSQL::MySQL)
        for (const auto& c : modelo.Campos) {
            const TColunaEsquema* col = tabela.Coluna(c->Nome);
            if (col && IgualMaiusculo(col->Tipo, "TIMESTAMP") && c->UsarMetodo() && c->Metodo == "GerarDataNascimento") {
                TCampoConfig novo(c->Nome);
                novo.TipoCampo = c->TipoCampo;
                Metodo(novo, "Metadados", "GerarDataCriacao");
                novo.PercentualNulos = c->PercentualNulos;
                AplicarLimitesDaColuna(*col, novo);
                novo.SetConfigurado(true);
                *c = novo;
            }
        }

    // An update never before the creation.
    const TCampoConfig* criacao = nullptr;
    for (const auto& c : modelo.Campos)
        if (c->UsarMetodo() && c->Metodo == "GerarDataCriacao" && !criacao) {
            const TColunaEsquema* col = tabela.Coluna(c->Nome);
            const Palavras p = col ? PalavrasDe(col->Nome) : Palavras{};
            bool ehCriacao = false;
            for (const TPadraoLido& padrao : PadroesOrdenados())
                if (padrao.Regra == TRegra::Criacao && ContemSequencia(p, padrao.Palavras)) ehCriacao = true;
            if (ehCriacao) criacao = c.get();
        }
    if (criacao)
        for (const auto& c : modelo.Campos)
            if (c->UsarMetodo() && c->Metodo == "GerarDataModificacao") c->NaoAntesDe = criacao->Nome;

    // The dates of a row in the order of the record's life: each never before the latest
    // date of an earlier stage (placed <= delivered, start <= end, created <= updated).
    {
        struct TData {
            TCampoConfig* Campo;
            int Etapa;
        };
        std::vector<TData> datas;
        for (const auto& col : tabela.Colunas) {
            const F f = FamiliaDaColuna(col);
            TCampoConfig* c = modelo.GetCampo(col.Nome);
            if ((f != F::Data && f != F::DataHora) || !c || !c->Configurado() || col.Calculada || RegistroDeReferencia(*c))
                continue;
            const int etapa = EtapaDaData(PalavrasDoNome(col.Nome));
            if (etapa >= 0) datas.push_back({c, etapa});
        }
        std::stable_sort(datas.begin(), datas.end(), [](const TData& a, const TData& b) { return a.Etapa < b.Etapa; });
        for (size_t i = 0; i < datas.size(); ++i) {
            if (!datas[i].Campo->NaoAntesDe.empty()) continue;
            for (size_t j = i; j-- > 0;)
                if (datas[j].Etapa < datas[i].Etapa) {
                    // the first column of the latest earlier stage
                    size_t k = j;
                    while (k > 0 && datas[k - 1].Etapa == datas[j].Etapa) --k;
                    datas[i].Campo->NaoAntesDe = datas[k].Campo->Nome;
                    break;
                }
        }
    }

    // The table's CHECK constraints: they narrow what the rules chose.
    AplicarRestricoes(tabela, modelo);

    // Amounts that are parts of the row's total (a discount, a fee, a freight) stay below it.
    LigarPartesAoTotal(tabela, modelo);
}

std::string DescreverFonte(const TCampoConfig& c) {
    if (!c.Configurado()) return {};
    if (c.IsAutoIncrement) return "contador";
    if (c.UsarMetodo()) return c.Categoria + "." + c.Metodo;
    if (!c.ReferenciaSQL.empty() || !c.ReferenciaTabela.empty()) return "referência " + c.ReferenciaTabela + "." + c.ReferenciaCampo;
    if (!c.Listagem.empty()) return "lista: " + c.Listagem;
    return "valor padrão: " + c.ValorPadrao;
}

}  // namespace tessarine

namespace tessarine {

std::string MotivoDaFonte(const TTabelaEsquema& tabela, const TColunaEsquema& coluna, const TCampoConfig& campo) {
    if (coluna.Calculada) return "sem fonte (coluna calculada)";
    if (!campo.Configurado()) return "sem fonte (tipo " + (coluna.Tipo.empty() ? std::string("desconhecido") : coluna.Tipo) + ")";
    if (RegistroDeReferencia(campo)) return "chave: referência (chave estrangeira)";
    if (campo.IsAutoIncrement) {
        if (coluna.Identidade) return "chave: contador (identidade)";
        if (Contem(tabela.ChavePrimaria, coluna.Nome))
            return tabela.ChavePrimaria.size() > 1 ? "chave: contador (parte da chave primária)" : "chave: contador (chave primária)";
        for (const auto& k : tabela.ChavesUnicas)
            if (Contem(k, coluna.Nome)) return k.size() > 1 ? "chave: contador (parte de chave única)" : "chave: contador (chave única)";
        return "chave: contador";
    }
    // A list of values that only a CHECK constraint names (AplicarRestricoes replaced the source).
    const TRestricoesTabela restricoes = InterpretarRestricoes(tabela);
    if (const auto r = restricoes.Colunas.find(coluna.Nome);
        r != restricoes.Colunas.end() && r->second.Valores && !r->second.Valores->empty() && !campo.UsarMetodo() &&
        !campo.Listagem.empty())
        return "restrição CHECK";

    // A type whose values take a form of their own decides before the names.
    if (TCampoConfig especial(coluna.Nome); ConfigurarTipoEspecial(coluna, especial)) {
        especial.SetConfigurado(true);
        // The values an enum, a SET or a domain declares are the column's own, not a fallback.
        if (DescreverFonte(especial) == DescreverFonte(campo))
            return coluna.Valores.empty() ? "tipo " + coluna.Tipo : "valores declarados do tipo " + coluna.Tipo;
    }

    // The name rule that MapearColuna applied, found as AplicarRegraDoNome finds it.
    const TContexto x = Contexto(tabela, coluna);
    const TPrefixo* prefixo = PrefixoDe(coluna.Nome);
    std::string regra;
    TCampoConfig tentativa(coluna.Nome);
    for (const TPadraoLido& p : PadroesOrdenados()) {
        if (prefixo) {
            if (!ContemForaDoPrefixo(x.PalavrasColuna, p.Palavras)) continue;
            if (!prefixo->Aceitas.empty() &&
                std::find(prefixo->Aceitas.begin(), prefixo->Aceitas.end(), p.Regra) == prefixo->Aceitas.end())
                continue;
        } else if (!ContemSequencia(x.PalavrasColuna, p.Palavras)) {
            continue;
        }
        tentativa = TCampoConfig(coluna.Nome);
        if (ConfigurarRegra(p.Regra, x, tentativa)) {
            regra = std::string("regra do nome \"") + kPadroes[p.Ordem].Nome + "\"";
            break;
        }
    }
    if (regra.empty() && prefixo) {
        tentativa = TCampoConfig(coluna.Nome);
        if (ConfigurarRegra(prefixo->Regra, x, tentativa)) regra = "regra do nome: prefixo \"" + prefixo->Partes.front() + "_\"";
    }
    TCampoConfig porTipo(coluna.Nome);
    const bool tipoServe = ConfigurarPorTipo(x, porTipo);
    auto mesmaFonte = [&](TCampoConfig c) {
        c.SetConfigurado(true);
        return DescreverFonte(c) == DescreverFonte(campo);
    };
    if (!regra.empty() && mesmaFonte(tentativa)) return regra;
    if (tipoServe && mesmaFonte(porTipo)) return "tipo " + coluna.Tipo;
    // The source the rule gave, adjusted afterwards (a TIMESTAMP of MySQL, a project edited).
    if (!regra.empty()) return regra;
    return "fonte do projeto";
}

}  // namespace tessarine
