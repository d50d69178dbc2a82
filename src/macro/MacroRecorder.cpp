#include "src/macro/MacroRecorder.h"

#include "src/macro/RecordPage.h"
#include "src/variables/core/VariableDictionary.h"

#include <algorithm>
#include <cctype>

namespace macro_recorder {

struct Pair {
    std::int32_t first;
    std::int32_t second;
};

// Setup pages and their Cancel buttons: a click drops the held lines.
constexpr Pair kCancelTable[] = {
    {109, 1330}, {265, 4242}, {118, 1330},   {298, 1330},   {293, 1330},   {404, 1330},
    {304, 1330}, {406, 1330}, {110, 1330},   {97013, 1330}, {328, 1330},   {327, 1330},
    {121, 1330}, {112, 1330}, {243, 1330},   {246, 1330},   {340, 1330},   {114, 1330},
    {244, 1330}, {245, 1330}, {352, 1330},   {122, 1330},   {333, 1330},   {334, 1330},
    {331, 1330}, {329, 1330}, {332, 1330},   {330, 1330},   {353, 1330},   {354, 1330},
    {326, 1330}, {409, 1330}, {99995, 1330}, {99996, 1330}, {99997, 1330}, {396, 1330},
    {123, 4242}, {128, 4242}, {297, 4242},   {294, 4242},   {-1, -1}};

// Setup pages and their Finish, Ok or Close buttons: the test case is compared at the next click.
constexpr Pair kApplyTable[] = {
    {109, 1322}, {265, 1981}, {118, 1322},   {298, 2561},   {293, 2444},   {404, 4615},
    {304, 2695}, {406, 4666}, {110, 1322},   {97013, 1322}, {328, 4625},   {327, 4625},
    {121, 1322}, {112, 1322}, {243, 1322},   {246, 1322},   {340, 1322},   {114, 1322},
    {244, 1322}, {245, 1322}, {352, 1322},   {122, 1322},   {333, 3134},   {334, 3147},
    {331, 3105}, {329, 3079}, {332, 3117},   {330, 3094},   {353, 3134},   {354, 3147},
    {326, 3038}, {409, 1322}, {99995, 3038}, {99996, 3038}, {99997, 3038}, {396, 1322},
    {123, 1981}, {128, 1981}, {297, 1981},   {294, 1981},   {-1, -1}};

// The DS1, DS3, 140M/STM-1e and OC-3 interface buttons of the connection page.
constexpr Pair kCollectTable[] = {{136, 1056}, {136, 1059}, {136, 1859}, {136, 1064}, {-1, -1}};

// Each interface button and the test label beside it.
constexpr Pair kPartnerTable[] = {{1056, 1109}, {1059, 1113}, {1859, 1116}, {1064, 1119}, {-1, -1}};

void Fill(std::multimap<std::int32_t, std::int32_t>& map, const Pair* table) {
    for (const Pair* p = table; !(p->first == -1 && p->second == -1); ++p) {
        map.emplace(p->first, p->second);
    }
}

bool Holds(const std::multimap<std::int32_t, std::int32_t>& map, std::int32_t key,
           std::int32_t value) {
    const auto [from, to] = map.equal_range(key);
    return std::any_of(from, to, [value](const auto& entry) { return entry.second == value; });
}

std::string ConnectionWord(int testIndex) {
    return testIndex == 1 ? "connection2" : "connection1";
}

} // namespace macro_recorder

CMacroRecorder::CMacroRecorder(CMacroFile& owner) : m_owner(owner) {
    macro_recorder::Fill(m_cancel, macro_recorder::kCancelTable);
    macro_recorder::Fill(m_apply, macro_recorder::kApplyTable);
    macro_recorder::Fill(m_collect, macro_recorder::kCollectTable);
    macro_recorder::Fill(m_partner, macro_recorder::kPartnerTable);
}

void CMacroRecorder::CompleteTestCase() {
    if (!m_testCasePending) {
        return;
    }
    m_testCasePending = false;
    m_new = ReadRecordedTestCase(m_owner.RecordData());
    const std::int32_t frequencyTest = ReadFrequencyOffsetTest(m_owner.RecordData());
    std::int32_t type = 0;
    int index = 0;
    for (int i = 0; i < 2; ++i) {
        if (m_old.types[static_cast<std::size_t>(i)] != m_new.types[static_cast<std::size_t>(i)]) {
            type = m_new.types[static_cast<std::size_t>(i)];
            index = i;
        }
    }
    std::string lines;
    if (m_owner.Dictionary().BuildLinkedVariableLines(lines, type, index)) {
        const std::size_t firstOn = lines.find("=on");
        if (frequencyTest == index && firstOn != std::string::npos) {
            const std::size_t second = lines.find('.', lines.find('.') + 1);
            const std::size_t third =
                second == std::string::npos ? std::string::npos : lines.find('.', second + 1);
            std::string name = "zuduvevarov.telecom.signal.frequencyoffset.enabledisable";
            ReplaceAll(name, "zuduvevarov", macro_recorder::ConnectionWord(index));
            if (third != std::string::npos) {
                ReplaceAll(name, ".signal.", lines.substr(second, third - second + 1));
            }
            lines.insert(firstOn, "=on\n" + name);
        }
        m_testCaseLines.emplace_back(lines, type);
    }
    // The held lines' pages are looked up in the test case the setup has just made.
    m_owner.SetLookupTestCase(m_new);
    Flush(index);
}

bool CMacroRecorder::RecordControl(IRecordPage* page, std::int32_t controlId) {
    CompleteTestCase();
    if (page == nullptr || page->ContextHelpId() == 0) {
        return false;
    }
    const std::int32_t h = page->ContextHelpId();
    if (macro_recorder::Holds(m_cancel, h, controlId)) {
        ClearHeldLines();
        return true;
    }
    if (macro_recorder::Holds(m_apply, h, controlId)) {
        m_testCasePending = true;
        m_old = ReadRecordedTestCase(m_owner.RecordData());
        return true;
    }
    if (macro_recorder::Holds(m_collect, h, controlId)) {
        const auto partner = m_partner.find(controlId);
        if (partner == m_partner.end()) {
            return false;
        }
        const std::string label = page->ControlText(partner->second).value_or("");
        const std::string caption = page->ControlText(controlId).value_or("");
        if (label.empty() && !(controlId == 1859 && caption.find("DS3 Ref") != std::string::npos)) {
            ClearHeldLines();
            m_collecting = true;
        }
        return true;
    }
    return false;
}

bool CMacroRecorder::WriteRecordedLine(const std::string& line, std::int32_t pageHelpId) {
    if (m_collecting) {
        m_heldLines.emplace_back(line, pageHelpId);
    } else {
        m_owner.WriteLine(line);
    }
    return true;
}

void CMacroRecorder::Flush(int testIndex) {
    bool wroteTestCase = false;
    for (const auto& [lines, type] : m_testCaseLines) {
        m_owner.WriteLine(lines);
        wroteTestCase = true;
    }
    for (auto [line, page] : m_heldLines) {
        if (wroteTestCase && m_owner.FindTestOfPage(page) != -1) {
            ReplaceAll(line, "zuduvevarov", macro_recorder::ConnectionWord(testIndex));
            m_owner.WriteLine(line);
        }
    }
    ClearHeldLines();
}

void CMacroRecorder::ClearHeldLines() {
    m_heldLines.clear();
    m_testCaseLines.clear();
    m_collecting = false;
}
