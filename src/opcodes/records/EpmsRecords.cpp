#include "src/opcodes/records/EpmsRecords.h"

#include <algorithm>
#include <cstring>

namespace records {

void SwapWithSignalDescription(const RecordDesc& desc, BYTE* data, std::size_t length, Direction) {
    SwapFields(desc, data, length, desc.size);
    if (data == nullptr) {
        return;
    }
    for (const FieldDesc& field : desc.fields) {
        if (std::strcmp(field.name, "descKind") != 0 || field.offset >= length) {
            continue;
        }
        // A byte: the same in either order.
        const BYTE kind = data[field.offset];
        const std::size_t words = kind == 1 ? 3 : kind == 2 ? 5 : 0;
        for (std::size_t i = 0; i < words; ++i) {
            const std::size_t start = field.offset + 1 + 2 * i;
            if (start + 2 <= length) {
                std::reverse(data + start, data + start + 2);
            }
        }
    }
}

} // namespace records
