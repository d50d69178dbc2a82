#include "src/opcodes/records/Record.h"

#include <algorithm>
#include <cstring>

namespace records {

namespace {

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

// The record's version as it stands before a swap in `direction`; 0 when it is not present.
WORD VersionBeforeSwap(const RecordDesc& desc, const BYTE* data, std::size_t length,
                       Direction direction) {
    if (desc.versionOffset == kNoVersion || std::size_t{desc.versionOffset} + 2 > length) {
        return 0;
    }
    const BYTE* p = data + desc.versionOffset;
    return direction == Direction::ToWire ? ReadHost16(p) : static_cast<WORD>((p[0] << 8) | p[1]);
}

} // namespace

void SwapRecord(const RecordDesc& desc, BYTE* data, std::size_t length, Direction direction) {
    if (data == nullptr) {
        return;
    }
    const bool laterFieldsPresent =
        desc.form.laterFieldsOffset == 0 || VersionBeforeSwap(desc, data, length, direction) >= 2;
    for (const FieldDesc& field : desc.fields) {
        if (field.width < 2 || field.kind == FieldKind::Text) {
            continue;
        }
        if (!laterFieldsPresent && field.offset >= desc.form.laterFieldsOffset) {
            return;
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
    std::memcpy(data + desc.form.sizeOffset, &size, sizeof size);
    if (desc.versionOffset != kNoVersion) {
        const WORD version = desc.version;
        std::memcpy(data + desc.versionOffset, &version, sizeof version);
    }
}

BYTE CopyWithVersionRule(const RecordDesc& desc, const BYTE* received, std::size_t receivedLength,
                         BYTE* dest) {
    const std::size_t sizeAt = desc.form.sizeOffset;
    const DWORD sizeWord = receivedLength >= sizeAt + 4 ? ReadHost32(received + sizeAt) : 0;
    const std::size_t full = desc.size;
    auto copyOlder = [&](std::size_t stated) {
        const std::size_t n = std::min({stated, full, receivedLength});
        std::memcpy(dest, received, n);
        return BYTE{9};
    };
    if (!desc.form.zeroSizeIsOldest && desc.olderSize != 0 && sizeWord == desc.olderSize) {
        return copyOlder(sizeWord);
    }
    if (desc.form.zeroSizeIsOldest && sizeWord == 0) {
        return copyOlder(desc.olderSize);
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
    const WORD version = ReadHost16(received + desc.versionOffset);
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
