#include "core/base/ArquivoSeguro.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <stdexcept>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tessarine {

std::string MotivoErroArquivo(int erro) {
    switch (erro) {
        case ENOENT: return "arquivo ou pasta não encontrado";
        case EACCES:
        case EPERM: return "acesso negado";
        case EISDIR: return "o caminho é uma pasta";
        case ENOTDIR: return "uma parte do caminho não é uma pasta";
        case ENOSPC:
        case EDQUOT: return "disco cheio";
        case EROFS: return "sistema de arquivos somente leitura";
        case ENAMETOOLONG: return "nome de arquivo longo demais";
        case ELOOP: return "ligações simbólicas demais no caminho";
        case EXDEV: return "o arquivo temporário ficou em outro sistema de arquivos";
        case EBADF: return "o arquivo não está aberto";
        default: return "erro de E/S (código " + std::to_string(erro) + ")";
    }
}

#ifndef _WIN32  // POSIX: mkostemps, rename over the target, signal clean-up
namespace {

// The temporaries alive in this process, for the signal handler. A slot holds a path
// while its state is kOcupada; the handler reads nothing else, so it stays
// async-signal-safe (lock-free atomics, unlink).
constexpr int kLivre = 0, kPreenchendo = 1, kOcupada = 2;
struct Vaga {
    std::atomic<int> estado{kLivre};
    char caminho[4096];
};
Vaga gVagas[32];
static_assert(std::atomic<int>::is_always_lock_free);

constexpr int kSinais[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction gAnteriores[3];

int IndiceSinal(int sinal) {
    for (int i = 0; i < 3; ++i)
        if (kSinais[i] == sinal) return i;
    return -1;
}

void AoSinal(int sinal, siginfo_t* info, void* contexto) {
    const int errnoSalvo = errno;
    for (Vaga& v : gVagas)
        if (v.estado.load(std::memory_order_acquire) == kOcupada) ::unlink(v.caminho);
    const int i = IndiceSinal(sinal);
    const struct sigaction anterior = gAnteriores[i];
    if (anterior.sa_flags & SA_SIGINFO) {
        if (anterior.sa_sigaction) anterior.sa_sigaction(sinal, info, contexto);
    } else if (anterior.sa_handler != SIG_DFL && anterior.sa_handler != SIG_IGN) {
        anterior.sa_handler(sinal);
    } else {
        // Ends the process the way the signal would have: default action, raised again
        // (delivered as soon as this handler returns).
        ::sigaction(sinal, &anterior, nullptr);
        ::raise(sinal);
    }
    errno = errnoSalvo;
}

void InstalarTratadorDeSinais() {
    static std::once_flag uma;
    std::call_once(uma, [] {
        for (int i = 0; i < 3; ++i) {
            struct sigaction atual {};
            if (::sigaction(kSinais[i], nullptr, &atual) != 0) continue;
            // A signal the process ignores (nohup) stays ignored.
            if (!(atual.sa_flags & SA_SIGINFO) && atual.sa_handler == SIG_IGN) continue;
            gAnteriores[i] = atual;
            struct sigaction nova {};
            nova.sa_sigaction = AoSinal;
            nova.sa_flags = SA_SIGINFO | SA_RESTART;
            sigemptyset(&nova.sa_mask);
            ::sigaction(kSinais[i], &nova, nullptr);
        }
    });
}

int OcuparVaga(const std::string& caminho) {
    if (caminho.size() >= sizeof(Vaga::caminho)) return -1;
    for (int i = 0; i < static_cast<int>(std::size(gVagas)); ++i) {
        int livre = kLivre;
        if (gVagas[i].estado.compare_exchange_strong(livre, kPreenchendo, std::memory_order_acq_rel)) {
            std::memcpy(gVagas[i].caminho, caminho.c_str(), caminho.size() + 1);
            gVagas[i].estado.store(kOcupada, std::memory_order_release);
            return i;
        }
    }
    return -1;  // more than 32 files at once: only the signal clean-up is lost
}

void LiberarVaga(int& vaga) {
    if (vaga >= 0) gVagas[vaga].estado.store(kLivre, std::memory_order_release);
    vaga = -1;
}

std::string Pasta(const std::string& caminho) {
    const size_t barra = caminho.find_last_of('/');
    if (barra == std::string::npos) return ".";
    if (barra == 0) return "/";
    return caminho.substr(0, barra);
}

std::string NomeSemPasta(const std::string& caminho) {
    const size_t barra = caminho.find_last_of('/');
    return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

// The file a (possibly dangling) chain of symbolic links ends at.
std::string SeguirLigacoes(std::string caminho) {
    for (int saltos = 0; saltos < 40; ++saltos) {
        struct stat st {};
        if (::lstat(caminho.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return caminho;
        std::string alvo(4096, '\0');
        const ssize_t n = ::readlink(caminho.c_str(), alvo.data(), alvo.size());
        if (n <= 0 || static_cast<size_t>(n) >= alvo.size()) return caminho;
        alvo.resize(static_cast<size_t>(n));
        caminho = alvo[0] == '/' ? alvo : Pasta(caminho) + "/" + alvo;
    }
    return caminho;
}

// The process's umask, read without changing it where the system allows.
mode_t MascaraAtual() {
    std::ifstream status("/proc/self/status");
    std::string linha;
    while (std::getline(status, linha))
        if (linha.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::strtoul(linha.c_str() + 6, nullptr, 8));
    const mode_t m = ::umask(022);
    ::umask(m);
    return m;
}

}  // namespace

ArquivoSeguro::ArquivoSeguro(const std::string& destino) : destino_(destino) {
    if (destino.empty()) throw std::runtime_error("Nome de arquivo de saída vazio.");
    struct stat st {};
    const bool existe = ::stat(destino.c_str(), &st) == 0;
    if (existe && S_ISDIR(st.st_mode))
        throw std::runtime_error("Não foi possível criar o arquivo \"" + destino + "\": " + MotivoErroArquivo(EISDIR));
    if (existe && !S_ISREG(st.st_mode)) {
        // A device or a pipe (/dev/stdout, a FIFO): written straight into, nothing to rename.
        fd_ = ::open(destino.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd_ < 0) Falhar("criar", errno);
        return;
    }
    final_ = SeguirLigacoes(destino);
    const std::string pasta = Pasta(final_);
    std::string nome = NomeSemPasta(final_);
    if (nome.size() > 200) nome = "tessarine";
    std::string modelo = pasta + "/" + nome + ".XXXXXX.tmp";

    InstalarTratadorDeSinais();
    // mkostemps: O_CREAT | O_EXCL, a fresh random name, mode 0600; an existing file or a
    // symbolic link of that name makes it pick another name, never open it.
    fd_ = ::mkostemps(modelo.data(), 4, O_CLOEXEC);
    if (fd_ < 0) Falhar("criar", errno);
    temporario_ = modelo;
    vaga_ = OcuparVaga(temporario_);

    mode_t modo = 0666 & ~MascaraAtual();
    if (existe) {
        modo = st.st_mode & 0777;
        if ((st.st_uid != ::geteuid() || st.st_gid != ::getegid()) && ::fchown(fd_, st.st_uid, st.st_gid) != 0) {
            // Not allowed (only root may give a file away): the new file is ours.
        }
    }
    if (::fchmod(fd_, modo) != 0) Falhar("criar", errno);
    buffer_.reserve(1 << 20);
}

ArquivoSeguro::~ArquivoSeguro() { Descartar(); }

void ArquivoSeguro::Descartar() noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporario_.empty()) ::unlink(temporario_.c_str());
    temporario_.clear();
    LiberarVaga(vaga_);
}

void ArquivoSeguro::Falhar(const std::string& acao, int erro) {
    Descartar();
    throw std::runtime_error("Não foi possível " + acao + " o arquivo \"" + destino_ + "\": " + MotivoErroArquivo(erro));
}

void ArquivoSeguro::Descarregar() {
    if (fd_ < 0) throw std::runtime_error("O arquivo \"" + destino_ + "\" já foi fechado.");
    size_t feito = 0;
    while (feito < buffer_.size()) {
        const ssize_t n = ::write(fd_, buffer_.data() + feito, buffer_.size() - feito);
        if (n < 0) {
            if (errno == EINTR) continue;
            Falhar("gravar", errno);
        }
        feito += static_cast<size_t>(n);
    }
    buffer_.clear();
}

void ArquivoSeguro::Escrever(std::string_view bytes) {
    if (buffer_.size() + bytes.size() > (1 << 20)) {
        Descarregar();
        if (bytes.size() > (1 << 20)) {
            buffer_.assign(bytes);
            Descarregar();
            return;
        }
    }
    buffer_.append(bytes);
}

void ArquivoSeguro::Concluir() {
    Descarregar();
    if (temporario_.empty()) {  // a device or a pipe
        const int r = ::close(fd_);
        fd_ = -1;
        if (r != 0 && errno != EINTR) Falhar("gravar", errno);
        return;
    }
    if (::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) Falhar("gravar", errno);
    const int r = ::close(fd_);
    fd_ = -1;
    if (r != 0 && errno != EINTR) Falhar("gravar", errno);
    if (::rename(temporario_.c_str(), final_.c_str()) != 0) Falhar("gravar", errno);
    temporario_.clear();
    LiberarVaga(vaga_);
    // The rename itself reaches the disk with the folder's entry.
    const int pasta = ::open(Pasta(final_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (pasta >= 0) {
        ::fsync(pasta);
        ::close(pasta);
    }
}

#endif

}  // namespace tessarine
