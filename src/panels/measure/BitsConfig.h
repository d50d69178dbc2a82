#pragma once
// The BITS configuration dialog (264): mode, framing, line coding, receive termination,
// loop-through and clock drop reference of the external timing reference input, each list
// showing only the values the target offers. The Connection page opens it as one of its steps and
// hands it item 52.

#include "platform/ui/Dialog.h"
#include "src/setup/SetupStepHost.h"

#include <array>
#include <cstdint>
#include <string>

class CUpdateDataStruct;

class CzvtBitsConfig : public CDialog, public SetupStep {
public:
    static constexpr int IDD = 264;
    static constexpr int IDC_TITLE = 2600;
    static constexpr int IDC_MODE_LABEL = 2601;
    static constexpr int IDC_MODE = 1056;
    static constexpr int IDC_FRAMING_LABEL = 2603;
    static constexpr int IDC_FRAMING = 1055;
    static constexpr int IDC_LINE_CODING_LABEL = 2605;
    static constexpr int IDC_LINE_CODING = 1058;
    static constexpr int IDC_RX_TERMINATION_LABEL = 2607;
    static constexpr int IDC_RX_TERMINATION = 1971;
    static constexpr int IDC_LOOP_THROUGH_LABEL = 2609;
    static constexpr int IDC_LOOP_THROUGH = 1970;
    static constexpr int IDC_CLOCK_DROP_LABEL = 2611;
    static constexpr int IDC_CLOCK_DROP = 1978;
    static constexpr int IDC_DEFAULT = 1976;
    static constexpr int IDC_CLOSE = 2614;
    static constexpr std::size_t kRecordSize = 25;

    // `host`: the Connection page's step services (page font, enabling, closing).
    CzvtBitsConfig(CWnd* parent, SetupStepHost* host, CUpdateDataStruct* data);
    ~CzvtBitsConfig() override;

    // Redraws from the cached record when armed and shown; otherwise only re-arms.
    void RefreshFromTarget() override;
    void SetTitleText(const std::string& text) override;
    bool IsRefreshArmed() const { return m_bRefreshArmed; }
    const std::array<BYTE, kRecordSize>& RecordCopy() const { return m_record; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    void FillLists();
    bool SelectValues();
    void PushCaptions();
    void ApplyColours();
    void OnSelection(int comboId);
    void OnDefault();
    void OnClose();

    SetupStepHost* m_pHost;
    CUpdateDataStruct* m_pUDS;
    std::array<BYTE, kRecordSize> m_record{};
    bool m_bRefreshArmed = true;
    bool m_bShown = false;
    int m_nLanguageShown = -1;
    std::string m_title;
    bool m_bTitleSet = false;
};

// Installs the dialog as the Connection page's step 264 (program start-up).
void RegisterBitsConfigStep();
