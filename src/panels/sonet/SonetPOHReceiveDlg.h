#pragma once
// "POH RX": the path overhead the analyzer receives (high-order bytes with the J1 trace, the
// low-order column with its trace), read-only, laid out by the test type; fed by the receive
// overhead record, to which it subscribes.

#include "src/panel_base/PanelBase.h"
#include "src/panels/sonet/PathOverheadStructure.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CzvtSonetPOHReceiveDlg : public panels::CzvtPanelBase {
public:
    static constexpr int IDD = 319;
    static constexpr int kPageId = 4;
    static constexpr DWORD kRecordItem = 6;

    // Controls. High-order rows J1, B3, C2, G1, F2, H4, Z3, Z4, Z5; low-order rows 1 to 9.
    static constexpr int IDC_TITLE = 31901;
    static constexpr int IDC_HO_GROUP = 31902;
    static constexpr int IDC_LO_GROUP = 31903;
    static constexpr int IDC_HO_LABEL = 31910; // + row (0 to 8)
    static constexpr int IDC_HO_FIELD = 31920; // + row
    static constexpr int IDC_HO_TRACE_LABEL = 31932;
    static constexpr int IDC_HO_TRACE = 31933;
    static constexpr int IDC_LO_LABEL = 31940; // + row (0 to 8)
    static constexpr int IDC_LO_FIELD = 31950; // + row
    static constexpr int IDC_LO_TRACE_LABEL = 31962;
    static constexpr int IDC_LO_TRACE = 31963;
    static constexpr int IDC_BINARY = 31970;
    static constexpr int IDC_HEX = 31971;
    static constexpr int IDC_CONFIG = 31974;

    enum HighOrderRow : int { kJ1, kB3, kC2, kG1, kF2, kH4, kZ3, kZ4, kZ5, kHighOrderRows };
    static constexpr int kLowOrderRows = 9;
    static constexpr int kTraceState = 9;

    CzvtSonetPOHReceiveDlg(CWnd* parent, CUpdateDataStruct* data);
    ~CzvtSonetPOHReceiveDlg() override;

    void OnTargetEvent(DWORD itemId, void* data) override;

    std::uint8_t LowOrderState(int index) const {
        return m_loState[static_cast<std::size_t>(index)];
    }
    int HelpColumn() const { return m_helpColumn; }
    bool BinaryMode() const { return m_binary; }

protected:
    BOOL OnInitDialog() override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;
    void OnLockReleased() override;

private:
    void StructurePass();
    void ApplyLowOrderLayout(const sonet::LowOrderLayout& layout);
    void OnDisplayMode(bool binary);
    void SetField(int id, const std::string& text);

    std::array<BYTE, 343> m_record{};
    std::array<std::uint8_t, kLowOrderRows + 1> m_loState{};
    bool m_binary = false;
    int m_tributaryWord = -1;
    int m_helpColumn = 1;
};
