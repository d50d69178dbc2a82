/*
 * Adds the protocol-id header to outgoing frames and strips it from incoming ones. Upper layers
 * reach Send through the entry registered for their protocol id, and OnReceive uses the id in the
 * header to choose the layer above. Both record the frame first when the trace is on.
 */
#include "src/link/ProtocolId.h"

#include "src/core/MessageBufferPool.h"
#include "src/link/LinkWire.h"

namespace protocol_id {

// A registered entry receives no protocol id, so each id gets its own instance with the number
// built in.
template <BYTE Id> bool SendEntry(void* layer, BYTE* data, DWORD length) {
    return ProtocolId::Send(static_cast<ProtocolId*>(layer), data, length, Id);
}

} // namespace protocol_id

ProtocolId::ProtocolId() {
    m_headerLength = ProtocolIdHeader::kSize;
    Register(&ProtocolId::OnReceive, this, kOfferReceive, 0, 0, 0);
    Register(&protocol_id::SendEntry<wire::kProtocolSession>, this, kOfferSend,
             wire::kProtocolSession, 0, 0);
    Register(&protocol_id::SendEntry<wire::kProtocolOpcode>, this, kOfferSend,
             wire::kProtocolOpcode, 0, 0);
    Register(&protocol_id::SendEntry<wire::kProtocolUnit>, this, kOfferSend, wire::kProtocolUnit, 0,
             0);
    Register(&protocol_id::SendEntry<wire::kProtocolObject>, this, kOfferSend,
             wire::kProtocolObject, 0, 0);
}

ProtocolId::~ProtocolId() {
    EnableTrace(false, 0);
    Unregister(kAllHandles);
}

bool ProtocolId::Send(ProtocolId* layer, BYTE* data, DWORD length, BYTE protocolId) {
    if (layer == nullptr || data == nullptr) {
        return false;
    }
    BYTE* header = data - ProtocolIdHeader::kSize;
    // One atomic step, so concurrent sends draw different numbers; after 65535 the count returns
    // to 0. A number is used up even if the layer below refuses the frame.
    const WORD sequence = layer->m_sendSequence.fetch_add(1);
    header[ProtocolIdHeader::kOffLength] = static_cast<BYTE>(ProtocolIdHeader::kSize);
    header[ProtocolIdHeader::kOffProtocol] = protocolId;
    platform::StoreBe16(header + ProtocolIdHeader::kOffSequence, sequence);
    const DWORD frameLength = length + ProtocolIdHeader::kSize;
    if (layer->m_traceOn.load(std::memory_order_relaxed)) {
        layer->Record(kDirectionOut, header, frameLength);
    }
    return layer->Invoke(kSendDown, 0, 0, 0, header, frameLength);
}

bool ProtocolId::OnReceive(void* context, BYTE* frame, DWORD length) {
    auto* layer = static_cast<ProtocolId*>(context);
    if (layer == nullptr) {
        MessageBufferPool::Release(frame);
        return false;
    }
    if (frame == nullptr) {
        return false;
    }
    if (layer->m_traceOn.load(std::memory_order_relaxed)) {
        layer->Record(kDirectionIn, frame, length);
    }
    // The header must be whole and leave data for the upper layer; the header length byte comes
    // from the peer, so it is checked against the frame before use.
    if (length < ProtocolIdHeader::kSize) {
        MessageBufferPool::Release(frame);
        return false;
    }
    const DWORD headerLength = frame[ProtocolIdHeader::kOffLength];
    // A header that fills the frame is refused too: with a header length of 4, a 4-byte frame
    // fails and a 5-byte one passes up 1 byte.
    if (headerLength < ProtocolIdHeader::kSize || headerLength >= length) {
        MessageBufferPool::Release(frame);
        return false;
    }
    const BYTE protocolId = frame[ProtocolIdHeader::kOffProtocol];
    // The pointer handed up lies inside the buffer, past the header by its stated length, which
    // may exceed 4. From here on this method does not release the frame.
    return layer->Invoke(kReceiveUp, protocolId, 0, 0, frame + headerLength, length - headerLength);
}
