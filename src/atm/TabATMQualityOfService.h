#pragma once
// The "QoS" tab: the generation and analysed channels, the CLP of the test cells and the traffic
// contract, and the QoS analysis fields (no record supplies them: they read "0" while a test is
// bound), the test timer and Start/Stop.

#include "src/atm/AtmPageBase.h"

struct ATM_CONFIG;

class CTabATMQualityOfService : public atm::AtmTabBase {
public:
    static constexpr int IDD = 346;
    static constexpr int IDC_GENERATED = 3885;
    static constexpr int IDC_ANALYZED = 3884;
    static constexpr int IDC_CLP = 3889;
    static constexpr int IDC_CONTRACT = 3887;
    static constexpr int IDC_MAX_RATE = 3813;
    static constexpr int IDC_MAX_RATE_UNIT = 3817;
    static constexpr int IDC_MEAN_RATE = 3814;
    static constexpr int IDC_MEAN_RATE_UNIT = 3818;
    static constexpr int IDC_BURST = 3816;
    static constexpr int IDC_IBT = 3821;
    static constexpr int IDC_CDVT = 3893;
    static constexpr int IDC_QOS_TEST = 3896;
    static constexpr int IDC_TIMER = 3787;
    static constexpr int IDC_START_STOP = 3785;
    static constexpr int IDC_RESET = 3784;
    static constexpr int IDC_HISTORY_RESET = 3783;
    // The 26 analysis texts: CTD (4), 2-pt CDV (6), then count and rate of the eight counters.
    static const std::array<int, 26>& AnalysisIds();
    // The 16 indicators: current and history of the eight counters.
    static const std::array<int, 16>& IndicatorIds();

    CTabATMQualityOfService(CTabATMMain& owner, CUpdateDataStruct* data);
    ~CTabATMQualityOfService() override;

    void OnATMConfigChanged();
    void OnCellStreamsChanged();
    void OnRxCellStreamsChanged();
    std::string FormatCellRate(int unit, DWORD cellsPerSecond) const;

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnBound() override;
    void OnTestGone() override;
    void OnNewlyBound() override;

private:
    void InitPage();
    void ClearPage();
    void RefreshConfig();
    void RefillAnalyzedList();
    void RefillGeneratedList();

    std::unique_ptr<ATM_CONFIG> m_config;
    std::array<std::string, 26> m_analysisTexts;
};
