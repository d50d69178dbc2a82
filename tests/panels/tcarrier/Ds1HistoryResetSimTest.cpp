// The DS1 analyzer page against the target simulator over UDP on loopback: "History Reset",
// clicked by mouse, clears the unit's DS1 history indicators.

#include "src/panels/tcarrier/Ds1Analyser.h"

#include "platform/ui/TestSeam.h"
#include "sim/Ds1Model.h"
#include "src/app/TelecomPageOne.h"
#include "src/panels/tcarrier/TcarrierPanels.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeTelecomPage.h"
#include "tests/support/ScreenClicks.h"
#include "tests/support/SimulatorLinkTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ds1_history_reset_sim_test {

// Drives the analyzer page inside a CTelecomPageOneDlg over a live loopback link. The test writes
// indicator bytes into the simulator's model, clicks on the page and polls the model until the
// command has arrived. SetUp opens the link and starts the test before it builds the dialog on
// uds, and TearDown removes them in the reverse order.
constexpr ui::DialogTemplate kTelecomTemplate{9263, 520, 360, {}, ui::DlgKind::Popup, 0, ""};

class TelecomPage : public test_support::FakeTelecomPage {
public:
    TelecomPage() : FakeTelecomPage(kTelecomTemplate) {}
};

class Ds1HistoryResetSimTest : public test_support::SimulatorLinkTest {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        RegisterTcarrierPanels();
        ASSERT_NO_FATAL_FAILURE(OpenLink(true));
        // Test 1: a DS1 line test.
        ASSERT_TRUE(StartTest(1));
        sub = std::make_unique<CTelecomPageOneDlg>(&telecomPage, telecomPage, 1, &uds);
        sub->ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        // The dialog holds a pointer to uds, so it goes before the subscription and the link do.
        sub.reset();
        uds.UnsubscribeClient(app.m_dwClientId, 223);
        CloseLink();
    }
    // Copies the bytes inside the callback, so assertions work on a snapshot and not on the live
    // model.
    std::vector<BYTE> UnitAnalyser() {
        std::vector<BYTE> analyser;
        target.WithDs1([&](sim::Ds1Model& model) { analyser = model.state[2]; });
        return analyser;
    }

    TelecomPage telecomPage;
    std::unique_ptr<CTelecomPageOneDlg> sub;
};

TEST_F(Ds1HistoryResetSimTest, HistoryResetClickedClearsTheUnitsHistory) {
    // A history byte sits 14 places after its current byte: LOS uses 4 and 18, and the AIS history
    // is 26.
    target.WithDs1([](sim::Ds1Model& model) {
        model.state[2][4] = 1;       // LOS now
        model.state[2][4 + 14] = 1;  // LOS history
        model.state[2][12 + 14] = 1; // AIS history
    });
    sub->CreateHalfPage(CzvtDS1Analyser::kPanelId, 1);
    auto& page = dynamic_cast<CzvtDS1Analyser&>(*sub->UpperPanel());
    page.ShowWindow(SW_SHOW);
    ASSERT_TRUE(sui::test::ClickOnScreen(page, ds1_analyser::IDC_HISTORY_RESET));
    // The command travels over UDP, so reading the model straight after the click could come too
    // early.
    ASSERT_TRUE(sui::test::Eventually([&] { return UnitAnalyser()[4 + 14] == 0; }));
    const std::vector<BYTE> analyser = UnitAnalyser();
    EXPECT_EQ(analyser[12 + 14], 0);
    EXPECT_EQ(analyser[4], 1) << "the current indicators stay";
}

} // namespace ds1_history_reset_sim_test
