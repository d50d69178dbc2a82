#include "src/macro/Macro.h"
#include "src/script_values/StringToStringDictionary.h"
#include "src/variables/core/VariableDictionary.h"
#include "src/variables/handlers/ScriptDictionary.h"
#include "src/variables/tables/RegistrationOrder.h"
#include "tests/macro/MacroFakes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace family_lines_reach_test {

// The slot field and id of every entry a family handler is called with; the family routines
// themselves belong to the handler library, so a recording routine stands in for each of them.
std::vector<std::pair<int, int>>& Reached() {
    static std::vector<std::pair<int, int>> reached;
    return reached;
}

std::uint8_t Record(CFunctionCaller&, const std::string&, const CVariableEntry& entry) {
    Reached().emplace_back(entry.GetSlot(), entry.GetId());
    return 1;
}

std::shared_ptr<const CVariableDictionary> DictionaryWithRecordingFamilies() {
    std::vector<HandlerBinding> bindings;
    for (const HandlerBinding& binding : StatementHandlerBindings()) {
        if (binding.id < handler_ids::kSonetStatusValue) {
            bindings.push_back(binding);
        }
    }
    for (HandlerId id = handler_ids::kSonetStatusValue; id < handler_ids::kCount; ++id) {
        bindings.push_back({id, Record, "RecordingHandler"});
    }
    return std::make_shared<const CVariableDictionary>(0, DictionaryRegistrationSteps(), bindings);
}

// One line of every family of the overhead and E-carrier registrations, and the slot field and
// control id its entry carries.
struct Line {
    const char* text;
    int slot;
    int id;
};

constexpr Line kLines[] = {
    {"connection1.telecom.sonet.transmit.section.d1=1f", 4554, 1442},
    {"connection1.telecom.sonet.transmit.section.j0trace=abc", 4560, 3000},
    {"connection2.telecom.sdh.pattern.testpattern=prbs2e20-1", 10755, 2153},
    {"connection1.telecom.sonetsdh.inject.alarm.tcm.hop.odi=on", 459, 4896},
    {"connection2.telecom.sonet.inject.alarm.line.ais-l=on", 4489, 1684},
    {"connection1.telecom.sdh.command.aps.ring.request=signalfail(span)(1100)", 10696, 1767},
    {"connection1.telecom.sonet.sequencer.lineediting.edit.line3=01h - 02h", 4524, 1226},
    {"connection1.telecom.ds1.frequencyoffset.value=25", 413, 4849},
    {"connection1.telecom.ds0.generator.fractionalt1.channel5=idle", 313, 2354},
    {"connection1.telecom.e1.generator.framing=pcm30", 5597, 2521},
    {"connection1.telecom.e3.interfaceconfiguration.lbo=low", 5767, 2439},
    {"connection1.telecom.e4.generator.framing=framed", 6121, 4681},
    {"connection1.telecom.e34.muxinterfaceconfiguration.individuallevelloopthrough3=off", 6046, 5},
    {"connection1.telecom.e13.generator.manualerrorgeneration.errortype=cv", 6007, 2619},
    {"connection1.telecom.e0.transmitsignaling.statesvalue2=1011", 5473, 2919},
    {"connection1.telecom.sparebits.2madditionnalbit.sa4=0001", 5751, 4066},
    {"advancedfeature.sonetsdhstatus.error.tcm.count.tcbip=pmresult", 480, 480},
    {"advancedfeature.sdhstatus.pm.e1.g821.es=pmresult", 5680, 5680},
};

TEST(FamilyLinesReachTest, EveryFamilyLineReachesItsSlot) {
    const std::string root = "/tmp/sui_family_lines_" + std::to_string(::getpid());
    std::filesystem::create_directories(root);
    std::string script = "advancedfeature.variabledefine=pmresult\n";
    for (const auto& line : kLines) {
        script += line.text;
        script += '\n';
    }
    std::ofstream(root + "/main.scp") << script;

    Reached().clear();
    macro_fakes::RecordingSink sink;
    macro_fakes::FakeDataLayer data;
    ScriptEnvironment environment;
    environment.dataRoot = root;
    CMacro macro(nullptr, DictionaryWithRecordingFamilies(), &sink);
    macro.SetEnvironment(environment);
    macro.SetFile(root + "/main.scp", std::string());
    macro.Play(&data, nullptr, std::make_shared<CStringToStringDictionary>());
    std::filesystem::remove_all(root);

    ASSERT_EQ(Reached().size(), std::size(kLines)) << ::testing::PrintToString(sink.Shown());
    for (std::size_t i = 0; i < std::size(kLines); ++i) {
        EXPECT_EQ(Reached()[i], std::make_pair(kLines[i].slot, kLines[i].id)) << kLines[i].text;
    }
}

} // namespace family_lines_reach_test
