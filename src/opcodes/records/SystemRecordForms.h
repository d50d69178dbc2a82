#pragma once
// Head forms of the system families' records beyond those every family shares: records whose
// trailing fields exist only from version 2 (their conversion reads the version word, in the
// order the record is in, before turning them).

#include "src/opcodes/records/Record.h"

namespace records {

template <WORD Offset>
void ConvertLaterFieldsFromVersion2(const RecordDesc& desc, BYTE* data, std::size_t length,
                                    Direction direction) {
    if (data == nullptr) {
        return;
    }
    WORD version = 0;
    if (std::size_t{desc.versionOffset} + 2 <= length) {
        const BYTE* p = data + desc.versionOffset;
        version = direction == Direction::ToWire ? static_cast<WORD>(p[0] | (p[1] << 8))
                                                 : static_cast<WORD>((p[0] << 8) | p[1]);
    }
    SwapFields(desc, data, length, version >= 2 ? desc.size : Offset);
}

// Size first; the fields from `Offset` on are present from version 2.
template <WORD Offset>
inline constexpr RecordForm kLaterFieldsFrom{0, false, &ConvertLaterFieldsFromVersion2<Offset>};
// Version first (the object head); the fields from `Offset` on are present from version 2.
template <WORD Offset>
inline constexpr RecordForm kObjectHeadLaterFrom{2, false, &ConvertLaterFieldsFromVersion2<Offset>};

} // namespace records
