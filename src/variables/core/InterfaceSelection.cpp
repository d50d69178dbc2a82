#include "src/variables/core/InterfaceSelection.h"

namespace interface_selection {

using TestTypes = std::vector<std::pair<std::int32_t, std::string>>;

constexpr const char* kTrafficGenerator = ".trafficgenerator=";
constexpr const char* kConditional = "begin_conditional_recording";

// The six test types of an OC-n interface, in list order.
TestTypes OcTypes(std::int32_t ds3, std::int32_t m13, std::int32_t sonet, std::int32_t vt15,
                  std::int32_t vt2, std::int32_t m13e1) {
    return {{ds3, "ds3"},       {m13, "m13-ds1"}, {sonet, "sonet"},
            {vt15, "vt15-ds1"}, {vt2, "vt2-e1"},  {m13e1, "m13-e1"}};
}

// The nineteen test types of an SDH rate: tributaries over AU-3 and AU-4 from the rate's base code,
// then the three E4 types with their own codes.
TestTypes SdhTypes(std::int32_t base, const std::string& rate, std::int32_t e4, std::int32_t e34,
                   std::int32_t e34e13) {
    struct Tributary {
        std::int32_t offset;
        const char* text;
    };
    constexpr Tributary kTributaries[] = {
        {7, "ds1-vc11-au3"}, {16, "ds1-vc11-au4"}, {0, "ds3-au3"},     {9, "ds3-au4"},
        {4, "e13e1-au3"},    {13, "e13e1-au4"},    {6, "e1-vc12-au3"}, {15, "e1-vc12-au4"},
        {1, "e3-au3"},       {10, "e3-au4"},       {2, "m13ds1-au3"},  {11, "m13ds1-au4"},
        {3, "m13e1-au3"},    {12, "m13e1-au4"},    {8, "sdh-au3"},     {17, "sdh-au4"},
    };
    TestTypes types;
    for (const Tributary& t : kTributaries) {
        types.emplace_back(base + t.offset, std::string(t.text) + "-" + rate);
    }
    types.emplace_back(e4, "au4-e4-" + rate);
    types.emplace_back(e34, "au4-e34-e3-" + rate);
    types.emplace_back(e34e13, "au4-e34-e13-e1-" + rate);
    return types;
}

std::vector<InterfaceSelection> Build() {
    const char* g = kTrafficGenerator;
    const char* c = kConditional;
    // The STM-n interface variables get the conditional-recording mark like the others.
    return {
        {"ds1", 394, 1083, g, 395, 1056, c, {{1, "ds1"}, {50, "signalmeasurement"}}},
        {"ds3",
         753,
         1085,
         g,
         752,
         1059,
         c,
         {{2, "ds3"}, {3, "m13-ds1"}, {51, "signalmeasurement"}, {73, "m13-e1"}}},
        {"sts-1",
         33,
         33,
         g,
         45,
         1859,
         c,
         {{4, "ds3"},
          {5, "m13-ds1"},
          {52, "signalmeasurement"},
          {11, "sonet"},
          {6, "vt15-ds1"},
          {28, "vt2-e1"},
          {34, "m13-e1"}}},
        {"stm0e",
         39,
         39,
         g,
         40,
         1859,
         c,
         {{55, "signalmeasurement"},
          {74, "ds3-stm0e"},
          {75, "e3-stm0e"},
          {76, "m13ds1-stm0e"},
          {77, "m13e1-stm0e"},
          {78, "e13e1-stm0e"},
          {80, "e1-vc12-stm0e"},
          {81, "ds1-vc11-stm0e"},
          {82, "sdh-stm0e"}}},
        {"oc3", 34, 34, g, 46, 1064, c, OcTypes(7, 9, 10, 8, 29, 35)},
        {"oc12", 35, 35, g, 47, 1064, c, OcTypes(12, 14, 15, 13, 30, 36)},
        {"oc48", 36, 36, g, 48, 1064, c, OcTypes(16, 18, 19, 17, 31, 37)},
        {"oc192", 37, 37, g, 49, 1064, c, OcTypes(20, 22, 23, 21, 32, 38)},
        {"e1", 5634, 5634, g, 5635, 1056, c, {{70, "e1"}, {53, "signalmeasurement"}}},
        {"e3",
         5816,
         5816,
         g,
         5817,
         1059,
         c,
         {{72, "e13-e1"}, {71, "e3"}, {54, "signalmeasurement"}}},
        {"e4", 6158, 6158, g, 6159, 1859, c, {{191, "e4"}, {203, "e34-e3"}, {215, "e34-e13-e1"}}},
        {"stm1", 55, 55, g, 50, 1859, c, SdhTypes(83, "stm1", 198, 210, 222)},
        {"stm1e", 56, 56, g, 51, 1064, c, SdhTypes(173, "stm1e", 192, 204, 216)},
        {"stm4", 57, 57, c, 52, 1064, c, SdhTypes(101, "stm4", 199, 211, 223)},
        {"stm16", 58, 58, c, 53, 1064, c, SdhTypes(119, "stm16", 200, 212, 224)},
        {"stm64", 59, 59, c, 54, 1064, c, SdhTypes(137, "stm64", 201, 213, 225)},
    };
}

} // namespace interface_selection

std::span<const InterfaceSelection> InterfaceSelections() {
    static const std::vector<InterfaceSelection> table = interface_selection::Build();
    return table;
}

std::string_view InterfaceOfTestType(std::int32_t testType) {
    for (const InterfaceSelection& selection : InterfaceSelections()) {
        for (const auto& [code, text] : selection.testTypes) {
            if (code == testType) {
                return selection.label;
            }
        }
    }
    return {};
}
