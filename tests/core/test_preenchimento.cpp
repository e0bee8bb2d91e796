// The whole-database fill in the core: names as words, the mapping of columns to sources,
// the order of the tables, the project file, and the engine run against a database kept
// in memory (what it reads and what it writes), on a deliberately awkward schema.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <filesystem>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/base/Acentos.h"
#include "core/base/Random.h"
#include "core/base/Texto.h"
#include "core/fill/Mapeamento.h"
#include "core/fill/NomesColuna.h"
#include "core/fill/Ordem.h"
#include "core/fill/Preenchimento.h"
#include "core/fill/Projeto.h"
#include "core/model/CodificacaoTexto.h"
#include "core/catalog/Catalogo.h"
#include "core/catalog/Invalidos.h"
#include "core/sql/Literais.h"
#include "core/sql/SelecaoLista.h"
#include "support/LocalePtBR.h"

using namespace tessarine;

namespace {

using Nomes = std::vector<std::string>;

TColunaEsquema Col(std::string nome, std::string tipo, std::optional<int> tamanho = {}, bool nulo = true) {
    TColunaEsquema c;
    c.Nome = std::move(nome);
    c.Tipo = std::move(tipo);
    c.Tamanho = tamanho;
    c.AceitaNulo = nulo;
    return c;
}
TColunaEsquema Num(std::string nome, int precisao, int escala, bool nulo = true) {
    TColunaEsquema c = Col(std::move(nome), "NUMERIC", {}, nulo);
    c.Precisao = precisao;
    c.Escala = escala;
    return c;
}
TColunaEsquema Int(std::string nome, bool nulo = true, std::string tipo = "INTEGER") {
    TColunaEsquema c = Col(std::move(nome), std::move(tipo), {}, nulo);
    if (c.Tipo == "SMALLINT") {
        c.Minimo = -32768;
        c.Maximo = 32767;
    } else {
        c.Minimo = -2147483648LL;
        c.Maximo = 2147483647LL;
    }
    return c;
}
TChaveEstrangeira Fk(Nomes colunas, std::string pai, Nomes ref) {
    return TChaveEstrangeira{"", std::move(colunas), std::move(pai), std::move(ref)};
}

// The schema the database tests create on every server: a self-reference, a cycle
// through a nullable key, composite primary and foreign keys, unique columns, NOT NULL,
// short texts, numeric(5,2) and an identity column.
TEsquema EsquemaDificil() {
    TEsquema e;
    TTabelaEsquema dep;
    dep.Nome = "departamentos";
    dep.Colunas = {Int("id", false), Col("sigla", "CHAR", 2, false), Col("nome", "VARCHAR", 8, false),
                   Int("superior_id"), Int("gerente_id"), Num("orcamento", 5, 2)};
    dep.ChavePrimaria = {"id"};
    dep.ChavesUnicas = {{"nome"}};
    dep.ChavesEstrangeiras = {Fk({"superior_id"}, "departamentos", {"id"}), Fk({"gerente_id"}, "funcionarios", {"id"})};
    TTabelaEsquema fun;
    fun.Nome = "funcionarios";
    TColunaEsquema id = Int("id", false);
    id.Identidade = true;
    fun.Colunas = {id, Int("departamento_id", false), Col("cpf", "CHAR", 11, false), Col("email", "VARCHAR", 60),
                   Num("salario", 5, 2, false)};
    fun.Colunas.back().Padrao = "0";
    fun.ChavePrimaria = {"id"};
    fun.ChavesUnicas = {{"cpf"}, {"email", "departamento_id"}};
    fun.ChavesEstrangeiras = {Fk({"departamento_id"}, "departamentos", {"id"})};
    fun.Sequencias = {{"id", "funcionarios_id_seq"}};
    TTabelaEsquema pro;
    pro.Nome = "projetos";
    pro.Colunas = {Int("ano", false, "SMALLINT"), Col("codigo", "VARCHAR", 8, false), Col("titulo", "VARCHAR", 60, false)};
    pro.Colunas.back().Padrao = "'Sem título'";
    pro.ChavePrimaria = {"codigo", "ano"};
    TTabelaEsquema alo;
    alo.Nome = "alocacoes";
    alo.Colunas = {Int("funcionario_id", false), Int("projeto_ano", false, "SMALLINT"), Col("projeto_codigo", "VARCHAR", 8, false),
                   Num("horas", 5, 2)};
    alo.ChavePrimaria = {"projeto_ano", "projeto_codigo", "funcionario_id"};
    alo.ChavesEstrangeiras = {Fk({"projeto_codigo", "projeto_ano"}, "projetos", {"codigo", "ano"}),
                              Fk({"funcionario_id"}, "funcionarios", {"id"})};
    e.Tabelas = {alo, dep, fun, pro};
    return e;
}

// ---- a database in memory --------------------------------------------------------------

struct TTabelaMemoria {
    Nomes Colunas;
    std::vector<std::vector<std::string>> Linhas;  // canonical text; "\x01" for NULL
};

constexpr const char* kNulo = "\x01";

class BancoMemoria : public ILeitorPreenchimento, public IEscritorPreenchimento {
public:
    std::map<std::string, TTabelaMemoria> Tabelas;
    std::vector<std::string> Sequencias;
    int Chamadas = 0;  // writes of any kind

    int Coluna(const std::string& tabela, const std::string& coluna) const {
        const auto& c = Tabelas.at(tabela).Colunas;
        const auto it = std::find(c.begin(), c.end(), coluna);
        return it == c.end() ? -1 : static_cast<int>(it - c.begin());
    }

    std::vector<std::vector<std::string>> LinhasExistentes(const std::string& tabela, const Nomes& colunas) override {
        std::vector<std::vector<std::string>> r;
        const auto it = Tabelas.find(tabela);
        if (it == Tabelas.end()) return r;
        for (const auto& linha : it->second.Linhas) {
            std::vector<std::string> t;
            bool nulo = false;
            for (const auto& c : colunas) {
                const int p = Coluna(tabela, c);
                const std::string v = p < 0 ? kNulo : linha[static_cast<size_t>(p)];
                nulo |= v == kNulo;
                t.push_back(v);
            }
            if (!nulo) r.push_back(std::move(t));
        }
        return r;
    }
    std::optional<int64_t> MaiorValor(const std::string& tabela, const std::string& coluna) override {
        std::optional<int64_t> m;
        for (const auto& l : LinhasExistentes(tabela, {coluna})) {
            const int64_t v = std::stoll(l[0]);
            m = m ? std::max(*m, v) : v;
        }
        return m;
    }
    std::vector<std::string> ValoresReferencia(const std::string&) override { return {}; }

    void CarregarTabela(const TCargaPreenchimento& carga, IFonteLinhas& fonte, const TProgressoLinhas& progresso) override {
        ++Chamadas;
        TTabelaMemoria& t = Tabelas[carga.Destino.Tabela];
        for (const auto& c : carga.Destino.Colunas)
            if (std::find(t.Colunas.begin(), t.Colunas.end(), c) == t.Colunas.end()) {
                t.Colunas.push_back(c);
                for (auto& l : t.Linhas) l.push_back(kNulo);
            }
        std::vector<TValorGerado> linha;
        int64_t n = 0;
        while (fonte.Proxima(linha)) {
            std::vector<std::string> nova(t.Colunas.size(), kNulo);
            for (size_t i = 0; i < linha.size(); ++i)
                nova[static_cast<size_t>(Coluna(carga.Destino.Tabela, carga.Destino.Colunas[i]))] =
                    linha[i].Tipo == TTipoValor::Nulo ? kNulo : linha[i].Texto;
            t.Linhas.push_back(std::move(nova));
            if (progresso && ++n % 100 == 0 && !progresso(n, fonte.Total())) throw std::runtime_error("cancelada");
        }
    }
    void AtualizarLinhas(const TAtualizacaoPreenchimento& a, IFonteLinhas& fonte, const TProgressoLinhas&) override {
        ++Chamadas;
        TTabelaMemoria& t = Tabelas.at(a.Tabela);
        std::vector<TValorGerado> linha;
        while (fonte.Proxima(linha)) {
            int achadas = 0;
            for (auto& l : t.Linhas) {
                bool igual = true;
                for (size_t k = 0; k < a.ColunasChave.size(); ++k)
                    igual &= l[static_cast<size_t>(Coluna(a.Tabela, a.ColunasChave[k]))] == linha[k].Texto;
                if (!igual) continue;
                ++achadas;
                for (size_t k = 0; k < a.Colunas.size(); ++k)
                    l[static_cast<size_t>(Coluna(a.Tabela, a.Colunas[k]))] = linha[a.ColunasChave.size() + k].Texto;
            }
            if (achadas != 1) throw std::runtime_error("UPDATE de " + a.Tabela + " achou " + std::to_string(achadas) + " linhas");
        }
    }
    void AvancarSequencia(const std::string& tabela, const std::string& coluna, const std::string& sequencia) override {
        ++Chamadas;
        Sequencias.push_back(tabela + "." + coluna + ":" + sequencia);
    }
    void AdiarVerificacao(const std::vector<TChaveNoFim>& chaves) override {
        ++Chamadas;
        for (const auto& c : chaves) NoFim.push_back(c.Tabela + "." + c.Chave.Colunas.front() + " → " + c.Chave.TabelaReferenciada);
    }
    void ConcluirVerificacao(const std::vector<TChaveNoFim>& chaves) override {
        ++Chamadas;
        Concluidas += static_cast<int>(chaves.size());
    }
    std::vector<std::string> NoFim;  // keys the server was asked to check at the end
    int Concluidas = 0;

    // Every value of the column, rows in order.
    std::vector<std::string> Valores(const std::string& tabela, const std::string& coluna) const {
        std::vector<std::string> r;
        const int p = Coluna(tabela, coluna);
        for (const auto& l : Tabelas.at(tabela).Linhas) r.push_back(p < 0 ? kNulo : l[static_cast<size_t>(p)]);
        return r;
    }
};

// The constraints of the hard schema, checked on the rows in memory.
void ConferirRestricoes(const BancoMemoria& b, const TEsquema& e) {
    for (const TTabelaEsquema& t : e.Tabelas) {
        SCOPED_TRACE(t.Nome);
        const auto it = b.Tabelas.find(t.Nome);
        if (it == b.Tabelas.end()) continue;
        // NOT NULL, lengths and numeric precision.
        for (const TColunaEsquema& c : t.Colunas) {
            const int p = b.Coluna(t.Nome, c.Nome);
            for (const auto& l : it->second.Linhas) {
                const std::string v = p < 0 ? kNulo : l[static_cast<size_t>(p)];
                if (v == kNulo) {
                    EXPECT_TRUE(c.AceitaNulo || c.Identidade || !c.Padrao.empty()) << c.Nome << " é NULL";
                    continue;
                }
                if (c.Tamanho) {
                    EXPECT_LE(Utf8Length(v), static_cast<size_t>(*c.Tamanho)) << c.Nome << ": " << v;
                }
                if (c.Precisao) {
                    EXPECT_LT(std::fabs(std::stod(v)), std::pow(10.0, *c.Precisao - c.Escala.value_or(0))) << c.Nome;
                }
                if (c.Maximo) {
                    EXPECT_LE(std::stoll(v), *c.Maximo) << c.Nome;
                }
            }
        }
        // Primary and unique keys.
        std::vector<Nomes> chaves{t.ChavePrimaria};
        chaves.insert(chaves.end(), t.ChavesUnicas.begin(), t.ChavesUnicas.end());
        for (const Nomes& chave : chaves) {
            if (chave.empty()) continue;
            std::set<std::vector<std::string>> vistos;
            for (const auto& l : it->second.Linhas) {
                std::vector<std::string> tupla;
                bool nulo = false;
                for (const auto& c : chave) {
                    const int p = b.Coluna(t.Nome, c);
                    tupla.push_back(p < 0 ? kNulo : l[static_cast<size_t>(p)]);
                    nulo |= tupla.back() == kNulo;
                }
                if (nulo) continue;
                EXPECT_TRUE(vistos.insert(tupla).second) << "chave repetida em (" << chave.front() << "...): " << tupla.front();
            }
        }
        // Foreign keys.
        for (const TChaveEstrangeira& fk : t.ChavesEstrangeiras) {
            std::set<std::vector<std::string>> pais;
            const auto pai = b.Tabelas.find(fk.TabelaReferenciada);
            ASSERT_NE(pai, b.Tabelas.end());
            for (const auto& l : pai->second.Linhas) {
                std::vector<std::string> tupla;
                for (const auto& c : fk.ColunasReferenciadas) tupla.push_back(l[static_cast<size_t>(b.Coluna(pai->first, c))]);
                pais.insert(tupla);
            }
            for (const auto& l : it->second.Linhas) {
                std::vector<std::string> tupla;
                bool nulo = false;
                for (const auto& c : fk.Colunas) {
                    tupla.push_back(l[static_cast<size_t>(b.Coluna(t.Nome, c))]);
                    nulo |= tupla.back() == kNulo;
                }
                if (!nulo) {
                    EXPECT_TRUE(pais.count(tupla)) << "sem pai em " << fk.TabelaReferenciada << ": " << tupla.front();
                }
            }
        }
    }
}

class Preenchimento : public teste::LocalePtBR {};

}  // namespace

// ---- names ---------------------------------------------------------------------------------

TEST(NomesColuna, PalavrasNormalizadas) {
    const std::pair<const char*, Nomes> casos[] = {
        {"cpf_cliente", {"cpf", "cliente"}},
        {"clienteCpf", {"cliente", "cpf"}},
        {"ClienteCPF", {"cliente", "cpf"}},
        {"HTMLParser", {"html", "parser"}},
        {"dt_nascimento", {"data", "nascimento"}},
        {"DataDeNascimento", {"data", "nascimento"}},
        {"e_mail", {"email"}},
        {"E-Mail", {"email"}},
        {"endereço2", {"endereco", "2"}},
        {"Observações", {"observacao"}},
        {"qtd_itens", {"quantidade", "item"}},
        {"valores", {"valor"}},
        {"status", {"status"}},
        {"país", {"pais"}},
        {"created_at", {"created", "at"}},
        {"  nome  completo ", {"nome", "completo"}},
        {"nomeCliente", {"nome", "cliente"}},
        {"DataCadastro", {"data", "cadastro"}},
        {"nm_cliente", {"nome", "cliente"}},
        {"ds_observacao", {"descricao", "observacao"}},
        {"sg_uf", {"sigla", "uf"}},
        {"fl_ativo", {"flag", "ativo"}},
        {"tp_pessoa", {"tipo", "pessoa"}},
        {"cd_municipio_ibge", {"codigo", "municipio", "ibge"}},
        {"un", {"unidade"}},
        // Without a vocabulary a glued name stays one word.
        {"datacadastro", {"datacadastro"}},
    };
    for (const auto& [nome, esperado] : casos) EXPECT_EQ(PalavrasDoNome(nome), esperado) << nome;

    // Glued names, as a server keeps dataCadastro created without quotes, split into the
    // words of a vocabulary; an abbreviation only in front, and nothing that leaves a piece
    // outside the vocabulary.
    const TVocabulario v{"data", "cadastro", "nome", "cliente", "valor", "total", "cor", "cpf", "cnpj", "nascimento",
                         "codigo", "barra", "numero"};
    const std::pair<const char*, Nomes> juntas[] = {
        {"datacadastro", {"data", "cadastro"}},
        {"nomecliente", {"nome", "cliente"}},
        {"vltotal", {"valor", "total"}},
        {"dtnasc", {"data", "nascimento"}},
        {"cpfcnpj", {"cpf", "cnpj"}},
        {"codigobarras", {"codigo", "barra"}},
        {"datadenascimento", {"data", "nascimento"}},
        {"nr_cpf", {"numero", "cpf"}},
        {"cortesia", {"cortesia"}},      // "cor" + a word outside the vocabulary
        {"totalvl", {"totalvl"}},        // an abbreviation only in front
        {"clientes", {"cliente"}},
    };
    for (const auto& [nome, esperado] : juntas) EXPECT_EQ(PalavrasDoNome(nome, &v), esperado) << nome;
    EXPECT_EQ(PartesDoNome("dtcadastro", &v), (Nomes{"dt", "cadastro"}));
}

// ---- the mapping -------------------------------------------------------------------------

TEST(Mapeamento, NomesParaFontes) {
    struct Caso {
        const char* coluna;
        const char* tipo;
        std::optional<int> tamanho;
        const char* fonte;
        bool somenteDigitos = false;
    };
    const Caso casos[] = {
        {"cpf", "VARCHAR", 14, "Documentos.GerarCPF"},
        // names met in real Brazilian schemas (a service-order system, a transparency portal)
        {"matricula", "VARCHAR", 20, "Empresa.GerarMatricula"},
        {"processo", "VARCHAR", 30, "Outros.GerarProtocolo"},
        {"hora_inicial", "VARCHAR", 5, "Eventos.GerarHorarioEvento"},
        {"permissoes", "TEXT", {}, "Metadados.GerarPermissoes"},
        {"expire_at", "DATETIME", {}, "Produtos.GerarDataValidade"},
        {"data_publicacao", "DATE", {}, "RedesSociais.GerarDataPublicacao"},
        {"defeito_encontrado", "TEXT", {}, "Outros.GerarParagrafo"},
        {"link", "VARCHAR", 255, "Empresa.GerarWebsite"},
        {"fornecedor", "VARCHAR", 100, "Empresa.GerarNomeEmpresa"},
        {"origem", "VARCHAR", 60, "Endereco.GerarCidade"},
        {"lotacao", "VARCHAR", 60, "Empresa.GerarDepartamento"},
        {"exercicio", "INTEGER", {}, "lista: 2015,2016,2017,2018,2019,2020,2021,2022,2023,2024,2025,2026"},
        {"mes_referencia", "VARCHAR", 2, "lista: 1,2,3,4,5,6,7,8,9,10,11,12"},
        {"qtddiarias", "NUMERIC", {}, "lista: 1,1,1,2,2,3,4,5,6,8,10"},
        {"vrldiariauni", "VARCHAR", 20, "Ecommerce.GerarPreco"},
        {"cpf_cliente", "VARCHAR", 20, "Documentos.GerarCPF"},
        {"clienteCpf", "CHAR", 11, "Documentos.GerarCPF", true},
        {"nr_cpf", "BIGINT", {}, "Documentos.GerarCPF", true},
        {"cnpj", "VARCHAR", 18, "Documentos.GerarCNPJ"},
        {"cnpj", "VARCHAR", 14, "Documentos.GerarCNPJ", true},
        {"rg", "VARCHAR", 20, "Documentos.GerarRG"},
        {"cnh", "VARCHAR", 11, "Documentos.GerarCNH"},
        {"pis", "VARCHAR", 14, "Documentos.GerarPIS"},
        {"titulo_eleitor", "VARCHAR", 30, "Documentos.GerarTituloEleitor"},
        {"renavam", "VARCHAR", 11, "Documentos.GerarRENAVAM"},
        {"placa", "VARCHAR", 7, "Veiculos.GerarPlacaVeiculo"},
        {"chassi", "VARCHAR", 17, "Veiculos.GerarChassi"},
        {"nome", "VARCHAR", 100, "Pessoas.GerarNomeCompleto"},
        {"name", "VARCHAR", 100, "Pessoas.GerarNomeCompleto"},
        {"nome_completo", "VARCHAR", 100, "Pessoas.GerarNomeCompleto"},
        {"full_name", "VARCHAR", 100, "Pessoas.GerarNomeCompleto"},
        {"first_name", "VARCHAR", 40, "Pessoas.GerarNome"},
        {"sobrenome", "VARCHAR", 40, "lista: Silva,Santos,Oliveira,Souza,Lima,Pereira,Ferreira,Costa,Rodrigues,Almeida,"
                                     "Nascimento,Carvalho,Araújo,Ribeiro,Gomes,Martins,Correia,Cavalcanti,Dias,Campos"},
        {"razao_social", "VARCHAR", 100, "Empresa.GerarRazaoSocial"},
        {"nome_fantasia", "VARCHAR", 100, "Empresa.GerarNomeFantasia"},
        {"email", "VARCHAR", 120, "Pessoas.GerarEmail"},
        {"e_mail", "VARCHAR", 120, "Pessoas.GerarEmail"},
        {"emailContato", "VARCHAR", 120, "Pessoas.GerarEmail"},
        {"telefone", "VARCHAR", 20, "Pessoas.GerarTelefone"},
        {"fone", "VARCHAR", 20, "Pessoas.GerarTelefone"},
        {"phone", "VARCHAR", 20, "Pessoas.GerarTelefone"},
        {"celular", "VARCHAR", 20, "Pessoas.GerarCelular"},
        {"mobile", "VARCHAR", 11, "Pessoas.GerarCelular", true},
        {"data_nascimento", "DATE", {}, "Pessoas.GerarDataNascimento"},
        {"dt_nascimento", "DATE", {}, "Pessoas.GerarDataNascimento"},
        {"nascimento", "DATE", {}, "Pessoas.GerarDataNascimento"},
        {"birth_date", "DATE", {}, "Pessoas.GerarDataNascimento"},
        {"sexo", "CHAR", 1, "Pessoas.GerarSexo"},
        {"genero", "VARCHAR", 20, "lista: Masculino,Feminino"},
        {"gender", "CHAR", 1, "Pessoas.GerarSexo"},
        {"profissao", "VARCHAR", 60, "Pessoas.GerarProfissao"},
        {"estado_civil", "VARCHAR", 30, "Pessoas.GerarEstadoCivil"},
        {"escolaridade", "VARCHAR", 60, "Pessoas.GerarEscolaridade"},
        {"cep", "VARCHAR", 9, "Endereco.GerarCEP"},
        {"cep", "CHAR", 8, "Endereco.GerarCEP", true},
        {"zip", "VARCHAR", 10, "Endereco.GerarCEP"},
        {"logradouro", "VARCHAR", 100, "Endereco.GerarLogradouro"},
        {"endereco", "VARCHAR", 100, "Endereco.GerarLogradouro"},
        {"rua", "VARCHAR", 100, "Endereco.GerarLogradouro"},
        {"address", "VARCHAR", 100, "Endereco.GerarLogradouro"},
        {"street", "VARCHAR", 100, "Endereco.GerarLogradouro"},
        {"numero", "VARCHAR", 10, "Endereco.GerarNumero"},
        {"number", "INTEGER", {}, "Endereco.GerarNumero"},
        {"complemento", "VARCHAR", 40, "Endereco.GerarComplemento"},
        {"bairro", "VARCHAR", 60, "Endereco.GerarBairro"},
        {"cidade", "VARCHAR", 60, "Endereco.GerarCidade"},
        {"municipio", "VARCHAR", 60, "Endereco.GerarCidade"},
        {"city", "VARCHAR", 60, "Endereco.GerarCidade"},
        {"uf", "CHAR", 2, "Endereco.GerarUF"},
        {"estado", "CHAR", 2, "Endereco.GerarUF"},
        {"state", "VARCHAR", 40, "Geografico.GerarEstadoBrasileiro"},
        {"pais", "VARCHAR", 40, "Endereco.GerarPais"},
        {"country", "VARCHAR", 40, "Endereco.GerarPais"},
        {"empresa", "VARCHAR", 60, "Empresa.GerarNomeEmpresa"},
        {"company", "VARCHAR", 60, "Empresa.GerarNomeEmpresa"},
        {"departamento", "VARCHAR", 60, "Empresa.GerarDepartamento"},
        {"cargo", "VARCHAR", 60, "Empresa.GerarCargo"},
        {"preco", "NUMERIC", {}, "Ecommerce.GerarPreco"},
        {"valor_total", "DECIMAL", {}, "Ecommerce.GerarPreco"},
        {"price", "DECIMAL", {}, "Ecommerce.GerarPreco"},
        {"total", "DECIMAL", {}, "Ecommerce.GerarPreco"},
        {"amount", "DECIMAL", {}, "Ecommerce.GerarPreco"},
        {"saldo", "DECIMAL", {}, "Financas.GerarValor"},
        {"preco", "INTEGER", {}, "Outros.GerarNumeroAleatorio"},
        {"quantidade", "INTEGER", {}, "lista: 1,1,1,2,2,3,4,5,6,8,10"},
        {"qtd", "INTEGER", {}, "lista: 1,1,1,2,2,3,4,5,6,8,10"},
        {"quantity", "INTEGER", {}, "lista: 1,1,1,2,2,3,4,5,6,8,10"},
        {"desconto", "DECIMAL", {}, "lista: 0,0,0,0,5,10,15,20"},
        {"discount", "VARCHAR", 10, "Produtos.GerarDescontoProduto"},
        {"descricao", "TEXT", {}, "Outros.GerarParagrafo"},
        {"descricao", "VARCHAR", 100, "Outros.GerarFrase"},
        {"observacao", "TEXT", {}, "Outros.GerarParagrafo"},
        {"obs", "VARCHAR", 100, "Outros.GerarFrase"},
        {"description", "TEXT", {}, "Outros.GerarParagrafo"},
        {"notes", "TEXT", {}, "Outros.GerarParagrafo"},
        {"titulo", "VARCHAR", 60, "Academicos.GerarTituloMonografia"},
        {"title", "VARCHAR", 60, "Academicos.GerarTituloMonografia"},
        {"url", "VARCHAR", 200, "Empresa.GerarWebsite"},
        {"site", "VARCHAR", 200, "Empresa.GerarWebsite"},
        {"website", "VARCHAR", 200, "Empresa.GerarWebsite"},
        {"ip", "VARCHAR", 45, "Metadados.GerarIP"},
        {"mac", "VARCHAR", 17, "Metadados.GerarMACAddress"},
        {"uuid", "VARCHAR", 36, "Outros.GerarUUID"},
        {"guid", "UUID", {}, "Outros.GerarUUID"},
        {"hash", "VARCHAR", 64, "Metadados.GerarToken"},
        {"senha", "VARCHAR", 60, "Metadados.GerarHash"},
        {"password", "VARCHAR", 255, "Metadados.GerarToken"},
        {"usuario", "VARCHAR", 40, "RedesSociais.GerarNomeUsuario"},
        {"username", "VARCHAR", 40, "RedesSociais.GerarNomeUsuario"},
        {"login", "VARCHAR", 40, "RedesSociais.GerarNomeUsuario"},
        {"cor", "VARCHAR", 20, "Outros.GerarCor"},
        {"color", "VARCHAR", 20, "Outros.GerarCor"},
        {"status", "VARCHAR", 20, "lista: Ativo,Inativo,Pendente"},
        {"situacao", "INTEGER", {}, "lista: 0,1,2,3"},
        {"created_at", "TIMESTAMP", {}, "Metadados.GerarDataCriacao"},
        {"criado_em", "TIMESTAMP", {}, "Metadados.GerarDataCriacao"},
        {"data_cadastro", "DATE", {}, "Metadados.GerarDataCriacao"},
        {"updated_at", "TIMESTAMP", {}, "Metadados.GerarDataModificacao"},
        {"data", "DATE", {}, "Outros.GerarDataAleatoria"},
        {"date", "TIMESTAMP", {}, "Metadados.GerarDataCriacao"},
        {"data_pedido", "DATETIME", {}, "Metadados.GerarDataCriacao"},
        {"ativo", "BOOLEAN", {}, "Outros.GerarBooleano"},
        {"active", "INTEGER", {}, "lista: 0,1"},
        {"flag", "CHAR", 1, "lista: S,N"},
        // No name rule: the type family.
        {"xyz", "INTEGER", {}, "Outros.GerarNumeroAleatorio"},
        {"xyz", "NUMERIC", {}, "Financas.GerarValor"},
        {"xyz", "DATE", {}, "Outros.GerarDataAleatoria"},
        {"xyz", "TIMESTAMP", {}, "Metadados.GerarDataCriacao"},
        {"xyz", "TIME", {}, "Eventos.GerarHorarioEvento"},
        {"xyz", "BOOLEAN", {}, "Outros.GerarBooleano"},
        {"xyz", "VARCHAR", 10, "Outros.GerarPalavra"},
        {"xyz", "VARCHAR", 100, "Outros.GerarFrase"},
        {"xyz", "TEXT", {}, "Outros.GerarParagrafo"},
        {"xyz", "CHAR", 2, "lista: A,B,C,D,E,F,G,H"},
        // A rule that does not suit the type yields to the type.
        {"email", "INTEGER", {}, "Outros.GerarNumeroAleatorio"},
        {"nascimento", "INTEGER", {}, "Outros.GerarNumeroAleatorio"},
        {"xyz", "BLOB", {}, "Outros.GerarFrase"},
        {"xyz", "GEOMETRY", {}, ""},
        // camelCase and PascalCase, and the same names as a server folds them.
        {"nomeCliente", "VARCHAR", 100, "Pessoas.GerarNomeCompleto"},
        {"nomecliente", "VARCHAR", 100, "Pessoas.GerarNomeCompleto"},
        {"dataCadastro", "TIMESTAMP", {}, "Metadados.GerarDataCriacao"},
        {"DataCadastro", "TIMESTAMP", {}, "Metadados.GerarDataCriacao"},
        {"datacadastro", "DATE", {}, "Metadados.GerarDataCriacao"},
        {"valorTotal", "DECIMAL", {}, "Ecommerce.GerarPreco"},
        {"nomeProduto", "VARCHAR", 100, "Produtos.GerarNomeProduto"},
        {"nomeFornecedor", "VARCHAR", 100, "Empresa.GerarNomeEmpresa"},
        // Prefixes of Brazilian schemas: the rest of the name first, then the prefix.
        {"dt_nasc", "DATE", {}, "Pessoas.GerarDataNascimento"},
        {"dt_emissao", "DATE", {}, "Outros.GerarDataAleatoria"},
        {"dt_pagamento", "VARCHAR", 10, "Outros.GerarDataAleatoria"},
        {"vl_total", "NUMERIC", {}, "Ecommerce.GerarPreco"},
        {"vl_pis", "NUMERIC", {}, "Ecommerce.GerarPreco"},
        {"vlr_frete", "NUMERIC", {}, "Ecommerce.GerarPreco"},
        {"nr_cpf", "VARCHAR", 14, "Documentos.GerarCPF"},
        {"nu_cnpj", "CHAR", 14, "Documentos.GerarCNPJ", true},
        {"nr_pedido", "INTEGER", {}, "Outros.GerarNumeroAleatorio"},
        {"nr_nota", "VARCHAR", 20, "Produtos.GerarCodigoProduto", true},
        {"nr_endereco", "VARCHAR", 10, "Endereco.GerarNumero"},
        {"cd_municipio_ibge", "INTEGER", {}, "Endereco.GerarCodigoMunicipioIBGE"},
        {"cd_cidade", "VARCHAR", 7, "Produtos.GerarCodigoProduto", true},
        {"cd_barras", "VARCHAR", 13, "Produtos.GerarEAN13"},
        {"cod_cliente", "INTEGER", {}, "Outros.GerarNumeroAleatorio"},
        {"ds_observacao", "TEXT", {}, "Outros.GerarParagrafo"},
        {"ds_produto", "TEXT", {}, "Produtos.GerarDescricaoProduto"},
        {"nm_cliente", "VARCHAR", 100, "Pessoas.GerarNomeCompleto"},
        {"nm_fantasia", "VARCHAR", 100, "Empresa.GerarNomeFantasia"},
        {"nm_mae", "VARCHAR", 100, "Pessoas.GerarNomeCompletoFeminino"},
        {"fl_ativo", "CHAR", 1, "lista: S,N"},
        {"fl_email_enviado", "SMALLINT", {}, "lista: 0,1"},
        {"ind_situacao", "CHAR", 1, "lista: A,I,P"},
        {"qt_estoque", "INTEGER", {}, "Produtos.GerarEstoqueProduto"},
        {"qtd_parcelas", "INTEGER", {}, "lista: 1,1,1,2,2,3,4,5,6,8,10"},
        {"sg_uf", "CHAR", 2, "Endereco.GerarUF"},
        {"sg_estado", "CHAR", 2, "Endereco.GerarUF"},
        {"tp_pessoa", "CHAR", 1, "lista: F,J"},
        {"tipo_pessoa", "VARCHAR", 10, "lista: Física,Jurídica"},
        {"tp_pagamento", "VARCHAR", 30, "Ecommerce.GerarFormaPagamento"},
        {"tp_cadastro", "SMALLINT", {}, "lista: 1,2,3"},
        // Width: a state's name that fits whole, else its UF.
        {"estado", "VARCHAR", 20, "lista: Rondônia,Acre,Amazonas,Roraima,Pará,Amapá,Tocantins,Maranhão,Piauí,Ceará,"
                                  "Rio Grande do Norte,Paraíba,Pernambuco,Alagoas,Sergipe,Bahia,Minas Gerais,"
                                  "Espírito Santo,Rio de Janeiro,São Paulo,Paraná,Santa Catarina,Rio Grande do Sul,"
                                  "Mato Grosso do Sul,Mato Grosso,Goiás,Distrito Federal"},
        {"estado", "VARCHAR", 2, "Endereco.GerarUF"},
        {"estado", "VARCHAR", 15, "Endereco.GerarUF"},
        {"uf", "CHAR", 1, "lista: A,B,C,D,E,F,G,H"},
        // Banks, agencies and accounts.
        {"banco", "VARCHAR", 60, "Financas.GerarBanco"},
        {"nome_banco", "VARCHAR", 60, "Financas.GerarBanco"},
        {"banco", "VARCHAR", 10, "lista: Itaú,Bradesco,Santander,Nubank,Inter,Safra,C6 Bank,Banrisul,Modal,Mercantil,"
                                 "Original,PagBank"},
        {"cd_banco", "VARCHAR", 3, "lista: 001,341,033,104,237"},
        {"banco", "INTEGER", {}, "lista: 1,341,33,104,237"},
        {"agencia", "VARCHAR", 10, "Financas.GerarAgencia"},
        {"agencia", "CHAR", 4, "Financas.GerarAgencia", true},
        {"conta", "VARCHAR", 20, "Empresa.GerarContaBancaria", true},
        {"numero_conta", "VARCHAR", 60, "Empresa.GerarContaBancaria"},
        // Files.
        {"arquivo", "VARCHAR", 120, "Metadados.GerarNomeArquivo"},
        {"nome_arquivo", "VARCHAR", 120, "Metadados.GerarNomeArquivo"},
        {"nomeArquivo", "VARCHAR", 120, "Metadados.GerarNomeArquivo"},
        {"tamanho_arquivo", "INTEGER", {}, "Metadados.GerarTamanhoArquivo", true},
        {"tamanho_arquivo", "VARCHAR", 20, "Metadados.GerarTamanhoArquivo"},
        {"caminho_arquivo", "VARCHAR", 255, "Metadados.GerarCaminho"},
        {"mime_type", "VARCHAR", 80, "Metadados.GerarMIMEType"},
        {"extensao", "VARCHAR", 10, "Metadados.GerarExtensaoArquivo"},
        // Registrations, documents, units, payments and codes.
        {"ie", "VARCHAR", 20, "Empresa.GerarInscricaoEstadualUF"},
        {"inscricao_estadual", "VARCHAR", 14, "Empresa.GerarInscricaoEstadualUF", true},
        {"inscricaoEstadual", "VARCHAR", 20, "Empresa.GerarInscricaoEstadualUF"},
        {"inscricao_municipal", "VARCHAR", 20, "Empresa.GerarInscricaoMunicipal"},
        {"documento", "VARCHAR", 20, "Documentos.GerarCPF"},
        {"cpf_cnpj", "VARCHAR", 18, "Documentos.GerarCPF"},
        {"cpfcnpj", "VARCHAR", 11, "Documentos.GerarCPF", true},
        {"doc", "VARCHAR", 14, "Documentos.GerarCPF"},
        {"documento", "VARCHAR", 8, "Outros.GerarPalavra"},
        {"unidade", "VARCHAR", 3, "Produtos.GerarUnidadeMedida"},
        {"unidade_medida", "VARCHAR", 20, "Produtos.GerarUnidadeMedida"},
        {"un", "CHAR", 2, "Produtos.GerarUnidadeMedida"},
        {"unidade", "VARCHAR", 100, "Outros.GerarFrase"},
        {"forma_pagamento", "VARCHAR", 40, "Ecommerce.GerarFormaPagamento"},
        {"pagamento", "VARCHAR", 30, "Ecommerce.GerarFormaPagamento"},
        {"tipo_pagamento", "VARCHAR", 12, "lista: PIX,PayPal,Apple Pay,Google Pay,Samsung Pay,Crediário"},
        {"valor_pagamento", "DECIMAL", {}, "Ecommerce.GerarPreco"},
        {"placa", "VARCHAR", 8, "Veiculos.GerarPlacaVeiculo"},
        {"codigo_ibge", "VARCHAR", 7, "Endereco.GerarCodigoMunicipioIBGE"},
        {"cod_municipio", "INTEGER", {}, "Endereco.GerarCodigoMunicipioIBGE"},
        {"contato", "VARCHAR", 60, "Pessoas.GerarNomeCompleto"},
        // Goods, images, sizes, places, dates and numbers of public administration.
        {"equipamento", "VARCHAR", 80, "Produtos.GerarNomeProduto"},
        {"material", "VARCHAR", 120, "Produtos.GerarNomeProduto"},
        {"thumb", "VARCHAR", 255, "Metadados.GerarURLImagem"},
        {"url_foto", "VARCHAR", 255, "Metadados.GerarURLImagem"},
        {"tamanho", "VARCHAR", 5, "Produtos.GerarTamanho"},
        {"local", "TEXT", {}, "Endereco.GerarLogradouro"},
        {"admissao", "DATE", {}, "Outros.GerarDataAleatoria"},
        {"anousu", "INTEGER", {}, "lista: 2015,2016,2017,2018,2019,2020,2021,2022,2023,2024,2025,2026"},
        {"processoadministrativo", "VARCHAR", 30, "Outros.GerarProtocolo"},
        {"edital", "VARCHAR", 30, "Outros.GerarProtocolo"},
    };
    TTabelaEsquema t;
    t.Nome = "clientes";
    for (const Caso& c : casos) {
        TCampoConfig campo;
        MapearColuna(t, Col(c.coluna, c.tipo, c.tamanho), campo);
        EXPECT_EQ(DescreverFonte(campo), c.fonte) << c.coluna << " " << c.tipo;
        EXPECT_EQ(campo.SomenteDigitos, c.somenteDigitos) << c.coluna << " " << c.tipo;
        EXPECT_EQ(campo.Nome, c.coluna);
    }
}

TEST(Mapeamento, NomeGenericoPeloContextoDaTabela) {
    struct Caso {
        const char* tabela;
        const char* fonte;
    };
    for (const Caso c : {Caso{"produtos", "Produtos.GerarNomeProduto"}, Caso{"fornecedores", "Empresa.GerarNomeEmpresa"},
                         Caso{"departamentos", "Empresa.GerarDepartamento"}, Caso{"categorias", "Produtos.GerarCategoriaProduto"},
                         Caso{"cidades", "Endereco.GerarCidade"}, Caso{"clientes", "Pessoas.GerarNomeCompleto"}}) {
        TTabelaEsquema t;
        t.Nome = c.tabela;
        TCampoConfig campo;
        MapearColuna(t, Col("nome", "VARCHAR", 100), campo);
        EXPECT_EQ(DescreverFonte(campo), c.fonte) << c.tabela;
    }
    // Beside a surname column, "nome" is the first name.
    TTabelaEsquema t;
    t.Nome = "pessoas";
    t.Colunas = {Col("nome", "VARCHAR", 40), Col("sobrenome", "VARCHAR", 40)};
    TCampoConfig campo;
    MapearColuna(t, t.Colunas[0], campo);
    EXPECT_EQ(DescreverFonte(campo), "Pessoas.GerarNome");
    // A status of an order.
    t.Nome = "pedidos";
    MapearColuna(t, Col("status", "VARCHAR", 30), campo);
    EXPECT_EQ(DescreverFonte(campo), "Ecommerce.GerarStatusPedido");

    // The table, or the column's own words, say what a name is of; things are not people.
    struct CasoTabela {
        const char* tabela;
        const char* coluna;
        const char* tipo;
        std::optional<int> tamanho;
        const char* fonte;
    };
    const CasoTabela casos[] = {
        {"empresas", "nome", "VARCHAR", 100, "Empresa.GerarNomeEmpresa"},
        {"fornecedores", "nm_fornecedor", "VARCHAR", 100, "Empresa.GerarNomeEmpresa"},
        {"bancos", "nome", "VARCHAR", 60, "Financas.GerarBanco"},
        {"categorias", "nome", "VARCHAR", 10, "lista: Celulares,Móveis,Decoração,Calçados,Acessórios,Relógios,Livros,Games,"
                                              "Brinquedos,Bebês,Saúde,Automotivo,Pet Shop"},
        {"ordens_servico", "nomeCliente", "VARCHAR", 100, "Pessoas.GerarNomeCompleto"},
        {"itens_os", "nome_produto", "VARCHAR", 100, "Produtos.GerarNomeProduto"},
        {"produtos", "nome_fornecedor", "VARCHAR", 100, "Empresa.GerarNomeEmpresa"},
        {"fornecedores", "nome_contato", "VARCHAR", 100, "Pessoas.GerarNomeCompleto"},
        {"anexos", "nome", "VARCHAR", 120, "Metadados.GerarNomeArquivo"},
        {"ordemservico", "nome", "VARCHAR", 100, "Produtos.GerarNomeProduto"},
        {"usuarios", "senha", "VARCHAR", 255, "Metadados.GerarToken"},
        {"usuarios", "senha", "CHAR", 32, "Metadados.GerarHash"},
        {"fornecedores", "documento", "VARCHAR", 18, "Documentos.GerarCNPJ"},
        {"empresas", "cpf_cnpj", "VARCHAR", 14, "Documentos.GerarCNPJ"},
        {"clientes", "cpf_cnpj", "VARCHAR", 14, "Documentos.GerarCPF"},
        {"produtos", "unidade", "VARCHAR", 20, "Produtos.GerarUnidadeMedida"},
        {"pedidos", "status", "VARCHAR", 12, "lista: Em Separação,Entregue,Cancelado,Devolvido,Em Análise"},
        {"documentos", "tamanho", "VARCHAR", 20, "Metadados.GerarTamanhoArquivo"},
        {"eventos", "local", "VARCHAR", 100, "Eventos.GerarLocalEvento"},
    };
    for (const CasoTabela& c : casos) {
        TTabelaEsquema tabela;
        tabela.Nome = c.tabela;
        MapearColuna(tabela, Col(c.coluna, c.tipo, c.tamanho), campo);
        EXPECT_EQ(DescreverFonte(campo), c.fonte) << c.tabela << "." << c.coluna;
    }

    // A unique category name keeps its category names where they fit whole (the run says
    // when it asks for more rows than there are), never a counter's 1, 2, 3.
    TTabelaEsquema categorias;
    categorias.Nome = "categorias";
    categorias.Colunas = {Int("id", false), Col("nome", "VARCHAR", 60, false)};
    categorias.ChavePrimaria = {"id"};
    categorias.ChavesUnicas = {{"nome"}};
    TTabelaFake m;
    MapearTabela(categorias, m);
    EXPECT_EQ(DescreverFonte(*m.GetCampo("nome")), "Produtos.GerarCategoriaProduto");
    EXPECT_TRUE(m.GetCampo("nome")->Unico);
}

// Names glued together and prefixed as accounting and government schemas write them: the
// known words are found inside, the system prefix is skipped, and the column's type decides
// the form (a CPF in a numeric column is its digits, when they fit its precision).
TEST(Mapeamento, NomesColadosDeContabilidade) {
    const std::string meses = "lista: 1,2,3,4,5,6,7,8,9,10,11,12";
    const std::string anos = "lista: 2015,2016,2017,2018,2019,2020,2021,2022,2023,2024,2025,2026";
    auto numero = [](const char* nome, int precisao) { return Num(nome, precisao, 0); };
    auto texto = [](const char* nome, int tamanho) { return Col(nome, "VARCHAR", tamanho); };
    auto bigint = [](const char* nome) {
        TColunaEsquema c = Col(nome, "BIGINT");
        c.Minimo = std::numeric_limits<int64_t>::min();
        c.Maximo = std::numeric_limits<int64_t>::max();
        return c;
    };
    struct Caso {
        TColunaEsquema coluna;
        std::string fonte;
        bool somenteDigitos = false;
    };
    const Caso casos[] = {
        {texto("si67_cpfresponsavel", 11), "Documentos.GerarCPF", true},
        {texto("si66_nrocpf", 11), "Documentos.GerarCPF", true},
        {texto("nrocpfresp", 11), "Documentos.GerarCPF", true},
        {texto("si83_cpfsignatario", 14), "Documentos.GerarCPF"},
        {numero("si14_cpfgestor", 11), "Documentos.GerarCPF", true},
        {bigint("si106_cpfordenador"), "Documentos.GerarCPF", true},
        {texto("si10_cnpj", 14), "Documentos.GerarCNPJ", true},
        {numero("si83_cnpjcontratado", 14), "Documentos.GerarCNPJ", true},
        {texto("z01_cgccpf", 14), "Documentos.GerarCPF"},
        {texto("z01_cgccpf", 11), "Documentos.GerarCPF", true},
        {bigint("si67_mes"), meses},
        {Int("si01_mesreferencia"), meses},
        {Int("si25_ano"), anos},
        {Int("si83_anocontrato"), anos},
        {Int("si01_exercicioreferencia"), anos},
        {Col("si67_dtpagamento", "DATE"), "Outros.GerarDataAleatoria"},
        {Col("si83_dataassinatura", "DATE"), "Outros.GerarDataAleatoria"},
        {Num("si67_vlop", 14, 2), "Ecommerce.GerarPreco"},
        {Num("si25_vlarrecadado", 14, 2), "Ecommerce.GerarPreco"},
        {bigint("si67_nroop"), "Outros.GerarNumeroAleatorio"},
        {texto("si14_ceplogradouro", 8), "Endereco.GerarCEP", true},
        {Col("si66_ufcrccontador", "CHAR", 2), "Endereco.GerarUF"},
        {Col("z01_uf", "CHAR", 2), "Endereco.GerarUF"},
        {Col("si14_uflogradouro", "CHAR", 2), "Endereco.GerarUF"},
        {texto("si95_banco", 3), "lista: 001,341,033,104,237"},
        {Int("si195_codmunicipioresidencia"), "Endereco.GerarCodigoMunicipioIBGE"},
        {texto("si01_codmunicipio", 7), "Endereco.GerarCodigoMunicipioIBGE"},
        {texto("z01_munic", 40), "Endereco.GerarCidade"},
        {texto("si195_emailservidor", 80), "Pessoas.GerarEmail"},
        {texto("z01_telef", 20), "Pessoas.GerarTelefone"},
        {texto("si14_nomegestor", 120), "Pessoas.GerarNomeCompleto"},
        {texto("si195_enderecoip", 45), "Metadados.GerarIP"},
        {texto("ip_address", 45), "Metadados.GerarIP"},
        {texto("endereco_ip", 45), "Metadados.GerarIP"},
        // The document does not fit the number: no digits cut, another source.
        {numero("si14_cpfcurto", 9), "Financas.GerarValor"},
        {Int("cpf"), "Outros.GerarNumeroAleatorio"},
        // Words that only contain a known word.
        {Int("c60_codplano"), "Outros.GerarNumeroAleatorio"},
        {texto("plano", 40), "Outros.GerarFrase"},
        {texto("dano", 40), "Outros.GerarFrase"},
        {texto("mesa", 40), "Outros.GerarFrase"},
        {texto("nomenclatura", 40), "Outros.GerarFrase"},
        {texto("contador", 40), "Outros.GerarFrase"},
        {texto("cortesia", 40), "Outros.GerarFrase"},
        {texto("message", 40), "Outros.GerarFrase"},
        {texto("anonymous", 40), "Outros.GerarFrase"},
    };
    TTabelaEsquema t;
    t.Nome = "aop10";
    for (const Caso& c : casos) {
        TCampoConfig campo;
        MapearColuna(t, c.coluna, campo);
        EXPECT_EQ(DescreverFonte(campo), c.fonte) << c.coluna.Nome << " " << c.coluna.Tipo;
        EXPECT_EQ(campo.SomenteDigitos, c.somenteDigitos) << c.coluna.Nome << " " << c.coluna.Tipo;
    }
    EXPECT_EQ(SemPrefixoDeSistema("si67_cpfresponsavel"), "cpfresponsavel");
    EXPECT_EQ(SemPrefixoDeSistema("z01_nome"), "nome");
    EXPECT_EQ(SemPrefixoDeSistema("cpf2"), "cpf2");
    EXPECT_EQ(SemPrefixoDeSistema("endereco2_rua"), "endereco2_rua");
    EXPECT_EQ(SemPrefixoDeSistema("si67_"), "si67_");
}

// The name of a thing in a lookup table is a label of that thing, never a person's name.
TEST(Mapeamento, NomesDeCoisasNaoSaoPessoas) {
    struct Caso {
        const char* tabela;
        const char* coluna;
        const char* contem;  // a value the source must be able to give
    };
    const Caso casos[] = {
        {"Genre", "Name", "Samba"},           {"MediaType", "Name", "Arquivo de áudio MPEG"},
        {"permissoes", "nome", "Exportar dados"}, {"perfis", "nome", "Administrador"},
        {"tipo_documento", "nome", "Especial"},   {"situacoes", "nome", "Cancelado"},
        {"planos", "nome", "Premium"},
    };
    for (const Caso& c : casos) {
        TTabelaEsquema t;
        t.Nome = c.tabela;
        TCampoConfig campo;
        MapearColuna(t, Col(c.coluna, "VARCHAR", 120), campo);
        EXPECT_NE(campo.Listagem.find(c.contem), std::string::npos) << c.tabela << "." << c.coluna << ": " << DescreverFonte(campo);
    }
    for (const char* tabela : {"language", "idiomas"}) {
        TTabelaEsquema t;
        t.Nome = tabela;
        TCampoConfig campo;
        MapearColuna(t, Col("name", "TEXT"), campo);
        EXPECT_EQ(DescreverFonte(campo), "Geografico.GerarIdioma") << tabela;
    }
    // People stay people, and the column's own words come first.
    for (const auto& [tabela, coluna] : {std::pair{"customer", "first_name"}, std::pair{"tipo_cliente", "nome_responsavel"},
                                         std::pair{"funcionarios", "nome"}}) {
        TTabelaEsquema t;
        t.Nome = tabela;
        TCampoConfig campo;
        MapearColuna(t, Col(coluna, "VARCHAR", 100), campo);
        EXPECT_EQ(campo.Categoria, "Pessoas") << tabela << "." << coluna << ": " << DescreverFonte(campo);
    }
}

TEST(Mapeamento, LimitesDaColunaNoRegistro) {
    TTabelaEsquema t;
    t.Nome = "t";
    TCampoConfig c;
    MapearColuna(t, Col("nome", "VARCHAR", 8), c);
    EXPECT_EQ(c.TamanhoMaximo, 8);
    MapearColuna(t, Num("preco", 5, 2), c);
    EXPECT_EQ(c.Precisao, 5);
    EXPECT_EQ(c.Escala, 2);
    MapearColuna(t, Int("pontos", true, "SMALLINT"), c);
    EXPECT_EQ(c.ValorMinimo, -32768);
    EXPECT_EQ(c.ValorMaximo, 32767);
    // A year or a month of the records, not any number the column holds.
    TCampoConfig ano;
    MapearColuna(t, Int("ano", true, "SMALLINT"), ano);
    EXPECT_EQ(DescreverFonte(ano), "lista: 2015,2016,2017,2018,2019,2020,2021,2022,2023,2024,2025,2026");
    TCampoConfig mes;
    MapearColuna(t, Int("si67_mes", true), mes);
    EXPECT_EQ(DescreverFonte(mes), "lista: 1,2,3,4,5,6,7,8,9,10,11,12");
    // Nulls only where the column takes them.
    MapearColuna(t, Col("complemento", "VARCHAR", 40), c);
    EXPECT_GT(c.PercentualNulos, 0);
    MapearColuna(t, Col("complemento", "VARCHAR", 40, false), c);
    EXPECT_EQ(c.PercentualNulos, 0);
    // A MySQL TIMESTAMP holds 1970 to 2038 only: no birth dates there.
    t.Colunas = {Col("data_nascimento", "TIMESTAMP")};
    TTabelaFake m;
    MapearTabela(t, m, TDialetoSQL::MySQL);
    EXPECT_EQ(DescreverFonte(*m.Campos[0]), "Metadados.GerarDataCriacao");
    MapearTabela(t, m, TDialetoSQL::PostgreSQL);
    EXPECT_EQ(DescreverFonte(*m.Campos[0]), "Pessoas.GerarDataNascimento");
}

TEST(Mapeamento, TiposEspeciaisGeramOTextoQueOServidorLe) {
    // Every value of the source a type gets, in the text form that type reads.
    auto com = [](TColunaEsquema c, auto ajuste) {
        ajuste(c);
        return c;
    };
    auto casa = [](const char* padrao) {
        return [re = std::regex(padrao)](const std::string& v) { return std::regex_match(v, re); };
    };
    auto objetoJson = [](const std::string& v) {
        try {
            return nlohmann::json::parse(v).is_object();
        } catch (...) {
            return false;
        }
    };
    struct Caso {
        const char* nome;
        TColunaEsquema coluna;
        const char* fonte;  // a method, or "" for a list whose items `valido` checks
        std::function<bool(const std::string&)> valido;
    };
    const Caso casos[] = {
        {"enum", com(Col("humor", "HUMOR"), [](auto& c) { c.Valores = {"feliz", "triste", "com sono, às vezes"}; }), "",
         [](const std::string& v) { return v == "feliz" || v == "triste" || v == "com sono, às vezes"; }},
        {"vetor de inteiros", com(Col("notas", "ARRAY"), [](auto& c) { c.TipoElemento = "INTEGER"; }), "",
         casa(R"(\{-?\d+(,-?\d+)*\})")},
        {"vetor de textos curtos", com(Col("siglas", "ARRAY"), [](auto& c) {
             c.TipoElemento = "VARCHAR";
             c.TamanhoElemento = 3;  // shorter than any word
         }),
         "", [](const std::string& v) {
             if (v.size() < 3 || v.front() != '{' || v.back() != '}') return false;
             for (const std::string& e : SepararItensListagem(v.substr(1, v.size() - 2)))
                 if (e.empty() || Utf8Length(e) > 3) return false;
             return true;
         }},
        {"vetor de datas e horas", com(Col("marcas", "ARRAY"), [](auto& c) { c.TipoElemento = "TIMESTAMP"; }), "",
         casa(R"(\{"\d{4}-\d\d-\d\d \d\d:\d\d:\d\d"(,"\d{4}-\d\d-\d\d \d\d:\d\d:\d\d")*\})")},
        {"vetor de tipo desconhecido", com(Col("formas", "ARRAY"), [](auto& c) { c.TipoElemento = "GEOMETRY"; }), "",
         casa(R"(\{\})")},
        {"bit(8) do PostgreSQL", Col("sinais", "BIT", 8), "", casa("[01]{8}")},
        {"bit varying(5)", Col("sinais", "BIT VARYING", 5), "", casa("[01]{1,5}")},
        {"json", Col("extra", "JSON"), "", objetoJson},
        {"jsonb", Col("extra", "JSONB"), "", objetoJson},
        {"tsvector", Col("fulltext", "TSVECTOR"), "", casa(R"([^\s:']+( [^\s:']+){2})")},
        {"int4range", Col("faixa", "INT4RANGE"), "", casa(R"([\[(]\d+,\d+[\])])")},
        {"daterange", Col("periodo", "DATERANGE"), "", casa(R"([\[(]\d{4}-\d\d-\d\d,\d{4}-\d\d-\d\d[\])])")},
        {"tstzmultirange", Col("periodos", "TSTZMULTIRANGE"), "", casa(R"(\{\[[^\]\)]+[\])]\})")},
        {"point", Col("local", "POINT"), "", casa(R"(\(-?[\d.]+,-?[\d.]+\))")},
        {"circle", Col("area", "CIRCLE"), "", casa(R"(<\(-?[\d.]+,-?[\d.]+\),[\d.]+>)")},
        {"cidr", Col("rede", "CIDR"), "", casa(R"([0-9a-f.:]+/\d+)")},
        {"interval", Col("duracao", "INTERVAL"), "", casa(R"(P(\d+[YMD])*(T(\d+[HMS])+)?)")},
        {"blob de 20 bytes", Col("miudo", "BLOB", 20), "", [](const std::string& v) { return !v.empty() && v.size() <= 20; }},
        {"varbinary(4)", Col("chave", "VARBINARY", 4), "", [](const std::string& v) { return !v.empty() && v.size() <= 4; }},
        {"uuid", Col("codigo", "UUID"), "Outros.GerarUUID", nullptr},
        {"inet", Col("origem", "INET"), "Metadados.GerarIP", nullptr},
        {"macaddr", Col("placa_rede", "MACADDR"), "Metadados.GerarMACAddress", nullptr},
        {"blob", Col("conteudo", "BLOB"), "Outros.GerarFrase", nullptr},
        {"tinyblob (frases de até 63 bytes)", Col("conteudo", "BLOB", 63), "Outros.GerarFrase", nullptr},
        {"sem tipo (SQLite)", Col("qualquer", ""), "Outros.GerarPalavra", nullptr},
        {"year", Col("ano", "YEAR"), "Veiculos.GerarAnoVeiculo", nullptr},
    };
    TTabelaEsquema t;
    t.Nome = "t";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TCampoConfig campo;
        MapearColuna(t, c.coluna, campo);
        ASSERT_TRUE(campo.Configurado());
        if (*c.fonte) {
            EXPECT_EQ(DescreverFonte(campo), c.fonte);
            continue;
        }
        const std::vector<std::string> itens = SepararItensListagem(campo.Listagem);
        ASSERT_FALSE(itens.empty()) << DescreverFonte(campo);
        for (const std::string& v : itens) EXPECT_TRUE(c.valido(v)) << v;
        // Written as quoted text: the server reads its own form.
        EXPECT_EQ(ClassificarTipo(campo.TipoCampo).Familia, TClasseTipo::Outro) << campo.TipoCampo;
    }

    // A YEAR within MySQL's years; a MySQL BIT(12), which the server bounds, a number.
    TCampoConfig campo;
    MapearColuna(t, Col("ano", "YEAR"), campo);
    EXPECT_EQ(campo.ValorMinimo, 1901);
    EXPECT_EQ(campo.ValorMaximo, 2155);
    TColunaEsquema bits = Col("sinais", "BIT", 12);
    bits.Minimo = 0;
    bits.Maximo = 4095;
    MapearColuna(t, bits, campo);
    EXPECT_EQ(FamiliaDaColuna(bits), TFamiliaColuna::Inteiro);
    EXPECT_EQ(ClassificarTipo(campo.TipoCampo).Familia, TClasseTipo::Inteiro) << campo.TipoCampo;
    EXPECT_EQ(campo.ValorMaximo, 4095);
    // BIT(1) stays a Boolean.
    MapearColuna(t, Col("ativo", "BIT", 1), campo);
    EXPECT_EQ(DescreverFonte(campo), "Outros.GerarBooleano");
}

TEST(Mapeamento, PapeisDasChaves) {
    const TEsquema e = EsquemaDificil();
    std::map<std::string, std::map<std::string, std::string>> fontes;
    std::map<std::string, std::set<std::string>> unicas;
    for (const auto& t : e.Tabelas) {
        TTabelaFake m;
        MapearTabela(t, m, TDialetoSQL::PostgreSQL);
        ASSERT_EQ(m.Campos.size(), t.Colunas.size());
        for (const auto& c : m.Campos) {
            fontes[t.Nome][c->Nome] = DescreverFonte(*c);
            if (c->Unico) unicas[t.Nome].insert(c->Nome);
        }
    }
    // Foreign keys reference their parent; numeric primary keys and the identity count.
    EXPECT_EQ(fontes["departamentos"]["id"], "contador");
    EXPECT_EQ(fontes["departamentos"]["superior_id"], "referência departamentos.id");
    EXPECT_EQ(fontes["departamentos"]["gerente_id"], "referência funcionarios.id");
    EXPECT_EQ(fontes["funcionarios"]["id"], "contador");
    EXPECT_EQ(fontes["funcionarios"]["departamento_id"], "referência departamentos.id");
    EXPECT_EQ(fontes["alocacoes"]["projeto_codigo"], "referência projetos.codigo");
    EXPECT_EQ(fontes["alocacoes"]["projeto_ano"], "referência projetos.ano");
    // A unique CPF keeps its rule (large space); a unique short name becomes a counter.
    EXPECT_EQ(fontes["funcionarios"]["cpf"], "Documentos.GerarCPF");
    EXPECT_EQ(fontes["departamentos"]["nome"], "contador");
    // A composite key of the table's own columns: one of them distinct.
    EXPECT_EQ(fontes["projetos"]["codigo"], "contador");
    EXPECT_EQ(unicas["projetos"], (std::set<std::string>{"codigo"}));
    EXPECT_EQ(unicas["departamentos"], (std::set<std::string>{"id", "nome"}));
    EXPECT_EQ(unicas["funcionarios"], (std::set<std::string>{"id", "cpf"}));
    EXPECT_TRUE(unicas["alocacoes"].empty());  // foreign keys only: the fill checks the combination

    // The reference query is quoted for the dialect.
    TTabelaEsquema t;
    t.Nome = "Pedido";
    t.Colunas = {Int("ClienteId", false)};
    t.ChavesEstrangeiras = {Fk({"ClienteId"}, "Cliente", {"Id"})};
    TTabelaFake m;
    MapearTabela(t, m, TDialetoSQL::PostgreSQL);
    EXPECT_EQ(m.Campos[0]->ReferenciaSQL, "SELECT \"Id\" FROM \"Cliente\"");
}

TEST(Mapeamento, AtualizacaoNuncaAntesDaCriacao) {
    TTabelaEsquema t;
    t.Nome = "documentos";
    t.Colunas = {Col("updated_at", "TIMESTAMP"), Col("created_at", "TIMESTAMP")};
    TTabelaFake m;
    MapearTabela(t, m);
    EXPECT_EQ(m.GetCampo("updated_at")->NaoAntesDe, "created_at");

    SetRandomSeed(7);
    TGeradorSQL g(m, "documentos");
    g.Preparar();
    std::vector<TValorGerado> linha;
    for (int r = 1; r <= 2000; ++r) {
        g.LinhaTipada(r, linha);
        ASSERT_EQ(linha[0].Tipo, TTipoValor::DataHora);
        ASSERT_GE(linha[0].Texto, linha[1].Texto) << "linha " << r;
    }
}

TEST(Mapeamento, PartesDoTotalPeloNome) {
    // Parts of a row's total, the total itself, and names that only look like either:
    // rates and shares, codes and kinds, counts.
    struct Caso {
        const char* Nome;
        TPapelValor Papel;
    };
    const Caso casos[] = {
        {"valor_desconto", TPapelValor::Parte}, {"desconto", TPapelValor::Parte}, {"vl_desconto", TPapelValor::Parte},
        {"vlrDesconto", TPapelValor::Parte}, {"valordesconto", TPapelValor::Parte}, {"discount", TPapelValor::Parte},
        {"discount_amount", TPapelValor::Parte}, {"desconto_total", TPapelValor::Parte},
        {"total_desconto", TPapelValor::Parte}, {"taxa_entrega", TPapelValor::Parte}, {"taxa", TPapelValor::Parte},
        {"tarifa", TPapelValor::Parte}, {"service_fee", TPapelValor::Parte}, {"fees", TPapelValor::Parte},
        {"frete", TPapelValor::Parte}, {"valor_frete", TPapelValor::Parte}, {"vlFrete", TPapelValor::Parte},
        {"freight", TPapelValor::Parte}, {"shipping", TPapelValor::Parte}, {"shipping_cost", TPapelValor::Parte},
        {"tax", TPapelValor::Parte}, {"tax_amount", TPapelValor::Parte}, {"impostos", TPapelValor::Parte},
        {"subtotal", TPapelValor::Parte}, {"sub_total", TPapelValor::Parte}, {"SubTotal", TPapelValor::Parte},
        {"juros", TPapelValor::Parte}, {"valor_juros", TPapelValor::Parte}, {"acrescimo", TPapelValor::Parte},
        {"vl_acrescimo", TPapelValor::Parte}, {"multa", TPapelValor::Parte},
        {"total", TPapelValor::Total}, {"valor_total", TPapelValor::Total}, {"valorTotal", TPapelValor::Total},
        {"vl_total", TPapelValor::Total}, {"vlrtotal", TPapelValor::Total}, {"total_amount", TPapelValor::Total},
        {"TotalAmount", TPapelValor::Total}, {"grand_total", TPapelValor::Total}, {"total_pedido", TPapelValor::Total},
        {"valor_total_item", TPapelValor::Total}, {"total_bruto", TPapelValor::Total},
        {"percentual_desconto", TPapelValor::Nenhum}, {"desconto_percentual", TPapelValor::Nenhum},
        {"discount_pct", TPapelValor::Nenhum}, {"discount_rate", TPapelValor::Nenhum},
        {"taxa_juros", TPapelValor::Nenhum}, {"taxa_cambio", TPapelValor::Nenhum},
        {"taxa_desconto", TPapelValor::Nenhum}, {"tax_rate", TPapelValor::Nenhum},
        {"aliquota_imposto", TPapelValor::Nenhum}, {"cupom_desconto", TPapelValor::Nenhum},
        {"codigo_desconto", TPapelValor::Nenhum}, {"discount_code", TPapelValor::Nenhum},
        {"tax_id", TPapelValor::Nenhum}, {"tipo_frete", TPapelValor::Nenhum}, {"frete_gratis", TPapelValor::Nenhum},
        {"dias_desconto", TPapelValor::Nenhum}, {"total_itens", TPapelValor::Nenhum},
        {"quantidade_total", TPapelValor::Nenhum}, {"total_quantity", TPapelValor::Nenhum},
        {"qtd_total", TPapelValor::Nenhum}, {"preco_unitario", TPapelValor::Nenhum}, {"valor_pago", TPapelValor::Nenhum},
        {"preco", TPapelValor::Nenhum},
    };
    for (const Caso& c : casos) EXPECT_EQ(PapelDoValor(c.Nome), c.Papel) << c.Nome;

    // On a table, each part of an amount source stays below the total; rates, counts and
    // parts whose source is no amount (a CHECK list) do not.
    TTabelaEsquema t;
    t.Nome = "pedidos";
    t.Colunas = {Int("id", false),           Num("subtotal", 10, 2),      Num("valor_desconto", 10, 2),
                 Num("taxa_servico", 5, 2),  Col("frete", "INTEGER"),     Num("valorTotal", 10, 2),
                 Num("percentual_desconto", 5, 2), Int("total_itens"),   Num("multa", 8, 2)};
    t.ChavePrimaria = {"id"};
    t.Checks = {"multa IN (0, 50)"};
    TTabelaFake m;
    MapearTabela(t, m);
    for (const char* parte : {"subtotal", "valor_desconto", "taxa_servico", "frete"})
        EXPECT_EQ(m.GetCampo(parte)->AbaixoDe, "valorTotal") << parte;
    for (const char* outra : {"id", "valorTotal", "percentual_desconto", "total_itens", "multa"})
        EXPECT_EQ(m.GetCampo(outra)->AbaixoDe, "") << outra;
    // Without a total nothing is linked.
    t.Colunas = {Num("valor_desconto", 10, 2), Num("frete", 8, 2)};
    t.ChavePrimaria.clear();
    t.Checks.clear();
    MapearTabela(t, m);
    EXPECT_EQ(m.GetCampo("valor_desconto")->AbaixoDe, "");
}

TEST(Mapeamento, SegundaLinhaDoEnderecoEhComplemento) {
    TTabelaEsquema t;
    t.Nome = "address";
    for (const char* nome : {"address", "address1", "address_line1", "endereco", "endereco1", "logradouro", "rua"})
        t.Colunas.push_back(Col(nome, "VARCHAR", 60));
    const size_t ruas = t.Colunas.size();
    for (const char* nome : {"address2", "address_2", "address_line2", "addressLine2", "AddressLine2", "street2",
                             "endereco2", "endereco_linha_2", "logradouro2", "complemento", "endereco_complemento",
                             "complementoEndereco", "compl_endereco"})
        t.Colunas.push_back(Col(nome, "VARCHAR", 60));
    TTabelaFake m;
    MapearTabela(t, m);
    for (size_t i = 0; i < t.Colunas.size(); ++i)
        EXPECT_EQ(DescreverFonte(*m.GetCampo(t.Colunas[i].Nome)),
                  i < ruas ? "Endereco.GerarLogradouro" : "Endereco.GerarComplemento")
            << t.Colunas[i].Nome;
}

// ---- the order ---------------------------------------------------------------------------

TEST(Ordem, ChavesEstrangeirasCiclosEAutoReferencia) {
    const TEsquema e = EsquemaDificil();
    const TOrdemPreenchimento o = OrdenarTabelas(e, {"alocacoes", "departamentos", "funcionarios", "projetos"});
    // departamentos <-> funcionarios: broken at the nullable departamentos.gerente_id.
    EXPECT_EQ(o.Tabelas, (Nomes{"departamentos", "funcionarios", "projetos", "alocacoes"}));
    ASSERT_EQ(o.Adiadas.size(), 1u);
    EXPECT_EQ(o.Adiadas[0].Tabela, "departamentos");
    EXPECT_EQ(e.Tabela("departamentos")->ChavesEstrangeiras[o.Adiadas[0].IndiceChave].TabelaReferenciada, "funcionarios");

    // A table outside the list orders nothing.
    EXPECT_EQ(OrdenarTabelas(e, {"alocacoes", "projetos"}).Tabelas, (Nomes{"projetos", "alocacoes"}));
}

TEST(Ordem, CicloSemNuloEhErroQueNomeiaAsTabelas) {
    TEsquema e;
    TTabelaEsquema a, b, c;
    a.Nome = "a";
    a.Colunas = {Int("id", false), Int("b_id", false)};
    a.ChavesEstrangeiras = {Fk({"b_id"}, "b", {"id"})};
    b.Nome = "b";
    b.Colunas = {Int("id", false), Int("c_id", false)};
    b.ChavesEstrangeiras = {Fk({"c_id"}, "c", {"id"})};
    c.Nome = "c";
    c.Colunas = {Int("id", false), Int("a_id", false)};
    c.ChavesEstrangeiras = {Fk({"a_id"}, "a", {"id"})};
    e.Tabelas = {a, b, c};
    try {
        OrdenarTabelas(e, {"a", "b", "c"});
        FAIL() << "esperava erro";
    } catch (const EErroPreenchimento& erro) {
        const std::string m = erro.what();
        EXPECT_NE(m.find("a → b → c → a"), std::string::npos) << m;
        EXPECT_NE(m.find("não aceitam NULL"), std::string::npos) << m;
        EXPECT_NE(m.find("Nada foi gravado"), std::string::npos) << m;
    }
    // One nullable key in the cycle is enough.
    e.Tabelas[1].Colunas[1].AceitaNulo = true;
    const TOrdemPreenchimento o = OrdenarTabelas(e, {"a", "b", "c"});
    EXPECT_EQ(o.Tabelas, (Nomes{"b", "a", "c"}));  // a needs b, c needs a
    ASSERT_EQ(o.Adiadas.size(), 1u);
    EXPECT_EQ(o.Adiadas[0].Tabela, "b");
}

TEST(Ordem, CicloSemNuloQuebradoOndeOServidorVerificaNoFim) {
    TEsquema e;
    TTabelaEsquema a, b;
    a.Nome = "a";
    a.Colunas = {Int("id", false), Int("b_id", false)};
    a.ChavesEstrangeiras = {Fk({"b_id"}, "b", {"id"})};
    b.Nome = "b";
    b.Colunas = {Int("id", false), Int("a_id", false)};
    b.ChavesEstrangeiras = {Fk({"a_id"}, "a", {"id"})};
    e.Tabelas = {a, b};
    const auto soB = [](const TTabelaEsquema& t, const TChaveEstrangeira&) { return t.Nome == "b"; };
    TOrdemPreenchimento o = OrdenarTabelas(e, {"a", "b"}, soB);
    EXPECT_EQ(o.Tabelas, (Nomes{"b", "a"}));
    EXPECT_TRUE(o.Adiadas.empty());
    ASSERT_EQ(o.VerificadasNoFim.size(), 1u);
    EXPECT_EQ(o.VerificadasNoFim[0].Tabela, "b");
    // An undeclared key is the one to break at, the server never checks it.
    e.Tabelas[0].ChavesEstrangeiras[0].PorNome = true;
    o = OrdenarTabelas(e, {"a", "b"}, [](const TTabelaEsquema&, const TChaveEstrangeira&) { return true; });
    ASSERT_EQ(o.VerificadasNoFim.size(), 1u);
    EXPECT_EQ(o.VerificadasNoFim[0].Tabela, "a");

    // Which engine checks a key at the end.
    TChaveEstrangeira fk = Fk({"x"}, "p", {"id"});
    const std::pair<TDialetoSQL, bool> motores[] = {{TDialetoSQL::SQLite, true},    {TDialetoSQL::MySQL, true},
                                                    {TDialetoSQL::PostgreSQL, false}, {TDialetoSQL::Firebird, false},
                                                    {TDialetoSQL::SQLServer, false},  {TDialetoSQL::Generico, false}};
    for (const auto& [motor, pode] : motores) EXPECT_EQ(PodeVerificarNoFim(motor, fk), pode) << static_cast<int>(motor);
    fk.Adiavel = true;
    EXPECT_TRUE(PodeVerificarNoFim(TDialetoSQL::PostgreSQL, fk));
    fk.Adiavel = false;
    fk.PorNome = true;
    EXPECT_TRUE(PodeVerificarNoFim(TDialetoSQL::Firebird, fk));
}

TEST(Ordem, TabelasComOsPaisDeQuePrecisam) {
    const TEsquema e = EsquemaDificil();
    EXPECT_EQ(TabelasComPais(e, {"alocacoes"}), (Nomes{"alocacoes", "projetos", "funcionarios", "departamentos"}));
    // A nullable key does not pull its parent in.
    EXPECT_EQ(TabelasComPais(e, {"departamentos"}), (Nomes{"departamentos"}));
    EXPECT_EQ(TabelasComPais(e, {}).size(), 4u);
    EXPECT_THROW(TabelasComPais(e, {"naoexiste"}), EErroPreenchimento);
}

// ---- the engine --------------------------------------------------------------------------

TEST_F(Preenchimento, EsquemaDificilRespeitaAsRestricoes) {
    const TEsquema e = EsquemaDificil();
    const TProjetoPreenchimento p = InferirProjeto(e, {}, std::nullopt, TDialetoSQL::PostgreSQL);
    BancoMemoria b;
    TOpcoesPreenchimento o;
    o.LinhasPorTabela = 1000;
    o.Semente = 11;
    TPreenchimento f(e, p, TDialetoSQL::PostgreSQL, o);
    f.Planejar(&b);
    const TResultadoPreenchimento r = f.Executar(b);
    for (const auto& [tabela, linhas] : r.Linhas) {
        EXPECT_EQ(linhas, 1000) << tabela;
        EXPECT_EQ(b.Tabelas[tabela].Linhas.size(), 1000u) << tabela;
    }
    ConferirRestricoes(b, e);
    // The cycle's key was set afterwards; the self-reference points to earlier rows.
    const auto gerentes = b.Valores("departamentos", "gerente_id");
    EXPECT_GT(std::count_if(gerentes.begin(), gerentes.end(), [](const std::string& v) { return v != kNulo; }), 900);
    EXPECT_EQ(r.LinhasAtualizadas, 1000);
    const auto ids = b.Valores("departamentos", "id");
    const auto superiores = b.Valores("departamentos", "superior_id");
    EXPECT_EQ(superiores[0], kNulo);
    for (size_t i = 1; i < ids.size(); ++i)
        if (superiores[i] != kNulo) {
            EXPECT_LT(std::stoll(superiores[i]), std::stoll(ids[i]));
        }
    // The identity was written (children need it) and its sequence advanced.
    EXPECT_EQ(b.Valores("funcionarios", "id").front(), "1");
    EXPECT_EQ(b.Sequencias, (Nomes{"funcionarios.id:funcionarios_id_seq"}));
    EXPECT_EQ(r.SequenciasAvancadas, (Nomes{"funcionarios.id"}));
}

TEST_F(Preenchimento, LinhasSemContradicoes) {
    // A shop's order with amounts, an address of two lines and a person: in every row each
    // part of the total stays below it in its own scale, the second address line is a
    // complement (never the street, never empty where NULL is refused), and the e-mails
    // are the row's person's and all but always distinct without a unique key.
    TEsquema e;
    TTabelaEsquema t;
    t.Nome = "pedidos";
    t.Colunas = {Int("id", false),
                 Col("nome_cliente", "VARCHAR", 80, false),
                 Col("email", "VARCHAR", 120, false),
                 Col("address", "VARCHAR", 60, false),
                 Col("address2", "VARCHAR", 40, false),
                 Col("endereco_2", "VARCHAR", 12),
                 Num("subtotal", 10, 2),
                 Num("valor_desconto", 10, 2, false),
                 Num("taxa_entrega", 5, 1),
                 Col("frete", "INTEGER"),
                 Num("shipping", 8, 3),
                 Num("valorTotal", 10, 2, false)};
    t.ChavePrimaria = {"id"};
    e.Tabelas = {t};
    const TProjetoPreenchimento p = InferirProjeto(e, {}, std::nullopt, TDialetoSQL::SQLite);
    BancoMemoria b;
    TOpcoesPreenchimento o;
    o.LinhasPorTabela = 2000;
    o.Semente = 23;
    TPreenchimento f(e, p, TDialetoSQL::SQLite, o);
    f.Planejar(&b);
    f.Executar(b);
    ASSERT_EQ(b.Tabelas["pedidos"].Linhas.size(), 2000u);
    ConferirRestricoes(b, e);

    auto v = [&](const char* coluna) { return b.Valores("pedidos", coluna); };
    const auto total = v("valorTotal");
    struct Parte {
        const char* Nome;
        int Escala;
    };
    for (const Parte parte : {Parte{"subtotal", 2}, Parte{"valor_desconto", 2}, Parte{"taxa_entrega", 1},
                              Parte{"frete", 0}, Parte{"shipping", 3}}) {
        const auto valores = v(parte.Nome);
        int acimaDeZero = 0;
        for (size_t r = 0; r < valores.size(); ++r) {
            if (valores[r] == kNulo) continue;
            ASSERT_NE(total[r], kNulo);
            ASSERT_LT(std::stod(valores[r]), std::stod(total[r])) << parte.Nome << " na linha " << r + 1;
            ASSERT_GE(std::stod(valores[r]), 0) << parte.Nome;
            const size_t ponto = valores[r].find('.');
            ASSERT_LE(ponto == std::string::npos ? 0 : valores[r].size() - ponto - 1, static_cast<size_t>(parte.Escala))
                << parte.Nome << ": " << valores[r];
            acimaDeZero += std::stod(valores[r]) > 0;
        }
        EXPECT_GT(acimaDeZero, 500) << parte.Nome;  // redrawn as shares, not flattened to zero
    }

    const auto rua = v("address"), linha2 = v("address2"), opcional = v("endereco_2");
    int nulos = 0;
    for (size_t r = 0; r < rua.size(); ++r) {
        ASSERT_NE(linha2[r], kNulo);
        ASSERT_FALSE(linha2[r].empty());
        ASSERT_NE(linha2[r], rua[r]);
        ASSERT_EQ(rua[r].find(linha2[r]), std::string::npos) << rua[r] << " / " << linha2[r];
        ASSERT_TRUE(std::regex_match(linha2[r], std::regex("(Apto|Casa|Sala|Loja) [1-9][0-9]*|Bloco [A-Z], apto [1-9][0-9]*|Fundos")))
            << linha2[r];
        if (opcional[r] == kNulo) ++nulos;
        else ASSERT_NE(opcional[r], rua[r]);
    }
    EXPECT_GT(nulos, 200);
    EXPECT_LT(nulos, 1000);

    const auto nomes = v("nome_cliente"), emails = v("email");
    std::set<std::string> distintos(emails.begin(), emails.end());
    EXPECT_GE(distintos.size(), 1990u);
    for (size_t r = 0; r < emails.size(); ++r) {
        const std::string primeiro = DobrarLetrasPortugues(AnsiLowerCase(nomes[r].substr(0, nomes[r].find(' '))));
        ASSERT_EQ(emails[r].find(primeiro + "."), 0u) << nomes[r] << " -> " << emails[r];
    }
}

TEST_F(Preenchimento, PlanejamentoInformaECancela) {
    // The tables whose rows are drawn ahead (unique keys, keys other rows point to) report
    // that step; false from the progress stops the planning before anything is written.
    const TEsquema e = EsquemaDificil();
    const TProjetoPreenchimento p = InferirProjeto(e, {}, 10000, TDialetoSQL::PostgreSQL);
    BancoMemoria b;
    TPreenchimento f(e, p, TDialetoSQL::PostgreSQL, TOpcoesPreenchimento{});
    std::vector<std::string> planejadas;
    EXPECT_NO_THROW(f.Planejar(&b, [&](const TAndamentoPreenchimento& a) {
        EXPECT_EQ(a.Etapa, TEtapaPreenchimento::Planejamento);
        EXPECT_LT(a.Feitas, a.Linhas);
        if (planejadas.empty() || planejadas.back() != a.Tabela) planejadas.push_back(a.Tabela);
        return true;
    }));
    EXPECT_FALSE(planejadas.empty());
    int chamadas = 0;
    try {
        f.Planejar(&b, [&](const TAndamentoPreenchimento& a) { return ++chamadas < 2 || a.Feitas == 0; });
        ADD_FAILURE() << "o planejamento não foi cancelado";
    } catch (const EErroPreenchimento& erro) {
        EXPECT_NE(std::string(erro.what()).find("cancelado ao planejar"), std::string::npos) << erro.what();
    }
    EXPECT_THROW(f.Executar(b), EErroPreenchimento);  // not planned
    for (const auto& t : e.Tabelas) EXPECT_TRUE(b.Tabelas[t.Nome].Linhas.empty()) << t.Nome;

    // Unique values of the table's own columns that cannot be built from the row number
    // (a car plate) are fixed ahead too: that step reports and stops as well (a big table
    // spends its planning there).
    TEsquema e2;
    TTabelaEsquema pessoas;
    pessoas.Nome = "pessoas";
    pessoas.Colunas = {Int("id", false), Col("placa", "CHAR", 8, false)};
    pessoas.ChavePrimaria = {"id"};
    pessoas.ChavesUnicas = {{"placa"}};
    e2.Tabelas = {pessoas};
    TPreenchimento f2(e2, InferirProjeto(e2, {}, 50000, TDialetoSQL::SQLite), TDialetoSQL::SQLite);
    int64_t maior = 0;
    chamadas = 0;
    try {
        f2.Planejar(&b, [&](const TAndamentoPreenchimento& a) {
            EXPECT_EQ(a.Etapa, TEtapaPreenchimento::Planejamento);
            EXPECT_EQ(a.Linhas, 50000);
            maior = std::max(maior, a.Feitas);
            return ++chamadas < 3;
        });
        ADD_FAILURE() << "o planejamento não foi cancelado";
    } catch (const EErroPreenchimento& erro) {
        EXPECT_NE(std::string(erro.what()).find("cancelado ao planejar pessoas"), std::string::npos) << erro.what();
    }
    EXPECT_EQ(chamadas, 3);
    EXPECT_LT(maior, 50000);
    EXPECT_EQ(b.Chamadas, 0);
}

TEST_F(Preenchimento, SegundoPreenchimentoSemColisoes) {
    const TEsquema e = EsquemaDificil();
    const TProjetoPreenchimento p = InferirProjeto(e, {}, 300, TDialetoSQL::PostgreSQL);
    BancoMemoria b;
    for (uint64_t semente : {5u, 5u, 6u}) {  // the same seed twice: every unique value must still be new
        TOpcoesPreenchimento o;
        o.Semente = semente;
        TPreenchimento f(e, p, TDialetoSQL::PostgreSQL, o);
        f.Planejar(&b);
        f.Executar(b);
    }
    for (const auto& t : e.Tabelas) EXPECT_EQ(b.Tabelas[t.Nome].Linhas.size(), 900u) << t.Nome;
    ConferirRestricoes(b, e);
    // Counters went on after the largest value.
    const auto ids = b.Valores("departamentos", "id");
    EXPECT_EQ(ids[300], "301");
    EXPECT_EQ(ids[899], "900");
}

TEST_F(Preenchimento, MesmaSementeMesmasLinhas) {
    const TEsquema e = EsquemaDificil();
    const TProjetoPreenchimento p = InferirProjeto(e, {}, 200, TDialetoSQL::SQLite);
    auto rodar = [&](uint64_t semente) {
        BancoMemoria b;
        TOpcoesPreenchimento o;
        o.Semente = semente;
        TPreenchimento f(e, p, TDialetoSQL::SQLite, o);
        f.Planejar(&b);
        f.Executar(b);
        return b.Tabelas;
    };
    const TEstadoRandom antes = EstadoRandom();
    const auto a = rodar(42), b = rodar(42), c = rodar(43);
    // The generator is as it was before the runs.
    const TEstadoRandom depois = EstadoRandom();
    EXPECT_EQ(depois.Estado, antes.Estado);
    EXPECT_EQ(depois.Fixa, antes.Fixa);
    for (const auto& t : e.Tabelas) {
        EXPECT_EQ(a.at(t.Nome).Linhas, b.at(t.Nome).Linhas) << t.Nome;
        EXPECT_NE(a.at(t.Nome).Linhas, c.at(t.Nome).Linhas) << t.Nome;
    }
}

TEST_F(Preenchimento, MesmaSementeComOutraThreadSorteando) {
    // A seeded fill on a worker thread while another thread draws (the window's preview and
    // "Exemplo" while the fill runs): the rows are those of a quiet run, byte for byte.
    const TEsquema e = EsquemaDificil();
    const TProjetoPreenchimento p = InferirProjeto(e, {}, 300, TDialetoSQL::SQLite);
    auto rodar = [&] {
        BancoMemoria b;
        TOpcoesPreenchimento o;
        o.Semente = 2024;
        TPreenchimento f(e, p, TDialetoSQL::SQLite, o);
        f.Planejar(&b);
        f.Executar(b);
        return b.Tabelas;
    };
    const auto quieta = rodar();
    std::atomic<bool> parar{false};
    std::atomic<int64_t> sorteados{0};
    std::thread outra([&] {
        while (!parar) {
            for (int categoria = 1; categoria <= 15; ++categoria) GerarValorMetodo(categoria, 1);
            Random(1000);
            ++sorteados;
        }
    });
    decltype(rodar()) concorrentes[3];
    std::thread segundaExecucao([&] { concorrentes[2] = rodar(); });
    for (int i = 0; i < 2; ++i) concorrentes[i] = rodar();
    segundaExecucao.join();
    parar = true;
    outra.join();
    EXPECT_GT(sorteados.load(), 0);
    for (const auto& r : concorrentes)
        for (const auto& t : e.Tabelas) EXPECT_EQ(r.at(t.Nome).Linhas, quieta.at(t.Nome).Linhas) << t.Nome;
}

TEST_F(Preenchimento, MesmaSementeEmQualquerLocaleDoProcesso) {
    // The rows of a seed do not depend on the C library's locale, which Qt sets to the
    // user's: decimals with a scale, dates and times come out byte for byte the same.
    TEsquema e = EsquemaDificil();
    for (auto& t : e.Tabelas)
        if (t.Nome == "funcionarios")
            t.Colunas.insert(t.Colunas.end(), {Col("valor_total", "DECIMAL"), Col("data_admissao", "DATE"),
                                               Col("cadastrado_em", "TIMESTAMP"), Col("hora_entrada", "TIME")});
    const TProjetoPreenchimento p = InferirProjeto(e, {}, 200, TDialetoSQL::SQLite);
    auto rodar = [&] {
        BancoMemoria b;
        TOpcoesPreenchimento o;
        o.Semente = 77;
        TPreenchimento f(e, p, TDialetoSQL::SQLite, o);
        f.Planejar(&b);
        f.Executar(b);
        return b.Tabelas;
    };
    const auto emC = rodar();
    const auto salarios = emC.at("funcionarios").Linhas;
    ASSERT_FALSE(salarios.empty());
    for (const char* nome : teste::kLocalesDoProcesso) {
        teste::LocaleDoProcesso local(nome);
        ASSERT_TRUE(local.Valida) << "localidade ausente: " << nome << " (scripts/setup a gera)";
        const auto r = rodar();
        for (const auto& t : e.Tabelas) EXPECT_EQ(r.at(t.Nome).Linhas, emC.at(t.Nome).Linhas) << nome << " " << t.Nome;
    }
    // Not vacuous: the decimals were written, with their point.
    const auto& cols = emC.at("funcionarios").Colunas;
    const size_t iValor = static_cast<size_t>(std::find(cols.begin(), cols.end(), "valor_total") - cols.begin());
    ASSERT_LT(iValor, cols.size());
    int comPonto = 0;
    for (const auto& l : salarios) comPonto += l[iValor].find('.') != std::string::npos;
    EXPECT_GT(comPonto, 150);
}

TEST_F(Preenchimento, ChaveEstrangeiraUnicaUmFilhoPorPai) {
    // One-to-one tables: a payment per order (a UNIQUE foreign key) and a table keyed by
    // its parent's key. As many children as parents fit exactly, every parent once.
    TEsquema e;
    TTabelaEsquema ped;
    ped.Nome = "pedidos";
    ped.Colunas = {Int("id", false), Num("valor_total", 10, 2, false)};
    ped.ChavePrimaria = {"id"};
    TTabelaEsquema pag;
    pag.Nome = "pagamentos";
    pag.Colunas = {Int("id", false), Int("pedido_id", false), Col("forma_pagamento", "VARCHAR", 30)};
    pag.ChavePrimaria = {"id"};
    pag.ChavesUnicas = {{"pedido_id"}};
    pag.ChavesEstrangeiras = {Fk({"pedido_id"}, "pedidos", {"id"})};
    TTabelaEsquema vet;
    vet.Nome = "pedido_vetores";
    vet.Colunas = {Int("pedido_id", false), Col("resumo", "VARCHAR", 100)};
    vet.ChavePrimaria = {"pedido_id"};
    vet.ChavesEstrangeiras = {Fk({"pedido_id"}, "pedidos", {"id"})};
    e.Tabelas = {ped, pag, vet};

    BancoMemoria b;
    auto rodar = [&](const TProjetoPreenchimento& p, int64_t linhas, uint64_t semente) {
        TOpcoesPreenchimento o;
        o.LinhasPorTabela = linhas;
        o.Semente = semente;
        TPreenchimento f(e, p, TDialetoSQL::SQLite, o);
        f.Planejar(&b);
        return f.Executar(b);
    };
    const TProjetoPreenchimento padrao = InferirProjeto(e, {}, std::nullopt, TDialetoSQL::SQLite);
    for (uint64_t semente : {3u, 3u}) {  // a second run steps over the children already there
        ASSERT_NO_THROW(rodar(padrao, 1000, semente));
        ConferirRestricoes(b, e);
    }
    for (const char* t : {"pedidos", "pagamentos", "pedido_vetores"}) EXPECT_EQ(b.Tabelas[t].Linhas.size(), 2000u) << t;
    const auto usados = b.Valores("pagamentos", "pedido_id");
    EXPECT_EQ(std::set<std::string>(usados.begin(), usados.end()).size(), 2000u);
    // Not simply in order: the parents are taken in a keyed order.
    EXPECT_NE(usados[0], "1");

    // A default count beyond the parents follows them; a count the project sets is refused.
    TProjetoPreenchimento p = InferirProjeto(e, {}, std::nullopt, TDialetoSQL::SQLite);
    p.Tabela("pedidos")->Quantidade = 50;
    b = BancoMemoria{};
    const TResultadoPreenchimento r = rodar(p, 100, 9);
    EXPECT_EQ(r.Linhas, (std::vector<std::pair<std::string, int64_t>>{{"pedidos", 50}, {"pagamentos", 50}, {"pedido_vetores", 50}}));
    ConferirRestricoes(b, e);
    p.Tabela("pagamentos")->Quantidade = 60;
    b = BancoMemoria{};
    try {
        rodar(p, 100, 9);
        ADD_FAILURE() << "esperava erro";
    } catch (const EErroPreenchimento& erro) {
        EXPECT_NE(std::string(erro.what()).find("pequeno demais"), std::string::npos) << erro.what();
    }
    EXPECT_EQ(b.Chamadas, 0);
}

TEST_F(Preenchimento, EspacoUnicoPequenoEhErroAntesDeGravar) {
    TEsquema e;
    TTabelaEsquema t;
    t.Nome = "clientes";
    t.Colunas = {Int("id", false), Col("uf", "CHAR", 2, false)};
    t.ChavePrimaria = {"id"};
    t.ChavesUnicas = {{"uf"}};
    e.Tabelas = {t};
    const TProjetoPreenchimento p = InferirProjeto(e, {}, 1000, TDialetoSQL::SQLite);
    EXPECT_EQ(DescreverFonte(*p.Tabelas[0]->Modelo.GetCampo("uf")), "Endereco.GerarUF");
    BancoMemoria b;
    TPreenchimento f(e, p, TDialetoSQL::SQLite);
    try {
        f.Planejar(&b);
        FAIL() << "esperava erro";
    } catch (const std::runtime_error& erro) {
        const std::string m = erro.what();
        EXPECT_NE(m.find("clientes.uf"), std::string::npos) << m;
        EXPECT_NE(m.find("valores distintos gerados"), std::string::npos) << m;
        EXPECT_NE(m.find("pequeno demais"), std::string::npos) << m;
    }
    EXPECT_EQ(b.Chamadas, 0);

    // A counter beyond its column's range, and too few combinations of parents.
    TEsquema e2 = EsquemaDificil();
    TProjetoPreenchimento p2 = InferirProjeto(e2, {}, 10, TDialetoSQL::SQLite);
    p2.Tabela("alocacoes")->Quantidade = 101;  // 10 projects x 10 employees
    TPreenchimento f2(e2, p2, TDialetoSQL::SQLite);
    try {
        f2.Planejar(&b);
        FAIL() << "esperava erro";
    } catch (const EErroPreenchimento& erro) {
        const std::string m = erro.what();
        EXPECT_NE(m.find("alocacoes"), std::string::npos) << m;
        EXPECT_NE(m.find("100 combinações"), std::string::npos) << m;
    }
    TEsquema e3;
    TTabelaEsquema t3;
    t3.Nome = "itens";
    t3.Colunas = {Int("id", false, "SMALLINT")};
    t3.ChavePrimaria = {"id"};
    e3.Tabelas = {t3};
    TPreenchimento f3(e3, InferirProjeto(e3, {}, 40000, TDialetoSQL::SQLite), TDialetoSQL::SQLite);
    try {
        f3.Planejar(&b);
        FAIL() << "esperava erro";
    } catch (const EErroPreenchimento& erro) {
        EXPECT_NE(std::string(erro.what()).find("itens.id"), std::string::npos) << erro.what();
    }
    EXPECT_EQ(b.Chamadas, 0);
}

TEST_F(Preenchimento, CicloSemNuloComChavesVerificadasNoFim) {
    // departamentos.gerente_id NOT NULL and UNIQUE (one manager each) against
    // funcionarios.departamento_id NOT NULL: no order fills it without the server
    // checking one of the keys at the end.
    TEsquema e = EsquemaDificil();
    TTabelaEsquema& dep = e.Tabelas[1];
    ASSERT_EQ(dep.Colunas[4].Nome, "gerente_id");
    dep.Colunas[4].AceitaNulo = false;
    dep.ChavesUnicas.push_back({"gerente_id"});
    const TProjetoPreenchimento p = InferirProjeto(e, {}, std::nullopt, TDialetoSQL::SQLite);
    TOpcoesPreenchimento o;
    o.LinhasPorTabela = 300;
    o.Semente = 5;
    {
        BancoMemoria b;
        TPreenchimento f(e, p, TDialetoSQL::SQLite, o);
        f.Planejar(&b);
        const TResultadoPreenchimento r = f.Executar(b);
        EXPECT_EQ(b.NoFim, (Nomes{"departamentos.gerente_id → funcionarios"}));
        EXPECT_EQ(b.Concluidas, 1);
        EXPECT_EQ(r.LinhasAtualizadas, 0);
        EXPECT_EQ(b.Tabelas["departamentos"].Linhas.size(), 300u);
        ConferirRestricoes(b, e);  // every manager exists, none manages two
        const auto gerentes = b.Valores("departamentos", "gerente_id");
        EXPECT_EQ(std::count(gerentes.begin(), gerentes.end(), std::string(kNulo)), 0);

        // The same seed gives the same keys.
        BancoMemoria b2;
        TPreenchimento f2(e, p, TDialetoSQL::SQLite, o);
        f2.Planejar(&b2);
        f2.Executar(b2);
        EXPECT_EQ(b2.Valores("departamentos", "gerente_id"), gerentes);
    }
    // Engines that check every key at once refuse it before writing, naming the cycle;
    // PostgreSQL accepts it when the key is DEFERRABLE.
    for (const auto& [motor, adiavel, aceita] : {std::tuple{TDialetoSQL::Firebird, false, false},
                                                 std::tuple{TDialetoSQL::PostgreSQL, false, false},
                                                 std::tuple{TDialetoSQL::PostgreSQL, true, true}}) {
        SCOPED_TRACE(static_cast<int>(motor));
        TEsquema e2 = e;
        e2.Tabelas[1].ChavesEstrangeiras[1].Adiavel = adiavel;
        BancoMemoria b;
        TPreenchimento f(e2, InferirProjeto(e2, {}, std::nullopt, motor), motor, o);
        if (aceita) {
            f.Planejar(&b);
            f.Executar(b);
            ConferirRestricoes(b, e2);
            EXPECT_EQ(b.NoFim.size(), 1u);
            continue;
        }
        try {
            f.Planejar(&b);
            FAIL() << "esperava erro";
        } catch (const EErroPreenchimento& erro) {
            const std::string m = erro.what();
            EXPECT_NE(m.find("departamentos (gerente_id) → funcionarios"), std::string::npos) << m;
            EXPECT_NE(m.find("funcionarios (departamento_id) → departamentos"), std::string::npos) << m;
            EXPECT_NE(m.find("DEFERRABLE"), std::string::npos) << m;
        }
        EXPECT_EQ(b.Chamadas, 0);
    }
    // A count the cycle took ahead must hold: a range per parent row is refused.
    TProjetoPreenchimento p3 = InferirProjeto(e, {}, std::nullopt, TDialetoSQL::SQLite);
    p3.Tabela("funcionarios")->PorLinhaDe = "departamentos";
    p3.Tabela("funcionarios")->Minimo = 1;
    p3.Tabela("funcionarios")->Maximo = 2;
    BancoMemoria b3;
    TPreenchimento f3(e, p3, TDialetoSQL::SQLite, o);
    EXPECT_THROW(f3.Planejar(&b3), EErroPreenchimento);
    EXPECT_EQ(b3.Chamadas, 0);
}

TEST_F(Preenchimento, AutoReferenciaAUmaChaveQueVemDeOutraChave) {
    // b.s (NOT NULL) points to b.p, which is itself a key to a.x: the first row points to
    // itself, with the p the other key gave it.
    TEsquema e;
    TTabelaEsquema a, b;
    a.Nome = "a";
    a.Colunas = {Int("x")};
    a.ChavesUnicas = {{"x"}};
    b.Nome = "b";
    b.Colunas = {Int("p"), Int("s", false)};
    b.ChavesUnicas = {{"p"}};
    b.ChavesEstrangeiras = {Fk({"p"}, "a", {"x"}), Fk({"s"}, "b", {"p"})};
    e.Tabelas = {a, b};
    for (const int64_t linhas : {1, 50}) {
        SCOPED_TRACE(linhas);
        BancoMemoria banco;
        TOpcoesPreenchimento o;
        o.LinhasPorTabela = linhas;
        o.Semente = 3;
        TPreenchimento f(e, InferirProjeto(e, {}, std::nullopt, TDialetoSQL::SQLite), TDialetoSQL::SQLite, o);
        f.Planejar(&banco);
        f.Executar(banco);
        EXPECT_EQ(banco.Tabelas["b"].Linhas.size(), static_cast<size_t>(linhas));
        ConferirRestricoes(banco, e);
        EXPECT_EQ(banco.Valores("b", "s").front(), banco.Valores("b", "p").front());
    }
}

TEST_F(Preenchimento, TabelaSoComIdentidade) {
    // Nothing but the identity: its values are written (a row needs one), after the ones
    // there, and the server's sequence follows.
    TEsquema e;
    TTabelaEsquema a;
    a.Nome = "a";
    TColunaEsquema id = Int("id", false);
    id.Identidade = true;
    a.Colunas = {id};
    a.ChavePrimaria = {"id"};
    a.Sequencias = {{"id", "a_id_seq"}};
    e.Tabelas = {a};
    BancoMemoria b;
    b.Tabelas["a"] = {{"id"}, {{"7"}}};
    TOpcoesPreenchimento o;
    o.LinhasPorTabela = 3;
    TPreenchimento f(e, InferirProjeto(e, {}, std::nullopt, TDialetoSQL::PostgreSQL), TDialetoSQL::PostgreSQL, o);
    f.Planejar(&b);
    const TResultadoPreenchimento r = f.Executar(b);
    EXPECT_EQ(b.Valores("a", "id"), (Nomes{"7", "8", "9", "10"}));
    EXPECT_EQ(r.SequenciasAvancadas, (Nomes{"a.id"}));
}

TEST_F(Preenchimento, ErrosDePlanejamentoNomeiamOProblema) {
    struct Caso {
        const char* nome;
        std::function<void(TEsquema&, TProjetoPreenchimento&)> preparar;
        const char* trecho;
    };
    const Caso casos[] = {
        {"nulos numa coluna NOT NULL",
         [](TEsquema&, TProjetoPreenchimento& p) { p.Tabela("funcionarios")->Modelo.GetCampo("cpf")->PercentualNulos = 10; },
         "funcionarios.cpf não aceita NULL"},
        {"coluna NOT NULL sem fonte",
         [](TEsquema&, TProjetoPreenchimento& p) { p.Tabela("departamentos")->Modelo.GetCampo("sigla")->SetConfigurado(false); },
         "departamentos.sigla"},
        {"pai vazio fora do preenchimento",
         [](TEsquema&, TProjetoPreenchimento& p) {
             p.Tabela("projetos")->Quantidade = 0;
         },
         "precisa de linhas de projetos"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TEsquema e = EsquemaDificil();
        TProjetoPreenchimento p = InferirProjeto(e, {}, 50, TDialetoSQL::SQLite);
        c.preparar(e, p);
        BancoMemoria b;
        TPreenchimento f(e, p, TDialetoSQL::SQLite);
        try {
            f.Planejar(&b);
            FAIL() << "esperava erro";
        } catch (const std::runtime_error& erro) {
            EXPECT_NE(std::string(erro.what()).find(c.trecho), std::string::npos) << erro.what();
        }
        EXPECT_EQ(b.Chamadas, 0);
    }
}

TEST_F(Preenchimento, ColunasSemFonteNomeadasDeUmaVez) {
    // Every NOT NULL column nothing can fill, of every table, in one message.
    TEsquema e;
    TTabelaEsquema a, b;
    a.Nome = "mapas";
    a.Colunas = {Int("id", false), Col("forma", "GEOMETRY", {}, false), Col("cor", "VARCHAR", 20, false),
                 Col("regiao", "GEOGRAPHY", {}, false)};
    a.ChavePrimaria = {"id"};
    b.Nome = "rotas";
    b.Colunas = {Int("id", false), Col("trajeto", "GEOMETRY", {}, false), Col("nota", "GEOMETRY", {}, true)};
    b.ChavePrimaria = {"id"};
    e.Tabelas = {a, b};
    BancoMemoria banco;
    TPreenchimento f(e, InferirProjeto(e, {}, 10, TDialetoSQL::PostgreSQL), TDialetoSQL::PostgreSQL);
    try {
        f.Planejar(&banco);
        FAIL() << "esperava erro";
    } catch (const EErroPreenchimento& erro) {
        const std::string m = erro.what();
        EXPECT_NE(m.find("As colunas mapas.forma (GEOMETRY), mapas.regiao (GEOGRAPHY), rotas.trajeto (GEOMETRY) não aceitam "
                         "NULL"),
                  std::string::npos)
            << m;
        EXPECT_EQ(m.find("rotas.nota"), std::string::npos) << m;
        EXPECT_NE(m.find("Nada foi gravado"), std::string::npos) << m;
    }
    EXPECT_EQ(banco.Chamadas, 0);
}

TEST_F(Preenchimento, IntervaloPorLinhaDoPai) {
    const TEsquema e = EsquemaDificil();
    TProjetoPreenchimento p = InferirProjeto(e, {}, 100, TDialetoSQL::SQLite);
    TTabelaProjeto* alocacoes = p.Tabela("alocacoes");
    alocacoes->Quantidade.reset();
    alocacoes->PorLinhaDe = "funcionarios";
    alocacoes->Minimo = 1;
    alocacoes->Maximo = 5;
    BancoMemoria b;
    TOpcoesPreenchimento o;
    o.Semente = 3;
    TPreenchimento f(e, p, TDialetoSQL::SQLite, o);
    f.Planejar(&b);
    f.Executar(b);
    ConferirRestricoes(b, e);
    std::map<std::string, int> porFuncionario;
    for (const auto& v : b.Valores("alocacoes", "funcionario_id")) ++porFuncionario[v];
    EXPECT_EQ(porFuncionario.size(), 100u);  // every employee
    int total = 0;
    for (const auto& [id, n] : porFuncionario) {
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 5);
        total += n;
    }
    EXPECT_EQ(static_cast<size_t>(total), b.Tabelas["alocacoes"].Linhas.size());
    EXPECT_GT(total, 200);
    EXPECT_LT(total, 400);
}

TEST_F(Preenchimento, ReferenciasDoProjetoSaoChavesEstrangeiras) {
    // References set by hand in the project (the schema declares no key): they order the
    // tables and take the parents' rows of the same run, a composite one as one tuple.
    TEsquema e;
    TTabelaEsquema comissoes;
    comissoes.Nome = "comissoes";
    comissoes.Colunas = {Int("id", false), Int("responsavel", false), Num("valor", 10, 2)};
    comissoes.ChavePrimaria = {"id"};
    TTabelaEsquema matriculas;
    matriculas.Nome = "matriculas";
    matriculas.Colunas = {Int("id", false), Int("turma_ano", false), Col("turma_codigo", "VARCHAR", 8, false)};
    matriculas.ChavePrimaria = {"id"};
    TTabelaEsquema turmas;
    turmas.Nome = "turmas";
    turmas.Colunas = {Int("ano", false), Col("codigo", "VARCHAR", 8, false), Col("sala", "VARCHAR", 20)};
    turmas.ChavePrimaria = {"ano", "codigo"};
    TTabelaEsquema vendedores;
    vendedores.Nome = "vendedores";
    vendedores.Colunas = {Int("id", false), Col("nome", "VARCHAR", 60, false)};
    vendedores.ChavePrimaria = {"id"};
    e.Tabelas = {comissoes, matriculas, turmas, vendedores};

    TProjetoPreenchimento p = InferirProjeto(e, {}, 50, TDialetoSQL::SQLite);
    auto referenciar = [&](const char* tabela, const char* coluna, const char* pai, const char* colunaPai) {
        TCampoConfig* c = p.Tabela(tabela)->Modelo.GetCampo(coluna);
        c->Limpar();
        c->ReferenciaTabela = pai;
        c->ReferenciaCampo = colunaPai;
        c->ReferenciaSQL = std::string("SELECT ") + colunaPai + " FROM " + pai;
        c->SetConfigurado(true);
    };
    referenciar("comissoes", "responsavel", "vendedores", "id");
    referenciar("matriculas", "turma_codigo", "TURMAS", "codigo");  // the letter case as typed
    referenciar("matriculas", "turma_ano", "turmas", "ano");

    const TEsquema comRefs = EsquemaComReferenciasDoProjeto(e, p);
    ASSERT_EQ(comRefs.Tabela("comissoes")->ChavesEstrangeiras.size(), 1u);
    ASSERT_EQ(comRefs.Tabela("matriculas")->ChavesEstrangeiras.size(), 1u);
    const TChaveEstrangeira& composta = comRefs.Tabela("matriculas")->ChavesEstrangeiras[0];
    EXPECT_EQ(composta.Colunas, (Nomes{"turma_ano", "turma_codigo"}));
    EXPECT_EQ(composta.ColunasReferenciadas, (Nomes{"ano", "codigo"}));
    EXPECT_TRUE(composta.PorNome);

    // The project written in the fill's order.
    OrdenarTabelasDoProjeto(p, e, TDialetoSQL::SQLite);
    Nomes ordem;
    for (const auto& t : p.Tabelas) ordem.push_back(t->Nome);
    EXPECT_EQ(ordem, (Nomes{"turmas", "matriculas", "vendedores", "comissoes"}));

    BancoMemoria b;
    b.Tabelas["vendedores"] = {{"id", "nome"}, {{"900", "Já cadastrado"}}};
    TOpcoesPreenchimento o;
    o.Semente = 11;
    TPreenchimento f(e, p, TDialetoSQL::SQLite, o);
    f.Planejar(&b);
    f.Executar(b);
    const Nomes ids = b.Valores("vendedores", "id");
    ASSERT_EQ(ids.size(), 51u);
    std::set<std::string> usados;
    for (const auto& v : b.Valores("comissoes", "responsavel")) {
        EXPECT_NE(std::find(ids.begin(), ids.end(), v), ids.end()) << v;
        usados.insert(v);
    }
    EXPECT_GT(usados.size(), 20u);  // the run's rows, not only the one already there
    std::set<std::pair<std::string, std::string>> turmasGeradas;
    const Nomes anos = b.Valores("turmas", "ano"), codigos = b.Valores("turmas", "codigo");
    for (size_t i = 0; i < anos.size(); ++i) turmasGeradas.insert({anos[i], codigos[i]});
    const Nomes mAnos = b.Valores("matriculas", "turma_ano"), mCodigos = b.Valores("matriculas", "turma_codigo");
    ASSERT_EQ(mAnos.size(), 50u);
    for (size_t i = 0; i < mAnos.size(); ++i) EXPECT_TRUE(turmasGeradas.count({mAnos[i], mCodigos[i]})) << mAnos[i] << " " << mCodigos[i];
}

TEST_F(Preenchimento, ScriptNaOrdemDasChaves) {
    const TEsquema e = EsquemaDificil();
    const TProjetoPreenchimento p = InferirProjeto(e, {}, 3, TDialetoSQL::PostgreSQL);
    TOpcoesPreenchimento o;
    o.Semente = 1;
    TPreenchimento f(e, p, TDialetoSQL::PostgreSQL, o);
    f.Planejar(nullptr);
    std::string script;
    TEscritorScript escritor(TDialetoSQL::PostgreSQL, [&](std::string_view s) { script.append(s); });
    f.Executar(escritor);
    EXPECT_EQ(script.rfind("-- Tessarine: script SQL, dialeto PostgreSQL", 0), 0u) << script.substr(0, 80);
    const size_t dep = script.find("INSERT INTO departamentos"), fun = script.find("INSERT INTO funcionarios"),
                 pro = script.find("INSERT INTO projetos"), alo = script.find("INSERT INTO alocacoes"),
                 upd = script.find("UPDATE departamentos SET gerente_id = "),
                 seq = script.find("SELECT setval('funcionarios_id_seq', (SELECT MAX(id) FROM funcionarios));");
    ASSERT_NE(dep, std::string::npos);
    EXPECT_LT(dep, fun);
    EXPECT_LT(fun, alo);
    EXPECT_LT(pro, alo);
    EXPECT_LT(alo, upd);
    EXPECT_LT(upd, seq);
    EXPECT_NE(seq, std::string::npos);
    EXPECT_EQ(escritor.Comandos(), 12 + 3 + 1);

    // SQL Server takes explicit identity values only between IDENTITY_INSERT ON and OFF
    // (and then moves its counter on by itself).
    TPreenchimento g(e, p, TDialetoSQL::SQLServer, o);
    g.Planejar(nullptr);
    std::string sqlServer;
    TEscritorScript escritorSQLServer(TDialetoSQL::SQLServer, [&](std::string_view s) { sqlServer.append(s); });
    g.Executar(escritorSQLServer);
    const size_t liga = sqlServer.find("SET IDENTITY_INSERT funcionarios ON;\r\nINSERT INTO funcionarios (");
    const size_t desliga = sqlServer.find("SET IDENTITY_INSERT funcionarios OFF;");
    ASSERT_NE(liga, std::string::npos) << sqlServer;
    EXPECT_GT(desliga, sqlServer.rfind("INSERT INTO funcionarios"));
    EXPECT_EQ(sqlServer.find("IDENTITY_INSERT departamentos"), std::string::npos);
    EXPECT_EQ(sqlServer.find("setval"), std::string::npos);
}

// A sample is the run's first rows: with the seed of a fill, every kept value (the cycle's
// keys set by UPDATE included) is what the fill writes, and nothing is written anywhere.
TEST_F(Preenchimento, AmostraSaoAsPrimeirasLinhasDoPreenchimento) {
    const TEsquema e = EsquemaDificil();
    const TProjetoPreenchimento p = InferirProjeto(e, {}, std::nullopt, TDialetoSQL::PostgreSQL);
    TOpcoesPreenchimento o;
    o.LinhasPorTabela = 200;
    o.Semente = 31;
    BancoMemoria b;
    TPreenchimento cheio(e, p, TDialetoSQL::PostgreSQL, o);
    cheio.Planejar(&b);
    cheio.Executar(b);

    BancoMemoria vazio;
    TPreenchimento f(e, p, TDialetoSQL::PostgreSQL, o);
    f.Planejar(&vazio);
    TEscritorAmostra amostra(4);
    f.Executar(amostra);
    EXPECT_EQ(vazio.Chamadas, 0);
    ASSERT_EQ(amostra.Tabelas().size(), 4u);
    size_t atualizadas = 0;
    for (const TAmostraTabela& a : amostra.Tabelas()) {
        SCOPED_TRACE(a.Tabela);
        EXPECT_EQ(a.Total, 200);
        ASSERT_EQ(a.Linhas.size(), 4u);
        EXPECT_EQ(a.Tipos.size(), a.Colunas.size());
        for (size_t r = 0; r < a.Linhas.size(); ++r)
            for (size_t c = 0; c < a.Colunas.size(); ++c) {
                const int coluna = b.Coluna(a.Tabela, a.Colunas[c]);
                ASSERT_GE(coluna, 0) << a.Colunas[c];
                EXPECT_EQ(a.Linhas[r][c].value_or(kNulo), b.Tabelas[a.Tabela].Linhas[r][static_cast<size_t>(coluna)])
                    << a.Colunas[c] << " linha " << r + 1;
                if (a.Tabela == "departamentos" && a.Colunas[c] == "gerente_id" && a.Linhas[r][c]) ++atualizadas;
            }
    }
    EXPECT_GT(atualizadas, 0u);  // the cycle's keys, set after every row existed
}

// ---- the project file --------------------------------------------------------------------

TEST(Projeto, IdaEVoltaSemPerdas) {
    const TEsquema e = EsquemaDificil();
    TProjetoPreenchimento p = InferirProjeto(e, {}, 1000, TDialetoSQL::SQLite);
    p.Semente = 99;
    p.LinhasPorTabela = 1000;
    TTabelaProjeto* alocacoes = p.Tabela("alocacoes");
    alocacoes->Quantidade.reset();
    alocacoes->PorLinhaDe = "projetos";
    alocacoes->Minimo = 1;
    alocacoes->Maximo = 5;
    p.Tabela("projetos")->Modelo.GetCampo("titulo")->ValorPadrao = "Ação \"x\" \x01 \xe2\x82\xac \xf0\x9f\x98\x80";
    p.Tabela("projetos")->Modelo.GetCampo("titulo")->PercentualNulos = 12.5;
    const std::string bytes = p.Bytes();
    EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF{", 0), 0u);  // the emoji needs UTF-8
    TProjetoPreenchimento q;
    q.CarregarDeBytes(bytes);
    EXPECT_EQ(q.Texto(), p.Texto());
    EXPECT_EQ(q.Semente, 99u);
    EXPECT_EQ(q.LinhasPorTabela, 1000);
    EXPECT_EQ(q.Tabela("alocacoes")->TextoQuantidade(), "1-5 por projetos");
    EXPECT_EQ(q.Tabela("projetos")->Modelo.GetCampo("titulo")->ValorPadrao, p.Tabela("projetos")->Modelo.GetCampo("titulo")->ValorPadrao);
    EXPECT_EQ(q.Tabela("projetos")->Modelo.GetCampo("titulo")->PercentualNulos, 12.5);
    EXPECT_EQ(q.Tabela("departamentos")->Quantidade, 1000);
    // Coherent rows are the fill's default: written only when turned off, and read back.
    EXPECT_EQ(bytes.find("RegistrosCoerentes"), std::string::npos);
    EXPECT_TRUE(q.Tabela("projetos")->Modelo.RegistrosCoerentes);
    p.Tabela("projetos")->Modelo.RegistrosCoerentes = false;
    TProjetoPreenchimento r;
    r.CarregarDeBytes(p.Bytes());
    EXPECT_FALSE(r.Tabela("projetos")->Modelo.RegistrosCoerentes);
    EXPECT_TRUE(r.Tabela("alocacoes")->Modelo.RegistrosCoerentes);

    // Without characters outside Windows-1252, no byte-order mark; through a file too.
    TProjetoPreenchimento s = InferirProjeto(e, {"projetos"}, std::nullopt, TDialetoSQL::SQLite);
    EXPECT_EQ(s.Bytes().front(), '{');
    const std::string arquivo = (std::filesystem::path(::testing::TempDir()) / "tessarine_projeto.tessproj").string();
    s.Salvar(arquivo);
    TProjetoPreenchimento t;
    t.Carregar(arquivo);
    EXPECT_EQ(t.Texto(), s.Texto());
    EXPECT_FALSE(t.Tabela("projetos")->Quantidade.has_value());
    // A project that leaves the default open says nothing about it, and loading one replaces
    // a default held before.
    EXPECT_EQ(s.Texto().find("LinhasPorTabela"), std::string::npos);
    q.CarregarDeBytes(s.Bytes());
    EXPECT_FALSE(q.LinhasPorTabela.has_value());
}

TEST(Projeto, ArquivosInvalidosNaoMudamNada) {
    const std::pair<const char*, const char*> casos[] = {
        {"nao e json", "JSON inválido"},
        {"{\"Versao\":1,\"Tabelas\":[]}", "Formato"},
        {"{\"Formato\":\"tessarine-projeto\",\"Versao\":2,\"Tabelas\":[]}", "versão 2"},
        {"{\"Formato\":\"tessarine-projeto\",\"Tabelas\":[]}", "Versao"},
        {"{\"Formato\":\"tessarine-projeto\",\"Versao\":1,\"Tabelas\":[{\"Tabela\":\"a\",\"Quantidade\":\"5-1\",\"PorLinhaDe\":\"b\",\"Campos\":[]}]}",
         "intervalo de linhas inválido"},
        {"{\"Formato\":\"tessarine-projeto\",\"Versao\":1,\"Tabelas\":[{\"Tabela\":\"a\",\"Quantidade\":\"1-5\",\"Campos\":[]}]}",
         "PorLinhaDe"},
        {"{\"Formato\":\"tessarine-projeto\",\"Versao\":1,\"Tabelas\":[{\"Tabela\":\"a\",\"Quantidade\":-3,\"Campos\":[]}]}",
         "quantidade de linhas inválida"},
        {"{\"Formato\":\"tessarine-projeto\",\"Versao\":1,\"Tabelas\":[{\"Tabela\":\"a\",\"Campos\":[{\"Nome\":\"x\"}]}]}",
         "campo 1 da tabela a"},
        {"{\"Formato\":\"tessarine-projeto\",\"Versao\":1,\"Tabelas\":[{\"Tabela\":\"a\",\"Campos\":[]},{\"Tabela\":\"a\",\"Campos\":[]}]}",
         "mais de uma vez"},
        {"{\"Formato\":\"tessarine-projeto\",\"Versao\":1,\"LinhasPorTabela\":-1,\"Tabelas\":[]}", "LinhasPorTabela"},
        {"{\"Formato\":\"tessarine-projeto\",\"Versao\":1,\"LinhasPorTabela\":\"mil\",\"Tabelas\":[]}", "LinhasPorTabela"},
        {"{\"Formato\":\"tessarine-projeto\",\"Versao\":1,\"LinhasPorTabela\":2.5,\"Tabelas\":[]}", "LinhasPorTabela"},
    };
    for (const auto& [texto, trecho] : casos) {
        TProjetoPreenchimento p;
        p.AdicionarTabela("original");
        try {
            p.CarregarDeBytes(texto, "x.tessproj");
            ADD_FAILURE() << "carregou: " << texto;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("Erro ao carregar o projeto x.tessproj: "), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(trecho), std::string::npos) << e.what();
        }
        ASSERT_EQ(p.Tabelas.size(), 1u);
        EXPECT_EQ(p.Tabelas[0]->Nome, "original");
    }
}

TEST(Projeto, DiferencasDoEsquemaNomeadas) {
    TEsquema e = EsquemaDificil();
    TProjetoPreenchimento p = InferirProjeto(e, {}, 10, TDialetoSQL::SQLite);
    p.Tabela("projetos")->Modelo.GetCampo("titulo")->Listagem = "A,B";
    // The database changed: a table and a column gone, a column new, a type changed.
    e.Tabelas.erase(e.Tabelas.begin());  // alocacoes
    auto& pro = e.Tabelas[2];
    ASSERT_EQ(pro.Nome, "projetos");
    pro.Colunas.push_back(Col("descricao", "TEXT"));
    pro.Colunas[2].Tipo = "TEXT";  // titulo
    auto& fun = e.Tabelas[1];
    fun.Colunas.erase(fun.Colunas.begin() + 3);  // email
    fun.ChavesUnicas.pop_back();
    const auto d = AjustarProjetoAoEsquema(p, e, TDialetoSQL::SQLite);
    std::vector<std::string> mensagens;
    for (const auto& x : d) mensagens.push_back(x.Mensagem);
    ASSERT_EQ(d.size(), 4u) << ::testing::PrintToString(mensagens);
    EXPECT_EQ(d[0].Tipo, TDiferencaEsquema::TTipo::TabelaAusente);
    EXPECT_EQ(d[0].Tabela, "alocacoes");
    EXPECT_EQ(d[1].Tipo, TDiferencaEsquema::TTipo::ColunaAusente);
    EXPECT_EQ(d[1].Coluna, "email");
    EXPECT_EQ(d[2].Tipo, TDiferencaEsquema::TTipo::TipoAlterado);
    EXPECT_EQ(d[2].Coluna, "titulo");
    EXPECT_EQ(d[3].Tipo, TDiferencaEsquema::TTipo::ColunaNova);
    EXPECT_NE(d[3].Mensagem.find("projetos.descricao"), std::string::npos);
    EXPECT_NE(d[3].Mensagem.find("Outros.GerarParagrafo"), std::string::npos);
    EXPECT_EQ(p.Tabela("alocacoes"), nullptr);
    EXPECT_EQ(p.Tabela("projetos")->Modelo.Campos.size(), 4u);
    EXPECT_EQ(p.Tabela("projetos")->Modelo.GetCampo("titulo")->Listagem, "A,B");  // the project's choice stays
    EXPECT_EQ(p.Tabela("projetos")->Modelo.GetCampo("titulo")->TipoCampo, "TEXT");
    EXPECT_TRUE(AjustarProjetoAoEsquema(p, e, TDialetoSQL::SQLite).empty());

    // The table that came back is new to the project: inferred, named, at the end; the
    // project's own tables are left alone, and a second call finds nothing to add.
    const TEsquema completo = EsquemaDificil();
    const auto novas = AcrescentarTabelasNovas(p, completo, TDialetoSQL::SQLite);
    ASSERT_EQ(novas.size(), 1u);
    EXPECT_EQ(novas[0].Tipo, TDiferencaEsquema::TTipo::TabelaNova);
    EXPECT_EQ(novas[0].Tabela, "alocacoes");
    EXPECT_NE(novas[0].Mensagem.find("alocacoes"), std::string::npos);
    ASSERT_NE(p.Tabela("alocacoes"), nullptr);
    EXPECT_EQ(p.Tabelas.back()->Nome, "alocacoes");
    EXPECT_FALSE(p.Tabela("alocacoes")->Quantidade.has_value());
    EXPECT_EQ(p.Tabela("alocacoes")->Modelo.Campos.size(), completo.Tabela("alocacoes")->Colunas.size());
    EXPECT_EQ(p.Tabela("projetos")->Modelo.GetCampo("titulo")->Listagem, "A,B");
    EXPECT_TRUE(AcrescentarTabelasNovas(p, completo, TDialetoSQL::SQLite).empty());
}

// ---- value options of the field record -----------------------------------------------------

TEST_F(Preenchimento, OpcoesDeValorNoGerador) {
    TTabelaFake m;
    auto campo = [&](const char* nome, const char* tipo) {
        TCampoConfig* c = m.AdicionarCampo();
        c->Nome = nome;
        c->TipoCampo = tipo;
        return c;
    };
    TCampoConfig* nulos = campo("nulos", "INTEGER");
    nulos->Listagem = "7";
    nulos->PercentualNulos = 30;
    TCampoConfig* curto = campo("curto", "VARCHAR");
    curto->CategoriaID = NumeroCategoria("Pessoas");
    curto->MetodoID = NumeroMetodo(curto->CategoriaID, "GerarNomeCompleto");
    curto->TamanhoMaximo = 5;
    TCampoConfig* dinheiro = campo("dinheiro", "NUMERIC");
    dinheiro->ValorPadrao = "12345,678";
    dinheiro->Precisao = 5;
    dinheiro->Escala = 2;
    TCampoConfig* pequeno = campo("pequeno", "SMALLINT");
    pequeno->ValorPadrao = "40000";
    pequeno->ValorMinimo = -32768;
    pequeno->ValorMaximo = 32767;
    TCampoConfig* digitos = campo("digitos", "CHAR");
    digitos->ValorPadrao = "123.456.789-09";
    digitos->SomenteDigitos = true;
    for (const auto& c : m.Campos) c->SetConfigurado(true);

    SetRandomSeed(1);
    TGeradorSQL g(m, "t", TDialetoSQL::PostgreSQL);
    g.Preparar();
    std::vector<TValorGerado> linha;
    int nulas = 0;
    for (int r = 1; r <= 4000; ++r) {
        g.LinhaTipada(r, linha);
        nulas += linha[0].Tipo == TTipoValor::Nulo;
        ASSERT_LE(Utf8Length(linha[1].Texto), 5u) << linha[1].Texto;
        ASSERT_EQ(linha[2].Texto, "345.68");
        ASSERT_EQ(linha[3].Texto, "-25536");
        ASSERT_EQ(linha[4].Texto, "12345678909");
    }
    EXPECT_GT(nulas, 1000);
    EXPECT_LT(nulas, 1400);
    // The same rows, the same NULLs, whatever else is asked in between.
    std::vector<bool> primeira;
    for (int r = 1; r <= 50; ++r) {
        g.LinhaTipada(r, linha);
        primeira.push_back(linha[0].Tipo == TTipoValor::Nulo);
    }
    for (int r = 50; r >= 1; --r) {
        g.LinhaTipada(r, linha);
        EXPECT_EQ(linha[0].Tipo == TTipoValor::Nulo, primeira[static_cast<size_t>(r - 1)]) << r;
    }
    // The script writes the same values.
    const std::string script = g.GerarSQLFinalTexto(1, 0);
    EXPECT_NE(script.find("345.68, -25536, '12345678909')"), std::string::npos) << script;
}

TEST_F(Preenchimento, AbaixoDeNoGerador) {
    // A part above its total becomes a share of it in its own scale; a NULL total leaves
    // it as drawn, a total of zero brings it to zero; a record without AbaixoDe is as before.
    TTabelaFake m;
    auto campo = [&](const char* nome, const char* tipo) {
        TCampoConfig* c = m.AdicionarCampo();
        c->Nome = nome;
        c->TipoCampo = tipo;
        return c;
    };
    TCampoConfig* total = campo("total", "INTEGER");
    total->Listagem = "0,1,250";
    total->PercentualNulos = 20;
    TCampoConfig* desconto = campo("desconto", "NUMERIC");
    desconto->ValorPadrao = "999,99";
    desconto->Precisao = 6;
    desconto->Escala = 2;
    desconto->AbaixoDe = "total";
    TCampoConfig* frete = campo("frete", "INTEGER");
    frete->ValorPadrao = "40";
    frete->AbaixoDe = "total";
    TCampoConfig* livre = campo("livre", "NUMERIC");
    livre->ValorPadrao = "999,99";
    livre->Precisao = 6;
    livre->Escala = 2;
    // A cycle of relations is left alone rather than read from another row.
    TCampoConfig* a = campo("a", "INTEGER");
    a->ValorPadrao = "5";
    a->AbaixoDe = "b";
    TCampoConfig* bb = campo("b", "INTEGER");
    bb->ValorPadrao = "7";
    bb->AbaixoDe = "a";
    for (const auto& c : m.Campos) c->SetConfigurado(true);

    SetRandomSeed(3);
    TGeradorSQL g(m, "t", TDialetoSQL::PostgreSQL);
    g.Preparar();
    std::vector<TValorGerado> linha;
    std::map<std::string, int> vistos;
    for (int r = 1; r <= 3000; ++r) {
        g.LinhaTipada(r, linha);
        EXPECT_EQ(linha[3].Texto, "999.99");
        if (linha[0].Tipo == TTipoValor::Nulo) {
            ASSERT_EQ(linha[1].Texto, "999.99");
            ASSERT_EQ(linha[2].Texto, "40");
            ++vistos["nulo"];
            continue;
        }
        const int t = std::stoi(linha[0].Texto);
        if (t == 0) {
            ASSERT_EQ(linha[1].Texto, "0.00");
            ASSERT_EQ(linha[2].Texto, "0");
        } else {
            ASSERT_LT(std::stod(linha[1].Texto), t) << linha[1].Texto;
            ASSERT_TRUE(std::regex_match(linha[1].Texto, std::regex("[0-9]+\\.[0-9]{2}"))) << linha[1].Texto;
            ASSERT_LT(std::stoi(linha[2].Texto), t);
            if (t == 250) vistos[linha[1].Texto == "0.00" ? "zero" : "parte"]++;
        }
        ASSERT_LE(std::stoi(linha[4].Texto) + std::stoi(linha[5].Texto), 12);
    }
    EXPECT_GT(vistos["nulo"], 400);
    EXPECT_GT(vistos["parte"], 500);
    // The script's notes name the relation.
    EXPECT_NE(g.GerarSQL(1, 0).find("[ desconto ]  -> Valor Padrão ( 999,99 ) [abaixo de total]"), std::string::npos)
        << g.GerarSQL(1, 0);
}

TEST_F(Preenchimento, CorteNaLarguraSemMeiaPalavra) {
    struct Caso {
        const char* valor;
        int largura;
        const char* esperado;
    };
    const Caso casos[] = {
        {"Minas Gerais (MG)", 14, "Minas Gerais"},
        {"Minas Gerais (MG)", 15, "Minas Gerais"},
        {"Rio Grande do Norte (RN)", 20, "Rio Grande do Norte"},
        {"TechPro Slim Max", 14, "TechPro Slim"},
        {"Cama, Mesa e Banho", 5, "Cama"},
        {"Rua X - Centro", 8, "Rua X"},
        {"São João", 5, "São"},
        {"Pão", 10, "Pão"},
        // No blank in the first half: the word is cut where it must be.
        {"Ab Paralelepípedo", 10, "Ab Paralel"},
        {"5f4dcc3b5aa765d61d8327deb882cf99", 8, "5f4dcc3b"},
    };
    for (const Caso& k : casos) {
        TTabelaFake m;
        TCampoConfig* c = m.AdicionarCampo();
        c->Nome = "texto";
        c->TipoCampo = "VARCHAR";
        c->ValorPadrao = k.valor;
        c->TamanhoMaximo = k.largura;
        c->SetConfigurado(true);
        TGeradorSQL g(m, "t", TDialetoSQL::PostgreSQL);
        g.Preparar();
        std::vector<TValorGerado> linha;
        g.LinhaTipada(1, linha);
        EXPECT_EQ(linha[0].Texto, k.esperado) << k.valor << " em " << k.largura;
    }
}

TEST_F(Preenchimento, UnicoNoGeradorContraLinhasExistentes) {
    struct Referencias : IFonteReferencias {
        std::vector<std::string> ValoresReferencia(const std::string&) override { return {}; }
        std::vector<std::string> ValoresExistentes(const std::string& tabela, const std::string& coluna) override {
            EXPECT_EQ(tabela, "t");
            EXPECT_EQ(coluna, "letra");
            return {"a", "B "};  // existing rows: other case, CHAR padding
        }
    } refs;
    TTabelaFake m;
    TCampoConfig* c = m.AdicionarCampo();
    c->Nome = "letra";
    c->Listagem = "A,B,C,D,E";
    c->Unico = true;
    c->SetConfigurado(true);
    TGeradorSQL g(m, "t", TDialetoSQL::SQLite, &refs);
    g.Preparar();
    std::set<std::string> vistos;
    std::vector<TValorGerado> linha;
    for (int r = 1; r <= 3; ++r) {
        g.LinhaTipada(r, linha);
        vistos.insert(linha[0].Texto);
    }
    EXPECT_EQ(vistos, (std::set<std::string>{"C", "D", "E"}));
    try {
        g.LinhaTipada(4, linha);
        FAIL() << "esperava erro";
    } catch (const std::runtime_error& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("t.letra é única"), std::string::npos) << m;
        EXPECT_NE(m.find("linha 4"), std::string::npos) << m;
        EXPECT_NE(m.find("2 já na tabela"), std::string::npos) << m;
    }
    // Fixed beforehand: the same error before any row is asked for.
    TGeradorSQL h(m, "t", TDialetoSQL::SQLite, &refs);
    h.Preparar();
    EXPECT_THROW(h.PrepararUnicos(1, 4), std::runtime_error);
}

// ---- unique by construction, parts ---------------------------------------------------------

namespace {

// The example shop: customers with a unique CPF and e-mail, products, orders of a
// customer, items whose primary key is the pair of their two foreign keys.
TEsquema EsquemaLoja() {
    TEsquema e;
    TTabelaEsquema cli;
    cli.Nome = "clientes";
    cli.Colunas = {Int("id", false), Col("nome", "VARCHAR", 100, false), Col("cpf", "VARCHAR", 14),
                   Col("email", "VARCHAR", 120)};
    cli.ChavePrimaria = {"id"};
    cli.ChavesUnicas = {{"cpf"}, {"email"}};
    TTabelaEsquema pro;
    pro.Nome = "produtos";
    pro.Colunas = {Int("id", false), Col("nome", "VARCHAR", 120, false)};
    pro.ChavePrimaria = {"id"};
    TTabelaEsquema ped;
    ped.Nome = "pedidos";
    ped.Colunas = {Int("id", false), Int("cliente_id", false), Col("status", "VARCHAR", 30, false)};
    ped.ChavePrimaria = {"id"};
    ped.ChavesEstrangeiras = {Fk({"cliente_id"}, "clientes", {"id"})};
    TTabelaEsquema ite;
    ite.Nome = "itens_pedido";
    ite.Colunas = {Int("pedido_id", false), Int("produto_id", false), Int("quantidade", false)};
    ite.ChavePrimaria = {"pedido_id", "produto_id"};
    ite.ChavesEstrangeiras = {Fk({"pedido_id"}, "pedidos", {"id"}), Fk({"produto_id"}, "produtos", {"id"})};
    e.Tabelas = {cli, pro, ped, ite};
    return e;
}

// The rows of every table, sorted (the parts write them in another order).
std::map<std::string, std::vector<std::vector<std::string>>> Ordenadas(const BancoMemoria& b) {
    std::map<std::string, std::vector<std::vector<std::string>>> r;
    for (const auto& [nome, t] : b.Tabelas) {
        auto linhas = t.Linhas;
        std::sort(linhas.begin(), linhas.end());
        r[nome] = std::move(linhas);
    }
    return r;
}

}  // namespace

TEST_F(Preenchimento, UnicosConstruidosPeloNumeroDaLinha) {
    const TEsquema e = EsquemaLoja();
    const TProjetoPreenchimento p = InferirProjeto(e, {}, 3000, TDialetoSQL::SQLite);
    ASSERT_EQ(p.Tabela("clientes")->Modelo.GetCampo("cpf")->Metodo, "GerarCPF");
    ASSERT_EQ(p.Tabela("clientes")->Modelo.GetCampo("email")->Metodo, "GerarEmail");
    auto rodar = [&](BancoMemoria& b) {
        TOpcoesPreenchimento o;
        o.Semente = 11;
        TPreenchimento f(e, p, TDialetoSQL::SQLite, o);
        f.Planejar(&b);
        f.Executar(b);
    };
    BancoMemoria a;
    rodar(a);
    ConferirRestricoes(a, e);
    const auto cpfs = a.Valores("clientes", "cpf"), emails = a.Valores("clientes", "email");
    const TCampoConfig& campoCpf = *p.Tabela("clientes")->Modelo.GetCampo("cpf");
    for (const auto& cpf : cpfs)
        EXPECT_TRUE(cpf == kNulo || DigitosVerificadoresValidos(campoCpf.CategoriaID, campoCpf.MetodoID, cpf)) << cpf;
    for (const auto& email : emails) {
        if (email == kNulo) continue;
        const size_t arroba = email.find('@');
        ASSERT_NE(arroba, std::string::npos) << email;
        ASSERT_GE(arroba, 5u) << email;
        EXPECT_EQ(email.substr(arroba - 5, 5).find_first_not_of("0123456789"), std::string::npos) << email;
    }
    // The table already holds the first customer's CPF and e-mail: that row alone moves,
    // every other row keeps the values it had.
    BancoMemoria b;
    b.Tabelas["clientes"] = {{"id", "nome", "cpf", "email"}, {{"1", "Ana", cpfs[0], emails[0]}}};
    rodar(b);
    ConferirRestricoes(b, e);
    const auto cpfs2 = b.Valores("clientes", "cpf"), emails2 = b.Valores("clientes", "email");
    ASSERT_EQ(cpfs2.size(), cpfs.size() + 1);
    if (cpfs[0] != kNulo) EXPECT_NE(cpfs2[1], cpfs[0]);
    if (emails[0] != kNulo) EXPECT_NE(emails2[1], emails[0]);
    for (size_t i = 1; i < cpfs.size(); ++i) {
        EXPECT_EQ(cpfs2[i + 1], cpfs[i]) << i;
        EXPECT_EQ(emails2[i + 1], emails[i]) << i;
    }
}

TEST_F(Preenchimento, PartesSomamAExecucaoInteira) {
    // A shop and the hard schema (a cycle closed by UPDATE, a self-reference, an
    // identity, composite keys), on empty tables and on tables with rows: the parts, each
    // run against the starting database, write together exactly the whole run.
    struct TCaso {
        const char* Nome;
        TEsquema Esquema;
        int64_t Linhas, Partes;
        bool ComLinhas;
    };
    const std::vector<TCaso> casos = {{"loja", EsquemaLoja(), 500, 3, false},
                                      {"loja com linhas", EsquemaLoja(), 400, 4, true},
                                      {"difícil", EsquemaDificil(), 200, 3, false},
                                      {"difícil com linhas", EsquemaDificil(), 150, 2, true}};
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        const TProjetoPreenchimento p = InferirProjeto(caso.Esquema, {}, caso.Linhas, TDialetoSQL::SQLite);
        auto rodar = [&](BancoMemoria& b, uint64_t semente, int64_t parte, int64_t partes) {
            TOpcoesPreenchimento o;
            o.Semente = semente;
            o.Parte = parte;
            o.Partes = partes;
            TPreenchimento f(caso.Esquema, p, TDialetoSQL::SQLite, o);
            f.Planejar(&b);
            return f.Executar(b);
        };
        BancoMemoria inicio;
        if (caso.ComLinhas) rodar(inicio, 3, 1, 1);
        BancoMemoria inteira = inicio;
        rodar(inteira, 8, 1, 1);
        BancoMemoria uniao = inicio;
        int64_t escritas = 0;
        for (int64_t parte = 1; parte <= caso.Partes; ++parte) {
            BancoMemoria b = inicio;
            const TResultadoPreenchimento r = rodar(b, 8, parte, caso.Partes);
            for (const auto& [tabela, linhas] : r.Linhas) escritas += linhas;
            for (auto& [nome, t] : b.Tabelas) {
                TTabelaMemoria& u = uniao.Tabelas[nome];
                if (u.Colunas.empty()) u.Colunas = t.Colunas;
                ASSERT_EQ(u.Colunas, t.Colunas) << nome;
                const size_t antes = inicio.Tabelas.count(nome) ? inicio.Tabelas.at(nome).Linhas.size() : 0;
                u.Linhas.insert(u.Linhas.end(), t.Linhas.begin() + static_cast<std::ptrdiff_t>(antes), t.Linhas.end());
            }
        }
        EXPECT_EQ(escritas, caso.Linhas * static_cast<int64_t>(caso.Esquema.Tabelas.size()));
        EXPECT_EQ(Ordenadas(uniao), Ordenadas(inteira));
        ConferirRestricoes(uniao, caso.Esquema);
    }
    // A part that does not exist is refused before anything is written.
    BancoMemoria b;
    TOpcoesPreenchimento o;
    o.Parte = 3;
    o.Partes = 2;
    TPreenchimento f(EsquemaLoja(), InferirProjeto(EsquemaLoja(), {}, 10, TDialetoSQL::SQLite), TDialetoSQL::SQLite, o);
    EXPECT_THROW(f.Planejar(&b), EErroPreenchimento);
    EXPECT_EQ(b.Chamadas, 0);
}
