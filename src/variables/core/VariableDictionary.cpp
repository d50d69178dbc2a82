/*
 * Builds the variable dictionary once, in an order that matters, and answers lookups from it. The
 * fixed part comes first, then the registration steps, then the sorting of the page map that its
 * binary search relies on, and last the name index, whose keys point into the entries. Building
 * also hands the padded test-type labels to a table outside the object. The linked slots tie
 * interface variables to traffic-generator variables; from them come the two lines that choose a
 * test type and, gathered over the offered types, the macro file and its table.
 */
#include "src/variables/core/VariableDictionary.h"

#include "platform/base/SafeFile.h"
#include "src/text/ScriptKeywordTexts.h"
#include "src/variables/core/InterfaceSelection.h"
#include "src/variables/core/Registration.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

namespace variable_dictionary {

// Fills up with blanks on the right to `width`; a longer text is returned whole, not cut.
std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) {
        text.append(width - text.size(), ' ');
    }
    return text;
}

void WriteLabels() {
    for (const TestTypeLabel& label : TestTypeLabels()) {
        SetTestCaseInterfacePath(static_cast<std::size_t>(label.code),
                                 Padded(label.text, label.width));
    }
}

// Orders page-map pairs and keys by key.
struct KeyOrder {
    // Both argument orders are needed: std::equal_range compares pair with key for the lower bound
    // and key with pair for the upper one.
    bool operator()(const PageEntryMap::value_type& pair, std::int32_t key) const {
        return pair.first < key;
    }
    bool operator()(std::int32_t key, const PageEntryMap::value_type& pair) const {
        return key < pair.first;
    }
};

// Page-map pairs of the whole dictionary, reserved at once.
constexpr std::size_t kPagePairsReserved = 12288;

std::string LowerWithoutBlanks(std::string_view text) {
    return NormaliseVariableName(text);
}

} // namespace variable_dictionary

// A binary search, so it is valid only once Order() has run; pairs added after that would break it
// until the next Order(). A page without pairs gives an empty range.
std::pair<PageEntryMap::const_iterator, PageEntryMap::const_iterator>
PageEntryMap::equal_range(std::int32_t key) const {
    return std::equal_range(m_pairs.begin(), m_pairs.end(), key, variable_dictionary::KeyOrder{});
}

std::size_t PageEntryMap::count(std::int32_t key) const {
    const auto [from, to] = equal_range(key);
    return static_cast<std::size_t>(to - from);
}

void PageEntryMap::Order() {
    // The sort must be stable: a page's pairs have to stay in the order they were added, which a
    // plain std::sort does not promise.
    std::stable_sort(m_pairs.begin(), m_pairs.end(),
                     [](const value_type& a, const value_type& b) { return a.first < b.first; });
}

CVariableDictionary::CVariableDictionary(int language) : CVariableDictionary(language, {}, {}) {}

CVariableDictionary::CVariableDictionary(int language, std::span<const RegistrationStep> steps,
                                         std::span<const HandlerBinding> handlers)
    : m_language(language), m_entries(kSlotCount), m_handlers(kSlotCount, nullptr),
      m_handlerIds(kSlotCount, handler_ids::kNone), m_bindings(handlers.begin(), handlers.end()) {
    // These pointers lead into m_bindings, so that vector must not grow or be reassigned
    // afterwards. An id at or above kCount gets no place here, though HandlerName still finds it
    // by its scan.
    for (const auto& binding : m_bindings) {
        if (binding.id < handler_ids::kCount && m_bindingById[binding.id] == nullptr) {
            m_bindingById[binding.id] = &binding;
        }
    }
    // Without steps only the fixed part's fourteen pairs are filed, too few to be worth the large
    // reservation.
    if (!steps.empty()) {
        m_pageEntries.Reserve(variable_dictionary::kPagePairsReserved);
    }
    BuildFixedPart();
    RegistrationContext context(*this, language);
    for (const auto& step : steps) {
        if (step.call != nullptr) {
            context.BeginStep(step);
            step.call(context);
            context.EndStep();
        } else {
            m_waitingRegistrations.push_back(step);
        }
    }
    // Order and index come after the last step: pairs added later would be unsorted, and a name
    // set later would be missing from the index or leave a key viewing changed text.
    m_pageEntries.Order();
    BuildNameIndex();
}

void CVariableDictionary::BuildFixedPart() {
    variable_dictionary::WriteLabels();
    // Each interface variable links to its traffic-generator variable.
    for (const InterfaceSelection& selection : InterfaceSelections()) {
        m_linkedSlots.emplace(selection.interfaceSlot, selection.generatorSlot);
    }
    // Controls of the main window and of the script page that hold no variable: the recorder
    // finds them and gets slot 0. The ids live only in the pairs.
    constexpr int kMainWindowIds[] = {203, 204, 268, 1000, 1001, 1002, 1003};
    // Slots 6 to 12 take the ids in turn, so slot 6 carries 203, slot 8 carries 268 and slot 12
    // carries 1003. The entries serve only as carriers until the pairs below have copied them.
    for (std::size_t i = 0; i < std::size(kMainWindowIds); ++i) {
        m_entries[6 + i].SetId(kMainWindowIds[i]);
    }
    constexpr int kScriptPageIds[] = {1101, 1099, 1221};
    for (std::size_t i = 0; i < std::size(kScriptPageIds); ++i) {
        m_entries[4619 + i].SetId(kScriptPageIds[i]);
    }
    // The sequence is the order in which a search of this page meets the pairs; slot 8 stands last
    // on purpose of that order, so do not sort the list. Slots 1, 2, 4 and 5 were given no id and
    // file id 0.
    for (int slot : {1, 2, 4, 5, 6, 7, 9, 10, 11, 12, 8}) {
        m_pageEntries.Add(kMainWindowPage,
                          EntryMapPair(kMainWindowPage, m_entries[static_cast<std::size_t>(slot)]));
    }
    for (int slot : {4619, 4620, 4621}) {
        m_pageEntries.Add(kScriptPage,
                          EntryMapPair(kScriptPage, m_entries[static_cast<std::size_t>(slot)]));
    }
    // CodeList counts from 1, so CodeList(4) returns {0, 1, 2, 3}, the element at index 3. Adding
    // or dropping a list in the middle shifts the number of those behind it.
    m_codeLists = {{{1},
                    {0},
                    {-1},
                    {0, 1, 2, 3},
                    {0, 1},
                    {0, 1},
                    {},
                    {},
                    {},
                    {0, 1},
                    {0},
                    {1, 0},
                    {0},
                    {},
                    {}}};
    // Wipes the borrowed ids so that registration starts from blank entries. It has to follow the
    // Add calls: each pair holds its own copy of id and slot field, which this reset does not
    // touch.
    for (auto& entry : m_entries) {
        entry = CVariableEntry();
    }
}

void CVariableDictionary::BuildNameIndex() {
    // Reserving for all slots up front avoids rehashing while the index fills. Empty names stay
    // out, so looking up an empty name gives -1.
    m_nameIndex.reserve(static_cast<std::size_t>(kSlotCount));
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const std::string& name = m_entries[static_cast<std::size_t>(slot)].GetName();
        if (!name.empty()) {
            // The lowest slot of a name wins, as a scan from slot 0 finds it.
            m_nameIndex.emplace(name, slot);
        }
    }
}

const CVariableEntry* CVariableDictionary::GetEntry(int slot) const {
    if (slot < 0 || slot >= kSlotCount) {
        return nullptr;
    }
    return &m_entries[static_cast<std::size_t>(slot)];
}

VariableHandler CVariableDictionary::GetHandler(int slot) const {
    if (slot < 0 || slot >= kSlotCount) {
        return nullptr;
    }
    return m_handlers[static_cast<std::size_t>(slot)];
}

HandlerId CVariableDictionary::GetHandlerId(int slot) const {
    if (slot < 0 || slot >= kSlotCount) {
        return handler_ids::kNone;
    }
    return m_handlerIds[static_cast<std::size_t>(slot)];
}

int CVariableDictionary::FindSlot(std::string_view name) const {
    // Most names come already lower case and without blanks: no copy for them.
    const bool normal = std::none_of(name.begin(), name.end(),
                                     [](char c) { return c == ' ' || (c >= 'A' && c <= 'Z'); });
    // Kept in a named local because the lookup below views its characters. "Foo Bar" becomes
    // "foobar"; a name already in normal form is looked up directly and this stays empty. Only the
    // space counts as a blank, not a tab.
    const std::string normalised =
        normal ? std::string() : variable_dictionary::LowerWithoutBlanks(name);
    const auto it = m_nameIndex.find(normal ? name : std::string_view(normalised));
    return it == m_nameIndex.end() ? -1 : it->second;
}

const std::vector<std::int32_t>& CVariableDictionary::CodeList(int n) const {
    static const std::vector<std::int32_t> kEmpty;
    if (n < 1 || n > kCodeListCount) {
        return kEmpty;
    }
    return m_codeLists[static_cast<std::size_t>(n - 1)];
}

const char* CVariableDictionary::HandlerName(HandlerId id) const {
    // The scan returns the first binding of the id, the same one m_bindingById holds.
    for (const auto& binding : m_bindings) {
        if (binding.id == id) {
            return binding.name;
        }
    }
    return "";
}

namespace variable_dictionary_links {

// A registered name's first word stands for the test; a script line writes "connection" and the
// test's digit in its place.
constexpr std::string_view kTestWord = "zuduvevarov";

// Only a line that starts with the word is changed; the rest of it is kept. Index 1 gives
// "connection2", any other index "connection1".
std::string ForTest(std::string line, std::int32_t testIndex) {
    if (line.rfind(kTestWord, 0) == 0) {
        line.replace(0, kTestWord.size(), testIndex == 1 ? "connection2" : "connection1");
    }
    return line;
}

} // namespace variable_dictionary_links

bool CVariableDictionary::BuildLinkedVariableLines(std::string& text, std::int32_t testType,
                                                   std::int32_t testIndex) const {
    namespace links = variable_dictionary_links;
    bool built = false;
    // Runs on after a match, so when several generators offer the type, the link with the highest
    // interface slot supplies the lines: with links from slots 10 and 20 both offering it, those
    // of 20 remain.
    for (const auto& [interfaceSlot, generatorSlot] : m_linkedSlots) {
        const CVariableEntry* generator = GetEntry(generatorSlot);
        const CVariableEntry* interfaceEntry = GetEntry(interfaceSlot);
        if (generator == nullptr || interfaceEntry == nullptr) {
            continue;
        }
        const CVariableValueList& values = *generator->GetValueList();
        for (std::size_t i = 0; i < values.GetCount(); ++i) {
            if (values.Pairs()[i].GetCode() == testType) {
                text = links::ForTest(interfaceEntry->GetName() + "=on", testIndex) + "\n" +
                       links::ForTest(generator->GetName() + "=" + values.Pairs()[i].GetText(),
                                      testIndex);
                built = true;
                // Leaves the value loop only; within one generator the first pair with this code
                // counts.
                break;
            }
        }
    }
    return built;
}

int CVariableDictionary::WriteTestCaseMacro(const std::string& base) const {
    // Every offered test type, ascending.
    std::map<std::int32_t, std::string> lines;
    for (const auto& [interfaceSlot, generatorSlot] : m_linkedSlots) {
        const CVariableEntry* generator = GetEntry(generatorSlot);
        if (generator == nullptr) {
            continue;
        }
        const CVariableValueList& values = *generator->GetValueList();
        for (std::size_t i = 0; i < values.GetCount(); ++i) {
            std::string text;
            if (BuildLinkedVariableLines(text, values.Pairs()[i].GetCode(), 0)) {
                // Two generators may offer the same type. The text depends on the code alone, so
                // the entry already there is identical and emplace can drop the second.
                lines.emplace(values.Pairs()[i].GetCode(), text);
            }
        }
    }
    std::string script;
    std::string table;
    for (const auto& [type, text] : lines) {
        // The text is two lines parted by one line feed; what follows it is the generator line.
        const std::string generatorLine = text.substr(text.find('\n') + 1);
        char header[64];
        // The longest int takes 11 characters, which makes 52 with the fixed text plus the
        // terminator, so 64 is enough.
        std::snprintf(header, sizeof header, "; *** Connecting Testcase Numero:  %d  ***\n",
                      static_cast<int>(type));
        script += "connection1.telecom.clear=on\n";
        script += header;
        script += text + "\n\n";
        std::string row(512, '\0');
        const int n = std::snprintf(row.data(), row.size(), ";%-100s\t    %3d\n",
                                    generatorLine.c_str(), static_cast<int>(type));
        // Cuts the buffer to what was printed: a generator line of up to 100 characters with a
        // type of up to three digits gives 110. A formatting error (negative n) gives an empty
        // row.
        row.resize(static_cast<std::size_t>(std::max(n, 0)));
        table += row;
    }
    // The two files are a pair: both are replaced whole, or both are left as they were. Both are
    // written out before either takes its name; should the table not take its name after the
    // script has, the old script is put back (or the new one removed when there was none).
    const std::string scriptPath = base + "scp";
    std::string oldScript;
    std::ifstream previous(scriptPath, std::ios::binary);
    const bool hadScript = previous.is_open();
    if (hadScript) {
        oldScript.assign(std::istreambuf_iterator<char>(previous),
                         std::istreambuf_iterator<char>());
        // A read error ends the work before anything is written, since a partly read old script
        // could not be put back.
        if (previous.bad()) {
            return -1;
        }
        // Closed before the commit below, as some platforms refuse to replace a file that is still
        // open.
        previous.close();
    }
    platform::SafeFileWriter scriptFile(scriptPath);
    platform::SafeFileWriter tableFile(base + "xls");
    // The order of the tests matters: || stops at the first failure, so the script is committed
    // only when both texts have been written.
    if (!scriptFile.Write(script) || !tableFile.Write(table) || !scriptFile.Commit()) {
        return -1;
    }
    if (!tableFile.Commit()) {
        if (hadScript) {
            platform::WriteFileSafely(scriptPath, oldScript);
        } else {
            std::remove(scriptPath.c_str());
        }
        return -1;
    }
    return static_cast<int>(lines.size());
}
