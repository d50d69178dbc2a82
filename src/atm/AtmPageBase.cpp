#include "src/atm/AtmPageBase.h"

#include "platform/ui/TvkControls.h"
#include "src/atm/AtmShared.h"
#include "src/atm/TabATMMain.h"
#include "src/controls/PageStyle.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/TestCaseRecords.h"

namespace atm {

namespace st = ui::style;
using ui::Ctl;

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

AtmTabBase::AtmTabBase(const ui::DialogTemplate& dialogTemplate, CTabATMMain& owner,
                       CUpdateDataStruct* data)
    : CDialog(dialogTemplate, &owner), m_owner(owner), m_pUDS(data),
      m_testCase(std::make_unique<TEST_CASE_CONFIG>()) {}

AtmTabBase::~AtmTabBase() = default;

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

void AtmTabBase::FollowRunningFlag(int startStopId) {
    const bool running = TestRunning(*m_testCase, m_bound) != 0;
    if (running != Latched(startStopId)) {
        SetLatched(startStopId, running);
    }
}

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
