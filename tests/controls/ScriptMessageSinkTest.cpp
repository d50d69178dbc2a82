#include "src/controls/ScriptMessageSink.h"

#include "tests/platform/ui/UiTest.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace script_message_sink_test {

class ScriptMessageSinkTest : public UiTest {};

TEST_F(ScriptMessageSinkTest, APlayThreadWaitsForOkOnTheGuiThread) {
    std::vector<std::string> shown;
    std::atomic<bool> onGui{false};
    ui::SetMessageBoxAnswerer([&](const ui::MessageBoxRequest& request) {
        shown.push_back(request.text);
        onGui = ui::IsGuiThread();
        return IDOK;
    });
    ScriptMessageSink sink;
    std::atomic<bool> returned{false};
    std::thread play([&] {
        sink.Show("[n]: 3", "");
        returned = true;
    });
    EXPECT_TRUE(ui::test::PumpUntil([&] { return returned.load(); }, 30000));
    play.join();
    EXPECT_EQ(shown, std::vector<std::string>{"[n]: 3"});
    EXPECT_TRUE(onGui);

    sink.Show("from the GUI thread", "");
    EXPECT_EQ(shown.size(), 2u);
}

// A fault asks whether to stop the play: Yes stops it, No lets it go on.
TEST_F(ScriptMessageSinkTest, AFaultBoxOffersToStopThePlay) {
    std::vector<ui::MessageBoxRequest> shown;
    int answer = IDYES;
    ui::SetMessageBoxAnswerer([&](const ui::MessageBoxRequest& request) {
        shown.push_back(request);
        return answer;
    });
    ScriptMessageSink sink;
    std::atomic<bool> stop{false};
    std::atomic<bool> returned{false};
    std::thread play([&] {
        stop = sink.ShowFault("Syntax error on script line number 2: <<x=1>>", "");
        returned = true;
    });
    EXPECT_TRUE(ui::test::PumpUntil([&] { return returned.load(); }, 30000));
    play.join();
    EXPECT_TRUE(stop);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Syntax error on script line number 2: <<x=1>>\n\nStop the play?");
    EXPECT_EQ(shown[0].style & 0x0F, MB_YESNO);
    answer = IDNO;
    EXPECT_FALSE(sink.ShowFault("Wrong Value For <<a=b>>", ""));
    ui::SetMessageBoxAnswerer(nullptr);
}

} // namespace script_message_sink_test
