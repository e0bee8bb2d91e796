#pragma once
// Progress on stderr when it is a terminal, redrawn at most every 100 ms: a bar, the
// count, the rate and the time left. Silent when stderr is not a terminal.
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <string>

#include <unistd.h>

namespace tessarine::cli {

class BarraProgresso {
public:
    BarraProgresso() : ativa_(::isatty(STDERR_FILENO) == 1), inicio_(std::chrono::steady_clock::now()) {}
    bool operator()(size_t atual, size_t total) {
        if (!ativa_ || total == 0) return true;
        const auto agora = std::chrono::steady_clock::now();
        if (atual != total && agora - ultima_ < std::chrono::milliseconds(100)) return true;
        ultima_ = agora;
        const int largura = 30;
        const int cheios = static_cast<int>(atual * largura / total);
        std::string barra(static_cast<size_t>(cheios), '#');
        barra.append(static_cast<size_t>(largura - cheios), ' ');
        const double segundos = std::chrono::duration<double>(agora - inicio_).count();
        const double taxa = segundos > 0 ? static_cast<double>(atual) / segundos : 0;
        std::string resto;
        if (atual != total && taxa > 0) {
            const long long s = static_cast<long long>(static_cast<double>(total - atual) / taxa + 0.5);
            char buf[48];
            std::snprintf(buf, sizeof buf, ", faltam %lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
            resto = buf;
        }
        std::fprintf(stderr, "\r[%s] %3d%% (%zu de %zu, %.0f/s%s)\033[K", barra.c_str(),
                     static_cast<int>(atual * 100 / total), atual, total, taxa, resto.c_str());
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
    std::chrono::steady_clock::time_point inicio_;
    std::chrono::steady_clock::time_point ultima_{};
};

}  // namespace tessarine::cli
