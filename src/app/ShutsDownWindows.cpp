/*
 * Lets the operator choose between powering the host off and restarting it, ends the program's
 * work and then passes the request to the host. The choice lives in the shut-down toggle, which is
 * preselected on creation and read when Ok is pressed. The Ok and Cancel buttons are the ways out,
 * as the inherited OnOK, OnCancel and OnClose do nothing.
 */
#include "src/app/ShutsDownWindows.h"

#include "platform/base/Errors.h"
#include "platform/base/HostControl.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/core/Trace.h"
#include "src/text/DialogTexts.h"

namespace shuts_down_windows {

using ui::ControlTemplate;
using ui::Ctl;
using D = CzvtShutsDownWindows;

// Controls with id -1 are plain decoration that no code looks up. The captions here are replaced
// by SetCaptions from the text table.
constexpr ControlTemplate kControls[] = {
    {D::IDC_TITLE, Ctl::TvkLabel, "Shuts  down Test Set", 0, false, {0, 1, 161, 21}},
    {-1, Ctl::Frame, "", ui::style::kFrameHorizontal, false, {3, 23, 158, 1}},
    {D::IDC_SHUT_DOWN,
     Ctl::TvkButton,
     "Shuts down Test Set",
     ui::style::kTvkToggle,
     false,
     {26, 60, 112, 11}},
    {D::IDC_RESTART,
     Ctl::TvkButton,
     "Restarts Test Set",
     ui::style::kTvkToggle,
     true,
     {26, 71, 112, 11}},
    {D::IDC_HIDDEN_CANCEL, Ctl::TvkButton, "Cancel", 0, true, {25, 87, 112, 11}},
    {-1, Ctl::Frame, "", ui::style::kFrameHorizontal, false, {2, 101, 158, 1}},
    {D::IDC_OK, Ctl::TvkButton, "Ok", 0, false, {38, 111, 42, 21}},
    {D::IDC_CANCEL, Ctl::TvkButton, "Cancel", 0, false, {85, 111, 42, 21}},
};
constexpr ui::DialogTemplate kTemplate{D::IDD, 163, 132, kControls, ui::DlgKind::Popup, 0, ""};

// The captions in the order of the text table.
constexpr int kCaptionOrder[] = {D::IDC_TITLE,         D::IDC_SHUT_DOWN, D::IDC_RESTART,
                                 D::IDC_HIDDEN_CANCEL, D::IDC_OK,        D::IDC_CANCEL};

} // namespace shuts_down_windows

CzvtShutsDownWindows::CzvtShutsDownWindows(CWnd* parent,
                                           std::function<void()> closeConnectionAndExit)
    : CDialog(shuts_down_windows::kTemplate, parent),
      m_closeConnectionAndExit(std::move(closeConnectionAndExit)) {
    MapClick(IDC_OK, [this] { OnOkButton(); });
    MapClick(IDC_CANCEL, [this] { EndDialog(IDCANCEL); });
}

BOOL CzvtShutsDownWindows::OnInitDialog() {
    CDialog::OnInitDialog();
    Control<CTvkBttn>(IDC_SHUT_DOWN).SetValue(1);
    SetCaptions();
    return TRUE;
}

// The captions are fetched again at each showing, so they follow the text table as it stands then.
void CzvtShutsDownWindows::OnShowWindow(BOOL show) {
    if (show) {
        SetCaptions();
    }
}

// The index i serves both kCaptionOrder and the text table, so a new entry must be added to both
// at the same place. The title is a CTvkStatic and the others are CTvkBttn, hence the two casts.
void CzvtShutsDownWindows::SetCaptions() {
    for (std::size_t i = 0; i < std::size(shuts_down_windows::kCaptionOrder); ++i) {
        const int id = shuts_down_windows::kCaptionOrder[i];
        const char* text = g_strShutdownDialogCaptions.Text(i);
        if (id == IDC_TITLE) {
            Control<CTvkStatic>(id).SetCaption(text);
        } else {
            Control<CTvkBttn>(id).SetCaption(text);
        }
    }
}

void CzvtShutsDownWindows::OnOkButton() {
    // The toggle is read before anything is closed. Zero means restart, because the restart toggle
    // itself is not looked at.
    const bool powerOff = Control<CTvkBttn>(IDC_SHUT_DOWN).GetValue() != 0;
    // The program ends first; the host is asked afterwards, and may refuse.
    if (m_closeConnectionAndExit) {
        m_closeConnectionAndExit();
    }
    ui::CWaitCursor wait;
    EndDialog(IDOK);
    std::unique_ptr<platform::HostPower> power;
    platform::OpenHostPower(power);
    const DWORD status = powerOff ? power->PowerOff() : power->Restart();
    // A refusal is just traced: the dialog has ended and the program is already closing, so no box
    // is shown.
    if (status != platform::kErrorSuccess) {
        TraceMsg("shut-down: the host refused to %s: %s", powerOff ? "power off" : "restart",
                 platform::ErrorText(status));
    }
}
