// The overhead capture and sequencer handlers: the trigger of each (rule, byte values and masks,
// byte ID), the capture's start, stop and default, and the sequencer's play, stop, repeat and
// its list of up to 16 lines of overhead byte values.

#include "src/opcodes/records/SonetRecords.h"
#include "src/variables/core/FunctionCaller.h"
#include "src/variables/core/VariableEntry.h"
#include "src/variables/families/FamilyTables.h"
#include "src/variables/families/HandlerSteps.h"

#include <cstdlib>

namespace capture_handlers {

namespace ids = handler_ids;
using handler_frame::FailureMessage;

// Changed-field codes of the overhead engine record.
constexpr std::uint32_t kCaptureRunChanged = 1;
constexpr std::uint32_t kCaptureByteIdChanged = 2;
constexpr std::uint32_t kCaptureTriggerChanged = 4;
constexpr std::uint32_t kCaptureRuleChanged = 8;
constexpr std::uint32_t kSequencerRunChanged = 16;
constexpr std::uint32_t kSequencerByteIdChanged = 32;
constexpr std::uint32_t kSequencerTriggerChanged = 64;
constexpr std::uint32_t kSequencerRuleChanged = 128;
constexpr std::uint32_t kRepeatChanged = 256;
constexpr std::uint32_t kLinesChanged = 1024;

constexpr std::size_t kLines = 16;
constexpr std::size_t kLineBytes = 10;
constexpr WORD kFrames = 10;

// Bytes a value of each overhead byte ID has, by its code.
constexpr std::uint8_t kByteIdWidths[] = {2, 1, 1, 1, 1, 3, 3, 1, 2, 9, 1, 1, 1, 1,
                                          1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 1, 1, 1, 1};

// A byte pair "first-second": each read as a hexadecimal number, its low 8 bits.
struct BytePair {
    BYTE first = 0;
    BYTE second = 0;
};

bool ParseBytePair(const std::string& value, BytePair& pair) {
    const std::size_t dash = value.find('-');
    if (value.empty() || dash == std::string::npos) {
        return false;
    }
    const auto hex = [](const std::string& text) {
        return static_cast<BYTE>(std::strtoul(text.c_str(), nullptr, 16) & 0xFFu);
    };
    pair.first = hex(value.substr(0, dash));
    pair.second = hex(value.substr(dash + 1));
    return true;
}

// The frame both handlers share around their cases: read, the case, the changed-field code,
// send, echo. A case answers false to refuse the line.
template <typename Case>
std::uint8_t RunEngine(CFunctionCaller& context, const std::string& line, Case&& apply) {
    FailureMessage failure(handler_frame::kPrefixStatus);
    CUpdateDataStruct* data = handler_steps::BeginLine(
        context, line, handler_frame::DataLayerMessage::WhileShowing, failure, true);
    if (data == nullptr) {
        return 0;
    }
    auto& record = context.WorkingCopy<SONET_OH_ENGINE_CONFIG_STRUCT>();
    data->GetOHEngineConfig(record, 0);
    bool send = true;
    std::uint32_t change = 0;
    if (!apply(record, *data, change, send)) {
        return failure.Fail(context);
    }
    if (send) {
        record.changeWord = change;
        data->SetOHEngineConfig(record);
    }
    return handler_frame::Echo(context, handler_frame::EchoForm::NameValue);
}

std::uint8_t CaptureHandler(CFunctionCaller& context, const std::string& line,
                            const CVariableEntry& entry) {
    return RunEngine(context, line,
                     [&](SONET_OH_ENGINE_CONFIG_STRUCT& record, CUpdateDataStruct& data,
                         std::uint32_t& change, bool& send) {
                         const std::string& value = context.m_strValue;
                         BytePair pair;
                         switch (entry.GetSlot()) {
                         case 4547:
                         case 4550: {
                             const std::int32_t code = handler_frame::ValueCode(entry, value);
                             if (code == -1) {
                                 return false;
                             }
                             if (entry.GetSlot() == 4547) {
                                 record.captureRule = static_cast<BYTE>(code);
                                 change = kCaptureRuleChanged;
                             } else {
                                 record.captureByteId = static_cast<BYTE>(code);
                                 change = kCaptureByteIdChanged;
                             }
                             return true;
                         }
                         case 4548:
                         case 4549: {
                             if (!ParseBytePair(value, pair)) {
                                 return false;
                             }
                             BYTE* at =
                                 entry.GetSlot() == 4548 ? record.captureValue : record.captureMask;
                             at[0] = pair.first;
                             at[1] = pair.second;
                             change = kCaptureTriggerChanged;
                             return true;
                         }
                         case 4551:
                         case 4552:
                             record.captureRunning = entry.GetSlot() == 4551 ? 1 : 0;
                             change = kCaptureRunChanged;
                             return true;
                         case 4553:
                             data.RemoveOHCapture();
                             send = false;
                             return true;
                         default:
                             return false;
                         }
                     });
}

// The sequencer's line list: Add, Edit, Insert and Delete of line k. Edit writes line k whatever
// the count; Insert past the last line only raises the count and writes line k, Delete at or past
// it only drops the last line. False when the count would pass the 16 lines or the unit's
// greatest number of lines, or fall below 0, or lines must move and the byte kind is unknown.
enum class LineEdit : std::uint8_t { Add, Edit, Insert, Delete };

bool EditLines(SONET_OH_ENGINE_CONFIG_STRUCT& record, LineEdit edit, std::size_t k,
               const BytePair& pair) {
    const std::size_t n = record.entryCount;
    if (n > kLines) {
        return false;
    }
    const std::size_t most = std::min<std::size_t>(kLines, record.entryCapacity);
    const auto write = [&](std::size_t line) {
        record.entryValues[kLineBytes * line] = pair.first;
        record.entryValues[kLineBytes * line + 1] = pair.second;
        record.entryDurations[line] = kFrames;
    };
    const auto width = [&]() -> std::size_t {
        return record.generatorByteId < std::size(kByteIdWidths)
                   ? kByteIdWidths[record.generatorByteId]
                   : 0;
    };
    const auto copyLine = [&](std::size_t from, std::size_t to, std::size_t b) {
        for (std::size_t i = 0; i < b; ++i) {
            record.entryValues[kLineBytes * to + i] = record.entryValues[kLineBytes * from + i];
        }
        record.entryDurations[to] = record.entryDurations[from];
    };
    switch (edit) {
    case LineEdit::Add:
        if (n >= most) {
            return false;
        }
        write(n);
        record.entryCount = static_cast<BYTE>(n + 1);
        return true;
    case LineEdit::Edit:
        if (k >= kLines) {
            return false;
        }
        write(k);
        return true;
    case LineEdit::Insert: {
        const std::size_t b = width();
        if (n >= most || k >= kLines || (k < n && b == 0)) {
            return false;
        }
        for (std::size_t i = n; i-- > k;) {
            copyLine(i, i + 1, b);
        }
        record.entryCount = static_cast<BYTE>(n + 1);
        write(k);
        return true;
    }
    case LineEdit::Delete: {
        const std::size_t b = width();
        if (n == 0 || (k < n && b == 0)) {
            return false;
        }
        for (std::size_t i = k; i + 1 < n; ++i) {
            copyLine(i + 1, i, b);
        }
        record.entryCount = static_cast<BYTE>(n - 1);
        return true;
    }
    }
    return false;
}

std::uint8_t SequencerHandler(CFunctionCaller& context, const std::string& line,
                              const CVariableEntry& entry) {
    return RunEngine(
        context, line,
        [&](SONET_OH_ENGINE_CONFIG_STRUCT& record, CUpdateDataStruct&, std::uint32_t& change,
            bool&) {
            const std::int32_t slot = entry.GetSlot();
            const std::string& value = context.m_strValue;
            const std::int32_t code = handler_frame::ValueCode(entry, value);
            BytePair pair;
            constexpr std::int32_t kEdit = 4522;
            constexpr std::int32_t kInsert = 4530;
            constexpr std::int32_t kDelete = 4538;
            constexpr std::int32_t kItems = 8;
            if (slot >= kDelete && slot < kDelete + kItems) { // the value is not looked at
                change = kLinesChanged;
                return EditLines(record, LineEdit::Delete, static_cast<std::size_t>(slot - kDelete),
                                 pair);
            }
            if (slot >= 4521 && slot < kDelete) {
                if (!ParseBytePair(value, pair)) {
                    return false;
                }
                change = kLinesChanged;
                if (slot == 4521) {
                    return EditLines(record, LineEdit::Add, 0, pair);
                }
                const bool edit = slot < kInsert;
                return EditLines(record, edit ? LineEdit::Edit : LineEdit::Insert,
                                 static_cast<std::size_t>(slot - (edit ? kEdit : kInsert)), pair);
            }
            if (slot == 4515 || slot == 4516) {
                if (!ParseBytePair(value, pair)) {
                    return false;
                }
                BYTE* at = slot == 4515 ? record.generatorValue : record.generatorMask;
                at[0] = pair.first;
                at[1] = pair.second;
                change = kSequencerTriggerChanged;
                return true;
            }
            if (code == -1) {
                return false;
            }
            switch (slot) {
            case 4514:
                record.generatorRule = static_cast<BYTE>(code);
                change = kSequencerRuleChanged;
                return true;
            case 4517: // either value plays
            case 4518:
                record.generatorPlaying = slot == 4517 ? 1 : 0;
                change = kSequencerRunChanged;
                return true;
            case 4519:
                record.repeat = static_cast<BYTE>(code);
                change = kRepeatChanged;
                return true;
            case 4520: // the lines keep their bytes
                record.entryCount = 0;
                change = kLinesChanged;
                return true;
            case 4546:
                record.generatorByteId = static_cast<BYTE>(code);
                change = kSequencerByteIdChanged;
                return true;
            default:
                return false;
            }
        });
}

constexpr HandlerBinding kBindings[] = {
    {ids::kSonetCaptureVariable, &CaptureHandler, "SonetCaptureVariableHandler"},
    {ids::kSonetSequencerVariable, &SequencerHandler, "SonetSequencerVariableHandler"},
};

} // namespace capture_handlers

std::span<const HandlerBinding> CaptureBindings() {
    return capture_handlers::kBindings;
}

void CaptureRows(std::vector<ListedRow>& rows) {
    const std::string engine = " GetOHEngineConfig>SetOHEngineConfig";
    const std::pair<std::int32_t, const char*> capture[] = {
        {4547, "list-code@32/1 change 8"},  {4548, "byte-pair@12/2 change 4"},
        {4549, "byte-pair@22/2 change 4"},  {4550, "list-code@11/1 change 2"},
        {4551, "constant 1@10/1 change 1"}, {4552, "constant 0@10/1 change 1"},
    };
    for (const auto& [slot, text] : capture) {
        rows.push_back({"capture", "SonetCaptureVariableHandler", slot, text + engine});
    }
    rows.push_back({"capture", "SonetCaptureVariableHandler", 4553, "command RemoveOHCapture"});
    const std::pair<std::int32_t, const char*> sequencer[] = {
        {4514, "list-code@55/1 change 128"},       {4515, "byte-pair@35/2 change 64"},
        {4516, "byte-pair@45/2 change 64"},        {4517, "constant 1@33/1 change 16"},
        {4518, "list-code-then 0@33/1 change 16"}, {4519, "list-code@56/1 change 256"},
        {4520, "constant 0@57/1 change 1024"},     {4521, "line-add change 1024"},
    };
    const auto name = "SonetSequencerVariableHandler";
    for (const auto& [slot, text] : sequencer) {
        rows.push_back({"capture", name, slot, text + engine});
    }
    for (int k = 0; k < 8; ++k) {
        rows.push_back({"capture", name, 4522 + k,
                        "line-edit " + std::to_string(k) + " change 1024" + engine});
    }
    for (int k = 0; k < 8; ++k) {
        rows.push_back({"capture", name, 4530 + k,
                        "line-insert " + std::to_string(k) + " change 1024" + engine});
    }
    for (int k = 0; k < 8; ++k) {
        rows.push_back({"capture", name, 4538 + k,
                        "line-delete " + std::to_string(k) + " change 1024" + engine});
    }
    rows.push_back({"capture", name, 4546, "list-code@34/1 change 32" + engine});
}
