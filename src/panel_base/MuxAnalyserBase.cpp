/*
 * Drives an analyser page from a profile that supplies its rows, control ids and the functions
 * that read and reset results. Results are read into one byte buffer, from which the rows that
 * apply are drawn. The last displayed running state is cached in m_running, so the current LEDs
 * are redrawn only on a change. Display updates are skipped while the page is hidden, has no test
 * or is disabled, and OnShowWindow catches up when it appears.
 */
#include "src/panel_base/MuxAnalyserBase.h"

#include "platform/ui/TvkControls.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/TestCaseRecords.h"

namespace panels {

CzvtMuxAnalyserBase::CzvtMuxAnalyserBase(const ui::DialogTemplate& dialogTemplate, CWnd* host,
                                         CUpdateDataStruct* data, const PanelParams& params,
                                         const MuxAnalyserProfile& profile)
    : CzvtPanelBase(dialogTemplate, host, data, params), m_profile(profile),
      m_results(profile.resultsSize, 0) {
    MapClick(m_profile.resetId, [this] { OnReset(); });
    MapClick(m_profile.historyResetId, [this] { OnHistoryReset(); });
    MapClick(m_profile.panelConfigId, [this] { OpenPanelConfig(); });
}

BOOL CzvtMuxAnalyserBase::OnInitDialog() {
    CDialog::OnInitDialog();
    ApplyColourScheme();
    ReadTestAndWording();
    ReadTestCaseCopy();
    m_running = m_profile.initialRunning;
    // Needs the test case copy read just above; m_line then decides the line rows and the
    // frequency display, and this class's code shown here sets it nowhere else.
    m_line = HasTest() && m_profile.lineType(TestTypeCodeOf(TestCaseCopy(), TestIndex()));
    if (m_pUDS != nullptr) {
        m_profile.readResults(*m_pUDS, m_results.data());
    }
    return TRUE;
}

bool CzvtMuxAnalyserBase::RowApplies(MuxRowApplies applies) const {
    switch (applies) {
    case MuxRowApplies::Always:
        return true;
    case MuxRowApplies::Line:
        return m_line;
    case MuxRowApplies::Framing:
        return FramingRowsApply();
    }
    return false;
}

// Asks for the test case record afresh instead of using TestCaseCopy(), so the answer reflects the
// current start flag. Without a data object the flag is looked up in an all-zero record.
bool CzvtMuxAnalyserBase::TestRunning() {
    std::array<std::uint8_t, kTestCaseSize> fresh{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetTestCaseConfig(reinterpret_cast<TEST_CASE_CONFIG&>(fresh), 0);
    }
    return StartedFlag(fresh, TestIndex()) == 1;
}

void CzvtMuxAnalyserBase::SetupLineRows() {
    const bool running = m_running == 1;
    for (int row : m_profile.lineRows) {
        ShowLedRowApplies(*this, m_profile.rows[static_cast<std::size_t>(row)].leds, m_line,
                          running);
    }
    ShowLedRowApplies(*this, m_profile.frequencyRow, m_line, running);
    for (int id : m_profile.frequencyLabels) {
        Control<CTvkStatic>(id).Enable(m_line);
    }
    for (int id : m_profile.frequencyFields) {
        if (m_profile.frequencyFieldsRule == MuxFrequencyFields::FollowLine) {
            GetDlgItem(id)->EnableWindow(m_line);
        }
        // Only the missing line is written here; with a line the old text stays until ShowStatus
        // fills in the frequency.
        if (!m_line) {
            SetDlgItemText(id, kNoFrequency);
        }
    }
}

void CzvtMuxAnalyserBase::ApplyRunningState(std::uint8_t running) {
    const bool on = running == 1;
    for (const MuxIndicatorRow& row : m_profile.rows) {
        ShowLedRowRunning(*this, row.leds, RowApplies(row.applies), on);
    }
    ShowLedRowRunning(*this, m_profile.frequencyRow, m_line, on);
}

// Repaints only when the start flag differs from m_running. A change that arrives while the page
// is hidden or disabled leaves m_running as it was, so the next call on a visible page still sees
// the difference and repaints.
void CzvtMuxAnalyserBase::ApplyChangedRunningState() {
    std::array<std::uint8_t, kTestCaseSize> fresh{};
    if (m_pUDS != nullptr) {
        m_pUDS->GetTestCaseConfig(reinterpret_cast<TEST_CASE_CONFIG&>(fresh), 0);
    }
    if (!IsShown() || !HasTest() || !IsPanelEnabled()) {
        return;
    }
    const std::uint8_t running = StartedFlag(fresh, TestIndex());
    if (running != m_running) {
        ApplyRunningState(running);
        m_running = running;
    }
}

void CzvtMuxAnalyserBase::ShowStatus() {
    // The buffer is refilled before the visibility test, so m_results follows the record even
    // while nothing is drawn.
    if (m_pUDS != nullptr) {
        m_profile.readResults(*m_pUDS, m_results.data());
    }
    if (!IsShown() || !HasTest() || !IsPanelEnabled()) {
        return;
    }
    const BYTE* r = m_results.data();
    for (const MuxIndicatorRow& row : m_profile.rows) {
        if (RowApplies(row.applies)) {
            pdh_controls::ShowRowFromRecord(*this, row.leds, row.at, m_profile.historyDistance, r);
        }
    }
    // The frequency display takes exactly three fields, so a profile whose test can have a line
    // must list at least three.
    if (m_line) {
        const auto& f = m_profile.frequencyFields;
        pdh_controls::ShowFrequency(*this, m_profile.frequencyRow, m_profile.frequencyAt,
                                    {f[0], f[1], f[2]}, r);
    }
}

void CzvtMuxAnalyserBase::RefreshFromRecord() {
    RefreshFraming();
    ApplyChangedRunningState();
    ShowStatus();
}

void CzvtMuxAnalyserBase::OnLockReleased() {
    // Must come before m_running is overwritten: SetupLineRows compares it with 1 to light the
    // current LEDs' look. The 255 afterwards matches neither 0 nor 1, so the next
    // ApplyChangedRunningState repaints even if the test's state did not change.
    SetupLineRows();
    ForgetFraming();
    m_running = 255;
}

// Works on every row's fields whether or not the row applies; SetupLineRows puts the line rows
// back according to m_line.
void CzvtMuxAnalyserBase::SetDataControlsEnabled(bool enable) {
    for (const MuxIndicatorRow& row : m_profile.rows) {
        for (int id : {row.leds.seconds, row.leds.count, row.leds.rate}) {
            if (id >= 0) {
                GetDlgItem(id)->EnableWindow(enable);
            }
        }
    }
    for (int id : m_profile.frequencyFields) {
        GetDlgItem(id)->EnableWindow(enable);
    }
    for (int id : m_profile.lockedControls) {
        EnableControl(id, enable);
    }
    EnableControl(m_profile.resetId, enable);
    EnableControl(m_profile.historyResetId, enable);
}

void CzvtMuxAnalyserBase::OnShowWindow(BOOL show) {
    // Set ahead of the refresh calls below, which draw nothing unless IsShown() holds. Hiding just
    // drops the subscriptions.
    m_bShown = show ? 1 : 0;
    if (!show) {
        SetSubscriptionsActive(false);
        return;
    }
    SetFocus();
    // The first order subscribes before drawing and does not refresh the framing; the other
    // refreshes the framing first, because RowApplies depends on it when ShowStatus picks the rows
    // to draw.
    if (m_profile.showOrder == MuxShowOrder::SubscribeThenStatus) {
        SetSubscriptionsActive(true);
        ShowStatus();
        ApplyChangedRunningState();
    } else {
        RefreshFraming();
        ApplyChangedRunningState();
        ShowStatus();
    }
    UpdateCaptions();
    ApplyRoundTripDelayLock();
}

// A results event redraws values and a test case event only checks the start flag; other items go
// to the base class.
void CzvtMuxAnalyserBase::OnTargetEvent(DWORD itemId, void* data) {
    if (itemId == m_profile.resultsItem) {
        ShowStatus();
    } else if (itemId == kTestCaseItem) {
        ApplyChangedRunningState();
    } else {
        CzvtPanelBase::OnTargetEvent(itemId, data);
    }
}

void CzvtMuxAnalyserBase::OnReset() {
    if (m_pUDS != nullptr) {
        RunRequest([this] { m_profile.reset(*m_pUDS); });
    }
}

void CzvtMuxAnalyserBase::OnHistoryReset() {
    if (m_pUDS != nullptr) {
        RunRequest([this] { m_profile.historyReset(*m_pUDS); });
    }
}

} // namespace panels
