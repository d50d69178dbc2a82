#pragma once
// Figures of the registrations as the call list wires them: each registration run alone must
// name its variables with a handler and report no problem.

#include "src/variables/core/Registration.h"
#include "src/variables/core/VariableDictionary.h"
#include "src/variables/tables/RegistrationOrder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <span>

namespace row_figures {

// A registration as the call list names it, with the number of variables it registers.
struct Figure {
    const char* name;
    int variables;
};

inline const RegistrationStep* FindStep(const char* name) {
    for (const auto& step : DictionaryRegistrationSteps()) {
        if (std::strcmp(step.name, name) == 0) {
            return &step;
        }
    }
    return nullptr;
}

inline int NamedWithHandler(const CVariableDictionary& dictionary) {
    int count = 0;
    for (int slot = 0; slot < CVariableDictionary::kSlotCount; ++slot) {
        count += !dictionary.GetEntry(slot)->GetName().empty() &&
                         dictionary.GetHandlerId(slot) != handler_ids::kNone
                     ? 1
                     : 0;
    }
    return count;
}

// Each registration alone: its named slots with a handler, and no problem; the sum of them all.
inline void ExpectFigures(std::span<const Figure> figures, int calls, int variables) {
    int total = 0;
    for (const auto& figure : figures) {
        const RegistrationStep* step = FindStep(figure.name);
        ASSERT_NE(step, nullptr) << figure.name;
        ASSERT_NE(step->call, nullptr) << figure.name << " is not wired";
        const RegistrationStep steps[] = {{1, figure.name, step->call}};
        const CVariableDictionary dictionary(0, steps, {});
        EXPECT_EQ(NamedWithHandler(dictionary), figure.variables) << figure.name;
        EXPECT_TRUE(dictionary.RegistrationProblems().empty()) << figure.name;
        total += figure.variables;
    }
    EXPECT_EQ(static_cast<int>(figures.size()), calls);
    EXPECT_EQ(total, variables);
}

} // namespace row_figures
