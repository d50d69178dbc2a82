#pragma once
// The performance-monitoring standards family (opcode 59): what the target can measure for
// performance monitoring and the measured figures. A read sends the caller's record with only
// its key fields filled; the answer replaces the record.

#include "src/opcodes/MeasurementOpcode.h"
#include "src/opcodes/records/EpmsRecords.h"

class CEPMSOpcode : public CMeasurementOpcode {
public:
    static constexpr DWORD kOpcode = 59;
    static constexpr int kRight = 52;
    static constexpr const char* kName = "EPMSOpcode";

    CEPMSOpcode(void* owner, OpcodeEventCallback callback);

    BYTE GetFromTargetSignalTypeInfo(SessionHandle* s, SIGNAL_TYPE_INFO* record);
    BYTE GetFromTargetSignalDescrInfo(SessionHandle* s, SIGNAL_DESCR_INFO* record);
    BYTE GetFromTargetPMDataStandardInfo(SessionHandle* s, PM_DATA_STANDARD_INFO* record);
    // Reads the performance-monitoring data; without waiting it arrives as event 8.
    BYTE TargetEPMSCmd3(SessionHandle* s, PM_DATA* record, BYTE wait);
    BYTE GetFromTargetSESThresholdInfo(SessionHandle* s, SES_THRESHOLD_INFO* record);
    BYTE SendToTargetSESThresholdInfo(SessionHandle* s, const SES_THRESHOLD_INFO* source);
    // An action on the target that sends only the key word (offset 6) of any record of the
    // family.
    BYTE TargetEPMSCmd6(SessionHandle* s, const void* record);

    enum : BYTE {
        kGetSignalType = 0,
        kGetSignalDescr = 1,
        kGetStandard = 2,
        kGetPmData = 3,
        kGetSesThreshold = 4,
        kSetSesThreshold = 5,
        kCommand6 = 6,
        kEventSesThreshold = 7,
        kEventPmData = 8,
    };

    static std::span<const EventEntry> Events();
    static std::span<const CommandEntry> Commands();

    // The byte ranges of a record that a read sends (the key fields).
    struct KeyRange {
        WORD from;
        WORD to; // one past the last byte
    };
    static std::span<const KeyRange> KeyFields(const records::RecordDesc& record);

private:
    BYTE Read(SessionHandle* s, BYTE command, const records::RecordDesc& desc, void* record,
              BYTE wait);
};
