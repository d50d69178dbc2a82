#include "src/variables/core/Registration.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/text/TextTable.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace registration {

// A metric in registration order, with its slot offset in each set (-1: not in the set).
struct PmMetric {
    const char* name;
    std::array<std::int8_t, 5> offsets; // G821, G826/G829, G828, M2100, M2101
};

constexpr PmMetric kPmMetrics[] = {
    {"EFS", {0, 0, 0, -1, -1}},       {"EC", {1, 1, 1, -1, -1}},
    {"ES", {2, 2, 2, 0, 0}},          {"SES", {3, 3, 3, 1, 1}},
    {"DegMin", {4, -1, -1, -1, -1}},  {"BBE", {-1, 4, 4, -1, 2}},
    {"SEP", {-1, -1, 5, -1, -1}},     {"UAS", {5, 5, 6, 2, 3}},
    {"ESR", {6, 6, 7, 3, 4}},         {"SESR", {7, 7, 8, 4, 5}},
    {"BBER", {-1, 8, 9, -1, 6}},      {"SEPI", {-1, -1, 10, -1, -1}},
    {"FE_EFS", {8, 9, 11, -1, -1}},   {"FE_UAS", {9, 10, 12, 7, 10}},
    {"FE_ES", {10, 11, 13, 5, 7}},    {"FE_SES", {11, 12, 14, 6, 8}},
    {"FE_BBE", {-1, 13, 15, -1, 9}},  {"FE_ESR", {12, 14, 16, 8, 11}},
    {"FE_SESR", {13, 15, 17, 9, 12}}, {"FE_BBER", {-1, 16, 18, -1, 13}},
};

// The shared code list that holds the single code 0.
constexpr int kSingleZeroList = 11;
// The shared code list {0, 1} of the on/off series.
constexpr int kOnOffList = 10;

bool SameEntry(const CVariableEntry& a, const CVariableEntry& b) {
    const auto& left = a.GetValueList()->Pairs();
    const auto& right = b.GetValueList()->Pairs();
    return a.GetId() == b.GetId() && a.GetSlot() == b.GetSlot() && a.GetName() == b.GetName() &&
           a.GetSecondName() == b.GetSecondName() &&
           std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](const VariableValuePair& x, const VariableValuePair& y) {
                          return x.GetText() == y.GetText() && x.GetCode() == y.GetCode();
                      });
}

} // namespace registration

RegistrationContext::RegistrationContext(CVariableDictionary& dictionary, int language)
    : m_dictionary(dictionary), m_language(language),
      m_writers(CVariableDictionary::kSlotCount, nullptr) {}

void RegistrationContext::BeginStep(const RegistrationStep& step) {
    m_step = &step;
    m_repeated.clear();
}

void RegistrationContext::EndStep() {
    for (const auto& [slot, before] : m_repeated) {
        const auto index = static_cast<std::size_t>(slot);
        if (!registration::SameEntry(before.entry, m_dictionary.m_entries[index]) ||
            before.handler != m_dictionary.m_handlerIds[index]) {
            Report("slot " + std::to_string(slot) + " written again by " + m_step->name +
                   " with other contents");
        }
    }
    m_repeated.clear();
    m_step = nullptr;
}

CVariableEntry& RegistrationContext::Entry(std::int32_t slot) {
    if (slot < 0 || slot >= CVariableDictionary::kSlotCount) {
        Report("slot " + std::to_string(slot) + " outside the table");
        m_scratch = CVariableEntry();
        return m_scratch;
    }
    return m_dictionary.m_entries[static_cast<std::size_t>(slot)];
}

void RegistrationContext::SetHandler(std::int32_t slot, HandlerId id) {
    if (slot < 0 || slot >= CVariableDictionary::kSlotCount) {
        Report("handler for slot " + std::to_string(slot) + " outside the table");
        return;
    }
    if (id >= handler_ids::kCount) {
        Report("slot " + std::to_string(slot) + ": unknown handler id " + std::to_string(id));
        return;
    }
    const auto index = static_cast<std::size_t>(slot);
    m_dictionary.m_handlerIds[index] = id;
    const HandlerBinding* bound = m_dictionary.m_bindingById[id];
    if (bound != nullptr) {
        m_dictionary.m_handlers[index] = bound->handler;
        return;
    }
    m_dictionary.m_handlers[index] = nullptr;
    auto& waiting = m_dictionary.m_waitingHandlers;
    if (id != handler_ids::kNone &&
        std::find(waiting.begin(), waiting.end(), id) == waiting.end()) {
        waiting.insert(std::upper_bound(waiting.begin(), waiting.end(), id), id);
    }
}

void RegistrationContext::AddPagePair(std::int32_t pageKey, std::int32_t slot) {
    m_dictionary.m_pageEntries.Add(pageKey, EntryMapPair(pageKey, Entry(slot)));
}

void RegistrationContext::AddTestCasePage(std::int32_t testTypeCode, std::int32_t pageKey) {
    m_dictionary.m_testCasePages.emplace(testTypeCode, pageKey);
}

void RegistrationContext::Report(std::string problem) {
    m_dictionary.m_problems.push_back(std::move(problem));
}

void RegistrationContext::RegisterRows(std::span<const PlainRow> rows) {
    for (const auto& row : rows) {
        RegisterRow(row);
    }
}

void RegistrationContext::CheckCodes(const PlainRow& row, std::span<const std::int32_t> codes) {
    const std::size_t items = row.table->ItemCount();
    for (std::size_t position = 0; position < codes.size(); ++position) {
        if (codes[position] == -1) {
            continue;
        }
        const auto item = row.byCode ? static_cast<std::size_t>(codes[position]) : position;
        // By position a code may be any number (-2 stands for a choice of its own); by code it
        // is an item.
        if ((row.byCode && codes[position] < 0) || item >= items) {
            Report("slot " + std::to_string(row.slot) + ": code list does not fit " +
                   row.table->Name());
            return;
        }
    }
}

void RegistrationContext::MarkWritten(std::int32_t slot) {
    if (slot < 0 || slot >= CVariableDictionary::kSlotCount) {
        return;
    }
    const auto index = static_cast<std::size_t>(slot);
    const char*& writer = m_writers[index];
    const char* name = m_step != nullptr ? m_step->name : "";
    if (writer == nullptr) {
        writer = name;
    } else if (m_step != nullptr && m_step->again && std::strcmp(writer, name) == 0) {
        // The slot as the first call left it, before the repeated call writes it again.
        m_repeated.try_emplace(
            slot, Written{m_dictionary.m_entries[index], m_dictionary.m_handlerIds[index]});
    } else if (!m_rewritable.contains(slot)) {
        Report("slot " + std::to_string(slot) + " written twice");
    }
}

void RegistrationContext::RegisterRow(const PlainRow& row) {
    MarkWritten(row.slot);
    CVariableEntry& entry = Entry(row.slot);
    entry.SetId(row.id == kSameAsSlot ? row.slot : row.id);
    entry.SetSlot(row.slotField == kSameAsSlot ? row.slot : row.slotField);
    const char* name = m_language == 1 && row.nameFrench != nullptr ? row.nameFrench : row.name;
    entry.SetName(name);
    if (row.second == SecondName::SameAsName) {
        entry.SetSecondNameToName();
    } else if (row.second == SecondName::Own && row.secondName != nullptr) {
        entry.SetSecondName(row.secondName);
    }
    if (row.codes != ValueCodes::None) {
        if (row.table == nullptr) {
            Report("slot " + std::to_string(row.slot) + ": values without a table");
        } else {
            const std::span<const std::int32_t> codes =
                row.codes == ValueCodes::Shared
                    ? std::span<const std::int32_t>(CodeList(row.codeList))
                    : row.ownCodes;
            if (row.codes == ValueCodes::Shared &&
                (row.codeList < 1 || row.codeList > CVariableDictionary::kCodeListCount)) {
                Report("slot " + std::to_string(row.slot) + ": no code list " +
                       std::to_string(row.codeList));
            }
            CheckCodes(row, codes);
            entry.SetValues(MakeVariableValueList(*row.table, codes, m_language, row.byCode));
        }
    }
    if (row.pageKey != 0) {
        AddPagePair(row.pageKey, row.slot);
    }
    if (row.handler != handler_ids::kNone) {
        SetHandler(row.slot, row.handler);
    }
}

void RegistrationContext::RegisterPmBlock(const PmBlockRow& block) {
    const auto set = static_cast<std::size_t>(block.metrics);
    // Every entry of the block shares the one value list.
    const CVariableValueList values =
        MakeVariableValueList(script_vocabulary::g_strVariablePlaceholder,
                              CodeList(registration::kSingleZeroList), m_language, false);
    std::string name(block.prefix);
    name += '.';
    const std::size_t prefixSize = name.size();
    for (const auto& metric : registration::kPmMetrics) {
        if (metric.offsets[set] < 0) {
            continue;
        }
        const std::int32_t slot = block.firstSlot + metric.offsets[set];
        name.resize(prefixSize);
        name += metric.name;
        MarkWritten(slot);
        CVariableEntry& entry = Entry(slot);
        entry.SetId(slot);
        entry.SetSlot(slot);
        entry.SetName(name);
        entry.SetSecondNameToName();
        entry.SetValues(values);
    }
    // Page pairs in registration order, once every entry of the block is written.
    std::vector<std::int32_t> slots;
    for (const auto& metric : registration::kPmMetrics) {
        if (metric.offsets[set] >= 0) {
            slots.push_back(block.firstSlot + metric.offsets[set]);
        }
    }
    if (block.filedBySlot) {
        std::sort(slots.begin(), slots.end());
    }
    for (const std::int32_t slot : slots) {
        if (block.pageKey != 0) {
            AddPagePair(block.pageKey, slot);
        }
        SetHandler(slot, block.handler);
    }
}

void RegistrationContext::RegisterSeries(const SeriesRow& series) {
    MarkWritten(series.baseSlot);
    Entry(series.baseSlot).SetSecondName(series.literal);
    const auto& codes = CodeList(series.codeList != 0 ? series.codeList : registration::kOnOffList);
    const TextTable& table =
        series.table != nullptr ? *series.table : script_vocabulary::g_strOnOff;
    const CVariableValueList values = MakeVariableValueList(table, codes, m_language, false);
    for (std::int32_t k = 1; k <= series.count; ++k) {
        const std::int32_t slot = series.baseSlot + k;
        MarkWritten(slot);
        CVariableEntry& entry = Entry(slot);
        entry.SetName(std::string(series.literal) + std::to_string(k));
        entry.SetSecondNameToName();
        entry.SetSlot(slot - 1);
        entry.SetId(series.id);
        entry.SetValues(values);
        SetHandler(slot, series.handler);
        if (series.pageKey != 0) {
            AddPagePair(series.pageKey, slot);
        }
    }
}

void RegistrationContext::RegisterNumbered(const NumberedRow& family) {
    for (std::int32_t k = 1; k <= family.count; ++k) {
        const std::string name = std::string(family.literal) + std::to_string(k);
        PlainRow row;
        row.slot = family.firstSlot + k - 1;
        row.name = name.c_str();
        row.id = family.id + (k - 1) * family.idStep;
        row.slotField = row.slot + family.slotFieldOffset;
        row.second = family.second;
        row.secondName = family.secondName;
        row.table = family.table;
        row.codes = family.codes;
        row.codeList = family.codeList;
        row.ownCodes = family.ownCodes;
        row.handler = family.handler;
        row.pageKey = family.pageKey;
        RegisterRow(row);
    }
}
