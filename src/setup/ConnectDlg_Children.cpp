// The Connection page's child dialogs: opening them through the step factory and their closers.

#include "src/setup/ConnectDlg.h"

#include "platform/ui/UiServices.h"
#include "src/core/Trace.h"
#include "src/setup/SetupStepFactory.h"

#include <algorithm>

namespace connect_dlg_children {

// The SONET/SDH multiplex steps by multiplex kind (the staged block variants of type 7).
constexpr int kMuxIds[12] = {114, 244, 245, 352, 331, 329, 332, 330, 333, 334, 353, 354};

} // namespace connect_dlg_children

// Both page and host are this dialog, and data is whatever m_pUDS holds at the time of the call,
// null included.
setup::StepArgs CConnectDlg::ArgsFor(int mode, std::vector<int> values, std::string title) {
    setup::StepArgs args;
    args.page = this;
    args.host = this;
    args.data = m_pUDS;
    args.mode = mode;
    args.values = std::move(values);
    args.title = std::move(title);
    return args;
}

// m_children owns the new dialog, and the returned pointer is only borrowed: it is good until
// CloseStep removes the entry. Nothing here stops a second dialog with the same id, so an id may
// occur more than once in the list. A null result means the factory made nothing, and then neither
// the list nor the host has been touched.
CDialog* CConnectDlg::OpenStep(int registrationId, const setup::StepArgs& args) {
    std::unique_ptr<CDialog> dialog = setup::MakeSetupStep(registrationId, args);
    if (!dialog) {
        TraceMsg("Connection page: no dialog for id %d\n", registrationId);
        return nullptr;
    }
    CDialog* raw = dialog.get();
    m_children.emplace_back(registrationId, std::move(dialog));
    m_host.RegisterChildWindow(registrationId, raw);
    return raw;
}

// Searches from the back, so the dialog opened last wins when an id occurs twice.
CDialog* CConnectDlg::ChildDialog(int registrationId) const {
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        if (it->first == registrationId) {
            return it->second.get();
        }
    }
    return nullptr;
}

std::vector<int> CConnectDlg::OpenChildIds() const {
    std::vector<int> ids;
    for (const auto& child : m_children) {
        ids.push_back(child.first);
    }
    return ids;
}

// The pointer is only compared with the list entries, so one that is not in the list, null
// included, is ignored.
void CConnectDlg::CloseStep(CDialog* step) {
    const auto found = std::find_if(m_children.begin(), m_children.end(),
                                    [&](const auto& child) { return child.second.get() == step; });
    if (found == m_children.end()) {
        return;
    }
    // Ownership moves to a local before the entry is erased. The object therefore stays alive
    // through the host call and DestroyWindow and is deleted on return, while ChildDialog can no
    // longer find it.
    std::unique_ptr<CDialog> dialog = std::move(found->second);
    m_children.erase(found);
    if (m_pCurrentStep == dialog.get()) {
        m_pCurrentStep = nullptr;
    }
    m_host.UnregisterChildWindow(dialog.get());
    dialog->DestroyWindow();
}

// Closes the newest dialog of the id first. The loop ends because each CloseStep takes the dialog
// just found out of m_children.
void CConnectDlg::CloseKind(int registrationId) {
    while (CDialog* dialog = ChildDialog(registrationId)) {
        CloseStep(dialog);
    }
}

void CConnectDlg::CloseTestNameDialog() {
    CloseKind(396);
}
void CConnectDlg::CloseDS1ConfigDialog() {
    CloseKind(109);
}
void CConnectDlg::CloseDS3ConfigDialog() {
    CloseKind(118);
}
void CConnectDlg::CloseEC1ConfigDialog() {
    CloseKind(110);
}
void CConnectDlg::CloseOpticalConfigDialog(int rate) {
    // 10 stands for the optical rate now chosen. After that, 0 to 3 select dialog 112 and 5 to 8
    // select 326, while 4, 9 and the rest close nothing.
    if (rate == 10) {
        rate = m_choices.opticalRate;
    }
    if (rate >= 0 && rate <= 3) {
        CloseKind(112);
    } else if (rate >= 5 && rate <= 8) {
        CloseKind(326);
    }
}
void CConnectDlg::CloseSonetSdhMuxDialog(int kind) {
    if (kind >= 0 && kind < 12) {
        CloseKind(connect_dlg_children::kMuxIds[kind]);
    }
}
// Levels 0 to 3 are already indexes into kMuxIds. For levels 5 and 6 the rate decides too: rate 7
// with level 6 gives 4 + 2 * 2 + 1 = 9, which is dialog 334. Other combinations close nothing.
void CConnectDlg::CloseStsMuxDialogOfRate() {
    const int level = m_choices.stsMux;
    const int rate = m_choices.opticalRate;
    if (level >= 0 && level <= 3) {
        CloseSonetSdhMuxDialog(level);
    } else if ((level == 5 || level == 6) && rate >= 5 && rate <= 8) {
        // AU-3 and AU-4 kinds alternate from 4: rate 5 gives 4/5, rate 6 6/7 ...
        CloseSonetSdhMuxDialog(4 + (rate - 5) * 2 + (level == 6 ? 1 : 0));
    }
}
void CConnectDlg::CloseM13MuxDialog() {
    CloseKind(121);
}
void CConnectDlg::CloseBitsConfigDialog() {
    CloseKind(264);
}
void CConnectDlg::CloseEthernetSetupDialog() {
    CloseKind(252);
}
void CConnectDlg::CloseRateConfigDialog() {
    CloseKind(kChoiceStep);
}
void CConnectDlg::CloseE13MuxDialog() {
    CloseKind(304);
}
void CConnectDlg::CloseE3ConfigDialog() {
    CloseKind(293);
}
void CConnectDlg::CloseE1ConfigDialog() {
    CloseKind(298);
}
void CConnectDlg::CloseE4ConfigDialog() {
    CloseKind(404);
}
void CConnectDlg::CloseVxMuxDialog() {
    CloseKind(405);
}
void CConnectDlg::CloseE34MuxDialog() {
    CloseKind(406);
}
void CConnectDlg::CloseSTM1eConfigDialog() {
    CloseKind(409);
}
void CConnectDlg::CloseEthernetWizardSetupDialog() {
    CloseKind(411);
}
void CConnectDlg::CloseEthernetRateDialog() {
    CloseKind(410);
}

void CConnectDlg::OpenStandAlone(int slot, int registrationId, std::vector<int> values) {
    ui::CWaitCursor wait;
    const int test = FindSlotInPaths(slot);
    // FindSlotInPaths returns 2 for a slot in neither path, so the round trip check applies only
    // to a slot that a test uses.
    if (test < 2 && RoundTripRunning(test)) {
        return;
    }
    EnablePageAndSwitching(FALSE);
    CDialog* dialog = OpenStep(registrationId, ArgsFor(0, std::move(values)));
    if (dialog == nullptr) {
        // The page was disabled before the dialog was made, so a failed open must enable it again.
        // After a successful open it is left disabled.
        EnablePageAndSwitching(TRUE);
        return;
    }
    dialog->ShowWindow(SW_SHOW);
}
