// The recording side of the script file: the line of a recorded control, its corrections and the
// record file itself.

#include "src/macro/MacroFile.h"
#include "src/macro/MacroRecorder.h"
#include "src/macro/RecordPage.h"
#include "src/script_values/MessageSink.h"
#include "src/variables/core/ScriptDataLayer.h"

#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/SignalFunctionRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sys/stat.h>

namespace macro_file_record {

std::string Lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string WithoutBlanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

std::string WithoutChar(std::string text, char what) {
    text.erase(std::remove(text.begin(), text.end(), what), text.end());
    return text;
}

bool Contains(std::string_view text, std::string_view what) {
    return text.find(what) != std::string_view::npos;
}

bool InRanges(std::int32_t value, std::initializer_list<std::pair<std::int32_t, std::int32_t>> r) {
    return std::any_of(r.begin(), r.end(),
                       [value](const auto& p) { return value >= p.first && value <= p.second; });
}

bool OneOf(std::int32_t value, std::initializer_list<std::int32_t> list) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// "=on" and "=off" both become "=" followed by `text`.
void ReplaceOnOff(std::string& line, const std::string& text) {
    ReplaceAll(line, "=on", "=" + text);
    ReplaceAll(line, "=off", "=" + text);
}

// The value after the first "=" with every "." written ",". A rate or level recorded from an edit
// carries the edit's text as its value, and the handlers read the tenths after a comma.
void CommaDecimals(std::string& line) {
    const std::size_t equal = line.find('=');
    if (equal != std::string::npos) {
        std::replace(line.begin() + static_cast<std::ptrdiff_t>(equal) + 1, line.end(), '.', ',');
    }
}

// The value after the first "=", rounded as a percentage of 194, kept to its low byte.
void ScaleToPercent(std::string& line) {
    const std::size_t equal = line.find('=');
    if (equal == std::string::npos) {
        return;
    }
    const long value = std::strtol(line.c_str() + equal + 1, nullptr, 10);
    const auto scaled =
        static_cast<long>(std::floor(static_cast<double>(value) * 0.005154639 * 100.0 + 0.5));
    line = line.substr(0, equal + 1) + std::to_string(scaled & 0xFF);
}

// Rows of the path corrections: slots, the control whose text names the mapping, and its words.
struct MappingRow {
    std::int32_t first;
    std::int32_t last;
    std::int32_t control;
    std::initializer_list<const char*> words;
};

const MappingRow kMappingRows[] = {
    {6585, 6588, 3072, {"au41c"}},
    {7495, 7497, 3086, {"au41c", "au44c"}},
    {8468, 8470, 3138, {"au41c", "au44c", "au416c"}},
    {9534, 9536, 3138, {"au41c", "au44c", "au416c", "au464c"}},
    {7457, 7460, 3072, {"au41c"}},
};

// The PRM bit buttons in the order their names go into the frame line.
constexpr std::int32_t kPrmOrder[] = {3172, 3177, 3173, 3178, 3179, 3174, 3180,
                                      3175, 3181, 3182, 3183, 3170, 3184, 3171};

} // namespace macro_file_record

CMacroFile::CMacroFile(const CVariableDictionary& dictionary, IMessageSink* messages)
    : m_dictionary(dictionary), m_messages(messages) {}

CMacroFile::CMacroFile(const CVariableDictionary& dictionary, IMessageSink* messages,
                       IScriptDataLayer* recordData)
    : m_dictionary(dictionary), m_messages(messages), m_recordData(recordData),
      m_recorder(std::make_unique<CMacroRecorder>(*this)) {}

CMacroFile::~CMacroFile() {
    CloseRecording();
}

bool CMacroFile::OpenForRecording() {
    CloseRecording();
    if (m_path.empty()) {
        return false;
    }
    struct stat existing {};
    const int mode = ::stat(m_path.c_str(), &existing) == 0 ? -1 : 0600;
    m_recordWriter = std::make_unique<platform::SafeFileWriter>(m_path, mode);
    if (m_recordWriter->Failed()) {
        m_recordWriter.reset();
        return false;
    }
    return true;
}

platform::FileWriteResult CMacroFile::CloseRecording() {
    if (m_recordWriter == nullptr) {
        return platform::FileWriteResult{true, 0, {}};
    }
    const platform::FileWriteResult result = m_recordWriter->Commit();
    m_recordWriter.reset();
    return result;
}

bool CMacroFile::WriteLine(const std::string& text) {
    m_line = text;
    return WriteLine();
}

bool CMacroFile::WriteLine() {
    if (m_recordWriter == nullptr || m_line.empty()) {
        return false;
    }
    std::string out;
    for (char c : m_line) {
        if (c == '\r') {
            continue;
        }
        if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    out += "\r\n";
    return m_recordWriter->Write(out);
}

bool CMacroFile::HasRecordData(const IScriptDataLayer* dataLayer) const {
    if (dataLayer == nullptr && m_messages != nullptr) {
        m_messages->Show("Pointer to UpdateStruct is NULL or Invalid", "");
    }
    return dataLayer != nullptr;
}

void CMacroFile::FormatBitsValue(std::int32_t value, std::string& text) {
    text = "=";
    const unsigned byte = static_cast<unsigned>(value) & 0xFFu;
    if (byte == 0) {
        text += "0";
        return;
    }
    std::string digits;
    for (unsigned v = byte; v != 0; v >>= 1) {
        digits.insert(digits.begin(), (v & 1u) != 0 ? '1' : '0');
    }
    text += digits;
}

int CMacroFile::FindTestOfPage(std::int32_t pageHelpId) const {
    const auto& pages = m_dictionary.TestCasePages();
    for (int index = 0; index < 2; ++index) {
        const auto [from, to] = pages.equal_range(m_lookup.types[static_cast<std::size_t>(index)]);
        for (auto it = from; it != to; ++it) {
            if (it->second == pageHelpId) {
                return index + 1;
            }
        }
    }
    return -1;
}

bool CMacroFile::GetFdlPrmControls(IRecordPage* parent) {
    if (parent == nullptr) {
        return false;
    }
    bool all = true;
    for (std::size_t i = 0; i < std::size(macro_file_record::kPrmOrder); ++i) {
        const std::int32_t id = macro_file_record::kPrmOrder[i];
        const auto state = parent->ButtonState(id);
        const auto caption = parent->ControlText(id);
        if (state.has_value() && caption.has_value()) {
            m_prmButtons[i] = std::make_pair(*state, *caption);
        } else {
            m_prmButtons[i].reset();
            all = false;
        }
    }
    return all;
}

bool CMacroFile::BuildFdlPrmFrameLine() {
    std::string bits;
    for (const auto& button : m_prmButtons) {
        if (!button.has_value()) {
            return false;
        }
        if (button->first) {
            bits += button->second.substr(0, 2) + ",";
        }
    }
    m_fdlPrmLine = "fdl.prmframe.add=" + (bits.empty() ? std::string("0") : bits);
    std::replace(m_fdlPrmLine.begin(), m_fdlPrmLine.end(), ':', ' ');
    return true;
}

bool CMacroFile::RecordLine(IRecordPage* parent, const std::string& value, std::int32_t slot,
                            std::int32_t controlId, IScriptDataLayer* dataLayer) {
    namespace mfr = macro_file_record;
    if (parent == nullptr || !parent->IsWindow()) {
        return false;
    }
    if (mfr::OneOf(controlId, {1765, 1767, 1768, 1769, 1770})) {
        const auto mode = parent->ControlText(1781);
        if (!mode.has_value()) {
            return false;
        }
        if (mfr::Contains(mfr::WithoutBlanks(mfr::Lower(*mode)), "linear")) {
            slot += 5;
        }
    }
    const CVariableEntry* entry = m_dictionary.GetEntry(slot);
    const std::string name = entry != nullptr ? entry->GetSecondName() : std::string();
    if (name.empty()) {
        return true;
    }
    if (mfr::Contains(name, "=")) {
        m_line = name;
    } else if (mfr::Contains(value, "=")) {
        m_line = name + value;
    } else {
        m_line = name + "=" + value;
    }
    if (FixRecordedLine(parent, slot, controlId, dataLayer) &&
        FixRecordedPathLine(parent, slot, controlId, dataLayer) && HasValue()) {
        return m_recorder->WriteRecordedLine(m_line, m_pageHelpId);
    }
    return true;
}

bool CMacroFile::FixRecordedLine(IRecordPage* parent, std::int32_t slot, std::int32_t controlId,
                                 IScriptDataLayer* dataLayer) {
    namespace mfr = macro_file_record;
    if (!HasRecordData(dataLayer)) {
        return false;
    }
    if (parent == nullptr) {
        return false;
    }
    // A sibling's text; none when the control is missing or its text is empty.
    const auto text = [parent](std::int32_t id) -> std::optional<std::string> {
        auto t = parent->ControlText(id);
        if (!t.has_value() || t->empty()) {
            return std::nullopt;
        }
        return t;
    };
    m_lookup = ReadRecordedTestCase(dataLayer);
    std::string& line = m_line;
    line = mfr::Lower(mfr::WithoutBlanks(line));

    if (slot == 463) {
        const auto t = text(4898);
        if (!t) {
            return false;
        }
        ReplaceAll(line, "=on", "=" + *t);
    }
    if (mfr::Contains(line, "logger")) {
        return true;
    }
    if (controlId == 4849) {
        const auto t = text(4849);
        if (!t) {
            return false;
        }
        ReplaceAll(line, "=on", "=" + *t);
    }
    if ((slot == 5117 && controlId == 4333) || (slot == 5118 && controlId == 4334)) {
        const auto t = text(controlId);
        if (!t) {
            return false;
        }
        mfr::ReplaceOnOff(line, mfr::WithoutBlanks(mfr::Lower(*t)));
    }
    if (slot == 4515 || slot == 4516) {
        const auto t0 = text(4362);
        if (!t0) {
            return false;
        }
        std::string t = mfr::Lower(*t0);
        if (mfr::Contains(t, "mask")) {
            ReplaceAll(line, "value", "mask");
            ReplaceAll(t, "mask", "");
        }
        mfr::ReplaceOnOff(line, t);
        parent->SetControlText(4362, "");
    }
    if (slot == 4548 || slot == 4549) {
        const auto t = text(controlId);
        if (!t) {
            return false;
        }
        mfr::ReplaceOnOff(line, mfr::Lower(*t));
    }
    if (mfr::OneOf(slot, {62, 440, 797, 4608, 4610, 5612, 5794, 6010, 6079, 6136})) {
        const auto t0 = text(controlId);
        if (!t0) {
            return false;
        }
        std::string t = *t0;
        std::replace(t.begin(), t.end(), '.', ',');
        mfr::ReplaceOnOff(line, t);
        mfr::CommaDecimals(line);
    }
    if (mfr::OneOf(slot, {4521, 4522, 4530, 4538})) {
        const auto t0 = text(4362);
        if (!t0) {
            return false;
        }
        std::string t = *t0;
        if (slot != 4521) {
            // The line word follows the last "*"; a text without one is the line word alone
            // (the sequencer's delete echo names only the line).
            const std::size_t star = t.rfind('*');
            const std::size_t word = star == std::string::npos ? 0 : star + 1;
            ReplaceAll(line, "line1", t.substr(word));
            t = t.substr(0, word == 0 ? 0 : star);
        }
        if (slot != 4538) {
            mfr::ReplaceOnOff(line, t);
        }
        parent->SetControlText(4362, "");
    }
    if (mfr::OneOf(controlId, {4231, 4232, 4233, 4250, 4911})) {
        const auto t0 = text(controlId);
        if (!t0) {
            return false;
        }
        std::string t = mfr::Lower(*t0);
        std::replace(t.begin(), t.end(), '.', ',');
        mfr::ReplaceOnOff(line, t);
        mfr::CommaDecimals(line);
    }
    if ((slot == 845 || slot == 846) && mfr::Contains(line, "=off")) {
        return false;
    }
    if (slot == 813) {
        const auto t0 = text(2392);
        if (!t0) {
            return false;
        }
        const std::string t = mfr::Lower(*t0);
        if (mfr::Contains(t, "ds1")) {
            ReplaceAll(line, "dsxchannelx", "ds1channelx");
            const std::string channel = parent->ControlText(2394).value_or("");
            if (!channel.empty()) {
                ReplaceAll(line, "ds1channelx", "ds1channel" + mfr::Lower(channel));
            }
        } else {
            ReplaceAll(line, "dsxchannelx", "ds3channel");
        }
        mfr::ReplaceOnOff(line, mfr::Contains(t, "deactivate") ? "deactivate" : "activate");
    }
    if (mfr::OneOf(slot, {2619, 2624, 3027})) {
        ReplaceAll(line, "e3", "34m");
        ReplaceAll(line, "e2", "8m");
    }
    ReplaceAll(line, "interface=off", "interface=on");
    if (mfr::InRanges(slot, {{912, 914},
                             {1864, 1869},
                             {1889, 1894},
                             {2544, 2551},
                             {2624, 2631},
                             {2652, 2655},
                             {3386, 3389},
                             {3391, 3394},
                             {3396, 3399},
                             {3401, 3404},
                             {3406, 3409}}) ||
        mfr::OneOf(controlId, {1087, 1788, 1792})) {
        const auto t0 = text(1071);
        if (!t0) {
            return false;
        }
        ReplaceAll(line, "sts1", mfr::Lower(mfr::WithoutBlanks(mfr::WithoutChar(*t0, '-'))));
    }
    if (slot == 387) {
        mfr::ScaleToPercent(line);
    }
    if (slot >= 254 && slot <= 277 && parent->ContextHelpId() == 288) {
        const auto data = parent->ComboItemData(controlId);
        std::string bits;
        FormatBitsValue(data.value_or(0), bits);
        const std::size_t equal = line.find('=');
        line = (equal == std::string::npos ? line : line.substr(0, equal)) + bits;
    }
    if (controlId == 3186 || controlId == 3176) {
        if (controlId == 3186) {
            if (mfr::Contains(line, "off")) {
                ReplaceAll(line, "off", "stopsend  ");
                return true;
            }
            ReplaceAll(line, "on", "startsend ");
        } else {
            ReplaceAll(line, "off", "singlesend");
            ReplaceAll(line, "on", "singlesend");
        }
        if (!GetFdlPrmControls(parent) || !BuildFdlPrmFrameLine()) {
            return false;
        }
        line = m_fdlPrmLine + "\n" + line;
    }
    if (mfr::InRanges(slot, {{16, 24}, {5410, 5418}})) {
        return true;
    }
    if (mfr::OneOf(controlId, {1765, 1767, 1768, 1769, 1770}) &&
        (parent->ContextHelpId() == 274 || parent->ContextHelpId() == 99994)) {
        const auto t0 = text(1781);
        if (!t0) {
            return false;
        }
        ReplaceAll(line, "switchingmode",
                   mfr::Contains(mfr::Lower(mfr::WithoutBlanks(*t0)), "ring") ? "ring" : "linear");
    }
    ReplaceAll(line, "vt1.5", "vt15");
    ReplaceAll(line, "o.181", "o,181");
    if (controlId == 1680 || controlId == 1685) {
        m_recordedTest = controlId == 1680 ? 1 : 2;
        ReplaceAll(line, "=off", "=stop");
        ReplaceAll(line, "=on", "=start");
        line += std::to_string(m_recordedTest);
    } else if (controlId == 1096) {
        m_recordedTest = 1;
    } else if (controlId == 1102) {
        m_recordedTest = 2;
    } else {
        m_recordedTest = FindTestOfPage(m_pageHelpId);
        if (mfr::Contains(line, ".startstop")) {
            line = "connection" + std::to_string(m_recordedTest) +
                   (mfr::Contains(line, "=on") ? ".telecom.startstop=start"
                                               : ".telecom.startstop=stop") +
                   std::to_string(m_recordedTest);
        }
    }
    if (slot == 5405) {
        const std::string t =
            mfr::Lower(mfr::WithoutBlanks(parent->ControlText(1769).value_or("")));
        if (!t.empty()) {
            if (!mfr::Contains(t, "back")) {
                m_recordedTest = std::atoi(t.c_str()) + 1;
            } else {
                m_recordedTest = m_lookup.types[0] != 0 && m_lookup.types[1] == 0 ? 2 : 1;
            }
        }
    }
    if (m_recordedTest == 1 || m_recordedTest == 2) {
        ReplaceAll(line, "zuduvevarov", "connection" + std::to_string(m_recordedTest));
    }
    return true;
}

bool CMacroFile::FixRecordedPathLine(IRecordPage* parent, std::int32_t slot, std::int32_t controlId,
                                     IScriptDataLayer* dataLayer) {
    namespace mfr = macro_file_record;
    if (!HasRecordData(dataLayer)) {
        return false;
    }
    std::string& line = m_line;
    if (mfr::OneOf(controlId, {2619, 2624, 3027})) {
        ReplaceAll(line, "34m", "e3");
        ReplaceAll(line, "8m", "e2");
    }
    const std::size_t equal = line.find('=');
    if (slot == 10707 && equal != std::string::npos) {
        std::replace(line.begin() + static_cast<std::ptrdiff_t>(equal) + 1, line.end(), '.', ',');
    }
    if (mfr::OneOf(controlId, {3162, 2698}) &&
        (equal == std::string::npos || equal + 1 == line.size())) {
        return false;
    }
    if (slot == 5542) {
        mfr::ScaleToPercent(line);
        return true;
    }
    for (const auto& row : mfr::kMappingRows) {
        if (slot < row.first || slot > row.last) {
            continue;
        }
        const auto t0 = parent != nullptr ? parent->ControlText(row.control) : std::nullopt;
        if (!t0) {
            return false;
        }
        const std::string t = mfr::Lower(mfr::WithoutBlanks(mfr::WithoutChar(*t0, '-')));
        if (t.empty()) {
            return false;
        }
        std::string word = "au4";
        for (const char* candidate : row.words) {
            if (mfr::Contains(t, candidate)) {
                word = candidate;
                break;
            }
        }
        ReplaceAll(line, "mode", "mode" + word);
        break;
    }
    return true;
}

RecordedTestCase ReadRecordedTestCase(IScriptDataLayer* dataLayer) {
    RecordedTestCase testCase;
    CUpdateDataStruct* data = dataLayer != nullptr ? dataLayer->UpdateData() : nullptr;
    if (data != nullptr) {
        TEST_CASE_CONFIG record{};
        data->GetTestCaseConfig(record, 0);
        testCase.types[0] = static_cast<std::int32_t>(record.test1Type);
        testCase.types[1] = static_cast<std::int32_t>(record.test2Type);
    }
    return testCase;
}

std::int32_t ReadFrequencyOffsetTest(IScriptDataLayer* dataLayer) {
    CUpdateDataStruct* data = dataLayer != nullptr ? dataLayer->UpdateData() : nullptr;
    if (data == nullptr) {
        return -1;
    }
    FREQ_OFFSET_RESULT record{};
    data->GetFreqOffsetResult(record, 1);
    return static_cast<std::int32_t>(record.mode);
}
