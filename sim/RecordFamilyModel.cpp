/*
 * Answers a measurement family's requests from records held in one map keyed by struct id and
 * index. Handle splits a payload into command, parameter and body, offers it to Special, then
 * searches the spec's entries and after them its command table; HandleEntry changes the record and
 * queues the reply and the push. Records rest in host order and are swapped on a copy when they
 * leave and when a Set arrives. Faults bend what is sent, not what is kept. A tracked analyser is
 * brought up to date before a request is served or a periodic push is built, so the bytes sent
 * carry current counts.
 */
#include "sim/RecordFamilyModel.h"

#include "platform/base/ByteOrder.h"
#include "sim/OpcodeHeaders.h"

#include <algorithm>

namespace sim {

namespace record_family_model {

// A family's command table is read as the model's own entries: the shapes in the same order.
static_assert(static_cast<int>(CMeasurementOpcode::Shape::Set) ==
              static_cast<int>(RecordFamilySpec::Kind::Set));
// Handle casts a Shape of the command table straight to a Kind, so the numbers must agree; if one
// enum were reordered, a table Set could run as another kind.
static_assert(static_cast<int>(CMeasurementOpcode::Shape::Command) ==
              static_cast<int>(RecordFamilySpec::Kind::Command));
// HandleEntry tests a table command's event against the spec's kNoEvent after copying it over, so
// both markers must be the same byte.
static_assert(CMeasurementOpcode::kNoEvent == RecordFamilySpec::kNoEvent);

} // namespace record_family_model

// Only a reference is kept, so the spec must outlive the model.
RecordFamilyModel::RecordFamilyModel(const RecordFamilySpec& spec) : m_spec(spec) {}

const records::RecordDesc* RecordFamilyModel::DescFor(const RecordFamilySpec& spec, WORD structId) {
    for (const records::RecordDesc* desc : spec.records) {
        if (desc->HasId(structId)) {
            return desc;
        }
    }
    return nullptr;
}

// The second lookup cannot fail, because ResetRecord inserts an entry even for an id without a
// descriptor (an empty one). The reference stays good while other records are added, but a later
// reset or store of the same record replaces the bytes behind it.
std::vector<BYTE>& RecordFamilyModel::Record(WORD structId, BYTE index) {
    auto found = m_state.find({structId, index});
    if (found == m_state.end()) {
        ResetRecord(structId, index);
        found = m_state.find({structId, index});
    }
    return found->second;
}

void RecordFamilyModel::ResetRecord(WORD structId, BYTE index) {
    const records::RecordDesc* desc = DescFor(structId);
    std::vector<BYTE> bytes(desc != nullptr ? desc->size : 0, 0);
    if (desc != nullptr) {
        records::StampRecord(*desc, bytes.data());
    }
    // Presets go in after the stamp, so they win where both touch a byte. The bounds test drops a
    // preset past the end, such as offset 10 in an 8-byte record, and every preset of an unknown
    // id, whose record is empty.
    for (const RecordFamilySpec::Preset& preset : m_spec.presets) {
        if (preset.structId == structId && preset.offset < bytes.size()) {
            bytes[preset.offset] = preset.value;
        }
    }
    m_state[{structId, index}] = std::move(bytes);
}

// The first word is the head's own length, counting itself: 4 bytes of length and 1 of command
// make 5, and the parameter makes 9. A 12-byte head ends in 3 zero bytes, and a 5-byte head leaves
// the parameter out.
std::vector<BYTE> RecordFamilyModel::Head(BYTE command, DWORD parameter) const {
    std::vector<BYTE> head;
    AppendBe32(head, m_spec.headSize);
    head.push_back(command);
    if (m_spec.headSize >= 9) {
        AppendBe32(head, parameter);
        head.resize(m_spec.headSize, 0); // argument bytes of a longer head
    }
    return head;
}

std::vector<BYTE> RecordFamilyModel::RecordPayload(BYTE command, WORD structId, BYTE index) {
    // The count test keeps a mere lookup from adding an empty fault to the public map, which
    // operator[] would do.
    const RecordFault fault = faults.count(structId) != 0 ? faults[structId] : RecordFault{};
    std::vector<BYTE> payload = Head(command, fault.parameter.value_or(structId));
    // A replacement body is already in wire order, so it skips the swap and the size, version and
    // length faults; a parameter fault still shows in the head.
    if (fault.body) {
        payload.insert(payload.end(), fault.body->begin(), fault.body->end());
        return payload;
    }
    const records::RecordDesc* desc = DescFor(structId);
    std::vector<BYTE> record = Record(structId, index);
    if (desc != nullptr) {
        // Size and version are patched in host order, before the swap turns them round with the
        // rest of the record. The bounds test matters because Write can leave a record shorter
        // than its descriptor.
        if (fault.sizeWord && desc->form.sizeOffset + 4u <= record.size()) {
            std::memcpy(record.data() + desc->form.sizeOffset, &*fault.sizeWord, 4);
        }
        if (fault.version && desc->versionOffset != records::kNoVersion) {
            std::memcpy(record.data() + desc->versionOffset, &*fault.version, 2);
        }
        records::SwapRecord(*desc, record.data(), record.size(), records::Direction::ToWire);
    }
    // Cutting comes after the swap, which therefore sees the whole record. The length can shorten
    // but not pad: 20 asked of a 12-byte record sends 12.
    if (fault.length) {
        record.resize(std::min(record.size(), *fault.length));
    }
    payload.insert(payload.end(), record.begin(), record.end());
    return payload;
}

ModelOut RecordFamilyModel::Event(BYTE command, WORD structId, BYTE index) {
    return {EventHeaderOf(m_spec.opcode), RecordPayload(command, structId, index),
            KeptRecordOf(m_spec.opcode, command, structId, index)};
}

// The first match wins: entries, then the command table, then the periodic list. Entries of kind
// Command are passed over, since their struct id names no record.
std::optional<ModelOut> RecordFamilyModel::PushOf(WORD structId, BYTE index) {
    for (const RecordFamilySpec::Entry& entry : m_spec.entries) {
        if (entry.kind != RecordFamilySpec::Kind::Command && entry.structId == structId &&
            entry.event != RecordFamilySpec::kNoEvent) {
            return Event(entry.event, structId, index);
        }
    }
    for (const CMeasurementOpcode::CommandEntry& c : m_spec.commands) {
        if (c.record != nullptr && c.structId == structId &&
            c.event != CMeasurementOpcode::kNoEvent) {
            return Event(c.event, structId, index);
        }
    }
    for (const RecordFamilySpec::Push& push : m_spec.periodic) {
        if (push.structId == structId) {
            return Event(push.event, structId, index);
        }
    }
    return std::nullopt;
}

// One analyser is tracked at a time; a second call destroys the first, and the reference returned
// for it dangles.
AnalyserSeconds& RecordFamilyModel::TrackAnalyser(WORD structId, const AnalyserLayout& layout,
                                                  BYTE resetCommand) {
    m_analyser = std::make_unique<AnalyserSeconds>(layout);
    m_analyserId = structId;
    m_analyserReset = resetCommand;
    return *m_analyser;
}

void RecordFamilyModel::AdvanceAnalyser() {
    if (m_analyser) {
        m_analyser->Advance(Record(m_analyserId));
    }
}

void RecordFamilyModel::HoldAnalyser() {
    if (m_analyser) {
        m_analyser->Hold(Record(m_analyserId));
    }
}

std::vector<ModelOut> RecordFamilyModel::Periodic() {
    AdvanceAnalyser();
    std::vector<ModelOut> out;
    for (const RecordFamilySpec::Push& push : m_spec.periodic) {
        out.push_back(Event(push.event, push.structId));
    }
    return out;
}

ModelOut RecordFamilyModel::Reply(const OpcodeMessage& request, BYTE status,
                                  std::vector<BYTE> payload) const {
    return {ReplyHeaderTo(request.header, status), std::move(payload)};
}

ModelOut RecordFamilyModel::RecordReply(const OpcodeMessage& request, BYTE status, BYTE command,
                                        WORD structId, BYTE index) {
    ModelOut reply = Reply(request, status, RecordPayload(command, structId, index));
    reply.record = KeptRecordOf(m_spec.opcode, command, structId, index);
    return reply;
}

void RecordFamilyModel::Store(WORD structId, BYTE index, std::span<const BYTE> wire) {
    const records::RecordDesc* desc = DescFor(structId);
    if (desc == nullptr) {
        return;
    }
    std::vector<BYTE> record(wire.begin(), wire.end());
    // The body is fitted to the declared size before the swap: 40 bytes for a 64-byte record gain
    // 24 zeros, and surplus bytes are dropped.
    record.resize(desc->size);
    records::SwapRecord(*desc, record.data(), record.size(), records::Direction::ToHost);
    m_state[{structId, index}] = std::move(record);
}

bool RecordFamilyModel::Special(const OpcodeMessage&, BYTE, std::vector<ModelOut>&) {
    return false;
}

void RecordFamilyModel::HandleEntry(const OpcodeMessage& request,
                                    const RecordFamilySpec::Entry& entry,
                                    std::vector<ModelOut>& out) {
    const bool waits = request.header.hostWaiting == 1;
    // The parameter is cut to 16 bits when it names the record, so 0x00010005 means struct id 5.
    const WORD structId = entry.structId == RecordFamilySpec::kFromParameter
                              ? static_cast<WORD>(lastParameter)
                              : entry.structId;
    // An indexed request with an empty body falls back to index 0.
    const BYTE index = entry.indexed && !lastBody.empty() ? lastBody[0] : 0;
    const RecordFault fault = faults.count(structId) != 0 ? faults[structId] : RecordFault{};
    switch (entry.kind) {
    case RecordFamilySpec::Kind::Get:
        // The noAnswer and status faults act on a waited Get; one without waiting still pushes its
        // record. Get returns from inside the switch, so the shared reply below is not added to
        // its answer.
        if (!waits) {
            if (entry.event != RecordFamilySpec::kNoEvent) {
                out.push_back(Event(entry.event, structId, index));
            }
        } else if (fault.noAnswer) {
            return;
        } else if (fault.status) {
            out.push_back(Reply(request, *fault.status));
        } else {
            out.push_back(RecordReply(request, replyStatus, entry.command, structId, index));
        }
        return;
    case RecordFamilySpec::Kind::Set:
    case RecordFamilySpec::Kind::Restore:
        // A refused change is not made, so nothing is pushed either.
        if (fault.status.value_or(replyStatus) != opstatus::kSuccess) {
            if (waits) {
                out.push_back(Reply(request, fault.status.value_or(replyStatus)));
            }
            return;
        }
        if (entry.kind == RecordFamilySpec::Kind::Set) {
            Store(structId, index, lastBody);
            SetStored(structId, index);
        } else {
            ResetRecord(structId, index);
        }
        break;
    case RecordFamilySpec::Kind::Command:
        break;
    }
    // The reply is queued ahead of the push, so the host's wait is answered before the changed
    // record follows.
    if (waits) {
        out.push_back(Reply(request, fault.status.value_or(replyStatus)));
    }
    if (entry.kind != RecordFamilySpec::Kind::Command &&
        entry.event != RecordFamilySpec::kNoEvent) {
        out.push_back(Event(entry.event, structId, index));
    }
}

std::vector<ModelOut> RecordFamilyModel::Handle(const OpcodeMessage& request) {
    std::vector<ModelOut> out;
    ++handled;
    const std::vector<BYTE>& payload = request.payload;
    // This check makes the fixed reads below safe: the command at byte 4 and, in heads of 9 or
    // more, the parameter at bytes 5 to 8. A short payload is answered even if the host is not
    // waiting, and leaves the last command and the analyser as they were.
    if (payload.size() < m_spec.headSize) {
        out.push_back(Reply(request, opstatus::kTargetError));
        return out;
    }
    const BYTE command = payload[4];
    lastCommand = command;
    AdvanceAnalyser();
    // Restart follows the advance, and a model set to refuse requests keeps its counts.
    if (m_analyser && command == m_analyserReset && replyStatus == opstatus::kSuccess) {
        m_analyser->Restart(Record(m_analyserId));
    }
    lastParameter = m_spec.headSize >= 9 ? platform::LoadBe32(payload.data() + 5) : 0;
    // The body starts where the message's own length word says, not at the spec's head size. In a
    // 20-byte payload a word of 9 leaves 11 body bytes; a word of 50 is clamped to 20 and leaves
    // none.
    const DWORD bodyOffset =
        std::min<DWORD>(platform::LoadBe32(payload.data()), static_cast<DWORD>(payload.size()));
    lastBody.assign(payload.begin() + bodyOffset, payload.end());
    // Special runs after the last command, parameter and body are set, so an override can read
    // them, and ahead of both tables, so it can take over a command they list.
    if (Special(request, command, out)) {
        return out;
    }
    for (const RecordFamilySpec::Entry& entry : m_spec.entries) {
        if (entry.command == command) {
            HandleEntry(request, entry, out);
            return out;
        }
    }
    for (const CMeasurementOpcode::CommandEntry& c : m_spec.commands) {
        if (c.command == command) {
            const auto kind = static_cast<RecordFamilySpec::Kind>(c.shape);
            HandleEntry(request, {c.command, kind, c.structId, c.event, c.indexed}, out);
            return out;
        }
    }
    // An unknown command sent without waiting is dropped silently, though it still counts as
    // handled.
    if (request.header.hostWaiting == 1) {
        out.push_back(Reply(request, opstatus::kUnknownCommand));
    }
    return out;
}

} // namespace sim
