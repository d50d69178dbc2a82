/*
 * Makes one adapter function for each row of the two request lists and gathers their addresses in
 * the default request table. An adapter takes the arguments out of the call block, narrows them to
 * the function's types, calls the function and, for a few shapes, writes results back into the
 * block. The same lists, expanded in the same order as the Request enum, fill the table and the
 * name array, so an id is also the index of its slot and of its name. The table is built on first
 * use and shared from then on.
 */
#include "src/data/UdsRequests.h"

#include "src/link/OpcodeHeader.h"
#include "src/opcodes/MeasurementRequestApi.h"

#include "src/opcodes/SystemRequestApi.h"

namespace uds_requests {

// Gives the untyped record the type named in the request's row. Nothing checks that the caller
// really passed that type, and a null record stays null.
template <typename T> T* As(uds::Call& call) {
    return static_cast<T*>(call.record);
}

// The data layer's names of requests that the families know under their own names.
BYTE ResetDS1History2API(SessionHandle* s) {
    // This wrapper and the three after it exist because a row's name serves at once as enumerator,
    // adapter name and called function, so each name in the lists has to be callable as it stands.
    return ResetDS1HistoryAPI(s);
}
BYTE SetRemoteControlAPI(SessionHandle* s, BYTE on) {
    return SetPowerManagementAPI(s, on);
}
BYTE SetRudivuvModeAPI(SessionHandle* s, DWORD entries) {
    return StartCommLoggerAPI(s, entries);
}
BYTE ClearRudivuvModeAPI(SessionHandle* s) {
    return StopCommLoggerAPI(s);
}

// One adapter per shape: unpack the call block and call the real function.
#define SUI_UDS_ADAPT_C0(name, record) return (void)c, name(s);
// Shapes that pass the record as a pointer hand a null on unchanged; what happens then is up to
// the called function.
#define SUI_UDS_ADAPT_G(name, record) return name(s, As<record>(c));
#define SUI_UDS_ADAPT_GW(name, record) return name(s, As<record>(c), c.wait);
// The added const marks a record that is sent. With void in the row, the function gets a const
// void*.
#define SUI_UDS_ADAPT_S(name, record) return name(s, As<const record>(c));
// The port is cut to its low byte: an index of 257 would arrive as 1. The same holds for the other
// shapes that cast to BYTE.
#define SUI_UDS_ADAPT_PG(name, record) return name(s, static_cast<BYTE>(c.index), As<record>(c));
#define SUI_UDS_ADAPT_PS(name, record)                                                             \
    return name(s, static_cast<BYTE>(c.index), As<const record>(c));
// Carries the same arguments as PS but puts the record before the port. The separate shape is
// there for functions declared in that order.
#define SUI_UDS_ADAPT_SP(name, record)                                                             \
    return name(s, As<const record>(c), static_cast<BYTE>(c.index));
// The index shapes pass all 32 bits, unlike the port shapes.
#define SUI_UDS_ADAPT_IGW(name, record) return name(s, c.index, As<record>(c), c.wait);
#define SUI_UDS_ADAPT_IS(name, record) return name(s, c.index, As<const record>(c));
// The capacity comes from `extra` and is cut to a byte, so a value of 300 would arrive as 44.
#define SUI_UDS_ADAPT_LG(name, record)                                                             \
    return name(s, As<record>(c), static_cast<BYTE>(c.extra), static_cast<BYTE>(c.index));

#define SUI_UDS_ADAPT_B(name, record) return name(s, static_cast<BYTE>(c.index));
#define SUI_UDS_ADAPT_DW(name, record) return name(s, c.index);
#define SUI_UDS_ADAPT_WB(name, record) return name(s, c.index, static_cast<BYTE>(c.extra));
// Takes interface, option and test from `index`, `extra` and `third`; the last one is narrowed to
// a byte.
#define SUI_UDS_ADAPT_D3(name, record) return name(s, c.index, c.extra, static_cast<BYTE>(c.third));
// `index` is the logger, `extra` the first entry and `third` the last. The capacity is worked out
// from the buffer size at 40 bytes an entry, rounded down: 4000 bytes hold 100 entries, 4039 still
// 100. A size left at 0 tells the function that there is room for none.
#define SUI_UDS_ADAPT_LE(name, record)                                                             \
    return name(s, c.index, c.extra, c.third, As<record>(c), c.size / 40, c.wait);
// The record must be at least two WORDs long: the first answer goes to the first word, the second
// to the word after it.
#define SUI_UDS_ADAPT_W2(name, record) return name(s, As<WORD>(c), As<WORD>(c) + 1);
// For the text shapes the record is an array of text pointers, not the text itself. It must have
// at least as many elements as the shape's number, since each one is read without a check.
#define SUI_UDS_ADAPT_T1(name, record) return name(s, As<const char*>(c)[0]);
#define SUI_UDS_ADAPT_T2(name, record) return name(s, As<const char*>(c)[0], As<const char*>(c)[1]);
#define SUI_UDS_ADAPT_T3(name, record)                                                             \
    return name(s, As<const char*>(c)[0], As<const char*>(c)[1], As<const char*>(c)[2]);
// Both numbers are narrowed to bytes, the first from `index` and the second from `extra`.
#define SUI_UDS_ADAPT_PAIR(name, record)                                                           \
    return name(s, static_cast<BYTE>(c.index), static_cast<BYTE>(c.extra));
// The record is copied into the argument, so unlike in the pointer shapes it must not be null.
#define SUI_UDS_ADAPT_VALUE(name, record) return name(s, *As<const record>(c));
// The function reports its count through a byte, which is then widened into `extra`. This happens
// whatever the status is, so an input left in `extra` does not survive the call, and a caller
// should look at the status before it trusts the count.
#define SUI_UDS_ADAPT_NL(name, record)                                                             \
    BYTE listed = 0;                                                                               \
    const BYTE status = name(s, As<record>(c), &listed);                                           \
    c.extra = listed;                                                                              \
    return status;

// The answer goes to a local first and reaches the record only on success, so a failed request
// leaves the old time stamp in place. A null record is allowed: the request is still made and its
// answer dropped.
#define SUI_UDS_ADAPT_STAMP(name, type)                                                            \
    ULONGLONG stamp = 0;                                                                           \
    const BYTE status = name(s, c.index, &stamp);                                                  \
    if (status == opstatus::kSuccess && As<type>(c) != nullptr) {                                  \
        As<type>(c)->timeStamp = stamp;                                                            \
    }                                                                                              \
    return status;

// The three answers besides the node are packed into the block on success and failure alike. With
// byte A 0x12 and byte B 0x34, `third` becomes 0x3412; `extra` holds the entry count.
#define SUI_UDS_ADAPT_ALARM(name, record)                                                          \
    BYTE byteA = 0;                                                                                \
    BYTE byteB = 0;                                                                                \
    WORD entries = 0;                                                                              \
    const BYTE status = name(s, As<record>(c), &byteA, &byteB, &entries);                          \
    c.extra = entries;                                                                             \
    c.third = static_cast<DWORD>(byteA) | static_cast<DWORD>(byteB) << 8;                          \
    return status;
// Both numbers are cut to 16 bits, so a first entry of 65536 would arrive as 0.
#define SUI_UDS_ADAPT_RANGE(name, record)                                                          \
    return name(s, static_cast<WORD>(c.index), static_cast<WORD>(c.extra));

// Joins the shape's name onto SUI_UDS_ADAPT_ to pick the body, so a row with an unknown shape does
// not compile. The id parameter has no name because the adapter is already tied to one function;
// it is there for table entries that serve several requests.
#define SUI_UDS_ADAPTER(name, shape, record)                                                       \
    BYTE Call_##name(SessionHandle* s, uds::Request, uds::Call& c) {                               \
        SUI_UDS_ADAPT_##shape(name, record)                                                        \
    }
// Defines one Call_ function for each row. The request functions must be declared by the headers
// above, or the row fails to compile here.
SUI_UDS_LIVE_REQUESTS(SUI_UDS_ADAPTER)
SUI_UDS_SYSTEM_REQUESTS(SUI_UDS_ADAPTER)
#undef SUI_UDS_ADAPTER

BYTE NoRequest(SessionHandle*, uds::Request, uds::Call&) {
    // Fills the slot of Request::None, so calling through that id gives a status instead of
    // jumping through a null pointer.
    return opstatus::kNotRegistered;
}

// Places the adapters by counting, not by id, so the result is right only while the lists are
// expanded here in the order the enum uses: live rows, then system rows. All adapters have the
// same type, so a swapped order would compile and send requests to the wrong functions.
uds::RequestTable MakeDefault() {
    uds::RequestTable table{};
    std::size_t i = 0;
    // Slot 0 belongs to Request::None, which moves the first live row to slot 1, the value of its
    // enumerator.
    table[i++] = &NoRequest;
#define SUI_UDS_FILL(name, shape, record) table[i++] = &Call_##name;
    SUI_UDS_LIVE_REQUESTS(SUI_UDS_FILL)
    SUI_UDS_SYSTEM_REQUESTS(SUI_UDS_FILL)
#undef SUI_UDS_FILL
    return table;
}

// The # operator turns the row's name into text, so a name shown to the user or a log cannot drift
// from the function's name.
#define SUI_UDS_NAME(name, shape, record) #name,
// The leading empty text takes index 0 for Request::None and keeps the later names in step with
// the ids.
constexpr const char* kNames[] = {"", SUI_UDS_LIVE_REQUESTS(SUI_UDS_NAME)
                                          SUI_UDS_SYSTEM_REQUESTS(SUI_UDS_NAME)};
#undef SUI_UDS_NAME
// Catches a list left out of the array or the enum at compile time. It compares the counts, not
// the order.
static_assert(std::size(kNames) == uds::kRequestCount);

#undef SUI_UDS_ADAPT_C0
#undef SUI_UDS_ADAPT_G
#undef SUI_UDS_ADAPT_GW
#undef SUI_UDS_ADAPT_S
#undef SUI_UDS_ADAPT_PG
#undef SUI_UDS_ADAPT_PS
#undef SUI_UDS_ADAPT_SP
#undef SUI_UDS_ADAPT_IGW
#undef SUI_UDS_ADAPT_IS
#undef SUI_UDS_ADAPT_LG
#undef SUI_UDS_ADAPT_PAIR
#undef SUI_UDS_ADAPT_W2
#undef SUI_UDS_ADAPT_T1
#undef SUI_UDS_ADAPT_T2
#undef SUI_UDS_ADAPT_T3
#undef SUI_UDS_ADAPT_B
#undef SUI_UDS_ADAPT_DW
#undef SUI_UDS_ADAPT_WB
#undef SUI_UDS_ADAPT_D3
#undef SUI_UDS_ADAPT_LE
#undef SUI_UDS_ADAPT_VALUE
#undef SUI_UDS_ADAPT_NL
#undef SUI_UDS_ADAPT_STAMP
#undef SUI_UDS_ADAPT_ALARM
#undef SUI_UDS_ADAPT_RANGE

} // namespace uds_requests

namespace uds {

// Hands out one shared table that cannot be changed through this reference; replacing an entry
// takes a copy of it.
const RequestTable& DefaultRequests() {
    // Built on the first call and kept until the program ends. The language makes this first
    // construction happen once, even when several threads arrive together.
    static const RequestTable table = uds_requests::MakeDefault();
    return table;
}

// An id outside the table, Request::Count included, gets the same empty text as Request::None, so
// the result is never null. The text is static and must not be freed.
const char* RequestName(Request id) {
    const auto i = static_cast<std::size_t>(id);
    return i < kRequestCount ? uds_requests::kNames[i] : "";
}

// A pure range test on the id: it looks neither at a table nor at a session, so true does not mean
// that the request's family is registered. Request::Count and anything above it answer false.
bool RequestBuilt(Request id) {
    const auto i = static_cast<std::size_t>(id);
    return i > 0 && i < kRequestCount;
}

} // namespace uds
