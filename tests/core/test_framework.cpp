// Random derivations, date-time values, text conversions and the singleton life cycle.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/generators/FakeDataGenerator.h"
#include "core/base/Acentos.h"
#include "support/LocalePtBR.h"

using namespace tessarine;

namespace {

struct PtBR : teste::LocalePtBR {};

}  // namespace

TEST(Random, IntegerRangeAndZero) {
    SetRandomSeed(7);
    for (int n : {1, 2, 7, 100, 1000000}) {
        for (int i = 0; i < 2000; ++i) {
            const int r = Random(n);
            ASSERT_GE(r, 0);
            ASSERT_LT(r, n);
        }
    }
    EXPECT_EQ(Random(0), 0);
    for (int i = 0; i < 100; ++i) {
        const double r = Random();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

TEST(Random, DerivationsFromTheSameOutput) {
    // Random(n) is the upper half of next*n and Random() is next/2^32, so from the same
    // generator state Random(n) == floor(Random() * n).
    for (uint64_t seed = 1; seed < 200; ++seed) {
        SetRandomSeed(seed);
        const uint32_t raw = RandomNext32();
        SetRandomSeed(seed);
        const int r = Random(1000);
        SetRandomSeed(seed);
        const double f = Random();
        EXPECT_EQ(r, static_cast<int>((static_cast<uint64_t>(raw) * 1000) >> 32));
        EXPECT_EQ(f, raw / 4294967296.0);
        EXPECT_EQ(r, static_cast<int>(std::floor(f * 1000)));
    }
}

TEST(Random, UniformOverSmallRange) {
    SetRandomSeed(99);
    int counts[6] = {};
    for (int i = 0; i < 60000; ++i) ++counts[Random(6)];
    for (int c : counts) EXPECT_NEAR(c, 10000, 600);
}

TEST(Random, FixedSeedReproducesAndSuppressesRandomize) {
    SetRandomSeed(1234);
    std::vector<int> a;
    for (int i = 0; i < 10; ++i) {
        Randomize();
        a.push_back(Random(1000000));
    }
    SetRandomSeed(1234);
    std::vector<int> b;
    for (int i = 0; i < 10; ++i) b.push_back(Random(1000000));
    EXPECT_EQ(a, b);
}

TEST(Random, UuidShapeAndUniqueness) {
    std::set<std::string> seen;
    for (int i = 0; i < 500; ++i) {
        const std::string u = NovoUUIDv4();
        ASSERT_EQ(u.size(), 36u);
        for (size_t k = 0; k < u.size(); ++k) {
            if (k == 8 || k == 13 || k == 18 || k == 23) ASSERT_EQ(u[k], '-');
            else ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(u[k])) || (u[k] >= 'A' && u[k] <= 'F')) << u;
        }
        EXPECT_EQ(u[14], '4');
        EXPECT_NE(std::string("89AB").find(u[19]), std::string::npos);
        seen.insert(u);
    }
    EXPECT_EQ(seen.size(), 500u);
}

TEST(DateTimeValues, EpochAndRoundTrip) {
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2.0);
    EXPECT_EQ(EncodeDate(2000, 1, 1), 36526.0);
    EXPECT_DOUBLE_EQ(EncodeTime(12, 0, 0), 0.5);
    for (double d : {-700.0, 0.0, 36526.0, 45000.25, 2958465.0}) {
        int y, m, dd;
        DecodeDate(d, y, m, dd);
        EXPECT_EQ(EncodeDate(y, m, dd), std::trunc(d));
    }
    EXPECT_EQ(DayOfWeek(EncodeDate(2024, 1, 7)), 1);  // a Sunday
    EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 30)), 7);
    EXPECT_EQ(IncMonth(EncodeDate(2024, 1, 31), 1), EncodeDate(2024, 2, 29));
    EXPECT_THROW(EncodeDate(2023, 2, 29), std::invalid_argument);
    EXPECT_EQ(Date(), std::trunc(Now()));
}

TEST_F(PtBR, ConversionTable) {
    struct Caso {
        std::string obtido, esperado;
    };
    const TDateTime d = EncodeDate(2024, 3, 5);
    const Caso casos[] = {
        {IntToStr(0), "0"},
        {IntToStr(-42), "-42"},
        {IntToStr(2147483647), "2147483647"},
        {FloatToStr(1234.5), "1234,5"},
        {FloatToStr(0.1), "0,1"},
        {FloatToStr(-2.0), "-2"},
        {FloatToStr(1.0 / 3.0), "0,333333333333333"},
        {FloatToStr(123456789012345.0), "123456789012345"},
        {FloatToStr(1e15), "1E15"},
        {FloatToStr(0.00001), "0,00001"},
        {FloatToStr(0.0000015), "1,5E-6"},
        {FloatToStr(0.0), "0"},
        {CurrToStr(19.99999), "20"},
        {CurrToStr(1234.5), "1234,5"},
        {CurrToStr(0.12345), "0,1234"},  // halves to even at the 4th decimal
        {CurrToStr(0.12355), "0,1236"},
        {FormatFloat("0.00", 2.5), "2,50"},
        {FormatFloat("0", 2.5), "3"},
        {FormatFloat("0", -2.5), "-3"},
        {FormatFloat("#,##0.00", 1234567.891), "1.234.567,89"},
        {FormatFloat("#.##", 0.5), ",5"},
        {FormatFloat("00000", 42), "00042"},
        {FormatFloat("0.0#", 1.5), "1,5"},
        {FormatFloat("0.0#", 1.25), "1,25"},
        {FormatFloat("R$ #,##0.00", 1000), "R$ 1.000,00"},
        {FormatFloat("0.00", -0.001), "0,00"},
        {FormatFloat("0.00", 9.999), "10,00"},
        {DateToStr(d), "05/03/2024"},
        {DateTimeToStr(d), "05/03/2024"},
        {DateTimeToStr(d + EncodeTime(0, 0, 1)), "05/03/2024 00:00:01"},
        {DateTimeToStr(d + EncodeTime(23, 59, 59)), "05/03/2024 23:59:59"},
        {FormatDateTime("yyyy-mm-dd hh:nn:ss", d + EncodeTime(7, 8, 9)), "2024-03-05 07:08:09"},
        {FormatDateTime("hh:mm", d + EncodeTime(7, 8, 9)), "07:08"},
        {FormatDateTime("dd/mm/yyyy", d), "05/03/2024"},
        {FormatDateTime("yyyymmdd'T'hhnn", d + 0.5), "20240305T1200"},
        {BoolToStr(true), "True"},
        {BoolToStr(false), "False"},
        {Format("%s-%d", {"abc", 12}), "abc-12"},
        {Format("%.2d", {7}), "07"},
        {Format("%.4d-%d", {42, 3}), "0042-3"},
        {Format("%.2X:%.2X", {10, 255}), "0A:FF"},
        {Format("%.2f", {3.14159}), "3,14"},
        {Format("%.1f%%", {12.25}), "12,2%"},
        {Format("%02d-%02d", {4, 59}), "04-59"},
        {Format("%d/%d mmHg", {120, 80}), "120/80 mmHg"},
        {Format("%.10d", {123}), "0000000123"},
    };
    for (const auto& c : casos) EXPECT_EQ(c.obtido, c.esperado);
}

TEST_F(PtBR, FormatRejectsMismatchedArguments) {
    EXPECT_THROW(Format("%d", {"texto"}), std::invalid_argument);
    EXPECT_THROW(Format("%s", {3}), std::invalid_argument);
    EXPECT_THROW(Format("%d %d", {3}), std::invalid_argument);
}

TEST(Rounding, HalvesToEven) {
    EXPECT_EQ(Round(2.5), 2);
    EXPECT_EQ(Round(3.5), 4);
    EXPECT_EQ(Round(-2.5), -2);
    EXPECT_EQ(Round(2.51), 3);
    EXPECT_DOUBLE_EQ(RoundTo(1.125, -2), 1.12);
    EXPECT_DOUBLE_EQ(RoundTo(1.135, -2), 1.14);
    EXPECT_DOUBLE_EQ(RoundTo(1234.0, 2), 1200.0);
    EXPECT_DOUBLE_EQ(RoundTo(1250.0, 2), 1200.0);
    EXPECT_EQ(Trunc(-3.7), -3);
}

TEST(Locale, OtherSettingsAreFollowed) {
    TFormatSettings us;
    us.DecimalSeparator = '.';
    us.ThousandSeparator = ',';
    us.ShortDateFormat = "mm/dd/yyyy";
    SetFormatSettings(us);
    EXPECT_EQ(FloatToStr(1.5), "1.5");
    EXPECT_EQ(DateToStr(EncodeDate(2024, 3, 5)), "03/05/2024");
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5), "1,234.50");
    EXPECT_EQ(BoolToStr(true), "True");
    SetFormatSettings(TFormatSettings::PtBR());
}

TEST(Texts, CaseConversions) {
    EXPECT_EQ(UpperCase("ação é"), "AçãO é");
    EXPECT_EQ(AnsiUpperCase("ação é"), "AÇÃO É");
    EXPECT_EQ(AnsiLowerCase("SEBASTIÃO"), "sebastião");
    EXPECT_EQ(LowerCase("ÁGUA Azul"), "Água azul");
    EXPECT_EQ(Utf8Length("ação😀"), 5u);
    EXPECT_EQ(Utf8Copy("ação😀x", 3, 2), "o😀");
    // Broken UTF-8 passes through the case conversions byte for byte.
    EXPECT_EQ(AnsiUpperCase("ç\xFF\xC3" "a\xE2\x82"), "Ç\xFF\xC3" "A\xE2\x82");
    EXPECT_EQ(AnsiLowerCase("\xED\xA0\x80Ã"), "\xED\xA0\x80ã");  // encoded surrogate
}

// The three accent folds read one table but differ on purpose: RemoveAcento gives 7-bit
// ASCII (unknown characters become "?"); DobrarAcentos folds only the lower-case letters
// of Portuguese words and keeps everything else; RemoverAcentos lower-cases, drops blanks
// and folds like DobrarAcentos.
TEST(Texts, AccentFolds) {
    struct Caso {
        std::string_view entrada, remove, dobra, remover;
    };
    const Caso casos[] = {
        {"ação é", "acao e", "acao e", "acaoe"},
        {"áàâãéêíóôõúç", "aaaaeeiooouc", "aaaaeeiooouc", "aaaaeeiooouc"},
        {"ÁÀÂÃÉÊÍÓÔÕÚÇ", "AAAAEEIOOOUC", "ÁÀÂÃÉÊÍÓÔÕÚÇ", "aaaaeeiooouc"},
        {"äëïöü èìòù îû ñ ý", "aeiou eiou iu n y", "äëïöü èìòù îû ñ ý", "äëïöüèìòùîûñý"},
        {"æ ø ð ß Œ", "a o d ss OE", "æ ø ð ß Œ", "æøðßœ"},
        {"“x” – …", "\"x\" - ...", "“x” – …", "“x”–…"},
        {"😀 日", "? ?", "😀 日", "😀日"},
        {"a\xCC\x81", "a", "a\xCC\x81", "a\xCC\x81"},  // decomposed accent
        {"\xC3\xA1\xFF\xC3 \xE2\xC3\xA7", "a?? ?c", "a\xFF\xC3 \xE2" "c", "a\xFF\xC3\xE2" "c"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(RemoveAcento(c.entrada), c.remove) << c.entrada;
        EXPECT_EQ(TFakeDataPessoas::DobrarAcentos(c.entrada), c.dobra) << c.entrada;
        EXPECT_EQ(TFakeDataRedesSociais::RemoverAcentos(c.entrada), c.remover) << c.entrada;
    }
}

TEST(Singleton, LifeCycle) {
    TFakeDataPessoas::ReleaseInstance();
    TFakeDataPessoas::ReleaseInstance();  // releasing an absent instance does nothing
    EXPECT_FALSE(TFakeDataPessoas::HasInstance());

    // A generator operation called before any GetInstance finds the lists filled.
    const std::string nome = TFakeDataPessoas::Nome(true);
    EXPECT_TRUE(TFakeDataPessoas::HasInstance());
    EXPECT_EQ(TFakeDataPessoas::FNomesFemininos.size(), 20u);

    auto* a = TFakeData::Pessoas();
    EXPECT_EQ(a, TFakeData::Pessoas());
    const auto antes = TFakeDataPessoas::FSobrenomes;

    TFakeDataPessoas::ReleaseInstance();
    EXPECT_FALSE(TFakeDataPessoas::HasInstance());
    EXPECT_TRUE(TFakeDataPessoas::FSobrenomes.empty());
    TFakeDataPessoas::GetInstance();
    EXPECT_EQ(TFakeDataPessoas::FSobrenomes, antes);

    TFakeData* f = TFakeData::GetInstance();
    EXPECT_EQ(f, TFakeData::GetInstance());
    LiberarGeradores();
    EXPECT_FALSE(TFakeData::HasInstance());
    EXPECT_FALSE(TFakeDataPessoas::HasInstance());
    LiberarGeradores();  // a second release finds nothing to do
}
