#pragma once
// The signal digitizer family (opcode 19): configuration, the 256-sample waveform, sample captures
// of any length with their scaling, calibration values stamped with a date, and a version record.
// Answers of measurements carry a flag (1: valid) in the head.

#include "src/opcodes/SystemOpcode.h"
#include "src/opcodes/records/DeviceRecords.h"

#include <vector>

// The date of a calibration value; year counted from 2000.
struct DIGITIZER_DATE {
    BYTE year = 1;
    BYTE month = 1;
    BYTE day = 1;
    BYTE hour = 0;
    BYTE minute = 0;
};

// What a sample capture gives back.
struct DIGITIZER_SAMPLES {
    std::vector<WORD> samples; // host order; as many as the answer carried
    ULONGLONG scalingA = 0;
    ULONGLONG scalingB = 0;
    ULONGLONG scalingC = 0;
    ULONGLONG scalingD = 0;
};

class CDigitizerOpcode : public CSystemOpcode {
public:
    static constexpr DWORD kOpcode = 19;
    static constexpr int kRight = 3;
    static constexpr const char* kName = "DigitizerOpcode";
    static constexpr DWORD kMeasureTimeoutMs = 10000;
    static constexpr DWORD kReadTimeoutMs = 1000;
    // Written with a calibration date and tested on reading it; the simulator holds the same.
    static constexpr DWORD kCalibrationDateMarker = 0x43414C44;
    enum : BYTE {
        kCapture = 0,
        kCommand1 = 1,
        kCommand2 = 2,
        kCommand3 = 3,
        kCalibrationWrite = 4,
        kSetConfig = 5,
        kSetWaveform = 6,
        kGetConfig = 7,
        kCalibrationRead = 8,
        kGetVersion = 9,
        kGetWaveform = 10,
    };
    // Byte of the answer head that says a measurement is valid.
    static constexpr DWORD kAnswerFlagAt = 6;

    CDigitizerOpcode(void* owner, OpcodeEventCallback callback);

    // `kind` goes out and comes back; `out` receives the samples and the four scaling values, or
    // is cleared when the answer is not valid (0).
    BYTE GetFromTargetDigitizerSamples(SessionHandle* s, BYTE parameter, BYTE* kind,
                                       WORD captureParameter16, DWORD captureParameter32,
                                       DIGITIZER_SAMPLES* out, BYTE option);
    BYTE TargetDigitizerCmd1(SessionHandle* s, BYTE parameter, BYTE selector, ULONGLONG* value);
    BYTE TargetDigitizerCmd2(SessionHandle* s, BYTE parameter, ULONGLONG* value);
    BYTE TargetDigitizerCmd3(SessionHandle* s, BYTE value);
    // Stamps the value with the host's local date and time and the date marker.
    BYTE TargetDigitizerCmd4(SessionHandle* s, BYTE parameter, BYTE selector, ULONGLONG value);
    BYTE SendToTargetDigitizerConfig(SessionHandle* s, const SIGNAL_DIGITIZER_CONFIG* source);
    BYTE TargetDigitizerCmd6(SessionHandle* s, const DIGITIZER_WAVEFORM* source);
    BYTE GetFromTargetDigitizerConfig(SessionHandle* s, SIGNAL_DIGITIZER_CONFIG* dest, BYTE wait);
    // The date is 1, 1, 1, 0, 0 unless the answer carries the date marker.
    BYTE TargetDigitizerCmd8(SessionHandle* s, BYTE parameter, BYTE selector, ULONGLONG* value,
                             DIGITIZER_DATE* date);
    BYTE TargetDigitizerCmd9(SessionHandle* s, DIGITIZER_VERSION* dest);
    BYTE TargetDigitizerCmd10(SessionHandle* s, DIGITIZER_WAVEFORM* dest, BYTE wait);

protected:
    // The one system family that answers: an unknown command goes back with status 3.
    void OnUnknownEvent(SessionHandle* session, OpcodeHeader* header) override;

private:
    // Sends and waits; on status 1 answers 1 when the head's flag is 1 (the body then in `body`
    // and `present`), else 0.
    BYTE Measure(SessionHandle* s, const SystemPayload& payload, DWORD timeoutMs,
                 SystemAnswer& answer, BYTE*& body, DWORD& present);
};
