#include "src/opcodes/CSonetOpcode.h"

#include <cstring>

namespace sonet_opcode {

using Shape = CMeasurementOpcode::Shape;
using Wait = CMeasurementOpcode::WaitRule;
constexpr BYTE kNone = CMeasurementOpcode::kNoEvent;
using Status = CMeasurementOpcode::EventStatus;
using records::DescOf;
constexpr DWORD kCaller = CMeasurementOpcode::kCallerParameter;
constexpr DWORD kNoRecord = CSonetOpcode::kNoRecordParameter;

// Only the receive overhead's read accepts the older 221-byte layout; the transmit read judges
// every answer by its version word.
constexpr records::RecordDesc TxOverhead() {
    records::RecordDesc desc = DescOf<SONET_OVERHEAD_STRUCT>();
    desc.olderSize = 0;
    return desc;
}
constexpr records::RecordDesc kTxOverhead = TxOverhead();

const CMeasurementOpcode::CommandEntry kCommands[] = {
    {0, Shape::Get, &DescOf<EC1_CONNECTOR_CONFIG>(), kIdFromParameter, 1, 9, Wait::Flag, 0, false,
     kCaller},
    {1, Shape::Set, &DescOf<EC1_CONNECTOR_CONFIG>(), kIdFromParameter, 1, 45, Wait::Always, 0,
     false, kCaller},
    {2, Shape::Restore, &DescOf<EC1_CONNECTOR_CONFIG>(), kIdFromParameter, kNone, 9, Wait::Always,
     0, false, kCaller},
    {3, Shape::Get, &kTxOverhead, 5, 4, 9, Wait::Flag},
    {4, Shape::Set, &DescOf<SONET_OVERHEAD_STRUCT>(), 5, 4, 352, Wait::Always},
    {5, Shape::Restore, &DescOf<SONET_OVERHEAD_STRUCT>(), 5, kNone, 9, Wait::Always, 0, false,
     kNoRecord},
    {6, Shape::Get, &DescOf<SONET_OVERHEAD_STRUCT>(), 6, 7, 9, Wait::Flag},
    {7, Shape::Set, &DescOf<SONET_OVERHEAD_STRUCT>(), 6, 7, 352, Wait::Always},
    {8, Shape::Restore, &DescOf<SONET_OVERHEAD_STRUCT>(), 6, kNone, 9, Wait::Always, 0, false,
     kNoRecord},
    {9, Shape::Get, &DescOf<SONET_ANALYSER_CONFIG>(), 10, 10, 9, Wait::Flag},
    {11, Shape::Command, nullptr, 0, kNone, 9, Wait::Always, 0, false, kNoRecord},
    {12, Shape::Command, nullptr, 0, kNone, 9, Wait::Always, 0, false, kNoRecord},
    {13, Shape::Get, &DescOf<EC1_SIGNAL_ANALYZER_CONFIG>(), kIdFromParameter, 14, 9, Wait::Flag, 0,
     false, kCaller},
    {14, Shape::Set, &DescOf<EC1_SIGNAL_ANALYZER_CONFIG>(), kIdFromParameter, 14, 48, Wait::Always,
     0, false, kCaller},
    {15, Shape::Get, &DescOf<SONET_OVERHEAD_INJECT_STRUCT>(), 9, 16, 9, Wait::Flag},
    {16, Shape::Set, &DescOf<SONET_OVERHEAD_INJECT_STRUCT>(), 9, 16, 178, Wait::Always},
    {17, Shape::Get, &DescOf<SONET_PATTERN_GENERATOR_CONFIG>(), 11, 18, 9, Wait::Flag},
    {18, Shape::Set, &DescOf<SONET_PATTERN_GENERATOR_CONFIG>(), 11, 18, 74, Wait::Always},
    {19, Shape::Restore, &DescOf<SONET_PATTERN_GENERATOR_CONFIG>(), 11, kNone, 9, Wait::Always, 0,
     false, kNoRecord},
    {20, Shape::Get, &DescOf<PATTERN_ANALYSER>(), 24, 21, 9, Wait::Flag},
    {22, Shape::Command, nullptr, 0, kNone, 9, Wait::Always, 0, false, kNoRecord},
    {23, Shape::Command, nullptr, 0, kNone, 9, Wait::Always, 0, false, kNoRecord},
    {24, Shape::Command, nullptr, 0, kNone, 9, Wait::Always, 0, false, kNoRecord},
    {25, Shape::Command, nullptr, 0, kNone, 9, Wait::Always, 0, false, kNoRecord},
    {26, Shape::Get, &DescOf<SONET_OH_ENGINE_CONFIG_STRUCT>(), 152, 27, 9, Wait::Flag},
    {27, Shape::Set, &DescOf<SONET_OH_ENGINE_CONFIG_STRUCT>(), 152, 27, 260, Wait::Always},
    {28, Shape::Command, nullptr, 0, kNone, 9, Wait::Always, 0, false, kNoRecord},
    {29, Shape::Command, nullptr, 0, kNone, 9, Wait::Always, 0, false, kNoRecord},
    {30, Shape::Get, &DescOf<OH_ENGINE_STATS>(), 153, 31, 9, Wait::Flag},
    {32, Shape::Command, nullptr, 0, kNone, 9, Wait::Always, 0, false, kNoRecord},
    {33, Shape::Command, nullptr, 0, kNone, 9, Wait::Always, 0, false, kNoRecord},
    {34, Shape::Get, &DescOf<APS_CONFIG>(), 154, 35, 9, Wait::Flag},
    {35, Shape::Set, &DescOf<APS_CONFIG>(), 154, 35, 29, Wait::Always},
    {36, Shape::Restore, &DescOf<APS_CONFIG>(), 154, kNone, 9, Wait::Always, 0, false, kNoRecord},
    {37, Shape::Get, &DescOf<APS_STATS>(), 140, 38, 9, Wait::Flag},
    {39, Shape::Command, nullptr, 0, kNone, 9, Wait::Always, 0, false, kNoRecord},
    {40, Shape::Command, nullptr, 0, kNone, 9, Wait::Always, 0, false, kNoRecord},
    {41, Shape::Command, nullptr, 0, kNone, 9, Wait::Always, 0, false, kCaller},
    // The TCM reads carry the caller's record; the struct id follows its connection selector.
    {42, Shape::Get, &DescOf<SONET_SDH_TCM_STATS>(), 213, 43, 184, Wait::Flag},
    {44, Shape::Get, &DescOf<SONET_SDH_TCM_INJECT>(), 214, 45, 148, Wait::Flag},
    {45, Shape::Set, &DescOf<SONET_SDH_TCM_INJECT>(), 214, 45, 148, Wait::Always},
    {46, Shape::Command, nullptr, 0, kNone, 9, Wait::Always, 0, false, kNoRecord},
    {47, Shape::Command, nullptr, 0, kNone, 9, Wait::Always, 0, false, kNoRecord},
};

const CMeasurementOpcode::EventEntry kEvents[] = {
    {1, &DescOf<EC1_CONNECTOR_CONFIG>(), kIdFromParameter, Status::Zero},
    {4, &DescOf<SONET_OVERHEAD_STRUCT>(), 5, Status::Zero},
    {7, &DescOf<SONET_OVERHEAD_STRUCT>(), 6, Status::OneWhenTaken},
    {10, &DescOf<SONET_ANALYSER_CONFIG>(), 10, Status::OneWhenTaken},
    {14, &DescOf<EC1_SIGNAL_ANALYZER_CONFIG>(), kIdFromParameter, Status::Zero},
    {16, &DescOf<SONET_OVERHEAD_INJECT_STRUCT>(), 9, Status::Zero},
    {18, &DescOf<SONET_PATTERN_GENERATOR_CONFIG>(), 11, Status::Zero},
    {21, &DescOf<PATTERN_ANALYSER>(), 24, Status::OneWhenTaken},
    {27, &DescOf<SONET_OH_ENGINE_CONFIG_STRUCT>(), 152, Status::Zero},
    {31, &DescOf<OH_ENGINE_STATS>(), 153, Status::OneWhenTaken},
    {35, &DescOf<APS_CONFIG>(), 154, Status::Zero},
    {38, &DescOf<APS_STATS>(), 140, Status::OneWhenTaken},
    {43, &DescOf<SONET_SDH_TCM_STATS>(), 213, Status::OneWhenTaken},
    {45, &DescOf<SONET_SDH_TCM_INJECT>(), 214, Status::Zero},
};

} // namespace sonet_opcode

std::span<const CMeasurementOpcode::CommandEntry> CSonetOpcode::Commands() {
    return sonet_opcode::kCommands;
}
std::span<const CMeasurementOpcode::EventEntry> CSonetOpcode::Events() {
    return sonet_opcode::kEvents;
}

CSonetOpcode::CSonetOpcode(void* owner, OpcodeEventCallback callback)
    : CMeasurementOpcode(kOpcode, kLongHead, kRight, sonet_opcode::kEvents, owner, callback) {}

DWORD CSonetOpcode::EventStructId(const EventContext& event, const BYTE* record) {
    const EventEntry& entry = event.entry;
    // The TCM records name their connection in a selector byte: 0 the first, 1 the second.
    if (entry.command == kEventTcmStats || entry.command == kSetTcmInject) {
        const BYTE selector = record[entry.command == kEventTcmStats ? 6 : 11];
        return selector <= 1 ? entry.record->structIds[selector] : kNoStructId;
    }
    return CMeasurementOpcode::EventStructId(event, record);
}

template <typename T>
BYTE CSonetOpcode::GetWithOwnRecord(SessionHandle* s, BYTE command, T* record, BYTE wait) {
    if (record == nullptr) {
        return opstatus::kNoResponse;
    }
    const records::RecordDesc& desc = Desc<T>();
    BYTE body[sizeof(T)];
    std::memcpy(body, record, sizeof(T));
    records::SwapRecord(desc, body, sizeof(T), records::Direction::ToWire);
    return Get(s, command, desc, record, wait, 0, body);
}

BYTE CSonetOpcode::SendCommand(SessionHandle* s, BYTE command, DWORD parameter) {
    return Command(s, command, parameter);
}

BYTE CSonetOpcode::GetFromTargetConnectorConfig(SessionHandle* s, EC1_CONNECTOR_CONFIG* dest,
                                                DWORD structId, BYTE wait) {
    return Run(s, Commands(), 0, dest, wait, structId);
}
BYTE CSonetOpcode::SendToTargetConnectorConfig(SessionHandle* s, const EC1_CONNECTOR_CONFIG* source,
                                               DWORD structId) {
    return Run(s, Commands(), 1, source, 1, structId);
}
BYTE CSonetOpcode::RestoreDefaultConnectorConfig(SessionHandle* s, DWORD structId) {
    return SendCommand(s, 2, structId);
}
BYTE CSonetOpcode::GetFromTargetSonetTxOverheadConfig(SessionHandle* s, SONET_OVERHEAD_STRUCT* dest,
                                                      BYTE wait) {
    return Run(s, Commands(), 3, dest, wait);
}
BYTE CSonetOpcode::SendToTargetSonetTxOverheadConfig(SessionHandle* s,
                                                     const SONET_OVERHEAD_STRUCT* source) {
    return Run(s, Commands(), 4, source);
}
BYTE CSonetOpcode::RestoreDefaultSonetTxOverheadConfig(SessionHandle* s) {
    return SendCommand(s, 5, kNoRecordParameter);
}
BYTE CSonetOpcode::GetFromTargetSonetRxOverheadConfig(SessionHandle* s, SONET_OVERHEAD_STRUCT* dest,
                                                      BYTE wait) {
    return Run(s, Commands(), 6, dest, wait);
}
BYTE CSonetOpcode::SendToTargetSonetRxOverheadConfig(SessionHandle* s,
                                                     const SONET_OVERHEAD_STRUCT* source) {
    return Run(s, Commands(), 7, source);
}
BYTE CSonetOpcode::RestoreDefaultSonetRxOverheadConfig(SessionHandle* s) {
    return SendCommand(s, 8, kNoRecordParameter);
}
BYTE CSonetOpcode::GetFromTargetSonetAnalyserConfig(SessionHandle* s, SONET_ANALYSER_CONFIG* dest,
                                                    BYTE wait) {
    return Run(s, Commands(), 9, dest, wait);
}
BYTE CSonetOpcode::ResetResults(SessionHandle* s) {
    return SendCommand(s, 11, kNoRecordParameter);
}
BYTE CSonetOpcode::ResetHistory(SessionHandle* s) {
    return SendCommand(s, 12, kNoRecordParameter);
}
BYTE CSonetOpcode::GetFromTargetSignalAnalyserConfig(SessionHandle* s,
                                                     EC1_SIGNAL_ANALYZER_CONFIG* dest,
                                                     DWORD structId, BYTE wait) {
    return Run(s, Commands(), 13, dest, wait, structId);
}
BYTE CSonetOpcode::SendToTargetSignalAnalyserConfig(SessionHandle* s,
                                                    const EC1_SIGNAL_ANALYZER_CONFIG* source,
                                                    DWORD structId) {
    return Run(s, Commands(), 14, source, 1, structId);
}
BYTE CSonetOpcode::GetFromTargetSonetOverheadInject(SessionHandle* s,
                                                    SONET_OVERHEAD_INJECT_STRUCT* dest, BYTE wait) {
    return Run(s, Commands(), 15, dest, wait);
}
BYTE CSonetOpcode::SendToTargetSonetOverheadInject(SessionHandle* s,
                                                   const SONET_OVERHEAD_INJECT_STRUCT* source) {
    return Run(s, Commands(), 16, source);
}
BYTE CSonetOpcode::GetFromTargetPatternConfig(SessionHandle* s,
                                              SONET_PATTERN_GENERATOR_CONFIG* dest, BYTE wait) {
    return Run(s, Commands(), 17, dest, wait);
}
BYTE CSonetOpcode::SendToTargetPatternConfig(SessionHandle* s,
                                             const SONET_PATTERN_GENERATOR_CONFIG* source) {
    return Run(s, Commands(), 18, source);
}
BYTE CSonetOpcode::RestoreDefaultPatternConfig(SessionHandle* s) {
    return SendCommand(s, 19, kNoRecordParameter);
}
BYTE CSonetOpcode::GetFromTargetPatternAnalyser(SessionHandle* s, PATTERN_ANALYSER* dest,
                                                BYTE wait) {
    return Run(s, Commands(), 20, dest, wait);
}
BYTE CSonetOpcode::TargetSonetCmd22(SessionHandle* s) {
    return SendCommand(s, 22, kNoRecordParameter);
}
BYTE CSonetOpcode::TargetSonetCmd23(SessionHandle* s) {
    return SendCommand(s, 23, kNoRecordParameter);
}
BYTE CSonetOpcode::TargetSonetCmd24(SessionHandle* s) {
    return SendCommand(s, 24, kNoRecordParameter);
}
BYTE CSonetOpcode::TargetSonetCmd25(SessionHandle* s) {
    return SendCommand(s, 25, kNoRecordParameter);
}
BYTE CSonetOpcode::GetFromTargetOHEngineConfig(SessionHandle* s,
                                               SONET_OH_ENGINE_CONFIG_STRUCT* dest, BYTE wait) {
    return Run(s, Commands(), 26, dest, wait);
}
BYTE CSonetOpcode::SendToTargetOHEngineConfig(SessionHandle* s,
                                              const SONET_OH_ENGINE_CONFIG_STRUCT* source) {
    return Run(s, Commands(), 27, source);
}
BYTE CSonetOpcode::RemoveOHCapture(SessionHandle* s) {
    return SendCommand(s, 28, kNoRecordParameter);
}
BYTE CSonetOpcode::ClearOHCapture(SessionHandle* s) {
    return SendCommand(s, 29, kNoRecordParameter);
}
BYTE CSonetOpcode::GetFromTargetOHEngineStats(SessionHandle* s, OH_ENGINE_STATS* dest, BYTE wait) {
    return Run(s, Commands(), 30, dest, wait);
}
BYTE CSonetOpcode::TargetSonetCmd32(SessionHandle* s) {
    return SendCommand(s, 32, kNoRecordParameter);
}
BYTE CSonetOpcode::TargetSonetCmd33(SessionHandle* s) {
    return SendCommand(s, 33, kNoRecordParameter);
}
BYTE CSonetOpcode::GetFromTargetAPSConfig(SessionHandle* s, APS_CONFIG* dest, BYTE wait) {
    return Run(s, Commands(), 34, dest, wait);
}
BYTE CSonetOpcode::SendToTargetAPSConfig(SessionHandle* s, const APS_CONFIG* source) {
    return Run(s, Commands(), 35, source);
}
BYTE CSonetOpcode::RestoreDefaultAPSConfig(SessionHandle* s) {
    return SendCommand(s, 36, kNoRecordParameter);
}
BYTE CSonetOpcode::GetFromTargetAPSStats(SessionHandle* s, APS_STATS* dest, BYTE wait) {
    return Run(s, Commands(), 37, dest, wait);
}
BYTE CSonetOpcode::TargetSonetCmd39(SessionHandle* s) {
    return SendCommand(s, 39, kNoRecordParameter);
}
BYTE CSonetOpcode::TargetSonetCmd40(SessionHandle* s) {
    return SendCommand(s, 40, kNoRecordParameter);
}
BYTE CSonetOpcode::ResetSignalAnalyserResults(SessionHandle* s, DWORD structId) {
    return SendCommand(s, 41, structId);
}
BYTE CSonetOpcode::GetSonetSdhTCMStats(SessionHandle* s, SONET_SDH_TCM_STATS* record, BYTE wait) {
    return GetWithOwnRecord(s, kGetTcmStats, record, wait);
}
BYTE CSonetOpcode::GetSonetSdhTCMInject(SessionHandle* s, SONET_SDH_TCM_INJECT* record, BYTE wait) {
    return GetWithOwnRecord(s, kGetTcmInject, record, wait);
}
BYTE CSonetOpcode::SendToTargetSonetSdhTCMInject(SessionHandle* s,
                                                 const SONET_SDH_TCM_INJECT* source) {
    return Run(s, Commands(), kSetTcmInject, source);
}
BYTE CSonetOpcode::TargetSonetCmd46(SessionHandle* s) {
    return SendCommand(s, 46, kNoRecordParameter);
}
BYTE CSonetOpcode::TargetSonetCmd47(SessionHandle* s) {
    return SendCommand(s, 47, kNoRecordParameter);
}
