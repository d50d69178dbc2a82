// The ATM transmit view: bandwidth arithmetic against the link's maximum, the stream buttons,
// Enable and Disable, Update TX and its echo, the cell format, Start/Stop and unbinding.

#include "src/atm/TabATMTxView.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TvkControls.h"
#include "tests/atm/AtmTestSupport.h"

#include <string>

namespace tab_atm_tx_view_test {

using atm_test_support::AtmPageTest;
using T = CTabATMTxView;

// Checks the transmit view's sums, buttons and stores through the texts and controls a user sees.
// Each test sets its stream records first and then calls Show, which stores the on/off bytes,
// makes the tab and binds a test, so the page starts from those records. Clicks on the page change
// its own copy of the configuration, read with ConfigCopy, while Config reads the stored record;
// only Update TX carries the one into the other. Reported items wait in the fixture's list until a
// test delivers them, which lets the echo of a store be checked by hand.
class TabATMTxViewTest : public AtmPageTest {
protected:
    // A DS1 test (or `type`) with the streams' on/off bytes, the transmit view shown.
    T& Show(std::initializer_list<int> onStreams, DWORD type = 1, BYTE mapping = 0) {
        ATM_CONFIG config = Config();
        config.cellMapping = mapping;
        for (int s : onStreams) {
            config.streamOn[s] = 1;
        }
        uds.SetATMConfig(config);
        // The reports of the writes so far are dropped; otherwise SetTests would deliver them to
        // the new tab along with item 38.
        items.ids.clear();
        MakeTab();
        SetTests(type, 1);
        T& view = *tab->TxView();
        // Freshly made pages stay hidden until a tab click; showing the view directly spares that
        // click, and the on-screen clicks need it visible.
        view.ShowWindow(SW_SHOW);
        ui::test::PumpEvents();
        return view;
    }
    static std::string Text(T& view, int id) { return view.GetDlgItemText(id); }
    static bool UpdateTxEnabled(T& view) {
        return view.Control<CTvkBttn>(T::IDC_UPDATE_TX).IsEnabledLook();
    }
};

TEST_F(TabATMTxViewTest, BandwidthOfTheEnabledStreamsAgainstTheLinksMaximum) {
    struct Case {
        const char* name;
        BYTE category0;
        DWORD pcr0;
        DWORD scr0;
        BYTE category1;
        DWORD pcr1;
        DWORD type;
        const char* enabled;
        const char* available;
        // Whether Update TX looks enabled; it does not when the available bandwidth reads
        // Overflow.
        bool updateTx;
    };
    // The DS1 maximum is 3622 cells per second: 3000 enabled leave 622. With VBR the sum is 300 +
    // 2000 = 2300, leaving 1322. A link filled exactly, 1622 + 2000 = 3622, already reads
    // Overflow, so the sum has to stay below the maximum.
    const Case cases[] = {
        {"two CBR on DS1", 0, 1000, 0, 0, 2000, 1, "3000", "622", true},
        {"UBR counts its PCR", 2, 1000, 0, 0, 2000, 1, "3000", "622", true},
        {"VBR counts its SCR", 1, 1000, 300, 0, 2000, 1, "2300", "1322", true},
        {"ABR counts nothing", 3, 1000, 300, 0, 2000, 1, "2000", "1622", true},
        {"the whole link: overflow", 0, 1622, 0, 0, 2000, 1, "3622", "Overflow", false},
        {"no kind: no maximum", 0, 1, 0, 0, 2, 30, "3", "Overflow", false},
    };
    for (const Case& c : cases) {
        // Writes the record defaults again, so the streams and on/off bytes of the previous case
        // do not count in this one.
        SetUp();
        SetStream(0, c.category0, c.pcr0, c.scr0);
        SetStream(1, c.category1, c.pcr1);
        T& view = Show({0, 1}, c.type);
        EXPECT_EQ(Text(view, T::IDC_ENABLED), c.enabled) << c.name;
        EXPECT_EQ(Text(view, T::IDC_AVAILABLE), c.available) << c.name;
        EXPECT_EQ(UpdateTxEnabled(view), c.updateTx) << c.name;
        tab.reset();
    }
}

TEST_F(TabATMTxViewTest, TheUnitsOfTheEnabledBandwidth) {
    SetStream(0, 0, 1000);
    SetStream(1, 0, 2000);
    T& view = Show({0, 1});
    struct Case {
        int unit;
        const char* enabled;
    };
    // Unit 1 is the share of the link, 3000 / 3622 = 82.83 %. Unit 2 is Mbit/s with 53-byte cells:
    // 3000 * 53 * 8 = 1272000 bit/s. Unit 0, cells per second, comes last to show that switching
    // back restores the plain sum.
    for (const Case& c : {Case{1, "82.83"}, Case{2, "1.272000"}, Case{0, "3000"}}) {
        ASSERT_TRUE(ui::test::SelectByUser(view, T::IDC_ENABLED_UNIT, c.unit));
        EXPECT_EQ(Text(view, T::IDC_ENABLED), c.enabled) << c.unit;
    }
    // The available field has a unit of its own: 622 / 3622 = 17.17 %.
    ASSERT_TRUE(ui::test::SelectByUser(view, T::IDC_AVAILABLE_UNIT, 1));
    EXPECT_EQ(Text(view, T::IDC_AVAILABLE), "17.17");
}

TEST_F(TabATMTxViewTest, WithoutAKindThePercentageIsEmpty) {
    SetStream(0, 0, 10);
    T& view = Show({0}, 30);
    // A type without a kind has no maximum to divide by, so the field is left blank instead of
    // showing a number.
    ASSERT_TRUE(ui::test::SelectByUser(view, T::IDC_ENABLED_UNIT, 1));
    EXPECT_EQ(Text(view, T::IDC_ENABLED), "");
    EXPECT_EQ(Text(view, T::IDC_AVAILABLE), "Overflow");
}

TEST_F(TabATMTxViewTest, AStreamButtonClickedCountsItsRate) {
    SetStream(3, 0, 500);
    SetStream(4, 1, 900, 100);
    T& view = Show({});
    EXPECT_EQ(Text(view, T::IDC_ENABLED), "0");
    // Button ids count from 1 and stream indexes from 0, so button 4 switches stream index 3.
    ASSERT_TRUE(Click(view, T::ButtonId(4)));
    EXPECT_EQ(Text(view, T::IDC_ENABLED), "500");
    ASSERT_TRUE(Click(view, T::ButtonId(5)));
    // Stream index 4 is VBR and adds its SCR of 100, not its PCR of 900. Switching index 3 off
    // again then leaves 100.
    EXPECT_EQ(Text(view, T::IDC_ENABLED), "600");
    ASSERT_TRUE(Click(view, T::ButtonId(4)));
    EXPECT_EQ(Text(view, T::IDC_ENABLED), "100");
    EXPECT_EQ(Config().streamOn[3], 0) << "only Update TX stores";
}

TEST_F(TabATMTxViewTest, EnableAndDisableAll) {
    for (WORD s = 0; s < 32; ++s) {
        // Every stream gets the same known rate, so the sum with all of them on is 32 * 10 = 320,
        // whatever the defaults hold.
        SetStream(s, 0, 10);
    }
    T& view = Show({});
    ASSERT_TRUE(Click(view, T::IDC_DISABLE_ALL));
    EXPECT_EQ(Text(view, T::IDC_ENABLED), "0") << "nothing was on";
    ASSERT_TRUE(Click(view, T::IDC_ENABLE_ALL));
    EXPECT_EQ(Text(view, T::IDC_ENABLED), "320");
    // The last index shows that the loop over the streams reaches the end of the array.
    EXPECT_EQ(view.ConfigCopy().streamOn[31], 1);
    ASSERT_TRUE(Click(view, T::IDC_DISABLE_ALL));
    EXPECT_EQ(Text(view, T::IDC_ENABLED), "0");
    EXPECT_EQ(view.ConfigCopy().streamOn[31], 0);
}

TEST_F(TabATMTxViewTest, UpdateTxStoresAndItsEchoDoesNotReloadThePage) {
    SetStream(2, 0, 100);
    T& view = Show({});
    items.ids.clear();
    ASSERT_TRUE(Click(view, T::ButtonId(3)));
    ASSERT_TRUE(ui::test::SelectByUser(view, T::IDC_SCRAMBLING, 1));
    ASSERT_TRUE(Click(view, T::IDC_UPDATE_TX));
    // One click gives one store and one report. The item is not delivered yet, so the page is
    // still waiting for its echo.
    EXPECT_EQ(items.ids, std::vector<DWORD>{113});
    ATM_CONFIG stored = Config();
    EXPECT_EQ(stored.streamOn[2], 1);
    EXPECT_EQ(stored.cellScrambling, 1);
    // Another store of the record behind the page's back: the echo is skipped, the next taken.
    stored.cellScrambling = 0;
    // The stored record now says 0 while the page shows 1, so the combo box tells whether a
    // delivery reloaded the page.
    uds.SetATMConfig(stored);
    items.ids.clear();
    // This delivery stands for the echo of Update TX and is used up without a reload; the next one
    // is taken as a foreign change.
    Deliver(113);
    EXPECT_EQ(view.Control<CComboBox>(T::IDC_SCRAMBLING).GetCurSel(), 1) << "the echo reloaded";
    Deliver(113);
    EXPECT_EQ(view.Control<CComboBox>(T::IDC_SCRAMBLING).GetCurSel(), 0);
}

TEST_F(TabATMTxViewTest, NniShowsTwelveBitVpisAtOnceAndStoresNothing) {
    // The VPI starts at bit 20 and the VCI at bit 4. With all twelve VPI bits set, the eight-bit
    // format shows 4095 & 255 = 255, and NNI shows the full 4095.
    SetStream(0, 0, 0, 0, (4095u << 20) | (33u << 4));
    T& view = Show({});
    EXPECT_EQ(Text(view, T::VpiVciId(1)), "255.33");
    EXPECT_EQ(Text(view, T::VpiVciId(2)), "0.33");
    EXPECT_EQ(Text(view, T::TrafficId(1)), "CBR");
    items.ids.clear();
    ASSERT_TRUE(ui::test::SelectByUser(view, T::IDC_CELL_FORMAT, 1));
    EXPECT_EQ(Text(view, T::VpiVciId(1)), "4095.33");
    // The new format only changes how the page reads the headers; no record is written until
    // Update TX.
    EXPECT_TRUE(items.ids.empty());
    EXPECT_EQ(Config().cellFormat, 0);
    EXPECT_EQ(Text(view, T::NameId(32)), "Chan 32");
}

TEST_F(TabATMTxViewTest, StartStopWritesTheRunningFlag) {
    T& view = Show({});
    items.ids.clear();
    ASSERT_TRUE(Click(view, T::IDC_START_STOP));
    TEST_CASE_CONFIG config{};
    uds.GetTestCaseConfig(config, 0);
    EXPECT_EQ(config.test1Running, 1);
    EXPECT_EQ(items.ids, std::vector<DWORD>{38});
    // Item 38 from the first click was never delivered, so stopping works without the tab having
    // seen the start.
    ASSERT_TRUE(Click(view, T::IDC_START_STOP));
    uds.GetTestCaseConfig(config, 0);
    EXPECT_EQ(config.test1Running, 0);
}

TEST_F(TabATMTxViewTest, UnboundThePageIsEmptyAndDisabled) {
    T& view = Show({});
    TEST_CASE_CONFIG none{};
    none.size = 98;
    // Called on the view itself: through the tab, a test case without a qualifying test would
    // remove the page, and its empty state could not be looked at.
    view.OnTestCaseChanged(none);
    ui::test::PumpEvents();
    EXPECT_FALSE(view.IsWindowEnabled());
    EXPECT_TRUE(view.IsUnbound());
    EXPECT_EQ(Text(view, T::NameId(1)), "");
    EXPECT_FALSE(view.Control<CTvkBttn>(T::IDC_START_STOP).IsEnabledLook());
}

} // namespace tab_atm_tx_view_test
