#pragma once
// The target's side of one opcode family: it holds that family's records as the target's state
// and answers the messages of its opcode. The opcode target hands each deciphered message to the
// model registered for its opcode and sends what the model gives back.

#include "sim/OpcodeHeaders.h"
#include "src/link/OpcodeHeader.h"

#include <cstdint>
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
    // Not 0: the message carries a record the model keeps, as it is now, and names which record
    // (the same number for every push of that record under that command). A newer push of the
    // record may then take the place of this one while it waits to be sent; a reply that carries
    // the record (a Get's answer, a Set's answer with the record in force) drops the pushes of it
    // still waiting, which are older. 0 (status-only replies, logger entries, lists and other
    // events): sent as it is, never replaced.
    std::uint64_t record = 0;
};

// The number that names a kept record's pushes: its opcode, event command, struct id and index
// (the session's queue takes numbers that differ only in the command, bits 24 to 31, for the same
// record: TargetSimulator::SendSessionData).
inline std::uint64_t KeptRecordOf(DWORD opcode, BYTE command, WORD structId, BYTE index) {
    return (std::uint64_t{opcode} << 32) | (std::uint64_t{command} << 24) |
           (std::uint64_t{structId} << 8) | index | (std::uint64_t{1} << 63);
}

class FamilyModel {
public:
    virtual ~FamilyModel() = default;
    // Called under the opcode target's lock.
    virtual std::vector<ModelOut> Handle(const OpcodeMessage& request) = 0;
    // What the target pushes on its own once a period (its results); under the lock too.
    virtual std::vector<ModelOut> Periodic() { return {}; }
};

} // namespace sim
