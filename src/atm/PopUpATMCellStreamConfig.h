/*
 * Declares the transmit cell-stream pop-up, which edits private copies of one stream's record and
 * of the ATM configuration. LoadStream fills both copies and the controls, the payload and pattern
 * controls write into the copies as the user works, and OnApply collects the rest and hands both
 * to the data store. The cell format given at construction decides how the header is split and
 * packed throughout.
 */
#pragma once
// "ATM Cell Stream Configuration": one transmit cell stream's header, AAL type, payload and
// inversion, traffic contract, and the ten shared user patterns. Stored only by Apply.

#include "src/atm/AtmPageBase.h"
#include "src/atm/AtmUserPatterns.h"

struct ATM_CELL_STREAM_CONFIG;
struct ATM_CONFIG;

class CPopUpATMCellStreamConfig : public atm::AtmPopUpBase {
public:
    static constexpr int IDD = 345;
    static constexpr int IDC_STREAM = 3791;
    static constexpr int IDC_NAME = 3793;
    static constexpr int IDC_GFC_LABEL = 3794;
    static constexpr int IDC_GFC = 3795;
    static constexpr int IDC_VPI = 3802;
    static constexpr int IDC_VCI = 3803;
    static constexpr int IDC_PTI = 3804;
    static constexpr int IDC_CLP = 3805;
    static constexpr int IDC_AAL = 3806;
    static constexpr int IDC_PAYLOAD = 3807;
    static constexpr int IDC_INVERT = 3808;
    static constexpr int IDC_CATEGORY = 3809;
    static constexpr int IDC_PCR = 3813;
    static constexpr int IDC_SCR = 3814;
    static constexpr int IDC_MBS = 3816;
    static constexpr int IDC_PCR_UNIT = 3817;
    static constexpr int IDC_SCR_UNIT = 3818;
    static constexpr int IDC_PATTERN = 3924;
    static constexpr int IDC_HEX = 3925;
    static constexpr int IDC_BINARY = 3926;
    static constexpr int IDC_DEFAULT = 3821;
    static constexpr int IDC_CLOSE = 3820;
    static constexpr int IDC_APPLY = 3792;

    CPopUpATMCellStreamConfig(CTabATMMain& owner, CUpdateDataStruct* data, BYTE spare1, BYTE spare2,
                              BYTE cellFormat);
    // Defined in the .cpp, where the two records are complete types; unique_ptr cannot delete them
    // from the forward declarations above.
    ~CPopUpATMCellStreamConfig() override;

    const ATM_CELL_STREAM_CONFIG& Entry() const { return *m_entry; }

protected:
    BOOL OnInitDialog() override;
    void OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) override;

private:
    void LoadStream(int stream);
    void OnSelChangeCellPayload();
    void OnApply();
    void OnClose();

    BYTE m_spare1;
    BYTE m_spare2;
    BYTE m_cellFormat;
    std::unique_ptr<ATM_CELL_STREAM_CONFIG> m_entry;
    // Must stay declared before m_patterns, which is built with a reference to this record and is
    // destroyed before it.
    std::unique_ptr<ATM_CONFIG> m_config;
    atm::UserPatternPair m_patterns;
};
