#include "src/data/SMLinkedList.h"

#include "src/data/CUpdateDataStruct.h"
#include "src/data/SmartMode.h"

#include <cstdio>

namespace sm_linked_list {

// Members of a LOP group by the LOP's path type (types 0 to 7).
int Members(BYTE type) {
    static constexpr int kMembers[] = {1, 2, 3, 4, 1, 1, 3, 4};
    return type < 8 ? kMembers[type] : 1;
}

inline constexpr WORD kLastPosition = 191;

} // namespace sm_linked_list

void SMLinkedList::SetHopListener(int slot, Listener listener, void* context) {
    if (slot >= 0 && slot < 3) {
        m_hopListeners[slot] = {listener, context};
    }
}

void SMLinkedList::SetLopListener(int slot, Listener listener, void* context) {
    if (slot >= 0 && slot < 3) {
        m_lopListeners[slot] = {listener, context};
    }
}

int SMLinkedList::LoadHopList(bool withLops) {
    int read = 0;
    DWORD position = 0;
    while (position <= sm_linked_list::kLastPosition) {
        BYTE hop[uds::kHighOrderPathSize];
        InitHighOrderPathInfo(hop);
        uds::PutWord16(hop, uds::hop::kPosition, static_cast<WORD>(position));
        if (m_uds.GetHighOrderPathInfo(reinterpret_cast<HIGH_ORDER_PATH_INFO&>(hop), 1) != 1) {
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

int SMLinkedList::LoadLopList(WORD position) {
    int read = 0;
    WORD tug3 = 0xFFFE;
    WORD group = 0xFFFE;
    WORD member = 0xFFFE;
    for (int guard = 0; guard < 7 * 4 + 1; ++guard) {
        BYTE lop[uds::kLowOrderPathSize];
        InitLowOrderPathInfo(lop);
        uds::PutWord16(lop, uds::lop::kNumber, tug3);
        uds::PutWord16(lop, uds::lop::kNumber + 2, group);
        uds::PutWord16(lop, uds::lop::kNumber + 4, member);
        uds::PutWord16(lop, uds::lop::kHopPosition, position);
        if (m_uds.GetLowOrderPathInfo(reinterpret_cast<LOW_ORDER_PATH_INFO&>(lop), 1) != 1) {
            break;
        }
        ++read;
        for (const Slot& slot : m_lopListeners) {
            if (slot.listener != nullptr) {
                slot.listener(slot.context, lop);
            }
        }
        tug3 = uds::Word16(lop, uds::lop::kNumber);
        group = uds::Word16(lop, uds::lop::kNumber + 2);
        member = uds::Word16(lop, uds::lop::kNumber + 4);
        if (member < sm_linked_list::Members(lop[uds::lop::kType])) {
            ++member;
        } else if (group < 7) {
            ++group;
            member = 1;
        } else {
            break;
        }
    }
    return read;
}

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

std::string SMLinkedList::FormatBits(DWORD value, int count) {
    std::string text;
    for (int i = count - 1; i >= 0; --i) {
        text += ((value >> i) & 1) != 0 ? '1' : '0';
    }
    return text;
}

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
