#pragma once
// What the script tests share: a page variable registered by hand, a file read whole and the
// golden script of the round-trip session.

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

// The reviewed golden script of the round-trip session: Test 2 set up as a SONET test, Test 1's
// round-trip delay measurement switched on, set, started and reset, Test 2 cleared.
inline std::string RoundTripGolden() {
    return ReadFile(std::string(SUI_SCRIPT_GOLDEN_DIR) + "/RoundTripScript.scp");
}

} // namespace script_test_support
