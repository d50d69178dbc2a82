#pragma once
// "SONET Pattern" / "SDH  Pattern" (panel 26): the pattern generator of the panel's test (test
// pattern, ten user patterns, inversion, bit errors on demand and at a rate) and its pattern
// analyzer (bit error and pattern loss indications, seconds, count, rate, receive live).

#include "src/opcodes/records/SonetRecords.h"
#include "src/panel_base/PanelBase.h"
#include "src/panel_base/RateField.h"
#include "src/panel_base/UserPatternFields.h"

#include <cstdint>
#include <span>
#include <string>

namespace sonet_pattern {

// The pattern codes the pattern list offers for a test type and multiplex mode; `hasList` false
// for the types whose list is not built (the combo keeps the template's items).
struct PatternList {
    bool hasList = false;
    std::span<const int> codes;
    bool rateHidden = false; // the rate generation controls hidden (board type 3)
};
// The multiplex record (struct id) that decides the list of a test type; 0 for none.
int MultiplexRecordOf(std::uint32_t type);
PatternList PatternListOf(std::uint32_t type, int mode, bool boardType3);
// Thirty-two binary digits in four groups of eight.
std::string BinaryPatternText(std::uint32_t value);

} // namespace sonet_pattern

class CzvtSonetPatternDlg : public panels::CzvtPanelBase {
public:
    static constexpr int kPanelId = 26;
    static constexpr std::uint32_t kHighestRate = 0x09090002; // 9.9x10E-2
    static constexpr std::uint32_t kLowestRate = 0x00010009;  // 0.1x10E-9

    CzvtSonetPatternDlg(CWnd* host, CUpdateDataStruct* data);
    ~CzvtSonetPatternDlg() override;

    void OnTargetEvent(DWORD itemId, void* data) override;
    void CloseChildDialog() override;

    const SONET_PATTERN_GENERATOR_CONFIG& Generator() const { return m_generator; }
    std::uint32_t CurrentUserPattern() const { return m_pattern.Value(); }
    int ModeSeen() const { return m_modeSeen; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnDestroy() override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;
    void OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) override;

private:
    void ApplyMultiplexRule(DWORD itemId);
    void SelectPatternOrCorrect(bool found);
    void EnableUserPattern(bool enable);
    void RefreshGenerator();
    void RefreshAnalyzer();
    void ShowResults();
    void ApplyReceiveLiveLook();
    void UpdateTestCase38();
    void Send(std::uint32_t mask);
    bool Started() const;

    void OnPatternChange();
    void OnIndexChange();
    void OnFieldChange(int id);
    void OnInvertTx();
    void OnErrorsChange();
    void OnSendError();
    void OnRateOn();
    void OnRateClick();
    void OnDefault();
    void OnReceiveLive();
    void OnInvertRx();
    void OnHistoryReset();
    void OnReset();
    void CommitUserPattern();

    SONET_PATTERN_GENERATOR_CONFIG m_generator{};
    PATTERN_ANALYSER m_analyser{};
    panels::UserPatternFields m_pattern;
    panels::RateField m_rate;
    int m_modeSeen = 255;
    std::uint8_t m_started = 0;
};
