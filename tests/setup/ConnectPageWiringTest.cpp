// The Connection page's use of the diagram model and the data layer: the BITS reference caption
// (the dialog's title is checked with the dialog itself), the E4 tributary kind the steps ask for,
// the naming mode, the start-time colour and the Ethernet port kind applied again.

#include "tests/setup/ConnectPageTestSupport.h"

#include "src/opcodes/records/ConnectorRecords.h"
#include "src/opcodes/records/DatacomRecords.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/setup/EthernetPorts.h"

#include "platform/ui/Controls.h"
#include "src/controls/TimeTextFit.h"
#include "src/core/TimeStampValue.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

namespace connect_page_wiring_test {

using connect_page_test_support::ConnectPageFixture;
using connect_page_test_support::MakeTestCase;

class ConnectPageWiringTest : public ConnectPageFixture {
protected:
    // Writes the DS1 and E1 connector records with their reference byte (the last one).
    void SetReferences(BYTE ds1, BYTE e1) {
        std::array<BYTE, 16> r{};
        const DWORD size = 16;
        std::memcpy(r.data(), &size, 4);
        r[13] = 2;
        r[15] = ds1;
        uds.SetDS1ConnectorConfig(reinterpret_cast<const DS1_CONNECTOR_CONFIG&>(*r.data()));
        r[15] = e1;
        uds.SetE1ConnectorConfig(reinterpret_cast<const E1_CONNECTOR_CONFIG&>(*r.data()));
    }
};

TEST_F(ConnectPageWiringTest, TheBitsButtonNamesTheReferenceOfTheTestsConnector) {
    struct Case {
        TestTypeCode test1;
        TestTypeCode test2;
        BYTE ds1Reference;
        BYTE e1Reference;
        int naming;
        const char* caption;
    };
    const Case cases[] = {
        {1, 0, 1, 0, 0, "DS1 Ref"},
        {0, 1, 1, 0, 1, "1.5M Ref"},
        {70, 0, 0, 1, 0, "E1 Ref"},
        {70, 0, 0, 1, 1, "2M Ref"},
        // A reference connector without its test, or a test without the reference: the clock.
        {0, 0, 1, 1, 0, "Ext. Clock"},
        {1, 70, 0, 0, 0, "Ext. Clock"},
        {70, 0, 1, 0, 0, "Ext. Clock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption + std::string(" ") + std::to_string(c.test1));
        page.reset();
        uds.SetNamingMode(c.naming);
        uds.SetTestCaseConfig(
            reinterpret_cast<const TEST_CASE_CONFIG&>(*MakeTestCase(c.test1, c.test2).data()));
        SetReferences(c.ds1Reference, c.e1Reference);
        CConnectDlg& p = MakePage();
        p.OnTargetEvent(25, nullptr);
        EXPECT_EQ(p.SlotButton(diagram::kSlotBits).GetCaption(), c.caption);
        p.SendEvent(1939, DISPID_DBLCLICK);
        // The title the dialog draws is checked with the real dialog (its own tests).
        ASSERT_NE(p.ChildDialog(264), nullptr);
        p.CloseBitsConfigDialog();
    }
}

TEST_F(ConnectPageWiringTest, TheE4TributaryKindFollowsTheColumnUntilTheWizardEnds) {
    CConnectDlg& p = MakePage();
    SetupStepHost& host = p;
    EXPECT_EQ(host.GetPayloadKind(), 0); // no column
    p.MutableChoices().electrical = 5;
    p.SendEvent(1859, DISPID_CLICK); // the wizard on the electrical column, E4 (191)
    ASSERT_EQ(p.GetCurrentColumn(), diagram::kColumnElectrical);
    EXPECT_EQ(host.GetPayloadKind(), 0);
    p.SelectTestType(203, diagram::kColumnElectrical); // E3 in E4, the column kept
    EXPECT_EQ(host.GetPayloadKind(), 14);
    host.SetWizardMode(0);
    EXPECT_EQ(host.GetPayloadKind(), 0);
}

TEST_F(ConnectPageWiringTest, TheNamingModeIsTheDataLayersSetting) {
    EXPECT_FALSE(uds.IsSdhNaming());
    EXPECT_EQ(uds.GetNamingMode(), 0);
    for (const auto& [mode, sdh] : {std::pair{1, true}, {0, false}, {2, false}}) {
        uds.SetNamingMode(mode);
        EXPECT_EQ(uds.IsSdhNaming(), sdh) << mode;
        page.reset();
        EXPECT_EQ(MakePage().RateFamily(), sdh ? diagram::kSdhWording : diagram::kSonetWording);
    }
}

TEST_F(ConnectPageWiringTest, TheStartTimesAreBlue) {
    CConnectDlg& p = MakePage();
    for (int id : {CConnectDlg::IDC_START_TIME1, CConnectDlg::IDC_START_TIME2}) {
        EXPECT_EQ(p.Control<CStatic>(id).GetTextColor(), 0xFF0000u) << id;
    }
}

// Each time format at its widest moments (and its empty form) in the test boxes' "Test Start
// at" fields, and the widest elapsed times in their timers: measured in the field's own font,
// every text fits the field's width on one line.
TEST_F(ConnectPageWiringTest, EveryTimeTextFitsItsTestBoxField) {
    CConnectDlg& p = MakePage();
    p.ShowWindow(SW_SHOW);
    struct Case {
        const char* format;
        int form;
        DWORD started;
        const char* shown;
    };
    const Case cases[] = {
        {"ISO", 1, 0, "00-00-00 00:00:00"},
        {"ISO", 1, 1861606738, "28-12-28 08:58:58"},
        {"USA", 2, 0, "00/00/00 00:00:00 --"},
        {"USA", 2, 1861606738, "12/28/28 08:58:58 AM"},
        {"USA", 2, 1861649938, "12/28/28 08:58:58 PM"},
        {"USA", 2, 1797586279, "12/18/26 09:31:19 AM"},
    };
    auto fits = [](CWnd& field, const std::string& text) {
        QWidget* widget = field.Widget();
        const int advance =
            QFontMetrics(widget->font()).horizontalAdvance(QString::fromStdString(text));
        const int room = time_text_fit::TextRoom(field);
        const auto* label = qobject_cast<QLabel*>(widget);
        const bool oneLine = label == nullptr || !label->wordWrap();
        const bool tallEnough = QFontMetrics(widget->font()).height() <= widget->height();
        return ::testing::AssertionResult(advance <= room && oneLine && tallEnough)
               << "\"" << text << "\" needs " << advance << " of " << room << " pixels, "
               << (oneLine ? "one line" : "wraps") << ", font height "
               << QFontMetrics(widget->font()).height() << " in " << widget->height();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.shown);
        uds.GetTargetClock()->SetDefaultForm(c.form);
        connect_page_test_support::TestCase record = MakeTestCase(1, 1);
        std::memcpy(record.data() + 48, &c.started, 4);
        std::memcpy(record.data() + 52, &c.started, 4);
        ReceiveTestCase(record);
        for (int id : {CConnectDlg::IDC_START_TIME1, CConnectDlg::IDC_START_TIME2}) {
            CWnd& field = *p.GetDlgItem(id);
            EXPECT_EQ(p.GetDlgItemText(id), c.shown) << id;
            EXPECT_TRUE(fits(field, c.shown)) << id;
        }
    }
    // The widest elapsed time a timer shows, days and all.
    for (int id : {CConnectDlg::IDC_TIMER1, CConnectDlg::IDC_TIMER2}) {
        for (std::uint64_t ms : {0ULL, 86399000ULL, (999ULL * 86400 + 86399) * 1000}) {
            EXPECT_TRUE(fits(*p.GetDlgItem(id), FormatTestTimer(ms))) << id << " " << ms;
        }
    }
}

TEST_F(ConnectPageWiringTest, AGigabitPortKindAppliedAgainClearsItsFlagOnce) {
    CConnectDlg& p = MakePage();
    std::array<BYTE, 70> setup{};
    uds.GetInterfaceSetup(reinterpret_cast<INTERFACE_SETUP&>(*setup.data()));
    setup[diagram::kInterfaceSetupPortEntry[0] + diagram::kPortFlagOffset] = 1;
    setup[diagram::kInterfaceSetupPortEntry[1] + diagram::kPortFlagOffset] = 1;
    uds.SetInterfaceSetup(reinterpret_cast<const INTERFACE_SETUP&>(*setup.data()));
    struct Case {
        int kind;
        int port;
        BYTE flag0;
        BYTE flag1;
    };
    // Kind 1 keeps the flag; kind 2 clears its own port's flag only.
    const Case cases[] = {{1, 0, 1, 1}, {2, 1, 1, 0}, {2, 0, 0, 0}};
    for (const Case& c : cases) {
        p.SetChannel(c.kind, c.port);
        EXPECT_EQ(p.Choices().portKind[static_cast<std::size_t>(c.port)], c.kind);
        uds.GetInterfaceSetup(reinterpret_cast<INTERFACE_SETUP&>(*setup.data()));
        EXPECT_EQ(setup[diagram::kInterfaceSetupPortEntry[0] + diagram::kPortFlagOffset], c.flag0);
        EXPECT_EQ(setup[diagram::kInterfaceSetupPortEntry[1] + diagram::kPortFlagOffset], c.flag1);
    }
}

} // namespace connect_page_wiring_test
