#pragma once
// The event logger family (opcode 21): the target's two event logs (logger 0 and 1, one per
// test): their configuration, their status and ranges of their entries. Its requests carry a
// record even when they only read; the logger index travels inside it.

#include "src/opcodes/MeasurementOpcode.h"
#include "src/opcodes/records/LoggerRecords.h"

class CLoggerOpcode : public CMeasurementOpcode {
public:
    static constexpr DWORD kOpcode = 21;
    static constexpr int kRight = 6;
    static constexpr const char* kName = "LoggerOpcode";
    static constexpr DWORD kEntryTimeout = 3000;
    // A last entry number that asks for every entry from the first on.
    static constexpr DWORD kToTheEnd = 0xFFFFFFFF;

    CLoggerOpcode(void* owner, OpcodeEventCallback callback);
    CLoggerOpcode();

    // Entries first to last (a last below the first answers 0 and sends nothing). At most
    // `capacity` entries are copied into `dest`, and never more than the answer carries.
    BYTE GetFromTargetLoggerEntries(SessionHandle* s, DWORD loggerIndex, DWORD first, DWORD last,
                                    LOGGER_ENTRY* dest, DWORD capacity, BYTE wait);
    // Reads the logger's status; only its entry count is stored into `dest`.
    BYTE TargetLoggerCmd6(SessionHandle* s, DWORD loggerIndex, LOGGER_STATUS* dest, BYTE wait);
    BYTE SendToTargetLoggerConfig(SessionHandle* s, DWORD loggerIndex, const LOGGER_CONFIG* source);
    BYTE GetFromTargetLoggerConfig(SessionHandle* s, DWORD loggerIndex, LOGGER_CONFIG* dest,
                                   BYTE wait);

    enum : BYTE {
        kGetEntries = 0,
        kEventStatus = 1,
        kSetConfig = 2,
        kGetConfig = 3,
        kEventConfig = 4,
        kEventEntries = 5,
        kGetStatus = 6,
    };

    static std::span<const EventEntry> Events();
    static std::span<const CommandEntry> Commands();

protected:
    bool DeliverEvent(const EventContext& event, int& taken) override;
    DWORD EventStructId(const EventContext& event, const BYTE* record) override;

private:
    BYTE SendStatusRequest(SessionHandle* s, BYTE command, DWORD loggerIndex, DWORD first,
                           DWORD last, BYTE wait, LOGGER_ENTRY* entries, DWORD capacity,
                           LOGGER_STATUS* status);
};
