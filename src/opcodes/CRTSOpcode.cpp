#include "src/opcodes/CRTSOpcode.h"

namespace rts_opcode {

const CSystemOpcode::EventEntry kEvents[] = {
    {CRTSOpcode::kSet, &records::DescOf<REAL_TIME>(), 176, CSystemOpcode::EventStatus::One},
};

} // namespace rts_opcode

CRTSOpcode::CRTSOpcode(void* owner, OpcodeEventCallback callback)
    : CSystemOpcode(kOpcode, Head::CommandByte, kRight, rts_opcode::kEvents, owner, callback) {}

BYTE CRTSOpcode::SendToTargetRealTime(SessionHandle* s, REAL_TIME record) {
    SystemPayload payload = Request(kSet, sizeof record);
    payload.Record(BodyAt(), records::DescOf<REAL_TIME>(), &record, true);
    return Exchange(s, payload, 0);
}

BYTE CRTSOpcode::GetFromTargetRealTime(SessionHandle* s, REAL_TIME* dest) {
    if (dest == nullptr) {
        return opstatus::kNoResponse;
    }
    SystemPayload payload = Request(kGet, sizeof(REAL_TIME));
    payload.U16(BodyAt() + 13, dest->fields);
    return GetRecord(s, payload, 0, records::DescOf<REAL_TIME>(), dest);
}
