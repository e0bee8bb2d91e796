#include "Random.h"

#include <chrono>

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

Pcg32 g_rng;
bool g_fixed = false;

}  // namespace

uint32_t RandomNext32() { return g_rng.next(); }

int Random(int n) {
    const uint32_t r = g_rng.next();
    // Signed product keeps negative ranges in [n, 0) instead of wrapping.
    return static_cast<int>((static_cast<int64_t>(r) * static_cast<int64_t>(n)) >> 32);
}

double Random() { return static_cast<double>(g_rng.next()) / 4294967296.0; }

void Randomize() {
    if (g_fixed) return;
    const uint64_t counter = static_cast<uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const uint64_t draw = (static_cast<uint64_t>(g_rng.next()) << 32) | g_rng.next();
    g_rng.seed(counter ^ draw);
}

void SetRandomSeed(uint64_t seed) {
    g_fixed = true;
    g_rng.seed(seed);
}

bool RandomSeedFixed() { return g_fixed; }

}  // namespace tessarine
