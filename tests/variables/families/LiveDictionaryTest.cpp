// The program's whole dictionary in one script: a write of every interface family (each rate's
// interface, multiplex and loop-through, power, disruption time, start/stop) and reads of status
// and performance variables, played offline with the journal and over UDP against the simulated
// unit. Every line reaches the slot its registration gives it; every write is journalled offline
// and lands in the unit's records live.

#include "sim/ChannelFamilyModels.h"
#include "sim/ObjectTarget.h"
#include "sim/OpcodeTarget.h"
#include "sim/RecordFamilyModel.h"
#include "sim/StandardObjects.h"
#include "sim/TargetSimulator.h"
#include "sim/UnitTarget.h"
#include "src/macroplay/MacroPlayRunner.h"
#include "tests/support/TempHome.h"
#include "tests/variables/handlers/ScriptPlayFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace live_dictionary_test {

struct ScriptLine {
    const char* text;
    int slot;
    bool writes; // a configuration line (a record write), not a read
};

// Slots as the registrations give them.
const ScriptLine kLines[] = {
    {"advancedfeature.variabledefine=r", -1, false},
    // Configuration of every family.
    {"connection1.telecom.ds1.interfaceconfiguration.clockmode=looptimed", 406, true},
    {"connection1.telecom.ds1.power.mode=dsx1-mon", 448, true},
    {"connection1.telecom.ds3.interfaceconfiguration.clockmode=ext.clock", 765, true},
    {"connection1.telecom.ds3.feac.loopback.ds1channel1=activate", 813, true},
    {"connection1.telecom.m13.muxinterfaceconfiguration.framing=c-bitparity", 81, true},
    {"connection1.telecom.m13sdh.muxinterfaceconfiguration.framing=c-bitparity", 123, true},
    {"connection1.telecom.vt2.muxinterfaceconfiguration.mapping=sequential", 210, true},
    {"connection1.telecom.vt15.muxinterfaceconfiguration.mapping=sequential", 167, true},
    {"connection1.telecom.sts-1.interfaceconfiguration.clockmode=looptimed", 895, true},
    {"connection1.telecom.stm0e.interfaceconfiguration.clockmode=looptimed", 6168, true},
    {"connection1.telecom.oc3.interfaceconfiguration.clockmode=looptimed", 1303, true},
    {"connection1.telecom.oc3.muxinterfaceconfiguration.sts3c.loopthroughtimeslot1=off", 1288,
     true},
    {"connection1.telecom.oc3.disruptiontime.onoff=on", 1285, true},
    {"connection1.telecom.oc12.interfaceconfiguration.clockmode=looptimed", 1902, true},
    {"connection1.telecom.oc48.interfaceconfiguration.clockmode=looptimed", 2638, true},
    {"connection1.telecom.oc48.muxinterfaceconfiguration.enabletcm=on", 2542, true},
    {"connection1.telecom.oc192.interfaceconfiguration.clockmode=looptimed", 3413, true},
    {"connection1.telecom.oc192.muxinterfaceconfiguration.enabletcm=on", 3384, true},
    {"connection1.telecom.stm1.interfaceconfiguration.clockmode=looptimed", 6566, true},
    {"connection1.telecom.stm1.disruptiontime.onoff=on", 6556, true},
    {"connection1.telecom.stm1e.interfaceconfiguration.clockmode=looptimed", 7440, true},
    {"connection1.telecom.stm4.interfaceconfiguration.clockmode=looptimed", 7508, true},
    {"connection1.telecom.stm4.au3muxconfiguration.unusedvc3content=ais", 7474, true},
    {"connection1.telecom.stm16.interfaceconfiguration.clockmode=looptimed", 8480, true},
    {"connection1.telecom.stm16.au4muxconfiguration.mode=au-4-4c", 8463, true},
    {"connection1.telecom.stm64.interfaceconfiguration.clockmode=looptimed", 9549, true},
    {"connection2.telecom.oc12.startstop=start", 1860, true},
    // Reads of status and performance variables.
    {"advancedfeature.sonetstatus.disruptiontime.ds3.lastdisruption=r", 3356, false},
    {"advancedfeature.sonetstatus.pm.ds1.g821.efs=r", 543, false},
    {"advancedfeature.sonetstatus.pm.sts-1.g821.degmin=r", 922, false},
    {"advancedfeature.sonetstatus.pm.oc192.sts192c.m2101oosm.fe_sesr=r", 4472, false},
    {"advancedfeature.sdhstatus.pm.stm1.au4.vc12.e1.m2100oosm.fe_sesr=r", 7210, false},
    {"advancedfeature.sdhstatus.pm.stm64.au4.g821.efs=r", 9650, false},
    {"advancedfeature.sdhstatus.pm.stm64.au4_4c.m2101oosm.fe_bber=r", 10433, false},
};

std::string ScriptText() {
    std::string text;
    for (const ScriptLine& line : kLines) {
        text += std::string(line.text) + "\n";
    }
    return text;
}

class LiveDictionaryTest : public script_play_fixture::ScriptPlayFixture {
protected:
    void SetUp() override {
        ScriptPlayFixture::SetUp();
        sim::AddStandardObjects(objects);
        Write("all.scp", ScriptText());
    }
    std::string Run(std::vector<const char*> extra) {
        const std::string file = root + "/all.scp";
        std::vector<const char*> argv = {"sui-macroplay", "--data-root", root.c_str()};
        argv.insert(argv.end(), extra.begin(), extra.end());
        argv.push_back(file.c_str());
        std::ostringstream out;
        EXPECT_EQ(RunMacroPlay(static_cast<int>(argv.size()), argv.data(), out), 0) << out.str();
        return out.str();
    }
    // Each line of the transcript names the slot its line reached and the handler's answer 1.
    static void ExpectEveryLineReachedItsSlot(const std::string& out) {
        int number = 0;
        for (const ScriptLine& line : kLines) {
            ++number;
            if (line.slot < 0) {
                continue;
            }
            const std::string expected = "line " + std::to_string(number) + ": ";
            const std::size_t at = out.find(expected);
            ASSERT_NE(at, std::string::npos) << line.text << "\n" << out;
            const std::string row = out.substr(at, out.find('\n', at) - at);
            EXPECT_NE(row.find("(slot " + std::to_string(line.slot) + ") -> 1"), std::string::npos)
                << row;
        }
    }

    sui::test::TempHome home;
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    sim::ObjectTarget objects{simulator};
    sim::UnitTarget unit{simulator};
};

TEST_F(LiveDictionaryTest, OfflineEveryWriteIsJournalled) {
    const std::string journal = root + "/journal.txt";
    const std::string out = Run({"--journal", journal.c_str()});
    ExpectEveryLineReachedItsSlot(out);
    int writes = 0;
    for (const ScriptLine& line : kLines) {
        writes += line.writes ? 1 : 0;
    }
    std::istringstream in(Read(journal));
    int journalled = 0;
    for (std::string row; std::getline(in, row);) {
        journalled += row.rfind("write|", 0) == 0 ? 1 : 0;
    }
    EXPECT_GE(journalled, writes) << Read(journal);
}

TEST_F(LiveDictionaryTest, OverUdpEveryLineReachesTheUnit) {
    ASSERT_EQ(simulator.Start(0), 0);
    const std::string port = std::to_string(simulator.Port());
    const std::string out = Run({"--ip", "127.0.0.1", "--udp-port", port.c_str()});
    EXPECT_NE(out.find("session open with 127.0.0.1:" + port), std::string::npos) << out;
    ExpectEveryLineReachedItsSlot(out);
    // The unit's copy of test 1's disruption-time record: the STM-1 switch on (byte 10).
    constexpr DWORD kSdt = 70;
    std::vector<BYTE> sdt;
    target.WithModel<sim::RecordFamilyModel>(
        kSdt, [&](sim::RecordFamilyModel& model) { sdt = model.Record(209); });
    ASSERT_GE(sdt.size(), 11u) << out;
    EXPECT_EQ(sdt[10], 1);
}

// An SDH status line asks the unit afresh for each analyser record of the SDH side, the E0 one
// among them, though no SDH status reads it.
TEST_F(LiveDictionaryTest, SdhStatusLineAsksTheUnitForTheE0Analyser) {
    Write("sdh.scp", "advancedfeature.variabledefine=r\n"
                     "advancedfeature.sdhstatus.frequency.e1=r\n");
    ASSERT_EQ(simulator.Start(0), 0);
    const std::string port = std::to_string(simulator.Port());
    const std::string file = root + "/sdh.scp";
    const char* argv[] = {"sui-macroplay", "--data-root", root.c_str(), "--ip",
                          "127.0.0.1",     "--udp-port",  port.c_str(), file.c_str()};
    std::ostringstream out;
    ASSERT_EQ(RunMacroPlay(8, argv, out), 0) << out.str();
    EXPECT_NE(out.str().find("(slot 11089) -> 1"), std::string::npos) << out.str();
    constexpr DWORD kE0Family = 42;
    constexpr BYTE kGetAnalyser = 3;
    int asked = 0;
    for (const sim::OpcodeMessage& message : target.Received()) {
        if (message.header.opc_n == kE0Family && message.payload.size() > 4 &&
            message.payload[4] == kGetAnalyser) {
            ++asked;
        }
    }
    EXPECT_EQ(asked, 1) << out.str();
}

} // namespace live_dictionary_test
