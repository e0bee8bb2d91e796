#include "programs/cli/EntradaPadrao.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "programs/cli/Argumentos.h"
#include "core/base/ArquivoSeguro.h"

namespace tessarine::cli {
namespace {

bool gEntradaFechada = false;

// The terminal's settings while a password is typed, for the signal handler.
struct termios gTerminalOriginal;
constexpr int kSinais[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction gAnteriores[3];

void RestaurarTerminal(int sinal) {
    ::tcsetattr(STDIN_FILENO, TCSANOW, &gTerminalOriginal);
    for (int i = 0; i < 3; ++i)
        if (kSinais[i] == sinal) ::sigaction(sinal, &gAnteriores[i], nullptr);
    ::raise(sinal);  // whatever the signal did before: end, or the previous handler
}

}  // namespace

void ProtegerDescritoresPadrao() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        if (fd == 0) gEntradaFechada = true;
        const int novo = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (novo >= 0 && novo != fd) {
            ::dup2(novo, fd);
            ::close(novo);
        }
    }
}

bool EntradaPadraoFechada() { return gEntradaFechada; }

bool EntradaEhTerminal() { return !gEntradaFechada && ::isatty(STDIN_FILENO) == 1; }

std::optional<std::string> LerLinhaDaEntrada(const std::string& para) {
    if (gEntradaFechada) throw ErroExecucao("A entrada padrão está fechada: não há de onde ler " + para + ".");
    std::string linha;
    int c;
    bool algo = false;
    while ((c = std::fgetc(stdin)) != EOF) {
        algo = true;
        if (c == '\n') break;
        linha.push_back(static_cast<char>(c));
    }
    if (std::ferror(stdin))
        throw ErroExecucao("Não foi possível ler " + para + " da entrada padrão: " + MotivoErroArquivo(errno) + ".");
    if (!algo) return std::nullopt;
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    return linha;
}

std::string PerguntarSenha(const std::string& pergunta) {
    std::fputs(pergunta.c_str(), stderr);
    std::fflush(stderr);
    const bool terminal = ::tcgetattr(STDIN_FILENO, &gTerminalOriginal) == 0;
    if (terminal) {
        for (int i = 0; i < 3; ++i) {
            struct sigaction nova {};
            nova.sa_handler = RestaurarTerminal;
            sigemptyset(&nova.sa_mask);
            ::sigaction(kSinais[i], &nova, &gAnteriores[i]);
        }
        struct termios semEco = gTerminalOriginal;
        semEco.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &semEco);
    }
    auto restaurar = [terminal] {
        if (!terminal) return;
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &gTerminalOriginal);
        for (int i = 0; i < 3; ++i) ::sigaction(kSinais[i], &gAnteriores[i], nullptr);
        std::fputc('\n', stderr);
    };
    std::optional<std::string> linha;
    try {
        linha = LerLinhaDaEntrada("a senha");
    } catch (...) {
        restaurar();
        throw;
    }
    restaurar();
    if (!linha) throw ErroExecucao("Nenhuma senha informada.");
    return *linha;
}

}  // namespace tessarine::cli
