/*
 * Classifies numeric test type codes by lists of ranges and decides whether a code may be chosen
 * in the current setup. Category, mapping, rate, validity and payload kind are stateless lookups
 * that end in 0, false or an empty result when no list holds the code. ColumnTestTypes keeps a
 * code and a payload kind for each column and choice index. IsChoiceAllowed turns a column and
 * index into a code through that table and hands it to IsCodeAllowed, which weighs the caller's
 * hints, the staged multiplex blocks and the slot states.
 */
#include "src/setup/TestTypes.h"

#include "src/core/Trace.h"
#include "src/setup/StagedBlocks.h"
#include "src/setup/TestPaths.h"

#include <initializer_list>

namespace diagram {

namespace test_types {

// Both ends are included, so a single code is written as {5, 5}.
struct Range {
    int first;
    int last;
};

bool In(int code, std::initializer_list<Range> ranges) {
    for (const Range& r : ranges)
        if (code >= r.first && code <= r.last)
            return true;
    return false;
}

// An initializer_list only refers to its backing array and does not own it. The braces of the
// namespace-scope kCategories table extend that array's life to the table's own; a row filled in
// later by assignment would not get this. Codes such as 74, 83 and 92 stand in no row and so take
// category 0.
struct CategoryRow {
    TestTypeCategory category;
    std::initializer_list<Range> codes;
};

// Category 0 is every code not listed (226 among them).
const CategoryRow kCategories[] = {
    {1, {{70, 71}}},
    {2,
     {{5, 5},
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
      {184, 184}}},
    {3, {{6, 6}, {8, 8}, {13, 13}, {17, 17}, {21, 21}}},
    {4,
     {{3, 3},
      {10, 11},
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
      {190, 190}}},
    {5, {{50, 50}, {53, 53}, {72, 72}}},
    {6, {{52, 52}, {55, 55}, {73, 73}}},
    {7,
     {{51, 51},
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
      {187, 188}}},
    {8,
     {{81, 81},
      {90, 90},
      {99, 99},
      {108, 108},
      {117, 117},
      {126, 126},
      {135, 135},
      {144, 144},
      {153, 153},
      {180, 180},
      {189, 189}}},
    {9, {{28, 33}}},
    {10,
     {{75, 75},
      {84, 84},
      {93, 93},
      {102, 102},
      {111, 111},
      {120, 120},
      {129, 129},
      {138, 138},
      {147, 147},
      {174, 174},
      {183, 183}}},
    {12,
     {{78, 78},
      {87, 87},
      {96, 96},
      {105, 105},
      {114, 114},
      {123, 123},
      {132, 132},
      {141, 141},
      {150, 150},
      {177, 177},
      {186, 186}}},
    {13, {{215, 216}, {222, 225}}},
    {14, {{203, 204}, {210, 213}}},
    {15, {{191, 192}, {198, 201}}},
    {16,
     {{34, 39},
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
      {185, 185}}},
};

// One list for each STS level. Code 17 lies in {16, 19} of kSts48, so SonetLevel gives 2. The
// three lists share no code, so the order in which SonetLevel asks them does not matter.
constexpr Range kSts12[] = {{12, 15}, {30, 30}, {36, 36}, {194, 194}, {206, 206}, {218, 218}};
constexpr Range kSts48[] = {{16, 19}, {31, 31}, {37, 37}, {195, 195}, {207, 207}, {219, 219}};
constexpr Range kSts192[] = {{20, 23}, {32, 32}, {38, 38}, {196, 196}, {208, 208}, {220, 220}};

// N is deduced from the array, so the loop follows a list when ranges are added to it.
template <std::size_t N> bool InList(int code, const Range (&ranges)[N]) {
    for (const Range& r : ranges)
        if (code >= r.first && code <= r.last)
            return true;
    return false;
}

// The result 0 doubles as "none of these", which lets GetTestTypeMapping and GetTestTypeRate test
// it in an if and go on to the SDH ranges.
int SonetLevel(int code) {
    if (InList(code, kSts12))
        return 1;
    if (InList(code, kSts48))
        return 2;
    if (InList(code, kSts192))
        return 3;
    return 0;
}

// Two values of the choice count as ATM here, and likewise in Ds3Atm; the callers do not tell 2
// from 3.
bool LowAtm(const DiagramChoices& c) {
    return c.lowRatePayload == 2 || c.lowRatePayload == 3;
}
bool Ds3Atm(const DiagramChoices& c) {
    return c.ds3e3Analyzer == 2 || c.ds3e3Analyzer == 3;
}

// The rate whose AU-4 block replaces the level: the code's rate, STM-1 for the STM-1e codes.
int Au4BlockRate(int code) {
    // GetTestTypeRate gives 0 for 182-192, 204 and 216, so without this case their staged block
    // would be looked up under rate 0. Code 204 gives 5 here, while 211 passes through and gives
    // 6.
    if (In(code, {{182, 192}, {204, 204}, {216, 216}}))
        return 5;
    return GetTestTypeRate(code);
}

// Holds a reference to the context, so it must not outlive the call that builds it. Free and Up
// are separate questions, and a code may need one without the other: code 6 asks slot 9 only to be
// free and slot 0 only to be up.
struct Conditions {
    const ChoiceContext& ctx;
    bool Free(int slot) const { return !ctx.view.slots.InUse(slot); }
    bool Up(int slot) const { return !ctx.view.slots.Down(slot); }
    // Refuses only when the connector byte is 1 and the electrical slot is down; with another byte
    // value the slot is not looked at.
    bool Ds3Connector() const { return !(ctx.ds3ElectricalConnector == 1 && !Up(kSlotElectrical)); }
    bool E3Connector() const { return !(ctx.e3ElectricalConnector == 1 && !Up(kSlotElectrical)); }
};

// The category hint: with a hint other than -1, a true answer stands only for hint 0, and then the
// code's category becomes the page's.
ChoiceAnswer WithHint(bool allowed, int code, int category) {
    if (category == -1)
        return {allowed, -1};
    // Code 97 with hint 0 gives {true, 7}, since 97 lies in the {97, 98} range of category 7. The
    // same code with hint 7 gives {false, -1}.
    if (allowed && category == 0)
        return {true, GetTestTypeCategory(code)};
    return {false, -1};
}

// A refused code carries -1, so it cannot change the page's category.
ChoiceAnswer Setting(bool allowed, int newCategory) {
    return {allowed, allowed ? newCategory : -1};
}

bool CategoryIn(int category, std::initializer_list<int> values) {
    for (int v : values)
        if (category == v)
            return true;
    return false;
}

} // namespace test_types

// Scans the rows from the top and stops at the first hit. The rows share no code, so their order
// is free; a code put into two rows would take the category of the upper one.
TestTypeCategory GetTestTypeCategory(TestTypeCode code) {
    for (const test_types::CategoryRow& row : test_types::kCategories)
        if (test_types::In(code, row.codes))
            return row.category;
    return 0;
}

// Within 83-154 the mapping changes every nine codes: 83-91 give 5, 92-100 give 6, 101-109 give 5
// again. Codes 202, 214 and 226 give 6 here although GetTestTypeRate gives 0 for them.
int GetTestTypeMapping(TestTypeCode code) {
    using test_types::In;
    if (const int level = test_types::SonetLevel(code))
        return level;
    if (In(code, {{83, 91}, {101, 109}, {119, 127}, {137, 145}, {173, 181}}))
        return 5;
    if (In(code, {{92, 100},
                  {110, 118},
                  {128, 136},
                  {146, 154},
                  {182, 190},
                  {192, 192},
                  {198, 202},
                  {204, 204},
                  {210, 214},
                  {216, 216},
                  {222, 226}}))
        return 6;
    return 0;
}

// Each SDH rate spans 18 codes in 83-154, nine for each mapping: 83-100 give 5 and 101-118 give 6.
// The value 4 is never returned.
int GetTestTypeRate(TestTypeCode code) {
    using test_types::In;
    if (const int level = test_types::SonetLevel(code))
        return level;
    if (In(code, {{83, 100}, {198, 198}, {210, 210}, {222, 222}}))
        return 5;
    if (In(code, {{101, 118}, {199, 199}, {211, 211}, {223, 223}}))
        return 6;
    if (In(code, {{119, 136}, {200, 200}, {212, 212}, {224, 224}}))
        return 7;
    if (In(code, {{137, 154}, {201, 201}, {213, 213}, {225, 225}}))
        return 8;
    return 0;
}

// This list stands on its own and is not derived from the other lookups: 206 has an STS level and
// 214 a mapping, yet both are refused here. A new code has to be entered in each lookup that
// should know it.
bool IsValidTestType(TestTypeCode code) {
    return test_types::In(code, {{1, 23},
                                 {28, 32},
                                 {34, 38},
                                 {50, 56},
                                 {61, 65},
                                 {70, 154},
                                 {173, 192},
                                 {198, 201},
                                 {203, 204},
                                 {210, 213},
                                 {215, 216},
                                 {222, 225}});
}

// The code's group decides which choice is looked at. clearHighRateAtm is raised only where ATM is
// chosen both below and at the path: code 85 with lowRatePayload 2 and highRateAnalyzer 1 gives
// {1, true}. With lowRatePayload 0 the same code gives {0, false}, even if highRateAnalyzer is
// still 1.
PayloadKindResult ComputePayloadKind(TestTypeCode code, const DiagramChoices& choices) {
    using test_types::In;
    const bool lowAtm = test_types::LowAtm(choices);
    const bool ds3Atm = test_types::Ds3Atm(choices);
    const bool pathAtm = choices.highRateAnalyzer == 1;
    if (In(code, {{1, 1}, {3, 3}, {70, 70}, {72, 73}}))
        return {lowAtm ? 1 : 0, false};
    if (In(code, {{2, 2}, {71, 71}}))
        return {ds3Atm ? 2 : 0, false};
    if (In(code, {{5, 6},
                  {8, 9},
                  {13, 14},
                  {17, 18},
                  {21, 22},
                  {29, 33},
                  {35, 39},
                  {85, 90},
                  {94, 99},
                  {103, 108},
                  {112, 117},
                  {121, 126},
                  {130, 135},
                  {139, 144},
                  {148, 153}}))
        return lowAtm ? PayloadKindResult{1, pathAtm} : PayloadKindResult{};
    if (In(code, {{4, 4},
                  {7, 7},
                  {12, 12},
                  {16, 16},
                  {20, 20},
                  {83, 84},
                  {92, 93},
                  {101, 102},
                  {110, 111},
                  {119, 120},
                  {128, 129},
                  {137, 138},
                  {146, 147}}))
        return ds3Atm ? PayloadKindResult{2, pathAtm} : PayloadKindResult{};
    // These codes look at the path analyzer alone: code 10 gives kind 3 when highRateAnalyzer is
    // 1, else 0.
    if (In(code, {{10, 11},
                  {15, 15},
                  {19, 19},
                  {23, 23},
                  {91, 91},
                  {100, 100},
                  {109, 109},
                  {118, 118},
                  {127, 127},
                  {136, 136},
                  {145, 145},
                  {154, 154}}))
        return {pathAtm ? 3 : 0, false};
    return {};
}

// Both tables are cleared first, so an entry not named below holds code 0, which IsCodeAllowed
// refuses.
void ColumnTestTypes::SetDefaults() {
    m_codes = {};
    m_kinds = {};
    m_codes[kColumnDs1E1][0] = 1;
    m_codes[kColumnDs1E1][1] = 70;
    m_codes[kColumnDs3E3][0] = 2;
    m_codes[kColumnDs3E3][1] = 71;
    const TestTypeCode electrical[4] = {11, 82, 190, 191};
    for (int i = 0; i < 4; ++i)
        m_codes[kColumnElectrical][2 + i] = electrical[i];
    // The position in the array is the optical choice index, and it equals the rate index of the
    // code: 118 stands at 6 and GetTestTypeRate(118) is 6. The 0 at position 4 keeps that match,
    // since no code has rate 4.
    const TestTypeCode optical[9] = {10, 15, 19, 23, 0, 100, 118, 136, 154};
    for (int i = 0; i < 9; ++i)
        m_codes[kColumnOptical][i] = optical[i];
    for (int i = 0; i < 3; ++i) {
        m_codes[kColumnPort1][i] = 63;
        m_codes[kColumnPort2][i] = 63;
    }
}

// The 0 for a bad position looks the same as an empty entry; only the trace line tells them apart.
TestTypeCode ColumnTestTypes::GetColumnTestType(int column, int index) const {
    if (column < 0 || column >= kColumns || index < 0 || index >= kEntries) {
        TraceMsg("Connection page: column test type (%d, %d) outside the table\n", column, index);
        return 0;
    }
    return m_codes[column][index];
}

PayloadKind ColumnTestTypes::GetColumnPayloadKind(int column, int index) const {
    if (column < 0 || column >= kColumns || index < 0 || index >= kEntries)
        return 0;
    return m_kinds[column][index];
}

// Code and kind are stored together after one bounds check, so an entry cannot pair a new code
// with an old kind. The code itself is not checked against IsValidTestType.
bool ColumnTestTypes::Set(int column, int index, TestTypeCode code, PayloadKind kind) {
    if (column < 0 || column >= kColumns || index < 0 || index >= kEntries) {
        TraceMsg("Connection page: column test type (%d, %d) outside the table\n", column, index);
        return false;
    }
    m_codes[column][index] = code;
    m_kinds[column][index] = kind;
    return true;
}

// Returns the choice as it is stored, without a range check; the bounds checks in ColumnTestTypes
// and IsChoiceAllowed catch a value outside 0-9.
int ColumnChoiceIndex(int column, const DiagramChoices& choices) {
    switch (column) {
    case kColumnDs1E1:
        return choices.ds1e1;
    case kColumnDs3E3:
        return choices.ds3e3;
    case kColumnElectrical:
        return choices.electrical;
    case kColumnOptical:
        return choices.opticalRate;
    case kColumnPort1:
        return choices.portKind[0];
    case kColumnPort2:
        return choices.portKind[1];
    default:
        return -1;
    }
}

ChoiceAnswer IsCodeAllowed(TestTypeCode code, const ChoiceContext& context, int level,
                           int category) {
    using test_types::In;
    using test_types::Setting;
    using test_types::WithHint;
    const test_types::Conditions c{context};
    const DiagramView& view = context.view;

    // The level some codes take from the staged multiplex block of their rate.
    const int argument = level;
    // At most one of these branches runs. A level given by the caller stands unless it is one of
    // the values the branch replaces: for code 110 a level of 1 is kept, while -1 or 10 gives way
    // to the payload staged for rate 6.
    if (level == -1 && In(code, {{7, 9}, {12, 14}, {16, 18}, {20, 22}, {29, 32}, {35, 38}}))
        level = StagedOcMuxLevel(view, GetTestTypeRate(code));
    else if ((level == -1 || level == 10) &&
             In(code, {{92, 99}, {110, 117}, {128, 135}, {146, 153}}))
        level = StagedAu4Payload(view, GetTestTypeRate(code));
    else if ((level == -1 || (level >= 6 && level != 11)) &&
             In(code, {{182, 192}, {198, 201}, {204, 204}, {210, 213}, {216, 216}, {222, 225}}))
        level = StagedAu4Payload(view, test_types::Au4BlockRate(code));
    // argument still holds the caller's hint where level was replaced above. No hint counts the
    // same as 11.
    const bool l11 = argument == 11 || argument == -1;
    const bool noTest = view.testsInUse == 0;
    // Signal measurement needs slot 16 free, a zero frequency offset flag and no test in use at
    // all; codes 50 and 53 also want a non-zero staged byte.
    const bool sigMeasure = c.Free(16) && context.frequencyOffsetFlag == 0 && noTest;
    // Codes 83-154 repeat one pattern of 18 for each STM rate: 124 gives (124 - 83) % 18 = 5, as
    // do 88 and 106. Other codes get -1 and skip the block that uses it.
    const int sdhOffset = (code >= 83 && code <= 154) ? (code - 83) % 18 : -1;

    // This switch settles the codes up to 82. Its default only leaves the switch, so 83-154 reach
    // the offset block and the rest reach the second switch, whose default refuses what is left,
    // code 0 included.
    switch (code) {
    case 1:
        return {c.Free(11) && c.Up(0)};
    case 2:
        return {c.Ds3Connector() && c.Free(12)};
    case 3:
        return {c.Ds3Connector() && c.Free(8) && c.Free(12) && c.Up(1) && c.Free(11) && c.Up(0)};
    case 4:
        return {c.Free(12) && c.Up(1)};
    case 5:
    case 34:
        return {c.Free(8) && c.Free(12) && c.Up(1) && c.Free(11) && c.Up(0)};
    case 6:
    case 28:
        return {c.Free(9) && c.Free(11) && c.Up(0)};
    case 7:
    case 12:
    case 16:
    case 20:
        return {c.Free(12) && c.Up(1) && level == 0};
    case 8:
    case 29:
        // Of this family only 8 and 29 heed the category hint; 13, 17, 21 and 30-32 below ask the
        // same slots and level but ignore it.
        return WithHint(c.Free(9) && c.Up(0) && c.Free(11) && level == 0, code, category);
    case 13:
    case 30:
    case 17:
    case 31:
    case 21:
    case 32:
        return {c.Free(9) && c.Up(0) && c.Free(11) && level == 0};
    case 9:
    case 35:
    case 14:
    case 36:
    case 18:
    case 37:
    case 22:
    case 38:
        return {c.Free(8) && c.Free(12) && c.Up(1) && c.Up(0) && c.Free(11) && level == 0};
    case 10:
    case 11:
    case 15:
    case 19:
    case 23:
        // Allowed whatever the slots, the level and the category are.
        return {true};
    case 50:
        return {sigMeasure && context.stagedDs1Byte6 != 0};
    case 53:
        return {sigMeasure && context.stagedE1Byte6 != 0};
    case 51:
    case 52:
    case 54:
    case 55:
    case 56:
        return {sigMeasure};
    case 61:
        // Mode 2 divides these codes: 63 needs it, together with both speeds and both port slots,
        // while 61, 62, 64 and 65 are refused in it. Codes 64 and 65 do not look at the slots.
        return {context.portSpeedSupported[0] && c.Up(kSlotPort2) && context.ethernetMode != 2};
    case 62:
        return {context.portSpeedSupported[1] && c.Up(kSlotPort1) && context.ethernetMode != 2};
    case 63:
        return {context.portSpeedSupported[0] && context.portSpeedSupported[1] &&
                c.Up(kSlotPort1) && c.Up(kSlotPort2) && context.ethernetMode == 2};
    case 64:
        return {context.portSpeedSupported[0] && context.ethernetMode != 2};
    case 65:
        return {context.portSpeedSupported[1] && context.ethernetMode != 2};
    case 70:
        return {c.Free(11)};
    case 71:
        return {c.E3Connector() && c.Free(12)};
    case 72:
        return {c.E3Connector() && c.Free(8) && c.Free(12) && c.Up(1) && c.Up(0) && c.Free(11)};
    case 73:
        return {c.Ds3Connector() && c.Free(8) && c.Free(12) && c.Up(1) && c.Up(0) && c.Free(11)};
    case 74:
    case 75:
        return {c.Free(7) && c.Free(12) && c.Up(1)};
    case 76:
    case 77:
    case 78:
        return {c.Free(7) && c.Free(8) && c.Free(12) && c.Up(1) && c.Free(11) && c.Up(0)};
    case 79:
    case 80:
    case 81:
        return {c.Free(7) && c.Free(9) && c.Free(11) && c.Up(0)};
    case 82:
        return {c.Free(7) && c.Free(13)};
    default:
        break;
    }

    if (sdhOffset >= 0) {
        // The first nine offsets are AU-3 and the other nine AU-4. Code 97 has offset 14, so it is
        // AU-4 at position 5 and needs level 1; code 88 has offset 5, the same position under
        // AU-3, and needs the hint 11 or none.
        const bool au3 = sdhOffset < 9;
        const int position = sdhOffset % 9;
        // Only the STM-1 codes answer a category hint: 97 with hint 0 can return category 7,
        // whereas 115 at the same position ignores the hint and leaves newCategory at -1.
        const bool stm1 = code < 101;
        const bool levelOk = au3 ? l11 : level == 1;
        switch (position) {
        case 0:
        case 1:
            return {c.Free(12) && c.Up(1) && levelOk};
        case 2:
        case 3:
        case 4:
            return {c.Free(8) && c.Free(12) && c.Up(1) && c.Up(0) && c.Free(11) && levelOk};
        case 5:
        case 6:
        case 7: {
            const bool allowed = c.Free(9) && c.Up(0) && c.Free(11) && levelOk;
            return stm1 ? WithHint(allowed, code, category) : ChoiceAnswer{allowed};
        }
        default:
            // At the last position no slot is asked. Code 91 needs only the level hint 11 or none,
            // while 100 needs a hint other than 11 and category 4, 5 or none.
            if (au3)
                return {l11};
            return {argument != 11 && test_types::CategoryIn(category, {-1, 4, 5})};
        }
    }

    switch (code) {
    case 173:
    case 174:
        return {c.Free(7) && c.Free(12) && c.Up(1) && l11};
    case 175:
    case 176:
    case 177:
        return {c.Free(7) && c.Free(8) && c.Free(12) && c.Up(1) && c.Free(11) && c.Up(0) && l11};
    case 178:
    case 179:
    case 180:
        return WithHint(c.Free(7) && c.Free(9) && c.Free(11) && c.Up(0) && l11, code, category);
    case 181:
        return {c.Free(7) && l11};
    case 182:
    case 183:
        return {c.Free(7) && c.Free(12) && c.Up(1) && level == 1};
    case 184:
    case 185:
    case 186:
        return {c.Free(7) && c.Free(8) && c.Free(12) && c.Up(1) && c.Free(11) && c.Up(0) &&
                level == 1};
    case 187:
    case 188:
    case 189:
        return WithHint(c.Free(7) && c.Free(9) && c.Free(11) && c.Up(0) && level == 1, code,
                        category);
    case 190:
        // Both levels are tested, because the staged payload may have taken the place of the
        // caller's hint in level.
        return {argument != 11 && level != 11 && test_types::CategoryIn(category, {-1, 4, 5}) &&
                c.Free(7)};
    case 191:
        return {category != 17 && c.Free(19) && (category != 6 || c.Free(16))};
    case 192:
        return Setting(test_types::CategoryIn(category, {15, -1}) && c.Free(19) && level == 2 &&
                           c.Free(7),
                       15);
    case 198:
    case 199:
    case 200:
    case 201:
        return Setting(test_types::CategoryIn(category, {15, -1}) && c.Free(19) && level == 2, 15);
    case 202:
        // Code 202 is not among those whose level is read from a staged block, so the caller has
        // to pass 2 itself; a level of -1 is refused.
        return Setting(test_types::CategoryIn(category, {15, -1}) && c.Free(19) && argument == 2,
                       15);
    case 203:
        return Setting(test_types::CategoryIn(category, {14, 17, -1}) && c.Free(12) && c.Free(10) &&
                           c.Up(1) && c.Free(8),
                       17);
    case 204:
    case 210:
    case 211:
    case 212:
    case 213:
    case 214:
        // With no hint, 204 and 210-213 are compared by their staged payload. Code 214 has no
        // staged level and passes only when the caller gives 2, as does 226 below.
        return Setting(test_types::CategoryIn(category, {14, 17, -1}) && c.Free(12) && c.Free(10) &&
                           c.Up(1) && c.Free(8) && level == 2,
                       17);
    case 215:
        return Setting(c.Free(11) && c.Free(10) && c.Free(12) && c.Up(1) && c.Free(8), 17);
    case 216:
        return Setting(test_types::CategoryIn(category, {13, 17, -1}) && c.Free(11) && c.Up(0) &&
                           c.Free(10) && c.Free(12) && c.Up(1) && c.Free(8) && level == 2,
                       17);
    case 222:
    case 223:
    case 224:
    case 225:
    case 226:
        return {test_types::CategoryIn(category, {13, 17, -1}) && c.Free(11) && c.Up(0) &&
                c.Free(10) && c.Free(12) && c.Up(1) && c.Free(8) && level == 2};
    default:
        return {};
    }
}

ChoiceAnswer IsChoiceAllowed(const ColumnTestTypes& table, const ChoiceContext& context, int column,
                             int index, int level, int category) {
    if (column < 0 || column > kColumnOptical) {
        TraceMsg("Connection page: choice of column %d refused (no such column)\n", column);
        return {};
    }
    // Must come before the range check, which then also refuses a current choice that lies outside
    // the table.
    if (index == -1)
        index = ColumnChoiceIndex(column, context.choices);
    if (index < 0 || index >= ColumnTestTypes::kEntries) {
        TraceMsg("Connection page: choice %d of column %d refused (no such entry)\n", index,
                 column);
        return {};
    }
    // An empty entry gives code 0 and is refused: after SetDefaults, optical index 4 is such an
    // entry.
    return IsCodeAllowed(table.GetColumnTestType(column, index), context, level, category);
}

int GetE4TributaryKind(int& stored, DiagramColumn column, const ColumnTestTypes& table,
                       const DiagramChoices& choices) {
    if (stored == 13 || stored == 14)
        return stored;
    TestTypeCode code = 0;
    // For another column the code stays 0 and stored is returned unchanged. A choice outside the
    // table has the same effect, with a trace line.
    if (column == kColumnElectrical || column == kColumnOptical)
        code = table.GetColumnTestType(column, ColumnChoiceIndex(column, choices));
    if (code >= 203 && code <= 214)
        stored = 14;
    else if (code >= 215 && code <= 226)
        stored = 13;
    return stored;
}

// Each speed has one bit in the low byte and one at the same place in the next byte, and either is
// enough: an allowed word of 0x0400 admits 1000, because 0x0400 & 0x0404 is not 0.
bool IsPortSpeedSupported(std::uint32_t speed, std::uint32_t allowedSpeeds) {
    switch (speed) {
    case 10:
        return (allowedSpeeds & 0x101u) != 0;
    case 100:
        return (allowedSpeeds & 0x202u) != 0;
    case 1000:
        return (allowedSpeeds & 0x404u) != 0;
    case 10000:
        return (allowedSpeeds & 0x808u) != 0;
    default:
        return false;
    }
}

} // namespace diagram
