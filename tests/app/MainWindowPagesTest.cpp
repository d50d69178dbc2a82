// The main window's pages: page sets by model kind, selectors, switching, the child-window list,
// help routing, the telecom page in its slot, and the ends of the program.

#include "platform/base/ReportPrintDevice.h"
#include "platform/ui/Color.h"
#include "platform/ui/ContextHelp.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/app/PageClasses.h"
#include "src/app/TelecomMainDlg.h"
#include "src/app/TestStatusLine.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/text/TextTable.h"
#include "tests/app/MainWindowTestSupport.h"
#include "tests/support/ScreenClicks.h"

#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <cstring>
#include <tuple>
#include <vector>

namespace main_window_pages_test {

constexpr const char* kLive = "-IP 127.0.0.1 -UDPPORT 9 -LABEL \"UNIT A\"";

class MainWindowPagesTest : public app_test::MainWindowFixture {
protected:
    void TearDown() override {
        ui::SetHelpViewer(nullptr);
        ui::SetCursorPosOverride(nullptr);
        g_nLanguage = 0;
        app_test::MainWindowFixture::TearDown();
    }

    // The help id asked for with the cursor over a control of the window.
    DWORD HelpOver(CTravik200Dlg& window, int controlId) {
        DWORD shown = 0;
        ui::SetHelpViewer([&shown](DWORD id) { shown = id; });
        const POINT at = ui::test::CenterOf(window, controlId);
        ui::SetCursorPosOverride(&at);
        window.SendMessage(WM_HELP);
        ui::SetCursorPosOverride(nullptr);
        return shown;
    }
};

TEST_F(MainWindowPagesTest, BlockByteSixChoosesThePagesTheirSlotsAndCaptions) {
    struct Case {
        BYTE byte6;
        int modelKind;
        std::vector<int> dialogIds;
        std::vector<std::string> english;
        std::string lastFrench;
    };
    const Case cases[] = {
        {2, 0, {136, 200, 266, 268}, {"Test Setup", "Ethernet", "Logger", "Tools"}, "Outils"},
        {1,
         1,
         {136, 392, 104, 266, 268},
         {"Test Setup", "Smart Mode", "Telecom", "Logger", "Tools"},
         "Outils"},
        {0,
         2,
         {136, 392, 104, 200, 266, 268},
         {"Test Setup", "Smart Mode", "Telecom", "Ethernet", "Logger", "Tools"},
         "Outils"},
        {7,
         2,
         {136, 392, 104, 200, 266, 268},
         {"Test Setup", "Smart Mode", "Telecom", "Ethernet", "Logger", "Tools"},
         "Outils"},
    };
    // Selector labels (left, top, right, bottom) by slot.
    const int rects[6][4] = {{43, 7, 133, 25},  {165, 7, 255, 25}, {288, 7, 378, 25},
                             {414, 7, 504, 25}, {537, 7, 627, 25}, {662, 7, 752, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte6));
        modelByte = c.byte6;
        Run(kLive, [&](CTravik200Dlg& window) {
            EXPECT_EQ(window.ModelKind(), c.modelKind);
            ASSERT_EQ(window.PageCount(), static_cast<int>(c.dialogIds.size()));
            for (int slot = 1; slot <= 6; ++slot) {
                CTravikPageBase* page = window.PageInSlot(slot);
                CTabOneDlg* label = window.SelectorLabel(slot);
                if (slot > window.PageCount()) {
                    EXPECT_EQ(page, nullptr) << slot;
                    EXPECT_EQ(label, nullptr) << slot;
                    EXPECT_FALSE(window.GetDlgItem(CTravik200Dlg::IDC_SELECTORS[slot - 1])
                                     ->IsWindowVisible());
                    continue;
                }
                const auto i = static_cast<std::size_t>(slot - 1);
                ASSERT_NE(page, nullptr);
                EXPECT_EQ(page->DialogId(), c.dialogIds[i]);
                // Every page is in the child-window list under its dialog id.
                EXPECT_EQ(window.ChildWindow(c.dialogIds[i]), page);
                ASSERT_NE(label, nullptr);
                EXPECT_EQ(label->GetText(), c.english[i]);
                const QRect r = label->Widget()->geometry();
                EXPECT_EQ(r.left(), rects[i][0]);
                EXPECT_EQ(r.top(), rects[i][1]);
                EXPECT_EQ(r.left() + r.width(), rects[i][2]);
                EXPECT_EQ(r.top() + r.height(), rects[i][3]);
            }
            g_nLanguage = 1;
            window.UpdatePageButtonCaptions();
            EXPECT_EQ(window.SelectorLabel(window.PageCount())->GetText(), c.lastFrench);
            EXPECT_EQ(window.SelectorLabel(1)->GetText(), "Test Setup");
            g_nLanguage = 0;
            // The telecom page is the real one wherever the model has it.
            EXPECT_EQ(window.TelecomPage() != nullptr, c.modelKind != 0);
            EXPECT_EQ(window.Placeholder(CTravik200Dlg::kTelecom), nullptr);
            // No page of the window is the ATM main tab (341).
            EXPECT_EQ(window.ChildWindow(341), nullptr);
            Finish(window, IDOK);
        });
        EXPECT_TRUE(ran);
    }
}

// A test case with an ATM test (options bit 0 or 1) changes neither the page set nor a selector:
// the fourth selector of model kind 2 stays "Ethernet" and a second click on it keeps the page.
TEST_F(MainWindowPagesTest, AnAtmTestChangesNoPageAndNoSelector) {
    struct Case {
        BYTE byte6;
        std::vector<std::string> captions;
    };
    const Case cases[] = {
        {1, {"Test Setup", "Smart Mode", "Telecom", "Logger", "Tools"}},
        {0, {"Test Setup", "Smart Mode", "Telecom", "Ethernet", "Logger", "Tools"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte6));
        modelByte = c.byte6;
        TEST_CASE_CONFIG testCase{};
        testCase.size = sizeof testCase;
        testCase.test1Type = 1; // DS1, the ATM test
        testCase.test1Options = 1;
        records[38].assign(sizeof testCase, 0);
        std::memcpy(records[38].data(), &testCase, sizeof testCase);
        Run(kLive, [&](CTravik200Dlg& window) {
            window.DispatchDataItem(38, nullptr);
            ASSERT_EQ(window.PageCount(), static_cast<int>(c.captions.size()));
            for (int slot = 1; slot <= window.PageCount(); ++slot) {
                EXPECT_EQ(window.SelectorLabel(slot)->GetText(),
                          c.captions[static_cast<std::size_t>(slot - 1)])
                    << slot;
            }
            EXPECT_EQ(window.ChildWindow(341), nullptr);
            for (int click = 0; click < 2; ++click) {
                ASSERT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_SELECTORS[3]));
                EXPECT_EQ(window.CurrentPage(), 4);
                EXPECT_EQ(window.PageInSlot(4)->DialogId(), c.byte6 == 0 ? 200 : 266) << click;
                EXPECT_TRUE(window.PageInSlot(4)->IsWindowVisible());
            }
            Finish(window, IDOK);
        });
        EXPECT_TRUE(ran);
    }
    records.clear();
}

// ShowPage puts the picture of the tabs of that slot and model kind (1452) in sight: the shown
// page's tab in front in the page colour, the others behind it; the labels keep one colour.
TEST_F(MainWindowPagesTest, TheTabPictureOfTheShownSlotMarksItsPage) {
    struct Case {
        BYTE byte6;
        std::vector<int> bitmaps;
    };
    const Case cases[] = {
        {2, {254, 255, 256, 257}},
        {1, {167, 168, 169, 180, 181}},
        {0, {347, 348, 349, 350, 351, 352}},
    };
    const int lefts[6] = {43, 165, 288, 414, 537, 662};
    constexpr COLORREF kBackTab = 0xC0B0A4;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte6));
        modelByte = c.byte6;
        Run(kLive, [&](CTravik200Dlg& window) {
            auto& strip = window.Control<CStatic>(CTravik200Dlg::IDC_SELECTOR_BITMAP);
            ASSERT_EQ(window.PageCount(), static_cast<int>(c.bitmaps.size()));
            // The start page's picture, then every slot's, from the last back to the first.
            EXPECT_EQ(strip.GetBitmapId(), c.bitmaps[0]);
            for (int slot = window.PageCount(); slot >= 1; --slot) {
                SCOPED_TRACE(slot);
                window.ShowPage(slot);
                ASSERT_EQ(window.CurrentPage(), slot);
                EXPECT_EQ(strip.GetBitmapId(), c.bitmaps[static_cast<std::size_t>(slot - 1)]);
                EXPECT_TRUE(strip.IsWindowVisible());
                const QImage shot = window.Widget()->grab().toImage();
                for (int tab = 1; tab <= window.PageCount(); ++tab) {
                    // Beside the label, inside its tab.
                    const QColor at = shot.pixelColor(lefts[tab - 1] - 5, 15);
                    EXPECT_EQ(ui::FromQColor(at), tab == slot ? ui::kPageColor : kBackTab) << tab;
                    EXPECT_EQ(window.SelectorLabel(tab)
                                  ->Control<CTvkStatic>(CTabOneDlg::IDC_LABEL)
                                  .GetTextColor(),
                              window.SelectorLabel(1)
                                  ->Control<CTvkStatic>(CTabOneDlg::IDC_LABEL)
                                  .GetTextColor())
                        << tab;
                }
            }
            // The selectors stay above the picture, where a click reaches them.
            EXPECT_TRUE(sui::test::NothingCovers(window));
            ASSERT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_SELECTORS[1]));
            EXPECT_EQ(window.CurrentPage(), 2);
            EXPECT_EQ(strip.GetBitmapId(), c.bitmaps[1]);
            Finish(window, IDOK);
        });
        EXPECT_TRUE(ran);
    }
}

TEST_F(MainWindowPagesTest, ShowPageIgnoresEmptySlotsTheCurrentPageAndAFreeze) {
    modelByte = 2; // four pages
    Run(kLive, [&](CTravik200Dlg& window) {
        ASSERT_EQ(window.CurrentPage(), 1);
        auto* connection = window.Placeholder(CTravik200Dlg::kConnection);
        ASSERT_NE(connection, nullptr);
        window.ShowPage(5); // empty slot
        window.ShowPage(0);
        window.ShowPage(7);
        EXPECT_EQ(window.CurrentPage(), 1);
        connection->ShowWindow(SW_HIDE);
        window.ShowPage(1); // current: nothing happens, not even showing it again
        EXPECT_FALSE(connection->IsWindowVisible());
        connection->ShowWindow(SW_SHOW);
        window.SetPagesEnabled(FALSE);
        window.ShowPage(2);
        EXPECT_EQ(window.CurrentPage(), 1);
        window.SetPagesEnabled(TRUE);
        window.ShowPage(2);
        EXPECT_EQ(window.CurrentPage(), 2);
        EXPECT_TRUE(window.PageInSlot(2)->IsWindowVisible());
        EXPECT_FALSE(connection->IsWindowVisible());
        // The shown page's label stands out.
        EXPECT_TRUE(window.SelectorLabel(2)->IsWindowVisible());
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

TEST_F(MainWindowPagesTest, ToolsAndLoggerPagesAreFoundWhicheverSlotHoldsThem) {
    // Tools in slot 4, 5 or 6; logger in 3, 4 or 5.
    struct Case {
        BYTE byte6;
        int tools;
        int logger;
    };
    for (const Case c : {Case{2, 4, 3}, Case{1, 5, 4}, Case{0, 6, 5}}) {
        SCOPED_TRACE(static_cast<int>(c.byte6));
        modelByte = c.byte6;
        Run(kLive, [&](CTravik200Dlg& window) {
            window.ShowLoggerPage();
            EXPECT_EQ(window.CurrentPage(), c.logger);
            window.ShowToolsPage();
            EXPECT_EQ(window.CurrentPage(), c.tools);
            EXPECT_EQ(window.PageInSlot(window.CurrentPage())->DialogId(), 268);
            // The unit lock keeps the operator there.
            EXPECT_EQ(window.PageSwitching(), 0);
            window.ShowPage(1);
            EXPECT_EQ(window.CurrentPage(), c.tools);
            Finish(window, IDOK);
        });
        EXPECT_TRUE(ran);
    }
}

// The print system is loaded and asked on the first print only: a slow or absent print server
// never holds the start.
TEST_F(MainWindowPagesTest, NoPrinterIsAskedForWhileTheWindowStartsAndShowsItsPages) {
    int printersMade = 0;
    SetReportPrintDeviceFactory([&printersMade] {
        ++printersMade;
        return std::unique_ptr<IReportPrintDevice>();
    });
    modelByte = 0;
    Run(kLive, [&](CTravik200Dlg& window) {
        ui::test::PumpEvents();
        EXPECT_EQ(printersMade, 0);
        window.ShowLoggerPage();
        ui::test::PumpEvents();
        EXPECT_EQ(printersMade, 0);
        Finish(window, IDOK);
    });
    SetReportPrintDeviceFactory({});
    EXPECT_TRUE(ran);
}

TEST_F(MainWindowPagesTest, PageSwitchingIsAStateWithASavedValue) {
    Run(kLive, [&](CTravik200Dlg& window) {
        // Not a counter: two freezes are undone by one release.
        window.SetPagesEnabled(FALSE);
        window.SetPagesEnabled(FALSE);
        EXPECT_EQ(window.PageSwitching(), 0);
        window.SetPagesEnabled(TRUE);
        EXPECT_EQ(window.PageSwitching(), 1);
        // While the progress dialog is open, a release after a freeze taken before it keeps
        // the freeze; the current page follows every call.
        window.SetPagesEnabled(FALSE);
        CTravik200Dlg::ConnectionStateCallback(&window, 0, nullptr);
        window.DrainSlots();
        ASSERT_NE(window.ProgressDialog(), nullptr);
        window.SetPagesEnabled(TRUE);
        EXPECT_EQ(window.PageSwitching(), 0);
        auto* connection = window.Placeholder(CTravik200Dlg::kConnection);
        EXPECT_TRUE(connection->PageEnabled());
        window.SetPagesEnabled(FALSE);
        EXPECT_FALSE(connection->PageEnabled());
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

TEST_F(MainWindowPagesTest, ARunningScanOrSelfDiagnosticHoldsTheSwitchingState) {
    struct Case {
        DWORD item;
        BYTE state;
    };
    // A scan (165, states 2-5) or a self-diagnostic (174, states 1-3); model kind 0 has neither
    // the Smart Mode nor the telecom page, so the item only freezes switching.
    for (const Case c : {Case{165, 2}, Case{165, 5}, Case{174, 1}, Case{174, 3}}) {
        SCOPED_TRACE(c.item);
        records.clear();
        records[c.item].assign(app_test::FakeDataLayer::kRecordSize, 0);
        records[c.item][6] = c.state;
        // A self-diagnostic runs while its status says so too.
        records[178].assign(app_test::FakeDataLayer::kRecordSize, 0);
        records[178][7] = 1;
        modelByte = 2;
        Run(kLive, [&](CTravik200Dlg& window) {
            window.DispatchDataItem(c.item, nullptr);
            EXPECT_EQ(window.PageSwitching(), 0);
            EXPECT_EQ(window.Page(CTravik200Dlg::kSmartMode), nullptr);
            // Releases and freezes change nothing while it runs.
            window.SetPagesEnabled(TRUE);
            EXPECT_EQ(window.PageSwitching(), 0);
            Finish(window, IDOK);
        });
        EXPECT_TRUE(ran);
    }
    records.clear();
}

// "?" with no help installed: the operator is told that this host has none, without a path, once
// per click.
// "?" starts the context-help mode: the next click gives the help of the control under it,
// without clicking it; with no help on this host that is said after the pick, not before.
TEST_F(MainWindowPagesTest, TheHelpButtonSaysWhenThereIsNoHelp) {
    modelByte = 1;
    Run(kLive, [&](CTravik200Dlg& window) {
        ui::SetHelpViewer(nullptr);
        boxes.seen.clear();
        ASSERT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_HELP));
        EXPECT_TRUE(boxes.seen.empty()) << "nothing said before a control is picked";
        EXPECT_TRUE(ui::InContextHelpMode());
        // The pick on "Exit" is no click of it: the window stays.
        ASSERT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_QUIT));
        ui::test::PumpUntil([&] { return !boxes.seen.empty(); });
        ASSERT_EQ(boxes.seen.size(), 1u);
        EXPECT_EQ(boxes.seen[0].text, "Help is not available on this host.");
        EXPECT_EQ(boxes.seen[0].text.find('/'), std::string::npos) << "no path";
        EXPECT_FALSE(ui::InContextHelpMode());
        EXPECT_TRUE(window.IsModalRunning());
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

TEST_F(MainWindowPagesTest, TheHelpModeGivesThePickedControlsHelpAndEscapeEndsIt) {
    modelByte = 1;
    Run(kLive, [&](CTravik200Dlg& window) {
        std::vector<DWORD> shown;
        ui::SetHelpViewer([&shown](DWORD id) { shown.push_back(id); });
        struct Pick {
            int control;
            DWORD help;
        };
        for (const Pick pick :
             {Pick{CTravik200Dlg::IDC_TEST1, 213001}, Pick{CTravik200Dlg::IDC_QUIT, 212995},
              Pick{CTravik200Dlg::IDC_HELP, 212999}}) {
            shown.clear();
            ASSERT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_HELP));
            ASSERT_TRUE(ui::InContextHelpMode());
            EXPECT_TRUE(shown.empty());
            ASSERT_TRUE(sui::test::ClickOnScreen(window, pick.control));
            ui::test::PumpUntil([&] { return !shown.empty(); });
            EXPECT_EQ(shown, std::vector<DWORD>{pick.help}) << pick.control;
            EXPECT_FALSE(ui::InContextHelpMode());
        }
        // Escape ends the mode without help; the next click is a click again.
        shown.clear();
        ASSERT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_HELP));
        ASSERT_TRUE(ui::InContextHelpMode());
        QTest::keyClick(window.Widget()->windowHandle(), Qt::Key_Escape);
        ui::test::PumpEvents();
        EXPECT_FALSE(ui::InContextHelpMode());
        EXPECT_TRUE(shown.empty());
        EXPECT_TRUE(window.IsModalRunning());
        ui::SetHelpViewer(nullptr);
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

// A built Smart Mode page, for the scan's hold on the window.
constexpr ui::DialogTemplate kSmartTemplate{392, 500, 300, {}, ui::DlgKind::Child, 0, ""};
class BuiltSmartModePage : public CTravikPageBase {
public:
    BuiltSmartModePage(CTravik200Dlg& window, CUpdateDataStruct* data)
        : CTravikPageBase(kSmartTemplate, &window, data) {
        Create(&window);
        // Where the pages sit, below the selectors.
        MoveWindow(9, 29, 782, 533);
    }
    ~BuiltSmartModePage() override { DestroyWindow(); }
    void RefreshPage() override {}
    void OnTargetEvent(DWORD, void*) override {}
};

// Every page of the set is built before the window shows, the connection page first and the
// others in slot order, and they stack in that order.
TEST_F(MainWindowPagesTest, EveryPageIsBuiltBeforeTheWindowShows) {
    const app::PageMaker* installed = app::PageClassOf(266);
    const app::PageMaker previous = installed != nullptr ? *installed : app::PageMaker();
    std::vector<bool> builtOnScreen;
    app::RegisterPageClass(266, [&builtOnScreen](CTravik200Dlg& window, CUpdateDataStruct*) {
        builtOnScreen.push_back(window.Widget()->testAttribute(Qt::WA_Mapped));
        auto page = std::make_unique<CPlaceholderPage>(266, "Logger", &window);
        page->Create(&window);
        return std::unique_ptr<CTravikPageBase>(std::move(page));
    });
    // Model kind 2: every page.
    modelByte = 0;
    Run(kLive, [&](CTravik200Dlg& window) {
        ASSERT_EQ(window.ModelKind(), 2);
        EXPECT_EQ(builtOnScreen, std::vector<bool>{false});
        // Slot order.
        const CTravik200Dlg::PageKind order[] = {
            CTravik200Dlg::kConnection, CTravik200Dlg::kSmartMode, CTravik200Dlg::kTelecom,
            CTravik200Dlg::kEthernet,   CTravik200Dlg::kLogger,    CTravik200Dlg::kTools};
        const QObjectList& children = window.Widget()->children();
        int last = -1;
        for (CTravik200Dlg::PageKind kind : order) {
            SCOPED_TRACE(kind);
            ASSERT_NE(window.Page(kind), nullptr);
            const int at = static_cast<int>(children.indexOf(window.Page(kind)->Widget()));
            EXPECT_GT(at, last);
            last = at;
        }
        Finish(window, IDOK);
    });
    app::RegisterPageClass(266, previous);
    EXPECT_TRUE(ran);
}

// A scan the Smart Mode page cannot show (the page is still a stand-in) neither switches to it
// nor freezes the pages; with a built page it holds the window.
TEST_F(MainWindowPagesTest, AScanHoldsTheWindowOnlyWhereItsPageCanShowIt) {
    modelByte = 1;
    for (const bool built : {false, true}) {
        SCOPED_TRACE(built);
        if (built) {
            app::RegisterPageClass(392, [](CTravik200Dlg& window, CUpdateDataStruct* data) {
                return std::unique_ptr<CTravikPageBase>(new BuiltSmartModePage(window, data));
            });
        }
        records.clear();
        records[165].assign(app_test::FakeDataLayer::kRecordSize, 0);
        Run(kLive, [&](CTravik200Dlg& window) {
            EXPECT_EQ(window.Placeholder(CTravik200Dlg::kSmartMode) == nullptr, built);
            std::vector<BYTE> scan(app_test::FakeDataLayer::kRecordSize, 0);
            scan[6] = 3;
            window.DispatchDataItem(165, scan.data());
            EXPECT_EQ(window.ScanHoldsWindow(), built);
            EXPECT_EQ(window.CurrentPage(), built ? 2 : 1);
            EXPECT_EQ(window.PageSwitching(), built ? 0 : 1);
            ASSERT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_SELECTORS[2]));
            EXPECT_EQ(window.CurrentPage(), built ? 2 : 3);
            // Test-case items are held back only while the scan holds the window.
            const int rebuilds = window.StatusRebuilds();
            window.DispatchDataItem(38, nullptr);
            EXPECT_EQ(window.StatusRebuilds(), built ? rebuilds : rebuilds + 1);
            Finish(window, IDOK);
        });
        EXPECT_TRUE(ran);
    }
    app::RegisterPageClass(392, nullptr);
    records.clear();
}

// A page tab clicked while a scan holds the window does nothing and says nothing (the window is
// frozen); once the scan has ended the tab switches.
TEST_F(MainWindowPagesTest, ATabClickedWhileAScanHoldsTheWindowDoesNothing) {
    modelByte = 1;
    app::RegisterPageClass(392, [](CTravik200Dlg& window, CUpdateDataStruct* data) {
        return std::unique_ptr<CTravikPageBase>(new BuiltSmartModePage(window, data));
    });
    records[165].assign(app_test::FakeDataLayer::kRecordSize, 0);
    for (const BYTE state : {BYTE{5}, BYTE{3}}) {
        SCOPED_TRACE(static_cast<int>(state));
        boxes.seen.clear();
        Run(kLive, [&](CTravik200Dlg& window) {
            std::vector<BYTE> scan(app_test::FakeDataLayer::kRecordSize, 0);
            scan[6] = state;
            window.DispatchDataItem(165, scan.data());
            ASSERT_EQ(window.CurrentPage(), 2);
            const std::size_t boxesBefore = boxes.seen.size();
            const std::string statusBefore = window.GetDlgItemText(CTravik200Dlg::IDC_TEST1);
            ASSERT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_SELECTORS[2]));
            ASSERT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_SELECTORS[1]));
            EXPECT_EQ(window.CurrentPage(), 2);
            EXPECT_EQ(boxes.seen.size(), boxesBefore) << "no box";
            EXPECT_EQ(window.GetDlgItemText(CTravik200Dlg::IDC_TEST1), statusBefore);
            scan[6] = 1;
            window.DispatchDataItem(165, scan.data());
            window.SetPagesEnabled(TRUE);
            ASSERT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_SELECTORS[2]));
            EXPECT_EQ(window.CurrentPage(), 3);
            EXPECT_EQ(boxes.seen.size(), boxesBefore);
            Finish(window, IDOK);
        });
        EXPECT_TRUE(ran);
    }
    app::RegisterPageClass(392, nullptr);
    records.clear();
}

// Slot 3 shows the telecom page on model kinds 1 and 2 and the logger page on model kind 0: the
// help follows the page.
TEST_F(MainWindowPagesTest, HelpOverTheSelectorsFollowsThePageTheyShow) {
    struct Case {
        BYTE byte6;
        DWORD slot3;
    };
    for (const Case c : {Case{2, 213004}, Case{1, 213007}, Case{0, 213007}}) {
        SCOPED_TRACE(static_cast<int>(c.byte6));
        modelByte = c.byte6;
        Run(kLive, [&](CTravik200Dlg& window) {
            EXPECT_EQ(HelpOver(window, CTravik200Dlg::IDC_SELECTORS[2]), c.slot3);
            EXPECT_EQ(HelpOver(window, CTravik200Dlg::IDC_SELECTORS[0]), 135168u);
            EXPECT_EQ(HelpOver(window, CTravik200Dlg::IDC_SELECTORS[1]),
                      c.byte6 == 2 ? 213003u : 213006u);
            // The selectors after slot 3: Ethernet, Logger and Tools where each page lies.
            const std::vector<DWORD> after = c.byte6 == 2 ? std::vector<DWORD>{213005}
                                             : c.byte6 == 1
                                                 ? std::vector<DWORD>{213004, 213005}
                                                 : std::vector<DWORD>{213003, 213004, 213005};
            for (std::size_t i = 0; i < after.size(); ++i) {
                EXPECT_EQ(HelpOver(window, CTravik200Dlg::IDC_SELECTORS[3 + i]), after[i]) << i + 4;
            }
            EXPECT_EQ(HelpOver(window, CTravik200Dlg::IDC_QUIT), 212995u);
            EXPECT_EQ(HelpOver(window, CTravik200Dlg::IDC_HELP), 212999u);
            EXPECT_EQ(HelpOver(window, CTravik200Dlg::IDC_TEST1), 213001u);
            // A hidden control gives no help: the minimise button of a local unit.
            EXPECT_EQ(HelpOver(window, CTravik200Dlg::IDC_MINIMIZE), 212992u);
            Finish(window, IDOK);
        });
        EXPECT_TRUE(ran);
    }
}

TEST_F(MainWindowPagesTest, ChildWindowsAndHelpRoutedByDialogId) {
    Run(kLive, [&](CTravik200Dlg& window) {
        EXPECT_EQ(window.ChildWindow(CTravik200Dlg::IDD), &window);
        // No model settings: the combined generic help file in the help folder.
        const std::string& help = app->m_strHelpFilePath;
        EXPECT_EQ(help.substr(help.size() - 13), "/SonetSdh.chm");
        // The main window, the head of the list, is never removed.
        EXPECT_FALSE(window.UnregisterChildWindow(&window));
        CDialog popup(window.Template(), &window);
        window.RegisterChildWindow(4242, &popup);
        EXPECT_EQ(window.ChildWindow(4242), &popup);
        EXPECT_TRUE(window.UnregisterChildWindow(&popup));
        EXPECT_FALSE(window.UnregisterChildWindow(&popup));
        EXPECT_EQ(window.ChildWindow(4242), nullptr);
        // Help by dialog id: the telecom page's own help, or the main window's when none is
        // entered under the id.
        std::vector<DWORD> shown;
        ui::SetHelpViewer([&shown](DWORD id) { shown.push_back(id); });
        const POINT nowhere{-5000, -5000};
        ui::SetCursorPosOverride(&nowhere);
        window.HelpForDialog(4242);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], CTravik200Dlg::kHelpNothing);
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

TEST_F(MainWindowPagesTest, TelecomLayoutPassesThroughTheMainWindow) {
    records[app::title_record::kTestCase].assign(app_test::FakeDataLayer::kRecordSize, 0);
    const std::int32_t type = 70;
    std::memcpy(records[app::title_record::kTestCase].data() + 4, &type, 4);
    modelByte = 1;
    Run(kLive, [&](CTravik200Dlg& window) {
        std::array<std::string, telecom::kPageCount> titles;
        telecom::PagePairs pairs{};
        window.GetTelecomPageLayout(titles, pairs);
        EXPECT_EQ(pairs[0], (telecom::PanelPair{17, 18}));
        EXPECT_EQ(titles[0], "E1 TX/RX");
        EXPECT_EQ(window.ChildWindow(CTelecomMainDlg::IDD), window.TelecomPage());
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
    // The titles follow the naming mode the program's setting gives.
    SetSetting("NamingMode", "SDH");
    Run(kLive, [&](CTravik200Dlg& window) {
        std::array<std::string, telecom::kPageCount> titles;
        telecom::PagePairs pairs{};
        window.GetTelecomPageLayout(titles, pairs);
        EXPECT_EQ(titles[0], "2M TX/RX");
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
    SetSetting("NamingMode", "SONET");
    // Without a telecom page: six empty titles and zero pairs; a restore does nothing.
    modelByte = 2;
    Run(kLive, [&](CTravik200Dlg& window) {
        std::array<std::string, telecom::kPageCount> titles{"x", "x", "x", "x", "x", "x"};
        telecom::PagePairs pairs{};
        pairs[2] = {7, 8};
        window.GetTelecomPageLayout(titles, pairs);
        EXPECT_EQ(titles, (std::array<std::string, telecom::kPageCount>{}));
        EXPECT_EQ(pairs, telecom::PagePairs{});
        window.SetTelecomPageLayout(titles, pairs, telecom::TestCaseTypes{8, 0});
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
    records.clear();
}

TEST_F(MainWindowPagesTest, QuittingADemoRunAsksTheShellRequestDoesNot) {
    // "No" leaves the program running; "Yes" ends it; no target is told in a demo run.
    for (const int answer : {IDNO, IDYES}) {
        Run("-DEMO", [&](CTravik200Dlg& window) {
            std::string asked;
            ui::test::OnNextModal([&](CDialog& dialog) {
                auto& popup = dynamic_cast<CPopupMessageErrorDlg&>(dialog);
                asked = popup.Text();
                EXPECT_EQ(popup.Style(), 0x22u);
                EXPECT_EQ(window.OpenMessage(), &popup);
                dialog.EndDialog(answer);
            });
            finished = true;
            window.Quit(1);
            EXPECT_EQ(asked, "\n \n Are you sure you want to quit?");
            EXPECT_EQ(window.OpenMessage(), nullptr);
            EXPECT_EQ(window.IsEnding(), answer == IDYES);
            EXPECT_EQ(fake->shutdowns, 0);
            if (answer == IDNO) {
                finished = false;
            }
        });
        EXPECT_TRUE(ran);
    }
    // The shell's request ends without a question, and is refused during the start-up upgrade.
    Run("-DEMO", [&](CTravik200Dlg& window) {
        window.SetBusy(true);
        EXPECT_EQ(window.SendMessage(CTravik200Dlg::kQuitRequestMessage), 1);
        EXPECT_FALSE(window.IsEnding());
        window.SetBusy(false);
        finished = true;
        EXPECT_EQ(window.SendMessage(CTravik200Dlg::kQuitRequestMessage), 0);
        EXPECT_TRUE(window.IsEnding());
        EXPECT_EQ(ui::test::PendingModalAnswers(), 0);
    });
    EXPECT_TRUE(ran);
}

TEST_F(MainWindowPagesTest, ALocalLiveQuitReachesNoShutdownOfTheHostOrTarget) {
    Run(kLive, [&](CTravik200Dlg& window) {
        ui::test::OnNextModal([](CDialog& dialog) { dialog.EndDialog(IDYES); });
        finished = true;
        window.Quit(0);
        EXPECT_TRUE(window.IsEnding());
        EXPECT_EQ(fake->shutdowns, 0);
        EXPECT_EQ(fake->reboots, 0);
    });
    EXPECT_TRUE(ran);
}

TEST_F(MainWindowPagesTest, CloseConnectionAndExitClosesOnceThroughDestruction) {
    connectionCloses = 0;
    Run(kLive, [&](CTravik200Dlg& window) {
        finished = true;
        window.CloseConnectionAndExit();
        EXPECT_TRUE(window.IsEnding());
        EXPECT_EQ(fake->shutdowns, 1);
        EXPECT_EQ(fake->closes, 1);
        // The pages still hold the data layer until the window object goes.
        EXPECT_NE(window.TelecomPage(), nullptr);
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(connectionCloses, 1);
    // Offline (a demo run): nothing is sent; the destructor closes.
    connectionCloses = 0;
    Run("-DEMO", [&](CTravik200Dlg& window) {
        finished = true;
        window.CloseConnectionAndExit();
        EXPECT_EQ(fake->shutdowns, 0);
        EXPECT_EQ(fake->closes, 0);
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(connectionCloses, 1);
}

// The page selectors and the telecom tabs as the user clicks them, at their place on the screen.
TEST_F(MainWindowPagesTest, SelectorsAndTelecomTabsSwitchOnAClickAtTheirPlace) {
    records[app::title_record::kTestCase].assign(app_test::FakeDataLayer::kRecordSize, 0);
    const std::int32_t types[2] = {10, 1}; // OC-3 as Test 1, DS1 as Test 2
    std::memcpy(records[app::title_record::kTestCase].data() + 4, &types[0], 4);
    std::memcpy(records[app::title_record::kTestCase].data() + 21, &types[1], 4);
    modelByte = 1;
    Run(kLive, [&](CTravik200Dlg& window) {
        EXPECT_TRUE(sui::test::NothingCovers(window));
        ASSERT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_SELECTORS[2]));
        EXPECT_EQ(window.CurrentPage(), 3);
        CTelecomMainDlg* telecom = window.TelecomPage();
        ASSERT_NE(telecom, nullptr);
        EXPECT_TRUE(telecom->IsWindowVisible());
        EXPECT_TRUE(sui::test::NothingCovers(window));
        for (int tab : {4, 2, 6, 1}) {
            ASSERT_TRUE(sui::test::ClickOnScreen(*telecom, CTelecomMainDlg::kTabAreas[tab - 1]));
            EXPECT_EQ(telecom->CurrentPage(), tab);
            EXPECT_TRUE(telecom->SubPage(tab)->IsWindowVisible()) << tab;
        }
        ASSERT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_SELECTORS[0]));
        EXPECT_EQ(window.CurrentPage(), 1);
        EXPECT_FALSE(telecom->IsWindowVisible());
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
    records.clear();
}

// The window system resizes or maximises the window (a window manager that ignores its size
// hints, or none): the window takes its own size back and the buttons of its bottom band stay in
// it, where a click reaches them.
TEST_F(MainWindowPagesTest, AResizeByTheWindowSystemKeepsTheExitButtonOnScreen) {
    modelByte = 1;
    Run(kLive, [&](CTravik200Dlg& window) {
        QWidget* widget = window.Widget();
        ASSERT_NE(widget, nullptr);
        ASSERT_NE(widget->windowHandle(), nullptr);
        const QSize own = widget->size();
        EXPECT_EQ(widget->minimumSize(), own);
        EXPECT_EQ(widget->maximumSize(), own);
        EXPECT_FALSE(widget->windowFlags() & Qt::WindowMaximizeButtonHint);
        const struct {
            const char* what;
            QSize size;
        } cases[] = {{"smaller", {600, 400}}, {"larger", {1000, 740}}, {"narrow", {799, 300}}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            widget->windowHandle()->resize(c.size);
            for (int i = 0; i < 3; ++i) {
                ui::test::PumpEvents();
            }
            EXPECT_EQ(widget->size(), own);
            // The minimise button shows only in remote use; Exit and "?" always.
            for (int id : {CTravik200Dlg::IDC_QUIT, CTravik200Dlg::IDC_HELP}) {
                const QWidget* button = window.GetDlgItem(id)->Widget();
                const QRect place(button->mapTo(widget, QPoint(0, 0)), button->size());
                EXPECT_TRUE(widget->rect().contains(place)) << id;
                EXPECT_EQ(widget->childAt(place.center()), button) << id;
            }
        }
        widget->showMaximized();
        for (int i = 0; i < 3; ++i) {
            ui::test::PumpEvents();
        }
        EXPECT_FALSE(widget->isMaximized());
        EXPECT_EQ(widget->size(), own);
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

// A status line's name and elapsed time at their widest (20 characters, 999 days) lie whole in
// the line's field, in its own font; what follows them may be cut at the field's end.
TEST_F(MainWindowPagesTest, AStatusLinesNameAndElapsedTimeFitItsField) {
    records[app::title_record::kTestCase].assign(app_test::FakeDataLayer::kRecordSize, 0);
    const std::int32_t type = 1;
    const std::uint64_t elapsed = (999ULL * 86400 + 86399) * 1000;
    std::memcpy(records[app::title_record::kTestCase].data() + 4, &type, 4);
    std::memcpy(records[app::title_record::kTestCase].data() + 8, &elapsed, 8);
    std::memcpy(records[app::title_record::kTestCase].data() + 56, "WWWWWWWWWWWWWWWWWWWW", 20);
    modelByte = 1;
    Run(kLive, [&](CTravik200Dlg& window) {
        window.BuildTestStatusText(1);
        const std::string line = window.GetDlgItemText(CTravik200Dlg::IDC_TEST1);
        const std::size_t end = line.find("] ");
        ASSERT_NE(end, std::string::npos) << line;
        const std::string head = line.substr(0, end + 1);
        EXPECT_EQ(head, "WWWWWWWWWWWWWWWWWWWW:[999d:23:59:59]");
        const QWidget* field = window.GetDlgItem(CTravik200Dlg::IDC_TEST1)->Widget();
        const int advance =
            QFontMetrics(field->font()).horizontalAdvance(QString::fromStdString(head));
        EXPECT_LE(advance, field->contentsRect().width()) << line;
        EXPECT_LE(QFontMetrics(field->font()).height(), field->height());
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
    records.clear();
}

TEST_F(MainWindowPagesTest, ShotsOfTheMainWindowAndOfTheTelecomPage) {
    records[app::title_record::kTestCase].assign(app_test::FakeDataLayer::kRecordSize, 0);
    const std::int32_t type = 8;
    std::memcpy(records[app::title_record::kTestCase].data() + 4, &type, 4);
    modelByte = 1;
    ui::test::SetShotPrefix("main-window");
    Run(kLive, [&](CTravik200Dlg& window) {
        ui::test::SaveShot(window.Widget(), "main-window-connection");
        window.ShowPage(3);
        ASSERT_NE(window.TelecomPage(), nullptr);
        EXPECT_TRUE(window.TelecomPage()->IsWindowVisible());
        ui::test::SaveShot(window.Widget(), "main-window-telecom-type8");
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
    ui::test::SetShotPrefix("shot");
    records.clear();
}

// The naming setting gives the data layer the unit's naming ids: "SONET/SDH" marks a unit that
// names its signals both ways (id 8) and keeps the SONET wording; SONET and SDH mark none. The
// mode tells the three apart (0 SONET, 1 SDH, 2 SONET/SDH): the report's test-setup line takes
// SONET wording only on a SONET unit.
TEST_F(MainWindowPagesTest, TheNamingSettingTellsTheDataLayerWhetherBothNamingsAreUsed) {
    const std::tuple<const char*, BYTE, bool, int> cases[] = {
        {"SONET/SDH", 1, false, 2}, {"SDH", 0, true, 1}, {"SONET", 0, false, 0}};
    for (const auto& [setting, both, sdh, mode] : cases) {
        SetSetting("NamingMode", setting);
        Run(kLive, [&](CTravik200Dlg& window) {
            EXPECT_EQ(fake->namingValues[CUpdateDataStruct::kNamingBoth], both) << setting;
            EXPECT_EQ(fake->sdhNaming, sdh) << setting;
            EXPECT_EQ(fake->namingMode, mode) << setting;
            Finish(window, IDOK);
        });
        EXPECT_TRUE(ran) << setting;
    }
    SetSetting("NamingMode", "SONET");
}

} // namespace main_window_pages_test
