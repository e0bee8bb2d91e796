// tessarine-cli: the headless generator. Exit codes: 0 ok, 1 error, 2 wrong usage.
#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>

#include <QString>
#include <QtGlobal>

#include "Versao.h"
#include "programs/cli/Comandos.h"
#include "programs/cli/EntradaPadrao.h"
#include "db/Localidade.h"
#include "core/generators/FakeDataGenerator.h"

namespace tessarine::cli {

std::vector<Comando>& RegistroComandos() {
    static std::vector<Comando> registro;
    return registro;
}

bool PediuAjuda(const std::vector<std::string>& args, const std::string& nomeComando) {
    if (std::find(args.begin(), args.end(), "--ajuda") == args.end() &&
        std::find(args.begin(), args.end(), "-h") == args.end())
        return false;
    for (const auto& c : RegistroComandos())
        if (c.nome == nomeComando) Escrever(TextoAjudaComando(c));
    return true;
}

void Escrever(const std::string& texto) {
    // A full disk or a closed pipe stops the command here, before it reports success.
    if (std::fwrite(texto.data(), 1, texto.size(), stdout) != texto.size()) ConferirSaidaPadrao();
}

std::pair<int64_t, int64_t> LerParte(const std::string& texto) {
    const size_t barra = texto.find('/');
    int64_t i = 0, n = 0;
    auto numero = [](const std::string& s, int64_t& v) {
        if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos) return false;
        v = std::stoll(s);
        return true;
    };
    if (barra == std::string::npos || !numero(texto.substr(0, barra), i) || !numero(texto.substr(barra + 1), n) || n < 1 ||
        i < 1 || i > n)
        throw ErroUso("Parte inválida: \"" + texto + "\". Use --parte I/N, com 1 <= I <= N (por exemplo --parte 2/4).");
    return {i, n};
}

void ConferirSaidaPadrao() {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return;
    const int erro = errno;
    throw ErroExecucao(std::string("falha ao escrever a saída") + (erro ? std::string(" (") + std::strerror(erro) + ")" : "") +
                       ".");
}
void EscreverLinha(const std::string& texto) {
    Escrever(texto);
    std::fputc('\n', stdout);
}

namespace {

void AjudaGeral(std::FILE* destino) { std::fputs(TextoAjudaGeral().c_str(), destino); }

// Qt's own diagnostics ("QPSQLDriver::rollbackTransaction: Database not open" after a
// lost connection) are not for the user: every failure reaches them as one Portuguese
// message. Only what would end the program is shown.
void MensagensDoQt(QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
        std::fprintf(stderr, "Erro interno do Qt: %s\n", texto.toLocal8Bit().constData());
}

// The value of --password disappears from the process's arguments (ps, /proc) as soon
// as it was copied; "-" is kept, it is no secret.
void OcultarSenha(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        char* valor = nullptr;
        if (std::strcmp(argv[i], "--password") == 0 && i + 1 < argc) valor = argv[++i];
        else if (std::strncmp(argv[i], "--password=", 11) == 0) valor = argv[i] + 11;
        if (valor && std::strcmp(valor, "-") != 0) std::memset(valor, 'x', std::strlen(valor));
    }
}

}  // namespace
}  // namespace tessarine::cli

int main(int argc, char** argv) {
    using namespace tessarine::cli;
    ProtegerDescritoresPadrao();
    qInstallMessageHandler(MensagensDoQt);
    static char buffer[1 << 20];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    tessarine::SetFormatSettings(tessarine::LerFormatSettingsDoSistema());

    auto& registro = RegistroComandos();
    std::sort(registro.begin(), registro.end(), [](const Comando& a, const Comando& b) { return a.ordem < b.ordem; });

    if (argc < 2) {
        AjudaGeral(stderr);
        return 2;
    }
    const std::string nome = argv[1];
    if (nome == "--ajuda" || nome == "-h" || nome == "ajuda") {
        AjudaGeral(stdout);
        return 0;
    }
    if (nome == "--versao") {
        EscreverLinha(std::string("tessarine-cli ") + tessarine::kVersao);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    // Hidden options for the build and the shell: the manual page, completion candidates.
    if (nome == "--manual") {
        Escrever(PaginaManual());
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (nome == "--completar") {
        for (const auto& c : CandidatosCompletar(std::vector<std::string>(argv + 2, argv + argc))) EscreverLinha(c);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    const auto it = std::find_if(registro.begin(), registro.end(), [&](const Comando& c) { return c.nome == nome; });
    if (it == registro.end()) {
        std::fprintf(stderr, "Comando desconhecido: %s\n\n", nome.c_str());
        AjudaGeral(stderr);
        return 2;
    }
    const std::vector<std::string> args(argv + 2, argv + argc);
    OcultarSenha(argc, argv);
    int codigo = 0;
    try {
        codigo = PediuAjuda(args, nome) ? 0 : it->executar(args);
    } catch (const ErroUso& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\nUse \"tessarine-cli %s --ajuda\" para ver o uso.\n", e.what(), nome.c_str());
        codigo = 2;
    } catch (const std::exception& e) {
        std::fflush(stdout);
        const std::string msg = e.what();
        std::fprintf(stderr, "%s%s\n", msg.rfind("Erro", 0) == 0 ? "" : "Erro: ", msg.c_str());
        codigo = 1;
    }
    if (std::fflush(stdout) != 0 && codigo == 0) {
        std::fprintf(stderr, "Erro: falha ao escrever a saída.\n");
        codigo = 1;
    }
    tessarine::LiberarGeradores();
    return codigo;
}
