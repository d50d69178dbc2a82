#pragma once
// "SONET Analyzer" / "SDH Analyzer" (panel 6): what the analyzer of the panel's test receives,
// alarm by alarm and error by error (history and current indicators, seconds, counts, rates),
// grouped by layer, and the received frequency with its offsets, from the sub-page's analyser
// buffer. Two buttons clear the results and their history on the target; nothing else is written.

#include "src/panel_base/PanelBase.h"

#include <array>
#include <cstdint>
#include <span>

namespace sonet_analyse {

// What decides whether a row is live.
enum class RowRule : std::uint8_t {
    Always,
    VtArea,    // the test carries a low-order path
    VtAreaRfi, // as VtArea, and off when RFI-V has no meaning for the test
    BpvRow,    // the test runs on a 51.84 Mbit/s electrical interface
};

// Where a row reads the record (byte offsets as the record travels), and its captions. The SDH
// label is item `sdhItem` of the SDH table of the row's layer.
struct AlarmRowSpec {
    int row;
    int layer; // 0 Section, 1 Line, 2 Path, 3 VT
    const char* sonetLabel;
    int sdhItem;
    std::uint16_t current;
    std::uint16_t history;
    std::uint16_t seconds;
    RowRule rule;
};
struct ErrorRowSpec {
    int row;
    int layer;
    const char* sonetLabel;
    int sdhItem;
    std::uint16_t current;
    std::uint16_t history;
    std::uint16_t seconds;
    std::uint16_t count;
    std::uint16_t rate; // 0: the row has no rate
    RowRule rule;
};

std::span<const AlarmRowSpec> AlarmRows();
std::span<const ErrorRowSpec> ErrorRows();

inline constexpr std::uint16_t kFrequencyOffset = 267;
inline constexpr std::uint16_t kFrequencyCurrent = 275;
inline constexpr std::uint16_t kFrequencyHistory = 276;
inline constexpr std::uint16_t kOffsetMaxOffset = 277;
inline constexpr std::uint16_t kOffsetMinOffset = 285;
inline constexpr std::uint16_t kLosCurrent = 5;

} // namespace sonet_analyse

class CzvtSonetAnalyseDlg : public panels::CzvtPanelBase {
public:
    static constexpr int kPanelId = 6;
    static constexpr std::size_t kRecordSize = 426;

    // `analyserBuffer`: the sub-page's SONET_ANALYSER_CONFIG buffer of this panel; not owned.
    CzvtSonetAnalyseDlg(CWnd* host, BYTE* analyserBuffer, CUpdateDataStruct* data);
    ~CzvtSonetAnalyseDlg() override;

    bool HasVtArea() const { return m_bVtArea; }
    bool IsRfiExcluded() const { return m_bRfiExcluded; }
    bool HasBpvRow() const { return m_bBpvRow; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;
    void OnStartedFlagChanged(std::uint8_t started) override;
    void OnLockReleased() override;

private:
    bool IsRowLive(sonet_analyse::RowRule rule) const;
    void ApplyStartedFlagRule(bool started);
    void ApplyVtIndicators(bool flag);
    void ApplyVtAreaRule();
    void ApplyBpvRule();
    void SetLook(int id, bool enabled);
    void EnableField(int id, bool enable);
    void SetIndicator(int id, std::uint16_t offset);
    void SetCount(int id, std::uint16_t offset);
    void SetRate(int id, std::uint16_t offset);
    void SetFrequency(int id, std::uint16_t offset);
    void OnReset();
    void OnHistoryReset();

    // Stands in for a missing buffer, so the panel never reads through a null pointer.
    std::array<BYTE, kRecordSize> m_fallback{};
    BYTE* m_pBuffer;
    bool m_bVtArea = false;
    bool m_bRfiExcluded = false;
    bool m_bBpvRow = false;
};
