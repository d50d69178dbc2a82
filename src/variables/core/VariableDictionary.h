#pragma once
// The dictionary of every named test variable a script can set or read: per slot an entry and a
// handler, the page map by which the recorder finds a clicked control's variable, the test-case
// and link maps, and the shared code lists. It is built whole by its constructor (fixed part, then
// the registration calls) and never changes afterwards, so any thread reads it without a lock.

#include "src/variables/core/HandlerIds.h"
#include "src/variables/core/VariableEntry.h"

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CFunctionCaller;
class RegistrationContext;

// Carries out a script line naming the variable: 1 applied, 0 refused.
using VariableHandler = std::uint8_t (*)(CFunctionCaller& context, const std::string& line,
                                         const CVariableEntry& entry);

struct HandlerBinding {
    HandlerId id;
    VariableHandler handler;
    const char* name;
};

// One registration function at its position in the call list; `call` is null while the
// registration has not landed. A repeated call (`again`) writes its own slots once more, with the
// same contents, and files its page pairs a second time.
struct RegistrationStep {
    int position;
    const char* name;
    void (*call)(RegistrationContext& context);
    bool again = false;
};

// The page map: pairs by page help id, those of one page in the order they were added. Filled while
// the dictionary is built and ordered once at its end.
class PageEntryMap {
public:
    using value_type = std::pair<std::int32_t, EntryMapPair>;
    using const_iterator = std::vector<value_type>::const_iterator;

    std::pair<const_iterator, const_iterator> equal_range(std::int32_t key) const;
    std::size_t count(std::int32_t key) const;
    std::size_t size() const { return m_pairs.size(); }
    const_iterator begin() const { return m_pairs.begin(); }
    const_iterator end() const { return m_pairs.end(); }

    void Reserve(std::size_t count) { m_pairs.reserve(count); }
    void Add(std::int32_t key, const EntryMapPair& pair) { m_pairs.emplace_back(key, pair); }
    // Sorts by key, keeping the order of each key's pairs.
    void Order();

private:
    std::vector<value_type> m_pairs;
};

class CVariableDictionary {
public:
    static constexpr int kSlotCount = 11336;
    static constexpr int kCodeListCount = 15;
    static constexpr int kMainWindowPage = 102;
    static constexpr int kScriptPage = 273;

    // The fixed part only: labels, link map, the fourteen page-map pairs, code lists.
    explicit CVariableDictionary(int language);
    // The fixed part, then every step in order, handlers bound by id from `handlers`.
    CVariableDictionary(int language, std::span<const RegistrationStep> steps,
                        std::span<const HandlerBinding> handlers);

    CVariableDictionary(const CVariableDictionary&) = delete;
    CVariableDictionary& operator=(const CVariableDictionary&) = delete;

    // The entry of a slot; null outside 0 to kSlotCount - 1.
    const CVariableEntry* GetEntry(int slot) const;
    // The handler of a slot; null for an empty slot or one outside the table.
    VariableHandler GetHandler(int slot) const;
    HandlerId GetHandlerId(int slot) const;
    // The lowest slot whose name equals `name` without regard to case (and blanks), -1 when none.
    int FindSlot(std::string_view name) const;

    // Code list n (1 to 15); an empty list outside that range.
    const std::vector<std::int32_t>& CodeList(int n) const;

    const std::map<std::int32_t, std::int32_t>& LinkedSlots() const { return m_linkedSlots; }
    const std::multimap<std::int32_t, std::int32_t>& TestCasePages() const {
        return m_testCasePages;
    }
    const PageEntryMap& PageEntries() const { return m_pageEntries; }
    // The language the names and values were built in.
    int Language() const { return m_language; }
    // Problems the registrations left: a code outside its table, an unknown handler id, a slot
    // written twice, a repeated call that writes other contents.
    const std::vector<std::string>& RegistrationProblems() const { return m_problems; }
    // Handler ids named by rows whose routine is not bound yet, ascending, each once.
    const std::vector<HandlerId>& WaitingHandlers() const { return m_waitingHandlers; }
    // Steps of the call list that had no function to call, in call order.
    const std::vector<RegistrationStep>& WaitingRegistrations() const {
        return m_waitingRegistrations;
    }
    // The name of a bound handler id ("" when unknown).
    const char* HandlerName(HandlerId id) const;

    // The two lines that choose a test type for Test 1 (index 0) or Test 2 (index 1): the
    // interface line, a line feed, the traffic-generator line. False, `text` unchanged, when no
    // traffic generator offers the type.
    bool BuildLinkedVariableLines(std::string& text, std::int32_t testType,
                                  std::int32_t testIndex) const;
    // Writes `base` + "scp" (a block choosing each test type for Test 1, ascending) and `base` +
    // "xls" (each traffic-generator line with its type); the number of test types written, -1 when
    // a file cannot be written.
    int WriteTestCaseMacro(const std::string& base) const;

private:
    friend class RegistrationContext;

    void BuildFixedPart();
    void BuildNameIndex();

    int m_language;
    std::vector<CVariableEntry> m_entries;
    std::vector<VariableHandler> m_handlers;
    std::vector<HandlerId> m_handlerIds;
    std::map<std::int32_t, std::int32_t> m_linkedSlots;
    std::multimap<std::int32_t, std::int32_t> m_testCasePages;
    PageEntryMap m_pageEntries;
    std::array<std::vector<std::int32_t>, kCodeListCount> m_codeLists;
    // Keys view the entries' own names, which never change once the index is built.
    std::unordered_map<std::string_view, int> m_nameIndex;
    std::vector<HandlerBinding> m_bindings;
    // Per handler id the first binding of that id, null when none binds it.
    std::array<const HandlerBinding*, handler_ids::kCount> m_bindingById{};
    std::vector<std::string> m_problems;
    std::vector<HandlerId> m_waitingHandlers;
    std::vector<RegistrationStep> m_waitingRegistrations;
};
