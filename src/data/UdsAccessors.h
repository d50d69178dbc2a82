#pragma once
// The accessors of the data layer: one row per record accessor (UdsAccessorTable.h), the rule
// and argument shape of each row, and the packed arguments the generated members pass on.

#include "platform/base/Types.h"
#include "src/data/UdsAccessorTable.h"
#include "src/data/UdsRecordNames.h"
#include "src/data/UdsRequests.h"

#include <cstddef>
#include <span>

namespace uds {

enum class Rule : BYTE { C, E, A, K, S, H, O, V, D, Dc, Da, F, X };

enum class Shape : BYTE {
    GetF,     // (record&, force)
    Get,      // (record&)
    Set,      // (const record&)
    None,     // ()
    IdxGetF,  // (index, record&, force)
    GetIdx,   // (record&, index)
    SetIdx,   // (const record&, index)
    IdxSet,   // (index, const record&)
    IdxGet,   // (index, record&)
    List,     // (list head&, count&)
    ListF,    // (list head&, count&, force)
    Alarm,    // (list head&, count&, word&, short word&, force)
    SysLog,   // (list head&, count&, kind, force)
    BufCount, // (buffer, count)
    BufF,     // (buffer, force)
    Field,    // (field code, const record&)
    Flag,     // (on)
    Pair,     // (number, value)
    KindBuf,  // (kind, buffer)
    Words,    // (word&, short word&, byte&)
    Bytes,    // (buffer)
};

#define SUI_UDS_ACCESSOR_ID(name, rule, shape, record, request, id0, id1, hook) name,
enum class Accessor : WORD { SUI_UDS_ACCESSORS(SUI_UDS_ACCESSOR_ID) Count };
#undef SUI_UDS_ACCESSOR_ID

inline constexpr std::size_t kAccessorCount = static_cast<std::size_t>(Accessor::Count);

struct AccessorRow {
    const char* name;
    Rule rule;
    Shape shape;
    const char* record;
    Request request;
    int id0; // -1: cached without a channel
    int id1;
    const char* hook; // "None" or the hook's name
};

const AccessorRow& RowOf(Accessor accessor);

// The host defaults the restore accessors write offline: after the record is cleared (unless the
// row changes `only` these bytes), `width` bytes of `value` (host order) at `offset`.
struct RestoreDefaultValue {
    Accessor accessor;
    bool only;
    WORD offset;
    BYTE width;
    DWORD value;
};
std::span<const RestoreDefaultValue> RestoreDefaults();

// The arguments of one accessor call, whatever its shape.
struct Args {
    void* record = nullptr;       // the caller's record or buffer (read into)
    const void* source = nullptr; // the caller's record (written from)
    DWORD index = 0;              // port, logger, test, stream, entry, kind, number or count
    BYTE force = 0;               // the channel rule's force byte
    BYTE value = 0;               // a byte value (on, state, severity)
    void** head = nullptr;        // a list head
    BYTE* count = nullptr;        // a count byte
    DWORD* count32 = nullptr;     // a 32-bit count or word
    WORD* shortWord = nullptr;    // a 16-bit word
};

} // namespace uds

// The declaration of a generated member, by its shape (the facade declares one per row).
#define SUI_UDS_DECL_GetF(name, T) BYTE name(T& record, BYTE force = 0);
#define SUI_UDS_DECL_Get(name, T) BYTE name(T& record);
#define SUI_UDS_DECL_Set(name, T) BYTE name(const T& record);
#define SUI_UDS_DECL_None(name, T) BYTE name();
#define SUI_UDS_DECL_IdxGetF(name, T) BYTE name(DWORD index, T& record, BYTE force = 0);
#define SUI_UDS_DECL_GetIdx(name, T) BYTE name(T& record, DWORD index);
#define SUI_UDS_DECL_SetIdx(name, T) BYTE name(const T& record, DWORD index);
#define SUI_UDS_DECL_IdxSet(name, T) BYTE name(DWORD index, const T& record);
#define SUI_UDS_DECL_IdxGet(name, T) BYTE name(DWORD index, T& record);
#define SUI_UDS_DECL_List(name, T) BYTE name(T*& head, BYTE& count);
#define SUI_UDS_DECL_ListF(name, T) BYTE name(T*& head, BYTE& count, BYTE force = 0);
#define SUI_UDS_DECL_Alarm(name, T)                                                                \
    BYTE name(T*& head, BYTE& count, DWORD& word, WORD& shortWord, BYTE force = 0);
#define SUI_UDS_DECL_SysLog(name, T) BYTE name(T*& head, DWORD& count, BYTE kind, BYTE force = 0);
#define SUI_UDS_DECL_BufCount(name, T) BYTE name(T* buffer, DWORD count);
#define SUI_UDS_DECL_BufF(name, T) BYTE name(T* buffer, BYTE force = 0);
#define SUI_UDS_DECL_Field(name, T) BYTE name(DWORD field, const T& record);
#define SUI_UDS_DECL_Flag(name, T) BYTE name(BYTE on);
#define SUI_UDS_DECL_Pair(name, T) BYTE name(BYTE number, BYTE value);
#define SUI_UDS_DECL_KindBuf(name, T) BYTE name(DWORD kind, T* buffer);
#define SUI_UDS_DECL_Words(name, T) BYTE name(DWORD& word, WORD& shortWord, BYTE& byte);
#define SUI_UDS_DECL_Bytes(name, T) BYTE name(BYTE* buffer);
#define SUI_UDS_DECLARE_ACCESSOR(name, rule, shape, record, request, id0, id1, hook)               \
    SUI_UDS_DECL_##shape(name, record)
