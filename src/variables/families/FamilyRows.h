#pragma once
// The family handlers as data: each handler is a table of rows, one per slot it serves, and a few
// routines, one per shape of row. A row says what the slot's line writes into the handler's
// record (field, width, decoding, changed-field code) or which command it calls instead.

#include "src/data/CUpdateDataStruct.h"
#include "src/variables/core/HandlerFrame.h"
#include "src/variables/core/HandlerIds.h"
#include "src/variables/core/VariableDictionary.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <utility>
#include <vector>

class CFunctionCaller;
class CVariableEntry;

namespace family_rows {

enum class Shape : std::uint8_t {
    OverheadByte,     // u8: the value as an unsigned number in the context's number base
    J0Trace,          // 64 bytes: blanks, then the value with \hh escapes
    J1Trace,          // 64 bytes: zeros, then the value as it is
    ListCode,         // the value's list code, `width` bytes
    ListOnIsOne,      // u8: 1 for the list code 0 ("on" first), else 0
    ListLessOne,      // the list code less one, `width` bytes
    ErrorRate,        // u32: the error-rate word of the value (any value)
    SendTrigger,      // u8: 1
    UserPatternWord,  // u32 word of the array at `offset` picked by the `width`-byte index at
                      // `aux` (an index above 9 becomes 0); the value in base `arg`
    IndexedRate,      // u32 rate word of the `arg` words at `offset` picked by the u8 at `aux`;
                      // "continuous" sets bit 15, anything else is an error rate
    BitsCode,         // u8: the list code shifted left `arg` into the bits of mask `aux`
    NewDataFlag,      // u8: bits 7-4 1001 for code 0, 0110 for code 1, else as read
    MacroCode,        // `width` bytes: a macro variable's value named in the line, else the
                      // list code; -1 refused
    MacroValue,       // `width` bytes: a macro variable's value named in the line, -1 too, else
                      // the list code; a list code of -1 refused
    MacroCodeBelow,   // as MacroCode, refused outside 0 to `arg` - 1
    MacroCodeIfBelow, // the same, written only from 0 to `arg` - 1, else nothing at all
    MacroCodeIfBelowMarked, // the same, but the changed-field code is written in any case
    FillWords,              // `width` bytes of `arg` (all-off or all-on masks)
    Constant,               // `width` bytes (1, 2, 4 or 8): `arg`, whatever the value
    MacroWrap,              // `width` bytes: the macro or list value, less `arg` once when above it
    Tributary7,         // group (u8 at `offset`) and member (u8 after it) of a timeslot, the seven
                        // groups counting fastest; `aux` 1: a value above `arg` - 1 less `arg`
                        // once, 0: only 0 to `arg` - 1
    PairHigh,           // u32 at `offset` := its old value mod `arg` + `arg` x v, v below `arg`
    PairLow,            // u32 at `offset` := `arg` x (its old value div `arg`) + v, v below `arg`
    M13Tributary,       // u32 at `offset` := v, with the detail code and group and member bytes
                        // (`aux` members a group); `width` 1: v above `arg` - 1 less `arg` once,
                        // 0: only 0 to `arg` - 1
    M13Group,           // group byte := v (0 to 6), u32 at `offset` recomputed, detail code 2
    M13Member,          // member byte := v (0 to `aux` - 1), u32 at `offset` recomputed, detail 4
    MaskBit,            // bit `arg` of the `width`-byte field: set for "off", clear for "on";
                        // another value refused
    MaskBitLenient,     // the same; another value writes no bit
    MaskByte,           // u8 := the list code ("on" 0, "off" 1); another value writes nothing
    Refuse,             // every value refused: the line would change nothing
    SendRecord,         // the record as read, nothing written
    CommandThenSend,    // the data-layer command `arg`, then the record as read
    Restore,            // the restore accessor `arg`; no record sent
    Command,            // the data-layer command `arg`; no record
    DecimalByte,        // u8: the low 8 bits of the value read as a decimal number (any value)
    ListCodeQuiet,      // the list code, `width` bytes, and no echo of the applied line
    ListCodeMonitor,    // the list code, `width` bytes; the value "mon" is first taken as "monitor"
    ListCodeTriggerOff, // the list code, `width` bytes, and the u8 send trigger at `aux` := 0
    UserPatternChoice,  // the `width`-byte index at `offset` := the number 1 to 10 less one, and
                        // the u8 trigger at `aux` := 0; another number refused
    // The T-carrier generators, FEAC, DS0 and power screens (their frame: PdhFrame.h).
    PatternWordAny,   // as UserPatternWord, but every result of the conversion is written
    DecimalUpTo,      // `width` bytes: the value as a decimal number, 0 to `arg`
    TriggerTypeZero,  // u8 := 1 and the u8 at `aux` := 0
    TypedRate,        // u32 of the `arg` words at `offset` picked by the u8 at `aux` (a type
                      // without a word refused): the value's error-rate word
    RateSwitch,       // u8: the list code; the rate type is the u8 at `aux`
    FeacLoopback,     // u8 := the list code, the u8 after it := `arg`, the u8 at `aux` := 1
    BinaryNibble,     // u8: the value in base 2, 0 to 15
    HexByte,          // u8: the value in base 16, 0 to 255
    ScaledVolume,     // u8: the list code (a percentage) scaled to 0 to 194
    CodeOrStatusWord, // u8: the list code, or status word 1 when the line names "[variable]"
    SelectChannel,    // nothing written: the frame keeps the list code as the selected channel
    ChannelOrAll,     // the u8 of channel `aux` of the `width` at `offset`, every one for `aux`
                      // = `width`, none for another: the list code
    ChannelByte,      // the u8 of channel `aux` of the `width` at `offset` (the frame puts a macro
                      // variable's value there); another channel refused, or with `arg` 1 none
                      // written and the line applied: the list code
    SyncChannels,     // the `width` bytes at `offset`: 1 for each channel the generator fills
                      // with its test pattern, else 0 (frame only)
    RestoreEcho,      // the restore accessor `arg`, then the echo; no record
    CommandEcho,      // the data-layer command `arg`, then the echo; no record
    CommandWaitEcho,  // the data-layer command `arg`, 10 s on the play's clock, the echo
};

// The changed-field code is left as read.
inline constexpr std::uint32_t kNoChange = 0xFFFFFFFFu;

struct Row {
    std::int32_t slot;
    Shape shape;
    std::uint16_t offset = 0;
    std::uint8_t width = 1;
    std::uint32_t change = kNoChange;
    std::uint16_t arg = 0;
    std::uint16_t aux = 0;
    // The prefix of a value this row refuses (two-stage handlers); null: the default.
    const char* prefix = nullptr;
};

// When the value is looked up in the entry's list.
enum class Lookup : std::uint8_t {
    First,     // before the record is read, for every row that takes no free value
    AfterRead, // after the read, before the slot's row is chosen
    InCase,    // only in the list rows, after the slot's row is chosen
};

struct HandlerTable {
    const char* group; // the handler family, as the dump names it ("interface", "power", ...)
    HandlerId id;
    const char* name;
    uds::Accessor get;
    uds::Accessor set;
    std::uint16_t recordSize;
    std::uint16_t changeAt;
    std::uint8_t changeWidth;
    // The default prefix; a one-stage handler composes every message with it.
    const char* prefix;
    // The prefix of an unserved slot (two-stage handlers); null: the default.
    const char* unservedPrefix;
    handler_frame::EchoForm echo;
    Lookup lookup;
    std::span<const Row> rows;
    handler_frame::DataLayerMessage dataMessage = handler_frame::DataLayerMessage::WhileShowing;
    // The fixed text of the echo form FixedText.
    const char* echoText = nullptr;
    // The echo box is closed before the record is sent; otherwise it follows the send.
    bool echoFirst = false;
    // A served row's value (its macro variable or list code) is decoded, and a refused one
    // refused, before the record is read.
    bool decodeBeforeRead = false;
};

// Every table-driven handler, in the order of the dump.
const std::vector<const HandlerTable*>& AllTables();

// The row of a slot, null when the table does not serve it.
const Row* FindRow(const HandlerTable& table, std::int32_t slot);

// Rows whose value is never looked up in the entry's list.
bool TakesFreeValue(Shape shape);
// Whether the table looks the row's value up in the entry's list.
bool LooksUpValue(const HandlerTable& table, const Row& row);
// Whether the row takes a macro variable named in the line in place of its list code.
bool TakesMacroVariable(Shape shape);
// Whether the row refuses a value its list does not hold (list code -1).
bool NeedsListCode(Shape shape);

// The bytes a row may change, as (offset, width) ranges, the changed-field code included.
std::vector<std::pair<std::size_t, std::size_t>> Touches(const HandlerTable& table, const Row& row);

// The case column of the dump.
std::string CaseText(const HandlerTable& table, const Row& row);

enum class Applied : std::uint8_t { Written, Refused };

// Writes the row's field of a record of `size` bytes (and the table's changed-field code); a row
// that would reach past the record is refused. `code` is the value's list code (-1 none).
Applied ApplyRow(const HandlerTable& table, const Row& row, std::uint8_t* record, std::size_t size,
                 const std::string& value, std::int64_t code, std::int32_t numberBase);

// The field writes of the T-carrier, DS0 and power shapes (PdhFrame.cpp), the changed-field code
// aside; and the details of their case column.
Applied ApplyPdhRow(const Row& row, std::uint8_t* record, std::size_t size,
                    const std::string& value, std::int64_t code);
std::string PdhCaseText(const Row& row);

// The J0 trace of a value: 64 bytes, blanks after the value, "\hh" one byte.
void WriteJ0Trace(std::uint8_t* field, const std::string& value);

// The frame of a table-driven handler over the record in `record` (the context's working copy).
std::uint8_t RunTable(CFunctionCaller& context, const std::string& line,
                      const CVariableEntry& entry, const HandlerTable& table, void* record);

// The same with the context's working copy of record type R.
template <typename R>
std::uint8_t RunTableOf(CFunctionCaller& context, const std::string& line,
                        const CVariableEntry& entry, const HandlerTable& table);

// The routine of table I of a family's tables over the working copy of R.
template <typename R, const auto& kTables, std::size_t I>
std::uint8_t RunTableAt(CFunctionCaller& context, const std::string& line,
                        const CVariableEntry& entry) {
    return RunTableOf<R>(context, line, entry, kTables[I]);
}

template <typename R, const auto& kTables, std::size_t... I>
constexpr std::array<HandlerBinding, sizeof...(I)> TableBindings(std::index_sequence<I...>) {
    return {HandlerBinding{kTables[I].id, &RunTableAt<R, kTables, I>, kTables[I].name}...};
}

// The binding of table I, editing records of type R.
template <typename R, const auto& kTables, std::size_t I> constexpr HandlerBinding Bind() {
    return {kTables[I].id, &RunTableAt<R, kTables, I>, kTables[I].name};
}

// One binding per table of a family whose tables all edit records of type R.
template <typename R, const auto& kTables> constexpr auto TableBindings() {
    return TableBindings<R, kTables>(std::make_index_sequence<std::size(kTables)>());
}

} // namespace family_rows

#include "src/variables/core/FunctionCaller.h"

template <typename R>
std::uint8_t family_rows::RunTableOf(CFunctionCaller& context, const std::string& line,
                                     const CVariableEntry& entry, const HandlerTable& table) {
    static_assert(sizeof(R) < 0x10000);
    return RunTable(context, line, entry, table, &context.WorkingCopy<R>());
}
