#pragma once
// The application's message pop-up: a text, buttons chosen by the style word (bits 0-3), a
// picture (bits 4-7), and a button-less style that ends itself after a time-out.

#include "platform/ui/Dialog.h"

#include <string>

class CPopupMessageErrorDlg : public CDialog {
public:
    static constexpr int IDD = 426;
    static constexpr int IDC_MESSAGE = 1040;
    static constexpr int IDC_OK = 1322;
    static constexpr int IDC_CANCEL = 1330;
    static constexpr int IDC_YES = 4912;
    static constexpr int IDC_NO = 4914;
    static constexpr int IDC_RETRY = 4913;
    static constexpr int IDC_IGNORE = 4915;
    static constexpr int IDC_ABORT = 4916;
    static constexpr int IDC_PICTURE_ERROR = 1467;
    static constexpr int IDC_PICTURE_QUESTION = 1469;
    static constexpr int IDC_PICTURE_WARNING = 1466;
    static constexpr int IDC_PICTURE_INFORMATION = 1468;
    static constexpr UINT kCloseTimerId = 200;
    // The time-out every owner passes.
    static constexpr UINT kDefaultTimeoutMs = 10000;

    CPopupMessageErrorDlg(CWnd* parent, std::string text, UINT style, UINT timeoutMs);

    const std::string& Text() const { return m_text; }
    UINT Style() const { return m_style; }
    UINT TimerId() const { return m_nTimerId; }

protected:
    BOOL OnInitDialog() override;
    void OnTimer(UINT id) override;
    // Enter and Escape do not close the box: only its buttons, its time-out or its owner do.
    void OnOK() override {}
    void OnCancel() override {}

private:
    void PlaceButtons();

    std::string m_text;
    UINT m_style;
    UINT m_timeoutMs;
    UINT m_nTimerId = 0;
};

// What every owner of a message pop-up does: shows it with itself as parent and the standard
// time-out, keeps a pointer while it is open, and can end it from outside with IDCANCEL.
class PopupMessageOwner {
public:
    INT_PTR ShowMessage(CWnd* self, const std::string& text, UINT style);
    // Ends an open pop-up with IDCANCEL and forgets it; nothing when none is open.
    void CloseChildDialog();
    CPopupMessageErrorDlg* OpenMessage() const { return m_pMessage; }

private:
    CPopupMessageErrorDlg* m_pMessage = nullptr;
};
