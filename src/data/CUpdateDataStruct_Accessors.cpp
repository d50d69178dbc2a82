// The accessor rules and the members generated from the accessor table.

#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsFacadeRules.h"
#include "src/data/UdsRecordCache.h"
#include "src/data/UdsWriteJournal.h"
#include "src/link/OpcodeHeader.h"

#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace update_data_struct_accessors {

using uds::Accessor;
using uds::DefaultKind;

#define SUI_UDS_ROW(name, rule, shape, record, request, id0, id1, hook)                            \
    {#name, uds::Rule::rule, uds::Shape::shape, #record, uds::Request::request, id0, id1, #hook},
constexpr uds::AccessorRow kRows[] = {SUI_UDS_ACCESSORS(SUI_UDS_ROW)};
#undef SUI_UDS_ROW
static_assert(std::size(kRows) == uds::kAccessorCount);

// The host defaults that the restore accessors write offline. `only`: the record is not cleared
// first, only these bytes change.
struct RestoreValue {
    Accessor accessor;
    bool only;
    WORD offset;
    DefaultKind kind;
    DWORD value;
};

constexpr RestoreValue kRestoreValues[] = {
    {Accessor::RestoreDefaultDS1GeneratorConfig, false, 58, DefaultKind::U32, 0x01000002},
    {Accessor::RestoreDefaultDS1GeneratorConfig, false, 63, DefaultKind::U32, 0x01000002},
    {Accessor::RestoreDefaultDS3GeneratorConfig, false, 67, DefaultKind::U32, 0x01000002},
    {Accessor::RestoreDefaultDS3GeneratorConfig, false, 72, DefaultKind::U32, 0x01000002},
    {Accessor::RestoreDefaultVC12MuxConfig, false, 5, DefaultKind::U8, 1},
    {Accessor::RestoreDefaultVC12MuxConfig, false, 6, DefaultKind::U8, 21},
    {Accessor::RestoreDefaultVC11MuxConfig, false, 5, DefaultKind::U8, 2},
    {Accessor::RestoreDefaultVC11MuxConfig, false, 6, DefaultKind::U8, 28},
    {Accessor::RestoreDefaultVT2MuxConfig, false, 5, DefaultKind::U8, 3},
    {Accessor::RestoreDefaultVT2MuxConfig, false, 6, DefaultKind::U8, 21},
    {Accessor::RestoreDefaultVT2MuxConfig, false, 21, DefaultKind::U8, 7},
    {Accessor::RestoreDefaultVT2MuxConfig, false, 22, DefaultKind::U8, 3},
    {Accessor::RestoreDefaultSTM1AU4MuxConfig, false, 8, DefaultKind::U8, 1},
    {Accessor::RestoreDefaultSTM4AU4MuxConfig, false, 8, DefaultKind::U8, 1},
    {Accessor::RestoreDefaultSTM16AU4MuxConfig, false, 8, DefaultKind::U8, 1},
    {Accessor::RestoreDefaultSTM64AU4MuxConfig, false, 8, DefaultKind::U8, 1},
    {Accessor::RestoreDefaultE1SpareBits, true, 85, DefaultKind::U8, 192},
    {Accessor::RestoreDefaultE1SpareBits, true, 86, DefaultKind::U8, 11},
    {Accessor::RestoreDefaultE1SpareBits, true, 87, DefaultKind::U8, 15},
    {Accessor::RestoreDefaultE1SpareBits, true, 88, DefaultKind::U8, 15},
    {Accessor::RestoreDefaultE1SpareBits, true, 89, DefaultKind::U8, 15},
    {Accessor::RestoreDefaultE1SpareBits, true, 90, DefaultKind::U8, 15},
    {Accessor::RestoreDefaultE1SpareBits, true, 91, DefaultKind::U8, 15},
    {Accessor::RestoreDefaultE3SpareBits, true, 85, DefaultKind::U8, 1},
    {Accessor::RestoreDefaultE123SpareBits, true, 38, DefaultKind::U8, 31},
    {Accessor::RestoreDefaultE4SpareBits, true, 85, DefaultKind::U8, 7},
    {Accessor::RestoreDefaultE4ConnectorConfig, false, 10, DefaultKind::U32, 10},
    {Accessor::RestoreDefaultE4ConnectorConfig, false, 14, DefaultKind::U32, 10},
    {Accessor::RestoreDefaultE4ConnectorConfig, false, 23, DefaultKind::U32, 3},
    {Accessor::RestoreDefaultE4ConnectorConfig, false, 27, DefaultKind::U8, 1},
    {Accessor::RestoreDefaultE4ConnectorConfig, false, 33, DefaultKind::U32, 7},
    // The zero word at 36 and zero byte 38 come with the clearing of the record.
};

BYTE Width(DefaultKind kind) {
    switch (kind) {
    case DefaultKind::U8:
        return 1;
    case DefaultKind::U16:
        return 2;
    case DefaultKind::U32:
        return 4;
    default:
        return 8;
    }
}

bool Answered(BYTE status) {
    return status == 1 || status == 8 || status == 9;
}

} // namespace update_data_struct_accessors

namespace uds {

const AccessorRow& RowOf(Accessor accessor) {
    return update_data_struct_accessors::kRows[static_cast<std::size_t>(accessor)];
}

std::span<const RestoreDefaultValue> RestoreDefaults() {
    static const std::vector<RestoreDefaultValue> values = [] {
        std::vector<RestoreDefaultValue> out;
        for (const auto& v : update_data_struct_accessors::kRestoreValues) {
            out.push_back({v.accessor, v.only, v.offset,
                           update_data_struct_accessors::Width(v.kind), v.value});
        }
        return out;
    }();
    return values;
}

} // namespace uds

auto uds::FacadeRules::TargetOfRow(const uds::AccessorRow& row, DWORD slot) -> Target {
    if (row.id0 >= 0) {
        return m_uds.m_cache->TargetOf(static_cast<WORD>(row.id0),
                                       uds::ChannelOf(row.id0).slot + slot);
    }
    for (std::size_t i = 0; i < uds::kPlaceCount; ++i) {
        if (std::string_view(uds::Places()[i].record) == std::string_view(row.record)) {
            return m_uds.m_cache->TargetOf(static_cast<uds::Place>(i), slot);
        }
    }
    return Target{};
}

BYTE uds::FacadeRules::GetChannelRule(const uds::AccessorRow& row, const Target& target,
                                      uds::Args& args, uds::Call call, const CacheFix& before,
                                      const CacheFix& after) {
    if (!target) {
        return opstatus::kNotRegistered;
    }
    BYTE result = 1;
    bool ask = false;
    if (m_uds.IsConnected()) {
        if (target.channel != nullptr) {
            std::lock_guard<std::mutex> guard(target.channel->lock);
            ask = (target.channel->targetPushed == 0 && target.channel->pollingClients == 0) ||
                  target.channel->valid == 0 || args.force == 1;
        } else {
            ask = true;
        }
    }
    if (ask) {
        // The request answers into a scratch copy, so no lock is held while it waits and no
        // reader sees a record half written.
        std::vector<BYTE> scratch(target.size);
        {
            std::lock_guard<std::mutex> guard(*target.lock);
            if (before) {
                before(target.cache, target.size);
            }
            std::memcpy(scratch.data(), target.cache, target.size);
        }
        call.record = scratch.data();
        call.size = static_cast<DWORD>(scratch.size());
        call.wait = 1;
        const BYTE status = m_uds.Ask(row.request, call);
        const bool answered = update_data_struct_accessors::Answered(status);
        {
            // The caller takes the answer to its own request: a record that names what it asks
            // for (a path by its position) is shared by every reader, and another reader's answer
            // may reach the cache before this one is copied out.
            std::lock_guard<std::mutex> guard(*target.lock);
            if (answered) {
                std::memcpy(target.cache, scratch.data(), target.size);
            }
            if (after) {
                after(target.cache, target.size);
            }
            if (answered && args.record != nullptr) {
                std::memcpy(args.record, target.cache, target.size);
            }
        }
        if (status == 1) {
            if (target.channel != nullptr) {
                std::lock_guard<std::mutex> guard(target.channel->lock);
                target.channel->valid = 1;
            }
        } else {
            m_uds.TraceFailure(row.request, status);
        }
        if (answered) {
            return status;
        }
        result = status;
    }
    m_uds.m_cache->CopyOut(target, args.record);
    return result;
}

BYTE uds::FacadeRules::GetEmptyCache(const uds::AccessorRow& row, const Target& target,
                                     uds::Args& args, uds::Call call, bool trace) {
    if (!target) {
        return opstatus::kNotRegistered;
    }
    BYTE result = 1;
    if (m_uds.IsConnected()) {
        DWORD sizeWord = 0;
        std::vector<BYTE> scratch(target.size);
        {
            std::lock_guard<std::mutex> guard(*target.lock);
            const DWORD at = uds::SizeWordOffset(target.id);
            if (target.size >= at + 4) {
                std::memcpy(&sizeWord, target.cache + at, 4);
            }
            std::memcpy(scratch.data(), target.cache, target.size);
        }
        if (sizeWord == 0) {
            call.record = scratch.data();
            call.size = static_cast<DWORD>(scratch.size());
            const BYTE status = m_uds.Ask(row.request, call);
            if (update_data_struct_accessors::Answered(status)) {
                m_uds.m_cache->CopyIn(target, scratch.data());
            }
            if (status != 1 && trace) {
                m_uds.TraceFailure(row.request, status);
            }
            result = status;
        }
    }
    m_uds.m_cache->CopyOut(target, args.record);
    return result;
}

BYTE uds::FacadeRules::GetAlways(const uds::AccessorRow& row, const Target& target,
                                 uds::Args& args) {
    if (!target) {
        return opstatus::kNotRegistered;
    }
    BYTE result = 1;
    if (m_uds.IsConnected()) {
        std::vector<BYTE> scratch(target.size);
        m_uds.m_cache->CopyOut(target, scratch.data());
        uds::Call call;
        call.record = scratch.data();
        call.size = static_cast<DWORD>(scratch.size());
        const BYTE status = m_uds.Ask(row.request, call);
        if (update_data_struct_accessors::Answered(status)) {
            m_uds.m_cache->CopyIn(target, scratch.data());
        }
        if (status == 1 && target.channel != nullptr) {
            std::lock_guard<std::mutex> guard(target.channel->lock);
            target.channel->valid = 1;
        } else if (status != 1) {
            m_uds.TraceFailure(row.request, status);
        }
        result = status;
    }
    m_uds.m_cache->CopyOut(target, args.record);
    return result;
}

BYTE uds::FacadeRules::SetRecord(const uds::AccessorRow& row, const Target& target,
                                 const void* source, DWORD notifyId, uds::Call call) {
    if (!target || source == nullptr) {
        return opstatus::kNotRegistered;
    }
    const bool connected = m_uds.IsConnected();
    const auto* given = static_cast<const BYTE*>(source);
    {
        // Stored and awaited together, so no echo of an earlier Set slips in between.
        std::lock_guard<std::mutex> guard(*target.lock);
        std::memcpy(target.cache, given, target.size);
        if (connected) {
            m_uds.m_cache->AwaitEcho(target, given);
        }
    }
    if (connected) {
        // The send takes its own copy of the caller's record, not of the cache: a record the unit
        // pushes on the receive thread may land in the cache right after the copy in, and the
        // set would then carry that one instead of the caller's change.
        std::vector<BYTE> scratch(given, given + target.size);
        call.record = scratch.data();
        call.size = static_cast<DWORD>(scratch.size());
        const BYTE status = m_uds.Ask(row.request, call);
        if (status != 1) {
            m_uds.m_cache->ForgetLatestEcho(target);
            m_uds.TraceFailure(row.request, status);
        }
        return status;
    }
    m_uds.Notify(notifyId, nullptr);
    return 1;
}

BYTE uds::FacadeRules::SetHostOnly(const Target& target, const void* source) {
    if (!target || source == nullptr) {
        return opstatus::kNotRegistered;
    }
    m_uds.m_cache->CopyIn(target, source);
    if (!m_uds.IsConnected()) {
        m_uds.Notify(target.id, nullptr);
    }
    return 1;
}

BYTE uds::FacadeRules::SetConnectedOnly(const uds::AccessorRow& row, const void* source) {
    if (!m_uds.IsConnected()) {
        return 1;
    }
    uds::Call call;
    call.record = const_cast<void*>(source);
    const BYTE status = m_uds.Ask(row.request, call);
    if (status != 1) {
        m_uds.TraceFailure(row.request, status);
    }
    return status;
}

BYTE uds::FacadeRules::SetEnvironment(const uds::AccessorRow& row, const Target& target,
                                      const void* source) {
    if (m_uds.IsConnected()) {
        return SetConnectedOnly(row, source);
    }
    m_uds.m_cache->CopyIn(target, source);
    m_uds.Notify(target.id, nullptr);
    return 1;
}

BYTE uds::FacadeRules::Command(uds::Request request) {
    uds::Call call;
    const BYTE status = m_uds.Ask(request, call);
    if (status != 1) {
        m_uds.TraceFailure(request, status);
    }
    return status;
}

void uds::FacadeRules::WriteRestoreDefault(uds::Accessor accessor, const Target& target) {
    if (!target) {
        return;
    }
    bool only = false;
    for (const uds::RestoreDefaultValue& v : uds::RestoreDefaults()) {
        only = only || (v.accessor == accessor && v.only);
    }
    std::lock_guard<std::mutex> guard(*target.lock);
    if (!only) {
        std::memset(target.cache, 0, target.size);
    }
    for (const uds::RestoreDefaultValue& v : uds::RestoreDefaults()) {
        if (v.accessor == accessor && v.offset + v.width <= target.size) {
            std::memcpy(target.cache + v.offset, &v.value, v.width);
        }
    }
}

BYTE uds::FacadeRules::RestoreDefault(uds::Accessor accessor, const uds::AccessorRow& row) {
    if (m_uds.IsConnected()) {
        return Command(row.request);
    }
    const Target target = TargetOfRow(row, 0);
    WriteRestoreDefault(accessor, target);
    m_uds.Notify(target.id, nullptr);
    return 1;
}

BYTE uds::FacadeRules::SetField(const uds::AccessorRow& row, DWORD field, const void* source) {
    const Target target = TargetOfRow(row, 0);
    const uds::PlaceRow& place = uds::PlaceOf(uds::ChannelOf(target.id).place);
    if (!target || source == nullptr || place.desc == nullptr) {
        return opstatus::kNotRegistered;
    }
    {
        std::lock_guard<std::mutex> guard(*target.lock);
        for (const records::FieldDesc& f : place.desc->fields) {
            if ((f.changeBit & field) != 0) {
                const DWORD bytes = static_cast<DWORD>(f.width) * f.count;
                std::memcpy(target.cache + f.offset, static_cast<const BYTE*>(source) + f.offset,
                            bytes);
            }
        }
    }
    // The send request of the record's own setter.
    uds::AccessorRow sendRow = row;
    for (const uds::AccessorRow& other : update_data_struct_accessors::kRows) {
        if (other.rule == uds::Rule::S && other.id0 == row.id0) {
            sendRow = other;
        }
    }
    const bool generatorOrConnector =
        row.id0 == 1 || row.id0 == 3 || row.id0 == 25 || row.id0 == 26;
    if (!m_uds.IsConnected()) {
        if (generatorOrConnector) {
            m_uds.Notify(target.id, nullptr);
        }
        return 1;
    }
    std::vector<BYTE> scratch(target.size);
    m_uds.m_cache->CopyOut(target, scratch.data());
    uds::Call call;
    call.record = scratch.data();
    call.size = static_cast<DWORD>(scratch.size());
    const BYTE status = m_uds.Ask(sendRow.request, call);
    if (status != 1) {
        m_uds.TraceFailure(sendRow.request, status);
    }
    return status;
}

BYTE uds::FacadeRules::RunRule(uds::Accessor accessor, const uds::AccessorRow& row,
                               uds::Args& args) {
    const Target target = TargetOfRow(row, 0);
    uds::Call call;
    if (row.id0 >= 0) {
        // Per-port requests of a channel that is one of several slots pass the slot.
        call.index = uds::ChannelOf(row.id0).slot;
    }
    switch (row.rule) {
    case uds::Rule::C:
        return GetChannelRule(row, target, args, call);
    case uds::Rule::E:
        return GetEmptyCache(row, target, args, call);
    case uds::Rule::A:
        return GetAlways(row, target, args);
    case uds::Rule::K:
        if (!target) {
            return opstatus::kNotRegistered;
        }
        m_uds.m_cache->CopyOut(target, args.record);
        return 1;
    case uds::Rule::S:
        return SetRecord(row, target, args.source, target.id, call);
    case uds::Rule::H:
        return SetHostOnly(target, args.source);
    case uds::Rule::O:
        return SetConnectedOnly(row, args.source);
    case uds::Rule::V:
        return SetEnvironment(row, target, args.source);
    case uds::Rule::D:
        return RestoreDefault(accessor, row);
    case uds::Rule::Dc:
        return m_uds.IsConnected() ? Command(row.request) : 1;
    case uds::Rule::Da:
        return Command(row.request);
    case uds::Rule::F:
        return SetField(row, args.index, args.source);
    case uds::Rule::X:
        break;
    }
    return opstatus::kNotRegistered;
}

// Runs the accessor of a row with packed arguments (the generated members call this).
BYTE CUpdateDataStruct::RunAccessor(uds::Accessor accessor, uds::Args& args) {
    const uds::AccessorRow& row = uds::RowOf(accessor);
    const BYTE status = std::string_view(row.hook) != std::string_view("None")
                            ? uds::FacadeRules(*this).RunHook(accessor, row, args)
                            : uds::FacadeRules(*this).RunRule(accessor, row, args);
    uds::FacadeRules(*this).JournalAccessor(row, args);
    return status;
}

BYTE CUpdateDataStruct::ReadLinkPerformAgain(LINK_PERFORM& record) {
    // The reader's own row, asking the unit as a row of the always-asking rule does.
    uds::AccessorRow row = uds::RowOf(uds::Accessor::GetLinkPerform);
    row.rule = uds::Rule::A;
    uds::Args a;
    a.record = &record;
    const BYTE status = uds::FacadeRules(*this).RunRule(uds::Accessor::GetLinkPerform, row, a);
    uds::FacadeRules(*this).JournalAccessor(row, a);
    return status;
}

// The members, one per row: pack the arguments and run the row.
#define SUI_UDS_DEF_GetF(name, T)                                                                  \
    BYTE CUpdateDataStruct::name(T& record, BYTE force) {                                          \
        uds::Args a;                                                                               \
        a.record = &record;                                                                        \
        a.force = force;                                                                           \
        return RunAccessor(uds::Accessor::name, a);                                                \
    }
#define SUI_UDS_DEF_Get(name, T)                                                                   \
    BYTE CUpdateDataStruct::name(T& record) {                                                      \
        uds::Args a;                                                                               \
        a.record = &record;                                                                        \
        return RunAccessor(uds::Accessor::name, a);                                                \
    }
#define SUI_UDS_DEF_Set(name, T)                                                                   \
    BYTE CUpdateDataStruct::name(const T& record) {                                                \
        uds::Args a;                                                                               \
        a.source = &record;                                                                        \
        return RunAccessor(uds::Accessor::name, a);                                                \
    }
#define SUI_UDS_DEF_None(name, T)                                                                  \
    BYTE CUpdateDataStruct::name() {                                                               \
        uds::Args a;                                                                               \
        return RunAccessor(uds::Accessor::name, a);                                                \
    }
#define SUI_UDS_DEF_IdxGetF(name, T)                                                               \
    BYTE CUpdateDataStruct::name(DWORD index, T& record, BYTE force) {                             \
        uds::Args a;                                                                               \
        a.index = index;                                                                           \
        a.record = &record;                                                                        \
        a.force = force;                                                                           \
        return RunAccessor(uds::Accessor::name, a);                                                \
    }
#define SUI_UDS_DEF_GetIdx(name, T)                                                                \
    BYTE CUpdateDataStruct::name(T& record, DWORD index) {                                         \
        uds::Args a;                                                                               \
        a.index = index;                                                                           \
        a.record = &record;                                                                        \
        return RunAccessor(uds::Accessor::name, a);                                                \
    }
#define SUI_UDS_DEF_SetIdx(name, T)                                                                \
    BYTE CUpdateDataStruct::name(const T& record, DWORD index) {                                   \
        uds::Args a;                                                                               \
        a.index = index;                                                                           \
        a.source = &record;                                                                        \
        return RunAccessor(uds::Accessor::name, a);                                                \
    }
#define SUI_UDS_DEF_IdxSet(name, T)                                                                \
    BYTE CUpdateDataStruct::name(DWORD index, const T& record) {                                   \
        uds::Args a;                                                                               \
        a.index = index;                                                                           \
        a.source = &record;                                                                        \
        return RunAccessor(uds::Accessor::name, a);                                                \
    }
#define SUI_UDS_DEF_IdxGet(name, T)                                                                \
    BYTE CUpdateDataStruct::name(DWORD index, T& record) {                                         \
        uds::Args a;                                                                               \
        a.index = index;                                                                           \
        a.record = &record;                                                                        \
        return RunAccessor(uds::Accessor::name, a);                                                \
    }
#define SUI_UDS_DEF_List(name, T)                                                                  \
    BYTE CUpdateDataStruct::name(T*& head, BYTE& count) {                                          \
        uds::Args a;                                                                               \
        a.head = reinterpret_cast<void**>(&head);                                                  \
        a.count = &count;                                                                          \
        return RunAccessor(uds::Accessor::name, a);                                                \
    }
#define SUI_UDS_DEF_ListF(name, T)                                                                 \
    BYTE CUpdateDataStruct::name(T*& head, BYTE& count, BYTE force) {                              \
        uds::Args a;                                                                               \
        a.head = reinterpret_cast<void**>(&head);                                                  \
        a.count = &count;                                                                          \
        a.force = force;                                                                           \
        return RunAccessor(uds::Accessor::name, a);                                                \
    }
#define SUI_UDS_DEF_Alarm(name, T)                                                                 \
    BYTE CUpdateDataStruct::name(T*& head, BYTE& count, DWORD& word, WORD& shortWord,              \
                                 BYTE force) {                                                     \
        uds::Args a;                                                                               \
        a.head = reinterpret_cast<void**>(&head);                                                  \
        a.count = &count;                                                                          \
        a.count32 = &word;                                                                         \
        a.shortWord = &shortWord;                                                                  \
        a.force = force;                                                                           \
        return RunAccessor(uds::Accessor::name, a);                                                \
    }
#define SUI_UDS_DEF_SysLog(name, T)                                                                \
    BYTE CUpdateDataStruct::name(T*& head, DWORD& count, BYTE kind, BYTE force) {                  \
        uds::Args a;                                                                               \
        a.head = reinterpret_cast<void**>(&head);                                                  \
        a.count32 = &count;                                                                        \
        a.value = kind;                                                                            \
        a.force = force;                                                                           \
        return RunAccessor(uds::Accessor::name, a);                                                \
    }
#define SUI_UDS_DEF_BufCount(name, T)                                                              \
    BYTE CUpdateDataStruct::name(T* buffer, DWORD count) {                                         \
        uds::Args a;                                                                               \
        a.record = buffer;                                                                         \
        a.index = count;                                                                           \
        return RunAccessor(uds::Accessor::name, a);                                                \
    }
#define SUI_UDS_DEF_BufF(name, T)                                                                  \
    BYTE CUpdateDataStruct::name(T* buffer, BYTE force) {                                          \
        uds::Args a;                                                                               \
        a.record = buffer;                                                                         \
        a.force = force;                                                                           \
        return RunAccessor(uds::Accessor::name, a);                                                \
    }
#define SUI_UDS_DEF_Field(name, T)                                                                 \
    BYTE CUpdateDataStruct::name(DWORD field, const T& record) {                                   \
        uds::Args a;                                                                               \
        a.index = field;                                                                           \
        a.source = &record;                                                                        \
        return RunAccessor(uds::Accessor::name, a);                                                \
    }
#define SUI_UDS_DEF_Flag(name, T)                                                                  \
    BYTE CUpdateDataStruct::name(BYTE on) {                                                        \
        uds::Args a;                                                                               \
        a.value = on;                                                                              \
        return RunAccessor(uds::Accessor::name, a);                                                \
    }
#define SUI_UDS_DEF_Pair(name, T)                                                                  \
    BYTE CUpdateDataStruct::name(BYTE number, BYTE value) {                                        \
        uds::Args a;                                                                               \
        a.index = number;                                                                          \
        a.value = value;                                                                           \
        return RunAccessor(uds::Accessor::name, a);                                                \
    }
#define SUI_UDS_DEF_KindBuf(name, T)                                                               \
    BYTE CUpdateDataStruct::name(DWORD kind, T* buffer) {                                          \
        uds::Args a;                                                                               \
        a.index = kind;                                                                            \
        a.record = buffer;                                                                         \
        return RunAccessor(uds::Accessor::name, a);                                                \
    }
#define SUI_UDS_DEF_Words(name, T)                                                                 \
    BYTE CUpdateDataStruct::name(DWORD& word, WORD& shortWord, BYTE& byte) {                       \
        uds::Args a;                                                                               \
        a.count32 = &word;                                                                         \
        a.shortWord = &shortWord;                                                                  \
        a.count = &byte;                                                                           \
        return RunAccessor(uds::Accessor::name, a);                                                \
    }
#define SUI_UDS_DEF_Bytes(name, T)                                                                 \
    BYTE CUpdateDataStruct::name(BYTE* buffer) {                                                   \
        uds::Args a;                                                                               \
        a.record = buffer;                                                                         \
        return RunAccessor(uds::Accessor::name, a);                                                \
    }
#define SUI_UDS_DEFINE(name, rule, shape, record, request, id0, id1, hook)                         \
    SUI_UDS_DEF_##shape(name, record)
SUI_UDS_ACCESSORS(SUI_UDS_DEFINE)
#undef SUI_UDS_DEFINE
#undef SUI_UDS_DEF_GetF
#undef SUI_UDS_DEF_Get
#undef SUI_UDS_DEF_Set
#undef SUI_UDS_DEF_None
#undef SUI_UDS_DEF_IdxGetF
#undef SUI_UDS_DEF_GetIdx
#undef SUI_UDS_DEF_SetIdx
#undef SUI_UDS_DEF_IdxSet
#undef SUI_UDS_DEF_IdxGet
#undef SUI_UDS_DEF_List
#undef SUI_UDS_DEF_ListF
#undef SUI_UDS_DEF_Alarm
#undef SUI_UDS_DEF_SysLog
#undef SUI_UDS_DEF_BufCount
#undef SUI_UDS_DEF_BufF
#undef SUI_UDS_DEF_Field
#undef SUI_UDS_DEF_Flag
#undef SUI_UDS_DEF_Pair
#undef SUI_UDS_DEF_KindBuf
#undef SUI_UDS_DEF_Words
#undef SUI_UDS_DEF_Bytes

namespace update_data_struct_journal {

// The accessor rows that store or send: the set, host-only, connected-only, environment,
// restore-default and field rules, and the hand-made rows shaped as setters or commands.
bool Writes(const uds::AccessorRow& row) {
    switch (row.rule) {
    case uds::Rule::S:
    case uds::Rule::H:
    case uds::Rule::O:
    case uds::Rule::V:
    case uds::Rule::D:
    case uds::Rule::Dc:
    case uds::Rule::Da:
    case uds::Rule::F:
        return true;
    case uds::Rule::X:
        return row.shape == uds::Shape::SetIdx || row.shape == uds::Shape::Flag ||
               row.shape == uds::Shape::None;
    default:
        return false;
    }
}

} // namespace update_data_struct_journal

// The one observer of every stored or sent record and command (empty: none).
void CUpdateDataStruct::SetWriteObserver(uds::WriteObserver observer) {
    m_writeJournal->SetObserver(std::move(observer));
}

void uds::FacadeRules::JournalAccessor(const uds::AccessorRow& row, const uds::Args& args) {
    if (!m_uds.m_writeJournal->Active() || !update_data_struct_journal::Writes(row)) {
        return;
    }
    const WORD structId = row.id0 > 0 ? static_cast<WORD>(row.id0) : 0;
    const Target target = TargetOfRow(row, 0);
    std::vector<BYTE> bytes;
    if (args.source != nullptr && row.rule != uds::Rule::F) {
        // The caller's record, as the set rule stores and sends it.
        const auto* source = static_cast<const BYTE*>(args.source);
        bytes.assign(source, source + target.size);
    } else if (row.shape == uds::Shape::Pair) {
        bytes = {static_cast<BYTE>(args.index), args.value};
    } else if (row.shape == uds::Shape::Flag) {
        bytes = {args.value};
    } else if (row.rule == uds::Rule::F || !m_uds.IsConnected()) {
        // A field setter sends the cached record; offline a restore leaves the defaults there.
        bytes.resize(target.size);
        m_uds.m_cache->CopyOut(target, bytes.data());
    }
    m_uds.m_writeJournal->Record(row.name, structId, bytes);
}
