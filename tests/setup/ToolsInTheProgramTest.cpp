// The tools page in the demo program: its tabs are the built ones, and the settings tab's timeslot
// display option reaches the status line and the diagram ("Group" numbers a channel by group and
// member, "Sequential" with one number).

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/app/PageClasses.h"
#include "src/data/ReportWriterHook.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/reports/SaveReportToFile.h"
#include "src/setup/ConnectDlg.h"
#include "src/setup/SetupPages.h"
#include "src/setup/SetupSteps.h"
#include "src/system/SystemPages.h"
#include "src/system/TabOptions.h"
#include "src/system/TabTools.h"
#include "src/system/TabToolsEnvAlarm.h"
#include "src/system/TabToolsSelfDiagnostic.h"
#include "src/system/TabToolsVersions.h"
#include "src/system/TabUserSettings.h"
#include "src/system/ToolsTabs.h"
#include "tests/app/MainWindowTestSupport.h"
#include "tests/setup/ConnectPageTestSupport.h"
#include "tests/support/ScreenClicks.h"

#include <cstring>
#include <string>

namespace tools_in_the_program_test {

// Runs the demo program with the real setup and system pages and a real data layer, so a setting
// made on one page can be followed to another. What SetUp registers is program-wide, so TearDown
// has to take it back or later tests would meet these pages too.
class ToolsInTheProgramTest : public app_test::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        SetReportWriterFactory(&MakeSaveReportToFile);
        RegisterSetupPages();
        RegisterSystemPages();
        realDataLayer = true;
    }
    void TearDown() override {
        // The registrations are undone before the base fixture is torn down. A null factory
        // removes an entry, and the tabs are cleared by walking the same table that lists them, so
        // a row added there is covered as well.
        SetReportWriterFactory(nullptr);
        app::RegisterPageClass(CConnectDlg::IDD, nullptr);
        app::RegisterPageClass(CTabTools::IDD, nullptr);
        for (const auto& row : system_pages::kToolsTabs) {
            system_pages::RegisterToolsTab(row.dialogId, nullptr);
        }
        setup::UnregisterSetupSteps();
        MainWindowFixture::TearDown();
    }
    // The index of the selector whose slot shows the page of that dialog id, or -1.
    static int SlotOf(CTravik200Dlg& window, int dialogId) {
        // Slots count from 1 but IDC_SELECTORS from 0, hence the subtraction on return: a page
        // found in slot 3 is reached through selector 2. Empty slots are skipped before their
        // dialog id is read.
        for (int slot = 1; slot <= CTravik200Dlg::kPageCount; ++slot) {
            if (window.PageInSlot(slot) != nullptr &&
                window.PageInSlot(slot)->DialogId() == dialogId) {
                return slot - 1;
            }
        }
        return -1;
    }
};

TEST_F(ToolsInTheProgramTest, TheToolsPageShowsItsBuiltTabs) {
    Run("", [&](CTravik200Dlg& window) {
        // The cast fails if another class fills the page. An ASSERT inside this callback leaves
        // only the callback, so Finish is not reached after a failed one.
        auto* tools = dynamic_cast<CTabTools*>(window.Page(CTravik200Dlg::kTools));
        ASSERT_NE(tools, nullptr);
        EXPECT_EQ(window.Placeholder(CTravik200Dlg::kTools), nullptr);
        const int toolsSlot = SlotOf(window, CTabTools::IDD);
        ASSERT_GE(toolsSlot, 0);
        ASSERT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_SELECTORS[toolsSlot]));
        for (const auto& row : system_pages::kToolsTabs) {
            if (row.dialogId == system_pages::kScriptTab || row.dialogId == CTabOptions::IDD) {
                continue; // the scripting and options tabs come from elsewhere
            }
            SCOPED_TRACE(row.className);
            // A tab has to exist, must not be a placeholder, and must become visible when its own
            // click area is pressed. The row's index counts from 1 while the click areas count
            // from 0.
            system_pages::ToolsTab* tab = tools->TabById(row.dialogId);
            ASSERT_NE(tab, nullptr);
            EXPECT_EQ(dynamic_cast<system_pages::CPlaceholderTab*>(tab), nullptr);
            ASSERT_TRUE(sui::test::ClickOnScreen(
                *tools, CTabTools::IDC_CLICK_AREAS[static_cast<std::size_t>(row.index - 1)]));
            EXPECT_TRUE(tab->IsWindowVisible());
        }
        // The loop only shows that the tabs are not placeholders. These casts also pin the
        // concrete class behind four of the dialog ids.
        EXPECT_NE(dynamic_cast<CTabToolsVersions*>(tools->TabById(CTabToolsVersions::IDD)),
                  nullptr);
        EXPECT_NE(dynamic_cast<CTabToolsEnvAlarm*>(tools->TabById(CTabToolsEnvAlarm::IDD)),
                  nullptr);
        EXPECT_NE(
            dynamic_cast<CTabToolsSelfDiagnostic*>(tools->TabById(CTabToolsSelfDiagnostic::IDD)),
            nullptr);
        EXPECT_NE(dynamic_cast<CTabUserSettings*>(tools->TabById(CTabUserSettings::IDD)), nullptr);
        Finish(window, IDOK);
    });
    // The expectations above live in the callback and would be skipped without a failure if it
    // were never entered, so this is checked outside it.
    EXPECT_TRUE(ran);
}

TEST_F(ToolsInTheProgramTest, GroupNumbersTheStatusLineAndTheDiagramLabelByGroup) {
    struct Case {
        const char* choice;
        int item; // in the timeslot combo
        const char* statusEnd;
        const char* muxLabel;
    };
    // DS2 #3, DS1 #2 of the record the data layer holds: sequential timeslot 10 of 28.
    const Case cases[] = {
        {"Group", 1, "] DS3-M13 DS2 #3 - DS1 #2 PRBS 2E23-1", "DS2 #3 - DS1 #2"},
        {"Sequential", 0, "] DS3-M13 DS1 #10 PRBS 2E23-1", "Timeslot #10"},
    };
    Run("", [&](CTravik200Dlg& window) {
        auto* connect = dynamic_cast<CConnectDlg*>(window.Page(CTravik200Dlg::kConnection));
        auto* tools = dynamic_cast<CTabTools*>(window.Page(CTravik200Dlg::kTools));
        ASSERT_NE(connect, nullptr);
        ASSERT_NE(tools, nullptr);
        const int connectSlot = SlotOf(window, CConnectDlg::IDD);
        const int toolsSlot = SlotOf(window, CTabTools::IDD);
        ASSERT_GE(connectSlot, 0);
        ASSERT_GE(toolsSlot, 0);
        window.DataLayer()->SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(
            *connect_page_test_support::MakeTestCase(3, 0).data()));
        M13MUX_CONNECTOR_CONFIG mux{};
        // The current record is read first and written back with a few bytes changed, so its other
        // fields keep the values the data layer holds.
        window.DataLayer()->GetM13MuxConfig(mux, 0);
        auto* bytes = reinterpret_cast<BYTE*>(&mux);
        // Numbers in the record count from 0, so 9 is shown as #10. The group and member bytes
        // below must agree with it: four DS1 per DS2 gives 2 * 4 + 1 = 9, shown as DS2 #3, DS1 #2.
        const DWORD timeslot = 9;
        // The field starts at byte 7, which is not aligned for a DWORD, so it is copied bytewise
        // instead of being written through a pointer.
        std::memcpy(bytes + 7, &timeslot, 4);
        bytes[23] = 2;
        bytes[24] = 1;
        window.DataLayer()->SetM13MuxConfig(mux);
        Tick(200);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.choice);
            // Each pass ends on the Connection page, so the next one has to return to the tools
            // page before its tabs can be clicked.
            ASSERT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_SELECTORS[toolsSlot]));
            ASSERT_TRUE(sui::test::ClickOnScreen(*tools, CTabTools::IDC_CLICK_AREAS[2]));
            auto* settings = dynamic_cast<CTabUserSettings*>(tools->TabById(CTabUserSettings::IDD));
            ASSERT_NE(settings, nullptr);
            ASSERT_TRUE(settings->IsWindowVisible());
            ASSERT_TRUE(ui::test::SelectByUser(*settings, CTabUserSettings::IDC_TIMESLOT, c.item));
            // The combo was set by position, so reading its text back confirms that the item is
            // the one the case names.
            EXPECT_EQ(settings->GetDlgItemText(CTabUserSettings::IDC_TIMESLOT), c.choice);
            const std::string status = window.GetDlgItemText(CTravik200Dlg::IDC_TEST1);
            // Only the end of the line is compared, from the closing bracket on, because what
            // stands before it is not part of this test.
            EXPECT_TRUE(status.ends_with(c.statusEnd)) << status;
            // The diagram takes the option when the Connection page shows again.
            ASSERT_TRUE(
                sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_SELECTORS[connectSlot]));
            Tick(100);
            EXPECT_EQ(connect->Label(1129).GetCaption(), c.muxLabel);
            EXPECT_TRUE(connect->Label(1129).IsWindowVisible());
        }
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

// An E1-in-E3 test on tributary #10 (E2 #3, E1 #2): the diagram's multiplex label names the
// tributary the multiplex record holds, as the status line does, under either numbering.
TEST_F(ToolsInTheProgramTest, TheE13DiagramLabelNamesTheTributaryOfTheRecord) {
    struct Case {
        const char* choice;
        int item; // in the timeslot combo
        const char* statusEnd;
        const char* muxLabel;
    };
    // The texts follow from tributary 9 counted from 0: with four E1 per E2 it is group 2, member
    // 1, shown as E2 #3 - E1 #2, or as #10 in sequence.
    const Case cases[] = {
        {"Group", 1, "] E3-E13 E2 #3 - E1 #2 PRBS 2E23-1", "E2 #3 - E1 #2"},
        {"Sequential", 0, "] E3-E13 E1 #10 PRBS 2E23-1", "Timeslot #10"},
    };
    Run("", [&](CTravik200Dlg& window) {
        auto* connect = dynamic_cast<CConnectDlg*>(window.Page(CTravik200Dlg::kConnection));
        auto* tools = dynamic_cast<CTabTools*>(window.Page(CTravik200Dlg::kTools));
        ASSERT_NE(connect, nullptr);
        ASSERT_NE(tools, nullptr);
        const int connectSlot = SlotOf(window, CConnectDlg::IDD);
        const int toolsSlot = SlotOf(window, CTabTools::IDD);
        ASSERT_GE(connectSlot, 0);
        ASSERT_GE(toolsSlot, 0);
        constexpr DWORD kE13Test = 72;
        window.DataLayer()->SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(
            *connect_page_test_support::MakeTestCase(kE13Test, 0).data()));
        E13MUX_CONNECTOR_CONFIG mux{};
        window.DataLayer()->GetE123MuxConfig(mux, 0);
        auto* bytes = reinterpret_cast<BYTE*>(&mux);
        // Only the tributary number is written, at byte 9 of this record. Unlike the M13 case, no
        // group or member bytes are set beside it, so a label that ignored this field would not
        // show #10.
        const DWORD tributary = 9;
        std::memcpy(bytes + 9, &tributary, 4);
        window.DataLayer()->SetE123MuxConfig(mux);
        Tick(200);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.choice);
            ASSERT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_SELECTORS[toolsSlot]));
            ASSERT_TRUE(sui::test::ClickOnScreen(*tools, CTabTools::IDC_CLICK_AREAS[2]));
            auto* settings = dynamic_cast<CTabUserSettings*>(tools->TabById(CTabUserSettings::IDD));
            ASSERT_NE(settings, nullptr);
            ASSERT_TRUE(ui::test::SelectByUser(*settings, CTabUserSettings::IDC_TIMESLOT, c.item));
            const std::string status = window.GetDlgItemText(CTravik200Dlg::IDC_TEST1);
            EXPECT_TRUE(status.ends_with(c.statusEnd)) << status;
            ASSERT_TRUE(
                sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_SELECTORS[connectSlot]));
            // The label is read only after the Connection page has been brought back and time has
            // passed, whereas the status line was already checked while the tools page was
            // showing.
            Tick(100);
            EXPECT_EQ(connect->Label(1129).GetCaption(), c.muxLabel);
            EXPECT_TRUE(connect->Label(1129).IsWindowVisible());
        }
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

} // namespace tools_in_the_program_test
