// The pieces every ATM page shares: the binding rule, interface kinds, maximum cell rates, cell
// header packing, VPI.VCI texts, count, timer, rate and error-rate formats, user patterns.

#include "src/atm/AtmShared.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/text/TextTable.h"

#include <gtest/gtest.h>

#include <string>

namespace atm_shared_test {

// Checks the helpers for binding, rates, headers and texts as plain function calls, without a
// window or a data store. Most tests walk a table of inputs and expected results, with rows just
// inside and just outside each limit. Packing and parsing are also checked against their
// counterparts, since a value that was cut on the way in must come back cut. The page tests rely
// on the same results, such as VPI 300 turning into 44.
TEST(AtmBindingRule, PicksTheTestAsTheOwnershipAllows) {
    struct Case {
        const char* name;
        DWORD options1;
        DWORD options2;
        int owner11;
        int owner12;
        int bound;
    };
    const Case cases[] = {
        {"both qualify: Test 1", 1, 2, -1, -1, 0},
        {"Test 1 by bit 1", 2, 0, -1, -1, 0},
        {"entry 11 = 0 passes the rule to Test 2", 1, 1, 0, -1, 1},
        {"entry 11 = 1 does not stop Test 1", 1, 0, 1, -1, 0},
        {"entry 12 = 1 stops Test 2", 0, 3, -1, 1, -1},
        {"no flags", 4, 8, -1, -1, -1},
        {"Test 2 alone", 0, 1, -1, 0, 1},
    };
    for (const Case& c : cases) {
        TEST_CASE_CONFIG testCase{};
        testCase.test1Options = c.options1;
        testCase.test2Options = c.options2;
        // Entries start at -1, so only 11, which concerns Test 1, and 12, which concerns Test 2,
        // can influence the choice.
        std::array<int, 15> ownership{};
        ownership.fill(-1);
        ownership[11] = c.owner11;
        ownership[12] = c.owner12;
        EXPECT_EQ(atm::BindAtmTest(testCase, ownership), c.bound) << c.name;
    }
}

TEST(AtmInterfaceKindTest, RowsAndCodesOutsideThem) {
    struct Case {
        DWORD code;
        int current;
        int kind;
    };
    // A code outside the rows keeps the current kind: 30 gives 2 when the current kind is 2, and
    // -1 when there is none. A known code overrides it, as 128 does by turning 3 into 1.
    const Case cases[] = {
        {1, -1, 0},   {135, -1, 0}, {2, -1, 1},   {128, 3, 1},  {70, -1, 2},
        {134, -1, 2}, {71, -1, 3},  {129, -1, 3}, {10, -1, 4},  {136, -1, 4},
        {30, -1, -1}, {30, 2, 2},   {0, 4, 4},    {61, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(atm::AtmInterfaceKind(c.code, c.current), c.kind) << c.code;
    }
}

TEST(AtmMaxCellRateTest, TableAndOutside) {
    struct Case {
        int kind;
        int mapping;
        DWORD rate;
    };
    // A kind or mapping outside the table gives rate 0, the same answer as a pair inside it that
    // has no rate, such as 0/2. Callers therefore have to expect 0.
    const Case cases[] = {
        {0, 0, 3622},   {0, 1, 3333}, {0, 2, 0},     {1, 0, 104268}, {1, 1, 96000},
        {2, 0, 4528},   {2, 1, 4210}, {3, 0, 79579}, {3, 1, 72000},  {3, 2, 80000},
        {4, 0, 353207}, {4, 1, 0},    {-1, 0, 0},    {5, 0, 0},      {0, 3, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(atm::AtmMaxCellRate(c.kind, c.mapping), c.rate) << c.kind << "/" << c.mapping;
    }
}

TEST(AtmCellHeaderTest, PackingCutsEachFieldToItsWidth) {
    struct Case {
        const char* name;
        BYTE format;
        atm::CellHeader in;
        DWORD header;
        DWORD vpiBack;
        DWORD vciBack;
    };
    // The initialisers run GFC, VPI, VCI, PTI, CLP. In the last row 0xF << 28, 1 << 20, 1 << 4, 7
    // << 1 and 1 add up to 0xF010001F.
    const Case cases[] = {
        {"NNI VPI 4095 kept", 1, {0, 4095, 32, 0, 0}, 0xFFF00200, 4095, 32},
        {"NNI VPI 4096 becomes 0", 1, {0, 4096, 32, 0, 0}, 0x00000200, 0, 32},
        {"UNI VPI 300 stored as 44", 0, {0, 300, 32, 0, 0}, (44u << 20) | 0x200, 44, 32},
        {"VCI 70000 stored as 4464", 0, {0, 0, 70000, 0, 0}, 4464u << 4, 0, 4464},
        {"UNI GFC, PTI and CLP", 0, {0xF, 1, 1, 7, 1}, 0xF010001F, 1, 1},
    };
    for (const Case& c : cases) {
        const DWORD header = atm::PackCellHeader(c.in, c.format);
        EXPECT_EQ(header, c.header) << c.name;
        // Unpacking needs the same format as packing, because the four bits above a UNI VPI belong
        // to the GFC.
        const atm::CellHeader back = atm::UnpackCellHeader(header, c.format);
        EXPECT_EQ(back.vpi, c.vpiBack) << c.name;
        EXPECT_EQ(back.vci, c.vciBack) << c.name;
    }
}

TEST(AtmCellHeaderTest, VpiVciTextByCellFormat) {
    const DWORD header = (4095u << 20) | (65535u << 4);
    EXPECT_EQ(atm::VpiVciText(header, 1), "4095.65535");
    EXPECT_EQ(atm::VpiVciText(header, 2), "4095.65535") << "any nonzero format is NNI";
    EXPECT_EQ(atm::VpiVciText(header, 0), "255.65535");
    EXPECT_EQ(atm::VpiVciText(63u << 4, 0), "0.63");
}

TEST(AtmFormatsTest, CountsAndTimer) {
    struct Case {
        std::int32_t value;
        const char* text;
    };
    // Seven digits are the most a count shows, so 10000000 reads "Overflow", and so does a
    // negative value.
    const Case cases[] = {
        {0, "0"}, {9999999, "9999999"}, {10000000, "Overflow"}, {-1, "Overflow"}, {42, "42"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(atm::FormatCount(c.value), c.text) << c.value;
    }
    // The 64-bit form has no such limit and prints even the largest value in full.
    EXPECT_EQ(atm::FormatCount64(0xFFFFFFFFFFFFFFFFull), "18446744073709551615");
    EXPECT_EQ(atm::FormatTestTimer(0), "0d:00:00:00");
    // The input is in milliseconds. The ull suffix makes the product 64 bits wide, and the extra
    // 999 ms are cut off, not rounded up to a sixth second.
    EXPECT_EQ(atm::FormatTestTimer((2 * 86400 + 3 * 3600 + 4 * 60 + 5) * 1000ull + 999),
              "2d:03:04:05");
}

TEST(AtmFormatsTest, CellRatesInTheirUnits) {
    struct Case {
        int unit;
        DWORD value;
        DWORD max;
        int decimals;
        const char* text;
    };
    // Unit 0 is the plain count, unit 1 the percentage of max and unit 2 Mbit/s at 424 bits a
    // cell: 3000 gives 82.83 and 1.272000. The decimals matter for unit 2 only. A max of 0 under
    // unit 1, or an unknown unit, gives an empty text.
    const Case cases[] = {
        {0, 3000, 3622, 6, "3000"}, {1, 3000, 3622, 6, "82.83"}, {2, 3000, 3622, 6, "1.272000"},
        {0, 622, 3622, 6, "622"},   {1, 32, 3622, 3, "0.88"},    {2, 32, 3622, 3, "0.014"},
        {1, 100, 0, 6, ""},         {-1, 100, 3622, 6, ""},      {3, 100, 3622, 6, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(atm::FormatCellRate(c.unit, c.value, c.max, c.decimals), c.text)
            << c.unit << " " << c.value;
    }
}

TEST(AtmFormatsTest, ErrorRates) {
    EXPECT_EQ(atm::FormatErrorRate(0.0), "0.0 E0");
    EXPECT_EQ(atm::FormatErrorRate(2.5e-7), "2.5 E-7");
    // The exponent is kept without its sign: 7 stands for E-7. The digit fills the top byte, the
    // tenths the next one, and the exponent the low end.
    const atm::ErrorRateParts parts{2, 5, 7};
    EXPECT_EQ(atm::PackErrorRate(parts), 0x02050007u);
    EXPECT_EQ(atm::ErrorRateText(parts), "2.5x10E-7");
    const atm::ErrorRateParts back = atm::UnpackErrorRate(0x02050007u);
    EXPECT_EQ(back.digit, 2);
    EXPECT_EQ(back.tenths, 5);
    EXPECT_EQ(back.exponent, 7);
}

TEST(AtmUserPatternTest, HexAndBinaryFollowEachOther) {
    EXPECT_EQ(atm::PatternBinaryText(0xDEADBEEF), "11011110 10101101 10111110 11101111");
    // The spaces between the groups are skipped when reading, so the text made above reads back to
    // the same value.
    EXPECT_EQ(atm::ParsePatternBinary("11011110 10101101 10111110 11101111"), 0xDEADBEEFu);
    EXPECT_EQ(atm::PatternHexText(atm::ParsePatternHex("DEADBEEF")), "DEADBEEF");
    // The 4 after the G is not used either; what was read before the stop is kept.
    EXPECT_EQ(atm::ParsePatternHex("12G4"), 0x12u) << "parsing stops at a non-digit";
    EXPECT_EQ(atm::ParsePatternHex("deadbeef"), 0xDEADBEEFu);
    EXPECT_EQ(atm::PatternBinaryText(0), "00000000 00000000 00000000 00000000");
    EXPECT_EQ(atm::ParseDecimal("70000x"), 70000u);
    EXPECT_EQ(atm::ParseDecimal("abc"), 0u);
}

TEST(AtmNameTablesTest, ValuesBeyondTheTablesShowNothing) {
    for (int language : {0, 1}) {
        // The language is a global, so it is saved and put back in each round. The names must be
        // the same in both languages.
        const int saved = g_nLanguage;
        g_nLanguage = language;
        EXPECT_EQ(atm::TrafficTypeText(0), "CBR");
        EXPECT_EQ(atm::TrafficTypeText(3), "ABR");
        // The first value past the end of each table gives an empty text and does not read beyond
        // it.
        EXPECT_EQ(atm::TrafficTypeText(4), "");
        EXPECT_EQ(atm::AalTypeText(2), "AAL-5");
        EXPECT_EQ(atm::AalTypeText(3), "");
        g_nLanguage = saved;
    }
}

} // namespace atm_shared_test
