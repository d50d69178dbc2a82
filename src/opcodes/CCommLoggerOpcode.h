#pragma once
// The communication logger family (opcode 61): logging of host-target traffic at both ends
// (the host's packet trace and the target's log) and the reading of the target's log.

#include "src/opcodes/SystemOpcode.h"
#include "src/opcodes/records/SystemRecords.h"

class CCommLoggerOpcode : public CSystemOpcode {
public:
    static constexpr DWORD kOpcode = 61;
    static constexpr const char* kName = "CommLoggerOpcode";
    enum : BYTE { kGetConfig = 0, kSetConfig = 1, kGetEntries = 2, kCommand3 = 3, kCommand4 = 4 };

    CCommLoggerOpcode(void* owner, OpcodeEventCallback callback);

    // Copies the answer's 19 bytes whatever their version.
    BYTE GetFromTargetCommLoggerConfig(SessionHandle* s, COMM_LOGGER_CONFIG* dest);
    BYTE SendToTargetCommLoggerConfig(SessionHandle* s, const COMM_LOGGER_CONFIG* source);
    // Copies up to `count` entries (head and data each, one behind the other) into `buffer` of
    // `bufferSize` bytes. Fewer entries than asked, a head smaller than 22 bytes or an entry that
    // would leave the message or the buffer end the walk with 9.
    BYTE GetFromTargetCommLoggerEntries(SessionHandle* s, DWORD firstEntry, DWORD count,
                                        BYTE* buffer, DWORD bufferSize);
    BYTE TargetCommLoggerCmd3(SessionHandle* s);
    BYTE TargetCommLoggerCmd4(SessionHandle* s);
    // Switch the host's packet trace on (with `count` entries) or off, then the target's log;
    // 0 and nothing sent while no connection is open. The host's trace changes even when the
    // target refuses.
    BYTE StartCommLogger(SessionHandle* s, DWORD count);
    BYTE StopCommLogger(SessionHandle* s);

private:
    BYTE SendConfig(SessionHandle* s, BYTE loggingOn, DWORD count);
};
