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

template <typename T, T (*Swap)(T)> inline void SwapOne(BYTE* p) {
    T value;
    std::memcpy(&value, p, sizeof value);
    value = Swap(value);
    std::memcpy(p, &value, sizeof value);
}

template <typename T, T (*Swap)(T)> inline void SwapRun(BYTE* p, std::size_t count) {
    if (count == 1) {
        SwapOne<T, Swap>(p); // most runs are one field
        return;
    }
    for (std::size_t i = 0; i < count; ++i, p += sizeof(T)) {
        SwapOne<T, Swap>(p);
    }
}

WORD Swap16(WORD v) {
    return __builtin_bswap16(v);
}
DWORD Swap32(DWORD v) {
    return __builtin_bswap32(v);
}
ULONGLONG Swap64(ULONGLONG v) {
    return __builtin_bswap64(v);
}

} // namespace

void SwapFields(const RecordDesc& desc, BYTE* data, std::size_t length, std::size_t end) {
    if (data == nullptr) {
        return;
    }
    if (!desc.swapRuns.empty() && end >= desc.size && length >= desc.size) {
        // The whole record present: its precomputed runs, without a bound per run.
        for (const SwapRunDesc& run : desc.swapRuns) {
            BYTE* p = data + run.offset;
            switch (run.width) {
            case 2:
                SwapRun<WORD, Swap16>(p, run.count);
                break;
            case 4:
                SwapRun<DWORD, Swap32>(p, run.count);
                break;
            case 8:
                SwapRun<ULONGLONG, Swap64>(p, run.count);
                break;
            default:
                for (std::size_t i = 0; i < run.count; ++i) {
                    std::reverse(p + i * run.width, p + (i + 1) * run.width);
                }
            }
        }
        return;
    }
    for (const FieldDesc& field : desc.fields) {
        if (field.offset >= end) {
            return;
        }
        if (field.width < 2 || field.kind == FieldKind::Text) {
            continue;
        }
        // Only elements wholly present are converted; fields are in offset order, so nothing
        // further is present after a cut.
        const std::size_t room = length > field.offset ? length - field.offset : 0;
        const std::size_t present = std::min<std::size_t>(field.count, room / field.width);
        BYTE* p = data + field.offset;
        switch (field.width) {
        case 2:
            SwapRun<WORD, Swap16>(p, present);
            break;
        case 4:
            SwapRun<DWORD, Swap32>(p, present);
            break;
        case 8:
            SwapRun<ULONGLONG, Swap64>(p, present);
            break;
        default:
            for (std::size_t i = 0; i < present; ++i) {
                std::reverse(p + i * field.width, p + (i + 1) * field.width);
            }
        }
        if (present < field.count) {
            return;
        }
    }
}

void SwapRecord(const RecordDesc& desc, BYTE* data, std::size_t length, Direction direction) {
    if (desc.form.convert != nullptr) {
        desc.form.convert(desc, data, length, direction);
        return;
    }
    SwapFields(desc, data, length, desc.size);
}

DWORD SizeWordOf(const RecordDesc& desc, const BYTE* data, std::size_t length) {
    return length >= desc.form.sizeOffset + 4u ? ReadHost32(data + desc.form.sizeOffset) : 0;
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
