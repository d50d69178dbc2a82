#pragma once
// The automatic detection family (opcode 65): starts, stops, cancels a detection of the incoming
// signal and synchronises the generator with it; reads the detection's status and result. Its
// head is the 9-byte head followed by one argument byte (the test), so bodies start at 10.

#include "src/opcodes/MeasurementOpcode.h"
#include "src/opcodes/records/SignalFunctionRecords.h"

class CAutoDetectionOpcode : public CMeasurementOpcode {
public:
    static constexpr DWORD kOpcode = 65;
    static constexpr int kRight = 57;
    static constexpr const char* kName = "AutoDetectionOpcode";
    static constexpr DWORD kHeadSize = 10;

    CAutoDetectionOpcode(void* owner, OpcodeEventCallback callback);

    // `mode`: the detection mode word; `spare` is ignored; `test`: 0 the first, 1 the second.
    BYTE StartAutoDetection(SessionHandle* s, DWORD mode, DWORD spare, BYTE test);
    BYTE StopAutoDetection(SessionHandle* s, DWORD mode, DWORD spare, BYTE test);
    BYTE CancelAutoDetection(SessionHandle* s, DWORD mode, DWORD spare, BYTE test);
    BYTE SynchronizeGenerator(SessionHandle* s, DWORD mode, DWORD spare, BYTE test);
    BYTE GetFromTargetAutoDetectionStatus(SessionHandle* s, AUTOMATIC_DETECTION_STATUS* dest,
                                          BYTE wait);
    BYTE GetFromTargetAutoDetectionResult(SessionHandle* s, AUTOMATIC_DETECTION_RESULT* dest,
                                          BYTE wait);
    // Send the records the way the target pushes them, without waiting: 1 when the manager took
    // the message, else 0. Without a session they go to the manager's broadcast.
    BYTE SendAutoDetectionStatus(SessionHandle* s, const AUTOMATIC_DETECTION_STATUS* record);
    BYTE SendAutoDetectionResult(SessionHandle* s, const AUTOMATIC_DETECTION_RESULT* record);

    static std::span<const CommandEntry> Commands();
    static std::span<const EventEntry> Events();

private:
    BYTE SendWithTest(SessionHandle* s, BYTE command, DWORD mode, BYTE test);
    BYTE Push(SessionHandle* s, BYTE command, const records::RecordDesc& desc, const void* record);
};
