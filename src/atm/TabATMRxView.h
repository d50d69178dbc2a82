#pragma once
// The "ATM RX View" tab: the 32 receive streams with their VPI.VCI and HEC and CLP indicators,
// the link's utilisation and cell counters, the analysed channel's figures, auto scan, Reset,
// Start/Stop and the two receive pop-ups.

#include "src/atm/AtmPageBase.h"

struct ATM_ALARM_ANALYSIS;
struct ATM_CONFIG;
struct ATM_RX_VIEW;

class CTabATMRxView : public atm::AtmTabBase {
public:
    static constexpr int IDD = 343;
    static constexpr int IDC_CHANNEL = 3613;
    static constexpr int IDC_LINK_UNIT = 3612;
    static constexpr int IDC_CHANNEL_UNIT = 3636;
    static constexpr int IDC_TIMER = 1393;
    static constexpr int IDC_START_STOP = 1730;
    static constexpr int IDC_RESET = 3643;
    static constexpr int IDC_AUTO_SCAN = 3644;
    static constexpr int IDC_AUTO_SCAN_FILTER = 3642;
    static constexpr int IDC_FILTER_CONFIG = 3646;
    static constexpr int IDC_STREAM_CONFIG = 3641;
    static constexpr int IDC_SYNC = 3624;
    // The link area's edits in table order, then the analysed channel's.
    static constexpr int kLinkEdits[10] = {3591, 3592, 3593, 3594, 3599,
                                           3600, 3601, 3602, 3607, 3608};
    static constexpr int kChannelEdits[9] = {3615, 3616, 3617, 3618, 3623, 3626, 3631, 3632, 3625};

    static int StreamEditId(int stream);
    static int HecId(int stream);
    static int ClpId(int stream);

    CTabATMRxView(CTabATMMain& owner, CUpdateDataStruct* data);
    ~CTabATMRxView() override;

    void OnATMConfigChanged();
    void RefreshReceiveView();
    bool IsDisabled() const { return m_unbound; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnBound() override;
    void OnTestGone() override;
    void OnNewlyBound() override;

private:
    void EnableIndicators();
    void ClearPage();
    void RefillChannelList();
    void RefreshAnalyzedChannel(int channel);
    void OnSelChangeAnalyzedChannel();
    void OnAutoScan();

    std::unique_ptr<ATM_CONFIG> m_config;
    std::unique_ptr<ATM_RX_VIEW> m_view;
    std::unique_ptr<ATM_ALARM_ANALYSIS> m_analysis;
    bool m_acceptConfig = true;
    std::array<std::string, 10> m_linkTexts;
    std::array<std::string, 9> m_channelTexts;
};
