#pragma once
// "Error Analysis" (panels 56 and 57, one per test): the error performance figures that the
// target computes for one signal of the test under one performance standard. The chosen signal
// and standard are held as a PM selection in the data layer, whose polling fetches the figures;
// they arrive as item 179 with the record.

#include "src/panel_base/PanelBase.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace error_analysis {

inline constexpr std::size_t kPmDataSize = 169;
inline constexpr std::size_t kSignalTypeSize = 18;
inline constexpr std::size_t kSignalDescrSize = 45;
inline constexpr std::size_t kStandardInfoSize = 41;
inline constexpr int kMetricCount = 20;
inline constexpr int kStandardCount = 11;
inline constexpr int kHelpRowCount = 56;
inline constexpr DWORD kHelpBase = 561152;
inline constexpr DWORD kHelpBaseColumn2 = 561210;
inline constexpr double kCountThreshold = 9999999.0;

enum class MetricFormat : std::uint8_t { Count, Rate, Threshold };

// One metric of PM_DATA: its label, where the record holds it (4 bytes: unsigned count, 8 bytes:
// float) and how it is written; column (0, 1 near end, 2, 3 far end) and row on the page.
struct Metric {
    const char* label;
    std::size_t offset;
    std::size_t width;
    MetricFormat format;
    int column;
    int row;
};
// clang-format off
inline constexpr std::array<Metric, kMetricCount> kMetrics{{
    {"EB", 41, 8, MetricFormat::Threshold, 0, 1},
    {"ES", 49, 4, MetricFormat::Count, 0, 2},
    {"SES", 53, 4, MetricFormat::Count, 0, 3},
    {"EFS", 57, 4, MetricFormat::Count, 0, 0},
    {"UAS", 61, 4, MetricFormat::Count, 1, 1},
    {"FE_ES", 65, 4, MetricFormat::Count, 2, 2},
    {"FE_SES", 69, 4, MetricFormat::Count, 2, 3},
    {"FE_EFS", 73, 4, MetricFormat::Count, 2, 0},
    {"FE_UAS", 77, 4, MetricFormat::Count, 2, 1},
    {"ESR", 81, 8, MetricFormat::Rate, 1, 2},
    {"SESR", 89, 8, MetricFormat::Rate, 1, 3},
    {"FE_ESR", 141, 8, MetricFormat::Rate, 3, 0},
    {"FE_SESR", 149, 8, MetricFormat::Rate, 3, 1},
    {"Deg. Min.", 157, 4, MetricFormat::Count, 1, 0},
    {"BBE", 97, 8, MetricFormat::Threshold, 0, 4},
    {"BBER", 105, 8, MetricFormat::Rate, 1, 4},
    {"FE_BBE", 113, 8, MetricFormat::Threshold, 2, 4},
    {"FE_BBER", 121, 8, MetricFormat::Rate, 3, 2},
    {"SEP", 129, 4, MetricFormat::Count, 0, 5},
    {"SEPI", 133, 8, MetricFormat::Rate, 1, 5},
}};
// clang-format on

// The text of metric k of a host-order PM_DATA record.
std::string FormatMetric(int k, const BYTE* record);

// The help rows in order: the control of each row (row i has ids kHelpBase + i and
// kHelpBaseColumn2 + i).
extern const std::array<int, kHelpRowCount> kHelpControls;

// Signal types of the E1, E3, E4 and STM-n regenerator section interfaces.
bool IsSdhFamily(std::uint64_t interfaceSignalType);

} // namespace error_analysis

class CzvtErrorAnalysisDlg : public panels::CzvtPanelBase {
public:
    static constexpr int kFirstPanelId = 56;

    // `test`: 0 Test 1 (panel 56), 1 Test 2 (panel 57).
    CzvtErrorAnalysisDlg(CWnd* host, CUpdateDataStruct* data, int test);
    // Releases a selection still held (the sub-page destroys a shown panel without hiding it).
    ~CzvtErrorAnalysisDlg() override;

    // 38 the test case, 179 a PM_DATA record (read from the notification), 202 the lock.
    void OnTargetEvent(DWORD itemId, void* data) override;

    void ReloadSignals();
    void RebuildSignalList();
    void FillSignalCombo();
    void FillStandardCombo();
    void OnSignalChanged();
    void OnStandardChanged();
    void ShowPmData(const BYTE* record);
    void ApplyMetricMasks(DWORD valued, DWORD enabled);
    void OnTestCaseChanged();
    void ApplyRoundTripDelayLock();
    void OnResetButton();
    // The help id for a cursor position (screen coordinates).
    DWORD GetHelpId(POINT cursor) const;

    bool SelectionActive() const { return m_selectionActive; }
    std::size_t SignalCount() const { return m_signals.size(); }
    int HelpColumn() const { return m_helpColumn; }
    bool SdhFamily() const { return m_sdhFamily; }
    bool MetricUpdated(int k) const { return m_updated.at(static_cast<std::size_t>(k)); }
    bool ValuesEnabled() const { return m_valuesEnabled; }
    DWORD StandardCode() const { return DWORD{1} << m_standardChoice; }
    const std::array<BYTE, error_analysis::kPmDataSize>& PmBuffer() const { return m_pm; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnHelp(POINT cursor) override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override {}
    void SetDataControlsEnabled(bool enable) override;

private:
    struct SignalEntry {
        std::array<BYTE, error_analysis::kSignalDescrSize> descr{};
        DWORD standards = 0;
        std::uint64_t SignalType() const;
        std::uint64_t InterfaceType() const;
    };

    const SignalEntry* Selected() const;
    void Register();
    void Release();
    void ApplyEcEbLabel();
    // A signal or standard chosen: the selection is released, the choice taken from the combo
    // box's item (`take`), and the new selection registered.
    void ReplaceSelection(int comboId, const std::function<void(BYTE)>& take);
    // The interface name of the test's kind in the current wording; false when the kind has none.
    bool InterfaceName(std::string& name) const;
    void OnPanelConfig();

    std::array<BYTE, error_analysis::kSignalTypeSize> m_signalTypes{};
    std::vector<SignalEntry> m_signals;
    int m_selected = -1;
    BYTE m_signalChoice = 0;
    BYTE m_standardChoice = 0;
    std::array<BYTE, error_analysis::kPmDataSize> m_pm{};
    std::array<std::uint8_t, panels::kTestCaseSize> m_testCase{};
    bool m_selectionActive = false;
    std::array<bool, error_analysis::kMetricCount> m_updated{};
    bool m_valuesEnabled = true;
    bool m_sdhFamily = false;
    int m_helpColumn = 1;
    DWORD m_ecEbHelpId = 0;
};
