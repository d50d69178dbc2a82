#include "src/setup/TestPaths.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/setup/DiagramCaptions.h"
#include "src/setup/StagedBlocks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

namespace test_paths_test {

using namespace diagram;

struct ExpectedPath {
    std::vector<int> codes;
    std::vector<int> slots;
    std::vector<int> mustBeFree;
};

std::vector<int> Span(int first, int last) {
    std::vector<int> v;
    for (int c = first; c <= last; ++c)
        v.push_back(c);
    return v;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> v;
    for (const auto& p : parts)
        v.insert(v.end(), p.begin(), p.end());
    return v;
}

// The path table as the setup rules give it (codes; path slots; must not be in use).
const std::vector<ExpectedPath>& SetupRulesPathTable() {
    static const std::vector<ExpectedPath> table = {
        {{1, 70}, {0, 11}, {11}},
        {{2, 71}, {1, 12}, {12}},
        {{3, 72, 73}, {1, 8, 11}, {8, 11}},
        {{4}, {2, 12, 13}, {12}},
        {{5, 34}, {2, 8, 11, 13}, {8, 11}},
        {{6, 28}, {2, 9, 11, 13}, {9, 11}},
        {{11}, {2, 13}, {13}},
        {{82}, {2, 13}, {7, 13}},
        {{7,   12,  16,  20,  83,  84,  92,  93,  101, 102,
          110, 111, 119, 120, 128, 129, 137, 138, 146, 147},
         {3, 7, 12, 13},
         {7, 12}},
        {Join({{8, 13, 17, 21},
               Span(29, 33),
               Span(88, 90),
               Span(97, 99),
               Span(106, 108),
               Span(115, 117),
               Span(124, 126),
               Span(133, 135),
               Span(142, 144),
               Span(151, 153)}),
         {3, 7, 9, 11, 13},
         {7, 9, 11}},
        {Join({{9, 14, 18, 22},
               Span(35, 39),
               Span(85, 87),
               Span(94, 96),
               Span(103, 105),
               Span(112, 114),
               Span(121, 123),
               Span(130, 132),
               Span(139, 141),
               Span(148, 150)}),
         {3, 7, 8, 11, 13},
         {7, 8, 11}},
        {{10, 15, 19, 23, 91, 100, 109, 118, 127, 136, 145, 154}, {3, 7, 13}, {7, 13}},
        {{50, 53}, {0, 16}, {16}},
        {{51, 54}, {1, 16}, {16}},
        {{52, 55, 56}, {2, 16}, {16}},
        {{61}, {4, 17}, {4, 17}},
        {{62}, {5, 14}, {5, 14}},
        {{63}, {4, 5, 17}, {15, 14}},
        {{64}, {4, 17}, {4}},
        {{65}, {5, 14}, {5}},
        {{74, 75}, {2, 12, 13}, {7, 13, 12}},
        {Span(76, 78), {2, 8, 11, 13}, {7, 13, 8, 11}},
        {Span(79, 81), {2, 9, 11, 13}, {7, 13, 9, 11}},
        {{173, 174, 182, 183}, {2, 7, 12, 13}, {7, 12}},
        {Join({Span(175, 177), Span(184, 186)}), {2, 7, 8, 11, 13}, {7, 8, 11}},
        {Join({Span(178, 180), Span(187, 189)}), {2, 7, 9, 11, 13}, {7, 9, 11}},
        {{181, 190}, {2, 7, 13}, {7, 13}},
        {{191}, {2, 19}, {19}},
        {{192}, {2, 7, 19, 13}, {19, 13}},
        {Span(198, 202), {3, 7, 19, 13}, {19}},
        {{203}, {2, 10, 12}, {19, 8, 12}},
        {{204}, {2, 7, 10, 12, 13}, {19, 8, 12}},
        {Span(210, 214), {3, 7, 10, 12, 13}, {19, 8, 12}},
        {{215}, {2, 10, 8, 11}, {8, 11}},
        {{216}, {2, 7, 10, 8, 11, 13}, {8, 11}},
        {Span(222, 226), {3, 7, 10, 8, 11, 13}, {8, 11, 19}},
    };
    return table;
}

TEST(TestPathTableTest, EveryCodeMarksExactlyItsRow) {
    std::map<int, const ExpectedPath*> byCode;
    for (const ExpectedPath& row : SetupRulesPathTable())
        for (int code : row.codes)
            byCode[code] = &row;
    for (int code = -1; code <= 230; ++code) {
        const PathRow* row = FindTestPath(code);
        const auto it = byCode.find(code);
        if (it == byCode.end()) {
            EXPECT_EQ(row, nullptr) << "code " << code << " has no path";
            continue;
        }
        ASSERT_NE(row, nullptr) << "code " << code;
        std::vector<int> slots;
        for (DiagramSlot s : PathSlotList(*row))
            slots.push_back(s);
        EXPECT_EQ(slots, it->second->slots) << "code " << code;
        std::vector<int> free;
        for (DiagramSlot s : row->mustBeFree)
            if (s != kNoSlot)
                free.push_back(s);
        EXPECT_EQ(free, it->second->mustBeFree) << "code " << code;
    }
}

TEST(TestPathTableTest, PositionsOfThePathSlots) {
    const PathRow* e134 = FindTestPath(216);
    ASSERT_NE(e134, nullptr);
    const TestPathSlots expected = {2, kNoSlot, 7, 10, 8, 11, 13};
    EXPECT_EQ(e134->slots, expected);
    const PathRow* both = FindTestPath(63);
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->slots[0], 4);
    EXPECT_EQ(both->slots[1], 5);
    EXPECT_EQ(both->slots[5], 17);
}

TEST(TestPathTableTest, BlockedPaths) {
    SlotStates slots;
    EXPECT_FALSE(IsPathBlocked(*FindTestPath(98), slots));
    slots.inUse[kSlotTributary] = true;
    EXPECT_TRUE(IsPathBlocked(*FindTestPath(98), slots));
    EXPECT_FALSE(IsPathBlocked(*FindTestPath(2), slots));
    SlotStates ethernet;
    EXPECT_FALSE(IsPathBlocked(*FindTestPath(64), ethernet));
    ethernet.down[kSlotPacketEngine1] = true;
    EXPECT_TRUE(IsPathBlocked(*FindTestPath(64), ethernet));
    EXPECT_EQ(FindTestPath(61)->clearFlagOnSuccess, kSlotPort2);
    EXPECT_EQ(FindTestPath(191)->assignShape, 20);
    EXPECT_EQ(FindTestPath(204)->assignShapeSlot, kSlotStsAu);
}

TEST(TestAssignmentTest, FreeTestTakesTheCode) {
    EXPECT_EQ(ChooseTestForAssignment({0, 0}, 0), 0);
    EXPECT_EQ(ChooseTestForAssignment({5, 0}, 0), 1);
    EXPECT_EQ(ChooseTestForAssignment({5, 7}, 0), -1); // both in use: nothing is written
    EXPECT_EQ(ChooseTestForAssignment({5, 7}, 2), 1);  // the test being drawn
}

TEST(TestAssignmentTest, WriteAndAcceptance) {
    TEST_CASE_CONFIG record{};
    record.test2Running = 1;
    record.test2Options = 0x10;
    WriteAssignment(record, 1, 98, 1, "North & South 0123456789");
    EXPECT_EQ(record.test2Type, 98u);
    EXPECT_EQ(record.test2Options, 0x11u);
    EXPECT_EQ(record.test2Running, 0);
    EXPECT_EQ(std::string(record.test2Name), "North & South 012345"); // 20 bytes
    EXPECT_EQ(record.test1Type, 0u);

    EXPECT_TRUE(IsAssignmentAccepted(1, record, 1, 98));
    EXPECT_TRUE(IsAssignmentAccepted(8, record, 1, 98));
    EXPECT_TRUE(IsAssignmentAccepted(9, record, 1, 98));
    EXPECT_FALSE(IsAssignmentAccepted(2, record, 1, 98)); // refused
    EXPECT_FALSE(IsAssignmentAccepted(12, record, 1, 98));
    TEST_CASE_CONFIG lacking{};
    EXPECT_FALSE(IsAssignmentAccepted(8, lacking, 1, 98)); // accepted but not kept
    EXPECT_FALSE(IsAssignmentAccepted(1, record, 0, 98));
}

TEST(TestAssignmentTest, NamesAreReadAsAtMostTwentyBytes) {
    TEST_CASE_CONFIG record{};
    std::memset(record.test1Name, 'A', sizeof(record.test1Name)); // no terminator at all
    EXPECT_EQ(ReadTestName(record, 0), std::string(20, 'A'));
    std::memcpy(record.test2Name, "Caf\xe9", 5); // Windows-1252 e acute
    EXPECT_EQ(ReadTestName(record, 1), "Caf\xc3\xa9");
    EXPECT_EQ(ReadTestName(record, 2), "");
    // A name cut on a character boundary: 19 ASCII bytes and a two-byte character do not fit
    // the target's 20 bytes only when the character needs more than one byte there.
    TEST_CASE_CONFIG cut{};
    WriteAssignment(cut, 0, 1, 0, std::string(19, 'x') + "\xc3\xa9\xc3\xa9");
    EXPECT_EQ(std::strlen(cut.test1Name), 20u);
    EXPECT_EQ(cut.test1Name[20], '\0');
}

TEST(TestAssignmentTest, AtmKindByPathEnd) {
    DiagramChoices c;
    c.lowRatePayload = 2;
    EXPECT_EQ(ComputeAtmKind(1, c).kind, 1);
    EXPECT_FALSE(ComputeAtmKind(1, c).clearHighRateAtm);
    c.highRateAnalyzer = 1;
    EXPECT_EQ(ComputeAtmKind(8, c).kind, 1);
    EXPECT_TRUE(ComputeAtmKind(8, c).clearHighRateAtm);
    EXPECT_EQ(ComputeAtmKind(10, c).kind, 3);
    c.ds3e3Analyzer = 3;
    EXPECT_EQ(ComputeAtmKind(71, c).kind, 2);
    EXPECT_EQ(ComputeAtmKind(83, c).kind, 2);
    EXPECT_EQ(ComputeAtmKind(50, c).kind, 0);
}

// A view of the column with nothing in use.
DiagramView View(int column) {
    DiagramView v;
    v.column = column;
    return v;
}

TEST(TestChooserTest, OpticalAnalyzerAndOverheadCodes) {
    DiagramChoices c;
    c.opticalRate = 5;
    c.stsMux = 5;
    c.ds3e3Analyzer = 0;
    ChooserOutcome out = ChooseDS3E3Analyzer(c, View(kColumnOptical));
    EXPECT_EQ(out.code, 83);
    EXPECT_EQ(out.nextColumn, 12);
    c.ds3e3Analyzer = 1;
    EXPECT_EQ(ChooseDS3E3Analyzer(c, View(kColumnOptical)).code, 84);
    c.opticalRate = 8;
    c.stsMux = 6;
    out = ChooseOverheadProcessor(c, View(kColumnOptical));
    EXPECT_EQ(out.code, 154);
    EXPECT_EQ(out.nextColumn, 13);
}

TEST(TestChooserTest, Tributaries) {
    DiagramChoices c;
    const int vt15[4] = {8, 13, 17, 21};
    for (int rate = 0; rate < 4; ++rate) {
        c.opticalRate = rate;
        c.tributary = 0;
        EXPECT_EQ(ChooseTributary(c, View(kColumnOptical)).code, vt15[rate]);
        c.tributary = 3;
        EXPECT_EQ(ChooseTributary(c, View(kColumnOptical)).code, 29 + rate);
        EXPECT_EQ(c.lowRatePayload, 1);
        c.tributary = 1;
        EXPECT_EQ(ChooseTributary(c, View(kColumnOptical)).code, 0);
    }
    c.opticalRate = 5;
    c.stsMux = 6;
    c.tributary = 2;
    EXPECT_EQ(ChooseTributary(c, View(kColumnOptical)).code, 99);
    c.tributary = 1;
    c.lowRatePayload = 1;
    const ChooserOutcome out = ChooseTributary(c, View(kColumnOptical));
    EXPECT_EQ(out.code, 98);
    EXPECT_EQ(out.nextColumn, 13);
    // A VC-12 keeps a DS1 payload: DS1 in VC-12 is reachable (STM-1 AU-4 97, STM-0e 79).
    c.lowRatePayload = 0;
    EXPECT_EQ(ChooseTributary(c, View(kColumnOptical)).code, 97);
    EXPECT_EQ(c.lowRatePayload, 0);
    c.electrical = 3;
    EXPECT_EQ(ChooseTributary(c, View(kColumnElectrical)).code, 79);
}

TEST(TestChooserTest, LowRateGeneratorForcesThePayloadFirst) {
    DiagramChoices c;
    c.ds1e1 = 1;
    c.lowRatePayload = 0;
    const ChooserOutcome out = ChooseLowRateGenerator(c, View(kColumnDs1E1));
    EXPECT_EQ(c.lowRatePayload, 1);
    EXPECT_TRUE(out.changed & kChangedLowRatePayload);
    EXPECT_EQ(out.code, 70);
    c.ds1e1 = 0;
    c.lowRatePayload = 2; // DS1 ATM stays
    EXPECT_EQ(ChooseLowRateGenerator(c, View(kColumnDs1E1)).code, 1);
    EXPECT_EQ(c.lowRatePayload, 2);
    DiagramView held = View(kColumnDs1E1);
    held.tests = {1, 0};
    EXPECT_EQ(ChooseLowRateGenerator(c, held).code, 0);
    EXPECT_EQ(ChooseLowRateGenerator(c, View(kColumnDs3E3)).code, 0);
}

TEST(TestChooserTest, OpticalPdhMux) {
    DiagramChoices c;
    c.opticalRate = 1;
    c.pdhMux = 1; // E13 on OC-n selects nothing
    EXPECT_EQ(ChooseOpticalPdhMux(c, View(kColumnOptical)).code, 0);
    c.pdhMux = 0;
    EXPECT_EQ(ChooseOpticalPdhMux(c, View(kColumnOptical)).code, 14);
    c.pdhMux = 2;
    EXPECT_EQ(ChooseOpticalPdhMux(c, View(kColumnOptical)).code, 36);
    c.opticalRate = 5;
    c.stsMux = 6;
    c.pdhMux = 1;
    EXPECT_EQ(ChooseOpticalPdhMux(c, View(kColumnOptical)).code, 96);
    StagedBlocks blocks;
    std::vector<std::uint8_t> au4(167, 0);
    au4[8] = 2;
    blocks.SetWizardConfigBlock(StagedBlocks::kSonetSdhMux, au4.data(), au4.size(), 5);
    DiagramView staged = View(kColumnOptical);
    staged.staged = &blocks;
    c.e4Marker = 0;
    EXPECT_EQ(ChooseOpticalPdhMux(c, staged).code, 222);
    DiagramView down = View(kColumnOptical);
    down.slots.down[kSlotOptical] = true;
    EXPECT_EQ(ChooseOpticalPdhMux(c, down).code, 0);
}

TEST(TestChooserTest, ElectricalChoosers) {
    DiagramChoices c;
    c.electrical = 2;
    EXPECT_EQ(ChooseElectricalDS3E3Analyzer(c, View(kColumnElectrical)).code, 4);
    c.electrical = 3;
    c.ds3e3Analyzer = 0;
    EXPECT_EQ(ChooseElectricalDS3E3Analyzer(c, View(kColumnElectrical)).code, 74);
    c.ds3e3Analyzer = 3;
    EXPECT_EQ(ChooseElectricalDS3E3Analyzer(c, View(kColumnElectrical)).code, 75);
    c.electrical = 5;
    c.ds3e3Analyzer = 0;
    EXPECT_EQ(ChooseElectricalDS3E3Analyzer(c, View(kColumnElectrical)).code, 203);
    EXPECT_EQ(c.ds3e3Analyzer, 1);
    c.pdhMux = 1;
    c.e4Marker = 0;
    EXPECT_EQ(ChooseElectricalPdhMux(c, View(kColumnElectrical)).code, 215);
    c.electrical = 4;
    c.stsMux = 6;
    const ChooserOutcome e134 = ChooseElectricalPdhMux(c, View(kColumnElectrical));
    EXPECT_EQ(e134.code, 216);
    ASSERT_EQ(e134.linkShapes.size(), 3u);
    EXPECT_EQ(e134.linkShapes[2].shape, 40);
    c.e4Marker = -1;
    EXPECT_EQ(ChooseElectricalPdhMux(c, View(kColumnElectrical)).code, 186);
    DiagramView inUse = View(kColumnElectrical);
    inUse.slots.inUse[kSlotElectrical] = true;
    EXPECT_EQ(ChooseElectricalPdhMux(c, inUse).code, 0);
}

TEST(TestChooserTest, EthernetAnalyzers) {
    DiagramChoices c;
    EXPECT_EQ(ChooseEthernetPort1Analyzer(c, View(4), {0}).code, 61);
    EXPECT_EQ(ChooseEthernetPort1Analyzer(c, View(4), {2}).code, 63);
    c.portAnalyzer = {2, 2};
    EXPECT_EQ(ChooseEthernetPort1Analyzer(c, View(4), {0}).code, 64);
    EXPECT_EQ(ChooseEthernetPort2Analyzer(c, View(5), {0}).code, 65);
    c.portAnalyzer = {0, 1};
    EXPECT_EQ(ChooseEthernetPort2Analyzer(c, View(5), {0}).code, 62);
    DiagramView port2Down = View(5);
    port2Down.slots.down[kSlotPort2] = true;
    const ChooserOutcome none = ChooseEthernetPort2Analyzer(c, port2Down, {2});
    EXPECT_EQ(none.code, 0);
    EXPECT_TRUE(none.blankLabel1200);
}

// Applies a replay plan the way the page's setters store the choices, clicks the column and runs
// the continuation: the chooser must give the drawn code back.
TestTypeCode Replay(TestTypeCode code, bool atm) {
    const ReplayPlan plan = BuildReplayPlan(code, atm);
    DiagramChoices c;
    StagedBlocks blocks;
    if (plan.electrical >= 0)
        c.electrical = plan.electrical;
    if (plan.au4PayloadE4Rate >= 0) {
        std::vector<std::uint8_t> au4(167, 0);
        au4[8] = 2;
        blocks.SetWizardConfigBlock(StagedBlocks::kSonetSdhMux, au4.data(), au4.size(),
                                    5 + 2 * (plan.au4PayloadE4Rate - 5));
    }
    if (plan.setRate)
        c.opticalRate = GetTestTypeRate(code);
    const auto set = [](int& field, int value) {
        if (value >= 0)
            field = value;
    };
    set(c.stsMux, plan.stsMux);
    set(c.ds1e1, plan.ds1e1);
    set(c.ds3e3, plan.ds3e3);
    set(c.lowRatePayload, plan.lowRatePayload);
    set(c.ds3e3Analyzer, plan.ds3e3Analyzer);
    set(c.pdhMux, plan.pdhMux);
    set(c.tributary, plan.tributary);
    set(c.highRateAnalyzer, plan.highRateAnalyzer);
    if (plan.setE4Marker)
        c.e4Marker = plan.e4Marker;
    DiagramView view;
    view.staged = &blocks;
    view.column = static_cast<int>(plan.click) - 1;
    switch (plan.continuation) {
    case ReplayContinuation::LowRateGenerator:
        return ChooseLowRateGenerator(c, view).code;
    case ReplayContinuation::Ds3E3Analyzer:
        return ChooseDS3E3Analyzer(c, view).code;
    case ReplayContinuation::OverheadProcessor:
        return ChooseOverheadProcessor(c, view).code;
    case ReplayContinuation::Tributary:
        return ChooseTributary(c, view).code;
    case ReplayContinuation::PdhMux:
        return ContinueAfterPdhMux(c, view).code;
    case ReplayContinuation::SignalMeasurement:
        return ChooseSignalMeasurement(c, view).code;
    case ReplayContinuation::E4Analyzer:
        return ChooseE4Analyzer(c, view, plan.au4PayloadE4Rate >= 0 ? 2 : 0).code;
    default:
        return 0;
    }
}

TEST(TestReplayTest, EveryValidCodeIsDrawnBackFromItsReplay) {
    for (int code = 1; code <= 226; ++code) {
        if (!IsValidTestType(code) || (code >= 61 && code <= 65))
            continue;
        EXPECT_EQ(Replay(code, false), code) << "code " << code;
    }
}

TEST(TestReplayTest, CodesWithoutAPathDrawNothing) {
    for (int code : {0, 24, 33, 39, 57, 155, 193, 197, 202, 205, 209, 214, 217, 221, 226, 227})
        EXPECT_EQ(BuildReplayPlan(code, false).continuation, ReplayContinuation::None) << code;
}

TEST(TestReplayTest, AtmFlagShowsTheAtmCaptions) {
    const ReplayPlan ds1 = BuildReplayPlan(1, true);
    EXPECT_EQ(ds1.lowRatePayload, 2);
    EXPECT_EQ(DiagramCaption(DiagramChoice::LowRatePayload, ds1.lowRatePayload, false, true, 0),
              "DS1 ATM ");
    const ReplayPlan ds3 = BuildReplayPlan(2, true);
    EXPECT_EQ(ds3.ds3e3Analyzer, 2);
    EXPECT_EQ(DiagramCaption(DiagramChoice::Ds3E3Analyzer, ds3.ds3e3Analyzer, true, true, 0),
              "45M ATM");
    EXPECT_EQ(BuildReplayPlan(100, true).highRateAnalyzer, 1);
    EXPECT_EQ(BuildReplayPlan(100, false).highRateAnalyzer, 0);
    EXPECT_EQ(BuildReplayPlan(2, false).ec1BindValue, 1);
    EXPECT_EQ(BuildReplayPlan(64, false).selectNextColumn, 17);
    EXPECT_EQ(BuildReplayPlan(62, false).click, ReplayClick::Port2);
}

} // namespace test_paths_test
