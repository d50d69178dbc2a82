#include "src/opcodes/CMuxOpcodes.h"

#include <array>

namespace mux_opcodes {

using Shape = CMeasurementOpcode::Shape;
using Wait = CMeasurementOpcode::WaitRule;
using Entry = CMeasurementOpcode::CommandEntry;
using Event = CMeasurementOpcode::EventEntry;
using records::DescOf;
constexpr DWORD kCaller = CMeasurementOpcode::kCallerParameter;

constexpr std::array<Entry, 3> CommandsOf(const records::RecordDesc& record, WORD structId,
                                          DWORD head) {
    const DWORD parameter = head == CMeasurementOpcode::kLongHead ? kCaller : 0;
    return {{{CConfigMuxOpcode::kGet, Shape::Get, &record, structId, CConfigMuxOpcode::kEvent, head,
              Wait::Flag, 0, false, parameter},
             {CConfigMuxOpcode::kSet, Shape::Set, &record, structId, CConfigMuxOpcode::kEvent,
              head + record.size, Wait::Always, 0, false, parameter},
             {CConfigMuxOpcode::kRestore, Shape::Restore, &record, structId,
              CMeasurementOpcode::kNoEvent, head, Wait::Always, 0, false, parameter}}};
}

constexpr DWORD kShort = CMeasurementOpcode::kShortHead;
constexpr DWORD kLong = CMeasurementOpcode::kLongHead;

constexpr std::array<Event, 1> EventsOf(const records::RecordDesc& record, WORD structId) {
    return {{{CConfigMuxOpcode::kEvent, &record, structId, CMeasurementOpcode::EventStatus::Zero}}};
}

constexpr auto kSts3Commands = CommandsOf(DescOf<OC3_MUX_CONFIG>(), 32, kShort);
constexpr auto kSts3Events = EventsOf(DescOf<OC3_MUX_CONFIG>(), 32);
constexpr auto kSts12Commands = CommandsOf(DescOf<OC12_MUX_CONFIG>(), 33, kShort);
constexpr auto kSts12Events = EventsOf(DescOf<OC12_MUX_CONFIG>(), 33);
constexpr auto kSts48Commands = CommandsOf(DescOf<OC48_MUX_CONFIG>(), 34, kShort);
constexpr auto kSts48Events = EventsOf(DescOf<OC48_MUX_CONFIG>(), 34);
constexpr auto kSts192Commands = CommandsOf(DescOf<OC192_MUX_CONFIG>(), 35, kShort);
constexpr auto kSts192Events = EventsOf(DescOf<OC192_MUX_CONFIG>(), 35);
constexpr auto kSdhCommands = CommandsOf(DescOf<STM_MUX_CONFIG>(), kIdFromParameter, kLong);
constexpr auto kSdhEvents = EventsOf(DescOf<STM_MUX_CONFIG>(), kIdFromParameter);
constexpr auto kPdhCommands = CommandsOf(DescOf<PDH_MUX_CONFIG>(), kIdFromParameter, kLong);
constexpr auto kPdhEvents = EventsOf(DescOf<PDH_MUX_CONFIG>(), kIdFromParameter);

// Opcode, registration name, right, head, record, struct id, commands, events.
const CConfigMuxOpcode::Row kRows[] = {
    {9, "STS3MuxOpcode", 17, kShort, &DescOf<OC3_MUX_CONFIG>(), 32, kSts3Commands, kSts3Events},
    {30, "STS12MuxOpcode", 16, kShort, &DescOf<OC12_MUX_CONFIG>(), 33, kSts12Commands,
     kSts12Events},
    {38, "STS48MuxOpcode", 29, kShort, &DescOf<OC48_MUX_CONFIG>(), 34, kSts48Commands,
     kSts48Events},
    {43, "STS192MuxOpcode", 30, kShort, &DescOf<OC192_MUX_CONFIG>(), 35, kSts192Commands,
     kSts192Events},
    {36, "SDHMuxOpcode", 26, kLong, &DescOf<STM_MUX_CONFIG>(), kIdFromParameter, kSdhCommands,
     kSdhEvents},
    {35, "PDHMuxOpcode", 27, kLong, &DescOf<PDH_MUX_CONFIG>(), kIdFromParameter, kPdhCommands,
     kPdhEvents},
};

} // namespace mux_opcodes

std::span<const CConfigMuxOpcode::Row> CConfigMuxOpcode::Rows() {
    return mux_opcodes::kRows;
}

const CConfigMuxOpcode::Row& CConfigMuxOpcode::RowOf(DWORD opcode) {
    for (const Row& row : mux_opcodes::kRows) {
        if (row.opcode == opcode) {
            return row;
        }
    }
    return mux_opcodes::kRows[0];
}

CConfigMuxOpcode::CConfigMuxOpcode(const Row& row, void* owner, OpcodeEventCallback callback)
    : CMeasurementOpcode(row.opcode, row.headSize, row.right, row.events, owner, callback),
      m_row(row) {}

BYTE CConfigMuxOpcode::GetConfig(SessionHandle* s, void* dest, DWORD structId, BYTE wait) {
    return Run(s, m_row.commands, kGet, dest, wait, structId);
}
BYTE CConfigMuxOpcode::SendConfig(SessionHandle* s, const void* source, DWORD structId) {
    return Run(s, m_row.commands, kSet, source, 1, structId);
}
BYTE CConfigMuxOpcode::RestoreConfig(SessionHandle* s, DWORD structId) {
    return Run(s, m_row.commands, kRestore, nullptr, 1, structId);
}

CSTS3MuxOpcode::CSTS3MuxOpcode(void* owner, OpcodeEventCallback callback)
    : CConfigMuxOpcode(RowOf(kOpcode), owner, callback) {}
BYTE CSTS3MuxOpcode::GetFromTargetSTS3MuxConfig(SessionHandle* s, OC3_MUX_CONFIG* dest, BYTE wait) {
    return GetConfig(s, dest, 0, wait);
}
BYTE CSTS3MuxOpcode::SendToTargetSTS3MuxConfig(SessionHandle* s, const OC3_MUX_CONFIG* source) {
    return SendConfig(s, source, 0);
}
BYTE CSTS3MuxOpcode::RestoreDefaultSTS3MuxConfig(SessionHandle* s) {
    return RestoreConfig(s, 0);
}

CSTS12MuxOpcode::CSTS12MuxOpcode(void* owner, OpcodeEventCallback callback)
    : CConfigMuxOpcode(RowOf(kOpcode), owner, callback) {}
BYTE CSTS12MuxOpcode::GetFromTargetSTS12MuxConfig(SessionHandle* s, OC12_MUX_CONFIG* dest,
                                                  BYTE wait) {
    return GetConfig(s, dest, 0, wait);
}
BYTE CSTS12MuxOpcode::SendToTargetSTS12MuxConfig(SessionHandle* s, const OC12_MUX_CONFIG* source) {
    return SendConfig(s, source, 0);
}
BYTE CSTS12MuxOpcode::RestoreDefaultSTS12MuxConfig(SessionHandle* s) {
    return RestoreConfig(s, 0);
}

CSTS48MuxOpcode::CSTS48MuxOpcode(void* owner, OpcodeEventCallback callback)
    : CConfigMuxOpcode(RowOf(kOpcode), owner, callback) {}
BYTE CSTS48MuxOpcode::GetFromTargetSTS48MuxConfig(SessionHandle* s, OC48_MUX_CONFIG* dest,
                                                  BYTE wait) {
    return GetConfig(s, dest, 0, wait);
}
BYTE CSTS48MuxOpcode::SendToTargetSTS48MuxConfig(SessionHandle* s, const OC48_MUX_CONFIG* source) {
    return SendConfig(s, source, 0);
}
BYTE CSTS48MuxOpcode::RestoreDefaultSTS48MuxConfig(SessionHandle* s) {
    return RestoreConfig(s, 0);
}

CSTS192MuxOpcode::CSTS192MuxOpcode(void* owner, OpcodeEventCallback callback)
    : CConfigMuxOpcode(RowOf(kOpcode), owner, callback) {}
BYTE CSTS192MuxOpcode::GetFromTargetSTS192MuxConfig(SessionHandle* s, OC192_MUX_CONFIG* dest,
                                                    BYTE wait) {
    return GetConfig(s, dest, 0, wait);
}
BYTE CSTS192MuxOpcode::SendToTargetSTS192MuxConfig(SessionHandle* s,
                                                   const OC192_MUX_CONFIG* source) {
    return SendConfig(s, source, 0);
}
BYTE CSTS192MuxOpcode::RestoreDefaultSTS192MuxConfig(SessionHandle* s) {
    return RestoreConfig(s, 0);
}

CSDHMuxOpcode::CSDHMuxOpcode(void* owner, OpcodeEventCallback callback)
    : CConfigMuxOpcode(RowOf(kOpcode), owner, callback) {}
BYTE CSDHMuxOpcode::GetFromTargetMuxConfig(SessionHandle* s, STM_MUX_CONFIG* dest, DWORD structId,
                                           BYTE wait) {
    return GetConfig(s, dest, structId, wait);
}
BYTE CSDHMuxOpcode::SendToTargetMuxConfig(SessionHandle* s, const STM_MUX_CONFIG* source,
                                          DWORD structId) {
    return SendConfig(s, source, structId);
}
BYTE CSDHMuxOpcode::RestoreDefaultMuxConfig(SessionHandle* s, DWORD structId) {
    return RestoreConfig(s, structId);
}

CPDHMuxOpcode::CPDHMuxOpcode(void* owner, OpcodeEventCallback callback)
    : CConfigMuxOpcode(RowOf(kOpcode), owner, callback) {}
BYTE CPDHMuxOpcode::GetFromTargetMuxConfig(SessionHandle* s, PDH_MUX_CONFIG* dest, DWORD structId,
                                           BYTE wait) {
    return GetConfig(s, dest, structId, wait);
}
BYTE CPDHMuxOpcode::SendToTargetMuxConfig(SessionHandle* s, const PDH_MUX_CONFIG* source,
                                          DWORD structId) {
    return SendConfig(s, source, structId);
}
BYTE CPDHMuxOpcode::RestoreDefaultMuxConfig(SessionHandle* s, DWORD structId) {
    return RestoreConfig(s, structId);
}
