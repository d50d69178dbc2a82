#include "src/core/objmodel/RkObjectC.h"

#include "src/core/objmodel/RkReport.h"

#include <bit>
#include <cstdio>

namespace rk_object_c {

const char* const kLastErrorTexts[] = {
    "Successful",
    "Communication error",
    "Operation type not supported",
    "Event type not supported",
    "Insufficient rights",
    "Invalid value",
    "Nothing to send or request",
};

int CountBits(BYTE mask) {
    return std::popcount(static_cast<unsigned>(mask & kWireBits));
}

void WarnWithId(const char* file, int line, const char* format, int id) {
    char reason[96];
    std::snprintf(reason, sizeof reason, format, id);
    ReportWarning(file, line, reason);
}

} // namespace rk_object_c

RkObjectC::RkObjectC() {
    M_un16LastError.SetAccess(3);
    M_un8State.SetAccess(2);
    M_un8State.SetDefault(2);
    M_un16Version.SetAccess(3);
}

RkObjectC::~RkObjectC() = default;

WORD RkObjectC::GetLastError() const {
    platform::CriticalSectionLock lock(m_memberLock);
    return M_un16LastError.GetValue();
}

void RkObjectC::SetLastError(WORD error) {
    platform::CriticalSectionLock lock(m_memberLock);
    M_un16LastError.SetValue(error);
}

WORD RkObjectC::GetLastErrorText(std::string& text) const {
    const WORD error = GetLastError();
    text = error < std::size(rk_object_c::kLastErrorTexts) ? rk_object_c::kLastErrorTexts[error]
                                                           : "Unknown error";
    return error;
}

void RkObjectC::AddMember(RkBaseData* member, WORD id, bool enabled) {
    if (member == nullptr) {
        return;
    }
    member->ClearChanged(0xFF);
    member->ClearQuery(0xFF);
    member->SetMemberId(id);
    member->SetFlags(enabled ? kFlagInMessages : 0);
    m_members[static_cast<std::int16_t>(id)] = member;
    m_memberIds.push_back(id);
}

RkBaseData* RkObjectC::FindMember(WORD id) const {
    const auto it = m_members.find(static_cast<std::int16_t>(id));
    return it != m_members.end() ? it->second : nullptr;
}

int RkObjectC::GetMemberAccess(WORD id) const {
    const RkBaseData* member = FindMember(id);
    return member != nullptr ? member->GetAccess() : 0;
}

void RkObjectC::MarkMemberChanged(WORD id, BYTE bits) {
    RkBaseData* member = FindMember(id);
    if (member != nullptr && member->TakesPartInMessages()) {
        member->MarkChanged(bits);
    }
}

void RkObjectC::ApplyDefaults() {
    ForEachMember([](RkBaseData& m) { m.CopyDefaultToCurrent(); });
}

void RkObjectC::RestoreDefaults() {
    ForEachMember([](RkBaseData& m) { m.ApplyDefault(); });
}

void RkObjectC::StageDefaults() {
    ForEachMember([](RkBaseData& m) { m.CopyDefaultToStaged(); });
}

void RkObjectC::ApplyReceivedRequests() {
    ForEachMember([](RkBaseData& m) {
        if (m.GetPendingMask() == kBitRequested) {
            m.CopyRequestedToCurrent();
            m.ClearPending(kBitRequested);
        }
    });
}

void RkObjectC::ApplyStaged(bool all) {
    ForEachMember([all](RkBaseData& m) {
        if (all || m.IsPending(kBitStaged)) {
            m.CopyStagedToCurrent();
            m.ClearPending(kBitStaged);
        }
    });
}

void RkObjectC::MarkChangedAll(BYTE bits) {
    ForEachMember([bits](RkBaseData& m) { m.MarkChanged(bits); });
}

void RkObjectC::MarkRequestedAll() {
    ForEachMember([](RkBaseData& m) {
        if (m.TakesPartInMessages()) {
            m.MarkChanged(kBitRequested);
        }
    });
}

void RkObjectC::ClearChangedAll() {
    ForEachMember([](RkBaseData& m) { m.ClearChanged(0xFF); });
}

void RkObjectC::ClearQueryAll() {
    ForEachMember([](RkBaseData& m) { m.ClearQuery(0xFF); });
}

void RkObjectC::ClearPendingAll(BYTE bits) {
    ForEachMember([bits](RkBaseData& m) { m.ClearPending(bits); });
}

void RkObjectC::SetAccessAll(int kind) {
    ForEachMember([kind](RkBaseData& m) { m.SetAccess(kind); });
    M_un16Version.SetAccess(3);
    M_un16LastError.SetAccess(3);
}

void RkObjectC::SetPolledAll(BYTE flag) {
    ForEachMember([flag](RkBaseData& m) { m.SetPolled(flag); });
}

void RkObjectC::SetState(BYTE state) {
    M_un8State.SetAccess(state);
    M_un8State.SetValue(state);
    SetAccessAll(state);
    MarkChangedAll(kBitCurrent);
}

WORD RkObjectC::CountChangedParts() const {
    int count = 0;
    ForEachMember([&count](const RkBaseData& m) {
        if (m.TakesPartInMessages()) {
            count += rk_object_c::CountBits(m.GetChangedMask());
        }
    });
    return static_cast<WORD>(count);
}

WORD RkObjectC::CountQueriedParts() const {
    int count = 0;
    ForEachMember([&count](const RkBaseData& m) {
        if (m.TakesPartInMessages()) {
            count += rk_object_c::CountBits(m.GetQueryMask());
        }
    });
    return static_cast<WORD>(count);
}

WORD RkObjectC::CountPolledMembers() const {
    int count = 0;
    ForEachMember([&count](const RkBaseData& m) {
        if (m.TakesPartInMessages() && m.GetPolled() == 1) {
            ++count;
        }
    });
    return static_cast<WORD>(count);
}

void RkObjectC::SetDimensions(std::initializer_list<WORD> dimensions) {
    int i = 0;
    for (WORD d : dimensions) {
        if (i == kMaxDimensions || d == 0) {
            break;
        }
        m_dimensions[i++] = d;
    }
    for (; i <= kMaxDimensions; ++i) {
        m_dimensions[i] = 0;
    }
}

int RkObjectC::GetDimensionCount() const {
    int count = 0;
    while (count < kMaxDimensions && m_dimensions[count] != 0) {
        ++count;
    }
    return count;
}

DWORD RkObjectC::GetInstanceCount() const {
    DWORD product = 1;
    for (int i = 0; i < GetDimensionCount(); ++i) {
        product *= m_dimensions[i];
    }
    return product;
}

DWORD RkObjectC::GetStride(int dimension) const {
    DWORD product = 1;
    for (int i = dimension + 1; i < GetDimensionCount(); ++i) {
        product *= m_dimensions[i];
    }
    return product;
}

bool RkObjectC::FillListIndexes() {
    M_un8ListIndexes.ClearDefaultList();
    for (int i = 0; i < GetDimensionCount(); ++i) {
        const DWORD stride = GetStride(i);
        if (stride == 0) {
            return false;
        }
        M_un8ListIndexes.AddDefaultElement(
            static_cast<BYTE>((m_instance / stride) % m_dimensions[i]));
    }
    return true;
}

bool RkObjectC::ComputeInstance(WORD& instance, std::initializer_list<int> indexes) const {
    std::vector<int> given;
    for (int index : indexes) {
        if (index < 0) {
            break;
        }
        given.push_back(index);
    }
    if (given.size() > static_cast<std::size_t>(kMaxDimensions)) {
        return false;
    }
    DWORD sum = 0;
    for (std::size_t j = 0; j < given.size(); ++j) {
        DWORD product = 1;
        for (std::size_t d = j + 1; d < given.size(); ++d) {
            product *= m_dimensions[d];
        }
        sum += static_cast<DWORD>(given[j]) * product;
    }
    instance = static_cast<WORD>(sum);
    return true;
}

void RkObjectC::WriteValueEntries(RkStream& stream) {
    const WORD count = CountChangedParts();
    stream.Put(count);
    WORD written = 0;
    for (const auto& entry : m_members) {
        if (written >= count) {
            break;
        }
        RkBaseData& member = *entry.second;
        if (!member.TakesPartInMessages()) {
            continue;
        }
        const BYTE mask = member.GetChangedMask() & kWireBits;
        member.ClearChanged(0xFF);
        for (int wire = 0; wire < kWirePartCount; ++wire) {
            if ((mask & kWireBit[wire]) == 0) {
                continue;
            }
            stream.Put(MakeDescriptor(member.GetMemberId(), wire, member.GetAccess()));
            stream.SetSelector(kWireSelector[wire]);
            member.WritePart(stream);
            ++written;
        }
    }
}

bool RkObjectC::BuildMessage(RkStream& stream, BYTE operation) {
    stream.Reset();
    stream << m_objectId << m_instance << operation;
    switch (operation) {
    case kOpCommit:
        ForEachMember([](RkBaseData& m) { m.ClearChanged(static_cast<BYTE>(~kBitRequested)); });
        if (CountChangedParts() > 1) {
            ClearChangedAll();
            RK_WARNING("Cannot send more then one configuration member to the target");
            return false;
        }
        [[fallthrough]];
    case kOpReply:
    case kOpCommitStatus:
    case kOpCommitReply:
        if (operation == kOpCommitReply) {
            ForEachMember([](RkBaseData& m) { m.ClearChanged(kBitRequested | kBitStaged); });
        }
        if (CountChangedParts() == 0) {
            return false;
        }
        WriteValueEntries(stream);
        break;
    case kOpRequest: {
        const WORD count = CountQueriedParts();
        if (count == 0) {
            return false;
        }
        stream.Put(count);
        ForEachMember([&stream](RkBaseData& m) {
            if (!m.TakesPartInMessages()) {
                return;
            }
            for (int wire = 0; wire < kWirePartCount; ++wire) {
                if ((m.GetQueryMask() & kWireBit[wire]) != 0) {
                    stream.Put(MakeDescriptor(m.GetMemberId(), wire, 0));
                }
            }
        });
        break;
    }
    case kOpPoll: {
        const WORD count = CountPolledMembers();
        if (count == 0) {
            return false;
        }
        stream.Put(count);
        ForEachMember([&stream](RkBaseData& m) {
            if (m.TakesPartInMessages() && m.GetPolled() == 1) {
                stream.Put(MakeDescriptor(m.GetMemberId(), 0, 0));
            }
        });
        break;
    }
    default:
        break;
    }
    return !stream.IsOverflowed();
}

RkObjectC::WalkEnd RkObjectC::WalkEntries(RkStream& stream, BYTE operation, bool apply,
                                          bool& refused, WORD& usable) {
    const bool withValues = operation >= kOpCommit && operation <= kOpCommitReply;
    WORD count = 0;
    stream.Get(count);
    if (stream.IsBad() || stream.Remaining() < static_cast<std::size_t>(count) * 2) {
        RK_WARNING("Entry count runs past the end of the object message");
        return WalkEnd::Malformed;
    }
    for (WORD i = 0; i < count; ++i) {
        if (apply && i == usable) {
            return WalkEnd::Stopped;
        }
        WORD descriptor = 0;
        stream.Get(descriptor);
        const WORD id = DescriptorMemberId(descriptor);
        const int wire = DescriptorWirePart(descriptor);
        if (stream.IsBad()) {
            RK_WARNING("Entry runs past the end of the object message");
            return WalkEnd::Malformed;
        }
        // An entry that names no part or no member ends the parse (its value's size is unknown);
        // the entries before it are applied, and a reply still counts as one.
        if (wire >= kWirePartCount) {
            rk_object_c::WarnWithId(__FILE__, __LINE__, "Invalid value type for memberID #%d", id);
            usable = i;
            return WalkEnd::Stopped;
        }
        RkBaseData* member = FindMember(id);
        if (member == nullptr) {
            rk_object_c::WarnWithId(__FILE__, __LINE__, "Invalid pointer for memberID #%d", id);
            usable = i;
            return WalkEnd::Stopped;
        }
        if (!withValues) {
            if (apply) {
                member->MarkChanged(kWireBit[wire]);
            }
            continue;
        }
        stream.SetSelector(kWireSelector[wire]);
        if (!apply) {
            member->SkipPart(stream);
        } else if (operation == kOpCommit) {
            if (member->IsWritable()) {
                member->ReadPart(stream);
                member->MarkPending(kWireBit[wire]);
            } else {
                member->SkipPart(stream);
                refused = true;
            }
        } else {
            member->SetAccess(DescriptorAccess(descriptor));
            member->ReadPart(stream);
            member->MarkPending(kWireBit[wire]);
        }
        if (stream.IsBad()) {
            rk_object_c::WarnWithId(__FILE__, __LINE__, "Malformed value for memberID #%d", id);
            return WalkEnd::Malformed;
        }
    }
    usable = count;
    return WalkEnd::Complete;
}

int RkObjectC::ParseMessage(RkStream& stream) {
    stream.Reset();
    WORD objectId = 0;
    WORD instance = 0;
    BYTE operation = 0;
    stream >> objectId >> instance >> operation;
    if (stream.IsBad()) {
        RK_WARNING("Object message shorter than its head");
        return kParseRejected;
    }
    switch (operation) {
    case kOpCommit:
    case kOpReply:
    case kOpCommitStatus:
    case kOpCommitReply:
    case kOpRequest:
    case kOpPoll: {
        // Check the whole message first, so that a malformed one changes no member.
        RkStream check = stream;
        bool refused = false;
        WORD usable = 0;
        if (WalkEntries(check, operation, false, refused, usable) == WalkEnd::Malformed) {
            return kParseRejected;
        }
        WalkEntries(stream, operation, true, refused, usable);
        return refused ? kOpCommitStatus : operation;
    }
    default:
        return operation;
    }
}
