#include "src/opcodes/CSysLogOpcode.h"

#include "src/core/Trace.h"

namespace sys_log_opcode {

const CSystemOpcode::EventEntry kEvents[] = {
    {CSysLogOpcode::kEventEntries, &records::DescOf<SYS_LOG>(), 148,
     CSystemOpcode::EventStatus::One},
};

} // namespace sys_log_opcode

CSysLogOpcode::CSysLogOpcode(void* owner, OpcodeEventCallback callback)
    : CSystemOpcode(kOpcode, Head::CommandByte, kRight, sys_log_opcode::kEvents, owner, callback) {}

BYTE CSysLogOpcode::GetFromTargetSysLog(SessionHandle* s, WORD firstEntry, WORD count) {
    SYS_LOG_REQUEST request{};
    request.firstEntry = firstEntry;
    request.count = count;
    SystemPayload payload = Request(kGet, sizeof request);
    payload.Record(BodyAt(), records::DescOf<SYS_LOG_REQUEST>(), &request, true);
    return Exchange(s, payload, 0);
}

BYTE CSysLogOpcode::ClearSysLog(SessionHandle* s) {
    SystemPayload payload = Request(kClear, sizeof(RECORD_HEAD));
    payload.Record(BodyAt(), records::DescOf<RECORD_HEAD>(), nullptr, true);
    return Exchange(s, payload, 0);
}

bool CSysLogOpcode::ConvertEvent(const EventEntry&, BYTE* body, DWORD present) {
    const records::RecordDesc& head = records::DescOf<SYS_LOG>();
    const records::RecordDesc& entry = records::DescOf<SYS_LOG_ENTRY>();
    if (present < head.size) {
        return false;
    }
    records::SwapRecord(head, body, head.size, records::Direction::ToHost);
    if (sysop::ReadHost16(body + head.versionOffset) != 1) {
        return false;
    }
    // The data layer reads as many entries as the head counts, one every entry size.
    const DWORD count = sysop::ReadHost16(body + 6);
    if ((present - kFirstEntryAt) / entry.size < count) {
        TraceMsg("SysLog: a message of %u bytes announces %u entries; dropped", present, count);
        return false;
    }
    if (count == 0) {
        return true;
    }
    DWORD offset = kFirstEntryAt;
    records::SwapRecord(entry, body + offset, entry.size, records::Direction::ToHost);
    for (DWORD i = 1; i < count; ++i) {
        const WORD version = sysop::ReadHost16(body + offset + entry.versionOffset);
        if (version != 1) {
            // A newer entry is passed over as it is, and so is everything behind it; version 0
            // ends the walk.
            return version > 1;
        }
        offset += entry.size;
        records::SwapRecord(entry, body + offset, entry.size, records::Direction::ToHost);
    }
    return sysop::ReadHost16(body + offset + entry.versionOffset) >= 1;
}
