#include "src/app/TelecomAvailability.h"

#include "src/app/TestStatusLine.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace telecom_availability_test {

std::array<BYTE, 76> Block(std::initializer_list<std::pair<int, DWORD>> words) {
    std::array<BYTE, 76> block{};
    for (const auto& [offset, word] : words)
        std::memcpy(block.data() + offset, &word, 4);
    return block;
}

constexpr DWORD Rate(DWORD code) {
    return code << 29;
}
constexpr DWORD kMeter = 1u << 16;
constexpr DWORD kList = 1u << 20;

TEST(TelecomAvailabilityRules, OpticalRateGroups) {
    struct Case {
        int type;
        int group;
    };
    const Case cases[] = {{7, 1},   {29, 1}, {35, 1},  {100, 1}, {222, 1}, {12, 2},  {118, 2},
                          {223, 2}, {16, 3}, {136, 3}, {224, 3}, {20, 4},  {154, 4}, {225, 4},
                          {1, 0},   {11, 0}, {74, 0},  {173, 0}, {191, 0}, {202, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(telecom::OpticalRateGroup(c.type), c.group) << c.type;
}

TEST(TelecomAvailabilityRules, OpticalPowerPanelFromTheInterfaceWords) {
    struct Case {
        const char* what;
        std::array<BYTE, 76> block;
        int type;
        bool set;
    };
    const Case cases[] = {
        {"plain A: word 28", Block({{28, kMeter}}), 7, true},
        {"plain A: no meter", Block({{32, kMeter}}), 7, false},
        {"plain B: word 32", Block({{32, kMeter}}), 12, true},
        {"plain C: word 40 when its bit 0", Block({{40, kMeter | 1}}), 16, true},
        {"plain C: else word 28", Block({{28, kMeter}, {40, 0}}), 16, true},
        {"plain D: word 44 when its bit 0", Block({{44, 1}, {32, kMeter}}), 20, false},
        {"plain D: else word 32", Block({{32, kMeter}}), 20, true},
        {"not an optical type", Block({{28, kMeter}}), 1, false},
        {"list: first matching word decides",
         Block({{28, kList | Rate(1)}, {32, Rate(0) | kMeter}}), 7, true},
        {"list: matching word without meter",
         Block({{28, kList | Rate(5)}, {32, Rate(0) | kMeter}}), 7, false},
        {"list: D takes 3 or 7", Block({{28, kList | Rate(2) | kMeter}, {36, Rate(7) | kMeter}}),
         20, true},
        {"list: none matches", Block({{28, kList | Rate(4) | kMeter}}), 20, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(telecom::OpticalPowerPanelSet(c.type, c.block.data(), c.block.size()), c.set)
            << c.what;
    EXPECT_FALSE(telecom::OpticalPowerPanelSet(7, nullptr, 0));
}

TEST(TelecomAvailabilityRules, OverheadAndPatternOnLimitedBoards) {
    const telecom::BoardLimits free{false, false};
    const telecom::BoardLimits limited{true, false};
    const telecom::BoardLimits both{true, true};
    telecom::MuxKinds kinds;
    EXPECT_TRUE(telecom::PohAllowed(8, free, kinds));
    EXPECT_TRUE(telecom::PohAllowed(8, both, kinds));
    EXPECT_FALSE(telecom::PohAllowed(8, limited, kinds));
    for (int type : {19, 127, 136})
        EXPECT_TRUE(telecom::PohAllowed(type, limited, kinds)) << type;
    EXPECT_FALSE(telecom::PohAllowed(23, limited, kinds));
    kinds.oc192Kind = 4;
    EXPECT_TRUE(telecom::PohAllowed(23, limited, kinds));
    EXPECT_TRUE(telecom::PatternAllowed(23, limited, kinds));
    kinds.stm64Au4Kind = 5;
    EXPECT_TRUE(telecom::PohAllowed(154, limited, kinds));
    EXPECT_FALSE(telecom::PatternAllowed(19, limited, kinds));
    kinds.oc48Kind = 3;
    EXPECT_TRUE(telecom::PatternAllowed(19, limited, kinds));
    EXPECT_FALSE(telecom::PatternAllowed(136, limited, kinds));
    kinds.stm16Au4Kind = 4;
    EXPECT_TRUE(telecom::PatternAllowed(136, limited, kinds));
    EXPECT_FALSE(telecom::PatternAllowed(127, limited, kinds));
    EXPECT_TRUE(telecom::PatternAllowed(127, free, kinds));
}

TEST(TelecomAvailabilityRules, TypeListsOfTheGroups) {
    using F = telecom::FeacSource;
    for (int t : {2, 4, 7, 74, 182})
        EXPECT_EQ(telecom::FeacSourceOf(t), F::Ds3Generator) << t;
    for (int t : {3, 5, 34, 39, 73, 76, 77, 185})
        EXPECT_EQ(telecom::FeacSourceOf(t), F::M13Generator) << t;
    for (int t : {1, 6, 8, 70, 75, 191})
        EXPECT_EQ(telecom::FeacSourceOf(t), F::None) << t;
    EXPECT_TRUE(telecom::IsPatternPanelType(190));
    EXPECT_FALSE(telecom::IsPatternPanelType(189));
    for (int t : {4, 11, 28, 35, 74, 100, 173, 190, 192, 222})
        EXPECT_TRUE(telecom::LeavesOhGenerator(t)) << t;
    for (int t : {12, 30, 101, 199, 223})
        EXPECT_FALSE(telecom::LeavesOhGenerator(t)) << t;
}

TEST(TelecomAvailabilityRules, TandemConnectionBytes) {
    namespace rec = app::title_record;
    struct Case {
        int type;
        DWORD id;
        std::size_t first;
        std::size_t last;
    };
    const Case cases[] = {
        {7, rec::kOc3Mux, 12, 13},
        {217, rec::kOc3Mux, 12, 13},
        {36, rec::kOc12Mux, 15, 17},
        {19, rec::kOc48Mux, 23, 26},
        {208, rec::kOc192Mux, 160, 164},
        {175, rec::kStm1Au3Mux, 160, 160},
        {105, rec::kStm4Au3Mux, 160, 160},
        {190, rec::kStm1Au4Mux, 161, 165},
        {222, rec::kStm1Au4Mux, 161, 165},
        {211, rec::kStm4Au4Mux, 161, 165},
        {136, rec::kStm16Au4Mux, 161, 165},
        {225, rec::kStm64Au4Mux, 161, 165},
        {1, 0, 0, 0},
        {74, 0, 0, 0},
        {191, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const telecom::TandemSource s = telecom::TandemSourceOf(c.type);
        EXPECT_EQ(s.structId, c.id) << c.type;
        EXPECT_EQ(s.first, c.first) << c.type;
        EXPECT_EQ(s.last, c.last) << c.type;
    }
    std::vector<BYTE> record(200, 0);
    const telecom::TandemSource oc48 = telecom::TandemSourceOf(16);
    EXPECT_FALSE(telecom::TandemFound(oc48, record));
    record[27] = 1;
    EXPECT_FALSE(telecom::TandemFound(oc48, record));
    record[26] = 1;
    EXPECT_TRUE(telecom::TandemFound(oc48, record));
    EXPECT_FALSE(telecom::TandemFound(telecom::TandemSourceOf(20), std::vector<BYTE>(100, 1)));
    EXPECT_FALSE(telecom::TandemFound({}, record));
}

} // namespace telecom_availability_test
