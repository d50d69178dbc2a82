// Colours by scheme, the echo skip of a page that applies its whole record, and value reports to
// the control observer.
#include "src/panel_base/PanelBase.h"

#include "platform/ui/Color.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/UiServices.h"
#include "src/app/Travik200App.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsTypes.h"
#include "tests/data/UdsTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace panel_steps_test {

constexpr int kEdit = 201;
constexpr int kStatic = 202;
constexpr int kButton = 203;
constexpr int kCombo = 204;
constexpr int kHiddenEdit = 205;
constexpr int kTypedEdit = 206;
// Event 5 is the panel's only record item; event 6 in the tests is therefore foreign to it.
constexpr DWORD kItems[] = {5};
// kEdit is read-only and kTypedEdit is not, the difference the reduced scheme turns on.
// kHiddenEdit is made hidden and takes the value reports.
constexpr ui::ControlTemplate kControls[] = {
    {kEdit, ui::Ctl::Edit, "", ui::style::kEditReadOnly, false, {10, 10, 60, 12}},
    {kStatic, ui::Ctl::Static, "Label", 0, false, {10, 30, 60, 12}},
    {kButton, ui::Ctl::TvkButton, "Update Tx", 0, false, {10, 50, 60, 14}},
    {kCombo, ui::Ctl::Combo, "", 0, false, {10, 70, 60, 60}},
    {kHiddenEdit, ui::Ctl::Edit, "", 0, true, {0, 0, 10, 10}},
    {kTypedEdit, ui::Ctl::Edit, "", 0, false, {80, 10, 60, 12}},
};
constexpr ui::DialogTemplate kPanelTemplate{9201, 516, 153, kControls, ui::DlgKind::Child, 0, ""};
constexpr ui::DialogTemplate kHostTemplate{9202, 516, 360, {}, ui::DlgKind::Popup, 0, ""};

// Its init handler only reads test and wording and applies the colours; no channel is subscribed
// there, and the tests pass each event in by hand.
class StepsPanel : public panels::CzvtPanelBase {
public:
    StepsPanel(CWnd* host, CUpdateDataStruct* data, panels::ColourScheme scheme)
        : CzvtPanelBase(kPanelTemplate, host, data, Params(scheme)) {
        Create(host);
    }
    ~StepsPanel() override { DestroyWindow(); }

    using CzvtPanelBase::ClearEchoSkip;
    using CzvtPanelBase::EchoSkipArmed;
    using CzvtPanelBase::ReportValue;

    int draws = 0;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        ReadTestAndWording();
        ApplyColourScheme();
        return TRUE;
    }
    void ApplyCaptions() override {}
    void RefreshFromRecord() override {
        // PassEchoSkip lets draws through while the skip is armed. After ClearEchoSkip it refuses
        // one refresh and arms the skip again, so two events of 5 give one draw.
        if (PassEchoSkip()) {
            ++draws;
        }
    }
    void SetDataControlsEnabled(bool enable) override { GetDlgItem(kButton)->EnableWindow(enable); }

private:
    // Static, because it runs for the base's constructor argument, before any member of this class
    // exists.
    static panels::PanelParams Params(panels::ColourScheme scheme) {
        panels::PanelParams params;
        params.pageId = 1;
        params.colours = scheme;
        params.recordItems = kItems;
        return params;
    }
};

COLORREF Background(CWnd* window, QPalette::ColorGroup group, QPalette::ColorRole role) {
    // Active and disabled colours are separate palette groups, so a scheme can be checked for a
    // disabled control without disabling it.
    return ui::FromQColor(window->Widget()->palette().color(group, role));
}

class PanelStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        link.online = false;
        uds.SetLink(&link);
        uds.SetRequestTable(requests.Table());
        ASSERT_EQ(uds.OpenConnection(), 1);
        app.m_dwClientId = uds.GetClientID();
        // The host gets its window only after EnsureApp, because Qt allows no widget before the
        // application object exists.
        host.Create();
        host.ShowWindow(SW_SHOW);
    }
    // The observer is global and refers to a vector local to the test that set it, so it must not
    // stay installed for the next test.
    void TearDown() override { ui::SetControlObserver(nullptr); }

    void SetTestCase(int owner, std::uint8_t started) {
        std::array<BYTE, 98> record{};
        const DWORD size = 98;
        const DWORD type = 8;
        std::memcpy(record.data(), &size, 4);
        if (owner >= 0) {
            // Each test has 17 bytes: type at 4 or 21, started flag at 16 or 33. With owner -1
            // only the size is set, and neither test has a type.
            std::memcpy(record.data() + 4 + 17 * owner, &type, 4);
            record[static_cast<std::size_t>(16 + 17 * owner)] = started;
        }
        ASSERT_EQ(uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(record)), 1);
    }
    void SetRoundTripDelay(std::uint8_t enable) {
        // Bytes 18 to 21, the test number, stay 0, so the delay always belongs to test 0.
        std::array<BYTE, 30> record{};
        const DWORD size = 30;
        std::memcpy(record.data(), &size, 4);
        record[22] = enable;
        ASSERT_EQ(
            uds.SetRoundTripDelayConfig(reinterpret_cast<const ROUND_TRIP_DELAY_CONFIG&>(record)),
            1);
    }

    CTravik200App app{""};
    uds_test::FakeLink link;
    uds_test::RecordingRequests requests;
    CUpdateDataStruct uds;
    CDialog host{kHostTemplate};
};

TEST_F(PanelStepsTest, ColourSchemesFullAndReduced) {
    SetTestCase(0, 1);
    StepsPanel full(&host, &uds, panels::ColourScheme::Full);
    StepsPanel reduced(&host, &uds, panels::ColourScheme::Reduced);
    // Cannot be mistaken for a real colour, since a COLORREF keeps its top byte 0.
    constexpr COLORREF kOwn = 0xFFFFFFFF; // the application's own palette
    struct Case {
        const char* name;
        StepsPanel* panel;
        int control;
        QPalette::ColorRole role;
        COLORREF active;
        COLORREF disabled;
    };
    // The schemes differ in one row: the reduced one leaves a writable edit in the application's
    // own colour while it is enabled, and gives it the field colour once disabled. The combo box
    // keeps the application's colours in both groups.
    const Case cases[] = {
        {"full read-only edit", &full, kEdit, QPalette::Base, ui::kFieldColor, ui::kFieldColor},
        {"full edit", &full, kTypedEdit, QPalette::Base, ui::kFieldColor, ui::kFieldColor},
        {"full static", &full, kStatic, QPalette::Window, ui::kFieldColor, ui::kFieldColor},
        {"full button", &full, kButton, QPalette::Button, ui::kPageColor, ui::kPageColor},
        {"reduced read-only edit", &reduced, kEdit, QPalette::Base, ui::kFieldColor,
         ui::kFieldColor},
        {"reduced edit", &reduced, kTypedEdit, QPalette::Base, kOwn, ui::kFieldColor},
        {"reduced static", &reduced, kStatic, QPalette::Window, ui::kFieldColor, ui::kFieldColor},
        {"reduced button", &reduced, kButton, QPalette::Button, ui::kPageColor, ui::kPageColor},
        {"combo", &full, kCombo, QPalette::Base, kOwn, kOwn},
    };
    const QPalette own = QApplication::palette();
    for (const Case& c : cases) {
        CWnd* control = c.panel->GetDlgItem(c.control);
        ASSERT_NE(control, nullptr) << c.name;
        const COLORREF active =
            c.active == kOwn ? ui::FromQColor(own.color(QPalette::Active, c.role)) : c.active;
        const COLORREF disabled =
            c.disabled == kOwn ? ui::FromQColor(own.color(QPalette::Disabled, c.role)) : c.disabled;
        EXPECT_EQ(Background(control, QPalette::Active, c.role), active) << c.name;
        EXPECT_EQ(Background(control, QPalette::Disabled, c.role), disabled) << c.name;
    }
    EXPECT_EQ(Background(&full, QPalette::Active, QPalette::Window), ui::kPageColor);
}

TEST_F(PanelStepsTest, EchoOfTheOwnSetIsSkippedOnceAndHiddenOrLockedRefreshesRearm) {
    SetTestCase(0, 1);
    StepsPanel panel(&host, &uds, panels::ColourScheme::Full);
    panel.ShowWindow(SW_SHOW);
    // Showing may draw more than once, so later checks compare with this count and not with a
    // fixed number.
    const int shown = panel.draws;
    EXPECT_GE(shown, 1);

    panel.ClearEchoSkip();
    // If this used up the skip, the next event 5 would draw and the count below would be off.
    panel.OnTargetEvent(6, nullptr); // not one of its items: nothing
    panel.OnTargetEvent(5, nullptr); // the echo
    EXPECT_EQ(panel.draws, shown);
    EXPECT_TRUE(panel.EchoSkipArmed());
    panel.OnTargetEvent(5, nullptr);
    EXPECT_EQ(panel.draws, shown + 1);

    // A refresh of a hidden page draws nothing but arms the skip again.
    panel.ClearEchoSkip();
    panel.ShowWindow(SW_HIDE);
    panel.OnTargetEvent(5, nullptr);
    EXPECT_TRUE(panel.EchoSkipArmed());
    EXPECT_EQ(panel.draws, shown + 1);
    // The skip is armed again by now, so showing draws at once; left clear, it would have
    // swallowed a refresh.
    panel.ShowWindow(SW_SHOW);
    const int reshown = panel.draws;
    EXPECT_GT(reshown, shown + 1);

    // Locked: the same.
    SetRoundTripDelay(1);
    panel.OnTargetEvent(202, nullptr);
    // Cleared after event 202, so that the arming seen below comes from the refresh for event 5.
    panel.ClearEchoSkip();
    panel.OnTargetEvent(5, nullptr);
    EXPECT_TRUE(panel.EchoSkipArmed());
    EXPECT_EQ(panel.draws, reshown);
}

TEST_F(PanelStepsTest, ValueReportGoesToTheHiddenEditAndTheObserver) {
    SetTestCase(-1, 0);
    StepsPanel panel(&host, &uds, panels::ColourScheme::Full);
    std::vector<ui::ControlNotice> seen;
    ui::SetControlObserver([&](const ui::ControlNotice& n) { seen.push_back(n); });
    panel.ReportValue(kHiddenEdit, "RATE 1.0E-3");
    panel.ReportValue(999, "nothing"); // no such edit: no report
    // Stops here if the count is wrong, since seen[0] below needs an entry. A single entry also
    // shows that id 999 reported nothing.
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen[0].dialogId, 9201);
    EXPECT_EQ(seen[0].controlId, kHiddenEdit);
    EXPECT_EQ(seen[0].action, ui::ControlAction::Click);
    EXPECT_EQ(seen[0].text, "RATE 1.0E-3");
    EXPECT_EQ(panel.GetDlgItemText(kHiddenEdit), "RATE 1.0E-3");
    // Writing the text must not make the edit visible.
    EXPECT_FALSE(panel.GetDlgItem(kHiddenEdit)->HasVisibleStyle());
}

} // namespace panel_steps_test
