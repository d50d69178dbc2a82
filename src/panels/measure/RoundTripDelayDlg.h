#pragma once
// "Round Trip Delay" (panels 62 and 63, one per test): switches the round-trip delay measurement
// of a DS1 or E1 test on and off, starts, stops and resets it, chooses its test mode, and shows its
// status and the last, smallest, largest and average delay with the number of measurements. While
// it is on, the SONET/SDH panels of the test are locked.

#include "src/opcodes/records/RoundTripDelayRecords.h"
#include "src/panel_base/PanelBase.h"

#include <array>

class CzvtRoundTripDelayDlg : public panels::CzvtPanelBase {
public:
    static constexpr int kFirstPanelId = 62;

    // `test`: 0 Test 1, 1 Test 2; any other value gives a panel that refreshes nothing.
    CzvtRoundTripDelayDlg(CWnd* host, CUpdateDataStruct* data, int test);
    ~CzvtRoundTripDelayDlg() override;

    // 201 the results, 202 the configuration; nothing else concerns the panel.
    void OnTargetEvent(DWORD itemId, void* data) override;

    // 1 the DS1 column of the help table, 2 the E1 column.
    int HelpColumn() const { return m_helpColumn; }
    // The state (0 to 3) of control 1 enable, 2 start/stop, 3 test mode, 4 reset.
    int ControlStateOf(int control) const { return m_states.at(static_cast<std::size_t>(control)); }

    void OnEnableButton();
    void OnStartStopButton();
    void OnResetButton();
    void OnTestModeChanged();
    void RefreshConfig();
    void RefreshResults();
    void ApplyControlStates(DWORD firstMask, DWORD secondMask);

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;

private:
    // Sends the copy with its changed-field code; answers the request's status.
    BYTE SendConfig(DWORD changeWord);
    void OnPanelConfig();

    int m_helpColumn;
    ROUND_TRIP_DELAY_CONFIG m_config{};
    ROUND_TRIP_DELAY_ANALYZER m_results{};
    std::array<int, 5> m_states{3, 3, 3, 3, 3}; // index 0 unused
};
