// The Connection page's clicks, double clicks, START/STOP, Clear, lasers, target events, closers,
// keys and context help.

#include "tests/setup/ConnectPageTestSupport.h"

#include "platform/ui/UiServices.h"
#include "src/setup/ChannelLabels.h"
#include "src/setup/DiagramCaptions.h"
#include "tests/support/ScreenClicks.h"

#include "src/opcodes/records/ConnectorRecords.h"
#include "src/opcodes/records/DatacomRecords.h"
#include "src/opcodes/records/Ds3Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/opcodes/records/RoundTripDelayRecords.h"
#include "src/opcodes/records/SonetRecords.h"

namespace connect_handlers_test {

using connect_page_test_support::ConnectPageFixture;
using connect_page_test_support::MakeTestCase;
using connect_page_test_support::TestCase;

class ConnectHandlersTest : public ConnectPageFixture {
protected:
    void Click(int id) { page->SendEvent(id, DISPID_CLICK); }
    void DoubleClick(int id) { page->SendEvent(id, DISPID_DBLCLICK); }
    void RunRoundTripDelay(int test) {
        std::array<BYTE, 30> r{};
        const DWORD size = 30;
        const DWORD enabled = 1;
        const DWORD index = static_cast<DWORD>(test);
        std::memcpy(r.data(), &size, 4);
        std::memcpy(r.data() + 6, &enabled, 4);
        std::memcpy(r.data() + 18, &index, 4);
        r[22] = 1;
        r[23] = 1;
        uds.SetRoundTripDelayConfig(reinterpret_cast<const ROUND_TRIP_DELAY_CONFIG&>(*r.data()));
    }
};

TEST_F(ConnectHandlersTest, AClickOnAnInterfaceOfAPathDoesNothingAlsoMidWizard) {
    CConnectDlg& p = MakePage();
    PutTestCase(MakeTestCase(1, 0));
    Click(1056);
    EXPECT_EQ(p.WizardRunning(), 0);
    EXPECT_TRUE(p.OpenChildIds().empty());

    Click(1059); // a wizard on the DS3/E3 column
    ASSERT_EQ(p.OpenChildIds(), (std::vector<int>{265}));
    EXPECT_EQ(p.GetCurrentColumn(), diagram::kColumnDs3E3);
    Click(1056);
    EXPECT_EQ(p.OpenChildIds(), (std::vector<int>{265}));
    EXPECT_EQ(p.GetCurrentColumn(), diagram::kColumnDs3E3);
}

// Beside a DS3-M13-DS1 test the DS1/E1 interface is disabled (the PDH multiplex is in use): a
// click on it starts no set-up, while the free electrical interface still starts one.
TEST_F(ConnectHandlersTest, AClickOnADisabledInterfaceStartsNoSetUp) {
    CConnectDlg& p = MakePage();
    constexpr TestTypeCode kDs3M13Ds1 = 3;
    PutTestCase(MakeTestCase(kDs3M13Ds1, 0));
    main.ShowWindow(SW_SHOW);
    p.ShowWindow(SW_SHOW);
    ASSERT_FALSE(p.SlotButton(diagram::kSlotDs1E1).IsEnabledLook());
    const int column = p.GetCurrentColumn();
    ASSERT_TRUE(sui::test::ClickOnScreen(p, 1056));
    EXPECT_EQ(p.WizardRunning(), 0);
    EXPECT_TRUE(p.OpenChildIds().empty());
    EXPECT_EQ(p.GetCurrentColumn(), column) << "the click chose no column";

    ASSERT_TRUE(p.SlotButton(diagram::kSlotOptical).IsEnabledLook());
    ASSERT_TRUE(sui::test::ClickOnScreen(p, 1064));
    EXPECT_EQ(p.OpenChildIds(), (std::vector<int>{265}));
}

TEST_F(ConnectHandlersTest, TheElectricalInterfaceCarryingDs3OrE3OpensNoStep) {
    CConnectDlg& p = MakePage();
    for (int shared : {0, 1}) {
        p.SetInterfaceChoice(shared);
        Click(1859);
        EXPECT_TRUE(p.OpenChildIds().empty()) << shared;
        EXPECT_EQ(p.WizardRunning(), 0);
    }
}

TEST_F(ConnectHandlersTest, ACodeDrawnAtStartUpOpensNoStep) {
    uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(*MakeTestCase(73, 7).data()));
    CConnectDlg& p = MakePage();
    EXPECT_TRUE(p.OpenChildIds().empty());
    EXPECT_TRUE(main.registered.empty());
}

TEST_F(ConnectHandlersTest, StandAloneOpenersByTheCurrentChoice) {
    struct Case {
        TestTypeCode code;
        int button;
        int dialog;
        std::vector<int> values;
    };
    const Case cases[] = {
        {1, 1056, 109, {}},      {70, 1056, 298, {}},    {2, 1059, 118, {}},   {71, 1059, 293, {}},
        {73, 1089, 121, {2, 0}}, {3, 1089, 121, {0, 0}}, {72, 1089, 304, {0}}, {7, 1064, 112, {28}},
        {7, 1094, 114, {}},      {4, 1859, 110, {2}},
    };
    for (const Case& c : cases) {
        page.reset();
        uds.SetTestCaseConfig(
            reinterpret_cast<const TEST_CASE_CONFIG&>(*MakeTestCase(c.code, 0).data()));
        CConnectDlg& p = MakePage();
        DoubleClick(c.button);
        setup::CStandInStep* step = StandIn(c.dialog);
        ASSERT_NE(step, nullptr) << c.code << " " << c.button;
        EXPECT_EQ(step->Arguments().mode, 0);
        EXPECT_EQ(step->Arguments().values, c.values) << c.code;
        EXPECT_FALSE(p.IsWindowEnabled());
        EXPECT_FALSE(main.pagesEnabled);
        // Return and Escape leave the step where it is, on its buttons too.
        for (const int control : {-1, static_cast<int>(setup::CStandInStep::IDC_CANCEL),
                                  static_cast<int>(setup::CStandInStep::IDC_FINISH)}) {
            for (const int key : {VK_RETURN, VK_ESCAPE}) {
                ui::test::PressKey(*step, key, control);
                ASSERT_EQ(StandIn(c.dialog), step) << c.code << " key " << key;
            }
        }
        EXPECT_TRUE(step->IsWindowVisible());
        EXPECT_FALSE(p.IsWindowEnabled());
        p.CloseStep(step);
        p.EnablePageAndSwitching(TRUE);
    }
}

TEST_F(ConnectHandlersTest, ARoundTripDelayMeasurementBlocksTheOpenersBitsAndRename) {
    CConnectDlg& p = MakePage();
    PutTestCase(MakeTestCase(1, 0));
    RunRoundTripDelay(0);
    p.OnTargetEvent(202, nullptr);
    EXPECT_FALSE(p.Button(CConnectDlg::IDC_START1).IsEnabledLook());
    EXPECT_FALSE(p.Button(CConnectDlg::IDC_CLEAR1).IsEnabledLook());
    DoubleClick(1056);
    DoubleClick(1939);
    p.SendCommand(CConnectDlg::IDC_NAME1, BN_DBLCLK);
    EXPECT_TRUE(p.OpenChildIds().empty());
    EXPECT_TRUE(p.IsWindowEnabled());
}

TEST_F(ConnectHandlersTest, StartStopWritesTheRunByteOfTheDataLayersTestCase) {
    MakePage();
    PutTestCase(MakeTestCase(1, 0));
    // Test 2 was set up elsewhere and the page has not heard of it yet.
    uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(*MakeTestCase(1, 2).data()));
    // A click flips the toggle before the handler runs.
    page->Button(CConnectDlg::IDC_START1).SetValue(1);
    Click(CConnectDlg::IDC_START1);
    const TestCase after = ReadTestCase();
    EXPECT_EQ(after[16], 1);
    EXPECT_EQ(TypeIn(after, 1), 2);
    page->Button(CConnectDlg::IDC_START1).SetValue(0);
    Click(CConnectDlg::IDC_START1);
    EXPECT_EQ(ReadTestCase()[16], 0);
}

TEST_F(ConnectHandlersTest, ClearingAnEthernetTestDisablesBothButtons) {
    // The offline clear's pause passes at once.
    platform::ScopedClock fast(std::make_shared<platform::ScaledClock>(1000.0));
    CConnectDlg& p = MakePage();
    PutTestCase(MakeTestCase(61, 0));
    EXPECT_FALSE(p.Button(CConnectDlg::IDC_START1).IsEnabledLook());
    EXPECT_TRUE(p.Button(CConnectDlg::IDC_CLEAR1).IsEnabledLook());
    Click(CConnectDlg::IDC_CLEAR1);
    EXPECT_EQ(TypeIn(ReadTestCase(), 0), 0);
    EXPECT_EQ(p.TestType(0), 0);
    EXPECT_FALSE(p.Button(CConnectDlg::IDC_START1).IsEnabledLook());
    EXPECT_FALSE(p.Button(CConnectDlg::IDC_CLEAR1).IsEnabledLook());
}

TEST_F(ConnectHandlersTest, ClearRemovesThePathAndKeepsTheOtherTest) {
    // The offline clear's pause passes at once.
    platform::ScopedClock fast(std::make_shared<platform::ScaledClock>(1000.0));
    CConnectDlg& p = MakePage();
    PutTestCase(MakeTestCase(98, 2));
    Click(CConnectDlg::IDC_CLEAR1);
    const TestCase after = ReadTestCase();
    EXPECT_EQ(TypeIn(after, 0), 0);
    EXPECT_EQ(TypeIn(after, 1), 2);
    EXPECT_EQ(DownSlots(), (std::vector<int>{1, 12}));
    EXPECT_EQ(p.TestsInUse(), 1);
}

TEST_F(ConnectHandlersTest, TheFirstLaserOfOc3StaysOffWhileTheSecondIsOn) {
    CConnectDlg& p = MakePage();
    std::array<BYTE, 20> oc3{};
    const DWORD size = 20;
    std::memcpy(oc3.data(), &size, 4);
    oc3[10] = 1; // 1550 nm on, 1310 nm off
    uds.SetOC3ConnectorConfig(reinterpret_cast<const OC_CONNECTOR_CONFIG&>(*oc3.data()));
    const std::size_t before = items.CountOf(28);
    p.ToggleLaser1();
    EXPECT_EQ(items.CountOf(28), before);
    p.ToggleLaser2();
    EXPECT_EQ(items.CountOf(28), before + 1);
    std::array<BYTE, 20> now{};
    uds.GetOC3ConnectorConfig(reinterpret_cast<OC_CONNECTOR_CONFIG&>(*now.data()));
    EXPECT_EQ(now[10], 0);
    EXPECT_EQ(now[4], 8);
    p.ToggleLaser1();
    uds.GetOC3ConnectorConfig(reinterpret_cast<OC_CONNECTOR_CONFIG&>(*now.data()));
    EXPECT_EQ(now[5], 1);
    EXPECT_EQ(now[4], 1);
}

TEST_F(ConnectHandlersTest, Ec1UsedByDs3ClosesTheEc1DialogAndEnablesThePage) {
    CConnectDlg& p = MakePage();
    PutTestCase(MakeTestCase(4, 0));
    DoubleClick(1859);
    ASSERT_NE(p.ChildDialog(110), nullptr);
    ASSERT_FALSE(p.IsWindowEnabled());
    std::array<BYTE, 36> ec1{};
    uds.GetEC1ConnectorConfig(reinterpret_cast<EC1_CONNECTOR_CONFIG&>(*ec1.data()));
    ec1[11] = 1;
    uds.SetEC1ConnectorConfig(reinterpret_cast<const EC1_CONNECTOR_CONFIG&>(*ec1.data()));
    p.OnTargetEvent(27, nullptr);
    EXPECT_EQ(p.ChildDialog(110), nullptr);
    EXPECT_TRUE(p.IsWindowEnabled());
    EXPECT_TRUE(main.pagesEnabled);
    EXPECT_EQ(p.Choices().electrical, 0);
}

TEST_F(ConnectHandlersTest, AnE34ItemWithTheE34ButtonUpChangesNothing) {
    CConnectDlg& p = MakePage();
    std::array<BYTE, 29> e34{};
    const DWORD size = 29;
    std::memcpy(e34.data(), &size, 4);
    e34[8] = 5;
    uds.SetE34MuxConfig(reinterpret_cast<const E34_MUX_CONFIG&>(*e34.data()));
    std::array<BYTE, 29> staged{};
    ASSERT_TRUE(p.GetWizardConfigBlock(10, staged, 0));
    p.OnTargetEvent(190, nullptr);
    std::array<BYTE, 29> after{};
    ASSERT_TRUE(p.GetWizardConfigBlock(10, after, 0));
    EXPECT_EQ(after, staged);
}

TEST_F(ConnectHandlersTest, ClosingChildDialogsOfAnEnabledPageOnlyEndsTheMessage) {
    CConnectDlg& p = MakePage();
    DoubleClick(1939);
    ASSERT_NE(p.ChildDialog(264), nullptr);
    p.EnablePageAndSwitching(TRUE);
    p.CloseChildDialogs();
    EXPECT_NE(p.ChildDialog(264), nullptr);
    p.EnablePageAndSwitching(FALSE);
    p.CloseChildDialogs();
    EXPECT_EQ(p.ChildDialog(264), nullptr);
    EXPECT_TRUE(p.IsWindowEnabled());
}

TEST_F(ConnectHandlersTest, ACloserCalledTwiceClosesOnce) {
    CConnectDlg& p = MakePage();
    DoubleClick(1939);
    ASSERT_EQ(main.children.size(), 1u);
    p.CloseBitsConfigDialog();
    p.CloseBitsConfigDialog();
    EXPECT_EQ(main.unregistered, 1);
    EXPECT_TRUE(main.children.empty());
}

TEST_F(ConnectHandlersTest, TheOpticalCloserWithTenClosesTheCurrentRatesStep) {
    uds.SetNamingMode(1);
    CConnectDlg& p = MakePage();
    PutTestCase(MakeTestCase(98, 0));
    DoubleClick(1064);
    ASSERT_NE(p.ChildDialog(326), nullptr);
    p.CloseOpticalConfigDialog(0); // another family's step: nothing
    EXPECT_NE(p.ChildDialog(326), nullptr);
    p.CloseOpticalConfigDialog(10);
    EXPECT_EQ(p.ChildDialog(326), nullptr);
}

TEST_F(ConnectHandlersTest, EscapeDoesNothing) {
    CConnectDlg& p = MakePage();
    main.ShowWindow(SW_SHOW);
    p.ShowWindow(SW_SHOW);
    ui::test::PressKey(p, VK_ESCAPE);
    EXPECT_TRUE(p.HasVisibleStyle());
    EXPECT_TRUE(p.IsWindow());
}

TEST_F(ConnectHandlersTest, HelpTakesTheFirstMatchingPair) {
    CConnectDlg& p = MakePage();
    main.ShowWindow(SW_SHOW);
    p.ShowWindow(SW_SHOW);
    const auto centre = [&](int id) {
        RECT r{};
        p.GetDlgItem(id)->GetWindowRect(&r);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    };
    EXPECT_EQ(p.GetHelpContextAtCursor(centre(1056)), 0x21003u);
    EXPECT_EQ(p.GetHelpContextAtCursor(centre(1086)), 0x2100Bu);
    // Hidden, yet these two match.
    EXPECT_EQ(p.GetHelpContextAtCursor(centre(1220)), 0x21047u);
    EXPECT_EQ(p.GetHelpContextAtCursor(centre(1219)), 0x2104Au);
    // A hidden control does not.
    EXPECT_EQ(p.GetHelpContextAtCursor(centre(4234)), 0x21000u);
    RECT self{};
    p.GetWindowRect(&self);
    EXPECT_EQ(p.GetHelpContextAtCursor(POINT{self.left + 300, self.top + 2}), 0x21000u);
}

} // namespace connect_handlers_test

namespace connect_handlers_test {

class ConnectEthernetPortsTest : public ConnectPageFixture {};

TEST_F(ConnectEthernetPortsTest, ASpeedCorrectionIsWrittenOnceToATargetThatKeepsItsSpeed) {
    CConnectDlg& p = MakePage();
    // Port 1 shown with kind 2 (gigabit only) but set to 100 Mb/s.
    std::array<BYTE, 70> setup{};
    const DWORD size = 70;
    std::memcpy(setup.data(), &size, 4);
    setup[6] = 2;
    const DWORD speed = 100;
    std::memcpy(setup.data() + 6 + 15, &speed, 4);
    const auto deliver = [&] {
        uds.SetInterfaceSetup(reinterpret_cast<const INTERFACE_SETUP&>(*setup.data()));
        p.OnTargetEvent(40, nullptr);
    };
    const std::size_t before = items.CountOf(40);
    deliver();
    EXPECT_EQ(items.CountOf(40), before + 2); // the record, then the page's correction
    std::array<BYTE, 70> now{};
    uds.GetInterfaceSetup(reinterpret_cast<INTERFACE_SETUP&>(*now.data()));
    DWORD corrected = 0;
    std::memcpy(&corrected, now.data() + 6 + 15, 4);
    EXPECT_EQ(corrected, 1000u);
    // The target keeps its 100 Mb/s: the same correction is not written again.
    deliver();
    EXPECT_EQ(items.CountOf(40), before + 3);
    deliver();
    EXPECT_EQ(items.CountOf(40), before + 4);
    EXPECT_EQ(p.SlotButton(diagram::kSlotPort1).GetCaption(),
              diagram::EthernetPortCaption(2, 0, 0));
}

} // namespace connect_handlers_test

namespace connect_handlers_test {

TEST_F(ConnectEthernetPortsTest,
       TheEthernetWizardStartWritesTheSetupAtOnceAndOpensTheChoiceAfter100Ms) {
    auto clock = std::make_shared<platform::ManualClock>();
    platform::ScopedClock clockGuard(clock);
    CConnectDlg& p = MakePage();
    const std::size_t before = items.CountOf(40);
    p.SendEvent(1197, DISPID_CLICK);
    EXPECT_EQ(items.CountOf(40), before + 2);
    // The analyzer choice opens once the ports had their 100 ms to settle, not before.
    clock->Advance(99);
    ui::test::PumpEvents(5);
    EXPECT_EQ(p.ChildDialog(CConnectDlg::kChoiceStep), nullptr);
    clock->Advance(1);
    ASSERT_TRUE(
        ui::test::PumpUntil([&] { return p.ChildDialog(CConnectDlg::kChoiceStep) != nullptr; }));
    std::array<BYTE, 70> setup{};
    uds.GetInterfaceSetup(reinterpret_cast<INTERFACE_SETUP&>(*setup.data()));
    EXPECT_EQ(setup[4], 2); // both ports prepared
    for (std::size_t entry : {6u, 26u}) {
        DWORD speed = 0;
        std::memcpy(&speed, setup.data() + entry + 15, 4);
        EXPECT_EQ(speed, 100u) << entry;
    }
    auto* step = dynamic_cast<setup::CStandInStep*>(p.ChildDialog(CConnectDlg::kChoiceStep));
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->Arguments().values, (std::vector<int>{12, 0, 0, 0, 0}));
    EXPECT_EQ(p.WizardRunning(), 1);
    EXPECT_EQ(p.GetCurrentColumn(), diagram::kColumnPort1);
}

TEST_F(ConnectHandlersTest, ARoundTripDelayMeasurementBlocksTheE34Opener) {
    CConnectDlg& p = MakePage();
    PutTestCase(MakeTestCase(203, 0));
    ASSERT_TRUE(p.SlotButton(diagram::kSlotE34).GetDown());
    RunRoundTripDelay(0);
    DoubleClick(1092);
    EXPECT_TRUE(p.OpenChildIds().empty());
    RunRoundTripDelay(1); // the other test's measurement does not matter
    std::array<BYTE, 30> off{};
    const DWORD size = 30;
    std::memcpy(off.data(), &size, 4);
    uds.SetRoundTripDelayConfig(reinterpret_cast<const ROUND_TRIP_DELAY_CONFIG&>(*off.data()));
    DoubleClick(1092);
    EXPECT_EQ(p.OpenChildIds(), (std::vector<int>{406}));
}

} // namespace connect_handlers_test

namespace connect_handlers_test {

TEST_F(ConnectHandlersTest, AnOc12TestOverSts3cResetsTheMultiplexAndKeepsTheLabel) {
    CConnectDlg& p = MakePage();
    std::array<BYTE, 19> oc12{};
    const DWORD size = 19;
    std::memcpy(oc12.data(), &size, 4);
    oc12[5] = 1; // STS-3c
    uds.SetSTS12MuxConfig(reinterpret_cast<const OC12_MUX_CONFIG&>(*oc12.data()));
    p.SendEvent(1064, DISPID_CLICK);
    p.SetOpticalRate(1);
    p.SetDS3E3AnalyzerChoice(0);
    p.ChooseDS3E3Analyzer();
    ASSERT_EQ(p.TestType(0), 12);
    std::array<BYTE, 19> now{};
    uds.GetSTS12MuxConfig(reinterpret_cast<OC12_MUX_CONFIG&>(*now.data()));
    EXPECT_EQ(now[5], 0);
    EXPECT_EQ(now[4], 1);
    EXPECT_EQ(p.Label(1124).GetCaption(), diagram::FormatStsChannelLabel(1, 1, 0));
}

} // namespace connect_handlers_test

namespace connect_handlers_test {

// A multiplex kind the rate does not offer has no channel text: the label gets one blank and
// stays hidden.
TEST_F(ConnectHandlersTest, AnUnknownMultiplexKindLeavesTheChannelLabelBlankAndHidden) {
    CConnectDlg& p = MakePage();
    std::array<BYTE, 19> oc12{};
    const DWORD size = 19;
    std::memcpy(oc12.data(), &size, 4);
    oc12[5] = 7; // no such concatenation on OC-12
    uds.SetSTS12MuxConfig(reinterpret_cast<const OC12_MUX_CONFIG&>(*oc12.data()));
    p.SendEvent(1064, DISPID_CLICK);
    p.SetOpticalRate(1);
    p.SetDS3E3AnalyzerChoice(0);
    p.ChooseDS3E3Analyzer();
    ASSERT_EQ(p.TestType(0), 12);
    EXPECT_EQ(p.Label(1124).GetCaption(), " ");
    EXPECT_FALSE(p.GetDlgItem(1124)->IsWindowVisible());
}

} // namespace connect_handlers_test

namespace connect_handlers_test {

TEST_F(ConnectHandlersTest, ADs3TestOnTheElectricalConnectorGivesItBackWhenCleared) {
    platform::ScopedClock fast(std::make_shared<platform::ScaledClock>(1000.0));
    std::array<BYTE, 36> ec1{};
    uds.GetEC1ConnectorConfig(reinterpret_cast<EC1_CONNECTOR_CONFIG&>(*ec1.data()));
    ec1[11] = 1; // the EC-1 connector carries DS3
    uds.SetEC1ConnectorConfig(reinterpret_cast<const EC1_CONNECTOR_CONFIG&>(*ec1.data()));
    std::array<BYTE, 21> ds3{};
    uds.GetDS3ConnectorConfig(reinterpret_cast<DS3_CONNECTOR_CONFIG&>(*ds3.data()));
    ds3[20] = 1;
    uds.SetDS3ConnectorConfig(reinterpret_cast<const DS3_CONNECTOR_CONFIG&>(*ds3.data()));
    CConnectDlg& p = MakePage();
    PutTestCase(MakeTestCase(2, 0));
    EXPECT_EQ(p.Choices().electrical, 0);
    page->SendEvent(CConnectDlg::IDC_CLEAR1, DISPID_CLICK);
    EXPECT_EQ(p.Choices().electrical, 2);
    uds.GetEC1ConnectorConfig(reinterpret_cast<EC1_CONNECTOR_CONFIG&>(*ec1.data()));
    EXPECT_EQ(ec1[11], 0);
}

} // namespace connect_handlers_test

namespace connect_handlers_test {

// An E4 test with an E3-in-E4 tributary shows the tributary's time slot beside the multiplex, in
// either naming.
TEST_F(ConnectHandlersTest, TheE3InE4LabelShowsTheTributarysTimeslot) {
    for (const int naming : {0, 1}) {
        SCOPED_TRACE(naming == 0 ? "SONET naming" : "SDH naming");
        uds.SetNamingMode(naming);
        std::array<BYTE, 29> e34{};
        const DWORD size = 29;
        std::memcpy(e34.data(), &size, 4);
        e34[8] = 2; // the third E3
        e34[15] = 1;
        uds.SetE34MuxConfig(reinterpret_cast<const E34_MUX_CONFIG&>(*e34.data()));
        CConnectDlg& p = MakePage();
        EXPECT_EQ(p.Label(1128).GetCaption(), "");
        PutTestCase(MakeTestCase(203, 0));
        ASSERT_TRUE(p.SlotButton(diagram::kSlotE34).GetDown());
        EXPECT_EQ(p.Label(1128).GetCaption(), "Timeslot #3");
        EXPECT_EQ(p.Label(1128).GetCaption(), diagram::FormatE34ChannelLabel(2));
        EXPECT_TRUE(p.GetDlgItem(1128)->HasVisibleStyle());
        // Cleared, the label goes with its path.
        PutTestCase(MakeTestCase(0, 0));
        EXPECT_FALSE(p.GetDlgItem(1128)->HasVisibleStyle());
    }
}

} // namespace connect_handlers_test

namespace connect_handlers_test {

// In the wizard on the electrical column, the label shows the time slot staged for the unit.
TEST_F(ConnectHandlersTest, InTheWizardTheE3InE4LabelShowsTheStagedTimeslot) {
    CConnectDlg& p = MakePage();
    p.MutableChoices().electrical = 5;
    p.SendEvent(1859, DISPID_CLICK);
    ASSERT_EQ(p.GetCurrentColumn(), diagram::kColumnElectrical);
    std::array<BYTE, 29> staged{};
    const DWORD size = 29;
    std::memcpy(staged.data(), &size, 4);
    staged[8] = 5;
    staged[15] = 1;
    ASSERT_TRUE(
        p.Staged().SetWizardConfigBlock(StagedBlocks::kE34Mux, staged.data(), staged.size(), 0));
    // The E3-in-E4 choice marks the E4 mapping, as the choice step does.
    SetupStepHost& host = p;
    host.SetE4MappingMarker(0);
    p.SelectTestType(203, diagram::kColumnElectrical);
    EXPECT_EQ(p.Label(1128).GetCaption(), "Timeslot #6");
    std::array<BYTE, 29> held{};
    uds.GetE34MuxConfig(reinterpret_cast<E34_MUX_CONFIG&>(*held.data()), 0);
    EXPECT_EQ(held[8], 5);
}

} // namespace connect_handlers_test

namespace connect_handlers_test {

// The unit's answer to the E3-in-E4 block the wizard sent (item 190) refreshes the label again:
// the block went once and does not go again.
TEST_F(ConnectHandlersTest, TheE3InE4BlockGoesOnceAndNotAgainOnItsAnswer) {
    CConnectDlg& p = MakePage();
    p.MutableChoices().electrical = 5;
    p.SendEvent(1859, DISPID_CLICK);
    ASSERT_EQ(p.GetCurrentColumn(), diagram::kColumnElectrical);
    std::array<BYTE, 29> staged{};
    const DWORD size = 29;
    std::memcpy(staged.data(), &size, 4);
    staged[8] = 4;
    staged[15] = 1;
    ASSERT_TRUE(
        p.Staged().SetWizardConfigBlock(StagedBlocks::kE34Mux, staged.data(), staged.size(), 0));
    SetupStepHost& host = p;
    host.SetE4MappingMarker(0);
    const std::size_t before = items.CountOf(190);
    p.SelectTestType(203, diagram::kColumnElectrical);
    EXPECT_EQ(p.Label(1128).GetCaption(), "Timeslot #5");
    const std::size_t sent = items.CountOf(190) - before;
    EXPECT_EQ(sent, 1u);
    p.OnTargetEvent(190, nullptr);
    p.OnTargetEvent(190, nullptr);
    EXPECT_EQ(items.CountOf(190) - before, sent);
    EXPECT_EQ(p.Label(1128).GetCaption(), "Timeslot #5");
}

// The tributary label of the path the wizard finishes shows what the unit holds once the staged
// VT1.5 block went to it with its all-fields code; the unit's answer does not send it again.
TEST_F(ConnectHandlersTest, TheTributaryLabelShowsTheStagedChannelSentOnce) {
    CConnectDlg& p = MakePage();
    p.MutableChoices().electrical = 2; // STS-1
    p.SendEvent(1859, DISPID_CLICK);
    ASSERT_EQ(p.GetCurrentColumn(), diagram::kColumnElectrical);
    p.MutableChoices().tributary = 0; // VT1.5
    std::array<BYTE, 25> staged{};
    const DWORD size = 25;
    std::memcpy(staged.data(), &size, 4);
    staged[19] = 3; // VT group 4
    staged[20] = 2; // VT1.5 #3
    ASSERT_TRUE(p.Staged().SetWizardConfigBlock(StagedBlocks::kTributaryMux, staged.data(),
                                                staged.size(), 0));
    const std::size_t before = items.CountOf(197);
    p.SelectTestType(6, diagram::kColumnElectrical);
    ASSERT_TRUE(p.SlotButton(diagram::kSlotTributary).GetDown());
    std::array<BYTE, 25> held{};
    uds.GetVT15MuxConfig(reinterpret_cast<PDH_MUX_CONFIG&>(*held.data()), 0);
    EXPECT_EQ(held[19], 3);
    EXPECT_EQ(held[20], 2);
    EXPECT_EQ(held[4], 127);
    const std::string shown = p.Label(1127).GetCaption();
    EXPECT_TRUE(shown == diagram::FormatTributaryChannelLabel(0, 3, 2, false) ||
                shown == diagram::FormatTributaryChannelLabel(0, 3, 2, true))
        << shown;
    const std::size_t sent = items.CountOf(197) - before;
    EXPECT_EQ(sent, 1u);
    p.OnTargetEvent(197, nullptr);
    EXPECT_EQ(items.CountOf(197) - before, sent);
}

} // namespace connect_handlers_test

namespace connect_handlers_test {

// The arrow marker of the DS3/E3 row follows the loopback the unit holds: DS3 keeps it in a
// 32-bit word at 8, E3 in the byte at 5.
TEST_F(ConnectHandlersTest, TheDs3E3RowsMarkerFollowsTheLoopback) {
    struct Case {
        TestTypeCode code;
        DWORD loopback;
        bool shown;
    };
    const Case cases[] = {{2, 0, true}, {2, 0x100, false}, {71, 0, true}, {71, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " loopback " << c.loopback);
        page.reset();
        PutTestCase(MakeTestCase(0, 0));
        std::array<BYTE, 21> ds3{};
        uds.GetDS3ConnectorConfig(reinterpret_cast<DS3_CONNECTOR_CONFIG&>(*ds3.data()));
        std::memcpy(ds3.data() + 8, &c.loopback, 4);
        uds.SetDS3ConnectorConfig(reinterpret_cast<const DS3_CONNECTOR_CONFIG&>(*ds3.data()));
        std::array<BYTE, 15> e3{};
        uds.GetE3ConnectorConfig(reinterpret_cast<E3_CONNECTOR_CONFIG&>(*e3.data()));
        e3[5] = static_cast<BYTE>(c.loopback);
        uds.SetE3ConnectorConfig(reinterpret_cast<const E3_CONNECTOR_CONFIG&>(*e3.data()));
        CConnectDlg& p = MakePage();
        PutTestCase(MakeTestCase(c.code, 0));
        ASSERT_EQ(p.TestType(0), c.code);
        EXPECT_EQ(p.GetDlgItem(1138)->HasVisibleStyle(), c.shown);
    }
}

// An E4 row shows the receive mode at 32 and the marker by the loopback at 27, each only when
// both row words offer that setting.
TEST_F(ConnectHandlersTest, TheE4RowTakesItsReceiveModeAndMarkerFromTheOfferedSettings) {
    struct Case {
        DWORD rows;
        BYTE termination;
        BYTE loopThrough;
        const char* text;
        bool shown;
    };
    const Case cases[] = {
        {0x6, 1, 0, "MON", true}, {0x6, 0, 1, "Term", false}, {0x0, 1, 0, "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        page.reset();
        PutTestCase(MakeTestCase(0, 0));
        std::array<BYTE, 39> e4{};
        uds.GetE4ConnectorConfig(reinterpret_cast<E4_CONNECTOR_CONFIG&>(*e4.data()));
        std::memcpy(e4.data() + 10, &c.rows, 4);
        std::memcpy(e4.data() + 14, &c.rows, 4);
        e4[6] = 0;
        e4[27] = c.loopThrough;
        e4[32] = c.termination;
        uds.SetE4ConnectorConfig(reinterpret_cast<const E4_CONNECTOR_CONFIG&>(*e4.data()));
        CConnectDlg& p = MakePage();
        PutTestCase(MakeTestCase(191, 0));
        ASSERT_EQ(p.TestType(0), 191);
        EXPECT_EQ(p.Label(1143).GetCaption(), c.text);
        EXPECT_EQ(p.GetDlgItem(1141)->HasVisibleStyle(), c.shown);
    }
}

} // namespace connect_handlers_test

namespace connect_handlers_test {

// A connector change reaches the row of the test that uses it, Test 2's as well as Test 1's.
TEST_F(ConnectHandlersTest, AConnectorChangeRefreshesTheRowOfTest2) {
    CConnectDlg& p = MakePage();
    PutTestCase(MakeTestCase(1, 2));
    ASSERT_EQ(p.TestType(0), 1);
    ASSERT_EQ(p.TestType(1), 2);
    std::array<BYTE, 21> ds3{};
    uds.GetDS3ConnectorConfig(reinterpret_cast<DS3_CONNECTOR_CONFIG&>(*ds3.data()));
    ds3[12] = 0;
    uds.SetDS3ConnectorConfig(reinterpret_cast<const DS3_CONNECTOR_CONFIG&>(*ds3.data()));
    p.OnTargetEvent(26, nullptr);
    EXPECT_EQ(p.Label(1200).GetCaption(), "Term");
    ds3[12] = 1;
    uds.SetDS3ConnectorConfig(reinterpret_cast<const DS3_CONNECTOR_CONFIG&>(*ds3.data()));
    p.OnTargetEvent(26, nullptr);
    EXPECT_EQ(p.Label(1200).GetCaption(), "DSX-MON");
}

} // namespace connect_handlers_test

namespace connect_handlers_test {

// With DS3 on the electrical connector no path holds the electrical row; an EC-1 connector change
// still shows its receive mode there.
TEST_F(ConnectHandlersTest, AnEc1ConnectorChangeRefreshesTheElectricalRowWithoutItsPath) {
    CConnectDlg& p = MakePage();
    PutTestCase(MakeTestCase(2, 0));
    ASSERT_EQ(p.TestType(0), 2);
    std::array<BYTE, 36> ec1{};
    uds.GetEC1ConnectorConfig(reinterpret_cast<EC1_CONNECTOR_CONFIG&>(*ec1.data()));
    ec1[11] = 1; // DS3 uses the connector
    for (const auto& [mode, text] : {std::pair<BYTE, const char*>{1, "DSX-MON"}, {0, "Term"}}) {
        ec1[6] = mode;
        uds.SetEC1ConnectorConfig(reinterpret_cast<const EC1_CONNECTOR_CONFIG&>(*ec1.data()));
        p.OnTargetEvent(27, nullptr);
        EXPECT_EQ(p.Label(1143).GetCaption(), text);
    }
}

// Clearing a test on the electrical row clears the row's receive mode with its path.
TEST_F(ConnectHandlersTest, ClearingAnElectricalTestClearsItsReceiveMode) {
    platform::ScopedClock fast(std::make_shared<platform::ScaledClock>(1000.0));
    std::array<BYTE, 36> ec1{};
    uds.GetEC1ConnectorConfig(reinterpret_cast<EC1_CONNECTOR_CONFIG&>(*ec1.data()));
    ec1[6] = 1;
    uds.SetEC1ConnectorConfig(reinterpret_cast<const EC1_CONNECTOR_CONFIG&>(*ec1.data()));
    CConnectDlg& p = MakePage();
    PutTestCase(MakeTestCase(4, 0));
    ASSERT_EQ(p.TestType(0), 4);
    ASSERT_EQ(p.Label(1143).GetCaption(), "MON");
    page->SendEvent(CConnectDlg::IDC_CLEAR1, DISPID_CLICK);
    ASSERT_EQ(p.TestType(0), 0);
    EXPECT_EQ(p.Label(1143).GetCaption(), "");
}

} // namespace connect_handlers_test

namespace connect_handlers_test {

// Offline, a DS3 or E3 set on the electrical connector takes it when its row is drawn: the
// electrical interface follows and the EC-1 record names the signal.
TEST_F(ConnectHandlersTest, OfflineADs3OrE3OnTheElectricalConnectorTakesIt) {
    struct Case {
        TestTypeCode code;
        int electrical;
        BYTE use;
    };
    const Case cases[] = {{2, 0, 1}, {71, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        page.reset();
        PutTestCase(MakeTestCase(0, 0));
        std::array<BYTE, 36> ec1{};
        uds.GetEC1ConnectorConfig(reinterpret_cast<EC1_CONNECTOR_CONFIG&>(*ec1.data()));
        ec1[11] = 0;
        uds.SetEC1ConnectorConfig(reinterpret_cast<const EC1_CONNECTOR_CONFIG&>(*ec1.data()));
        std::array<BYTE, 21> ds3{};
        uds.GetDS3ConnectorConfig(reinterpret_cast<DS3_CONNECTOR_CONFIG&>(*ds3.data()));
        ds3[20] = c.code == 2 ? 1 : 0;
        uds.SetDS3ConnectorConfig(reinterpret_cast<const DS3_CONNECTOR_CONFIG&>(*ds3.data()));
        std::array<BYTE, 15> e3{};
        uds.GetE3ConnectorConfig(reinterpret_cast<E3_CONNECTOR_CONFIG&>(*e3.data()));
        e3[14] = c.code == 71 ? 1 : 0;
        uds.SetE3ConnectorConfig(reinterpret_cast<const E3_CONNECTOR_CONFIG&>(*e3.data()));
        CConnectDlg& p = MakePage();
        ASSERT_EQ(p.Choices().electrical, 2);
        PutTestCase(MakeTestCase(c.code, 0));
        ASSERT_EQ(p.TestType(0), c.code);
        EXPECT_EQ(p.Choices().electrical, c.electrical);
        uds.GetEC1ConnectorConfig(reinterpret_cast<EC1_CONNECTOR_CONFIG&>(*ec1.data()));
        EXPECT_EQ(ec1[11], c.use);
    }
}

} // namespace connect_handlers_test

namespace connect_handlers_test {

// An STM-1e test's channel is that of the STM-1 multiplex, whatever optical rate was chosen
// before; the OC-3 multiplex is neither read for its label nor put back to STS-1. The drawn DS3
// test puts the STM-1 AU-4 back to its TUG-3 structure and is labelled from it.
TEST_F(ConnectHandlersTest, AnStm1eTestIsLabelledFromTheStm1MultiplexAndLeavesTheOc3One) {
    std::array<BYTE, 15> oc3{};
    const DWORD oc3Size = 15;
    std::memcpy(oc3.data(), &oc3Size, 4);
    oc3[5] = 1; // STS-3c
    uds.SetSTS3MuxConfig(reinterpret_cast<const OC3_MUX_CONFIG&>(*oc3.data()));
    std::array<BYTE, 167> au4{};
    const DWORD au4Size = 167;
    std::memcpy(au4.data(), &au4Size, 4);
    au4[8] = 2; // AU-4 mode with its TUG-3 numbers
    au4[9] = 0;
    au4[10] = 2;
    uds.SetSTM1AU4MuxConfig(reinterpret_cast<const STM_MUX_CONFIG&>(*au4.data()));
    CConnectDlg& p = MakePage();
    p.SetOpticalRate(0);
    PutTestCase(MakeTestCase(182, 0)); // STM-1e, AU-4
    ASSERT_EQ(p.TestType(0), 182);
    ASSERT_EQ(p.Choices().electrical, 4);
    p.RefreshPage();
    std::array<BYTE, 15> now{};
    uds.GetSTS3MuxConfig(reinterpret_cast<OC3_MUX_CONFIG&>(*now.data()));
    EXPECT_EQ(now[5], 1) << "the OC-3 multiplex keeps its STS-3c";
    std::array<BYTE, 167> au4Now{};
    uds.GetSTM1AU4MuxConfig(reinterpret_cast<STM_MUX_CONFIG&>(*au4Now.data()));
    EXPECT_EQ(au4Now[8], 1);
    EXPECT_EQ(p.Label(1124).GetCaption(), diagram::FormatAu4ChannelLabel(1, 0, 2));
}

} // namespace connect_handlers_test

namespace connect_handlers_test {

// A test drawn from the unit's test case gets the multiplex resets of an assignment (an AU-4 in
// bulk mode under a DS3-in-TUG-3 test goes back to its TUG-3 structure); showing the page again
// redraws its labels only: a multiplex the unit changed afterwards stays as the unit holds it.
TEST_F(ConnectHandlersTest, ARefreshOfThePageLeavesTheMultiplexAsTheUnitHoldsIt) {
    struct Case {
        TestTypeCode code;
        int opticalRate;
        BYTE oc3AfterDraw; // STS-3c (1) stays: code 11 has no STS/AU layer
        BYTE au4AfterDraw;
    };
    for (const Case c : {Case{11, 0, 1, 2}, Case{182, 0, 1, 1}}) {
        std::array<BYTE, 15> oc3{};
        const DWORD oc3Size = 15;
        std::memcpy(oc3.data(), &oc3Size, 4);
        oc3[5] = 1; // STS-3c
        uds.SetSTS3MuxConfig(reinterpret_cast<const OC3_MUX_CONFIG&>(*oc3.data()));
        std::array<BYTE, 167> au4{};
        const DWORD au4Size = 167;
        std::memcpy(au4.data(), &au4Size, 4);
        au4[8] = 2;
        uds.SetSTM1AU4MuxConfig(reinterpret_cast<const STM_MUX_CONFIG&>(*au4.data()));
        CConnectDlg& p = MakePage();
        p.SetOpticalRate(c.opticalRate);
        PutTestCase(MakeTestCase(c.code, 0));
        ASSERT_EQ(p.TestType(0), c.code);
        std::array<BYTE, 15> oc3Now{};
        uds.GetSTS3MuxConfig(reinterpret_cast<OC3_MUX_CONFIG&>(*oc3Now.data()));
        EXPECT_EQ(oc3Now[5], c.oc3AfterDraw) << "code " << c.code << " drawn";
        std::array<BYTE, 167> au4Now{};
        uds.GetSTM1AU4MuxConfig(reinterpret_cast<STM_MUX_CONFIG&>(*au4Now.data()));
        EXPECT_EQ(au4Now[8], c.au4AfterDraw) << "code " << c.code << " drawn";
        // The unit's records change afterwards; a refresh of the page writes nothing back.
        uds.SetSTS3MuxConfig(reinterpret_cast<const OC3_MUX_CONFIG&>(*oc3.data()));
        uds.SetSTM1AU4MuxConfig(reinterpret_cast<const STM_MUX_CONFIG&>(*au4.data()));
        p.RefreshPage();
        uds.GetSTS3MuxConfig(reinterpret_cast<OC3_MUX_CONFIG&>(*oc3Now.data()));
        EXPECT_EQ(oc3Now[5], 1) << "code " << c.code << " refreshed";
        uds.GetSTM1AU4MuxConfig(reinterpret_cast<STM_MUX_CONFIG&>(*au4Now.data()));
        EXPECT_EQ(au4Now[8], 2) << "code " << c.code << " refreshed";
        page.reset();
        PutTestCase(MakeTestCase(0, 0));
    }
}

} // namespace connect_handlers_test

namespace connect_handlers_test {

// A changed STM-1e connector record redraws the electrical row's receive mode at once.
TEST_F(ConnectHandlersTest, AnStm1eConnectorChangeRedrawsTheElectricalRow) {
    CConnectDlg& p = MakePage();
    PutTestCase(MakeTestCase(182, 0)); // STM-1e, AU-4
    ASSERT_TRUE(p.SlotButton(diagram::kSlotElectrical).GetDown());
    ASSERT_EQ(p.Choices().electrical, 4);
    std::array<BYTE, 36> stm1e{};
    uds.GetSTM1eConnectorConfig(reinterpret_cast<EC1_CONNECTOR_CONFIG&>(*stm1e.data()));
    const BYTE next = stm1e[6] == 1 ? 0 : 1;
    stm1e[6] = next;
    uds.SetSTM1eConnectorConfig(reinterpret_cast<const EC1_CONNECTOR_CONFIG&>(*stm1e.data()));
    p.OnTargetEvent(194, nullptr);
    EXPECT_EQ(p.Label(1143).GetCaption(),
              diagram::RxModeText(diagram::RxModeTable::Stm1e, next, 0));
}

} // namespace connect_handlers_test

namespace connect_handlers_test {

// The steps ask which test has a type of the page's own copies: a test case the unit changed that
// the page has not yet taken does not answer, nor is it read into the page's copy.
TEST_F(ConnectHandlersTest, FindTestWithTypeAnswersFromThePagesCopies) {
    CConnectDlg& p = MakePage();
    PutTestCase(MakeTestCase(0, 32)); // a DS1 test as Test 2
    ASSERT_EQ(p.TestType(1), 32);
    EXPECT_EQ(p.FindTestWithType(32), 2);
    EXPECT_EQ(p.FindTestWithType(1), 0);
    // The unit's test case changes; the page has not been told yet.
    uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(*MakeTestCase(1, 0).data()));
    EXPECT_EQ(p.FindTestWithType(32), 2);
    EXPECT_EQ(p.FindTestWithType(1), 0);
    EXPECT_EQ(p.TestType(1), 32);
}

} // namespace connect_handlers_test

namespace connect_handlers_test {

// START/STOP and Clear write the test case under the wait cursor.
TEST_F(ConnectHandlersTest, StartStopAndClearWriteUnderTheWaitCursor) {
    // The offline clear's second of the unit's own pause passes at once.
    platform::ScopedClock fast(std::make_shared<platform::ScaledClock>(1000.0));
    CConnectDlg& p = MakePage();
    PutTestCase(MakeTestCase(32, 32));
    struct Depths {
        static int Callback(void* self, DWORD id, void*) {
            if (id == 38) {
                static_cast<Depths*>(self)->seen.push_back(ui::WaitCursorDepth());
            }
            return 1;
        }
        std::vector<int> seen;
    } depths;
    uds.SetUpdateCallback(&Depths::Callback, &depths);
    p.Button(CConnectDlg::IDC_START2).SetValue(1);
    p.SendEvent(CConnectDlg::IDC_START2, DISPID_CLICK);
    p.SendEvent(CConnectDlg::IDC_CLEAR2, DISPID_CLICK);
    uds.SetUpdateCallback(&connect_page_test_support::Items::Callback, &items);
    ASSERT_EQ(depths.seen.size(), 2u);
    EXPECT_GT(depths.seen[0], 0) << "START/STOP";
    EXPECT_GT(depths.seen[1], 0) << "Clear";
    EXPECT_EQ(ui::WaitCursorDepth(), 0);
}

} // namespace connect_handlers_test

namespace connect_handlers_test {

// A test drawn from the unit's test case, on a change of it or when the program starts again on
// that unit, names its own hierarchy: an SDH rate's multiplex and tributary boxes read "E13" and
// "VC-12", and an Ethernet port the kind its interface setup gives, both times alike.
TEST_F(ConnectHandlersTest, TheSameTestCaseDrawsTheSameCaptionsAfterARestart) {
    using diagram::kSlotPdhMux;
    using diagram::kSlotPort1;
    using diagram::kSlotTributary;
    struct Case {
        TestTypeCode code;
        int slot;
        const char* caption;
    };
    for (const Case c : {Case{100, kSlotPdhMux, "E13"}, Case{100, kSlotTributary, "VC-12"},
                         Case{118, kSlotTributary, "VC-12"}, Case{61, kSlotPort1, "10/100/1K #1"},
                         Case{63, kSlotPort1, "10/100/1K #1"}}) {
        CConnectDlg& live = MakePage();
        PutTestCase(MakeTestCase(c.code, 0));
        ASSERT_EQ(live.TestType(0), c.code);
        EXPECT_EQ(live.SlotButton(c.slot).GetCaption(), c.caption) << "code " << c.code;
        page.reset();
        CConnectDlg& restarted = MakePage();
        ASSERT_EQ(restarted.TestType(0), c.code);
        EXPECT_EQ(restarted.SlotButton(c.slot).GetCaption(), c.caption)
            << "code " << c.code << " after a restart";
        page.reset();
        PutTestCase(MakeTestCase(0, 0));
    }
}

} // namespace connect_handlers_test

namespace connect_handlers_test {

// A change of a tributary record while the optical or electrical button is down shows its
// channel beside the tributary button, also when the test on that row has no tributary; a VT2
// change shows it whatever is down.
TEST_F(ConnectHandlersTest, ATributaryRecordChangeShowsItsChannelLabel) {
    struct Case {
        TestTypeCode code; // an OC-3 overhead test (optical down) or none
        DWORD item;
        int tributary;
    };
    for (const Case c : {Case{10, 37, 0}, Case{10, 92, 1}, Case{0, 183, 3}}) {
        CConnectDlg& p = MakePage();
        PutTestCase(MakeTestCase(c.code, 0));
        ASSERT_FALSE(p.GetDlgItem(1127)->HasVisibleStyle());
        p.SetTributaryChoice(c.tributary);
        p.OnTargetEvent(c.item, nullptr);
        EXPECT_TRUE(p.GetDlgItem(1127)->HasVisibleStyle()) << "item " << c.item;
        EXPECT_EQ(p.Label(1127).GetCaption(),
                  diagram::FormatTributaryChannelLabel(c.tributary, 0, 0, false))
            << "item " << c.item;
        page.reset();
        PutTestCase(MakeTestCase(0, 0));
    }
}

} // namespace connect_handlers_test

namespace connect_handlers_test {

// An OC-n rate keeps its own hierarchy whatever the naming: a test drawn over OC-3 or OC-12 in
// SDH naming shows its STS level on the multiplex box, and the SONET multiplex and tributary.
TEST_F(ConnectHandlersTest, AnOcRateTestInSdhNamingShowsItsStsLevel) {
    struct Case {
        TestTypeCode code;
        const char* multiplex;
        int pdhMux;
        int tributary;
    };
    for (const Case c : {Case{7, "STS-3", 0, 0}, Case{9, "STS-3", 0, 0}, Case{8, "STS-3", 0, 0},
                         Case{12, "STS-12", 0, 0}}) {
        SCOPED_TRACE(c.code);
        uds.SetNamingMode(1);
        CConnectDlg& p = MakePage();
        PutTestCase(MakeTestCase(c.code, 0));
        ASSERT_EQ(p.TestType(0), c.code);
        ASSERT_TRUE(p.SlotButton(diagram::kSlotStsAu).GetDown());
        EXPECT_EQ(p.SlotButton(diagram::kSlotStsAu).GetCaption(), c.multiplex);
        EXPECT_EQ(p.Choices().pdhMux, c.pdhMux);
        EXPECT_EQ(p.Choices().tributary, c.tributary);
        page.reset();
        PutTestCase(MakeTestCase(0, 0));
    }
}

} // namespace connect_handlers_test
