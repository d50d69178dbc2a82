#pragma once
// The interfaces a test runs on, as the connection page offers them: per interface its
// traffic-generator and interface variables (slots, control ids, second names) and the test types
// its traffic generator offers, as (code, value text) pairs in list order, the texts being the test
// types' labels. One table serves the interface-selection registration, the dictionary's linked
// slots and labels, the recorder's linked lines and the status getter's choice of the test a
// variable belongs to.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct InterfaceSelection {
    const char* label; // as the variable names write it: "ds1", "sts-1", "stm1e", ...
    std::int32_t generatorSlot;
    std::int32_t generatorId;
    const char* generatorSecondName;
    std::int32_t interfaceSlot;
    std::int32_t interfaceId;
    const char* interfaceSecondName;
    std::vector<std::pair<std::int32_t, std::string>> testTypes;
};

// The sixteen interfaces in the connection page's order (ds1, ds3, sts-1, stm0e, oc3 ... e4, stm1,
// stm1e, stm4, stm16, stm64).
std::span<const InterfaceSelection> InterfaceSelections();

// The path label of a test type as the test case names it ("ds1", "m13-ds1", "au4-e4-stm1", ...),
// with the width the dictionary's label list pads it to with blanks (0: no padding).
struct TestTypeLabel {
    std::int32_t code;
    std::string text;
    std::size_t width;
};
// Every test type with a label, by code.
std::span<const TestTypeLabel> TestTypeLabels();
// The label of a test type, "" for a code without one.
std::string_view LabelOfTestType(std::int32_t code);

// The label of the interface whose traffic generator offers the test type, "" when none does.
std::string_view InterfaceOfTestType(std::int32_t testType);
