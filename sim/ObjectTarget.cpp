#include "sim/ObjectTarget.h"

#include <algorithm>
#include <string>
#include <utility>

namespace sim {

namespace object_target {

constexpr BYTE kProtocolObject = 4;
constexpr std::size_t kHeadSize = 5;
constexpr BYTE kWireMinimum = 4;
constexpr BYTE kWireMaximum = 5;
constexpr BYTE kWireAttribute = 6;
constexpr BYTE kWireInvalid = 7;

// Reads big-endian values from a received message, never past its end.
class Reader {
public:
    Reader(const Bytes& bytes, std::size_t position) : m_bytes(bytes), m_position(position) {}
    bool Read(std::size_t width, std::uint64_t& value) {
        if (m_bytes.size() - m_position < width) {
            return false;
        }
        value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            value = (value << 8) | m_bytes[m_position++];
        }
        return true;
    }
    bool Read16(WORD& value) {
        std::uint64_t v = 0;
        const bool ok = Read(2, v);
        value = static_cast<WORD>(v);
        return ok;
    }

private:
    const Bytes& m_bytes;
    std::size_t m_position;
};

void Put(Bytes& out, std::size_t width, std::uint64_t value) {
    for (std::size_t i = width; i > 0; --i) {
        out.push_back(static_cast<BYTE>(value >> (8 * (i - 1))));
    }
}

Bytes Head(WORD objectId, WORD instance, BYTE operation) {
    Bytes out;
    Put(out, 2, objectId);
    Put(out, 2, instance);
    out.push_back(operation);
    return out;
}

WORD Descriptor(const SimMember& member, BYTE wirePart) {
    return static_cast<WORD>(member.id | (wirePart << 11) | ((member.access & 3) << 14));
}

// One entry of a value message: the descriptor and the value of the part it names.
void PutEntry(Bytes& out, const SimMember& member, BYTE wirePart) {
    Put(out, 2, Descriptor(member, wirePart));
    switch (wirePart) {
    case kWireMinimum:
        Put(out, member.width, member.minimum);
        break;
    case kWireMaximum:
        Put(out, member.width, member.maximum);
        break;
    case kWireAttribute:
        Put(out, 4, member.attribute);
        break;
    default:
        Put(out, member.width, member.parts[wirePart]);
        break;
    }
}

SimMember BaseMember(BYTE id, BYTE width, BYTE access, std::uint64_t value) {
    SimMember member;
    member.id = id;
    member.width = width;
    member.access = access;
    member.parts[0] = value;
    return member;
}

} // namespace object_target

ObjectTarget::ObjectTarget(TargetSimulator& simulator) : m_sim(simulator) {
    m_sim.SetProtocolHandler(4,
                             [this](TargetSimulator&, const ReceivedData& data) { OnData(data); });
}

ObjectTarget::~ObjectTarget() {
    m_sim.SetProtocolHandler(4, nullptr);
}

void ObjectTarget::AddObject(const SimObject& object) {
    SimObject added = object;
    added.members.insert(added.members.begin(),
                         {object_target::BaseMember(kLastError, 2, 3, kSuccessful),
                          object_target::BaseMember(kState, 1, 2, 2),
                          object_target::BaseMember(kVersion, 2, 3, 1)});
    // Entries travel in ascending member id.
    std::stable_sort(added.members.begin(), added.members.end(),
                     [](const SimMember& a, const SimMember& b) { return a.id < b.id; });
    std::lock_guard guard(m_lock);
    m_pairs.emplace_back(added.objectId, added.instance);
    m_objects.push_back(std::move(added));
}

void ObjectTarget::AddListedPair(WORD objectId, WORD instance) {
    std::lock_guard guard(m_lock);
    m_pairs.emplace_back(objectId, instance);
}

void ObjectTarget::SetPageSize(WORD pairs) {
    std::lock_guard guard(m_lock);
    m_pageSize = std::max<WORD>(pairs, 1);
}

void ObjectTarget::DropAnswers(DWORD count, std::optional<BYTE> operation) {
    std::lock_guard guard(m_lock);
    m_drop = count;
    m_dropOperation = operation;
}

bool ObjectTarget::PushEvent(WORD objectId, WORD instance, BYTE eventType, const Bytes& body) {
    Bytes message = object_target::Head(objectId, instance, kEvent);
    message.push_back(eventType);
    message.insert(message.end(), body.begin(), body.end());
    return m_sim.SendSessionData(object_target::kProtocolObject, message);
}

std::optional<std::uint64_t> ObjectTarget::Value(WORD objectId, WORD instance, BYTE memberId) {
    std::lock_guard guard(m_lock);
    SimObject* object = Find(objectId, instance);
    SimMember* member = object != nullptr ? FindMember(*object, memberId) : nullptr;
    if (member == nullptr) {
        return std::nullopt;
    }
    return member->parts[0];
}

std::vector<BYTE> ObjectTarget::Operations() {
    std::lock_guard guard(m_lock);
    return m_operations;
}

DWORD ObjectTarget::Malformed() {
    std::lock_guard guard(m_lock);
    return m_malformed;
}

SimObject* ObjectTarget::Find(WORD objectId, WORD instance) {
    for (SimObject& object : m_objects) {
        if (object.objectId == objectId && object.instance == instance) {
            return &object;
        }
    }
    return nullptr;
}

SimMember* ObjectTarget::FindMember(SimObject& object, BYTE memberId) {
    for (SimMember& member : object.members) {
        if (member.id == memberId) {
            return &member;
        }
    }
    return nullptr;
}

void ObjectTarget::OnData(const ReceivedData& data) {
    if (data.protocol != object_target::kProtocolObject) {
        return;
    }
    std::vector<Bytes> answers;
    {
        std::lock_guard guard(m_lock);
        for (Bytes& answer : Answer(data.payload)) {
            if (m_drop > 0 && (!m_dropOperation || answer[4] == *m_dropOperation)) {
                --m_drop;
                continue;
            }
            answers.push_back(std::move(answer));
        }
    }
    for (const Bytes& answer : answers) {
        m_sim.SendSessionData(object_target::kProtocolObject, answer);
    }
}

std::vector<Bytes> ObjectTarget::Answer(const Bytes& message) {
    if (message.size() < object_target::kHeadSize) {
        ++m_malformed;
        return {};
    }
    const WORD objectId = static_cast<WORD>((message[0] << 8) | message[1]);
    const WORD instance = static_cast<WORD>((message[2] << 8) | message[3]);
    const BYTE operation = message[4];
    m_operations.push_back(operation);
    if (objectId == 0) {
        return AnswerList(operation, message);
    }
    SimObject* object = Find(objectId, instance);
    if (object == nullptr) {
        return {};
    }
    // The (member, wire part) entries of the reply.
    std::vector<std::pair<SimMember*, BYTE>> entries;
    switch (operation) {
    case kCommit:
        return AnswerCommit(*object, message);
    case kRequest:
    case kPoll: {
        object_target::Reader reader(message, object_target::kHeadSize);
        WORD count = 0;
        if (!reader.Read16(count)) {
            ++m_malformed;
            return {};
        }
        for (WORD i = 0; i < count; ++i) {
            WORD descriptor = 0;
            if (!reader.Read16(descriptor)) {
                ++m_malformed;
                return {};
            }
            const BYTE part = operation == kPoll ? 0 : static_cast<BYTE>((descriptor >> 11) & 7);
            SimMember* member = FindMember(*object, static_cast<BYTE>(descriptor & 0xFF));
            if (member != nullptr && part != object_target::kWireInvalid) {
                entries.emplace_back(member, part);
            }
        }
        std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            return std::make_pair(a.first->id, a.second) < std::make_pair(b.first->id, b.second);
        });
        entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
        break;
    }
    case kRequestAll:
    case kPollAll:
        for (SimMember& member : object->members) {
            entries.emplace_back(&member, 0);
        }
        break;
    default:
        return {};
    }
    Bytes reply = object_target::Head(objectId, instance, kReply);
    object_target::Put(reply, 2, entries.size());
    for (const auto& [member, part] : entries) {
        if (member->counter && part == 0) {
            ++member->parts[0];
        }
        object_target::PutEntry(reply, *member, part);
    }
    return {reply};
}

Bytes ObjectTarget::ListPage(DWORD page, BYTE operation) {
    const DWORD pageCount =
        std::max<DWORD>(1, static_cast<DWORD>((m_pairs.size() + m_pageSize - 1) / m_pageSize));
    Bytes out = object_target::Head(0, 0, operation);
    object_target::Put(out, 4, operation == kListFirstPage ? pageCount : page);
    const std::size_t first = std::min<std::size_t>(std::size_t{page} * m_pageSize, m_pairs.size());
    const std::size_t last = std::min<std::size_t>(first + m_pageSize, m_pairs.size());
    object_target::Put(out, 2, last - first);
    for (std::size_t i = first; i < last; ++i) {
        object_target::Put(out, 2, m_pairs[i].first);
        object_target::Put(out, 2, m_pairs[i].second);
    }
    return out;
}

std::vector<Bytes> ObjectTarget::AnswerList(BYTE operation, const Bytes& message) {
    if (operation == kListStart) {
        return {ListPage(0, kListFirstPage)};
    }
    if (operation != kListNextPage) {
        return {};
    }
    object_target::Reader reader(message, object_target::kHeadSize);
    std::uint64_t page = 0;
    if (!reader.Read(4, page)) {
        ++m_malformed;
        return {};
    }
    if (page == 0 || page * m_pageSize >= m_pairs.size()) {
        return {};
    }
    return {ListPage(static_cast<DWORD>(page), kListPage)};
}

std::vector<Bytes> ObjectTarget::AnswerCommit(SimObject& object, const Bytes& message) {
    SimMember* lastError = FindMember(object, kLastError);
    std::vector<SimMember*> committed;
    WORD status = kSuccessful;
    object_target::Reader reader(message, object_target::kHeadSize);
    WORD count = 0;
    if (!reader.Read16(count) || count == 0) {
        status = kInvalidValue;
    }
    for (WORD i = 0; i < count && status == kSuccessful; ++i) {
        WORD descriptor = 0;
        SimMember* member = nullptr;
        BYTE part = object_target::kWireInvalid;
        if (reader.Read16(descriptor)) {
            member = FindMember(object, static_cast<BYTE>(descriptor & 0xFF));
            part = static_cast<BYTE>((descriptor >> 11) & 7);
        }
        std::uint64_t value = 0;
        if (member == nullptr || part == object_target::kWireInvalid ||
            !reader.Read(part == object_target::kWireAttribute ? 4 : member->width, value)) {
            ++m_malformed;
            status = kInvalidValue;
        } else if (member->access < 2) {
            status = kInsufficientRights;
        } else if (part != 1 || ((member->minimum != 0 || member->maximum != 0) &&
                                 (value < member->minimum || value > member->maximum))) {
            status = kInvalidValue;
        } else {
            member->parts[1] = value;
            member->parts[0] = value;
            committed.push_back(member);
        }
    }
    lastError->parts[0] = status;
    Bytes statusMessage = object_target::Head(object.objectId, object.instance, kCommitStatus);
    object_target::Put(statusMessage, 2, 1);
    object_target::PutEntry(statusMessage, *lastError, 0);
    if (status != kSuccessful) {
        return {statusMessage};
    }
    Bytes reply = object_target::Head(object.objectId, object.instance, kCommitReply);
    object_target::Put(reply, 2, committed.size() + 1);
    std::sort(committed.begin(), committed.end(),
              [](const SimMember* a, const SimMember* b) { return a->id < b->id; });
    for (const SimMember* member : committed) {
        object_target::PutEntry(reply, *member, 0);
    }
    object_target::PutEntry(reply, *lastError, 0);
    return {statusMessage, reply};
}

} // namespace sim
