// The shut-down dialog of a local unit's quit, against a recording host, and the firmware update
// dialog with its worker, its progress reports and its close.

#include "platform/base/Clock.h"
#include "platform/base/Errors.h"
#include "platform/base/HostControl.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TvkControls.h"
#include "src/app/FirmwareUpdate.h"
#include "src/app/ShutsDownWindows.h"
#include "src/text/TextTable.h"
#include "tests/app/MainWindowTestSupport.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/support/ScreenClick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <future>
#include <string>
#include <vector>

namespace system_dialogs_test {

// Names an address and port, unlike the empty command line that starts the demo, because the
// shut-down tests check whether the connection gets closed.
constexpr const char* kLocalLive = "-IP 127.0.0.1 -UDPPORT 9";

// The host as a test wants it: powering off and restarting allowed, each request logged.
class FakePower : public platform::HostPower {
public:
    // Keeps a reference, so the vector must outlive this object. The fixture's log does, and
    // whichever instance the factory makes writes to that same log.
    explicit FakePower(std::vector<std::string>& log) : m_log(log) {}
    bool Available() override { return true; }
    DWORD PowerOff() override {
        m_log.push_back("power off");
        return platform::kErrorSuccess;
    }
    DWORD Restart() override {
        m_log.push_back("restart");
        return platform::kErrorAccessDenied; // refused: the program ends all the same
    }

private:
    std::vector<std::string>& m_log;
};

// Gives the shut-down tests one log, written both by the fake host and by the test bodies. The
// order of its entries is therefore the order of events across the two.
class ShutDownTest : public app_test::MainWindowFixture {
protected:
    void TearDown() override {
        // The language is a global that outlives the fixture. The cancel test sets it to 1, and
        // without this reset later tests in the same process would start with that language.
        g_nLanguage = 0;
        MainWindowFixture::TearDown();
    }
    std::vector<std::string> log;
};

// Plays the quit twice, once for each state of the toggle, and compares the log entry by entry.
// The released case must read "ok", "restart", "closed": the refused restart does not keep the
// window open.
TEST_F(ShutDownTest, OkEndsTheProgramFirstThenAsksTheHost) {
    // Replaces the host's power control until the end of the test. The factory hands ownership
    // over through out, and the fake reports itself available, so the quit offers the shut-down
    // dialog.
    platform::ScopedDeviceFactory<platform::HostPower> power(
        [this](std::unique_ptr<platform::HostPower>& out) {
            out = std::make_unique<FakePower>(log);
            return platform::kErrorSuccess;
        });
    // The toggle comes up pressed. Leaving it down asks for power off; one click releases it and
    // asks for a restart.
    struct Case {
        const char* what;
        bool release;
        const char* request;
    };
    const Case cases[] = {{"toggle left down", false, "power off"},
                          {"toggle released", true, "restart"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases share the fixture's log and close counter, so the second would otherwise
        // start with the entries of the first.
        log.clear();
        connectionCloses = 0;
        Run(kLocalLive, [&](CTravik200Dlg& window) {
            // Has to be armed before Quit, which opens the dialog and returns only after it has
            // closed.
            ui::test::OnNextModal([&](CDialog& dialog) {
                auto& shutDown = dynamic_cast<CzvtShutsDownWindows&>(dialog);
                EXPECT_EQ(
                    shutDown.Control<CTvkBttn>(CzvtShutsDownWindows::IDC_SHUT_DOWN).GetValue(), 1);
                test_support::ExpectTidyLayout(shutDown, "shut-down");
                // The picture is taken only with the toggle down, so the second case does not
                // write another one under the same name.
                if (!c.release) {
                    ui::test::SaveShot(shutDown.Widget(), "shut-down");
                }
                if (c.release) {
                    EXPECT_TRUE(
                        test_support::ClickOnScreen(shutDown, CzvtShutsDownWindows::IDC_SHUT_DOWN));
                }
                // Logged before the click, because the host may be asked while the click is still
                // being handled; the other order would put the request first.
                log.push_back("ok");
                EXPECT_TRUE(test_support::ClickOnScreen(shutDown, CzvtShutsDownWindows::IDC_OK));
            });
            window.Quit(1);
            finished = true;
            // Written once Quit has returned, so this entry tells whether the connection had been
            // closed by then.
            log.push_back(connectionCloses > 0 ? "closed" : "open");
        });
        EXPECT_TRUE(ran);
        EXPECT_EQ(log, (std::vector<std::string>{"ok", c.request, "closed"}));
        EXPECT_GE(connectionCloses, 1);
    }
}

TEST_F(ShutDownTest, CancelLeavesTheConnectionOpenAndCaptionsFollowTheLanguage) {
    platform::ScopedDeviceFactory<platform::HostPower> power(
        [this](std::unique_ptr<platform::HostPower>& out) {
            out = std::make_unique<FakePower>(log);
            return platform::kErrorSuccess;
        });
    Run(kLocalLive, [&](CTravik200Dlg& window) {
        // Set while the window is already up and before Quit: the shut-down dialog must take its
        // captions from the language in force when it opens.
        g_nLanguage = 1;
        std::string caption;
        ui::test::OnNextModal([&](CDialog& dialog) {
            caption = dialog.Control<CTvkStatic>(CzvtShutsDownWindows::IDC_TITLE).GetCaption();
            EXPECT_TRUE(test_support::ClickOnScreen(dialog, CzvtShutsDownWindows::IDC_CANCEL));
        });
        window.Quit(1);
        EXPECT_EQ(caption, "Arrêter le Test Set");
        // The window must not keep a pointer to the dialog that has just closed.
        EXPECT_EQ(window.ShutDownDialog(), nullptr);
        EXPECT_TRUE(window.IsModalRunning());
        EXPECT_FALSE(window.IsEnding());
        EXPECT_EQ(connectionCloses, 0);
        // The fake host logs both of its requests, so an empty log means neither was made.
        EXPECT_TRUE(log.empty());
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

// Sets no power factory, unlike the two tests above, and expects the ordinary question, template
// 426, in place of the shut-down dialog. The id is logged by the handler, so a quit that asks
// nothing fails on an empty log.
TEST_F(ShutDownTest, WithoutPowerControlTheQuitQuestionStays) {
    boxes.answers.push_back(IDNO);
    Run(kLocalLive, [&](CTravik200Dlg& window) {
        ui::test::OnNextModal([&](CDialog& dialog) {
            // The pointer form of the cast gives null for another type, where the reference form
            // would throw.
            EXPECT_EQ(dynamic_cast<CzvtShutsDownWindows*>(&dialog), nullptr);
            log.push_back(std::to_string(dialog.TemplateId()));
            dialog.EndDialog(IDNO);
        });
        window.Quit(1);
        EXPECT_EQ(log, (std::vector<std::string>{"426"}));
        EXPECT_FALSE(window.IsEnding());
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

// --- Firmware update ------------------------------------------------------------------------

class FirmwareTest : public ::testing::Test {
protected:
    FirmwareTest() : m_clock(std::make_shared<platform::ScaledClock>(1000.0)) {}
    // This fixture does not build on the main window's, so it has to provide the application
    // object itself.
    void SetUp() override { ui::test::EnsureApp(); }
    // Drops a handler that no dialog used, so that it cannot answer one in a later test.
    void TearDown() override { ui::test::ClearModalAnswers(); }
    // Runs the dialog on a download that waits for `release`; `body` acts while it waits.
    int RunDialog(CzvtFirmwareUpdate& dialog, std::shared_future<WORD> release,
                  const std::function<void()>& body) {
        // Takes the place of the download. It reports that it has begun, then blocks until the
        // test sets the promise, whose value becomes the download's result: 1 leads to dialog
        // result 1, and 0 to 3. A shared_future fits because its get is const and can be called
        // from this non-mutable lambda.
        data.firmwareHook = [this, release](uds::FirmwareProgress, void*) {
            started = true;
            return release.get();
        };
        // With a range of 0 to 100 a reported percentage and the bar's position are the same
        // number.
        dialog.m_nMinRange = 0;
        dialog.m_nMaxRange = 100;
        dialog.SetFirmwareFile("/images");
        dialog.SetDownloadType(2);
        dialog.SetUpdateDataStruct(&data);
        ui::test::OnNextModal([&](CDialog&) { body(); });
        return static_cast<int>(dialog.DoModal());
    }
    platform::ScopedClock m_clock;
    // The dialog is given a pointer to this object, so it lives in the fixture and outlasts the
    // dialogs, which are locals of the tests.
    app_test::FakeDataLayer data;
    // Set by the download's hook and polled by the test while it pumps events, hence atomic. It is
    // never reset, because each test gets a fresh fixture.
    std::atomic<bool> started{false};
};

// Holds the download open while it sends reports and tries to close the dialog, then lets it
// succeed and checks the final state.
TEST_F(FirmwareTest, ReportsMoveTheBarAndASuccessEndsWithItsTexts) {
    CzvtFirmwareUpdate dialog(nullptr);
    std::promise<WORD> release;
    const int result = RunDialog(dialog, release.get_future().share(), [&] {
        // Waiting by pumping keeps the dialog's events flowing; a plain blocking wait here would
        // stop them.
        ASSERT_TRUE(ui::test::PumpUntil([&] { return started.load(); }));
        EXPECT_FALSE(dialog.GetDlgItem(CzvtFirmwareUpdate::IDC_CLOSE)->IsWindowVisible());
        struct Report {
            BYTE percent;
            int position;
        };
        // 101 lies above the range and puts the bar at 0, not at 100. The 50 after it shows that
        // the bar still follows later reports.
        for (const Report r :
             {Report{0, 0}, Report{50, 50}, Report{100, 100}, Report{101, 0}, Report{50, 50}}) {
            CzvtFirmwareUpdate::OnDownloadProgress(&dialog, r.percent, "Writing", "Block 3");
            // The position is awaited, not read at once, so a report may reach the bar through the
            // event queue.
            EXPECT_TRUE(ui::test::PumpUntil([&] { return dialog.Position() == r.position; }))
                << static_cast<int>(r.percent);
            if (r.percent == 50) {
                ui::test::SaveShot(dialog.Widget(), "firmware-update-50");
            }
        }
        // The first text of a report becomes the window title, the second the status line.
        EXPECT_EQ(dialog.GetWindowText(), "Writing");
        EXPECT_EQ(dialog.GetDlgItemText(CzvtFirmwareUpdate::IDC_DETAIL), "Block 3");
        // The status line is a plain edit, the labels stand left of the bar and the status.
        EXPECT_FALSE(dialog.Control<CEdit>(CzvtFirmwareUpdate::IDC_DETAIL).IsReadOnly());
        // Each row holds a control's id, left, top and width, in the dialog units of the template;
        // the height is 8 for both.
        for (const auto& [id, left, top, width] :
             {std::array<int, 4>{CzvtFirmwareUpdate::IDC_PROGRESS_LABEL, 18, 26, 28},
              std::array<int, 4>{CzvtFirmwareUpdate::IDC_STATUS_LABEL, 17, 53, 32}}) {
            const auto& controls = dialog.Template().controls;
            const auto found = std::find_if(controls.begin(), controls.end(),
                                            [id](const auto& c) { return c.id == id; });
            ASSERT_NE(found, controls.end());
            EXPECT_EQ(found->rect.x, left) << id;
            EXPECT_EQ(found->rect.y, top) << id;
            EXPECT_EQ(found->rect.cx, width) << id;
            EXPECT_EQ(found->rect.cy, 8) << id;
        }
        // Enter, Escape and the close box end nothing during the download.
        ui::test::PressKey(dialog, VK_RETURN, CzvtFirmwareUpdate::IDC_DETAIL);
        ui::test::PressKey(dialog, VK_ESCAPE);
        dialog.SendMessage(WM_CLOSE);
        EXPECT_FALSE(dialog.IsEnding());
        // Unblocks the hook with 1, the value of a successful download. Nothing before this line
        // may depend on the download having ended.
        release.set_value(1);
        ASSERT_TRUE(ui::test::PumpUntil([&] {
            return dialog.GetDlgItem(CzvtFirmwareUpdate::IDC_CLOSE)->IsWindowVisible() != 0;
        }));
        // The last report left the bar at 50, so reaching 100 is the work of the successful end
        // itself. The outcome of this wait is not checked here, because the next line fails with
        // the actual position.
        ui::test::PumpUntil([&] { return dialog.Position() == 100; });
        EXPECT_EQ(dialog.Position(), 100);
        EXPECT_EQ(dialog.GetWindowText(), "Firmware Upgrade Complete");
        EXPECT_EQ(dialog.GetDlgItemText(CzvtFirmwareUpdate::IDC_DETAIL),
                  "Operation Successful! Press Close button.");
        test_support::ExpectTidyLayout(dialog, "firmware update");
        ui::test::SaveShot(dialog.Widget(), "firmware-update-finished");
        EXPECT_TRUE(test_support::ClickOnScreen(dialog, CzvtFirmwareUpdate::IDC_CLOSE));
    });
    EXPECT_EQ(result, 1);
    // The folder and kind given to the dialog before it opened must arrive unchanged at the data
    // layer.
    EXPECT_EQ(data.firmwareFolder, "/images");
    EXPECT_EQ(data.firmwareKind, 2);
    // A report after the close reaches nothing (under the sanitizers: touches nothing).
    CzvtFirmwareUpdate::OnDownloadProgress(&dialog, 30, "Late", "late");
    ui::test::PumpEvents();
    // The dialog object still exists here, but its window is gone; the late report must change
    // neither that nor the result.
    EXPECT_EQ(dialog.ResultCode(), 1);
    EXPECT_FALSE(dialog.IsWindow());
}

// A download that returns 0 makes the dialog answer 3, and the title from the last report stays,
// where a success replaces it with its own.
TEST_F(FirmwareTest, AFailedDownloadAnswersThree) {
    CzvtFirmwareUpdate dialog(nullptr);
    std::promise<WORD> release;
    const int result = RunDialog(dialog, release.get_future().share(), [&] {
        ASSERT_TRUE(ui::test::PumpUntil([&] { return started.load(); }));
        // Sent before the release, so that the error title is already on its way when the download
        // ends.
        CzvtFirmwareUpdate::OnDownloadProgress(&dialog, 40, "Error", "Flash refused");
        release.set_value(0);
        ASSERT_TRUE(ui::test::PumpUntil([&] { return dialog.WorkerFinished(); }));
        // The worker's end and the showing of the Close button are awaited separately, since the
        // button may appear only after further events. The click below fails if it never does.
        ui::test::PumpUntil([&] {
            return dialog.GetDlgItem(CzvtFirmwareUpdate::IDC_CLOSE)->IsWindowVisible() != 0;
        });
        EXPECT_EQ(dialog.GetWindowText(), "Error");
        EXPECT_TRUE(test_support::ClickOnScreen(dialog, CzvtFirmwareUpdate::IDC_CLOSE));
    });
    EXPECT_EQ(result, 3);
}

} // namespace system_dialogs_test
