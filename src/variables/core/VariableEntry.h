#pragma once
// One variable of the dictionary and its allowed values. Names and value texts are stored
// normalised (lower case, no blanks; value texts also with "," for "."), so a script line finds
// them whatever its case and spacing.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TextTable;

class VariableValuePair {
public:
    VariableValuePair() = default;
    VariableValuePair(std::string text, std::int32_t code)
        : m_text(std::move(text)), m_code(code) {}

    const std::string& GetText() const { return m_text; }
    std::int32_t GetCode() const { return m_code; }

private:
    std::string m_text;
    std::int32_t m_code = 0;
};

// A text made lower case with every blank removed (the form of names).
std::string NormaliseVariableName(std::string_view text);
// A name's form with every "." replaced by "," (the form of allowed values).
std::string NormaliseVariableValue(std::string_view text);

// (text normalised as a value, code).
VariableValuePair MakeVariableValuePair(std::string_view text, std::int32_t code);

// The allowed values of an entry. Copies share one list (many entries hold the same values); a
// list is only changed through Append, which gives a shared list its own copy first.
class CVariableValueList {
public:
    CVariableValueList() = default;
    explicit CVariableValueList(std::vector<VariableValuePair> pairs)
        : m_pairs(pairs.empty()
                      ? nullptr
                      : std::make_shared<std::vector<VariableValuePair>>(std::move(pairs))) {}

    // The code of the first pair whose text equals `text` without regard to case, after "." in
    // `text` became ","; -1 when none does.
    std::int32_t FindCode(std::string_view text) const;

    const std::vector<VariableValuePair>& Pairs() const;
    std::size_t GetCount() const { return m_pairs ? m_pairs->size() : 0; }
    bool IsEmpty() const { return GetCount() == 0; }
    void Reserve(std::size_t count);
    void Append(VariableValuePair pair);

private:
    std::vector<VariableValuePair>& Own();

    std::shared_ptr<std::vector<VariableValuePair>> m_pairs;
};

// Builds the allowed values from a code list and a bilingual table: each code other than -1 gives
// a pair whose text is item k of `table` in `language`, k being the code (byCode) or the code's
// position in the list (positions count the skipped -1 codes too).
CVariableValueList MakeVariableValueList(const TextTable& table,
                                         std::span<const std::int32_t> codes, int language,
                                         bool byCode);

class CVariableEntry {
public:
    void SetId(std::int32_t id) { m_id = id; }
    void SetSlot(std::int32_t slot) { m_slot = slot; }
    // Both names are stored without blanks and in lower case.
    void SetName(std::string_view text);
    void SetSecondName(std::string_view text) {
        m_secondName = NormaliseVariableName(text);
        m_secondIsName = false;
    }
    // The second name the same as the name (as it is now: a later SetName leaves it).
    void SetSecondNameToName() {
        m_secondName.clear();
        m_secondIsName = true;
    }
    void SetValues(CVariableValueList list) { m_values = std::move(list); }

    std::int32_t GetId() const { return m_id; }
    std::int32_t GetSlot() const { return m_slot; }
    const std::string& GetName() const { return m_name; }
    const std::string& GetSecondName() const { return m_secondIsName ? m_name : m_secondName; }
    const CVariableValueList* GetValueList() const { return &m_values; }

private:
    std::int32_t m_id = 0;
    std::int32_t m_slot = 0;
    CVariableValueList m_values;
    std::string m_name;
    // Empty while the second name is the name itself: most entries, and no copy for them.
    std::string m_secondName;
    bool m_secondIsName = false;
};

// What a page-map pair keeps of an entry: its control id and slot field as they were registered.
class PageMapEntry {
public:
    explicit PageMapEntry(const CVariableEntry& entry)
        : m_id(entry.GetId()), m_slot(entry.GetSlot()) {}

    std::int32_t GetId() const { return m_id; }
    std::int32_t GetSlot() const { return m_slot; }

private:
    std::int32_t m_id;
    std::int32_t m_slot;
};

// A page-map value: the page's context-help id and the entry's id and slot field as registered.
struct EntryMapPair {
    EntryMapPair(const std::int32_t& key, const CVariableEntry& entry) : key(key), entry(entry) {}

    std::int32_t key;
    PageMapEntry entry;
};
