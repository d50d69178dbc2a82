/*
 * Lets the user edit one relay's severity mask with four toggles and hands the result to the owner
 * on Close. The mask is copied in at construction, OnInitDialog turns its bits into toggle states,
 * and OnCloseButton turns the states back into bits through the same table. Cancel only asks the
 * owner to close the pop-up, so the edited states are dropped.
 */
#include "src/controls/PopupOutputRelaySeverityDlg.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/DialogHosts.h"

namespace popup_output_relay_severity_dlg {

using D = CPopupOutputRelaySeverityDlg;
using ui::Ctl;

constexpr UINT kToggle = ui::style::kTvkToggle;
constexpr UINT kLine = ui::style::kFrameHorizontal;

constexpr ui::ControlTemplate kControls[] = {
    {D::IDC_TITLE, Ctl::TvkLabel, "Severity Filter", 0, false, {13, 1, 193, 21}},
    {-1, Ctl::Frame, "", kLine, false, {3, 23, 213, 1}},
    {D::IDC_WARNING, Ctl::TvkButton, "Warning", kToggle, false, {22, 67, 66, 16}},
    {D::IDC_MINOR, Ctl::TvkButton, "Minor", kToggle, false, {131, 66, 66, 16}},
    {D::IDC_CRITICAL, Ctl::TvkButton, "Critical", kToggle, false, {22, 105, 66, 16}},
    {D::IDC_MAJOR, Ctl::TvkButton, "Major", kToggle, false, {131, 108, 66, 16}},
    {-1, Ctl::Frame, "", kLine, false, {3, 157, 213, 1}},
    {D::IDC_DEFAULT, Ctl::TvkButton, "Default", 0, true, {38, 161, 41, 21}},
    {D::IDC_CANCEL, Ctl::TvkButton, "Cancel", 0, false, {89, 161, 41, 21}},
    {D::IDC_CLOSE, Ctl::TvkButton, "Close", 0, false, {140, 161, 41, 21}},
};

constexpr ui::DialogTemplate kTemplate{D::IDD, 219, 190, kControls, ui::DlgKind::Popup};

// Mask bit of each severity toggle, in the order "Close" reads them.
constexpr struct {
    int id;
    BYTE bit;
} kSeverities[] = {
    {D::IDC_WARNING, 0x02},
    {D::IDC_MINOR, 0x04},
    {D::IDC_MAJOR, 0x08},
    {D::IDC_CRITICAL, 0x10},
};

} // namespace popup_output_relay_severity_dlg

// Create comes last, so the mask and the click handlers are in place before the window exists.
CPopupOutputRelaySeverityDlg::CPopupOutputRelaySeverityDlg(RelaySeverityHost& owner,
                                                           CWnd* ownerWindow, int value, int relay,
                                                           BYTE mask)
    : CDialog(popup_output_relay_severity_dlg::kTemplate, ownerWindow), m_owner(owner),
      m_nValue(value), m_nRelay(relay), m_mask(mask) {
    MapClick(IDC_CLOSE, [this] { OnCloseButton(); });
    MapClick(IDC_CANCEL, [this] { m_owner.CloseSeverityPopup(); });
    Create(ownerWindow);
}

BOOL CPopupOutputRelaySeverityDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowContextHelpId(IDD);
    SetHelpTable({}, kHelpId);
    for (const auto& s : popup_output_relay_severity_dlg::kSeverities) {
        Control<CTvkBttn>(s.id).SetValue((m_mask & s.bit) != 0 ? 1 : 0);
    }
    return TRUE;
}

void CPopupOutputRelaySeverityDlg::OnShowWindow(BOOL show) {
    if (show) {
        CenterWindow();
    }
}

// Changes only the four listed bits and keeps the others. With mask 0x13, switching Warning off
// and Minor on gives 0x15: 0x02 is cleared, 0x04 is set, and 0x01 and 0x10 stay.
void CPopupOutputRelaySeverityDlg::OnCloseButton() {
    for (const auto& s : popup_output_relay_severity_dlg::kSeverities) {
        if (Control<CTvkBttn>(s.id).GetValue() != 0) {
            m_mask = static_cast<BYTE>(m_mask | s.bit);
        } else {
            m_mask = static_cast<BYTE>(m_mask & ~s.bit);
        }
    }
    // Copied to locals so that nothing is read from this object once the owner has deleted it. The
    // mask must be handed over before the close call, and no member may be used after it.
    RelaySeverityHost& owner = m_owner;
    const int relay = m_nRelay;
    const BYTE mask = m_mask;
    owner.SetRelaySeverity(relay, mask);
    owner.CloseSeverityPopup(); // deletes this pop-up
}
