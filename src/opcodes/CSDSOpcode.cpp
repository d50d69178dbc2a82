#include "src/opcodes/CSDSOpcode.h"

#include <algorithm>

namespace sds_opcode {

using Status = CSystemOpcode::EventStatus;
using records::DescOf;

const CSystemOpcode::EventEntry kEvents[] = {
    {CSDSOpcode::kEventConfig, &DescOf<SDS_CONFIG>(), 173, Status::FromCallback},
    {CSDSOpcode::kEventReport, &DescOf<SDS_REPORT>(), 174, Status::FromCallback},
    {CSDSOpcode::kEventStatus, &DescOf<SDS_STATUS>(), 178, Status::FromCallback},
};

// The bytes a newer configuration fills: size, version and the two bytes behind them.
constexpr std::size_t kNewerConfigBytes = 8;

} // namespace sds_opcode

CSDSOpcode::CSDSOpcode(void* owner, OpcodeEventCallback callback)
    : CSystemOpcode(kOpcode, Head::Command16, kRight, sds_opcode::kEvents, owner, callback) {}

BYTE CSDSOpcode::SetSelfDiagnostic(SessionHandle* s, const SDS_CONFIG* configuration) {
    if (configuration == nullptr) {
        return opstatus::kNoResponse;
    }
    SystemPayload payload = Request(kSet, sizeof(SDS_CONFIG));
    payload.Record(BodyAt(), records::DescOf<SDS_CONFIG>(), configuration, true);
    return Exchange(s, payload, kTimeoutMs);
}

BYTE CSDSOpcode::StopSelfDiagnostic(SessionHandle* s) {
    return Exchange(s, Request(kStop, 0), kTimeoutMs);
}

BYTE CSDSOpcode::GetFromTargetSDSConfig(SessionHandle* s, SDS_CONFIG* dest) {
    const records::RecordDesc& desc = records::DescOf<SDS_CONFIG>();
    SystemAnswer answer;
    const BYTE status = Exchange(s, Request(kGetConfig, 0), kTimeoutMs, &answer);
    if (status != opstatus::kSuccess) {
        return status;
    }
    DWORD present = 0;
    BYTE* body = answer.Body(BodyAt(), present);
    if (body == nullptr || dest == nullptr) {
        return 0;
    }
    const std::size_t within = std::min<std::size_t>(present, desc.size);
    records::SwapRecord(desc, body, within, records::Direction::ToHost);
    if (within >= desc.versionOffset + 2u && sysop::ReadHost16(body + desc.versionOffset) > 1) {
        std::memcpy(dest, body, std::min(within, sds_opcode::kNewerConfigBytes));
        return opstatus::kTargetError;
    }
    return records::CopyWithVersionRule(desc, body, within, reinterpret_cast<BYTE*>(dest));
}

BYTE CSDSOpcode::GetFromTargetSDSStatus(SessionHandle* s, SDS_STATUS* dest) {
    return GetRecord(s, Request(kGetStatus, 0), kTimeoutMs, records::DescOf<SDS_STATUS>(), dest);
}

BYTE CSDSOpcode::GetFromTargetSDSReport(SessionHandle* s, SDS_REPORT* record) {
    if (record == nullptr) {
        return opstatus::kNoResponse;
    }
    SystemPayload payload = Request(kGetReport, sizeof(SDS_REPORT));
    payload.Record(BodyAt(), records::DescOf<SDS_REPORT>(), record, false);
    return GetRecord(s, payload, kTimeoutMs, records::DescOf<SDS_REPORT>(), record);
}
