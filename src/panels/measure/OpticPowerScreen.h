#pragma once
// "Optical Power" (panel 45): the optical level received on the SONET/SDH line in dBm, a notice
// when it lies outside the measurable range, and the reset of the SONET/SDH analyzer results.

#include "src/opcodes/records/SonetRecords.h"
#include "src/panel_base/PanelBase.h"

class CzvtOpticPowerScreen : public panels::CzvtPanelBase {
public:
    static constexpr int kPanelId = 45;

    CzvtOpticPowerScreen(CWnd* host, CUpdateDataStruct* data);
    ~CzvtOpticPowerScreen() override;

    // The test case is not this panel's concern: item 38 changes nothing.
    void OnTargetEvent(DWORD itemId, void* data) override;

protected:
    BOOL OnInitDialog() override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;

private:
    void OnReset();

    SONET_ANALYSER_CONFIG m_analyser{};
};
