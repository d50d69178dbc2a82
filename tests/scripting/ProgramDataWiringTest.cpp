// The program's own start-up wires every interface of the data layer whose behaviour the program
// needs: with nothing but program::RegisterProgramParts installed, a data layer's refusals reach
// the operator in the library's message box (from the GUI thread, and posted from a worker).
//
// The data layer's hooks to the services above it (uds::Services) are not among them: ownership,
// the loggers, the discovery restart and the pushed lists are kept by the data layer itself, so
// the program installs none and every hook keeps its default.

#include "platform/base/Clock.h"
#include "platform/base/InteractiveThread.h"
#include "platform/base/ReportPrintDevice.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WinDefs.h"
#include "sim/TransportFamilyModels.h"
#include "src/app/LinkErrorBoxes.h"
#include "src/app/MainWindow.h"
#include "src/app/PageClasses.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/ReportWriterHook.h"
#include "src/data/UdsTypes.h"
#include "src/link/COpcodeManager.h"
#include "src/opcodes/CRoundTripDelayOpcode.h"
#include "src/opcodes/CTestcaseOpcode.h"
#include "src/opcodes/firmware/FirmwareUi.h"
#include "src/opcodes/records/RoundTripDelayRecords.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/program/ProgramMain.h"
#include "src/setup/SetupSteps.h"
#include "src/system/ToolsTabs.h"
#include "tests/support/SimulatorLinkTest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <array>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace program_data_wiring_test {

class ProgramDataWiringTest : public test_support::SimulatorLinkTest {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        ui::SetMessageBoxAnswerer([this](const ui::MessageBoxRequest& request) {
            shown.push_back(request);
            return IDOK;
        });
        program::RegisterProgramParts();
    }
    void TearDown() override {
        ui::SetMessageBoxAnswerer(nullptr);
        uds::SetProcessMessages(nullptr);
        // The sink would post boxes from the next file's links into this file's answerer.
        COpcodeManager::Instance().SetMessageBoxSink(nullptr);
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
    }

    // A test case whose Test 1 has the type (0: none).
    static TEST_CASE_CONFIG TestCase(DWORD type) {
        std::array<BYTE, 98> bytes{};
        const DWORD size = 98;
        std::memcpy(bytes.data(), &size, 4);
        std::memcpy(bytes.data() + 4, &type, 4);
        TEST_CASE_CONFIG record{};
        std::memcpy(&record, bytes.data(), sizeof record);
        return record;
    }

    // A read on the window's thread whose replies (to it and to its asking again) the unit holds
    // back, over the simulator, with the connection's silent switch as given. The unit stays
    // heard meanwhile (it pushes a record each clock second), so the link is up when the read
    // times out. Answers the requests that timed out.
    DWORD UnansweredRead(BYTE silent) {
        linkSilent = silent;
        OpenLink(true);
        platform::MarkInteractiveThread();
        DWORD before[COpcodeManager::kCounterCount] = {};
        COpcodeManager::Instance().GetStatistics(before);
        target.HoldReplies(2);
        std::atomic<bool> readDone{false};
        std::thread heard([&] {
            while (!readDone.load()) {
                target.PushDs1(4, 1);
                platform::SleepMs(1000);
            }
        });
        SDS_STATUS status{};
        EXPECT_NE(uds.GetSDSStatus(status, 1), 1);
        connectedAtTimeOut = connection->IsConnected();
        readDone = true;
        heard.join();
        // The boxes are posted: they show from the event loop.
        ui::test::PumpEvents(20);
        DWORD after[COpcodeManager::kCounterCount] = {};
        COpcodeManager::Instance().GetStatistics(after);
        platform::ClearInteractiveThread();
        target.ReleaseHeld();
        CloseLink();
        return after[COpcodeManager::kTimedOut] - before[COpcodeManager::kTimedOut];
    }

    std::vector<ui::MessageBoxRequest> shown; // on the GUI thread only
    bool connectedAtTimeOut = false;
};

TEST_F(ProgramDataWiringTest, TheProgramInstallsEveryDataLayerInterfaceItsPartsNeed) {
    EXPECT_NE(uds::ProcessMessages(), nullptr) << "the data layer's message boxes";
    EXPECT_NE(GetReportWriterFactory(), nullptr) << "the data layer's report writer";
}

TEST_F(ProgramDataWiringTest, APowerRefusalOfTheUnitIsShownWithItsReason) {
    OpenLink(true);
    target.WithModel<sim::TestcaseModel>(CTestcaseOpcode::kOpcode,
                                         [](sim::TestcaseModel& model) { model.replyStatus = 15; });
    struct Case {
        bool clear;
        const char* text;
    };
    for (const Case& c :
         {Case{false, "Unable to allocate the power required to achieve the operation"},
          Case{true, "Unable to release the power required to achieve the operation"}}) {
        shown.clear();
        TEST_CASE_CONFIG record = TestCase(c.clear ? 0 : 1);
        EXPECT_EQ(c.clear ? uds.ClearTestCaseConfig(record) : uds.SetTestCaseConfig(record), 15);
        ASSERT_EQ(shown.size(), 1u) << c.text;
        EXPECT_EQ(shown[0].text, c.text);
        EXPECT_TRUE(shown[0].library);
        EXPECT_EQ(shown[0].style, MB_OK | MB_ICONSTOP);
    }
    CloseLink();
}

TEST_F(ProgramDataWiringTest, AFirmwareRefusalOnTheUpdateThreadIsShownWithoutHoldingIt) {
    // Offline, the unit lists no model: the older family's files, which this folder lacks.
    const std::string folder = m_home.Path() + "/empty/";
    std::filesystem::create_directories(folder);
    CUpdateDataStruct data;
    WORD result = 99;
    std::thread update([&] { result = data.UpdateTargetFirmware(folder, 2, nullptr, nullptr); });
    // The box is posted: the update ends before the GUI thread has shown it.
    update.join();
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(shown.empty());
    ASSERT_TRUE(ui::test::PumpUntil([&] { return !shown.empty(); }, 30000));
    EXPECT_EQ(shown[0].text.rfind("Cannot open Application File:\n" + folder, 0), 0u)
        << shown[0].text;
    EXPECT_EQ(shown[0].style, MB_OK | MB_ICONSTOP);
}

TEST_F(ProgramDataWiringTest, AQuestionFromAWorkerNeverWaitsOnTheGuiThread) {
    // The GUI thread may be the one waiting for the worker (a dialog ending its thread): the
    // worker's question must end without the GUI thread's help, unasked and answered No.
    ui::SetMessageBoxAnswerer([this](const ui::MessageBoxRequest& request) {
        shown.push_back(request);
        return IDYES;
    });
    ASSERT_NE(uds::ProcessMessages(), nullptr);
    std::atomic<int> answer{-1};
    std::thread worker([&] {
        answer = uds::ProcessMessages()->Show("Reboot the unit now?", uds::MessageStyle::YesNo);
    });
    // Pumped only so that a question posted to the GUI thread would be seen rather than hang.
    const bool ended = ui::test::PumpUntil([&] { return answer.load() != -1; }, 30000);
    worker.join();
    ASSERT_TRUE(ended);
    EXPECT_EQ(answer.load(), uds::kAnswerNo);
    EXPECT_TRUE(shown.empty());
    // On the GUI thread the question is asked and its answer kept.
    EXPECT_EQ(uds::ProcessMessages()->Show("Reboot the unit now?", uds::MessageStyle::YesNo),
              uds::kAnswerYes);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].style, MB_YESNO | MB_ICONQUESTION);
}

// The link's error boxes are the program's: a request not sent or not answered while the link
// is up shows its box (none with -SILENT, which the manager keeps).
TEST_F(ProgramDataWiringTest, TheProgramInstallsTheLinksErrorBoxes) {
    EXPECT_TRUE(COpcodeManager::Instance().HasMessageBoxSink());
}

// A dead link fails every request: the failures posted from a requests' thread while the box of
// their text is open are counted into it, not stacked; the thread never waits on the box.
TEST_F(ProgramDataWiringTest, ALinkErrorBoxShowsOnceAndCountsTheFailuresWhileOpen) {
    const std::string text = "Message not acknowledged by client 127.0.0.1";
    std::atomic<bool> done{false};
    int countedWhileOpen = 0;
    ui::SetMessageBoxAnswerer([&](const ui::MessageBoxRequest& request) {
        shown.push_back(request);
        // The operator leaves the box open while the other requests fail.
        ui::test::PumpUntil([&] { return done.load(); }, 60000);
        ui::test::PumpEvents(5);
        countedWhileOpen = app::LinkErrorBoxCount(request.text);
        return IDOK;
    });
    std::thread requests([&] {
        for (int i = 0; i < 3; ++i) {
            ui::PostToGui([text] { app::ShowLinkErrorBox(text, "Error"); });
        }
        done = true;
    });
    const bool ended = ui::test::PumpUntil([&] { return !shown.empty(); }, 60000);
    requests.join();
    ASSERT_TRUE(ended);
    ui::test::PumpEvents(5);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, text);
    EXPECT_EQ(shown[0].caption, "Error");
    EXPECT_EQ(shown[0].style, MB_OK | MB_ICONSTOP);
    EXPECT_EQ(countedWhileOpen, 3);
    EXPECT_EQ(app::LinkErrorBoxCount(text), 0) << "closed";
}

// The failures counted into an open box leave its text as it was shown. The box here is a real
// one, left open by the operator.
TEST_F(ProgramDataWiringTest, ALinkErrorBoxKeepsItsTextWhileFailuresAreCountedIntoIt) {
    ui::SetMessageBoxAnswerer(nullptr);
    const std::string text = "Message not acknowledged by client 127.0.0.1";
    bool ended = false;
    bool failed = false;
    std::string seen;
    QTimer open;
    open.setInterval(10);
    QObject::connect(&open, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box == nullptr || !box->isVisible() ||
                !box->text().startsWith(QString::fromStdString(text))) {
                continue;
            }
            if (!failed) {
                failed = true;
                app::ShowLinkErrorBox(text, "Error");
                app::ShowLinkErrorBox(text, "Error");
            } else {
                seen = box->text().toStdString();
                box->done(QMessageBox::Ok);
            }
        }
    });
    open.start();
    ui::PostToGui([&] {
        app::ShowLinkErrorBox(text, "Error");
        ended = true;
    });
    ASSERT_TRUE(ui::test::PumpUntil([&] { return ended; }, 60000));
    open.stop();
    EXPECT_TRUE(failed);
    EXPECT_EQ(seen, text);
    EXPECT_EQ(app::LinkErrorBoxCount(text), 0);
}

// A link error box still open when the link is found lost is closed: the reconnecting box says
// it, and would cover it. The box here is a real one, left open by the operator.
TEST_F(ProgramDataWiringTest, ALinkErrorBoxOpenWhenTheLinkIsFoundLostIsClosed) {
    ui::SetMessageBoxAnswerer(nullptr);
    const std::string text = "Message not acknowledged by client 127.0.0.1";
    bool ended = false;
    bool seenOpen = false;
    bool closedByHand = false;
    int ticks = 0;
    QTimer lost;
    lost.setInterval(10);
    QObject::connect(&lost, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box == nullptr || !box->isVisible() ||
                !box->text().startsWith(QString::fromStdString(text))) {
                continue;
            }
            if (!seenOpen) {
                seenOpen = true;
                EXPECT_EQ(app::LinkErrorBoxCount(text), 1);
                app::CloseLinkErrorBoxes();
            } else if (++ticks > 500) {
                // Never left open for good: the test ends either way.
                closedByHand = true;
                box->done(QMessageBox::Ok);
            }
        }
    });
    lost.start();
    ui::PostToGui([&] {
        app::ShowLinkErrorBox(text, "Error");
        ended = true;
    });
    ASSERT_TRUE(ui::test::PumpUntil([&] { return ended; }, 60000));
    lost.stop();
    EXPECT_TRUE(seenOpen);
    EXPECT_FALSE(closedByHand) << "the box stayed open once the link was found lost";
    EXPECT_EQ(app::LinkErrorBoxCount(text), 0);
}

// Over the simulator with the unit's replies lost while the unit is still heard (the link stays
// up), the program's own sink shows the box of the unanswered request once; with -SILENT none.
TEST_F(ProgramDataWiringTest, AnUnansweredRequestOverTheLinkShowsExactlyOneBox) {
    EXPECT_EQ(UnansweredRead(0), 1u);
    EXPECT_TRUE(connectedAtTimeOut);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Message not acknowledged by client 127.0.0.1");
    EXPECT_EQ(shown[0].caption, "Error");
    EXPECT_EQ(shown[0].style, MB_OK | MB_ICONSTOP);
}

TEST_F(ProgramDataWiringTest, AnUnansweredRequestOverASilentLinkShowsNoBox) {
    // The link is up: only the silent switch keeps the box back.
    EXPECT_EQ(UnansweredRead(1), 1u);
    EXPECT_TRUE(connectedAtTimeOut);
    EXPECT_TRUE(shown.empty());
}

} // namespace program_data_wiring_test
