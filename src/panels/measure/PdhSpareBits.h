#pragma once
// "PDH Spare Bits" (panel 39): the spare and national bits that the E1, E2-in-E3, E3 and E4
// generators insert, sent with "Update Tx" or restored to the target's defaults, beside the same
// bits as the analyzers receive them. Each group is there only while a test uses its signal.

#include "src/panel_base/PanelBase.h"

#include <array>
#include <cstdint>
#include <vector>

class CzvtPDHSpareBits : public panels::CzvtPanelBase {
public:
    static constexpr int kPanelId = 39;
    enum Group : std::size_t { kE1, kE3, kE2InE3, kE4, kGroupCount };

    CzvtPDHSpareBits(CWnd* host, CUpdateDataStruct* data);
    ~CzvtPDHSpareBits() override;

    void OnTargetEvent(DWORD itemId, void* data) override;

    // 0 absent, 1 present, 2 to be evaluated again.
    BYTE Availability(Group group) const { return m_available[group]; }
    int AppliedFraming() const { return m_framing; }

    void UpdateTestCaseGroups();
    void OnUpdateTx();
    void OnDefault();
    void ApplySpareBitsLock();

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;

private:
    uds::ResourceOwnership Owners() const;
    void EnableIds(std::initializer_list<int> ids, bool enable);
    void EnableGroup(Group group, bool enable);
    void TxE1();
    void RxE1();
    void LayOutE1(int framing);
    void WriteE1Received();
    void TxE3();
    void RxE3();
    void TxE2();
    void RxE2();
    void TxE4();
    void RxE4();
    void ShowE4Received(const std::vector<BYTE>& analyser);
    // The buttons after a transmit refresh, when a round-trip delay is on.
    void ButtonsAfterTransmit(Group group);
    bool ButtonRule(Group group, bool lifted) const;
    void SetButtonsLook(bool enabled);

    std::array<BYTE, kGroupCount> m_available{2, 2, 2, 2};
    int m_framing = -1;
    std::array<DWORD, 2> m_types{0, 0};
    std::vector<BYTE> m_e1Generator;
    std::vector<BYTE> m_e3Generator;
    std::vector<BYTE> m_e123Generator;
    std::vector<BYTE> m_e4Generator;
    std::vector<BYTE> m_e1Analyser;
};
