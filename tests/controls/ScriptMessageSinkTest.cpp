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

} // namespace script_message_sink_test
