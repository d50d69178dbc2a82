#include "src/setup/TestPaths.h"

#include "platform/base/CodePage.h"
#include "src/core/Trace.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/setup/StagedBlocks.h"

#include <cstring>
#include <initializer_list>

namespace diagram {

namespace test_paths {

struct Range {
    int first;
    int last;
};

struct PathSpec {
    std::initializer_list<Range> codes;
    std::initializer_list<int> slots;
    std::initializer_list<int> mustBeFree;
};

// The paths by group of codes: the slots in the order of the path, and the slots that must not be
// in use. The Ethernet rows' extra rules are added below.
const PathSpec kPaths[] = {
    {{{1, 1}, {70, 70}}, {0, 11}, {11}},
    {{{2, 2}, {71, 71}}, {1, 12}, {12}},
    {{{3, 3}, {72, 73}}, {1, 8, 11}, {8, 11}},
    {{{4, 4}}, {2, 12, 13}, {12}},
    {{{5, 5}, {34, 34}}, {2, 8, 11, 13}, {8, 11}},
    {{{6, 6}, {28, 28}}, {2, 9, 11, 13}, {9, 11}},
    {{{11, 11}}, {2, 13}, {13}},
    {{{82, 82}}, {2, 13}, {7, 13}},
    {{{7, 7},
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
      {146, 147}},
     {3, 7, 12, 13},
     {7, 12}},
    {{{8, 8},
      {13, 13},
      {17, 17},
      {21, 21},
      {29, 33},
      {88, 90},
      {97, 99},
      {106, 108},
      {115, 117},
      {124, 126},
      {133, 135},
      {142, 144},
      {151, 153}},
     {3, 7, 9, 11, 13},
     {7, 9, 11}},
    {{{9, 9},
      {14, 14},
      {18, 18},
      {22, 22},
      {35, 39},
      {85, 87},
      {94, 96},
      {103, 105},
      {112, 114},
      {121, 123},
      {130, 132},
      {139, 141},
      {148, 150}},
     {3, 7, 8, 11, 13},
     {7, 8, 11}},
    {{{10, 10},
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
      {154, 154}},
     {3, 7, 13},
     {7, 13}},
    {{{50, 50}, {53, 53}}, {0, 16}, {16}},
    {{{51, 51}, {54, 54}}, {1, 16}, {16}},
    {{{52, 52}, {55, 56}}, {2, 16}, {16}},
    {{{61, 61}}, {4, 17}, {4, 17}},
    {{{62, 62}}, {5, 14}, {5, 14}},
    {{{63, 63}}, {4, 5, 17}, {15, 14}},
    {{{64, 64}}, {4, 17}, {4}},
    {{{65, 65}}, {5, 14}, {5}},
    {{{74, 75}}, {2, 12, 13}, {7, 13, 12}},
    {{{76, 78}}, {2, 8, 11, 13}, {7, 13, 8, 11}},
    {{{79, 81}}, {2, 9, 11, 13}, {7, 13, 9, 11}},
    {{{173, 174}, {182, 183}}, {2, 7, 12, 13}, {7, 12}},
    {{{175, 177}, {184, 186}}, {2, 7, 8, 11, 13}, {7, 8, 11}},
    {{{178, 180}, {187, 189}}, {2, 7, 9, 11, 13}, {7, 9, 11}},
    {{{181, 181}, {190, 190}}, {2, 7, 13}, {7, 13}},
    {{{191, 191}}, {2, 19}, {19}},
    {{{192, 192}}, {2, 7, 19, 13}, {19, 13}},
    // 193-197 have no path: no chooser gives them and the replay of a held one selects nothing.
    {{{198, 202}}, {3, 7, 19, 13}, {19}},
    {{{203, 203}}, {2, 10, 12}, {19, 8, 12}},
    {{{204, 204}}, {2, 7, 10, 12, 13}, {19, 8, 12}},
    {{{210, 214}}, {3, 7, 10, 12, 13}, {19, 8, 12}},
    {{{215, 215}}, {2, 10, 8, 11}, {8, 11}},
    {{{216, 216}}, {2, 7, 10, 8, 11, 13}, {8, 11}},
    {{{222, 226}}, {3, 7, 10, 8, 11, 13}, {8, 11, 19}},
};

// The position of each slot of a path: interfaces first (the second port second), the STS/AU
// multiplex, the PDH multiplex, tributary or E3-in-E4 multiplex (a PDH multiplex behind an
// E3-in-E4 multiplex takes position 4), the generator or analyzer, the overhead processor.
PathRow MakeRow(const PathSpec& spec) {
    PathRow row;
    bool hasE34 = false;
    for (int slot : spec.slots) {
        int position = 5;
        if (slot <= kSlotPort2)
            position = row.slots[0] == kNoSlot ? 0 : 1;
        else if (slot == kSlotStsAu)
            position = 2;
        else if (slot == kSlotE34 || slot == kSlotTributary)
            position = 3;
        else if (slot == kSlotPdhMux)
            position = hasE34 ? 4 : 3;
        else if (slot == kSlotOverhead)
            position = 6;
        hasE34 = hasE34 || slot == kSlotE34;
        row.slots[static_cast<std::size_t>(position)] = static_cast<DiagramSlot>(slot);
    }
    std::size_t i = 0;
    for (int slot : spec.mustBeFree)
        row.mustBeFree[i++] = static_cast<DiagramSlot>(slot);
    return row;
}

struct PathTable {
    std::array<PathRow, kLastTestType + 1> rows{};
    std::array<bool, kLastTestType + 1> present{};

    PathTable() {
        for (const PathSpec& spec : kPaths) {
            const PathRow row = MakeRow(spec);
            for (const Range& r : spec.codes)
                for (int code = r.first; code <= r.last; ++code) {
                    rows[static_cast<std::size_t>(code)] = row;
                    present[static_cast<std::size_t>(code)] = true;
                }
        }
        rows[61].disableOnSuccess = {kSlotPort2, kSlotPacketAnalyzer};
        rows[61].clearFlagOnSuccess = kSlotPort2;
        rows[62].disableOnSuccess = {kSlotPort1, kSlotPacketEngine1};
        rows[64].refusedWhileDown = kSlotPacketEngine1;
        rows[65].refusedWhileDown = kSlotPacketAnalyzer;
        rows[191].assignShapeSlot = kSlotElectrical;
        rows[191].assignShape = 20;
        rows[204].assignShapeSlot = kSlotStsAu;
        rows[204].assignShape = 50;
    }
};

const PathTable& Table() {
    static const PathTable table;
    return table;
}

} // namespace test_paths

const PathRow* FindTestPath(TestTypeCode code) {
    if (code < kFirstTestType || code > kLastTestType)
        return nullptr;
    const test_paths::PathTable& table = test_paths::Table();
    return table.present[static_cast<std::size_t>(code)]
               ? &table.rows[static_cast<std::size_t>(code)]
               : nullptr;
}

std::vector<DiagramSlot> PathSlotList(const PathRow& row) {
    std::vector<DiagramSlot> slots;
    for (DiagramSlot slot : row.slots)
        if (slot != kNoSlot)
            slots.push_back(slot);
    return slots;
}

bool IsPathBlocked(const PathRow& row, const SlotStates& slots) {
    for (DiagramSlot slot : row.mustBeFree)
        if (slot != kNoSlot && slots.InUse(slot))
            return true;
    return row.refusedWhileDown != kNoSlot && slots.Down(row.refusedWhileDown);
}

AtmKindResult ComputeAtmKind(TestTypeCode code, const DiagramChoices& choices) {
    const PathRow* row = FindTestPath(code);
    if (row == nullptr)
        return {};
    AtmKindResult result;
    const DiagramSlot end = row->slots[5];
    if (end == kSlotLowRate && (choices.lowRatePayload == 2 || choices.lowRatePayload == 3))
        result.kind = 1;
    else if (end == kSlotDs3E3Analyzer &&
             (choices.ds3e3Analyzer == 2 || choices.ds3e3Analyzer == 3))
        result.kind = 2;
    else if (end == kNoSlot && row->slots[6] == kSlotOverhead && choices.highRateAnalyzer == 1)
        result.kind = 3;
    const bool lineInterface = row->slots[0] == kSlotElectrical || row->slots[0] == kSlotOptical;
    result.clearHighRateAtm =
        lineInterface && (result.kind == 1 || result.kind == 2) && choices.highRateAnalyzer == 1;
    return result;
}

int ChooseTestForAssignment(const std::array<TestTypeCode, 2>& tests, int drawingTest) {
    if (drawingTest == 1 || drawingTest == 2)
        return drawingTest - 1;
    if (tests[0] == 0)
        return 0;
    if (tests[1] == 0)
        return 1;
    return -1;
}

TestTypeCode TestTypeIn(const TEST_CASE_CONFIG& record, int test) {
    if (test == 0)
        return static_cast<TestTypeCode>(record.test1Type);
    if (test == 1)
        return static_cast<TestTypeCode>(record.test2Type);
    return 0;
}

void WriteAssignment(TEST_CASE_CONFIG& record, int test, TestTypeCode code, int atmKind,
                     std::string_view name) {
    if (test != 0 && test != 1)
        return;
    const DWORD type = static_cast<DWORD>(code);
    const DWORD atm = static_cast<DWORD>(atmKind) & 3u;
    if (test == 0) {
        record.test1Type = type;
        record.test1Options = record.test1Options | atm;
        record.test1Running = 0;
        platform::Utf8ToCp1252Field(name, record.test1Name, sizeof(record.test1Name));
    } else {
        record.test2Type = type;
        record.test2Options = record.test2Options | atm;
        record.test2Running = 0;
        platform::Utf8ToCp1252Field(name, record.test2Name, sizeof(record.test2Name));
    }
}

bool IsAssignmentAccepted(std::uint8_t status, const TEST_CASE_CONFIG& readBack, int test,
                          TestTypeCode code) {
    if (status != 1 && status != 8 && status != 9) {
        TraceMsg("Connection page: test case write of type %d refused (%u)\n", code, status);
        return false;
    }
    if (TestTypeIn(readBack, test) != code) {
        TraceMsg("Connection page: the target did not keep type %d in test %d (status %u)\n", code,
                 test + 1, status);
        return false;
    }
    return true;
}

std::string ReadTestName(const TEST_CASE_CONFIG& record, int test) {
    // A name is at most 20 bytes; the 21st is the terminator, whatever the target sent.
    if (test == 0)
        return platform::Cp1252FieldToUtf8(record.test1Name, sizeof(record.test1Name) - 1);
    if (test == 1)
        return platform::Cp1252FieldToUtf8(record.test2Name, sizeof(record.test2Name) - 1);
    return {};
}

// --- Replay -------------------------------------------------------------------------------------

namespace test_paths {

struct ReplayBuilder {
    bool atm;
    ReplayPlan p;
    ReplayBuilder& E(int interfaceChoice) {
        p.electrical = interfaceChoice;
        return *this;
    }
    ReplayBuilder& P(int first) {
        p.lowRatePayload = first + (atm ? 2 : 0);
        return *this;
    }
    ReplayBuilder& A(int first) {
        p.ds3e3Analyzer = first + (atm ? 2 : 0);
        return *this;
    }
    ReplayBuilder& Hr() {
        p.highRateAnalyzer = atm ? 1 : 0;
        return *this;
    }
    ReplayBuilder& Rate() {
        p.setRate = true;
        return *this;
    }
    ReplayBuilder& Sts(int value) {
        p.stsMux = value;
        return *this;
    }
    ReplayBuilder& Mux(int value) {
        p.pdhMux = value;
        return *this;
    }
    ReplayBuilder& Trib(int value) {
        p.tributary = value;
        return *this;
    }
    ReplayBuilder& Marker(int value) {
        p.setE4Marker = true;
        p.e4Marker = value;
        return *this;
    }
    ReplayBuilder& Au4E4(int rate) {
        p.au4PayloadE4Rate = rate;
        return *this;
    }
    ReplayPlan Then(ReplayClick click, ReplayContinuation continuation) {
        p.click = click;
        p.continuation = continuation;
        return p;
    }
};

// Positions 0-8 of an SDH block after its interface choices.
ReplayPlan SdhReplay(ReplayBuilder& b, int position, ReplayClick click) {
    using K = ReplayContinuation;
    b.Marker(-1);
    constexpr int payload[9] = {-1, -1, 0, 1, 1, 0, 1, 0, -1};
    constexpr int mux[9] = {-1, -1, 0, 2, 1, -1, -1, -1, -1};
    constexpr int trib[9] = {-1, -1, -1, -1, -1, 1, 1, 2, -1};
    if (position <= 1)
        return b.A(position).Then(click, K::Ds3E3Analyzer);
    if (position == 8)
        return b.Hr().Then(click, K::OverheadProcessor);
    b.P(payload[position]);
    if (mux[position] >= 0)
        return b.Mux(mux[position]).Then(click, K::PdhMux);
    return b.Trib(trib[position]).Then(click, K::Tributary);
}

} // namespace test_paths

ReplayPlan BuildReplayPlan(TestTypeCode code, bool atm) {
    using K = ReplayContinuation;
    using R = ReplayClick;
    // No chooser gives these codes back: replaying them would assign another code to the test.
    if (code == 33 || code == 39 || (code >= 193 && code <= 197) || code == 202 ||
        (code >= 205 && code <= 209) || code == 214 || (code >= 217 && code <= 221) ||
        code == 226) {
        TraceMsg("Connection page: test type %d has no path to draw\n", code);
        return {};
    }
    test_paths::ReplayBuilder b{atm, {}};
    ReplayPlan& p = b.p;
    switch (code) {
    case 1:
    case 70:
        p.ds1e1 = code == 1 ? 0 : 1;
        return b.P(p.ds1e1).Then(R::Ds1E1, K::LowRateGenerator);
    case 2:
    case 71:
        p.ds3e3 = code == 2 ? 0 : 1;
        p.ec1BindValue = code == 2 ? 1 : 2;
        return b.A(p.ds3e3).Then(R::Ds3E3, K::Ds3E3Analyzer);
    case 3:
        p.ds3e3 = 0;
        return b.P(0).Mux(0).Then(R::Ds3E3, K::PdhMux);
    case 72:
        p.ds3e3 = 1;
        return b.P(1).Mux(1).Then(R::Ds3E3, K::PdhMux);
    case 73:
        p.ds3e3 = 0;
        return b.P(1).Mux(2).Then(R::Ds3E3, K::PdhMux);
    case 4:
        return b.A(0).E(2).Then(R::Electrical, K::Ds3E3Analyzer);
    case 5:
        return b.P(0).E(2).Mux(0).Then(R::Electrical, K::PdhMux);
    case 34:
        return b.P(1).E(2).Mux(2).Then(R::Electrical, K::PdhMux);
    case 6:
        return b.P(0).E(2).Trib(0).Then(R::Electrical, K::Tributary);
    case 28:
        return b.P(1).E(2).Trib(3).Then(R::Electrical, K::Tributary);
    case 11:
        return b.Hr().E(2).Then(R::Electrical, K::OverheadProcessor);
    case 7:
    case 12:
    case 16:
    case 20:
        return b.A(0).Rate().Then(R::Optical, K::Ds3E3Analyzer);
    case 8:
    case 13:
    case 17:
    case 21:
        return b.Rate().P(0).Trib(0).Then(R::Optical, K::Tributary);
    case 9:
    case 14:
    case 18:
    case 22:
        return b.P(0).Rate().Mux(0).Then(R::Optical, K::PdhMux);
    case 10:
    case 15:
    case 19:
    case 23:
        return b.Rate().Hr().Then(R::Optical, K::OverheadProcessor);
    case 50:
    case 53:
        p.ds1e1 = code == 50 ? 0 : 1;
        return b.Then(R::Ds1E1, K::SignalMeasurement);
    case 51:
    case 54:
        p.ds3e3 = code == 51 ? 0 : 1;
        return b.Then(R::Ds3E3, K::SignalMeasurement);
    case 52:
        return b.E(2).Then(R::Electrical, K::SignalMeasurement);
    case 55:
        return b.E(3).Then(R::Electrical, K::SignalMeasurement);
    case 56:
        return b.E(5).Marker(-1).Then(R::Electrical, K::SignalMeasurement);
    case 61:
    case 62:
    case 63:
        p.ethernetPorts = code == 61 ? 1 : code == 62 ? 2 : 3;
        p.ethernetAnalyzerKind = 0;
        return b.Then(code == 62 ? R::Port2 : R::Port1, K::EthernetSelect);
    case 64:
    case 65:
        p.ethernetPorts = code == 64 ? 1 : 2;
        p.ethernetAnalyzerKind = 2;
        p.selectNextColumn = code == 64 ? kSlotPacketEngine1 : kSlotPacketAnalyzer;
        return b.Then(code == 64 ? R::Port1 : R::Port2, K::SelectDirect);
    case 74:
    case 75:
        return b.E(3).A(code - 74).Marker(-1).Then(R::Electrical, K::Ds3E3Analyzer);
    case 76:
    case 77:
    case 78: {
        constexpr int payload[3] = {0, 1, 1};
        constexpr int mux[3] = {0, 2, 1};
        return b.E(3)
            .P(payload[code - 76])
            .Mux(mux[code - 76])
            .Marker(-1)
            .Then(R::Electrical, K::PdhMux);
    }
    case 79:
    case 80:
    case 81: {
        constexpr int payload[3] = {0, 1, 0};
        constexpr int trib[3] = {1, 1, 2};
        return b.E(3)
            .P(payload[code - 79])
            .Trib(trib[code - 79])
            .Marker(-1)
            .Then(R::Electrical, K::Tributary);
    }
    case 82:
        return b.E(3).Hr().Marker(-1).Then(R::Electrical, K::OverheadProcessor);
    case 173:
    case 174:
        return b.E(4).Sts(5).A(code - 173).Marker(-1).Then(R::Electrical, K::Ds3E3Analyzer);
    case 175:
    case 176:
        // The AU-3 mapping is set as for 177: the multiplex chooser computes the code from it.
        return b.E(4)
            .Sts(5)
            .P(code - 175)
            .Mux(code == 175 ? 0 : 2)
            .Marker(-1)
            .Then(R::Electrical, K::PdhMux);
    case 177:
        return b.E(4).Sts(5).P(1).Mux(1).Marker(-1).Then(R::Electrical, K::PdhMux);
    case 178:
    case 179:
    case 180:
    case 187:
    case 188:
    case 189: {
        const int position = (code - 178) % 9;
        constexpr int payload[3] = {0, 1, 0};
        constexpr int trib[3] = {1, 1, 2};
        return b.E(4)
            .Sts(code < 187 ? 5 : 6)
            .P(payload[position])
            .Trib(trib[position])
            .Marker(-1)
            .Then(R::Electrical, K::Tributary);
    }
    case 181:
    case 190:
        return b.E(4)
            .Sts(code == 181 ? 5 : 6)
            .Hr()
            .Marker(-1)
            .Then(R::Electrical, K::OverheadProcessor);
    case 182:
    case 183:
        return b.E(4).Sts(6).A(code - 182).Marker(-1).Then(R::Electrical, K::Ds3E3Analyzer);
    case 184:
    case 185:
    case 186: {
        constexpr int payload[3] = {0, 1, 1};
        constexpr int mux[3] = {0, 2, 1};
        return b.E(4)
            .Sts(6)
            .P(payload[code - 184])
            .Mux(mux[code - 184])
            .Marker(-1)
            .Then(R::Electrical, K::PdhMux);
    }
    case 191:
        return b.E(5).Marker(-1).Then(R::Electrical, K::E4Analyzer);
    case 192:
        return b.E(4).Sts(6).Au4E4(5).Marker(-1).Then(R::Electrical, K::E4Analyzer);
    case 203:
        return b.E(5).A(1).Marker(0).Then(R::Electrical, K::Ds3E3Analyzer);
    case 204:
        return b.E(4).Au4E4(5).Sts(6).A(1).Marker(0).Then(R::Electrical, K::Ds3E3Analyzer);
    case 215:
        return b.E(5).P(1).Mux(1).Marker(0).Then(R::Electrical, K::PdhMux);
    case 216:
        return b.E(4).Au4E4(5).Sts(6).P(1).Mux(1).Marker(0).Then(R::Electrical, K::PdhMux);
    default:
        break;
    }
    if (code >= 29 && code <= 33)
        return b.Rate().P(1).Trib(3).Then(R::Optical, K::Tributary);
    if (code >= 35 && code <= 39)
        return b.Rate().P(1).Mux(2).Then(R::Optical, K::PdhMux);
    if (code >= 83 && code <= 154) {
        const int offset = (code - 83) % 18;
        b.Rate().Sts(offset < 9 ? 5 : 6);
        return test_paths::SdhReplay(b, offset % 9, R::Optical);
    }
    const int rate = GetTestTypeRate(code);
    if (code >= 193 && code <= 197)
        return b.Rate().Sts(6).Then(R::Optical, K::E4Analyzer);
    if (code >= 198 && code <= 202) {
        if (code <= 201)
            b.Au4E4(rate);
        return b.Rate().Sts(6).Marker(-1).Then(R::Optical, K::E4Analyzer);
    }
    if (code >= 205 && code <= 214) {
        if (code >= 210 && code <= 213)
            b.Au4E4(rate);
        return b.Rate().Sts(6).A(1).Marker(0).Then(R::Optical, K::Ds3E3Analyzer);
    }
    if (code >= 217 && code <= 226) {
        if (code >= 222 && code <= 225)
            b.Au4E4(rate);
        return b.Rate().Sts(6).P(1).Mux(1).Marker(0).Then(R::Optical, K::PdhMux);
    }
    return {};
}

} // namespace diagram
