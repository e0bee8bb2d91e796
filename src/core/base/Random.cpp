#include "core/base/Random.h"

#include <sys/random.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>

namespace tessarine {
namespace {

// PCG32 (XSH RR), 64-bit state, 32-bit outputs.
struct Pcg32 {
    uint64_t state = 0x853c49e6748fea9bULL;
    uint64_t inc = 0xda3e39cb94b95bdbULL;

    uint32_t next() {
        uint64_t old = state;
        state = old * 6364136223846793005ULL + inc;
        uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        uint32_t rot = static_cast<uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }

    void seed(uint64_t initstate, uint64_t seq = 0xda3e39cb94b95bdbULL) {
        state = 0;
        inc = (seq << 1u) | 1u;
        next();
        state += initstate;
        next();
    }
};

// One stream per thread: a seeded fill on a worker thread draws the same values whatever
// the window's thread draws meanwhile (a preview, an example), and no draw races another.
struct TFluxo {
    Pcg32 rng;
    bool fixed = false;
    bool iniciado = false;
    uint64_t seed = 0;
};
thread_local TFluxo t_fluxo;

// SplitMix64 finaliser: spreads every input bit over the whole output.
uint64_t Misturar(uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// The calling thread's stream; a thread's first draw seeds it from the clock and the
// thread's own address, so two threads never start on the same sequence.
TFluxo& Fluxo() {
    TFluxo& f = t_fluxo;
    if (!f.iniciado) [[unlikely]] {
        f.iniciado = true;
        const uint64_t relogio =
            static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
        f.rng.seed(Misturar(relogio) ^ Misturar(reinterpret_cast<uintptr_t>(&f)));
    }
    return f;
}

}  // namespace

uint32_t RandomNext32() { return Fluxo().rng.next(); }

void RestaurarRandom(const TEstadoRandom& estado) {
    TFluxo& f = Fluxo();
    f.rng.state = estado.Estado;
    f.rng.inc = estado.Incremento;
}

int Random(int n) {
    const uint32_t r = Fluxo().rng.next();
    // Signed product keeps negative ranges in [n, 0) instead of wrapping.
    return static_cast<int>((static_cast<int64_t>(r) * static_cast<int64_t>(n)) >> 32);
}

double Random() { return static_cast<double>(Fluxo().rng.next()) / 4294967296.0; }

void Randomize() {
    TFluxo& f = Fluxo();
    if (f.fixed) return;
    const uint64_t counter = static_cast<uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const uint64_t draw = (static_cast<uint64_t>(f.rng.next()) << 32) | f.rng.next();
    f.rng.seed(counter ^ draw);
}

void SetRandomSeed(uint64_t seed) {
    TFluxo& f = Fluxo();
    f.fixed = true;
    f.seed = seed;
    f.rng.seed(seed);
}

void SemearValor(uint64_t chave, uint64_t linha) {
    TFluxo& f = Fluxo();
    if (!f.fixed) return;
    f.rng.seed(Misturar(f.seed ^ Misturar(chave)) ^ Misturar(linha), Misturar(chave + linha));
}

TEstadoRandom EstadoRandom() {
    const TFluxo& f = Fluxo();
    return {f.rng.state, f.rng.inc, f.seed, f.fixed};
}

void RestaurarEstadoRandom(const TEstadoRandom& e) {
    TFluxo& f = Fluxo();
    f.rng.state = e.Estado;
    f.rng.inc = e.Incremento;
    f.seed = e.Semente;
    f.fixed = e.Fixa;
}

uint64_t ChaveTexto(std::string_view texto) {
    uint64_t h = 0xcbf29ce484222325ULL;
    for (const unsigned char c : texto) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return h;
}

bool RandomSeedFixed() { return Fluxo().fixed; }

void AcrescentarDigitos(std::string& s, int quantidade) {
    for (int i = 0; i < quantidade; ++i) s.push_back(static_cast<char>('0' + Random(10)));
}

std::string NovoUUIDv4() {
    uint32_t words[4];
    if (TFluxo& f = Fluxo(); f.fixed) {
        for (auto& w : words) w = f.rng.next();
    } else {
        // One read of the system's random source serves 256 UUIDs.
        thread_local uint32_t pool[1024];
        thread_local size_t used = sizeof pool / sizeof pool[0];
        if (used + 4 > sizeof pool / sizeof pool[0]) {
            size_t got = 0;
            while (got < sizeof pool) {
                const ssize_t n = getrandom(reinterpret_cast<char*>(pool) + got, sizeof pool - got, 0);
                if (n > 0) got += static_cast<size_t>(n);
                else if (n < 0 && errno != EINTR) {
                    thread_local std::random_device os;  // fallback: /dev/urandom
                    for (size_t i = got / 4; i < sizeof pool / sizeof pool[0]; ++i) pool[i] = os();
                    break;
                }
            }
            used = 0;
        }
        for (auto& w : words) w = pool[used++];
    }
    unsigned char b[16];
    for (int i = 0; i < 16; ++i) b[i] = static_cast<unsigned char>(words[i / 4] >> (8 * (i % 4)));
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);  // version 4
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
    char out[37];
    std::snprintf(out, sizeof out, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", b[0], b[1],
                  b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return out;
}

}  // namespace tessarine
