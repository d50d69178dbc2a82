#pragma once
// "OH Inject Alarms/Errors" (panel 5): alarm generation one alarm at a time, a manual burst of
// 1 to 20 errors of one kind, and continuous error generation at a picked rate, all in the
// panel's own copy of the overhead inject record; what the panel offers follows the test type.

#include "src/opcodes/records/SonetRecords.h"
#include "src/panel_base/PanelBase.h"
#include "src/panels/sonet/SonetInjectTables.h"

#include <array>
#include <cstdint>
#include <string>

class CChangeRateDlg;

class CzvtSonetInjectDlg : public panels::CzvtPanelBase {
public:
    static constexpr int kPanelId = 5;
    static constexpr std::uint32_t kManualCode = 0x03000000;
    static constexpr std::uint32_t kGenerationCode = 0x0C000000;
    static constexpr std::uint32_t kPickedRateCode = 0x8C000000;
    static constexpr std::uint32_t kLowestRate = 0x00010009; // 0.1x10E-9

    CzvtSonetInjectDlg(CWnd* host, CUpdateDataStruct* data);
    ~CzvtSonetInjectDlg() override;

    // Items 9 and 214 refresh, 35 and 119 refill the manual list, 202 applies the lock; the test
    // case (38) does not reach this panel.
    void OnTargetEvent(DWORD itemId, void* data) override;
    void CloseChildDialog() override;

    // 0 hidden, 2 unavailable, 3 usable.
    BYTE AlarmState(int alarm) const { return m_states[static_cast<std::size_t>(alarm)]; }
    bool IsLowRate() const { return m_bLowRate; }
    int GenerationRow() const { return m_generationRow; }
    bool IsContinuous() const { return m_continuous != 0; }
    const SONET_OVERHEAD_INJECT_STRUCT& Record() const { return m_record; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnDestroy() override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;
    void OnLockReleased() override;

private:
    std::uint32_t TestType() const;
    void ApplyAvailability();
    void FillAmountList();
    void FillManualList();
    void FillGenerationList();
    void FillLists();
    int SelectedGenerationCode();
    void LoadRate(int code);
    std::uint32_t PackRate() const;
    void UpdateRateText();
    void ShowAlarmSelection(int pressed);
    void ApplyOneAlarmRule();
    void SetGenerationEnabled(bool enable);
    void Send(std::uint32_t changeCode);

    void OnAlarmClick(int alarm);
    void OnSendError();
    void OnGenerationChange();
    void OnRateClick();

    SONET_OVERHEAD_INJECT_STRUCT m_record{};
    std::array<BYTE, sonet_inject::kAlarmCount> m_states{};
    std::uint32_t m_type = 0;
    bool m_bLowRate = false;
    int m_generationRow = 0;
    unsigned m_digit = 1;
    unsigned m_tenths = 0;
    unsigned m_exponent = 9;
    BOOL m_continuous = FALSE;
    std::string m_rateText;
    CChangeRateDlg* m_pRatePicker = nullptr;
};
