#include "src/macro/MacroPlayer.h"

#include "platform/base/Clock.h"
#include "tests/macro/MacroFakes.h"
#include "tests/support/Eventually.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace macro_player_test {

std::atomic<int> g_calls{0};

std::uint8_t Count(CFunctionCaller&, const std::string&, const CVariableEntry&) {
    ++g_calls;
    return 1;
}

std::uint8_t Refuse(CFunctionCaller&, const std::string&, const CVariableEntry&) {
    ++g_calls;
    return 0;
}

const CVariableDictionary& EmptyDictionary() {
    static const CVariableDictionary dictionary(0);
    return dictionary;
}

class MacroPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls = 0; }

    void Load(CMacroPlayer& player, const std::vector<std::string>& lines) {
        int source = 0;
        for (const auto& text : lines) {
            player.AddLine({text, nullptr, source++, Count});
        }
    }

    macro_fakes::RecordingSink sink;
};

struct LoopCase {
    std::vector<std::string> lines;
    int calls;
};

TEST_F(MacroPlayerTest, CountedLoopsRunTheirLinesCountTimes) {
    const LoopCase cases[] = {
        {{"for.begin=2", "for.begin=3", "x=1", "for.end", "for.end"}, 6},
        {{"for.begin=0", "x=1", "for.end"}, 1},
        {{"for.begin=-3", "x=1", "x=2", "for.end"}, 2},
        {{"for.begin", "x=1", "for.end"}, 1},
        {{"x=1", "for.begin=4", "x=1", "for.end", "x=1"}, 6},
    };
    for (const auto& c : cases) {
        g_calls = 0;
        CMacroPlayer player(nullptr, nullptr, EmptyDictionary(), &sink);
        Load(player, c.lines);
        EXPECT_TRUE(player.Execute(1, nullptr));
        EXPECT_EQ(g_calls, c.calls) << c.lines.front();
    }
    EXPECT_TRUE(sink.Shown().empty());
}

struct MismatchCase {
    std::vector<std::string> lines;
    const char* message;
};

TEST_F(MacroPlayerTest, DumpForLoopsShowsEveryCountedLoop) {
    CMacroPlayer player(nullptr, nullptr, EmptyDictionary(), &sink);
    Load(player, {"for.begin=2", "for.begin", "x=1", "for.end", "for.end"});
    ASSERT_TRUE(player.CheckForLoops());
    player.DumpForLoops();
    EXPECT_EQ(sink.Shown(),
              (std::vector<std::string>{"Loop Start At:1  Loop End At:3  Number Of Iteration:1",
                                        "Loop Start At:0  Loop End At:4  Number Of Iteration:2"}));
}

TEST_F(MacroPlayerTest, AnUnclosedBlockRefusesThePlayWithTheFirstFailingPass) {
    const MismatchCase cases[] = {
        {{"x=1", "for.end"}, "Macro Player: Mismatch In For Loop, Playing of Macro Is aborted"},
        {{"for.begin=2", "x=1"}, "Macro Player: Mismatch In For Loop, Playing of Macro Is aborted"},
        {{"advancedfeature.while.end=[n]", "advancedfeature.conditional.begin.[a].equalto=1"},
         "Macro Player: Mismatch In while Loop, Playing of Macro Is aborted"},
        {{"advancedfeature.conditional.begin.[a].equalto=1"},
         "Macro Player: Mismatch In IF Statement, Playing of Macro Is aborted"},
        {{"advancedfeature.conditional.end=end"},
         "Macro Player: Mismatch In IF Statement, Playing of Macro Is aborted"},
    };
    for (const auto& c : cases) {
        g_calls = 0;
        macro_fakes::RecordingSink messages;
        CMacroPlayer player(nullptr, nullptr, EmptyDictionary(), &messages);
        Load(player, c.lines);
        EXPECT_FALSE(player.Execute(1, nullptr));
        EXPECT_EQ(messages.Shown(), std::vector<std::string>{c.message}) << c.lines.front();
        EXPECT_EQ(g_calls, 0);
    }
}

TEST_F(MacroPlayerTest, BlocksArePairedAndSortedByBeginLargestFirst) {
    CMacroPlayer player(nullptr, nullptr, EmptyDictionary(), &sink);
    Load(player, {"advancedfeature.while.begin.[n].equalto=1", "advancedfeature.while.begin.[m]",
                  "advancedfeature.while.end", "advancedfeature.while.end"});
    ASSERT_TRUE(player.CheckWhileLoops());
    ASSERT_EQ(player.WhileTable().size(), 2u);
    EXPECT_EQ(player.WhileTable()[0].begin, 1);
    EXPECT_EQ(player.WhileTable()[0].end, 2);
    EXPECT_EQ(player.WhileTable()[1].begin, 0);
    EXPECT_EQ(player.WhileTable()[1].end, 3);
    player.SetPosition(0);
    EXPECT_TRUE(player.FindLoopRecord());
    EXPECT_EQ(player.CurrentWhileRecord().end, 3);
    player.SetPosition(2);
    EXPECT_FALSE(player.FindLoopRecord());
}

TEST_F(MacroPlayerTest, LabelsBindByTextAndTheLastGotoWins) {
    CMacroPlayer player(nullptr, nullptr, EmptyDictionary(), &sink);
    Load(player, {"advancedfeature.jump.label=loop2",    // 0
                  "advancedfeature.jump.goto=loop",      // 1: bound to loop2, by substring
                  "advancedfeature.jump.goto=end",       // 2: earlier goto of end
                  "advancedfeature.jump.goto=end",       // 3: the one bound to end
                  "advancedfeature.jump.label=end",      // 4
                  "advancedfeature.jump.goto=nowhere",   // 5: label never seen
                  "advancedfeature.jump.label=lonely"}); // 6: no goto
    player.BuildLabelTable();
    const auto& labels = player.LabelTable();
    ASSERT_EQ(labels.size(), 4u);
    const std::vector<std::tuple<int, int, std::string>> expect = {
        {5, -1, "nowhere"}, {3, 4, "end"}, {1, 0, "loop2"}, {-1, 6, "lonely"}};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i].begin, std::get<0>(expect[i])) << i;
        EXPECT_EQ(labels[i].end, std::get<1>(expect[i])) << i;
        EXPECT_EQ(labels[i].text, std::get<2>(expect[i])) << i;
    }
    player.SetPosition(2);
    EXPECT_FALSE(player.FindLabelRecord());
    player.SetPosition(3);
    EXPECT_TRUE(player.FindLabelRecord());
    EXPECT_EQ(player.CurrentLabelRecord().end, 4);
}

TEST_F(MacroPlayerTest, AFailingHandlerDoesNotStopThePlay) {
    CMacroPlayer player(nullptr, nullptr, EmptyDictionary(), &sink);
    player.AddLine({"a=1", nullptr, 0, Count});
    player.AddLine({"b=1", nullptr, 1, Refuse});
    player.AddLine({"c=1", nullptr, 2, Count});
    EXPECT_TRUE(player.Execute(1, nullptr));
    EXPECT_EQ(g_calls, 3);
}

TEST_F(MacroPlayerTest, AnEmptyProgramRunsNothingAndSendsNoNotice) {
    macro_fakes::RecordingWindow window;
    CMacroPlayer player(nullptr, &window, EmptyDictionary(), &sink);
    EXPECT_FALSE(player.Execute(1, nullptr));
    EXPECT_TRUE(window.sent.empty());
    EXPECT_TRUE(window.Posted().empty());
}

TEST_F(MacroPlayerTest, WithAWindowEachStepWaitsForTheGoFlag) {
    macro_fakes::RecordingWindow window;
    CMacroPlayer player(nullptr, &window, EmptyDictionary(), &sink);
    player.SetLineDelay(1);
    player.AddLine({"a=1", nullptr, 4, Count});
    player.AddLine({"b=1", nullptr, 7, Count});
    std::thread play([&] { player.Execute(1, nullptr); });
    EXPECT_TRUE(sui::test::Eventually([&] { return window.Posted().size() >= 1; }));
    // Waiting for the answer, the line is reported once and does not run.
    platform::SleepMs(20);
    EXPECT_EQ(g_calls, 1);
    EXPECT_EQ(window.Posted(), std::vector<std::int32_t>{7});
    player.SetGoFlag(1);
    EXPECT_TRUE(sui::test::Eventually([&] { return g_calls == 2; }));
    play.join();
    EXPECT_EQ(window.sent, std::vector<std::int32_t>{MACRO_NOTICE_RUN_STARTED});
}

// A flow line that reports the position it moved to (a jump, a false condition, a while end)
// makes one more report, which the window answers too: that answer must not let the next line run
// before the window has taken that line's own report, or a breakpoint there is passed.
TEST_F(MacroPlayerTest, AFlowLinesOwnReportIsAnsweredBeforeTheNextLineIsReported) {
    static CMacroPlayer* s_player = nullptr;
    macro_fakes::RecordingWindow window;
    CMacroPlayer player(nullptr, &window, EmptyDictionary(), &sink);
    s_player = &player;
    player.SetLineDelay(1);
    const auto jump = [](CFunctionCaller&, const std::string&, const CVariableEntry&) {
        ++g_calls;
        static_cast<IScriptPlayer*>(s_player)->PostProgress(1);
        return std::uint8_t{1};
    };
    player.AddLine({"jump=1", nullptr, 3, jump});
    player.AddLine({"b=1", nullptr, 7, Count});
    player.AddLine({"c=1", nullptr, 9, Count});
    std::thread play([&] { player.Execute(1, nullptr); });
    ASSERT_TRUE(sui::test::Eventually([&] { return window.Posted().size() >= 1; }));
    platform::SleepMs(20);
    EXPECT_EQ(window.Posted(), std::vector<std::int32_t>{7}) << "the flow line's own report";
    // The answer to the flow line's report: the next line is reported and waits for its answer.
    player.SetGoFlag(1);
    ASSERT_TRUE(sui::test::Eventually([&] { return window.Posted().size() >= 2; }));
    platform::SleepMs(20);
    EXPECT_EQ(g_calls, 1) << "b=1 waits for the answer to its own report";
    EXPECT_EQ(window.Posted(), (std::vector<std::int32_t>{7, 7}));
    player.SetStop(true);
    play.join();
    s_player = nullptr;
}

TEST_F(MacroPlayerTest, FlowProgressNamesTheSourceRowOfThePosition) {
    macro_fakes::RecordingWindow window;
    CMacroPlayer player(nullptr, &window, EmptyDictionary(), &sink);
    player.AddLine({"a=1", nullptr, 4, Count});
    player.AddLine({"b=1", nullptr, 7, Count});
    player.AddLine({"c=1", nullptr, 12000, Count});
    IScriptPlayer& asContext = player;
    asContext.PostProgress(1);
    asContext.PostProgress(2);
    asContext.PostProgress(3); // past the program: nothing
    EXPECT_EQ(window.Posted(), (std::vector<std::int32_t>{7, 12000}));
}

TEST_F(MacroPlayerTest, APausedPlayRunsNoLineUntilThePauseIsCleared) {
    auto clock = std::make_shared<platform::ManualClock>();
    platform::ScopedClock scoped(clock);
    CMacroPlayer player(nullptr, nullptr, EmptyDictionary(), &sink);
    player.SetPause(true);
    Load(player, {"a=1", "b=1"});
    std::thread play([&] { player.Execute(1, nullptr); });
    for (int ms = 0; ms < 20; ++ms) {
        clock->Advance(1);
    }
    EXPECT_EQ(g_calls, 0);
    player.SetPause(false);
    // The paused loop notices at its next 1 ms step of the clock.
    EXPECT_TRUE(sui::test::Eventually([&] {
        clock->Advance(1);
        return g_calls == 2;
    }));
    play.join();
}

TEST_F(MacroPlayerTest, StopWhilePausedEndsTheRun) {
    CMacroPlayer player(nullptr, nullptr, EmptyDictionary(), &sink);
    player.SetPause(true);
    Load(player, {"a=1", "b=1"});
    std::thread play([&] { player.Execute(1, nullptr); });
    player.SetStop(true);
    play.join();
    EXPECT_EQ(g_calls, 0);
}

// The window answers each report as the script tab does (the go flag, after pausing at a
// breakpoint's row), but more slowly than the player's 1 ms delay: the play still pauses before
// the breakpoint's line runs, every line before it having run once.
TEST_F(MacroPlayerTest, AWindowSlowerThanTheDelayStillPausesBeforeTheBreakPointsLine) {
    auto clock = std::make_shared<platform::ManualClock>();
    platform::ScopedClock scoped(clock);
    macro_fakes::RecordingWindow window;
    CMacroPlayer player(nullptr, &window, EmptyDictionary(), &sink);
    player.SetLineDelay(0);
    Load(player, {"a=0", "a=1", "a=2", "a=3", "a=4", "a=5", "a=6", "a=7", "a=8", "a=9"});
    std::atomic<bool> done{false};
    std::thread play([&] {
        player.Execute(1, nullptr);
        done = true;
    });
    // The first line runs at once and is reported: from then on the player waits on the clock.
    ASSERT_TRUE(sui::test::Eventually([&] { return !window.Posted().empty(); }));
    constexpr int kBreakPoint = 4;
    std::size_t handled = 0;
    int last = 0;
    bool paused = false;
    for (int step = 0; step < 400 && !paused && !done; ++step) {
        // Two steps of the delay for each report the window takes.
        for (int ms = 0; ms < 2; ++ms) {
            clock->WaitForWaiters(std::chrono::milliseconds(1000));
            clock->Advance(1);
        }
        clock->WaitForWaiters(std::chrono::milliseconds(1000));
        const std::vector<std::int32_t> posted = window.Posted();
        if (handled < posted.size()) {
            const int row = posted[handled++];
            if (row != last) {
                for (int r = last + 1; r <= row; ++r) {
                    if (r == kBreakPoint) {
                        player.SetPause(true);
                        paused = true;
                        break;
                    }
                }
            }
            last = row;
            player.SetGoFlag(1);
        }
    }
    EXPECT_TRUE(paused) << "reports taken " << handled << " of " << window.Posted().size();
    for (int ms = 0; ms < 20; ++ms) {
        clock->WaitForWaiters(std::chrono::milliseconds(1000));
        clock->Advance(1);
    }
    EXPECT_EQ(g_calls, kBreakPoint) << "the lines before the breakpoint ran, and no other";
    player.SetStop(true);
    while (!done) {
        clock->Advance(1);
        std::this_thread::yield();
    }
    play.join();
}

} // namespace macro_player_test
