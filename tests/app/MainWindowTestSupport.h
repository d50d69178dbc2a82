#pragma once
// Runs the application's start-up in-process on a fake data layer, with the test's body inside
// the main window's modal run.

#include "platform/base/Clock.h"
#include "platform/base/RegistryStore.h"
#include "src/app/AppSettings.h"
#include "src/app/FirmwareUpdate.h"
#include "src/app/MainWindow.h"
#include "src/app/Travik200App.h"
#include "src/link/RkConnection.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/FakeDataLayer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace app_test {

class MainWindowFixture : public sui::test::TempHomeTest {
protected:
    MainWindowFixture() : m_clock(clock) {}
    void SetUp() override { ui::test::EnsureApp(); }
    void TearDown() override { ui::test::ClearModalAnswers(); }

    // Prepares the application with `line`, runs the main window on `fake` and calls `body`
    // once it shows (not at all when the start-up ends first). Answers the exit status.
    int Run(const std::string& line, const std::function<void(CTravik200Dlg&)>& body) {
        app = std::make_unique<CTravik200App>(line);
        if (!app->Prepare()) {
            return -1;
        }
        ran = false;
        if (beforeRun) {
            beforeRun(*app);
        }
        ui::test::OnNextModal([&](CDialog& dialog) {
            if (auto* update = dynamic_cast<CzvtFirmwareUpdate*>(&dialog)) {
                // The upgrade that the version check offers at start-up, before the window
                // shows: it ends as a finished download does.
                update->EndDialog(CzvtFirmwareUpdate::kSucceeded);
                return;
            }
            auto& window = dynamic_cast<CTravik200Dlg&>(dialog);
            ran = true;
            finished = false;
            body(window);
            if (!finished && window.IsModalRunning()) {
                window.EndDialog(IDABORT);
            }
        });
        if (realDataLayer) {
            app->RunMainWindow();
            ui::test::ClearModalAnswers();
            return app->ExitCode();
        }
        auto data = std::make_unique<FakeDataLayer>();
        data->records = records;
        data->unitNetworkInfo = unitNetworkInfo;
        data->roundTripDelay[0] = roundTripDelay[0];
        data->roundTripDelay[1] = roundTripDelay[1];
        data->openResult = openResult;
        data->moduleKind = moduleKind;
        data->firmware = firmware;
        data->fpga = fpga;
        data->versionsRead = versionsRead;
        data->clockAnswers = clockAnswers;
        data->rebootSink = &reboots;
        data->closeSink = &connectionCloses;
        data->moduleBlock[6] = modelByte;
        fake = data.get();
        app->RunMainWindow(std::move(data));
        fake = nullptr;
        ui::test::ClearModalAnswers();
        return app->ExitCode();
    }

    // Writes one program setting, read by the next Run's start-up.
    void SetSetting(const char* name, const char* value) {
        auto& registry = platform::CurrentRegistry();
        platform::RegKey key = platform::kRegNoKey;
        ASSERT_EQ(registry.CreateKey(platform::kRegCurrentUser, app::kSettingsKey,
                                     platform::RegKeyKind::Persistent, platform::kRegAllAccess,
                                     &key),
                  0u);
        registry.SetString(key, name, value);
        registry.CloseKey(key);
    }

    // Runs the clock by `ms` in steps the timers (and waits on the clock) see.
    void Tick(std::uint64_t ms) {
        for (std::uint64_t done = 0; done < ms; done += 50) {
            clock->Advance(50);
            ui::test::PumpEvents(5);
        }
    }

    // The next Run on the shipped data layer with a unit on loopback, which needs no echo check
    // (it may need privileges this host lacks).
    void LiveOnLoopback() {
        realDataLayer = true;
        beforeRun = [](CTravik200App& application) {
            application.Connection()->SetEchoCheck(
                [](const std::string&) { return RkConnection::kEchoOk; });
        };
    }

    // Ends the window as the test's body wants it to end.
    void Finish(CTravik200Dlg& window, int result) {
        finished = true;
        window.EndDialog(result);
    }

    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(1000);
    platform::ScopedClock m_clock;
    MessageBoxes boxes;
    std::unique_ptr<CTravik200App> app;
    FakeDataLayer* fake = nullptr;
    bool ran = false;
    bool finished = false;
    int reboots = 0;
    int connectionCloses = 0;
    // Byte 6 of the live unit's module identification block (the model kind).
    BYTE modelByte = 0;
    // Run on the shipped data layer instead of the fake.
    bool realDataLayer = false;
    // Runs after Prepare, before the main window is built.
    std::function<void(CTravik200App&)> beforeRun;
    // The fake's set-up for the next Run.
    std::map<DWORD, std::vector<BYTE>> records;
    // What the unit answers to the NETWORK_INFO getter (empty: the record above).
    std::vector<BYTE> unitNetworkInfo;
    // The round-trip-delay record of analyzer 0 and of analyzer 1.
    std::vector<BYTE> roundTripDelay[2];
    BYTE openResult = 1;
    std::optional<DWORD> moduleKind = 3;
    std::string firmware = "0.1.0.0";
    std::string fpga = "0.1.0.0";
    bool versionsRead = true;
    // The answers of the unit's clock sets in turn (none: each succeeds).
    std::vector<BYTE> clockAnswers;
};

} // namespace app_test
