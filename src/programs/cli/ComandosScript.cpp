// template, script: a table's template from its metadata, and the final script from a
// template, at any volume, to stdout, a file or straight into the database.
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include "programs/cli/BarraProgresso.h"
#include "programs/cli/Comandos.h"
#include "programs/cli/ComandosBanco.h"
#include "db/ReferenciasBanco.h"
#include "core/base/ArquivoSeguro.h"
#include "core/base/Conversoes.h"
#include "core/sql/CabecalhoScript.h"
#include "core/sql/FonteLinhasGerador.h"
#include "core/sql/GeradorSQL.h"
#include "core/sql/SaidaLinhas.h"
#include "db/Contadores.h"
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

enum class Formato { SQL, CSV, JSONL };

int Script(const std::vector<std::string>& args) {
    std::set<std::string> opcoes{"--template", "--tabela", "-n",      "--operacao", "--saida",
                                 "--semente",  "--dialeto", "--formato", "--parte"};
    std::set<std::string> flags{"--executar", "--via-script", "--coerente"};
    AcrescentarOpcoesConexao(opcoes, flags);
    Argumentos a(args, opcoes, flags);
    if (!a.posicionais().empty()) throw ErroUso("O comando script não aceita argumentos além das opções.");
    const std::string arquivoTemplate = a.valor("--template"), tabela = a.valor("--tabela"), saida = a.valor("--saida");
    if (arquivoTemplate.empty()) throw ErroUso("Informe o template: tessarine-cli script --template ARQ --tabela T");
    if (tabela.empty()) throw ErroUso("Informe a tabela: tessarine-cli script --template ARQ --tabela T");
    const long long n = a.inteiro("-n", 1, 1, 1000000000000LL);
    const int operacao = static_cast<int>(a.inteiro("--operacao", 0, 0, 1));
    const bool executar = a.tem("--executar");
    const bool viaScript = a.tem("--via-script");
    if (viaScript && !executar) throw ErroUso("--via-script só vale com --executar.");
    Formato formato = Formato::SQL;
    if (a.tem("--formato")) {
        const std::string f = a.valor("--formato");
        if (f == "csv") formato = Formato::CSV;
        else if (f == "jsonl") formato = Formato::JSONL;
        else if (f != "sql") throw ErroUso("Formato desconhecido: \"" + f + "\". Formatos: sql, csv, jsonl.");
    }
    if (formato != Formato::SQL && (executar || operacao != 0))
        throw ErroUso("--formato csv e jsonl gravam as linhas num arquivo: não combinam com --executar nem com --operacao 1.");
    const auto [parte, partes] = a.tem("--parte") ? LerParte(a.valor("--parte")) : std::pair<int64_t, int64_t>{1, 1};
    const TIntervaloLinhas linhas = ParteDoTotal(n, parte, partes);
    const int64_t quantidade = linhas.Ultima - linhas.Primeira + 1;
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
    if (a.tem("--coerente")) modelo.RegistrosCoerentes = true;
    bool usaReferencia = false, algumConfigurado = false;
    for (const auto& c : modelo.Campos) {
        usaReferencia |= c->Configurado() && !c->IsAutoIncrement && !c->UsarMetodo() && !c->ReferenciaSQL.empty();
        algumConfigurado |= c->Configurado();
    }
    if (executar && !algumConfigurado)
        throw ErroExecucao(std::string(TextoNenhumCampoConfigurado) + " Nada foi executado.");

    // A connection is opened when the rows go into the database, when the options name one,
    // or when a column takes its values from another table; the script is then written for
    // that server unless --dialeto names another dialect (without a connection the
    // generic one). Its first line states the dialect.
    std::unique_ptr<TData_Module> dm;
    if (executar || usaReferencia || TemOpcaoDeConexao(a)) dm = Conectar(a);
    std::unique_ptr<TReferenciasBanco> referencias;
    if (dm) referencias = std::make_unique<TReferenciasBanco>(*dm);
    // A counter whose saved start is taken already starts at the next free value. Parts of
    // a run keep the saved start: they must agree on every row whatever ran before them.
    if (dm && partes == 1) {
        try {
            for (const std::string& aviso : AjustarContadores(*dm, modelo, tabela))
                std::fprintf(stderr, "%s\n", aviso.c_str());
        } catch (const EErroBanco& e) {
            throw ErroExecucao(e.what());
        }
    }
    const TDialetoSQL dialeto = dialetoPedido.value_or(dm ? dm->Dialeto() : TDialetoSQL::Generico);
    TGeradorSQL gerador(modelo, tabela, dialeto, referencias.get());
    BarraProgresso barra;
    auto erroGeracao = [](const std::exception& e) { return ErroExecucao(e.what()); };

    // Straight into the database through the server's bulk path: rows are made while the
    // server takes them, so memory does not grow with N.
    if (executar && !viaScript && operacao == 0) {
        try {
            TFonteLinhasGerador fonte(gerador, linhas);
            const auto inicio = std::chrono::steady_clock::now();
            const TResultadoCarga r = dm->CarregarLinhas(gerador.Destino(), fonte, [&](int64_t feitas, int64_t total) {
                if (total > 0) barra(static_cast<size_t>(feitas), static_cast<size_t>(total));
                return true;
            });
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
            // The user's decimal separator, not the C library's.
            const std::string taxa =
                Format("%.1f s (%.0f linhas/s)", {s, s > 0 ? static_cast<double>(r.Linhas) / s : 0.0});
            EscreverLinha("Carga concluída: " + std::to_string(r.Linhas) + (r.Linhas == 1 ? " linha gravada" : " linhas gravadas") +
                          " em " + tabela + " em " + taxa + ", por " + r.Metodo + ".");
        } catch (const EErroBanco& e) {
            barra.Encerrar();
            throw ErroExecucao(e.what());
        } catch (const ErroExecucao&) {
            throw;
        } catch (const std::exception& e) {
            throw erroGeracao(e);
        }
        return 0;
    }

    std::unique_ptr<ArquivoSaida> arquivo;
    if (!saida.empty()) arquivo = std::make_unique<ArquivoSaida>(saida);
    auto escrever = [&](std::string_view parte) {
        if (arquivo) arquivo->Escrever(parte);
        else Escrever(std::string(parte));
    };

    // Rows as CSV or JSON Lines: the header line of CSV belongs to the first part only, so
    // that the parts put together are the file of one run.
    if (formato != Formato::SQL) {
        try {
            TFonteLinhasGerador fonte(gerador, linhas);
            const TDestinoCarga destino = gerador.Destino();
            std::string bloco;
            if (formato == Formato::CSV && parte == 1) AcrescentarCabecalhoCSV(bloco, destino.Colunas);
            const std::vector<std::string> chaves = formato == Formato::JSONL ? ChavesJSON(destino.Colunas)
                                                                               : std::vector<std::string>();
            std::vector<TValorGerado> linha;
            int64_t feitas = 0;
            while (fonte.Proxima(linha)) {
                if (formato == Formato::CSV) AcrescentarLinhaCSV(bloco, linha);
                else AcrescentarLinhaJSONComChaves(bloco, chaves, linha);
                if (++feitas % 4096 == 0) barra(static_cast<size_t>(feitas), static_cast<size_t>(quantidade));
                if (bloco.size() >= (1u << 16)) {
                    escrever(bloco);
                    bloco.clear();
                }
            }
            escrever(bloco);
            barra(static_cast<size_t>(feitas), static_cast<size_t>(quantidade));
        } catch (const ErroExecucao&) {
            throw;
        } catch (const std::exception& e) {
            throw erroGeracao(e);
        }
        if (arquivo) arquivo->Concluir();
        return 0;
    }

    TAcompanhamento acompanhamento;
    acompanhamento.Cabecalho = true;
    acompanhamento.Status = [&arquivo](const std::string& texto) {
        // What was written so far reached its destination before the status says so.
        if (!arquivo) ConferirSaidaPadrao();
        std::fprintf(stderr, "%s\n", texto.c_str());
    };
    if (barra.Ativa())
        acompanhamento.Progresso = [&barra](int64_t atual, int64_t total) {
            barra(static_cast<size_t>(atual), static_cast<size_t>(total));
        };

    // Through the statements (UPDATE always goes this way), executed as they are made: one transaction, memory flat.
    if (executar) {
        try {
            const TResultadoScript r = dm->ExecutarScriptEmPartes(
                [&](const std::function<void(std::string_view)>& receber) {
                    acompanhamento.Saida = receber;
                    gerador.GerarSQLFinal(quantidade, operacao, acompanhamento, linhas.Primeira);
                });
            EscreverLinha("Script executado com sucesso: " + std::to_string(r.Comandos) +
                          (r.Comandos == 1 ? " comando." : " comandos."));
        } catch (const EErroBanco& e) {
            barra.Encerrar();
            throw ErroExecucao(e.what());
        } catch (const ErroExecucao&) {
            throw;
        } catch (const std::exception& e) {
            throw erroGeracao(e);
        }
        return 0;
    }

    acompanhamento.Saida = escrever;
    try {
        gerador.GerarSQLFinal(quantidade, operacao, acompanhamento, linhas.Primeira);
    } catch (const ErroExecucao&) {
        throw;
    } catch (const std::exception& e) {
        throw erroGeracao(e);
    }
    if (arquivo) arquivo->Concluir();
    return 0;
}

const Registrar r1({22, "template", "template --tabela T --saida ARQ [conexão]",
                    "Grava um template com um campo não configurado por coluna da tabela, para editar e reutilizar.",
                    std::string("  --tabela T       a tabela\n  --saida ARQ      o arquivo .sqltpl a gravar\n") +
                        AjudaConexao(),
                    Template});
const Registrar r2({24, "script",
                    "script --template ARQ --tabela T [-n N] [--operacao 0|1] [--saida ARQ] [--executar [--via-script]] "
                    "[--formato sql|csv|jsonl] [--parte I/N] [--semente N] [--coerente] [--dialeto D] [conexão]",
                    "Gera o script final de N registros a partir de um template (qualquer N a partir de 1).",
                    std::string("  --template ARQ   o template (.sqltpl)\n"
                                "  --tabela T       a tabela dos comandos\n"
                                "  -n N             quantidade de registros (padrão 1)\n"
                                "  --operacao 0|1   0 INSERT (padrão), 1 UPDATE\n"
                                "  --saida ARQ      grava o script no arquivo em vez da saída padrão\n"
                                "  --executar       grava as linhas no banco numa transação (tudo ou nada), pelo\n"
                                "                   caminho de carga do próprio servidor (COPY, LOAD DATA...)\n"
                                "  --via-script     com --executar: executa os comandos INSERT/UPDATE em vez da carga\n"
                                "  --formato F      sql (padrão), csv (RFC 4180, com cabeçalho) ou jsonl (JSON Lines)\n"
                                "  --parte I/N      só a parte I de N da execução (as linhas (I-1)*n/N+1 a I*n/N), para\n"
                                "                   dividir uma carga entre processos ou máquinas; use com --semente\n"
                                "  --semente N      semente fixa: a mesma saída a cada execução; cada valor depende só\n"
                                "                   da semente, da tabela, da coluna e do número da linha\n"
                                "  --coerente       registros coerentes: em cada linha, endereço, telefone, pessoa,\n"
                                "                   documentos e empresa descrevem um só município real, uma só\n"
                                "                   pessoa e uma só empresa (como \"RegistrosCoerentes\" no template)\n"
                                "  --dialeto D      o dialeto do script: generico (padrão sem conexão), sqlite,\n"
                                "                   postgresql, mysql, firebird, sqlserver ou odbc; com conexão, o\n"
                                "                   padrão é o do servidor. A primeira linha do script diz o dialeto.\n") +
                        AjudaConexao(),
                    Script});

}  // namespace
}  // namespace tessarine::cli
