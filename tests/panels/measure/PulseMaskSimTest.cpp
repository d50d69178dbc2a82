// The pulse-mask page against the target simulator over UDP on loopback: the capture switch and
// the transmitted pattern arrive in the target's digitizer configuration.

#include "src/panels/measure/PulseMask.h"

#include "platform/base/Clock.h"
#include "platform/ui/TestSeam.h"
#include "sim/FamilyModels.h"
#include "sim/HousekeepingModels.h"
#include "sim/OpcodeTarget.h"
#include "sim/TargetSimulator.h"
#include "sim/UnitTarget.h"
#include "src/app/HalfPageFactory.h"
#include "src/app/TelecomPageOne.h"
#include "src/app/Travik200App.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsConnectionLink.h"
#include "src/link/RkConnection.h"
#include "src/panels/measure/MeasurementPanels.h"
#include "src/panels/measure/PulseMaskResource.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeTelecomPage.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/SimulatorLinkTest.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace pulse_mask_sim_test {

// The cases run the pulse mask panel against a simulated target over a live link, in both
// directions. User actions on the panel travel through the link and are read back from the
// digitizer model in the simulator; a capture written into that model travels the other way, by
// polling, and ends in the panel's counters. Delivery is asynchronous, so the cases wait for a
// state with Eventually instead of checking at once. The link and the test case must exist before
// the page is built, and the page goes before the link closes.
constexpr DWORD kDigitizerOpcode = 19;
constexpr ui::DialogTemplate kTelecomTemplate{9262, 520, 360, {}, ui::DlgKind::Popup, 0, ""};

class TelecomPage : public test_support::FakeTelecomPage {
public:
    TelecomPage() : FakeTelecomPage(kTelecomTemplate) {}
};

class PulseMaskSimTest : public test_support::SimulatorLinkTest {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        RegisterMeasurementPanels();
        ASSERT_NO_FATAL_FAILURE(OpenLink(true));
        // Test 1: an E1 signal measurement.
        ASSERT_TRUE(StartTest(53));
        sub = std::make_unique<CTelecomPageOneDlg>(&telecomPage, telecomPage, 1, &uds);
        sub->ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        // The page was built on the address of uds, so it is destroyed while the link is still
        // open.
        sub.reset();
        uds.UnsubscribeClient(app.m_dwClientId, 223);
        CloseLink();
    }
    CPulseMask& Page() {
        sub->CreateHalfPage(CPulseMask::kPanelId, 1);
        // The cast to a reference throws if the upper half holds some other panel, which fails the
        // case at once.
        auto& page = dynamic_cast<CPulseMask&>(*sub->UpperPanel());
        page.ShowWindow(SW_SHOW);
        return page;
    }
    // The target's digitizer configuration: capture active and pattern.
    std::pair<int, int> TargetDigitizer() {
        // If the callback does not run, the pair stays at -1, which equals no expected value, so
        // Eventually keeps waiting.
        std::pair<int, int> kept{-1, -1};
        target.WithModel<sim::DigitizerModel>(kDigitizerOpcode, [&](sim::DigitizerModel& model) {
            kept = {model.config.bytes4[0], model.config.byte16};
        });
        return kept;
    }

    TelecomPage telecomPage;
    std::unique_ptr<CTelecomPageOneDlg> sub;
};

TEST_F(PulseMaskSimTest, ActivateAndPatternReachTheTargetsDigitizer) {
    CPulseMask& page = Page();
    ASSERT_TRUE(ui::test::Click(page, pulse_mask_ids::IDC_ACTIVATE));
    EXPECT_TRUE(sui::test::Eventually([&] { return TargetDigitizer().first == 1; }));

    ASSERT_TRUE(ui::test::SelectByUser(page, pulse_mask_ids::IDC_PATTERN, 1));
    // Comparing the whole pair also proves that choosing a pattern leaves the capture switched on.
    EXPECT_TRUE(sui::test::Eventually([&] { return TargetDigitizer() == std::make_pair(1, 1); }));

    // The same button toggles: the second click ends the capture, and the pattern must stay at 1.
    ASSERT_TRUE(ui::test::Click(page, pulse_mask_ids::IDC_ACTIVATE));
    EXPECT_TRUE(sui::test::Eventually([&] { return TargetDigitizer() == std::make_pair(0, 1); }));
}

// The capture the unit's digitizer holds is polled through its channel, judged and counted.
TEST_F(PulseMaskSimTest, TheUnitsCaptureIsShownJudgedAndCounted) {
    target.WithModel<sim::DigitizerModel>(kDigitizerOpcode, [](sim::DigitizerModel& model) {
        // 64 samples 0.02 UI apart for a 2.048 Mbit/s signal: a flat top of 24 samples.
        DIGITIZER_WAVEFORM& w = model.waveform;
        w.value5 = 64;
        const double timeStep = 0.02 / 4096000;
        const double gain = 0.001;
        const double zero = 0.0;
        // memcpy stores the eight bytes of each double as they are, without a numeric conversion
        // to the element type.
        std::memcpy(&w.scaling[0], &timeStep, 8);
        std::memcpy(&w.scaling[1], &gain, 8);
        std::memcpy(&w.scaling[2], &zero, 8);
        std::memcpy(&w.scaling[3], &zero, 8);
        // All 256 entries are written although only 64 count as samples. Indexes 20 to 43 hold
        // 1000, which the gain of 0.001 scales to 1.0.
        for (std::size_t i = 0; i < 256; ++i) {
            w.samples[i] = i >= 20 && i < 44 ? 1000 : 0;
        }
    });
    uds.SetTargetPolled(61);
    uds.AttachObjectManager(nullptr, 1000);
    ASSERT_TRUE(uds.StartPolling());
    CPulseMask& page = Page();
    ASSERT_TRUE(ui::test::Click(page, pulse_mask_ids::IDC_ACTIVATE));
    // The capture polled from the unit, handed to the page as the main window's mailbox does.
    ASSERT_TRUE(sui::test::Eventually([&] { return uds.Channel(61).valid == 1; }));
    page.OnTargetEvent(61, nullptr);
    // The single event handed over above is expected to count one capture, and its verdict raises
    // no failure.
    EXPECT_EQ(page.GetDlgItemText(pulse_mask_ids::IDC_TOTAL), "1");
    EXPECT_EQ(page.GetDlgItemText(pulse_mask_ids::IDC_RESULT), "PASS");
    EXPECT_EQ(page.GetDlgItemText(pulse_mask_ids::IDC_FAILED), "0");
    uds.StopPolling();
}

} // namespace pulse_mask_sim_test
