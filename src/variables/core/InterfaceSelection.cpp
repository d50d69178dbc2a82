#include "src/variables/core/InterfaceSelection.h"

#include <algorithm>
#include <initializer_list>

namespace interface_selection {

using TestTypes = std::vector<std::pair<std::int32_t, std::string>>;

constexpr const char* kTrafficGenerator = ".trafficgenerator=";
constexpr const char* kConditional = "begin_conditional_recording";

struct Label {
    std::int32_t code;
    const char* text;
    std::size_t width;
};

constexpr Label kLabels[] = {
    {1, "ds1", 19},
    {2, "ds3", 19},
    {3, "m13-ds1", 19},
    {4, "ds3", 19},
    {5, "m13-ds1", 19},
    {6, "vt15-ds1", 19},
    {7, "ds3", 19},
    {8, "vt15-ds1", 19},
    {9, "m13-ds1", 19},
    {10, "sonet", 19},
    {11, "sonet", 19},
    {12, "ds3", 19},
    {13, "vt15-ds1", 19},
    {14, "m13-ds1", 19},
    {15, "sonet", 19},
    {16, "ds3", 19},
    {17, "vt15-ds1", 19},
    {18, "m13-ds1", 19},
    {19, "sonet", 19},
    {20, "ds3", 19},
    {21, "vt15-ds1", 19},
    {22, "m13-ds1", 19},
    {23, "sonet", 19},
    {70, "e1", 19},
    {71, "e3", 19},
    {72, "e13-e1", 19},
    {73, "m13-e1", 19},
    {74, "ds3-stm0e", 14},
    {75, "e3-stm0e", 14},
    {76, "m13ds1-stm0e", 14},
    {77, "m13e1-stm0e", 14},
    {78, "e13e1-stm0e", 14},
    {79, "ds1-vc12-stm0e", 14},
    {80, "e1-vc12-stm0e", 14},
    {81, "ds1-vc11-stm0e", 14},
    {82, "sdh-stm0e", 14},
    {191, "e4", 20},
    {192, "au4-e4-stm1e", 20},
    {198, "au4-e4-stm1", 20},
    {199, "au4-e4-stm4", 20},
    {200, "au4-e4-stm16", 20},
    {201, "au4-e4-stm64", 20},
    {203, "e34-e3", 20},
    {204, "au4-e34-e3-stm1e", 20},
    {210, "au4-e34-e3-stm1", 20},
    {211, "au4-e34-e3-stm4", 20},
    {212, "au4-e34-e3-stm16", 20},
    {213, "au4-e34-e3-stm64", 20},
    {215, "e34-e13-e1", 20},
    {216, "au4-e34-e13-e1-stm1e", 20},
    {222, "au4-e34-e13-e1-stm1", 20},
    {223, "au4-e34-e13-e1-stm4", 20},
    {224, "au4-e34-e13-e1-stm16", 20},
    {225, "au4-e34-e13-e1-stm64", 20},
};

// The eighteen labels of an SDH rate group, from the rate's first code, before the rate's suffix.
constexpr const char* kSdhGroup[] = {
    "ds3-au3-",      "e3-au3-",       "m13ds1-au3-",   "m13e1-au3-", "e13e1-au3-",
    "ds1-vc12-au3-", "e1-vc12-au3-",  "ds1-vc11-au3-", "sdh-au3-",   "ds3-au4-",
    "e3-au4-",       "m13ds1-au4-",   "m13e1-au4-",    "e13e1-au4-", "ds1-vc12-au4-",
    "e1-vc12-au4-",  "ds1-vc11-au4-", "sdh-au4-",
};

struct SdhGroup {
    std::int32_t firstCode;
    const char* suffix;
    std::size_t width;
};

constexpr SdhGroup kSdhGroups[] = {
    {83, "stm1", 19}, {101, "stm4", 19}, {119, "stm16", 19}, {137, "stm64", 19}, {173, "stm1e", 20},
};

std::vector<TestTypeLabel> BuildLabels() {
    std::vector<TestTypeLabel> labels;
    for (const Label& label : kLabels) {
        labels.push_back({label.code, label.text, label.width});
    }
    for (std::int32_t code = 28; code <= 33; ++code) {
        labels.push_back({code, "vt2-e1", 19});
    }
    for (std::int32_t code = 34; code <= 39; ++code) {
        labels.push_back({code, "m13-e1", 19});
    }
    for (std::int32_t code = 50; code <= 55; ++code) {
        // The last signal-measurement label has no padding.
        labels.push_back({code, "signalmeasurement", code == 55 ? 0u : 19u});
    }
    for (const SdhGroup& group : kSdhGroups) {
        for (std::size_t i = 0; i < std::size(kSdhGroup); ++i) {
            labels.push_back({group.firstCode + static_cast<std::int32_t>(i),
                              std::string(kSdhGroup[i]) + group.suffix, group.width});
        }
    }
    std::sort(labels.begin(), labels.end(),
              [](const TestTypeLabel& a, const TestTypeLabel& b) { return a.code < b.code; });
    return labels;
}

// The test types an interface offers, in list order, with their labels.
TestTypes Types(std::initializer_list<std::int32_t> codes) {
    TestTypes types;
    for (std::int32_t code : codes) {
        types.emplace_back(code, std::string(LabelOfTestType(code)));
    }
    return types;
}

// The six test types of an OC-n interface, in list order: DS3, M13-DS1, SONET, VT1.5-DS1,
// VT2-E1, M13-E1.
TestTypes OcTypes(std::int32_t ds3, std::int32_t m13, std::int32_t sonet, std::int32_t vt15,
                  std::int32_t vt2, std::int32_t m13e1) {
    return Types({ds3, m13, sonet, vt15, vt2, m13e1});
}

// The nineteen test types of an SDH rate: tributaries over AU-3 and AU-4 from the rate's first
// code, then the three E4 types with their own codes.
TestTypes SdhTypes(std::int32_t first, std::int32_t e4, std::int32_t e34, std::int32_t e34e13) {
    // Offsets from the first code, in list order.
    constexpr std::int32_t kTributaries[] = {7, 16, 0, 9, 4, 13, 6, 15, 1, 10, 2, 11, 3, 12, 8, 17};
    TestTypes types;
    for (std::int32_t offset : kTributaries) {
        types.emplace_back(first + offset, std::string(LabelOfTestType(first + offset)));
    }
    for (std::int32_t code : {e4, e34, e34e13}) {
        types.emplace_back(code, std::string(LabelOfTestType(code)));
    }
    return types;
}

std::vector<InterfaceSelection> Build() {
    const char* g = kTrafficGenerator;
    const char* c = kConditional;
    // The STM-n interface variables get the conditional-recording mark like the others.
    return {
        {"ds1", 394, 1083, g, 395, 1056, c, Types({1, 50})},
        {"ds3", 753, 1085, g, 752, 1059, c, Types({2, 3, 51, 73})},
        {"sts-1", 33, 33, g, 45, 1859, c, Types({4, 5, 52, 11, 6, 28, 34})},
        {"stm0e", 39, 39, g, 40, 1859, c, Types({55, 74, 75, 76, 77, 78, 80, 81, 82})},
        {"oc3", 34, 34, g, 46, 1064, c, OcTypes(7, 9, 10, 8, 29, 35)},
        {"oc12", 35, 35, g, 47, 1064, c, OcTypes(12, 14, 15, 13, 30, 36)},
        {"oc48", 36, 36, g, 48, 1064, c, OcTypes(16, 18, 19, 17, 31, 37)},
        {"oc192", 37, 37, g, 49, 1064, c, OcTypes(20, 22, 23, 21, 32, 38)},
        {"e1", 5634, 5634, g, 5635, 1056, c, Types({70, 53})},
        {"e3", 5816, 5816, g, 5817, 1059, c, Types({72, 71, 54})},
        {"e4", 6158, 6158, g, 6159, 1859, c, Types({191, 203, 215})},
        {"stm1", 55, 55, g, 50, 1859, c, SdhTypes(83, 198, 210, 222)},
        {"stm1e", 56, 56, g, 51, 1064, c, SdhTypes(173, 192, 204, 216)},
        {"stm4", 57, 57, c, 52, 1064, c, SdhTypes(101, 199, 211, 223)},
        {"stm16", 58, 58, c, 53, 1064, c, SdhTypes(119, 200, 212, 224)},
        {"stm64", 59, 59, c, 54, 1064, c, SdhTypes(137, 201, 213, 225)},
    };
}

} // namespace interface_selection

std::span<const TestTypeLabel> TestTypeLabels() {
    static const std::vector<TestTypeLabel> table = interface_selection::BuildLabels();
    return table;
}

std::string_view LabelOfTestType(std::int32_t code) {
    const auto labels = TestTypeLabels();
    const auto it = std::lower_bound(
        labels.begin(), labels.end(), code,
        [](const TestTypeLabel& label, std::int32_t wanted) { return label.code < wanted; });
    return it != labels.end() && it->code == code ? std::string_view(it->text) : std::string_view();
}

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
