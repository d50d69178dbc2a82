#pragma once
// The "ATM TX View" tab: the 32 transmit cell streams with their VPI.VCI, traffic type and
// on/off button, the four cell settings of the link, the enabled and available bandwidth against
// the link's maximum cell rate, Update TX, the cell-stream pop-up and Start/Stop.

#include "src/atm/AtmPageBase.h"

struct ATM_CONFIG;

class CTabATMTxView : public atm::AtmTabBase {
public:
    static constexpr int IDD = 342;
    static constexpr int IDC_CELL_FORMAT = 3371;
    static constexpr int IDC_CELL_MAPPING = 3369;
    static constexpr int IDC_SCRAMBLING = 3367;
    static constexpr int IDC_FILL_UP = 3366;
    static constexpr int IDC_ENABLED = 3460;
    static constexpr int IDC_ENABLED_UNIT = 3458;
    static constexpr int IDC_AVAILABLE = 3461;
    static constexpr int IDC_AVAILABLE_UNIT = 3456;
    static constexpr int IDC_ENABLE_ALL = 3363;
    static constexpr int IDC_DISABLE_ALL = 3364;
    static constexpr int IDC_SYNC = 3463;
    static constexpr int IDC_STREAM_CONFIG = 3462;
    static constexpr int IDC_DEFAULT = 3465;
    static constexpr int IDC_UPDATE_TX = 3466;
    static constexpr int IDC_TIMER = 1393;
    static constexpr int IDC_START_STOP = 1730;

    // The controls of stream k (1 to 32).
    static int NameId(int k);
    static int VpiVciId(int k);
    static int TrafficId(int k);
    static int ButtonId(int k);

    CTabATMTxView(CTabATMMain& owner, CUpdateDataStruct* data);
    ~CTabATMTxView() override;

    void RefreshConfig();
    void RefreshStreams();
    std::string FormatCellRate(int unit, DWORD cellsPerSecond) const;

    DWORD EnabledBandwidth() const { return m_enabled; }
    const ATM_CONFIG& ConfigCopy() const { return *m_config; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnBound() override;
    void OnTestGone() override;
    void OnNewlyBound() override;

private:
    void InitStreams();
    void ClearStreams();
    void WriteStreamTexts(BYTE cellFormat);
    void RewriteBandwidth(DWORD maxRate);
    void OnSelChangeCellFormat();
    void OnSelChangeCellMapping();
    void OnSelChangeEnabledUnit();
    void OnSelChangeAvailableUnit();
    void OnStreamToggled(int stream);
    void OnEnableAll();
    void OnDisableAll();
    void OnUpdateTx();
    DWORD MaxRate(int mapping) const;
    int Selection(int comboId);

    std::unique_ptr<ATM_CONFIG> m_config;
    bool m_refreshArmed = true;
    DWORD m_enabled = 0;
    std::string m_availableText;
    std::string m_enabledText;
};
