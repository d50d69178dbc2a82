// The gigabit BERT sub-pages: the generator's lists by interface, its corrections and the changed
// fields each action sends, the echo that is not shown; the analyzer's lamps, counts, ratios and
// frequency, its corrections and Start/Stop.

#include "src/panels/ethernet/GigaBertPages.h"

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/app/Travik200App.h"
#include "src/controls/ChangeRateDlg.h"
#include "src/controls/CustomComboBox.h"
#include "tests/panel_base/HalfPageLayoutCheck.h"
#include "tests/panel_base/PanelTestHelpers.h"
#include "tests/panels/ethernet/EthernetTestSupport.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace giga_bert_pages_test {

using G = CzvtEthernetGIGGenerator;
using An = CzvtEthernetGIGAnalyzer;
using panel_test_support::ComboItems;

// Fixture for the tests below. The record store `uds` is the meeting point: a test writes the
// interface and BERT records into it, opens the page on them, acts on a control, and reads back
// from the same store what the page wrote. Nothing reaches the page by itself after opening; a
// test hands it an item with Deliver or calls RefreshFromRecord.
class GigaBertPagesTest : public ethernet_test_support::StatTabPageTest {
protected:
    void SetUp() override {
        StatTabPageTest::SetUp();
        ui::SetLocalKeyboardInUse(true);
        ui::SetKeyboardBackend(keyboard);
    }
    // The base fixture is torn down while the recording keyboard is still installed, and the
    // backend is cleared after it, so the next test does not inherit this one's recorder.
    void TearDown() override {
        StatTabPageTest::TearDown();
        ui::SetKeyboardBackend(nullptr);
    }
    // Port 1's interface: `kind` 2 is gigabit; `speed` in Mbit/s.
    void SetPort1(BYTE kind, DWORD speed) {
        // The current setup is read first and written back whole, so the fields not named here
        // keep their values.
        INTERFACE_SETUP setup{};
        uds.GetInterfaceSetup(setup);
        setup.size = 70;
        setup.InterfaceKind1 = kind;
        setup.Speed1 = speed;
        uds.SetInterfaceSetup(setup);
    }
    // Reads the stored record, lets `change` edit it and writes it back. The size is set before
    // `change` runs, so a change that assigns a fresh record has to set size 76 again itself, as
    // several tests do.
    void SetGenerator(const std::function<void(GIGA_BERT_GENERATOR_CONFIG&)>& change) {
        GIGA_BERT_GENERATOR_CONFIG record = Generator();
        record.size = 76;
        change(record);
        uds.SetGigaBertGeneratorConfig(record, 0);
    }
    // Returns a copy of the stored record. ChangedFields in it is the mask of the last write,
    // whether that came from the page or from SetGenerator, so tests compare it with a known
    // earlier value.
    GIGA_BERT_GENERATOR_CONFIG Generator() {
        GIGA_BERT_GENERATOR_CONFIG record{};
        uds.GetGigaBertGeneratorConfig(record, 0);
        return record;
    }
    // Works like SetGenerator: only the fields `change` touches differ afterwards. Calling it with
    // the page open alters the store alone, and the page needs item 131 to show it.
    void SetAnalyzer(const std::function<void(GIGA_BERT_ANALYZER&)>& change) {
        GIGA_BERT_ANALYZER record{};
        uds.GetGigaBertAnalyzer(record, 0);
        record.size = 111;
        change(record);
        uds.SetGigaBertAnalyzer(record, 0);
    }
    GIGA_BERT_ANALYZER Analyzed() {
        GIGA_BERT_ANALYZER record{};
        uds.GetGigaBertAnalyzer(record, 0);
        return record;
    }
    // A gigabit BERT test on port 1 with the analysis tab shown: generator above, analyzer below.
    void Open(DWORD type = 64) {
        // The page exists before its test types are set, and the analysis tab is shown last.
        // Records must be in the store before this call, because opening is when the generator and
        // analyzer check them against their lists.
        MakePage();
        SetTypes(type);
        ShowAnalysis();
    }
    // The second argument is the half, 1 for upper and 2 for lower. Gen and Ana therefore fit only
    // the arrangement with the generator above, and their references end with `page.reset()`.
    G& Gen() { return *dynamic_cast<G*>(Tab().SubPage(7, 1)); }
    An& Ana() { return *dynamic_cast<An*>(Tab().SubPage(8, 2)); }
    bool Down(CDialog& dialog, int id) { return dialog.Control<CTvkBttn>(id).GetValue() != 0; }
    bool Enabled(CDialog& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled(); }

    // The application that shows the pattern keypads.
    CTravik200App app{""};
    std::shared_ptr<panel_test_support::RecordingKeyboard> keyboard =
        std::make_shared<panel_test_support::RecordingKeyboard>();
};

TEST_F(GigaBertPagesTest, TheListsFollowThePortsInterface) {
    struct Case {
        const char* what;
        BYTE kind;
        DWORD speed;
        std::vector<std::string> framings;
        std::vector<std::string> alarms;
        std::vector<std::string> errors;
        std::vector<std::string> rateKinds;
    };
    const Case cases[] = {
        {"gigabit",
         2,
         1000,
         {"Unframed", "Unframed + Keep Alive", "Framed Layer 1"},
         {"LOS", "Pattern Loss"},
         {"Bit Error", "Symbol Error"},
         {"Bit Error", "Symbol Error"}},
        {"100 Mbit/s",
         0,
         100,
         {"Framed Layer 1"},
         {"Pattern Loss"},
         {"Bit Error", "Symbol Error"},
         {"Bit Error", "Symbol Error"}},
        {"10 Mbit/s",
         0,
         10,
         {"Framed Layer 1"},
         {"Pattern Loss"},
         {"Bit Error", "Idle Error"},
         {"Bit Error", "Idle Error"}},
    };
    // The page is rebuilt for each interface, so each round sees lists filled from scratch for
    // that port and not a refresh of the previous ones.
    for (const Case& c : cases) {
        SetPort1(c.kind, c.speed);
        SetGenerator([](GIGA_BERT_GENERATOR_CONFIG& g) {
            // Framing 2 is "Framed Layer 1" and alarm type 2 is "Pattern Loss". Both are offered
            // on the three interfaces, so the record needs no correction of these fields on
            // opening.
            g.Framing = 2;
            g.AlarmType = 2;
        });
        Open();
        ASSERT_NE(dynamic_cast<G*>(Tab().SubPage(7, 1)), nullptr) << c.what;
        EXPECT_EQ(ComboItems(Gen(), G::IDC_FRAMING), c.framings) << c.what;
        EXPECT_EQ(ComboItems(Gen(), G::IDC_ALARM), c.alarms) << c.what;
        EXPECT_EQ(ComboItems(Gen(), G::IDC_ERROR_TYPE), c.errors) << c.what;
        EXPECT_EQ(ComboItems(Gen(), G::IDC_RATE_KIND), c.rateKinds) << c.what;
        EXPECT_EQ(
            ComboItems(Gen(), G::IDC_PATTERN),
            (std::vector<std::string>{"PRBS 2E31-1", "PRBS 2E23-1", "PRBS 2E15-1", "User Pattern"}))
            << c.what;
        EXPECT_EQ(ComboItems(Gen(), G::IDC_AMOUNT).size(), 50u) << c.what;
        EXPECT_EQ(Gen().GetDlgItemText(G::IDC_TITLE_GEN), "BERT Generator Port #1") << c.what;
        page.reset();
    }
}

// A value missing from its list is replaced as the page opens, and the corrected record is sent. A
// record whose values are all offered must be left alone.
TEST_F(GigaBertPagesTest, ARecordTheListsLackIsCorrectedOnce) {
    struct Case {
        const char* what;
        BYTE kind;
        std::function<void(GIGA_BERT_GENERATOR_CONFIG&)> change;
        BYTE framing;
        BYTE alarmType;
        // The mask is the same whichever field was wrong. 0x1021 is 0x0001 for the framing, 0x1000
        // for the alarm type and 0x0020, one of the three bits that Send Error also uses.
        DWORD changed; // 0: nothing sent
    };
    // The replacement is the first entry of the list. Without gigabit only framing 2 is offered,
    // so 0 becomes 2; on gigabit framing 3 becomes 0 and alarm type 1 becomes 0, which is LOS.
    // Values that were offered, such as alarm type 2 in the first two cases, stay.
    const Case cases[] = {
        {"framing 0 on a port that is not gigabit", 0,
         [](GIGA_BERT_GENERATOR_CONFIG& g) { g.Framing = 0; }, 2, 2, 0x1021},
        {"framing 3 from the target", 2, [](GIGA_BERT_GENERATOR_CONFIG& g) { g.Framing = 3; }, 0, 2,
         0x1021},
        {"alarm type LINK", 2, [](GIGA_BERT_GENERATOR_CONFIG& g) { g.AlarmType = 1; }, 1, 0,
         0x1021},
        {"rate error kind 5 shows the first kind's rate", 2,
         [](GIGA_BERT_GENERATOR_CONFIG& g) { g.RateErrorKind = 5; }, 1, 2, 0x1021},
        {"every value offered", 2, [](GIGA_BERT_GENERATOR_CONFIG&) {}, 1, 2, 0},
    };
    for (const Case& c : cases) {
        SetPort1(c.kind, 1000);
        SetGenerator([&](GIGA_BERT_GENERATOR_CONFIG& g) {
            // A fresh record drops whatever the previous round's correction left in the store.
            g = GIGA_BERT_GENERATOR_CONFIG{};
            g.size = 76;
            g.Framing = 1;
            g.AlarmType = 2;
            g.ErrorAmount = 1;
            g.ErrorRates[0] = 0x01000005;
            g.ErrorRates[1] = 0x02000006;
            // 0x77 is a marker that differs from the expected mask 0x1021. If it is still there
            // after opening, the page wrote nothing.
            g.ChangedFields = 0x77;
            c.change(g);
        });
        Open();
        const GIGA_BERT_GENERATOR_CONFIG sent = Generator();
        if (c.changed == 0) {
            EXPECT_EQ(sent.ChangedFields, 0x77u) << c.what;
            EXPECT_TRUE(Gen().AcceptsUpdates()) << c.what;
        } else {
            EXPECT_EQ(sent.ChangedFields, c.changed) << c.what;
            EXPECT_EQ(sent.Framing, c.framing) << c.what;
            EXPECT_EQ(sent.AlarmType, c.alarmType) << c.what;
            // After a send the page waits for the echo and refuses updates until it has come;
            // without a send it accepts them at once, as the branch above checks.
            EXPECT_FALSE(Gen().AcceptsUpdates()) << c.what;
        }
        // A rate is stored with its mantissa in the top byte and its negative exponent in the
        // lowest, so 0x01000005 reads 1.0x10E-5. Had kind 5 or kind 1 picked the second entry,
        // 2.0x10E-6 would show instead.
        EXPECT_EQ(Gen().GetDlgItemText(G::IDC_RATE), "1.0x10E-5") << c.what;
        page.reset();
    }
}

TEST_F(GigaBertPagesTest, EachActionSendsItsChangedFields) {
    SetPort1(2, 1000);
    // These values are offered on a gigabit port, so opening sends no correction and the first
    // mask checked below belongs to the first action.
    SetGenerator([](GIGA_BERT_GENERATOR_CONFIG& g) {
        g = GIGA_BERT_GENERATOR_CONFIG{};
        g.size = 76;
        g.Framing = 0;
        g.AlarmType = 0;
        g.ErrorAmount = 1;
        g.ErrorRates[0] = 0x01000005;
        g.ErrorRates[1] = 0x01000004;
    });
    Open();
    // Start the test from the generator (its run flag only).
    ASSERT_TRUE(test_support::ClickOnScreen(Gen(), G::IDC_START_STOP));
    TEST_CASE_CONFIG config{};
    uds.GetTestCaseConfig(config, 0);
    EXPECT_EQ(config.test1Running, 1);
    struct Case {
        const char* what;
        std::function<void()> act;
        DWORD changed;
        std::function<bool(const GIGA_BERT_GENERATOR_CONFIG&)> stored;
    };
    // The helpers return an action instead of performing it, so the table can be built first and
    // each step run in its turn. ASSERT_TRUE returns from the enclosing function, which is why it
    // sits in a lambda without a result; a failure ends that action only.
    const auto click = [this](int id) {
        return [this, id] { ASSERT_TRUE(test_support::ClickOnScreen(Gen(), id)); };
    };
    const auto select = [this](int id, int index) {
        return [this, id, index] { ASSERT_TRUE(ui::test::SelectByUser(Gen(), id, index)); };
    };
    const auto pickRate = [this](int preset) {
        return [this, preset] {
            // The answer is registered before the click, because the picker is modal and the click
            // does not return until it closes. Presets go down a decade at a time from 1E-2, so
            // preset 1 is 1E-3, stored as 0x01000003.
            ui::test::OnNextModal([preset](CDialog& picker) {
                ui::test::Click(picker, CChangeRateDlg::IDC_PRESET_FIRST + preset);
                ui::test::Click(picker, CChangeRateDlg::IDC_OK);
            });
            ASSERT_TRUE(test_support::ClickOnScreen(Gen(), G::IDC_RATE));
        };
    };
    // The cases share one page and build on each other, so their order matters. Rate generation is
    // switched on before the kind and the rate are changed, and the rate lands in ErrorRates[1]
    // because the case before it chose kind 1. In the same way the alarm is on before its type
    // changes.
    const Case cases[] = {
        {"test pattern", select(G::IDC_PATTERN, 3), 0x0002,
         [](const auto& g) { return g.TestPattern == 3; }},
        {"Invert TX", click(G::IDC_INVERT), 0x0010,
         [](const auto& g) { return g.InvertPattern == 1; }},
        {"pattern slot", select(G::IDC_SLOT, 4), 0x0008,
         [](const auto& g) { return g.UserPatternIndex == 4; }},
        {"Send Error with its type and amount",
         [&] {
             // Row 9 of the amount list is ten errors, since the rows start at 1. One send carries
             // the request, the type and the amount, which makes 0x00E0 out of three bits.
             select(G::IDC_ERROR_TYPE, 1)();
             select(G::IDC_AMOUNT, 9)();
             click(G::IDC_SEND_ERROR)();
         },
         0x00E0,
         [](const auto& g) { return g.SendError == 1 && g.ErrorType == 1 && g.ErrorAmount == 10; }},
        {"rate generation on", click(G::IDC_RATE_ON), 0x0700,
         [](const auto& g) {
             // Switching on sends the kind and its rate along with the flag: 0x0700 is 0x0400 for
             // the kind, 0x0200 for the rate and 0x0100 for the switch. The two later cases send
             // their own bit alone.
             return g.RateGenerationOn == 1 && g.RateErrorKind == 0 &&
                    g.ErrorRates[0] == 0x01000005;
         }},
        {"rate kind with generation on", select(G::IDC_RATE_KIND, 1), 0x0400,
         [](const auto& g) { return g.RateErrorKind == 1; }},
        {"rate chosen with generation on", pickRate(1), 0x0200,
         [](const auto& g) { return g.ErrorRates[1] == 0x01000003; }},
        {"alarm on", click(G::IDC_ALARM_ON), 0x1800, [](const auto& g) { return g.AlarmOn == 1; }},
        {"alarm type with alarm on", select(G::IDC_ALARM, 1), 0x1000,
         [](const auto& g) { return g.AlarmType == 2; }},
        {"framing", select(G::IDC_FRAMING, 2), 0x0001,
         [](const auto& g) { return g.Framing == 2; }},
    };
    for (const Case& c : cases) {
        c.act();
        // The record is copied before item 129 is delivered, so the checks see exactly what the
        // action stored.
        const GIGA_BERT_GENERATOR_CONFIG sent = Generator();
        EXPECT_EQ(sent.ChangedFields, c.changed) << c.what;
        EXPECT_TRUE(c.stored(sent)) << c.what;
        // The echo of the send is not shown; the update after it is.
        Deliver(129);
        // The delivery has used up the echo, so the next case starts from a page that is not
        // waiting.
        EXPECT_TRUE(Gen().AcceptsUpdates()) << c.what;
    }
}

// Choosing a framing also checks the other choices against the lists for the port's present speed,
// and what no longer fits goes out in the same send as the framing.
TEST_F(GigaBertPagesTest, AFramingChangeCorrectsWhatTheNewListsLack) {
    struct Case {
        const char* what;
        DWORD speedAfter;
        bool alarmOn;
        DWORD changed;
        BYTE rateKind;
    };
    const Case cases[] = {
        // Symbol errors are generated; at 10 Mbit/s the kinds are bit and idle errors.
        {"rate kind lost with generation on", 10, false, 0x1401, 0},
        {"same speed", 1000, true, 0x0001, 1},
    };
    for (const Case& c : cases) {
        SetPort1(2, 1000);
        SetGenerator([&](GIGA_BERT_GENERATOR_CONFIG& g) {
            g = GIGA_BERT_GENERATOR_CONFIG{};
            g.size = 76;
            // Framing 0, alarm type 2 and rate kind 1 are offered at 1000 Mbit/s, so opening
            // corrects nothing and the mask read later comes from the framing change.
            g.Framing = 0;
            g.AlarmType = 2;
            g.AlarmOn = c.alarmOn ? 1 : 0;
            g.ErrorAmount = 1;
            g.RateGenerationOn = 1;
            g.RateErrorKind = 1;
        });
        Open();
        // The speed moves after the page has opened and before the framing is chosen, so the lost
        // rate kind is found by the framing change and not by the check on opening.
        SetPort1(2, c.speedAfter);
        ASSERT_TRUE(ui::test::SelectByUser(Gen(), G::IDC_FRAMING, 1)) << c.what;
        const GIGA_BERT_GENERATOR_CONFIG sent = Generator();
        // 0x1401 is 0x0001 for the framing, 0x0400 for the rate kind, which falls from 1 to 0, and
        // 0x1000 for the alarm type, which is sent although its value stays 2. At the same speed
        // only the framing bit goes.
        EXPECT_EQ(sent.ChangedFields, c.changed) << c.what;
        EXPECT_EQ(sent.Framing, 1) << c.what;
        EXPECT_EQ(sent.RateErrorKind, c.rateKind) << c.what;
        EXPECT_EQ(sent.AlarmType, 2) << c.what;
        page.reset();
    }
}

TEST_F(GigaBertPagesTest, NothingHappensWithoutTheStartedTestOrOnTheEcho) {
    SetPort1(2, 1000);
    Open();
    // If opening sent a correction, the page is still waiting for its echo. This delivery takes
    // that place, so the updates at the end of the test are counted from a settled page.
    Deliver(129);
    const GIGA_BERT_GENERATOR_CONFIG before = Generator();
    // Send Error with Start/Stop up does nothing.
    ASSERT_FALSE(Down(Gen(), G::IDC_START_STOP));
    ASSERT_TRUE(test_support::ClickOnScreen(Gen(), G::IDC_SEND_ERROR));
    EXPECT_EQ(Generator().SendError, before.SendError);
    EXPECT_EQ(Generator().ChangedFields, before.ChangedFields);
    // With generation off a chosen rate is shown, not stored; the picker's limits are 1E-2 and
    // 1E-9.
    ui::test::OnNextModal([](CDialog& picker) {
        EXPECT_EQ(picker.GetDlgItemText(CChangeRateDlg::IDC_MAX_VALUE), "1.0x10E-2");
        EXPECT_EQ(picker.GetDlgItemText(CChangeRateDlg::IDC_MIN_VALUE), "1.0x10E-9");
        // Preset 7 is seven decades below 1E-2, which is the picker's lower limit of 1E-9.
        ui::test::Click(picker, CChangeRateDlg::IDC_PRESET_FIRST + 7);
        ui::test::Click(picker, CChangeRateDlg::IDC_OK);
    });
    ASSERT_TRUE(test_support::ClickOnScreen(Gen(), G::IDC_RATE));
    EXPECT_EQ(Gen().GetDlgItemText(G::IDC_RATE), "1.0x10E-9");
    EXPECT_EQ(Generator().ErrorRates[0], before.ErrorRates[0]);
    // An alarm type with alarm generation off is stored, not sent.
    ASSERT_TRUE(ui::test::SelectByUser(Gen(), G::IDC_ALARM, 1));
    EXPECT_EQ(Generator().ChangedFields, before.ChangedFields);
    // A send, its echo ignored, the next update shown.
    ASSERT_TRUE(ui::test::SelectByUser(Gen(), G::IDC_PATTERN, 3));
    // The update differs from the page in the pattern alone, 0 against the 3 just chosen, so the
    // list tells whether an update was shown or passed over. The hex field follows it, being
    // enabled only for the user pattern.
    GIGA_BERT_GENERATOR_CONFIG target = Generator();
    target.TestPattern = 0;
    Gen().RefreshFromRecord(target);
    EXPECT_EQ(Gen().Control<CCustomComboBox>(G::IDC_PATTERN).GetSelectedItemData(), 3);
    EXPECT_TRUE(Enabled(Gen(), G::IDC_HEX));
    Gen().RefreshFromRecord(target);
    EXPECT_EQ(Gen().Control<CCustomComboBox>(G::IDC_PATTERN).GetSelectedItemData(), 0);
    EXPECT_FALSE(Enabled(Gen(), G::IDC_HEX));
}

// The hex and binary fields are two views of one 32-bit pattern and count as one edit. Moving
// between them sends nothing; the value goes out when the edit ends.
TEST_F(GigaBertPagesTest, ATypedPatternGoesOutWhenTheFocusLeavesBothFields) {
    SetPort1(2, 1000);
    SetGenerator([](GIGA_BERT_GENERATOR_CONFIG& g) {
        g.TestPattern = 3;
        // The slot picks the entry of UserPatterns that is shown and later written, so both the
        // text checked first and the value sent at the end belong to entry 2.
        g.UserPatternIndex = 2;
        g.UserPatterns[2] = 0x12345678;
        g.Framing = 0;
        g.AlarmType = 0;
        g.ErrorAmount = 1;
    });
    Open();
    EXPECT_EQ(Gen().GetDlgItemText(G::IDC_HEX), "12345678");
    EXPECT_EQ(Gen().GetDlgItemText(G::IDC_BINARY), "00010010 00110100 01010110 01111000");
    // Opening may already have written a mask, so the steps before the send are compared with this
    // value and not with zero.
    const DWORD before = Generator().ChangedFields;
    ASSERT_TRUE(ui::test::FocusControl(Gen(), G::IDC_HEX));
    ASSERT_TRUE(ui::test::TypeText(Gen(), G::IDC_HEX, "FFFF0000"));
    // Typing in one field rewrites the other at once: FFFF0000 becomes sixteen ones and sixteen
    // zeros, in groups of eight. The store stays untouched meanwhile.
    EXPECT_EQ(Gen().GetDlgItemText(G::IDC_BINARY), "11111111 11111111 00000000 00000000");
    EXPECT_EQ(Generator().ChangedFields, before);
    ASSERT_TRUE(ui::test::FocusControl(Gen(), G::IDC_BINARY));
    EXPECT_EQ(Generator().ChangedFields, before);
    // Enter in the binary field ends the edit and sends the value typed in the hex field, with
    // 0x0004 as the only changed bit.
    ui::test::PressKey(Gen(), VK_RETURN, G::IDC_BINARY);
    EXPECT_EQ(Generator().ChangedFields, 0x0004u);
    EXPECT_EQ(Generator().UserPatterns[2], 0xFFFF0000u);
    using Created = panel_test_support::RecordingKeyboard::Created;
    // Each field that takes the focus brings up its own keypad, the hex field first and the binary
    // field second. The size is asserted because the next lines index the list.
    ASSERT_GE(keyboard->created.size(), 2u);
    EXPECT_EQ(keyboard->created[0], (Created{2, 100, 0}));
    EXPECT_EQ(keyboard->created[1], (Created{1, 200, 50}));
}

// The generator's seven lists and its rate, and the analyzer's two lists, are given the
// statistics tab's shared font.
TEST_F(GigaBertPagesTest, TheListsAndTheRateTakeTheTabsFont) {
    Open();
    const QFont* font = Tab().GetPageFont();
    ASSERT_NE(font, nullptr);
    ASSERT_TRUE(font->bold());
    for (int id : {G::IDC_FRAMING, G::IDC_PATTERN, G::IDC_SLOT, G::IDC_ERROR_TYPE, G::IDC_AMOUNT,
                   G::IDC_RATE_KIND, G::IDC_ALARM, G::IDC_RATE}) {
        const QWidget* widget = Gen().GetDlgItem(id)->Widget();
        // Qt sets this attribute when a widget is given a font of its own. Comparing fonts alone
        // would also pass for one merely inherited from the parent.
        EXPECT_TRUE(widget->testAttribute(Qt::WA_SetFont)) << "generator " << id;
        EXPECT_EQ(widget->font(), *font) << "generator " << id;
    }
    for (int id : {An::IDC_PATTERN, An::IDC_FRAMING}) {
        const QWidget* widget = Ana().GetDlgItem(id)->Widget();
        EXPECT_TRUE(widget->testAttribute(Qt::WA_SetFont)) << "analyzer " << id;
        EXPECT_EQ(widget->font(), *font) << "analyzer " << id;
    }
}

TEST_F(GigaBertPagesTest, TheAnalyzerShowsItsRecord) {
    struct Case {
        const char* what;
        BYTE kind;
    };
    for (const Case& c : {Case{"gigabit", 2}, Case{"not gigabit", 0}}) {
        SetPort1(c.kind, 1000);
        // The values sit on the edges of the number format. 9999999 is still written in full and
        // 10000000 turns into 1.000 E7, while a count or a number of seconds with the top bit set,
        // 0x80000000, reads Overflow.
        SetAnalyzer([](GIGA_BERT_ANALYZER& a) {
            a = GIGA_BERT_ANALYZER{};
            a.size = 111;
            a.Framing = 2;
            a.TestPattern = 1;
            a.Invert = 1;
            a.LosCurrent = 1;
            a.LosHistory = 1;
            a.LosSeconds = 12;
            a.LinkHistory = 1;
            a.LinkSeconds = 3;
            a.PatternLossSeconds = 0x80000000u;
            a.BitErrorCurrent = 1;
            a.BitErrorSeconds = 9999999;
            a.BitErrorCount = 10000000;
            a.BitErrorRatio = 2.5e-5;
            a.SymbolErrorCount = 0x80000000u;
            a.IdleErrorRatio = 1.0;
            a.Frequency = 1250000000ull;
            a.FrequencyOffsetMin = 5;
            a.FrequencyOffsetMax = 7;
        });
        Open();
        ASSERT_NE(dynamic_cast<An*>(Tab().SubPage(8, 2)), nullptr) << c.what;
        An& a = Ana();
        const bool gigabit = c.kind == 2;
        EXPECT_EQ(a.GetDlgItemText(An::IDC_TITLE_AN), "BERT Analyzer Port #1") << c.what;
        struct Text {
            int id;
            const char* text;
        };
        const Text texts[] = {
            {4176, "3"},
            {4177, "Overflow"},
            {4178, "9999999"},
            {4181, "1.000 E7"},
            {4184, "2.5 E-5"},
            {4182, "Overflow"},
            {4186, "1.0 E0"},
            {An::IDC_LOS_SECONDS, gigabit ? "12" : ""},
            // Under LOS the frequency and offsets are blank.
            {An::IDC_FREQUENCY, ""},
            {An::IDC_OFFSET_MIN, ""},
        };
        for (const Text& t : texts) {
            EXPECT_EQ(a.GetDlgItemText(t.id), t.text) << c.what << " " << t.id;
        }
        // The LOS row belongs to gigabit ports only. On the other interface its lamp is dark and
        // disabled and its seconds are blank, although the record carries the same LOS values.
        EXPECT_EQ(Down(a, An::IDC_LOS_HISTORY), gigabit) << c.what;
        EXPECT_EQ(Enabled(a, An::IDC_LOS_HISTORY), gigabit) << c.what;
        EXPECT_EQ(Enabled(a, An::IDC_LOS_LABEL), gigabit) << c.what;
        EXPECT_TRUE(Down(a, 4159)) << c.what;
        EXPECT_TRUE(Down(a, 4167)) << c.what;
        EXPECT_EQ(a.Control<CCustomComboBox>(An::IDC_PATTERN).GetSelectedItemData(), 1) << c.what;
        EXPECT_TRUE(Down(a, An::IDC_INVERT)) << c.what;
        // LOS gone: the frequency shows.
        SetAnalyzer([](GIGA_BERT_ANALYZER& r) { r.LosCurrent = 0; });
        Deliver(131);
        EXPECT_EQ(a.GetDlgItemText(An::IDC_FREQUENCY), "1250000000") << c.what;
        EXPECT_EQ(a.GetDlgItemText(An::IDC_OFFSET_MAX), "7") << c.what;
        ui::test::SaveShot(page->Widget(),
                           std::string("datacom-gigabit-bert-") + (gigabit ? "gigabit" : "copper"));
        page.reset();
    }
}

// The analyzer checks its framing on opening just as the generator does, and has its own set of
// changed bits: 1 for the pattern, 2 for the inversion and 4 for the framing.
TEST_F(GigaBertPagesTest, TheAnalyzerCorrectsAFramingTheListLacksAndSendsItsEdits) {
    SetPort1(2, 1000);
    SetAnalyzer([](GIGA_BERT_ANALYZER& a) {
        a.Framing = 3;
        a.TestPattern = 2;
    });
    Open();
    // 5 is 4 for the framing, corrected from 3 to 0, plus 1 for the pattern, which is sent along
    // with its value 2 unchanged.
    EXPECT_EQ(Analyzed().ChangedFields, 5u);
    EXPECT_EQ(Analyzed().Framing, 0);
    EXPECT_EQ(Analyzed().TestPattern, 2);
    struct Case {
        const char* what;
        std::function<void()> act;
        DWORD changed;
    };
    const Case cases[] = {
        {"pattern", [this] { ASSERT_TRUE(ui::test::SelectByUser(Ana(), An::IDC_PATTERN, 3)); }, 1},
        {"Invert RX", [this] { ASSERT_TRUE(test_support::ClickOnScreen(Ana(), An::IDC_INVERT)); },
         2},
    };
    for (const Case& c : cases) {
        c.act();
        // The mask is replaced by each send and not added up: after the pattern's 1, Invert RX
        // leaves 2 and not 3. No echo is delivered between the two edits, so the second does not
        // depend on one.
        EXPECT_EQ(Analyzed().ChangedFields, c.changed) << c.what;
    }
    EXPECT_EQ(Analyzed().TestPattern, 3);
    EXPECT_EQ(Analyzed().Invert, 1);
}

// Both pages show the one run state kept in the test case record. The page that was clicked
// changes at once, and the other follows when item 38 arrives.
TEST_F(GigaBertPagesTest, StartStopOnEitherPageMovesTheOther) {
    SetPort1(2, 1000);
    Open();
    EXPECT_FALSE(Enabled(Ana(), 4167));
    // Started from the generator: the analyzer follows with the next item 38.
    ASSERT_TRUE(test_support::ClickOnScreen(Gen(), G::IDC_START_STOP));
    // The store already holds the new state here, but the analyzer has not been told, so its
    // button is still up.
    EXPECT_FALSE(Down(Ana(), An::IDC_START_STOP));
    Deliver(38);
    EXPECT_TRUE(Down(Ana(), An::IDC_START_STOP));
    EXPECT_TRUE(Enabled(Ana(), 4167));
    EXPECT_TRUE(Enabled(Ana(), An::IDC_LOS_CURRENT));
    // Stopped from the analyzer: run flag and state 0; the generator follows.
    ASSERT_TRUE(test_support::ClickOnScreen(Ana(), An::IDC_START_STOP));
    TEST_CASE_CONFIG config{};
    uds.GetTestCaseConfig(config, 0);
    EXPECT_EQ(config.test1Running, 0);
    EXPECT_EQ(config.test1Options, 0u);
    // The analyzer disables its own lamps on the click itself, before the item that moves the
    // generator.
    EXPECT_FALSE(Enabled(Ana(), 4167));
    Deliver(38);
    EXPECT_FALSE(Down(Gen(), G::IDC_START_STOP));
    ASSERT_TRUE(test_support::ClickOnScreen(Ana(), An::IDC_START_STOP));
    // The record is read again because `config` is a copy from before the restart. Start from the
    // analyzer sets the options to 7 where Stop had set them to 0.
    uds.GetTestCaseConfig(config, 0);
    EXPECT_EQ(config.test1Running, 1);
    EXPECT_EQ(config.test1Options, 7u);
    // The resets and the generator's default go to the target only; offline nothing changes.
    for (int id : {An::IDC_RESET, An::IDC_HISTORY_RESET}) {
        EXPECT_TRUE(test_support::ClickOnScreen(Ana(), id)) << id;
    }
    EXPECT_TRUE(test_support::ClickOnScreen(Gen(), G::IDC_DEFAULT));
}

TEST_F(GigaBertPagesTest, LayoutInBothHalvesAndLanguages) {
    SetPort1(2, 1000);
    for (int language : {0, 1}) {
        // The language is set before the page is built, so the texts and the layout come from that
        // language from the start.
        g_nLanguage = language;
        Open(66);
        // Two other sub-pages are selected first, so choosing 7 and 8 afterwards is a real change
        // of selection and places the pair anew.
        Tab().ApplyPageSelection(9, 10);
        ui::test::PumpEvents();
        Tab().ApplyPageSelection(7, 8);
        ui::test::PumpEvents();
        panel_test_support::ExpectTidyLayout(Gen(), CzvtHalfPageBase::kUpperHeight, "generator");
        panel_test_support::ExpectTidyLayout(Ana(), CzvtHalfPageBase::kLowerHeight, "analyzer");
        ui::test::SaveShot(page->Widget(), "datacom-bert-port1-" + std::to_string(language));
        // With the halves exchanged, each page has to fit the other height as well. Gen and Ana
        // look for the usual arrangement, so the pages are fetched here by their new halves.
        Tab().ApplyPageSelection(8, 7);
        ui::test::PumpEvents();
        auto* upper = dynamic_cast<An*>(Tab().SubPage(8, 1));
        auto* lower = dynamic_cast<G*>(Tab().SubPage(7, 2));
        // A cast gives null if the half holds another page, so both are checked before they are
        // dereferenced for the layout.
        ASSERT_NE(upper, nullptr);
        ASSERT_NE(lower, nullptr);
        panel_test_support::ExpectTidyLayout(*upper, CzvtHalfPageBase::kUpperHeight, "analyzer");
        panel_test_support::ExpectTidyLayout(*lower, CzvtHalfPageBase::kLowerHeight, "generator");
        ui::test::SaveShot(page->Widget(), "datacom-bert-swapped-" + std::to_string(language));
        page.reset();
    }
}

} // namespace giga_bert_pages_test
