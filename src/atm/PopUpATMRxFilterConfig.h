#pragma once
// "ATM RX Filter Configuration": two groups of cell-header filter fields joined by AND or OR. A
// form only: its fields start from fixed texts, and nothing of it is read or stored.

#include "src/atm/AtmPageBase.h"

class CPopUpATMRxFilterConfig : public atm::AtmPopUpBase {
public:
    static constexpr int IDD = 348;
    static constexpr int IDC_AND = 3950;
    static constexpr int IDC_OR = 3951;
    static constexpr int IDC_DEFAULT = 3921;
    static constexpr int IDC_CLOSE = 3922;
    static constexpr int IDC_APPLY = 3923;
    struct Initial {
        int id;
        const char* text;
    };
    static constexpr Initial kInitialTexts[10] = {
        {3926, "*"},    {3919, "*"}, {3920, "*"},  {3927, "0*0"}, {3930, "00*0"},
        {3946, "****"}, {3942, "0"}, {3943, "32"}, {3947, "***"}, {3949, "*"},
    };

    CPopUpATMRxFilterConfig(CTabATMMain& owner, CUpdateDataStruct* data, BYTE first, BYTE second);
    ~CPopUpATMRxFilterConfig() override;

protected:
    BOOL OnInitDialog() override;

private:
    BYTE m_first;
    BYTE m_second;
};
