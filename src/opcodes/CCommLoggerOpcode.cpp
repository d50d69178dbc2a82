#include "src/opcodes/CCommLoggerOpcode.h"

#include "src/core/Trace.h"
#include "src/link/COpcodeManager.h"
#include "src/link/ProtocolId.h"

#include <algorithm>

namespace comm_logger_opcode {

constexpr DWORD kEntryHead = 22;

} // namespace comm_logger_opcode

// No unsolicited message of this opcode is handled: each is released at once.
CCommLoggerOpcode::CCommLoggerOpcode(void* owner, OpcodeEventCallback callback)
    : CSystemOpcode(kOpcode, Head::CommandByte, kNoRight, {}, owner, callback) {}

BYTE CCommLoggerOpcode::GetFromTargetCommLoggerConfig(SessionHandle* s, COMM_LOGGER_CONFIG* dest) {
    const records::RecordDesc& desc = records::DescOf<COMM_LOGGER_CONFIG>();
    SystemPayload payload = Request(kGetConfig, desc.size);
    payload.Record(BodyAt(), desc, nullptr, true);
    SystemAnswer answer;
    const BYTE status = Exchange(s, payload, 0, &answer);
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
    std::memcpy(dest, body, within);
    return within == desc.size ? opstatus::kSuccess : opstatus::kShortAnswer;
}

BYTE CCommLoggerOpcode::SendToTargetCommLoggerConfig(SessionHandle* s,
                                                     const COMM_LOGGER_CONFIG* source) {
    if (source == nullptr) {
        return opstatus::kNoResponse;
    }
    SystemPayload payload = Request(kSetConfig, sizeof(COMM_LOGGER_CONFIG));
    payload.Record(BodyAt(), records::DescOf<COMM_LOGGER_CONFIG>(), source, true);
    return Exchange(s, payload, 0);
}

BYTE CCommLoggerOpcode::GetFromTargetCommLoggerEntries(SessionHandle* s, DWORD firstEntry,
                                                       DWORD count, BYTE* buffer,
                                                       DWORD bufferSize) {
    COMM_LOGGER_READ request{};
    request.firstEntry = firstEntry;
    request.count = count;
    SystemPayload payload = Request(kGetEntries, sizeof request);
    payload.Record(BodyAt(), records::DescOf<COMM_LOGGER_READ>(), &request, true);
    SystemAnswer answer;
    const BYTE status = Exchange(s, payload, 0, &answer);
    if (status != opstatus::kSuccess) {
        return status;
    }
    DWORD present = 0;
    BYTE* body = answer.Body(BodyAt(), present);
    if (body == nullptr) {
        return 0;
    }
    std::size_t in = 0;
    std::size_t out = 0;
    for (DWORD i = 0; i < count; ++i) {
        if (present - in < comm_logger_opcode::kEntryHead) {
            TraceMsg("CommLogger: %u of %u entries in the answer", i, count);
            return opstatus::kShortAnswer;
        }
        BYTE* entry = body + in;
        const std::uint64_t size = platform::LoadBe32(entry);
        const std::uint64_t data = platform::LoadBe32(entry + 18);
        const std::uint64_t total = size + data;
        if (size < comm_logger_opcode::kEntryHead || total > present - in || buffer == nullptr ||
            total > bufferSize - out) {
            TraceMsg("CommLogger: entry %u of %u does not fit", i, count);
            return opstatus::kShortAnswer;
        }
        records::SwapRecord(records::DescOf<COMM_LOGGER_ENTRY>(), entry,
                            comm_logger_opcode::kEntryHead, records::Direction::ToHost);
        std::memcpy(buffer + out, entry, static_cast<std::size_t>(total));
        in += static_cast<std::size_t>(total);
        out += static_cast<std::size_t>(total);
    }
    return opstatus::kSuccess;
}

BYTE CCommLoggerOpcode::TargetCommLoggerCmd3(SessionHandle* s) {
    return Exchange(s, Request(kCommand3, 0), 0);
}

BYTE CCommLoggerOpcode::TargetCommLoggerCmd4(SessionHandle* s) {
    return Exchange(s, Request(kCommand4, 0), 0);
}

BYTE CCommLoggerOpcode::SendConfig(SessionHandle* s, BYTE loggingOn, DWORD count) {
    COMM_LOGGER_CONFIG record{};
    record.loggingOn = loggingOn;
    record.entryCount = count;
    return SendToTargetCommLoggerConfig(s, &record);
}

BYTE CCommLoggerOpcode::StartCommLogger(SessionHandle* s, DWORD count) {
    ProtocolId* layer = COpcodeManager::Instance().GetProtocolIdLayer();
    if (layer == nullptr) {
        return 0;
    }
    layer->EnableTrace(true, count);
    return SendConfig(s, 1, count);
}

BYTE CCommLoggerOpcode::StopCommLogger(SessionHandle* s) {
    ProtocolId* layer = COpcodeManager::Instance().GetProtocolIdLayer();
    if (layer == nullptr) {
        return 0;
    }
    layer->EnableTrace(false, 0);
    return SendConfig(s, 0, 0);
}
