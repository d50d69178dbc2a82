/*
 * Checks the numeric test-type codes against hand-written tables, then the rules that build on
 * those codes. The table tests compare the category, rate, mapping and validity lookups with
 * expected sets made by Codes. ColumnTestTypes turns a column and an index into a code,
 * DiagramChoices holds the current index, and IsCodeAllowed or IsChoiceAllowed answers from a
 * ChoiceContext whether that code can be picked. ApplyTestTypePlan goes the other way, from a code
 * to the choices that show it. The permission tests change one shared context step by step, so the
 * order of their statements matters.
 */
#include "src/setup/TestTypes.h"
#include "src/setup/StagedBlocks.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace test_types_test {

using namespace diagram;

// Codes as the test-type tables of the setup rules list them: single codes and inclusive ranges.
std::set<int> Codes(std::initializer_list<std::pair<int, int>> ranges) {
    // Both ends belong to a range: {28, 33} adds six codes and {5, 5} adds one. A pair whose first
    // value is above its last adds nothing, and a code listed twice is stored once.
    std::set<int> codes;
    for (auto [first, last] : ranges)
        for (int c = first; c <= last; ++c)
            codes.insert(c);
    return codes;
}

// The table is written out by hand instead of being derived from the lookup, so a changed category
// shows up as a mismatch. A code that stands in no row is expected to have category 0.
TEST(TestTypeTablesTest, CategoryOfEveryCodeFollowsTheTable) {
    const std::map<int, std::set<int>> table = {
        {1, Codes({{70, 71}})},
        {2, Codes({{5, 5},
                   {9, 9},
                   {14, 14},
                   {18, 18},
                   {22, 22},
                   {76, 76},
                   {85, 85},
                   {94, 94},
                   {103, 103},
                   {112, 112},
                   {121, 121},
                   {130, 130},
                   {139, 139},
                   {148, 148},
                   {175, 175},
                   {184, 184}})},
        {3, Codes({{6, 6}, {8, 8}, {13, 13}, {17, 17}, {21, 21}})},
        {4, Codes({{3, 3},
                   {10, 10},
                   {11, 11},
                   {15, 15},
                   {19, 19},
                   {23, 23},
                   {82, 82},
                   {91, 91},
                   {100, 100},
                   {109, 109},
                   {118, 118},
                   {127, 127},
                   {136, 136},
                   {145, 145},
                   {154, 154},
                   {181, 181},
                   {190, 190}})},
        {5, Codes({{50, 50}, {53, 53}, {72, 72}})},
        {6, Codes({{52, 52}, {55, 55}, {73, 73}})},
        {7, Codes({{51, 51},
                   {54, 54},
                   {79, 80},
                   {88, 89},
                   {97, 98},
                   {106, 107},
                   {115, 116},
                   {124, 125},
                   {133, 134},
                   {142, 143},
                   {151, 152},
                   {178, 179},
                   {187, 188}})},
        {8, Codes({{81, 81},
                   {90, 90},
                   {99, 99},
                   {108, 108},
                   {117, 117},
                   {126, 126},
                   {135, 135},
                   {144, 144},
                   {153, 153},
                   {180, 180},
                   {189, 189}})},
        {9, Codes({{28, 33}})},
        {10, Codes({{75, 75},
                    {84, 84},
                    {93, 93},
                    {102, 102},
                    {111, 111},
                    {120, 120},
                    {129, 129},
                    {138, 138},
                    {147, 147},
                    {174, 174},
                    {183, 183}})},
        {12, Codes({{78, 78},
                    {87, 87},
                    {96, 96},
                    {105, 105},
                    {114, 114},
                    {123, 123},
                    {132, 132},
                    {141, 141},
                    {150, 150},
                    {177, 177},
                    {186, 186}})},
        {13, Codes({{215, 216}, {222, 225}})},
        {14, Codes({{203, 204}, {210, 213}})},
        {15, Codes({{191, 192}, {198, 201}})},
        {16, Codes({{34, 39},
                    {77, 77},
                    {86, 86},
                    {95, 95},
                    {104, 104},
                    {113, 113},
                    {122, 122},
                    {131, 131},
                    {140, 140},
                    {149, 149},
                    {176, 176},
                    {185, 185}})},
    };
    // The range runs past both ends of the table, whose highest code is 225, so -2 to 0 and 226 to
    // 230 check that unlisted numbers give 0.
    for (int code = -2; code <= 230; ++code) {
        int expected = 0;
        // There is no early exit, and the map is walked in ascending order, so a code put in two
        // rows by mistake would be expected to have the higher category. Keep the rows disjoint
        // when adding codes.
        for (const auto& [category, codes] : table)
            if (codes.count(code))
                expected = category;
        EXPECT_EQ(GetTestTypeCategory(code), expected) << "code " << code;
    }
}

TEST(TestTypeTablesTest, RateAndMappingOfEveryCodeFollowTheTables) {
    // There is no row for 0, because a code without a row is expected to give 0. The rate alone
    // therefore does not tell an OC-3 code such as 29 from an Ethernet code such as 61.
    const std::map<int, std::set<int>> rates = {
        {1, Codes({{12, 15}, {30, 30}, {36, 36}, {194, 194}, {206, 206}, {218, 218}})},
        {2, Codes({{16, 19}, {31, 31}, {37, 37}, {195, 195}, {207, 207}, {219, 219}})},
        {3, Codes({{20, 23}, {32, 32}, {38, 38}, {196, 196}, {208, 208}, {220, 220}})},
        {5, Codes({{83, 100}, {198, 198}, {210, 210}, {222, 222}})},
        {6, Codes({{101, 118}, {199, 199}, {211, 211}, {223, 223}})},
        {7, Codes({{119, 136}, {200, 200}, {212, 212}, {224, 224}})},
        {8, Codes({{137, 154}, {201, 201}, {213, 213}, {225, 225}})},
    };
    // For rates 1 to 3 the mapping equals the rate, so those rows are copied from the table above,
    // which has to be declared first. From rate 5 on, the two differ: 83 to 100 share rate 5 but
    // split into mapping 5 up to 91 and mapping 6 from 92.
    const std::map<int, std::set<int>> mappings = {
        {1, rates.at(1)},
        {2, rates.at(2)},
        {3, rates.at(3)},
        {5, Codes({{83, 91}, {101, 109}, {119, 127}, {137, 145}, {173, 181}})},
        {6, Codes({{92, 100},
                   {110, 118},
                   {128, 136},
                   {146, 154},
                   {182, 190},
                   {192, 192},
                   {198, 202},
                   {204, 204},
                   {210, 214},
                   {216, 216},
                   {222, 226}})},
    };
    // Rate and mapping are looked up separately because a code can have one without the other: 192
    // and 202 have mapping 6 but rate 0.
    for (int code = -2; code <= 230; ++code) {
        int rate = 0;
        int mapping = 0;
        for (const auto& [value, codes] : rates)
            if (codes.count(code))
                rate = value;
        for (const auto& [value, codes] : mappings)
            if (codes.count(code))
                mapping = value;
        EXPECT_EQ(GetTestTypeRate(code), rate) << "code " << code;
        EXPECT_EQ(GetTestTypeMapping(code), mapping) << "code " << code;
    }
}

TEST(TestTypeTablesTest, SpotValuesOfTheEdgeCases) {
    // Code 226 lies just past the last categorised code, 225, yet still has a mapping, so the two
    // lookups end at different codes.
    EXPECT_EQ(GetTestTypeCategory(226), 0);
    EXPECT_EQ(GetTestTypeMapping(226), 6);
    for (int code : {7, 8, 9, 10, 29, 35}) // OC-3
        EXPECT_EQ(GetTestTypeRate(code), 0) << code;
    for (int code : {1, 2, 3, 4, 11, 50, 61, 70, 73, 74, 191}) // PDH, STS-1, Ethernet, E4
        EXPECT_EQ(GetTestTypeRate(code), 0) << code;
}

TEST(TestTypeTablesTest, ValidCodesAreThoseTheTableLists) {
    // These are gaps in the numbering, with 0 and everything tried above 226 included.
    const std::set<int> invalid =
        Codes({{24, 27}, {40, 49}, {57, 60}, {66, 69}, {155, 172}, {0, 0}, {227, 300}});
    // These codes have a meaning elsewhere but are still reported as not valid. Code 33, for
    // example, is refused here while ApplyTestTypePlan returns a plan for it, so the two functions
    // must not be treated as the same check.
    const std::set<int> noChooser = Codes({{33, 33},
                                           {39, 39},
                                           {193, 197},
                                           {202, 202},
                                           {205, 209},
                                           {214, 214},
                                           {217, 221},
                                           {226, 226}});
    for (int code = 0; code <= 300; ++code)
        EXPECT_EQ(IsValidTestType(code), !invalid.count(code) && !noChooser.count(code)) << code;
}

// One row of the payload test: three choices going in, two results expected. The rows are filled
// by position, so reordering the fields would silently change what the numbers mean.
struct PayloadCase {
    int code;
    int lowRatePayload;
    int ds3e3Analyzer;
    int highRate;
    int kind;
    bool clearHighRate;
};

TEST(TestTypeTablesTest, PayloadKindFollowsTheChoices) {
    // The rows come in contrasting sets. Code 98 with low-rate payload 3 gives kind 1 and asks for
    // the high-rate choice to be cleared; with payload 1 it gives kind 0 and leaves that choice
    // alone, although it is set in both rows. Code 100 takes its kind, 3, from the high-rate
    // choice itself, so nothing is cleared.
    const PayloadCase cases[] = {
        {1, 2, 0, 0, 1, false},
        {1, 1, 0, 0, 0, false},
        {73, 3, 0, 0, 1, false},
        {2, 0, 3, 0, 2, false},
        {71, 0, 1, 0, 0, false},
        {98, 3, 0, 1, 1, true},
        {98, 1, 0, 1, 0, false},
        {83, 0, 2, 1, 2, true},
        {7, 0, 2, 0, 2, false},
        {100, 0, 0, 1, 3, false},
        {11, 0, 0, 0, 0, false},
        // STM-0e and STM-1e DS3 codes carry no ATM kind whatever the analyzer choice.
        {74, 0, 2, 0, 0, false},
        {173, 0, 2, 0, 0, false},
        {182, 0, 3, 1, 0, false},
        {191, 3, 3, 1, 0, false},
    };
    for (const PayloadCase& c : cases) {
        // A new object for each row keeps the choices of one case from reaching the next.
        DiagramChoices choices;
        choices.lowRatePayload = c.lowRatePayload;
        choices.ds3e3Analyzer = c.ds3e3Analyzer;
        choices.highRateAnalyzer = c.highRate;
        const PayloadKindResult r = ComputePayloadKind(c.code, choices);
        EXPECT_EQ(r.kind, c.kind) << "code " << c.code;
        EXPECT_EQ(r.clearHighRateAtm, c.clearHighRate) << "code " << c.code;
    }
}

TEST(TestTypeTablesTest, ColumnTableDefaultsAndBounds) {
    ColumnTestTypes table;
    table.SetDefaults();
    // The arguments are column, then index within the column. Other tests rely on these defaults:
    // index 1 of column 0 is the code 70 that IsChoiceAllowed later finds through ds1e1.
    EXPECT_EQ(table.GetColumnTestType(0, 0), 1);
    EXPECT_EQ(table.GetColumnTestType(0, 1), 70);
    EXPECT_EQ(table.GetColumnTestType(1, 0), 2);
    EXPECT_EQ(table.GetColumnTestType(1, 1), 71);
    // Entries of 0 mark positions without a code. Index 5 holds 191, the starting point of the E4
    // tributary test.
    const int electrical[] = {0, 0, 11, 82, 190, 191};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(table.GetColumnTestType(2, i), electrical[i]) << i;
    // The index is the optical rate choice, with 0 at positions 4 and 9. Index 5 gives 100, which
    // is the code checked when opticalRate is 5.
    const int optical[] = {10, 15, 19, 23, 0, 100, 118, 136, 154, 0};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(table.GetColumnTestType(3, i), optical[i]) << i;
    for (int column : {4, 5})
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(table.GetColumnTestType(column, i), 63);
    // Outside the table: 0 and nothing stored.
    EXPECT_EQ(table.GetColumnTestType(6, 0), 0);
    EXPECT_EQ(table.GetColumnTestType(-1, 0), 0);
    EXPECT_EQ(table.GetColumnTestType(0, 10), 0);
    EXPECT_EQ(table.GetColumnTestType(0, -1), 0);
    EXPECT_FALSE(table.Set(6, 0, 5, 0));
    EXPECT_FALSE(table.Set(0, 10, 5, 0));
    // Set takes column, index, code and payload kind. Code and kind are stored together but read
    // back by separate getters, so both are checked.
    EXPECT_TRUE(table.Set(3, 5, 98, 1));
    EXPECT_EQ(table.GetColumnTestType(3, 5), 98);
    EXPECT_EQ(table.GetColumnPayloadKind(3, 5), 1);
}

TEST(TestTypeTablesTest, DefaultChoicesByNaming) {
    // True selects the SDH naming and false the SONET naming. The choices are indexes into the
    // columns, so ds1e1 = 1 leads to code 70 in the default table and 0 leads to code 1.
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

TEST(TestTypeTablesTest, E4TributaryKindFromTheCurrentColumn) {
    ColumnTestTypes table;
    table.SetDefaults();
    DiagramChoices c;
    c.electrical = 5;
    // The function takes this variable as a cache: a kind other than 0 is written into it and
    // returned again on later calls. It has to go back to 0 before a changed code can have an
    // effect.
    int stored = 0;
    EXPECT_EQ(GetE4TributaryKind(stored, kColumnElectrical, table, c), 0); // 191
    // The 0 found for 191 did not settle the cache, so the new code is looked up. Code 203 is in
    // category 14, and that is the kind returned.
    table.Set(kColumnElectrical, 5, 203, 0);
    EXPECT_EQ(GetE4TributaryKind(stored, kColumnElectrical, table, c), 14);
    EXPECT_EQ(stored, 14);
    table.Set(kColumnElectrical, 5, 215, 0);
    EXPECT_EQ(GetE4TributaryKind(stored, kColumnElectrical, table, c), 14); // kept until cleared
    stored = 0;
    EXPECT_EQ(GetE4TributaryKind(stored, kColumnElectrical, table, c), 13);
    stored = 0;
    // For the optical column the index comes from opticalRate, not from electrical. Index 6 now
    // holds 211, again a category 14 code.
    c.opticalRate = 6;
    table.Set(kColumnOptical, 6, 211, 0);
    EXPECT_EQ(GetE4TributaryKind(stored, kColumnOptical, table, c), 14);
    stored = 0;
    EXPECT_EQ(GetE4TributaryKind(stored, kColumnDs3E3, table, c), 0);
}

// Starts each test with the default column table, empty slots and no staged multiplex data. Tests
// then change only what they are about, so a refusal can be traced to the last change.
class IsChoiceAllowedTest : public ::testing::Test {
protected:
    ChoiceContext context;
    ColumnTestTypes table;
    StagedBlocks blocks;
    void SetUp() override {
        table.SetDefaults();
        // The context holds a pointer to the fixture's blocks, so a block staged later in a test
        // is seen by the next query without setting the context again.
        context.view.staged = &blocks;
    }
    // Stages an AU-4 multiplex record with only its payload byte, number 8, filled in. The block
    // number grows by two per rate: rate 5 goes to block 5, rate 6 to block 7 and rate 8 to block
    // 11. A second call for the same rate replaces the payload seen by later queries.
    void SetAu4Payload(int rate, std::uint8_t payload) {
        std::vector<std::uint8_t> record(167, 0);
        record[8] = payload;
        blocks.SetWizardConfigBlock(StagedBlocks::kSonetSdhMux, record.data(), record.size(),
                                    5 + 2 * (rate - 5));
    }
};

TEST_F(IsChoiceAllowedTest, OverheadPathOfStm1FollowsLevelAndCategory) {
    EXPECT_FALSE(IsCodeAllowed(100, context, 11, -1).allowed);
    // Marking every slot as in use and down changes nothing for code 100: level 11 is still
    // refused and level 10 is accepted. The level decides here, not the slots.
    context.view.slots.inUse.fill(true);
    context.view.slots.down.fill(true);
    EXPECT_FALSE(IsCodeAllowed(100, context, 11, -1).allowed);
    EXPECT_TRUE(IsCodeAllowed(100, context, 10, -1).allowed);
    // The last argument is a category hint. Code 100 is in category 4, so 4 passes, 3 is refused,
    // and -1 leaves the category out of the decision.
    EXPECT_TRUE(IsCodeAllowed(100, context, 10, 4).allowed);
    EXPECT_FALSE(IsCodeAllowed(100, context, 10, 3).allowed);
}

TEST_F(IsChoiceAllowedTest, CategoryHintSetsTheCodesCategory) {
    // Code 8 needs slots 9 and 11 free, slot 0 up and the OC-3 multiplex at STS-1 channels.
    const ChoiceAnswer withZero = IsCodeAllowed(8, context, -1, 0);
    EXPECT_TRUE(withZero.allowed);
    // A hint of 0 asks for the category, and the answer carries 3, the one the table gives for
    // code 8. With -1 nothing is asked, and newCategory stays -1.
    EXPECT_EQ(withZero.newCategory, 3);
    const ChoiceAnswer none = IsCodeAllowed(8, context, -1, -1);
    EXPECT_TRUE(none.allowed);
    EXPECT_EQ(none.newCategory, -1);
    EXPECT_FALSE(IsCodeAllowed(8, context, -1, 2).allowed);
    // Code 13 (OC-12) takes no hint: the category is ignored.
    EXPECT_TRUE(IsCodeAllowed(13, context, -1, 2).allowed);
    context.view.slots.inUse[kSlotTributary] = true;
    EXPECT_FALSE(IsCodeAllowed(8, context, -1, 0).allowed);
}

TEST_F(IsChoiceAllowedTest, LevelComesFromTheStagedMultiplexBlock) {
    std::vector<std::uint8_t> oc12(19, 0);
    // Byte 5 of this block holds the level used when the caller passes -1. With 1 staged, code 12
    // is refused; an explicit level of 0 overrides the block and is accepted.
    oc12[5] = 1; // STS-3c
    blocks.SetWizardConfigBlock(StagedBlocks::kSonetSdhMux, oc12.data(), oc12.size(), 1);
    EXPECT_FALSE(IsCodeAllowed(12, context, -1, -1).allowed);
    EXPECT_TRUE(IsCodeAllowed(12, context, 0, -1).allowed);
    EXPECT_TRUE(IsCodeAllowed(7, context, -1, -1).allowed); // OC-3 block still 0

    SetAu4Payload(5, 1); // TUG-3 structure
    EXPECT_TRUE(IsCodeAllowed(92, context, -1, -1).allowed);
    EXPECT_TRUE(IsCodeAllowed(92, context, 10, -1).allowed);
    SetAu4Payload(5, 2); // E4
    EXPECT_FALSE(IsCodeAllowed(92, context, -1, -1).allowed);
    // The payload that rules out 92 is the one 198 needs. Here newCategory is filled in although
    // the hint is -1, unlike the answer for code 8.
    const ChoiceAnswer e4 = IsCodeAllowed(198, context, -1, -1);
    EXPECT_TRUE(e4.allowed);
    EXPECT_EQ(e4.newCategory, 15);
    // The STM-1e codes read the STM-1 block.
    EXPECT_TRUE(IsCodeAllowed(192, context, 7, 15).allowed);
    EXPECT_FALSE(IsCodeAllowed(182, context, -1, -1).allowed);
    // 202 takes the level argument as it is.
    EXPECT_FALSE(IsCodeAllowed(202, context, -1, -1).allowed);
    EXPECT_TRUE(IsCodeAllowed(202, context, 2, -1).allowed);
}

TEST_F(IsChoiceAllowedTest, ConnectorSharedWithTheElectricalInterface) {
    // The shared connector alone blocks nothing. Code 2 is refused only once the electrical slot
    // is down as well, and code 71 depends on the E3 connector setting instead.
    context.ds3ElectricalConnector = 1;
    EXPECT_TRUE(IsCodeAllowed(2, context, -1, -1).allowed);
    context.view.slots.down[kSlotElectrical] = true;
    EXPECT_FALSE(IsCodeAllowed(2, context, -1, -1).allowed);
    EXPECT_FALSE(IsCodeAllowed(73, context, -1, -1).allowed);
    EXPECT_TRUE(IsCodeAllowed(71, context, -1, -1).allowed);
    context.e3ElectricalConnector = 1;
    EXPECT_FALSE(IsCodeAllowed(71, context, -1, -1).allowed);
}

TEST_F(IsChoiceAllowedTest, SignalMeasurementNeedsNoTestAndAReceiver) {
    EXPECT_FALSE(IsCodeAllowed(50, context, -1, -1).allowed);
    context.stagedDs1Byte6 = 1;
    EXPECT_TRUE(IsCodeAllowed(50, context, -1, -1).allowed);
    EXPECT_TRUE(IsCodeAllowed(52, context, -1, -1).allowed);
    context.frequencyOffsetFlag = 1;
    EXPECT_FALSE(IsCodeAllowed(52, context, -1, -1).allowed);
    // The flag is put back so that the refusal below can only come from the test in use.
    context.frequencyOffsetFlag = 0;
    context.view.testsInUse = 1;
    EXPECT_FALSE(IsCodeAllowed(50, context, -1, -1).allowed);
}

TEST_F(IsChoiceAllowedTest, EthernetCodesFollowPortsAndMode) {
    context.portSpeedSupported = {true, true};
    EXPECT_TRUE(IsCodeAllowed(61, context, -1, -1).allowed);
    EXPECT_FALSE(IsCodeAllowed(63, context, -1, -1).allowed);
    context.view.slots.down[kSlotPort2] = true;
    EXPECT_FALSE(IsCodeAllowed(61, context, -1, -1).allowed);
    EXPECT_TRUE(IsCodeAllowed(64, context, -1, -1).allowed);
    // Port 2 is released before the mode changes, so the next two answers depend on the mode
    // alone: mode 2 allows 63 and refuses 64, the reverse of the answers before.
    context.view.slots.down[kSlotPort2] = false;
    context.ethernetMode = 2;
    EXPECT_TRUE(IsCodeAllowed(63, context, -1, -1).allowed);
    EXPECT_FALSE(IsCodeAllowed(64, context, -1, -1).allowed);
    // Code 63 uses both ports, as its plan with ethernetPorts = 3 shows, so losing the speed on
    // the second port is enough to refuse it.
    context.portSpeedSupported[1] = false;
    EXPECT_FALSE(IsCodeAllowed(63, context, -1, -1).allowed);
}

TEST_F(IsChoiceAllowedTest, RefusedAndUnlistedCodes) {
    // Apart from -1, these come from the two sets that IsValidTestType rejects. That does not hold
    // for each member of those sets: 202 is not valid there, yet it is allowed at level 2.
    for (int code : {0, 24, 33, 39, 57, 66, 155, 193, 197, 205, 209, 217, 221, 227, -1})
        EXPECT_FALSE(IsCodeAllowed(code, context, -1, -1).allowed) << code;
}

TEST_F(IsChoiceAllowedTest, ColumnAndIndexOutsideTheTableAreRefused) {
    EXPECT_FALSE(IsChoiceAllowed(table, context, 4, 0, -1, -1).allowed);
    EXPECT_FALSE(IsChoiceAllowed(table, context, -1, 0, -1, -1).allowed);
    EXPECT_FALSE(IsChoiceAllowed(table, context, 0, 10, -1, -1).allowed);
    // An index of -1 means the current choice of the column, so -2 is the first negative index
    // that is simply out of range.
    EXPECT_FALSE(IsChoiceAllowed(table, context, 0, -2, -1, -1).allowed);
    context.choices.ds1e1 = 7; // a current choice outside the column
    EXPECT_FALSE(IsChoiceAllowed(table, context, 0, -1, -1, -1).allowed);
    context.choices.ds1e1 = 1;
    EXPECT_TRUE(IsChoiceAllowed(table, context, 0, -1, -1, -1).allowed); // 70: slot 11 free
    context.choices.opticalRate = 5;
    EXPECT_TRUE(IsChoiceAllowed(table, context, 3, -1, 10, -1).allowed); // 100
}

TEST(PortSpeedTest, SpeedNeedsItsBitInEitherMode) {
    // Each speed has one bit in the low byte and the same bit eight places higher, and either is
    // enough: 0x001 or 0x100 for 10. The mask 0x303 covers 10 and 100 in both modes but has no bit
    // for 1000. A speed that is not listed, such as 50, is refused whatever the mask.
    EXPECT_TRUE(IsPortSpeedSupported(10, 0x001));
    EXPECT_TRUE(IsPortSpeedSupported(10, 0x100));
    EXPECT_TRUE(IsPortSpeedSupported(100, 0x200));
    EXPECT_FALSE(IsPortSpeedSupported(100, 0x101));
    EXPECT_TRUE(IsPortSpeedSupported(1000, 0x400));
    EXPECT_TRUE(IsPortSpeedSupported(10000, 0x008));
    EXPECT_FALSE(IsPortSpeedSupported(1000, 0x303));
    EXPECT_FALSE(IsPortSpeedSupported(50, 0xFFF));
}

TEST(ApplyTestTypePlanTest, InvalidCodesHaveNoPlan) {
    // An empty optional, not a plan full of defaults, marks a code that cannot be shown.
    for (int code : {0, 24, 27, 40, 49, 57, 60, 66, 69, 155, 172, 227, -3})
        EXPECT_FALSE(ApplyTestTypePlan(code, 0).has_value()) << code;
}

TEST(ApplyTestTypePlanTest, RowsOfTheTable) {
    // 33: E1 in VT2 on OC-3 (rate 0), tributary chooser.
    auto p = ApplyTestTypePlan(33, 0);
    // The assertion has to stop the test here, since reading through an empty optional is
    // undefined behaviour. It is repeated after each new plan because p is reused.
    ASSERT_TRUE(p);
    EXPECT_EQ(p->opticalRate, 0);
    EXPECT_EQ(p->lowRatePayload, 1);
    EXPECT_EQ(p->tributary, 3);
    EXPECT_EQ(p->continuation, Continuation::Tributary);

    // The second argument is the payload kind. Kind 1 selects low-rate payload 3 and continues
    // with the generator, which matches ComputePayloadKind giving kind 1 for payload 3.
    p = ApplyTestTypePlan(70, 1);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ds1e1, 1);
    EXPECT_EQ(p->lowRatePayload, 3);
    EXPECT_EQ(p->continuation, Continuation::LowRateGenerator);

    // The plan agrees with the lookup tables: code 98 has rate 5 and mapping 6, which return as
    // opticalRate and stsMux.
    p = ApplyTestTypePlan(98, 0); // STM-1 AU-4 + 6: E1 in VC-12
    ASSERT_TRUE(p);
    EXPECT_EQ(p->opticalRate, 5);
    EXPECT_EQ(p->stsMux, 6);
    EXPECT_EQ(p->lowRatePayload, 1);
    EXPECT_EQ(p->tributary, 1);
    EXPECT_EQ(p->e4Marker, -1);
    EXPECT_EQ(p->continuation, Continuation::Tributary);

    p = ApplyTestTypePlan(145, 3); // STM-64 AU-3 path with ATM
    ASSERT_TRUE(p);
    EXPECT_EQ(p->highRateAnalyzer, 1);
    EXPECT_EQ(p->opticalRate, 8);
    EXPECT_EQ(p->stsMux, 5);
    EXPECT_EQ(p->continuation, Continuation::OverheadProcessor);

    p = ApplyTestTypePlan(180, 0); // STM-1e leaves the rate
    ASSERT_TRUE(p);
    // A value of -1 means that the plan leaves the current choice as it is, whereas 0 is a real
    // choice, as lowRatePayload shows below.
    EXPECT_EQ(p->opticalRate, -1);
    EXPECT_EQ(p->stsMux, 5);
    EXPECT_EQ(p->tributary, 2);
    EXPECT_EQ(p->lowRatePayload, 0);

    p = ApplyTestTypePlan(211, 0);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ds3e3Analyzer, 1);
    EXPECT_EQ(p->opticalRate, 6);
    EXPECT_EQ(p->e4Marker, 0);
    EXPECT_EQ(p->stsMux, 6);
    EXPECT_EQ(p->continuation, Continuation::Ds3E3Analyzer);

    p = ApplyTestTypePlan(196, 0);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->opticalRate, 3);
    EXPECT_EQ(p->stsMux, 3);
    EXPECT_EQ(p->continuation, Continuation::E4Analyzer);
    EXPECT_EQ(ApplyTestTypePlan(197, 0)->stsMux, 0);

    // The neighbouring codes 64 and 65 differ in their end slot, 17 against 14, while 63 takes
    // both ports, written as 3.
    p = ApplyTestTypePlan(64, 0);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ethernetPorts, 1);
    EXPECT_EQ(p->ethernetAnalyzerKind, 2);
    EXPECT_EQ(p->ethernetEndSlot, 17);
    EXPECT_EQ(ApplyTestTypePlan(65, 0)->ethernetEndSlot, 14);
    EXPECT_EQ(ApplyTestTypePlan(63, 0)->ethernetPorts, 3);

    p = ApplyTestTypePlan(54, 0);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ds3e3, 1);
    EXPECT_EQ(p->continuation, Continuation::SignalMeasurement);
}

} // namespace test_types_test
