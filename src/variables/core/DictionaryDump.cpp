#include "src/variables/core/DictionaryDump.h"

#include "src/variables/core/VariableDictionary.h"

#include <ostream>

void DumpDictionary(const CVariableDictionary& dictionary, std::ostream& out) {
    for (int slot = 0; slot < CVariableDictionary::kSlotCount; ++slot) {
        const CVariableEntry& entry = *dictionary.GetEntry(slot);
        const HandlerId handler = dictionary.GetHandlerId(slot);
        // A nameless entry that a registration gave an id or a slot (a page pair's control
        // without a variable) is listed too; only untouched slots are left out.
        if (entry.GetName().empty() && entry.GetSecondName().empty() &&
            handler == handler_ids::kNone && entry.GetId() == 0 && entry.GetSlot() == 0 &&
            entry.GetValueList()->IsEmpty()) {
            continue;
        }
        out << slot << '|' << entry.GetId() << '|' << entry.GetSlot() << '|' << entry.GetName()
            << '|' << entry.GetSecondName() << '|';
        const char* separator = "";
        for (const auto& pair : entry.GetValueList()->Pairs()) {
            out << separator << pair.GetText() << ':' << pair.GetCode();
            separator = ",";
        }
        out << '|';
        if (handler != handler_ids::kNone) {
            const char* name = dictionary.HandlerName(handler);
            if (*name != '\0') {
                out << name;
            } else {
                out << "waiting:" << handler;
            }
        }
        out << '\n';
    }
    for (const auto& [key, pair] : dictionary.PageEntries()) {
        out << "page|" << key << '|' << pair.entry.GetId() << '|' << pair.entry.GetSlot() << '\n';
    }
    for (const auto& [from, to] : dictionary.LinkedSlots()) {
        out << "link|" << from << '|' << to << '\n';
    }
    for (const auto& [code, page] : dictionary.TestCasePages()) {
        out << "testcase|" << code << '|' << page << '\n';
    }
    for (HandlerId id : dictionary.WaitingHandlers()) {
        out << "waiting handler|" << id << '\n';
    }
    for (const auto& step : dictionary.WaitingRegistrations()) {
        out << "waiting call|" << step.position << '|' << step.name << '\n';
    }
    for (int n = 1; n <= CVariableDictionary::kCodeListCount; ++n) {
        out << "codelist|" << n << '|';
        const char* separator = "";
        for (std::int32_t code : dictionary.CodeList(n)) {
            out << separator << code;
            separator = ",";
        }
        out << '\n';
    }
}
