// projeto, preencher: the whole database at once — the inferred project to edit, and the
// fill of every table in foreign-key order, in one transaction or as one script.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <tuple>

#include <csignal>

#include <unistd.h>

#include "core/base/ArquivoSeguro.h"
#include "core/base/Texto.h"
#include "core/fill/Mapeamento.h"
#include "core/fill/Ordem.h"
#include "core/fill/Preenchimento.h"
#include "core/fill/Restricoes.h"
#include "core/fill/Projeto.h"
#include "programs/cli/Comandos.h"
#include "programs/cli/ComandosBanco.h"

namespace tessarine::cli {
namespace {

std::unique_ptr<TData_Module> Conectar(const Argumentos& a) {
    try {
        return ConectarPelaLinhaDeComando(a);
    } catch (const EErroBanco& e) {
        throw ErroExecucao(e.what());
    }
}

TEsquema LerEsquema(TData_Module& dm) {
    try {
        return dm.LerEsquema();
    } catch (const EErroBanco& e) {
        throw ErroExecucao(e.what());
    }
}

// The names of --tabelas as the schema stores them: exact, else in any letter case.
std::vector<std::string> TabelasPedidas(const Argumentos& a, const TEsquema& esquema) {
    std::vector<std::string> r;
    if (!a.tem("--tabelas")) return r;
    const std::string lista = a.valor("--tabelas");
    size_t inicio = 0;
    while (inicio <= lista.size()) {
        size_t fim = lista.find(',', inicio);
        if (fim == std::string::npos) fim = lista.size();
        const std::string nome = Trim(std::string_view(lista).substr(inicio, fim - inicio));
        inicio = fim + 1;
        if (nome.empty()) continue;
        std::string achado;
        if (esquema.Tabela(nome)) {
            achado = nome;
        } else {
            for (const auto& t : esquema.Tabelas)
                if (AnsiLowerCase(t.Nome) == AnsiLowerCase(nome)) achado = t.Nome;
        }
        if (achado.empty()) throw ErroExecucao("A tabela \"" + nome + "\" não existe no banco de dados.");
        r.push_back(achado);
    }
    if (r.empty()) throw ErroUso("Informe ao menos uma tabela em --tabelas (nomes separados por vírgula).");
    return r;
}

// Ctrl+C (SIGINT) or SIGTERM during a fill: the next progress call (every few thousand
// rows) cancels it, the transaction is undone and the program ends with the message.
volatile std::sig_atomic_t gInterrompido = 0;
extern "C" void AoInterromper(int) { gInterrompido = 1; }

class InterrupcaoCancela {
public:
    InterrupcaoCancela() {
        gInterrompido = 0;
        struct sigaction a {};
        a.sa_handler = AoInterromper;
        sigemptyset(&a.sa_mask);
        sigaction(SIGINT, &a, &FInt);
        sigaction(SIGTERM, &a, &FTerm);
    }
    ~InterrupcaoCancela() {
        sigaction(SIGINT, &FInt, nullptr);
        sigaction(SIGTERM, &FTerm, nullptr);
    }

private:
    struct sigaction FInt {}, FTerm {};
};

std::string Plural(int64_t n, const char* um, const char* varios) { return std::to_string(n) + " " + (n == 1 ? um : varios); }

// One line per table on stderr when it is a terminal, redrawn at most every 100 ms.
class ProgressoTabelas {
public:
    ProgressoTabelas() : ativo_(::isatty(STDERR_FILENO) == 1) {}
    bool operator()(const TAndamentoPreenchimento& a) {
        if (!ativo_) return true;
        const auto agora = std::chrono::steady_clock::now();
        const bool nova = a.Tabela != tabela_ || a.Etapa != etapa_;
        if (nova) {
            Fechar();
            tabela_ = a.Tabela;
            etapa_ = a.Etapa;
            aberta_ = true;
        } else if (a.Feitas != a.Linhas && agora - ultima_ < std::chrono::milliseconds(100)) {
            return true;
        }
        ultima_ = agora;
        const char* etapa = a.Etapa == TEtapaPreenchimento::Carga          ? ""
                            : a.Etapa == TEtapaPreenchimento::Atualizacao  ? " (chaves do ciclo)"
                            : a.Etapa == TEtapaPreenchimento::Planejamento ? " (planejamento)"
                                                                            : " (sequência)";
        std::string barra;
        if (a.Etapa != TEtapaPreenchimento::Sequencias) {
            const int largura = 24;
            const int cheios = a.Linhas > 0 ? static_cast<int>(a.Feitas * largura / a.Linhas) : largura;
            barra = " [" + std::string(static_cast<size_t>(cheios), '#') + std::string(static_cast<size_t>(largura - cheios), ' ') +
                    "] " + std::to_string(a.Feitas) + " de " + std::to_string(a.Linhas);
        }
        std::fprintf(stderr, "\r(%zu/%zu) %s%s%s\033[K", a.Indice + 1, a.Tabelas, a.Tabela.c_str(), etapa, barra.c_str());
        std::fflush(stderr);
        return true;
    }
    void Fechar() {
        if (ativo_ && aberta_) std::fputc('\n', stderr);
        aberta_ = false;
    }

private:
    bool ativo_;
    bool aberta_ = false;
    std::string tabela_;
    TEtapaPreenchimento etapa_ = TEtapaPreenchimento::Carga;
    std::chrono::steady_clock::time_point ultima_{};
};

std::string Percentual(size_t parte, size_t total) {
    const double p = total > 0 ? 100.0 * static_cast<double>(parte) / static_cast<double>(total) : 0.0;
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.1f", p);
    std::string r = texto;
    std::replace(r.begin(), r.end(), '.', ',');
    return r + "%";
}

std::string Preenchido(const std::string& texto, size_t largura) {
    const size_t n = Utf8Length(texto);
    return n >= largura ? texto : texto + std::string(largura - n, ' ');
}

// The mapping report: per table, each column's source and why it was chosen; at the end,
// the share of columns left to a generic source.
std::string RelatorioMapeamento(const TEsquema& esquema, const TProjetoPreenchimento& projeto) {
    std::string r;
    size_t total = 0, porTipo = 0, semFonte = 0;
    for (const auto& t : projeto.Tabelas) {
        const TTabelaEsquema* tabela = esquema.Tabela(t->Nome);
        if (!tabela) continue;
        struct TLinha {
            std::string Coluna, Fonte, Motivo;
        };
        std::vector<TLinha> linhas;
        size_t larguraColuna = 0, larguraFonte = 0;
        for (const auto& campo : t->Modelo.Campos) {
            const TColunaEsquema* coluna = tabela->Coluna(campo->Nome);
            if (!coluna) continue;
            TLinha l{campo->Nome, DescreverFonte(*campo), MotivoDaFonte(*tabela, *coluna, *campo)};
            if (l.Fonte.empty()) l.Fonte = "-";
            if (l.Fonte.size() > 60) {  // long lists: their start, cut between characters
                size_t corte = 57;
                while (corte > 0 && (static_cast<unsigned char>(l.Fonte[corte]) & 0xC0) == 0x80) --corte;
                l.Fonte = l.Fonte.substr(0, corte) + "...";
            }
            ++total;
            if (l.Motivo.rfind("tipo ", 0) == 0) ++porTipo;
            if (l.Motivo.rfind("sem fonte", 0) == 0) ++semFonte;
            larguraColuna = std::max(larguraColuna, Utf8Length(l.Coluna));
            larguraFonte = std::max(larguraFonte, Utf8Length(l.Fonte));
            linhas.push_back(std::move(l));
        }
        r += t->Nome + "\n";
        for (const TLinha& l : linhas)
            r += "  " + Preenchido(l.Coluna, larguraColuna) + "  " + Preenchido(l.Fonte, larguraFonte) + "  " + l.Motivo + "\n";
        r += "\n";
    }
    r += "Colunas com fonte genérica: " + std::to_string(porTipo + semFonte) + " de " + std::to_string(total) + " (" +
         Percentual(porTipo + semFonte, total) + "); pelo tipo: " + std::to_string(porTipo) +
         ", sem fonte: " + std::to_string(semFonte) + ".\n";
    return r;
}

int Projeto(const std::vector<std::string>& args) {
    std::set<std::string> opcoes{"--saida", "-n", "--tabelas", "--relatorio"}, flags;
    AcrescentarOpcoesConexao(opcoes, flags);
    Argumentos a(args, opcoes, flags);
    if (!a.posicionais().empty()) throw ErroUso("O comando projeto não aceita argumentos além das opções.");
    const std::string saida = a.valor("--saida"), relatorio = a.valor("--relatorio");
    if (saida.empty() && relatorio.empty())
        throw ErroUso("Informe o arquivo do projeto: tessarine-cli projeto --saida ARQ.tessproj (ou o do relatório: "
                      "--relatorio ARQ, \"-\" para a saída padrão)");
    std::optional<int64_t> linhas;
    if (a.tem("-n")) linhas = a.inteiro("-n", 0, 0, 1000000000000LL);
    auto dm = Conectar(a);
    const TEsquema esquema = LerEsquema(*dm);
    if (esquema.Tabelas.empty()) throw ErroExecucao("O banco de dados não tem tabelas: não há o que pôr no projeto.");
    for (const std::string& aviso : esquema.Avisos) std::fprintf(stderr, "Aviso: %s\n", aviso.c_str());
    TProjetoPreenchimento projeto;
    try {
        const std::vector<std::string> tabelas = TabelasComPais(esquema, TabelasPedidas(a, esquema));
        projeto = InferirProjeto(esquema, tabelas, linhas, dm->Dialeto());
        // The tables in the order the fill writes them: parents before their children.
        OrdenarTabelasDoProjeto(projeto, esquema, dm->Dialeto());
        if (!saida.empty()) projeto.Salvar(saida);
        if (!relatorio.empty()) {
            const std::string texto = RelatorioMapeamento(esquema, projeto);
            if (relatorio == "-") {
                Escrever(texto);
            } else {
                ArquivoSeguro arquivo(relatorio);
                arquivo.Escrever(texto);
                arquivo.Concluir();
            }
        }
    } catch (const ErroUso&) {
        throw;
    } catch (const std::exception& e) {
        throw ErroExecucao(e.what());
    }
    size_t colunas = 0;
    for (const auto& t : projeto.Tabelas) colunas += t->Modelo.Campos.size();
    const std::string resumo = Plural(static_cast<int64_t>(projeto.Tabelas.size()), "tabela", "tabelas") + ", " +
                               Plural(static_cast<int64_t>(colunas), "coluna", "colunas") + ".";
    if (!saida.empty()) EscreverLinha("Projeto gravado em " + saida + ": " + resumo);
    if (!relatorio.empty() && relatorio != "-") EscreverLinha("Relatório do mapeamento gravado em " + relatorio + ": " + resumo);
    return 0;
}

int Preencher(const std::vector<std::string>& args) {
    std::set<std::string> comValor{"--projeto", "-n", "--tabelas", "--semente", "--saida", "--parte"}, flags{"--executar"};
    AcrescentarOpcoesConexao(comValor, flags);
    Argumentos a(args, comValor, flags);
    if (!a.posicionais().empty()) throw ErroUso("O comando preencher não aceita argumentos além das opções.");
    const bool executar = a.tem("--executar");
    const std::string saida = a.valor("--saida");
    if (executar == !saida.empty())
        throw ErroUso(executar ? "Use --executar ou --saida ARQ, não os dois."
                               : "Informe --executar (grava no banco) ou --saida ARQ (grava o script).");
    TOpcoesPreenchimento opcoes;
    opcoes.LinhasPorTabela = a.inteiro("-n", 100, 0, 1000000000000LL);
    if (a.tem("--semente")) opcoes.Semente = static_cast<uint64_t>(a.inteiro("--semente", 0, 0, INT64_MAX));
    if (a.tem("--parte")) {
        std::tie(opcoes.Parte, opcoes.Partes) = LerParte(a.valor("--parte"));
        if (!a.tem("--semente"))
            throw ErroUso("--parte precisa de --semente: as partes só se completam com a mesma semente.");
    }
    TProjetoPreenchimento projeto;
    if (a.tem("--projeto")) {
        try {
            projeto.Carregar(a.valor("--projeto"));
            // The project's own default row count, unless -n says otherwise.
            if (projeto.LinhasPorTabela && !a.tem("-n")) opcoes.LinhasPorTabela = *projeto.LinhasPorTabela;
        } catch (const std::exception& e) {
            throw ErroExecucao(e.what());
        }
    }
    LerSenhaDaEntradaSeIndicada(a);
    auto dm = Conectar(a);
    const TEsquema esquema = LerEsquema(*dm);
    opcoes.Tabelas = TabelasPedidas(a, esquema);
    if (a.tem("--projeto")) {
        for (const TDiferencaEsquema& d : AjustarProjetoAoEsquema(projeto, esquema, dm->Dialeto()))
            std::fprintf(stderr, "Aviso: %s\n", d.Mensagem.c_str());
        if (projeto.Tabelas.empty() && opcoes.Tabelas.empty())
            throw ErroExecucao("Nenhuma tabela do projeto existe no banco de dados: nada a preencher.");
    } else {
        if (esquema.Tabelas.empty()) throw ErroExecucao("O banco de dados não tem tabelas: nada a preencher.");
        try {
            projeto = InferirProjeto(esquema, {}, std::nullopt, dm->Dialeto());
        } catch (const std::exception& e) {
            throw ErroExecucao(e.what());
        }
    }
    for (const std::string& aviso : esquema.Avisos) std::fprintf(stderr, "Aviso: %s\n", aviso.c_str());
    // CHECK constraints the mapping could not read: the server may refuse values there.
    for (const auto& t : esquema.Tabelas)
        if (projeto.Tabela(t.Nome))
            for (const std::string& c : InterpretarRestricoes(t).NaoInterpretadas)
                std::fprintf(stderr, "Aviso: a restrição CHECK (%s) de %s não foi interpretada; o servidor pode recusar valores.\n",
                             c.c_str(), t.Nome.c_str());

    ProgressoTabelas progresso;
    InterrupcaoCancela interrupcao;
    auto informar = [&](const TAndamentoPreenchimento& andamento) { return gInterrompido == 0 && progresso(andamento); };
    TResultadoPreenchimento r;
    try {
        if (executar) {
            r = dm->PreencherBanco(esquema, projeto, opcoes, informar);
        } else {
            ArquivoSeguro arquivo(saida);
            r = dm->ScriptPreenchimento(esquema, projeto, opcoes, [&](std::string_view s) { arquivo.Escrever(s); }, informar);
            arquivo.Concluir();
        }
    } catch (const std::exception& e) {
        progresso.Fechar();
        throw ErroExecucao(e.what());
    }
    progresso.Fechar();
    int64_t total = 0;
    for (const auto& [tabela, linhas] : r.Linhas) {
        EscreverLinha(tabela + "\t" + std::to_string(linhas));
        total += linhas;
    }
    std::string fim = executar ? "Preenchimento concluído: " : "Script do preenchimento gravado em " + saida + ": ";
    fim += Plural(total, "linha", "linhas") + " em " + Plural(static_cast<int64_t>(r.Linhas.size()), "tabela", "tabelas");
    if (r.LinhasAtualizadas > 0) fim += ", " + Plural(r.LinhasAtualizadas, "linha completada", "linhas completadas") + " por UPDATE";
    if (!r.SequenciasAvancadas.empty())
        fim += ", " + Plural(static_cast<int64_t>(r.SequenciasAvancadas.size()), "sequência avançada", "sequências avançadas");
    fim += " (semente " + std::to_string(r.Semente) + ").";
    EscreverLinha(fim);
    return 0;
}

const Registrar r1({25, "projeto", "projeto [conexão] (--saida ARQ | --relatorio ARQ) [-n N] [--tabelas t1,t2]",
                    "Grava o projeto de preenchimento (.tessproj) que o banco sugere: cada tabela com uma fonte por "
                    "coluna, escolhida pelas chaves, pelo nome e pelo tipo, para editar e usar em \"preencher\". As "
                    "tabelas vêm na ordem em que o preenchimento as grava: as referenciadas antes das que as referenciam.",
                    std::string("  --saida ARQ      o arquivo do projeto a gravar (JSON)\n"
                                "  --relatorio ARQ  grava o relatório do mapeamento (\"-\": na saída padrão): por\n"
                                "                   tabela e coluna, a fonte escolhida e o motivo (chave, regra do\n"
                                "                   nome, restrição CHECK, tipo ou sem fonte), e no fim a parcela\n"
                                "                   das colunas com fonte genérica (pelo tipo ou sem fonte)\n"
                                "  -n N             linhas por tabela gravadas no projeto (sem -n: a quantidade de\n"
                                "                   \"preencher -n\")\n"
                                "  --tabelas t1,t2  só essas tabelas e as que elas exigem (chaves estrangeiras que\n"
                                "                   não aceitam NULL); sem a opção, todas\n") +
                        AjudaConexao(),
                    Projeto});
const Registrar r2({26, "preencher",
                    "preencher [conexão] [--projeto ARQ] [-n N] [--tabelas t1,t2] [--semente S] [--parte I/N] "
                    "(--executar | --saida ARQ)",
                    "Preenche o banco inteiro na ordem das chaves estrangeiras: com --executar numa única transação "
                    "(tudo ou nada), pela carga direta do servidor; com --saida, grava um script SQL no dialeto do "
                    "servidor.",
                    std::string("  --projeto ARQ    o projeto (.tessproj); sem ele, as fontes são inferidas do banco\n"
                                "                   (como em \"projeto\"). Diferenças entre o projeto e o banco são\n"
                                "                   avisadas e ajustadas.\n"
                                "  -n N             linhas por tabela onde o projeto não diz outra quantidade\n"
                                "                   (padrão 100)\n"
                                "  --tabelas t1,t2  só essas tabelas e as que elas exigem\n"
                                "  --semente S      semente fixa: as mesmas linhas a cada execução sobre o mesmo\n"
                                "                   banco (sem ela, uma semente é sorteada e mostrada no fim)\n"
                                "  --parte I/N      só a parte I de N das linhas de cada tabela (com --semente):\n"
                                "                   N processos com a mesma semente, sobre o mesmo banco de\n"
                                "                   partida, gravam juntos o mesmo que uma execução só\n"
                                "  --executar       grava no banco (uma transação: tudo ou nada)\n"
                                "  --saida ARQ      grava o script SQL em vez de executar\n"
                                "  Mostra uma linha de progresso por tabela quando a saída de erros é um terminal;\n"
                                "  no fim, uma linha por tabela (nome<TAB>linhas) e o resumo.\n") +
                        AjudaConexao(),
                    Preencher});

}  // namespace
}  // namespace tessarine::cli
