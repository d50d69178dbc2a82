// The DS1 and DS3 generators destroyed while their rate pop-up runs (as a page rebuilt by an item
// dispatched meanwhile is) and while a keypad is open on a typed user pattern: nothing of the gone
// page is touched afterwards (the AddressSanitizer build runs this too) and nothing is sent.

#include "src/panels/tcarrier/Ds0Analyzer.h"
#include "src/panels/tcarrier/Ds0Generator.h"
#include "src/panels/tcarrier/Ds1Generator.h"
#include "src/panels/tcarrier/Ds3Generator.h"
#include "src/panels/tcarrier/M13Generator.h"

#include "platform/ui/TestSeam.h"
#include "src/controls/ChangeRateDlg.h"
#include "tests/panels/tcarrier/TcarrierTestSupport.h"

#include <functional>
#include <memory>
#include <string>

namespace pdh_teardown_test {

using tcarrier_test_support::ClickAtPoint;

class PdhTeardownTest : public tcarrier_test_support::PdhPanelFixture {
protected:
    struct PageCase {
        const char* name;
        DWORD type;     // the test that owns the page's interface
        DWORD recordId; // what the page sends
        std::function<void()> store;
        std::function<std::unique_ptr<panels::CzvtPanelBase>()> make;
        int hexId;
        int rateId;
    };
    std::vector<PageCase> Cases() {
        return {
            {"DS1 generator", 1, 1,
             [&] {
                 DS1_GENERATOR_CONFIG g{};
                 uds.GetDS1GeneratorConfig(g, 0);
                 g.framing = 2;
                 g.testPattern = 11;
                 g.rateGeneration = 1;
                 ASSERT_EQ(uds.SetDS1GeneratorConfig(g), 1);
             },
             [&] { return std::make_unique<CzvtDS1Generator>(&host, &uds); },
             ds1_generator::IDC_HEX, ds1_generator::IDC_RATE},
            {"DS3 generator", 2, 3,
             [&] {
                 DS3_GENERATOR_CONFIG g{};
                 uds.GetDS3GeneratorConfig(g, 0);
                 g.framing = 2;
                 g.testPattern = ds3_generator::kUserPatternCode;
                 g.rateGeneration = 1;
                 ASSERT_EQ(uds.SetDS3GeneratorConfig(g), 1);
             },
             [&] { return std::make_unique<CzvtDS3Generator>(&host, host.rx.data(), &uds); },
             ds3_generator::IDC_HEX, ds3_generator::IDC_RATE},
            {"M13 generator", 3, 19,
             [&] {
                 DS3_M13_GENERATOR_CONFIG g{};
                 uds.GetM13GeneratorConfig(g, 0);
                 g.framing = 1;
                 g.rateGeneration = 1;
                 ASSERT_EQ(uds.SetM13GeneratorConfig(g), 1);
             },
             [&] { return std::make_unique<CzvtM13Generator>(&host, &uds); }, -1,
             m13_generator::IDC_RATE},
        };
    }
    std::unique_ptr<panels::CzvtPanelBase> Prepare(const PageCase& c) {
        Own(0, c.type, 1);
        c.store();
        auto page = c.make();
        page->ShowWindow(SW_SHOW);
        notifications.Clear();
        return page;
    }
};

TEST_F(PdhTeardownTest, APageGoneWhileItsRatePopupRunsIsNotTouchedAgain) {
    for (const PageCase& c : Cases()) {
        auto page = Prepare(c);
        bool ran = false;
        ui::test::OnNextModal([&](CDialog& picker) {
            ran = dynamic_cast<CChangeRateDlg*>(&picker) != nullptr;
            // The user picked a rate; then the sub-page ends the pop-up and drops the page.
            ui::test::Click(picker, CChangeRateDlg::IDC_PRESET_FIRST + 1);
            page->CloseChildDialog();
            page.reset();
        });
        ASSERT_TRUE(ClickAtPoint(*page, c.rateId)) << c.name;
        ui::test::PumpEvents(20);
        EXPECT_TRUE(ran) << c.name;
        EXPECT_EQ(page, nullptr) << c.name;
        EXPECT_EQ(SetsOf(c.recordId), 0u) << c.name;
        EXPECT_EQ(ui::test::PendingModalAnswers(), 0) << c.name;
    }
}

TEST_F(PdhTeardownTest, APageGoneWithAKeypadOpenOnATypedPattern) {
    for (const PageCase& c : Cases()) {
        if (c.hexId < 0) {
            continue; // no user pattern
        }
        auto page = Prepare(c);
        keyboard->created.clear();
        ASSERT_TRUE(ui::test::FocusControl(*page, c.hexId)) << c.name;
        ASSERT_TRUE(ui::test::TypeText(*page, c.hexId, "0F0F0F0F")) << c.name;
        EXPECT_FALSE(keyboard->created.empty()) << c.name;
        // A rate pop-up over the open keypad, ended by the page's going.
        ui::test::OnNextModal([&](CDialog&) {
            page->CloseChildDialog();
            page.reset();
        });
        ASSERT_TRUE(ClickAtPoint(*page, c.rateId)) << c.name;
        ui::test::PumpEvents(20);
        EXPECT_EQ(page, nullptr) << c.name;
    }
}

// The channel pages gone right after a grid click and with the keypad open on a typed field.
TEST_F(PdhTeardownTest, ChannelPagesGoneWithTheirGridAndKeypadInUse) {
    Own(0, 1, 1);
    DS1_GENERATOR_CONFIG g{};
    uds.GetDS1GeneratorConfig(g, 0);
    g.framing = 2;
    g.fractionalT1 = 1;
    ASSERT_EQ(uds.SetDS1GeneratorConfig(g), 1);
    {
        auto page = std::make_unique<CzvtDS0Generator>(&host, &uds);
        page->ShowWindow(SW_SHOW);
        ASSERT_TRUE(ClickAtPoint(*page, ds0_generator::IDC_GRID));
        keyboard->created.clear();
        ASSERT_TRUE(ui::test::FocusControl(*page, ds0_generator::IDC_IDLE));
        ASSERT_TRUE(ui::test::TypeText(*page, ds0_generator::IDC_IDLE, "55"));
        EXPECT_FALSE(keyboard->created.empty());
        notifications.Clear();
        page.reset();
        ui::test::PumpEvents(20);
        EXPECT_EQ(SetsOf(12), 0u);
    }
    {
        auto page = std::make_unique<CzvtDS0Analyzer>(&host, &uds);
        page->ShowWindow(SW_SHOW);
        ASSERT_TRUE(ClickAtPoint(*page, ds0_analyzer::IDC_GRID));
        page.reset();
        ui::test::PumpEvents(20);
    }
}

} // namespace pdh_teardown_test
