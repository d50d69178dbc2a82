// The program's own start against the simulator in the shell form (module type 1): what was saved
// with the user configuration chosen for power-up comes back at start-up, the telecom page's
// layout and the settings tab's time and timeslot options, from the data folder's user file
// whose time stamp is the one the unit keeps.

#include "platform/base/Clock.h"
#include "platform/base/Paths.h"
#include "platform/base/ReportPrintDevice.h"
#include "sim/ObjectTarget.h"
#include "sim/OpcodeTarget.h"
#include "sim/StandardObjects.h"
#include "sim/SystemModels.h"
#include "sim/TargetSimulator.h"
#include "sim/UnitTarget.h"
#include "src/app/PageClasses.h"
#include "src/app/TelecomMainDlg.h"
#include "src/app/TelecomUserLayout.h"
#include "src/controls/CustomComboBox.h"
#include "src/core/TimeStampValue.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/ReportWriterHook.h"
#include "src/data/UdsTypes.h"
#include "src/opcodes/CTargetSettingsOpcode.h"
#include "src/opcodes/firmware/FirmwareUi.h"
#include "src/program/ProgramMain.h"
#include "src/setup/SetupSteps.h"
#include "src/system/TabTools.h"
#include "src/system/TabUserSettings.h"
#include "src/system/ToolsTabs.h"
#include "tests/app/MainWindowTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace power_up_restore_live_test {

using U = CTabUserSettings;
constexpr std::int64_t kStamp = 1800000123;

class PowerUpRestoreLiveTest : public app_test::MainWindowFixture {
protected:
    PowerUpRestoreLiveTest() : m_scaled(std::make_shared<platform::ScaledClock>(5.0)) {}
    void SetUp() override {
        MainWindowFixture::SetUp();
        CUDSDispatcher::GetInstance();
        sim::AddStandardObjects(objects);
        ASSERT_EQ(simulator.Start(0), 0);
        program::RegisterProgramParts();
        LiveOnLoopback();
    }
    void TearDown() override {
        app.reset();
        for (int id : CTravik200Dlg::kPageIds) {
            app::RegisterPageClass(id, nullptr);
        }
        for (const auto& row : system_pages::kToolsTabs) {
            system_pages::RegisterToolsTab(row.dialogId, nullptr);
        }
        setup::UnregisterSetupSteps();
        SetReportWriterFactory(nullptr);
        SetReportPrintDeviceFactory(nullptr);
        SetFirmwareUi({});
        uds::SetProcessMessages(nullptr);
        MainWindowFixture::TearDown();
    }
    // The unit keeps the user configuration with `stamp` and loads it at power-up (or not).
    void UnitKeeps(DWORD powerUp, std::int64_t stamp) {
        target.WithModel<sim::TargetSettingsModel>(CTargetSettingsOpcode::kOpcode,
                                                   [&](sim::TargetSettingsModel& m) {
                                                       m.profile.profileSelection2 = powerUp;
                                                       m.timeStamps[0] = stamp;
                                                   });
    }
    // The user file the last save wrote, in the data folder the program uses.
    void SavedFile(std::int64_t stamp) {
        const std::string path =
            telecom::UserSettingsPath(platform::FolderPathNoCreate(platform::Folder::Data), 0);
        ASSERT_FALSE(path.empty());
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        telecom::UserFileContent content;
        content.timeStamp = stamp;
        content.titles = {"Line A", "", "", "", "", "Spare"};
        content.pairs = {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};
        content.timeOptions = {1, 1, 0}; // Absolute, USA, UTC
        content.timeslotOption = 1;      // Group
        ASSERT_TRUE(telecom::WriteUserFile(path, content));
    }
    std::string Line() const {
        return "TLV-200 /TELVANO:5 /URL:127.0.1.0 -UDPPORT " + std::to_string(simulator.Port());
    }
    struct Seen {
        std::string firstTitle;
        std::string sixthTitle;
        int timeFormat = -1;
        int timeslot = -1;
        BYTE numbering = 255;
        int clockForm = -1;
    };
    Seen RunAndLook() {
        Seen seen;
        beforeRun = [this](CTravik200App& application) {
            application.Connection()->SetEchoCheck(
                [](const std::string&) { return RkConnection::kEchoOk; });
            SavedFile(fileStamp);
        };
        Run(Line(), [&](CTravik200Dlg& window) {
            Tick(200);
            CTelecomMainDlg* telecom = window.TelecomPage();
            EXPECT_NE(telecom, nullptr);
            if (telecom != nullptr) {
                telecom::PageTitles titles;
                telecom::PagePairs pairs{};
                telecom->GetStoredLayout(titles, pairs);
                seen.firstTitle = titles[0];
                seen.sixthTitle = titles[5];
            }
            auto* tools = dynamic_cast<CTabTools*>(window.Page(CTravik200Dlg::kTools));
            EXPECT_NE(tools, nullptr);
            if (tools != nullptr) {
                tools->BuildWaitingTabs();
                if (auto* tab = dynamic_cast<U*>(tools->TabById(U::IDD))) {
                    seen.timeFormat = tab->Control<CCustomComboBox>(U::IDC_TIME_FORMAT).GetCurSel();
                    seen.timeslot = tab->Control<CCustomComboBox>(U::IDC_TIMESLOT).GetCurSel();
                } else {
                    ADD_FAILURE() << "no settings tab";
                }
            }
            seen.numbering = ChannelNumberingOf(window.DataLayer());
            seen.clockForm = window.DataLayer()->GetTargetClock()->GetDefaultForm();
            Finish(window, IDOK);
        });
        EXPECT_TRUE(ran);
        return seen;
    }

    platform::ScopedClock m_scaled;
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    sim::ObjectTarget objects{simulator};
    sim::UnitTarget unit{simulator};
    std::int64_t fileStamp = kStamp;
};

TEST_F(PowerUpRestoreLiveTest, TheUserConfigurationChosenForPowerUpBringsBackLayoutAndOptions) {
    UnitKeeps(0, kStamp);
    const Seen seen = RunAndLook();
    EXPECT_EQ(seen.firstTitle, "Line A");
    EXPECT_EQ(seen.sixthTitle, "Spare");
    EXPECT_EQ(seen.timeFormat, 1) << "USA";
    EXPECT_EQ(seen.clockForm, 2);
    EXPECT_EQ(seen.timeslot, 1) << "Group";
    EXPECT_EQ(seen.numbering, 1);
}

// A file saved with another configuration than the unit's keeps the layout the test case made,
// while the time options, which the file alone holds, still come back.
TEST_F(PowerUpRestoreLiveTest, AFileOfAnotherSaveKeepsTheTestCasesLayout) {
    UnitKeeps(0, kStamp);
    fileStamp = kStamp + 1;
    const Seen seen = RunAndLook();
    EXPECT_NE(seen.firstTitle, "Line A");
    EXPECT_NE(seen.sixthTitle, "Spare");
    EXPECT_EQ(seen.timeFormat, 1);
    EXPECT_EQ(seen.timeslot, 1);
}

// With the factory configuration chosen for power-up nothing of the file is taken.
TEST_F(PowerUpRestoreLiveTest, TheFactoryChoiceTakesNothingFromTheFile) {
    UnitKeeps(static_cast<DWORD>(-2), kStamp);
    const Seen seen = RunAndLook();
    EXPECT_NE(seen.firstTitle, "Line A");
    EXPECT_EQ(seen.timeFormat, 0) << "ISO";
    EXPECT_EQ(seen.timeslot, 0) << "Sequential";
}

} // namespace power_up_restore_live_test
