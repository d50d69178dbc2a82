#pragma once
// The 32-bit words of a record, read and written at a byte offset in the host's order (records
// are packed, so a word may stand at any offset).

#include "platform/base/Types.h"

#include <cstring>

namespace uds {

inline DWORD Word32(const BYTE* record, DWORD at = 0) {
    DWORD value = 0;
    std::memcpy(&value, record + at, 4);
    return value;
}

inline void PutWord32(BYTE* record, DWORD at, DWORD value) {
    std::memcpy(record + at, &value, 4);
}

} // namespace uds
