#pragma once
// Message boxes: the platform's plain box and the maker's library box. A test installs an
// answerer that sees each request and returns the button.

#include "platform/ui/WinDefs.h"

#include <functional>
#include <string>

class CWnd;

namespace ui {

struct MessageBoxRequest {
    std::string text;
    std::string caption;
    UINT style = MB_OK;   // buttons in bits 0-3, icon in bits 4-7
    bool library = false; // through RokentaMessageBox
};

// Null restores the real box.
using MessageBoxAnswerer = std::function<int(const MessageBoxRequest&)>;
void SetMessageBoxAnswerer(MessageBoxAnswerer answerer);

// Shows a modal box; answers IDOK, IDCANCEL, IDYES, IDNO, IDABORT, IDRETRY or IDIGNORE.
int ShowMessageBox(CWnd* parent, const MessageBoxRequest& request);

// Ends every box still waiting for its answer, as the program's end does: each answers as a box
// closed without a button (Cancel where it has one, else its only button, else IDCANCEL).
void EndOpenMessageBoxes();

} // namespace ui

int MessageBox(CWnd* parent, const std::string& text, const std::string& caption, UINT style);
int AfxMessageBox(const std::string& text, UINT style = MB_OK);
int RokentaMessageBox(CWnd* parent, const std::string& text, const std::string& caption,
                      UINT style);
