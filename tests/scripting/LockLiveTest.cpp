// The program's own window against a slow unit (every datagram to the host 2.5 s late): Tools >
// Comm. > Lock, clicked with the mouse, shows the lock once the unit has taken it.

#include "platform/base/Clock.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "sim/ObjectTarget.h"
#include "sim/OpcodeTarget.h"
#include "sim/StandardObjects.h"
#include "sim/SystemModels.h"
#include "sim/TargetSimulator.h"
#include "sim/UnitTarget.h"
#include "src/app/PageClasses.h"
#include "src/controls/LockSourceInfoDlg.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/ReportWriterHook.h"
#include "src/data/UdsTypes.h"
#include "src/opcodes/firmware/FirmwareUi.h"
#include "src/program/ProgramMain.h"
#include "src/setup/SetupSteps.h"
#include "src/system/TabOptions.h"
#include "src/system/TabTools.h"
#include "src/system/ToolsTabs.h"
#include "tests/app/MainWindowTestSupport.h"
#include "tests/support/ScreenClicks.h"

#include <gtest/gtest.h>

#include <string>

namespace lock_live_test {

// Object number under which UnitLocked asks the simulated unit for its NetManageInfoModel.
constexpr DWORD kNetManage = 39;

// Runs the whole program against a simulated unit on loopback. SetUp starts the simulator and then
// registers the program's parts; the test passes Line() to Run and drives the window from the
// callback, comparing what the unit holds (UnitLocked) with what the page shows.
class LockLiveTest : public app_test::MainWindowFixture {
protected:
    LockLiveTest() : m_scaled(std::make_shared<platform::ScaledClock>(5.0)) {}
    void SetUp() override {
        MainWindowFixture::SetUp();
        CUDSDispatcher::GetInstance();
        sim::AddStandardObjects(objects);
        // Started with port 0, so the port in use is known only afterwards; Line() reads it back
        // through Port() and is valid only once this has succeeded.
        ASSERT_EQ(simulator.Start(0), 0);
        program::RegisterProgramParts();
        LiveOnLoopback();
    }
    void TearDown() override {
        // The app goes before the registrations below are emptied. Those are set through free
        // functions, not fixture members, so they would otherwise carry over into later tests in
        // the same process.
        app.reset();
        for (int id : CTravik200Dlg::kPageIds) {
            app::RegisterPageClass(id, nullptr);
        }
        for (const auto& row : system_pages::kToolsTabs) {
            system_pages::RegisterToolsTab(row.dialogId, nullptr);
        }
        setup::UnregisterSetupSteps();
        SetReportWriterFactory(nullptr);
        SetFirmwareUi({});
        uds::SetProcessMessages(nullptr);
        MainWindowFixture::TearDown();
    }
    std::string Line() const {
        return "-IP 127.0.0.1 -UDPPORT " + std::to_string(simulator.Port());
    }
    // Reads the lock from the unit's own model, not from the page. It stays false if the callback
    // is not run.
    bool UnitLocked() {
        bool locked = false;
        target.WithModel<sim::NetManageInfoModel>(
            kNetManage, [&](sim::NetManageInfoModel& m) { locked = m.lockSource.byte426 == 1; });
        return locked;
    }

    // Declaration order matters: the clock is built before the simulator and destroyed after it,
    // and the three targets below take a reference to the simulator, so they must follow it.
    platform::ScopedClock m_scaled;
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    sim::ObjectTarget objects{simulator};
    sim::UnitTarget unit{simulator};
};

TEST_F(LockLiveTest, OnASlowUnitTheLockShowsOnceTheUnitTookIt) {
    sim::RandomFaults slow;
    // Only the direction to the host is delayed, so the unit can already hold the lock while its
    // answer is still 2.5 s away.
    slow.toHost.delay = 1;
    slow.toHost.delayMs = 2500;
    simulator.SetRandomFaults(slow);
    const int status = Run(Line(), [&](CTravik200Dlg& window) {
        auto* tools = dynamic_cast<CTabTools*>(window.Page(CTravik200Dlg::kTools));
        ASSERT_NE(tools, nullptr);
        int toolsSlot = -1;
        // Slots count from 1 but IDC_SELECTORS from 0: a page in slot 3 gives index 2. If no slot
        // holds the page, -1 remains and the assertion stops the callback.
        for (int slot = 1; slot <= CTravik200Dlg::kPageCount; ++slot) {
            if (window.PageInSlot(slot) == tools) {
                toolsSlot = slot - 1;
            }
        }
        ASSERT_GE(toolsSlot, 0);
        // The page builds its tabs once the window's first picture is up.
        ASSERT_TRUE(ui::test::PumpUntil([&] { return tools->OptionsTab() != nullptr; }, 60000));
        ASSERT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_SELECTORS[toolsSlot]));
        ASSERT_TRUE(ui::test::PumpUntil([&] { return tools->IsWindowVisible(); }, 60000));
        ASSERT_TRUE(sui::test::ClickOnScreen(*tools, CTabTools::IDC_CLICK_AREAS[1]));
        CTabOptions* options = tools->OptionsTab();
        ASSERT_NE(options, nullptr);
        ASSERT_TRUE(ui::test::PumpUntil([&] { return options->IsWindowVisible(); }, 60000));
        ASSERT_EQ(options->Control<CTvkBttn>(CTabOptions::IDC_LOCK).GetCaption(), "Lock");
        // Set before the click, because the click on Lock is what brings up the dialog this
        // handler fills in and confirms.
        ui::test::OnNextModal([](CDialog& dialog) {
            dialog.SetDlgItemText(CLockSourceInfoDlg::IDC_CONTACT, "Bob");
            ui::test::Click(dialog, CLockSourceInfoDlg::IDC_OK);
        });
        ASSERT_TRUE(sui::test::ClickOnScreen(*options, CTabOptions::IDC_LOCK));
        // EXPECT rather than ASSERT from here on, so a failed check still reaches Finish below.
        EXPECT_TRUE(ui::test::PumpUntil([&] { return UnitLocked(); }, 60000))
            << "the unit took the lock";
        // Once the unit has it, its answer or its record shows the lock on the page, without a
        // tab switch.
        EXPECT_TRUE(ui::test::PumpUntil(
            [&] {
                return options->Control<CTvkStatic>(CTabOptions::IDC_LOCK_TITLE).GetCaption() ==
                       "*** UNIT LOCKED ***";
            },
            30000));
        EXPECT_EQ(options->Control<CTvkBttn>(CTabOptions::IDC_LOCK).GetCaption(), "Unlock");
        EXPECT_EQ(options->GetDlgItemText(CTabOptions::IDC_LOCK_CONTACT), "Bob");
        // Default faults replace the delay before the window is closed.
        simulator.SetRandomFaults({});
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(status, 0);
}

} // namespace lock_live_test
