#pragma once
// The pseudo-random generator of the generators and the table editor: one stream per
// thread, so what one thread draws (or seeds) never moves another thread's values.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessarine {

// Integer 0 <= r < n (0 for n = 0): upper 32 bits of (next output * n).
int Random(int n);
// Real 0 <= r < 1: next output / 2^32.
double Random();
// Re-seeds from the high-resolution clock mixed with a draw of the current sequence.
// Does nothing while a fixed seed is in force (see SetRandomSeed).
void Randomize();
// Fixes the calling thread's seed and suppresses clock re-seeding, so every draw of that
// thread is reproducible.
void SetRandomSeed(uint64_t seed);
// True once SetRandomSeed was called.
bool RandomSeedFixed();
// Under a fixed seed, re-seeds the generator from (seed, chave, linha) alone, so that the
// draws that follow depend on nothing else: a column's values stay the same whatever
// other columns exist and whichever part of a run is generated. Without a fixed seed it
// does nothing.
void SemearValor(uint64_t chave, uint64_t linha);
// The generator's whole state (sequence, fixed seed or not), to put back after a run
// that fixed a seed of its own, so the rest of the program draws as before.
struct TEstadoRandom {
    uint64_t Estado = 0, Incremento = 0, Semente = 0;
    bool Fixa = false;
};
TEstadoRandom EstadoRandom();
void RestaurarEstadoRandom(const TEstadoRandom& estado);
// A 64-bit key of a text (FNV-1a), for SemearValor.
uint64_t ChaveTexto(std::string_view texto);
// The next raw 32-bit output.
uint32_t RandomNext32();

// Puts back only the sequence of a saved state (the seed in force stays): to draw
// something aside and come back to the same sequence.
void RestaurarRandom(const TEstadoRandom& estado);

// A random version-4 UUID written as 32 upper-case hexadecimal digits grouped
// 8-4-4-4-12 and separated by "-", without braces. The bytes come from the operating
// system's random source (unique across processes); with a fixed seed they come from
// the shared generator, so output stays reproducible.
std::string NovoUUIDv4();

// Appends `quantidade` random decimal digits, each Random(10).
void AcrescentarDigitos(std::string& s, int quantidade);

// A random element of a list: the entry at position Random(count).
template <class List>
inline const auto& RandomItem(const List& list) {
    return list[static_cast<size_t>(Random(static_cast<int>(std::size(list))))];
}

}  // namespace tessarine
