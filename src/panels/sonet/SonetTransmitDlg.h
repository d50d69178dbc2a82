#pragma once
// Panel 1: the transmit transport overhead (TOH TX / SOH TX). The section and line bytes of one
// timeslot, the J0 trace with its format and the transmit timeslot, edited on the sub-page's
// transmit overhead buffer; "Update Tx" sends the whole record, "Default" has the target restore
// its default overhead.

#include "src/panel_base/PanelBase.h"
#include "src/panels/sonet/TransportOverheadLayout.h"

#include <array>
#include <cstdint>
#include <vector>

class CzvtSonetTransmitDlg : public panels::CzvtPanelBase {
public:
    static constexpr int IDD = 152;
    static constexpr int kPageId = 1;
    static constexpr DWORD kSdhWindowHelpId = 99993;

    // Control ids (the byte fields are panels::toh::EditId / LabelId of their field).
    static constexpr int IDC_TITLE = panels::toh::kTitle;
    static constexpr int IDC_SECTION_TITLE = panels::toh::kSectionTitle;
    static constexpr int IDC_LINE_TITLE = panels::toh::kLineTitle;
    static constexpr int IDC_TIMESLOT_LABEL = panels::toh::kTimeslotLabel;
    static constexpr int IDC_TIMESLOT = panels::toh::kTimeslotCombo;
    static constexpr int IDC_FORMAT_LABEL = panels::toh::kFormatLabel;
    static constexpr int IDC_FORMAT = panels::toh::kFormatCombo;
    static constexpr int IDC_TRACE_LABEL = panels::toh::kTraceLabel;
    static constexpr int IDC_TRACE = panels::toh::kTraceEdit;
    static constexpr int IDC_BINARY = panels::toh::kBinaryDisplay;
    static constexpr int IDC_HEX = panels::toh::kHexDisplay;
    static constexpr int IDC_DEFAULT = panels::toh::kDefault;
    static constexpr int IDC_UPDATE_TX = panels::toh::kUpdateTx;
    static constexpr int IDC_CONFIG = panels::toh::kPanelConfig;

    // `record`: the sub-page's transmit overhead buffer (at least 343 bytes), not owned.
    CzvtSonetTransmitDlg(CWnd* parent, BYTE* record, CUpdateDataStruct* data);
    ~CzvtSonetTransmitDlg() override;

    std::uint16_t CurrentTimeslot() const { return m_nCurrentTimeslot; }
    int TimeslotCount() const { return m_nTimeslotCount; }
    bool IsSingleTimeslot() const { return m_bSingleTimeslot; }
    bool IsHighRate() const { return m_bHighRate; }
    bool IsA1Editable() const { return m_bA1Editable; }
    panels::ByteDisplayMode DisplayMode() const { return m_fields.Mode(); }

protected:
    BOOL OnInitDialog() override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;
    void OnLockReleased() override;

private:
    void ReadRecord();
    void ReadA1A2Rule();
    void ShowA1A2State();
    void ApplyTimeslotLayout();
    void FillTimeslotCombo();
    void FillFormatCombo();
    void ApplyLabels();
    void ApplyTraceControls();
    void ShowTrace(std::uint8_t format);
    std::vector<int> EditableFields() const;
    void SetDisplayMode(panels::ByteDisplayMode mode);
    void Send(DWORD changeCode);

    void OnUpdateTx();
    void OnDefault();
    void OnTimeslotChange();
    void OnFormatChange();

    BYTE* m_pRecord;
    std::array<BYTE, panels::toh::kRecordSize> m_ownRecord{};
    panels::ByteFieldSet m_fields;
    bool m_bA1Editable = false;
    bool m_bSingleTimeslot = false;
    bool m_bHighRate = false;
    int m_nTimeslotCount = 0;
    std::uint16_t m_nCurrentTimeslot = 0;
};
