/*
 * Simulates the unit's transport record families: data tables describe each family, and model
 * classes add the behaviour that storing and returning records does not give. The Spec functions
 * join an opcode class's command table to its records, periodic pushes and presets, and each model
 * hands its spec to its base class. A model's Special answers the commands it treats in its own
 * way and returns false for the rest, while Handle and Periodic wrap the base's work and append
 * further pushes. Records are byte vectors read and written at fixed offsets, so sizes are checked
 * before many of the accesses. The callbacks that link a model to others, such as tcmActive,
 * testTypes and caseSet, are optional and tested before use.
 */
#include "sim/TransportFamilyModels.h"

#include "platform/base/ByteOrder.h"
#include "platform/base/Clock.h"
#include "sim/OpcodeHeaders.h"
#include "sim/TestSignals.h"
#include "src/opcodes/CAutoDetectionOpcode.h"
#include "src/opcodes/CBitsOpcode.h"
#include "src/opcodes/CConnectorOpcode.h"
#include "src/opcodes/CE123Opcode.h"
#include "src/opcodes/CE1Opcode.h"
#include "src/opcodes/CE3Opcode.h"
#include "src/opcodes/CE4Opcode.h"
#include "src/opcodes/CFreqOffsetOpcode.h"
#include "src/opcodes/CM13MuxOpcode.h"
#include "src/opcodes/CMuxOpcodes.h"
#include "src/opcodes/COCConnectorOpcode.h"
#include "src/opcodes/CRoundTripDelayOpcode.h"
#include "src/opcodes/CSDTOpcode.h"
#include "src/opcodes/CSTMConnectorOpcode.h"
#include "src/opcodes/CSonetOpcode.h"
#include "src/opcodes/CTestcaseOpcode.h"
#include "src/opcodes/E4Capabilities.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <utility>

namespace sim {

namespace transport_family_models {

// Takes the opcode and the command table from the opcode class's own statics, so a family's spec
// cannot drift from its class. Presets are left out: a family that has them assigns them
// afterwards. The spans passed in do not own their arrays, which is why the tables below have
// static storage.
template <typename Family>
RecordFamilySpec SpecOf(const char* name, DWORD headSize,
                        std::span<const records::RecordDesc* const> records,
                        std::span<const RecordFamilySpec::Push> periodic = {}) {
    return {name, Family::kOpcode, headSize, records, {}, Family::Commands(), periodic};
}

// The result records each family's target pushes once a period: event command, struct id.
const RecordFamilySpec::Push kSonetResults[] = {
    {10, 10}, {21, 24}, {31, 153}, {38, 140}, {43, 213}};
const RecordFamilySpec::Push kM13Results[] = {{7, 20}};
// The overhead engine as its restores leave it: capture and generator on K1/K2 (byte id 8), rule
// "Don't use" (1), and a sequence of up to 16 lines.
const RecordFamilySpec::Preset kSonetPresets[] = {
    {152, 11, 8}, {152, 32, 1}, {152, 34, 8}, {152, 55, 1}, {152, 58, 16}};
// The multiplex's shape: 7 DS2 groups (byte 25) of 4 DS1s or 3 E1s (byte 26), the multiplier of
// the tributary's sequential number.
const RecordFamilySpec::Preset kM13Presets[] = {
    {36, 25, 7}, {36, 26, 4}, {189, 25, 7}, {189, 26, 3}};
// Where a SONET/SDH multiplex record keeps its mode, its TCM availability (one byte per mode)
// and its TCM switch, and how many modes its rate and mapping offer from `firstMode` on.
struct MuxTcm {
    WORD structId;
    WORD modeAt;
    // The byte for mode n is at availableAt + n. In each row the availability bytes end where the
    // switch begins, so OC-3 has them at 12 and 13 and its switch at 14.
    WORD availableAt;
    // All of these bytes are rewritten by SetStored, including those of modes the rate lacks.
    // firstMode + modes must not exceed this count, or a preset would land on the TCM switch.
    BYTE availableBytes;
    WORD activeAt;
    // The offered modes are firstMode up to, but not including, firstMode + modes. For STM-4 AU-4
    // that is 1, 2 and 3.
    BYTE firstMode;
    BYTE modes;
};
constexpr MuxTcm kMuxTcm[] = {
    {32, 5, 12, 2, 14, 0, 2},    // OC-3: STS-1, STS-3c
    {33, 5, 15, 3, 18, 0, 3},    // OC-12: up to STS-12c
    {34, 5, 23, 4, 27, 0, 4},    // OC-48: up to STS-48c
    {35, 5, 160, 5, 165, 0, 5},  // OC-192: up to STS-192c
    {94, 8, 160, 6, 166, 1, 2},  // STM-1 AU-4: AU-4, AU-4 (C-4)
    {96, 8, 160, 6, 166, 1, 3},  // STM-4 AU-4: and AU-4-4c
    {98, 8, 160, 6, 166, 1, 4},  // STM-16 AU-4: and AU-4-16c
    {119, 8, 160, 6, 166, 1, 5}, // STM-64 AU-4: and AU-4-64c
    {95, 8, 160, 6, 166, 0, 1},  // the AU-3 records: AU-3
    {97, 8, 160, 6, 166, 0, 1},  {99, 8, 160, 6, 166, 0, 1}, {120, 8, 160, 6, 166, 0, 1},
};
// The unit can monitor a tandem connection in every mode its rate and mapping offer: each
// carries a high-order path whose overhead holds the tandem connection byte (Z5, N1 in SDH).
// Modes the record's rate does not have stay 0. Each record starts in the first mode it offers:
// an AU-4 record in AU-4 (mode 0 is the AU-3 records' own).
constexpr std::size_t kMuxPresetCount = [] {
    // Counts by the same two rules that kMuxPresets fills by: one entry per offered mode, and one
    // more where the first mode is not 0. The OC rows give 14, the AU-4 rows 18 and the AU-3 rows
    // 4, so 36 in all.
    std::size_t n = 0;
    for (const MuxTcm& m : kMuxTcm) {
        n += m.modes + (m.firstMode != 0 ? 1u : 0u);
    }
    return n;
}();
// STM-1 AU-4 yields three presets: bytes 161 and 162 of record 94 set to 1 for its two modes, then
// mode byte 8 set to 1. If this loop and the count above part ways, too many entries fail to
// compile, but too few leave zeroed presets at the end, so change both together.
constexpr std::array<RecordFamilySpec::Preset, kMuxPresetCount> kMuxPresets = [] {
    std::array<RecordFamilySpec::Preset, kMuxPresetCount> all{};
    std::size_t n = 0;
    for (const MuxTcm& m : kMuxTcm) {
        for (BYTE mode = m.firstMode; mode < m.firstMode + m.modes; ++mode) {
            all[n++] = {m.structId, static_cast<WORD>(m.availableAt + mode), BYTE{1}};
        }
        if (m.firstMode != 0) {
            all[n++] = {m.structId, m.modeAt, m.firstMode};
        }
    }
    return all;
}();
// As in the push tables above, the first number is the event command and the second the struct id.
const RecordFamilySpec::Push kActivityResults[] = {{1, 39}};
const RecordFamilySpec::Push kE1Results[] = {{7, 73}};
const RecordFamilySpec::Push kE3Results[] = {{7, 69}};
const RecordFamilySpec::Push kE4Results[] = {{7, 185}};
const RecordFamilySpec::Push kE123Results[] = {{7, 77}};
const RecordFamilySpec::Push kRoundTripDelayResults[] = {{1, 201}};
const RecordFamilySpec::Push kSdtResults[] = {{1, 210}};

// These arrays keep only the addresses of descriptors, so what DescOf returns a reference to has
// to live as long as the specs do.
const records::RecordDesc* const kOcConnector[] = {&records::DescOf<OC_CONNECTOR_CONFIG>()};
const records::RecordDesc* const kStmConnector[] = {&records::DescOf<STM_CONNECTOR_CONFIG>()};
const records::RecordDesc* const kBits[] = {&records::DescOf<BITS_CONNECTOR_CONFIG>()};
const records::RecordDesc* const kActivity[] = {&records::DescOf<CONNECTOR_ACTIVITY>()};
const records::RecordDesc* const kE1[] = {
    &records::DescOf<E1_CONNECTOR_CONFIG>(), &records::DescOf<E1_GENERATOR_CONFIG>(),
    &records::DescOf<E1_ANALYSER_CONFIG>(), &records::DescOf<E1_SIGNAL_ANALYZER_CONFIG>()};
const records::RecordDesc* const kE3[] = {
    &records::DescOf<E3_CONNECTOR_CONFIG>(), &records::DescOf<E3_GENERATOR_CONFIG>(),
    &records::DescOf<E3_ANALYSER_CONFIG>(), &records::DescOf<E3_SIGNAL_ANALYZER_CONFIG>()};
const records::RecordDesc* const kE4[] = {
    &records::DescOf<E4_CONNECTOR_CONFIG>(), &records::DescOf<E4_GENERATOR_CONFIG>(),
    &records::DescOf<E4_ANALYSER_CONFIG>(), &records::DescOf<E4_SIGNAL_ANALYSER_CONFIG>(),
    &records::DescOf<E34_MUX_CONFIG>()};
const records::RecordDesc* const kE123[] = {&records::DescOf<E13MUX_CONNECTOR_CONFIG>(),
                                            &records::DescOf<E3_E13_GENERATOR_CONFIG>(),
                                            &records::DescOf<E123_ANALYSER_CONFIG>()};
const records::RecordDesc* const kM13[] = {&records::DescOf<M13MUX_CONNECTOR_CONFIG>(),
                                           &records::DescOf<DS3_M13_GENERATOR_CONFIG>(),
                                           &records::DescOf<M13_MUX_ANALYSER_CONFIG>()};
const records::RecordDesc* const kAutoDetection[] = {
    &records::DescOf<AUTOMATIC_DETECTION_STATUS>(), &records::DescOf<AUTOMATIC_DETECTION_RESULT>()};
const records::RecordDesc* const kFreqOffset[] = {&records::DescOf<FREQ_OFFSET_RESULT>(),
                                                  &records::DescOf<FREQ_OFFSET_STATS>(),
                                                  &records::DescOf<FREQ_OFFSET_CONFIG>()};
const records::RecordDesc* const kSdt[] = {&records::DescOf<SDT_CONFIG_STRUCT>(),
                                           &records::DescOf<SDT_STATS_STRUCT>()};

} // namespace transport_family_models

namespace tfm = transport_family_models;

// Built on the first call and kept for the rest of the program, so the reference returned stays
// valid for any model that holds it. The lambda lets the presets be added before the spec becomes
// const. The other Spec functions use the same pattern.
const RecordFamilySpec& SonetSpec() {
    static const RecordFamilySpec spec = [] {
        RecordFamilySpec built = tfm::SpecOf<CSonetOpcode>(
            "Sonet", CMeasurementOpcode::kLongHead, records::kSonetRecords, tfm::kSonetResults);
        built.presets = tfm::kSonetPresets;
        return built;
    }();
    return spec;
}
// No periodic push is declared here: TestcaseModel::Periodic sends the record itself, in the
// periods when its clock asks for it.
const RecordFamilySpec& TestcaseSpec() {
    static const RecordFamilySpec spec = tfm::SpecOf<CTestcaseOpcode>(
        "Testcase", CMeasurementOpcode::kShortHead, records::kTestCaseRecords);
    return spec;
}
const RecordFamilySpec& M13MuxSpec() {
    static const RecordFamilySpec spec = [] {
        RecordFamilySpec built = tfm::SpecOf<CM13MuxOpcode>("M13Mux", CMeasurementOpcode::kLongHead,
                                                            tfm::kM13, tfm::kM13Results);
        built.presets = tfm::kM13Presets;
        return built;
    }();
    return spec;
}
const RecordFamilySpec& BitsSpec() {
    static const RecordFamilySpec spec =
        tfm::SpecOf<CBitsOpcode>("Bits", CMeasurementOpcode::kShortHead, tfm::kBits);
    return spec;
}
const RecordFamilySpec& ConnectorActivitySpec() {
    static const RecordFamilySpec spec = tfm::SpecOf<CConnectorOpcode>(
        "Connector", CMeasurementOpcode::kShortHead, tfm::kActivity, tfm::kActivityResults);
    return spec;
}
const RecordFamilySpec& OcConnectorSpec() {
    static const RecordFamilySpec spec = tfm::SpecOf<COCConnectorOpcode>(
        "OCConnector", CMeasurementOpcode::kLongHead, tfm::kOcConnector);
    return spec;
}
const RecordFamilySpec& StmConnectorSpec() {
    static const RecordFamilySpec spec = tfm::SpecOf<CSTMConnectorOpcode>(
        "STMConnector", CMeasurementOpcode::kLongHead, tfm::kStmConnector);
    return spec;
}
const RecordFamilySpec& E1Spec() {
    static const RecordFamilySpec spec =
        tfm::SpecOf<CE1Opcode>("E1", CMeasurementOpcode::kShortHead, tfm::kE1, tfm::kE1Results);
    return spec;
}
const RecordFamilySpec& E3Spec() {
    static const RecordFamilySpec spec =
        tfm::SpecOf<CE3Opcode>("E3", CMeasurementOpcode::kShortHead, tfm::kE3, tfm::kE3Results);
    return spec;
}
const RecordFamilySpec& E4Spec() {
    static const RecordFamilySpec spec =
        tfm::SpecOf<CE4Opcode>("E4", CMeasurementOpcode::kLongHead, tfm::kE4, tfm::kE4Results);
    return spec;
}
const RecordFamilySpec& E123Spec() {
    static const RecordFamilySpec spec = tfm::SpecOf<CE123Opcode>(
        "E123", CMeasurementOpcode::kShortHead, tfm::kE123, tfm::kE123Results);
    return spec;
}
const RecordFamilySpec& AutoDetectionSpec() {
    static const RecordFamilySpec spec = tfm::SpecOf<CAutoDetectionOpcode>(
        "AutoDetection", CAutoDetectionOpcode::kHeadSize, tfm::kAutoDetection);
    return spec;
}
const RecordFamilySpec& RoundTripDelaySpec() {
    static const RecordFamilySpec spec = tfm::SpecOf<CRoundTripDelayOpcode>(
        "RoundTripDelay", CMeasurementOpcode::kShortHead, records::kRoundTripDelayRecords,
        tfm::kRoundTripDelayResults);
    return spec;
}
const RecordFamilySpec& FreqOffsetSpec() {
    static const RecordFamilySpec spec = tfm::SpecOf<CFreqOffsetOpcode>(
        "FreqOffset", CMeasurementOpcode::kShortHead, tfm::kFreqOffset);
    return spec;
}
const RecordFamilySpec& SdtSpec() {
    static const RecordFamilySpec spec =
        tfm::SpecOf<CSDTOpcode>("SDT", CMeasurementOpcode::kLongHead, tfm::kSdt, tfm::kSdtResults);
    return spec;
}

const RecordFamilySpec& ConfigMuxSpec(DWORD opcode) {
    static const auto specs = [] {
        std::vector<RecordFamilySpec> all;
        for (const CConfigMuxOpcode::Row& row : CConfigMuxOpcode::Rows()) {
            // The record span covers the single pointer inside the row, so Rows() has to refer to
            // rows that outlive this static vector.
            RecordFamilySpec spec{
                row.name,     row.opcode,
                row.headSize, std::span<const records::RecordDesc* const>(&row.record, 1),
                {},           row.commands};
            // Every multiplex spec gets the whole preset table although it has one record; the
            // struct id in a preset tells which record it is meant for.
            spec.presets = tfm::kMuxPresets;
            all.push_back(spec);
        }
        return all;
    }();
    // A linear search over a handful of rows. An opcode that no row has ends at the first spec
    // rather than at an error, and the table must therefore hold at least one row.
    for (const RecordFamilySpec& spec : specs) {
        if (spec.opcode == opcode) {
            return spec;
        }
    }
    return specs.front();
}

MuxModel::MuxModel(DWORD opcode) : RecordFamilyModel(ConfigMuxSpec(opcode)) {}

// Puts a multiplex record right after a set: the availability bytes are rebuilt from kMuxTcm and
// the TCM switch is cleared when the chosen mode does not offer it. For STM-4 AU-4, bytes 161 to
// 163 become 1, and 160, 164 and 165 become 0. With mode 2 the switch keeps its value; with mode 4
// it goes to 0. A record that is not in the table stays as stored.
void MuxModel::SetStored(WORD structId, BYTE index) {
    std::vector<BYTE>& record = Record(structId, index);
    // The switch is the highest offset in each row, so the one size check against activeAt covers
    // the mode and availability bytes too.
    for (const tfm::MuxTcm& m : tfm::kMuxTcm) {
        if (m.structId != structId || m.activeAt >= record.size()) {
            continue;
        }
        // The availability is the unit's own: what the host sent back in it is not taken.
        for (BYTE mode = 0; mode < m.availableBytes; ++mode) {
            const bool offered = mode >= m.firstMode && mode < m.firstMode + m.modes;
            record[m.availableAt + mode] = offered ? 1 : 0;
        }
        // Nor is the monitoring switched on in a mode that cannot carry it.
        const BYTE mode = record[m.modeAt];
        // The range test has to come first: mode is a byte from the host, and a large one would
        // otherwise index past the availability bytes into unrelated fields or beyond the record.
        if (mode >= m.availableBytes || record[m.availableAt + mode] == 0) {
            record[m.activeAt] = 0;
        }
    }
}

bool MuxModel::TcmActive() {
    for (const tfm::MuxTcm& m : tfm::kMuxTcm) {
        // The table names the records of all multiplexes, while one model has only its own, so ids
        // without a descriptor in this family are passed over before Record is asked for them.
        if (DescFor(m.structId) != nullptr) {
            const std::vector<BYTE>& record = Record(m.structId);
            if (m.activeAt < record.size() && record[m.activeAt] == 1) {
                return true;
            }
        }
    }
    return false;
}

SonetModel::SonetModel() : RecordFamilyModel(SonetSpec()) {}

namespace transport_family_models {

constexpr WORD kInjectId = 9;     // SONET_OVERHEAD_INJECT_STRUCT
constexpr WORD kTxOverheadId = 5; // SONET_OVERHEAD_STRUCT, transmit
constexpr std::size_t kK1At = 31;
constexpr std::size_t kK2At = 32;
constexpr WORD kOhEngineId = 152; // SONET_OH_ENGINE_CONFIG_STRUCT
constexpr WORD kOhStatsId = 153;  // OH_ENGINE_STATS
constexpr BYTE kK1K2Id = 8;
constexpr BYTE kSetOhEngine = 27;
constexpr BYTE kRemoveOhCapture = 28; // restores the capture part of the engine
constexpr BYTE kClearOhCapture = 29;  // restores the generator part
constexpr WORD kAnalyserId = 10;      // SONET_ANALYSER_CONFIG
constexpr WORD kRxOverheadId = 6;     // SONET_OVERHEAD_STRUCT, receive
constexpr WORD kTcmStatsId = 213;     // SONET_SDH_TCM_STATS, the high-order path
constexpr WORD kTcmInjectId = 214;    // SONET_SDH_TCM_INJECT, the high-order path
// With TCM on: the four alarms (TC-RDI, ODI, TC-IAIS, TC-LTC), the five error types (TC-IEC,
// TC-BIP, TC-REI, OEI, TC-VIOL) for bursts and rates, and every generator function (alarms,
// manual error type and send, amount, generation type, on/off and rate); rates from 1x10E-9 to
// 1x10E-3; the receive overhead's received TCM APId.
constexpr DWORD kTcmAlarms = 0x1E;
// In both masks bit n stands for alarm or error type n and bit 0 is unused: 0x1E is bits 1 to 4
// and 0x3E is bits 1 to 5. The loops in FollowTcm start at 1 for the same reason.
constexpr DWORD kTcmErrorTypes = 0x3E;
constexpr std::size_t kTcmLastErrorType = 5;
constexpr DWORD kTcmFunctions = 0x2 | 0x10 | 0x20 | 0x80 | 0x100 | 0x200;
// The low byte carries the negative exponent, 9 for 1x10E-9 and 3 for 1x10E-3, so the lower rate
// is the larger number. Do not order these codes by comparing them as integers.
constexpr DWORD kTcmLowestRate = 0x01000009;
constexpr DWORD kTcmHighestRate = 0x01000003;
constexpr DWORD kRxTcmApid = 1u << 14;
// The change word of a manual error send. Other values are read as one bit per alarm; this one
// sets bits 24 and 25, which are above the highest alarm bit in kLoopedAlarms.
constexpr DWORD kManualCode = 0x03000000;
constexpr std::size_t kChangeAt = 4;
constexpr std::size_t kManualTypeAt = 33;
constexpr std::size_t kManualAmountAt = 34;
constexpr std::size_t kAlarmsAt = 8; // one byte per alarm, at 8 + its changed-field bit

// An injection error code and where the analyser counts it: its 32-bit count and history LED,
// and the logger's event of it.
struct LoopedError {
    BYTE code;
    // Also the key by which LogErrorsAtRate finds the entry, so it has to equal the countAt of the
    // matching row in SonetAnalyserLayout().
    std::size_t countAt;
    std::size_t historyAt;
    BYTE event;
};
constexpr LoopedError kLoopedErrors[] = {
    {0, 34, 12, logged_event::kCrcError},   // B1
    {1, 38, 13, logged_event::kCodeError},  // BPV
    {2, 100, 57, logged_event::kCrcError},  // B2
    {3, 96, 56, logged_event::kRei},        // REI-L
    {4, 156, 118, logged_event::kCrcError}, // B3
    {5, 152, 117, logged_event::kRei},      // REI-P
    {6, 227, 178, logged_event::kCrcError}, // BIP-2
};
// An alarm the logger has no event for.
constexpr BYTE kNotLogged = 0xFF;
// An alarm by its changed-field bit, the analyser's current and history LEDs of it, and the
// logger's event of it.
struct LoopedAlarm {
    // Used twice: as the mask 1 << bit in the change word and as the offset of the alarm's on/off
    // byte from kAlarmsAt. Bit 4 is mask 0x10 and byte 12 of the injection record.
    int bit;
    std::size_t currentAt;
    std::size_t historyAt;
    BYTE event;
};
// Bits 6, 13, 14 and 18 to 20 have no entry, so a change word that names them alters nothing in
// the analyser.
constexpr LoopedAlarm kLoopedAlarms[] = {
    {0, 4, 9, kNotLogged},
    {1, 5, 10, logged_event::kLos},
    {2, 6, 11, logged_event::kLof},
    {3, 42, 51, kNotLogged},
    {4, 43, 52, logged_event::kAis},
    {5, 44, 53, logged_event::kRdi},
    {7, 104, 112, logged_event::kAis},
    {8, 105, 113, logged_event::kRdi},
    {9, 106, 114, kNotLogged},
    {10, 107, 115, kNotLogged},
    {11, 108, 116, kNotLogged},
    {12, 111, 119, kNotLogged},
    {15, 160, 171, kNotLogged},
    {16, 161, 172, logged_event::kAis},
    {17, 162, 173, logged_event::kRdi},
    {21, 163, 174, kNotLogged},
};
// The logger's layer of a SONET/SDH line (STS-1; an SDH test's is named as STM-1's).
constexpr BYTE kSonetLayer = 7;

// Looks the command up in the spec's table instead of comparing it with a constant. The struct id
// and the Set shape must both match, so a get of the injection record does not count. The cast
// relies on the opcode class and RecordFamilySpec::Kind numbering their shapes alike.
bool IsInjectSet(const RecordFamilySpec& spec, int command) {
    for (const CMeasurementOpcode::CommandEntry& c : spec.commands) {
        if (c.command == command && c.structId == kInjectId &&
            static_cast<RecordFamilySpec::Kind>(c.shape) == RecordFamilySpec::Kind::Set) {
            return true;
        }
    }
    return false;
}

// The history reset: every history state byte of the analyser goes back to 0 (section 9-13,
// LOP-P 51, line 52-59, path 112-119, VT 171-178, frequency 276).
constexpr BYTE kResetHistory = 12;
struct HistoryBytes {
    std::size_t at;
    std::size_t count;
};
// The historyAt offsets of kLoopedErrors and kLoopedAlarms all fall inside these ranges. An entry
// added with an offset outside them would keep its history LED lit through a reset.
constexpr HistoryBytes kHistoryBytes[] = {{9, 5}, {51, 9}, {112, 8}, {171, 8}, {276, 1}};

} // namespace transport_family_models

// Turns a row of the analyser's layout into the logger's event by matching count offsets. It only
// logs and leaves the count alone. Nothing happens without a logger, for a row past the end, or
// for a count that kLoopedErrors does not have.
void SonetModel::LogErrorsAtRate(std::size_t row, DWORD errors) {
    const std::span<const AnalyserLayout::Error> rows = SonetAnalyserLayout().errors;
    if (!logged || row >= rows.size()) {
        return;
    }
    for (const tfm::LoopedError& e : tfm::kLoopedErrors) {
        if (e.countAt == rows[row].countAt) {
            logged(tfm::kSonetLayer, {LoopEvent::Kind::Errors, e.event, errors});
            return;
        }
    }
}

std::vector<ModelOut> SonetModel::Periodic() {
    // Both run before the base builds its pushes, so that the capture statistics (153) and the TCM
    // statistics (213) that go out hold this period's state.
    FollowOhCapture();
    FollowTcm();
    std::vector<ModelOut> out = RecordFamilyModel::Periodic();
    // A TCM switched on or off changes what the generator and the receive overhead offer: the
    // unit tells both records (the results go with the period's push).
    const bool told = m_tcmOn != m_tcmTold;
    // m_tcmTold is kept apart from m_tcmOn because FollowTcm also runs while requests are handled.
    // A switch noticed there has already changed m_tcmOn, and this comparison still finds it
    // untold at the next period.
    if (told) {
        m_tcmTold = m_tcmOn;
        out.push_back(Event(CSonetOpcode::kSetTcmInject, transport_family_models::kTcmInjectId));
    }
    // A new APId received is told too.
    if (told || m_rxApidChanged) {
        // Cleared before the push is built, so one new APId is told once. The receive overhead is
        // pushed once even if the TCM switch and the APId changed together.
        m_rxApidChanged = false;
        if (std::optional<ModelOut> push = PushOf(transport_family_models::kRxOverheadId)) {
            out.push_back(*push);
        }
    }
    return out;
}

// Copies the TCM switch into the three records that depend on it: what the generator offers, which
// elements the statistics support, and the receive overhead's capability and APId. While TCM is on
// it rewrites them on each call, which undoes whatever a host's set put there. When TCM goes off,
// one pass writes zeros, and after that the records are left alone.
void SonetModel::FollowTcm() {
    namespace tfm = transport_family_models;
    const bool on = tcmActive && tcmActive();
    const bool wasOn = m_tcmOn;
    m_tcmOn = on;
    // Off, the records keep what they hold; only a TCM switched off takes its functions away.
    if (!on && !wasOn) {
        return;
    }
    // Four references are held at once, so fetching one record must not move another. The reads
    // and writes go through memcpy because offsets such as 43 and 127 are not aligned for a DWORD.
    std::vector<BYTE>& inject = Record(tfm::kTcmInjectId);
    std::vector<BYTE>& stats = Record(tfm::kTcmStatsId);
    std::vector<BYTE>& received = Record(tfm::kRxOverheadId);
    const std::vector<BYTE>& transmit = Record(tfm::kTxOverheadId);
    const auto put = [](std::vector<BYTE>& record, std::size_t at, DWORD value) {
        std::memcpy(record.data() + at, &value, sizeof value);
    };
    // The last write is the DWORD at 135, which ends at 139.
    if (inject.size() >= 139) {
        put(inject, 14, on ? tfm::kTcmAlarms : 0);
        put(inject, 43, on ? tfm::kTcmErrorTypes : 0);
        put(inject, 127, on ? tfm::kTcmErrorTypes : 0);
        put(inject, 131, on ? tfm::kTcmFunctions : 0);
        put(inject, 135, on ? tfm::kTcmFunctions : 0);
        // Lowest rates go to 83, 87 and so on up to 99, highest rates to 107 up to 123. The slots
        // for type 0, at 79 and 103, are not touched.
        for (std::size_t t = 1; t <= tfm::kTcmLastErrorType; ++t) {
            put(inject, 79 + 4 * t, on ? tfm::kTcmLowestRate : 0);
            put(inject, 103 + 4 * t, on ? tfm::kTcmHighestRate : 0);
        }
    }
    if (stats.size() >= 175) {
        // Alarms 1 to 4 (TC-RDI, ODI, TC-IAIS, TC-LTC): current, history and seconds.
        for (std::size_t k = 1; k <= 4; ++k) {
            // Each alarm has an entry of 8 bytes whose last two get the mask: alarm 1 uses bytes
            // 21 and 22, alarm 4 bytes 45 and 46. 0x07 is one bit for each of the three elements.
            stats[7 + 8 * k + 6] = stats[7 + 8 * k + 7] = on ? 0x07 : 0;
        }
        // Errors 1 to 5 (TC-IEC, TC-BIP, TC-REI, OEI, TC-VIOL): current, history, seconds,
        // count and rate; TC-VIOL has no indicators.
        for (std::size_t k = 1; k <= tfm::kTcmLastErrorType; ++k) {
            // 0x1F is five elements; 0x1C drops bits 0 and 1, current and history. The last error
            // type writes bytes 173 and 174, which is why the record needs 175 bytes.
            const BYTE elements = k == tfm::kTcmLastErrorType ? 0x1C : 0x1F;
            stats[55 + 20 * k + 18] = stats[55 + 20 * k + 19] = on ? elements : 0;
        }
    }
    // The 15 bytes of the APId start at 310 in the transmit record but at 311 in the receive
    // record, so the copy ends at 326 there.
    if (received.size() >= 326 && transmit.size() >= 326) {
        DWORD capability = 0;
        std::memcpy(&capability, received.data() + 297, sizeof capability);
        // Only the APId bit may change; the rest of the word is written back as it was read.
        capability = on ? capability | tfm::kRxTcmApid : capability & ~tfm::kRxTcmApid;
        put(received, 297, capability);
        if (on &&
            !std::equal(transmit.begin() + 310, transmit.begin() + 325, received.begin() + 311)) {
            // The generator is cabled back: the APId received is the one sent.
            std::copy_n(transmit.begin() + 310, 15, received.begin() + 311);
            // Raised only when the bytes really differ, so an unchanged APId causes no push in
            // each period. Periodic sends the push and clears the flag.
            m_rxApidChanged = true;
        }
    }
}

// Plays the K1/K2 capture by sampling the transmit bytes as if they were received. Each call
// compares the bytes with the value of the current run, and a run that has ended becomes an entry
// with its length in frames. Byte 205 of the statistics holds the trigger state: 0 for no trigger
// needed, 1 waiting, 2 triggered. Nothing is seen between calls, so a value that came and went
// between two of them leaves no entry.
void SonetModel::FollowOhCapture() {
    namespace tfm = transport_family_models;
    std::vector<BYTE>& engine = Record(tfm::kOhEngineId);
    std::vector<BYTE>& stats = Record(tfm::kOhStatsId);
    const std::vector<BYTE>& transmit = Record(tfm::kTxOverheadId);
    // 251 and 208 cover the engine and statistics offsets used below; the last entry's length ends
    // at 205, just before the trigger state.
    if (engine.size() < 251 || stats.size() < 208 || transmit.size() <= tfm::kK2At) {
        return;
    }
    const bool running = engine[10] == 1;
    // Frames of 0.125 ms: the count goes on in frames, so that an entry of the most frames
    // hands on no fraction of a millisecond to the next one.
    const std::uint64_t now = platform::CurrentClock().NowMs() * 8;
    const BYTE received[2] = {transmit[tfm::kK1At], transmit[tfm::kK2At]};
    const bool started = running && !m_captureRunning;
    // Updated before the early return, so a stop is remembered and the next start counts as a new
    // run.
    m_captureRunning = running;
    const BYTE byteId = engine[11];
    stats[10] = byteId;
    if (!running || byteId != tfm::kK1K2Id) {
        return; // a stopped capture keeps what it captured
    }
    const BYTE rule = engine[32];
    bool equal = true;
    for (std::size_t i = 0; i < 2; ++i) {
        // Only the bits in the mask are compared. With mask 0xF0, a received 0x2A matches an
        // expected 0x25, since both give 0x20; a mask of 0 matches anything.
        const BYTE mask = engine[22 + i];
        equal = equal && (received[i] & mask) == (engine[12 + i] & mask);
    }
    // Rule 1 triggers at once, rule 2 on a match of both bytes and rule 4 when either differs. Any
    // other rule leaves the capture waiting.
    const bool triggered = rule == 1 || (rule == 2 && equal) || (rule == 4 && !equal);
    if (started) {
        // A new run starts with no entries, and waits for its trigger.
        std::fill(stats.begin() + 11, stats.begin() + 205, BYTE{0});
        // Anything but rule 1 starts as waiting, yet the next step can trigger in this same call
        // if the bytes already meet the rule.
        stats[205] = rule == 1 ? 0 : 1;
        m_runStartFrame = now;
        std::copy_n(received, 2, m_runValue);
    }
    if (stats[205] == 1 && triggered) {
        stats[205] = 2;
        // The run is counted from the trigger, so the time spent waiting is not part of the first
        // entry.
        m_runStartFrame = now;
        std::copy_n(received, 2, m_runValue);
    }
    if (stats[205] == 1) {
        return;
    }
    const auto addEntry = [&stats](const BYTE* value, WORD frames) {
        // Byte 11 is the number of entries. Values sit 10 bytes apart from 13 on, and lengths 2
        // bytes apart from 173 on. A seventeenth entry is dropped, so the first sixteen are the
        // ones kept.
        const std::size_t entry = stats[11];
        if (entry >= 16) {
            return;
        }
        stats[13 + entry * 10] = value[0];
        stats[14 + entry * 10] = value[1];
        std::memcpy(stats.data() + 173 + entry * 2, &frames, 2);
        stats[11] = static_cast<BYTE>(entry + 1);
    };
    constexpr std::uint64_t kMostFrames = 65535;
    std::uint64_t frames = now - m_runStartFrame;
    // Splits a run too long for a 16-bit length. A value held for 10 s is 80000 frames: one entry
    // of 65535 is written, and the remaining 14465 stay open until the value changes or fills
    // another entry.
    while (frames >= kMostFrames && stats[11] < 16) {
        addEntry(m_runValue, static_cast<WORD>(kMostFrames));
        m_runStartFrame += kMostFrames;
        frames = now - m_runStartFrame;
    }
    if (received[0] != m_runValue[0] || received[1] != m_runValue[1]) {
        // A change within the same millisecond gives 0 frames and is stored as 1. The cast loses
        // nothing that is kept: frames can exceed 16 bits here only when the list is full, and
        // addEntry then drops the entry.
        addEntry(m_runValue, static_cast<WORD>(std::max<std::uint64_t>(frames, 1)));
        m_runStartFrame = now;
        std::copy_n(received, 2, m_runValue);
    }
}

// Clears the history bytes only; current LEDs and counts stay. A range that does not fit in the
// record is skipped whole rather than cut short.
void SonetModel::ClearHistory() {
    namespace tfm = transport_family_models;
    std::vector<BYTE>& analyser = Record(tfm::kAnalyserId);
    for (const tfm::HistoryBytes& bytes : tfm::kHistoryBytes) {
        if (analyser.size() >= bytes.at + bytes.count) {
            std::fill_n(analyser.begin() + static_cast<std::ptrdiff_t>(bytes.at), bytes.count,
                        BYTE{0});
        }
    }
}

std::vector<ModelOut> SonetModel::Handle(const OpcodeMessage& request) {
    namespace tfm = transport_family_models;
    // Brought up to date before the base answers, so that a get of the capture or TCM statistics
    // returns what holds now and not what held at the last period.
    FollowOhCapture();
    FollowTcm();
    std::vector<ModelOut> out = RecordFamilyModel::Handle(request);
    // A set that starts the capture starts its run now.
    FollowOhCapture();
    // Read after the base's Handle, so the command and the status are those of this request. A
    // refused reset clears nothing.
    if (lastCommand == tfm::kResetHistory && replyStatus == opstatus::kSuccess) {
        ClearHistory();
        if (std::optional<ModelOut> push = PushOf(tfm::kAnalyserId)) {
            out.push_back(*push);
        }
        return out;
    }
    if (replyStatus != opstatus::kSuccess || faults.count(tfm::kInjectId) != 0 ||
        !tfm::IsInjectSet(Spec(), lastCommand)) {
        return out;
    }
    // From here on the injection is looped back: what the generator was told to send shows up in
    // the analyser's record, as if its output were cabled to its input.
    const std::vector<BYTE> inject = Record(tfm::kInjectId);
    std::vector<BYTE>& analyser = Record(tfm::kAnalyserId);
    if (inject.size() <= tfm::kManualAmountAt || analyser.size() <= 227 + 4) {
        return out;
    }
    DWORD change = 0;
    std::memcpy(&change, inject.data() + tfm::kChangeAt, 4);
    bool changed = false;
    // A stopped analyser counts no errors.
    if (change == tfm::kManualCode && (Analyser() == nullptr || !Analyser()->Held())) {
        // An amount of 0 still sends one error. With type code 2 and amount 0, the B2 count at 100
        // goes up by 1 and its history LED at 57 is lit.
        const DWORD amount = std::max<DWORD>(inject[tfm::kManualAmountAt], 1);
        for (const tfm::LoopedError& e : tfm::kLoopedErrors) {
            if (e.code == inject[tfm::kManualTypeAt]) {
                DWORD count = 0;
                std::memcpy(&count, analyser.data() + e.countAt, 4);
                count += amount;
                std::memcpy(analyser.data() + e.countAt, &count, 4);
                analyser[e.historyAt] = 1;
                changed = true;
                if (logged) {
                    logged(tfm::kSonetLayer, {LoopEvent::Kind::Errors, e.event, amount});
                }
            }
        }
    } else {
        // A manual send to a held analyser also arrives here and changes nothing, since its code
        // sets none of the alarm bits in the table.
        for (const tfm::LoopedAlarm& a : tfm::kLoopedAlarms) {
            if ((change & (DWORD{1} << a.bit)) == 0) {
                continue;
            }
            // Exactly 1 means on; any other value switches the alarm off.
            const BYTE on = inject[tfm::kAlarmsAt + static_cast<std::size_t>(a.bit)] == 1 ? 1 : 0;
            const BYTE was = analyser[a.currentAt] != 0 ? 1 : 0;
            analyser[a.currentAt] = on;
            // Only a real change is logged. Sending the same state again still marks the record as
            // changed, so the analyser is pushed but the log gains no second event.
            if (logged && on != was && a.event != tfm::kNotLogged) {
                logged(
                    tfm::kSonetLayer,
                    {on != 0 ? LoopEvent::Kind::AlarmOn : LoopEvent::Kind::AlarmOff, a.event, 0});
            }
            if (on != 0) {
                // History is set when an alarm comes on and is not cleared when it goes off; that
                // takes ClearHistory.
                analyser[a.historyAt] = 1;
            }
            changed = true;
        }
    }
    // One push carries all the changes of the request, however many alarms it named.
    if (changed) {
        if (std::optional<ModelOut> push = PushOf(tfm::kAnalyserId)) {
            out.push_back(*push);
        }
    }
    return out;
}

// Answers the overhead engine's set and its two restores, and the TCM gets and set. The TCM
// commands share their codes between two struct ids, chosen by a selector in the body, so the
// command alone does not name the record.
bool SonetModel::Special(const OpcodeMessage& request, BYTE command, std::vector<ModelOut>& out) {
    namespace tfm = transport_family_models;
    if (command == tfm::kSetOhEngine) {
        // The engine takes the fields the record's change word names, and never its own
        // capacity (byte 58): a record the host never read carries zeros elsewhere.
        const bool waits = request.header.hostWaiting == 1;
        const auto fault = faults.find(tfm::kOhEngineId);
        // A status planted as a fault on the engine's record takes precedence over the model's
        // general reply status.
        const BYTE status =
            fault != faults.end() && fault->second.status ? *fault->second.status : replyStatus;
        if (status == opstatus::kSuccess) {
            // A copy, not a reference: Store overwrites the record, and the fields the host did
            // not name are restored from here.
            const std::vector<BYTE> before = Record(tfm::kOhEngineId);
            Store(tfm::kOhEngineId, 0, lastBody);
            std::vector<BYTE>& engine = Record(tfm::kOhEngineId);
            if (before.size() >= 251 && engine.size() >= 251) {
                DWORD changed = 0;
                std::memcpy(&changed, engine.data() + 6, sizeof changed);
                struct Field {
                    DWORD bit;
                    std::size_t from;
                    std::size_t to; // one past
                };
                // A change word of 5 (1 and 4) takes byte 10 and bytes 12 to 31 from the host and
                // leaves the rest as it was. Bit 1024 has two ranges because byte 58, the
                // capacity, lies between them and must not be taken.
                constexpr Field kFields[] = {{1, 10, 11},    {2, 11, 12},    {4, 12, 32},
                                             {8, 32, 33},    {16, 33, 34},   {32, 34, 35},
                                             {64, 35, 55},   {128, 55, 56},  {256, 56, 57},
                                             {1024, 57, 58}, {1024, 59, 251}};
                std::vector<BYTE> kept = before;
                // The change word itself is kept as sent, so the push that follows shows which
                // fields this set named.
                std::copy_n(engine.begin() + 6, 4, kept.begin() + 6);
                for (const Field& field : kFields) {
                    if ((changed & field.bit) != 0) {
                        std::copy(engine.begin() + static_cast<std::ptrdiff_t>(field.from),
                                  engine.begin() + static_cast<std::ptrdiff_t>(field.to),
                                  kept.begin() + static_cast<std::ptrdiff_t>(field.from));
                    }
                }
                engine = std::move(kept);
            }
        }
        // The reply goes out before the push, and only to a host that waits for one; the push
        // follows a successful set either way.
        if (waits) {
            out.push_back(Reply(request, status));
        }
        if (status == opstatus::kSuccess) {
            if (std::optional<ModelOut> push = PushOf(tfm::kOhEngineId)) {
                out.push_back(*push);
            }
        }
        return true;
    }
    if (command == tfm::kRemoveOhCapture || command == tfm::kClearOhCapture) {
        const bool waits = request.header.hostWaiting == 1;
        if (replyStatus == opstatus::kSuccess) {
            std::vector<BYTE>& engine = Record(tfm::kOhEngineId);
            if (engine.size() >= 251) {
                if (command == tfm::kRemoveOhCapture) {
                    // These defaults have to agree with kSonetPresets: byte id 8 and rule 1. The
                    // run switch in byte 10 is not reset, so a running capture goes on with the
                    // restored trigger.
                    engine[11] = tfm::kK1K2Id;
                    engine[32] = 1;
                    std::fill(engine.begin() + 12, engine.begin() + 32, BYTE{0});
                } else {
                    // The generator's half mirrors the capture's. Its sequence lines, from byte 59
                    // on, keep their contents.
                    engine[34] = tfm::kK1K2Id;
                    engine[55] = 1;
                    std::fill(engine.begin() + 35, engine.begin() + 55, BYTE{0});
                    engine[56] = 0;
                    engine[57] = 0;
                }
            }
        }
        if (waits) {
            out.push_back(Reply(request, replyStatus));
        }
        if (replyStatus == opstatus::kSuccess) {
            if (std::optional<ModelOut> push = PushOf(tfm::kOhEngineId)) {
                out.push_back(*push);
            }
        }
        return true;
    }
    const bool stats = command == CSonetOpcode::kGetTcmStats;
    if (!stats && command != CSonetOpcode::kGetTcmInject &&
        command != CSonetOpcode::kSetTcmInject) {
        return false;
    }
    // The selector's offset differs between the statistics and the injection body. A body too
    // short to hold it selects the first record.
    const std::size_t at = stats ? 6 : 11;
    const BYTE selector = lastBody.size() > at ? lastBody[at] : 0;
    const WORD first = stats ? 213 : 214;
    // Selector 1 adds 2, giving 215 for the statistics and 216 for the injection; any other value
    // stays with 213 or 214.
    const WORD structId = static_cast<WORD>(first + (selector == 1 ? 2 : 0));
    const bool waits = request.header.hostWaiting == 1;
    FollowTcm();
    if (command == CSonetOpcode::kSetTcmInject) {
        // The set is answered whether or not the host says it waits, unlike the gets below.
        out.push_back(Reply(request, replyStatus));
        // A refused set is not made, so nothing is pushed either.
        if (replyStatus == opstatus::kSuccess) {
            Store(structId, 0, lastBody);
            // What the unit offers is its own, whatever the host sent back in it.
            FollowTcm();
            out.push_back(Event(CSonetOpcode::kSetTcmInject, structId));
        }
    } else if (waits) {
        out.push_back(RecordReply(request, replyStatus, command, structId));
    } else {
        // A host that does not wait gets the record as an event, whose command is one above that
        // of the get.
        out.push_back(Event(static_cast<BYTE>(command + 1), structId));
    }
    return true;
}

// Both names lie in record 38, in fields of 21 bytes at 56 and 77. CaseChanged writes the same
// defaults when a test is removed, so the two places must agree. nowMs is a replaceable function,
// which lets the clock be driven from outside.
TestcaseModel::TestcaseModel()
    : RecordFamilyModel(TestcaseSpec()), nowMs([] { return platform::CurrentClock().NowMs(); }) {
    std::vector<BYTE>& record = Record(38);
    std::memcpy(record.data() + 56, "Test 1", 6);
    std::memcpy(record.data() + 77, "Test 2", 6);
}

std::vector<ModelOut> TestcaseModel::Periodic() {
    std::vector<ModelOut> out = RecordFamilyModel::Periodic();
    // Advance works directly on the stored bytes, so the event built after it carries the advanced
    // record.
    if (m_clock.Advance(Record(38).data(), nowMs())) {
        out.push_back(Event(0, 38));
    }
    return out;
}

// Handles only the test case set, with three outcomes: a bare reply carrying the error status, a
// reply with the case already in force and nothing stored, or a stored case whose consequences
// follow the reply.
bool TestcaseModel::Special(const OpcodeMessage& request, BYTE command,
                            std::vector<ModelOut>& out) {
    if (command != 0) {
        return false;
    }
    if (replyStatus != opstatus::kSuccess) {
        out.push_back(Reply(request, replyStatus));
        return true;
    }
    // The host is answered with the case in force in place of its own, and no callback runs
    // because the stored record has not changed.
    if (caseInForce) {
        std::vector<BYTE> payload = Head(0, 0);
        payload.insert(payload.end(), caseInForce->begin(), caseInForce->end());
        out.push_back(Reply(request, replyStatus, payload));
        return true;
    }
    // Has to be copied before Store, as CaseChanged works out what happened by comparing the old
    // bytes with the new.
    const std::vector<BYTE> before = Record(38);
    Store(38, 0, lastBody);
    // Runs before the reply is built, so the reply shows the default names and whatever the clock
    // wrote. The pushes it returns are held back until after the reply.
    const std::vector<ModelOut> pushed = CaseChanged(before);
    out.push_back(RecordReply(request, replyStatus, 0, 38));
    out.insert(out.end(), pushed.begin(), pushed.end());
    return true;
}

std::vector<ModelOut> TestcaseModel::SetByUnit(const std::vector<BYTE>& record) {
    const std::vector<BYTE> before = Record(38);
    std::vector<BYTE>& stored = Record(38);
    // Copies no more than both sides hold: a shorter record leaves the stored tail unchanged, and
    // a longer one is cut.
    std::copy_n(record.begin(), std::min(record.size(), stored.size()), stored.begin());
    std::vector<ModelOut> out = {Event(0, 38)};
    const std::vector<ModelOut> pushed = CaseChanged(before);
    out.insert(out.end(), pushed.begin(), pushed.end());
    return out;
}

// Carries out what a changed case means, in a fixed order: names and type callbacks first, then
// the clock, then caseSet, and the run callbacks last. A listener for a run change therefore finds
// the types and the clock already settled. The messages from caseSet are returned for the caller
// to place.
std::vector<ModelOut> TestcaseModel::CaseChanged(const std::vector<BYTE>& before) {
    // A test that is removed takes its default name again, whatever name it was given.
    constexpr std::size_t kTypeAt[2] = {4, 21};
    constexpr std::size_t kNameAt[2] = {56, 77};
    constexpr std::size_t kNameWidth = 21;
    std::vector<BYTE>& stored = Record(38);
    for (int test = 0; test < 2; ++test) {
        DWORD was = 0;
        DWORD is = 0;
        if (stored.size() < kNameAt[test] + kNameWidth || before.size() < kTypeAt[test] + 4) {
            continue;
        }
        std::memcpy(&was, before.data() + kTypeAt[test], 4);
        std::memcpy(&is, stored.data() + kTypeAt[test], 4);
        // Type 0 means no test. If test 2 goes from type 1 to 0, the 21 bytes at 77 are zeroed and
        // "Test 2" is written. The clearing comes first so that no tail of a longer name is left
        // behind.
        if (was != 0 && is == 0) {
            std::fill_n(stored.begin() + static_cast<std::ptrdiff_t>(kNameAt[test]), kNameWidth, 0);
            std::memcpy(stored.data() + kNameAt[test], test == 0 ? "Test 1" : "Test 2", 6);
        }
        // Any change of type is told, including a test being added or removed; the listener gets
        // both values.
        if (was != is && typeChanged) {
            typeChanged(test, was, is);
        }
    }
    m_clock.Apply(before.data(), Record(38).data(), nowMs(), targetSeconds());
    std::vector<ModelOut> pushed;
    if (caseSet) {
        pushed = caseSet();
    }
    // The run bytes of test 1 and test 2.
    constexpr std::size_t kRunAt[2] = {16, 33};
    for (int test = 0; test < 2; ++test) {
        const BYTE was = before[kRunAt[test]];
        // Read from the record again, not from an earlier copy, because the clock and the
        // callbacks above have run since.
        const BYTE is = Record(38)[kRunAt[test]];
        // Only 1 counts as running, so a change between two other values is not told as a start or
        // a stop.
        if (runChanged && (was == 1) != (is == 1)) {
            runChanged(test, is == 1, targetSeconds());
        }
    }
    return pushed;
}

namespace transport_family_models {

// The E4 family's restores of its connector and generator, and its results reset.
constexpr int kE4RestoreConnector = 2;
constexpr int kE4RestoreGenerator = 5;
constexpr BYTE kE4ResetResults = 8;

} // namespace transport_family_models

// The offers are filled in at once, so a host that reads the records before any set finds them
// there. The pushes DeriveCapabilities returns are dropped here.
E4Model::E4Model() : LoopedFamilyModel(E4Spec(), E4Loop(), tfm::kE4ResetResults) {
    std::vector<BYTE>& connector = Record(186);
    e4_capabilities::ApplyConnector(connector.data(), static_cast<DWORD>(connector.size()));
    DeriveCapabilities();
}

// Works out what the generator and analyser offer from the first test that uses an E4, and returns
// a push for each of the two records that changed. With types 1 and 203, the DS1 test is skipped
// and 203 decides.
std::vector<ModelOut> E4Model::DeriveCapabilities() {
    const std::array<DWORD, 2> types = testTypes ? testTypes() : std::array<DWORD, 2>{0, 0};
    // Alone (no test on it yet) the interface offers what its own E4 path test allows.
    DWORD type = 191;
    for (DWORD t : types) {
        if (UsesE4TestType(t)) {
            type = t;
            break;
        }
    }
    std::vector<BYTE>& generator = Record(184);
    std::vector<BYTE>& analyser = Record(185);
    // Copies for the comparison below: Apply rewrites both records in place, and without the
    // comparison each call would push them even when nothing had changed.
    const std::vector<BYTE> generatorBefore = generator;
    const std::vector<BYTE> analyserBefore = analyser;
    // The two flags separate three cases: 191 gives true and true, 203 or 215 false and true, and
    // an E4 in a VC-4 such as 192 false and false.
    e4_capabilities::Apply(generator.data(), static_cast<DWORD>(generator.size()), analyser.data(),
                           static_cast<DWORD>(analyser.size()), type == 191,
                           IsE4InterfaceTestType(type));
    std::vector<ModelOut> pushes;
    for (const auto& [id, before] :
         {std::pair<WORD, const std::vector<BYTE>*>{184, &generatorBefore},
          std::pair<WORD, const std::vector<BYTE>*>{185, &analyserBefore}}) {
        if (Record(id) != *before) {
            if (std::optional<ModelOut> push = PushOf(id)) {
                pushes.push_back(*push);
            }
        }
    }
    return pushes;
}

void E4Model::GeneratorSet() {
    // This hook returns nothing, so the pushes wait in m_derived until Handle appends them.
    m_derived = DeriveCapabilities();
}

std::vector<ModelOut> E4Model::Handle(const OpcodeMessage& request) {
    // Drops anything left from a GeneratorSet outside a request, so that only the pushes of this
    // request are appended.
    m_derived.clear();
    std::vector<ModelOut> out = LoopedFamilyModel::Handle(request);
    // The set's own push carried the record as the host sent it; what the offers made of it
    // follows.
    out.insert(out.end(), m_derived.begin(), m_derived.end());
    m_derived.clear();
    if (replyStatus != opstatus::kSuccess) {
        return out;
    }
    // A restore returns the settings to their defaults, not the interface's offers.
    if (lastCommand == tfm::kE4RestoreConnector) {
        std::vector<BYTE>& connector = Record(186);
        e4_capabilities::ApplyConnector(connector.data(), static_cast<DWORD>(connector.size()));
    } else if (lastCommand == tfm::kE4RestoreGenerator) {
        DeriveCapabilities();
    }
    return out;
}

RoundTripDelayModel::RoundTripDelayModel() : RecordFamilyModel(RoundTripDelaySpec()) {}

bool RoundTripDelayModel::Special(const OpcodeMessage& request, BYTE command,
                                  std::vector<ModelOut>& out) {
    // The connection id of the configuration at 18, of the results at 14.
    const std::size_t at = command == 3 ? 14 : 18;
    const WORD structId = command == 3 ? 201 : 202;
    // The id is a big-endian DWORD of which the low byte is the index: 00 00 00 02 gives 2. A body
    // too short to hold it means connection 0.
    const BYTE index =
        lastBody.size() >= at + 4 ? static_cast<BYTE>(platform::LoadBe32(lastBody.data() + at)) : 0;
    if (command == 0) {
        // The set is stored under its connection's index, so each connection keeps its own
        // configuration, and the event that follows the reply names the same index.
        Store(structId, index, lastBody);
        out.push_back(Reply(request, replyStatus));
        out.push_back(Event(0, structId, index));
        return true;
    }
    if (command == 2 || command == 3) {
        out.push_back(RecordReply(request, replyStatus, command, structId, index));
        return true;
    }
    return false;
}

SdtModel::SdtModel() : RecordFamilyModel(SdtSpec()) {}

// The head's parameter picks one of two record pairs: 1 means 211 and 212, anything else 209 and
// 210. The set replies and then pushes; a get replies to a waiting host and otherwise sends the
// record as an event.
bool SdtModel::Special(const OpcodeMessage& request, BYTE command, std::vector<ModelOut>& out) {
    const bool second = lastParameter == 1;
    const bool waits = request.header.hostWaiting == 1;
    auto withParameter = [&](ModelOut message) {
        // The pushed record names its pair in the head's parameter.
        for (int i = 0; i < 4; ++i) {
            // Written high byte first into payload bytes 5 to 8, so parameter 1 becomes 00 00 00
            // 01.
            message.payload[5 + i] = static_cast<BYTE>(lastParameter >> (24 - 8 * i));
        }
        return message;
    };
    if (command == 0) {
        const WORD structId = second ? 211 : 209;
        Store(structId, 0, lastBody);
        out.push_back(Reply(request, replyStatus));
        out.push_back(withParameter(Event(0, structId)));
        return true;
    }
    if (command == 2 || command == 3) {
        const WORD structId = static_cast<WORD>((command == 2 ? 209 : 210) + (second ? 2 : 0));
        if (waits) {
            out.push_back(RecordReply(request, replyStatus, command, structId));
        } else {
            // Command 2 becomes event 0 and command 3 event 1, the same event numbers as the set's
            // push and the periodic results.
            out.push_back(withParameter(Event(static_cast<BYTE>(command - 2), structId)));
        }
        return true;
    }
    return false;
}

AutoDetectionModel::AutoDetectionModel() : RecordFamilyModel(AutoDetectionSpec()) {}

// Commands 0 to 3 steer the detection. 0 starts the walk that Periodic then plays one step at a
// time, and the other three end it. Each is answered and followed by the result record.
bool AutoDetectionModel::Special(const OpcodeMessage& request, BYTE command,
                                 std::vector<ModelOut>& out) {
    if (command > 3) {
        return false;
    }
    lastTest = request.payload.size() > 9 ? request.payload[9] : 0;
    AUTOMATIC_DETECTION_RESULT result = Read<AUTOMATIC_DETECTION_RESULT>(203);
    result.mode = lastParameter;
    result.test = lastTest;
    // The start gives 1, command 3 gives 3, and commands 1 and 2 both give 2.
    result.result = command == 0 ? 1 : command == 3 ? 3 : 2;
    Write(203, result);
    // -1 means no walk is under way. A start during a walk begins again from the first step.
    walkStep = command == 0 ? 0 : -1;
    out.push_back(Reply(request, replyStatus));
    out.push_back(Event(5, 203));
    return true;
}

// Plays the detection as five steps, one a period: waiting, scanning, framing and line coding
// found, pattern found, and a closing state. Each step writes the status record and sends it;
// outside a walk only the base's messages go out.
std::vector<ModelOut> AutoDetectionModel::Periodic() {
    std::vector<ModelOut> out = RecordFamilyModel::Periodic();
    if (walkStep < 0) {
        return out;
    }
    const DWORD word = lastParameter;
    // The three codes are framing, line coding and pattern, in that order. Without the callback
    // they are 0, and the walk still runs to its end.
    const std::array<BYTE, 3> codes =
        generatorCodes ? generatorCodes(word) : std::array<BYTE, 3>{0, 0, 0};
    // DS1 and E1 detect a line coding; the other interfaces have none.
    const bool coding = word == 0x4000 || word == 0x1000;
    constexpr BYTE kWaiting = 255;
    constexpr BYTE kScanning = 1;
    constexpr BYTE kDetected = 2;
    constexpr BYTE kNotApplicable = 6;
    AUTOMATIC_DETECTION_STATUS status = Read<AUTOMATIC_DETECTION_STATUS>(198);
    const auto set = [&](BYTE state, BYTE framing, BYTE framingState, BYTE lineCoding,
                         BYTE lineCodingState, BYTE pattern, BYTE patternState) {
        status.state = state;
        status.framing = framing;
        status.framingState = framingState;
        status.lineCoding = lineCoding;
        // An interface with no line coding reports not applicable in each of the first four steps,
        // whatever state the step asks for.
        status.lineCodingState = coding ? lineCodingState : kNotApplicable;
        status.pattern = pattern;
        status.patternState = patternState;
    };
    switch (walkStep) {
    case 0:
        set(kWaiting, 0, kWaiting, 0, kWaiting, 0, kWaiting);
        break;
    case 1:
        set(kScanning, 0, kScanning, 0, kScanning, 0, kWaiting);
        break;
    case 2:
        set(kScanning, codes[0], kDetected, codes[1], kDetected, 0, kScanning);
        break;
    case 3:
        set(kDetected, codes[0], kDetected, codes[1], kDetected, codes[2], kDetected);
        break;
    default:
        // Only the overall state changes here; the codes and their states stay as the step before
        // wrote them, because the record was read back at the top.
        status.state = 5;
        break;
    }
    // Step 4 is the last and sets -1, so the closing state is sent once and the next period is
    // silent.
    walkStep = walkStep >= 4 ? -1 : walkStep + 1;
    Write(198, status);
    out.push_back(Event(4, 198));
    return out;
}

} // namespace sim
