#pragma once
// The pinned setting of the core tests: pt-BR number and date formats and, where the
// draws must repeat from run to run, a fixed seed.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <string>

#include "core/base/Conversoes.h"
#include "core/base/Random.h"

namespace tessarine::teste {

// pt-BR formats during the test and again after it, whatever the test switched to.
struct LocalePtBR : ::testing::Test {
    void SetUp() override { SetFormatSettings(TFormatSettings::PtBR()); }
    void TearDown() override { SetFormatSettings(TFormatSettings::PtBR()); }
};

// LocalePtBR with the generator seeded with Semente before each test.
template <uint64_t Semente>
struct PtBRComSemente : LocalePtBR {
    void SetUp() override {
        LocalePtBR::SetUp();
        SetRandomSeed(Semente);
    }
};

// The C library's number locale (LC_NUMERIC) switched for a scope, as Qt switches it to the
// user's at start: what strtod and printf read and write. Valida is false when the system
// lacks that locale (scripts/setup generates pt_BR.UTF-8 and en_US.UTF-8).
class LocaleDoProcesso {
public:
    explicit LocaleDoProcesso(const char* nome) : FAntes(std::setlocale(LC_NUMERIC, nullptr)) {
        Valida = std::setlocale(LC_NUMERIC, nome) != nullptr;
    }
    ~LocaleDoProcesso() { std::setlocale(LC_NUMERIC, FAntes.c_str()); }
    LocaleDoProcesso(const LocaleDoProcesso&) = delete;
    LocaleDoProcesso& operator=(const LocaleDoProcesso&) = delete;
    bool Valida = false;

private:
    std::string FAntes;
};

// The process locales a user may have: the users' own, one with a decimal point, and C.
inline const char* const kLocalesDoProcesso[] = {"pt_BR.UTF-8", "en_US.UTF-8", "C"};

}  // namespace tessarine::teste
