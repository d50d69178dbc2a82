#include "src/opcodes/CNetManageInfoOpcode.h"

#include "src/core/Trace.h"

#include <algorithm>

namespace net_manage_info_opcode {

using Status = CSystemOpcode::EventStatus;
using records::DescOf;

const CSystemOpcode::EventEntry kEvents[] = {
    {CNetManageInfoOpcode::kEventLockSource, &DescOf<LOCK_SOURCE_INFO>(), 157,
     Status::FromCallback},
};

// Copies a text with its terminator into a 25-byte field; a longer text is cut at 24 characters.
void PutText(char (&field)[25], const char* text) {
    std::fill(std::begin(field), std::end(field), '\0');
    if (text == nullptr) {
        return;
    }
    const std::size_t length = std::strlen(text);
    if (length > sizeof field - 1) {
        TraceMsg("NetManageInfo: a text of %zu characters cut at %zu", length, sizeof field - 1);
    }
    std::memcpy(field, text, std::min(length, sizeof field - 1));
}

} // namespace net_manage_info_opcode

CNetManageInfoOpcode::CNetManageInfoOpcode(void* owner, OpcodeEventCallback callback)
    : CSystemOpcode(kOpcode, Head::CommandAndKind, kRight, net_manage_info_opcode::kEvents, owner,
                    callback) {}

void CNetManageInfoOpcode::OnUnknownEvent(SessionHandle*, OpcodeHeader*) {}

BYTE CNetManageInfoOpcode::SendTexts(SessionHandle* s, BYTE kind, const char* text1,
                                     const char* text2, const char* text3) {
    NET_MANAGE_TEXT record{};
    net_manage_info_opcode::PutText(record.text1, text1);
    net_manage_info_opcode::PutText(record.text2, text2);
    net_manage_info_opcode::PutText(record.text3, text3);
    SystemPayload payload = Request(0, sizeof record, kind);
    payload.Record(BodyAt(), records::DescOf<NET_MANAGE_TEXT>(), &record, true);
    return Exchange(s, payload, 0);
}

BYTE CNetManageInfoOpcode::TargetNetManageInfoCmd0(SessionHandle* s, const char* text1,
                                                   const char* text2) {
    return SendTexts(s, kText2, text1, text2, nullptr);
}

BYTE CNetManageInfoOpcode::TargetNetManageInfoCmd1(SessionHandle* s, const char* text1) {
    return SendTexts(s, kText1, text1, nullptr, nullptr);
}

BYTE CNetManageInfoOpcode::TargetNetManageInfoCmd2(SessionHandle* s, const char* text1,
                                                   const char* text2, const char* text3) {
    return SendTexts(s, kText3, text1, text2, text3);
}

BYTE CNetManageInfoOpcode::TargetNetManageInfoCmd0b(SessionHandle* s, NET_MANAGE_TEXT_NODE* first,
                                                    BYTE* count) {
    SystemAnswer answer;
    const BYTE status = Exchange(s, Request(0, 0, kTextList), 0, &answer);
    if (status != opstatus::kSuccess) {
        return status;
    }
    DWORD present = 0;
    BYTE* body = answer.Body(BodyAt(), present);
    if (body == nullptr) {
        TraceMsg("NetManageInfo: text list refused: invalid body offset");
        return 0;
    }
    const BYTE records = answer.Payload()[4];
    const records::RecordDesc& desc = records::DescOf<NET_MANAGE_TEXT>();
    const BYTE rule =
        BuildList<NET_MANAGE_TEXT>({&desc, desc.olderSize, true}, body, present, records, first);
    if (rule == 0) {
        TraceMsg("NetManageInfo: text list refused: %d records do not fit its %u bytes", records,
                 present);
        return 0;
    }
    if (count != nullptr) {
        *count = records;
    }
    return rule;
}

BYTE CNetManageInfoOpcode::ValidateTargetEncryption(SessionHandle* s) {
    ENCRYPTION_VALIDATION record{};
    std::memcpy(record.text, kValidationText, sizeof kValidationText);
    SystemPayload payload = Request(1, sizeof record, kValidate);
    payload.Record(BodyAt(), records::DescOf<ENCRYPTION_VALIDATION>(), &record, true);
    return Exchange(s, payload, 0);
}

BYTE CNetManageInfoOpcode::GetFromTargetLockSourceInfo(SessionHandle* s, LOCK_SOURCE_INFO* dest) {
    const records::RecordDesc& desc = records::DescOf<LOCK_SOURCE_INFO>();
    SystemAnswer answer;
    const BYTE status = Exchange(s, Request(0, desc.size, kGetLockSource), 0, &answer);
    if (status != opstatus::kSuccess) {
        return status;
    }
    DWORD present = 0;
    BYTE* body = answer.Body(BodyAt(), present);
    if (body == nullptr || dest == nullptr || present < desc.versionOffset + 2u) {
        return 0;
    }
    // Copied whole whatever its version, as far as it arrived.
    const std::size_t within = std::min<std::size_t>(present, desc.size);
    records::SwapRecord(desc, body, within, records::Direction::ToHost);
    std::memcpy(dest, body, within);
    const WORD version = dest->version;
    return version == desc.version ? 1 : version > desc.version ? 8 : 9;
}

BYTE CNetManageInfoOpcode::SendToTargetLockSourceInfo(SessionHandle* s,
                                                      const LOCK_SOURCE_INFO* source) {
    if (source == nullptr) {
        return opstatus::kNoResponse;
    }
    const records::RecordDesc& desc = records::DescOf<LOCK_SOURCE_INFO>();
    SystemPayload payload = Request(0, desc.size, kSetLockSource);
    payload.Record(BodyAt(), desc, source, true);
    return Exchange(s, payload, 0);
}
