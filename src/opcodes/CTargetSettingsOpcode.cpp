#include "src/opcodes/CTargetSettingsOpcode.h"

namespace target_settings_opcode {

const CSystemOpcode::EventEntry kEvents[] = {
    {CTargetSettingsOpcode::kSetProfile, &records::DescOf<USER_PROFILE_INFO>(), 177,
     CSystemOpcode::EventStatus::One},
};

} // namespace target_settings_opcode

CTargetSettingsOpcode::CTargetSettingsOpcode(void* owner, OpcodeEventCallback callback)
    : CSystemOpcode(kOpcode, Head::CommandByte, kRight, target_settings_opcode::kEvents, owner,
                    callback) {}

BYTE CTargetSettingsOpcode::GetFromTargetUserProfileInfo(SessionHandle* s,
                                                         USER_PROFILE_INFO* dest) {
    return GetRecord(s, Request(kGetProfile, 0), 0, records::DescOf<USER_PROFILE_INFO>(), dest);
}

BYTE CTargetSettingsOpcode::SendToTargetUserProfileInfo(SessionHandle* s,
                                                        const USER_PROFILE_INFO* source) {
    if (source == nullptr) {
        return opstatus::kNoResponse;
    }
    SystemPayload payload = Request(kSetProfile, sizeof(USER_PROFILE_INFO));
    payload.Record(BodyAt(), records::DescOf<USER_PROFILE_INFO>(), source, true);
    return Exchange(s, payload, kSetTimeoutMs);
}

BYTE CTargetSettingsOpcode::GetFromTargetUserSettingTimestamp(SessionHandle* s, DWORD slot,
                                                              ULONGLONG* timeStamp) {
    USER_SETTING_TIMESTAMP record{};
    record.configurationSlot = slot;
    SystemPayload payload = Request(kGetTimestamp, kTimestampPayload - BodyAt());
    payload.Record(BodyAt(), records::DescOf<USER_SETTING_TIMESTAMP>(), &record, true);
    SystemAnswer answer;
    const BYTE status = Exchange(s, payload, 0, &answer);
    if (status != opstatus::kSuccess) {
        return status;
    }
    DWORD present = 0;
    const BYTE* body = answer.Body(BodyAt(), present);
    if (body == nullptr || present < sizeof(USER_SETTING_TIMESTAMP)) {
        return 0;
    }
    if (timeStamp != nullptr) {
        ULONGLONG value = 0;
        for (int i = 0; i < 8; ++i) {
            value = (value << 8) | body[10 + i];
        }
        *timeStamp = value;
    }
    return status;
}
