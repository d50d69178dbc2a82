#include "src/macroplay/MacroPlayRunner.h"

#include "sim/Ds1Model.h"
#include "sim/EpmsModel.h"
#include "sim/ObjectTarget.h"
#include "sim/OpcodeTarget.h"
#include "sim/StandardObjects.h"
#include "sim/TargetSimulator.h"
#include "sim/TransportFamilyModels.h"
#include "sim/UnitTarget.h"
#include "src/opcodes/CEPMSOpcode.h"
#include "src/opcodes/CRoundTripDelayOpcode.h"
#include "src/opcodes/CTestcaseOpcode.h"
#include "src/opcodes/records/EpmsRecords.h"
#include "tests/support/TempHome.h"
#include "tests/variables/handlers/ScriptPlayFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

namespace macro_play_runner_test {

// Each play runs on a data folder of its own: the runner takes the folder's lock, which another
// test program running at the same time may hold on the default folder.
class MacroPlayRunnerTest : public script_play_fixture::ScriptPlayFixture {
protected:
    sui::test::TempHome m_home;
};

constexpr const char* kScript = "-define %start 3\n"
                                "advancedfeature.variabledefine=n\n"
                                "advancedfeature.[n].setvalue=%start\n"
                                "advancedfeature.delay.onlynextline=10\n"
                                "advancedfeature.while.begin.[n].greaterthan=0\n"
                                "advancedfeature.msgbox.variable=[n]\n"
                                "advancedfeature.[n].decrement=1\n"
                                "advancedfeature.while.end=[n]\n"
                                "advancedfeature.conditional.begin.[n].equalto=0\n"
                                "advancedfeature.fileoperation.selectfiletoappendstring=out.txt\n"
                                "advancedfeature.fileoperation.appendvariable=[n]\n"
                                "advancedfeature.conditional.end=end\n";

constexpr const char* kLoop =
    "line 5: advancedfeature.while.begin.[n].greaterthan=0 (slot 5090) -> 1\n"
    "message: [n]: @\n"
    "line 6: advancedfeature.msgbox.variable=[n] (slot 5127) -> 1\n"
    "line 7: advancedfeature.[n].decrement=1 (slot 5104) -> 1\n"
    "line 8: advancedfeature.while.end=[n] (slot 5092) -> 1\n";

std::string Loop(char n) {
    std::string text = kLoop;
    text[text.find('@')] = n;
    return text;
}

TEST_F(MacroPlayRunnerTest, PlaysTheCountdownScript) {
    Write("countdown.scp", kScript);
    const std::string script = root + "/countdown.scp";
    const char* argv[] = {"sui-macroplay", "--data-root", root.c_str(), script.c_str()};
    std::ostringstream out;
    EXPECT_EQ(RunMacroPlay(4, argv, out), 0);
    const std::string expect =
        "line 2: advancedfeature.variabledefine.local=n (slot 5107) -> 1\n"
        "line 3: advancedfeature.[n].setvalue=3 (slot 5094) -> 1\n"
        "line 4: advancedfeature.delay.onlynextline=10 (slot 4669) -> 1\n" +
        Loop('3') + Loop('2') + Loop('1') +
        "line 5: advancedfeature.while.begin.[n].greaterthan=0 (slot 5090) -> 1\n"
        "line 9: advancedfeature.conditional.begin.[n].equalto=0 (slot 5108) -> 1\n"
        "line 10: advancedfeature.fileoperation.selectfiletoappendstring=out.txt (slot 5123) -> 1\n"
        "line 11: advancedfeature.fileoperation.appendvariable=[n] (slot 5125) -> 1\n"
        "line 12: advancedfeature.conditional.end=end (slot 5079) -> 1\n"
        "variable [%start] CString 3\n"
        "variable [n] INT64 0\n"
        "result 0\n";
    EXPECT_EQ(out.str(), expect);
    EXPECT_EQ(Read(root + "/out.txt"), "[n]: 0\n");
}

TEST_F(MacroPlayRunnerTest, FaultsAndCommandLine) {
    std::ostringstream usage;
    const char* none[] = {"sui-macroplay"};
    EXPECT_EQ(RunMacroPlay(1, none, usage), 2);

    Write("empty.scp", "; only a comment\n");
    Write("bad.scp", "; comment\nno.such.variable=1\n");
    Write("define.scp", "-define %a %b 1\n");
    const std::pair<const char*, const char*> cases[] = {
        {"empty.scp", "message: Macro Engine: Played Empty Script\nresult 0\n"},
        {"bad.scp", "message: Syntax error on script line number 2: <<no.such.variable=1>>\n"
                    "result 0\n"
                    "status 1: a line failed, a file could not be written or the unit was not "
                    "reached\n"},
        {"define.scp", "message: The Define Statement <<-define %a %b 1>> On Line number1:"
                       "Countain more then one define statement, playing of macro is abort\n"
                       "result 0\n"
                       "status 4: the play was aborted\n"},
    };
    const std::pair<const char*, int> statuses[] = {
        {"empty.scp", 0}, {"bad.scp", kMacroPlayLineFailed}, {"define.scp", kMacroPlayAborted}};
    for (const auto& [name, transcript] : cases) {
        const std::string script = root + "/" + name;
        const char* argv[] = {"sui-macroplay", "--data-root", root.c_str(), script.c_str()};
        std::ostringstream out;
        const int status = RunMacroPlay(4, argv, out);
        EXPECT_EQ(out.str(), transcript) << name;
        for (const auto& [scriptName, code] : statuses) {
            if (std::string(scriptName) == name) {
                EXPECT_EQ(status, code) << name;
            }
        }
    }
}

// How a play ended is the tool's exit status: 0 no fault, 1 a line failed, 3 the script could not
// be read, 4 the play was aborted; the transcript goes to `out` and every message to `errors`.
TEST_F(MacroPlayRunnerTest, ExitStatusTellsHowThePlayEnded) {
    Write("good.scp", "advancedfeature.variabledefine=n\n");
    Write("while.scp", "advancedfeature.variabledefine=n\n"
                       "advancedfeature.while.begin.[n].greaterthan=0\n");
    Write("missingsub.scp", "advancedfeature.procedure=nosuch.scp\n");
    Write("badsub.scp", "advancedfeature.procedure=while.scp\n");
    Write("wrong.scp", "advancedfeature.variabledefine=r\n"
                       "advancedfeature.sonetstatus.ds1alarm.los=nosuch\n");
    const char garbage[] = "\x7f"
                           "ELF\x02\x01\x01\0\0\0\x03\0>\0";
    Write("garbage.scp", std::string(garbage, sizeof garbage - 1));
    std::filesystem::create_directories(root + "/folder.scp");
    struct Case {
        const char* script;
        int status;
        const char* message; // the start of the first message
    };
    const Case cases[] = {
        {"good.scp", 0, nullptr},
        {"while.scp", kMacroPlayAborted, "Macro Player: Mismatch In while Loop"},
        {"missingsub.scp", kMacroPlayLineFailed, "Fail to Open File: <<"},
        {"badsub.scp", kMacroPlayLineFailed, "Macro Player: Mismatch In while Loop"},
        {"wrong.scp", kMacroPlayLineFailed, "Wrong value for <<"},
        {"garbage.scp", kMacroPlayUnreadable, "Fail to Open File: <<"},
        {"folder.scp", kMacroPlayUnreadable, "Fail to Open File: <<"},
        {"nothing-here.scp", kMacroPlayUnreadable, "Fail to Open File: <<"},
    };
    for (const Case& c : cases) {
        const std::string script = root + "/" + c.script;
        const char* argv[] = {"sui-macroplay", "--data-root", root.c_str(), script.c_str()};
        std::ostringstream out;
        std::ostringstream errors;
        EXPECT_EQ(RunMacroPlay(4, argv, out, nullptr, &errors), c.status) << c.script;
        EXPECT_EQ(out.str().find("message: "), std::string::npos) << c.script;
        if (c.message == nullptr) {
            EXPECT_EQ(errors.str(), "") << c.script;
        } else {
            EXPECT_EQ(errors.str().rfind(std::string("message: ") + c.message, 0), 0u)
                << c.script << ": " << errors.str();
        }
    }
    std::ostringstream out;
    std::ostringstream errors;
    const char* none[] = {"sui-macroplay"};
    EXPECT_EQ(RunMacroPlay(1, none, out, nullptr, &errors), kMacroPlayUsage);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(errors.str().rfind("usage: sui-macroplay", 0), 0u);
}

// A play whose last line has a wrong value ends with the status of a failed line; a line that is
// no script line is quoted with its blanks.
TEST_F(MacroPlayRunnerTest, APlayWhoseLastLineFailsEnds) {
    Write("lbo.scp", "advancedfeature.variabledefine=r\n"
                     "zuduvevarov.telecom.ds1.interfaceconfiguration.lbo=banana\n");
    Write("prose.scp", "advancedfeature.variabledefine=r\nthis is not a script line\n");
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"lbo.scp", "message: wrong value for "
                    "<<zuduvevarov.telecom.ds1.interfaceconfiguration.lbo=banana>>\n"
                    "status 1: a line failed, a file could not be written or the unit was not "
                    "reached\n"},
        {"prose.scp",
         "message: Syntax error on script line number 2: <<thisisnotascriptline>>\n"
         "status 1: a line failed, a file could not be written or the unit was not reached\n"},
    };
    for (const Case& c : cases) {
        const std::string script = root + "/" + c.script;
        const char* argv[] = {"sui-macroplay", "--data-root", root.c_str(), script.c_str()};
        std::ostringstream out;
        std::ostringstream errors;
        EXPECT_EQ(RunMacroPlay(4, argv, out, nullptr, &errors), kMacroPlayLineFailed) << c.script;
        EXPECT_EQ(errors.str(), c.message) << c.script;
    }
}

// The result line is the script's return value, 0 in a play that failed: the run's last line is
// then its exit status with what it means, and a play without fault still ends on its result.
TEST_F(MacroPlayRunnerTest, APlayThatFailedEndsOnItsStatusNotOnResultZero) {
    Write("fine.scp", "advancedfeature.variabledefine=n\n");
    Write("wrong.scp", "advancedfeature.variabledefine=r\n"
                       "advancedfeature.sonetstatus.ds1alarm.los=nosuch\n");
    Write("while.scp", "advancedfeature.variabledefine=n\n"
                       "advancedfeature.while.begin.[n].greaterthan=0\n");
    struct Case {
        const char* script;
        int status;
        const char* lastLine;
    };
    const Case cases[] = {
        {"fine.scp", 0, "result 0"},
        {"wrong.scp", kMacroPlayLineFailed,
         "status 1: a line failed, a file could not be written or the unit was not reached"},
        {"while.scp", kMacroPlayAborted, "status 4: the play was aborted"},
        {"nothing-here.scp", kMacroPlayUnreadable, "status 3: the script could not be read"},
    };
    for (const Case& c : cases) {
        const std::string script = root + "/" + c.script;
        const char* argv[] = {"sui-macroplay", "--data-root", root.c_str(), script.c_str()};
        std::ostringstream out;
        EXPECT_EQ(RunMacroPlay(4, argv, out), c.status) << c.script;
        std::string text = out.str();
        ASSERT_FALSE(text.empty()) << c.script;
        text.pop_back();
        EXPECT_EQ(text.substr(text.rfind('\n') + 1), c.lastLine) << c.script << ":\n" << out.str();
    }
}

TEST_F(MacroPlayRunnerTest, DumpsTheDictionary) {
    Write("empty.scp", "\n");
    const std::string script = root + "/empty.scp";
    const std::string dump = root + "/dump.txt";
    const char* argv[] = {"sui-macroplay", "--dump-dictionary", dump.c_str(),
                          "--data-root",   root.c_str(),        script.c_str()};
    std::ostringstream out;
    RunMacroPlay(6, argv, out);
    const std::string text = Read(dump);
    EXPECT_NE(text.find("5087|5087|5087|;||textkeyboard:0|CommentStatementHandler\n"),
              std::string::npos);
    EXPECT_NE(text.find("5104|5094|5104|advancedfeature.[variable].decrement||keyboard:0|"
                        "VariableStepStatementHandler\n"),
              std::string::npos);
}

TEST_F(MacroPlayRunnerTest, ADictionaryDumpThatCannotBeWrittenFailsTheRunAndSaysWhy) {
    Write("empty.scp", "\n");
    const std::string script = root + "/empty.scp";
    const std::string nowhere = root + "/no/such/folder/dump.txt";
    const char* argv[] = {"sui-macroplay", "--dump-dictionary", nowhere.c_str(),
                          "--data-root",   root.c_str(),        script.c_str()};
    std::ostringstream out;
    EXPECT_EQ(RunMacroPlay(6, argv, out), 1);
    EXPECT_NE(out.str().find(nowhere + " could not be saved: No such file or directory\n"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

TEST_F(MacroPlayRunnerTest, JournalFileHoldsOnlyThePlaysWrites) {
    Write("s.scp", "advancedfeature.variabledefine=n\n");
    const std::string script = root + "/s.scp";
    const std::string journal = root + "/journal.txt";
    const char* argv[] = {"sui-macroplay", "--journal",  journal.c_str(),
                          "--data-root",   root.c_str(), script.c_str()};
    std::ostringstream out;
    EXPECT_EQ(RunMacroPlay(6, argv, out), 0);
    ASSERT_TRUE(std::filesystem::exists(journal));
    EXPECT_EQ(Read(journal), ""); // the defaults written before the play are not the play's

    const std::string nowhere = root + "/no/such/folder/journal.txt";
    const char* bad[] = {"sui-macroplay", "--journal", nowhere.c_str(), script.c_str()};
    std::ostringstream badOut;
    EXPECT_EQ(RunMacroPlay(4, bad, badOut), 2);
    EXPECT_EQ(badOut.str(), "cannot write the journal " + nowhere + "\n");
}

// A status script offline: every status kind answers from the records at their defaults, and a
// line naming no macro variable is refused.
TEST_F(MacroPlayRunnerTest, StatusScriptTranscript) {
    Write("status.scp", "advancedfeature.variabledefine=r\n"
                        "advancedfeature.variabledefine=d\n"
                        "advancedfeature.sonetstatus.ds1error.biterror.count=r\n"
                        "advancedfeature.sonetstatus.led.activity.bits.out=r\n"
                        "advancedfeature.sonetstatus.roundtripdelay.testnumber1.delaylast.msecs=d\n"
                        "advancedfeature.sdhstatus.frequency.e1=r\n"
                        "advancedfeature.sonetstatus.testtimer.test2=r\n"
                        "fdl.analyzer.status.loss.count=r\n"
                        "advancedfeature.sonetstatus.ds1alarm.los=nosuch\n");
    const std::string script = root + "/status.scp";
    const char* argv[] = {"sui-macroplay", "--data-root", root.c_str(), script.c_str()};
    std::ostringstream out;
    RunMacroPlay(4, argv, out);
    EXPECT_EQ(out.str(),
              "line 1: advancedfeature.variabledefine.local=r (slot 5107) -> 1\n"
              "line 2: advancedfeature.variabledefine.local=d (slot 5107) -> 1\n"
              "line 3: advancedfeature.sonetstatus.ds1error.biterror.count=r (slot 4707) -> 1\n"
              "line 4: advancedfeature.sonetstatus.led.activity.bits.out=r (slot 5368) -> 1\n"
              "line 5: advancedfeature.sonetstatus.roundtripdelay.testnumber1.delaylast.msecs=d "
              "(slot 4654) -> 1\n"
              "line 6: advancedfeature.sdhstatus.frequency.e1=r (slot 11089) -> 1\n"
              "line 7: advancedfeature.sonetstatus.testtimer.test2=r (slot 592) -> 1\n"
              "line 8: fdl.analyzer.status.loss.count=r (slot 5396) -> 1\n"
              "message: Wrong value for <<advancedfeature.sonetstatus.ds1alarm.los=nosuch>>\n"
              "line 9: advancedfeature.sonetstatus.ds1alarm.los=nosuch (slot 4747) -> 0\n"
              "variable [d] Long Double 0.000000\n"
              "variable [r] INT64 0\n"
              "result 0\n"
              "status 1: a line failed, a file could not be written or the unit was not "
              "reached\n");
}

TEST_F(MacroPlayRunnerTest, JournalShowsTheTestTypeALineSets) {
    Write("t.scp", "connection1.telecom.ds3.trafficgenerator=m13-ds1\n");
    const std::string script = root + "/t.scp";
    const std::string journal = root + "/journal.txt";
    const char* argv[] = {"sui-macroplay", "--journal",  journal.c_str(),
                          "--data-root",   root.c_str(), script.c_str()};
    std::ostringstream out;
    EXPECT_EQ(RunMacroPlay(6, argv, out), 0) << out.str();
    const std::string text = Read(journal);
    const std::string prefix = "write|SetTestCaseConfig|38|";
    ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
    // Byte 4, Test 1's type: the fifth pair of hexadecimal digits.
    EXPECT_EQ(text.substr(prefix.size() + 8, 8), "03000000");
}

TEST_F(MacroPlayRunnerTest, WritesTheTestCaseMacroInsideTheDataRoot) {
    const char* argv[] = {"sui-macroplay", "--data-root", root.c_str(), "--write-testcase-macro",
                          "cases."};
    std::ostringstream out;
    EXPECT_EQ(RunMacroPlay(5, argv, out), 0);
    EXPECT_EQ(out.str(), "test-case macro: 149 test types\n");
    const std::string script = Read(root + "/cases.scp");
    std::size_t blocks = 0;
    for (std::size_t at = script.find("connection1.telecom.clear=on\n"); at != std::string::npos;
         at = script.find("connection1.telecom.clear=on\n", at + 1)) {
        ++blocks;
    }
    EXPECT_EQ(blocks, 149u);
    EXPECT_EQ(script.rfind("connection1.telecom.clear=on\n"
                           "; *** Connecting Testcase Numero:  1  ***\n"
                           "connection1.telecom.ds1.interface=on\n"
                           "connection1.telecom.ds1.trafficgenerator=ds1\n\n",
                           0),
              0u);
    const std::string table = Read(root + "/cases.xls");
    EXPECT_EQ(table.substr(0, 46), ";connection1.telecom.ds1.trafficgenerator=ds1 ");
    EXPECT_NE(table.find("\t      1\n"), std::string::npos);

    const char* outside[] = {"sui-macroplay", "--data-root", root.c_str(), "--write-testcase-macro",
                             "../cases."};
    std::ostringstream refused;
    EXPECT_EQ(RunMacroPlay(5, outside, refused), 1);
    EXPECT_FALSE(std::filesystem::exists(Outside() + "/cases.scp"));
}

// The script and its table are a pair: when the table cannot take its name, the script is left
// as it was (or not made).
TEST_F(MacroPlayRunnerTest, ATestCaseMacroWhoseTableFailsLeavesTheScriptAsItWas) {
    for (const bool hadScript : {false, true}) {
        SCOPED_TRACE(hadScript);
        const std::string base = hadScript ? "old." : "new.";
        if (hadScript) {
            Write(base + "scp", "the old script\n");
        }
        // A folder under the table's name: the table's rename fails after the script's.
        std::filesystem::create_directories(root + "/" + base + "xls/inside");
        const char* argv[] = {"sui-macroplay", "--data-root", root.c_str(),
                              "--write-testcase-macro", base.c_str()};
        std::ostringstream out;
        EXPECT_EQ(RunMacroPlay(5, argv, out), 1);
        if (hadScript) {
            EXPECT_EQ(Read(root + "/" + base + "scp"), "the old script\n");
        } else {
            EXPECT_FALSE(std::filesystem::exists(root + "/" + base + "scp"));
        }
        std::size_t entries = 0;
        for (const auto& entry : std::filesystem::directory_iterator(root)) {
            entries += entry.path().filename().string().find(".tmp-") != std::string::npos;
        }
        EXPECT_EQ(entries, 0u);
    }
}

// The password is read once and leaves the environment: a program the play starts does not
// inherit it (its exit status is the length of what it finds).
TEST_F(MacroPlayRunnerTest, AProgramThePlayStartsDoesNotInheritThePassword) {
    ::setenv("SUI_MACROPLAY_PASSWORD", "secret", 1);
    Write("length.sh", "exit ${#SUI_MACROPLAY_PASSWORD}\n");
    Write("task.scp", "advancedfeature.variabledefine=rc\n"
                      "advancedfeature.runtask.synch.[rc]=/bin/sh " +
                          root + "/length.sh\n");
    const std::string script = root + "/task.scp";
    const char* argv[] = {"sui-macroplay", "--data-root", root.c_str(),
                          "--allow-task",  "/bin/sh",     script.c_str()};
    std::ostringstream out;
    const int status = RunMacroPlay(6, argv, out);
    const char* left = std::getenv("SUI_MACROPLAY_PASSWORD");
    ::unsetenv("SUI_MACROPLAY_PASSWORD");
    EXPECT_EQ(status, 0) << out.str();
    EXPECT_NE(out.str().find("variable [rc] INT64 0\n"), std::string::npos) << out.str();
    EXPECT_EQ(left, nullptr);
}

// A live unit: the session opens against the simulator on loopback, the script plays, the
// session closes.
TEST_F(MacroPlayRunnerTest, PlaysAgainstALiveUnitAndClosesTheSession) {
    sui::test::TempHome home;
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    sim::ObjectTarget objects{simulator};
    sim::UnitTarget unit{simulator};
    sim::AddStandardObjects(objects);
    ASSERT_EQ(simulator.Start(0), 0);
    Write("live.scp", "advancedfeature.variabledefine=n\n");
    const std::string script = root + "/live.scp";
    const std::string port = std::to_string(simulator.Port());
    const char* argv[] = {"sui-macroplay", "--data-root", root.c_str(), "--ip",
                          "127.0.0.1",     "--udp-port",  port.c_str(), script.c_str()};
    std::ostringstream out;
    EXPECT_EQ(RunMacroPlay(8, argv, out), 0);
    EXPECT_EQ(out.str(), "session open with 127.0.0.1:" + port +
                             "\n"
                             "line 1: advancedfeature.variabledefine.local=n (slot 5107) -> 1\n"
                             "variable [n] INT64 0\n"
                             "result 0\n");
    EXPECT_FALSE(simulator.HasSession());
}

// A unit on loopback with the standard objects; `Play` runs a script against it.
struct LiveUnit {
    sui::test::TempHome home;
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    sim::ObjectTarget objects{simulator};
    sim::UnitTarget unit{simulator};

    LiveUnit() { sim::AddStandardObjects(objects); }
    // The transcript of the play; `status` gets the runner's exit status.
    std::string Play(const std::string& root, const std::string& script, int& status) {
        const std::string port = std::to_string(simulator.Port());
        const char* argv[] = {"sui-macroplay", "--data-root", root.c_str(), "--ip",
                              "127.0.0.1",     "--udp-port",  port.c_str(), script.c_str()};
        std::ostringstream out;
        status = RunMacroPlay(8, argv, out);
        return out.str();
    }
};

// A status read against the simulator: the DS1 bit-error count the unit's analyzer record holds.
TEST_F(MacroPlayRunnerTest, ReadsADs1StatusFromALiveUnit) {
    LiveUnit live;
    live.target.WithDs1([](sim::Ds1Model& ds1) {
        const std::uint32_t errors = 4321;
        std::memcpy(ds1.state[2].data() + 36, &errors, 4);
    });
    ASSERT_EQ(live.simulator.Start(0), 0);
    Write("status.scp", "advancedfeature.variabledefine=r\n"
                        "advancedfeature.sonetstatus.ds1error.biterror.count=r\n");
    int status = 0;
    const std::string out = live.Play(root, root + "/status.scp", status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(out.find("variable [r] INT64 4321\n"), std::string::npos) << out;
}

// A performance figure of each side against the simulator: the PM data record the unit answers
// holds the errored seconds, valid in both validity words.
TEST_F(MacroPlayRunnerTest, ReadsPerformanceFiguresFromALiveUnit) {
    LiveUnit live;
    live.target.WithModel<sim::EpmsModel>(CEPMSOpcode::kOpcode, [](sim::EpmsModel& epms) {
        std::vector<BYTE>& pm = epms.Answer(records::DescOf<PM_DATA>());
        const std::uint32_t valid = 0xFFFFFFFF;
        const std::uint32_t erroredSeconds = 86;
        std::memcpy(pm.data() + 161, &valid, 4);
        std::memcpy(pm.data() + 165, &valid, 4);
        std::memcpy(pm.data() + 49, &erroredSeconds, 4);
    });
    ASSERT_EQ(live.simulator.Start(0), 0);
    Write("pm.scp", "advancedfeature.variabledefine=h\n"
                    "advancedfeature.variabledefine=s\n"
                    "advancedfeature.sdhstatus.pm.e1.g821.es=h\n"
                    "advancedfeature.sonetstatus.pm.ds1.g821.es=s\n");
    int status = 0;
    const std::string out = live.Play(root, root + "/pm.scp", status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(out.find("variable [h] INT64 86\n"), std::string::npos) << out;
    EXPECT_NE(out.find("variable [s] INT64 86\n"), std::string::npos) << out;
}

// A round-trip delay against the simulator: the last delay of Test 1's analyzer (in us, read in
// ms) and its count of measurements.
TEST_F(MacroPlayRunnerTest, ReadsARoundTripDelayFromALiveUnit) {
    LiveUnit live;
    live.target.WithModel<sim::RoundTripDelayModel>(
        CRoundTripDelayOpcode::kOpcode, [](sim::RoundTripDelayModel& model) {
            std::vector<BYTE>& results = model.Record(201, 0);
            const std::uint32_t last = 1500;
            const std::uint32_t count = 12;
            std::memcpy(results.data() + 18, &last, 4);
            std::memcpy(results.data() + 34, &count, 4);
        });
    ASSERT_EQ(live.simulator.Start(0), 0);
    Write("rtd.scp",
          "advancedfeature.variabledefine=d\n"
          "advancedfeature.variabledefine=n\n"
          "advancedfeature.sonetstatus.roundtripdelay.testnumber1.delaylast.msecs=d\n"
          "advancedfeature.sonetstatus.roundtripdelay.testnumber1.measurements.count=n\n");
    int status = 0;
    const std::string out = live.Play(root, root + "/rtd.scp", status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(out.find("variable [d] Long Double 1.5"), std::string::npos) << out;
    EXPECT_NE(out.find("variable [n] INT64 12\n"), std::string::npos) << out;
}

// The unit refuses the power a test needs (status 15): the player says so on its error stream,
// as the program's box does.
TEST_F(MacroPlayRunnerTest, APowerRefusalOfTheUnitIsPrinted) {
    LiveUnit live;
    live.target.WithModel<sim::TestcaseModel>(
        CTestcaseOpcode::kOpcode, [](sim::TestcaseModel& model) { model.replyStatus = 15; });
    ASSERT_EQ(live.simulator.Start(0), 0);
    Write("power.scp", "connection1.telecom.ds1.trafficgenerator=ds1\n");
    int status = 0;
    const std::string out = live.Play(root, root + "/power.scp", status);
    EXPECT_NE(out.find("message: Unable to allocate the power required to achieve the operation\n"),
              std::string::npos)
        << out;
}

TEST_F(MacroPlayRunnerTest, AUnitNeedsAValidAddressAndPort) {
    Write("s.scp", "advancedfeature.variabledefine=n\n");
    const std::string script = root + "/s.scp";
    const char* cases[][4] = {
        {"--ip", "127.0.0.1", script.c_str(), ""},     // no port
        {"--udp-port", "5001", script.c_str(), ""},    // no address
        {"--ip", "127.0.0.256", "--udp-port", "5001"}, // a part above 255
        {"--ip", "127.0.0", "--udp-port", "5001"},     // three parts
        {"--ip", "127.0.0.1", "--udp-port", "65536"},  // port out of range
    };
    for (const auto& args : cases) {
        const char* argv[] = {"sui-macroplay", args[0], args[1], args[2], args[3], script.c_str()};
        const int argc = *args[3] == '\0' ? 4 : 6;
        std::ostringstream out;
        EXPECT_EQ(RunMacroPlay(argc, argv, out), 2) << args[0] << ' ' << args[1];
        EXPECT_EQ(out.str().rfind("usage: sui-macroplay", 0), 0u);
    }
}

} // namespace macro_play_runner_test
