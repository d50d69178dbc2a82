// Every ATM tab and pop-up as laid out: no two visible controls overlap, all lie inside their tab
// or pop-up, every control that takes clicks is reached at its centre; in English and French,
// UNI and NNI, bound and unbound. With SUI_SHOTS set each is saved as a picture.

#include "src/atm/PopUpATMCellStreamConfig.h"
#include "src/atm/PopUpATMRxCellStreamConfig.h"
#include "src/atm/PopUpATMRxFilterConfig.h"
#include "src/atm/TabATMAlarmAnalysis.h"
#include "src/atm/TabATMQualityOfService.h"
#include "src/atm/TabATMRxView.h"
#include "src/atm/TabATMTxView.h"
#include "tests/atm/AtmTestSupport.h"
#include "tests/panel_base/HalfPageLayoutCheck.h"

#include <string>

namespace atm_layout_test {

using atm_test_support::AtmPageTest;

class AtmLayoutTest : public AtmPageTest {};

// The sizes fit 1.5 pixels per horizontal unit, 514 * 1.5 = 771, and 13/8 per vertical unit, 307 *
// 13 / 8 = 498.875 with the fraction dropped.
constexpr int kTabWidth = 771;  // 514 dialog units
constexpr int kTabHeight = 498; // 307 dialog units

// Builds a new tab for each case, walks its four pages and, when bound, its three pop-ups. Most
// checks do not stop the test, so one run can report several layout problems.
TEST_F(AtmLayoutTest, EveryTabAndPopUpIsTidy) {
    struct Case {
        int language;
        BYTE cellFormat;
        bool bound;
    };
    // Four of the eight combinations, chosen so that every pair of values still occurs: each
    // language with each cell format, each language bound and unbound, and each format bound and
    // unbound.
    const Case cases[] = {{0, 0, true}, {1, 1, true}, {0, 1, false}, {1, 0, false}};
    for (const Case& c : cases) {
        // Runs once per case on top of the call gtest makes before the body, so the fixture's
        // SetUp must bear being repeated without a TearDown between. Language and cell format are
        // set after it and before the tab is made.
        SetUp();
        g_nLanguage = c.language;
        ATM_CONFIG config = Config();
        config.cellFormat = c.cellFormat;
        uds.SetATMConfig(config);
        MakeTab();
        // Bound: a DS1 ATM test; unbound: a test that loses its binding (the tabs stay, empty).
        SetTests(1, 1);
        const std::string what = std::string(c.language == 0 ? "English" : "French") +
                                 (c.cellFormat == 0 ? " UNI" : " NNI") +
                                 (c.bound ? " bound" : " unbound");
        // The prefix leaves out the language, yet the four names differ because each pairing of
        // binding and format occurs once, such as AtmBoundUni for the first case. A further case
        // would repeat a prefix.
        ui::test::SetShotPrefix("Atm" + std::string(c.bound ? "Bound" : "Unbound") +
                                (c.cellFormat == 0 ? "Uni" : "Nni"));
        panel_test_support::ExpectTidyWindow(*tab, 782, 533, "main tab " + what);
        const int tabs[4] = {1000, 1001, 1002, 1003};
        for (int i = 0; i < 4; ++i) {
            // Clicks another tab first so that the second click is a real change of tab: for i = 0
            // it goes 1001 then 1000, for i = 2 it goes 1000 then 1002.
            ASSERT_TRUE(Click(*tab, tabs[i == 0 ? 1 : 0]));
            ASSERT_TRUE(Click(*tab, tabs[i]));
            // The views have different types, so each is cast to CDialog to give the conditional
            // one common type. The order must match the tab ids above.
            CDialog* page = i == 0   ? static_cast<CDialog*>(tab->TxView())
                            : i == 1 ? static_cast<CDialog*>(tab->RxView())
                            : i == 2 ? static_cast<CDialog*>(tab->AlarmAnalysis())
                                     : static_cast<CDialog*>(tab->QualityOfService());
            if (!c.bound) {
                // A value-initialized configuration stands for the lost binding. It goes only to
                // the page just selected, after that page was opened with a test bound.
                TEST_CASE_CONFIG none{};
                if (i == 0) {
                    tab->TxView()->OnTestCaseChanged(none);
                } else if (i == 1) {
                    tab->RxView()->OnTestCaseChanged(none);
                } else if (i == 2) {
                    tab->AlarmAnalysis()->OnTestCaseChanged(none);
                } else {
                    tab->QualityOfService()->OnTestCaseChanged(none);
                }
                // Lets pending events run, so the layout is measured after the page has reacted to
                // the change.
                ui::test::PumpEvents();
                test_support::ExpectTidyLayout(*page, "tab " + std::to_string(i + 1) + " " + what,
                                               kTabWidth, kTabHeight, false);
            } else {
                panel_test_support::ExpectTidyWindow(*page, kTabWidth, kTabHeight,
                                                     "tab " + std::to_string(i + 1) + " " + what);
            }
            ui::test::SaveShot(page->Widget(), "Tab" + std::to_string(i + 1));
        }
        // The pop-ups are checked only with a test bound. Each is opened, measured, pictured and
        // closed before the next one, so none can lie over another during the cover check.
        if (c.bound) {
            // The case's cell format is passed on to each pop-up, so its layout is tried for both
            // UNI (0) and NNI (1).
            tab->OpenCellStreamConfig(0, 0, c.cellFormat);
            ui::test::PumpEvents();
            test_support::ExpectTidyLayout(*tab->CellStreamPopUp(), "transmit pop-up " + what);
            EXPECT_TRUE(sui::test::NothingCovers(*tab->CellStreamPopUp())) << what;
            ui::test::SaveShot(tab->CellStreamPopUp()->Widget(), "CellStream");
            tab->CloseCellStreamConfig();
            tab->OpenRxCellStreamConfig(0, c.cellFormat);
            ui::test::PumpEvents();
            test_support::ExpectTidyLayout(*tab->RxCellStreamPopUp(), "receive pop-up " + what);
            EXPECT_TRUE(sui::test::NothingCovers(*tab->RxCellStreamPopUp())) << what;
            ui::test::SaveShot(tab->RxCellStreamPopUp()->Widget(), "RxCellStream");
            tab->CloseRxCellStreamConfig();
            tab->OpenRxFilterConfig(0, c.cellFormat);
            ui::test::PumpEvents();
            test_support::ExpectTidyLayout(*tab->RxFilterPopUp(), "filter pop-up " + what);
            EXPECT_TRUE(sui::test::NothingCovers(*tab->RxFilterPopUp())) << what;
            ui::test::SaveShot(tab->RxFilterPopUp()->Widget(), "RxFilter");
            tab->CloseRxFilterConfig();
        }
        // Destroys the tab before the next case repeats SetUp and changes the global language.
        tab.reset();
    }
}

} // namespace atm_layout_test
