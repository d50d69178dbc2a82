#pragma once
// The frequency offset family (opcode 68): result, statistics and configuration records, the
// measurement mode and a reset. Every request waits.

#include "src/opcodes/MeasurementOpcode.h"
#include "src/opcodes/records/SignalFunctionRecords.h"

class CFreqOffsetOpcode : public CMeasurementOpcode {
public:
    static constexpr DWORD kOpcode = 68;
    static constexpr int kRight = 60;
    static constexpr const char* kName = "FreqOffsetOpcode";

    CFreqOffsetOpcode(void* owner, OpcodeEventCallback callback);

    BYTE GetFromTargetFreqOffsetResult(SessionHandle* s, FREQ_OFFSET_RESULT* dest);
    BYTE GetFromTargetFreqOffsetStats(SessionHandle* s, FREQ_OFFSET_STATS* dest);
    BYTE GetFromTargetFreqOffsetConfig(SessionHandle* s, FREQ_OFFSET_CONFIG* dest);
    BYTE SendToTargetFreqOffsetConfig(SessionHandle* s, const FREQ_OFFSET_CONFIG* source);
    BYTE SetFreqOffsetMode(SessionHandle* s, DWORD mode);
    BYTE ResetFreqOffset(SessionHandle* s);

    // The reads' copy: as many bytes as the answer's size word states, never more than the
    // record's full size or the bytes received, whatever the version; the status by version.
    static BYTE CopyStatedSize(const records::RecordDesc& desc, const BYTE* received,
                               std::size_t length, BYTE* dest);

    static std::span<const CommandEntry> Commands();

private:
    BYTE Read(SessionHandle* s, BYTE command, const records::RecordDesc& desc, void* dest);

public:
    static std::span<const EventEntry> Events();
};
