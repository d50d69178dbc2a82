/*
 * Applies general script variables to the target: FDL messages, test cases with their names and
 * timers, loggers, BITS timing, user options and round-trip delay. A handler splits the line into
 * name and value and, for a setting, turns the value into a code, reads the present record into
 * the context's working copy, patches bytes at fixed offsets and sends the record back. The read
 * has to come before the patch, because the whole record is sent and the other fields must keep
 * their values. Status and timer variables go the other way and store what was read in a script
 * variable. Refused lines answer 0.
 */
#include "src/variables/handlers/GeneralHandlers.h"

#include "platform/base/Clock.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/ConnectorRecords.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/LoggerRecords.h"
#include "src/opcodes/records/RoundTripDelayRecords.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/script_values/MacroValue.h"
#include "src/script_values/StringToStringDictionary.h"
#include "src/variables/core/FunctionCaller.h"
#include "src/variables/core/HandlerFrame.h"
#include "src/variables/core/InterfaceSelection.h"
#include "src/variables/core/ScriptDataLayer.h"
#include "src/variables/core/ScriptEnvironment.h"
#include "src/variables/core/VariableEntry.h"
#include "src/variables/getters/StatusValueGetter.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <strings.h>

namespace general_handlers {

using handler_frame::EchoForm;

// Views a record as raw bytes, so that fields are reached by offset and not by member. The offsets
// count from the record's first byte.
template <typename R> BYTE* BytesOf(R& record) {
    return reinterpret_cast<BYTE*>(&record);
}

// Uses memcpy because a field may lie unaligned, such as the second test's u64 at byte 25. The
// type decides how many bytes are written, so callers name it: a plain 0 would be an int and clear
// only part of that u64.
template <typename T> void Put(BYTE* record, std::size_t offset, T value) {
    std::memcpy(record + offset, &value, sizeof value);
}

template <typename T> T Get(const BYTE* record, std::size_t offset) {
    T value{};
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}

// The data layer pointer is not tested here, so CheckDataLayer has to succeed before this is
// called.
CUpdateDataStruct* Data(CFunctionCaller& context) {
    return context.m_pUpdateStructData->UpdateData();
}

// The failure exit: the form's text while messages are shown; answers 0.
std::uint8_t Fail(const CFunctionCaller& context, WrongValueForm form) {
    context.ShowFailure(WrongValueText(form, context.m_strName, context.m_strValue));
    return 0;
}

// The frame's first steps; false (after the messages) without a live data layer.
bool Begin(CFunctionCaller& context, const std::string& line) {
    context.m_strLine = line;
    if (!handler_frame::CheckDataLayer(context, handler_frame::DataLayerMessage::WhileShowing) ||
        Data(context) == nullptr) {
        return false;
    }
    return context.SplitLine();
}

// A test's block in the test-case record: type (u32), elapsed milliseconds (u64), run flag.
constexpr std::size_t kTestAt[] = {4, 21};
// This offset and the next count from the start of a test's block: the first test's run flag is
// byte 4 + 12 = 16 of the record, the second's is byte 21 + 12 = 33.
constexpr std::size_t kElapsedAt = 4;
constexpr std::size_t kRunAt = 12;
// The two names adjoin, as 56 + 21 = 77, and each has room for 20 characters and a closing zero.
constexpr std::size_t kNameAt[] = {56, 77};
constexpr std::size_t kNameWidth = 21;

// Gives a test the type passed in and puts it in the stopped state with no elapsed time. Only the
// bytes in memory change, so the caller still has to send the record. The other test's block and
// both names stay as they were read.
void ResetTest(BYTE* testCase, int test, std::uint32_t type) {
    BYTE* block = testCase + kTestAt[test];
    Put<std::uint32_t>(block, 0, type);
    Put<std::uint64_t>(block, kElapsedAt, 0);
    block[kRunAt] = 0;
}

// The reference is to the context's working copy, which each call fills anew. A change to it
// reaches the target only when the caller passes it to SetTestCaseConfig or ClearTestCaseConfig.
TEST_CASE_CONFIG& ReadTestCase(CFunctionCaller& context) {
    auto& record = context.WorkingCopy<TEST_CASE_CONFIG>();
    Data(context)->GetTestCaseConfig(record, 0);
    return record;
}

// --- FDL
// ------------------------------------------------------------------------------------------

// The status variables read the status ids slot less this.
constexpr std::int32_t kFdlStatusOffset = 5151;

// The value here is the name of the script variable that receives the status. Slot 5385 reads id
// 5385 - 5151 = 234, the first after the LED block, and slot 5401 reads id 250. Without a variable
// store or a matching variable nothing is read, and the answer is still 1.
std::uint8_t FdlStatus(CFunctionCaller& context, std::int32_t slot) {
    auto* variables = context.m_pStringToStringDictionary;
    std::string name;
    if (variables == nullptr || !variables->FindNameInText("[" + context.m_strValue + "]", name)) {
        return 1;
    }
    CMacroValue read;
    GetSonetStatusValue(context, slot - kFdlStatusOffset, context.m_pUpdateStructData, read);
    // A value of -1, which the getter also sets for an id that no getter serves, leaves the
    // variable unchanged.
    if (read.GetInt64() != -1) {
        CMacroValue value;
        variables->Get(name, value);
        value.SetInt64(read.GetInt64());
        variables->Set(name, value);
    }
    return 1;
}

} // namespace general_handlers

// Three kinds of slot meet here: 5385 to 5401 store a status in a variable, 5402 and 5403 only
// send a request and answer 1 without an echo, and the others accepted change a record and echo
// the line.
std::uint8_t FdlVariableHandler(CFunctionCaller& context, const std::string& line,
                                const CVariableEntry& entry) {
    namespace gh = general_handlers;
    if (!gh::Begin(context, line)) {
        // Begin can fail for several reasons. The form's text is added only when the data layer is
        // missing or not live; a missing update structure or a line that does not split answers 0
        // without it. The pointer is tested before IsLive because it may be the null one that made
        // Begin fail.
        return context.m_pUpdateStructData == nullptr || !context.m_pUpdateStructData->IsLive()
                   ? gh::Fail(context, WrongValueForm::A)
                   : 0;
    }
    const std::int32_t slot = entry.GetSlot();
    const std::int32_t code = handler_frame::ValueCode(entry, context.m_strValue);
    // The value of these slots is a variable name or a bit pattern and not a word from the entry's
    // list, so a code of -1 is no error for them.
    const bool freeValue = (slot >= 5385 && slot <= 5401) || slot == 5414 || slot == 5415;
    if (code == -1 && !freeValue) {
        return gh::Fail(context, WrongValueForm::A);
    }
    if (slot >= 5385 && slot <= 5401) {
        return gh::FdlStatus(context, slot);
    }
    CUpdateDataStruct* data = gh::Data(context);
    switch (slot) {
    case 5402:
        data->RequestPRMInfo();
        return 1;
    case 5403:
        data->RequestLastBOMReceived();
        return 1;
    case 5410:
    case 5411:
    case 5412: {
        auto& record = context.WorkingCopy<DS1_PRM_CONFIG>();
        data->GetPRMSetting(record, 0);
        BYTE* bytes = gh::BytesOf(record);
        // The mask tells which bytes were changed: 1 for byte 6, 4 for byte 8, 8 for byte 9 and 16
        // for byte 10. Slot 5412 sets byte 6 and clears byte 8, hence 1 + 4 = 5; a nonzero code
        // also sets byte 10, giving 5 + 16 = 21.
        std::uint16_t mask = 0;
        if (slot == 5410) {
            bytes[9] = static_cast<BYTE>(code);
            mask = 8;
        } else if (slot == 5411) {
            bytes[8] = static_cast<BYTE>(code);
            mask = 4;
        } else {
            bytes[8] = 0;
            bytes[6] = static_cast<BYTE>(code);
            mask = 5;
            if (code != 0) {
                bytes[10] = 1;
                mask = 21;
            }
        }
        gh::Put<std::uint16_t>(bytes, 4, mask);
        data->SetPRMSetting(record);
        break;
    }
    case 5413:
    case 5418:
    case 5414:
    case 5415: {
        auto& record = context.WorkingCopy<DS1_SEND_PRM_INFO>();
        data->GetSendPRMInfo(record, 0);
        BYTE* bytes = gh::BytesOf(record);
        // For these two slots code 0 sets byte 6 to 1, and codes 1 and 2 set it to 0. Byte 7 is 1
        // here and 0 for the bit patterns below.
        if (slot == 5413 || slot == 5418) {
            if (code < 0 || code > 2) {
                return gh::Fail(context, WrongValueForm::A);
            }
            bytes[7] = 1;
            bytes[6] = code == 0 ? 1 : 0;
            bytes[8] = 0;
        } else {
            std::uint8_t first = 0;
            std::uint8_t second = 0;
            // The bits are parsed into locals first, so a pattern that does not parse leaves the
            // record as read and nothing is sent.
            if (!context.ParsePrmBits(&first, &second)) {
                return gh::Fail(context, WrongValueForm::A);
            }
            bytes[4] = first;
            bytes[5] = second;
            bytes[6] = 0;
            bytes[7] = 0;
            // Slots 5414 and 5415 differ only in this byte.
            bytes[8] = slot == 5415 ? 1 : 0;
        }
        data->SetSendPRMInfo(record);
        break;
    }
    case 5416: {
        auto& record = context.WorkingCopy<DS1_BIT_ORIENTED_MESSAGE>();
        data->GetLastBOMSent(record, 0);
        gh::BytesOf(record)[4] = static_cast<BYTE>(code);
        data->SetLastBOMSent(record);
        break;
    }
    default: // 5417 is never accepted
        return gh::Fail(context, WrongValueForm::A);
    }
    return handler_frame::Echo(context, gh::EchoForm::NameValue);
}

// Serves two variables told apart by the last part of the name, compared without regard to case:
// startstop writes the code as the run flag, and any other last part clears the test. An unknown
// value answers 0 with no failure text.
std::uint8_t StartStopClearVariableHandler(CFunctionCaller& context, const std::string& line,
                                           const CVariableEntry& entry) {
    namespace gh = general_handlers;
    if (!gh::Begin(context, line)) {
        return 0;
    }
    auto& record = gh::ReadTestCase(context);
    const std::int32_t code = handler_frame::ValueCode(entry, context.m_strValue);
    if (code == -1) {
        return 0;
    }
    // A name without connection1 means the second test; it is not refused.
    const int test = context.m_strName.find("connection1") != std::string::npos ? 0 : 1;
    BYTE* bytes = gh::BytesOf(record);
    if (strcasecmp(context.m_strLastPart.c_str(), "startstop") == 0) {
        bytes[gh::kTestAt[test] + gh::kRunAt] = static_cast<BYTE>(code);
        gh::Data(context)->SetTestCaseConfig(record);
        return handler_frame::Echo(context, gh::EchoForm::FixedText, "StartStop1=");
    }
    // Clearing sets type and elapsed time to 0 and stops the test. The code plays no part in this,
    // though it must be a known one to get here.
    gh::ResetTest(bytes, test, 0);
    gh::Data(context)->ClearTestCaseConfig(record);
    return handler_frame::Echo(context, gh::EchoForm::FixedText, "ClearConnection1=");
}

// Starts or stops a test by one code that holds both choices. Only the run flag changes; type and
// elapsed time go back as they were read.
std::uint8_t StartStopVariableHandler(CFunctionCaller& context, const std::string& line,
                                      const CVariableEntry& entry) {
    namespace gh = general_handlers;
    if (!gh::Begin(context, line)) {
        return context.m_pUpdateStructData == nullptr || !context.m_pUpdateStructData->IsLive()
                   ? gh::Fail(context, WrongValueForm::B)
                   : 0;
    }
    auto& record = gh::ReadTestCase(context);
    const std::int32_t code = handler_frame::ValueCode(entry, context.m_strValue);
    // The lower bound matters for the index below: an unknown value gives -1, and -1 % 2 is -1,
    // which would read in front of the offset table.
    if (code < 0 || code > 3) {
        return gh::Fail(context, WrongValueForm::B);
    }
    // start1, start2, stop1, stop2
    const int test = code % 2;
    // Code 0 sets byte 16 to 1 and code 1 sets byte 33 to 1; code 2 sets byte 16 to 0 and code 3
    // sets byte 33 to 0.
    gh::BytesOf(record)[gh::kTestAt[test] + gh::kRunAt] = code < 2 ? 1 : 0;
    gh::Data(context)->SetTestCaseConfig(record);
    return handler_frame::Echo(context, gh::EchoForm::FixedText, "StartStop1=");
}

namespace general_handlers {

// The short traffic-generator values of STM-0e and the values they stand for.
struct OldWord {
    const char* old;
    const char* now;
};
constexpr OldWord kStm0eWords[] = {
    {"ds3", "ds3-stm0e"},         {"e3", "e3-stm0e"},
    {"m13-ds1", "m13ds1-stm0e"},  {"m13-e1", "m13e1-stm0e"},
    {"e13-e1", "e13e1-stm0e"},    {"vc12-ds1", "ds1-vc12-stm0e"},
    {"vc12-e1", "e1-vc12-stm0e"}, {"vc11-ds1", "ds1-vc11-stm0e"},
    {"stm0e", "sdh-stm0e"},
};

// Rewrites at most one old value, and only where it directly follows the equals sign: "=vc12-ds1"
// becomes "=ds1-vc12-stm0e". A line without the variable's name comes back unchanged.
std::string WithNewStm0eWord(std::string line) {
    constexpr const char* kPrefix = "telecom.stm0e.trafficgenerator=";
    if (line.find("telecom.stm0e.trafficgenerator") == std::string::npos) {
        return line;
    }
    for (const OldWord& word : kStm0eWords) {
        const std::string old = std::string(kPrefix) + word.old;
        const std::string now = std::string(kPrefix) + word.now;
        const std::size_t at = line.find(old);
        // Some old values, such as e3, are also the start of their new form. Without the second
        // test "=e3-stm0e" would match "=e3" and turn into "=e3-stm0e-stm0e".
        if (at != std::string::npos && line.find(now) == std::string::npos) {
            line.replace(at, old.size(), now);
            break;
        }
    }
    return line;
}

bool IsGeneratorSlot(std::int32_t slot) {
    const auto selections = InterfaceSelections();
    return std::any_of(selections.begin(), selections.end(),
                       [slot](const InterfaceSelection& s) { return s.generatorSlot == slot; });
}

bool IsInterfaceSlot(std::int32_t slot) {
    const auto selections = InterfaceSelections();
    return std::any_of(selections.begin(), selections.end(),
                       [slot](const InterfaceSelection& s) { return s.interfaceSlot == slot; });
}

// How long the target takes to apply a test type before it is read back.
constexpr std::uint32_t kTestCaseSettleMs = 100;

} // namespace general_handlers

// Gives a test a new type, which also stops it and zeroes its elapsed time. Interface slots answer
// 1 with no change to the record; they are sorted out before the value check, so their value is
// not judged here.
std::uint8_t TestCaseVariableHandler(CFunctionCaller& context, const std::string& line,
                                     const CVariableEntry& entry) {
    namespace gh = general_handlers;
    if (!gh::Begin(context, gh::WithNewStm0eWord(line))) {
        return context.m_pUpdateStructData == nullptr || !context.m_pUpdateStructData->IsLive()
                   ? gh::Fail(context, WrongValueForm::A)
                   : 0;
    }
    const std::int32_t slot = entry.GetSlot();
    if (gh::IsInterfaceSlot(slot)) {
        return 1;
    }
    // The character at index 10 of the line names the test. A line too short to have one yields a
    // zero character, which is refused below, and is not read past its end.
    const char digit = context.m_strLine.size() > 10 ? context.m_strLine[10] : '\0';
    const std::int32_t code = handler_frame::ValueCode(entry, context.m_strValue);
    if (!gh::IsGeneratorSlot(slot) || code == -1 || (digit != '1' && digit != '2')) {
        return gh::Fail(context, WrongValueForm::A);
    }
    auto& record = gh::ReadTestCase(context);
    gh::ResetTest(gh::BytesOf(record), digit - '1', static_cast<std::uint32_t>(code));
    gh::Data(context)->SetTestCaseConfig(record);
    // The order matters: the record is sent, the target gets its 100 ms, and only then is the
    // working copy filled again, so that it holds what the data layer reports and not merely what
    // was sent. The sleep holds up the calling thread.
    platform::SleepMs(gh::kTestCaseSettleMs);
    gh::ReadTestCase(context);
    return handler_frame::Echo(context, gh::EchoForm::NameValue);
}

// Sets a test's name. A 2 at index 10 of the variable's name selects the second test; any other
// character, or a name too short to have one, selects the first.
std::uint8_t TestNameVariableHandler(CFunctionCaller& context, const std::string& line,
                                     const CVariableEntry&) {
    namespace gh = general_handlers;
    if (!gh::Begin(context, line)) {
        return context.m_pUpdateStructData == nullptr || !context.m_pUpdateStructData->IsLive()
                   ? gh::Fail(context, WrongValueForm::B)
                   : 0;
    }
    auto& record = gh::ReadTestCase(context);
    const int test = context.m_strName.size() > 10 && context.m_strName[10] == '2' ? 1 : 0;
    // A value of 20 characters fits and one of 21 is refused, because the last byte has to stay
    // zero to close the name.
    if (context.m_strValue.size() > gh::kNameWidth - 1) {
        return gh::Fail(context, WrongValueForm::B);
    }
    BYTE* name = gh::BytesOf(record) + gh::kNameAt[test];
    // Clearing the full width first removes the tail of a longer old name. An empty value
    // therefore erases the name.
    std::memset(name, 0, gh::kNameWidth);
    std::memcpy(name, context.m_strValue.data(), context.m_strValue.size());
    gh::Data(context)->SetTestCaseConfig(record);
    return handler_frame::Echo(context, gh::EchoForm::FixedText, "TestName1=");
}

// Reads a test's elapsed time into the script variable that the value names; no record is sent. If
// that variable does not exist, nothing is stored and the line is still echoed.
std::uint8_t TestTimerVariableHandler(CFunctionCaller& context, const std::string& line,
                                      const CVariableEntry& entry) {
    namespace gh = general_handlers;
    if (!gh::Begin(context, line)) {
        return context.m_pUpdateStructData == nullptr || !context.m_pUpdateStructData->IsLive()
                   ? gh::Fail(context, WrongValueForm::A)
                   : 0;
    }
    auto& record = gh::ReadTestCase(context);
    const std::int32_t slot = entry.GetSlot();
    int test = 0;
    if (slot == 592 || slot == 5677) {
        test = 1;
    } else if (slot != 591 && slot != 5676) {
        return gh::Fail(context, WrongValueForm::A);
    }
    const auto elapsed =
        gh::Get<std::uint64_t>(gh::BytesOf(record), gh::kTestAt[test] + gh::kElapsedAt);
    // Whole seconds, rounded down: 90500 ms gives 90. A negative result is not stored.
    const auto seconds = static_cast<std::int32_t>(elapsed / 1000);
    auto* variables = context.m_pStringToStringDictionary;
    std::string name;
    if (seconds != -1 && variables != nullptr &&
        variables->FindNameInText("[" + context.m_strValue + "]", name) && seconds >= 0) {
        CMacroValue value;
        variables->Get(name, value);
        // The value fetched is a local object, so the new number reaches the script only through
        // Set.
        value.SetInt64(seconds);
        variables->Set(name, value);
    }
    return handler_frame::Echo(context, gh::EchoForm::NameValue);
}

// Slots 5080 and 5082 set one field of logger 0 and logger 1. Slots 5084 and 5085 send nothing and
// are only echoed, but their value must still be a known one.
std::uint8_t LoggerVariableHandler(CFunctionCaller& context, const std::string& line,
                                   const CVariableEntry& entry) {
    namespace gh = general_handlers;
    if (!gh::Begin(context, line)) {
        return context.m_pUpdateStructData == nullptr || !context.m_pUpdateStructData->IsLive()
                   ? gh::Fail(context, WrongValueForm::A)
                   : 0;
    }
    const std::int32_t code = handler_frame::ValueCode(entry, context.m_strValue);
    const std::int32_t slot = entry.GetSlot();
    if (code == -1) {
        return gh::Fail(context, WrongValueForm::A);
    }
    if (slot == 5080 || slot == 5082) {
        const DWORD logger = slot == 5080 ? 0 : 1;
        auto& record = context.WorkingCopy<LOGGER_CONFIG>();
        // The logger number goes into the record as well as into the call. The code is put in only
        // after the read, which would otherwise overwrite it.
        gh::Put<std::uint32_t>(gh::BytesOf(record), 4, logger);
        gh::Data(context)->GetLoggerConfig(logger, record, 0);
        gh::Put<std::uint32_t>(gh::BytesOf(record), 12, static_cast<std::uint32_t>(code));
        gh::Data(context)->SetLoggerConfig(logger, record);
    } else if (slot != 5084 && slot != 5085) {
        return gh::Fail(context, WrongValueForm::A);
    }
    return handler_frame::Echo(context, gh::EchoForm::NameValue);
}

namespace general_handlers {

// The BITS connector field each slot sets and its changed-field bit (a u32 at byte 9).
struct BitsField {
    // Slot 20, for example, sets byte 7 and reports change 4. Each row has a bit of its own. The
    // change mask fills bytes 9 to 12, so the fields lie on both sides of it, with slot 19's byte
    // 13 just behind.
    std::int32_t slot;
    std::size_t offset;
    std::uint32_t change;
};
constexpr BitsField kBitsFields[] = {
    {19, 13, 32}, {20, 7, 4}, {21, 6, 8}, {22, 5, 2}, {23, 4, 1}, {24, 8, 16},
};
constexpr std::size_t kBitsChangeAt = 9;

} // namespace general_handlers

// Sets one field of the BITS connector, or restores the defaults for slot 16. Slot 16 needs a
// known value too, since the code is checked first, and it answers 1 without an echo.
std::uint8_t InternalTimingVariableHandler(CFunctionCaller& context, const std::string& line,
                                           const CVariableEntry& entry) {
    namespace gh = general_handlers;
    if (!gh::Begin(context, line)) {
        return context.m_pUpdateStructData == nullptr || !context.m_pUpdateStructData->IsLive()
                   ? gh::Fail(context, WrongValueForm::A)
                   : 0;
    }
    const std::int32_t code = handler_frame::ValueCode(entry, context.m_strValue);
    if (code == -1) {
        return gh::Fail(context, WrongValueForm::A);
    }
    CUpdateDataStruct* data = gh::Data(context);
    auto& record = context.WorkingCopy<BITS_CONNECTOR_CONFIG>();
    data->GetBitsConnectorConfig(record, 0);
    const std::int32_t slot = entry.GetSlot();
    if (slot == 16) {
        data->RestoreDefaultBitsConnectorConfig();
        return 1;
    }
    const auto field = std::find_if(std::begin(gh::kBitsFields), std::end(gh::kBitsFields),
                                    [slot](const gh::BitsField& f) { return f.slot == slot; });
    if (field == std::end(gh::kBitsFields)) {
        return gh::Fail(context, WrongValueForm::A);
    }
    BYTE* bytes = gh::BytesOf(record);
    bytes[field->offset] = static_cast<BYTE>(code);
    // Replaces the whole mask, so that only this line's field is flagged, whatever the record held
    // when it was read.
    gh::Put<std::uint32_t>(bytes, gh::kBitsChangeAt, field->change);
    data->SetBitsConnectorConfig(record);
    return handler_frame::Echo(context, gh::EchoForm::NameValue);
}

// Does not go through Begin as the other handlers do: the result of SplitLine is not looked at,
// and the data layer check is asked to show its message in the Always form. Both accepted slots
// send the same record and differ in its command, 8 for slot 5117 and 16 for slot 5118.
std::uint8_t OptionVariableHandler(CFunctionCaller& context, const std::string& line,
                                   const CVariableEntry& entry) {
    namespace gh = general_handlers;
    context.m_strLine = line;
    if (!handler_frame::CheckDataLayer(context, handler_frame::DataLayerMessage::Always) ||
        gh::Data(context) == nullptr) {
        return 0;
    }
    context.SplitLine();
    CUpdateDataStruct* data = gh::Data(context);
    auto& record = context.WorkingCopy<USER_PROFILE_INFO>();
    data->GetUserProfileInfo(record, 1);
    const std::int32_t slot = entry.GetSlot();
    const std::int32_t code = handler_frame::ValueCode(entry, context.m_strValue);
    // The code goes as it is: a name outside the list is index -1, and the unit answers for it.
    if (slot != 5117 && slot != 5118) {
        return gh::Fail(context, WrongValueForm::E);
    }
    BYTE* bytes = gh::BytesOf(record);
    constexpr std::size_t kCommandAt = 6;
    constexpr std::size_t kIndexAt = 19;
    constexpr std::size_t kTimeAt = 23;
    gh::Put<std::int32_t>(bytes, kIndexAt, code);
    if (slot == 5117) {
        gh::Put<std::uint32_t>(bytes, kCommandAt, 8);
        data->SetUserProfileInfo(record);
        // Comes after the send, so that records held from before the command are not relied on
        // afterwards.
        data->InvalidateAllRecords();
    } else {
        // The environment's clock is used when there is an environment, the system clock
        // otherwise. The time goes out as whole seconds since the epoch, in a signed 64-bit field
        // at bytes 23 to 30.
        const auto now = context.m_pEnvironment != nullptr ? context.m_pEnvironment->wallClock()
                                                           : std::chrono::system_clock::now();
        const std::int64_t seconds =
            std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
        gh::Put<std::int64_t>(bytes, kTimeAt, seconds);
        gh::Put<std::uint32_t>(bytes, kCommandAt, 16);
        data->SetUserProfileInfo(record);
    }
    // Must follow the send. It takes the command out of the working copy, so that the copy does
    // not keep a command that was already given.
    gh::Put<std::uint32_t>(bytes, kCommandAt, 0);
    return handler_frame::Echo(context, gh::EchoForm::NameEqualBlankValue);
}

namespace general_handlers {

// Ties a slot to the byte it sets and to its bit in the change mask: slot 5408 sets byte 23 and
// reports change 4. The mask fills bytes 14 to 17 and the analyzer number bytes 18 to 21, so the
// fields begin at byte 22.
struct RoundTripField {
    std::int32_t slot;
    std::size_t offset;
    std::uint32_t change;
};
constexpr RoundTripField kRoundTripFields[] = {
    {5406, 22, 2}, {5407, 28, 8}, {5408, 23, 4}, {5409, 29, 16}};
constexpr std::size_t kRoundTripChangeAt = 14;
constexpr std::size_t kRoundTripAnalyzerAt = 18;

} // namespace general_handlers

// Sets one round-trip delay field for the analyzer that the line names. Success answers 1
// directly, with no echo. An unknown value, connection or slot is refused with form C before
// anything is set.
std::uint8_t RoundTripDelayVariableHandler(CFunctionCaller& context, const std::string& line,
                                           const CVariableEntry& entry) {
    namespace gh = general_handlers;
    if (!gh::Begin(context, line)) {
        return context.m_pUpdateStructData == nullptr || !context.m_pUpdateStructData->IsLive()
                   ? gh::Fail(context, WrongValueForm::C)
                   : 0;
    }
    const std::int32_t code = handler_frame::ValueCode(entry, context.m_strValue);
    if (code == -1) {
        return gh::Fail(context, WrongValueForm::C);
    }
    DWORD analyzer = 0;
    // The whole line is searched and not just the name. As connection1 is looked for first, it
    // wins if both occur; a line with neither is refused, so there is no default analyzer.
    if (context.m_strLine.find("connection1") != std::string::npos) {
        analyzer = 0;
    } else if (context.m_strLine.find("connection2") != std::string::npos) {
        analyzer = 1;
    } else {
        return gh::Fail(context, WrongValueForm::C);
    }
    auto& record = context.WorkingCopy<ROUND_TRIP_DELAY_CONFIG>();
    BYTE* bytes = gh::BytesOf(record);
    // The number is in the record before the read, so that the read is made with the chosen
    // analyzer in place. It is written again before the set, because the read fills this same
    // record.
    gh::Put<std::uint32_t>(bytes, gh::kRoundTripAnalyzerAt, analyzer);
    gh::Data(context)->GetRoundTripDelayConfig(record, 1);
    const std::int32_t slot = entry.GetSlot();
    const auto field =
        std::find_if(std::begin(gh::kRoundTripFields), std::end(gh::kRoundTripFields),
                     [slot](const gh::RoundTripField& f) { return f.slot == slot; });
    if (field == std::end(gh::kRoundTripFields)) {
        return gh::Fail(context, WrongValueForm::C);
    }
    bytes[field->offset] = static_cast<BYTE>(code);
    gh::Put<std::uint32_t>(bytes, gh::kRoundTripChangeAt, field->change);
    gh::Put<std::uint32_t>(bytes, gh::kRoundTripAnalyzerAt, analyzer);
    gh::Data(context)->SetRoundTripDelayConfig(record);
    return 1;
}
