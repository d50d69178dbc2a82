/*
 * Behaviour shared by the ATM tabs and pop-ups, plus small builders for control templates. A tab
 * holds its own copy of the test case, and OnTestCaseChanged takes it through binding, following
 * and unbinding: the binding rule picks a test, m_bound remembers it, and the timer text and
 * Start/Stop are refreshed from that test's fields. StoreRunningFlag goes the other way, from the
 * button into the copy and on to the data layer. The pop-up base keeps no test case; its
 * ReleaseOwner gives the owner tab and page switching back.
 */
#include "src/atm/AtmPageBase.h"

#include "platform/ui/Controls.h"
#include "platform/ui/TvkControls.h"
#include "src/atm/AtmShared.h"
#include "src/atm/TabATMMain.h"
#include "src/controls/PageStyle.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/TestCaseRecords.h"

namespace atm {

namespace st = ui::style;
using ui::Ctl;

void TellStored(CUpdateDataStruct* data, DWORD structId) {
    if (data != nullptr && data->IsConnected()) {
        data->NotifyPages(structId, nullptr);
    }
}

ui::ControlTemplate Label(int id, const char* text, int x, int y, int cx, int cy) {
    return {id, Ctl::TvkLabel, text, 0, false, {x, y, cx, cy}};
}
ui::ControlTemplate Field(int id, int x, int y, int cx, int cy) {
    return {id, Ctl::Edit, "", st::kEditReadOnly | st::kAlignCenter, false, {x, y, cx, cy}};
}
ui::ControlTemplate Input(int id, int x, int y, int cx, int cy) {
    return {id, Ctl::Edit, "", st::kAlignCenter, false, {x, y, cx, cy}};
}
ui::ControlTemplate Text(int id, int x, int y, int cx, int cy) {
    return {id, Ctl::Static, "", st::kAlignCenter | st::kSunken, false, {x, y, cx, cy}};
}
ui::ControlTemplate Button(int id, const char* text, int x, int y, int cx, int cy) {
    return {id, Ctl::TvkButton, text, 0, false, {x, y, cx, cy}};
}
ui::ControlTemplate Latch(int id, const char* text, int x, int y, int cx, int cy) {
    return {id, Ctl::TvkButton, text, st::kTvkToggle, false, {x, y, cx, cy}};
}
ui::ControlTemplate Combo(int id, int x, int y, int cx, int cy) {
    return {id, Ctl::Combo, "", 0, false, {x, y, cx, cy}};
}

void AddItems(CDialog& dialog, int comboId, std::initializer_list<const char*> items) {
    auto& combo = dialog.Control<CComboBox>(comboId);
    for (const char* item : items) {
        combo.AddString(item);
    }
}

AtmTabBase::AtmTabBase(const ui::DialogTemplate& dialogTemplate, CTabATMMain& owner,
                       CUpdateDataStruct* data, int startStopId)
    : CDialog(dialogTemplate, &owner), m_owner(owner), m_pUDS(data),
      m_testCase(std::make_unique<TEST_CASE_CONFIG>()), m_startStopId(startStopId) {}

// Defined here because the header only forward-declares TEST_CASE_CONFIG, and the unique_ptr needs
// the complete type to delete it.
AtmTabBase::~AtmTabBase() = default;

void AtmTabBase::PlaceUnderStrip() {
    MoveWindow(ui::DluToPixelsX(3), ui::DluToPixelsY(18), ui::DluToPixelsX(514),
               ui::DluToPixelsY(307));
}

// The record is copied first because the binding rule and FollowRunningFlag read m_testCase, not
// the argument. A bound test is kept even if the rule would now pick another one; only a type of 0
// releases it.
void AtmTabBase::OnTestCaseChanged(const TEST_CASE_CONFIG& record) {
    *m_testCase = record;
    bool newly = false;
    if (m_bound == -1) {
        m_bound = ApplyBindingRule();
        if (m_bound != -1) {
            m_unbound = false;
            EnableWindow(TRUE);
            OnBound();
            newly = true;
        }
    }
    if (m_bound == -1) {
        m_unbound = true;
        EnableWindow(FALSE);
        return;
    }
    // This also catches a test bound a moment ago in the same call, so OnBound can be followed
    // directly by OnTestGone.
    if (TestType(record, m_bound) == 0) {
        m_timerText = FormatTestTimer(0);
        SetButtonEnabled(m_startStopId, false);
        m_unbound = true;
        EnableWindow(FALSE);
        OnTestGone();
        // Cleared after OnTestGone, so that hook can still ask BoundTest() which test went. The
        // next record then runs the binding rule again.
        m_bound = -1;
        return;
    }
    // A hidden tab still binds and unbinds above, but its timer, button and fields are left alone
    // until it is shown.
    if (!m_shown) {
        return;
    }
    m_timerText = FormatTestTimer(TestElapsedMs(record, m_bound));
    FollowRunningFlag(m_startStopId);
    if (newly) {
        OnNewlyBound();
    }
    UpdateData(FALSE);
}

bool AtmTabBase::ShowAndFollow(BOOL show) {
    m_shown = show != FALSE;
    if (m_shown) {
        SetFocus();
        ReadTestCase();
        // A separate copy, because OnTestCaseChanged assigns its argument to *m_testCase and would
        // otherwise be handed the object it overwrites.
        const TEST_CASE_CONFIG record = *m_testCase;
        OnTestCaseChanged(record);
    }
    return m_shown;
}

bool AtmTabBase::PreTranslateKey(int virtualKey) {
    return page_style::IsClosingKey(virtualKey);
}

void AtmTabBase::ApplyStyle(std::span<const int> comboIds) {
    page_style::ApplyColourScheme(*this, true);
    for (int id : comboIds) {
        page_style::ApplyComboStyle(*this, id);
    }
}

void AtmTabBase::ReadTestCase() {
    if (m_pUDS != nullptr) {
        m_pUDS->GetTestCaseConfig(*m_testCase, 0);
    }
}

int AtmTabBase::ApplyBindingRule() const {
    uds::ResourceOwnership ownership{};
    // With no data layer the entries stay -1, which passes both ownership checks in BindAtmTest,
    // so the option bits alone then decide.
    ownership.fill(-1);
    if (m_pUDS != nullptr) {
        m_pUDS->GetResourceOwnership(ownership);
    }
    return BindAtmTest(*m_testCase, ownership);
}

CTvkBttn& AtmTabBase::Tvk(int id) {
    return Control<CTvkBttn>(id);
}

void AtmTabBase::SetLatched(int id, bool on) {
    Tvk(id).SetValue(on ? 1 : 0);
}

bool AtmTabBase::Latched(int id) {
    return Tvk(id).GetValue() != 0;
}

void AtmTabBase::SetButtonEnabled(int id, bool enabled) {
    Tvk(id).Enable(enabled);
    if (CWnd* window = GetDlgItem(id)) {
        window->EnableWindow(enabled ? TRUE : FALSE);
    }
}

void AtmTabBase::SetLabelEnabled(int id, bool enabled) {
    Control<CTvkStatic>(id).Enable(enabled);
}

// Sets the button only when it differs from the record, so repeated records with the same flag
// leave it untouched.
void AtmTabBase::FollowRunningFlag(int startStopId) {
    const bool running = TestRunning(*m_testCase, m_bound) != 0;
    if (running != Latched(startStopId)) {
        SetLatched(startStopId, running);
    }
}

// Takes the button as it stands, so its latch must already show the wanted state. Without a data
// layer only the tab's own copy changes.
void AtmTabBase::StoreRunningFlag(int startStopId) {
    SetTestRunning(*m_testCase, m_bound, Latched(startStopId) ? 1 : 0);
    if (m_pUDS != nullptr) {
        m_pUDS->SetTestCaseConfig(*m_testCase);
    }
}

AtmPopUpBase::AtmPopUpBase(const ui::DialogTemplate& dialogTemplate, CTabATMMain& owner,
                           CUpdateDataStruct* data)
    : CDialog(dialogTemplate, &owner), m_owner(owner), m_pUDS(data) {}

bool AtmPopUpBase::PreTranslateKey(int virtualKey) {
    return page_style::IsClosingKey(virtualKey);
}

void AtmPopUpBase::OnShowWindow(BOOL show) {
    if (show) {
        CenterWindow();
    }
}

void AtmPopUpBase::ReleaseOwner() {
    m_owner.EnableWindow(TRUE);
    m_owner.Host().SetPagesEnabled(TRUE);
}

void AtmPopUpBase::ApplyStyle(std::span<const int> comboIds) {
    page_style::ApplyColourScheme(*this, true);
    for (int id : comboIds) {
        page_style::ApplyComboStyle(*this, id);
    }
}

} // namespace atm
