/*
 * Drives the floating panel that accompanies a playing macro and turns its buttons into calls on
 * the macro object. Progress enters through SetCurrentLine, which in Auto Pause mode pauses the
 * macro at the line it is given, so that OnPlay lets it go on from there. The mode is held in the
 * latched values of the Play, Pause and Auto Pause buttons, not in fields, so the handlers have to
 * keep those values consistent. Stop leaves through the notify callback. OnInitDialog registers
 * the dialog with the main window, and Unregister has to undo that before the dialog goes.
 */
#include "src/scripting/MacroStateDlg.h"

#include "platform/ui/Controls.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Font.h"
#include "platform/ui/TvkControls.h"
#include "src/app/MainWindow.h"
#include "src/app/Travik200App.h"
#include "src/macro/MacroApi.h"
#include "src/script_values/MacroValue.h"
#include "src/script_values/ScriptWindow.h"
#include "src/script_values/StringToStringDictionary.h"

#include <QFont>

namespace macro_state_dlg {

using ui::Ctl;
using D = CMacroStateDlg;

constexpr ui::ControlTemplate kControls[] = {
    {D::IDC_CURRENT_LINE, Ctl::Edit, "", ui::style::kEditReadOnly, false, {4, 4, 439, 14}},
    {D::IDC_STOP, Ctl::TvkButton, "Stop", 0, false, {4, 24, 44, 20}},
    {D::IDC_PLAY, Ctl::TvkButton, "Play", 0, false, {52, 24, 44, 20}},
    {D::IDC_PAUSE, Ctl::TvkButton, "Pause", 0, false, {100, 24, 44, 20}},
    {D::IDC_AUTO_PAUSE,
     Ctl::TvkButton,
     "Auto Pause",
     ui::style::kTvkToggle,
     false,
     {148, 24, 56, 20}},
    {D::IDC_INDICATOR, Ctl::TvkButton, "", 0, false, {208, 26, 16, 16}},
    {D::IDC_WATCH_LABEL, Ctl::TvkLabel, "Watch", 0, false, {230, 28, 30, 12}},
    {D::IDC_WATCH, Ctl::Combo, "", ui::style::kComboDropDown, false, {262, 26, 96, 14}},
    {D::IDC_WATCH_VALUE, Ctl::Edit, "", ui::style::kEditReadOnly, false, {362, 26, 81, 14}},
    {D::IDC_SPEED_LABEL, Ctl::TvkLabel, "Speed", 0, true, {4, 4, 1, 1}},
    {D::IDC_SLOWER, Ctl::TvkButton, "-", 0, true, {6, 4, 1, 1}},
    {D::IDC_FASTER, Ctl::TvkButton, "+", 0, true, {8, 4, 1, 1}},
};

constexpr ui::DialogTemplate kTemplate{.id = D::IDD,
                                       .cx = 447,
                                       .cy = 50,
                                       .controls = kControls,
                                       .kind = ui::DlgKind::Popup,
                                       .style = ui::dlgstyle::kDragByBody};

// Used unless a target is in use and Auto Pause is off; OnPlay makes that choice.
constexpr std::int32_t kOfflineLineDelayMs = 200;

constexpr ui::HelpRow kHelp[] = {
    {D::IDC_STOP, 0x8b001},       {D::IDC_PLAY, 0x8b002},      {D::IDC_PAUSE, 0x8b003},
    {D::IDC_AUTO_PAUSE, 0x8b004}, {D::IDC_INDICATOR, 0x8b005}, {D::IDC_WATCH_LABEL, 0x8b006},
    {D::IDC_WATCH, 0x8b007},
};
constexpr DWORD kHelpDefault = 0x8b000;

} // namespace macro_state_dlg

// The macro is kept as a plain pointer and is not owned here, so it has to outlive the dialog.
CMacroStateDlg::CMacroStateDlg(CWnd* parent, CMacro* macro, std::function<void(int)> notify,
                               bool useTarget)
    : CDialog(macro_state_dlg::kTemplate, parent), m_hMacro(macro), m_notify(std::move(notify)),
      m_useTarget(useTarget) {}

// Covers a dialog destroyed without an earlier Unregister; after one this does nothing.
CMacroStateDlg::~CMacroStateDlg() {
    Unregister();
}

// Clearing the pointer lets this run twice: the tab calls it before it destroys the window, and
// the destructor calls it again.
void CMacroStateDlg::Unregister() {
    if (m_pMainWindow != nullptr) {
        m_pMainWindow->UnregisterChildWindow(this);
        m_pMainWindow = nullptr;
    }
}

void CMacroStateDlg::Press(int id, bool pressed) {
    if (CWnd* button = GetDlgItem(id)) {
        CTvkBttn(button->Widget()).SetValue(pressed ? 1 : 0);
    }
}

// A control that does not exist reads as not pressed.
bool CMacroStateDlg::Pressed(int id) const {
    CWnd* button = GetDlgItem(id);
    return button != nullptr && CTvkBttn(button->Widget()).GetValue() != 0;
}

BOOL CMacroStateDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowContextHelpId(IDD);
    SetHelpTable(macro_state_dlg::kHelp, macro_state_dlg::kHelpDefault);
    // Without a main window the pointer stays null, and Unregister later has nothing to undo.
    if (CTravik200App* app = AfxGetTravikApp(); app != nullptr && app->MainWindow() != nullptr) {
        m_pMainWindow = app->MainWindow();
        m_pMainWindow->RegisterChildWindow(IDD, this);
    }
    if (CWnd* line = GetDlgItem(IDC_CURRENT_LINE)) {
        line->SetFont(ui::MakeFont("Tahoma", 11, true));
    }
    // Auto Pause holds the run by itself, so Pause is disabled with it; OnAutoPause keeps the same
    // pairing.
    Press(IDC_AUTO_PAUSE, true);
    GetDlgItem(IDC_PAUSE)->EnableWindow(FALSE);
    Press(IDC_PLAY, false);
    FillWatchList();
    MapClick(IDC_STOP, [this] { OnStop(); });
    MapClick(IDC_PLAY, [this] { OnPlay(); });
    MapClick(IDC_PAUSE, [this] { OnPause(); });
    MapClick(IDC_AUTO_PAUSE, [this] { OnAutoPause(); });
    MapCommand(IDC_WATCH, CBN_SELCHANGE, [this] { ShowWatchedValue(); });
    MapCommand(IDC_WATCH, CBN_EDITCHANGE, [this] { ShowWatchedValue(); });
    // Sent last, so the receiver finds the controls, the watch list and the handlers ready.
    if (m_notify) {
        m_notify(0);
    }
    return TRUE;
}

// The watched value is brought up to date when the user takes the dialog to move it and when
// the dialog is let go.
bool CMacroStateDlg::BeginBodyDrag() {
    const bool drags = CDialog::BeginBodyDrag();
    ShowWatchedValue();
    return drags;
}

void CMacroStateDlg::EndBodyDrag() {
    ShowWatchedValue();
}

// Empties the list first, so a repeated call does not double the names; without a macro or
// variables it stays empty.
void CMacroStateDlg::FillWatchList() {
    auto& watch = Control<CComboBox>(IDC_WATCH);
    watch.ResetContent();
    const auto variables = m_hMacro != nullptr ? m_hMacro->GetMacroVariables() : nullptr;
    if (variables == nullptr) {
        return;
    }
    std::string name;
    // GetNameAt ends the loop itself: with two variables, indexes 0 and 1 add a row and index 2
    // answers false.
    for (int index = 0; variables->GetNameAt(index, name); ++index) {
        watch.AddString(name);
    }
}

void CMacroStateDlg::OnStop() {
    if (m_notify) {
        m_notify(MACRO_NOTICE_PLAY_ENDED);
    }
}

void CMacroStateDlg::OnPlay() {
    Press(IDC_PLAY, true);
    Press(IDC_PAUSE, false);
    // Only a target with Auto Pause off gives a delay of 0. A target with Auto Pause on gives 200
    // ms, and so does a run without a target in either mode.
    const bool autoPause = Pressed(IDC_AUTO_PAUSE);
    SetMacroLineDelayAPI(m_hMacro,
                         m_useTarget && !autoPause ? 0 : macro_state_dlg::kOfflineLineDelayMs);
    Press(IDC_INDICATOR, !autoPause);
    // The macro is released last, so the new delay and the button states are in place before it
    // runs on.
    PauseMacroAPI(m_hMacro, 0);
}

// The Pause latch set here keeps the run held: while it is down, SetCurrentLine does not lift the
// pause.
void CMacroStateDlg::OnPause() {
    PauseMacroAPI(m_hMacro, 1);
    Press(IDC_INDICATOR, true);
    Press(IDC_PLAY, false);
    Press(IDC_PAUSE, true);
}

// Switching on does not pause at once; the macro is held at the next SetCurrentLine. Switching off
// lifts a pause immediately.
void CMacroStateDlg::OnAutoPause() {
    if (Pressed(IDC_AUTO_PAUSE)) {
        GetDlgItem(IDC_PAUSE)->EnableWindow(FALSE);
        Press(IDC_PLAY, false);
        GetDlgItem(IDC_INDICATOR)->ShowWindow(SW_SHOW);
    } else {
        GetDlgItem(IDC_PAUSE)->EnableWindow(TRUE);
        Press(IDC_PLAY, true);
        PauseMacroAPI(m_hMacro, 0);
        Press(IDC_PAUSE, false);
        GetDlgItem(IDC_INDICATOR)->ShowWindow(SW_HIDE);
    }
}

// Press changes only the button's value, so the work of a click is run here as well.
void CMacroStateDlg::SetAutoPause(bool pressed) {
    Press(IDC_AUTO_PAUSE, pressed);
    OnAutoPause();
}

bool CMacroStateDlg::IsAutoPause() const {
    return Pressed(IDC_AUTO_PAUSE);
}

void CMacroStateDlg::SetCurrentLine(const std::string& text) {
    SetDlgItemText(IDC_CURRENT_LINE, text);
    ShowWatchedValue();
    // Auto Pause is tested before Pause. With both up the pause is lifted and the run goes on;
    // with only Pause down the macro is left as it is.
    if (Pressed(IDC_AUTO_PAUSE)) {
        PauseMacroAPI(m_hMacro, 1);
        Press(IDC_INDICATOR, true);
        Press(IDC_PLAY, false);
        ShowWatchedValue();
    } else if (!Pressed(IDC_PAUSE)) {
        PauseMacroAPI(m_hMacro, 0);
        ShowWatchedValue();
    }
}

std::string CMacroStateDlg::CurrentLine() const {
    return GetDlgItemText(IDC_CURRENT_LINE);
}

void CMacroStateDlg::ShowWatchedValue() {
    auto& watch = Control<CComboBox>(IDC_WATCH);
    const int selected = watch.GetCurSel();
    // Without a selection the value field keeps its last text.
    if (selected < 0) {
        return;
    }
    const std::string name = watch.GetLBText(selected);
    if (name.empty()) {
        return;
    }
    std::string text;
    const auto variables = m_hMacro != nullptr ? m_hMacro->GetMacroVariables() : nullptr;
    CMacroValue value;
    // An unknown name and a value that formats to nothing both end as "Not Set".
    if (variables != nullptr && variables->Get(name, value)) {
        text = value.Format();
    }
    SetDlgItemText(IDC_WATCH_VALUE, text.empty() ? "Not Set" : text);
}
