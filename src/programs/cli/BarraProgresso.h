#pragma once
// A progress bar on stderr when it is a terminal, redrawn at most every 100 ms.
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <string>

#include <unistd.h>

namespace tessarine::cli {

class BarraProgresso {
public:
    BarraProgresso() : ativa_(::isatty(STDERR_FILENO) == 1) {}
    bool operator()(size_t atual, size_t total) {
        if (!ativa_ || total == 0) return true;
        const auto agora = std::chrono::steady_clock::now();
        if (atual != total && agora - ultima_ < std::chrono::milliseconds(100)) return true;
        ultima_ = agora;
        const int largura = 30;
        const int cheios = static_cast<int>(atual * largura / total);
        std::string barra(static_cast<size_t>(cheios), '#');
        barra.append(static_cast<size_t>(largura - cheios), ' ');
        std::fprintf(stderr, "\r[%s] %3d%% (%zu de %zu)", barra.c_str(), static_cast<int>(atual * 100 / total), atual, total);
        if (atual == total) std::fputc('\n', stderr);
        std::fflush(stderr);
        return true;
    }
    bool Ativa() const { return ativa_; }
    void Encerrar() {
        if (ativa_) std::fputc('\n', stderr);
    }

private:
    bool ativa_;
    std::chrono::steady_clock::time_point ultima_{};
};

}  // namespace tessarine::cli
