#pragma once
// "Timing Slips" (panels 52 to 55, one per PDH interface: DS1, DS3, E1, E3): the pattern, frame
// and clock slips with the LOR and LOS seconds of the interface's analyser, for the test that
// owns it, and the switch of the interface's clock-slip measurement.

#include "src/panel_base/PanelBase.h"

#include <array>
#include <cstdint>
#include <vector>

namespace timing_slips {

// Where one interface keeps its slip block and its clock-slip switch.
struct SlipLayout {
    DWORD structId;
    int pageId;
    DWORD connectorId;
    int ownerWord;
    DWORD windowHelpId;
    DWORD helpBase;
    int bitCountCap;
    // Slip block offsets: mask, frame slips +, frame slips -, clock slips, pattern slip count,
    // bit count, pattern slip rate, pattern slip seconds, pattern slip current and history,
    // frame slip count, rate, seconds, current and history, LOR current, history and seconds,
    // LOS current, history and seconds.
    std::array<std::size_t, 21> at;
    std::size_t enableByte;
    std::size_t codeOffset;
    DWORD code;
};
// The layout of an analyser struct id (2, 4, 73, 69); null for any other.
const SlipLayout* SlipLayoutOf(DWORD structId);
// Test types that keep the DS3 and E3 clock slip from being switched by the other test.
bool IsClockSlipBlockingType(DWORD type);

} // namespace timing_slips

class CzvtTimingSlipsDlg : public panels::CzvtPanelBase {
public:
    // `structId`: the analyser record of the panel's interface (2, 4, 73 or 69).
    CzvtTimingSlipsDlg(CWnd* host, CUpdateDataStruct* data, DWORD structId);
    ~CzvtTimingSlipsDlg() override;

    void OnTargetEvent(DWORD itemId, void* data) override;

    int PageId() const { return m_layout != nullptr ? m_layout->pageId : -1; }
    DWORD StartedCopy() const { return m_started; }
    // The other test's type as last seen by a DS3 or E3 panel (one value for all panels).
    static DWORD SharedOtherTestType();

    void OnTestCaseChanged();
    void ApplyFieldMask();
    void RefreshValues();
    void RefreshConnector();
    void ApplyRoundTripDelayLockOfSlips();

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;

private:
    std::vector<BYTE> ReadAnalyser();
    std::vector<BYTE> ReadConnector();
    void UpdateCurrentLeds();
    void ApplyBlockedLook(DWORD otherType);
    void OnEnableClockSlipClicked();
    void OnReset(bool history);

    DWORD m_structId;
    const timing_slips::SlipLayout* m_layout;
    DWORD m_started = 255;
    DWORD m_lastMask = 0xFFFFFFFF;
};
