#pragma once
// The target's side of one opcode family: it holds that family's records as the target's state
// and answers the messages of its opcode. The opcode target hands each deciphered message to the
// model registered for its opcode and sends what the model gives back.

#include "sim/OpcodeHeaders.h"
#include "src/link/OpcodeHeader.h"

#include <vector>

namespace sim {

// An opcode message as the target sees it: host-order header, plain payload.
struct OpcodeMessage {
    OpcodeHeader header{};
    std::vector<BYTE> payload;
};

// One message the model sends back: a reply (header Ack 1) or an event.
struct ModelOut {
    OpcodeHeader header;
    std::vector<BYTE> payload;
};

class FamilyModel {
public:
    virtual ~FamilyModel() = default;
    // Called under the opcode target's lock.
    virtual std::vector<ModelOut> Handle(const OpcodeMessage& request) = 0;
    // What the target pushes on its own once a period (its results); under the lock too.
    virtual std::vector<ModelOut> Periodic() { return {}; }
};

} // namespace sim
