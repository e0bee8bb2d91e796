#include "core/fill/Mapeamento.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "core/base/Texto.h"
#include "core/catalog/Catalogo.h"
#include "core/fill/NomesColuna.h"
#include "core/fill/Restricoes.h"
#include "core/generators/dados/DadosPessoas.h"
#include "core/sql/FamiliasTipo.h"
#include "core/sql/Literais.h"

namespace tessarine {
namespace {

using Palavras = std::vector<std::string>;
using F = TFamiliaColuna;

// What a name rule stands for; ConfigurarRegra turns it into a source for the family.
enum class TRegra {
    Cpf, Cnpj, Rg, Cnh, Pis, TituloEleitor, Renavam, Placa, Chassi, Passaporte,
    NomeFantasia, RazaoSocial, NomeCompleto, PrimeiroNome, Sobrenome, Usuario, Nome,
    Email, Celular, Telefone,
    Cep, Logradouro, Complemento, Bairro, Cidade, Uf, Estado, Pais, Numero,
    Sexo, Profissao, EstadoCivil, Escolaridade, Empresa, Departamento, Cargo,
    Saldo, Dinheiro, Quantidade, Desconto, Estoque,
    Categoria, Marca, FormaPagamento, Sku, Ean,
    Descricao, Titulo, Url, Ip, Mac, Uuid, Hash, Senha, Cor, Status,
    Criacao, Atualizacao, Nascimento, Data, Ativo,
};

struct TPadrao {
    const char* Nome;  // words separated by blanks, as PalavrasDoNome gives them
    TRegra Regra;
};

// Rules in priority order for names that match several patterns of the same length;
// a longer pattern always wins over a shorter one.
constexpr TPadrao kPadroes[] = {
    {"cpf", TRegra::Cpf}, {"cnpj", TRegra::Cnpj}, {"rg", TRegra::Rg}, {"identidade", TRegra::Rg},
    {"cnh", TRegra::Cnh}, {"pis", TRegra::Pis}, {"pasep", TRegra::Pis}, {"nis", TRegra::Pis},
    {"titulo eleitor", TRegra::TituloEleitor}, {"titulo eleitoral", TRegra::TituloEleitor},
    {"renavam", TRegra::Renavam}, {"placa", TRegra::Placa}, {"chassi", TRegra::Chassi},
    {"passaporte", TRegra::Passaporte}, {"passport", TRegra::Passaporte},
    {"nome fantasia", TRegra::NomeFantasia}, {"fantasia", TRegra::NomeFantasia}, {"trade name", TRegra::NomeFantasia},
    {"razao social", TRegra::RazaoSocial}, {"legal name", TRegra::RazaoSocial},
    {"nome completo", TRegra::NomeCompleto}, {"full name", TRegra::NomeCompleto}, {"fullname", TRegra::NomeCompleto},
    {"primeiro nome", TRegra::PrimeiroNome}, {"first name", TRegra::PrimeiroNome}, {"firstname", TRegra::PrimeiroNome},
    {"sobrenome", TRegra::Sobrenome}, {"ultimo nome", TRegra::Sobrenome}, {"last name", TRegra::Sobrenome},
    {"lastname", TRegra::Sobrenome}, {"surname", TRegra::Sobrenome},
    {"nome usuario", TRegra::Usuario}, {"usuario", TRegra::Usuario}, {"username", TRegra::Usuario},
    {"login", TRegra::Usuario}, {"apelido", TRegra::Usuario}, {"nickname", TRegra::Usuario},
    {"email", TRegra::Email}, {"mail", TRegra::Email},
    {"celular", TRegra::Celular}, {"mobile", TRegra::Celular}, {"whatsapp", TRegra::Celular},
    {"telefone", TRegra::Telefone}, {"phone", TRegra::Telefone}, {"telephone", TRegra::Telefone},
    {"cep", TRegra::Cep}, {"zip", TRegra::Cep}, {"postal code", TRegra::Cep}, {"postcode", TRegra::Cep},
    {"logradouro", TRegra::Logradouro}, {"endereco", TRegra::Logradouro}, {"rua", TRegra::Logradouro},
    {"address", TRegra::Logradouro}, {"street", TRegra::Logradouro},
    {"complemento", TRegra::Complemento}, {"bairro", TRegra::Bairro}, {"district", TRegra::Bairro},
    {"neighborhood", TRegra::Bairro},
    {"cidade", TRegra::Cidade}, {"municipio", TRegra::Cidade}, {"city", TRegra::Cidade},
    {"uf", TRegra::Uf}, {"estado civil", TRegra::EstadoCivil}, {"estado", TRegra::Estado}, {"state", TRegra::Estado},
    {"pais", TRegra::Pais}, {"country", TRegra::Pais},
    {"numero", TRegra::Numero}, {"number", TRegra::Numero},
    {"sexo", TRegra::Sexo}, {"genero", TRegra::Sexo}, {"gender", TRegra::Sexo}, {"sex", TRegra::Sexo},
    {"profissao", TRegra::Profissao}, {"ocupacao", TRegra::Profissao}, {"occupation", TRegra::Profissao},
    {"marital status", TRegra::EstadoCivil}, {"escolaridade", TRegra::Escolaridade},
    {"empresa", TRegra::Empresa}, {"company", TRegra::Empresa},
    {"departamento", TRegra::Departamento}, {"department", TRegra::Departamento},
    {"cargo", TRegra::Cargo}, {"job title", TRegra::Cargo},
    {"saldo", TRegra::Saldo}, {"balance", TRegra::Saldo},
    {"forma pagamento", TRegra::FormaPagamento}, {"metodo pagamento", TRegra::FormaPagamento},
    {"meio pagamento", TRegra::FormaPagamento}, {"payment method", TRegra::FormaPagamento},
    {"preco", TRegra::Dinheiro}, {"valor", TRegra::Dinheiro}, {"price", TRegra::Dinheiro},
    {"total", TRegra::Dinheiro}, {"amount", TRegra::Dinheiro}, {"salario", TRegra::Dinheiro},
    {"salary", TRegra::Dinheiro}, {"custo", TRegra::Dinheiro}, {"cost", TRegra::Dinheiro},
    {"orcamento", TRegra::Dinheiro}, {"budget", TRegra::Dinheiro}, {"subtotal", TRegra::Dinheiro},
    {"frete", TRegra::Dinheiro},
    {"quantidade", TRegra::Quantidade}, {"quantity", TRegra::Quantidade},
    {"desconto", TRegra::Desconto}, {"discount", TRegra::Desconto},
    {"estoque", TRegra::Estoque}, {"stock", TRegra::Estoque},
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
    {"deleted", TRegra::Ativo}, {"bloqueado", TRegra::Ativo},
    {"nome", TRegra::Nome}, {"name", TRegra::Nome},
    {"data", TRegra::Data}, {"date", TRegra::Data},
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

// The context of a column: its table's words and type.
struct TContexto {
    const TTabelaEsquema& Tabela;
    const TColunaEsquema& Coluna;
    Palavras PalavrasTabela;
    TFamiliaColuna Familia;
    int Tamanho;  // characters; 0 unknown or unlimited

    bool TabelaFala(std::initializer_list<const char*> palavras) const {
        for (const char* p : palavras)
            if (std::find(PalavrasTabela.begin(), PalavrasTabela.end(), p) != PalavrasTabela.end()) return true;
        return false;
    }
    bool TabelaTemColuna(TRegra regra) const;
};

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

// A document written with punctuation: only its digits when the column is a number or
// too short for the punctuated form.
bool Documento(TCampoConfig& c, const TContexto& x, std::string_view categoria, std::string_view metodo,
               int tamanhoFormatado, bool numeroServe = true) {
    if (x.Familia == F::Inteiro || x.Familia == F::Decimal) {
        if (!numeroServe) return false;
        c.SomenteDigitos = true;
    } else if (x.Familia != F::Texto) {
        return false;
    } else if (x.Tamanho > 0 && x.Tamanho < tamanhoFormatado) {
        c.SomenteDigitos = true;
    }
    return Metodo(c, categoria, metodo);
}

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
        case TRegra::Ean: case TRegra::Sku:
            return true;
        default: return false;
    }
}

// Rules whose values are a closed set: a unique column keeps them (a counter would not be
// a valid value), and a run that asks for more rows than there are values says so.
bool Categorica(TRegra r) {
    switch (r) {
        case TRegra::Uf: case TRegra::Estado: case TRegra::Sexo: case TRegra::EstadoCivil: case TRegra::Escolaridade:
        case TRegra::Status: case TRegra::Cor: case TRegra::Pais: case TRegra::Ativo: case TRegra::FormaPagamento:
            return true;
        default: return false;
    }
}

// Configures `c` for a rule; false when the rule does not suit the column.
bool ConfigurarRegra(TRegra r, const TContexto& x, TCampoConfig& c) {
    switch (r) {
        case TRegra::Cpf: return Documento(c, x, "Documentos", "GerarCPF", 14);
        case TRegra::Cnpj: return Documento(c, x, "Documentos", "GerarCNPJ", 18);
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
        case TRegra::Nome:
            if (!Texto(x)) return false;
            if (x.TabelaFala({"produto", "product", "item", "mercadoria", "servico"}))
                return Metodo(c, "Produtos", "GerarNomeProduto");
            if (x.TabelaFala({"empresa", "fornecedor", "company", "supplier", "loja", "filial", "transportadora", "banco"}))
                return Metodo(c, "Empresa", "GerarNomeEmpresa");
            if (x.TabelaFala({"departamento", "setor", "department"})) return Metodo(c, "Empresa", "GerarDepartamento");
            if (x.TabelaFala({"categoria", "category"})) return Metodo(c, "Produtos", "GerarCategoriaProduto");
            if (x.TabelaFala({"cidade", "municipio", "city"})) return Metodo(c, "Endereco", "GerarCidade");
            if (x.TabelaFala({"curso", "course"})) return Metodo(c, "Academicos", "GerarCurso");
            if (x.TabelaFala({"evento", "event"})) return Metodo(c, "Eventos", "GerarNomeEvento");
            if (x.TabelaFala({"projeto", "project"})) return Metodo(c, "Academicos", "GerarTituloMonografia");
            // With a surname column beside it, the first name only.
            return Metodo(c, "Pessoas", x.TabelaTemColuna(TRegra::Sobrenome) ? "GerarNome" : "GerarNomeCompleto");
        case TRegra::Email: return Texto(x) && Metodo(c, "Pessoas", "GerarEmail");
        case TRegra::Celular: return Documento(c, x, "Pessoas", "GerarCelular", 15);
        case TRegra::Telefone: return Documento(c, x, "Pessoas", "GerarTelefone", 14);
        case TRegra::Cep: return Documento(c, x, "Endereco", "GerarCEP", 9);
        case TRegra::Logradouro: return Texto(x) && Metodo(c, "Endereco", "GerarLogradouro");
        case TRegra::Complemento:
            if (!Texto(x)) return false;
            if (x.Coluna.AceitaNulo) c.PercentualNulos = 25;
            return Metodo(c, "Endereco", "GerarComplemento");
        case TRegra::Bairro: return Texto(x) && Metodo(c, "Endereco", "GerarBairro");
        case TRegra::Cidade: return Texto(x) && Metodo(c, "Endereco", "GerarCidade");
        case TRegra::Uf: return Texto(x) && Metodo(c, "Endereco", "GerarUF");
        case TRegra::Estado:
            if (!Texto(x)) return false;
            if (x.Tamanho > 0 && x.Tamanho < 19) return Metodo(c, "Endereco", "GerarUF");
            return Metodo(c, "Geografico", "GerarEstadoBrasileiro");
        case TRegra::Pais: return Texto(x) && Metodo(c, "Endereco", "GerarPais");
        case TRegra::Numero: return (Texto(x) || Numerica(x)) && Metodo(c, "Endereco", "GerarNumero");
        case TRegra::Sexo:
            if (!Texto(x)) return false;
            return Lista(c, x.Tamanho > 0 && x.Tamanho < 9 ? "M,F" : "Masculino,Feminino");
        case TRegra::Profissao: return Texto(x) && Metodo(c, "Pessoas", "GerarProfissao");
        case TRegra::EstadoCivil: return Texto(x) && Metodo(c, "Pessoas", "GerarEstadoCivil");
        case TRegra::Escolaridade: return Texto(x) && Metodo(c, "Pessoas", "GerarEscolaridade");
        case TRegra::Empresa: return Texto(x) && Metodo(c, "Empresa", "GerarNomeEmpresa");
        case TRegra::Departamento: return Texto(x) && Metodo(c, "Empresa", "GerarDepartamento");
        case TRegra::Cargo: return Texto(x) && Metodo(c, "Empresa", "GerarCargo");
        case TRegra::Saldo:
            if (x.Familia == F::Inteiro) return Metodo(c, "Outros", "GerarNumeroAleatorio");
            return (Texto(x) || x.Familia == F::Decimal) && Metodo(c, "Financas", "GerarValor");
        case TRegra::Dinheiro:
            if (x.Familia == F::Inteiro) return Metodo(c, "Outros", "GerarNumeroAleatorio");
            return (Texto(x) || x.Familia == F::Decimal) && Metodo(c, "Ecommerce", "GerarPreco");
        case TRegra::Quantidade: return (Texto(x) || Numerica(x)) && Lista(c, "1,1,1,2,2,3,4,5,6,8,10");
        case TRegra::Desconto:
            if (Numerica(x)) return Lista(c, "0,0,0,0,5,10,15,20");
            return Texto(x) && Metodo(c, "Produtos", "GerarDescontoProduto");
        case TRegra::Estoque: return Numerica(x) && Metodo(c, "Produtos", "GerarEstoqueProduto");
        case TRegra::Categoria: return Texto(x) && Metodo(c, "Produtos", "GerarCategoriaProduto");
        case TRegra::Marca: return Texto(x) && Metodo(c, "Produtos", "GerarMarca");
        case TRegra::FormaPagamento: return Texto(x) && Metodo(c, "Ecommerce", "GerarFormaPagamento");
        case TRegra::Sku: return Texto(x) && Metodo(c, "Produtos", "GerarSKU");
        case TRegra::Ean: return Documento(c, x, "Produtos", "GerarEAN13", 13);
        case TRegra::Descricao:
            if (!Texto(x)) return false;
            if (x.Coluna.AceitaNulo) c.PercentualNulos = 25;
            if (x.Tamanho > 0 && x.Tamanho < 200) return Metodo(c, "Outros", "GerarFrase");
            if (x.TabelaFala({"produto", "product", "item"})) return Metodo(c, "Produtos", "GerarDescricaoProduto");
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
                return Metodo(c, "Ecommerce", "GerarStatusPedido");
            return Lista(c, x.Tamanho > 0 && x.Tamanho < 8 ? "A,I,P" : "Ativo,Inativo,Pendente");
        case TRegra::Criacao:
        case TRegra::Atualizacao:
            // Date-times within the last year; an update draws again when it would come
            // before the creation (NaoAntesDe, set for the whole table).
            if (!(Datada(x) || (Texto(x) && (x.Tamanho == 0 || x.Tamanho >= 19)))) return false;
            return Metodo(c, "Metadados", r == TRegra::Criacao ? "GerarDataCriacao" : "GerarDataModificacao");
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
std::optional<TRegra> AplicarRegraDoNome(const TContexto& x, TCampoConfig& c) {
    const Palavras palavras = PalavrasDoNome(x.Coluna.Nome);
    for (const TPadraoLido& p : PadroesOrdenados()) {
        if (!ContemSequencia(palavras, p.Palavras)) continue;
        TCampoConfig tentativa = c;
        if (ConfigurarRegra(p.Regra, x, tentativa)) {
            c = tentativa;
            return p.Regra;
        }
    }
    return std::nullopt;
}

std::optional<TRegra> RegraDoNome(const TContexto& x) {
    TCampoConfig c;
    return AplicarRegraDoNome(x, c);
}

bool TContexto::TabelaTemColuna(TRegra regra) const {
    for (const TColunaEsquema& col : Tabela.Colunas) {
        if (&col == &Coluna) continue;
        const Palavras palavras = PalavrasDoNome(col.Nome);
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
        case F::Outro:
            if (IgualMaiusculo(x.Coluna.Tipo, "UUID") || IgualMaiusculo(x.Coluna.Tipo, "UNIQUEIDENTIFIER"))
                return Metodo(c, "Outros", "GerarUUID");
            if (IgualMaiusculo(x.Coluna.Tipo, "JSON") || IgualMaiusculo(x.Coluna.Tipo, "JSONB")) {
                c.ValorPadrao = "{}";
                return true;
            }
            return false;
    }
    return false;
}

TContexto Contexto(const TTabelaEsquema& tabela, const TColunaEsquema& coluna) {
    return TContexto{tabela, coluna, PalavrasDoNome(tabela.Nome), FamiliaDaColuna(coluna),
                     coluna.Tamanho && *coluna.Tamanho > 0 ? *coluna.Tamanho : 0};
}

// The record's type name: the schema's, or the family's standard name when the
// schema's lies outside the families the literals know (MONEY, YEAR).
std::string TipoDoRegistro(const TColunaEsquema& coluna) {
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

}  // namespace

TFamiliaColuna FamiliaDaColuna(const TColunaEsquema& coluna) {
    const std::string& t = coluna.Tipo;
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
    if (familia == F::Texto && coluna.Tamanho && *coluna.Tamanho > 0 &&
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
    bool configurado = AplicarRegraDoNome(x, campo).has_value() || ConfigurarPorTipo(x, campo);
    if (!coluna.AceitaNulo) campo.PercentualNulos = 0;
    AplicarLimitesDaColuna(coluna, campo);
    campo.SetConfigurado(configurado);
}

bool RegistroDeReferencia(const TCampoConfig& c) {
    return c.Configurado() && !c.IsAutoIncrement && !c.UsarMetodo() &&
           (!c.ReferenciaSQL.empty() || !c.ReferenciaTabela.empty());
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
    auto unicaSozinha = [&](const std::string& nome) {
        for (const auto& k : chaves)
            if (k.size() == 1 && k[0] == nome) return true;
        return false;
    };

    for (const TColunaEsquema& coluna : tabela.Colunas) {
        TCampoConfig* c = modelo.AdicionarCampo();
        const TContexto x = Contexto(tabela, coluna);
        const bool unica = unicaSozinha(coluna.Nome);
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
            const bool regraServe = regra && (EspacoGrande(*regra) || Categorica(*regra)) && c->Configurado();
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
            const Palavras p = col ? PalavrasDoNome(col->Nome) : Palavras{};
            bool ehCriacao = false;
            for (const TPadraoLido& padrao : PadroesOrdenados())
                if (padrao.Regra == TRegra::Criacao && ContemSequencia(p, padrao.Palavras)) ehCriacao = true;
            if (ehCriacao) criacao = c.get();
        }
    if (criacao)
        for (const auto& c : modelo.Campos)
            if (c->UsarMetodo() && c->Metodo == "GerarDataModificacao") c->NaoAntesDe = criacao->Nome;

    // The table's CHECK constraints last: they narrow what the rules chose.
    AplicarRestricoes(tabela, modelo);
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
