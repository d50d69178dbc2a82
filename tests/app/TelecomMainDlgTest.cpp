#include "src/app/TelecomMainDlg.h"

#include "src/app/HalfPageFactory.h"
#include "src/app/TestStatusLine.h"

#include "platform/base/Clock.h"
#include "platform/base/InteractiveThread.h"
#include "platform/base/Sync.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/WaitPump.h"
#include "src/controls/CustomComboBox.h"
#include "tests/support/ScreenClicks.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace telecom_main_dlg_test {

constexpr ui::DialogTemplate kMainTemplate{9005, 540, 380, {}, ui::DlgKind::Popup, 0, ""};

class FakeHost : public CDialog, public telecom::TelecomPageHost {
public:
    FakeHost() : CDialog(kMainTemplate) { Create(); }
    void RegisterChildWindow(int dialogId, CWnd* window) override {
        children.push_back({dialogId, window});
    }
    bool UnregisterChildWindow(CWnd* window) override {
        auto it = std::find_if(children.begin(), children.end(),
                               [&](const auto& c) { return c.second == window; });
        if (it == children.end())
            return false;
        children.erase(it);
        return true;
    }
    bool PageSwitchingFrozen() override { return frozen; }
    std::vector<BYTE> ReadRecord(DWORD id) override {
        auto& r = records[id];
        r.resize(256, 0);
        return r;
    }
    std::vector<BYTE> ReadRecordForced(DWORD id) override {
        forced.push_back(id);
        return ReadRecord(id);
    }
    bool SdhNaming() override { return false; }
    int ResourceOwner(int slot) override {
        auto it = owners.find(slot);
        return it == owners.end() ? -1 : it->second;
    }
    std::vector<BYTE> ModuleBlock() override { return std::vector<BYTE>(76, 0); }
    telecom::BoardLimits Boards() override { return boards; }
    std::optional<telecom::StoredLayout> UserLayout() override { return userLayout; }
    std::optional<BYTE> RoundTripDelayEnable(int test) override {
        ++roundTripReads;
        return roundTrip[test & 1];
    }
    DWORD FrequencyOffsetTest() override { return frequencyTest; }
    bool DisruptionSetUp(int test) override { return disruption[test & 1]; }
    bool HasPmSignalTypes(int test) override {
        ++pmReads;
        return pmSignals[test & 1];
    }

    void SetPagesEnabled(BOOL enable) override { pagesEnabled.push_back(enable ? 1 : 0); }
    void ShowContextHelp(DWORD contextId) override { helpIds.push_back(contextId); }

    void SetTypes(std::int32_t t1, std::int32_t t2) {
        auto& r = records[app::title_record::kTestCase];
        r.resize(256, 0);
        std::memcpy(r.data() + 4, &t1, 4);
        std::memcpy(r.data() + 21, &t2, 4);
    }

    std::map<DWORD, std::vector<BYTE>> records;
    std::vector<DWORD> forced; // the ids read from the target whatever the cache holds
    telecom::BoardLimits boards;
    std::vector<std::pair<int, CWnd*>> children;
    std::map<int, int> owners;
    std::optional<telecom::StoredLayout> userLayout;
    std::optional<BYTE> roundTrip[2];
    int roundTripReads = 0;
    DWORD frequencyTest = 0xFFFFFFFF; // no test's frequency offset
    bool disruption[2] = {false, false};
    bool pmSignals[2] = {false, false};
    int pmReads = 0;
    bool frozen = false;
    std::vector<int> pagesEnabled;
    std::vector<DWORD> helpIds;
};

class TelecomMainPage : public ::testing::Test {
protected:
    void SetUp() override { ui::test::EnsureApp(); }
};

TEST_F(TelecomMainPage, TestCaseFillsThePagesAndItemsReachEveryPanel) {
    FakeHost host;
    host.SetTypes(70, 0);
    CTelecomMainDlg page(&host, host, nullptr);
    EXPECT_EQ(page.Layout().pairs[0], (telecom::PanelPair{17, 18}));
    EXPECT_EQ(page.Layout().pairs[1], (telecom::PanelPair{21, 22}));
    EXPECT_EQ(page.TabLabel(1)->GetText(), "E1 TX/RX");
    EXPECT_EQ(page.Layout().pairs[4], (telecom::PanelPair{39, 0}));
    EXPECT_EQ(page.Layout().titles[4], "PDH Spare");
    // Without the signal type and frequency records, PM and frequency are not offered: page 6
    // ("PM/Freq.") stays empty and untitled.
    EXPECT_EQ(page.Layout().pairs[5], (telecom::PanelPair{0, 0}));
    EXPECT_EQ(page.Layout().titles[5], "");
    // Twelve panels, each in the child-window list under its dialog id.
    EXPECT_EQ(host.children.size(), 12u);
    auto* upper = dynamic_cast<CzvtPlaceholderHalfPage*>(page.SubPage(1)->UpperPanel());
    ASSERT_NE(upper, nullptr);
    EXPECT_EQ(upper->TemplateId(), 297);

    page.OnTargetEvent(39, nullptr);
    page.OnTargetEvent(72, nullptr);
    for (int p = 1; p <= 6; ++p) {
        for (CzvtHalfPageBase* panel :
             {page.SubPage(p)->UpperPanel(), page.SubPage(p)->LowerPanel()}) {
            if (auto* placeholder = dynamic_cast<CzvtPlaceholderHalfPage*>(panel)) {
                EXPECT_EQ(placeholder->Events(), (std::vector<DWORD>{72})) << p;
            }
        }
    }
}

TEST_F(TelecomMainPage, TheFrequencyPanelGoesToTheTestTheOffsetServes) {
    struct Case {
        DWORD frequencyTest;
        bool test1;
        bool test2;
    };
    for (const Case& c : {Case{0, true, false}, Case{1, false, true}, Case{7, false, false}}) {
        FakeHost host;
        host.frequencyTest = c.frequencyTest;
        host.SetTypes(70, 1);
        CTelecomMainDlg page(&host, host, nullptr);
        EXPECT_EQ(page.Layout().table[64].available != 0, c.test1) << c.frequencyTest;
        EXPECT_EQ(page.Layout().table[65].available != 0, c.test2) << c.frequencyTest;
        EXPECT_EQ(page.Layout().table[64].owner, c.test1 ? 70 : 0);
    }
}

TEST_F(TelecomMainPage, TheDisruptionPanelOnlyWhereTheTargetSetItUp) {
    struct Case {
        bool test1;
        bool test2;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
        FakeHost host;
        host.disruption[0] = c.test1;
        host.disruption[1] = c.test2;
        host.SetTypes(20, 8);
        CTelecomMainDlg page(&host, host, nullptr);
        EXPECT_EQ(page.Layout().table[66].available != 0, c.test1);
        EXPECT_EQ(page.Layout().table[67].available != 0, c.test2);
        EXPECT_EQ(page.Layout().table[66].owner, c.test1 ? 20 : 0);
    }
}

TEST_F(TelecomMainPage, ThePmPanelOfATestWhereTheTargetListsItsSignalTypes) {
    struct Case {
        bool test1;
        bool test2;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
        FakeHost host;
        host.pmSignals[0] = c.test1;
        host.pmSignals[1] = c.test2;
        host.SetTypes(21, 8);
        CTelecomMainDlg page(&host, host, nullptr);
        EXPECT_EQ(page.Layout().table[56].available != 0, c.test1);
        EXPECT_EQ(page.Layout().table[57].available != 0, c.test2);
        EXPECT_EQ(page.Layout().table[56].owner, c.test1 ? 21 : 0);
        EXPECT_EQ(page.Layout().table[57].owner, c.test2 ? 8 : 0);
        // Asked off, the panel goes without asking the target.
        const int reads = host.pmReads;
        page.ApplyTestType(0, 21, false);
        EXPECT_EQ(page.Layout().table[56].available, 0);
        EXPECT_EQ(host.pmReads, reads);
        // Asked on without signal types, the entry is left as it was.
        page.Layout().table[57].available = 1;
        host.pmSignals[1] = false;
        page.ApplyTestType(1, 8, true);
        EXPECT_EQ(page.Layout().table[57].available, 1);
    }
}

TEST_F(TelecomMainPage, TabsSwitchUnlessCurrentOrFrozen) {
    FakeHost host;
    CTelecomMainDlg page(&host, host, nullptr);
    host.ShowWindow(SW_SHOW);
    page.ShowWindow(SW_SHOW);
    EXPECT_EQ(page.CurrentPage(), 1);
    page.ShowSubPage(1);
    EXPECT_EQ(page.CurrentPage(), 1);
    page.ShowSubPage(3);
    EXPECT_EQ(page.CurrentPage(), 3);
    EXPECT_TRUE(page.SubPage(3)->IsWindowVisible());
    EXPECT_FALSE(page.SubPage(1)->IsWindowVisible());
    // The current tab's label stands out as the main window's page tabs do.
    const auto colour = [&](int tab) {
        return page.TabLabel(tab)->Control<CTvkStatic>(CTabOneDlg::IDC_LABEL).GetTextColor();
    };
    EXPECT_EQ(colour(3), COLORREF{0x800000});
    EXPECT_EQ(colour(1), COLORREF{0});
    host.frozen = true;
    page.ShowSubPage(5);
    EXPECT_EQ(page.CurrentPage(), 3);
    host.frozen = false;
    page.ShowSubPage(7);
    EXPECT_EQ(page.CurrentPage(), 3);
}

// The tabs as the user clicks them: at their place on the screen, where each tab's label lies
// over its click area.
TEST_F(TelecomMainPage, TabsSwitchOnAClickAtTheirPlaceOnTheScreen) {
    FakeHost host;
    host.SetTypes(10, 1); // OC-3 as Test 1, DS1 as Test 2
    CTelecomMainDlg page(&host, host, nullptr);
    host.ShowWindow(SW_SHOW);
    page.ShowWindow(SW_SHOW);
    EXPECT_TRUE(sui::test::NothingCovers(page));
    for (int tab : {2, 3, 4, 5, 6, 1}) {
        ASSERT_TRUE(sui::test::ClickOnScreen(page, CTelecomMainDlg::kTabAreas[tab - 1])) << tab;
        EXPECT_EQ(page.CurrentPage(), tab);
        for (int other = 1; other <= 6; ++other) {
            EXPECT_EQ(page.SubPage(other)->IsWindowVisible(), other == tab) << tab << other;
        }
        EXPECT_TRUE(sui::test::NothingCovers(page)) << "tab " << tab;
    }
    // A double click switches as well; with page switching frozen no click does.
    ASSERT_TRUE(sui::test::DoubleClickOnScreen(page, CTelecomMainDlg::kTabAreas[3]));
    EXPECT_EQ(page.CurrentPage(), 4);
    host.frozen = true;
    ASSERT_TRUE(sui::test::ClickOnScreen(page, CTelecomMainDlg::kTabAreas[1]));
    EXPECT_EQ(page.CurrentPage(), 4);
}

// Notes, each time a sub-page shows (its panels then read the unit, and the window is drawn
// while they wait), whether that sub-page's tab is marked: its bitmap shown and its label in the
// selected colour.
class TabMarkWatch : public QObject {
public:
    TabMarkWatch(CTelecomMainDlg& page, int subPage) : m_page(page), m_subPage(subPage) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            QWidget* bitmap =
                m_page.GetDlgItem(CTelecomMainDlg::kTabBitmaps[m_subPage - 1])->Widget();
            const COLORREF colour = m_page.TabLabel(m_subPage)
                                        ->Control<CTvkStatic>(CTabOneDlg::IDC_LABEL)
                                        .GetTextColor();
            marked.push_back(bitmap != nullptr && !bitmap->isHidden() && colour == 0x800000);
        }
        return false;
    }
    std::vector<bool> marked;

private:
    CTelecomMainDlg& m_page;
    int m_subPage;
};

// The page shown for the first time, and a sub-page chosen by a click on its tab: while the
// sub-page's panels are read, the page shows as its own, with that sub-page's tab marked.
TEST_F(TelecomMainPage, ASubPagesTabIsMarkedBeforeItsPanelsShowAndAreRead) {
    FakeHost host;
    host.SetTypes(1, 0);
    CTelecomMainDlg page(&host, host, nullptr);
    TabMarkWatch first(page, 1);
    TabMarkWatch third(page, 3);
    page.SubPage(1)->Widget()->installEventFilter(&first);
    page.SubPage(3)->Widget()->installEventFilter(&third);
    host.ShowWindow(SW_SHOW);
    page.ShowWindow(SW_SHOW);
    EXPECT_EQ(first.marked, std::vector<bool>{true});
    ASSERT_TRUE(sui::test::ClickOnScreen(page, CTelecomMainDlg::kTabAreas[2]));
    EXPECT_EQ(page.CurrentPage(), 3);
    EXPECT_EQ(third.marked, std::vector<bool>{true});
}

// The program's wait hook, and what the test does at each of its pumps.
platform::WaitPumpHook g_programHook = nullptr;
std::function<void()> g_onPump;

void PumpingHook(platform::WaitPumpStep step) {
    g_programHook(step);
    if (step == platform::WaitPumpStep::Pump && g_onPump) {
        g_onPump();
    }
}

// A sub-page's panels read the unit as they show; here the first sub-page's show waits, as such a
// read on a slow link does, while the window is drawn and its input held.
class ReadAsShown : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show && !read) {
            read = true;
            platform::Event answered(true, false);
            done = &answered;
            answered.Wait(platform::kInfinite);
            done = nullptr;
        }
        return false;
    }
    bool read = false;
    platform::Event* done = nullptr;
};

// Notes the presses a widget receives.
class Presses : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) {
            ++count;
        }
        return false;
    }
    int count = 0;
};

// The page is shown for the first time and its first sub-page's panels are read; meanwhile the
// operator clicks where that sub-page's upper panel lies. The click goes to what the window showed
// there, and that is the first sub-page's panel: no other sub-page was drawn over it meanwhile.
TEST_F(TelecomMainPage, AClickMadeWhileTheFirstSubPageIsReadGoesToWhatTheWindowShowedThere) {
    auto clock = std::make_shared<platform::ManualClock>();
    platform::ScopedClock clockGuard(clock);
    ui::InstallWaitPump();
    g_programHook = platform::GetWaitPumpHook();
    ASSERT_NE(g_programHook, nullptr);
    platform::SetWaitPumpHook(&PumpingHook);
    platform::MarkInteractiveThread();
    {
        FakeHost host;
        host.SetTypes(1, 0);
        CTelecomMainDlg page(&host, host, nullptr);
        // As the main window keeps it until its tab is clicked.
        page.ShowWindow(SW_HIDE);
        host.ShowWindow(SW_SHOW);
        ui::test::PumpEvents(20);
        QWidget* top = host.Widget();
        QWidget* upper = page.SubPage(1)->UpperPanel()->Widget();
        ASSERT_NE(upper, nullptr);
        const QPoint at = upper->mapTo(top, upper->rect().center());
        ReadAsShown reading;
        page.SubPage(1)->Widget()->installEventFilter(&reading);
        Presses onUpper;
        upper->installEventFilter(&onUpper);
        QPointer<QWidget> seen;
        bool seenOnFirst = false;
        int pumps = 0;
        g_onPump = [&] {
            if (++pumps != 2 || reading.done == nullptr) {
                return;
            }
            // What the window shows at that point while the read waits, and the click on it.
            seen = top->childAt(at);
            seenOnFirst = seen != nullptr && (seen == upper || upper->isAncestorOf(seen));
            QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
            reading.done->Set();
        };
        page.ShowWindow(SW_SHOW);
        g_onPump = nullptr;
        ASSERT_TRUE(reading.read);
        ASSERT_GE(pumps, 2) << "the first sub-page's read waited and the window was drawn";
        EXPECT_TRUE(seenOnFirst) << "the window showed "
                                 << (seen ? seen->metaObject()->className() : "nothing")
                                 << " over the first sub-page's panel";
        ASSERT_TRUE(ui::test::PumpUntil([] { return ui::HeldEventCount() == 0; }, 5000));
        ui::test::PumpEvents(20);
        EXPECT_EQ(onUpper.count, seenOnFirst ? 1 : 0)
            << "the click reached the panel only where the window showed it";
        upper->removeEventFilter(&onUpper);
        page.SubPage(1)->Widget()->removeEventFilter(&reading);
    }
    platform::ClearInteractiveThread();
    platform::SetWaitPumpHook(g_programHook);
}

// "Panel Config." opens the layout dialog over the frozen page; Cancel applies nothing, Go
// applies the layout and shows the page.
TEST_F(TelecomMainPage, PanelConfigOpensTheLayoutDialogAndGoAppliesIt) {
    FakeHost host;
    host.SetTypes(70, 0);
    CTelecomMainDlg page(&host, host, nullptr);
    host.ShowWindow(SW_SHOW);
    page.ShowWindow(SW_SHOW);
    const telecom::PagePairs before = page.Layout().pairs;
    const auto open = [&](bool lower) {
        auto* sub = page.SubPage(page.CurrentPage());
        auto* half =
            dynamic_cast<CzvtPlaceholderHalfPage*>(lower ? sub->LowerPanel() : sub->UpperPanel());
        ASSERT_NE(half, nullptr);
        ASSERT_TRUE(sui::test::ClickOnScreen(*half, CzvtPlaceholderHalfPage::IDC_CONFIG));
        ASSERT_NE(page.PageConfigDialog(), nullptr);
    };
    ASSERT_NO_FATAL_FAILURE(open(false));
    CzvtPageConfig* dialog = page.PageConfigDialog();
    EXPECT_TRUE(dialog->IsWindowVisible());
    // The upper half's button puts the focus on the page's "Top" list.
    EXPECT_TRUE(dialog->GetDlgItem(CzvtPageConfig::IDC_UPPER[0])->HasFocus());
    EXPECT_FALSE(dialog->GetDlgItem(CzvtPageConfig::IDC_LOWER[0])->HasFocus());
    EXPECT_FALSE(page.IsWindowEnabled());
    EXPECT_FALSE(page.SubPage(1)->IsWindowEnabled());
    EXPECT_EQ(host.pagesEnabled, std::vector<int>{0});
    EXPECT_EQ(std::count_if(host.children.begin(), host.children.end(),
                            [&](const auto& c) { return c.first == 146 && c.second == dialog; }),
              1);
    // The lists start on the page's layout, the names on its titles.
    EXPECT_EQ(dialog->Control<CCustomComboBox>(CzvtPageConfig::IDC_UPPER[0]).GetSelectedItemData(),
              before[0].upper);
    EXPECT_EQ(dialog->GetDlgItemText(CzvtPageConfig::IDC_NAMES[0]), "E1 TX/RX");
    // Enter and Escape close nothing; Cancel closes it and applies nothing.
    ui::test::PressKey(*dialog, VK_RETURN);
    ui::test::PressKey(*dialog, VK_ESCAPE);
    ui::test::PressKey(*dialog, VK_ESCAPE, CzvtPageConfig::IDC_NAMES[0]);
    ASSERT_EQ(page.PageConfigDialog(), dialog);
    EXPECT_TRUE(dialog->IsWindowVisible());
    {
        ASSERT_TRUE(sui::test::ClickOnScreen(*dialog, CzvtPageConfig::IDC_CANCEL));
        EXPECT_EQ(page.PageConfigDialog(), nullptr);
        EXPECT_EQ(page.Layout().pairs, before);
        EXPECT_TRUE(page.IsWindowEnabled());
        EXPECT_TRUE(page.SubPage(1)->IsWindowEnabled());
        EXPECT_EQ(host.pagesEnabled, (std::vector<int>{0, 1}));
        EXPECT_EQ(std::count_if(host.children.begin(), host.children.end(),
                                [](const auto& c) { return c.first == 146; }),
                  0);
    }

    // Page 3's upper half becomes "E1 Analyzer" (18); Go 3 applies and shows page 3.
    ASSERT_NO_FATAL_FAILURE(open(true));
    dialog = page.PageConfigDialog();
    EXPECT_TRUE(dialog->GetDlgItem(CzvtPageConfig::IDC_LOWER[0])->HasFocus());
    auto& combo = dialog->Control<CCustomComboBox>(CzvtPageConfig::IDC_UPPER[2]);
    int item = -1;
    for (int i = 0; i < combo.GetCount(); ++i) {
        if (combo.GetItemData(i) == 18u) {
            item = i;
        }
    }
    ASSERT_GE(item, 0);
    ASSERT_TRUE(ui::test::SelectByUser(*dialog, CzvtPageConfig::IDC_UPPER[2], item));
    EXPECT_EQ(dialog->GetDlgItemText(CzvtPageConfig::IDC_NAMES[2]), "Page 3");
    ASSERT_TRUE(sui::test::ClickOnScreen(*dialog, CzvtPageConfig::IDC_GO[2]));
    EXPECT_EQ(page.PageConfigDialog(), nullptr);
    EXPECT_EQ(page.CurrentPage(), 3);
    EXPECT_EQ(page.Layout().pairs[2].upper, 18);
    EXPECT_EQ(page.Layout().titles[2], "Page 3");
    EXPECT_EQ(page.Layout().automatic, 0);
    EXPECT_EQ(page.TabLabel(3)->GetText(), "Page 3");
}

// Go with the names the dialog shows keeps them on the tabs, also for a page whose lower half
// the layout left empty.
TEST_F(TelecomMainPage, GoKeepsTheNamesThePagesShow) {
    FakeHost host;
    host.SetTypes(1, 0);
    CTelecomMainDlg page(&host, host, nullptr);
    host.ShowWindow(SW_SHOW);
    page.ShowWindow(SW_SHOW);
    const telecom::PageTitles before = page.Layout().titles;
    ASSERT_EQ(before[3], "DS0 Data");
    auto* sub = page.SubPage(page.CurrentPage());
    auto* half = dynamic_cast<CzvtPlaceholderHalfPage*>(sub->UpperPanel());
    ASSERT_NE(half, nullptr);
    ASSERT_TRUE(sui::test::ClickOnScreen(*half, CzvtPlaceholderHalfPage::IDC_CONFIG));
    CzvtPageConfig* dialog = page.PageConfigDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetDlgItemText(CzvtPageConfig::IDC_NAMES[3]), "DS0 Data");
    ASSERT_TRUE(sui::test::ClickOnScreen(*dialog, CzvtPageConfig::IDC_GO[3]));
    EXPECT_EQ(page.PageConfigDialog(), nullptr);
    EXPECT_EQ(page.CurrentPage(), 4);
    EXPECT_EQ(page.Layout().titles, before);
    EXPECT_EQ(page.TabLabel(4)->GetText(), "DS0 Data");
}

// Once Go has made the layout the user's, a new test refreshes the sub-pages: a page whose half
// is empty takes a free panel there and is named "Page n" (the page "DS0 Data" becomes "Page 4").
TEST_F(TelecomMainPage, AfterAUserLayoutANewTestFillsAnEmptyHalfAndNamesThePage) {
    FakeHost host;
    host.SetTypes(1, 0);
    CTelecomMainDlg page(&host, host, nullptr);
    host.ShowWindow(SW_SHOW);
    page.ShowWindow(SW_SHOW);
    ASSERT_EQ(page.Layout().titles[3], "DS0 Data");
    ASSERT_EQ(page.Layout().pairs[3], (telecom::PanelPair{29, 0}));
    auto* half = dynamic_cast<CzvtPlaceholderHalfPage*>(page.SubPage(1)->UpperPanel());
    ASSERT_NE(half, nullptr);
    ASSERT_TRUE(sui::test::ClickOnScreen(*half, CzvtPlaceholderHalfPage::IDC_CONFIG));
    CzvtPageConfig* dialog = page.PageConfigDialog();
    ASSERT_NE(dialog, nullptr);
    // Page 6's lower half takes the DS1 generator (15).
    auto& combo = dialog->Control<CCustomComboBox>(CzvtPageConfig::IDC_LOWER[5]);
    int item = -1;
    for (int i = 0; i < combo.GetCount(); ++i) {
        if (combo.GetItemData(i) == 15u) {
            item = i;
        }
    }
    ASSERT_GE(item, 0);
    ASSERT_TRUE(ui::test::SelectByUser(*dialog, CzvtPageConfig::IDC_LOWER[5], item));
    ASSERT_TRUE(sui::test::ClickOnScreen(*dialog, CzvtPageConfig::IDC_GO[3]));
    EXPECT_EQ(page.Layout().automatic, 0);
    EXPECT_EQ(page.TabLabel(4)->GetText(), "DS0 Data");
    // Test 2 on DS3: its generator (7) is the first free panel.
    host.SetTypes(1, 2);
    page.OnTargetEvent(app::title_record::kTestCase, nullptr);
    EXPECT_EQ(page.Layout().pairs[3], (telecom::PanelPair{29, 7}));
    EXPECT_EQ(page.Layout().titles[3], "Page 4");
    EXPECT_EQ(page.TabLabel(4)->GetText(), "Page 4");
}

// Neither Go with the panels kept nor the test Smart Mode's Test Start adds refreshes the
// sub-pages of a layout that follows the test case: no page takes a "Page n" name. (Under a
// user layout a new test does refresh them, above.)
TEST_F(TelecomMainPage, GoKeepingThePanelsAndTestStartKeepThePageNames) {
    FakeHost host;
    host.SetTypes(1, 0);
    CTelecomMainDlg page(&host, host, nullptr);
    host.ShowWindow(SW_SHOW);
    page.ShowWindow(SW_SHOW);
    const telecom::PageTitles before = page.Layout().titles;
    ASSERT_EQ(before[3], "DS0 Data");
    auto* half = dynamic_cast<CzvtPlaceholderHalfPage*>(page.SubPage(1)->UpperPanel());
    ASSERT_NE(half, nullptr);
    ASSERT_TRUE(sui::test::ClickOnScreen(*half, CzvtPlaceholderHalfPage::IDC_CONFIG));
    CzvtPageConfig* dialog = page.PageConfigDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(sui::test::ClickOnScreen(*dialog, CzvtPageConfig::IDC_GO[3]));
    EXPECT_EQ(page.Layout().automatic, 1);
    EXPECT_EQ(page.Layout().titles, before);
    // A DS1 re-evaluation that finds nothing new refreshes nothing.
    page.OnTargetEvent(app::title_record::kDs1Generator, nullptr);
    EXPECT_EQ(page.Layout().titles, before);
    // Test Start: the scanned VT1.5 becomes Test 2; its default pages follow on pages 4 to 6.
    host.SetTypes(1, 21);
    page.OnTargetEvent(app::title_record::kTestCase, nullptr);
    EXPECT_EQ(page.Layout().automatic, 1);
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(page.Layout().titles[static_cast<std::size_t>(p)],
                  before[static_cast<std::size_t>(p)]);
    }
    for (int p = 1; p <= 6; ++p) {
        EXPECT_NE(page.TabLabel(p)->GetText(), "Page " + std::to_string(p)) << p;
    }
    EXPECT_EQ(page.Layout().titles[3], "SONET TX/RX");
}

TEST_F(TelecomMainPage, ChangingTheTestCaseReplacesTheLayout) {
    FakeHost host;
    host.SetTypes(70, 0);
    CTelecomMainDlg page(&host, host, nullptr);
    host.SetTypes(2, 0);
    page.OnTargetEvent(app::title_record::kTestCase, nullptr);
    EXPECT_EQ(page.Layout().pairs[0], (telecom::PanelPair{7, 8}));
    EXPECT_EQ(page.Layout().titles[0], "DS3 TX/RX");
    host.SetTypes(0, 0);
    page.OnTargetEvent(app::title_record::kTestCase, nullptr);
    for (int p = 0; p < 6; ++p) {
        EXPECT_EQ(page.Layout().pairs[static_cast<std::size_t>(p)], (telecom::PanelPair{0, 0}));
        EXPECT_EQ(page.Layout().titles[static_cast<std::size_t>(p)], "      ");
    }
    // Only the empty panels remain.
    EXPECT_EQ(host.children.size(), 12u);
    for (const auto& child : host.children)
        EXPECT_EQ(child.first, 389);
}

TEST_F(TelecomMainPage, ReEvaluationsFollowFramingAndTimingSlips) {
    FakeHost host;
    host.SetTypes(1, 0);
    CTelecomMainDlg page(&host, host, nullptr);
    EXPECT_EQ(page.Layout().pairs[4], (telecom::PanelPair{0, 0})); // "PM": not offered here
    EXPECT_EQ(page.Layout().table[31].available, 0);

    // DS1 framing turns ESF: FDL and PRM panels offered, the ESF layout taken.
    host.owners[0] = 0;
    host.records[app::title_record::kDs1Generator].resize(256, 0);
    host.records[app::title_record::kDs1Generator][5] = 2;
    page.OnTargetEvent(app::title_record::kDs1Generator, nullptr);
    for (int id : {31, 32, 30})
        EXPECT_EQ(page.Layout().table[static_cast<std::size_t>(id)].available, 1) << id;
    EXPECT_EQ(page.Layout().pairs[4], (telecom::PanelPair{31, 32}));
    EXPECT_EQ(page.Layout().titles[4], "FDL TX/RX");
    // The same framing again changes nothing.
    page.Layout().pairs[4] = {0, 0};
    page.OnTargetEvent(app::title_record::kDs1Generator, nullptr);
    EXPECT_EQ(page.Layout().pairs[4], (telecom::PanelPair{0, 0}));

    // A timing-slip bit of the DS1 analyser offers its panel.
    auto& analyser = host.records[2];
    analyser.resize(256, 0);
    const DWORD bit = 0x80000000u;
    std::memcpy(analyser.data() + 160, &bit, 4);
    page.OnTargetEvent(2, nullptr);
    EXPECT_EQ(page.Layout().table[52].available, 1);

    // No owner: nothing is re-evaluated.
    host.owners.clear();
    host.records[app::title_record::kDs1Generator][5] = 0;
    page.OnTargetEvent(app::title_record::kDs1Generator, nullptr);
    EXPECT_EQ(page.Layout().table[31].available, 1);
}

TEST_F(TelecomMainPage, Oc48KindCrossingTwoThreeRelaysTheBulkPage) {
    FakeHost host;
    host.SetTypes(19, 0);
    host.owners[8] = 0;
    CTelecomMainDlg page(&host, host, nullptr);
    auto& oc48 = host.records[app::title_record::kOc48Mux];
    oc48.resize(256, 0);
    oc48[5] = 3; // first record: from "none" (255) to 3, the same side
    page.OnTargetEvent(app::title_record::kOc48Mux, nullptr);
    page.Layout().titles[0] = "kept";
    oc48[5] = 3;
    page.OnTargetEvent(app::title_record::kOc48Mux, nullptr);
    EXPECT_EQ(page.Layout().titles[0], "kept");
    oc48[5] = 2; // crosses 2/3
    page.OnTargetEvent(app::title_record::kOc48Mux, nullptr);
    EXPECT_EQ(page.Layout().titles[0], "SONET TX/RX");
    EXPECT_EQ(page.Layout().pairs[0], (telecom::PanelPair{5, 6}));
}

TEST_F(TelecomMainPage, StoredLayoutsFromTheUserFileAndFromSettings) {
    FakeHost host;
    host.SetTypes(70, 0);
    telecom::StoredLayout stored;
    stored[0] = {"Mine", {21, 22}, true};
    stored[1] = {"", {71, 3}, false};
    host.userLayout = stored;
    CTelecomMainDlg page(&host, host, nullptr);
    EXPECT_EQ(page.Layout().pairs[0], (telecom::PanelPair{21, 22}));
    EXPECT_EQ(page.TabLabel(1)->GetText(), "Mine");
    EXPECT_EQ(page.Layout().pairs[1], (telecom::PanelPair{21, 22})); // kept: a bad pair
    EXPECT_EQ(page.Layout().titles[1], "");

    telecom::PageTitles titles;
    telecom::PagePairs pairs;
    page.GetStoredLayout(titles, pairs);
    titles[2] = "Saved";
    pairs[2] = {17, 18};
    page.ApplyStoredLayout(titles, pairs, {0, 0}); // no test: nothing happens
    EXPECT_EQ(page.Layout().titles[2], "");        // as the user file left it
    EXPECT_EQ(page.Layout().pairs[2], (telecom::PanelPair{35, 36}));
    page.ApplyStoredLayout(titles, pairs, {70, 0});
    EXPECT_EQ(page.Layout().titles[2], "Saved");
    EXPECT_EQ(page.Layout().pairs[2], (telecom::PanelPair{17, 18}));
    EXPECT_EQ(page.SubPage(3)->UpperId(), 17);
}

TEST_F(TelecomMainPage, RoundTripDelayPanelAndItsEnd) {
    FakeHost host;
    host.SetTypes(1, 0);
    host.roundTrip[0] = 1;
    CTelecomMainDlg page(&host, host, nullptr);
    EXPECT_EQ(page.Layout().table[62].available, 1);
    EXPECT_EQ(page.Layout().table[63].available, 0);

    // The measurement ends: the seven PDH re-evaluations run (the DS1 framing one takes ESF).
    host.owners[0] = 0;
    page.OnTargetEvent(202, nullptr);
    host.records[app::title_record::kDs1Generator].resize(256, 0);
    host.records[app::title_record::kDs1Generator][5] = 2;
    host.roundTrip[0] = 0;
    page.OnTargetEvent(202, nullptr);
    EXPECT_EQ(page.Layout().table[31].available, 1);
    // A failed read changes nothing.
    host.roundTrip[0].reset();
    page.OnTargetEvent(202, nullptr);
    EXPECT_EQ(page.Layout().table[31].available, 1);
}

TEST_F(TelecomMainPage, AnalysersAndTheTandemMultiplexAreReadFromTheTargetWhenATypeIsApplied) {
    FakeHost host;
    host.SetTypes(1, 10);
    CTelecomMainDlg page(&host, host, nullptr);
    const DWORD oc3Mux = telecom::TandemSourceOf(10).structId;
    ASSERT_NE(oc3Mux, 0u);
    EXPECT_NE(std::find(host.forced.begin(), host.forced.end(), 2u), host.forced.end())
        << "the DS1 analyser";
    EXPECT_NE(std::find(host.forced.begin(), host.forced.end(), oc3Mux), host.forced.end());
    // The timing-slip re-evaluation takes the analyser as the data layer has it.
    host.forced.clear();
    host.owners[0] = 0;
    page.OnTargetEvent(2, nullptr);
    EXPECT_TRUE(host.forced.empty());
}

TEST_F(TelecomMainPage, ShowingThePageOffersTheTandemPanelsSwitchedOnSinceTheTypeWasApplied) {
    FakeHost host;
    host.SetTypes(10, 0);
    CTelecomMainDlg page(&host, host, nullptr);
    ASSERT_EQ(page.Layout().table[5].available, 1);
    EXPECT_EQ(page.Layout().table[69].available, 0);
    // Tandem-connection monitoring switched on in the OC-3 multiplex step.
    auto& mux = host.records[telecom::TandemSourceOf(10).structId];
    mux.resize(256, 0);
    mux[12] = 1;
    host.ShowWindow(SW_SHOW);
    page.ShowWindow(SW_SHOW);
    for (int id : {69, 70}) {
        EXPECT_EQ(page.Layout().table[static_cast<std::size_t>(id)].available, 1) << id;
        EXPECT_EQ(page.Layout().table[static_cast<std::size_t>(id)].owner, 10) << id;
    }
}

TEST_F(TelecomMainPage, AFramingReadWhileATypeIsAppliedIsWhatTheNextChangeIsComparedWith) {
    FakeHost host;
    host.owners[1] = 0;
    auto& generator = host.records[app::title_record::kDs3Generator];
    generator.resize(256, 0);
    const DWORD cbit = 2;
    const DWORD m23 = 1;
    std::memcpy(generator.data() + 4, &cbit, 4);
    host.SetTypes(2, 0);
    CTelecomMainDlg page(&host, host, nullptr);
    page.OnTargetEvent(app::title_record::kDs3Generator, nullptr);
    ASSERT_EQ(page.Layout().table[38].available, 1);
    // The DS3 test is made again while its generator frames M23: no FEAC.
    host.SetTypes(0, 0);
    page.OnTargetEvent(app::title_record::kTestCase, nullptr);
    std::memcpy(generator.data() + 4, &m23, 4);
    host.SetTypes(2, 0);
    page.OnTargetEvent(app::title_record::kTestCase, nullptr);
    EXPECT_EQ(page.Layout().table[38].available, 0);
    // Then set to C-bit parity: the FEAC panel and its page come back.
    std::memcpy(generator.data() + 4, &cbit, 4);
    page.OnTargetEvent(app::title_record::kDs3Generator, nullptr);
    EXPECT_EQ(page.Layout().table[38].available, 1);
    // No frequency offset serves this test: the page is "FEAC" alone.
    EXPECT_EQ(page.Layout().titles[2], "FEAC");
}

TEST_F(TelecomMainPage, ClearingTest1LeavesTest2ItsPagesAndEmptiesTheFirstThree) {
    FakeHost host;
    host.SetTypes(10, 0);
    CTelecomMainDlg page(&host, host, nullptr);
    host.ShowWindow(SW_SHOW);
    page.ShowWindow(SW_SHOW);
    host.SetTypes(10, 1);
    page.OnTargetEvent(app::title_record::kTestCase, nullptr);
    host.SetTypes(0, 1);
    page.OnTargetEvent(app::title_record::kTestCase, nullptr);
    // The removed test's pages are emptied; the DS1 test keeps the three pages it was given
    // beside Test 1, and the layout still follows the test case.
    for (std::size_t p = 0; p < 3; ++p) {
        EXPECT_EQ(page.Layout().pairs[p], (telecom::PanelPair{0, 0})) << p;
        EXPECT_EQ(page.Layout().titles[p], "") << p;
    }
    EXPECT_EQ(page.Layout().pairs[3], (telecom::PanelPair{15, 16}));
    EXPECT_EQ(page.Layout().titles[3], "DS1 TX/RX");
    EXPECT_EQ(page.Layout().pairs[4], (telecom::PanelPair{19, 20}));
    EXPECT_EQ(page.Layout().titles[4], "DS0 TX/RX");
    EXPECT_EQ(page.Layout().pairs[5], (telecom::PanelPair{27, 28}));
    EXPECT_EQ(page.Layout().titles[5], "DS0 Signal.");
    EXPECT_EQ(page.Layout().automatic, 1);
    // The current page stays, shown with its tab mark.
    EXPECT_EQ(page.CurrentPage(), 1);
    EXPECT_TRUE(page.SubPage(1)->IsWindowVisible());
    EXPECT_TRUE(page.GetDlgItem(CTelecomMainDlg::kTabBitmaps[0])->IsWindowVisible());
}

TEST_F(TelecomMainPage, AFramingChangeBringsTheCurrentSubPageBackWithItsTabMark) {
    FakeHost host;
    host.SetTypes(1, 0);
    host.owners[0] = 0;
    CTelecomMainDlg page(&host, host, nullptr);
    host.ShowWindow(SW_SHOW);
    page.ShowWindow(SW_SHOW);
    page.SubPage(1)->ShowWindow(SW_HIDE);
    page.GetDlgItem(CTelecomMainDlg::kTabBitmaps[0])->ShowWindow(SW_HIDE);
    auto& generator = host.records[app::title_record::kDs1Generator];
    generator.resize(256, 0);
    generator[5] = 2;
    page.OnTargetEvent(app::title_record::kDs1Generator, nullptr);
    EXPECT_TRUE(page.SubPage(1)->IsWindowVisible());
    EXPECT_TRUE(page.GetDlgItem(CTelecomMainDlg::kTabBitmaps[0])->IsWindowVisible());
    // The same framing again is no change: nothing is shown anew.
    page.SubPage(1)->ShowWindow(SW_HIDE);
    page.OnTargetEvent(app::title_record::kDs1Generator, nullptr);
    EXPECT_FALSE(page.SubPage(1)->IsWindowVisible());
}

TEST_F(TelecomMainPage, AMultiplexReadWhileATypeIsAppliedIsWhatTheNextChangeIsComparedWith) {
    FakeHost host;
    host.boards = {true, false}; // the line board without the PDH board
    host.owners[8] = 0;
    auto& mux = host.records[app::title_record::kOc48Mux];
    mux.resize(256, 0);
    mux[5] = 1;
    CTelecomMainDlg page(&host, host, nullptr);
    // An OC-48 test set up while its multiplex allows no pattern.
    host.SetTypes(19, 0);
    page.OnTargetEvent(app::title_record::kTestCase, nullptr);
    ASSERT_EQ(page.Layout().table[26].available, 0);
    // The multiplex then changes to a structure that allows it: the change is seen against the
    // record read when the type was applied.
    mux[5] = 3;
    page.OnTargetEvent(app::title_record::kOc48Mux, nullptr);
    EXPECT_EQ(page.Layout().table[26].available, 1);
    EXPECT_EQ(page.Layout().table[26].owner, 19);
}

} // namespace telecom_main_dlg_test
