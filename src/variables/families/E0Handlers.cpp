// The 64 kbit/s channel (E0) handlers: the generator's channel contents, idle code, tone, rate
// and suppressed-zero treatment, the transmit signalling bits, the analyzer's drop channel,
// volume and speaker, and the channels the test-pattern analyzer checks. The E0 test runs in an
// E1 signal, so several items edit the E1 generator record.

#include "src/opcodes/records/Ds0E0Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/variables/core/FunctionCaller.h"
#include "src/variables/core/VariableEntry.h"
#include "src/variables/families/FamilyTables.h"
#include "src/variables/families/HandlerSteps.h"

#include <cmath>
#include <cstring>

namespace e0_handlers {

namespace ids = handler_ids;
using A = uds::Accessor;
using handler_frame::FailureMessage;

constexpr std::int32_t kChannels = 32;
constexpr std::size_t kE0Change = 4;
constexpr std::size_t kE0Contents = 8;
constexpr std::size_t kE0Rate = 40;
constexpr std::size_t kE0SuppressedZero = 41;
constexpr std::size_t kE0Idle = 73;
constexpr std::size_t kE0Tone = 74;
constexpr std::size_t kE1Change = 81;
constexpr std::size_t kE1TestPattern = 6;
constexpr std::size_t kE1ReceiveLive = 8;
constexpr std::size_t kE1Words = 9;
constexpr std::size_t kE1Index = 49;
constexpr std::size_t kE1Invert = 53;
constexpr std::size_t kE1Errors = 56;
constexpr std::size_t kE1InvertRx = 94;
constexpr std::size_t kDropChannel = 8;
constexpr std::size_t kDropVolume = 9;
constexpr std::size_t kSpeaker = 10;
constexpr std::size_t kAnalysed = 11;

template <typename R> BYTE* Bytes(R& record) {
    static_assert(std::is_trivially_copyable_v<R>);
    return reinterpret_cast<BYTE*>(&record);
}

void Put32(BYTE* record, std::size_t offset, std::uint32_t value) {
    std::memcpy(record + offset, &value, 4);
}

std::uint32_t Get32(const BYTE* record, std::size_t offset) {
    std::uint32_t value = 0;
    std::memcpy(&value, record + offset, 4);
    return value;
}

template <typename R> void Read(CUpdateDataStruct& data, A get, R& record) {
    uds::Args args;
    args.record = &record;
    data.RunAccessor(get, args);
}

template <typename R> void Send(CUpdateDataStruct& data, A set, R& record) {
    uds::Args args;
    args.source = &record;
    data.RunAccessor(set, args);
}

// The frame steps, one-stage (the data-layer message is followed by the failure exit), then
// the handler's own steps.
template <typename Steps>
std::uint8_t RunLine(CFunctionCaller& context, const std::string& line, Steps&& steps) {
    FailureMessage failure(handler_frame::kPrefixStatus);
    CUpdateDataStruct* data = handler_steps::BeginLine(
        context, line, handler_frame::DataLayerMessage::WhileShowing, failure, true);
    return data == nullptr ? 0 : steps(*data, failure);
}

std::uint8_t Echo(const CFunctionCaller& context) {
    return handler_frame::Echo(context, handler_frame::EchoForm::NameValue);
}

// The user-pattern word of the E1 generator record at its current index (an index above 9
// becomes 0 and is sent so); false for the word 0xFFFFFFFF.
bool PutUserPatternWord(BYTE* e1, const std::string& value, int base) {
    const std::uint32_t word = ParseUnsignedPrefix(value, base);
    if (word == 0xFFFFFFFFu) {
        return false;
    }
    std::uint32_t index = Get32(e1, kE1Index);
    if (index > 9) {
        index = 0;
        Put32(e1, kE1Index, 0);
    }
    Put32(e1, kE1Words + 4 * index, word);
    return true;
}

std::uint8_t GeneratorHandler(CFunctionCaller& context, const std::string& line,
                              const CVariableEntry& entry) {
    return RunLine(
        context, line, [&](CUpdateDataStruct& data, FailureMessage& failure) -> std::uint8_t {
            const std::int32_t slot = entry.GetSlot();
            const std::string& value = context.m_strValue;
            const std::int32_t code = handler_frame::ValueCode(entry, value);
            const bool readsText = slot == 5422 || slot == 5430 || slot == 5432 || slot == 5433;
            if (code == -1 && !readsText) {
                return failure.Fail(context);
            }
            auto& e1Record = context.WorkingCopy<E1_GENERATOR_CONFIG>();
            auto& e0Record = context.WorkingCopy<E0_GENERATOR_CONFIG>();
            Read(data, A::GetE1GeneratorConfig, e1Record);
            Read(data, A::GetE0GeneratorConfig, e0Record);
            BYTE* e1 = Bytes(e1Record);
            BYTE* e0 = Bytes(e0Record);
            const auto byteCode = static_cast<BYTE>(code);
            switch (slot) {
            case 5422: {
                const std::uint32_t idle = ParseUnsignedPrefix(value, 16);
                if (idle > 255) {
                    return failure.Fail(context);
                }
                e0[kE0Idle] = static_cast<BYTE>(idle);
                Put32(e0, kE0Change, 8);
                break;
            }
            case 5423:
                e0[kE0Tone] = byteCode;
                Put32(e0, kE0Change, 16);
                break;
            case 5424: // pattern, idle, tone, loop on every channel
            case 5425:
            case 5426:
            case 5427:
                std::memset(e0 + kE0Contents, slot - 5424, kChannels);
                Put32(e0, kE0Change, 1);
                break;
            case 5428:
                e1[kE1TestPattern] = byteCode;
                Put32(e1, kE1Change, 4);
                break;
            case 5429:
                e1[kE1Invert] = byteCode;
                Put32(e1, kE1Change, 32);
                break;
            case 5430:
                e1[kE1Errors] = static_cast<BYTE>(handler_frame::DecimalValue(value));
                Put32(e1, kE1Change, 256);
                break;
            case 5432:
            case 5433:
                if (!PutUserPatternWord(e1, value, slot == 5432 ? 16 : 2)) {
                    return failure.Fail(context);
                }
                Put32(e1, kE1Change, 8);
                break;
            case 5434:
                Put32(e1, kE1Index, static_cast<std::uint32_t>(code));
                Put32(e1, kE1Change, 8);
                break;
            case 5435:
                e0[kE0Rate] = byteCode;
                Put32(e0, kE0Change, 2);
                break;
            case 5436: {
                uds::Args none;
                data.RunAccessor(A::RestoreDefaultE0GeneratorConfig, none);
                return Echo(context);
            }
            default:
                return failure.Fail(context);
            }
            Send(data, A::SetE0GeneratorConfig, e0Record);
            Send(data, A::SetE1GeneratorConfig, e1Record);
            return Echo(context);
        });
}

// The channel of a line: a macro variable named in the line, else the channel of the slot
// (`firstSlot` is channel 1, for `count` channels); -1 when neither gives one of 0 to 31.
std::int32_t ChannelOf(const CFunctionCaller& context, std::int32_t slot, std::int32_t firstSlot,
                       std::int32_t count) {
    std::int64_t variable = 0;
    if (handler_frame::MacroVariableInteger(context, context.m_strLine, variable)) {
        return variable >= 0 && variable < kChannels ? static_cast<std::int32_t>(variable) : -1;
    }
    if (slot >= firstSlot && slot < firstSlot + count) {
        return slot - firstSlot + 1;
    }
    return -1; // the "[Variable]" entry without a variable
}

std::uint8_t FractionalE1Handler(CFunctionCaller& context, const std::string& line,
                                 const CVariableEntry& entry) {
    return RunLine(
        context, line, [&](CUpdateDataStruct& data, FailureMessage& failure) -> std::uint8_t {
            auto& record = context.WorkingCopy<E0_GENERATOR_CONFIG>();
            Read(data, A::GetE0GeneratorConfig, record);
            const std::int32_t code = handler_frame::ValueCode(entry, context.m_strValue);
            const std::int32_t channel = ChannelOf(context, entry.GetSlot(), 5440, 31);
            if (code == -1 || channel == -1) {
                return failure.Fail(context);
            }
            BYTE* e0 = Bytes(record);
            e0[kE0Contents + static_cast<std::size_t>(channel)] = static_cast<BYTE>(code);
            Put32(e0, kE0Change, 1);
            Send(data, A::SetE0GeneratorConfig, record);
            return Echo(context);
        });
}

std::uint8_t SuppressedZeroHandler(CFunctionCaller& context, const std::string& line,
                                   const CVariableEntry& entry) {
    return RunLine(
        context, line, [&](CUpdateDataStruct& data, FailureMessage& failure) -> std::uint8_t {
            auto& record = context.WorkingCopy<E0_GENERATOR_CONFIG>();
            Read(data, A::GetE0GeneratorConfig, record);
            const std::int32_t code = handler_frame::ValueCode(entry, context.m_strValue);
            const std::int32_t slot = entry.GetSlot();
            if (code == -1 || (slot != 5437 && slot != 5438)) {
                return failure.Fail(context);
            }
            BYTE* e0 = Bytes(record);
            if (slot == 5437) {
                context.m_nSelectedChannel = code;
            } else {
                const std::int32_t channel = context.m_nSelectedChannel;
                if (channel == kChannels) {
                    std::memset(e0 + kE0SuppressedZero, code, kChannels);
                } else if (channel >= 0 && channel < kChannels) {
                    e0[kE0SuppressedZero + static_cast<std::size_t>(channel)] =
                        static_cast<BYTE>(code);
                } else {
                    // Another family's choice outside this table: no channel of this record.
                    return failure.Fail(context);
                }
                Put32(e0, kE0Change, 4);
            }
            Send(data, A::SetE0GeneratorConfig, record);
            return Echo(context);
        });
}

std::uint8_t SignalingHandler(CFunctionCaller& context, const std::string& line,
                              const CVariableEntry& entry) {
    return RunLine(
        context, line, [&](CUpdateDataStruct& data, FailureMessage& failure) -> std::uint8_t {
            auto& record = context.WorkingCopy<E0_TX_SIGNALING>();
            Read(data, A::GetE0TxSignaling, record);
            BYTE* bytes = Bytes(record);
            const std::int32_t slot = entry.GetSlot();
            constexpr std::int32_t kValues = 5472;
            constexpr std::int32_t kOnOff = 5503;
            constexpr std::int32_t kPerKind = 31;
            if (slot == 5535 || slot == 5536) {
                std::memset(bytes + 36, slot == 5535 ? 1 : 0, kChannels);
            } else if (slot >= kValues && slot < kValues + kPerKind) {
                const std::uint32_t abcd = ParseUnsignedPrefix(context.m_strValue, 2);
                if (abcd <= 15) { // a larger number writes nothing
                    bytes[3 + (slot - kValues + 1)] = static_cast<BYTE>(abcd);
                }
            } else if (slot >= kOnOff && slot < kOnOff + kPerKind) {
                const std::int32_t code = handler_frame::ValueCode(entry, context.m_strValue);
                if (code == -1) {
                    return failure.Fail(context);
                }
                bytes[35 + (slot - kOnOff + 1)] = static_cast<BYTE>(code);
            } else if (slot != 5534) {
                return failure.Fail(context);
            }
            Send(data, A::SetE0TxSignaling, record);
            return Echo(context);
        });
}

// The drop volume 0 to 100 as the target's 0 to 194, rounded half up.
BYTE DropVolume(std::int32_t code) {
    if (code == 0) {
        return 0;
    }
    const double v = code * 194 * static_cast<double>(0.01f);
    const double whole = std::floor(v);
    return static_cast<BYTE>(whole + (v - whole >= 0.5 ? 1 : 0));
}

// The analyzer lines' opening: a value outside the entry's list fails; otherwise the analyzer's
// working copy and the working copy of the record beside it (`Other`, read by `getOther`) are
// read from the cache and handed to the line's own steps with the value's code.
template <typename Other, typename Steps>
std::uint8_t RunAnalyzerLine(CFunctionCaller& context, const std::string& line,
                             const CVariableEntry& entry, A getOther, Steps&& steps) {
    return RunLine(
        context, line, [&](CUpdateDataStruct& data, FailureMessage& failure) -> std::uint8_t {
            const std::int32_t code = handler_frame::ValueCode(entry, context.m_strValue);
            if (code == -1) {
                return failure.Fail(context);
            }
            auto& analyser = context.WorkingCopy<E0_ANALYSER_CONFIG>();
            auto& other = context.WorkingCopy<Other>();
            Read(data, A::GetE0AnalyzerConfig, analyser);
            Read(data, getOther, other);
            return steps(data, failure, code, analyser, other);
        });
}

std::uint8_t AnalyzerHandler(CFunctionCaller& context, const std::string& line,
                             const CVariableEntry& entry) {
    return RunAnalyzerLine<E1_GENERATOR_CONFIG>(
        context, line, entry, A::GetE1GeneratorConfig,
        [&](CUpdateDataStruct& data, FailureMessage& failure, std::int32_t code,
            E0_ANALYSER_CONFIG& analyser, E1_GENERATOR_CONFIG& e1Record) -> std::uint8_t {
            BYTE* a = Bytes(analyser);
            BYTE* e1 = Bytes(e1Record);
            const auto byteCode = static_cast<BYTE>(code);
            switch (entry.GetSlot()) {
            case 5539:
                e1[kE1InvertRx] = byteCode;
                Put32(e1, kE1Change, 262143);
                break;
            case 5540:
                e1[kE1TestPattern] = byteCode;
                Put32(e1, kE1Change, 4);
                break;
            case 5541:
                a[kDropChannel] = byteCode;
                Put32(a, kE0Change, 1);
                break;
            case 5542:
                a[kDropVolume] = DropVolume(code);
                Put32(a, kE0Change, 2);
                break;
            case 5543:
                a[kSpeaker] = byteCode;
                Put32(a, kE0Change, 4);
                break;
            case 5544:
                e1[kE1ReceiveLive] = byteCode;
                Put32(e1, kE1Change, 32768);
                break;
            case 5545:
                data.RunCommand(uds::Command::ResetE1History);
                return 1;
            case 5546:
                data.RunCommand(uds::Command::ResetE1Results);
                return 1;
            default:
                return failure.Fail(context);
            }
            Send(data, A::SetE0AnalyzerConfig, analyser);
            Send(data, A::SetE1GeneratorConfig, e1Record);
            return Echo(context);
        });
}

std::uint8_t PatternAnalyzerHandler(CFunctionCaller& context, const std::string& line,
                                    const CVariableEntry& entry) {
    return RunAnalyzerLine<E0_GENERATOR_CONFIG>(
        context, line, entry, A::GetE0GeneratorConfig,
        [&](CUpdateDataStruct& data, FailureMessage& failure, std::int32_t code,
            E0_ANALYSER_CONFIG& analyser, E0_GENERATOR_CONFIG& generator) -> std::uint8_t {
            BYTE* a = Bytes(analyser);
            const BYTE* g = Bytes(generator);
            const std::int32_t slot = entry.GetSlot();
            if (slot >= 5547 && slot <= 5577) {
                // A numbered channel line names its channel itself.
                a[kAnalysed + static_cast<std::size_t>(slot - 5546)] = static_cast<BYTE>(code);
            } else if (slot == 5578) {
                // Without a macro variable naming a channel nothing is written; the record still
                // goes out.
                std::int64_t variable = 0;
                if (handler_frame::MacroVariableInteger(context, context.m_strLine, variable)) {
                    if (variable < 0 || variable >= kChannels) {
                        return failure.Fail(context);
                    }
                    a[kAnalysed + static_cast<std::size_t>(variable)] = static_cast<BYTE>(code);
                }
            } else if (slot == 5579 || slot == 5580) {
                std::memset(a + kAnalysed, slot == 5579 ? 1 : 0, kChannels);
            } else if (slot == 5581) {
                // The channels that carry the pattern are the ones analysed.
                for (std::size_t i = 0; i < kChannels; ++i) {
                    a[kAnalysed + i] = g[kE0Contents + i] == 0 ? 1 : 0;
                }
            } else {
                return failure.Fail(context);
            }
            Put32(a, kE0Change, 8);
            Send(data, A::SetE0AnalyzerConfig, analyser);
            return Echo(context);
        });
}

constexpr HandlerBinding kBindings[] = {
    {ids::kE0GeneratorVariable, &GeneratorHandler, "E0GeneratorVariableHandler"},
    {ids::kE0GeneratorFractionalE1Variable, &FractionalE1Handler,
     "E0GeneratorFractionalE1VariableHandler"},
    {ids::kE0GeneratorSupressedZeroVariable, &SuppressedZeroHandler,
     "E0GeneratorSupressedZeroVariableHandler"},
    {ids::kE0TransmitSignalingVariable, &SignalingHandler, "E0TransmitSignalingVariableHandler"},
    {ids::kE0AnalyzerVariable, &AnalyzerHandler, "E0AnalyzerVariableHandler"},
    {ids::kE0AnalyzerTestpatternanalyzerVariable, &PatternAnalyzerHandler,
     "E0AnalyzerTestpatternanalyzerVariableHandler"},
};

} // namespace e0_handlers

std::span<const HandlerBinding> E0Bindings() {
    return e0_handlers::kBindings;
}

void E0Rows(std::vector<ListedRow>& rows) {
    const std::string e0 = " GetE0GeneratorConfig>SetE0GeneratorConfig";
    const std::string e1 = " GetE1GeneratorConfig>SetE1GeneratorConfig";
    const std::string both = " GetE1GeneratorConfig,GetE0GeneratorConfig>SetE0GeneratorConfig,"
                             "SetE1GeneratorConfig";
    const std::pair<std::int32_t, std::string> generator[] = {
        {5422, "hex-byte-0-255@73/1 change 8@4/4"},
        {5423, "list-code@74/1 change 16@4/4"},
        {5424, "fill 0@8/32 change 1@4/4"},
        {5425, "fill 1@8/32 change 1@4/4"},
        {5426, "fill 2@8/32 change 1@4/4"},
        {5427, "fill 3@8/32 change 1@4/4"},
        {5428, "list-code e1@6/1 change 4@81/4"},
        {5429, "list-code e1@53/1 change 32@81/4"},
        {5430, "decimal-byte e1@56/1 change 256@81/4"},
        {5432, "user-pattern-word e1@9/40 base 16 index@49 change 8@81/4"},
        {5433, "user-pattern-word e1@9/40 base 2 index@49 change 8@81/4"},
        {5434, "list-code e1@49/4 change 8@81/4"},
        {5435, "list-code@40/1 change 2@4/4"},
    };
    for (const auto& [slot, text] : generator) {
        rows.push_back({"e0", "E0GeneratorVariableHandler", slot, text + both});
    }
    rows.push_back(
        {"e0", "E0GeneratorVariableHandler", 5436, "restore RestoreDefaultE0GeneratorConfig"});
    for (std::int32_t n = 1; n <= 31; ++n) {
        rows.push_back({"e0", "E0GeneratorFractionalE1VariableHandler", 5439 + n,
                        "list-code@" + std::to_string(8 + n) + "/1 change 1@4/4" + e0});
    }
    rows.push_back({"e0", "E0GeneratorFractionalE1VariableHandler", 5471,
                    "macro-channel list-code@8/32 change 1@4/4" + e0});
    rows.push_back({"e0", "E0GeneratorSupressedZeroVariableHandler", 5437, "select-channel" + e0});
    rows.push_back({"e0", "E0GeneratorSupressedZeroVariableHandler", 5438,
                    "list-code selected@41/32 change 4@4/4" + e0});
    const std::string signaling = " GetE0TxSignaling>SetE0TxSignaling";
    for (std::int32_t n = 1; n <= 31; ++n) {
        rows.push_back({"e0", "E0TransmitSignalingVariableHandler", 5471 + n,
                        "binary-0-15@" + std::to_string(3 + n) + "/1" + signaling});
    }
    for (std::int32_t n = 1; n <= 31; ++n) {
        rows.push_back({"e0", "E0TransmitSignalingVariableHandler", 5502 + n,
                        "list-code@" + std::to_string(35 + n) + "/1" + signaling});
    }
    rows.push_back({"e0", "E0TransmitSignalingVariableHandler", 5534, "send" + signaling});
    rows.push_back({"e0", "E0TransmitSignalingVariableHandler", 5535, "fill 1@36/32" + signaling});
    rows.push_back({"e0", "E0TransmitSignalingVariableHandler", 5536, "fill 0@36/32" + signaling});
    const std::string analyser = " GetE0AnalyzerConfig,GetE1GeneratorConfig>SetE0AnalyzerConfig,"
                                 "SetE1GeneratorConfig";
    const std::pair<std::int32_t, std::string> analyzer[] = {
        {5539, "list-code e1@94/1 change 262143@81/4" + analyser},
        {5540, "list-code e1@6/1 change 4@81/4" + analyser},
        {5541, "list-code@8/1 change 1@4/4" + analyser},
        {5542, "volume-0-194@9/1 change 2@4/4" + analyser},
        {5543, "list-code@10/1 change 4@4/4" + analyser},
        {5544, "list-code e1@8/1 change 32768@81/4" + analyser},
        {5545, "command ResetE1History"},
        {5546, "command ResetE1Results"},
    };
    for (const auto& [slot, text] : analyzer) {
        rows.push_back({"e0", "E0AnalyzerVariableHandler", slot, text});
    }
    const std::string pattern = " change 8@4/4 GetE0AnalyzerConfig,GetE0GeneratorConfig>"
                                "SetE0AnalyzerConfig";
    const auto name = "E0AnalyzerTestpatternanalyzerVariableHandler";
    for (std::int32_t n = 1; n <= 31; ++n) {
        rows.push_back(
            {"e0", name, 5546 + n, "list-code@" + std::to_string(11 + n) + "/1" + pattern});
    }
    rows.push_back({"e0", name, 5578, "macro-channel list-code@11/32" + pattern});
    rows.push_back({"e0", name, 5579, "fill 1@11/32" + pattern});
    rows.push_back({"e0", name, 5580, "fill 0@11/32" + pattern});
    rows.push_back({"e0", name, 5581, "pattern-channels@11/32" + pattern});
}
