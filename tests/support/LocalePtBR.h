#pragma once
// The pinned setting of the core tests: pt-BR number and date formats and, where the
// draws must repeat from run to run, a fixed seed.
#include <gtest/gtest.h>

#include <cstdint>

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

}  // namespace tessarine::teste
