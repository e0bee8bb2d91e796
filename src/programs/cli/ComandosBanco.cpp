// tabelas, campos, executar: the database from the command line.
#include "programs/cli/ComandosBanco.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include <QCoreApplication>
#include <unistd.h>

#include "programs/cli/BarraProgresso.h"
#include "programs/cli/Comandos.h"
#include "programs/cli/EntradaPadrao.h"
#include "core/base/ArquivoSeguro.h"
#include "core/model/CodificacaoTexto.h"
#include "db/Configuracao.h"
#include "db/Drivers.h"

namespace tessarine::cli {

namespace {

// Qt's SQL plugins and the program's folder need a QCoreApplication.
void GarantirAplicacaoQt() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char nome[] = "tessarine-cli";
    static char* argv[] = {nome, nullptr};
    static QCoreApplication app(argc, argv);
}

std::string ListaDrivers() {
    std::string lista;
    for (const auto& d : DriversConhecidos()) lista += (lista.empty() ? "" : ", ") + std::string(d.ID);
    return lista;
}

// How many bytes at the start of `s` are whole UTF-8 characters; `invalido` when a byte
// can start or continue none. A character cut by the end of `s` is left out.
size_t PrefixoUtf8(std::string_view s, bool& invalido) {
    size_t i = 0;
    invalido = false;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        const int extra = (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0) {
            invalido = true;
            return i;
        }
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= s.size()) return i;
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                invalido = true;
                return i;
            }
        }
        i += static_cast<size_t>(extra) + 1;
    }
    return i;
}

// The script, from a file or the standard input ("-"), read in blocks as the runner asks
// for them and checked to be UTF-8 on the way: a character cut by a block's end is handed
// over with the next block.
class LeitorScript {
public:
    explicit LeitorScript(const std::string& arquivo) : nome_(arquivo) {
        if (arquivo == "-") {
            if (EntradaPadraoFechada())
                throw ErroExecucao("A entrada padrão está fechada: não há script para ler (--arquivo -).");
            f_ = stdin;
            return;
        }
        std::error_code erro;
        const std::filesystem::path caminho(std::u8string(arquivo.begin(), arquivo.end()));
        if (std::filesystem::is_directory(caminho, erro))
            throw ErroExecucao("Não foi possível ler o arquivo \"" + arquivo + "\": " + MotivoErroArquivo(EISDIR) + ".");
#ifdef _WIN32
        f_ = _wfopen(caminho.c_str(), L"rb");
#else
        f_ = std::fopen(caminho.c_str(), "rb");
#endif
        if (!f_) throw ErroExecucao("Não foi possível abrir o arquivo \"" + arquivo + "\": " + MotivoErroArquivo(errno) + ".");
        proprio_ = true;
    }
    ~LeitorScript() {
        if (proprio_) std::fclose(f_);
    }
    LeitorScript(const LeitorScript&) = delete;
    LeitorScript& operator=(const LeitorScript&) = delete;

    size_t operator()(char* destino, size_t maximo) {
        std::memcpy(destino, pendente_, npendente_);
        size_t n = npendente_;
        npendente_ = 0;
        if (!fim_) {
            const size_t lidos = std::fread(destino + n, 1, maximo - n, f_);
            if (lidos < maximo - n) {
                if (std::ferror(f_))
                    throw std::runtime_error(f_ == stdin ? "Não foi possível ler o script da entrada padrão: " +
                                                               MotivoErroArquivo(errno) + "."
                                                         : "Não foi possível ler o arquivo \"" + nome_ + "\": " +
                                                               MotivoErroArquivo(errno) + ".");
                fim_ = true;
            }
            n += lidos;
            lidos_ += lidos;
        }
        bool invalido = false;
        const size_t inteiro = PrefixoUtf8(std::string_view(destino, n), invalido);
        if (invalido || (fim_ && inteiro < n))
            throw std::runtime_error("O arquivo \"" + nome_ + "\" não está em UTF-8; converta-o para UTF-8 e tente de novo.");
        npendente_ = n - inteiro;  // at most 3 bytes: the start of a character
        std::memcpy(pendente_, destino + inteiro, npendente_);
        return inteiro == 0 && npendente_ > 0 && !fim_ ? (*this)(destino, maximo) : inteiro;
    }
    // Bytes read so far, and the file's size (0 when unknown: a pipe).
    uint64_t Lidos() const { return lidos_; }
    uint64_t Tamanho() const {
        if (f_ == stdin) return 0;
        std::error_code erro;
        const auto t = std::filesystem::file_size(std::filesystem::path(std::u8string(nome_.begin(), nome_.end())), erro);
        return erro ? 0 : static_cast<uint64_t>(t);
    }

private:
    std::string nome_;
    std::FILE* f_ = nullptr;
    bool proprio_ = false;
    bool fim_ = false;
    char pendente_[4] = {};
    size_t npendente_ = 0;
    uint64_t lidos_ = 0;
};

std::string Opcional(const std::optional<int>& v) { return v ? std::to_string(*v) : std::string(); }

// The options of a command that only needs the connection's.
Argumentos ArgumentosConexao(const std::vector<std::string>& args, std::set<std::string> comValor = {}) {
    std::set<std::string> flags;
    AcrescentarOpcoesConexao(comValor, flags);
    return Argumentos(args, comValor, flags);
}

int Tabelas(const std::vector<std::string>& args) {
    Argumentos a = ArgumentosConexao(args);
    if (!a.posicionais().empty()) throw ErroUso("O comando tabelas não aceita argumentos além das opções de conexão.");
    auto dm = ConectarPelaLinhaDeComando(a);
    TStringList tabelas;
    try {
        dm->ObterTabelas(tabelas);
    } catch (const EErroBanco& e) {
        throw ErroExecucao(e.what());
    }
    for (const auto& t : tabelas) EscreverLinha(t);
    return 0;
}

int Campos(const std::vector<std::string>& args) {
    Argumentos a = ArgumentosConexao(args, {"--tabela"});
    if (!a.posicionais().empty()) throw ErroUso("O comando campos não aceita argumentos além das opções.");
    const std::string tabela = a.valor("--tabela");
    if (tabela.empty()) throw ErroUso("Informe a tabela: tessarine-cli campos --tabela T");
    auto dm = ConectarPelaLinhaDeComando(a);
    TListaColunas colunas;
    try {
        dm->ObterCamposTabela(tabela, &colunas);
    } catch (const EErroBanco& e) {
        throw ErroExecucao(e.what());
    }
    for (const auto& c : colunas)
        EscreverLinha(Opcional(c.COLUMN_POSITION) + "\t" + c.COLUMN_NAME + "\t" + c.TYPE_NAME + "\t" + c.DATA_TYPE + "\t" +
                      Opcional(c.DATA_LENGTH) + "\t" + Opcional(c.DATA_PRECISION) + "\t" + Opcional(c.DATA_SCALE) + "\t" +
                      (c.NULLABLE ? "S" : "N") + "\t" + (c.PRIMARY_KEY ? "PK" : ""));
    return 0;
}

int Executar(const std::vector<std::string>& args) {
    Argumentos a = ArgumentosConexao(args, {"--arquivo"});
    if (!a.posicionais().empty()) throw ErroUso("O comando executar não aceita argumentos além das opções.");
    const std::string arquivo = a.valor("--arquivo");
    if (arquivo.empty()) throw ErroUso("Informe o arquivo: tessarine-cli executar --arquivo ARQ");
    LerSenhaDaEntradaSeIndicada(a);  // its first line, before the script
    LeitorScript leitor(arquivo);
    auto dm = ConectarPelaLinhaDeComando(a);
    BarraProgresso barra;
    // A script longer than the runner's buffer is counted as it goes: the bar follows
    // the bytes read.
    const uint64_t tamanho = leitor.Tamanho();
    try {
        const TResultadoScript r = dm->ExecutarScriptDeFluxo(
            [&](char* destino, size_t maximo) { return leitor(destino, maximo); },
            [&](size_t i, size_t n) {
                if (n == 0 && tamanho > 0) return barra(static_cast<size_t>(std::min(leitor.Lidos(), tamanho)), tamanho);
                return barra(i, n);
            });
        EscreverLinha("Script executado com sucesso: " + std::to_string(r.Comandos) +
                      (r.Comandos == 1 ? " comando." : " comandos."));
    } catch (const EErroBanco& e) {
        barra.Encerrar();
        throw ErroExecucao(e.what());
    }
    return 0;
}

const char* const kAjudaConexao =
    "  --driver ID      driver: ADS, ASA, DB2, DS, FB, IB, IBLite, Ifx, Mongo, MSSQL, MySQL,\n"
    "                   ODBC, Ora, PG, SQlite\n"
    "  --database X     banco de dados (arquivo no SQlite e no FB, DSN ou string de conexão no ODBC)\n"
    "  --server S       servidor (vazio: a máquina local)\n"
    "  --port P         porta\n"
    "  --user U         usuário\n"
    "  --password -     lê a senha da primeira linha da entrada padrão\n"
    "  --password W     senha na linha de comando (visível a outros usuários da máquina;\n"
    "                   prefira a variável TESSARINE_SENHA ou --password -)\n"
    "  --criar          SQlite: cria o arquivo do banco se ele não existir (sem a opção, um\n"
    "                   arquivo inexistente é um erro)\n"
    "  --tempo-limite S segundos de espera pelo servidor, ao conectar e em cada comando\n"
    "                   (padrão: 30 para conectar, 300 por comando; 0: sem limite)\n"
    "  Sem --driver, --database, --server, --port e --user vale a seção [BD] do arquivo\n"
    "  Tessarine.ini. A senha vem de --password, da variável de ambiente TESSARINE_SENHA\n"
    "  ou do Tessarine.ini; sem nenhuma delas, se o servidor pedir uma e a entrada padrão\n"
    "  for um terminal, ela é perguntada sem eco.\n";

const Registrar r1({20, "tabelas", "tabelas [conexão]", "Lista as tabelas e visões do banco, uma por linha.", kAjudaConexao,
                    Tabelas});
const Registrar r2({21, "campos", "campos --tabela T [conexão]",
                    "Lista as colunas de uma tabela: posição, nome, tipo, código do tipo, tamanho, precisão, escala, "
                    "aceita nulo (S/N) e PK, separados por tabulação.",
                    std::string("  --tabela T       a tabela\n") + kAjudaConexao, Campos});
const Registrar r3({23, "executar", "executar --arquivo ARQ [conexão]",
                    "Executa um script SQL numa transação: tudo ou nada. \"-\" lê da entrada padrão.",
                    std::string("  --arquivo ARQ    o script (UTF-8)\n") + kAjudaConexao, Executar});

// The password read from standard input by "--password -", read once.
std::optional<std::string> gSenhaDaEntrada;

std::optional<std::string> SenhaInformada(const Argumentos& a) {
    if (a.tem("--password")) {
        if (a.valor("--password") != "-") return a.valor("--password");
        LerSenhaDaEntradaSeIndicada(a);
        return gSenhaDaEntrada;
    }
    if (const char* ambiente = std::getenv("TESSARINE_SENHA"); ambiente && *ambiente) return std::string(ambiente);
    return std::nullopt;
}

}  // namespace

const std::set<std::string>& OpcoesConexao() {
    static const std::set<std::string> opcoes{"--driver", "--database", "--server", "--port", "--user", "--password"};
    return opcoes;
}

void AcrescentarOpcoesConexao(std::set<std::string>& comValor, std::set<std::string>& flags) {
    comValor.insert(OpcoesConexao().begin(), OpcoesConexao().end());
    comValor.insert("--tempo-limite");
    flags.insert("--criar");
}

const char* AjudaConexao() { return kAjudaConexao; }

void LerSenhaDaEntradaSeIndicada(const Argumentos& a) {
    if (gSenhaDaEntrada || a.valor("--password") != "-") return;
    gSenhaDaEntrada = LerLinhaDaEntrada("a senha (--password -)");
    if (!gSenhaDaEntrada)
        throw ErroExecucao("A entrada padrão terminou sem nenhuma linha: a senha de --password - não foi informada.");
}

std::unique_ptr<TData_Module> ConectarPelaLinhaDeComando(const Argumentos& a) {
    GarantirAplicacaoQt();
    // --password alone does not replace the settings file: it gives that connection's password.
    bool algumaOpcao = false;
    for (const auto& o : OpcoesConexao()) algumaOpcao = algumaOpcao || (o != "--password" && a.tem(o));

    TParametrosConexao p;
    if (algumaOpcao) {
        p = {a.valor("--driver"), a.valor("--user"), "", a.valor("--database"), a.valor("--server"), a.valor("--port")};
        if (p.DriverID.empty()) throw ErroUso("Informe o driver com --driver (" + ListaDrivers() + ").");
    } else {
        const std::string arquivo = CaminhoConfiguracao();
        if (!ExisteConfigBD(arquivo))
            throw ErroUso("Nenhuma conexão informada: use --driver e --database (e, se preciso, --server, --port, "
                          "--user e a senha) ou configure a seção [BD] de " + arquivo + ".");
        const TConfigBD c = LerConfigBD(arquivo);
        p = {c.DriverID, c.UserName, c.Password, c.Database, c.Server, c.Port};
    }
    const std::optional<std::string> senha = SenhaInformada(a);
    if (senha) p.Password = *senha;
    const TInfoDriver* info = InfoDriver(p.DriverID);
    if (!info) throw ErroUso("Driver desconhecido: \"" + p.DriverID + "\". Drivers: " + ListaDrivers() + ".");
    const bool criar = a.tem("--criar");
    if (criar && info->Dialeto != TDialetoSQL::SQLite)
        throw ErroUso("A opção --criar só vale para o driver SQlite (o arquivo do banco de dados).");

    auto dm = std::make_unique<TData_Module>();
    if (a.tem("--tempo-limite")) {
        const int segundos = static_cast<int>(a.inteiro("--tempo-limite", 0, 0, 86400));
        dm->TemposLimite = {segundos, segundos};
    }
    dm->OrientacaoReconexao = "Verifique se o servidor está no ar e repita o comando.";
    // Exactly the given parameters: start from empty ones, not the dialog's defaults.
    for (const char* nome : {"DriverID", "User_Name", "Password", "Database", "Server", "Port"}) dm->DefinirParametro(nome, "");
    try {
        try {
            dm->AbrirConexao(p, criar);
        } catch (const EErroAutenticacao&) {
            // No password given anywhere and someone at the terminal: ask, like the servers' own clients.
            if (!p.Password.empty() || !EntradaEhTerminal()) throw;
            std::string quem = p.User_Name.empty() ? std::string() : p.User_Name + " em ";
            quem += p.Server.empty() ? std::string("máquina local") : p.Server;
            if (!p.Port.empty()) quem += ":" + p.Port;
            p.Password = PerguntarSenha("Senha de " + quem + " (" + p.DriverID + "): ");
            dm->AbrirConexao(p, criar);
        }
    } catch (const EBancoInexistente& e) {
        throw ErroExecucao(std::string(e.what()) + " Confira o caminho; para criar um banco novo nesse arquivo, use --criar.");
    } catch (const EErroBanco& e) {
        throw ErroExecucao(e.what());
    }
    return dm;
}

}  // namespace tessarine::cli
