#pragma once
// A watchdog for a connection whose client library has no read timeout of its own
// (libpq): while armed, when no activity was reported for longer than the limit, it
// shuts the connection's socket down, so the call that waits for a frozen server
// returns at once with an error instead of waiting forever. One thread, started on
// the first Armar and sleeping while disarmed.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace tessarine {

class TVigiaConexao {
public:
    TVigiaConexao() = default;
    ~TVigiaConexao();
    TVigiaConexao(const TVigiaConexao&) = delete;
    TVigiaConexao& operator=(const TVigiaConexao&) = delete;

    // Starts watching socket `fd` (>= 0) with this limit; clears Disparou().
    void Armar(int fd, std::chrono::milliseconds limite);
    // Something happened (a statement finished): the countdown starts again. Cheap.
    void Atividade();
    void Desarmar();
    // True when the socket was shut down since the last Armar.
    bool Disparou() const { return disparou_.load(); }

private:
    void Laco();
    static int64_t Agora();

    std::mutex mutex_;
    std::condition_variable cv_;
    std::thread thread_;
    bool fim_ = false;
    bool armado_ = false;
    int fd_ = -1;
    std::chrono::milliseconds limite_{0};
    std::atomic<int64_t> ultima_{0};  // steady clock, milliseconds
    std::atomic<bool> disparou_{false};
};

}  // namespace tessarine
