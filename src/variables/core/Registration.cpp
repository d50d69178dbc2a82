#include "src/variables/core/Registration.h"

#include "src/text/TextTable.h"

#include <algorithm>

RegistrationContext::RegistrationContext(CVariableDictionary& dictionary, int language)
    : m_dictionary(dictionary), m_language(language),
      m_written(CVariableDictionary::kSlotCount, 0) {}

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
    const auto& bindings = m_dictionary.m_bindings;
    const auto bound = std::find_if(bindings.begin(), bindings.end(),
                                    [id](const HandlerBinding& b) { return b.id == id; });
    if (bound != bindings.end()) {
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
    m_dictionary.m_pageEntries.emplace(pageKey, EntryMapPair(pageKey, Entry(slot)));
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

void RegistrationContext::CheckCodes(const PlainRow& row, const std::vector<std::int32_t>& codes) {
    const std::size_t items = row.table->ItemCount();
    for (std::size_t position = 0; position < codes.size(); ++position) {
        if (codes[position] == -1) {
            continue;
        }
        const auto item = row.byCode ? static_cast<std::size_t>(codes[position]) : position;
        if (codes[position] < -1 || item >= items) {
            Report("slot " + std::to_string(row.slot) + ": code list does not fit " +
                   row.table->Name());
            return;
        }
    }
}

void RegistrationContext::RegisterRow(const PlainRow& row) {
    if (row.slot >= 0 && row.slot < CVariableDictionary::kSlotCount) {
        auto& written = m_written[static_cast<std::size_t>(row.slot)];
        if (written != 0 && !m_rewritable.contains(row.slot)) {
            Report("slot " + std::to_string(row.slot) + " written twice");
        }
        written = 1;
    }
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
            const std::vector<std::int32_t> codes =
                row.codes == ValueCodes::Shared
                    ? CodeList(row.codeList)
                    : std::vector<std::int32_t>(row.ownCodes.begin(), row.ownCodes.end());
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
