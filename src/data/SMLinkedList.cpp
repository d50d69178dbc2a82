/*
 * Walks the target's path records by asking for one path at a time and working out the next
 * request from the reply. Each record goes to up to three listeners, a high-order path before its
 * low-order paths. The listeners run inside the walk and get a pointer to a local buffer, so they
 * must copy what they keep. The static formatters need no walk: they turn fields of a record into
 * texts.
 */
#include "src/data/SMLinkedList.h"

#include "src/data/CUpdateDataStruct.h"
#include "src/data/SmartMode.h"
#include "src/text/SmartModeTexts.h"

#include <cstdio>
#include <cstring>

namespace sm_linked_list {

// Members of a LOP group by the LOP's path type (types 0 to 7).
int Members(BYTE type) {
    static constexpr int kMembers[] = {1, 2, 3, 4, 1, 1, 3, 4};
    return type < 8 ? kMembers[type] : 1;
}

inline constexpr WORD kLastPosition = 191;
inline constexpr const char* kPlaceholder = "n/a";

// Whether the target both supports and applies a label: `bit` of the low bytes of the support
// and applicability masks.
bool Shown(const BYTE* record, DWORD supportAt, DWORD bit) {
    // The applicability mask stands four bytes after the support mask. The offsets are unaligned
    // in the packed record, hence the copies.
    DWORD support = 0;
    DWORD applicable = 0;
    std::memcpy(&support, record + supportAt, 4);
    std::memcpy(&applicable, record + supportAt + 4, 4);
    return (support & applicable & bit) != 0;
}

// The item of the path signal label tables for a C2 value.
std::size_t C2Item(BYTE c2) {
    switch (c2) {
    case 0x00:
    case 0x01:
    case 0x02:
    case 0x03:
    case 0x04:
        return c2;
    case 0x12:
        return 5;
    case 0x13:
    case 0x14:
    case 0x15:
    case 0x16:
        // 0x13 to 0x16 map to items 6 to 9, so 0x15 gives 6 + 2 = 8.
        return 6 + (c2 - 0x13);
    case 0xFE:
        return 10;
    default:
        // Values not listed above share item 11, which the formatters also use for a path or
        // signal type they do not know.
        return 11;
    }
}

} // namespace sm_linked_list

void SMLinkedList::SetHopListener(int slot, Listener listener, void* context) {
    // A slot number outside 0 to 2 is ignored without notice.
    if (slot >= 0 && slot < 3) {
        m_hopListeners[slot] = {listener, context};
    }
}

void SMLinkedList::SetLopListener(int slot, Listener listener, void* context) {
    if (slot >= 0 && slot < 3) {
        m_lopListeners[slot] = {listener, context};
    }
}

// The search goes on past the first empty slot, because the same pair may stand in a later one and
// would otherwise be stored twice and called twice per record.
bool SMLinkedList::Add(Slots& slots, Listener listener, void* context) {
    Slot* empty = nullptr;
    for (Slot& slot : slots) {
        if (slot.listener == listener && slot.context == context) {
            return true;
        }
        if (empty == nullptr && slot.context == nullptr) {
            empty = &slot;
        }
    }
    if (empty == nullptr) {
        return false;
    }
    *empty = {listener, context};
    return true;
}

void SMLinkedList::Remove(Slots& slots, Listener listener, void* context) {
    for (Slot& slot : slots) {
        if (slot.listener == listener && slot.context == context) {
            // The slot is emptied in place and the others do not move, so slot numbers given to
            // SetHopListener and SetLopListener stay valid.
            slot = {};
        }
    }
}

bool SMLinkedList::AddHopListener(Listener listener, void* context) {
    return Add(m_hopListeners, listener, context);
}

bool SMLinkedList::AddLopListener(Listener listener, void* context) {
    return Add(m_lopListeners, listener, context);
}

void SMLinkedList::RemoveHopListener(Listener listener, void* context) {
    Remove(m_hopListeners, listener, context);
}

void SMLinkedList::RemoveLopListener(Listener listener, void* context) {
    Remove(m_lopListeners, listener, context);
}

// Steps through the positions by the size of each path read: a path of size 3 at position 0 makes
// position 3 the next request. The walk ends at the first status other than 1, at a size of 0 or
// past position 191. A refused read is not counted.
int SMLinkedList::LoadHopList(bool withLops) {
    int read = 0;
    DWORD position = 0;
    m_endStatus = 1;
    while (position <= sm_linked_list::kLastPosition) {
        BYTE hop[uds::kHighOrderPathSize];
        InitHighOrderPathInfo(hop);
        // Has to follow the Init call, which sets the position to kNoNumber.
        uds::PutWord16(hop, uds::hop::kPosition, static_cast<WORD>(position));
        const BYTE status =
            m_uds.GetHighOrderPathInfo(reinterpret_cast<HIGH_ORDER_PATH_INFO&>(hop), 1);
        if (status != 1) {
            m_endStatus = status;
            break;
        }
        ++read;
        for (const Slot& slot : m_hopListeners) {
            if (slot.listener != nullptr) {
                slot.listener(slot.context, hop);
            }
        }
        if (withLops) {
            LoadLopList(static_cast<WORD>(position));
            // LoadLopList leaves its own end status in the shared field. Without this reset, a HOP
            // walk that ends without a refused read would report the status of its last LOP walk.
            m_endStatus = 1;
        }
        const WORD size = uds::Word16(hop, uds::hop::kSize);
        // A size of 0 would read the same path for ever.
        if (size == 0) {
            break;
        }
        position += size;
    }
    return read;
}

// Walks members within a group, then groups up to 7. With type 1 a group has two members, so after
// group 3, member 1 comes 3, 2 and then 4, 1. The type is taken from each reply, so groups of
// different types may follow one another.
int SMLinkedList::LoadLopList(WORD position) {
    m_endStatus = 1;
    int read = 0;
    // The first request carries 0xFFFE in all three numbers, a value distinct from kNoNumber. From
    // then on the numbers come from the last reply, so the walk starts wherever the target's first
    // answer says.
    WORD tug3 = 0xFFFE;
    WORD group = 0xFFFE;
    WORD member = 0xFFFE;
    // At most 7 groups of 4 members plus one more read, so replies that do not advance cannot keep
    // the loop going for ever.
    for (int guard = 0; guard < 7 * 4 + 1; ++guard) {
        BYTE lop[uds::kLowOrderPathSize];
        InitLowOrderPathInfo(lop);
        uds::PutWord16(lop, uds::lop::kNumber, tug3);
        uds::PutWord16(lop, uds::lop::kNumber + 2, group);
        uds::PutWord16(lop, uds::lop::kNumber + 4, member);
        uds::PutWord16(lop, uds::lop::kHopPosition, position);
        const BYTE status =
            m_uds.GetLowOrderPathInfo(reinterpret_cast<LOW_ORDER_PATH_INFO&>(lop), 1);
        if (status != 1) {
            m_endStatus = status;
            break;
        }
        ++read;
        for (const Slot& slot : m_lopListeners) {
            if (slot.listener != nullptr) {
                slot.listener(slot.context, lop);
            }
        }
        // The TUG-3 number is only carried over from the reply; this walk steps the member and the
        // group.
        tug3 = uds::Word16(lop, uds::lop::kNumber);
        group = uds::Word16(lop, uds::lop::kNumber + 2);
        member = uds::Word16(lop, uds::lop::kNumber + 4);
        if (member < sm_linked_list::Members(lop[uds::lop::kType])) {
            ++member;
        } else if (group < 7) {
            ++group;
            member = 1;
        } else {
            // The last member of the last group ends the walk without a refused read, so the end
            // status stays 1.
            break;
        }
    }
    return read;
}

// The position form turns the zero-based position 4 into "5". Otherwise the numbers 1 and 2 with
// the other three undefined and TUG-3 number 3 give "1,2 (3)".
std::string SMLinkedList::FormatPathName(const BYTE* hop, bool positionForm) {
    char chunk[16];
    if (positionForm) {
        std::snprintf(chunk, sizeof chunk, "%d", uds::Word16(hop, uds::hop::kPosition) + 1);
        return chunk;
    }
    std::string text;
    for (DWORD i = 0; i < 5; ++i) {
        const WORD part = uds::Word16(hop, uds::hop::kNumber + 2 * i);
        if (part == uds::kNoNumber) {
            continue;
        }
        if (!text.empty()) {
            text += ',';
        }
        std::snprintf(chunk, sizeof chunk, "%d", part);
        text += chunk;
    }
    const WORD tug3 = uds::Word16(hop, uds::hop::kTug3);
    if (tug3 != uds::kNoNumber && tug3 != 0) {
        std::snprintf(chunk, sizeof chunk, " (%d)", tug3);
        text += chunk;
    }
    return text;
}

// Numbers 1, 2, 3 give "1,2,3"; with an undefined TUG-3 number the same path reads "2,3".
std::string SMLinkedList::FormatLOPNumber(const BYTE* lop) {
    std::string text;
    char chunk[16];
    for (DWORD i = 0; i < 3; ++i) {
        const WORD part = uds::Word16(lop, uds::lop::kNumber + 2 * i);
        if (part == uds::kNoNumber) {
            continue;
        }
        std::snprintf(chunk, sizeof chunk, i < 2 ? "%d," : "%d", part);
        text += chunk;
    }
    return text;
}

// Most significant bit first, with leading zeros: value 5 with count 3 gives "101". Bits above
// `count` are dropped.
std::string SMLinkedList::FormatBits(DWORD value, int count) {
    std::string text;
    for (int i = count - 1; i >= 0; --i) {
        text += ((value >> i) & 1) != 0 ? '1' : '0';
    }
    return text;
}

// Carriage return and line feed are spelled out and other unprintable bytes become dots, so the
// text stays on one line. It can therefore be longer than the number of bytes read.
std::string SMLinkedList::FormatTraceText(BYTE format, const BYTE* bytes, BYTE byte) {
    std::string text;
    const auto shown = [&text](BYTE c) {
        if (c == '\r') {
            text += "<cr>";
        } else if (c == '\n') {
            text += "<lf>";
        } else if (c >= 0x20 && c < 0x7F) {
            text += static_cast<char>(c);
        } else {
            text += '.';
        }
    };
    if (format == 0) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", byte);
        text = hex;
    } else if (format == 1) {
        text = "<crc7>";
        // Byte 0 is skipped, as "<crc7>" stands in its place.
        for (int i = 1; i <= 15; ++i) {
            shown(bytes[i]);
        }
    } else {
        for (int i = 0; i < 64; ++i) {
            shown(bytes[i]);
        }
    }
    return text.empty() ? "n/a" : text;
}

// The C2 value selects the table first, and only then the item in it. C2 0x02 on a path of type 3
// takes its name from the SONET table, on type 7 from the SDH one, and both end in "(02 H)".
std::string SMLinkedList::FormatHOPSignalLabel(const BYTE* hop, bool sdhNaming) {
    using namespace sm_linked_list;
    if (!Shown(hop, 107, 0x02)) {
        return kPlaceholder;
    }
    const BYTE c2 = hop[90];
    const BYTE type = hop[10];
    char value[16];
    std::snprintf(value, sizeof value, "(%02X H)", c2);
    // The structure labels name VTs on STS paths (types 0 to 4) and TUs on the others; the
    // asynchronous mappings follow the naming mode; the rest read alike in every table.
    const TextTable* table = &g_strPathSignalLabelsSonet;
    if (c2 == 0x02 || c2 == 0x03) {
        // Without a known type there is no telling which naming fits, so the value stands alone.
        // This includes 255, which InitHighOrderPathInfo sets.
        if (type > 10) {
            return value;
        }
        table = type <= 4 ? &g_strPathSignalLabelsSonet : &g_strPathSignalLabelsSdh;
    } else if (c2 == 0x04 || c2 == 0x12) {
        table = sdhNaming ? &g_strPathSignalLabelsSdhRates : &g_strPathSignalLabelsSdh;
    }
    return std::string(table->Text(C2Item(c2))) + " " + value;
}

std::string SMLinkedList::FormatLOPSignalLabel(const BYTE* lop) {
    using namespace sm_linked_list;
    if (!Shown(lop, 95, 0x02)) {
        return kPlaceholder;
    }
    // Only the low three bits are the label, which also keeps the table index within 0 to 7.
    const BYTE label = lop[15] & 0x07;
    const BYTE type = lop[14];
    // Types 0 to 3 read the SONET names and 4 to 7 the SDH names, the same type range that Members
    // knows.
    const char* name = type >= 8   ? g_strPathSignalLabelsSonet.Text(11)
                       : type >= 4 ? g_strLowOrderSignalLabelsSdh.Text(label)
                                   : g_strLowOrderSignalLabelsSonet.Text(label);
    return std::string(name) + " (" + FormatBits(label, 3) + ")";
}

// The message is the low four bits of its byte: 0xF1 gives message 1 and ends in "(0001)". The
// port's signal picks the table, whatever the unit's naming mode.
std::string SMLinkedList::FormatSSM(const BYTE* port) {
    using namespace sm_linked_list;
    if (!Shown(port, 99, 0x04)) {
        return kPlaceholder;
    }
    const BYTE s1 = port[16] & 0x0F;
    const BYTE signal = port[7];
    // SONET rates read the SONET meaning, SDH rates the SDH one; the PDH signals carry no S1.
    const char* name = signal >= 11 ? g_strPathSignalLabelsSonet.Text(11)
                       : signal == 0 || signal == 3 || signal == 5 || signal == 7 || signal == 9
                           ? g_strSyncStatusSonet.Text(s1)
                           : g_strSyncStatusSdh.Text(s1);
    return std::string(name) + " (" + FormatBits(s1, 4) + ")";
}

std::string SMLinkedList::FormatPortName(BYTE port) {
    // The table's own item count is the limit, so an unset port of 255 gives the placeholder.
    return port < g_strScanPortNames.ItemCount() ? g_strScanPortNames.Text(port)
                                                 : sm_linked_list::kPlaceholder;
}
