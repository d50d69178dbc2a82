#include "src/opcodes/records/Record.h"

#include <algorithm>
#include <cstdint>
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

template <typename Word, Word (*Swap)(Word)> void SwapRun(BYTE* p, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, p += sizeof(Word)) {
        Word v;
        std::memcpy(&v, p, sizeof v);
        v = Swap(v);
        std::memcpy(p, &v, sizeof v);
    }
}

std::uint16_t Swap16(std::uint16_t v) {
    return __builtin_bswap16(v);
}
std::uint32_t Swap32(std::uint32_t v) {
    return __builtin_bswap32(v);
}
std::uint64_t Swap64(std::uint64_t v) {
    return __builtin_bswap64(v);
}

// `count` elements of `width` bytes each reversed in place, by whole-word swaps.
void ReverseRun(BYTE* p, std::size_t width, std::size_t count) {
    switch (width) {
    case 2:
        SwapRun<std::uint16_t, Swap16>(p, count);
        return;
    case 4:
        SwapRun<std::uint32_t, Swap32>(p, count);
        return;
    case 8:
        SwapRun<std::uint64_t, Swap64>(p, count);
        return;
    default:
        for (std::size_t i = 0; i < count; ++i, p += width) {
            std::reverse(p, p + width);
        }
    }
}

} // namespace record

void SwapFields(const RecordDesc& desc, BYTE* data, std::size_t length, std::size_t end) {
    if (data == nullptr) {
        return;
    }
    for (const FieldDesc& field : desc.fields) {
        if (field.offset >= end) {
            return;
        }
        if (field.width < 2 || field.kind == FieldKind::Text) {
            continue;
        }
        // The elements wholly present; fields are in offset order, so after a field cut short
        // nothing further is present.
        const std::size_t fit = length > field.offset ? (length - field.offset) / field.width : 0;
        const std::size_t count = std::min<std::size_t>(field.count, fit);
        record::ReverseRun(data + field.offset, field.width, count);
        if (count < field.count) {
            return;
        }
    }
}

void SwapRecord(const RecordDesc& desc, BYTE* data, std::size_t length, Direction direction) {
    if (desc.form.convert != nullptr) {
        desc.form.convert(desc, data, length, direction);
        return;
    }
    if (desc.swapFull != nullptr && data != nullptr && length >= desc.size) {
        desc.swapFull(data);
        return;
    }
    SwapFields(desc, data, length, desc.size);
}

DWORD SizeWordOf(const RecordDesc& desc, const BYTE* data, std::size_t length) {
    return length >= desc.form.sizeOffset + 4u ? record::ReadHost32(data + desc.form.sizeOffset)
                                               : 0;
}

void StampRecord(const RecordDesc& desc, BYTE* data) {
    const DWORD size = desc.size;
    if (desc.form.sizeOffset != kNoSizeWord) {
        std::memcpy(data + desc.form.sizeOffset, &size, sizeof size);
    }
    if (desc.versionOffset != kNoVersion) {
        const WORD version = desc.version;
        std::memcpy(data + desc.versionOffset, &version, sizeof version);
    }
}

BYTE CopyWithVersionRule(const RecordDesc& desc, const BYTE* received, std::size_t receivedLength,
                         BYTE* dest) {
    const DWORD sizeWord = SizeWordOf(desc, received, receivedLength);
    const std::size_t full = desc.size;
    auto copyOlder = [&](std::size_t stated) {
        const std::size_t n = std::min({stated, full, receivedLength});
        std::memcpy(dest, received, n);
        return BYTE{9};
    };
    if (desc.form.olderBySizeZero && receivedLength >= desc.form.sizeOffset + 4u && sizeWord == 0) {
        // The older layout says so by a size word of 0; the copy then states its real size.
        copyOlder(desc.olderSize);
        const DWORD older = desc.olderSize;
        std::memcpy(dest + desc.form.sizeOffset, &older, sizeof older);
        return 9;
    }
    if (!desc.form.olderBySizeZero && desc.olderSize != 0 && sizeWord == desc.olderSize) {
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
