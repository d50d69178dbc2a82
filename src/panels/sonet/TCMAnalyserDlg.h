#pragma once
// "TCM Analyzer" (panel 70): the tandem connection monitoring results of the high-order path,
// four alarms and five errors with their indicators, seconds, counts and rates, each element
// shown by the availability bytes the target sends with it, and the received APId.

#include "src/panel_base/PanelBase.h"

#include <array>
#include <cstddef>
#include <cstdint>

class CzvtTCMAnalyserDlg : public panels::CzvtPanelBase {
public:
    static constexpr int kPanelId = 70;
    static constexpr std::size_t kRecordSize = 175;
    using Record = std::array<BYTE, kRecordSize>;

    CzvtTCMAnalyserDlg(CWnd* host, CUpdateDataStruct* data);
    ~CzvtTCMAnalyserDlg() override;

    void OnTargetEvent(DWORD itemId, void* data) override;

    int TcmActivated() const { return m_tcmActivated; }
    // The state (0 to 3) of element i of an alarm (k = 1 to 4) or error (k = 1 to 5) row.
    BYTE AlarmState(int entry, int element) const;
    BYTE ErrorState(int entry, int element) const;

protected:
    BOOL OnInitDialog() override;
    void ApplyCaptions() override {}
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;
    void OnLockReleased() override;
    void OnShowWindow(BOOL show) override;

private:
    void ResetCopy();
    void BindRows();
    void ComputeActivation();
    void ApplyActivation();
    void EnableErrorRowsByCount();
    void UpdateTestCase();
    void GateCurrentIndicators(std::uint8_t started);
    void RefreshApId();
    void EnableControl(CWnd* control, bool enable);

    Record m_copy{};
    std::array<LedGroup3, 4> m_alarms{};
    std::array<LedGroup5, 5> m_errors{};
    int m_tcmActivated = 0;
};
