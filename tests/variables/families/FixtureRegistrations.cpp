#include "tests/variables/families/FixtureRegistrations.h"

#include "src/variables/core/HandlerIds.h"
#include "src/variables/core/Registration.h"
#include "src/variables/core/VariableEntry.h"
#include "src/variables/handlers/ScriptDictionary.h"
#include "src/variables/tables/RegistrationOrder.h"

#include <string>
#include <vector>

namespace fixture_registrations {

namespace ids = handler_ids;

struct FixtureRow {
    std::int32_t slot;
    std::string name;
    std::vector<VariableValuePair> values;
    HandlerId handler;
};

// "1" to "n" with the codes from `first` on.
std::vector<VariableValuePair> Numbers(int n, int first = 0) {
    std::vector<VariableValuePair> values;
    for (int i = 1; i <= n; ++i) {
        values.push_back(MakeVariableValuePair(std::to_string(i), first + i - 1));
    }
    return values;
}

std::vector<VariableValuePair> Texts(std::initializer_list<std::pair<const char*, int>> pairs) {
    std::vector<VariableValuePair> values;
    for (const auto& [text, code] : pairs) {
        values.push_back(MakeVariableValuePair(text, code));
    }
    return values;
}

const auto kOn = Texts({{"on", 0}});

void AddAu3(std::vector<FixtureRow>& rows, const std::string& rate, int stms, std::array<int, 6> s,
            HandlerId id, bool randomNoise) {
    const std::string prefix = "Zuduvevarov.Telecom." + rate + ".AU3MuxConfiguration.";
    auto content = randomNoise
                       ? Texts({{"VC-3 Unequipped", 0},
                                {"Random Noise", 1},
                                {"AIS", 2},
                                {"Duplicate of Used VC-3", 3}})
                       : Texts({{"VC-3 Unequipped", 0}, {"AIS", 2}, {"Duplicate of Used VC-3", 3}});
    rows.push_back({s[0], prefix + "STMN", Numbers(stms), id});
    rows.push_back({s[1], prefix + "TimeSlot", Numbers(3), id});
    rows.push_back({s[2], prefix + "UnusedVC3Content", content, id});
    if (s[3] != 0) {
        rows.push_back({s[3], prefix + "SetAllOff", kOn, id});
        rows.push_back({s[4], prefix + "SetAllOn", kOn, id});
    }
    rows.push_back({s[5], prefix + "Default", kOn, id});
}

void AddAu4(std::vector<FixtureRow>& rows, const std::string& rate, int tcm, int mode,
            int byDefault, std::vector<int> groups, std::vector<int> stms, HandlerId id,
            bool randomNoise) {
    const std::string prefix = "Zuduvevarov.Telecom." + rate + ".AU4MuxConfiguration.";
    static const char* kModes[] = {"AU-4", "AU-4 (C-4)", "AU-4-4c", "AU-4-16c", "AU-4-64c"};
    static const char* kGroups[] = {"ModeAU4", "ModeAU41C", "ModeAU44C", "ModeAU416C",
                                    "ModeAU464C"};
    if (tcm != 0) {
        rows.push_back({tcm, prefix + "EnableTCM", Texts({{"on", 0}, {"off", 1}}), id});
    }
    std::vector<VariableValuePair> modes;
    for (std::size_t m = 0; m < groups.size(); ++m) {
        modes.push_back(MakeVariableValuePair(kModes[m], static_cast<int>(m) + 1));
    }
    rows.push_back({mode, prefix + "Mode", modes, id});
    rows.push_back({byDefault, prefix + "Default", kOn, id});
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const std::string group = prefix + kGroups[g] + ".";
        const bool last64c = rate == "STM64" && g == 4;
        auto content =
            last64c ? std::vector<VariableValuePair>{}
            : randomNoise
                ? Texts({{"VC-4 Unequipped", 0},
                         {"Random Noise", 1},
                         {"AIS", 2},
                         {"Duplicate of Used VC-4", 3}})
                : Texts({{"VC-4 Unequipped", 0}, {"AIS", 2}, {"Duplicate of Used VC-4", 3}});
        rows.push_back({groups[g], group + "STMN", Numbers(stms[g]), id});
        rows.push_back({groups[g] + 1, group + "TUG3",
                        g == 0 ? Numbers(3) : std::vector<VariableValuePair>{}, id});
        rows.push_back({groups[g] + 2, group + "UnusedVC4Content", content, id});
    }
}

// "1" to "n" with the codes 0 to n - 1, then "[variable]" with the code n.
std::vector<VariableValuePair> Channels(int n) {
    auto values = Numbers(n);
    values.push_back(MakeVariableValuePair("[variable]", n));
    return values;
}

const auto kOnOff = Texts({{"on", 0}, {"off", 1}});
const auto kStsContent = Texts(
    {{"STS-1 Unequipped", 0}, {"Random Noise", 1}, {"AIS", 2}, {"Duplicate of Used STS-1", 3}});

// One level of an OC-N multiplex: selected timeslot, content, set all on, set all off, default.
void AddOcLevel(std::vector<FixtureRow>& rows, const std::string& prefix, const std::string& level,
                std::array<int, 5> s, int channels, HandlerId id,
                const char* allOff = "SetAllOff") {
    rows.push_back({s[0], prefix + level + ".SelectedTimeslot", Channels(channels), id});
    rows.push_back({s[1], prefix + level + ".UsedSTS-1sContent", kStsContent, id});
    rows.push_back({s[2], prefix + level + ".SetAllOn", kOn, id});
    rows.push_back({s[3], prefix + level + "." + allOff, kOn, id});
    rows.push_back({s[4], prefix + level + ".Default", kOn, id});
}

void AddOcMux(std::vector<FixtureRow>& rows) {
    const auto modes =
        Texts({{"STS-1", 0}, {"STS-3c", 1}, {"STS-12c", 2}, {"STS-48c", 3}, {"STS-192c", 4}});
    std::string p = "Zuduvevarov.Telecom.OC192.MuxInterfaceConfiguration.";
    rows.push_back(
        {3384, p + "EnableTCM", kOnOff, ids::kOC192MuxInterfaceConfigurationSTS1Variable});
    rows.push_back({3385, p + "Mode", modes, ids::kOC192MuxInterfaceConfigurationSTS1Variable});
    AddOcLevel(rows, p, "STS1", {3386, 3391, 3396, 3401, 3406}, 192,
               ids::kOC192MuxInterfaceConfigurationSTS1Variable);
    AddOcLevel(rows, p, "STS3C", {3387, 3392, 3397, 3402, 3407}, 64,
               ids::kOC192MuxInterfaceConfigurationSTS3CVariable);
    AddOcLevel(rows, p, "STS12C", {3388, 3393, 3398, 3403, 3408}, 16,
               ids::kOC192MuxInterfaceConfigurationSTS12CVariable);
    AddOcLevel(rows, p, "STS48C", {3389, 3394, 3399, 3404, 3409}, 4,
               ids::kOC192MuxInterfaceConfigurationSTS48CVariable);
    AddOcLevel(rows, p, "STS192C", {3390, 3395, 3400, 3405, 3410}, 1,
               ids::kOC192MuxInterfaceConfigurationSTS192CVariable);
    p = "Zuduvevarov.Telecom.OC48.MuxInterfaceConfiguration.";
    rows.push_back(
        {2542, p + "EnableTCM", kOnOff, ids::kOC48MuxInterfaceConfigurationSTS1Variable});
    rows.push_back({2543, p + "Mode", modes, ids::kOC48MuxInterfaceConfigurationSTS1Variable});
    AddOcLevel(rows, p, "STS1", {2544, 2548, 2624, 2628, 2652}, 48,
               ids::kOC48MuxInterfaceConfigurationSTS1Variable);
    AddOcLevel(rows, p, "STS3C", {2545, 2549, 2625, 2629, 2653}, 16,
               ids::kOC48MuxInterfaceConfigurationSTS3CVariable);
    AddOcLevel(rows, p, "STS12C", {2546, 2550, 2626, 2630, 2654}, 4,
               ids::kOC48MuxInterfaceConfigurationSTS12CVariable);
    AddOcLevel(rows, p, "STS48C", {2547, 2551, 2627, 2631, 2655}, 1,
               ids::kOC48MuxInterfaceConfigurationSTS48CVariable);
    p = "Zuduvevarov.Telecom.OC12.MuxInterfaceConfiguration.";
    rows.push_back(
        {1862, p + "EnableTCM", kOnOff, ids::kOC12MuxInterfaceConfigurationSTS1Variable});
    rows.push_back({1863, p + "Mode", modes, ids::kOC12MuxInterfaceConfigurationSTS1Variable});
    AddOcLevel(rows, p, "STS1", {1864, 1867, 1889, 1892, 912}, 12,
               ids::kOC12MuxInterfaceConfigurationSTS1Variable, "SetAlloff");
    AddOcLevel(rows, p, "STS3C", {1865, 1868, 1890, 1893, 913}, 4,
               ids::kOC12MuxInterfaceConfigurationSTS3CVariable, "SetAlloff");
    AddOcLevel(rows, p, "STS12C", {1866, 1869, 1891, 1894, 914}, 1,
               ids::kOC12MuxInterfaceConfigurationSTS12CVariable, "SetAlloff");
    p = "Zuduvevarov.Telecom.OC3.MuxInterfaceConfiguration.";
    const HandlerId oc3 = ids::kOC3MuxInterfaceConfigurationVariable;
    rows.push_back({1288, p + "STS3C.LoopThroughTimeSlot1", kOnOff, oc3});
    rows.push_back({1289, p + "EnableTCM", kOnOff, oc3});
    rows.push_back({1290, p + "Mode", Texts({{"STS-1", 0}, {"STS-3c", 1}}), oc3});
    rows.push_back({1291, p + "STS1.Timeslot", Numbers(3), oc3});
    rows.push_back({1292, p + "STS1.UsedContent", kStsContent, oc3});
    rows.push_back({1297, p + "STS3C.Timeslot", Numbers(1), oc3});
    rows.push_back({1298, p + "STS3C.UsedContent", kStsContent, oc3});
    rows.push_back({1299, p + "Default", kOn, oc3});
}

std::vector<FixtureRow> MakeRows() {
    std::vector<FixtureRow> rows;
    AddAu3(rows, "STM64", 64, {9526, 9527, 9528, 9529, 9530, 9531},
           ids::kSTM64AU3MuxConfigurationVariable, false);
    AddAu3(rows, "STM16", 48, {8409, 8410, 8411, 8465, 8466, 8413},
           ids::kSTM16AU3MuxConfigurationVariable, true);
    AddAu3(rows, "STM4", 4, {7472, 7473, 7474, 7492, 7493, 7476},
           ids::kSTM4AU3MuxConfigurationVariable, true);
    AddAu3(rows, "STM1", 1, {6557, 6558, 6559, 0, 0, 6561}, ids::kSTM1AU3MuxConfigurationVariable,
           true);
    AddAu3(rows, "STM1E", 1, {7431, 7432, 7433, 0, 0, 7435}, ids::kSTM1AU3MuxConfigurationVariable,
           true);
    AddAu4(rows, "STM64", 9460, 9532, 9533, {9534, 9537, 9540, 9543, 9546}, {64, 64, 16, 4, 1},
           ids::kSTM64AU4MuxConfigurationVariable, false);
    AddAu4(rows, "STM16", 8408, 8463, 8464, {8468, 8471, 8474, 8477}, {16, 16, 4, 1},
           ids::kSTM16AU4MuxConfigurationVariable, true);
    AddAu4(rows, "STM4", 7471, 7490, 7491, {7495, 7499, 7505}, {4, 4, 1},
           ids::kSTM4AU4MuxConfigurationVariable, true);
    AddAu4(rows, "STM1", 6554, 6582, 6583, {6585, 6589}, {1, 1},
           ids::kSTM1AU4MuxConfigurationVariable, true);
    AddAu4(rows, "STM1E", 0, 7454, 7455, {7457, 7461}, {1, 1},
           ids::kSTM1AU4MuxConfigurationVariable, true);
    AddOcMux(rows);
    return rows;
}

void RegisterFixtureRows(RegistrationContext& context) {
    static const std::vector<FixtureRow> rows = MakeRows();
    for (const FixtureRow& row : rows) {
        CVariableEntry& entry = context.Entry(row.slot);
        if (!entry.GetName().empty()) {
            continue; // a real registration holds the slot
        }
        entry.SetId(row.slot);
        entry.SetSlot(row.slot);
        entry.SetName(row.name);
        entry.SetSecondNameToName();
        entry.SetValues(CVariableValueList(row.values));
        context.SetHandler(row.slot, row.handler);
    }
}

std::shared_ptr<const CVariableDictionary> FamilyDictionary() {
    static const auto dictionary = [] {
        static std::vector<RegistrationStep> steps;
        const auto real = DictionaryRegistrationSteps();
        steps.assign(real.begin(), real.end());
        const int last = steps.empty() ? 0 : steps.back().position;
        steps.push_back({last + 1, "RegisterFamilyFixtureRows", RegisterFixtureRows});
        return std::make_shared<const CVariableDictionary>(0, steps, StatementHandlerBindings());
    }();
    return dictionary;
}

} // namespace fixture_registrations
