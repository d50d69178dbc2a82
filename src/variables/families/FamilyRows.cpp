#include "src/variables/families/FamilyRows.h"

#include "src/variables/core/FunctionCaller.h"
#include "src/variables/core/ScriptDataLayer.h"
#include "src/variables/core/VariableEntry.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace family_rows {

namespace family_rows_detail {

constexpr std::size_t kTraceWidth = 64;
// The keyword of a continuous error rate, the same in both languages.
constexpr const char* kContinuous = "continuous";
// The M13 multiplex record's tributary detail code (u32) and group and member bytes.
constexpr std::size_t kM13Detail = 18;
constexpr std::size_t kM13Group = 23;
constexpr std::size_t kM13Member = 24;
constexpr std::int64_t kM13Groups = 7;

void PutWord(std::uint8_t* at, std::size_t width, std::uint32_t value) {
    handler_frame::WriteChangedField(at, 0, width, value);
}

std::uint32_t GetWord(const std::uint8_t* at, std::size_t width) {
    std::uint32_t value = 0;
    if (width == 1) {
        value = at[0];
    } else if (width == 2) {
        std::uint16_t v = 0;
        std::memcpy(&v, at, 2);
        value = v;
    } else {
        std::memcpy(&value, at, 4);
    }
    return value;
}

bool Fits(std::size_t offset, std::size_t width, std::size_t size) {
    return offset + width <= size;
}

const char* ShapeName(Shape shape) {
    switch (shape) {
    case Shape::OverheadByte:
        return "overhead-byte";
    case Shape::J0Trace:
        return "j0-trace";
    case Shape::J1Trace:
        return "j1-trace";
    case Shape::ListCode:
        return "list-code";
    case Shape::ListOnIsOne:
        return "list-on-is-one";
    case Shape::ListLessOne:
        return "list-less-one";
    case Shape::ErrorRate:
        return "error-rate";
    case Shape::SendTrigger:
        return "send-trigger";
    case Shape::UserPatternWord:
        return "user-pattern-word";
    case Shape::IndexedRate:
        return "indexed-rate";
    case Shape::BitsCode:
        return "bits-code";
    case Shape::NewDataFlag:
        return "new-data-flag";
    case Shape::MacroCode:
        return "macro-code";
    case Shape::MacroValue:
        return "macro-value";
    case Shape::MacroCodeBelow:
        return "macro-code-below";
    case Shape::MacroCodeIfBelow:
        return "macro-code-if-below";
    case Shape::MacroCodeIfBelowMarked:
        return "macro-code-if-below-marked";
    case Shape::FillWords:
        return "fill";
    case Shape::Constant:
        return "constant";
    case Shape::MacroWrap:
        return "macro-wrap";
    case Shape::Tributary7:
        return "tributary-by-7";
    case Shape::PairHigh:
        return "pair-high";
    case Shape::PairLow:
        return "pair-low";
    case Shape::M13Tributary:
        return "m13-tributary";
    case Shape::M13Group:
        return "m13-group";
    case Shape::M13Member:
        return "m13-member";
    case Shape::MaskBit:
        return "mask-bit";
    case Shape::MaskBitLenient:
        return "mask-bit-lenient";
    case Shape::MaskByte:
        return "mask-byte";
    case Shape::Refuse:
        return "refuse";
    case Shape::SendRecord:
        return "send-record";
    case Shape::CommandThenSend:
        return "command-then-send";
    case Shape::Restore:
        return "restore";
    case Shape::Command:
        return "command";
    case Shape::DecimalByte:
        return "decimal-byte";
    case Shape::ListCodeQuiet:
        return "list-code-quiet";
    case Shape::ListCodeMonitor:
        return "list-code-monitor";
    case Shape::ListCodeTriggerOff:
        return "list-code-trigger-off";
    case Shape::UserPatternChoice:
        return "user-pattern-choice";
    case Shape::PatternWordAny:
        return "pattern-word";
    case Shape::DecimalUpTo:
        return "decimal";
    case Shape::TriggerTypeZero:
        return "trigger-type-zero";
    case Shape::TypedRate:
        return "typed-rate";
    case Shape::RateSwitch:
        return "rate-switch";
    case Shape::FeacLoopback:
        return "feac-loopback";
    case Shape::BinaryNibble:
        return "binary-nibble";
    case Shape::HexByte:
        return "hex-byte";
    case Shape::ScaledVolume:
        return "scaled-volume";
    case Shape::CodeOrStatusWord:
        return "code-or-status-word";
    case Shape::SelectChannel:
        return "select-channel";
    case Shape::ChannelOrAll:
        return "channel-or-all";
    case Shape::ChannelByte:
        return "channel-byte";
    case Shape::SyncChannels:
        return "sync-channels";
    case Shape::RestoreEcho:
        return "restore-echo";
    case Shape::CommandEcho:
        return "command-echo";
    case Shape::CommandWaitEcho:
        return "command-wait-echo";
    }
    return "?";
}

CUpdateDataStruct* Data(CFunctionCaller& context) {
    return context.m_pUpdateStructData != nullptr ? context.m_pUpdateStructData->UpdateData()
                                                  : nullptr;
}

} // namespace family_rows_detail

const Row* FindRow(const HandlerTable& table, std::int32_t slot) {
    const auto row = std::find_if(table.rows.begin(), table.rows.end(),
                                  [slot](const Row& r) { return r.slot == slot; });
    return row == table.rows.end() ? nullptr : &*row;
}

bool TakesFreeValue(Shape shape) {
    switch (shape) {
    case Shape::OverheadByte:
    case Shape::J0Trace:
    case Shape::J1Trace:
    case Shape::ErrorRate:
    case Shape::UserPatternWord:
    case Shape::IndexedRate:
    case Shape::DecimalByte:
    case Shape::UserPatternChoice:
        return true;
    default:
        return false;
    }
}

bool TakesMacroVariable(Shape shape) {
    switch (shape) {
    case Shape::MacroCode:
    case Shape::MacroValue:
    case Shape::MacroCodeBelow:
    case Shape::MacroCodeIfBelow:
    case Shape::MacroCodeIfBelowMarked:
    case Shape::MacroWrap:
    case Shape::Tributary7:
    case Shape::PairHigh:
    case Shape::PairLow:
    case Shape::M13Tributary:
    case Shape::M13Group:
    case Shape::M13Member:
        return true;
    default:
        return false;
    }
}

bool NeedsListCode(Shape shape) {
    if (TakesMacroVariable(shape)) {
        return shape != Shape::MacroCodeIfBelow && shape != Shape::MacroCodeIfBelowMarked;
    }
    return shape == Shape::ListCode || shape == Shape::ListOnIsOne || shape == Shape::ListLessOne ||
           shape == Shape::BitsCode || shape == Shape::ListCodeQuiet ||
           shape == Shape::ListCodeMonitor || shape == Shape::ListCodeTriggerOff;
}

std::vector<std::pair<std::size_t, std::size_t>> Touches(const HandlerTable& table,
                                                         const Row& row) {
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    switch (row.shape) {
    case Shape::J0Trace:
    case Shape::J1Trace:
        ranges.emplace_back(row.offset, 64);
        break;
    case Shape::UserPatternWord:
    case Shape::PatternWordAny:
        ranges.emplace_back(row.offset, 40);
        ranges.emplace_back(row.aux, row.width);
        break;
    case Shape::UserPatternChoice:
        ranges.emplace_back(row.offset, row.width);
        if (row.aux != 0) {
            ranges.emplace_back(row.aux, 1);
        }
        break;
    case Shape::IndexedRate:
        ranges.emplace_back(row.offset, 4u * row.arg);
        break;
    case Shape::Tributary7:
        ranges.emplace_back(row.offset, 2);
        break;
    case Shape::PairHigh:
    case Shape::PairLow:
        ranges.emplace_back(row.offset, 4);
        break;
    case Shape::M13Tributary:
    case Shape::M13Group:
    case Shape::M13Member:
        ranges.emplace_back(row.offset, 4);
        ranges.emplace_back(family_rows_detail::kM13Detail, 4);
        ranges.emplace_back(family_rows_detail::kM13Group, 2);
        break;
    case Shape::SendRecord:
    case Shape::CommandThenSend:
    case Shape::Restore:
    case Shape::Command:
    case Shape::Refuse:
    case Shape::SelectChannel:
    case Shape::RestoreEcho:
    case Shape::CommandEcho:
    case Shape::CommandWaitEcho:
        break;
    case Shape::TriggerTypeZero:
    case Shape::FeacLoopback:
    case Shape::ListCodeTriggerOff:
        ranges.emplace_back(row.offset, row.shape == Shape::FeacLoopback ? 2 : row.width);
        if (row.aux != 0) {
            ranges.emplace_back(row.aux, 1);
        }
        break;
    case Shape::TypedRate:
        ranges.emplace_back(row.offset, 4u * row.arg);
        break;
    default:
        ranges.emplace_back(row.offset, row.width);
    }
    if (row.change != kNoChange) {
        ranges.emplace_back(table.changeAt, table.changeWidth);
    }
    return ranges;
}

bool LooksUpValue(const HandlerTable& table, const Row& row) {
    if (TakesMacroVariable(row.shape) || row.shape == Shape::FillWords ||
        row.shape == Shape::Constant) {
        return false; // in the row's own decoding, or not at all
    }
    if (table.lookup != Lookup::InCase) {
        return !TakesFreeValue(row.shape);
    }
    switch (row.shape) {
    case Shape::ListCode:
    case Shape::ListOnIsOne:
    case Shape::ListLessOne:
    case Shape::BitsCode:
    case Shape::NewDataFlag:
    case Shape::MaskBit:
    case Shape::ListCodeQuiet:
    case Shape::ListCodeMonitor:
    case Shape::ListCodeTriggerOff:
        return true;
    default:
        return false;
    }
}

std::string CaseText(const HandlerTable& table, const Row& row) {
    namespace d = family_rows_detail;
    std::string text = d::ShapeName(row.shape);
    if (row.shape == Shape::Restore || row.shape == Shape::RestoreEcho) {
        return text + " " + uds::RowOf(static_cast<uds::Accessor>(row.arg)).name;
    }
    if (row.shape == Shape::Command || row.shape == Shape::CommandEcho ||
        row.shape == Shape::CommandWaitEcho) {
        return text + " " + uds::RowOf(static_cast<uds::Command>(row.arg)).name;
    }
    if (row.shape == Shape::CommandThenSend) {
        text += std::string(" ") + uds::RowOf(static_cast<uds::Command>(row.arg)).name;
    } else if (row.shape != Shape::SendRecord) {
        text += "@" + std::to_string(row.offset) + "/" + std::to_string(row.width);
    }
    if (row.shape == Shape::UserPatternWord || row.shape == Shape::PatternWordAny) {
        text += " base " + std::to_string(row.arg) + " index@" + std::to_string(row.aux);
    }
    if (row.shape == Shape::Tributary7) {
        text += (row.aux != 0 ? " wrap " : " below ") + std::to_string(row.arg);
    }
    if (row.shape == Shape::M13Tributary) {
        text += (row.width != 0 ? " wrap " : " below ") + std::to_string(row.arg);
    }
    if (row.shape == Shape::MacroWrap || row.shape == Shape::PairHigh ||
        row.shape == Shape::PairLow) {
        text += " by " + std::to_string(row.arg);
    }
    if (row.shape == Shape::M13Tributary || row.shape == Shape::M13Group ||
        row.shape == Shape::M13Member) {
        text += " members " + std::to_string(row.aux);
    }
    if (row.shape == Shape::MaskBit || row.shape == Shape::MaskBitLenient) {
        text += " bit " + std::to_string(row.arg);
    }
    if (row.shape == Shape::BitsCode) {
        text += " mask " + std::to_string(row.aux) + " shift " + std::to_string(row.arg);
    }
    if (row.shape == Shape::MacroCodeBelow || row.shape == Shape::MacroCodeIfBelow ||
        row.shape == Shape::MacroCodeIfBelowMarked) {
        text += " below " + std::to_string(row.arg);
    }
    if (row.shape == Shape::FillWords || row.shape == Shape::Constant) {
        text += " value " + std::to_string(row.arg);
    }
    if (row.prefix != nullptr) {
        text += std::string(" refused '") + row.prefix + "'";
    }
    if (row.shape == Shape::IndexedRate) {
        text += " x" + std::to_string(row.arg) + " index@" + std::to_string(row.aux);
    }
    text += PdhCaseText(row);
    if (row.change != kNoChange) {
        text += " change " + std::to_string(row.change) + "@" + std::to_string(table.changeAt) +
                "/" + std::to_string(table.changeWidth);
    }
    return text + " " + uds::RowOf(table.get).name + ">" + uds::RowOf(table.set).name;
}

void WriteJ0Trace(std::uint8_t* field, const std::string& value) {
    std::memset(field, ' ', family_rows_detail::kTraceWidth);
    std::size_t out = 0;
    for (std::size_t i = 0; i < value.size() && out < family_rows_detail::kTraceWidth; ++i) {
        if (value[i] != '\\') {
            field[out++] = static_cast<std::uint8_t>(value[i]);
            continue;
        }
        // Only hexadecimal digits count: no blank, sign or "0x" is read before them.
        const std::string escape = value.substr(i + 1, 2);
        std::uint8_t byte = 0;
        for (const char c : escape) {
            if (!std::isxdigit(static_cast<unsigned char>(c))) {
                break;
            }
            const int digit = std::isdigit(static_cast<unsigned char>(c))
                                  ? c - '0'
                                  : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
            byte = static_cast<std::uint8_t>(byte * 16 + digit);
        }
        field[out++] = byte;
        i += escape.size();
    }
}

Applied ApplyRow(const HandlerTable& table, const Row& row, std::uint8_t* record, std::size_t size,
                 const std::string& value, std::int64_t code, std::int32_t numberBase) {
    namespace d = family_rows_detail;
    if (row.change != kNoChange && !d::Fits(table.changeAt, table.changeWidth, size)) {
        return Applied::Refused;
    }
    const std::size_t width =
        row.shape == Shape::J0Trace || row.shape == Shape::J1Trace ? d::kTraceWidth : row.width;
    if (row.shape != Shape::SendRecord && row.shape != Shape::CommandThenSend &&
        row.shape != Shape::UserPatternWord && row.shape != Shape::M13Tributary &&
        row.shape != Shape::M13Group && row.shape != Shape::M13Member &&
        row.shape != Shape::IndexedRate && !d::Fits(row.offset, width, size)) {
        return Applied::Refused;
    }
    std::uint8_t* field = record + row.offset;
    switch (row.shape) {
    case Shape::OverheadByte:
        field[0] = static_cast<std::uint8_t>(ParseUnsignedPrefix(value, numberBase));
        break;
    case Shape::J0Trace:
        WriteJ0Trace(field, value);
        break;
    case Shape::J1Trace:
        std::memset(field, 0, d::kTraceWidth);
        std::memcpy(field, value.data(), std::min(value.size(), d::kTraceWidth));
        break;
    case Shape::ListCode:
    case Shape::ListCodeQuiet:
    case Shape::ListCodeMonitor:
        if (code < 0) {
            return Applied::Refused;
        }
        d::PutWord(field, width, static_cast<std::uint32_t>(code));
        break;
    case Shape::ListCodeTriggerOff:
        // The error type names the same changed field as the send: with the trigger of the
        // last send left standing, the unit would take the type's line for another send.
        if (code < 0 || !d::Fits(row.aux, 1, size)) {
            return Applied::Refused;
        }
        d::PutWord(field, width, static_cast<std::uint32_t>(code));
        record[row.aux] = 0;
        break;
    case Shape::DecimalByte:
        field[0] = static_cast<std::uint8_t>(handler_frame::DecimalValue(value));
        break;
    case Shape::UserPatternChoice: {
        const std::int32_t number = handler_frame::DecimalValue(value);
        if (number < 1 || number > 10 || !d::Fits(row.aux, 1, size)) {
            return Applied::Refused;
        }
        d::PutWord(field, width, static_cast<std::uint32_t>(number - 1));
        if (row.aux != 0) { // 0: a record without a trigger to clear
            record[row.aux] = 0;
        }
        break;
    }
    case Shape::ListOnIsOne:
        if (code < 0) {
            return Applied::Refused;
        }
        d::PutWord(field, width, code == 0 ? 1u : 0u);
        break;
    case Shape::ListLessOne:
        if (code < 1) {
            return Applied::Refused;
        }
        d::PutWord(field, width, static_cast<std::uint32_t>(code - 1));
        break;
    case Shape::ErrorRate:
        d::PutWord(field, width, handler_frame::ErrorRateWord(value));
        break;
    case Shape::SendTrigger:
        field[0] = 1;
        break;
    case Shape::UserPatternWord:
    case Shape::PatternWordAny: {
        // Only the first kind refuses the all-ones word (an overflow of the conversion).
        const std::uint32_t word = ParseUnsignedPrefix(value, row.arg);
        constexpr std::size_t kWords = 10;
        if ((word == 0xFFFFFFFFu && row.shape == Shape::UserPatternWord) ||
            !d::Fits(row.aux, row.width, size) || !d::Fits(row.offset, 4 * kWords, size)) {
            return Applied::Refused;
        }
        std::uint32_t index = d::GetWord(record + row.aux, row.width);
        if (index >= kWords) {
            index = 0;
            d::PutWord(record + row.aux, row.width, 0);
        }
        d::PutWord(record + row.offset + 4 * index, 4, word);
        break;
    }
    case Shape::IndexedRate: {
        if (!d::Fits(row.aux, 1, size) || !d::Fits(row.offset, 4u * row.arg, size)) {
            return Applied::Refused;
        }
        const std::uint32_t index = record[row.aux];
        if (index >= row.arg) {
            return Applied::Refused; // a type without a rate word
        }
        std::uint8_t* word = record + row.offset + 4 * index;
        if (value.find(d::kContinuous) != std::string::npos) {
            d::PutWord(word, 4, d::GetWord(word, 4) | 0x8000u);
        } else {
            d::PutWord(word, 4, handler_frame::ErrorRateWord(value));
        }
        break;
    }
    case Shape::BitsCode:
        if (code < 0) {
            return Applied::Refused;
        }
        field[0] = static_cast<std::uint8_t>(
            (field[0] & ~row.aux) | ((static_cast<std::uint32_t>(code) << row.arg) & row.aux));
        break;
    case Shape::NewDataFlag:
        if (code == 0 || code == 1) {
            field[0] = static_cast<std::uint8_t>((field[0] & 0x0F) | (code == 0 ? 0x90 : 0x60));
        }
        break;
    case Shape::MacroCode:
        if (code == -1) {
            return Applied::Refused;
        }
        d::PutWord(field, width, static_cast<std::uint32_t>(code));
        break;
    case Shape::MacroValue:
        // A list code of -1 was refused before: here -1 is a macro variable's value.
        d::PutWord(field, width, static_cast<std::uint32_t>(code));
        break;
    case Shape::MacroCodeBelow:
        if (code < 0 || code >= row.arg) {
            return Applied::Refused;
        }
        d::PutWord(field, width, static_cast<std::uint32_t>(code));
        break;
    case Shape::MacroCodeIfBelow:
        if (code < 0 || code >= row.arg) {
            return Applied::Written; // nothing written, the record goes as read
        }
        d::PutWord(field, width, static_cast<std::uint32_t>(code));
        break;
    case Shape::MacroCodeIfBelowMarked:
        if (code >= 0 && code < row.arg) {
            d::PutWord(field, width, static_cast<std::uint32_t>(code));
        }
        break;
    case Shape::FillWords:
        std::memset(field, row.arg, width);
        break;
    case Shape::Constant:
        if (width == 8) {
            const std::uint64_t wide = row.arg;
            std::memcpy(field, &wide, 8);
        } else {
            d::PutWord(field, width, row.arg);
        }
        break;
    case Shape::MacroWrap:
        if (code == -1) {
            return Applied::Refused;
        }
        if (code > row.arg - 1) {
            code -= row.arg;
        }
        d::PutWord(field, width, static_cast<std::uint32_t>(code));
        break;
    case Shape::Tributary7: {
        if (code == -1 || (row.aux == 0 && (code < 0 || code >= row.arg))) {
            return Applied::Refused;
        }
        if (row.aux != 0 && code > row.arg - 1) {
            code -= row.arg;
        }
        field[0] = static_cast<std::uint8_t>(code % 7);
        field[1] = static_cast<std::uint8_t>(code / 7);
        break;
    }
    case Shape::PairHigh:
    case Shape::PairLow: {
        if (code < 0 || code >= row.arg) {
            return Applied::Refused;
        }
        const auto old = static_cast<std::int32_t>(d::GetWord(field, 4));
        const std::int32_t k = row.arg;
        const std::int32_t v = static_cast<std::int32_t>(code);
        d::PutWord(field, 4,
                   static_cast<std::uint32_t>(row.shape == Shape::PairHigh ? old % k + k * v
                                                                           : k * (old / k) + v));
        break;
    }
    case Shape::M13Tributary:
    case Shape::M13Group:
    case Shape::M13Member: {
        if (!d::Fits(row.offset, 4, size) || !d::Fits(d::kM13Detail, 4, size) ||
            !d::Fits(d::kM13Member, 1, size) || row.aux == 0) {
            return Applied::Refused;
        }
        const std::int64_t k = row.aux;
        std::int64_t group = record[d::kM13Group];
        std::int64_t member = record[d::kM13Member];
        std::uint32_t detail = 6;
        if (row.shape == Shape::M13Tributary) {
            if (code == -1 || (row.width == 0 && (code < 0 || code >= row.arg))) {
                return Applied::Refused;
            }
            if (row.width != 0 && code > row.arg - 1) {
                code -= row.arg;
            }
            group = code / k;
            member = code % k;
        } else if (row.shape == Shape::M13Group) {
            if (code < 0 || code >= d::kM13Groups) {
                return Applied::Refused;
            }
            group = code;
            detail = 2;
        } else {
            if (code < 0 || code >= k) {
                return Applied::Refused;
            }
            member = code;
            detail = 4;
        }
        record[d::kM13Group] = static_cast<std::uint8_t>(group);
        record[d::kM13Member] = static_cast<std::uint8_t>(member);
        d::PutWord(record + d::kM13Detail, 4, detail);
        d::PutWord(field, 4,
                   static_cast<std::uint32_t>(
                       row.shape == Shape::M13Tributary ? code : k * group + member));
        break;
    }
    case Shape::MaskBit:
    case Shape::MaskBitLenient: {
        if (code != 0 && code != 1) {
            if (row.shape == Shape::MaskBit) {
                return Applied::Refused;
            }
            break; // no bit, the changed-field code alone
        }
        if (width > 8 || row.arg >= 8 * width) {
            return Applied::Refused;
        }
        std::uint64_t mask = 0;
        std::memcpy(&mask, field, width);
        const std::uint64_t bit = std::uint64_t{1} << row.arg;
        mask = code == 1 ? (mask | bit) : (mask & ~bit);
        std::memcpy(field, &mask, width);
        break;
    }
    case Shape::MaskByte:
        if (code == 0 || code == 1) {
            field[0] = static_cast<std::uint8_t>(code);
        }
        break;
    case Shape::Refuse:
        return Applied::Refused;
    case Shape::SendRecord:
    case Shape::CommandThenSend:
        break;
    case Shape::Restore:
    case Shape::Command:
        return Applied::Refused; // commands write no record
    case Shape::DecimalUpTo:
    case Shape::TriggerTypeZero:
    case Shape::TypedRate:
    case Shape::RateSwitch:
    case Shape::FeacLoopback:
    case Shape::BinaryNibble:
    case Shape::HexByte:
    case Shape::ScaledVolume:
    case Shape::CodeOrStatusWord:
    case Shape::SelectChannel:
    case Shape::ChannelOrAll:
    case Shape::ChannelByte:
    case Shape::SyncChannels:
    case Shape::RestoreEcho:
    case Shape::CommandEcho:
    case Shape::CommandWaitEcho:
        if (ApplyPdhRow(row, record, size, value, code) == Applied::Refused) {
            return Applied::Refused;
        }
        break;
    }
    if (row.change != kNoChange) {
        d::PutWord(record + table.changeAt, table.changeWidth, row.change);
    }
    return Applied::Written;
}

std::uint8_t RunTable(CFunctionCaller& context, const std::string& line,
                      const CVariableEntry& entry, const HandlerTable& table, void* record) {
    namespace d = family_rows_detail;
    handler_frame::FailureMessage failure(table.prefix);
    const bool oneStage = table.unservedPrefix == nullptr;
    context.m_strLine = line;
    CUpdateDataStruct* data = d::Data(context);
    if (!handler_frame::CheckDataLayer(context, table.dataMessage) || data == nullptr) {
        return oneStage ? failure.Fail(context) : 0;
    }
    if (!context.SplitLine()) {
        return failure.Fail(context);
    }
    const Row* row = FindRow(table, entry.GetSlot());
    std::int64_t code = -1;
    const bool listed = row == nullptr || !TakesFreeValue(row->shape);
    const auto lookUp = [&] {
        code = handler_frame::ValueCode(entry, context.m_strValue);
        return code != -1;
    };
    if (table.lookup == Lookup::First && listed && !lookUp()) {
        return failure.Fail(context);
    }
    if (row != nullptr && row->shape == Shape::ListCodeMonitor && context.m_strValue == "mon") {
        context.m_strValue = "monitor";
    }
    if (table.decodeBeforeRead && row != nullptr &&
        (TakesMacroVariable(row->shape) || LooksUpValue(table, *row))) {
        std::int64_t early = -1;
        if (!TakesMacroVariable(row->shape) ||
            !handler_frame::MacroVariableInteger(context, context.m_strLine, early)) {
            early = handler_frame::ValueCode(entry, context.m_strValue);
        }
        if (early == -1) {
            if (row->prefix != nullptr && !oneStage) {
                failure.Compose(context, row->prefix);
            }
            return failure.Fail(context);
        }
    }
    uds::Args get;
    get.record = record;
    data->RunAccessor(table.get, get);
    if (table.lookup == Lookup::AfterRead && listed && !lookUp()) {
        return failure.Fail(context);
    }
    if (row == nullptr) {
        if (!oneStage) {
            failure.Compose(context, table.unservedPrefix);
        }
        return failure.Fail(context);
    }
    if (row->prefix != nullptr && !oneStage) {
        failure.Compose(context, row->prefix);
    }
    if (table.lookup == Lookup::InCase && LooksUpValue(table, *row) && !lookUp()) {
        return failure.Fail(context);
    }
    if (TakesMacroVariable(row->shape)) {
        std::int64_t variable = 0;
        if (handler_frame::MacroVariableInteger(context, context.m_strLine, variable)) {
            code = variable;
        } else if (!lookUp() && row->shape == Shape::MacroValue) {
            // Only a value the list lacks is refused: a macro variable's -1 is written.
            return failure.Fail(context);
        }
    }
    if (row->shape == Shape::Restore) {
        uds::Args none;
        data->RunAccessor(static_cast<uds::Accessor>(row->arg), none);
        return 1;
    }
    if (row->shape == Shape::Command || row->shape == Shape::CommandThenSend) {
        data->RunCommand(static_cast<uds::Command>(row->arg));
        if (row->shape == Shape::Command) {
            return 1;
        }
    }
    if (code == -1 && !TakesMacroVariable(row->shape)) {
        code = handler_frame::ValueCode(entry, context.m_strValue);
    }
    if (ApplyRow(table, *row, static_cast<std::uint8_t*>(record), table.recordSize,
                 context.m_strValue, code, context.m_nNumberBase) == Applied::Refused) {
        return failure.Fail(context);
    }
    const handler_frame::EchoForm echo =
        row->shape == Shape::ListCodeQuiet ? handler_frame::EchoForm::None : table.echo;
    if (table.echoFirst) {
        handler_frame::Echo(context, echo, table.echoText);
    }
    uds::Args set;
    set.source = record;
    data->RunAccessor(table.set, set);
    if (!table.echoFirst) {
        handler_frame::Echo(context, echo, table.echoText);
    }
    return 1;
}

} // namespace family_rows
