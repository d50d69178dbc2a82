#pragma once
// A modal pop-up that edits one line of text (the script tab changes a script line with it). The
// caller sets m_strText before DoModal and reads it after IDOK.

#include "platform/ui/Dialog.h"

#include <memory>
#include <string>

class QObject;

class CEditLine : public CDialog {
public:
    static constexpr int IDD = 325;
    static constexpr int IDC_TITLE = 3024;
    static constexpr int IDC_TEXT = 3025;
    static constexpr int IDC_OK = 3022;
    static constexpr int IDC_CANCEL = 3023;
    static constexpr int kKeyboardKind = 4;

    explicit CEditLine(CWnd* parent = nullptr);
    ~CEditLine() override;

    std::string m_strText;

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnOK() override;
    void OnCancel() override {}
    void OnClose() override {}
    void OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) override;

private:
    void OnOkButton();
    void OnCancelButton();
    void ShowKeyboard();

    std::unique_ptr<QObject> m_pressFilter;
};
