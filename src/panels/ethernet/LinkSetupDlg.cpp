// The setup dialogs' shared base: Start and its run rule, Results, items passed on, the result
// dialog's slot; and the estimate arithmetic.

#include "src/panels/ethernet/LinkSetupDlg.h"

#include "platform/ui/Controls.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/ethernet/HelpTable.h"
#include "src/opcodes/records/DatacomRecords.h"
#include "src/panels/ethernet/LinkPerformDlg.h"
#include "src/panels/ethernet/LinkResultDlg.h"
#include "src/panels/ethernet/LinkStatus.h"
#include "src/text/TextTable.h"

#include <cstdio>

namespace link_setup_dlg {
// The data layer's status of a request the unit did not answer.
constexpr BYTE kNoAnswer = 2;
} // namespace link_setup_dlg

namespace ethernet_link {

// Division drops the remainder, so the text rounds down: 119 seconds give "1 min(s)" and 7199 give
// "1 hour(s)".
std::string FormatEstimate(DWORD seconds) {
    char text[48];
    if (seconds < 60) {
        std::snprintf(text, sizeof text, "%d sec(s)", static_cast<int>(seconds));
    } else if (seconds < 3600) {
        std::snprintf(text, sizeof text, "%d min(s)", static_cast<int>(seconds / 60));
    } else {
        std::snprintf(text, sizeof text, "%d hour(s)", static_cast<int>(seconds / 3600));
    }
    return text;
}

double TrialSeconds(DWORD time, DWORD unit) {
    if (unit == 1) {
        return static_cast<double>(time) * 60.0;
    }
    if (unit == 0) {
        return static_cast<double>(time) * 3600.0;
    }
    return static_cast<double>(time);
}

// The family, the panel and both records are held by reference: they must outlive the dialog, and
// a change made to m_link here is seen by every other holder of that record.
CLinkSetupDlgBase::CLinkSetupDlgBase(const ui::DialogTemplate& dialogTemplate,
                                     const SetupFamily& family, CEthernetLinkPerformDlg& panel,
                                     CUpdateDataStruct* data, LINK_PERFORM& linkPerform,
                                     INTERFACE_SETUP& interfaceSetup)
    : CDialog(dialogTemplate, &panel), m_family(family), m_panel(panel), m_data(data),
      m_link(linkPerform), m_interface(interfaceSetup) {
    MapClick(IDC_START, [this] { OnStart(); });
    MapClick(IDC_RESULTS, [this] { OnResults(); });
    MapClick(IDC_APPLY, [this] { OnApply(); });
}

// Defined here because deleting m_result needs the complete CLinkResultDlgBase, which the header
// only forward-declares.
CLinkSetupDlgBase::~CLinkSetupDlgBase() = default;

BOOL CLinkSetupDlgBase::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowContextHelpId(static_cast<DWORD>(m_family.dialogId));
    if (m_family.helpBase != 0) {
        ethernet::SetHelpIds(*this, m_family.helpBase, HelpIds());
    }
    ApplyCtlColours(*this, &SetupDlgCtlColor);
    SetCaptions();
    return TRUE;
}

void CLinkSetupDlgBase::OnShowWindow(BOOL show) {
    if (show) {
        RefreshFromRecord();
    }
    SetCaptions();
}

// OnResults locked the page and its sibling pages, so they are unlocked before the result dialog
// goes. The host was given a raw pointer, hence it is unregistered while the object still exists.
void CLinkSetupDlgBase::OnDestroy() {
    if (m_result) {
        m_panel.Page().EnableWindow(TRUE);
        m_panel.Host().SetPagesEnabled(TRUE);
        m_panel.Host().UnregisterChildWindow(m_result.get());
        m_result->DestroyWindow();
        m_result.reset();
    }
}

void CLinkSetupDlgBase::SetCaptionsFrom(const TextTable& table, std::span<const int> ids) {
    std::size_t item = 0;
    for (int id : ids) {
        if (id > 0) {
            SetDlgItemText(id, table.Text(item));
        }
        // The table position advances even for an id of 0 or less, so such an entry skips a
        // caption: ids {1302, 0, 1588} receive items 0 and 2.
        ++item;
    }
}

// The first item with the value wins. Without a match the list keeps its present selection, and
// the caller learns of it from the result.
bool CLinkSetupDlgBase::SelectData(int listId, DWORD value) {
    auto& list = Control<CCustomComboBox>(listId);
    for (int i = 0; i < list.GetCount(); ++i) {
        if (list.GetItemData(i) == value) {
            list.SetCurSel(i);
            return true;
        }
    }
    return false;
}

DWORD CLinkSetupDlgBase::SelectedData(int listId) {
    auto& list = Control<CCustomComboBox>(listId);
    const int index = list.GetCurSel();
    // No selection reads as 0, the same as an item whose data is 0.
    return index < 0 ? 0 : static_cast<DWORD>(list.GetItemData(index));
}

// Item 41 refreshes this dialog whether or not a result dialog exists; the rest is only forwarded.
// For items 50 and 53 the high nibble of byte 4 decides: key 0x23 gives 0x20, which the
// back-to-back family accepts and the others drop.
void CLinkSetupDlgBase::OnLinkEvent(DWORD itemId, void* record) {
    bool pass = false;
    if (itemId == 41) {
        RefreshFromRecord();
        pass = true;
    } else if (itemId == m_family.resultItem || (itemId == 40 && m_family.forwardsItem40)) {
        pass = true;
    } else if (itemId == 50 || itemId == 53) {
        // Without the record the kind cannot be told: the result dialog reads its own key.
        const BYTE key = record != nullptr ? static_cast<const BYTE*>(record)[4] : 0;
        pass = record != nullptr && (key & 0xF0) == m_family.resultKind;
    }
    if (pass && m_result) {
        m_result->OnLinkEvent(itemId, record);
    }
}

// The run code is shared by the whole family, so one value gives different buttons: with
// LinkTestRunning at 4 the latency dialog offers "Abort", while the throughput dialog shows a
// disabled "Running".
void CLinkSetupDlgBase::UpdateStartButton() {
    auto& start = Control<CTvkBttn>(IDC_START);
    const BYTE running = m_link.LinkTestRunning;
    if (running == 0) {
        start.SetCaption("Start");
        start.Enable(true);
        start.EnableWindow(TRUE);
        GetDlgItem(IDC_ACTIVE)->ShowWindow(SW_HIDE);
    } else if (running == m_family.runCode) {
        start.SetCaption("Abort");
        start.Enable(true);
        start.EnableWindow(TRUE);
        GetDlgItem(IDC_ACTIVE)->ShowWindow(SW_SHOW);
    } else {
        start.SetCaption("Running");
        start.Enable(false);
        start.EnableWindow(FALSE);
        GetDlgItem(IDC_ACTIVE)->ShowWindow(SW_HIDE);
    }
}

void CLinkSetupDlgBase::UpdateEnabling() {
    // The run state is read afresh from the data layer, not from m_link, which OnStart changes
    // before the unit has answered. Without a data layer the zeroed record counts as idle and the
    // controls are enabled.
    LINK_PERFORM fresh{};
    if (m_data != nullptr) {
        m_data->GetLinkPerform(fresh);
    }
    const BOOL enable = fresh.LinkTestRunning == 0 ? TRUE : FALSE;
    for (int id : RunRuleControls()) {
        if (CWnd* control = GetDlgItem(id)) {
            control->EnableWindow(enable);
        }
    }
    for (int id : RunRuleButtons()) {
        auto& button = Control<CTvkBttn>(id);
        button.Enable(enable != FALSE);
        button.EnableWindow(enable);
    }
}

void CLinkSetupDlgBase::OnStart() {
    // Run code 6, BERT, goes without the wait cursor and updates its button at once; the others
    // keep Start disabled while the request is made.
    const bool waits = m_family.runCode != 6;
    auto& start = Control<CTvkBttn>(IDC_START);
    // 1
    if (waits) {
        ui::BeginWaitCursor();
        start.Enable(false);
        start.EnableWindow(FALSE);
    }
    // 2, 3
    const bool abort = m_link.LinkTestRunning != 0;
    std::vector<std::vector<BYTE>> lastRun;
    if (abort) {
        m_link.LinkTestRunning = 0;
    } else {
        // Refused entries end the start before the run code or the old results are touched, so
        // only the button and the cursor have to be put back.
        if (m_family.collectsSettings && !m_panel.CollectSettings()) {
            start.Enable(true);
            start.EnableWindow(TRUE);
            if (waits) {
                ui::EndWaitCursor();
            }
            return;
        }
        m_link.LinkTestRunning = m_family.runCode;
        if (m_data != nullptr) {
            // The cleared results are held in lastRun until the outcome of the request is known,
            // as step 6 may have to put them back.
            lastRun = m_data->ClearLinkRun(m_family.resultKind);
        }
    }
    // 4
    m_panel.SetIdle(abort ? TRUE : FALSE);
    if (!waits) {
        UpdateStartButton();
    }
    // 5
    if (m_result) {
        m_result->RefreshResults();
    }
    // 6: a refused set leaves no item 41 to come, so the page would stay locked in a run the
    // unit never started: it goes back to idle, and Start can be pressed again.
    const BYTE status = m_data != nullptr ? m_data->SetLinkPerform(m_link) : 1;
    if (status != 1) {
        if (!abort) {
            m_link.LinkTestRunning = 0;
            m_panel.SetIdle(TRUE);
            // A start the unit refused (or that never left) began no run: the last run's results
            // are still the unit's, and emptied they would be lost to the dialogs and the report.
            // Without an answer the unit may have started, and its sizes not yet run stay empty.
            if (m_data != nullptr && status != link_setup_dlg::kNoAnswer) {
                m_data->RestoreLinkRun(m_family.resultKind, lastRun);
                if (m_result) {
                    m_result->RefreshResults();
                }
            }
        }
        UpdateStartButton();
    }
    // 7
    if (waits) {
        ui::EndWaitCursor();
    }
}

void CLinkSetupDlgBase::OnResults() {
    ui::BeginWaitCursor();
    // The result dialog is made and registered on the first press and reused afterwards. If none
    // can be made, the method leaves before the pages are locked.
    if (!m_result) {
        m_result = MakeResultDialog(*this);
        if (m_result) {
            m_panel.Host().RegisterChildWindow(m_family.resultDialogId, m_result.get());
        }
    }
    if (!m_result) {
        ui::EndWaitCursor();
        return;
    }
    m_result->CenterWindow();
    RECT own{};
    m_result->GetWindowRect(&own);
    // Shifts the centred window 1 left and 7 down at the same size: a corner at (100, 50) moves to
    // (99, 57).
    m_result->MoveWindow(own.left - 1, own.top + 7, own.right - own.left, own.bottom - own.top);
    if (m_family.refreshBeforeShow) {
        m_result->RefreshResults();
    }
    m_result->ShowWindow(SW_SHOW);
    m_panel.Page().EnableWindow(FALSE);
    m_panel.Host().SetPagesEnabled(FALSE);
    ui::EndWaitCursor();
}

void CLinkSetupDlgBase::OnApply() {
    if (m_data != nullptr) {
        m_data->SetLinkPerform(m_link);
    }
}

void CLinkSetupDlgBase::CloseResultDialog() {
    if (!m_result) {
        return;
    }
    // The slot is emptied before the window is destroyed, so an event or OnDestroy arriving
    // meanwhile finds no result dialog. The local pointer frees the object on return.
    std::unique_ptr<CLinkResultDlgBase> result = std::move(m_result);
    m_panel.Host().UnregisterChildWindow(result.get());
    result->DestroyWindow();
}

void CLinkSetupDlgBase::EnableResultDialog(BOOL enable) {
    if (m_result) {
        m_result->EnableDialog(enable);
    }
}

} // namespace ethernet_link
