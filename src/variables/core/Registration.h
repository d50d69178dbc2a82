#pragma once
// The registration framework: a family registers its variables as rows of plain data, and one
// routine turns every row into an entry, a handler slot and, for variables a page shows, a
// page-map pair. The build context carries the language the names are taken in.

#include "src/variables/core/HandlerIds.h"
#include "src/variables/core/VariableDictionary.h"

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

class TextTable;

// Where a row's allowed values come from.
enum class ValueCodes : std::uint8_t {
    None,   // no values
    Shared, // one of the dictionary's fifteen code lists (`codeList`)
    Own,    // the row's own codes (`ownCodes`)
};

enum class SecondName : std::uint8_t {
    None,       // never recorded
    SameAsName, // the recorder writes the name
    Own,        // the recorder writes `secondName`
};

inline constexpr std::int32_t kSameAsSlot = -1;

// One variable. Fields left out keep the defaults: id and slot field equal the slot, the French
// literal equals the English one, no second name, no values, no handler, no page.
struct PlainRow {
    std::int32_t slot = 0;
    const char* name = "";
    const char* nameFrench = nullptr;
    std::int32_t id = kSameAsSlot;
    std::int32_t slotField = kSameAsSlot;
    SecondName second = SecondName::None;
    const char* secondName = nullptr;
    const TextTable* table = nullptr;
    ValueCodes codes = ValueCodes::None;
    std::int32_t codeList = 0;
    std::span<const std::int32_t> ownCodes = {};
    bool byCode = false;
    HandlerId handler = handler_ids::kNone;
    std::int32_t pageKey = 0;
};

// The five metric sets of the performance blocks, by measurement standard.
enum class PmMetricSet : std::uint8_t { G821, G826, G828, M2100, M2101 };

// One block of performance variables: the prefix up to the metric ("...PM.Oc48L.M2101ISM"), the
// first slot, the metric set; one read-only variable per metric of the set.
struct PmBlockRow {
    const char* prefix = "";
    std::int32_t firstSlot = 0;
    PmMetricSet metrics = PmMetricSet::G821;
    HandlerId handler = handler_ids::kNone;
    std::int32_t pageKey = 0;
    // Page pairs filed in slot order rather than in the metric list's order.
    bool filedBySlot = false;
};

// A numbered series built in a loop: channel k (1 to count) lives at baseSlot + k, is named the
// literal followed by k, and carries the slot of the entry before it; the base entry holds only
// the literal as its second name.
struct SeriesRow {
    const char* literal = "";
    std::int32_t baseSlot = 0;
    std::int32_t count = 0;
    std::int32_t id = 0;
    const TextTable* table = nullptr;
    std::int32_t codeList = 0;
    HandlerId handler = handler_ids::kNone;
    std::int32_t pageKey = 0;
};

// A numbered family written out as rows: number k (1 to count) lives at firstSlot + k - 1, is named
// the literal followed by k, carries the id id + (k - 1) * idStep and the slot field of its slot
// plus slotFieldOffset; every other field is the same for all its numbers, as in a PlainRow.
struct NumberedRow {
    const char* literal = "";
    std::int32_t firstSlot = 0;
    std::int32_t count = 0;
    std::int32_t id = 0;
    std::int32_t idStep = 0;
    std::int32_t slotFieldOffset = 0;
    SecondName second = SecondName::None;
    const char* secondName = nullptr;
    const TextTable* table = nullptr;
    ValueCodes codes = ValueCodes::None;
    std::int32_t codeList = 0;
    std::span<const std::int32_t> ownCodes = {};
    HandlerId handler = handler_ids::kNone;
    std::int32_t pageKey = 0;
};

// Write access to a dictionary while it is built, and the checks of what is written.
class RegistrationContext {
public:
    RegistrationContext(CVariableDictionary& dictionary, int language);

    // The language names and values are taken in. A registration may change it for the ones
    // after it; the program's own language is never touched.
    int Language() const { return m_language; }
    void SetLanguage(int language) { m_language = language; }

    // The entry of a slot; a slot outside the table is reported and a scratch entry answered.
    CVariableEntry& Entry(std::int32_t slot);
    void SetHandler(std::int32_t slot, HandlerId id);
    // Adds a copy of the slot's entry, as it is now, under a page's help id.
    void AddPagePair(std::int32_t pageKey, std::int32_t slot);
    void AddTestCasePage(std::int32_t testTypeCode, std::int32_t pageKey);
    const std::vector<std::int32_t>& CodeList(int n) const { return m_dictionary.CodeList(n); }

    // Registers every row in order.
    void RegisterRows(std::span<const PlainRow> rows);
    // Registers a block: entries in the set's registration order at their offsets, each with the
    // one value "[variable]", a page-map pair and the handler.
    void RegisterPmBlock(const PmBlockRow& block);
    void RegisterSeries(const SeriesRow& series);
    // Registers every number of the family in order, each as its own row.
    void RegisterNumbered(const NumberedRow& family);
    // A slot that a later row may write again without it being reported.
    void AllowRewrite(std::int32_t slot) { m_rewritable.insert(slot); }

    // The dictionary brackets every call of the list: a repeated call may write the slots its
    // first call wrote, and any content it changes there is reported when the call ends.
    void BeginStep(const RegistrationStep& step);
    void EndStep();

    void Report(std::string problem);

private:
    void RegisterRow(const PlainRow& row);
    void MarkWritten(std::int32_t slot);
    void CheckCodes(const PlainRow& row, std::span<const std::int32_t> codes);

    // A slot as a repeated call found it.
    struct Written {
        CVariableEntry entry;
        HandlerId handler;
    };

    CVariableDictionary& m_dictionary;
    int m_language;
    CVariableEntry m_scratch;
    // The call that first wrote each slot (null: not written).
    std::vector<const char*> m_writers;
    std::set<std::int32_t> m_rewritable;
    const RegistrationStep* m_step = nullptr;
    std::map<std::int32_t, Written> m_repeated;
};
