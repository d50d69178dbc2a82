#include "src/controls/DialogItemTexts.h"

#include "platform/ui/Dialog.h"

void SetDlgItemTextsFromTable(CDialog& dialog, std::size_t count, const int* ids,
                              const std::string* texts, bool oneTextPerId, std::size_t first) {
    if (first == 0 || first - 1 >= count) {
        return;
    }
    for (std::size_t i = first - 1; i < count; ++i) {
        if (CWnd* control = dialog.GetDlgItem(ids[i])) {
            control->SetWindowText(oneTextPerId ? texts[i] : texts[0]);
        }
    }
}
