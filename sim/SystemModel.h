#pragma once
// What the target's side of every system family shares: the faults a test can inject into its
// answers, the wire form of a record answer, and the reply and event builders. A model derives
// from SystemModel and writes Answer().

#include "sim/FamilyModel.h"
#include "sim/OpcodeHeaders.h"
#include "src/opcodes/records/Record.h"

#include <cstring>
#include <optional>
#include <vector>

namespace sim {

struct SystemFaults {
    BYTE replyStatus = opstatus::kSuccess; // status of every reply
    bool answer = true;                    // false: waited requests get no reply
    std::optional<WORD> version;           // answered records carry this version word
    std::optional<DWORD> size;             // ...and this size word, cut to as many bytes
    std::optional<DWORD> bodyOffset;       // answers carry this body offset
    std::optional<DWORD> listCount;        // list answers announce this many records
    std::optional<WORD> headVersion;       // list heads carry this version word
    std::optional<BYTE> answerFlag;        // digitizer answers carry this flag
    std::optional<std::size_t> cutAt;      // answer payloads end after this many bytes
};

class SystemModel : public FamilyModel {
public:
    explicit SystemModel(DWORD opcode) : m_opcode(opcode) {}

    std::vector<ModelOut> Handle(const OpcodeMessage& request) final;

    SystemFaults faults;
    int handled = 0;

protected:
    virtual std::vector<ModelOut> Answer(const OpcodeMessage& request) = 0;

    DWORD Opcode() const { return m_opcode; }
    // A host-order record in wire order, with the size and version faults applied.
    std::vector<BYTE> Wire(const records::RecordDesc& desc, std::vector<BYTE> host) const;
    template <typename T> std::vector<BYTE> Wire(const T& record) const {
        const BYTE* p = reinterpret_cast<const BYTE*>(&record);
        return Wire(records::DescOf<T>(), std::vector<BYTE>(p, p + sizeof record));
    }
    // A payload: body offset (or its fault), the head bytes from byte 4, then the body.
    std::vector<BYTE> Payload(const std::vector<BYTE>& head, const std::vector<BYTE>& body) const;
    ModelOut Reply(const OpcodeMessage& request, std::vector<BYTE> payload = {}) const;
    ModelOut Event(std::vector<BYTE> payload) const;
    // The request's body turned to host order as `T` (missing bytes zero).
    template <typename T> T Body(const OpcodeMessage& request, std::size_t at) const {
        std::vector<BYTE> bytes(sizeof(T), 0);
        if (request.payload.size() > at) {
            std::memcpy(bytes.data(), request.payload.data() + at,
                        std::min(sizeof(T), request.payload.size() - at));
        }
        records::SwapRecord(records::DescOf<T>(), bytes.data(), bytes.size(),
                            records::Direction::ToHost);
        T record;
        std::memcpy(&record, bytes.data(), sizeof record);
        return record;
    }

private:
    DWORD m_opcode;
};

template <typename T> T Stamped() {
    T record{};
    records::StampRecord(records::DescOf<T>(), reinterpret_cast<BYTE*>(&record));
    return record;
}

} // namespace sim
