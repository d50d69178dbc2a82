// The main window's side of the tools page: confinement to the options tab, tab switching frozen
// with the start page and a running self-diagnostic, and the lock applied once the window is up.

#include "platform/ui/TestSeam.h"
#include "src/app/PageClasses.h"
#include "src/app/ToolsPageHooks.h"
#include "tests/app/MainWindowTestSupport.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <string>
#include <vector>

namespace tools_wiring_test {

// The template carries a single static text, so the page has nothing to operate.
constexpr ui::ControlTemplate kNoControls[] = {
    {5001, ui::Ctl::Static, "", 0, false, {4, 4, 40, 10}}};
constexpr ui::DialogTemplate kToolsTemplate{268, 525, 316, kNoControls, ui::DlgKind::Child, 0, ""};

// A tools page that records what the main window asks of it.
class RecordingTools : public CTravikPageBase, public app::ToolsPageHooks {
public:
    // The log is held by reference and must outlive the page; here it belongs to the fixture. It
    // is bound before Create runs, so a hook called during creation could already write to it.
    RecordingTools(CTravik200Dlg& window, std::vector<std::string>& log)
        : CTravikPageBase(kToolsTemplate, &window, nullptr), m_log(log) {
        Create(&window);
    }
    // Destroys the window while this object is still whole, so virtual calls made on the way still
    // reach the overrides here.
    ~RecordingTools() override { DestroyWindow(); }
    void RefreshPage() override {}
    void OnTargetEvent(DWORD itemId, void*) override {
        m_log.push_back("item " + std::to_string(itemId));
    }
    void ShowOptionsTab() override { m_log.push_back("options tab"); }
    void EnableTabSwitching(BOOL allow) override {
        m_log.push_back("tab switching " + std::to_string(allow));
    }
    void RefreshLockState() override { m_log.push_back("lock state"); }
    // Counted instead of logged, so the exact log comparisons in the tests do not depend on when
    // this call arrives.
    void BuildWaitingTabs() override { ++waitingTabBuilds; }

    int waitingTabBuilds = 0;

protected:
    void OnOK() override {}
    void OnCancel() override {}

private:
    std::vector<std::string>& m_log;
};

class ToolsWiringTest : public app_test::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // Has the window build the recording page for dialog 268. The factory captures this
        // fixture, so TearDown has to replace it before the fixture goes away.
        app::RegisterPageClass(268, [this](CTravik200Dlg& window, CUpdateDataStruct*) {
            return std::make_unique<RecordingTools>(window, log);
        });
    }
    void TearDown() override {
        app::RegisterPageClass(268, nullptr);
        MainWindowFixture::TearDown();
    }
    // Returns the entries so far and leaves the log empty, so the next call sees only what
    // happened in between.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    std::vector<std::string> log;
};

TEST_F(ToolsWiringTest, TheLockIsAppliedOnceTheWindowIsUp) {
    Run("", [&](CTravik200Dlg& window) {
        EXPECT_EQ(window.Placeholder(CTravik200Dlg::kTools), nullptr);
        // The whole log is compared, so this also proves that an ordinary start neither forces the
        // options tab nor touches tab switching.
        EXPECT_EQ(Take(), (std::vector<std::string>{"lock state"}));
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

// Once the window's first picture is up, the tools page builds the tabs it left waiting.
TEST_F(ToolsWiringTest, TheWindowOnTheScreenHasThePageBuildItsWaitingTabs) {
    Run("", [&](CTravik200Dlg& window) {
        auto* tools = dynamic_cast<RecordingTools*>(window.Page(CTravik200Dlg::kTools));
        // A failed ASSERT returns from the lambda only, not from the test; the cast gives null if
        // the slot holds another kind of page.
        ASSERT_NE(tools, nullptr);
        // The build is awaited by pumping events, since it need not have happened when the lambda
        // starts.
        EXPECT_TRUE(ui::test::PumpUntil([&] { return tools->waitingTabBuilds > 0; }, 10000));
        EXPECT_TRUE(window.Widget()->testAttribute(Qt::WA_Mapped));
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

TEST_F(ToolsWiringTest, ShowToolsPageKeepsTheOperatorOnTheOptionsTab) {
    Run("", [&](CTravik200Dlg& window) {
        // Drops what the start logged, so the comparison below covers ShowToolsPage alone.
        Take();
        window.ShowToolsPage();
        EXPECT_EQ(window.PageInSlot(window.CurrentPage())->DialogId(), 268);
        // The order counts: the options tab is chosen first and switching is frozen afterwards.
        EXPECT_EQ(Take(), (std::vector<std::string>{"options tab", "tab switching 0"}));
        EXPECT_EQ(window.PageSwitching(), 0);
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

TEST_F(ToolsWiringTest, ARunningSelfDiagnosticFreezesTheTabsAtStartAndOnItem174) {
    // Both records are in place before Run, so the window finds the diagnostic already running
    // when it starts.
    records[174] = std::vector<BYTE>(app_test::FakeDataLayer::kRecordSize, 0);
    records[174][6] = 2;
    records[178] = std::vector<BYTE>(app_test::FakeDataLayer::kRecordSize, 0);
    records[178][7] = 1;
    Run("", [&](CTravik200Dlg& window) {
        EXPECT_EQ(window.PageInSlot(window.CurrentPage())->DialogId(), 268);
        // The freeze comes before the lock state, and no options tab entry appears, so this path
        // leaves the choice of tab alone.
        EXPECT_EQ(Take(), (std::vector<std::string>{"tab switching 0", "lock state"}));
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
    // Started free, the diagnostic begins later: item 174 brings the page with its tabs frozen.
    records.clear();
    Run("", [&](CTravik200Dlg& window) {
        Take();
        // Changes the records under a window that is already up. The dispatch of item 174 below is
        // what the test relies on to have them noticed.
        fake->Record(174)[6] = 2;
        fake->Record(178)[7] = 1;
        window.DispatchDataItem(174, nullptr);
        EXPECT_EQ(window.PageInSlot(window.CurrentPage())->DialogId(), 268);
        // The tabs are frozen before the item is passed on, so the page handles item 174 with
        // switching already off.
        EXPECT_EQ(Take(), (std::vector<std::string>{"tab switching 0", "item 174"}));
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

} // namespace tools_wiring_test
