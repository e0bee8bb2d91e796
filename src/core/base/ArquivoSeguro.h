#pragma once
// Writing a file so that nobody ever sees it half-written, and nothing else is touched.
//
// The bytes go to a temporary file created exclusively (a fresh random name, never an
// existing file, never through a symbolic link) in the target's own folder, which is
// renamed over the target only when everything was written and flushed to disk. The
// target keeps the permissions it had; a new file gets the usual ones (0666 less the
// umask). When the target is a symbolic link, the file it points to is replaced and the
// link stays. On an error, on destruction without Concluir(), and when the process is
// ended by SIGINT, SIGTERM or SIGHUP, the temporary is removed and the target is left
// exactly as it was.
#include <string>
#include <string_view>

namespace tessarine {

// A Portuguese description of an errno value from file operations ("acesso negado").
std::string MotivoErroArquivo(int erro);

class ArquivoSeguro {
public:
    // Creates the temporary. Throws std::runtime_error with a Portuguese message naming
    // the target when it cannot be created (missing folder, no permission, ...).
    explicit ArquivoSeguro(const std::string& destino);
    ~ArquivoSeguro();
    ArquivoSeguro(const ArquivoSeguro&) = delete;
    ArquivoSeguro& operator=(const ArquivoSeguro&) = delete;

    // Appends bytes (buffered). Throws std::runtime_error when the disk refuses them.
    void Escrever(std::string_view bytes);
    // Flushes, syncs and renames the temporary over the target. Throws on failure, after
    // removing the temporary.
    void Concluir();

    const std::string& Destino() const { return destino_; }
    // The temporary's path ("" once concluded or discarded).
    const std::string& Temporario() const { return temporario_; }

private:
    void Descarregar();
    void Descartar() noexcept;
    [[noreturn]] void Falhar(const std::string& acao, int erro);

    std::string destino_;   // as given, for messages
    std::string final_;     // the path that is replaced (the link's target for a link)
    std::string temporario_;
    std::string buffer_;
    int fd_ = -1;
    int vaga_ = -1;         // slot in the list the signal handler cleans up
};

}  // namespace tessarine
