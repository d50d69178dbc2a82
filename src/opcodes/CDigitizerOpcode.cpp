#include "src/opcodes/CDigitizerOpcode.h"

#include "platform/base/ByteOrder.h"
#include "src/core/Trace.h"
#include "src/link/COpcodeManager.h"

#include <algorithm>
#include <ctime>

namespace digitizer_opcode {

using Status = CSystemOpcode::EventStatus;
using records::DescOf;

const CSystemOpcode::EventEntry kEvents[] = {
    {CDigitizerOpcode::kSetConfig, &DescOf<SIGNAL_DIGITIZER_CONFIG>(), 60, Status::LeftZero},
    {CDigitizerOpcode::kSetWaveform, &DescOf<DIGITIZER_WAVEFORM>(), 61, Status::FromCallback},
};

// The calibration record's value, when the body holds it.
ULONGLONG CalibrationValue(const BYTE* body, DWORD present) {
    return body != nullptr && present >= 9 ? platform::LoadBe64(body + 1) : 0;
}

} // namespace digitizer_opcode

CDigitizerOpcode::CDigitizerOpcode(void* owner, OpcodeEventCallback callback)
    : CSystemOpcode(kOpcode, Head::Digitizer, kRight, digitizer_opcode::kEvents, owner, callback) {}

void CDigitizerOpcode::OnUnknownEvent(SessionHandle* session, OpcodeHeader* header) {
    header->status = opstatus::kUnknownCommand;
    OpcodeHeader* ack = NewAcknowledge(header);
    if (ack == nullptr) {
        return;
    }
    ack->status = opstatus::kUnknownCommand;
    COpcodeManager::Instance().Send(session, ack, 0, true);
}

BYTE CDigitizerOpcode::Measure(SessionHandle* s, const SystemPayload& payload, DWORD timeoutMs,
                               SystemAnswer& answer, BYTE*& body, DWORD& present) {
    body = nullptr;
    present = 0;
    const BYTE status = Exchange(s, payload, timeoutMs, &answer);
    if (status != opstatus::kSuccess) {
        return status;
    }
    if (answer.PayloadBytes() <= kAnswerFlagAt || answer.Payload()[kAnswerFlagAt] != 1) {
        return 0;
    }
    body = answer.Body(BodyAt(), present);
    return body != nullptr ? 1 : 0;
}

BYTE CDigitizerOpcode::GetFromTargetDigitizerSamples(SessionHandle* s, BYTE parameter, BYTE* kind,
                                                     WORD captureParameter16,
                                                     DWORD captureParameter32,
                                                     DIGITIZER_SAMPLES* out, BYTE option) {
    DIGITIZER_CAPTURE capture{};
    capture.kind = kind != nullptr ? *kind : 0;
    capture.parameter16 = captureParameter16;
    capture.parameter32 = captureParameter32;
    capture.option = option;
    SystemPayload payload = Request(kCapture, sizeof capture, parameter);
    payload.Record(BodyAt(), records::DescOf<DIGITIZER_CAPTURE>(), &capture, false);
    SystemAnswer answer;
    BYTE* body = nullptr;
    DWORD present = 0;
    BYTE status = Measure(s, payload, kMeasureTimeoutMs, answer, body, present);
    if (status == 1 && present < sizeof capture) {
        status = 0;
    }
    if (status != 1) {
        if (out != nullptr && status == 0) {
            *out = DIGITIZER_SAMPLES{};
        }
        return status;
    }
    records::SwapRecord(records::DescOf<DIGITIZER_CAPTURE>(), body, sizeof capture,
                        records::Direction::ToHost);
    std::memcpy(&capture, body, sizeof capture);
    if (kind != nullptr) {
        *kind = capture.kind;
    }
    if (out == nullptr) {
        return 1;
    }
    // Only the samples the message carries: the stated count, its byte length and the bytes
    // received bound one another.
    const DWORD carried = present - static_cast<DWORD>(sizeof capture);
    const DWORD stated = capture.sampleCount;
    const DWORD bytes = std::min(DWORD{capture.sampleBytes}, carried);
    const DWORD count = std::min(stated, bytes / 2);
    if (count < stated) {
        TraceMsg("Digitizer: %u of %u samples carried", count, stated);
    }
    out->samples.resize(count);
    const BYTE* samples = body + sizeof capture;
    for (DWORD i = 0; i < count; ++i) {
        out->samples[i] = platform::LoadBe16(samples + 2 * i);
    }
    out->scalingA = capture.scalingA;
    out->scalingB = capture.scalingB;
    out->scalingC = capture.scalingC;
    out->scalingD = capture.scalingD;
    return 1;
}

BYTE CDigitizerOpcode::TargetDigitizerCmd1(SessionHandle* s, BYTE parameter, BYTE selector,
                                           ULONGLONG* value) {
    SystemPayload payload = Request(kCommand1, 9, parameter);
    payload.Byte(BodyAt(), selector);
    SystemAnswer answer;
    BYTE* body = nullptr;
    DWORD present = 0;
    const BYTE status = Measure(s, payload, kMeasureTimeoutMs, answer, body, present);
    if (value != nullptr && (status == 0 || status == 1)) {
        *value = status == 1 ? digitizer_opcode::CalibrationValue(body, present) : 0;
    }
    return status;
}

BYTE CDigitizerOpcode::TargetDigitizerCmd2(SessionHandle* s, BYTE parameter, ULONGLONG* value) {
    SystemAnswer answer;
    BYTE* body = nullptr;
    DWORD present = 0;
    const BYTE status =
        Measure(s, Request(kCommand2, 0, parameter), kMeasureTimeoutMs, answer, body, present);
    if (value != nullptr && (status == 0 || status == 1)) {
        *value = status == 1 && present >= 8 ? platform::LoadBe64(body) : 0;
    }
    return status;
}

BYTE CDigitizerOpcode::TargetDigitizerCmd3(SessionHandle* s, BYTE value) {
    SystemPayload payload = Request(kCommand3, 1);
    payload.Byte(BodyAt(), value);
    SystemAnswer answer;
    BYTE* body = nullptr;
    DWORD present = 0;
    return Measure(s, payload, kMeasureTimeoutMs, answer, body, present);
}

BYTE CDigitizerOpcode::TargetDigitizerCmd4(SessionHandle* s, BYTE parameter, BYTE selector,
                                           ULONGLONG value) {
    DIGITIZER_CALIBRATION record{};
    record.selector = selector;
    record.value = value;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    record.year = static_cast<BYTE>(local.tm_year + 1900 - 2000);
    record.month = static_cast<BYTE>(local.tm_mon + 1);
    record.day = static_cast<BYTE>(local.tm_mday);
    record.hour = static_cast<BYTE>(local.tm_hour);
    record.minute = static_cast<BYTE>(local.tm_min);
    record.marker = kCalibrationDateMarker;
    SystemPayload payload = Request(kCalibrationWrite, sizeof record, parameter);
    payload.Record(BodyAt(), records::DescOf<DIGITIZER_CALIBRATION>(), &record, false);
    SystemAnswer answer;
    BYTE* body = nullptr;
    DWORD present = 0;
    return Measure(s, payload, kMeasureTimeoutMs, answer, body, present);
}

BYTE CDigitizerOpcode::SendToTargetDigitizerConfig(SessionHandle* s,
                                                   const SIGNAL_DIGITIZER_CONFIG* source) {
    if (source == nullptr) {
        return opstatus::kNoResponse;
    }
    SystemPayload payload = Request(kSetConfig, sizeof(SIGNAL_DIGITIZER_CONFIG));
    payload.Record(BodyAt(), records::DescOf<SIGNAL_DIGITIZER_CONFIG>(), source, true);
    return Exchange(s, payload, 0);
}

BYTE CDigitizerOpcode::TargetDigitizerCmd6(SessionHandle* s, const DIGITIZER_WAVEFORM* source) {
    if (source == nullptr) {
        return opstatus::kNoResponse;
    }
    SystemPayload payload = Request(kSetWaveform, sizeof(DIGITIZER_WAVEFORM));
    payload.Record(BodyAt(), records::DescOf<DIGITIZER_WAVEFORM>(), source, true);
    return Exchange(s, payload, 0);
}

BYTE CDigitizerOpcode::GetFromTargetDigitizerConfig(SessionHandle* s, SIGNAL_DIGITIZER_CONFIG* dest,
                                                    BYTE wait) {
    return GetOrPost(s, Request(kGetConfig, 0), wait, records::DescOf<SIGNAL_DIGITIZER_CONFIG>(),
                     dest);
}

BYTE CDigitizerOpcode::TargetDigitizerCmd8(SessionHandle* s, BYTE parameter, BYTE selector,
                                           ULONGLONG* value, DIGITIZER_DATE* date) {
    if (date != nullptr) {
        *date = DIGITIZER_DATE{};
    }
    DIGITIZER_CALIBRATION record{};
    record.selector = selector;
    SystemPayload payload = Request(kCalibrationRead, sizeof record, parameter);
    payload.Record(BodyAt(), records::DescOf<DIGITIZER_CALIBRATION>(), &record, false);
    SystemAnswer answer;
    BYTE* body = nullptr;
    DWORD present = 0;
    const BYTE status = Measure(s, payload, kReadTimeoutMs, answer, body, present);
    if (value != nullptr && (status == 0 || status == 1)) {
        *value = status == 1 ? digitizer_opcode::CalibrationValue(body, present) : 0;
    }
    if (status == 1 && date != nullptr && present >= sizeof record &&
        platform::LoadBe32(body + 14) == kCalibrationDateMarker) {
        *date = {body[9], body[10], body[11], body[12], body[13]};
    }
    return status;
}

BYTE CDigitizerOpcode::TargetDigitizerCmd9(SessionHandle* s, DIGITIZER_VERSION* dest) {
    return GetRecord(s, Request(kGetVersion, 0), kReadTimeoutMs,
                     records::DescOf<DIGITIZER_VERSION>(), dest);
}

BYTE CDigitizerOpcode::TargetDigitizerCmd10(SessionHandle* s, DIGITIZER_WAVEFORM* dest, BYTE wait) {
    return GetOrPost(s, Request(kGetWaveform, 0), wait, records::DescOf<DIGITIZER_WAVEFORM>(),
                     dest);
}
