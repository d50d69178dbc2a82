/*
 * Runs script lines through the statement handlers and checks what they leave behind: variables,
 * messages in the sink, report requests noted by the fake data layer, and files in a temporary
 * root. Most tests use the fixture's Play, which returns when the script ends; those that stop a
 * script midway run a CMacro on a second thread. Settings on environment and data must be made
 * before the play they are meant for. The variables and the sink's messages carry over from one
 * play to the next within a test. Manual, noting and fixed clocks keep results independent of real
 * time.
 */
#include "src/variables/handlers/StatementHandlers.h"

#include "platform/base/Clock.h"
#include "src/variables/core/FunctionCaller.h"
#include "src/variables/core/VariableEntry.h"
#include "tests/support/Eventually.h"
#include "tests/variables/handlers/ScriptPlayFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace statement_handlers_test {

using script_play_fixture::ScriptPlayFixture;

// Reads a variable by its stored name, brackets included, as in "[a]". A missing name is reported
// as a failure but does not end the test, because an ASSERT cannot be used in a function that
// returns a value.
std::int64_t Int64Of(const CStringToStringDictionary& store, const char* name) {
    CMacroValue value;
    EXPECT_TRUE(store.Get(name, value)) << name;
    return value.GetInt64();
}

// Adds nothing to the fixture but a suite name; gtest makes a new object for each test, so root,
// variables and sink start anew.
class StatementPlayTest : public ScriptPlayFixture {};

TEST_F(StatementPlayTest, DelayOfANegativeTimeRefusesButAnswersOneAtOnce) {
    macro_fakes::FakeDataLayer fakeData;
    CFunctionCaller context(&fakeData, nullptr);
    // The refusal is told through this pointer, so the sink has to be set before the handler is
    // called.
    context.m_pMessages = &sink;
    CVariableEntry entry;
    // The handler is called directly, without a dictionary lookup, so the slot is filled in by
    // hand: 4669 here for onlynextline, 4670 in the next test for allnextline.
    entry.SetSlot(4669);
    // Nobody advances this clock, so both calls have to return with no time passing.
    auto clock = std::make_shared<platform::ManualClock>();
    platform::ScopedClock scoped(clock);
    // The answer is 1 for the refused -5 as well as for the accepted 0; only the message tells
    // them apart.
    EXPECT_EQ(DelayStatementHandler(context, "advancedfeature.delay.onlynextline=-5", entry), 1);
    EXPECT_EQ(sink.Shown(), std::vector<std::string>{
                                "Wrong Value For <<advancedfeature.delay.onlynextline=-5>>"});
    EXPECT_EQ(DelayStatementHandler(context, "advancedfeature.delay.onlynextline=0", entry), 1);
}

TEST_F(StatementPlayTest, AStopEndsADelayWithinOneMillisecond) {
    macro_fakes::FakeDataLayer fakeData;
    CFunctionCaller context(&fakeData, nullptr);
    CVariableEntry entry;
    entry.SetSlot(4670);
    auto clock = std::make_shared<platform::ManualClock>();
    platform::ScopedClock scoped(clock);
    // Atomic because the delay thread writes it while this thread polls it.
    std::atomic<bool> done{false};
    std::thread delay([&] {
        DelayStatementHandler(context, "advancedfeature.delay.allnextline=100000", entry);
        done = true;
    });
    // It does not matter whether the delay has begun by now: the clock moves 6 ms in all, far
    // short of the 100000 asked for, so only the stop can end the wait.
    clock->Advance(5);
    const std::uint64_t stoppedAt = clock->NowMs();
    // The stop is set before the clock moves again, so the handler can see it on the very next
    // millisecond.
    context.m_bStop = true;
    clock->Advance(1);
    EXPECT_TRUE(sui::test::Eventually([&] { return done.load(); }));
    delay.join();
    EXPECT_LE(clock->NowMs() - stoppedAt, 1u);
}

// One statement turns into six requests, kinds 1, 3, 2 for connection 1 and then the same for
// connection 2. Only the first has append 0; the other five add to the file it began, so the order
// of the requests is part of the result.
TEST_F(StatementPlayTest, NewFileAllWritesSixReportsToOneFile) {
    Play("advancedfeature.snapshot.sendtofile.newfile.all=report.txt\n");
    ASSERT_EQ(data.reports.size(), 6u);
    const std::int32_t kinds[] = {1, 3, 2, 1, 3, 2};
    const std::int32_t connections[] = {1, 1, 1, 2, 2, 2};
    const std::uint8_t appends[] = {0, 1, 1, 1, 1, 1};
    // The last index differs between the connections for kind 1 (17 and -1) and is 0 for the other
    // kinds.
    const std::int32_t lasts[] = {17, 0, 0, -1, 0, 0};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(data.reports[i].kind, kinds[i]) << i;
        EXPECT_EQ(data.reports[i].connection, connections[i]) << i;
        EXPECT_EQ(data.reports[i].append, appends[i]) << i;
        EXPECT_EQ(data.reports[i].lastIndex, lasts[i]) << i;
        EXPECT_EQ(data.reports[i].path, root + "/report.txt") << i;
    }
    EXPECT_EQ(macro->GetPlayResult(), 1);
}

// A fixed local time for names and texts that hold a timestamp. Months count from 0, so 2 is
// March, and tm_isdst = -1 lets mktime work out daylight saving. Building it from local fields
// gives the same printed time in every time zone, and the differing values make swapped fields
// show.
std::chrono::system_clock::time_point FixedWallClock() {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 4;
    local.tm_hour = 5;
    local.tm_min = 6;
    local.tm_sec = 7;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local)) +
           std::chrono::milliseconds(89);
}

TEST_F(StatementPlayTest, SnapshotsByTargetAndScope) {
    environment.wallClock = FixedWallClock;
    Play("advancedfeature.snapshot.sendtofile.newfilewithtime.connect2.logger=report.txt\n"
         "advancedfeature.snapshot.sendtofile.oldfile.connect1.setting=c:\\rudivuv\\data\\a.txt\n"
         "advancedfeature.snapshot.printout.connect1.all=on\n");
    ASSERT_EQ(data.reports.size(), 2u);
    // The time goes between the stem and the extension as month, day, two-digit year, hour,
    // minute, second and milliseconds. The first six have two digits; the milliseconds are not
    // padded to three, so 89 stays 89.
    EXPECT_EQ(data.reports[0].path, root + "/report_03_04_26_05_06_07_89.txt");
    EXPECT_EQ(data.reports[0].connection, 2);
    EXPECT_EQ(data.reports[0].kind, 1);
    // The unit's own data folder, c:\rudivuv\data, is mapped to the data root, leaving only a.txt
    // below it.
    EXPECT_EQ(data.reports[1].path, root + "/a.txt");
    EXPECT_EQ(data.reports[1].append, 1);
    EXPECT_EQ(data.reports[1].kind, 2);
    // A printout of all for one connection asks for three kinds, in the same order 1, 3, 2 as the
    // file reports.
    ASSERT_EQ(data.printed.size(), 3u);
    EXPECT_EQ(data.printed[0].kind, 1);
    EXPECT_EQ(data.printed[1].kind, 3);
    EXPECT_EQ(data.printed[2].kind, 2);
}

// With neither a writer nor a printer each statement is refused with its whole line in the
// message. The first refusal does not end the script, since the second line is answered too.
TEST_F(StatementPlayTest, SnapshotsWithoutWriterOrPrinterAreRefused) {
    data.writer = false;
    data.printer = false;
    Play("advancedfeature.snapshot.sendtofile.newfile.all=r.txt\n"
         "advancedfeature.snapshot.printout.all=on\n");
    EXPECT_EQ(sink.Shown(),
              (std::vector<std::string>{
                  "Wrong Value For <<advancedfeature.snapshot.sendtofile.newfile.all=r.txt>>",
                  "Wrong Value For <<advancedfeature.snapshot.printout.all=on>>"}));
}

// A tilde in the text becomes a line break. A variable is shown as its bracketed name, a colon and
// its value; a name that is not defined still opens a box, holding just ": ", and is not refused.
TEST_F(StatementPlayTest, MessageBoxesShowTextAndVariables) {
    Play("advancedfeature.msgbox.message=a~b\n"
         "advancedfeature.variabledefine=v\n"
         "advancedfeature.[v].setvalue=-12\n"
         "advancedfeature.msgbox.variable=[v]\n"
         "advancedfeature.msgbox.variable=nothing\n");
    EXPECT_EQ(sink.Shown(), (std::vector<std::string>{"a\nb", "[v]: -12", ": "}));
}

// A new variable starts at 0, so [a] goes 0, 5, 3. The amounts abc and -4 change nothing and raise
// no message; adding -4 would have left -1. Taking 1 from the smallest 64-bit value wraps round to
// the largest.
TEST_F(StatementPlayTest, IncrementAndDecrement) {
    Play("advancedfeature.variabledefine=a\n"
         "advancedfeature.[a].increment=5\n"
         "advancedfeature.[a].decrement=2\n"
         "advancedfeature.[a].increment=abc\n"
         "advancedfeature.[a].increment=-4\n"
         "advancedfeature.variabledefine=m\n"
         "advancedfeature.[m].setvalue=-9223372036854775808\n"
         "advancedfeature.[m].decrement=1\n");
    EXPECT_EQ(Int64Of(*variables, "[a]"), 3);
    EXPECT_EQ(Int64Of(*variables, "[m]"), INT64_MAX);
    EXPECT_TRUE(sink.Shown().empty());
}

// The dollar marks the value as the name of a variable to read, so [a] receives the 7 held by [b].
TEST_F(StatementPlayTest, GetAndSetValueWithDollarCopyTheNamedVariable) {
    Play("advancedfeature.variabledefine=a\n"
         "advancedfeature.variabledefine=b\n"
         "advancedfeature.[b].setvalue=7\n"
         "advancedfeature.[a].setvalue=$[b]\n");
    EXPECT_EQ(Int64Of(*variables, "[a]"), 7);
}

TEST_F(StatementPlayTest, TextFiles) {
    // The first append comes before a file is selected: it writes nothing and is not refused.
    // Afterwards the text 0 writes an empty line, a variable is written as name and value, and
    // only the unknown variable [none] brings a message.
    Play("advancedfeature.fileoperation.appendstring=nofile\n"
         "advancedfeature.fileoperation.selectfiletoappendstring=out.txt\n"
         "advancedfeature.fileoperation.appendstring=hello world\n"
         "advancedfeature.fileoperation.appendstring=0\n"
         "advancedfeature.variabledefine=n\n"
         "advancedfeature.fileoperation.appendvariable=[n]\n"
         "advancedfeature.fileoperation.appendvariable=[none]\n");
    EXPECT_EQ(Read(root + "/out.txt"), "hello world\n\n[n]: 0\n");
    EXPECT_EQ(sink.Shown(), std::vector<std::string>{
                                "Wrong Value For <<advancedfeature.fileoperation.appendvariable="
                                "[none]>>"});
    // The file must be readable and writable by its owner and by nobody else; the mask leaves just
    // the nine permission bits to compare.
    EXPECT_EQ(std::filesystem::status(root + "/out.txt").permissions() &
                  std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// The value other.txt is ignored: the time goes to the selected file, and the line before the
// selection writes nowhere. The text has the form of ctime, with the day padded by a space and a
// newline of its own, so a second newline follows it.
TEST_F(StatementPlayTest, AppendTimeWritesTheTimeAndNothingElse) {
    environment.wallClock = FixedWallClock;
    Play("advancedfeature.fileoperation.appendtime=other.txt\n"
         "advancedfeature.fileoperation.selectfiletoappendstring=t.txt\n"
         "advancedfeature.fileoperation.appendtime=other.txt\n");
    EXPECT_EQ(Read(root + "/t.txt"), "Wed Mar  4 05:06:07 2026\n\n");
    EXPECT_FALSE(std::filesystem::exists(root + "/other.txt"));
}

// [a] is 0 and [b] is 2. Each body adds its own power of ten, so the sum names the bodies that
// ran: 1 for 0 < 2 and 100 for 2 = 2, while the skipped middle one would have made it 111.
TEST_F(StatementPlayTest, ConditionsCompareWithAVariableOrTheValue) {
    Play("advancedfeature.variabledefine=a\n"
         "advancedfeature.variabledefine=b\n"
         "advancedfeature.variabledefine=hits\n"
         "advancedfeature.[b].setvalue=2\n"
         "advancedfeature.conditional.begin.[a].smallerthan=[b]\n"
         "advancedfeature.[hits].increment=1\n"
         "advancedfeature.conditional.end=end\n"
         "advancedfeature.conditional.begin.[a].greaterthan=[b]\n"
         "advancedfeature.[hits].increment=10\n"
         "advancedfeature.conditional.end=end\n"
         "advancedfeature.conditional.begin.[b].equalto=2\n"
         "advancedfeature.[hits].increment=100\n"
         "advancedfeature.conditional.end=end\n");
    EXPECT_EQ(Int64Of(*variables, "[hits]"), 101);
}

// [n] gains 1, 100 or 1000 depending on the loop, so its digits tell the passes apart. The inner
// loop is entered twice and needs [b] set back to 3 each time. The last loop never changes [t], so
// comparing it as a number would keep it running without end.
TEST_F(StatementPlayTest, WhileLoopsNestAndCompareByTheFirstValuesKind) {
    Play("advancedfeature.variabledefine=a\n"
         "advancedfeature.variabledefine=b\n"
         "advancedfeature.variabledefine=n\n"
         "advancedfeature.[a].setvalue=2\n"
         "advancedfeature.while.begin.[a].greaterthan=0\n"
         "advancedfeature.[b].setvalue=3\n"
         "advancedfeature.while.begin.[b].greaterthan=0\n"
         "advancedfeature.[n].increment=1\n"
         "advancedfeature.[b].decrement=1\n"
         "advancedfeature.while.end=[b]\n"
         "advancedfeature.[a].decrement=1\n"
         "advancedfeature.while.end=[a]\n"
         "advancedfeature.variabledefine=i\n"
         "advancedfeature.[i].setvalue=10\n"
         "advancedfeature.while.begin.[i].greaterthan=9\n"
         "advancedfeature.[n].increment=100\n"
         "advancedfeature.[i].decrement=1\n"
         "advancedfeature.while.end=[i]\n"
         "advancedfeature.environmentvariable.declare=t\n"
         "advancedfeature.environmentvariable.[t].setvalue=10\n"
         "advancedfeature.while.begin.[t].greaterthan=9\n"
         "advancedfeature.[n].increment=1000\n"
         "advancedfeature.while.end=[t]\n");
    // 2 x 3 inner passes; 10 > 9 once as numbers; "10" < "9" as texts, so the body is skipped.
    EXPECT_EQ(Int64Of(*variables, "[n]"), 106);
    EXPECT_TRUE(sink.Shown().empty());
}

TEST_F(StatementPlayTest, NamesLandInTheDataRootAndNeverOutsideIt) {
    // This file lies beside the root, not in it, and must still hold "keep" after every attempt.
    std::ofstream(Outside() + "/x") << "keep";
    // The link inside the root leads back to the folder above, so out\x looks like an inner path
    // but would reach the outer file.
    std::filesystem::create_directory_symlink(Outside(), root + "/out");
    Write("a.txt", "delete me");
    const std::string names[] = {Outside() + "/x", "..\\..\\x", "\\\\srv\\x", "out\\x", "/etc/x"};
    std::string script;
    for (const auto& name : names) {
        script += "advancedfeature.fileoperation.deletefile=" + name + "\n";
        script += "advancedfeature.fileoperation.selectfiletoappendstring=" + name + "\n";
        script += "advancedfeature.fileoperation.appendstring=bad\n";
        script += "advancedfeature.snapshot.sendtofile.oldfile.all=" + name + "\n";
    }
    // The unit's path to a file in the data folder must still work, which shows that deletion
    // itself is not simply turned off.
    script += "advancedfeature.fileoperation.deletefile=c:\\rudivuv\\data\\a.txt\n";
    Play(script);
    EXPECT_EQ(Read(Outside() + "/x"), "keep");
    EXPECT_TRUE(data.reports.empty());
    EXPECT_FALSE(std::filesystem::exists(root + "/a.txt"));
    // Each name stands in four lines, but an append without a selected file is silent, as in the
    // TextFiles test. That leaves three messages per name, 15 for the five names.
    EXPECT_EQ(sink.Shown().size(), 3 * std::size(names));
}

// A single step up ends in the data root itself and is not refused, unlike the two steps up of the
// test before.
TEST_F(StatementPlayTest, ASnapshotNameGoingUpLandsInTheDataFolder) {
    Play("advancedfeature.snapshot.sendtofile.newfile.connect1.logger=..\\x.txt\n");
    ASSERT_EQ(data.reports.size(), 1u);
    EXPECT_EQ(data.reports[0].path, root + "/x.txt");
}

// A report that could not be saved (a read of the unit or its file failed) is told with its
// reason, and the statement is not confirmed; the next reports of the statement are not tried.
TEST_F(StatementPlayTest, ASnapshotThatCouldNotBeSavedIsToldWithItsReason) {
    // The fake still notes a request that it answers with a failure, so one entry in reports means
    // one attempt out of the six that the statement stands for.
    data.saveAnswer = false;
    data.failureReason = "the unit did not answer the PM data read (status 2)";
    Play("advancedfeature.snapshot.sendtofile.newfile.all=x.txt\n");
    EXPECT_EQ(data.reports.size(), 1u);
    // One copy is kept so that begin and end belong to the same vector. The message is searched
    // for, not compared with the whole list, since others may stand beside it.
    const std::vector<std::string> shown = sink.Shown();
    EXPECT_NE(std::find(shown.begin(), shown.end(),
                        "The report file " + root +
                            "/x.txt could not be saved: the unit did not answer the PM data "
                            "read (status 2)."),
              shown.end())
        << (shown.empty() ? std::string() : shown.back());
}

// The first goto finds no label, so it is told as wrong and the script goes on with the next line,
// making [a] 1. The second jumps forward over the increment of 10; without the jump [a] would be
// 11.
TEST_F(StatementPlayTest, GotoWithoutItsLabelDoesNotMove) {
    Play("advancedfeature.jump.goto=nowhere\n"
         "advancedfeature.variabledefine=a\n"
         "advancedfeature.[a].increment=1\n"
         "advancedfeature.jump.goto=skip\n"
         "advancedfeature.[a].increment=10\n"
         "advancedfeature.jump.label=skip\n");
    EXPECT_EQ(Int64Of(*variables, "[a]"), 1);
    EXPECT_EQ(sink.Shown(),
              std::vector<std::string>{"Wrong Value For <<advancedfeature.jump.goto=nowhere>>"});
}

TEST_F(StatementPlayTest, WhileOnAnUndefinedVariableLoopsUntilStopped) {
    // The literal placeholder names the statement while no macro variable stands there.
    Write("main.scp", "advancedfeature.while.begin.[variable].equalto=x\n"
                      "advancedfeature.while.end=x\n");
    // The player is built by hand because the fixture's Play would not return from this endless
    // loop. It has to exist before the thread starts, as both threads use it.
    macro = std::make_unique<CMacro>(nullptr, script_play_fixture::SharedDictionary(), &sink);
    macro->SetEnvironment(environment);
    macro->SetFile(root + "/main.scp", std::string());
    std::thread play([&] { macro->Play(&data, nullptr, variables); });
    // Variables appearing in the player are the sign that the play has begun; only then is the
    // stop sent.
    EXPECT_TRUE(sui::test::Eventually([&] { return macro->GetMacroVariables() != nullptr; }));
    EXPECT_TRUE(macro->Stop());
    // Joined first, so the outcome and the result are read when the play is over.
    play.join();
    // Stopped before its end: the play counts as aborted, but the last play result tells only
    // of faults found while loading, and there was none.
    EXPECT_EQ(macro->GetPlayOutcome(), PlayOutcome::Aborted);
    EXPECT_EQ(macro->GetPlayResult(), 1);
}

// A line whose handler fails at run time leaves the last play result at 1; a line that fails
// to load makes it 0.
TEST_F(StatementPlayTest, TheLastPlayResultTellsOfLoadingFaultsOnly) {
    Play("advancedfeature.jump.goto=nowhere\n");
    EXPECT_EQ(macro->GetPlayOutcome(), PlayOutcome::LineFailed);
    EXPECT_EQ(macro->GetPlayResult(), 1);
    // Play builds a new CMacro, so nothing is carried over from the first run. Both runs end as
    // LineFailed, and only the play result, 1 against 0, tells a run-time failure from a loading
    // one.
    Play("no.such.variable=1\n");
    EXPECT_EQ(macro->GetPlayOutcome(), PlayOutcome::LineFailed);
    EXPECT_EQ(macro->GetPlayResult(), 0);
}

// These variables hold text: addvalue joins def to abc. The value timestamp is replaced by the
// wall-clock time down to the second, with an underscore at the end and no milliseconds.
TEST_F(StatementPlayTest, EnvironmentVariables) {
    environment.wallClock = FixedWallClock;
    Play("advancedfeature.environmentvariable.declare=path\n"
         "advancedfeature.environmentvariable.[path].setvalue=abc\n"
         "advancedfeature.environmentvariable.[path].addvalue=def\n"
         "advancedfeature.environmentvariable.declare=stamp\n"
         "advancedfeature.environmentvariable.[stamp].setvalue=timestamp\n");
    CMacroValue value;
    ASSERT_TRUE(variables->Get("[path]", value));
    EXPECT_EQ(value.GetText(), "abcdef");
    ASSERT_TRUE(variables->Get("[stamp]", value));
    EXPECT_EQ(value.GetText(), "03_04_26_05_06_07_");
}

// The 7 passes through two levels: the sub-script returns its [r], the caller stores it in [x],
// and the caller's own returnvalue line makes it the result of Play.
TEST_F(StatementPlayTest, FunctionStoresTheSubScriptsReturnValue) {
    Write("sub.scp", "advancedfeature.variabledefine=r\n"
                     "advancedfeature.[r].setvalue=7\n"
                     "advancedfeature.function.returnvalue=[r]\n");
    EXPECT_EQ(Play("advancedfeature.variabledefine=x\n"
                   "advancedfeature.function.[x]=sub.scp\n"
                   "advancedfeature.function.returnvalue=[x]\n"),
              7);
    EXPECT_EQ(Int64Of(*variables, "[x]"), 7);
}

// The sub-script adds 5 to both names. The extern one comes back as 5, while the global one is
// visible below but keeps its 0 in the caller.
TEST_F(StatementPlayTest, ExternVariablesGoBothWaysAndGlobalsOneWay) {
    Write("sub.scp", "advancedfeature.[e].increment=5\n"
                     "advancedfeature.[g].increment=5\n");
    Play("advancedfeature.variabledefine.extern=e\n"
         "advancedfeature.variabledefine.global=g\n"
         "advancedfeature.procedure=sub.scp\n");
    EXPECT_EQ(Int64Of(*variables, "[e]"), 5);
    EXPECT_EQ(Int64Of(*variables, "[g]"), 0);
}

// A clock whose every wait is over at once: it notes how long each wait was asked to be.
class NotingClock final : public platform::Clock {
public:
    // The player thread asks for the time while the test thread reads the list, so every access
    // takes the lock.
    std::uint64_t NowMs() override {
        std::lock_guard lock(m_lock);
        return m_nowMs;
    }
    // Notes the request and moves the time on by the same amount, so code that measures elapsed
    // time sees the wait as done, though no real time is spent.
    std::chrono::nanoseconds RealWaitFor(std::uint64_t ms) override {
        std::lock_guard lock(m_lock);
        m_waits.push_back(ms);
        m_nowMs += ms;
        return std::chrono::nanoseconds(0);
    }
    // Returns a copy made under the lock, which the caller can search while the player goes on
    // adding waits.
    std::vector<std::uint64_t> Waits() {
        std::lock_guard lock(m_lock);
        return m_waits;
    }

private:
    std::mutex m_lock;
    std::uint64_t m_nowMs = 1000;
    std::vector<std::uint64_t> m_waits;
};

// A sub-script stopped while it runs still hands its Extern variables back to the caller.
TEST_F(StatementPlayTest, AStoppedSubScriptHandsItsExternVariablesBack) {
    platform::ScopedClock scoped(std::make_shared<NotingClock>());
    // The order of these lines matters: the increment comes before the marker file, so once
    // mark.txt exists [e] has already been raised. The loop at the end keeps the sub-script
    // running until the stop.
    Write("sub.scp", "advancedfeature.[e].increment=5\n"
                     "advancedfeature.fileoperation.selectfiletoappendstring=mark.txt\n"
                     "advancedfeature.fileoperation.appendstring=in\n"
                     "advancedfeature.while.begin.[variable].equalto=x\n"
                     "advancedfeature.while.end=x\n");
    Write("main.scp", "advancedfeature.variabledefine.extern=e\n"
                      "advancedfeature.procedure=sub.scp\n");
    macro = std::make_unique<CMacro>(nullptr, script_play_fixture::SharedDictionary(), &sink);
    macro->SetEnvironment(environment);
    macro->SetFile(root + "/main.scp", std::string());
    std::thread play([&] { macro->Play(&data, nullptr, variables); });
    EXPECT_TRUE(sui::test::Eventually([&] { return std::filesystem::exists(root + "/mark.txt"); }));
    // The stop goes to the outer player and has to reach the sub-script, which would otherwise
    // loop on and keep the join waiting.
    EXPECT_TRUE(macro->Stop());
    play.join();
    EXPECT_EQ(Int64Of(*variables, "[e]"), 5);
}

// A sub-script stopped while it runs: the caller gives its player a quarter second before it
// goes on.
TEST_F(StatementPlayTest, AStoppedSubScriptIsGivenAQuarterSecondBeforeTheCallerGoesOn) {
    auto clock = std::make_shared<NotingClock>();
    platform::ScopedClock scoped(clock);
    Write("sub.scp", "advancedfeature.fileoperation.selectfiletoappendstring=mark.txt\n"
                     "advancedfeature.fileoperation.appendstring=in\n"
                     "advancedfeature.while.begin.[variable].equalto=x\n"
                     "advancedfeature.while.end=x\n");
    Write("main.scp", "advancedfeature.procedure=sub.scp\n");
    macro = std::make_unique<CMacro>(nullptr, script_play_fixture::SharedDictionary(), &sink);
    macro->SetEnvironment(environment);
    macro->SetFile(root + "/main.scp", std::string());
    std::thread play([&] { macro->Play(&data, nullptr, variables); });
    EXPECT_TRUE(sui::test::Eventually([&] { return std::filesystem::exists(root + "/mark.txt"); }));
    // Counted before the stop, so that waits noted up to here are left out of the search below.
    const std::size_t before = clock->Waits().size();
    EXPECT_TRUE(macro->Stop());
    play.join();
    const std::vector<std::uint64_t> waits = clock->Waits();
    // Makes sure that the start of the copied range lies inside the vector.
    ASSERT_GE(waits.size(), before);
    const std::vector<std::uint64_t> after(waits.begin() + static_cast<std::ptrdiff_t>(before),
                                           waits.end());
    // Waits are noted in milliseconds, so a quarter second is 250. Its place among the later waits
    // is left open.
    EXPECT_NE(std::find(after.begin(), after.end(), 250u), after.end())
        << "no quarter-second pause after the stop";
}

// The main script's call and fifteen calls by self.scp go through, so the increment runs 16 times;
// the next call is refused. Being extern, [d] is handed back through all the levels. There is a
// single message, so the callers do not report the refusal again.
TEST_F(StatementPlayTest, ASelfCallingScriptStopsAtTheSeventeenthLevel) {
    Write("self.scp", "advancedfeature.[d].increment=1\n"
                      "advancedfeature.procedure=self.scp\n");
    Play("advancedfeature.variabledefine.extern=d\n"
         "advancedfeature.procedure=self.scp\n");
    EXPECT_EQ(Int64Of(*variables, "[d]"), 16);
    EXPECT_EQ(sink.Shown(),
              std::vector<std::string>{"Wrong Value For <<advancedfeature.procedure=self.scp>>"});
}

// Neither a network path nor an absolute host path is played, and the refusal of the first does
// not keep the second line from being tried.
TEST_F(StatementPlayTest, SubScriptsOutsideTheRootAreRefused) {
    Play("advancedfeature.procedure=\\\\srv\\x.scp\n"
         "advancedfeature.procedure=/etc/x.scp\n");
    EXPECT_EQ(sink.Shown(), (std::vector<std::string>{
                                "Wrong Value For <<advancedfeature.procedure=\\\\srv\\x.scp>>",
                                "Wrong Value For <<advancedfeature.procedure=/etc/x.scp>>"}));
}

// A sub-script named by a host absolute path is refused even when the path leads into the data
// folder: scripts name their files the unit's way, and no host path is opened for them.
TEST_F(StatementPlayTest, ASubScriptGivenAHostAbsolutePathIsRefused) {
    Write("sub.scp", "advancedfeature.variabledefine=r\n"
                     "advancedfeature.[r].setvalue=7\n"
                     "advancedfeature.function.returnvalue=[r]\n");
    // The root differs from run to run, so the line is kept in a variable to build both the script
    // and the expected message.
    const std::string line = "advancedfeature.procedure=" + root + "/sub.scp";
    Play(line + "\n");
    EXPECT_EQ(sink.Shown(), std::vector<std::string>{"Wrong Value For <<" + line + ">>"});
    // The same file named the unit's way plays, with no message of its own.
    Play("advancedfeature.procedure=sub.scp\n");
    EXPECT_EQ(sink.Shown().size(), 1u);
}

// At first no program is allowed, so the shell is not started and [rc] keeps 0 instead of the 3 it
// would have returned.
TEST_F(StatementPlayTest, ProgramsStartOnlyFromTheAllowList) {
    const std::string script = "advancedfeature.variabledefine=rc\n"
                               "advancedfeature.runtask.synch.[rc]=/bin/sh -c 'exit 3'\n";
    Play(script);
    EXPECT_EQ(Int64Of(*variables, "[rc]"), 0);
    ASSERT_EQ(sink.Shown().size(), 1u);

    // The missing script ends the shell with a status; the two programs off the list are refused.
    environment.allowedTasks = {"/bin/sh"};
    // A new store lets the second script define rc afresh, without the value left by the first.
    variables = std::make_shared<CStringToStringDictionary>();
    Play("advancedfeature.variabledefine=rc\n"
         "advancedfeature.runtask.synch.[rc]=/bin/sh " +
         root +
         "/count.sh a;b\n"
         "advancedfeature.runtask.synch.[rc]=/bin/missing\n"
         "advancedfeature.runtask.asynch=/usr/bin/env\n");
    // The sink still holds the message of the first play. The allowed shell adds none, even though
    // its script does not exist, and the two programs off the list add one each: 1 + 2 = 3.
    EXPECT_EQ(sink.Shown().size(), 3u);
}

// Being on the list is not enough: when the start itself fails, the waiting and the non-waiting
// form both give the same message as a program that is not allowed.
TEST_F(StatementPlayTest, AnAllowedProgramThatCannotStartIsRefused) {
    environment.allowedTasks = {"/no/such/program"};
    Play("advancedfeature.variabledefine=rc\n"
         "advancedfeature.runtask.synch.[rc]=/no/such/program\n"
         "advancedfeature.runtask.asynch=/no/such/program\n");
    EXPECT_EQ(sink.Shown(),
              (std::vector<std::string>{
                  "Wrong Value For <<advancedfeature.runtask.synch.[rc]=/no/such/program>>",
                  "Wrong Value For <<advancedfeature.runtask.asynch=/no/such/program>>"}));
}

TEST_F(StatementPlayTest, AnAllowedProgramGetsItsArgumentsWhole) {
    environment.allowedTasks = {"/bin/sh"};
    // The script ends with the number of its arguments as exit status, which runtask.synch stores
    // in [rc]. The text a;b must arrive as one argument, giving 1; a shell reading the line would
    // take the semicolon as the end of a command.
    Write("count.sh", "exit $#\n");
    Play("advancedfeature.variabledefine=rc\n"
         "advancedfeature.runtask.synch.[rc]=/bin/sh " +
         root + "/count.sh a;b\n");
    EXPECT_EQ(Int64Of(*variables, "[rc]"), 1);
    EXPECT_TRUE(sink.Shown().empty());
}

} // namespace statement_handlers_test
