#pragma once
// The bit selector of the script tab: the fourteen bits of a performance report message as
// two-state buttons; Close answers the names of the pressed ones.

#include "platform/ui/Dialog.h"

#include <string>

class CScriptLineHelper : public CDialog {
public:
    static constexpr int IDD = 338;
    static constexpr int IDC_TITLE = 3227;
    static constexpr int IDC_FIRST_BIT = 3229;  // G3; the first row runs to 3236
    static constexpr int IDC_SECOND_ROW = 3237; // FE; the second row runs to 3242
    static constexpr int IDC_FRAME = 3243;
    static constexpr int IDC_LIST = 3228;
    static constexpr int IDC_CLOSE = 1322;

    explicit CScriptLineHelper(CWnd* parent);

    // The pressed bits' captions in message order, each followed by ","; "0" when none.
    const std::string& Result() const { return m_strResult; }
    bool FindBitButtons() const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override { EndDialog(IDOK); }
    // Escape ends the helper as Cancel: the tab leaves the line's word as it is.
    bool EscapeCancels() const override { return true; }

private:
    void OnCloseButton();

    std::string m_strResult;
};
