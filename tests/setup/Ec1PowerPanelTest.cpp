// The EC-1 power panel on a real offline data layer: values and verdicts, the lights by receive
// mode and run state, the pattern correction, the panel selection and the factory's panels.

#include "src/setup/Ec1PowerPanel.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/app/HalfPageFactory.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsOwnership.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/setup/SetupSteps.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QWidget>

#include <cstring>
#include <memory>

namespace ec1_power_panel_test {

// Feeds the panel raw records through a data layer without a target and checks what its texts,
// lights and lists show. SetUp gives Test 1 (index 0) a test type that owns the line. SetRun and
// Put then rewrite single fields of the stored records and raise the matching event, so an
// existing panel takes them up. Make creates the panel on a small fake page that records the
// requests for other panels and supplies the font. State stored before Make is what the panel
// finds when it is built; state stored later arrives by event.
inline constexpr ui::DialogTemplate kPageTemplate{9001, 520, 300, {}, ui::DlgKind::Popup, 0, ""};

// The telecom page as the panel sees it.
class FakeTelecomPage : public CDialog, public HalfPageHost {
public:
    FakeTelecomPage() : CDialog(kPageTemplate) { Create(); }
    void OpenPageConfig(int panelId, BYTE half) override { opened.emplace_back(panelId, half); }
    // Gives out the address of a member, so the page has to outlive a panel that uses the font.
    const QFont* GetPageFont() override { return &font; }
    std::vector<std::pair<int, BYTE>> opened;
    QFont font{"Courier New", 13};
};

// The analyser fields a test cares about, with defaults that describe a passing signal: both
// values in range and no flag set. The "Now" flags drive the current lights and the verdicts, the
// "Seen" flags the history lights. A test changes only the fields its case needs.
struct Analyzer {
    double level = -3.5;
    double amplitude = 0.925;
    BYTE mode = 0;
    BYTE losNow = 0, levelNow = 0, amplitudeNow = 0;
    BYTE losSeen = 0, levelSeen = 0, amplitudeSeen = 0;
    BYTE levelOverRange = 0, amplitudeOverRange = 0;
};

class Ec1PowerPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        uds.InitRecordDefaults();
        // A test type that claims the SONET/SDH line, owned by Test 1.
        for (DWORD type = 1; type < 256; ++type) {
            const uds::OwnershipRow& row = uds::OwnershipRowOf(type);
            for (BYTE i = 0; i < row.slotCount; ++i) {
                if (row.claimed[i] == 8) {
                    lineType = type;
                }
            }
            if (lineType != 0) {
                break;
            }
        }
        ASSERT_NE(lineType, 0u);
        // The first argument is the type that takes its resources, the second the test index, the
        // last the type being given up, here 0 for none. This must come before Make, which expects
        // index 0 as the owner.
        uds.UpdateResourceOwnership(lineType, 0, 0);
        SetRun(1);
    }
    void TearDown() override { panel.reset(); }

    // Changes only the test type (bytes 4 to 7) and the run state (byte 16) of the stored record.
    // It reads the whole record first so that the other bytes go back unchanged.
    void SetRun(BYTE run) {
        std::array<BYTE, 98> tc{};
        uds::Args get;
        get.record = tc.data();
        uds.RunAccessor(uds::Accessor::GetTestCaseConfig, get);
        std::memcpy(tc.data() + 4, &lineType, 4);
        tc[16] = run;
        uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(*tc.data()));
        // SetUp calls this before a panel exists, and then the record is only stored. The event
        // carries no data, so the panel has to take the new state from the data layer.
        if (panel) {
            panel->OnTargetEvent(38, nullptr);
        }
    }
    // Writes the analyser record in the same read, change and store manner. Bytes 12 to 19 and the
    // others not set here keep their stored values.
    void Put(const Analyzer& a) {
        std::array<BYTE, 39> r{};
        uds::Args get;
        get.record = r.data();
        uds.RunAccessor(uds::Accessor::GetSTS1SignalAnalyserConfig, get);
        // The values are 8-byte doubles at offsets 4 and 20, which are not multiples of 8, so they
        // are copied bytewise and not written through a double pointer.
        std::memcpy(r.data() + 4, &a.level, 8);
        std::memcpy(r.data() + 20, &a.amplitude, 8);
        r[28] = a.mode;
        r[29] = a.losNow;
        r[30] = a.levelNow;
        r[31] = a.amplitudeNow;
        r[32] = a.losSeen;
        r[33] = a.levelSeen;
        r[34] = a.amplitudeSeen;
        r[35] = a.levelOverRange;
        r[36] = a.amplitudeOverRange;
        uds::Args set;
        set.source = r.data();
        uds.RunAccessor(uds::Accessor::SetSTS1SignalAnalyserConfig, set);
        if (panel) {
            // Event 59 tells the panel that the analyser record changed. As with the run state,
            // the payload is null and the values come from the data layer.
            panel->OnTargetEvent(59, nullptr);
        }
    }
    // The page is shown before its child panel. Variant 0 is the STS-1 form and 1 the STM-0 form.
    // Calling it again replaces the panel, and a reference returned earlier is then no longer
    // valid.
    CzvtEC1PowerScreen& Make(int variant = 0) {
        page.ShowWindow(SW_SHOW);
        panel = std::make_unique<CzvtEC1PowerScreen>(&page, &uds, variant);
        panel->ShowWindow(SW_SHOW);
        EXPECT_EQ(panel->OwningTest(), 0);
        return *panel;
    }
    std::string Text(int id) { return panel->GetDlgItemText(id); }
    CTvkBttn& Light(int id) { return panel->Control<CTvkBttn>(id); }

    // The data layer and the page are declared before the panel that points to them, so they are
    // destroyed after it.
    CUpdateDataStruct uds;
    FakeTelecomPage page;
    std::unique_ptr<CzvtEC1PowerScreen> panel;
    DWORD lineType = 0;
};

using C = CzvtEC1PowerScreen;

TEST_F(Ec1PowerPanelTest, ValuesAndVerdicts) {
    struct Case {
        const char* name;
        Analyzer a;
        BYTE run;
        const char *level, *amplitude, *levelVerdict, *amplitudeVerdict;
    };
    // Loss of signal is combined with a failing and over-range level on purpose: all four texts
    // must still read "n/a", so the loss takes precedence over the other flags.
    Analyzer los;
    los.losNow = 1;
    los.levelNow = 1;
    los.levelOverRange = 1;
    Analyzer huge;
    huge.level = 1e11;
    Analyzer overRange;
    overRange.levelOverRange = 1;
    overRange.levelNow = 1;
    Analyzer failing;
    failing.amplitudeNow = 1;
    Analyzer low;
    // This is -1e10 itself, so the boundary value already counts as unusable and not only values
    // below it.
    low.level = -1e10;
    // An unusable level blanks only its own value and verdict, and the amplitude keeps "0.925" and
    // "PASS". A stopped test keeps the values and blanks both verdicts, even where a failure flag
    // is set.
    const Case cases[] = {
        {"pass", Analyzer{}, 1, "-3.5", "0.925", "PASS", "PASS"},
        {"loss of signal", los, 1, "n/a", "n/a", "n/a", "n/a"},
        {"level too high", huge, 1, "n/a", "0.925", "n/a", "PASS"},
        {"level too low", low, 1, "n/a", "0.925", "n/a", "PASS"},
        {"over range", overRange, 1, "o/r", "0.925", "FAIL", "PASS"},
        {"amplitude fails", failing, 1, "-3.5", "0.925", "PASS", "FAIL"},
        {"stopped", failing, 0, "-3.5", "0.925", "n/a", "n/a"},
    };
    // One panel goes through all the cases, so each must also undo the display of the one before,
    // for example bring the value back after "n/a".
    Make();
    for (const Case& c : cases) {
        SetRun(c.run);
        Put(c.a);
        EXPECT_EQ(Text(C::IDC_LEVEL_VALUE), c.level) << c.name;
        EXPECT_EQ(Text(C::IDC_AMPLITUDE_VALUE), c.amplitude) << c.name;
        EXPECT_EQ(Text(C::IDC_LEVEL_VERDICT), c.levelVerdict) << c.name;
        EXPECT_EQ(Text(C::IDC_AMPLITUDE_VERDICT), c.amplitudeVerdict) << c.name;
    }
}

// Lights the loss lights first in normal mode and then sends a record with mode 1 and both flags
// cleared. The lights must go dim yet still hold 1, which shows that the cleared flags were not
// taken over.
TEST_F(Ec1PowerPanelTest, MonitorModeDisablesTheLosLightsAndKeepsTheirValues) {
    Analyzer a;
    a.losSeen = 1;
    a.losNow = 1;
    Make();
    Put(a);
    EXPECT_EQ(Light(C::IDC_LOS_HISTORY).GetValue(), 1);
    EXPECT_TRUE(Light(C::IDC_LOS_HISTORY).IsEnabledLook());
    a.mode = 1;
    a.losSeen = 0;
    a.losNow = 0;
    Put(a);
    EXPECT_EQ(panel->ReceiveMode(), 1);
    EXPECT_FALSE(Light(C::IDC_LOS_HISTORY).IsEnabledLook());
    EXPECT_FALSE(Light(C::IDC_LOS_CURRENT).IsEnabledLook());
    EXPECT_EQ(Light(C::IDC_LOS_HISTORY).GetValue(), 1);
    EXPECT_EQ(Light(C::IDC_LOS_CURRENT).GetValue(), 1);
    EXPECT_FALSE(panel->Control<CTvkStatic>(C::IDC_LOS_LABEL).IsEnabledLook());
    auto& mode = panel->Control<CCustomComboBox>(C::IDC_MODE);
    EXPECT_EQ(mode.GetLBText(mode.GetCurSel()), "STSX1-MON");
}

// A receive mode the list does not offer is shown as the first entry, whose code the panel then
// uses; nothing is written back.
TEST_F(Ec1PowerPanelTest, AModeNotOfferedTakesTheFirstEntrysCode) {
    Make();
    Analyzer a;
    // Mode 1 comes first so that the fallback to code 0 is a visible change and the lights have to
    // become enabled again.
    a.mode = 1;
    Put(a);
    ASSERT_EQ(panel->ReceiveMode(), 1);
    a.mode = 7;
    Put(a);
    auto& mode = panel->Control<CCustomComboBox>(C::IDC_MODE);
    EXPECT_EQ(mode.GetLBText(mode.GetCurSel()), "STSX1");
    EXPECT_EQ(panel->ReceiveMode(), 0);
    EXPECT_TRUE(Light(C::IDC_LOS_HISTORY).IsEnabledLook());
    EXPECT_TRUE(Light(C::IDC_LOS_CURRENT).IsEnabledLook());
    EXPECT_TRUE(panel->Control<CTvkStatic>(C::IDC_LOS_LABEL).IsEnabledLook());
    std::array<BYTE, 39> r{};
    uds::Args get;
    get.record = r.data();
    uds.RunAccessor(uds::Accessor::GetSTS1SignalAnalyserConfig, get);
    // The stored byte is still 7: the panel changed its own idea of the mode, not the record.
    EXPECT_EQ(r[28], 7);
}

// Run state 0 dims the three current lights. The level's history light stays enabled, because what
// was seen during the run is still of interest after it.
TEST_F(Ec1PowerPanelTest, AStoppedTestDisablesTheCurrentLights) {
    Make();
    Put(Analyzer{});
    EXPECT_TRUE(Light(C::IDC_LEVEL_CURRENT).IsEnabledLook());
    SetRun(0);
    EXPECT_FALSE(Light(C::IDC_LEVEL_CURRENT).IsEnabledLook());
    EXPECT_FALSE(Light(C::IDC_AMPLITUDE_CURRENT).IsEnabledLook());
    EXPECT_FALSE(Light(C::IDC_LOS_CURRENT).IsEnabledLook());
    EXPECT_TRUE(Light(C::IDC_LEVEL_HISTORY).IsEnabledLook());
}

TEST_F(Ec1PowerPanelTest, APatternNotOfferedIsShownAsPulseMaskAndSentBack) {
    std::array<BYTE, 21> d{};
    uds::Args get;
    get.record = d.data();
    uds.RunAccessor(uds::Accessor::GetDigitizerConfig, get);
    const DWORD two = 2;
    // Pattern code 2 is written into bytes 16 to 19 before the panel exists, so the correction has
    // to happen while the panel is being made.
    std::memcpy(d.data() + 16, &two, 4);
    uds::Args set;
    set.source = d.data();
    uds.RunAccessor(uds::Accessor::SetDigitizerConfig, set);
    Make();
    auto& box = panel->Control<CCustomComboBox>(C::IDC_PATTERN);
    EXPECT_EQ(box.GetLBText(box.GetCurSel()), "Pulse Mask 1010");
    uds.RunAccessor(uds::Accessor::GetDigitizerConfig, get);
    DWORD pattern = 9;
    std::memcpy(&pattern, d.data() + 16, 4);
    // Code 0 belongs to the entry shown, "Pulse Mask 1010". Reading the record again shows that
    // the correction was stored and not just displayed.
    EXPECT_EQ(pattern, 0u);
}

TEST_F(Ec1PowerPanelTest, ModeChoiceIsSentAndPanelSelectionGoesToThePage) {
    Make(1);
    EXPECT_EQ(panel->Control<CTvkStatic>(C::IDC_TITLE).GetCaption(), "STM-0 Power");
    auto& mode = panel->Control<CCustomComboBox>(C::IDC_MODE);
    EXPECT_EQ(mode.GetLBText(0), "NORMAL");
    EXPECT_TRUE(ui::test::SelectByUser(*panel, C::IDC_MODE, 1));
    std::array<BYTE, 39> r{};
    uds::Args get;
    get.record = r.data();
    // Variant 1 is read back through the STM0 accessor, while the variant 0 tests use the STS1
    // one. Position 1 in the list gives mode code 1 in byte 28.
    uds.RunAccessor(uds::Accessor::GetSTM0SignalAnalyserConfig, get);
    EXPECT_EQ(r[28], 1);
    EXPECT_TRUE(ui::test::Click(*panel, C::IDC_PANEL));
    // The panel opens nothing itself; it passes the page the panel id 68 and its half, 1.
    EXPECT_EQ(page.opened, (std::vector<std::pair<int, BYTE>>{{68, 1}}));
}

TEST_F(Ec1PowerPanelTest, TheStartUpInstallsBothPanels) {
    setup::RegisterSetupSteps();
    // The panels must still be available after the setup steps are unregistered, so the checks
    // below come after this call.
    setup::UnregisterSetupSteps();
    EXPECT_TRUE(telecom::IsHalfPageClassBuilt(42));
    EXPECT_TRUE(telecom::IsHalfPageClassBuilt(68));
    telecom::HalfPageArgs args;
    args.host = &page;
    args.data = &uds;
    args.value = 1;
    auto made = telecom::MakeHalfPage(68, args);
    // The cast gives null if the factory made some other class for id 68. The value 1 in the
    // arguments has to come out as the panel's variant.
    auto* power = dynamic_cast<CzvtEC1PowerScreen*>(made.get());
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->Variant(), 1);
}

TEST_F(Ec1PowerPanelTest, Shots) {
    // Only pictures are made here, so without a folder for them the test is reported as skipped
    // and not as passed.
    if (ui::test::ShotsDir().empty()) {
        GTEST_SKIP() << "SUI_SHOTS not set";
    }
    for (int variant : {0, 1}) {
        Make(variant);
        Analyzer a;
        a.levelSeen = 1;
        a.amplitudeNow = 1;
        Put(a);
        ui::test::SaveShot(panel->Widget(), "setup-step-ec1-power-" + std::to_string(variant));
    }
}

} // namespace ec1_power_panel_test

namespace ec1_power_panel_test {

// The panel keeps the owning test it found when it was made: the line given up afterwards does
// not freeze its values.
TEST_F(Ec1PowerPanelTest, ThePanelKeepsTheOwnerItWasMadeWith) {
    Make();
    Put(Analyzer{});
    ASSERT_EQ(Text(C::IDC_LEVEL_VALUE), "-3.5");
    // The reverse of the call in SetUp: no new type, and the line type is given up by test 0. The
    // check of slot 8 makes sure the line really is free (-1), as the rest would prove nothing
    // otherwise.
    uds.UpdateResourceOwnership(0, 0, lineType);
    uds::ResourceOwnership table{};
    uds.GetResourceOwnership(table);
    ASSERT_EQ(table[8], -1);
    Analyzer next;
    next.level = -7.5;
    Put(next);
    // The owner stays 0 and the new level, -7.5, still appears, so the panel did not look the
    // owner up again when the event came.
    EXPECT_EQ(panel->OwningTest(), 0);
    EXPECT_EQ(Text(C::IDC_LEVEL_VALUE), "-7.5");
}

} // namespace ec1_power_panel_test

namespace ec1_power_panel_test {

// The four value fields and both lists take the telecom page's font.
TEST_F(Ec1PowerPanelTest, TheValueFieldsAndListsTakeThePagesFont) {
    Make();
    for (int id : {C::IDC_LEVEL_VALUE, C::IDC_LEVEL_VERDICT, C::IDC_AMPLITUDE_VALUE,
                   C::IDC_AMPLITUDE_VERDICT, C::IDC_MODE, C::IDC_PATTERN}) {
        // Compares the family only, so a control may use another size of the page's font.
        EXPECT_EQ(panel->GetDlgItem(id)->Widget()->font().family(), page.font.family()) << id;
    }
}

// Both lists have a 16-pixel selection field and 21-pixel items.
TEST_F(Ec1PowerPanelTest, BothListsHaveTheStepsItemHeights) {
    Make();
    for (int id : {C::IDC_MODE, C::IDC_PATTERN}) {
        auto& box = panel->Control<CCustomComboBox>(id);
        // Index -1 asks a combo box for the height of its selection field, 0 and above for a list
        // item.
        EXPECT_EQ(box.GetItemHeight(-1), 16) << id;
        EXPECT_EQ(box.GetItemHeight(0), 21) << id;
    }
}

} // namespace ec1_power_panel_test
