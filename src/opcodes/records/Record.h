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

// The head forms beyond "u32 size at 0, u16 version at a fixed offset".
struct RecordForm {
    WORD sizeOffset = 0;           // 2 when the u16 version comes first
    bool zeroSizeIsOldest = false; // a size word of 0 marks the oldest form (olderSize bytes)
    WORD laterFieldsOffset = 0;    // fields from here on exist only from version 2; 0: none
};

inline constexpr RecordForm kVersionFirst{2, false, 0};
inline constexpr RecordForm kZeroSizeIsOldest{0, true, 0};
template <WORD Offset> inline constexpr RecordForm kLaterFieldsFrom{0, false, Offset};
template <WORD Offset> inline constexpr RecordForm kVersionFirstLaterFrom{2, false, Offset};

struct RecordDesc {
    const char* name;
    std::span<const WORD> structIds;
    DWORD size;         // the host's full size
    WORD versionOffset; // kNoVersion: the record has no version word
    WORD version;       // current version
    DWORD olderSize;    // size word of an accepted older layout; 0 when none
    std::span<const FieldDesc> fields;
    RecordForm form{};
};

template <typename T> struct RecordTraits; // specialised by SUI_RECORD

enum class Direction { ToHost, ToWire };

// Reverses, in place, every multi-byte field that lies wholly within the first `length` bytes.
// The direction matters only to records whose trailing fields exist from version 2 on: their
// version word is read in the order the record is in before the swap.
void SwapRecord(const RecordDesc& desc, BYTE* data, std::size_t length, Direction direction);

// Writes the full size and the current version (host order) into a host-order record, each at
// its place in the record's form.
void StampRecord(const RecordDesc& desc, BYTE* data);

// The version rule of a read answer: the record `received` (host order, `receivedLength` bytes
// actually present) is copied into `dest` (the host's full size) and the request status is
// answered: 1 current version, 8 newer, 9 older (only the bytes that the size word gives, and
// never more than both sides hold; the rest of `dest` keeps what it held). The oldest form (size
// word equal to olderSize, or 0 where the form says so) is tested first and gives 9.
BYTE CopyWithVersionRule(const RecordDesc& desc, const BYTE* received, std::size_t receivedLength,
                         BYTE* dest);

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
#define SUI_RECORD_CHECK_F(type, name, offset, bit)                                                \
    static_assert(offsetof(Record, name) == (offset), #name " is not at its offset");
#define SUI_RECORD_CHECK_A(type, name, offset, count, bit)                                         \
    static_assert(offsetof(Record, name) == (offset), #name " is not at its offset");

// SUI_RECORD(NAME, FIELDS, size, versionOffset, version, olderSize, structIds...)
#define SUI_RECORD(NAME, FIELDS, SIZE, VERSION_OFFSET, VERSION, OLDER_SIZE, ...)                   \
    struct __attribute__((packed)) NAME {                                                          \
        FIELDS(SUI_RECORD_MEMBER_F, SUI_RECORD_MEMBER_A)                                           \
    };                                                                                             \
    template <> struct records::RecordTraits<NAME> {                                               \
        using Record = NAME;                                                                       \
        FIELDS(SUI_RECORD_CHECK_F, SUI_RECORD_CHECK_A)                                             \
        static_assert(sizeof(NAME) == (SIZE), #NAME " has not its size");                          \
        static constexpr WORD kStructIds[] = {__VA_ARGS__};                                        \
        static constexpr FieldDesc kFields[] = {FIELDS(SUI_RECORD_DESC_F, SUI_RECORD_DESC_A)};     \
        static constexpr const RecordDesc& Desc() { return kDesc; }                                \
        static constexpr RecordDesc kDesc{#NAME,   kStructIds, SIZE,   VERSION_OFFSET,             \
                                          VERSION, OLDER_SIZE, kFields};                           \
    };

// SUI_RECORD_FORM(NAME, FIELDS, size, versionOffset, version, olderSize, form, structIds...):
// as SUI_RECORD for a record of another head form (records::RecordForm), or one that no struct
// id names (the list of ids may be empty).
#define SUI_RECORD_FORM(NAME, FIELDS, SIZE, VERSION_OFFSET, VERSION, OLDER_SIZE, FORM, ...)        \
    struct __attribute__((packed)) NAME {                                                          \
        FIELDS(SUI_RECORD_MEMBER_F, SUI_RECORD_MEMBER_A)                                           \
    };                                                                                             \
    template <> struct records::RecordTraits<NAME> {                                               \
        using Record = NAME;                                                                       \
        FIELDS(SUI_RECORD_CHECK_F, SUI_RECORD_CHECK_A)                                             \
        static_assert(sizeof(NAME) == (SIZE), #NAME " has not its size");                          \
        static constexpr WORD kIdStore[] = {0, __VA_ARGS__};                                       \
        static constexpr std::span<const WORD> kStructIds{kIdStore + 1,                            \
                                                          sizeof kIdStore / sizeof(WORD) - 1};     \
        static constexpr FieldDesc kFields[] = {FIELDS(SUI_RECORD_DESC_F, SUI_RECORD_DESC_A)};     \
        static constexpr const RecordDesc& Desc() { return kDesc; }                                \
        static constexpr RecordDesc kDesc{#NAME,   kStructIds, SIZE,    VERSION_OFFSET,            \
                                          VERSION, OLDER_SIZE, kFields, FORM};                     \
    };
