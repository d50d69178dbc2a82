#pragma once
// The target's side of a measurement family that holds records: driven by the family's record
// declarations and a table of its commands. It keeps each record, by struct id (and by index
// where a request's first body byte picks one of several), as the target's state, starting from
// the declared defaults (zeros with the full size and current version); answers a waited Get
// with the record and a Get without waiting by pushing it with its event command; stores a Set
// and pushes the record back; answers every other command 1, a restore resetting its record
// first. Faults can be set per record. A family with departures derives and handles them in
// Special, using the helpers for the rest.

#include "platform/base/ByteOrder.h"
#include "sim/AnalyserSeconds.h"
#include "sim/FamilyModel.h"
#include "src/opcodes/MeasurementOpcode.h"
#include "src/opcodes/records/Record.h"

#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace sim {

struct RecordFamilySpec {
    enum class Kind : BYTE { Get, Set, Restore, Command };
    // A struct id named by the request's head parameter (9-byte head).
    static constexpr WORD kFromParameter = 0xFFFF;
    // No event is pushed.
    static constexpr BYTE kNoEvent = 0xFF;

    struct Entry {
        BYTE command;
        Kind kind;
        WORD structId;         // Get, Set, Restore: the record meant
        BYTE event = kNoEvent; // event command the record is pushed with after the request
        bool indexed = false;  // the request's first body byte picks the record's index
    };

    const char* name;
    DWORD opcode;
    DWORD headSize; // 5, 9, or longer: the 9-byte head and argument bytes
    std::span<const records::RecordDesc* const> records;
    std::span<const Entry> entries;
    // A family's own command table (src/opcodes), read like `entries`.
    std::span<const CMeasurementOpcode::CommandEntry> commands = {};
    // The result records the target pushes once a period: event command and struct id.
    struct Push {
        BYTE event;
        WORD structId;
    };
    std::span<const Push> periodic = {};
    // Bytes a record holds from the start and after a restore, other than zero: what the unit
    // itself keeps in fields the host carries unchanged.
    struct Preset {
        WORD structId;
        WORD offset;
        BYTE value;
    };
    std::span<const Preset> presets = {};
};

// What an answer or push of one record does wrong, to test the host against.
struct RecordFault {
    std::optional<DWORD> sizeWord;     // this size word (an older size, 0, one beyond the bytes)
    std::optional<std::size_t> length; // only this many bytes of the record are sent
    std::optional<WORD> version;       // this version word
    std::optional<BYTE> status;        // a waited Get is answered with this status, no record
    std::optional<DWORD> parameter;    // 9-byte head: this parameter instead of the struct id
    std::optional<std::vector<BYTE>> body; // these wire bytes are sent in place of the record
    bool noAnswer = false;                 // a waited Get is not answered
};

class RecordFamilyModel : public FamilyModel {
public:
    explicit RecordFamilyModel(const RecordFamilySpec& spec);

    std::vector<ModelOut> Handle(const OpcodeMessage& request) override;
    std::vector<ModelOut> Periodic() override;

    const RecordFamilySpec& Spec() const { return m_spec; }
    static const records::RecordDesc* DescFor(const RecordFamilySpec& spec, WORD structId);
    const records::RecordDesc* DescFor(WORD structId) const { return DescFor(m_spec, structId); }

    // The host-order record kept for `structId` and `index`, made from the defaults when new.
    std::vector<BYTE>& Record(WORD structId, BYTE index = 0);
    void ResetRecord(WORD structId, BYTE index = 0);
    template <typename T> T Read(WORD structId, BYTE index = 0) {
        T value{};
        std::memcpy(&value, Record(structId, index).data(), sizeof(T));
        return value;
    }
    template <typename T> void Write(WORD structId, const T& value, BYTE index = 0) {
        std::vector<BYTE>& record = Record(structId, index);
        record.assign(reinterpret_cast<const BYTE*>(&value),
                      reinterpret_cast<const BYTE*>(&value) + sizeof(T));
    }

    // The payload (head and wire-order record, faults applied) that carries the record.
    std::vector<BYTE> RecordPayload(BYTE command, WORD structId, BYTE index = 0);
    // An unsolicited message of the family carrying the record: what a test pushes on demand.
    ModelOut Event(BYTE command, WORD structId, BYTE index = 0);
    // The same, under the event command the family pushes `structId` with: the one its Get, Set
    // or Restore of the record names, else its periodic push of it; none when it has neither.
    // (The host reads an event's body as the record its command names: a record pushed under
    // another record's event is taken for that one.)
    std::optional<ModelOut> PushOf(WORD structId, BYTE index = 0);
    // The payload head, wire order.
    std::vector<BYTE> Head(BYTE command, DWORD parameter) const;

    // The analyser record `structId` runs as a unit's analyser does (AnalyserSeconds): brought
    // up to the clock's time before each request and periodic push; `resetCommand` (the
    // family's results reset) starts its counts again.
    AnalyserSeconds& TrackAnalyser(WORD structId, const AnalyserLayout& layout, BYTE resetCommand);
    AnalyserSeconds* Analyser() { return m_analyser.get(); }
    // The tracked analyser stops counting (its test stopped), its record as of now.
    void HoldAnalyser();

    std::map<WORD, RecordFault> faults; // by struct id
    BYTE replyStatus = 1;               // status of every reply without a fault of its own
    int lastCommand = -1;
    DWORD lastParameter = 0;
    std::vector<BYTE> lastBody; // wire order, as the host sent it
    int handled = 0;

protected:
    // A family's departures: answers true when it handled the request itself.
    virtual bool Special(const OpcodeMessage& request, BYTE command, std::vector<ModelOut>& out);
    ModelOut Reply(const OpcodeMessage& request, BYTE status, std::vector<BYTE> payload = {}) const;
    // A reply carrying the record of `structId` as it now is (RecordPayload), named as its pushes
    // are, so that the older pushes of it still waiting never reach the host after it.
    ModelOut RecordReply(const OpcodeMessage& request, BYTE status, BYTE command, WORD structId,
                         BYTE index = 0);
    // Stores a Set's wire-order record (host order kept) of `structId`.
    void Store(WORD structId, BYTE index, std::span<const BYTE> wire);
    // A Set's record was stored by the generic handling: what the unit itself keeps in it, or
    // will not take, is put back here, before the record is answered and pushed.
    virtual void SetStored(WORD /*structId*/, BYTE /*index*/) {}

private:
    void HandleEntry(const OpcodeMessage& request, const RecordFamilySpec::Entry& entry,
                     std::vector<ModelOut>& out);

    void AdvanceAnalyser();

    const RecordFamilySpec& m_spec;
    std::map<std::pair<WORD, BYTE>, std::vector<BYTE>> m_state;
    std::unique_ptr<AnalyserSeconds> m_analyser;
    WORD m_analyserId = 0;
    BYTE m_analyserReset = 0;
};

// The big-endian u32 at `offset` of wire-order bytes (a request body as the model received it).
inline DWORD Be32At(std::span<const BYTE> bytes, std::size_t offset) {
    return platform::LoadBe32(bytes.data() + offset);
}

} // namespace sim
