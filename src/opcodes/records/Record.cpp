#include "src/opcodes/records/Record.h"

#include <algorithm>
#include <cstring>

namespace records {

namespace record {

DWORD ReadHost32(const BYTE* p) {
    DWORD value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

WORD ReadHost16(const BYTE* p) {
    WORD value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

} // namespace record

void SwapRecord(const RecordDesc& desc, BYTE* data, std::size_t length, Direction) {
    if (data == nullptr) {
        return;
    }
    for (const FieldDesc& field : desc.fields) {
        if (field.width < 2 || field.kind == FieldKind::Text) {
            continue;
        }
        for (std::size_t i = 0; i < field.count; ++i) {
            const std::size_t start = field.offset + i * field.width;
            if (start + field.width > length) {
                return; // fields are in offset order: nothing further is present
            }
            std::reverse(data + start, data + start + field.width);
        }
    }
}

void StampRecord(const RecordDesc& desc, BYTE* data) {
    const DWORD size = desc.size;
    std::memcpy(data, &size, sizeof size);
    if (desc.versionOffset != kNoVersion) {
        const WORD version = desc.version;
        std::memcpy(data + desc.versionOffset, &version, sizeof version);
    }
}

BYTE CopyWithVersionRule(const RecordDesc& desc, const BYTE* received, std::size_t receivedLength,
                         BYTE* dest) {
    const DWORD sizeWord = receivedLength >= 4 ? record::ReadHost32(received) : 0;
    const std::size_t full = desc.size;
    auto copyOlder = [&](std::size_t stated) {
        const std::size_t n = std::min({stated, full, receivedLength});
        std::memcpy(dest, received, n);
        return BYTE{9};
    };
    if (desc.olderSize != 0 && sizeWord == desc.olderSize) {
        return copyOlder(sizeWord);
    }
    if (desc.versionOffset == kNoVersion) {
        if (receivedLength < full) {
            return copyOlder(receivedLength);
        }
        std::memcpy(dest, received, full);
        return 1;
    }
    if (receivedLength < std::size_t{desc.versionOffset} + 2u) {
        // Too short to hold the version word: whatever arrived is an older answer.
        return copyOlder(sizeWord);
    }
    const WORD version = record::ReadHost16(received + desc.versionOffset);
    if (version < desc.version) {
        return copyOlder(sizeWord);
    }
    if (receivedLength < full) {
        // A current or newer version word in an answer cut short: keep what arrived only.
        copyOlder(receivedLength);
        return 9;
    }
    std::memcpy(dest, received, full);
    return version == desc.version ? BYTE{1} : BYTE{8};
}

} // namespace records
