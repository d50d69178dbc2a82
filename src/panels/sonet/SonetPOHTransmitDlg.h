#pragma once
// "POH TX": the path overhead the generator sends (high-order bytes with the J1 trace, the
// low-order column with its trace), laid out by the test type and the multiplex records, and
// written into the transmit overhead record by "Update Tx".

#include "src/panel_base/PanelBase.h"
#include "src/panels/sonet/PathOverheadStructure.h"

#include <array>
#include <cstdint>
#include <memory>

class CzvtSonetPOHTransmitDlg : public panels::CzvtPanelBase {
public:
    static constexpr int IDD = 321;
    static constexpr int kPageId = 3;
    static constexpr DWORD kRecordItem = 5;
    static constexpr DWORD kInjectItem = 9;

    // Controls. High-order rows J1, B3, C2, G1, F2, H4, Z3, Z4, Z5; low-order rows 1 to 9.
    // The high-order bytes C2 to Z5, the J1 trace and the "Default" and "Update Tx" buttons carry
    // the ids that the script dictionary files the transmit path variables and commands under
    // (the page shares the window help id of the transport overhead transmit page), so a click
    // on them is recorded.
    static constexpr int IDC_TITLE = 32101;
    static constexpr int IDC_HO_GROUP = 32102;
    static constexpr int IDC_LO_GROUP = 32103;
    static constexpr int IDC_HO_LABEL = 32110; // + row (0 to 8)
    static constexpr int IDC_HO_FORMAT_LABEL = 32130;
    static constexpr int IDC_HO_FORMAT = 32131;
    static constexpr int IDC_HO_TRACE_LABEL = 32132;
    static constexpr int IDC_HO_TRACE = 1500;
    static constexpr int IDC_LO_LABEL = 32140; // + row (0 to 8)
    static constexpr int IDC_LO_FIELD = 32150; // + row
    static constexpr int IDC_LO_FORMAT_LABEL = 32160;
    static constexpr int IDC_LO_FORMAT = 32161;
    static constexpr int IDC_LO_TRACE_LABEL = 32162;
    static constexpr int IDC_LO_TRACE = 32163;
    static constexpr int IDC_BINARY = 32170;
    static constexpr int IDC_HEX = 32171;
    static constexpr int IDC_DEFAULT = 1221;
    static constexpr int IDC_UPDATE = 1219;
    static constexpr int IDC_CONFIG = 32174;

    // High-order rows.
    enum HighOrderRow : int { kJ1, kB3, kC2, kG1, kF2, kH4, kZ3, kZ4, kZ5, kHighOrderRows };
    // The byte field of each high-order row (the J1 byte and B3 have no script variable).
    static constexpr std::array<int, kHighOrderRows> kHighOrderFieldIds{
        32120, 32121, 1486, 1488, 1490, 1492, 1494, 1496, 1498};
    static constexpr int HighOrderFieldId(int row) {
        return kHighOrderFieldIds[static_cast<std::size_t>(row)];
    }
    static constexpr int kLowOrderRows = 9;
    static constexpr int kTraceState = 9; // index of the trace in the low-order states

    CzvtSonetPOHTransmitDlg(CWnd* parent, CUpdateDataStruct* data);
    ~CzvtSonetPOHTransmitDlg() override;

    void OnTargetEvent(DWORD itemId, void* data) override;

    // State, for the owner's checks.
    std::uint8_t HighOrderState(int row) const { return m_hiState[static_cast<std::size_t>(row)]; }
    std::uint8_t LowOrderState(int index) const {
        return m_loState[static_cast<std::size_t>(index)];
    }
    bool RefreshArmed() const { return EchoSkipArmed(); }
    int HelpColumn() const { return m_helpColumn; }
    const std::array<BYTE, 343>& WorkingCopy() const { return m_record; }

protected:
    BOOL OnInitDialog() override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;
    void OnLockReleased() override;

private:
    void StructurePass();
    void ApplyLowOrderLayout(const sonet::LowOrderLayout& layout);
    void ApplyAuLevel(BYTE level, bool withH4, bool withLayout);
    void ApplyHighOrderEnables();
    void ShowTrace(bool highOrder, int format);
    bool InjectionLockHolds();
    void ApplyInjectionLock();
    void OnUpdateTx();
    void OnDefault();
    void OnDisplayMode(panels::ByteDisplayMode mode);
    void OnFormatChange(bool highOrder);
    void ShowNotAvailable(int fieldId);
    void ShowByte(int fieldId, BYTE value);
    std::vector<int> ConvertibleFields() const;
    std::span<BYTE> Bytes() { return m_record; }

    std::array<BYTE, 343> m_record{};
    std::array<std::uint8_t, kHighOrderRows> m_hiState{};
    std::array<std::uint8_t, kLowOrderRows + 1> m_loState{};
    std::unique_ptr<panels::ByteFieldSet> m_fields;
    bool m_tributaryPath = false;
    int m_tributaryWord = -1;
    int m_helpColumn = 1;
};
