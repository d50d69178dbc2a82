// The program's own start-up installs a class for every page, panel, step, tab and sub-page id
// that has a stand-in, so the running program never shows a placeholder.

#include "platform/base/InteractiveThread.h"
#include "platform/base/ReportPrintDevice.h"
#include "platform/ui/TestSeam.h"
#include "src/app/HalfPageFactory.h"
#include "src/app/MainWindow.h"
#include "src/app/PageClasses.h"
#include "src/data/ReportWriterHook.h"
#include "src/data/UdsTypes.h"
#include "src/opcodes/firmware/FirmwareUi.h"
#include "src/panels/ethernet/DatacomChild.h"
#include "src/panels/ethernet/EthernetStatTab.h"
#include "src/program/ProgramMain.h"
#include "src/setup/SetupStepFactory.h"
#include "src/setup/SetupSteps.h"
#include "src/system/ToolsTabs.h"

#include <gtest/gtest.h>

#include <vector>

namespace program_parts_test {

// The registrations live in process-wide tables rather than in the fixture, so each test calls
// RegisterProgramParts itself and TearDown takes the parts out again.
class ProgramPartsTest : public ::testing::Test {
protected:
    // Runs after a failed expectation too, so later tests in the same process do not find this
    // test's classes, factories or message handler still installed.
    void TearDown() override {
        for (int id : CTravik200Dlg::kPageIds) {
            app::RegisterPageClass(id, nullptr);
        }
        for (const auto& row : system_pages::kToolsTabs) {
            system_pages::RegisterToolsTab(row.dialogId, nullptr);
        }
        for (int id : kDatacomTabs) {
            ethernet_page::RegisterDatacomTabClass(id, nullptr);
        }
        for (int id : kStatSubPages) {
            ethernet_stat::RegisterSubPageClass(id, nullptr);
        }
        setup::UnregisterSetupSteps();
        SetReportWriterFactory(nullptr);
        SetReportPrintDeviceFactory(nullptr);
        SetFirmwareUi({});
        uds::SetProcessMessages(nullptr);
    }

    // Kept by hand and used by both the check and TearDown: a tab id left out here is neither
    // tested nor unregistered.
    static constexpr int kDatacomTabs[] = {267, 355, 357};
    static constexpr int kStatSubPages[] = {359, 378, 379, 383, 384};
};

TEST_F(ProgramPartsTest, EveryIdWithAStandInHasItsClassInTheRunningProgram) {
    program::RegisterProgramParts();
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // the ids that still lack a class.
    EXPECT_EQ(setup::StandInStepIds(), std::vector<int>{}) << "setup steps";
    EXPECT_EQ(telecom::MissingHalfPageClasses(), std::vector<int>{}) << "telecom panels";
    // EXPECT rather than ASSERT lets the loop go on, so one run names every id without a class.
    for (int id : kDatacomTabs) {
        EXPECT_NE(ethernet_page::DatacomTabClassOf(id), nullptr) << "datacom tab " << id;
    }
    for (int id : kStatSubPages) {
        EXPECT_TRUE(ethernet_stat::SubPageClassRegistered(id)) << "statistics sub-page " << id;
    }
    for (const auto& row : system_pages::kToolsTabs) {
        EXPECT_NE(system_pages::ToolsTabClassOf(row.dialogId), nullptr)
            << "tools tab " << row.className;
    }
    // The telecom page is the main window's own.
    for (int id : CTravik200Dlg::kPageIds) {
        // kTelecom is a position in kPageIds, not a page id, so it is looked up before the
        // comparison.
        if (id != CTravik200Dlg::kPageIds[CTravik200Dlg::kTelecom]) {
            EXPECT_NE(app::PageClassOf(id), nullptr) << "page " << id;
        }
    }
}

// The running program's window is drawn while its thread waits for the unit.
TEST_F(ProgramPartsTest, TheProgramDrawsTheWindowWhileItsThreadWaits) {
    ui::test::EnsureApp();
    // Cleared first, so a hook left by an earlier test cannot satisfy the check below; only
    // RegisterProgramParts can have set it.
    platform::SetWaitPumpHook(nullptr);
    program::RegisterProgramParts();
    EXPECT_NE(platform::GetWaitPumpHook(), nullptr);
}

} // namespace program_parts_test
