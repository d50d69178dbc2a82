#include "src/panels/sonet/SonetInjectTables.h"

#include "src/text/SonetSdhAlarmTexts.h"

#include <initializer_list>
#include <iterator>
#include <limits>

namespace sonet_inject_tables {

using namespace sonet_inject;

struct Range {
    std::uint32_t first;
    std::uint32_t last;
};
constexpr std::uint32_t kAbove = std::numeric_limits<std::uint32_t>::max();

bool InRanges(std::uint32_t type, std::initializer_list<Range> ranges) {
    for (const Range& range : ranges) {
        if (type >= range.first && type <= range.last) {
            return true;
        }
    }
    return false;
}

// clang-format off
constexpr AlarmSpec kAlarms[] = {
    {kSef,     8, 0, 2, false, "SEF",      2},
    {kLos,     9, 0, 0, false, "LOS",      0},
    {kLof,    10, 0, 1, false, "LOF",      1},
    {kLopP,   11, 2, 1, false, "LOP-P",    3},
    {kAisL,   12, 1, 0, false, "AIS-L",    2},
    {kRdiL,   13, 1, 1, false, "RDI-L",    3},
    {kAps,    14, 1, 2, true,  "APS",     -1},
    {kAisP,   15, 2, 0, false, "AIS-P",    2},
    {kRdiP,   16, 2, 3, false, "RDI-P",    5},
    {kErdiPsd, 17, 2, 4, false, "ERDI-PSD", 6},
    {kErdiPcd, 18, 2, 5, false, "ERDI-PCD", 7},
    {kErdiPpd, 19, 2, 6, false, "ERDI-PPD", 8},
    {kLom,    20, 2, 2, false, "LOM",      4},
    {kLopV,   23, 3, 3, true,  "LOP-V",    3},
    {kAisV,   24, 3, 0, false, "AIS-V",    2},
    {kRdiV,   25, 3, 2, false, "RDI-V",    5},
    {kErdiVsd, 26, 3, 4, true, "ERDI-VSD", 6},
    {kErdiVcd, 27, 3, 5, true, "ERDI-VCD", 7},
    {kErdiVpd, 28, 3, 6, true, "ERDI-VPD", 8},
    {kRfiV,   29, 3, 1, false, "RFI-V",    4},
};
// clang-format on
static_assert(std::size(kAlarms) == kAlarmCount);

constexpr int kOneAlarmOrder[] = {kLos,  kLof,  kSef,  kAisL,    kAps,     kRdiL,    kLopP,
                                  kAisP, kLom,  kRdiP, kErdiPcd, kErdiPpd, kErdiPsd, kAisV,
                                  kLopV, kRfiV, kRdiV, kErdiVcd, kErdiVpd, kErdiVsd};
static_assert(std::size(kOneAlarmOrder) == kAlarmCount);

constexpr int kManualNone[] = {-1};
constexpr int kManualB3[] = {kB3};
constexpr int kManualFive[] = {kB1, kB2, kReiL, kB3, kReiP};
constexpr int kManualDefault[] = {kBpv, kB1, kB2, kB3};

// Generation rows 0 to 9 (row 6 holds no test type).
constexpr int kGenNone[] = {-1};
constexpr int kGenRow1[] = {kReiL, kReiP, kBip2};
constexpr int kGenRow2[] = {kB1, kB2, kReiL, kB3, kReiP};
constexpr int kGenRow3[] = {kB1, kB2, kReiL, kB3, kBip2};
constexpr int kGenRow5[] = {kB1, kB2, kReiL, kB3, kReiP, kBip2};
constexpr int kGenRow7[] = {kReiL, kReiP};

std::span<const int> Items(std::span<const int> list) {
    return list.front() < 0 ? std::span<const int>() : list;
}

std::uint32_t Bits(std::initializer_list<int> alarms) {
    std::uint32_t bits = 0;
    for (int alarm : alarms) {
        bits |= 1u << alarm;
    }
    return bits;
}

// Generation row 2, whose types also have B3 alone in the manual list; B3 there is picked without
// a continuous choice.
bool IsRow2(std::uint32_t type) {
    return InRanges(type, {{7, 7},
                           {9, 10},
                           {35, 35},
                           {83, 87},
                           {91, 96},
                           {100, 100},
                           {173, 177},
                           {181, 186},
                           {190, 190},
                           {192, 192},
                           {198, 198},
                           {204, 204},
                           {210, 210},
                           {216, 216},
                           {222, 222}});
}

} // namespace sonet_inject_tables

namespace sonet_inject {

using sonet_inject_tables::InRanges;
using sonet_inject_tables::kAbove;

std::span<const AlarmSpec> Alarms() {
    return sonet_inject_tables::kAlarms;
}

const AlarmSpec& AlarmOf(int alarm) {
    for (const AlarmSpec& entry : sonet_inject_tables::kAlarms) {
        if (entry.alarm == alarm) {
            return entry;
        }
    }
    return sonet_inject_tables::kAlarms[0];
}

std::span<const int> OneAlarmOrder() {
    return sonet_inject_tables::kOneAlarmOrder;
}

const char* ErrorCodeText(int code, bool sdh) {
    if (code < 0 || code > kReiV) {
        return "";
    }
    const auto index = static_cast<std::size_t>(code);
    return sdh ? g_strSdhInjectErrorNames.Text(index) : g_strSonetInjectErrorNames.Text(index);
}

std::span<const int> ManualList(std::uint32_t type, bool hasTest) {
    using namespace sonet_inject_tables;
    if (!hasTest) {
        return kManualDefault;
    }
    if (InRanges(type, {{8, 8}, {29, 29}, {88, 90}, {97, 99}, {178, 180}, {187, 189}})) {
        return Items(kManualNone);
    }
    if (IsRow2(type)) {
        return kManualB3;
    }
    if (InRanges(type,
                 {{12, 23}, {30, 32}, {36, 38}, {101, 154}, {199, 201}, {211, 213}, {223, 225}})) {
        return kManualFive;
    }
    return kManualDefault;
}

int GenerationRow(std::uint32_t type, bool hasTest) {
    if (!hasTest) {
        return 0;
    }
    if (InRanges(type, {{6, 6}, {28, 28}, {79, 81}})) {
        return 1;
    }
    if (sonet_inject_tables::IsRow2(type)) {
        return 2;
    }
    if (InRanges(type, {{8, 8}, {29, 29}, {88, 90}, {97, 97}, {178, 180}, {187, 187}})) {
        return 3;
    }
    if (InRanges(type, {{12, 12},
                        {14, 16},
                        {18, 19},
                        {36, 37},
                        {101, 105},
                        {109, 114},
                        {118, 123},
                        {127, 132},
                        {136, 136},
                        {199, 200},
                        {211, 212},
                        {223, 224}})) {
        return 4;
    }
    if (InRanges(type, {{13, 13},
                        {17, 17},
                        {30, 31},
                        {98, 99},
                        {106, 108},
                        {115, 117},
                        {124, 126},
                        {133, 135},
                        {188, 189}})) {
        return 5;
    }
    if (InRanges(type, {{4, 5}, {11, 11}, {34, 34}, {74, 78}, {82, 82}})) {
        return 7;
    }
    if (InRanges(type, {{20, 20},
                        {22, 23},
                        {38, 38},
                        {137, 141},
                        {145, 150},
                        {154, 154},
                        {201, 201},
                        {213, 213},
                        {225, 225}})) {
        return 8;
    }
    if (InRanges(type, {{21, 21}, {32, 32}, {142, 144}, {151, 153}})) {
        return 9;
    }
    return 0;
}

std::span<const int> GenerationList(int row) {
    using namespace sonet_inject_tables;
    switch (row) {
    case 1:
        return kGenRow1;
    case 2:
    case 4:
    case 8:
        return kGenRow2;
    case 3:
        return kGenRow3;
    case 5:
    case 9:
        return kGenRow5;
    case 7:
        return kGenRow7;
    default:
        return Items(kGenNone);
    }
}

std::uint32_t UnavailableAlarms(std::uint32_t type) {
    using sonet_inject_tables::Bits;
    const std::uint32_t vtPath = Bits({kLom, kAisV, kRfiV, kRdiV});
    const std::uint32_t erdiP = Bits({kErdiPsd, kErdiPcd, kErdiPpd});
    std::uint32_t bits = 0;
    if (InRanges(type, {{0, 3},
                        {6, 6},
                        {24, 27},
                        {33, 33},
                        {39, 73},
                        {81, 81},
                        {155, 172},
                        {191, 191},
                        {193, 197},
                        {202, 203},
                        {205, 209},
                        {214, 215},
                        {217, 221},
                        {226, kAbove}})) {
        bits = Bits({kLopP});
    } else if (InRanges(type,
                        {{4, 5}, {11, 11}, {34, 34}, {77, 77}, {74, 76}, {78, 78}, {82, 82}})) {
        bits = Bits({kLopP}) | vtPath;
    } else if (InRanges(type, {{7, 7},
                               {9, 10},
                               {12, 12},
                               {14, 16},
                               {18, 20},
                               {22, 23},
                               {35, 38},
                               {83, 87},
                               {91, 96},
                               {100, 105},
                               {109, 114},
                               {118, 123},
                               {127, 132},
                               {136, 141},
                               {145, 150},
                               {154, 154},
                               {198, 201},
                               {210, 213},
                               {222, 225}})) {
        bits = vtPath;
    } else if (InRanges(type, {{8, 8}, {79, 79}, {88, 88}, {90, 90}})) {
        bits = Bits({kLom});
    } else if (InRanges(type, {{28, 28}, {80, 80}})) {
        bits = Bits({kLopP, kRfiV});
    } else if (InRanges(type, {{29, 29}, {89, 89}})) {
        bits = Bits({kLom, kRfiV});
    } else if (InRanges(type, {{30, 32},
                               {107, 107},
                               {116, 116},
                               {125, 125},
                               {134, 134},
                               {143, 143},
                               {152, 152}})) {
        bits = Bits({kRfiV});
    } else if (type == 97) {
        bits = Bits({kLopP, kAisP, kLom}) | erdiP;
    } else if (type == 98) {
        bits = Bits({kLopP, kLom, kRfiV}) | erdiP;
    } else if (type == 99) {
        bits = Bits({kLopP, kLom}) | erdiP;
    } else if (InRanges(type,
                        {{173, 177}, {181, 186}, {190, 190}, {192, 192}, {204, 204}, {216, 216}})) {
        bits = Bits({kLos}) | vtPath;
    } else if (type == 178 || type == 180) {
        bits = Bits({kLos, kLom});
    } else if (type == 179) {
        bits = Bits({kLos, kLom, kRfiV});
    } else if (type == 187) {
        bits = Bits({kLos, kLopP, kAisP, kLom}) | erdiP;
    } else if (type == 188) {
        bits = Bits({kLos, kLopP, kLom, kRfiV}) | erdiP;
    } else if (type == 189) {
        bits = Bits({kLos, kLopP, kLom}) | erdiP;
    }
    bits |= Bits({kLopV});
    const std::uint32_t vtAlarms = Bits({kAisV, kRfiV, kRdiV});
    if ((bits & vtAlarms) == vtAlarms) {
        bits |= Bits({kErdiVsd, kErdiVcd, kErdiVpd});
    }
    return bits;
}

bool IsLowRate(std::uint32_t type) {
    return InRanges(type, {{4, 11},
                           {28, 29},
                           {34, 35},
                           {74, 100},
                           {173, 190},
                           {192, 193},
                           {198, 198},
                           {204, 205},
                           {210, 210},
                           {216, 217},
                           {222, 222}});
}

bool IsB3ContinuousOnly(std::uint32_t type) {
    return InRanges(type, {{8, 8}, {29, 29}, {79, 81}, {88, 90}, {97, 99}, {178, 180}, {187, 189}});
}

} // namespace sonet_inject
