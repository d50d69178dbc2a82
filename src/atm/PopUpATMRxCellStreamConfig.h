#pragma once
// "ATM RX Cell Stream Configuration": one receive cell stream's expected VPI and VCI, payload and
// inversion, and the ten shared user patterns. Stored only by Apply.

#include "src/atm/AtmPageBase.h"
#include "src/atm/AtmUserPatterns.h"

struct ATM_CONFIG;
struct ATM_RX_CELL_STREAM_CONFIG;

class CPopUpATMRxCellStreamConfig : public atm::AtmPopUpBase {
public:
    static constexpr int IDD = 347;
    static constexpr int IDC_STREAM = 3899;
    static constexpr int IDC_VPI = 3901;
    static constexpr int IDC_VCI = 3903;
    static constexpr int IDC_PAYLOAD = 3905;
    static constexpr int IDC_INVERT = 3906;
    static constexpr int IDC_PATTERN = 3912;
    static constexpr int IDC_HEX = 3915;
    static constexpr int IDC_BINARY = 3916;
    static constexpr int IDC_DEFAULT = 3907;
    static constexpr int IDC_CLOSE = 3908;
    static constexpr int IDC_APPLY = 3909;

    CPopUpATMRxCellStreamConfig(CTabATMMain& owner, CUpdateDataStruct* data, BYTE spare,
                                BYTE cellFormat);
    ~CPopUpATMRxCellStreamConfig() override;

protected:
    BOOL OnInitDialog() override;
    void OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) override;

private:
    void LoadStream(int stream);
    void OnApply();
    void OnClose();

    BYTE m_spare;
    BYTE m_cellFormat;
    std::unique_ptr<ATM_RX_CELL_STREAM_CONFIG> m_entry;
    std::unique_ptr<ATM_CONFIG> m_config;
    atm::UserPatternPair m_patterns;
};
