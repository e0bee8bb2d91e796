#pragma once
// A keyed permutation of [0, n): every position gets a different value, computed from the
// position alone (no table, no memory, any order). A balanced Feistel network over the
// smallest even number of bits that holds n, walked again while the result falls outside
// [0, n) (at most four times n positions, so a few steps on average). Values made unique
// by construction (row number -> value) use it: two rows never meet, and any row can be
// computed without the ones before it.
#include <cstdint>

namespace tessarine {

class TPermutacao {
public:
    TPermutacao() = default;
    // n from 1 to 2^62.
    TPermutacao(uint64_t n, uint64_t chave) : FN(n), FChave(chave) {
        int bits = 2;
        while (bits < 62 && (uint64_t{1} << bits) < n) ++bits;
        if (bits % 2) ++bits;
        FMeio = bits / 2;
        FMascara = (uint64_t{1} << FMeio) - 1;
    }
    uint64_t Tamanho() const { return FN; }
    // The value at `posicao` (< n).
    uint64_t operator()(uint64_t posicao) const {
        if (FN <= 1) return 0;
        uint64_t x = posicao;
        do x = Rodada(x);
        while (x >= FN);
        return x;
    }

private:
    static uint64_t Misturar(uint64_t x) {
        x += 0x9e3779b97f4a7c15ULL;
        x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
        x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
        return x ^ (x >> 31);
    }
    uint64_t Rodada(uint64_t x) const {
        uint64_t esq = x >> FMeio, dir = x & FMascara;
        for (uint64_t r = 0; r < 4; ++r) {
            const uint64_t f = Misturar(FChave ^ (r << 58) ^ dir) & FMascara;
            const uint64_t nova = esq ^ f;
            esq = dir;
            dir = nova;
        }
        return (esq << FMeio) | dir;
    }
    uint64_t FN = 1, FChave = 0;
    int FMeio = 1;
    uint64_t FMascara = 1;
};

}  // namespace tessarine
