// The ATM main tab: binding, interface kind, child tabs and their registration, data items, tab
// clicks, pop-ups and their end.

#include "platform/ui/TvkControls.h"
#include "src/app/HalfPageBase.h"
#include "src/atm/PopUpATMCellStreamConfig.h"
#include "src/atm/PopUpATMRxCellStreamConfig.h"
#include "src/atm/PopUpATMRxFilterConfig.h"
#include "src/atm/TabATMRxView.h"
#include "src/atm/TabATMTxView.h"
#include "tests/atm/AtmTestSupport.h"

#include <QLabel>

#include <string>
#include <vector>

namespace tab_atm_main_test {

using atm_test_support::AtmPageTest;

// Drives the ATM main tab on a real data layer and checks which test it binds, which interface
// kind it derives, and when its child pages and pop-ups exist. SetTests writes the test case
// record and hands the reported item 38 to the tab; that delivery, not the write itself, changes
// the binding. The tab registers its windows with the fixture's FakeMainWindow, so Holds tells
// whether a page or pop-up is there. MakeTab has to come before SetTests, because items delivered
// without a tab are dropped.
class TabATMMainTest : public AtmPageTest {};

TEST_F(TabATMMainTest, TheBindingRuleAndTheInterfaceKind) {
    struct Case {
        const char* name;
        DWORD type1;
        DWORD options1;
        DWORD type2;
        DWORD options2;
        // 0 for Test 1, 1 for Test 2, -1 when neither test qualifies.
        int bound;
        // -1 for no kind, which a bound test can have too: type 30 binds as Test 1 and still gives
        // -1.
        int kind;
    };
    // Option words 1, 2 and 3 qualify a test here, 0 and 4 do not. The type counts as well: in the
    // second row Test 1 has option word 1 but type 61, so the binding passes to Test 2.
    const Case cases[] = {
        {"both qualify: Test 1", 1, 1, 2, 2, 0, 0},
        {"Test 1 holds the first Ethernet resource: Test 2", 61, 1, 70, 1, 1, 2},
        {"Test 2 alone, E3", 0, 0, 71, 2, 1, 3},
        {"SONET/SDH path", 10, 1, 0, 0, 0, 4},
        {"DS3", 2, 3, 0, 0, 0, 1},
        {"a type in no kind row", 30, 1, 0, 0, 0, -1},
        {"no flags: unbound", 1, 4, 2, 0, -1, -1},
    };
    for (const Case& c : cases) {
        // The window and the data layer live through the whole loop, so the record defaults are
        // written again to keep one case's settings out of the next.
        SetUp();
        MakeTab();
        // Whatever was registered before the test case arrived is dropped, so Holds below sees
        // only what the binding itself registers.
        window.children.clear();
        SetTests(c.type1, c.options1, c.type2, c.options2);
        EXPECT_EQ(tab->BoundTest(), c.bound) << c.name;
        EXPECT_EQ(tab->AtmInterfaceKind(), c.kind) << c.name;
        const bool created = tab->TxView() != nullptr;
        EXPECT_EQ(created, c.bound != -1) << c.name;
        // The pages follow the binding and not the kind: they are registered for type 30 as well.
        for (int id : {342, 343, 344, 346}) {
            EXPECT_EQ(window.Holds(id), c.bound != -1) << c.name << " " << id;
        }
        // MakeTab builds the new tab before its assignment destroys the old one; without this
        // reset two tabs would share the window for a moment.
        tab.reset();
    }
}

TEST_F(TabATMMainTest, AKindlessTestGetsTabsThatNoItemReaches) {
    MakeTab();
    SetTests(30, 1);
    ASSERT_NE(tab->TxView(), nullptr);
    ASSERT_TRUE(Click(*tab, CTabATMMain::IDC_TAB1));
    ATM_CONFIG config = Config();
    // The page's copy starts with cell format 0, so a 1 showing up there could only come from item
    // 113 being passed on.
    config.cellFormat = 1;
    uds.SetATMConfig(config);
    DeliverPending();
    EXPECT_EQ(tab->TxView()->ConfigCopy().cellFormat, 0) << "item 113 reached the transmit view";
}

TEST_F(TabATMMainTest, TheTestGoingAwayRemovesTheTabsAndKeepsTheStrip) {
    MakeTab();
    SetTests(1, 1);
    ASSERT_NE(tab->TxView(), nullptr);
    // The option word stays 1; type 0 alone is enough to end the binding.
    SetTests(0, 1);
    EXPECT_EQ(tab->TxView(), nullptr);
    EXPECT_EQ(tab->BoundTest(), -1);
    EXPECT_EQ(tab->AtmInterfaceKind(), -1);
    for (int id : {342, 343, 344, 346}) {
        EXPECT_FALSE(window.Holds(id)) << id;
    }
    // The labels belong to the tab itself, not to the pages, so they outlast the unbinding.
    ASSERT_NE(tab->TabLabel(0), nullptr);
    EXPECT_EQ(tab->TabLabel(0)->GetText(), "ATM TX View");
    // A later qualifying test case makes new tabs, hidden until a tab is clicked.
    SetTests(2, 1);
    ASSERT_NE(tab->RxView(), nullptr);
    EXPECT_FALSE(tab->RxView()->IsWindowVisible());
    EXPECT_EQ(tab->AtmInterfaceKind(), 1);
    ASSERT_TRUE(Click(*tab, CTabATMMain::IDC_TAB1 + 1));
    EXPECT_TRUE(tab->RxView()->IsWindowVisible());
    EXPECT_FALSE(tab->TxView()->IsWindowVisible());
    EXPECT_EQ(tab->CurrentTab(), 2);
}

// The strip's picture shows which tab is chosen; the four labels keep one look whatever is chosen.
TEST_F(TabATMMainTest, TheLabelsKeepTheirLookWhenATabIsChosen) {
    MakeTab();
    SetTests(1, 1);
    for (int chosen = 0; chosen < 4; ++chosen) {
        ASSERT_TRUE(Click(*tab, CTabATMMain::IDC_TAB1 + chosen));
        // CurrentTab counts from 1, while TabLabel and the control offset count from 0.
        ASSERT_EQ(tab->CurrentTab(), chosen + 1);
        for (int i = 0; i < 4; ++i) {
            ASSERT_NE(tab->TabLabel(i), nullptr);
            EXPECT_EQ(tab->TabLabel(i)->Control<CTvkStatic>(CTabOneDlg::IDC_LABEL).GetTextColor(),
                      0x000000u)
                << "tab " << chosen + 1 << " chosen, label " << i + 1;
        }
    }
}

// Without an ATM test every tab stays empty, also after a click: no line says anything.
TEST_F(TabATMMainTest, ATabWithoutItsTestStaysEmpty) {
    MakeTab();
    SetTests(0, 0);
    // Only direct children are searched, so labels inside the child pages do not count as text of
    // the tab itself.
    const auto shownTexts = [this] {
        std::vector<std::string> texts;
        for (QLabel* label : tab->Widget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (label->isVisible() && !label->text().isEmpty()) {
                texts.push_back(label->text().toStdString());
            }
        }
        return texts;
    };
    // The texts before any click serve as the baseline. Later checks compare with it, so a caption
    // that is there from the start would not fail them.
    const std::vector<std::string> empty = shownTexts();
    for (const std::string& text : empty) {
        EXPECT_EQ(text.find("No ATM test"), std::string::npos) << text;
    }
    EXPECT_EQ(tab->TxView(), nullptr);
    ASSERT_TRUE(Click(*tab, CTabATMMain::IDC_TAB1 + 2));
    EXPECT_EQ(tab->CurrentTab(), 3);
    EXPECT_EQ(shownTexts(), empty);
    // Binding and unbinding once more shows that removing the pages leaves no text behind either.
    SetTests(1, 1);
    EXPECT_NE(tab->TxView(), nullptr);
    SetTests(0, 1);
    EXPECT_EQ(tab->TxView(), nullptr);
    EXPECT_EQ(shownTexts(), empty);
}

TEST_F(TabATMMainTest, ABoundTestOfAnotherTypeKeepsItsKind) {
    MakeTab();
    SetTests(1, 1);
    CWnd* before = tab->TxView();
    // Type 70 gives kind 2 when it is bound afresh, but the kind is settled at binding, so the tab
    // stays at 0 and keeps the same page objects.
    SetTests(70, 1);
    EXPECT_EQ(tab->TxView(), before);
    EXPECT_EQ(tab->AtmInterfaceKind(), 0);
}

TEST_F(TabATMMainTest, UnbindingOnlyUnbindsEvenWhenTheOtherTestQualifies) {
    MakeTab();
    SetTests(1, 1, 2, 1);
    ASSERT_EQ(tab->BoundTest(), 0);
    // One item 38 does one step: Test 1 no longer qualifies and is unbound, and Test 2 is not
    // looked at in the same pass.
    SetTests(0, 0, 2, 1);
    EXPECT_EQ(tab->BoundTest(), -1);
    // The record is unchanged; the second delivery finds the tab unbound and binds Test 2.
    Deliver(38);
    EXPECT_EQ(tab->BoundTest(), 1);
}

TEST_F(TabATMMainTest, ClickingTheTabsShowsTheirPagesAndOtherItemsAreIgnored) {
    MakeTab();
    SetTests(1, 1);
    struct Case {
        int control;
        int tab;
    };
    // 1003 comes twice to show that clicking the current tab again keeps it, and 1000 comes last
    // so that the transmit view is the visible one below.
    for (const Case& c :
         {Case{1001, 2}, Case{1002, 3}, Case{1003, 4}, Case{1003, 4}, Case{1000, 1}}) {
        ASSERT_TRUE(Click(*tab, c.control)) << c.control;
        EXPECT_EQ(tab->CurrentTab(), c.tab) << c.control;
    }
    EXPECT_TRUE(tab->TxView()->IsWindowVisible());
    for (DWORD id : {115u, 117u, 0u, 200u}) {
        Deliver(id);
    }
    EXPECT_EQ(tab->BoundTest(), 0);
}

TEST_F(TabATMMainTest, EnterAndEscapeCloseNothing) {
    MakeTab();
    SetTests(1, 1);
    ui::test::PressKey(*tab, VK_ESCAPE);
    ui::test::PressKey(*tab, VK_RETURN);
    EXPECT_TRUE(tab->IsWindowVisible());
}

TEST_F(TabATMMainTest, APopUpDisablesTheTabAndPageSwitchingUntilItCloses) {
    struct Case {
        const char* name;
        int tabControl;
        int openButton;
        int dialogId;
        int closeButton;
    };
    const Case cases[] = {
        {"transmit cell stream", 1000, CTabATMTxView::IDC_STREAM_CONFIG, 345,
         CPopUpATMCellStreamConfig::IDC_CLOSE},
        {"receive cell stream", 1001, CTabATMRxView::IDC_STREAM_CONFIG, 347, 3908},
        {"receive filter", 1001, CTabATMRxView::IDC_FILTER_CONFIG, 348,
         CPopUpATMRxFilterConfig::IDC_CLOSE},
    };
    for (const Case& c : cases) {
        SetUp();
        MakeTab();
        SetTests(1, 1);
        // The window outlives each case, so the calls of the previous one must go before the exact
        // sequence is compared.
        window.pagesEnabledCalls.clear();
        // New tabs show at the first tab click that changes the tab.
        Click(*tab, c.tabControl == 1000 ? 1001 : 1000);
        Click(*tab, c.tabControl);
        CDialog* page = c.tabControl == 1000 ? static_cast<CDialog*>(tab->TxView())
                                             : static_cast<CDialog*>(tab->RxView());
        ASSERT_TRUE(Click(*page, c.openButton)) << c.name;
        EXPECT_TRUE(window.Holds(c.dialogId)) << c.name;
        EXPECT_FALSE(tab->IsWindowEnabled()) << c.name;
        // Exactly one call, with 0: opening locks page switching once. Closing adds a single 1,
        // giving 0, 1.
        EXPECT_EQ(window.pagesEnabledCalls, std::vector<int>{0}) << c.name;
        CDialog* popUp = c.dialogId == 345   ? static_cast<CDialog*>(tab->CellStreamPopUp())
                         : c.dialogId == 347 ? static_cast<CDialog*>(tab->RxCellStreamPopUp())
                                             : static_cast<CDialog*>(tab->RxFilterPopUp());
        ASSERT_NE(popUp, nullptr) << c.name;
        ASSERT_TRUE(Click(*popUp, c.closeButton)) << c.name;
        EXPECT_FALSE(window.Holds(c.dialogId)) << c.name;
        EXPECT_TRUE(tab->IsWindowEnabled()) << c.name;
        EXPECT_EQ(window.pagesEnabledCalls, (std::vector<int>{0, 1})) << c.name;
        // No pop-up is left after the close, so popUp is not used past the click on its close
        // button.
        EXPECT_EQ(tab->CellStreamPopUp(), nullptr);
        EXPECT_EQ(tab->RxCellStreamPopUp(), nullptr);
        EXPECT_EQ(tab->RxFilterPopUp(), nullptr);
        tab.reset();
    }
}

TEST_F(TabATMMainTest, DestroyingTheTabTakesAnOpenPopUpWithIt) {
    MakeTab();
    SetTests(1, 1);
    // Opened directly instead of through the page's button, so no page has to be visible first.
    tab->OpenCellStreamConfig(0, 0, 0);
    ASSERT_TRUE(window.Holds(345));
    tab.reset();
    EXPECT_FALSE(window.Holds(345)) << "the pop-up outlived its tab";
    // Events still queued for the destroyed windows run here, so a late use of them would show up
    // inside this test.
    ui::test::PumpEvents();
}

} // namespace tab_atm_main_test
