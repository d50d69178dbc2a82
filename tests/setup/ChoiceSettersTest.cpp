/*
 * Checks the rules by which one choice on the diagram moves others, and the staged blocks that a
 * test path commits. The setters change the DiagramChoices they are given and report side effects
 * through a bit mask or a result struct, so the cascade tests carry one object from call to call
 * and each expectation builds on the one before. PathCommitBlocks turns a test type and the
 * choices into ordered pairs of block type and variant. The same pairs address StagedBlocks, where
 * stamping writes a block's "all fields" code. No window or unit is involved.
 */
#include "src/setup/ChoiceSetters.h"
#include "src/setup/StagedBlocks.h"
#include "src/setup/TestPaths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace choice_setters_test {

using namespace diagram;

TEST(DiagramChoiceSetterTest, DefaultsByNaming) {
    const DiagramChoices sdh = DefaultChoices(true);
    EXPECT_EQ(sdh.ds1e1, 1);          // E1
    EXPECT_EQ(sdh.ds3e3, 1);          // E3
    EXPECT_EQ(sdh.pdhMux, 1);         // E13
    EXPECT_EQ(sdh.stsMux, 6);         // AU-4
    EXPECT_EQ(sdh.tributary, 1);      // VC-12
    EXPECT_EQ(sdh.lowRatePayload, 1); // 64K/2M
    EXPECT_EQ(sdh.ds3e3Analyzer, 1);  // 34M analyzer
    EXPECT_EQ(sdh.electrical, 3);     // STM-0e
    EXPECT_EQ(sdh.electricalDefault, 3);
    EXPECT_EQ(sdh.opticalRate, 5); // STM-1
    const DiagramChoices sonet = DefaultChoices(false);
    EXPECT_EQ(sonet.ds1e1, 0);
    EXPECT_EQ(sonet.stsMux, 0);
    EXPECT_EQ(sonet.electrical, 2);
    EXPECT_EQ(sonet.opticalRate, 0);
    EXPECT_EQ(RateFamilyModeFor(1), kSdhWording);
    EXPECT_EQ(RateFamilyModeFor(0), kSonetWording);
}

TEST(DiagramChoiceSetterTest, OpticalRateCascade) {
    std::array<int, kSlotCount> available{};
    available.fill(1);
    SlotStates slots;
    DiagramChoices c = DefaultChoices(false);
    // Rate 6 is an SDH rate, so the SONET defaults give way: multiplex, tributary and STS/AU
    // choices all move to their SDH values, and the returned mask tells which ones did.
    unsigned changed = SetOpticalRateChoices(c, 6, false, slots, available);
    EXPECT_EQ(c.opticalRate, 6);
    EXPECT_EQ(c.pdhMux, 1);
    EXPECT_EQ(c.tributary, 1);
    EXPECT_EQ(c.stsMux, 6);
    EXPECT_TRUE(changed & kChangedPdhMux);
    c.stsMux = 5;
    c.tributary = 2;
    SetOpticalRateChoices(c, 7, false, slots, available);
    EXPECT_EQ(c.stsMux, 5);    // AU-3 stays
    EXPECT_EQ(c.tributary, 2); // VC-11 stays
    // Back on an OC rate, the SDH choices are not valid and fall to 0, while `stsMux` becomes 2.
    SetOpticalRateChoices(c, 2, false, slots, available);
    EXPECT_EQ(c.pdhMux, 0);
    EXPECT_EQ(c.tributary, 0);
    EXPECT_EQ(c.stsMux, 2);
    c.pdhMux = 2;
    c.tributary = 3;
    slots.down[kSlotStsAu] = true;
    // `pdhMux` 2 and `tributary` 3 already suit an OC rate and are kept, just as AU-3 and VC-11
    // were on the SDH rate.
    SetOpticalRateChoices(c, 1, false, slots, available);
    EXPECT_EQ(c.pdhMux, 2);
    EXPECT_EQ(c.tributary, 3);
    EXPECT_EQ(c.stsMux, 2); // the STS/AU button is down
    // A multiplex in use keeps its choice; SDH wording takes the E-carrier choices on OC rates.
    slots.inUse[kSlotPdhMux] = true;
    // The STS/AU slot is still marked down, yet `stsMux` goes from 2 to 6: a button that is down
    // does not hold the choice when the wording turns to SDH. The slot in use does hold `pdhMux`.
    SetOpticalRateChoices(c, 0, true, slots, available);
    EXPECT_EQ(c.pdhMux, 2);
    EXPECT_EQ(c.tributary, 1);
    EXPECT_EQ(c.stsMux, 6);
    // OC-768 in SONET wording moves nothing.
    DiagramChoices d = DefaultChoices(false);
    // The mask is compared whole, so a bit for any other choice would fail the test.
    EXPECT_EQ(SetOpticalRateChoices(d, 4, false, SlotStates{}, available), kChangedOpticalRate);
}

TEST(DiagramChoiceSetterTest, ElectricalInterfaceChoice) {
    DiagramChoices c = DefaultChoices(false);
    InterfaceChoiceResult r = SetInterfaceChoice(c, 0, {0, 0}, 0, SlotStates{});
    EXPECT_EQ(c.electrical, 0);
    EXPECT_EQ(c.electricalDefault, 2);
    EXPECT_EQ(c.sharedConnector, 1);
    EXPECT_TRUE(r.copyPathTag);
    EXPECT_TRUE(r.enableAndMarkAvailable);
    r = SetInterfaceChoice(c, 4, {0, 0}, 0, SlotStates{});
    EXPECT_EQ(c.electricalDefault, 2); // 0 and 1 never become the default
    EXPECT_EQ(c.sharedConnector, 0);
    EXPECT_TRUE(r.releaseElectrical);
    EXPECT_TRUE(r.enableAndMarkAvailable);
    // The default takes the choice being left, not the new one: going from 4 to 5 makes it 4. The
    // earlier move from 0 to 4 left it at 2, because 0 is barred.
    r = SetInterfaceChoice(c, 5, {98, 190}, 2, SlotStates{});
    EXPECT_EQ(c.electricalDefault, 4);
    EXPECT_FALSE(r.releaseElectrical); // 190 uses the electrical interface
    EXPECT_FALSE(r.enableAndMarkAvailable);
    SlotStates opticalDown;
    opticalDown.down[kSlotOptical] = true;
    // No test is running in this call, so the optical button being down is enough by itself to
    // withhold the flag.
    EXPECT_FALSE(SetInterfaceChoice(c, 3, {0, 0}, 0, opticalDown).enableAndMarkAvailable);
    EXPECT_TRUE(UsesElectricalInterface(56));
    EXPECT_TRUE(UsesElectricalInterface(216));
    EXPECT_FALSE(UsesElectricalInterface(210));
    // Positions count from one, the first match wins, and 0 means that no test has the type.
    EXPECT_EQ(FindTestWithType({7, 98}, 98), 2);
    EXPECT_EQ(FindTestWithType({98, 98}, 98), 1);
    EXPECT_EQ(FindTestWithType({7, 98}, 1), 0);
}

TEST(DiagramChoiceSetterTest, ElapsedTimeText) {
    // The input is in milliseconds: 90061 s is 86400 + 3600 + 60 + 1, one of each unit.
    EXPECT_EQ(FormatElapsedTime(90061000), "1d:01:01:01");
    EXPECT_EQ(FormatElapsedTime(0), "0d:00:00:00");
    // Milliseconds are cut off, not rounded, or this would read as one full day.
    EXPECT_EQ(FormatElapsedTime(86399999), "0d:23:59:59");
    // Beyond 32 bits of seconds the days still count up.
    EXPECT_EQ(FormatElapsedTime(5000000000000000ULL), "57870370d:08:53:20");
}

TEST(DiagramCommitTest, BlocksOfAPathInItsOrder) {
    DiagramChoices c;
    c.tributary = 1;
    c.pdhMux = 1;
    using B = StagedBlockRef;
    // Vector equality also checks the order of the blocks, not just which ones are there.
    EXPECT_EQ(PathCommitBlocks(98, c), (std::vector<B>{{3, 5}, {7, 5}, {9, 1}}));
    EXPECT_EQ(PathCommitBlocks(87, c), (std::vector<B>{{3, 5}, {7, 4}, {8, 1}}));
    EXPECT_EQ(PathCommitBlocks(216, c), (std::vector<B>{{2, 4}, {7, 5}, {10, 0}, {8, 1}}));
    EXPECT_EQ(PathCommitBlocks(14, c), (std::vector<B>{{3, 1}, {7, 1}, {8, 1}}));
    EXPECT_EQ(PathCommitBlocks(80, c), (std::vector<B>{{2, 3}, {9, 1}}));
    EXPECT_EQ(PathCommitBlocks(215, c), (std::vector<B>{{2, 5}, {10, 0}, {8, 1}}));
    c.ds1e1 = 1;
    EXPECT_EQ(PathCommitBlocks(70, c), (std::vector<B>{{0, 1}}));
    EXPECT_TRUE(PathCommitBlocks(63, c).empty());
    EXPECT_TRUE(PathCommitBlocks(205, c).empty());
}

TEST(DiagramCommitTest, AllFieldsCodes) {
    struct Case {
        int type;
        int variant;
        std::size_t offset;
        std::size_t width;
        std::uint32_t value;
    };
    // Most values are an unbroken run of low bits, such as 63 for six or 255 for eight. Block 8/1
    // is the exception: 135 is 128 + 7. Offset and width vary between variants of one type, so
    // they cannot be derived from the type alone.
    const Case cases[] = {{0, 0, 9, 4, 63},  {0, 1, 9, 4, 63}, {1, 0, 14, 4, 31}, {1, 1, 8, 4, 31},
                          {2, 2, 8, 1, 31},  {2, 3, 8, 1, 31}, {2, 4, 8, 1, 15},  {2, 5, 6, 4, 31},
                          {3, 2, 4, 1, 15},  {3, 7, 4, 1, 15}, {7, 0, 4, 1, 31},  {7, 3, 4, 1, 31},
                          {7, 5, 4, 4, 255}, {8, 0, 4, 1, 31}, {8, 1, 4, 4, 135}, {8, 2, 4, 1, 31},
                          {9, 3, 4, 1, 127}, {10, 0, 4, 4, 7}};
    for (const Case& c : cases) {
        const auto code = StagedBlocks::AllFieldsCodeOf(c.type, c.variant);
        // An assertion rather than an expectation, since the result is dereferenced right below.
        ASSERT_TRUE(code) << c.type << "/" << c.variant;
        EXPECT_EQ(code->offset, c.offset) << c.type << "/" << c.variant;
        EXPECT_EQ(code->width, c.width) << c.type << "/" << c.variant;
        EXPECT_EQ(code->value, c.value) << c.type << "/" << c.variant;
    }
    EXPECT_FALSE(StagedBlocks::AllFieldsCodeOf(4, 0));
    EXPECT_FALSE(StagedBlocks::AllFieldsCodeOf(5, 0));

    StagedBlocks blocks;
    ASSERT_TRUE(blocks.StampAllFields(7, 5));
    const std::uint8_t* au4 = blocks.Data(7, 5);
    std::uint32_t word = 0;
    std::memcpy(&word, au4 + 4, 4);
    EXPECT_EQ(word, 255u);
    ASSERT_TRUE(blocks.StampAllFields(9, 1));
    EXPECT_EQ(blocks.Byte(9, 1, 4), 127);
    // Types without a code, such as 4, are refused instead of being stamped with some default.
    EXPECT_FALSE(blocks.StampAllFields(4, 0));
}

} // namespace choice_setters_test
