#include "src/opcodes/records/LoggerRecords.h"

#include <algorithm>
#include <cstring>

namespace records {

void SwapLoggerStatus(const RecordDesc& desc, BYTE* data, std::size_t length, Direction direction) {
    if (data == nullptr || length < 4) {
        return;
    }
    // The size word read in host order: after reversing it to host, before reversing to wire.
    DWORD size = 0;
    if (direction == Direction::ToWire) {
        std::memcpy(&size, data, 4);
    }
    SwapFields(desc, data, length, 20);
    if (direction == Direction::ToHost) {
        std::memcpy(&size, data, 4);
    }
    if (size > 20 && length >= 22) {
        std::reverse(data + 20, data + 22);
    }
}

void SwapLoggerEntries(BYTE* entries, std::size_t count, Direction direction) {
    const RecordDesc& desc = DescOf<LOGGER_ENTRY>();
    for (std::size_t i = 0; i < count; ++i) {
        SwapRecord(desc, entries + i * desc.size, desc.size, direction);
    }
}

} // namespace records
