/*
 * Run carries one script line through a fixed course: check the data layer, split the line, find
 * the row for the entry's slot, settle the value's code, read the record, change it, then send and
 * echo it. The Frame selects among the variants of that course, and the row's shape decides how
 * the value is decoded and what is written. Run settles what needs the context, such as macro
 * variables, status words and the selected channel, and passes it on as the code and an adjusted
 * copy of the row. ApplyPdhRow can then work on the record alone, without the context.
 */
#include "src/variables/families/PdhFrame.h"

#include "src/variables/core/FunctionCaller.h"
#include "src/variables/core/ScriptDataLayer.h"
#include "src/variables/core/VariableEntry.h"

#include <cmath>
#include <cstring>

namespace pdh_frame {

namespace pdh_frame_detail {

using family_rows::Applied;
using family_rows::HandlerTable;
using family_rows::Row;
using family_rows::Shape;

constexpr std::uint64_t kAutoDetectionWaitMs = 10000;
// The text a line holds where the amount of errors comes from status word 1.
constexpr const char* kStatusWordPlaceholder = "[variable]";

void PutWord(std::uint8_t* at, std::size_t width, std::uint32_t value) {
    handler_frame::WriteChangedField(at, 0, width, value);
}

std::uint32_t GetWord(const std::uint8_t* at) {
    std::uint32_t value = 0;
    std::memcpy(&value, at, 4);
    return value;
}

// A field that ends exactly at the record's end still fits: offset 78 with width 16 needs a size
// of at least 94.
bool Fits(std::size_t offset, std::size_t width, std::size_t size) {
    return offset + width <= size;
}

// Shapes whose arg names an accessor or a command. Run finishes them before it reaches ApplyRow,
// so they write no field, and it reads the record for them only when the frame sets
// readsForCommands.
bool IsCommand(Shape shape) {
    switch (shape) {
    case Shape::Restore:
    case Shape::Command:
    case Shape::RestoreEcho:
    case Shape::CommandEcho:
    case Shape::CommandWaitEcho:
        return true;
    default:
        return false;
    }
}

// Rows that read their value themselves, never through the entry's list.
bool DecodesItself(Shape shape) {
    switch (shape) {
    case Shape::PatternWordAny:
    case Shape::UserPatternChoice:
    case Shape::DecimalUpTo:
    case Shape::TypedRate:
    case Shape::BinaryNibble:
    case Shape::HexByte:
    // MacroCode and CodeOrStatusWord may still fall back on the list. They stand here so that the
    // early lookup does not refuse a macro variable or a status word text that the list does not
    // hold.
    case Shape::MacroCode:
    case Shape::CodeOrStatusWord:
    case Shape::SendTrigger:
    case Shape::TriggerTypeZero:
        return true;
    default:
        return false;
    }
}

// Rows whose effect needs the value's list code.
bool NeedsCode(Shape shape) {
    // MacroCode and CodeOrStatusWord are left out, because Run tries their other source first and
    // turns to the list only when that gives nothing.
    switch (shape) {
    case Shape::ListCode:
    case Shape::ListCodeTriggerOff:
    case Shape::RateSwitch:
    case Shape::FeacLoopback:
    case Shape::ScaledVolume:
    case Shape::SelectChannel:
    case Shape::ChannelOrAll:
    case Shape::ChannelByte:
        return true;
    default:
        return false;
    }
}

CUpdateDataStruct* Data(CFunctionCaller& context) {
    return context.m_pUpdateStructData != nullptr ? context.m_pUpdateStructData->UpdateData()
                                                  : nullptr;
}

// True only when the layer exists, is live and has update data; Run dereferences Data() on the
// strength of this. Otherwise the check picks the message: Always goes through Show, Silent tells
// nothing, and both WhileShowing kinds go through ShowFailure.
bool DataLayerLive(CFunctionCaller& context, DataCheck check) {
    if (context.m_pUpdateStructData != nullptr && context.m_pUpdateStructData->IsLive() &&
        Data(context) != nullptr) {
        return true;
    }
    if (check == DataCheck::Always) {
        context.Show(handler_frame::kInvalidDataLayer);
    } else if (check != DataCheck::Silent) {
        context.ShowFailure(handler_frame::kInvalidDataLayer);
    }
    return false;
}

// Fills the working copy through the table's get accessor. This has to come before a field is
// changed, because Send passes the whole record and the untouched fields go out with it.
void Read(CUpdateDataStruct& data, const HandlerTable& table, void* record, std::uint8_t force) {
    uds::Args get;
    get.record = record;
    get.force = force;
    data.RunAccessor(table.get, get);
}

void Send(CUpdateDataStruct& data, const HandlerTable& table, const void* record) {
    uds::Args set;
    set.source = record;
    data.RunAccessor(table.set, set);
}

// The rate types 0 and 1 copy a rate word or a switch to the error-generation fields.
void Mirror(const Frame& frame, const Row& row, std::uint8_t* record, std::size_t size,
            std::uint32_t& change) {
    const RateMirror& m = frame.mirror;
    // A bitErrorRate of 0 means that the frame has no mirror. The type byte is checked against the
    // record size before it is read.
    if (m.bitErrorRate == 0 || !Fits(row.aux, 1, size)) {
        return;
    }
    const std::uint8_t type = record[row.aux];
    if (type > 1) {
        return;
    }
    // With the DS1 mirror {58, 0x200}, type 0 gives word 58 and flag 0x200, while type 1 gives
    // word 63 and flag 0x800. The switch is the byte before the word, so 57 or 62.
    const std::uint16_t word = m.bitErrorRate + (type == 1 ? 5 : 0);
    const std::uint32_t flag = m.bitErrorSwitchFlag * (type == 1 ? 4 : 1);
    if (row.shape == Shape::TypedRate && Fits(word, 4, size)) {
        // The row has already been applied, so the new rate is taken from the word of its type:
        // for DS1 type 1 from 78 + 4 = 82 to 63.
        std::memcpy(record + word, record + row.offset + 4u * type, 4);
        change |= 2 * flag;
    } else if (row.shape == Shape::RateSwitch && Fits(word - 1u, 1, size)) {
        record[word - 1u] = record[row.offset];
        change |= flag;
    }
}

} // namespace pdh_frame_detail

std::uint8_t Run(CFunctionCaller& context, const std::string& line, const CVariableEntry& entry,
                 const Frame& frame, void* first, void* second) {
    namespace d = pdh_frame_detail;
    using family_rows::Applied;
    using family_rows::HandlerTable;
    using family_rows::Row;
    using family_rows::Shape;
    const HandlerTable& own = *frame.first;
    handler_frame::FailureMessage failure(own.prefix);
    context.m_strLine = line;
    if (frame.cBitParity) {
        // The new text is one character longer, so the search resumes 11 characters on, just
        // behind it. This precedes SplitLine so that the value comes from the altered line.
        for (std::size_t at = context.m_strLine.find("cbitparity"); at != std::string::npos;
             at = context.m_strLine.find("cbitparity", at + 11)) {
            context.m_strLine.replace(at, 10, "c-bitparity");
        }
    }
    if (!d::DataLayerLive(context, frame.dataCheck)) {
        return frame.dataCheck == DataCheck::WhileShowingThenFail ? failure.Fail(context) : 0;
    }
    CUpdateDataStruct& data = *d::Data(context);
    context.SplitLine();
    const std::int32_t slot = entry.GetSlot();
    // Only the parentheses go; the text between them stays and takes part in the lookup below.
    if (slot == frame.bareValueSlot) {
        std::erase_if(context.m_strValue, [](char c) { return c == '(' || c == ')'; });
    }
    const HandlerTable* table = &own;
    // The handler's own table has precedence; the second is searched only when the first has no
    // row for the slot. From here on, table is the owner of row and later selects the record, its
    // size and its change code.
    const Row* row = family_rows::FindRow(own, slot);
    if (row == nullptr && frame.second != nullptr) {
        row = family_rows::FindRow(*frame.second, slot);
        table = row != nullptr ? frame.second : table;
    }
    const auto refuse = [&] {
        failure.Compose(context,
                        row != nullptr && row->prefix != nullptr ? row->prefix : frame.casePrefix);
        return failure.Fail(context);
    };
    // -1 means both "not looked up yet" and "not in the list". Later steps test for it before they
    // call lookUp, so a code found early is kept.
    std::int64_t code = -1;
    const auto lookUp = [&] {
        code = handler_frame::ValueCode(entry, context.m_strValue);
        return code != -1;
    };
    // Lookup::First refuses an unlisted value before anything is read, also for command rows and
    // for a slot without a row.
    if (own.lookup == family_rows::Lookup::First &&
        (row == nullptr || !d::DecodesItself(row->shape)) && !lookUp()) {
        return refuse();
    }
    // A pattern named by a macro variable or by the list is settled before the record is read:
    // a refused value asks the unit for nothing.
    bool macroDecoded = false;
    if (own.lookup == family_rows::Lookup::First && row != nullptr &&
        row->shape == Shape::MacroCode) {
        std::int64_t named = 0;
        // The macro variable wins over the list. The result of lookUp can be ignored, since a
        // failed lookup leaves code at -1 for the test below.
        if (handler_frame::MacroVariableInteger(context, context.m_strLine, named)) {
            code = named;
        } else {
            lookUp();
        }
        if (code == -1) {
            return refuse();
        }
        macroDecoded = true;
    }
    const bool command = row != nullptr && d::IsCommand(row->shape);
    const bool reads = !command || frame.readsForCommands;
    const bool secondFirst =
        frame.secondReadFirst && reads && frame.second != nullptr && second != nullptr;
    // frame.force applies to the first record only; the second is read with 0 wherever it is read.
    if (secondFirst) {
        d::Read(data, *frame.second, second, 0);
    }
    if (reads) {
        d::Read(data, own, first, frame.force);
    }
    // A command of a page that keeps two records reads both first, as every other line does.
    if (command && frame.readsForCommands && frame.pair == Pair::SendBoth && !secondFirst &&
        frame.second != nullptr && second != nullptr) {
        d::Read(data, *frame.second, second, 0);
    }
    // A slot that no table serves fails only here, after the read, whereas a value refused under
    // Lookup::First never gets this far.
    if (row == nullptr) {
        if (own.unservedPrefix != nullptr) {
            failure.Compose(context, own.unservedPrefix);
        }
        return failure.Fail(context);
    }
    if (command) {
        // arg is a bare number: an accessor for the two restore shapes, a command for the others.
        // The shape alone decides the cast, so it must match what the table put in.
        if (row->shape == Shape::Restore || row->shape == Shape::RestoreEcho) {
            uds::Args none;
            data.RunAccessor(static_cast<uds::Accessor>(row->arg), none);
        } else {
            data.RunCommand(static_cast<uds::Command>(row->arg));
        }
        if (row->shape == Shape::CommandWaitEcho) {
            // The detection runs on the target; a stop takes effect after the wait.
            handler_frame::SleepOnPlayThread(d::kAutoDetectionWaitMs);
        }
        // The plain shapes answer 1 without an echo. The Echo shapes return whatever Echo returns.
        if (row->shape == Shape::Restore || row->shape == Shape::Command) {
            return 1;
        }
        return handler_frame::Echo(context, own.echo, own.echoText);
    }
    // Under OwnThenFirst the second record is read only for a row of the second table; a row of
    // the first table leaves it alone.
    const bool pairRead = frame.pair == Pair::SendBoth || frame.pair == Pair::ReadBeside ||
                          (frame.pair == Pair::OwnThenFirst && table != &own);
    // The transmit pattern's value is looked up before its record is read: a refused value
    // asks the unit for nothing more.
    if (frame.pair == Pair::OwnThenFirst && table != &own && d::NeedsCode(row->shape) &&
        code == -1 && !lookUp()) {
        return refuse();
    }
    if (pairRead && !secondFirst && frame.second != nullptr && second != nullptr) {
        d::Read(data, *frame.second, second, 0);
    }
    // The record must belong to the table that owns the row, because offsets, size and change code
    // all come from that table. It is null when a second table has no working copy.
    void* record = table == &own ? first : second;
    if (record == nullptr) {
        return refuse();
    }
    auto* bytes = static_cast<std::uint8_t*>(record);
    // The table's row is constant and serves later lines too, so the channel found for this line
    // goes into the aux of a copy.
    Row effective = *row;
    // What stands in for the list code or the channel.
    std::int64_t variable = 0;
    if (macroDecoded) {
        // Decoded before the read.
    } else if (row->shape == Shape::MacroCode &&
               handler_frame::MacroVariableInteger(context, context.m_strLine, variable)) {
        code = variable;
    } else if (row->shape == Shape::CodeOrStatusWord &&
               context.m_strLine.find(d::kStatusWordPlaceholder) != std::string::npos) {
        // Only the low byte is used, so the code lies between 0 and 255 and cannot be refused as
        // negative.
        code = context.m_anStatusWords[1] & 0xFF;
    } else if ((d::NeedsCode(row->shape) || row->shape == Shape::MacroCode ||
                row->shape == Shape::CodeOrStatusWord) &&
               code == -1 && !lookUp()) {
        return refuse();
    }
    if (row->shape == Shape::ChannelByte) {
        // A channel named by a macro variable; without the play's variables the line is refused,
        // unless its row is applied without a channel (arg 1).
        if (context.m_pStringToStringDictionary == nullptr && row->arg == 0) {
            return refuse();
        }
        if (context.m_pStringToStringDictionary != nullptr &&
            handler_frame::MacroVariableInteger(context, context.m_strLine, variable)) {
            // A channel outside 0 to width - 1 is turned into width, which ApplyPdhRow treats as
            // no channel. When no macro variable is found, the row's own aux stays in force.
            effective.aux = variable >= 0 && variable < row->width
                                ? static_cast<std::uint16_t>(variable)
                                : row->width;
        }
    } else if (row->shape == Shape::ChannelOrAll) {
        const std::int32_t selected = context.m_nSelectedChannel;
        // width stands for all channels and width + 1 for none. With a width of 24, channel 5
        // writes one byte, 24 fills all 24, and -1 becomes 25 and writes nothing.
        effective.aux = selected >= 0 && selected <= row->width
                            ? static_cast<std::uint16_t>(selected)
                            : static_cast<std::uint16_t>(row->width + 1);
    } else if (row->shape == Shape::SelectChannel) {
        // The selection is kept in the context, where later lines with a ChannelOrAll row pick it
        // up.
        context.m_nSelectedChannel = static_cast<std::int32_t>(code);
    } else if (row->shape == Shape::SyncChannels) {
        if (frame.second == nullptr || second == nullptr ||
            !d::Fits(row->aux, row->width, frame.second->recordSize) ||
            !d::Fits(row->offset, row->width, table->recordSize)) {
            return refuse();
        }
        // Each channel byte becomes the inverse of its content byte: 0 gives 1, anything else
        // gives 0. The two ranges are checked above, each against the size of its own record.
        const auto* contents = static_cast<const std::uint8_t*>(second) + row->aux;
        for (std::size_t i = 0; i < row->width; ++i) {
            bytes[row->offset + i] = contents[i] == 0 ? 1 : 0;
        }
    }
    if (family_rows::ApplyRow(*table, effective, bytes, table->recordSize, context.m_strValue, code,
                              context.m_nNumberBase) == Applied::Refused) {
        return refuse();
    }
    if (row->change != family_rows::kNoChange &&
        (row->shape == Shape::TypedRate || row->shape == Shape::RateSwitch)) {
        // The code starts with the row's own bit and gains the bits of the mirrored fields, so
        // that one send announces both. A DS1 rate of type 1 gives 0x80000 + 0x1000 = 0x81000.
        std::uint32_t change = row->change;
        d::Mirror(frame, *row, bytes, table->recordSize, change);
        d::PutWord(bytes + table->changeAt, table->changeWidth, change);
    }
    if (frame.pair == Pair::OwnThenFirst && table != &own) {
        // frame.order has no say on this path: the echo always falls between the two sends.
        d::Send(data, *table, record);
        handler_frame::Echo(context, own.echo, own.echoText);
        d::Send(data, own, first); // the first record as read
        return 1;
    }
    const auto sendAll = [&] {
        d::Send(data, own, first);
        if (frame.pair == Pair::SendBoth && frame.second != nullptr && second != nullptr) {
            d::Send(data, *frame.second, second);
        }
    };
    // The result of Echo is dropped in both orders; once the row is applied the line answers 1.
    if (frame.order == Order::EchoThenSend) {
        handler_frame::Echo(context, own.echo, own.echoText);
        sendAll();
    } else {
        sendAll();
        handler_frame::Echo(context, own.echo, own.echoText);
    }
    return 1;
}

} // namespace pdh_frame

namespace family_rows {

// Works in two steps. Shapes that decode the text themselves write and return in the first switch;
// shapes that need a list code are only checked there and write in the second. The caller must not
// send the record after Refused.
Applied ApplyPdhRow(const Row& row, std::uint8_t* record, std::size_t size,
                    const std::string& value, std::int64_t code) {
    namespace d = pdh_frame::pdh_frame_detail;
    std::uint8_t* field = record + row.offset;
    switch (row.shape) {
    case Shape::DecimalUpTo: {
        const std::int32_t n = handler_frame::DecimalValue(value);
        // With an arg of 50, a value of 50 is written and 51 is refused, as is a negative result.
        if (n < 0 || n > row.arg) {
            return Applied::Refused;
        }
        d::PutWord(field, row.width, static_cast<std::uint32_t>(n));
        return Applied::Written;
    }
    case Shape::TriggerTypeZero:
        if (!d::Fits(row.aux, 1, size)) {
            return Applied::Refused;
        }
        // The value is not looked at. For slot 343 this sets byte 54 to 1 and byte 55 to 0.
        field[0] = 1;
        record[row.aux] = 0;
        return Applied::Written;
    case Shape::TypedRate: {
        if (!d::Fits(row.aux, 1, size) || !d::Fits(row.offset, 4u * row.arg, size)) {
            return Applied::Refused;
        }
        // The type comes from the record as just read, so the rate goes to whichever type is
        // current. The check above covers the whole array of words, so an accepted type stays
        // inside the record.
        const std::uint8_t type = record[row.aux];
        if (type >= row.arg) {
            return Applied::Refused; // a type without a rate word
        }
        d::PutWord(field + 4u * type, 4, handler_frame::ErrorRateWord(value));
        return Applied::Written;
    }
    case Shape::RateSwitch:
    case Shape::ChannelOrAll:
    case Shape::ChannelByte:
    case Shape::ScaledVolume:
    case Shape::CodeOrStatusWord:
    case Shape::FeacLoopback:
        if (code < 0) {
            return Applied::Refused;
        }
        break;
    case Shape::BinaryNibble: {
        // The text is read as binary: "1010" gives 10, while "10000" gives 16 and is refused
        // because it needs a fifth bit.
        const std::uint32_t bits = ParseUnsignedPrefix(value, 2);
        if (bits > 15) {
            return Applied::Refused;
        }
        field[0] = static_cast<std::uint8_t>(bits);
        return Applied::Written;
    }
    case Shape::HexByte: {
        const std::uint32_t byte = ParseUnsignedPrefix(value, 16);
        if (byte > 255) {
            return Applied::Refused;
        }
        field[0] = static_cast<std::uint8_t>(byte);
        return Applied::Written;
    }
    case Shape::SelectChannel:
    case Shape::SyncChannels:
        return Applied::Written; // the frame does it
    default:
        return Applied::Refused; // commands write no record
    }
    switch (row.shape) {
    case Shape::RateSwitch:
    case Shape::CodeOrStatusWord:
        field[0] = static_cast<std::uint8_t>(code);
        break;
    case Shape::FeacLoopback:
        // Three bytes change together: the code, the address behind it and the flag at aux. Slot
        // 813 writes the code to byte 10, 33 to byte 11 and 1 to byte 6.
        if (!d::Fits(row.offset, 2, size) || !d::Fits(row.aux, 1, size)) {
            return Applied::Refused;
        }
        field[0] = static_cast<std::uint8_t>(code);
        field[1] = static_cast<std::uint8_t>(row.arg);
        record[row.aux] = 1;
        break;
    case Shape::ScaledVolume: {
        // The factor is the single-precision 0.01, the product formed in double precision.
        const double x = static_cast<double>(code) * 194.0 * static_cast<double>(0.01f);
        // Halves round up, but the single-precision factor is slightly below 0.01. Code 25 gives
        // 4850 * 0.01f, just under 48.5, and so becomes 48, where an exact 0.01 would give 49.
        // Code 50 gives just under 97 and becomes 97.
        const double whole = std::floor(x);
        field[0] =
            static_cast<std::uint8_t>(code == 0 ? 0.0 : (x - whole >= 0.5 ? whole + 1 : whole));
        break;
    }
    case Shape::ChannelOrAll:
        // aux was set by Run: width fills every channel, a smaller number writes one, and width +
        // 1 falls through without a write.
        if (row.aux == row.width) {
            std::memset(field, static_cast<int>(code & 0xFF), row.width);
        } else if (row.aux < row.width) {
            field[row.aux] = static_cast<std::uint8_t>(code);
        }
        break;
    case Shape::ChannelByte:
        if (row.aux >= row.width) {
            // A channel outside the table: nothing is written; the line is refused unless its
            // row is applied without a channel.
            return row.arg != 0 ? Applied::Written : Applied::Refused;
        }
        field[row.aux] = static_cast<std::uint8_t>(code);
        break;
    default:
        break;
    }
    return Applied::Written;
}

// Describes the extra operands of a row as text, with "@" before a byte offset. Slot 440 gives "
// x4 type@77". Shapes without such operands give an empty string.
std::string PdhCaseText(const Row& row) {
    switch (row.shape) {
    case Shape::DecimalUpTo:
        return " up to " + std::to_string(row.arg);
    case Shape::TriggerTypeZero:
        return " type@" + std::to_string(row.aux);
    case Shape::ListCodeTriggerOff:
        return " trigger@" + std::to_string(row.aux);
    case Shape::TypedRate:
        return " x" + std::to_string(row.arg) + " type@" + std::to_string(row.aux);
    case Shape::RateSwitch:
        return " type@" + std::to_string(row.aux);
    case Shape::FeacLoopback:
        return " address " + std::to_string(row.arg) + " flag@" + std::to_string(row.aux);
    case Shape::ChannelOrAll:
    case Shape::ChannelByte:
        return " channel " + std::to_string(row.aux);
    case Shape::SyncChannels:
        return " contents@" + std::to_string(row.aux);
    default:
        return std::string();
    }
}

} // namespace family_rows
