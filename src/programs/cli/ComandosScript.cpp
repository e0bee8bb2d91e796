// template, script: a table's template from its metadata, and the final script from a
// template, at any volume, to stdout, a file or straight into the database.
#include <cstdio>
#include <memory>
#include <optional>

#include "programs/cli/BarraProgresso.h"
#include "programs/cli/Comandos.h"
#include "programs/cli/ComandosBanco.h"
#include "db/ReferenciasBanco.h"
#include "core/base/ArquivoSeguro.h"
#include "core/sql/CabecalhoScript.h"
#include "core/sql/GeradorSQL.h"
#include "core/base/Random.h"
#include "core/model/DataFakeModel.h"

namespace tessarine::cli {
namespace {

bool TemOpcaoDeConexao(const Argumentos& a) {
    for (const auto& o : OpcoesConexao())
        if (a.tem(o)) return true;
    return false;
}

std::unique_ptr<TData_Module> Conectar(const Argumentos& a) {
    try {
        return ConectarPelaLinhaDeComando(a);
    } catch (const EErroBanco& e) {
        throw ErroExecucao(e.what());
    }
}

// The output file, written through core's ArquivoSeguro: a unique temporary beside
// the target, renamed over it only when complete. Its errors become ErroExecucao.
class ArquivoSaida {
public:
    explicit ArquivoSaida(const std::string& destino) try : arquivo_(destino) {
    } catch (const std::exception& e) {
        throw ErroExecucao(e.what());
    }
    void Escrever(std::string_view s) {
        try {
            arquivo_.Escrever(s);
        } catch (const std::exception& e) {
            throw ErroExecucao(e.what());
        }
    }
    void Concluir() {
        try {
            arquivo_.Concluir();
        } catch (const std::exception& e) {
            throw ErroExecucao(e.what());
        }
    }

private:
    ArquivoSeguro arquivo_;
};

int Template(const std::vector<std::string>& args) {
    std::set<std::string> opcoes{"--tabela", "--saida"}, flags;
    AcrescentarOpcoesConexao(opcoes, flags);
    Argumentos a(args, opcoes, flags);
    if (!a.posicionais().empty()) throw ErroUso("O comando template não aceita argumentos além das opções.");
    const std::string tabela = a.valor("--tabela"), saida = a.valor("--saida");
    if (tabela.empty()) throw ErroUso("Informe a tabela: tessarine-cli template --tabela T --saida ARQ");
    if (saida.empty()) throw ErroUso("Informe o arquivo de saída: tessarine-cli template --tabela T --saida ARQ");
    auto dm = Conectar(a);
    TListaColunas colunas;
    try {
        dm->ObterCamposTabela(tabela, &colunas);
    } catch (const EErroBanco& e) {
        throw ErroExecucao(e.what());
    }
    TTabelaFake modelo;
    modelo.Tabela = tabela;
    for (const auto& c : colunas) {
        TCampoConfig* campo = modelo.AdicionarCampo();
        campo->Nome = c.COLUMN_NAME;
        campo->TipoCampo = c.TYPE_NAME;
        campo->SetConfigurado(false);
    }
    ArquivoSaida arquivo(saida);
    arquivo.Escrever(modelo.BytesTemplate());
    arquivo.Concluir();
    EscreverLinha("Template gravado em " + saida + " com " + std::to_string(colunas.size()) +
                  (colunas.size() == 1 ? " campo." : " campos."));
    return 0;
}

int Script(const std::vector<std::string>& args) {
    std::set<std::string> opcoes{"--template", "--tabela", "-n", "--operacao", "--saida", "--semente", "--dialeto"};
    std::set<std::string> flags{"--executar"};
    AcrescentarOpcoesConexao(opcoes, flags);
    Argumentos a(args, opcoes, flags);
    if (!a.posicionais().empty()) throw ErroUso("O comando script não aceita argumentos além das opções.");
    const std::string arquivoTemplate = a.valor("--template"), tabela = a.valor("--tabela"), saida = a.valor("--saida");
    if (arquivoTemplate.empty()) throw ErroUso("Informe o template: tessarine-cli script --template ARQ --tabela T");
    if (tabela.empty()) throw ErroUso("Informe a tabela: tessarine-cli script --template ARQ --tabela T");
    const long long n = a.inteiro("-n", 1, 1, 1000000000000LL);
    const int operacao = static_cast<int>(a.inteiro("--operacao", 0, 0, 1));
    const bool executar = a.tem("--executar");
    if (a.tem("--semente")) SetRandomSeed(static_cast<uint64_t>(a.inteiro("--semente", 0, 0, INT64_MAX)));
    std::optional<TDialetoSQL> dialetoPedido;
    if (a.tem("--dialeto")) {
        dialetoPedido = DialetoPorNome(a.valor("--dialeto"));
        if (!dialetoPedido)
            throw ErroUso("Dialeto desconhecido: \"" + a.valor("--dialeto") + "\". Dialetos: " + NomesDialetoOpcao + ".");
    }

    TTabelaFake modelo;
    try {
        modelo.CarregarTemplate(arquivoTemplate);
    } catch (const std::exception& e) {
        throw ErroExecucao(e.what());
    }
    bool usaReferencia = false;
    for (const auto& c : modelo.Campos)
        usaReferencia |= c->Configurado() && !c->IsAutoIncrement && !c->UsarMetodo() && !c->ReferenciaSQL.empty();

    // A connection is opened when the script is executed, when the options name one, or
    // when a column takes its values from another table; the script is then written for
    // that server unless --dialeto names another dialect (without a connection the
    // generic one). Its first line states the dialect.
    std::unique_ptr<TData_Module> dm;
    if (executar || usaReferencia || TemOpcaoDeConexao(a)) dm = Conectar(a);
    std::unique_ptr<TReferenciasBanco> referencias;
    if (dm) referencias = std::make_unique<TReferenciasBanco>(*dm);
    const TDialetoSQL dialeto = dialetoPedido.value_or(dm ? dm->Dialeto() : TDialetoSQL::Generico);
    TGeradorSQL gerador(modelo, tabela, dialeto, referencias.get());

    std::unique_ptr<ArquivoSaida> arquivo;
    if (!saida.empty()) arquivo = std::make_unique<ArquivoSaida>(saida);
    std::string emMemoria;  // the script to execute
    BarraProgresso barra;
    TAcompanhamento acompanhamento;
    acompanhamento.Cabecalho = true;
    acompanhamento.Saida = [&](std::string_view parte) {
        if (arquivo) arquivo->Escrever(parte);
        else if (!executar) Escrever(std::string(parte));
        if (executar) emMemoria.append(parte);
    };
    acompanhamento.Status = [](const std::string& texto) { std::fprintf(stderr, "%s\n", texto.c_str()); };
    if (barra.Ativa())
        acompanhamento.Progresso = [&barra](int64_t atual, int64_t total) {
            barra(static_cast<size_t>(atual), static_cast<size_t>(total));
        };
    try {
        gerador.GerarSQLFinal(n, operacao, acompanhamento);
    } catch (const ErroExecucao&) {
        throw;
    } catch (const std::exception& e) {
        throw ErroExecucao(e.what());
    }
    if (arquivo) arquivo->Concluir();

    if (executar) {
        if (emMemoria.rfind(TextoNenhumCampoConfigurado, 0) == 0)
            throw ErroExecucao(std::string(TextoNenhumCampoConfigurado) + " Nada foi executado.");
        BarraProgresso barraExecucao;
        try {
            const TResultadoScript r =
                dm->ExecutarScript(emMemoria, [&](size_t i, size_t total) { return barraExecucao(i, total); });
            EscreverLinha("Script executado com sucesso: " + std::to_string(r.Comandos) +
                          (r.Comandos == 1 ? " comando." : " comandos."));
        } catch (const EErroBanco& e) {
            barraExecucao.Encerrar();
            throw ErroExecucao(e.what());
        }
    }
    return 0;
}

const Registrar r1({22, "template", "template --tabela T --saida ARQ [conexão]",
                    "Grava um template com um campo não configurado por coluna da tabela, para editar e reutilizar.",
                    std::string("  --tabela T       a tabela\n  --saida ARQ      o arquivo .sqltpl a gravar\n") +
                        AjudaConexao(),
                    Template});
const Registrar r2({24, "script",
                    "script --template ARQ --tabela T [-n N] [--operacao 0|1] [--saida ARQ] [--executar] "
                    "[--semente N] [--dialeto D] [conexão]",
                    "Gera o script final de N registros a partir de um template (qualquer N a partir de 1).",
                    std::string("  --template ARQ   o template (.sqltpl)\n"
                                "  --tabela T       a tabela dos comandos\n"
                                "  -n N             quantidade de registros (padrão 1)\n"
                                "  --operacao 0|1   0 INSERT (padrão), 1 UPDATE\n"
                                "  --saida ARQ      grava o script no arquivo em vez da saída padrão\n"
                                "  --executar       executa o script no banco numa transação (tudo ou nada)\n"
                                "  --semente N      semente fixa: a mesma saída a cada execução\n"
                                "  --dialeto D      o dialeto do script: generico (padrão sem conexão), sqlite,\n"
                                "                   postgresql, mysql, firebird, sqlserver ou odbc; com conexão, o\n"
                                "                   padrão é o do servidor. A primeira linha do script diz o dialeto.\n") +
                        AjudaConexao(),
                    Script});

}  // namespace
}  // namespace tessarine::cli
