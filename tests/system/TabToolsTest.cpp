// The tools page: its tab table, switching by real clicks, the self-diagnostic check, routing of
// data items, relabelling, and the orders of creation, closing and destruction.

#include "platform/ui/Controls.h"
#include "src/text/PanelTitleTexts.h"
#include "src/text/TextTable.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/system/ToolsTestSupport.h"

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace tab_tools_test {

using system_pages::kToolsTabs;
using tools_test_support::ToolsPageTest;

// The template list needs at least one element, as C++ has no empty arrays, so it holds a single
// blank label.
constexpr ui::ControlTemplate kNoControls[] = {
    {5001, ui::Ctl::Static, "", 0, false, {4, 4, 40, 10}}};

// A tab that writes what it is handed into a shared journal.
class RecordingTab : public system_pages::ToolsTab {
public:
    // The journal is held by reference, so it must outlive the tab: the destructor still writes to
    // it.
    RecordingTab(int dialogId, CWnd* page, std::vector<std::string>& journal)
        : ToolsTab(m_template, page), m_template{dialogId,           515, 307, kNoControls,
                                                 ui::DlgKind::Child, 0,   ""},
          m_id(dialogId), m_journal(journal) {
        // Base classes are initialised before members, so the window is created here in the body,
        // once m_template holds its id, size and control list.
        Create(page);
    }
    ~RecordingTab() override {
        m_journal.push_back("destroy " + std::to_string(m_id));
        DestroyWindow();
    }
    // Item 38 handed to tab 182 is written as "38 to 182", so one string shows both the routing
    // and, by its place in the journal, the order.
    void OnToolsItem(DWORD itemId) override {
        m_journal.push_back(std::to_string(itemId) + " to " + std::to_string(m_id));
    }
    void EnableTab(BOOL enable) override {
        m_journal.push_back("enable " + std::to_string(m_id) + " " + std::to_string(enable));
    }
    void CloseChildDialogs() override { m_journal.push_back("close " + std::to_string(m_id)); }

protected:
    // Both commands are emptied, so neither ends the tab nor leaves an entry that would upset the
    // exact journal comparisons.
    void OnOK() override {}
    void OnCancel() override {}

private:
    ui::DialogTemplate m_template;
    int m_id;
    std::vector<std::string>& m_journal;
};

class TabToolsTest : public ToolsPageTest {
protected:
    // Registrations outlive a test, and the factories from RecordEveryTab capture this fixture.
    // Each one is therefore replaced with null, or a later test could call into a destroyed
    // object. The language is global as well and goes back to 0 for the next test.
    void TearDown() override {
        ToolsPageTest::TearDown();
        for (const auto& row : kToolsTabs) {
            system_pages::RegisterToolsTab(row.dialogId, nullptr);
        }
        g_nLanguage = 0;
    }
    // Call this before the page is made: the page builds tab 182 in its constructor, so a factory
    // registered later would miss it.
    void RecordEveryTab() {
        for (const auto& row : kToolsTabs) {
            const int id = row.dialogId;
            system_pages::RegisterToolsTab(
                id, [this, id](CTabTools& p, CUpdateDataStruct*, CMacro*) {
                    // The entry is written before the tab is constructed, so "create" comes ahead
                    // of anything the new tab itself records.
                    journal.push_back("create " + std::to_string(id));
                    return std::make_unique<RecordingTab>(id, &p, journal);
                });
        }
    }
    // Feeds a status record to uds through its update callback, with only the bytes at offsets 6
    // and 7 chosen by the caller. SetSdsStatus(1, 0) sends 8, 0, 0, 0, 1, 0, 1, 0.
    void SetSdsStatus(BYTE byte6, BYTE byte7) {
        BYTE record[8] = {8, 0, 0, 0, 1, 0, byte6, byte7};
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 178, record, sizeof record);
    }
    // Returns the entries and leaves the journal empty, so each check sees just what happened
    // since the previous Take.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
};

TEST_F(TabToolsTest, PlaceholderTabsNameThemselvesAndAreRegisteredInCreationOrder) {
    MakePage();
    // The options tab (the unit lock) at once, tab 1 as the page shows, the others in the
    // creation order once the window asks for them.
    EXPECT_EQ(window.registered, (std::vector<int>{182, 273}));
    page->BuildWaitingTabs();
    EXPECT_EQ(window.registered, (std::vector<int>{182, 273, 386, 183, 394, 385}));
    for (const auto& row : kToolsTabs) {
        auto* tab = dynamic_cast<system_pages::CPlaceholderTab*>(page->Tab(row.index));
        ASSERT_NE(tab, nullptr) << row.dialogId;
        EXPECT_EQ(tab->TemplateId(), row.dialogId);
        EXPECT_NE(tab->GetDlgItemText(5001).find(row.className), std::string::npos);
        EXPECT_EQ(tab->Data(), &uds);
        EXPECT_EQ(page->CaptionLabel(row.index)->GetText(),
                  g_strToolsTabNames.TextIn(static_cast<std::size_t>(row.captionItem), 0));
    }
    // The loop compares labels with the same table the page's texts are checked against; this
    // literal also pins one caption independently of that table.
    EXPECT_EQ(page->CaptionLabel(2)->GetText(), "Comm.");
    // Tab 1 is current; only its tab shows.
    EXPECT_EQ(page->CurrentTab(), 1);
    EXPECT_TRUE(page->Tab(1)->IsWindowVisible());
    EXPECT_FALSE(page->Tab(2)->IsWindowVisible());
    test_support::ExpectTidyLayout(*page, "tools page");
}

TEST_F(TabToolsTest, ClicksOnTheTabAreasFollowTheSwitchingRules) {
    MakePage();
    struct Step {
        const char* what;
        int pageSwitching;
        int tabSwitching;
        int clickTab;
        int expectedTab;
        int stripLoads; // loaded by the click
    };
    // The rows build on one another, as the page is not reset between them. Rows three and four
    // expect tab 3 because the first row selected it, so moving a row changes what the later ones
    // should expect.
    const Step steps[] = {
        {"a click on tab 3", 1, 1, 3, 3, 1},
        {"a click on the current tab reloads nothing", 1, 1, 3, 3, 0},
        {"tab switching off", 1, 0, 2, 3, 0},
        {"page switching frozen by a pop-up", 0, 1, 2, 3, 0},
        {"both allowed again", 1, 1, 6, 6, 1},
        {"back to the first tab", 1, 1, 1, 1, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        window.pageSwitching = step.pageSwitching;
        page->EnableTabSwitching(step.tabSwitching);
        const int loads = page->StripLoads();
        // Tabs count from 1 and click areas from 0, so tab 3 is area 2. The click must land even
        // where switching is refused; the refusal shows only in the unchanged tab.
        EXPECT_TRUE(
            test_support::ClickOnScreen(*page, CTabTools::IDC_CLICK_AREAS[step.clickTab - 1]));
        EXPECT_EQ(page->CurrentTab(), step.expectedTab);
        EXPECT_EQ(page->StripLoads() - loads, step.stripLoads);
        // The strip pictures have consecutive ids in tab order: tab 1 uses kFirstStripBitmap
        // itself and tab 6 uses that id plus 5.
        EXPECT_EQ(page->Control<CStatic>(CTabTools::IDC_STRIP).GetBitmapId(),
                  CTabTools::kFirstStripBitmap + step.expectedTab - 1);
        EXPECT_TRUE(page->Tab(step.expectedTab)->IsWindowVisible());
    }
}

TEST_F(TabToolsTest, ARunningSelfDiagnosticBringsItsTabForwardOnShowAndRefresh) {
    MakePage();
    struct Case {
        BYTE byte6, byte7;
        int expectedTab;
    };
    // Tab 5 comes forward only when both bytes are set; either one alone leaves tab 1 current.
    const Case cases[] = {{1, 1, 5}, {1, 0, 1}, {0, 1, 1}, {0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.byte6) + "," + std::to_string(c.byte7));
        // The previous round ended with both kinds of switching off, and perhaps on tab 5. Both
        // must be allowed again before the click can bring back tab 1.
        window.pageSwitching = 1;
        page->EnableTabSwitching(TRUE);
        test_support::ClickOnScreen(*page, CTabTools::IDC_CLICK_AREAS[0]);
        ASSERT_EQ(page->CurrentTab(), 1);
        SetSdsStatus(c.byte6, c.byte7);
        // Switching is off, as while the lock or the diagnostic holds the page.
        page->EnableTabSwitching(FALSE);
        window.pageSwitching = 0;
        // Hiding first makes the next call a real change to visible. With {1, 1} tab 5 must appear
        // although clicks are blocked, so this selection does not follow the click rules.
        page->ShowWindow(SW_HIDE);
        page->ShowWindow(SW_SHOW);
        EXPECT_EQ(page->CurrentTab(), c.expectedTab);
        EXPECT_TRUE(page->Tab(c.expectedTab)->IsWindowVisible());
        page->RefreshPage();
        EXPECT_EQ(page->CurrentTab(), c.expectedTab);
        SetSdsStatus(0, 0);
    }
}

TEST_F(TabToolsTest, EachOfTheTwelveItemsReachesItsTabsInOrderAndNoOtherItemDoes) {
    RecordEveryTab();
    MakePage();
    page->BuildWaitingTabs();
    // Drops the creation entries. As all tabs are now built, the routing below adds no "create"
    // lines of its own.
    Take();
    struct Case {
        DWORD item;
        std::vector<std::string> expected;
    };
    // Item 38 goes to three tabs and the other routed items to one each. The empty rows include
    // close neighbours such as 140, 175 and 178, which would catch a range test that is too wide.
    const Case cases[] = {
        {38, {"38 to 182", "38 to 386", "38 to 394"}},
        {112, {"112 to 182"}},
        {139, {"139 to 182"}},
        {141, {"141 to 385"}},
        {142, {"142 to 385"}},
        {143, {"143 to 385"}},
        {151, {"151 to 385"}},
        {157, {"157 to 182"}},
        {173, {"173 to 394"}},
        {174, {"174 to 394"}},
        {176, {"176 to 183"}},
        {177, {"177 to 183"}},
        {0, {}},
        {40, {}},
        {140, {}},
        {175, {}},
        {178, {}},
        {222, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        page->OnTargetEvent(c.item, nullptr);
        EXPECT_EQ(Take(), c.expected);
    }
    // The lock refresh reaches the options tab as item 157, just as if that item had arrived from
    // the unit.
    page->RefreshLockState();
    EXPECT_EQ(Take(), (std::vector<std::string>{"157 to 182"}));
}

TEST_F(TabToolsTest, EnablingClosingAndDestroyingGoInTheirOrders) {
    RecordEveryTab();
    MakePage();
    page->BuildWaitingTabs();
    EXPECT_EQ(Take(), (std::vector<std::string>{"create 182", "create 273", "create 386",
                                                "create 183", "create 394", "create 385"}));
    page->EnablePage(FALSE);
    // The versions tab is not touched.
    EXPECT_EQ(Take(), (std::vector<std::string>{"enable 182 0", "enable 183 0", "enable 394 0",
                                                "enable 385 0", "enable 273 0"}));
    // Tab 182 closes first, then the others in reverse creation order: 385, 394, 183, 386, 273.
    page->CloseChildDialogs();
    EXPECT_EQ(Take(), (std::vector<std::string>{"close 182", "close 385", "close 394", "close 183",
                                                "close 386", "close 273"}));
    // Destruction has an order of its own, neither that of creation nor its reverse, and the
    // window must see the tabs unregistered in the same sequence.
    page.reset();
    EXPECT_EQ(Take(), (std::vector<std::string>{"destroy 183", "destroy 394", "destroy 182",
                                                "destroy 385", "destroy 386", "destroy 273"}));
    EXPECT_EQ(window.unregistered, (std::vector<int>{183, 394, 182, 385, 386, 273}));
    EXPECT_TRUE(window.children.empty());
}

// The page builds the options tab at once (it applies the unit lock as the window starts) and
// the current tab when it shows; any other tab is built when something first needs it: an item
// routed to it, a click on it, or the window once its first picture is up.
TEST_F(TabToolsTest, ATabIsBuiltWhenFirstNeededAndLiesUnderTheCaptions) {
    RecordEveryTab();
    // The page is made step by step here so that the tabs built by the constructor and by the
    // first show can be told apart.
    page = std::make_unique<CTabTools>(&window, window, &uds, nullptr);
    window.page = page.get();
    EXPECT_EQ(Take(), (std::vector<std::string>{"create 182"}));
    window.ShowWindow(SW_SHOW);
    page->ShowWindow(SW_SHOW);
    ui::test::PumpEvents();
    EXPECT_EQ(Take(), (std::vector<std::string>{"create 273"}));
    EXPECT_EQ(page->CurrentTab(), 1);
    EXPECT_TRUE(page->Tab(1)->IsWindowVisible());
    // An item for the environment alarms tab builds it, then reaches it.
    page->OnTargetEvent(141, nullptr);
    EXPECT_EQ(Take(), (std::vector<std::string>{"create 385", "141 to 385"}));
    // Building a tab for an item must not bring it to the front.
    EXPECT_FALSE(page->Tab(6)->IsWindowVisible());
    // A click on tab 3 builds it and shows it, over the strip and under the caption labels.
    window.pageSwitching = 1;
    ASSERT_TRUE(test_support::ClickOnScreen(*page, CTabTools::IDC_CLICK_AREAS[2]));
    EXPECT_EQ(Take(), (std::vector<std::string>{"create 183"}));
    EXPECT_EQ(page->CurrentTab(), 3);
    EXPECT_TRUE(page->Tab(3)->IsWindowVisible());
    // Qt keeps sibling widgets in stacking order, the last child on top, so a higher index means
    // nearer the viewer. The reference follows later changes to the list.
    const QObjectList& children = page->Widget()->children();
    const auto at = [&children](const CWnd* wnd) {
        return static_cast<int>(children.indexOf(wnd->Widget()));
    };
    EXPECT_LT(at(page->Tab(3)), at(page->CaptionLabel(1)));
    EXPECT_GT(at(page->Tab(3)), at(page->GetDlgItem(CTabTools::IDC_STRIP)));
    // The rest in the creation order; a built tab is not built again.
    page->BuildWaitingTabs();
    // The second call must add nothing: 182, 273, 385 and 183 already exist, and the first call
    // makes the remaining two.
    page->BuildWaitingTabs();
    EXPECT_EQ(Take(), (std::vector<std::string>{"create 386", "create 394"}));
    // The tab shown stays the only one visible.
    for (int index = 1; index <= system_pages::kTabCount; ++index) {
        EXPECT_EQ(page->Tab(index)->IsWindowVisible(), index == 3) << index;
    }
}

TEST_F(TabToolsTest, ATabThatCannotBeMadeIsSkippedEverywhere) {
    // Registered before MakePage because the options tab is requested during construction. The
    // factory runs but hands back an empty pointer.
    system_pages::RegisterToolsTab(182, [](CTabTools&, CUpdateDataStruct*, CMacro*) {
        return std::unique_ptr<system_pages::ToolsTab>();
    });
    MakePage();
    EXPECT_EQ(page->Tab(2), nullptr);
    // Items 112 and 157 and the lock refresh find no options tab and change nothing.
    page->OnTargetEvent(112, nullptr);
    page->OnTargetEvent(157, nullptr);
    page->RefreshLockState();
    page->ShowOptionsTab();
    EXPECT_EQ(page->CurrentTab(), 1);
    // The click itself may succeed or fail; what is ruled out is a click that lands and selects
    // the missing tab.
    EXPECT_FALSE(test_support::ClickOnScreen(*page, CTabTools::IDC_CLICK_AREAS[1]) &&
                 page->CurrentTab() == 2);
    EXPECT_EQ(page->CurrentTab(), 1);
}

TEST_F(TabToolsTest, ALanguageChangeRelabelsTheTabsAndThePageSelectorTogether) {
    MakePage();
    g_nLanguage = 1;
    page->RelabelTabs();
    // The page selector is told once for the whole relabelling, not once per tab.
    EXPECT_EQ(window.captionUpdates, 1);
    for (const auto& row : kToolsTabs) {
        EXPECT_EQ(page->CaptionLabel(row.index)->GetText(),
                  g_strToolsTabNames.TextIn(static_cast<std::size_t>(row.captionItem), 1));
    }
}

// Counts the paints a widget gets.
class PaintCounter final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        paints += e->type() == QEvent::Paint ? 1 : 0;
        // Returning false passes the event on, so the widget still paints; true would swallow the
        // paint being counted.
        return false;
    }
    int paints = 0;
};

TEST_F(TabToolsTest, ShowOptionsTabSelectsTheCommTabUnderTheSwitchingRules) {
    MakePage();
    PaintCounter counter;
    QWidget* options = page->Tab(2) != nullptr ? page->Tab(2)->Widget() : nullptr;
    ASSERT_NE(options, nullptr);
    options->installEventFilter(&counter);
    page->ShowOptionsTab();
    EXPECT_EQ(page->CurrentTab(), 2);
    // No events are pumped after ShowOptionsTab, so a paint counted here happened inside that call
    // and was not left waiting in the queue.
    EXPECT_GE(counter.paints, 1) << "drawn at once";
    options->removeEventFilter(&counter);
    // Goes back to tab 1 while switching is still allowed; otherwise the refused ShowOptionsTab
    // below could not be told from one that worked.
    test_support::ClickOnScreen(*page, CTabTools::IDC_CLICK_AREAS[0]);
    page->EnableTabSwitching(FALSE);
    page->ShowOptionsTab();
    EXPECT_EQ(page->CurrentTab(), 1) << "the switching rules apply";
}

} // namespace tab_tools_test
