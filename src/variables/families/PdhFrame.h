#pragma once
// The frame of the T-carrier generator, FEAC, DS0 and power handlers. Their rows are family rows
// (FamilyRows.h); what differs from handler to handler, and is kept here per handler, is the
// frame around the rows: when the data layer's absence is told, whether the echo comes before or
// after the record is sent, the prefix of a refused value, a second record read or sent beside
// the first, and the error-rate fields that rate types 0 and 1 drive as well.

#include "src/variables/families/FamilyRows.h"

#include <cstdint>
#include <string>

class CFunctionCaller;
class CVariableEntry;

namespace pdh_frame {

enum class DataCheck : std::uint8_t {
    WhileShowing,         // the data-layer message while messages are on; answer 0
    Always,               // the message whatever the flag; answer 0
    Silent,               // no message; answer 0
    WhileShowingThenFail, // the message while messages are on, then the failure exit
};

enum class Order : std::uint8_t { EchoThenSend, SendThenEcho };

// What the second table's record is to the handler.
enum class Pair : std::uint8_t {
    None,
    SendBoth,     // read beside the first, and sent after it whichever of the two changed
    ReadBeside,   // read beside the first, never sent (the DS0 generator's channel contents)
    OwnThenFirst, // a row of the second table sends its record, echoes, then sends the first
                  // record as read (the transmit pattern of the power screens)
};

// DS1 and DS3: rate types 0 (bit error) and 1 (BPV) also drive the error-generation fields. The
// bit-error rate word; the BPV word is 5 bytes on, each switch the byte before its word; the
// change bit of the bit-error switch, the others 2, 4 and 8 times it.
struct RateMirror {
    std::uint16_t bitErrorRate = 0; // 0: no mirror
    std::uint32_t bitErrorSwitchFlag = 0;
};

struct Frame {
    const family_rows::HandlerTable* first;
    DataCheck dataCheck;
    Order order;
    // The prefix of a value a row refuses (a row's own prefix wins).
    const char* casePrefix;
    std::uint8_t force = 0;
    const family_rows::HandlerTable* second = nullptr;
    Pair pair = Pair::None;
    // Whether the record is read before a command row runs (the power screens read it always,
    // the DS0 generator and analyzer both of their records).
    bool readsForCommands = false;
    // The second record is asked for before the first (the DS0 generator reads the DS1
    // generator's record first, and sends its own first).
    bool secondReadFirst = false;
    // Replaces "cbitparity" by "c-bitparity" in the line first (DS3 framing).
    bool cBitParity = false;
    // The slot whose value loses its parentheses (the FEAC message); 0: none.
    std::int32_t bareValueSlot = 0;
    RateMirror mirror{};
};

// The names the table files of these families write their rows and frames with.
namespace names {
using family_rows::HandlerTable;
using family_rows::kNoChange;
using family_rows::Lookup;
using family_rows::Row;
using family_rows::Shape;
using handler_frame::EchoForm;
namespace ids = handler_ids;
using A = uds::Accessor;
using C = uds::Command;
using pdh_frame::DataCheck;
using pdh_frame::Frame;
using pdh_frame::Order;
using pdh_frame::Pair;
} // namespace names

// Runs one line through the frame, with the context's working copies `first` and `second`.
std::uint8_t Run(CFunctionCaller& context, const std::string& line, const CVariableEntry& entry,
                 const Frame& frame, void* first, void* second);

// The working copy types of a frame's records; the second is `void` when there is none.
template <typename R1, typename R2, const auto& kFrames, std::size_t I>
std::uint8_t RunAt(CFunctionCaller& context, const std::string& line, const CVariableEntry& entry);

} // namespace pdh_frame

#include "src/variables/core/FunctionCaller.h"

#include <type_traits>

template <typename R1, typename R2, const auto& kFrames, std::size_t I>
std::uint8_t pdh_frame::RunAt(CFunctionCaller& context, const std::string& line,
                              const CVariableEntry& entry) {
    void* second = nullptr;
    if constexpr (!std::is_void_v<R2>) {
        second = &context.WorkingCopy<R2>();
    }
    return Run(context, line, entry, kFrames[I], &context.WorkingCopy<R1>(), second);
}
