/*
 * Runs the common course of a setup step: building the window, placing the buttons, showing,
 * refreshing, and leaving by Back, Next, Finish or Cancel. The step class supplies the record and
 * the controls through virtual hooks, which the frame calls in a fixed order. On a show, captions
 * come first, then the record is read and displayed. On leaving, the working copy is stored before
 * the wizard moves on, and the host's CloseStep comes last because it deletes the step.
 */
#include "src/setup/SetupStepFrame.h"

#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/setup/ConnectDlg.h"
#include "src/text/ConfigDialogTexts.h"
#include "src/text/TextTable.h"

#include <QWidget>

#include <vector>

namespace setup_step_frame {

// Wizard mode: the navigation buttons move this far left, and the dialog's bottom edge stays this
// far above the main window's bottom edge.
constexpr int kWizardButtonShift = 30;
constexpr int kWizardBottomGap = 45;
// Stand-alone: Default moves right and Close left by this much, towards the middle.
constexpr int kStandAloneShift = 80;
constexpr int kSelectionFieldHeight = 16;

// A control the dialog does not have is skipped, so steps with fewer buttons can share the same
// layout code.
void MoveBy(CWnd* control, int dx) {
    if (control == nullptr || control->Widget() == nullptr) {
        return;
    }
    QWidget* widget = control->Widget();
    widget->move(widget->x() + dx, widget->y());
}

} // namespace setup_step_frame

namespace setup {

// The click handlers are not virtual: a step changes what a button does through the hooks they
// call. The mode is taken from the arguments once and stays fixed for the life of the step.
CSetupStepFrame::CSetupStepFrame(const ui::DialogTemplate& dialogTemplate, const StepArgs& args,
                                 FrameButtonIds ids)
    : CDialog(dialogTemplate, nullptr), m_args(args), m_mode(args.mode), m_ids(ids) {
    MapClick(m_ids.back, [this] { OnBack(); });
    MapClick(m_ids.next, [this] { OnNext(); });
    MapClick(m_ids.finish, [this] { OnFinish(); });
    MapClick(m_ids.cancel, [this] { OnCancelButton(); });
    MapClick(m_ids.defaults, [this] { OnDefault(); });
}

// The step class's part is already destroyed here, so virtual calls made while the window goes
// reach the frame's own versions, not the step's overrides.
CSetupStepFrame::~CSetupStepFrame() {
    DestroyWindow();
}

// Creating the window calls virtual hooks such as InitStep. Called from the step's constructor
// they reach the step's overrides; from the frame's constructor they would not. The layout follows
// because it moves buttons that must already exist.
void CSetupStepFrame::CreateStep() {
    Create(m_args.page);
    LayoutWizardButtons();
}

BOOL CSetupStepFrame::OnInitDialog() {
    CDialog::OnInitDialog();
    m_visible = 0;
    // Matches no language in use, so the first show applies the captions.
    m_captionLanguage = 255;
    InitStep();
    // The frame has not read the record yet. A rule that judges the record needs
    // FinishAfterRefresh, or an InitStep that reads it.
    if (m_mode == 1 && !FinishOnEveryShow()) {
        UpdateFinishEnable();
    }
    // Set last, so the first show reads the record even if InitStep disarmed the guard.
    m_refreshArmed = 1;
    return TRUE;
}

void CSetupStepFrame::LayoutWizardButtons() {
    using namespace setup_step_frame;
    // Centred first: the wizard branch below replaces only the vertical position and keeps this
    // horizontal one.
    CenterWindow();
    BeforeLayout();
    if (KeepsOwnButtons()) {
        ApplyFrameCaptions();
        return;
    }
    const bool wizard = m_mode == 1;
    ShowControl(m_ids.back, wizard);
    ShowControl(m_ids.next, wizard);
    ShowControl(m_ids.cancel, wizard);
    ShowControl(m_ids.finish, true);
    ShowControl(m_ids.defaults, !wizard);
    ApplyFrameCaptions();
    if (wizard) {
        // The shifts are relative, so the layout must run once per window: a button at x 200 goes
        // to 170, and a second run would take it to 140.
        if (ShiftsWizardButtons()) {
            for (int id : {m_ids.cancel, m_ids.back, m_ids.next, m_ids.finish}) {
                MoveBy(GetDlgItem(id), -kWizardButtonShift);
            }
        }
        // The main window is the page's top-level window.
        CWnd* page = m_args.page;
        if (page != nullptr && page->Widget() != nullptr && Widget() != nullptr) {
            const QWidget* main = page->Widget()->window();
            const QRect frame = main->frameGeometry();
            QWidget* self = Widget();
            // Both bottom edges as the window system counts them, each window's frame included:
            // just below the last row.
            const int mainBottom = frame.y() + frame.height();
            // With the main window's frame at y 100 and 800 high, its bottom is 900; a step 300
            // high then goes to y 900 - 45 - 300 = 555.
            self->move(self->x(), mainBottom - kWizardBottomGap - self->frameGeometry().height());
        }
    } else {
        MoveBy(GetDlgItem(m_ids.defaults), kStandAloneShift);
        MoveBy(GetDlgItem(m_ids.finish), -kStandAloneShift);
    }
}

void CSetupStepFrame::ApplyFrameCaptions() {
    if (CWnd* w = GetDlgItem(m_ids.next); w != nullptr) {
        Control<CTvkBttn>(m_ids.next).SetCaption(g_strWizardButtons.Text(0));
    }
    if (CWnd* w = GetDlgItem(m_ids.back); w != nullptr) {
        Control<CTvkBttn>(m_ids.back).SetCaption(g_strWizardButtons.Text(1));
    }
    if (CWnd* w = GetDlgItem(m_ids.cancel); w != nullptr) {
        Control<CTvkBttn>(m_ids.cancel).SetCaption(g_strWizardButtons.Text(2));
    }
    if (CWnd* w = GetDlgItem(m_ids.defaults); w != nullptr) {
        Control<CTvkBttn>(m_ids.defaults).SetCaption(g_strConfigDialogCaptions.Text(12));
    }
    if (CWnd* w = GetDlgItem(m_ids.finish); w != nullptr) {
        Control<CTvkBttn>(m_ids.finish)
            .SetCaption(m_mode == 1 ? g_strConfigDialogCaptions.Text(13)
                                    : g_strCloseCaption.Text(0));
    }
}

void CSetupStepFrame::OnShowWindow(BOOL show) {
    // Set before anything else, because RefreshFromTarget reads nothing while this is 0.
    m_visible = show ? 1 : 0;
    if (!show) {
        if (m_mode == 1 && FinishAfterRefresh()) {
            UpdateFinishEnable();
        }
        return;
    }
    // Captions go in before the read, so ShowRecord works on controls that already carry the
    // current language.
    if (g_nLanguage != m_captionLanguage || CaptionsOnEveryShow()) {
        m_captionLanguage = g_nLanguage;
        ApplyStepCaptions();
        ApplyFrameCaptions();
        UpdateData(FALSE);
    }
    if (FinishAfterRefresh()) {
        RefreshFromTarget();
        if (m_mode == 1) {
            UpdateFinishEnable();
        }
        return;
    }
    if (m_mode == 1 && FinishOnEveryShow()) {
        UpdateFinishEnable();
    }
    RefreshFromTarget();
}

// One Disarm drops one refresh: the first call after it finds 0, sets 1 and returns, and the next
// call reads the record. A call on a hidden step also leaves the guard armed, so the next show
// reads afresh.
void CSetupStepFrame::RefreshFromTarget() {
    if (m_refreshArmed == 0 || m_visible == 0) {
        m_refreshArmed = 1;
        return;
    }
    ReadRecord();
    ShowRecord();
}

// The block is stored before the target opens, so it stays written even when there is no target
// and the step remains open.
void CSetupStepFrame::OnBack() {
    if (m_mode != 1 || Host() == nullptr) {
        return;
    }
    SetupStepHost* host = Host();
    if (StoresOnBack()) {
        StoreStaged();
    }
    if (OpenBackTarget()) {
        // This deletes the step, so no member may be used after it; the same holds for the other
        // handlers that end with it.
        host->CloseStep(this);
    }
}

void CSetupStepFrame::OnNext() {
    if (m_mode != 1 || Host() == nullptr) {
        return;
    }
    SetupStepHost* host = Host();
    StoreStaged();
    if (OpenNextTarget()) {
        host->CloseStep(this);
    }
}

void CSetupStepFrame::OnFinish() {
    SetupStepHost* host = Host();
    if (host == nullptr) {
        return;
    }
    const bool enableFirst = EnablesPageBeforeFinish();
    if (enableFirst) {
        host->EnablePageAndSwitching(TRUE);
    }
    // The base dialog ends before its requests go: the modeless window hides, so a second tap
    // on Finish or Close made while the requests wait for the unit finds no window and the
    // step's settings reach the unit once. What is sent, and in which order, is unchanged.
    EndDialog(IDOK);
    // Stored before WizardNext, so the wizard moves on with this step's values already in the
    // staged block.
    StoreOnFinish();
    if (m_mode == 1) {
        host->WizardNext(FinishStepId());
    }
    if (!enableFirst) {
        host->EnablePageAndSwitching(TRUE);
    }
    host->CloseStep(this);
}

// Nothing is stored here, so the working copy is dropped. Ending the wizard depends on
// CancelEndsWizard alone and happens in either mode, while the diagram highlight is reset in
// wizard mode only.
void CSetupStepFrame::OnCancelButton() {
    SetupStepHost* host = Host();
    if (host == nullptr) {
        return;
    }
    host->EnablePageAndSwitching(TRUE);
    if (CancelEndsWizard()) {
        host->SetWizardMode(0);
    }
    if (m_mode == 1) {
        host->ResetDiagramHighlight();
    }
    EndDialog(IDCANCEL);
    host->CloseStep(this);
}

void CSetupStepFrame::OnDefault() {
    if (m_mode == 0) {
        RestoreDefault();
    }
}

void CSetupStepFrame::OnClose() {
    if (HandlesClose()) {
        OnCancelButton();
    }
}

void CSetupStepFrame::EnableButton(int id, bool enable) {
    if (GetDlgItem(id) != nullptr) {
        Control<CTvkBttn>(id).Enable(enable);
    }
}

void CSetupStepFrame::ShowControl(int id, bool show) {
    if (CWnd* w = GetDlgItem(id); w != nullptr) {
        w->ShowWindow(show ? SW_SHOW : SW_HIDE);
    }
}

void CSetupStepFrame::SetMuxHelpTable(std::span<const ui::HelpRow> rows, DWORD defaultId) {
    constexpr int kButtonRowFrame = 4600;
    std::vector<ui::HelpRow> kept;
    for (const ui::HelpRow& row : rows) {
        // With rows for 4600 and 1769, mode 1 keeps both and mode 0 keeps only 1769.
        if (row.controlId != kButtonRowFrame || m_mode == 1) {
            kept.push_back(row);
        }
    }
    SetHelpTable(kept, defaultId);
}

void CSetupStepFrame::GivePageFont(int id) {
    if (GetDlgItem(id) == nullptr) {
        return;
    }
    // The owner-drawn lists' heights: 16 pixels for the selection field, 21 for the items.
    CCustomComboBox& box = Combo(id);
    // Index -1 means the selection field and 0 the list items. Both heights are set before the
    // host test, so a step without a host still gets them.
    box.SetItemHeight(-1, setup_step_frame::kSelectionFieldHeight);
    box.SetItemHeight(0, CCustomComboBox::kItemHeight);
    if (Host() == nullptr) {
        return;
    }
    if (const QFont* font = Host()->GetPageFont(); font != nullptr) {
        GetDlgItem(id)->SetFont(*font);
    }
}

CCustomComboBox& CSetupStepFrame::Combo(int id) {
    return Control<CCustomComboBox>(id);
}

// The buffer must have exactly the block's size. On false nothing was copied and the buffer keeps
// its old contents, so the caller has to check the result or start from a defined record.
bool CSetupStepFrame::ReadStaged(int type, int variant, std::span<BYTE> out) {
    return Host() != nullptr && Host()->GetWizardConfigBlock(type, out, variant);
}

bool CSetupStepFrame::WriteStaged(int type, int variant, std::span<const BYTE> in) {
    return Host() != nullptr && Host()->SetWizardConfigBlock(type, in, variant);
}

} // namespace setup
