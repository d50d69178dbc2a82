/*
 * Handles the user pattern, error rate and alarm controls of a generator page. A handler reads the
 * combo or toggle, writes the choice into the page's working record through m_rateAlarmFields, and
 * calls SendRateAlarm with the bits of what changed. Rate and alarm types chosen while their
 * toggle is off are not sent at once. The page must have called BindRateAlarm before a rate or
 * alarm handler runs, because the fields pointer is empty until then.
 */
#include "src/panel_base/PatternGeneratorBase.h"

#include "src/app/Travik200App.h"
#include "src/controls/CustomComboBox.h"
#include "src/panel_base/PdhControls.h"

namespace panels {

CzvtPatternGeneratorBase::CzvtPatternGeneratorBase(const ui::DialogTemplate& dialogTemplate,
                                                   CWnd* host, CUpdateDataStruct* data,
                                                   const PanelParams& params, int hexId,
                                                   int binaryId, int rateId)
    : CzvtPanelBase(dialogTemplate, host, data, params), m_pattern(*this, hexId, binaryId),
      m_rate(*this, rateId), m_rateId(rateId) {}

void CzvtPatternGeneratorBase::CloseChildDialog() {
    m_rate.Close();
}

void CzvtPatternGeneratorBase::OnShowWindow(BOOL show) {
    m_bShown = show ? 1 : 0;
    if (!show) {
        UserPatternFields::CloseKeyboard(m_pHost);
        return;
    }
    SetFocus();
    OnShown();
}

// The keypad and the rate pop-up are closed before the base class tears the page down, since both
// work on behalf of this page.
void CzvtPatternGeneratorBase::OnDestroy() {
    UserPatternFields::CloseKeyboard(nullptr);
    CloseChildDialog();
    CzvtPanelBase::OnDestroy();
}

void CzvtPatternGeneratorBase::OnFocusChange(int controlId, bool gained,
                                             const ui::FocusPeer& other) {
    // A true result means the focus has left the hex and binary pair, so moving between the two
    // fields commits nothing. The base class is told of the change in either case.
    if (m_pattern.OnFocusChange(controlId, gained, other, Half())) {
        CommitUserPattern();
    }
    CzvtPanelBase::OnFocusChange(controlId, gained, other);
}

int CzvtPatternGeneratorBase::SelectedCode(int comboId) {
    const int code = Control<CCustomComboBox>(comboId).GetSelectedItemData();
    // 255 fits a BYTE and fails the "code < 5" tests below, so a missing selection can be stored
    // as a kind but never indexes the five rates.
    return code < 0 ? 255 : code;
}

void CzvtPatternGeneratorBase::ShowRateOf(int rateType) {
    if (rateType >= 0 && rateType < 5) {
        m_rate.Set(m_rateAlarmFields->Rate(rateType));
    } else if (m_rateAlarm.blankUnknownRate) {
        SetDlgItemText(m_rateId, "");
    }
}

// A type chosen while the generation is off only shows its rate; the next "On" sends it.
void CzvtPatternGeneratorBase::OnRateType() {
    const int code = SelectedCode(m_rateAlarm.rateTypeId);
    ShowRateOf(code);
    if (code < 5 && m_rateAlarmFields->RateOn()) {
        m_rateAlarmFields->SetRateKind(static_cast<BYTE>(code));
        SendRateAlarm(m_rateAlarm.rateTypeBit);
    }
}

// The pop-up's limits follow the type selected in the combo, while the rate is stored under the
// record's kind. With the generation off the new rate stays in the field only, and OnRateOn stores
// it from there.
void CzvtPatternGeneratorBase::OnRateClick() {
    const std::optional<RateLimits> limits = RateLimitsFor(SelectedCode(m_rateAlarm.rateTypeId));
    if (!m_rate.Edit(limits ? &*limits : nullptr)) {
        return;
    }
    const int kind = m_rateAlarmFields->RateKind();
    // The kind can be 255 after OnRateOn ran without a selection; the test keeps it from indexing
    // the rates.
    if (m_rateAlarmFields->RateOn() && kind < 5) {
        m_rateAlarmFields->SetRate(kind, m_rate.Code());
        SendRateAlarm(m_rateAlarm.ratesBit);
    }
    if (AfxGetTravikApp() != nullptr) {
        ReportValue(m_rateAlarm.rateRecordId, m_rate.Text());
    }
}

// Takes toggle, type and displayed rate together, because type and rate may have been changed
// while off. With type 2 selected, the field's code goes to rate 2 and one send carries
// rateOnBits; with code 255 nothing is sent.
void CzvtPatternGeneratorBase::OnRateOn() {
    m_rateAlarmFields->SetRateOn(pdh_controls::LatchedOf(*this, m_rateAlarm.rateOnId));
    const int code = SelectedCode(m_rateAlarm.rateTypeId);
    m_rateAlarmFields->SetRateKind(static_cast<BYTE>(code));
    if (code < 5) {
        m_rateAlarmFields->SetRate(code, m_rate.Code());
        SendRateAlarm(m_rateAlarm.rateOnBits);
    }
}

// A type chosen while the alarm is off goes with the next "On"/"Off".
void CzvtPatternGeneratorBase::OnAlarm() {
    const int code = Control<CCustomComboBox>(m_rateAlarm.alarmId).GetSelectedItemData();
    if (code < 0) {
        return;
    }
    m_rateAlarmFields->SetAlarm(static_cast<BYTE>(code));
    if (m_rateAlarmFields->AlarmOn()) {
        SendRateAlarm(m_rateAlarm.alarmTypeBit);
    }
}

void CzvtPatternGeneratorBase::OnAlarmOn() {
    m_rateAlarmFields->SetAlarmOn(pdh_controls::LatchedOf(*this, m_rateAlarm.alarmOnId));
    if (m_rateAlarm.alarmOnTakesType) {
        if (const int code = Control<CCustomComboBox>(m_rateAlarm.alarmId).GetSelectedItemData();
            code >= 0) {
            m_rateAlarmFields->SetAlarm(static_cast<BYTE>(code));
        }
    }
    SendRateAlarm(m_rateAlarm.alarmOnBits);
}

} // namespace panels
