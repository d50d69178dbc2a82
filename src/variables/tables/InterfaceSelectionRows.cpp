#include "src/variables/tables/InterfaceSelectionRows.h"

#include "src/script_values/ScriptVocabulary.h"
#include "src/variables/core/InterfaceSelection.h"
#include "src/variables/core/Registration.h"

#include <string>
#include <vector>

namespace interface_selection_rows {

constexpr std::int32_t kConnectionPage = 136;
// The dictionary's shared code list that holds the single code 0.
constexpr std::int32_t kSingleZeroList = 11;

} // namespace interface_selection_rows

void RegisterInterfaceSelectionVariables(RegistrationContext& context) {
    namespace isr = interface_selection_rows;
    const auto selections = InterfaceSelections();
    // Names live while the rows are registered; the entries keep copies.
    std::vector<std::string> names;
    names.reserve(selections.size() * 2);
    for (const InterfaceSelection& s : selections) {
        names.push_back(std::string("zuduvevarov.telecom.") + s.label + ".trafficgenerator");
        const PlainRow row{.slot = s.generatorSlot,
                           .name = names.back().c_str(),
                           .id = s.generatorId,
                           .second = SecondName::Own,
                           .secondName = s.generatorSecondName,
                           .handler = handler_ids::kTestCaseVariable};
        context.RegisterRows({&row, 1});
        CVariableValueList values;
        for (const auto& [code, text] : s.testTypes) {
            values.Append(MakeVariableValuePair(text, code));
        }
        context.Entry(s.generatorSlot).SetValues(values);
    }
    for (const InterfaceSelection& s : selections) {
        names.push_back(std::string("zuduvevarov.telecom.") + s.label + ".interface");
        const PlainRow row{.slot = s.interfaceSlot,
                           .name = names.back().c_str(),
                           .id = s.interfaceId,
                           .second = SecondName::Own,
                           .secondName = s.interfaceSecondName,
                           .table = &script_vocabulary::g_strOn,
                           .codes = ValueCodes::Shared,
                           .codeList = isr::kSingleZeroList,
                           .handler = handler_ids::kTestCaseVariable};
        context.RegisterRows({&row, 1});
    }
    for (const InterfaceSelection& s : selections) {
        context.AddPagePair(isr::kConnectionPage, s.generatorSlot);
    }
    for (const InterfaceSelection& s : selections) {
        context.AddPagePair(isr::kConnectionPage, s.interfaceSlot);
    }
}
