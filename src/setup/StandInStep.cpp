/*
 * Stands in for a wizard step by following a table of routes instead of editing settings. RouteOf
 * turns the registration id and the arguments into a row that names the staged block, the Back and
 * Next targets and the step number Finish reports. The constructor stores that row, and
 * OnInitDialog enables the buttons from it and loads a copy of the block. Back, Next and Finish
 * hand the copy to the host before they move on, while Cancel drops it. The host opens the next
 * dialog and closes this one, so the step itself never creates another.
 */
#include "src/setup/StandInStep.h"

#include "platform/ui/TvkControls.h"
#include "src/setup/ConnectDlg.h"
#include "src/setup/OpticalSteps.h"
#include "src/setup/SetupStepHost.h"

#include <cstdio>

namespace stand_in_step {

using setup::StepMove;
using setup::StepRoute;
using ui::ControlTemplate;
using ui::Ctl;

// One dialog id serves all the choice steps; the step number passed as its argument tells them
// apart.
constexpr int kChoiceStep = 265;
constexpr int kTestName = 396;

constexpr ControlTemplate kControls[] = {
    {setup::CStandInStep::IDC_TITLE, Ctl::TvkLabel, "", 0, false, {6, 6, 228, 12}},
    {setup::CStandInStep::IDC_CLASS, Ctl::TvkLabel, "", 0, false, {6, 20, 228, 12}},
    {setup::CStandInStep::IDC_NOTICE,
     Ctl::TvkLabel,
     "not available yet",
     0,
     false,
     {6, 34, 228, 12}},
    {setup::CStandInStep::IDC_ARGUMENTS, Ctl::TvkLabel, "", 0, false, {6, 48, 228, 12}},
    {setup::CStandInStep::IDC_DEFAULT, Ctl::TvkButton, "Default", 0, false, {6, 70, 50, 18}},
    {setup::CStandInStep::IDC_CANCEL, Ctl::TvkButton, "Cancel", 0, false, {60, 70, 40, 18}},
    {setup::CStandInStep::IDC_BACK, Ctl::TvkButton, "Back", 0, false, {104, 70, 40, 18}},
    {setup::CStandInStep::IDC_NEXT, Ctl::TvkButton, "Next", 0, false, {148, 70, 40, 18}},
    {setup::CStandInStep::IDC_FINISH, Ctl::TvkButton, "Finish", 0, false, {192, 70, 42, 18}},
};

// The keep value travels in the mode field, which Move passes on as the third argument of
// OpenConfigDialog.
StepMove Choice(int step, int keep = 1) {
    return {StepMove::Kind::Choice, kChoiceStep, step, keep};
}
StepMove Dialog(int id, int argument = 0, int mode = 1) {
    return {StepMove::Kind::Dialog, id, argument, mode};
}
// Carries no dialog id, because Move leaves the choice of multiplex dialog to the host.
StepMove Mux() {
    return {StepMove::Kind::Mux, 0, 0, 1};
}

// A missing value reads as 0, so a short argument list still gives a row, the one for zeros.
int Value(const setup::StepArgs& args, std::size_t index) {
    return index < args.values.size() ? args.values[index] : 0;
}

// The choice step's row: its values are (step number, family, current, allowed, last choice).
StepRoute ChoiceRoute(const setup::StepArgs& args) {
    const int step = Value(args, 0);
    const bool last = Value(args, 4) != 0;
    StepRoute r;
    // Finish is offered when the allowed value is nonzero and then reports the choice step's own
    // number.
    r.finishStep = Value(args, 3) != 0 ? step : -1;
    switch (step) {
    case 0:
        r.next = Dialog(109);
        break;
    case 1:
        r.next = Dialog(118);
        break;
    case 2:
    case 3:
    case 4:
        r.next = Dialog(112);
        break;
    case 5:
        r.back = Dialog(326);
        r.next = Mux();
        break;
    case 8:
        r.back = Dialog(121);
        r.next = Dialog(kTestName, 8);
        break;
    case 12:
    case 23:
        // The port is 1-based here: current choice 0 opens 410 for port 1, any other choice for
        // port 2. Finish is withdrawn below whatever the allowed value was.
        r.next = Dialog(410, Value(args, 2) == 0 ? 1 : 2);
        r.finishStep = -1;
        break;
    case 13:
    case 20:
        r.back = Dialog(109);
        r.next = Dialog(kTestName, step);
        break;
    case 14:
    case 21:
        r.back = Dialog(118);
        // With step 14, allowed 1 and last 0, Back opens 118, Next opens 121 with argument 14 and
        // Finish reports 14. With last nonzero, Next goes to 396 with 14 instead.
        r.next = last ? Dialog(kTestName, step) : Dialog(121, step);
        break;
    case 15:
        r.back = Dialog(110);
        r.next = last ? Dialog(kTestName, step) : Dialog(122, step);
        break;
    case 16:
    case 17:
        // Back cannot name one dialog, since several multiplex ids lead to step 16 and several
        // others to 17.
        r.back = Mux();
        r.next = last ? Dialog(kTestName, step) : Dialog(122, step);
        break;
    case 18:
    case 19:
        r.back = Mux();
        r.next = Dialog(kTestName, step);
        break;
    case 25:
        r.next = Dialog(110);
        break;
    case 27:
        r.back = Dialog(110);
        r.next = last ? Dialog(kTestName, step) : Dialog(406, step);
        break;
    case 28:
        r.back = Dialog(406, 29);
        r.next = Dialog(121, 28);
        break;
    case 29:
        r.back = Mux();
        r.next = Dialog(406, step);
        break;
    // An unlisted step gets no Back or Next, but keeps the finish step set above.
    default:
        break;
    }
    return r;
}

} // namespace stand_in_step

// A row reads block type, block variant, Back, Next, finish step. An id without a case returns the
// default row, which has no block, no moves and no Finish.
setup::StepRoute setup::RouteOf(int registrationId, const StepArgs& args) {
    using namespace stand_in_step;
    StepRoute r;
    switch (registrationId) {
    case kChoiceStep:
        return ChoiceRoute(args);
    case 109:
    case 298:
        r = {0, registrationId == 109 ? 0 : 1, Choice(0), Choice(registrationId == 109 ? 13 : 20),
             0};
        break;
    case 118:
    case 293:
        r = {1, registrationId == 118 ? 0 : 1, Choice(1), Choice(registrationId == 118 ? 14 : 21),
             1};
        break;
    case 112:
        // The block variant follows the first value through OpticalRateOfRecord. 326 below uses
        // the same block type and differs in Next, which goes to choice step 5 rather than to the
        // multiplex dialog.
        r = {3, setup::OpticalRateOfRecord(Value(args, 0)), Choice(2), Mux(), 4};
        break;
    case 326:
        r = {3, setup::OpticalRateOfRecord(Value(args, 0)), Choice(2), Choice(5), 4};
        break;
    case 110:
        r = {2, Value(args, 0), Choice(25), Choice(15), 10};
        break;
    case 409:
        r = {2, 4, Choice(25), Choice(5), 10};
        break;
    case 404:
        r = {2, 5, Choice(25), Choice(27), 25};
        break;
    case 114:
    case 244:
    case 245:
    case 352: {
        const int variant = registrationId == 114   ? 0
                            : registrationId == 244 ? 1
                            : registrationId == 245 ? 2
                                                    : 3;
        r = {7, variant, Dialog(112, 16), Choice(16), 4};
        break;
    }
    case 331:
        // 331, 332, 333 and 353 take the even variants 4 to 10, and 329, 330, 334 and 354 the odd
        // ones 5 to 11. Swapping two would make a step edit another step's staged block.
        r = {7, 4, Choice(5), Choice(17), 4};
        break;
    case 332:
        r = {7, 6, Choice(5), Choice(17), 4};
        break;
    case 333:
        r = {7, 8, Choice(5), Choice(17), 4};
        break;
    case 353:
        r = {7, 10, Choice(5), Choice(17), 4};
        break;
    case 329:
        r = {7, 5, Choice(5), Choice(17), 4};
        break;
    case 330:
        r = {7, 7, Choice(5), Choice(17), 4};
        break;
    case 334:
        r = {7, 9, Choice(5), Choice(17), 4};
        break;
    case 354:
        r = {7, 11, Choice(5), Choice(17), 4};
        break;
    // The multiplex steps go back to the step they were opened from (their return step).
    case 121:
        // Values (1, 15) select block 8 variant 1 and send Back to choice step 15.
        r = {8, Value(args, 0), Choice(Value(args, 1)), Choice(8), 6};
        break;
    case 304:
        // The variant is fixed here, so the return step is the first value, not the second.
        r = {8, 1, Choice(Value(args, 0)), Choice(8), 6};
        break;
    case 405:
        r = {9, Value(args, 0), Choice(Value(args, 1)), Choice(8), 7};
        break;
    case 406:
        // Back passes keep 0, where the other rows leave it at 1.
        r = {10, 0, Choice(Value(args, 0), 0), Choice(28), 28};
        break;
    case 410: {
        // The fourth value counts ports from 0. A value of 1 gives port 2: Back to choice 23, Next
        // to 411 with argument 2, Finish reporting 22.
        const int port = Value(args, 3) + 1;
        r = {-1, 0, Choice(port == 1 ? 12 : 23), Dialog(411, port), port == 1 ? 11 : 22};
        break;
    }
    case 411: {
        // This value already counts from 1, so nothing is added.
        const int port = Value(args, 0);
        r = {-1, 0, Dialog(410, port), Dialog(kTestName, port == 1 ? 12 : 23), port == 1 ? 11 : 22};
        break;
    }
    default:
        break;
    }
    return r;
}

namespace setup {

StandInTemplate::StandInTemplate(int registrationId)
    : m_standInTemplate{registrationId,     240, 94, stand_in_step::kControls,
                        ui::DlgKind::Popup, 0,   ""} {}

// StandInTemplate is listed before CDialog among the bases, so the template exists when CDialog is
// handed it. Create comes last, when the route, the arguments and the click handlers are in place
// and virtual calls reach this class's overrides.
CStandInStep::CStandInStep(int registrationId, const StepArgs& args)
    : StandInTemplate(registrationId), CDialog(m_standInTemplate, nullptr),
      m_registrationId(registrationId), m_args(args), m_route(RouteOf(registrationId, args)) {
    MapClick(IDC_BACK, [this] { OnBack(); });
    MapClick(IDC_NEXT, [this] { OnNext(); });
    MapClick(IDC_FINISH, [this] { OnFinish(); });
    MapClick(IDC_CANCEL, [this] { OnCancelButton(); });
    // The choice step's Cancel has its own id.
    MapClick(kChoiceCancel, [this] { OnCancelButton(); });
    Create(args.page);
}

CStandInStep::~CStandInStep() {
    // Done here, while the members that the click handlers use through this still exist.
    DestroyWindow();
}

std::string CStandInStep::Notice() const {
    return GetDlgItemText(IDC_NOTICE);
}

// Mode 1 is the wizard and shows Back, Next and Cancel; any other mode shows Default instead and
// turns Finish into Close.
BOOL CStandInStep::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowContextHelpId(static_cast<DWORD>(m_registrationId));
    const StepClassRow* row = StepClassOf(m_registrationId);
    SetDlgItemText(IDC_TITLE, "Dialog " + std::to_string(m_registrationId) +
                                  (m_args.title.empty() ? "" : ": " + m_args.title));
    SetDlgItemText(IDC_CLASS, row != nullptr ? row->className : "");
    std::string values = "mode " + std::to_string(m_args.mode);
    for (int value : m_args.values) {
        values += ", " + std::to_string(value);
    }
    SetDlgItemText(IDC_ARGUMENTS, values);
    const bool wizard = m_args.mode == 1;
    GetDlgItem(IDC_BACK)->ShowWindow(wizard ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_NEXT)->ShowWindow(wizard ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_CANCEL)->ShowWindow(wizard ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_DEFAULT)->ShowWindow(wizard ? SW_HIDE : SW_SHOW);
    Control<CTvkBttn>(IDC_FINISH).SetCaption(wizard ? "Finish" : "Close");
    if (wizard) {
        Control<CTvkBttn>(IDC_BACK).Enable(m_route.back.kind != StepMove::Kind::None);
        Control<CTvkBttn>(IDC_NEXT).Enable(m_route.next.kind != StepMove::Kind::None);
        Control<CTvkBttn>(IDC_FINISH).Enable(m_route.finishStep >= 0);
        // The step edits a copy of its staged block and hands it back as it leaves.
        if (m_args.host != nullptr && m_route.blockType >= 0) {
            // A size of 0 leaves m_block empty, which StoreBlock takes as nothing to hand back.
            m_block.resize(
                m_args.host->GetWizardConfigBlockSize(m_route.blockType, m_route.blockVariant));
            if (!m_block.empty()) {
                m_args.host->GetWizardConfigBlock(m_route.blockType, m_block, m_route.blockVariant);
            }
        }
    }
    CenterWindow();
    return TRUE;
}

void CStandInStep::StoreBlock() {
    // m_block is filled in wizard mode alone, so a step opened in another mode never writes staged
    // data.
    if (m_args.host != nullptr && !m_block.empty()) {
        m_args.host->SetWizardConfigBlock(m_route.blockType, m_block, m_route.blockVariant);
    }
}

// Uses the host without a null check, so callers must have made it.
void CStandInStep::Move(const StepMove& move) {
    SetupStepHost* host = m_args.host;
    switch (move.kind) {
    case StepMove::Kind::Choice:
        host->OpenConfigDialog(move.dialogId, move.argument, move.mode);
        break;
    case StepMove::Kind::Dialog:
        host->OpenConfigDialog(move.dialogId, move.argument, move.mode);
        break;
    case StepMove::Kind::Mux:
        host->OpenSonetSdhMuxDialog();
        break;
    case StepMove::Kind::None:
        break;
    }
}

void CStandInStep::OnBack() {
    if (m_args.mode != 1 || m_args.host == nullptr || m_route.back.kind == StepMove::Kind::None) {
        return;
    }
    // Stored before the move, because the step being opened may read the same staged block as it
    // starts: 112 and 326 both use type 3.
    StoreBlock();
    SetupStepHost* host = m_args.host;
    const StepMove move = m_route.back;
    Move(move);
    // The host is held in a local, so nothing is read from this object once it has been told to
    // close.
    host->CloseStep(this);
}

void CStandInStep::OnNext() {
    if (m_args.mode != 1 || m_args.host == nullptr || m_route.next.kind == StepMove::Kind::None) {
        return;
    }
    StoreBlock();
    SetupStepHost* host = m_args.host;
    const StepMove move = m_route.next;
    Move(move);
    host->CloseStep(this);
}

void CStandInStep::OnFinish() {
    SetupStepHost* host = m_args.host;
    if (host == nullptr) {
        return;
    }
    if (m_args.mode == 1) {
        if (m_route.finishStep < 0) {
            return;
        }
        ShowWindow(SW_HIDE);
        // The edited bytes must be staged before WizardNext hands control to the host.
        StoreBlock();
        host->WizardNext(m_route.finishStep);
    }
    // Both modes end here; outside the wizard this is all that Close does.
    host->EnablePageAndSwitching(TRUE);
    host->CloseStep(this);
}

// Leaves without StoreBlock, so the staged block keeps the bytes it had. The diagram highlight is
// reset only for a wizard step.
void CStandInStep::OnCancelButton() {
    SetupStepHost* host = m_args.host;
    if (host == nullptr) {
        return;
    }
    host->EnablePageAndSwitching(TRUE);
    host->SetWizardMode(0);
    if (m_args.mode == 1) {
        host->ResetDiagramHighlight();
    }
    host->CloseStep(this);
}

void CStandInStep::OnClose() {
    // The close box runs the Cancel sequence, as the steps that handle it do.
    OnCancelButton();
}

} // namespace setup
