// The tandem connection monitoring handlers (alarm injection, error injection once or
// continuously, the transmitted access point identifier, the analyzer resets) and the transmit
// frequency offset of each interface. The TCM lines always edit the Test 1 record.

#include "src/opcodes/records/SignalFunctionRecords.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/variables/core/FunctionCaller.h"
#include "src/variables/core/VariableEntry.h"
#include "src/variables/families/FamilyTables.h"
#include "src/variables/families/HandlerSteps.h"

#include <array>
#include <cstring>

namespace tcm_handlers {

namespace ids = handler_ids;
using handler_frame::DataLayerMessage;
using handler_frame::EchoForm;
using handler_frame::FailureMessage;

// The TCM record of Test 1, whatever connection the line names.
constexpr DWORD kTest1 = 0;
// Error types index arrays of six entries (0 to 5).
constexpr std::uint32_t kTypes = 6;
// Six 32-bit amounts, one per error type, start here: type 2 is at 19 + 4 * 2 = 27. The offset is
// not a multiple of four, which is why Word and PutWord copy bytes.
constexpr std::size_t kAmountsAt = 19;
// Six 32-bit rates for the continuous types. The last, type 5, is at 49 + 20 = 69 and ends at byte
// 72.
constexpr std::size_t kRatesAt = 49;
constexpr std::size_t kWithoutRateAt = 73;
// A change code goes into changeWord before each send and names what that send is about.
constexpr std::uint32_t kTypeChanged = 16;
constexpr std::uint32_t kAmountChanged = 32;
// This equals 16 + 32, so a type change and an amount change cannot be merged into one send by
// combining their codes: the result would be the code for sending errors.
constexpr std::uint32_t kSendErrors = 48;
constexpr std::uint32_t kContinuousTypeChanged = 128;
constexpr std::uint32_t kContinuousOnChanged = 256;
constexpr std::uint32_t kRateChanged = 512;
constexpr std::uint32_t kWithoutRateChanged = 1024;
constexpr std::uint32_t kAlarmChanged = 6;

// Reads four bytes in the host's byte order through memcpy, since the offset may be unaligned.
// There is no bounds check, so callers check the error type against kTypes before forming the
// offset.
std::uint32_t Word(const SONET_SDH_TCM_INJECT& record, std::size_t offset) {
    std::uint32_t value = 0;
    std::memcpy(&value, reinterpret_cast<const BYTE*>(&record) + offset, 4);
    return value;
}

// The writing counterpart of Word, with the same demand on the offset. It changes the local
// record; nothing reaches the unit until the record is set.
void PutWord(SONET_SDH_TCM_INJECT& record, std::size_t offset, std::uint32_t value) {
    std::memcpy(reinterpret_cast<BYTE*>(&record) + offset, &value, 4);
}

// Switches one TCM alarm on or off: the record is read into the working copy, the alarm number and
// state are replaced, and the whole record is sent back. Reading first keeps the other fields as
// they were.
std::uint8_t AlarmHandler(CFunctionCaller& context, const std::string& line,
                          const CVariableEntry& entry) {
    FailureMessage failure(handler_frame::kPrefixDefault);
    CUpdateDataStruct* data =
        handler_steps::BeginLine(context, line, DataLayerMessage::Always, failure);
    // A null result ends the line here with 0 and without calling Fail. The other handlers below
    // do the same.
    if (data == nullptr) {
        return 0;
    }
    auto& record = context.WorkingCopy<SONET_SDH_TCM_INJECT>();
    data->GetSonetSdhTCMInject(kTest1, record, 0);
    // The code is -1 when the value cannot be decoded. This is tested before the slot, so a bad
    // value fails with the default prefix even on a slot outside the range.
    const std::int32_t code = handler_frame::ValueCode(entry, context.m_strValue);
    if (code == -1) {
        return failure.Fail(context);
    }
    // TC-RDI, ODI, TC-IAIS and TC-LTC are the alarms 1 to 4.
    constexpr std::int32_t kFirst = 458;
    constexpr std::int32_t kLast = 461;
    const std::int32_t slot = entry.GetSlot();
    if (slot < kFirst || slot > kLast) {
        failure.Compose(context, handler_frame::kPrefixCase);
        return failure.Fail(context);
    }
    // Slots map to alarm numbers by position: 460 gives 460 - 458 + 1 = 3, TC-IAIS.
    record.alarm = static_cast<BYTE>(slot - kFirst + 1);
    record.alarmOn = static_cast<BYTE>(code);
    record.changeWord = kAlarmChanged;
    data->SetSonetSdhTCMInject(kTest1, record);
    return handler_frame::Echo(context, EchoForm::NameEqualBlankValue);
}

// Serves slots 464 to 469, 471 and 472. The record is read once, then the slot selects the fields
// to change and the code to send; the two reset slots run a command instead of sending the record.
std::uint8_t ErrorHandler(CFunctionCaller& context, const std::string& line,
                          const CVariableEntry& entry) {
    FailureMessage failure(handler_frame::kPrefixDefault);
    CUpdateDataStruct* data =
        handler_steps::BeginLine(context, line, DataLayerMessage::Always, failure);
    if (data == nullptr) {
        return 0;
    }
    auto& record = context.WorkingCopy<SONET_SDH_TCM_INJECT>();
    data->GetSonetSdhTCMInject(kTest1, record, 0);
    const std::int32_t slot = entry.GetSlot();
    constexpr std::int32_t kRateSlot = 469;
    const std::int32_t code = handler_frame::ValueCode(entry, context.m_strValue);
    // The rate line is exempt because its text is a rate or "continuous", handled in its own case.
    // The other slots need a decodable value, even those that do not use the code.
    if (code == -1 && slot != kRateSlot) {
        return failure.Fail(context);
    }
    // Copies taken before the switch: case 464 overwrites manualErrorType but still needs the old
    // type to find the old amount.
    const std::uint32_t type = record.manualErrorType;
    const std::uint32_t continuousType = record.rateErrorType;
    // A type the record holds outside the arrays selects no entry: the line is refused.
    const auto refuseType = [&](std::uint32_t t) {
        // The argument is unsigned, so a negative code converted to it becomes a huge number and
        // is refused by this one comparison.
        if (t < kTypes) {
            return false;
        }
        failure.Compose(context, handler_frame::kPrefixCase);
        return true;
    };
    // Sends the full record under one change code. Several changes therefore take several calls,
    // each made while the record holds the state that belongs to its code.
    const auto send = [&](std::uint32_t change) {
        record.changeWord = change;
        data->SetSonetSdhTCMInject(kTest1, record);
    };
    switch (slot) {
    case 464: { // the amount follows the type; the old type is left with 0
        if (refuseType(type) || refuseType(static_cast<std::uint32_t>(code))) {
            return failure.Fail(context);
        }
        // Moving from type 1 with amount 500 to type 3: 500 is read at 23, zeroed there and sent
        // with code 32 while the record still names type 1. Then type 3 goes out with code 16, and
        // 500 is written at 31 and sent with code 32. Reading before zeroing also keeps the amount
        // when the new type equals the old one.
        const std::uint32_t amount = Word(record, kAmountsAt + 4 * type);
        PutWord(record, kAmountsAt + 4 * type, 0);
        send(kAmountChanged);
        record.manualErrorType = static_cast<BYTE>(code);
        send(kTypeChanged);
        PutWord(record, kAmountsAt + 4 * static_cast<std::uint32_t>(code), amount);
        send(kAmountChanged);
        break;
    }
    case 465:
        // The amount belongs to the type the record holds now, not to one named by the line, so
        // that type must be a valid index first.
        if (refuseType(type)) {
            return failure.Fail(context);
        }
        PutWord(record, kAmountsAt + 4 * type, static_cast<std::uint32_t>(code));
        send(kAmountChanged);
        break;
    case 466:
        send(kSendErrors);
        break;
    case 467:
        record.rateErrorType = static_cast<BYTE>(code);
        send(kContinuousTypeChanged);
        break;
    case 468:
        record.setting48 = static_cast<BYTE>(code);
        send(kContinuousOnChanged);
        break;
    case kRateSlot: {
        if (refuseType(continuousType)) {
            return failure.Fail(context);
        }
        // A substring test in exact case. A match sets the flag of the current continuous type and
        // leaves its stored rate alone; any other text clears the flag and writes the rate word,
        // at 49 + 8 = 57 for type 2. The two paths send different change codes.
        if (context.m_strValue.find("continuous") != std::string::npos) {
            record.rateOn[continuousType] = 1;
            send(kWithoutRateChanged);
        } else {
            record.rateOn[continuousType] = 0;
            PutWord(record, kRatesAt + 4 * continuousType,
                    handler_frame::ErrorRateWord(context.m_strValue));
            send(kRateChanged);
        }
        break;
    }
    case 471:
        data->RunCommand(uds::Command::ResetSonetHistory);
        break;
    case 472:
        data->RunCommand(uds::Command::ResetSonetResults);
        break;
    default:
        failure.Compose(context, handler_frame::kPrefixCase);
        return failure.Fail(context);
    }
    return handler_frame::Echo(context, EchoForm::NameEqualBlankValue);
}

// Writes the access point identifier into the transmit overhead record. Slot and length are
// checked before that record is read, so a refused line sends nothing.
std::uint8_t ApidHandler(CFunctionCaller& context, const std::string& line,
                         const CVariableEntry& entry) {
    FailureMessage failure(handler_frame::kPrefixDefault);
    CUpdateDataStruct* data =
        handler_steps::BeginLine(context, line, DataLayerMessage::Always, failure);
    if (data == nullptr) {
        return 0;
    }
    // The identifier: 15 characters and a zero in bytes 310 to 325.
    constexpr std::size_t kApidAt = 310;
    constexpr std::size_t kApidLength = 15;
    constexpr std::uint32_t kApidChanged = 0x4000;
    constexpr std::size_t kChangeAt = 213;
    // A reference, not a copy: the replacement and the padding below also change the context's
    // value, which is there when the line is echoed.
    std::string& value = context.m_strValue;
    // Slot 462 replaces whatever value the line carried with the fixed identifier; slot 463 keeps
    // the line's own text.
    if (entry.GetSlot() == 462) {
        value = "Vurn"; // the company's identifier
    } else if (entry.GetSlot() != 463) {
        failure.Compose(context, handler_frame::kPrefixCase);
        return failure.Fail(context);
    }
    // Pads with spaces so that the copy below has 15 bytes to read: a 4-character value gets 11
    // spaces and an empty one becomes 15 spaces.
    if (value.size() < kApidLength) {
        value.append(kApidLength - value.size(), ' ');
    }
    if (value.size() > kApidLength) {
        // Longer than the field: nothing would change, so the line is refused.
        return failure.Fail(context);
    }
    auto& record = context.WorkingCopy<SONET_OVERHEAD_STRUCT>();
    // The rest of the overhead record goes back as it was read, so this call has to come before
    // the identifier is written.
    data->GetSonetTxOverheadConfig(record, 0);
    auto* bytes = reinterpret_cast<BYTE*>(&record);
    std::memcpy(bytes + kApidAt, value.data(), kApidLength);
    bytes[kApidAt + kApidLength] = 0;
    handler_frame::WriteChangedField(&record, kChangeAt, 4, kApidChanged);
    data->SetSonetTxOverheadConfig(record);
    return handler_frame::Echo(context, EchoForm::NameEqualBlankValue);
}

// The five frequency-offset slots of an interface and its two analyzer resets.
struct OffsetInterface {
    std::int32_t value; // then EnableDisable, Reset, ResetHistory and Default
    uds::Command reset;
    uds::Command resetHistory;
    bool resets; // false: the interface has no resets, those lines are refused
};

using C = uds::Command;
// Each entry claims five consecutive slots from its first number, so entries must lie at least
// five apart. An interface without resets still claims all five.
constexpr OffsetInterface kOffsets[] = {
    {413, C::ResetDS1Results, C::ResetDS1History, true},
    {772, C::ResetDS3Results, C::ResetDS3History, true},
    {906, C::ResetSonetResults, C::ResetSonetHistory, true},
    {1306, C::ResetSonetResults, C::ResetSonetHistory, true},
    {1906, C::ResetSonetResults, C::ResetSonetHistory, true},
    {2642, C::ResetSonetResults, C::ResetSonetHistory, true},
    {3417, C::ResetSonetResults, C::ResetSonetHistory, true},
    {5589, C::ResetE1Results, C::ResetE1History, true},
    {5771, C::ResetE3Results, C::ResetE3History, true},
    {6056, C::ResetE3Results, C::ResetE3History, false},
    {6112, C::ResetE4Results, C::ResetE4History, true},
    {6177, C::ResetSonetResults, C::ResetSonetHistory, true},
    {6569, C::ResetSonetResults, C::ResetSonetHistory, true},
    {7444, C::ResetSonetResults, C::ResetSonetHistory, true},
    {7511, C::ResetSonetResults, C::ResetSonetHistory, true},
    {8483, C::ResetSonetResults, C::ResetSonetHistory, true},
};

// The order is the slot's distance from the interface's first slot and must not change: 774 - 772
// = 2 is the Reset line of DS3.
enum class OffsetRole : std::uint8_t { Value, EnableDisable, Reset, ResetHistory, Default };

// Finds the interface whose five slots contain the entry's slot, then acts on the role within
// them. The interface decides just the reset commands; the offset itself is set by test number.
std::uint8_t FrequencyOffsetHandler(CFunctionCaller& context, const std::string& line,
                                    const CVariableEntry& entry) {
    FailureMessage failure(handler_frame::kPrefixDefault);
    CUpdateDataStruct* data =
        handler_steps::BeginLine(context, line, DataLayerMessage::WhileShowing, failure);
    if (data == nullptr) {
        return 0;
    }
    // A name that holds no "connection1" addresses Test 2.
    const DWORD test = context.m_strName.find("connection1") != std::string::npos ? 0 : 1;
    const double ppm = handler_frame::DecimalValue(context.m_strValue);
    const std::int32_t slot = entry.GetSlot();
    const OffsetInterface* found = nullptr;
    for (const OffsetInterface& item : kOffsets) {
        // The loop does not stop at a match, so with overlapping ranges the last entry would win.
        if (slot >= item.value && slot < item.value + 5) {
            found = &item;
        }
    }
    if (found == nullptr) {
        return failure.Fail(context);
    }
    // The search has already limited the difference to 0 to 4, so each possible role has a case
    // and no default is needed.
    switch (static_cast<OffsetRole>(slot - found->value)) {
    case OffsetRole::Value: {
        // A fresh zeroed record rather than the context's working copy. The read fills it before
        // the test number and the offset are put in.
        FREQ_OFFSET_CONFIG record{};
        data->GetFreqOffsetConfig(record, 0);
        record.words6[0] = test;
        record.words6[1] = 1;
        // Copies the eight bytes of the double as they are, with no conversion of the number.
        std::memcpy(&record.value14, &ppm, sizeof ppm);
        data->SetFreqOffsetConfig(record);
        break;
    }
    case OffsetRole::EnableDisable:
        // Any value containing "on" enables the offset for the chosen test. Other text calls
        // ResetFreqOffset, which takes no test number, as the Default line does.
        if (context.m_strValue.find("on") != std::string::npos) {
            data->SetFreqOffsetMode(test);
        } else {
            data->ResetFreqOffset();
        }
        break;
    case OffsetRole::Reset:
    case OffsetRole::ResetHistory:
        if (!found->resets) {
            return failure.Fail(context);
        }
        // Both reset roles share this branch, and the literal 2 is OffsetRole::Reset. Slots 6058
        // and 6059 do not get here, because their interface has no resets.
        data->RunCommand(slot - found->value == 2 ? found->reset : found->resetHistory);
        break;
    case OffsetRole::Default:
        data->ResetFreqOffset();
        break;
    }
    return handler_frame::Echo(context, EchoForm::NameEqualValue);
}

constexpr HandlerBinding kBindings[] = {
    {ids::kSonetSdhInjectAlarmTCMHOPVariable, &AlarmHandler,
     "SonetSdhInjectAlarmTCMHOPVariableHandler"},
    {ids::kSonetSdhTransmitTCMAPIDVariable, &ApidHandler, "SonetSdhTransmitTCMAPIDVariableHandler"},
    {ids::kSonetSdhVariable, &ErrorHandler, "SonetSdhVariableHandler"},
    {ids::kFrequencyOffsetVariable, &FrequencyOffsetHandler, "FrequencyOffsetVariableHandler"},
};

} // namespace tcm_handlers

std::span<const HandlerBinding> TcmBindings() {
    return tcm_handlers::kBindings;
}

// Appends one descriptive row per slot these handlers serve, leaving rows already in the vector in
// place. The texts are written by hand with fields as name@offset/width, so a changed offset, code
// or slot in a handler must be repeated here.
void TcmRows(std::vector<ListedRow>& rows) {
    namespace t = tcm_handlers;
    const std::string tcm = " GetSonetSdhTCMInject(0)>SetSonetSdhTCMInject(0)";
    for (std::int32_t alarm = 1; alarm <= 4; ++alarm) {
        // Alarm 1 gives slot 458, the same pairing AlarmHandler computes in reverse.
        rows.push_back({"tcm-frequency-offset", "SonetSdhInjectAlarmTCMHOPVariableHandler",
                        457 + alarm,
                        "alarm " + std::to_string(alarm) + "@12/1 on-off@13/1 change 6@6/4" + tcm});
    }
    const std::string overhead = " change 16384@213/4 GetSonetTxOverheadConfig>"
                                 "SetSonetTxOverheadConfig";
    rows.push_back({"tcm-frequency-offset", "SonetSdhTransmitTCMAPIDVariableHandler", 462,
                    "apid-company@310/16" + overhead});
    rows.push_back({"tcm-frequency-offset", "SonetSdhTransmitTCMAPIDVariableHandler", 463,
                    "apid-text@310/16 refused above 15" + overhead});
    const std::pair<std::int32_t, const char*> errors[] = {
        {464, "type-move@18/1 amounts@19/24 changes 32,16,32"},
        {465, "amount-of-type@19/24 change 32"},
        {466, "send change 48"},
        {467, "continuous-type@47/1 change 128"},
        {468, "continuous-on-off@48/1 change 256"},
        {469, "rate-of-type@49/24 without-rate@73/6 change 512 or 1024"},
        {471, "command ResetSonetHistory"},
        {472, "command ResetSonetResults"},
    };
    for (const auto& [slot, text] : errors) {
        // Slots 471 and 472 run a command and send no record, so they get no accessor suffix.
        rows.push_back({"tcm-frequency-offset", "SonetSdhVariableHandler", slot,
                        std::string(text) + (slot < 471 ? tcm : std::string())});
    }
    for (const t::OffsetInterface& item : t::kOffsets) {
        const auto name = "FrequencyOffsetVariableHandler";
        rows.push_back({"tcm-frequency-offset", name, item.value,
                        "offset-value@14/8 test@6/4 GetFreqOffsetConfig>SetFreqOffsetConfig"});
        rows.push_back({"tcm-frequency-offset", name, item.value + 1,
                        "offset-mode SetFreqOffsetMode(test) or "
                        "ResetFreqOffset"});
        for (int role = 2; role <= 3; ++role) {
            const uds::Command command = role == 2 ? item.reset : item.resetHistory;
            // The command name is looked up from the same kOffsets entry the handler uses, so a
            // changed reset command shows up here by itself.
            rows.push_back({"tcm-frequency-offset", name, item.value + role,
                            item.resets ? std::string("command ") + uds::RowOf(command).name
                                        : std::string("refuse")});
        }
        rows.push_back({"tcm-frequency-offset", name, item.value + 4, "command ResetFreqOffset"});
    }
}
