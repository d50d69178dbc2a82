#pragma once
// The "ATM Analysis" tab: the analysed channel's cell errors, the physical layer's errors and
// alarms, the OAM alarms and the received loopback cells on the left; error, error-rate, alarm and
// loopback generation on a transmit channel on the right; the test timer, Start/Stop, Reset and
// history reset.

#include "src/atm/AtmPageBase.h"
#include "src/atm/AtmShared.h"

struct ATM_ALARM_ANALYSIS;
struct ATM_CONFIG;
struct ATM_RX_VIEW;

class CTabATMAlarmAnalysis : public atm::AtmTabBase {
public:
    static constexpr int IDD = 344;
    static constexpr int IDC_ANALYZED = 3646;
    static constexpr int IDC_GENERATION = 3648;
    static constexpr int IDC_ERROR_TYPE = 3772;
    static constexpr int IDC_ERROR_AMOUNT = 3774;
    static constexpr int IDC_SEND_ERROR = 3775;
    static constexpr int IDC_RATE_TYPE = 3777;
    static constexpr int IDC_RATE = 3778;
    static constexpr int IDC_RATE_ON = 3779;
    static constexpr int IDC_ALARM_KIND = 3781;
    static constexpr int IDC_ALARM_ON = 3782;
    static constexpr int IDC_LOOPBACK_KIND = 2547;
    static constexpr int IDC_LOOPBACK_ON = 2549;
    static constexpr int IDC_TIMER = 3787;
    static constexpr int IDC_START_STOP = 3785;
    static constexpr int IDC_RESET = 3784;
    static constexpr int IDC_HISTORY_RESET = 3783;

    CTabATMAlarmAnalysis(CTabATMMain& owner, CUpdateDataStruct* data);
    ~CTabATMAlarmAnalysis() override;

    void OnATMConfigChanged();
    void OnCellStreamConfigChanged();
    void RefreshAlarms();
    void RefreshChannelAlarms();
    const atm::ErrorRateParts& EditedRate() const { return m_rate; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnBound() override;
    void OnTestGone() override;
    void OnNewlyBound() override;

private:
    void EnableIndicators(bool enable);
    void ClearPage();
    void RefillAnalyzedChannelList();
    void RefillGenerationChannelList();
    void Store(DWORD changeCode);
    int Selection(int comboId);
    void OnErrorRateClicked();
    void OnRateOnOff();

    std::unique_ptr<ATM_CONFIG> m_config;
    std::unique_ptr<ATM_RX_VIEW> m_view;
    std::unique_ptr<ATM_ALARM_ANALYSIS> m_analysis;
    bool m_acceptConfig = true;
    atm::ErrorRateParts m_rate;
    std::string m_rateText;
};
