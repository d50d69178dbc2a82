#pragma once
// One declaration per target record. A family header lists a record's fields once, as an X-macro
// of F(type, name, offset, changeBit) and A(type, name, offset, count, changeBit) lines in offset
// order, and SUI_RECORD turns that list into
//   - a packed host-order struct (read and write its members by value only),
//   - a static_assert of every offset and of the size,
//   - a field table and a RecordDesc (struct ids, size, version rule) reached through
//     RecordTraits<T>::Desc(),
// from which byte order, defaults, the simulator's records and every later consumer are driven.
// Byte runs that nothing on the host names get names from their offset; renaming one later moves
// no byte.

#include "platform/base/Types.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace records {

// How a field travels: single bytes and text as they are, integers and doubles big-endian.
enum class FieldKind : BYTE { Byte, Text, U16, U32, U64, I64, F64 };

template <typename T> constexpr FieldKind KindOf();
template <> constexpr FieldKind KindOf<BYTE>() {
    return FieldKind::Byte;
}
template <> constexpr FieldKind KindOf<char>() {
    return FieldKind::Text;
}
template <> constexpr FieldKind KindOf<WORD>() {
    return FieldKind::U16;
}
template <> constexpr FieldKind KindOf<DWORD>() {
    return FieldKind::U32;
}
template <> constexpr FieldKind KindOf<ULONGLONG>() {
    return FieldKind::U64;
}
template <> constexpr FieldKind KindOf<std::int64_t>() {
    return FieldKind::I64;
}
template <> constexpr FieldKind KindOf<double>() {
    return FieldKind::F64;
}

struct FieldDesc {
    const char* name;
    WORD offset;
    BYTE width; // bytes of one element
    WORD count; // elements (1 for a scalar)
    FieldKind kind;
    DWORD changeBit; // bit of the record's changed-field mask naming this field; 0 when none
};

inline constexpr WORD kNoVersion = 0xFFFF;

enum class Direction { ToHost, ToWire };

struct RecordDesc;

// A record whose present fields depend on a value of its own converts through a routine of its
// own; the declaration names it (and the generated tests then read it as flagged).
using ConvertHook = void (*)(const RecordDesc& desc, BYTE* data, std::size_t length,
                             Direction direction);

// Where the record keeps its size word, and how an older target's answer is recognised.
inline constexpr WORD kNoSizeWord = 0xFFFF;

struct RecordForm {
    WORD sizeOffset = 0; // 2 in the object head (u16 version at 0, u32 size at 2); kNoSizeWord
    bool olderBySizeZero = false;  // the older answer carries size word 0 and is olderSize long
    ConvertHook convert = nullptr; // replaces the field-by-field conversion
};

inline constexpr RecordForm kObjectHead{2, false, nullptr};
inline constexpr RecordForm kNoHead{kNoSizeWord, false, nullptr};
// Size word at 0; an older target answers its shorter layout with a size word of 0.
inline constexpr RecordForm kOlderBySizeZero{0, true, nullptr};

// The whole record converted by code generated from its declaration (no table walk): what a
// conversion of all `size` bytes of a record without a hook runs.
using FullSwap = void (*)(BYTE* data);

struct RecordDesc {
    const char* name;
    std::span<const WORD> structIds;
    DWORD size;         // the host's full size
    WORD versionOffset; // kNoVersion: the record has no version word
    WORD version;       // current version
    DWORD olderSize;    // size word (or, with olderBySizeZero, length) of an accepted older layout
    std::span<const FieldDesc> fields;
    RecordForm form{};
    FullSwap swapFull = nullptr;

    bool HasId(DWORD structId) const {
        for (WORD id : structIds) {
            if (id == structId) {
                return true;
            }
        }
        return false;
    }
};

template <typename T> struct RecordTraits; // specialised by SUI_RECORD

// Reverses, in place, every multi-byte field that lies wholly within the first `length` bytes.
// The direction matters only to records whose present fields depend on a value of their own:
// those convert through their declared hook.
void SwapRecord(const RecordDesc& desc, BYTE* data, std::size_t length, Direction direction);

// The field-by-field conversion of the fields that start before `end`, for conversion hooks.
void SwapFields(const RecordDesc& desc, BYTE* data, std::size_t length, std::size_t end);

// Writes the full size and the current version (host order) into a host-order record.
void StampRecord(const RecordDesc& desc, BYTE* data);

// The size word of a host-order record of which `length` bytes are present (0 when cut short).
DWORD SizeWordOf(const RecordDesc& desc, const BYTE* data, std::size_t length);

// The version rule of a read answer: the record `received` (host order, `receivedLength` bytes
// actually present) is copied into `dest` (the host's full size) and the request status is
// answered: 1 current version, 8 newer, 9 older (only the bytes that the size word gives, and
// never more than both sides hold; the rest of `dest` keeps what it held).
BYTE CopyWithVersionRule(const RecordDesc& desc, const BYTE* received, std::size_t receivedLength,
                         BYTE* dest);

// `count` elements of type T at `p` reversed in place (nothing for bytes and text).
template <typename T> inline void SwapElements(BYTE* p, std::size_t count) {
    if constexpr (sizeof(T) == 2) {
        for (std::size_t i = 0; i < count; ++i, p += 2) {
            std::uint16_t v;
            __builtin_memcpy(&v, p, 2);
            v = __builtin_bswap16(v);
            __builtin_memcpy(p, &v, 2);
        }
    } else if constexpr (sizeof(T) == 4) {
        for (std::size_t i = 0; i < count; ++i, p += 4) {
            std::uint32_t v;
            __builtin_memcpy(&v, p, 4);
            v = __builtin_bswap32(v);
            __builtin_memcpy(p, &v, 4);
        }
    } else if constexpr (sizeof(T) == 8) {
        for (std::size_t i = 0; i < count; ++i, p += 8) {
            std::uint64_t v;
            __builtin_memcpy(&v, p, 8);
            v = __builtin_bswap64(v);
            __builtin_memcpy(p, &v, 8);
        }
    } else {
        (void)p;
        (void)count;
    }
}

template <typename T> constexpr const RecordDesc& DescOf() {
    return RecordTraits<T>::Desc();
}

} // namespace records

#define SUI_RECORD_MEMBER_F(type, name, offset, bit) type name;
#define SUI_RECORD_MEMBER_A(type, name, offset, count, bit) type name[count];
#define SUI_RECORD_DESC_F(type, name, offset, bit)                                                 \
    {#name, offset, sizeof(type), 1, ::records::KindOf<type>(), bit},
#define SUI_RECORD_DESC_A(type, name, offset, count, bit)                                          \
    {#name, offset, sizeof(type), count, ::records::KindOf<type>(), bit},
#define SUI_RECORD_SWAP_F(type, name, offset, bit) ::records::SwapElements<type>(p + (offset), 1);
#define SUI_RECORD_SWAP_A(type, name, offset, count, bit)                                          \
    ::records::SwapElements<type>(p + (offset), count);
#define SUI_RECORD_CHECK_F(type, name, offset, bit)                                                \
    static_assert(offsetof(Record, name) == (offset), #name " is not at its offset");
#define SUI_RECORD_CHECK_A(type, name, offset, count, bit)                                         \
    static_assert(offsetof(Record, name) == (offset), #name " is not at its offset");

// SUI_RECORD(NAME, FIELDS, size, versionOffset, version, olderSize, structIds...)
#define SUI_RECORD(NAME, FIELDS, SIZE, VERSION_OFFSET, VERSION, OLDER_SIZE, ...)                   \
    SUI_RECORD_FORM(NAME, FIELDS, SIZE, VERSION_OFFSET, VERSION, OLDER_SIZE,                       \
                    ::records::RecordForm{}, __VA_ARGS__)

// SUI_RECORD_FORM(NAME, FIELDS, size, versionOffset, version, olderSize, form, structIds...): a
// record with another head, an older form recognised by size word 0, or a conversion hook.
// A record without struct ids (a request body, a list head or entry) lists none.
#define SUI_RECORD_FORM(NAME, FIELDS, SIZE, VERSION_OFFSET, VERSION, OLDER_SIZE, FORM, ...)        \
    struct __attribute__((packed)) NAME {                                                          \
        FIELDS(SUI_RECORD_MEMBER_F, SUI_RECORD_MEMBER_A)                                           \
    };                                                                                             \
    template <> struct records::RecordTraits<NAME> {                                               \
        using Record = NAME;                                                                       \
        FIELDS(SUI_RECORD_CHECK_F, SUI_RECORD_CHECK_A)                                             \
        static_assert(sizeof(NAME) == (SIZE), #NAME " has not its size");                          \
        static constexpr WORD kIdList[] = {0 __VA_OPT__(, ) __VA_ARGS__};                          \
        static constexpr std::span<const WORD> kStructIds{kIdList + 1, std::size(kIdList) - 1};    \
        static constexpr FieldDesc kFields[] = {FIELDS(SUI_RECORD_DESC_F, SUI_RECORD_DESC_A)};     \
        static constexpr const RecordDesc& Desc() { return kDesc; }                                \
        static void SwapFull(BYTE* p) { FIELDS(SUI_RECORD_SWAP_F, SUI_RECORD_SWAP_A) }             \
        static constexpr RecordDesc kDesc{#NAME,      kStructIds, SIZE, VERSION_OFFSET, VERSION,   \
                                          OLDER_SIZE, kFields,    FORM, &SwapFull};                \
    };
