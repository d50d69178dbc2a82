#pragma once
// The system log family (opcode 48): asks the target for log entries, which arrive as the
// unsolicited command 2, and clears the log.

#include "src/opcodes/SystemOpcode.h"
#include "src/opcodes/records/SystemRecords.h"

using SYS_LOG_ENTRY_NODE = ListNode<SYS_LOG_ENTRY>;

class CSysLogOpcode : public CSystemOpcode {
public:
    static constexpr DWORD kOpcode = 48;
    static constexpr int kRight = 40;
    static constexpr const char* kName = "SysLogOpcode";
    enum : BYTE { kGet = 0, kClear = 1, kEventEntries = 2 };
    // The entries of a log message follow its head at this byte, one every entry size.
    static constexpr DWORD kFirstEntryAt = 10;

    CSysLogOpcode(void* owner, OpcodeEventCallback callback);

    BYTE GetFromTargetSysLog(SessionHandle* s, WORD firstEntry, WORD count);
    BYTE ClearSysLog(SessionHandle* s);

protected:
    // A log message reaches the callback only with a head of version 1 and every entry its
    // count announces within the message.
    bool ConvertEvent(const EventEntry& entry, BYTE* body, DWORD present) override;
};
