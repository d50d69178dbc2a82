#include "src/opcodes/CSDTOpcode.h"

#include <array>
#include <cstring>

namespace sdt_opcode {

using Shape = CMeasurementOpcode::Shape;
using Wait = CMeasurementOpcode::WaitRule;
constexpr BYTE kNone = CMeasurementOpcode::kNoEvent;
using Status = CMeasurementOpcode::EventStatus;
using records::DescOf;
constexpr DWORD kCaller = CMeasurementOpcode::kCallerParameter;

const CMeasurementOpcode::CommandEntry kCommands[] = {
    {0, Shape::Set, &DescOf<SDT_CONFIG_STRUCT>(), 209, 0, 36, Wait::Always, 0, false, kCaller},
    {2, Shape::Get, &DescOf<SDT_CONFIG_STRUCT>(), 209, 0, 36, Wait::Flag, 0, false, kCaller},
    {3, Shape::Get, &DescOf<SDT_STATS_STRUCT>(), 210, 1, 40, Wait::Flag, 0, false, kCaller},
};

const CMeasurementOpcode::EventEntry kEvents[] = {
    {0, &DescOf<SDT_CONFIG_STRUCT>(), 209, Status::One},
    {1, &DescOf<SDT_STATS_STRUCT>(), 210, Status::One},
};

} // namespace sdt_opcode

std::span<const CMeasurementOpcode::CommandEntry> CSDTOpcode::Commands() {
    return sdt_opcode::kCommands;
}
std::span<const CMeasurementOpcode::EventEntry> CSDTOpcode::Events() {
    return sdt_opcode::kEvents;
}

CSDTOpcode::CSDTOpcode(void* owner, OpcodeEventCallback callback)
    : CMeasurementOpcode(kOpcode, kLongHead, kRight, sdt_opcode::kEvents, owner, callback) {}

CSDTOpcode::CSDTOpcode() : CSDTOpcode(nullptr, nullptr) {}

DWORD CSDTOpcode::EventStructId(const EventContext& event, const BYTE*) {
    DWORD parameter = 0;
    std::memcpy(&parameter, event.payload + 5, sizeof parameter);
    return event.entry.record->structIds[parameter == 1 ? 1 : 0];
}

BYTE CSDTOpcode::SendToTargetSDTConfigStruct(SessionHandle* s, DWORD index,
                                             const SDT_CONFIG_STRUCT* source) {
    return Run(s, Commands(), 0, source, 1, index);
}

BYTE CSDTOpcode::GetFromTargetSDTConfigStruct(SessionHandle* s, DWORD index,
                                              SDT_CONFIG_STRUCT* dest, BYTE wait) {
    const std::array<BYTE, sizeof(SDT_CONFIG_STRUCT)> blank{};
    return Get(s, 2, Desc<SDT_CONFIG_STRUCT>(), dest, wait, index,
               wait == 1 ? std::span<const BYTE>(blank) : std::span<const BYTE>());
}

BYTE CSDTOpcode::GetFromTargetSDTStatsStruct(SessionHandle* s, DWORD index, SDT_STATS_STRUCT* dest,
                                             BYTE wait) {
    const std::array<BYTE, sizeof(SDT_STATS_STRUCT)> blank{};
    return Get(s, 3, Desc<SDT_STATS_STRUCT>(), dest, wait, index,
               wait == 1 ? std::span<const BYTE>(blank) : std::span<const BYTE>());
}
