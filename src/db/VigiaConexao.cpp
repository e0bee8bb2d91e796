#include "db/VigiaConexao.h"

#ifdef _WIN32
#include <winsock2.h>
#define SHUT_RDWR SD_BOTH
#else
#include <sys/socket.h>
#endif

namespace tessarine {

TVigiaConexao::~TVigiaConexao() {
    {
        std::lock_guard<std::mutex> trava(mutex_);
        fim_ = true;
    }
    cv_.notify_all();
    if (thread_.joinable()) thread_.join();
}

int64_t TVigiaConexao::Agora() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void TVigiaConexao::Armar(int fd, std::chrono::milliseconds limite) {
    {
        std::lock_guard<std::mutex> trava(mutex_);
        fd_ = fd;
        limite_ = limite;
        armado_ = true;
        disparou_ = false;
        ultima_ = Agora();
        if (!thread_.joinable()) thread_ = std::thread([this] { Laco(); });
    }
    cv_.notify_all();
}

void TVigiaConexao::Atividade() { ultima_.store(Agora(), std::memory_order_relaxed); }

void TVigiaConexao::Desarmar() {
    {
        std::lock_guard<std::mutex> trava(mutex_);
        armado_ = false;
        fd_ = -1;
    }
    cv_.notify_all();
}

void TVigiaConexao::Laco() {
    std::unique_lock<std::mutex> trava(mutex_);
    while (!fim_) {
        if (!armado_) {
            cv_.wait(trava);
            continue;
        }
        const int64_t prazo = ultima_.load(std::memory_order_relaxed) + limite_.count();
        const int64_t agora = Agora();
        if (agora < prazo) {
            cv_.wait_for(trava, std::chrono::milliseconds(prazo - agora));
            continue;
        }
        // Under the lock: Desarmar cannot have let the socket go meanwhile.
        ::shutdown(fd_, SHUT_RDWR);
        disparou_ = true;
        armado_ = false;
    }
}

}  // namespace tessarine
