/*
 * Answers performance-monitoring reads from host-order records built on first use and kept per
 * record descriptor. Special turns the request body into host-order keys. AnswerPayload then
 * copies the stored record, overlays those keys, lets ApplyPmInformation fill in the fields that
 * depend on them, and swaps the copy to wire order. Those fields come from the configured maps
 * when filled, otherwise from the unit's test case. Because each answer works on a copy, only a
 * threshold write or a caller holding the reference from Answer changes what later reads return.
 */
#include "sim/EpmsModel.h"

#include "sim/OpcodeHeaders.h"
#include "src/opcodes/CEPMSOpcode.h"

#include <algorithm>
#include <cstring>

namespace sim {

const RecordFamilySpec& EpmsSpec() {
    static const RecordFamilySpec spec{"EPMS", CEPMSOpcode::kOpcode,   5, records::kEpmsRecords,
                                       {},     CEPMSOpcode::Commands()};
    return spec;
}

EpmsModel::EpmsModel() : RecordFamilyModel(EpmsSpec()) {
    // A unit answers every figure of a standard: both masks name all twenty, the counts start
    // at zero.
    constexpr DWORD kEveryFigure = 0xFFFFF;
    // Answer creates the stamped record here, so the masks are written into the stored copy that
    // later PM_DATA reads start from.
    std::vector<BYTE>& figures = Answer(records::DescOf<PM_DATA>());
    std::memcpy(figures.data() + kPmDataFirstMask, &kEveryFigure, sizeof kEveryFigure);
    std::memcpy(figures.data() + kPmDataFirstMask + 4, &kEveryFigure, sizeof kEveryFigure);
}

// The map is keyed by the descriptor's address, so callers must pass the shared descriptor object,
// not a copy of it. A std::map keeps its elements in place, so the returned reference stays valid
// when other records are added later.
std::vector<BYTE>& EpmsModel::Answer(const records::RecordDesc& desc) {
    auto found = m_answers.find(&desc);
    if (found == m_answers.end()) {
        std::vector<BYTE> bytes(desc.size, 0);
        records::StampRecord(desc, bytes.data());
        found = m_answers.emplace(&desc, std::move(bytes)).first;
    }
    return found->second;
}

std::vector<BYTE> EpmsModel::AnswerPayload(BYTE command, const records::RecordDesc& desc,
                                           const std::vector<BYTE>& keys) {
    std::vector<BYTE> record = Answer(desc);
    for (const CEPMSOpcode::KeyRange& range : CEPMSOpcode::KeyFields(desc)) {
        // A key field that the keys do not cover completely is left as the stored record has it.
        if (keys.size() >= range.to) {
            std::copy(keys.begin() + range.from, keys.begin() + range.to,
                      record.begin() + range.from);
        }
    }
    // Must follow the key overlay: it looks up the test at byte 6 and the signal at byte 10 of
    // this record.
    ApplyPmInformation(desc, record);
    // The fault words go in last so nothing overwrites them, and before the swap because they are
    // host-order values. Only the word changes; the payload keeps its full length.
    if (answerSizeWord) {
        std::memcpy(record.data(), &*answerSizeWord, 4);
    }
    if (answerVersion) {
        std::memcpy(record.data() + 4, &*answerVersion, 2);
    }
    records::SwapRecord(desc, record.data(), record.size(), records::Direction::ToWire);
    std::vector<BYTE> payload = Head(command, 0);
    payload.insert(payload.end(), record.begin(), record.end());
    return payload;
}

namespace epms_model {

constexpr std::uint64_t kPdhSignals = 0x1F; // DS1, E1, DS3, E3, E4

// Both ends of the range are inclusive, and the ranges do not overlap, so the order of the rows
// does not matter.
struct TypeSignal {
    DWORD first;
    DWORD last;
    std::uint64_t signal;
};
// The line tests of each PDH interface and their signal (bit 0 DS1 to bit 4 E4).
constexpr TypeSignal kTypeSignals[] = {
    {1, 1, 0x1},   {50, 50, 0x1},    {53, 53, 0x2},    {70, 70, 0x2},
    {2, 3, 0x4},   {51, 51, 0x4},    {73, 73, 0x4},    {54, 54, 0x8},
    {71, 72, 0x8}, {191, 191, 0x10}, {203, 203, 0x10}, {215, 215, 0x10},
};

} // namespace epms_model

// Test index 0 selects test1Type and 1 selects test2Type. Any other index, a short record or no
// test case gives 0, which matches no row of kTypeSignals and so means no PDH signal.
DWORD EpmsModel::TestTypeOf(const std::vector<BYTE>& record) const {
    if (!testCase || record.size() < 10) {
        return 0;
    }
    DWORD test = 0;
    std::memcpy(&test, record.data() + 6, sizeof test);
    const TEST_CASE_CONFIG tests = testCase();
    return test == 0 ? tests.test1Type : test == 1 ? tests.test2Type : 0;
}

std::uint64_t EpmsModel::PdhSignalOf(DWORD testType) {
    for (const epms_model::TypeSignal& row : epms_model::kTypeSignals) {
        if (testType >= row.first && testType <= row.last) {
            return row.signal;
        }
    }
    return 0;
}

// Type 3 matches the row for 2 to 3, giving 0x4, and adds 0x1, so the result is 0x5; type 2 gives
// 0x4 alone.
std::uint64_t EpmsModel::PdhSignalsOf(DWORD testType) {
    constexpr DWORD kM13 = 3;
    constexpr std::uint64_t kDs1 = 0x1;
    return PdhSignalOf(testType) | (testType == kM13 ? kDs1 : 0);
}

// For type 3, signal 0x1 is among the offered 0x5 and yields the line's 0x4. A signal the test
// does not offer is returned as its own interface: type 1 with 0x4 yields 0x4.
std::uint64_t EpmsModel::PdhInterfaceOf(DWORD testType, std::uint64_t signal) {
    return (PdhSignalsOf(testType) & signal) != 0 ? PdhSignalOf(testType) : signal;
}

void EpmsModel::ApplyPmInformation(const records::RecordDesc& desc,
                                   std::vector<BYTE>& record) const {
    const auto get64 = [&](std::size_t at) {
        std::uint64_t value = 0;
        std::memcpy(&value, record.data() + at, sizeof value);
        return value;
    };
    // The number of bytes written follows the argument's type. That is why the zeros below are
    // spelled as uint64_t or DWORD: a plain 0 would clear only part of a 64-bit field.
    const auto put = [&](std::size_t at, auto value) {
        std::memcpy(record.data() + at, &value, sizeof value);
    };
    // Without PM information set, the test case's PDH line signals (a PDH signal is carried by
    // its own interface).
    const bool fromTestCase = static_cast<bool>(testCase);
    // Accepts exactly one PDH bit: 0x4 passes, while 0x5 (two bits), 0x20 (outside the mask) and 0
    // fail.
    const auto pdh = [](std::uint64_t signal) {
        return signal != 0 && (signal & ~epms_model::kPdhSignals) == 0 &&
               (signal & (signal - 1)) == 0;
    };
    // For each record kind the filled map is tested before the test case, so one entry in it is
    // enough to replace the test case's answer for every key. A key missing from the map is
    // answered with 0.
    if (&desc == &records::DescOf<SIGNAL_TYPE_INFO>() && !signalTypesOf.empty()) {
        DWORD test = 0;
        std::memcpy(&test, record.data() + 6, sizeof test);
        const auto found = signalTypesOf.find(test);
        put(10, found != signalTypesOf.end() ? found->second : std::uint64_t{0});
    } else if (&desc == &records::DescOf<SIGNAL_TYPE_INFO>() && fromTestCase) {
        DWORD test = 0;
        std::memcpy(&test, record.data() + 6, sizeof test);
        const TEST_CASE_CONFIG tests = testCase();
        const DWORD type = test == 0 ? tests.test1Type : test == 1 ? tests.test2Type : 0;
        put(10, PdhSignalsOf(type));
    } else if (&desc == &records::DescOf<SIGNAL_DESCR_INFO>() && !interfaceOf.empty()) {
        // The path at 18: the signal asked for, carried by its interface.
        const std::uint64_t signal = get64(10);
        const auto found = interfaceOf.find(signal);
        put(18, signal);
        put(26, found != interfaceOf.end() ? found->second : std::uint64_t{0});
        record[34] = 0;
    } else if (&desc == &records::DescOf<SIGNAL_DESCR_INFO>() && fromTestCase && pdh(get64(10))) {
        const std::uint64_t signal = get64(10);
        put(18, signal);
        // The test index comes from the same record, so the M13 test's signal 0x1 gets interface
        // 0x4 here.
        put(26, PdhInterfaceOf(TestTypeOf(record), signal));
        record[34] = 0;
    } else if (&desc == &records::DescOf<PM_DATA_STANDARD_INFO>() && !standardsOf.empty()) {
        const auto found = standardsOf.find(get64(10));
        put(37, found != standardsOf.end() ? found->second : DWORD{0});
    } else if (&desc == &records::DescOf<PM_DATA_STANDARD_INFO>() && fromTestCase &&
               pdh(get64(10))) {
        put(37, kPdhStandards);
    } else if (&desc == &records::DescOf<PM_DATA>() && figuresOf && signalTypesOf.empty()) {
        // The unit's own signals (no PM information set) carry what its analysers measured.
        DWORD test = 0;
        DWORD standard = 0;
        std::memcpy(&test, record.data() + 6, sizeof test);
        std::memcpy(&standard, record.data() + 37, sizeof standard);
        // The result is ignored: when nothing is measured, the record keeps the stored figures.
        // Only signalTypesOf decides whether this source is asked; the other two maps do not
        // matter here.
        figuresOf(test, get64(10), standard, record);
    }
}

// Returns true once a command is dealt with, even if nothing was sent, and false when the command
// table has no record for it.
bool EpmsModel::Special(const OpcodeMessage& request, BYTE command, std::vector<ModelOut>& out) {
    const bool waits = request.header.hostWaiting == 1;
    if (command == CEPMSOpcode::kCommand6) {
        // Four bytes are read from offset 6, hence the minimum of 10; the body is still in wire
        // order at this point.
        lastCommand6Key = lastBody.size() >= 10 ? Be32At(lastBody, 6) : 0;
        out.push_back(Reply(request, replyStatus));
        return true;
    }
    const CMeasurementOpcode::CommandEntry* entry = nullptr;
    for (const CMeasurementOpcode::CommandEntry& c : CEPMSOpcode::Commands()) {
        if (c.command == command) {
            entry = &c;
        }
    }
    if (entry == nullptr || entry->record == nullptr) {
        return false;
    }
    const records::RecordDesc& desc = *entry->record;
    if (&desc == &records::DescOf<PM_DATA>()) {
        ++pmDataRequests;
    }
    std::vector<BYTE> keys = lastBody;
    // Padding or cutting to the record's size lets the swap run over a whole record; keys absent
    // from a short request read as 0.
    keys.resize(desc.size, 0);
    records::SwapRecord(desc, keys.data(), keys.size(), records::Direction::ToHost);
    if (command == CEPMSOpcode::kSetSesThreshold) {
        // The whole received record replaces the stored one, so later reads return it. The reply
        // goes out before the event, whether or not the host waits.
        Answer(desc) = keys;
        out.push_back(Reply(request, replyStatus));
        out.push_back({EventHeaderOf(CEPMSOpcode::kOpcode),
                       AnswerPayload(CEPMSOpcode::kEventSesThreshold, desc, keys)});
        return true;
    }
    if (waits) {
        out.push_back(Reply(request, replyStatus, AnswerPayload(command, desc, keys)));
    } else if (entry->event != CMeasurementOpcode::kNoEvent) {
        out.push_back(
            {EventHeaderOf(CEPMSOpcode::kOpcode), AnswerPayload(entry->event, desc, keys)});
    }
    return true;
}

} // namespace sim
