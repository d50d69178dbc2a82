#pragma once
// Panel 2: the received transport overhead (TOH RX / SOH RX). Shows, read-only, the section and
// line bytes the analyzer receives on one timeslot, the decoded J0 trace and whether the received
// overhead is valid, from the sub-page's receive overhead buffer; the user picks the receive
// timeslot.

#include "src/panel_base/PanelBase.h"
#include "src/panels/sonet/TransportOverheadLayout.h"

#include <array>
#include <cstdint>

class CzvtSonetReceiveDlg : public panels::CzvtPanelBase {
public:
    static constexpr int IDD = 154;
    static constexpr int kPageId = 2;
    static constexpr DWORD kChannel = 6;

    // Control ids (the byte fields are panels::toh::EditId / LabelId of their field).
    static constexpr int IDC_TITLE = panels::toh::kTitle;
    static constexpr int IDC_SECTION_TITLE = panels::toh::kSectionTitle;
    static constexpr int IDC_LINE_TITLE = panels::toh::kLineTitle;
    static constexpr int IDC_TIMESLOT_LABEL = panels::toh::kTimeslotLabel;
    static constexpr int IDC_TIMESLOT = panels::toh::kTimeslotCombo;
    static constexpr int IDC_TRACE_LABEL = panels::toh::kTraceLabel;
    static constexpr int IDC_TRACE = panels::toh::kTraceEdit;
    static constexpr int IDC_BINARY = panels::toh::kBinaryDisplay;
    static constexpr int IDC_HEX = panels::toh::kHexDisplay;
    static constexpr int IDC_CONFIG = panels::toh::kPanelConfig;

    // `record`: the sub-page's receive overhead buffer (at least 343 bytes), not owned.
    CzvtSonetReceiveDlg(CWnd* parent, BYTE* record, CUpdateDataStruct* data);
    ~CzvtSonetReceiveDlg() override;

    std::uint16_t CurrentTimeslot() const { return m_nCurrentTimeslot; }
    int TimeslotCount() const { return m_nTimeslotCount; }
    bool IsHighRate() const { return m_bHighRate; }
    panels::ByteDisplayMode DisplayMode() const { return m_mode; }

protected:
    BOOL OnInitDialog() override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;
    void OnStartedFlagChanged(std::uint8_t started) override;
    void OnLockReleased() override;

private:
    void ApplyTimeslotLayout(const BYTE* transmit);
    void FillTimeslotCombo();
    void ApplyLabels();
    void ShowTrace();
    void SetDisplayMode(panels::ByteDisplayMode mode);
    void OnTimeslotChange();

    BYTE* m_pRecord;
    std::array<BYTE, panels::toh::kRecordSize> m_ownRecord{};
    panels::ByteDisplayMode m_mode = panels::ByteDisplayMode::Hex;
    bool m_bSingleTimeslot = false;
    bool m_bHighRate = false;
    int m_nTimeslotCount = 0;
    std::uint16_t m_nCurrentTimeslot = 0;
};
