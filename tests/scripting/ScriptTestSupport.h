#pragma once
// What the script tests share: a page variable registered by hand and a file read whole.

#include "src/variables/core/Registration.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace script_test_support {

// A variable shown on page `page` by control `id`; with a handler id when not 0.
inline void AddPageVariable(RegistrationContext& context, std::int32_t page, std::int32_t slot,
                            const char* name, std::int32_t id,
                            std::vector<VariableValuePair> values, HandlerId handler = 0) {
    CVariableEntry& entry = context.Entry(slot);
    entry.SetSlot(slot);
    entry.SetId(id);
    entry.SetName(name);
    entry.SetSecondNameToName();
    entry.SetValues(CVariableValueList(std::move(values)));
    context.AddPagePair(page, slot);
    if (handler != 0) {
        context.SetHandler(slot, handler);
    }
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace script_test_support
