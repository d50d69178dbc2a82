#pragma once
// Host-order opcode headers as the target builds them: replies to a request and events of its
// own. Plain inline helpers, so tests that play the target's side use the same ones.

#include "platform/base/ByteOrder.h"
#include "src/link/OpcodeHeader.h"

#include <vector>

namespace sim {

// The header of a reply to `request`: same opcode and wait slot, acknowledged, with `status`.
inline OpcodeHeader ReplyHeaderTo(const OpcodeHeader& request, BYTE status) {
    OpcodeHeader h = request;
    h.length = kOpcodeHeaderLength;
    h.Ack = 1;
    h.status = status;
    h.bEncrypted = 0;
    return h;
}

// The header of an event the target sends unasked.
inline OpcodeHeader EventHeaderOf(DWORD opcode) {
    OpcodeHeader h{};
    h.length = kOpcodeHeaderLength;
    h.opc_n = opcode;
    h.index = kNoWaitSlot;
    return h;
}

inline void AppendBe32(std::vector<BYTE>& v, DWORD x) {
    v.resize(v.size() + 4);
    platform::StoreBe32(v.data() + v.size() - 4, x);
}

} // namespace sim
