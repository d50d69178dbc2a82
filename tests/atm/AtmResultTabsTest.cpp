// The receive view, the QoS tab and the alarm analysis on real widgets: stream texts by cell
// format, the analysed channel's store and its skipped echo, auto scan, the QoS figures, and the
// alarm analysis's generation settings and error rate.

#include "platform/ui/Controls.h"
#include "platform/ui/TvkControls.h"
#include "src/atm/TabATMAlarmAnalysis.h"
#include "src/atm/TabATMQualityOfService.h"
#include "src/atm/TabATMRxView.h"
#include "src/controls/ChangeRateDlg.h"
#include "tests/atm/AtmTestSupport.h"

#include <string>

namespace atm_result_tabs_test {

using atm_test_support::AtmPageTest;
using A = CTabATMAlarmAnalysis;
using Q = CTabATMQualityOfService;
using R = CTabATMRxView;

// Binds a tab to an ATM test, opens one of its three result pages by its button and checks the
// page's texts against the configuration in uds. Tests put their records into the store before
// Bind, since the pages fill themselves from it when they appear. A page's own edits go back
// through the same store, where changeCode tells what the last store changed. Stores queue item
// ids, and a page hears of a change made elsewhere only when the test delivers them.
class AtmResultTabsTest : public AtmPageTest {
protected:
    void Bind(BYTE cellFormat = 0, DWORD type = 1) {
        ATM_CONFIG config = Config();
        config.cellFormat = cellFormat;
        uds.SetATMConfig(config);
        // Drops the items raised by the store above, so that a test sees only what happens after
        // binding.
        items.ids.clear();
        MakeTab();
        SetTests(type, 1);
    }
    R& ShowRx() {
        // EXPECT is used here because a fatal ASSERT can only stand in a function returning void.
        // The same holds for the two helpers below.
        EXPECT_TRUE(Click(*tab, 1001));
        return *tab->RxView();
    }
    A& ShowAlarms() {
        EXPECT_TRUE(Click(*tab, 1002));
        return *tab->AlarmAnalysis();
    }
    Q& ShowQos() {
        EXPECT_TRUE(Click(*tab, 1003));
        return *tab->QualityOfService();
    }
};

TEST_F(AtmResultTabsTest, AReceiveHeaderReadsByTheCellFormat) {
    struct Case {
        BYTE format;
        const char* text;
    };
    // One header serves both rows. NNI reads all 12 VPI bits as 4095, while UNI reads the low 8
    // and gives 255; the VCI is the same in both.
    for (const Case& c : {Case{1, "4095.65535"}, Case{0, "255.65535"}}) {
        SetUp();
        ATM_RX_CELL_STREAM_CONFIG entry{};
        entry.streamIndex = 20;
        entry.cellHeader = (4095u << 20) | (65535u << 4);
        uds.SetATMRxCellStreamConfig(entry);
        Bind(c.format);
        R& view = ShowRx();
        EXPECT_EQ(view.GetDlgItemText(R::StreamEditId(20)), c.text);
        // Stream 31 was not touched by the test. Its VPI is 0, so its text is the same in either
        // format.
        EXPECT_EQ(view.GetDlgItemText(R::StreamEditId(31)), "0.63");
        EXPECT_EQ(view.Control<CComboBox>(R::IDC_CHANNEL).GetLBText(20), c.text);
        EXPECT_EQ(view.GetDlgItemText(R::kLinkEdits[0]), "0");
        EXPECT_EQ(view.GetDlgItemText(R::kChannelEdits[8]), "AAL-0");
        tab.reset();
    }
}

TEST_F(AtmResultTabsTest, TheStreamRowsAreLabelledAsTheResourceCaptions) {
    Bind();
    R& view = ShowRx();
    struct Case {
        int stream;
        const char* label;
    };
    // Only the label of stream 1 starts with a space; the expected texts keep that difference.
    // Label ids run from 4100 for stream 1.
    for (const Case& c : {Case{1, " 1:"}, Case{2, "2:"}, Case{10, "10:"}, Case{32, "32:"}}) {
        EXPECT_EQ(view.GetDlgItemText(4100 + c.stream - 1), c.label) << c.stream;
    }
}

TEST_F(AtmResultTabsTest, ChoosingTheAnalysedChannelStoresItAndSkipsItsEcho) {
    Bind();
    R& view = ShowRx();
    items.ids.clear();
    ASSERT_TRUE(ui::test::SelectByUser(view, R::IDC_CHANNEL, 7));
    EXPECT_EQ(Config().analysedChannel, 7);
    // Code 2 stands for the analysed channel alone; a change of the generation channel gives 1.
    EXPECT_EQ(Config().changeCode, 2u);
    EXPECT_EQ(items.ids, std::vector<DWORD>{113});
    // A store from elsewhere: the echo of the page's own store is skipped, the next is taken.
    ATM_CONFIG other = Config();
    other.autoScanOn = 1;
    uds.SetATMConfig(other);
    items.ids.clear();
    Deliver(113);
    // Auto scan is already on in the store, but the first 113 is taken for the echo of the page's
    // own store and the button does not move. The second 113 is read.
    EXPECT_FALSE(view.Control<CTvkBttn>(R::IDC_AUTO_SCAN).GetValue());
    Deliver(113);
    EXPECT_TRUE(view.Control<CTvkBttn>(R::IDC_AUTO_SCAN).GetValue());
}

TEST_F(AtmResultTabsTest, AutoScanGreysTheFilterButtons) {
    Bind();
    R& view = ShowRx();
    ASSERT_TRUE(Click(view, R::IDC_AUTO_SCAN));
    EXPECT_EQ(Config().autoScanOn, 1);
    EXPECT_FALSE(view.Control<CTvkBttn>(R::IDC_FILTER_CONFIG).IsEnabledLook());
    EXPECT_FALSE(view.Control<CTvkBttn>(R::IDC_AUTO_SCAN_FILTER).IsEnabledLook());
    // The result of the click is not checked, since a greyed button may refuse it. What counts is
    // that no pop-up was opened.
    Click(view, R::IDC_FILTER_CONFIG);
    EXPECT_EQ(tab->RxFilterPopUp(), nullptr) << "a greyed button took the click";
    ASSERT_TRUE(Click(view, R::IDC_AUTO_SCAN));
    EXPECT_TRUE(view.Control<CTvkBttn>(R::IDC_FILTER_CONFIG).IsEnabledLook());
}

TEST_F(AtmResultTabsTest, UnbindingTheReceiveViewClearsIt) {
    Bind();
    R& view = ShowRx();
    // A zeroed record has no test in it, so handing it to the view unbinds the page.
    TEST_CASE_CONFIG none{};
    view.OnTestCaseChanged(none);
    ui::test::PumpEvents();
    EXPECT_TRUE(view.IsDisabled());
    EXPECT_EQ(view.GetDlgItemText(R::StreamEditId(0)), "");
    EXPECT_EQ(view.GetDlgItemText(R::kLinkEdits[0]), "");
    EXPECT_EQ(view.GetDlgItemText(R::IDC_TIMER), "");
    EXPECT_FALSE(view.Control<CTvkBttn>(R::HecId(0)).IsEnabledLook());
    EXPECT_FALSE(view.Control<CTvkBttn>(R::IDC_START_STOP).IsEnabledLook());
    // A later record binds it again.
    TEST_CASE_CONFIG again{};
    uds.GetTestCaseConfig(again, 0);
    view.OnTestCaseChanged(again);
    EXPECT_FALSE(view.IsDisabled());
}

TEST_F(AtmResultTabsTest, TheQosFiguresOnADs1Link) {
    Bind();
    Q& qos = ShowQos();
    EXPECT_EQ(qos.GetDlgItemText(Q::IDC_MAX_RATE), "32");
    EXPECT_EQ(qos.GetDlgItemText(Q::IDC_MEAN_RATE), "32");
    for (int id : Q::AnalysisIds()) {
        EXPECT_EQ(qos.GetDlgItemText(id), "0") << id;
    }
    struct Case {
        int unit;
        const char* text;
    };
    // 32 cells a second at 53 bytes of 8 bits are 13568 bit/s, shown as 0.014 in Mbit/s, and 32 of
    // the 3622 cells a DS1 link carries are 0.88 percent. Unit 0 comes last, so the plain count
    // must return.
    for (const Case& c : {Case{2, "0.014"}, Case{1, "0.88"}, Case{0, "32"}}) {
        ASSERT_TRUE(ui::test::SelectByUser(qos, Q::IDC_MAX_RATE_UNIT, c.unit));
        EXPECT_EQ(qos.GetDlgItemText(Q::IDC_MAX_RATE), c.text) << c.unit;
        ASSERT_TRUE(ui::test::SelectByUser(qos, Q::IDC_MEAN_RATE_UNIT, c.unit));
        EXPECT_EQ(qos.GetDlgItemText(Q::IDC_MEAN_RATE), c.text) << c.unit;
    }
    ASSERT_TRUE(Click(qos, Q::IDC_QOS_TEST));
    EXPECT_EQ(qos.GetDlgItemText(Q::AnalysisIds()[0]), "0");
}

TEST_F(AtmResultTabsTest, AChangeOfCellFormatRebuildsTheQosLists) {
    // The VPI has all 12 bits set, so its text tells the formats apart: 255.40 in UNI and 4095.40
    // in NNI.
    SetStream(0, 0, 0, 0, (4095u << 20) | (40u << 4));
    Bind();
    Q& qos = ShowQos();
    auto& generated = qos.Control<CComboBox>(Q::IDC_GENERATED);
    EXPECT_EQ(generated.GetLBText(0), "255.40");
    ATM_CONFIG config = Config();
    config.cellFormat = 1;
    // Changed in the same store as the format, so the rebuilt list must also select item 3 and not
    // fall back to the first.
    config.generationChannel = 3;
    uds.SetATMConfig(config);
    // Until the pending items are delivered the tab does not know that the format changed.
    DeliverPending();
    EXPECT_EQ(generated.GetLBText(0), "4095.40");
    EXPECT_EQ(generated.GetCurSel(), 3);
}

TEST_F(AtmResultTabsTest, UnbindingTheQosTabEmptiesItAndShowsAZeroTimer) {
    Bind();
    Q& qos = ShowQos();
    TEST_CASE_CONFIG none{};
    qos.OnTestCaseChanged(none);
    ui::test::PumpEvents();
    EXPECT_EQ(qos.GetDlgItemText(Q::IDC_MAX_RATE), "");
    EXPECT_EQ(qos.GetDlgItemText(Q::AnalysisIds()[25]), "");
    // Here the timer goes back to a zero time, whereas the receive view leaves its timer blank.
    EXPECT_EQ(qos.GetDlgItemText(Q::IDC_TIMER), "0d:00:00:00");
    EXPECT_FALSE(qos.Control<CTvkBttn>(Q::IndicatorIds()[0]).IsEnabledLook());
}

TEST_F(AtmResultTabsTest, TheAlarmAnalysisShowsZeroRatesAndStoresItsSettings) {
    Bind();
    A& alarms = ShowAlarms();
    EXPECT_EQ(alarms.GetDlgItemText(3689), "0.0 E0");
    EXPECT_EQ(alarms.GetDlgItemText(3678), "0.0 E0");
    EXPECT_EQ(alarms.GetDlgItemText(3654), "0");
    EXPECT_EQ(alarms.GetDlgItemText(3752), "0");
    struct Case {
        const char* name;
        int combo;
        int item;
        int button;
        DWORD changeCode;
    };
    // Each button stores its choice and its switch together, so several bits are set: 0x6000, for
    // example, is 0x4000 and 0x2000. The code describes the last store only and does not gather
    // bits from the rows before.
    const Case cases[] = {
        {"send error", A::IDC_ERROR_TYPE, 4, A::IDC_SEND_ERROR, 0x380},
        {"alarm", A::IDC_ALARM_KIND, 9, A::IDC_ALARM_ON, 0x6000},
        {"loopback", A::IDC_LOOPBACK_KIND, 3, A::IDC_LOOPBACK_ON, 0x18000},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(ui::test::SelectByUser(alarms, c.combo, c.item)) << c.name;
        ASSERT_TRUE(Click(alarms, c.button)) << c.name;
        EXPECT_EQ(Config().changeCode, c.changeCode) << c.name;
    }
    // Read after the three stores, to show that a later one keeps the settings made by those
    // before it.
    const ATM_CONFIG stored = Config();
    EXPECT_EQ(stored.errorType, 4);
    EXPECT_EQ(stored.sendError, 1);
    EXPECT_EQ(stored.alarmKind, 9);
    EXPECT_EQ(stored.alarmOn, 1);
    EXPECT_EQ(stored.loopbackKind, 3);
    EXPECT_EQ(stored.loopbackOn, 1);
}

TEST_F(AtmResultTabsTest, ARateOf2point5E7IsStoredAs0x02050007) {
    Bind();
    A& alarms = ShowAlarms();
    // Generation off: the edited rate changes only the text.
    ui::test::OnNextModal([](CDialog& open) {
        // The sixth preset is 1.0x10E-7. One step up makes the digit 2 and five steps make the
        // tenths 5, which gives 2.5x10E-7.
        ui::test::Click(open, CChangeRateDlg::IDC_PRESET_FIRST + 5);
        ui::test::Click(open, CChangeRateDlg::IDC_DIGIT_UP);
        for (int i = 0; i < 5; ++i) {
            ui::test::Click(open, CChangeRateDlg::IDC_TENTHS_UP);
        }
        ui::test::Click(open, CChangeRateDlg::IDC_OK);
    });
    ASSERT_TRUE(Click(alarms, A::IDC_RATE));
    EXPECT_EQ(alarms.GetDlgItemText(A::IDC_RATE), "2.5x10E-7");
    EXPECT_EQ(Config().errorRate[0], 0u);
    ASSERT_TRUE(ui::test::SelectByUser(alarms, A::IDC_RATE_TYPE, 2));
    EXPECT_EQ(Config().errorRateType, 0) << "the type alone stores nothing";
    // Switching on stores type, rate and switch in one go, hence three bits in 0x1C00. The rate
    // lands in the entry of type 2, packed as digit, tenths and exponent: 02, 05, 0007.
    ASSERT_TRUE(Click(alarms, A::IDC_RATE_ON));
    ATM_CONFIG stored = Config();
    EXPECT_EQ(stored.errorRateType, 2);
    EXPECT_EQ(stored.errorRate[2], 0x02050007u);
    EXPECT_EQ(stored.errorRateOn, 1);
    EXPECT_EQ(stored.changeCode, 0x1C00u);
}

// Clearing the page when its test goes empties the results and the timer; the error-rate text
// keeps the rate last shown.
TEST_F(AtmResultTabsTest, TheRateTextOutlivesAClearedPage) {
    Bind();
    A& alarms = ShowAlarms();
    ui::test::OnNextModal([](CDialog& open) {
        ui::test::Click(open, CChangeRateDlg::IDC_PRESET_FIRST + 5);
        ui::test::Click(open, CChangeRateDlg::IDC_OK);
    });
    ASSERT_TRUE(Click(alarms, A::IDC_RATE));
    const std::string rate = alarms.GetDlgItemText(A::IDC_RATE);
    ASSERT_FALSE(rate.empty());
    TEST_CASE_CONFIG gone = alarms.TestCaseCopy();
    // Only the type is set to 0; the other fields stay as the page had them, and that is enough to
    // clear the page.
    gone.test1Type = 0;
    alarms.OnTestCaseChanged(gone);
    EXPECT_FALSE(alarms.IsWindowEnabled());
    EXPECT_EQ(alarms.GetDlgItemText(A::IDC_RATE), rate);
}

TEST_F(AtmResultTabsTest, TheRateTextStoresUnderTheCopysTypeAndAClearedComboKeepsIt) {
    ATM_CONFIG config = Config();
    // Generation is on with type 1 before the page opens, so the page's copy starts with type 1
    // and a changed rate is stored at once.
    config.errorRateOn = 1;
    config.errorRateType = 1;
    uds.SetATMConfig(config);
    Bind();
    A& alarms = ShowAlarms();
    // Choosing type 0 in the list stores nothing, so the copy still says 1 and the rate goes into
    // errorRate[1].
    ASSERT_TRUE(ui::test::SelectByUser(alarms, A::IDC_RATE_TYPE, 0));
    ui::test::OnNextModal([](CDialog& open) {
        // The second preset is 1.0x10E-3, packed as 0x01000003.
        ui::test::Click(open, CChangeRateDlg::IDC_PRESET_FIRST + 1);
        ui::test::Click(open, CChangeRateDlg::IDC_OK);
    });
    ASSERT_TRUE(Click(alarms, A::IDC_RATE));
    EXPECT_EQ(Config().changeCode, 0x1000u);
    EXPECT_EQ(Config().errorRate[1], 0x01000003u) << "stored under the copy's type";
    EXPECT_EQ(Config().errorRate[0], 0u);
    // No selection after a clear: the copy's type stays and no index goes outside the rates.
    alarms.Control<CComboBox>(A::IDC_RATE_TYPE).SetCurSel(-1);
    ASSERT_TRUE(Click(alarms, A::IDC_RATE_ON));
    EXPECT_EQ(Config().errorRateType, 1);
    EXPECT_EQ(Config().errorRate[1], 0x01000003u);
}

TEST_F(AtmResultTabsTest, ChoosingChannelsOnTheAlarmAnalysisStoresThem) {
    Bind();
    A& alarms = ShowAlarms();
    ASSERT_TRUE(ui::test::SelectByUser(alarms, A::IDC_GENERATION, 31));
    EXPECT_EQ(Config().generationChannel, 31);
    EXPECT_EQ(Config().changeCode, 1u);
    ASSERT_TRUE(ui::test::SelectByUser(alarms, A::IDC_ANALYZED, 4));
    EXPECT_EQ(Config().analysedChannel, 4);
    EXPECT_EQ(Config().changeCode, 2u);
    // The last of the 32 channels, whose text matches the one the receive view shows for stream
    // 31.
    EXPECT_EQ(alarms.Control<CComboBox>(A::IDC_GENERATION).GetLBText(31), "0.63");
}

} // namespace atm_result_tabs_test
