// The alarm and error injection panel on an offline data layer: alarms one at a time, the
// manual burst, the generation list with its rate text and the rate picker, the tandem
// connection injection, the round-trip-delay lock, captions and help in both wordings.

#include "src/panels/sonet/SonetInjectDlg.h"

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/ChangeRateDlg.h"
#include "src/controls/CustomComboBox.h"
#include "src/panels/sonet/SonetInjectResource.h"
#include "tests/panels/sonet/SonetCmdTestSupport.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sonet_inject_page_test {

using namespace sonet_inject;

constexpr DWORD kOc3Ds3 = 7;   // low rate, generation row 2, LOM and the VT alarms unavailable
constexpr DWORD kOc3Vt15 = 8;  // no manual error
constexpr DWORD kOc12Ds3 = 12; // not low rate, generation row 4
constexpr DWORD kStm1Vc11 = 90;

class SonetInjectPageTest : public sonet_cmd_test_support::OfflinePanelFixture {
protected:
    void TearDown() override {
        ui::SetControlObserver(nullptr);
        ui::test::ClearModalAnswers();
        OfflinePanelFixture::TearDown();
    }
    std::unique_ptr<CzvtSonetInjectDlg> Make(bool show = true) {
        auto panel = std::make_unique<CzvtSonetInjectDlg>(&host, &uds);
        if (show) {
            panel->ShowWindow(SW_SHOW);
        }
        return panel;
    }
    SONET_OVERHEAD_INJECT_STRUCT Cached() {
        SONET_OVERHEAD_INJECT_STRUCT record{};
        uds.GetSonetOverheadInject(record, 0);
        return record;
    }
    void ChangeInject(const std::function<void(SONET_OVERHEAD_INJECT_STRUCT&)>& change) {
        SONET_OVERHEAD_INJECT_STRUCT record = Cached();
        change(record);
        ASSERT_EQ(uds.SetSonetOverheadInject(record), 1);
        notifications.Clear();
    }
    void SetTcm(BYTE alarmOn, BYTE generation) {
        SONET_SDH_TCM_INJECT record{};
        uds.GetSonetSdhTCMInject(0, record, 0);
        record.alarmOn = alarmOn;
        record.setting48 = generation;
        ASSERT_EQ(uds.SetSonetSdhTCMInject(0, record), 1);
    }
    std::size_t Sets() const {
        std::size_t count = 0;
        for (const auto& seen : notifications.Seen()) {
            count += seen.structId == 9 ? 1 : 0;
        }
        return count;
    }
    static bool Enabled(CzvtSonetInjectDlg& panel, int id) {
        return panel.GetDlgItem(id)->IsWindowEnabled() != 0;
    }
    static long Pressed(CzvtSonetInjectDlg& panel, int id) {
        return panel.Control<CTvkBttn>(id).GetValue();
    }
    static std::string Caption(CzvtSonetInjectDlg& panel, int id) {
        return panel.Control<CTvkStatic>(id).GetCaption();
    }
    static std::vector<std::string> Items(CzvtSonetInjectDlg& panel, int id) {
        auto& combo = panel.Control<CCustomComboBox>(id);
        std::vector<std::string> items;
        for (int i = 0; i < combo.GetCount(); ++i) {
            items.push_back(combo.GetLBText(i));
        }
        return items;
    }
    static bool Choose(CzvtSonetInjectDlg& panel, int id, const std::string& text) {
        const int index = panel.Control<CCustomComboBox>(id).FindStringExact(-1, text);
        return index >= 0 && ui::test::SelectByUser(panel, id, index);
    }
};

TEST_F(SonetInjectPageTest, AnAlarmPressedAloneIsSentAndLocksTheOthers) {
    SetTestCase(0, kOc3Ds3, 1);
    auto panel = Make();
    EXPECT_FALSE(Enabled(*panel, AlarmButtonId(kLom))); // unavailable on this type
    ASSERT_TRUE(ui::test::Click(*panel, AlarmButtonId(kAisL)));
    SONET_OVERHEAD_INJECT_STRUCT sent = Cached();
    EXPECT_EQ(sent.alarms[12 - 8], 1);
    EXPECT_EQ(sent.changeWord, 0x10u);
    EXPECT_EQ(Pressed(*panel, AlarmButtonId(kAisL)), 1);
    EXPECT_TRUE(Enabled(*panel, AlarmButtonId(kAisL)));
    for (int alarm : {kLos, kLof, kSef, kRdiL, kAisP, kLopP, kRdiP, kErdiPsd}) {
        EXPECT_FALSE(Enabled(*panel, AlarmButtonId(alarm))) << alarm;
    }
    panel->OnTargetEvent(9, nullptr); // the echo of the set
    EXPECT_EQ(Pressed(*panel, AlarmButtonId(kAisL)), 1);
    EXPECT_FALSE(Enabled(*panel, AlarmButtonId(kLos)));
    ASSERT_TRUE(ui::test::Click(*panel, AlarmButtonId(kAisL)));
    sent = Cached();
    EXPECT_EQ(sent.alarms[12 - 8], 0);
    EXPECT_EQ(sent.changeWord, 0x10u);
    for (int alarm : {kLos, kLof, kSef, kAisL, kRdiL, kAisP, kRdiP, kErdiPpd}) {
        EXPECT_TRUE(Enabled(*panel, AlarmButtonId(alarm))) << alarm;
    }
    for (int alarm : {kLom, kAisV, kRfiV, kRdiV}) {
        EXPECT_FALSE(Enabled(*panel, AlarmButtonId(alarm))) << alarm;
    }
    // Every visible alarm sends its own bit.
    struct Bit {
        int alarm;
        std::size_t offset;
        std::uint32_t bit;
    };
    SetTestCase(0, 13, 1); // nothing unavailable but LOP-V
    auto open = Make();
    const Bit bits[] = {{kSef, 8, 0x1},        {kLos, 9, 0x2},        {kLof, 10, 0x4},
                        {kLopP, 11, 0x8},      {kRdiL, 13, 0x20},     {kAisP, 15, 0x80},
                        {kRdiP, 16, 0x100},    {kErdiPsd, 17, 0x200}, {kErdiPcd, 18, 0x400},
                        {kErdiPpd, 19, 0x800}, {kLom, 20, 0x1000},    {kAisV, 24, 0x10000},
                        {kRdiV, 25, 0x20000},  {kRfiV, 29, 0x200000}};
    for (const Bit& b : bits) {
        ASSERT_TRUE(ui::test::Click(*open, AlarmButtonId(b.alarm))) << b.alarm;
        EXPECT_EQ(Cached().alarms[b.offset - 8], 1) << b.alarm;
        EXPECT_EQ(Cached().changeWord, b.bit) << b.alarm;
        ASSERT_TRUE(ui::test::Click(*open, AlarmButtonId(b.alarm))) << b.alarm;
        EXPECT_EQ(Cached().alarms[b.offset - 8], 0) << b.alarm;
    }
}

TEST_F(SonetInjectPageTest, TheFirstAlarmOnInTheRecordIsTheOneShown) {
    SetTestCase(0, kOc12Ds3, 1);
    ChangeInject([](SONET_OVERHEAD_INJECT_STRUCT& r) {
        r.alarms[10 - 8] = 1; // LOF
        r.alarms[15 - 8] = 1; // AIS-P
    });
    auto panel = Make();
    EXPECT_EQ(Pressed(*panel, AlarmButtonId(kLof)), 1);
    EXPECT_TRUE(Enabled(*panel, AlarmButtonId(kLof)));
    EXPECT_EQ(Pressed(*panel, AlarmButtonId(kAisP)), 0);
    EXPECT_FALSE(Enabled(*panel, AlarmButtonId(kAisP)));
    EXPECT_FALSE(Enabled(*panel, AlarmButtonId(kLos)));
    // The record's AIS-P byte is left as it is.
    EXPECT_EQ(panel->Record().alarms[15 - 8], 1);
}

TEST_F(SonetInjectPageTest, ListsFollowTheTestType) {
    struct Case {
        DWORD type;
        std::vector<std::string> manual;
        std::vector<std::string> generation;
    };
    const Case cases[] = {
        {kOc3Vt15,
         {},
         {"Section B1 (BIP)", "Line B2 (BIP)", "Line REI-L", "Path B3 (BIP)", "VT BIP-2"}},
        {kOc3Ds3,
         {"Path B3 (BIP)"},
         {"Section B1 (BIP)", "Line B2 (BIP)", "Line REI-L", "Path B3 (BIP)", "Path REI-P"}},
        {4,
         {"BPV", "Section B1 (BIP)", "Line B2 (BIP)", "Path B3 (BIP)"},
         {"Line REI-L", "Path REI-P"}},
        {kStm1Vc11, {}, {"RS B1 (BIP)", "MS B2 (BIP)", "MS REI", "HP B3 (BIP)", "LP BIP-2"}},
        {92, {"HP B3 (BIP)"}, {"RS B1 (BIP)", "MS B2 (BIP)", "MS REI", "HP B3 (BIP)", "HP REI"}},
        {193, {"BPV", "Section B1 (BIP)", "Line B2 (BIP)", "Path B3 (BIP)"}, {}},
    };
    for (const Case& c : cases) {
        SetTestCase(0, c.type, 1);
        auto panel = Make();
        EXPECT_EQ(Items(*panel, IDC_MANUAL_ERROR), c.manual) << c.type;
        EXPECT_EQ(Items(*panel, IDC_GENERATION_ERROR), c.generation) << c.type;
        EXPECT_EQ(Items(*panel, IDC_AMOUNT).size(), 20u);
        const bool manual = !c.manual.empty();
        for (int id : {IDC_MANUAL_ERROR, IDC_AMOUNT, IDC_SEND_ERROR}) {
            EXPECT_EQ(Enabled(*panel, id), manual) << c.type << " " << id;
        }
        EXPECT_EQ(panel->Control<CTvkStatic>(IDC_AMOUNT_LABEL).IsEnabledLook(), manual);
        const bool generation = !c.generation.empty();
        for (int id : {IDC_GENERATION_ERROR, IDC_RATE, IDC_GENERATION_ON}) {
            EXPECT_EQ(Enabled(*panel, id), generation) << c.type << " " << id;
        }
        EXPECT_EQ(panel->Control<CTvkStatic>(IDC_RATE_LABEL).IsEnabledLook(), generation);
    }
}

TEST_F(SonetInjectPageTest, SendErrorSendsTheKindAndTheAmount) {
    SetTestCase(0, kOc12Ds3, 1);
    auto panel = Make();
    ASSERT_TRUE(Choose(*panel, IDC_MANUAL_ERROR, "Path REI-P"));
    ASSERT_TRUE(ui::test::SelectByUser(*panel, IDC_AMOUNT, 19));
    ASSERT_TRUE(ui::test::Click(*panel, IDC_SEND_ERROR));
    SONET_OVERHEAD_INJECT_STRUCT sent = Cached();
    EXPECT_EQ(sent.manualErrorType, 5);
    EXPECT_EQ(sent.manualErrorAmount, 20);
    EXPECT_EQ(sent.changeWord, 0x03000000u);
    ASSERT_TRUE(ui::test::SelectByUser(*panel, IDC_AMOUNT, 0));
    ASSERT_TRUE(ui::test::Click(*panel, IDC_SEND_ERROR));
    EXPECT_EQ(Cached().manualErrorAmount, 1);
    // The refresh selects what the record holds.
    ChangeInject([](SONET_OVERHEAD_INJECT_STRUCT& r) {
        r.manualErrorType = 2;
        r.manualErrorAmount = 7;
    });
    panel->OnTargetEvent(9, nullptr);
    auto& manual = panel->Control<CCustomComboBox>(IDC_MANUAL_ERROR);
    EXPECT_EQ(manual.GetLBText(manual.GetCurSel()), "Line B2 (BIP)");
    EXPECT_EQ(panel->Control<CCustomComboBox>(IDC_AMOUNT).GetCurSel(), 6);
}

TEST_F(SonetInjectPageTest, LowRateB1IsContinuousAndB3IsPickedWithoutTheContinuousChoice) {
    SetTestCase(0, kOc3Ds3, 1);
    ChangeInject([](SONET_OVERHEAD_INJECT_STRUCT& r) {
        r.errorRates[4] = 0x01000005; // B3: 1.0x10E-5
        r.table105[4] = 0x01000003;
    });
    auto panel = Make();
    ASSERT_TRUE(Choose(*panel, IDC_GENERATION_ERROR, "Section B1 (BIP)"));
    EXPECT_EQ(panel->GetDlgItemText(IDC_RATE), "Continuous");
    ui::test::TakeModalLog();
    ASSERT_TRUE(ui::test::Click(*panel, IDC_RATE));
    EXPECT_EQ(ui::test::TakeModalLog(), "");
    ASSERT_TRUE(Choose(*panel, IDC_GENERATION_ERROR, "Path B3 (BIP)"));
    EXPECT_EQ(panel->GetDlgItemText(IDC_RATE), "1.0x10E-5");
    EXPECT_EQ(Cached().changeWord, 0x0C000000u);
    EXPECT_EQ(Cached().rateErrorType, 4);
    bool continuousShown = true;
    ui::test::OnNextModal([&](CDialog& picker) {
        continuousShown = picker.GetDlgItem(CChangeRateDlg::IDC_CONTINUOUS)->HasVisibleStyle();
        picker.EndDialog(IDCANCEL);
    });
    ASSERT_TRUE(ui::test::Click(*panel, IDC_RATE));
    EXPECT_FALSE(continuousShown);
    EXPECT_EQ(panel->GetDlgItemText(IDC_RATE), "1.0x10E-5");
}

TEST_F(SonetInjectPageTest, APickedRateWithGenerationOnIsSentWithCode8C) {
    SetTestCase(0, kOc12Ds3, 1);
    ChangeInject([](SONET_OVERHEAD_INJECT_STRUCT& r) {
        r.errorRates[2] = 0x01000006;
        r.table105[2] = 0x01000003; // the highest B2 rate: 1.0x10E-3
    });
    std::vector<ui::ControlNotice> notices;
    ui::SetControlObserver([&](const ui::ControlNotice& n) { notices.push_back(n); });
    auto panel = Make();
    ASSERT_TRUE(Choose(*panel, IDC_GENERATION_ERROR, "Line B2 (BIP)"));
    EXPECT_EQ(panel->GetDlgItemText(IDC_RATE), "1.0x10E-6");
    ASSERT_TRUE(ui::test::Click(*panel, IDC_GENERATION_ON));
    EXPECT_EQ(Cached().rateGeneration, 1);
    std::string highest;
    std::string lowest;
    bool continuousShown = false;
    ui::test::OnNextModal([&](CDialog& picker) {
        highest = picker.GetDlgItemText(CChangeRateDlg::IDC_MAX_VALUE);
        lowest = picker.GetDlgItemText(CChangeRateDlg::IDC_MIN_VALUE);
        continuousShown = picker.GetDlgItem(CChangeRateDlg::IDC_CONTINUOUS)->HasVisibleStyle();
        ui::test::Click(picker, CChangeRateDlg::IDC_PRESET_FIRST + 2); // 1x10E-4
        ui::test::Click(picker, CChangeRateDlg::IDC_OK);
    });
    ASSERT_TRUE(ui::test::Click(*panel, IDC_RATE));
    EXPECT_EQ(highest, "1.0x10E-3");
    EXPECT_EQ(lowest, "0.1x10E-9");
    EXPECT_TRUE(continuousShown);
    const SONET_OVERHEAD_INJECT_STRUCT sent = Cached();
    EXPECT_EQ(sent.errorRates[2], 0x01000004u);
    EXPECT_EQ(sent.changeWord, 0x8C000000u);
    EXPECT_EQ(sent.rateErrorType, 2);
    EXPECT_EQ(panel->GetDlgItemText(IDC_RATE), "1.0x10E-4");
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back().controlId, IDC_RATE_RECORD);
    EXPECT_EQ(notices.back().text, "1.0x10e-4");
    // Generation off: a picked rate stays in the panel until the next "On/Off".
    ASSERT_TRUE(ui::test::Click(*panel, IDC_GENERATION_ON));
    notifications.Clear();
    ui::test::OnNextModal([&](CDialog& picker) {
        ui::test::Click(picker, CChangeRateDlg::IDC_PRESET_FIRST + 5); // 1x10E-7
        ui::test::Click(picker, CChangeRateDlg::IDC_OK);
    });
    ASSERT_TRUE(ui::test::Click(*panel, IDC_RATE));
    EXPECT_EQ(Sets(), 0u);
    EXPECT_EQ(panel->GetDlgItemText(IDC_RATE), "1.0x10E-7");
    ASSERT_TRUE(ui::test::Click(*panel, IDC_GENERATION_ON));
    EXPECT_EQ(Cached().errorRates[2], 0x01000007u);
    EXPECT_EQ(Cached().changeWord, 0x0C000000u);
}

TEST_F(SonetInjectPageTest, AContinuousKindLeavesTheNextKindContinuous) {
    SetTestCase(0, kOc12Ds3, 1);
    ChangeInject([](SONET_OVERHEAD_INJECT_STRUCT& r) {
        r.errorRates[0] = 0x01000006;
        r.table105[0] = 0x01000003;
    });
    auto panel = Make();
    ASSERT_TRUE(Choose(*panel, IDC_GENERATION_ERROR, "Section B1 (BIP)"));
    EXPECT_EQ(panel->GetDlgItemText(IDC_RATE), "1.0x10E-6");
    ASSERT_TRUE(Choose(*panel, IDC_GENERATION_ERROR, "Line REI-L"));
    EXPECT_EQ(panel->GetDlgItemText(IDC_RATE), "Continuous");
    ASSERT_TRUE(Choose(*panel, IDC_GENERATION_ERROR, "Section B1 (BIP)"));
    EXPECT_EQ(panel->GetDlgItemText(IDC_RATE), "Continuous");
    EXPECT_TRUE(panel->IsContinuous());
    // The picker's continuous choice turned off gives the rate back.
    ui::test::OnNextModal([&](CDialog& picker) {
        ui::test::Click(picker, CChangeRateDlg::IDC_CONTINUOUS);
        ui::test::Click(picker, CChangeRateDlg::IDC_PRESET_FIRST + 3); // 1x10E-5
        ui::test::Click(picker, CChangeRateDlg::IDC_OK);
    });
    ASSERT_TRUE(ui::test::Click(*panel, IDC_RATE));
    EXPECT_EQ(panel->GetDlgItemText(IDC_RATE), "1.0x10E-5");
    EXPECT_FALSE(panel->IsContinuous());
}

TEST_F(SonetInjectPageTest, TandemConnectionInjectionDisablesAlarmsOrGeneration) {
    SetTestCase(0, kOc12Ds3, 1);
    ChangeInject([](SONET_OVERHEAD_INJECT_STRUCT& r) { r.alarms[9 - 8] = 1; });
    auto panel = Make();
    EXPECT_EQ(Pressed(*panel, AlarmButtonId(kLos)), 1);
    SetTcm(1, 0);
    panel->OnTargetEvent(214, nullptr);
    for (int alarm : {kLos, kLof, kAisL, kAisP, kRdiV}) {
        EXPECT_FALSE(Enabled(*panel, AlarmButtonId(alarm))) << alarm;
    }
    EXPECT_EQ(Pressed(*panel, AlarmButtonId(kLos)), 1);
    EXPECT_TRUE(Enabled(*panel, IDC_GENERATION_ON));
    SetTcm(0, 1);
    panel->OnTargetEvent(214, nullptr);
    EXPECT_TRUE(Enabled(*panel, AlarmButtonId(kLos)));
    for (int id : {IDC_GENERATION_ERROR, IDC_RATE, IDC_GENERATION_ON}) {
        EXPECT_FALSE(Enabled(*panel, id)) << id;
    }
    SetTcm(0, 0);
    panel->OnTargetEvent(214, nullptr);
    EXPECT_TRUE(Enabled(*panel, IDC_GENERATION_ON));
}

TEST_F(SonetInjectPageTest, TheLockDisablesEverythingAndTheRecordItemsChangeNothing) {
    SetTestCase(0, kOc3Ds3, 1);
    auto panel = Make();
    SetRoundTripDelay(0, 1);
    panel->OnTargetEvent(202, nullptr);
    for (int id : {AlarmButtonId(kLos), AlarmButtonId(kAisP), IDC_MANUAL_ERROR, IDC_AMOUNT,
                   IDC_SEND_ERROR, IDC_GENERATION_ERROR, IDC_RATE, IDC_GENERATION_ON}) {
        EXPECT_FALSE(Enabled(*panel, id)) << id;
    }
    ChangeInject([](SONET_OVERHEAD_INJECT_STRUCT& r) { r.alarms[9 - 8] = 1; });
    panel->OnTargetEvent(9, nullptr);
    panel->OnTargetEvent(214, nullptr);
    panel->OnTargetEvent(35, nullptr);
    EXPECT_EQ(Pressed(*panel, AlarmButtonId(kLos)), 0);
    EXPECT_FALSE(Enabled(*panel, IDC_SEND_ERROR));
    SetRoundTripDelay(0, 0);
    panel->OnTargetEvent(202, nullptr);
    EXPECT_EQ(Pressed(*panel, AlarmButtonId(kLos)), 1);
    EXPECT_TRUE(Enabled(*panel, AlarmButtonId(kLos)));
    EXPECT_FALSE(Enabled(*panel, AlarmButtonId(kLof)));
    EXPECT_FALSE(Enabled(*panel, AlarmButtonId(kLom)));
    EXPECT_TRUE(Enabled(*panel, IDC_SEND_ERROR));
    EXPECT_TRUE(Enabled(*panel, IDC_GENERATION_ON));
}

TEST_F(SonetInjectPageTest, TheTestCaseDoesNotReachThePanel) {
    SetTestCase(0, kOc3Ds3, 1);
    auto panel = Make();
    SetTestCase(0, kOc3Vt15, 0);
    panel->OnTargetEvent(38, nullptr);
    EXPECT_TRUE(panel->IsLowRate());
    EXPECT_EQ(panel->GenerationRow(), 2);
    EXPECT_EQ(Items(*panel, IDC_MANUAL_ERROR), std::vector<std::string>{"Path B3 (BIP)"});
    // Items 35 and 119 refill the manual list and leave it without a selection.
    panel->OnTargetEvent(119, nullptr);
    EXPECT_EQ(Items(*panel, IDC_MANUAL_ERROR), std::vector<std::string>{"Path B3 (BIP)"});
    EXPECT_LT(panel->Control<CCustomComboBox>(IDC_MANUAL_ERROR).GetCurSel(), 0);
}

// A page without a test works with the lists of its no-test rows: it draws the record and sends
// what the operator injects.
TEST_F(SonetInjectPageTest, WithoutATestThePageDrawsAndSends) {
    SetTestCase(-1, 0, 0);
    ChangeInject([](SONET_OVERHEAD_INJECT_STRUCT& r) { r.alarms[10 - 8] = 1; }); // LOF on
    auto panel = Make();
    EXPECT_FALSE(panel->HasTest());
    EXPECT_EQ(Caption(*panel, IDC_TITLE), "OH Inject Alarms/Errors");
    EXPECT_EQ(Pressed(*panel, AlarmButtonId(kLof)), 1);
    EXPECT_FALSE(Enabled(*panel, AlarmButtonId(kLos)));
    ASSERT_TRUE(ui::test::Click(*panel, AlarmButtonId(kLof)));
    EXPECT_EQ(Sets(), 1u);
    EXPECT_EQ(Cached().alarms[10 - 8], 0);
    EXPECT_EQ(Cached().changeWord, 0x4u);
    EXPECT_TRUE(Enabled(*panel, AlarmButtonId(kLos)));
    // The last manual row (BPV, B1, B2, B3) and generation row 0 (nothing to generate).
    EXPECT_EQ(Items(*panel, IDC_MANUAL_ERROR).size(), 4u);
    EXPECT_FALSE(Enabled(*panel, IDC_GENERATION_ON));
    ASSERT_TRUE(ui::test::SelectByUser(*panel, IDC_MANUAL_ERROR, 2));
    ASSERT_TRUE(ui::test::Click(*panel, IDC_SEND_ERROR));
    EXPECT_EQ(Sets(), 2u);
    EXPECT_EQ(Cached().changeWord, 0x03000000u);
}

TEST_F(SonetInjectPageTest, CaptionsAndHelpInBothWordings) {
    struct Case {
        DWORD type;
        int language;
        DWORD window;
        DWORD base;
        const char* section;
        const char* sef;
        const char* aisL;
        const char* lopP;
        const char* rfiV;
        const char* amount;
    };
    const Case cases[] = {
        {kOc12Ds3, 0, 184, 0x29000, "Section", "SEF", "AIS-L", "LOP-P", "RFI-V", "Amount"},
        {kStm1Vc11, 0, 99991, 0x5B000, "Regenerator Section", "OOF", "MS-AIS", "AU-LOP", "LP-RFI",
         "Amount"},
        {kOc12Ds3, 1, 184, 0x29000, "Section", "SEF", "AIS-L", "LOP-P", "RFI-V", "Nombre"},
    };
    struct Row {
        int id;
        DWORD k;
    };
    const Row rows[] = {{AlarmButtonId(kLos), 1},      {AlarmButtonId(kAisP), 4},
                        {AlarmButtonId(kErdiPpd), 10}, {AlarmButtonId(kRdiL), 12},
                        {AlarmButtonId(kRdiV), 16},    {IDC_MANUAL_ERROR, 17},
                        {IDC_SEND_ERROR, 19},          {IDC_GENERATION_ON, 21},
                        {IDC_PANEL_CONFIG, 22},        {IDC_RATE, 23}};
    for (const Case& c : cases) {
        g_nLanguage = c.language;
        SetTestCase(0, c.type, 1);
        auto panel = Make();
        EXPECT_EQ(panel->GetWindowContextHelpId(), c.window);
        EXPECT_EQ(Caption(*panel, IDC_GROUP_0), c.section);
        EXPECT_EQ(Caption(*panel, AlarmLabelId(kSef)), c.sef);
        EXPECT_EQ(Caption(*panel, AlarmLabelId(kAisL)), c.aisL);
        EXPECT_EQ(Caption(*panel, AlarmLabelId(kLopP)), c.lopP);
        EXPECT_EQ(Caption(*panel, AlarmLabelId(kRfiV)), c.rfiV);
        EXPECT_EQ(Caption(*panel, IDC_AMOUNT_LABEL), c.amount);
        EXPECT_EQ(Caption(*panel, IDC_MANUAL_ERROR_LABEL), "Error");
        EXPECT_EQ(Caption(*panel, IDC_GENERATION_ERROR_LABEL), "Error");
        for (const Row& row : rows) {
            EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, row.id)), c.base + row.k)
                << row.k;
        }
        RECT rect{};
        panel->GetWindowRect(&rect);
        EXPECT_EQ(panel->FindHelpId({rect.right - 3, rect.bottom - 3}), c.base);
        ASSERT_TRUE(ui::test::Click(*panel, IDC_PANEL_CONFIG));
        EXPECT_EQ(host.requests.back().first, 5);
        // Captions follow a language change on the next show.
        g_nLanguage = 1 - c.language;
        panel->ShowWindow(SW_HIDE);
        panel->ShowWindow(SW_SHOW);
        EXPECT_EQ(Caption(*panel, IDC_AMOUNT_LABEL), c.language == 0 ? "Nombre" : "Amount");
    }
}

} // namespace sonet_inject_page_test
