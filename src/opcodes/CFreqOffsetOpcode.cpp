#include "src/opcodes/CFreqOffsetOpcode.h"

#include <algorithm>
#include <cstring>

namespace freq_offset_opcode {

using Shape = CMeasurementOpcode::Shape;
using Wait = CMeasurementOpcode::WaitRule;
constexpr BYTE kNone = CMeasurementOpcode::kNoEvent;
using records::DescOf;

const CMeasurementOpcode::CommandEntry kCommands[] = {
    {0, Shape::Get, &DescOf<FREQ_OFFSET_RESULT>(), 204, kNone, 5, Wait::Always},
    {1, Shape::Get, &DescOf<FREQ_OFFSET_STATS>(), 205, kNone, 5, Wait::Always},
    {2, Shape::Get, &DescOf<FREQ_OFFSET_CONFIG>(), 206, 3, 5, Wait::Always},
    {3, Shape::Set, &DescOf<FREQ_OFFSET_CONFIG>(), 206, 3, 28, Wait::Always},
    {4, Shape::Command, nullptr, 0, kNone, 9, Wait::Always},
    {5, Shape::Command, nullptr, 0, kNone, 5, Wait::Always},
};

const CMeasurementOpcode::EventEntry kEvents[] = {
    {3, &DescOf<FREQ_OFFSET_CONFIG>(), 206, CMeasurementOpcode::EventStatus::Zero},
};

} // namespace freq_offset_opcode

std::span<const CMeasurementOpcode::CommandEntry> CFreqOffsetOpcode::Commands() {
    return freq_offset_opcode::kCommands;
}
std::span<const CMeasurementOpcode::EventEntry> CFreqOffsetOpcode::Events() {
    return freq_offset_opcode::kEvents;
}

CFreqOffsetOpcode::CFreqOffsetOpcode(void* owner, OpcodeEventCallback callback)
    : CMeasurementOpcode(kOpcode, kShortHead, kRight, freq_offset_opcode::kEvents, owner,
                         callback) {}

BYTE CFreqOffsetOpcode::CopyStatedSize(const records::RecordDesc& desc, const BYTE* received,
                                       std::size_t length, BYTE* dest) {
    DWORD sizeWord = 0;
    if (length >= sizeof sizeWord) {
        std::memcpy(&sizeWord, received, sizeof sizeWord);
    }
    std::memcpy(dest, received, std::min<std::size_t>({sizeWord, desc.size, length}));
    if (length < std::size_t{desc.versionOffset} + 2u) {
        return 9; // no version word arrived
    }
    WORD version = 0;
    std::memcpy(&version, received + desc.versionOffset, sizeof version);
    return version == desc.version ? BYTE{1} : version < desc.version ? BYTE{9} : BYTE{8};
}

BYTE CFreqOffsetOpcode::Read(SessionHandle* s, BYTE command, const records::RecordDesc& desc,
                             void* dest) {
    if (dest == nullptr) {
        return opstatus::kNoResponse;
    }
    return Request(
        s, command, 0, 0, [](BYTE*) {}, 1, 0,
        [&](BYTE* received, DWORD bytes) {
            const std::size_t present = std::min<std::size_t>(bytes, desc.size);
            records::SwapRecord(desc, received, present, records::Direction::ToHost);
            return CopyStatedSize(desc, received, present, static_cast<BYTE*>(dest));
        });
}

BYTE CFreqOffsetOpcode::GetFromTargetFreqOffsetResult(SessionHandle* s, FREQ_OFFSET_RESULT* dest) {
    return Read(s, 0, Desc<FREQ_OFFSET_RESULT>(), dest);
}
BYTE CFreqOffsetOpcode::GetFromTargetFreqOffsetStats(SessionHandle* s, FREQ_OFFSET_STATS* dest) {
    return Read(s, 1, Desc<FREQ_OFFSET_STATS>(), dest);
}
BYTE CFreqOffsetOpcode::GetFromTargetFreqOffsetConfig(SessionHandle* s, FREQ_OFFSET_CONFIG* dest) {
    return Read(s, 2, Desc<FREQ_OFFSET_CONFIG>(), dest);
}
BYTE CFreqOffsetOpcode::SendToTargetFreqOffsetConfig(SessionHandle* s,
                                                     const FREQ_OFFSET_CONFIG* source) {
    return Run(s, Commands(), 3, source);
}
BYTE CFreqOffsetOpcode::SetFreqOffsetMode(SessionHandle* s, DWORD mode) {
    const BYTE body[] = {static_cast<BYTE>(mode >> 24), static_cast<BYTE>(mode >> 16),
                         static_cast<BYTE>(mode >> 8), static_cast<BYTE>(mode)};
    return Command(s, 4, 0, body);
}
BYTE CFreqOffsetOpcode::ResetFreqOffset(SessionHandle* s) {
    return Run(s, Commands(), 5, nullptr);
}
