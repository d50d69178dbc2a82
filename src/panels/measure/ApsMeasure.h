#pragma once
// "Disruption Time" (panels 66 and 67, one per port): switches the service disruption
// measurement of a port on and off with its criterion, and shows the last, shortest and longest
// disruption and their count.

#include "src/opcodes/records/SignalFunctionRecords.h"
#include "src/panel_base/PanelBase.h"

#include <cstdint>

class CzvtAPSMeasure : public panels::CzvtPanelBase {
public:
    static constexpr int kFirstPanelId = 66;

    // `port`: 0 port 1 (Test 1), 1 port 2 (Test 2).
    CzvtAPSMeasure(CWnd* host, CUpdateDataStruct* data, int port);
    ~CzvtAPSMeasure() override;

    void OnTargetEvent(DWORD itemId, void* data) override;

    DWORD Channel() const { return m_channel; }
    // The state (0 to 3) of bit 0 "On/Off" and bit 1 the criterion.
    int ControlStateOf(unsigned bit) const;

    void RefreshConfig();
    void RefreshResults();

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;
    void OnStartedFlagChanged(std::uint8_t started) override;

private:
    void OnOnOff();
    void OnCriterionChanged();
    void Send();

    DWORD m_channel;
    SDT_CONFIG_STRUCT m_config{};
    SDT_STATS_STRUCT m_results{};
};
