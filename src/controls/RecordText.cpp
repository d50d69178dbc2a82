#include "src/controls/RecordText.h"

#include "platform/base/CodePage.h"
#include "platform/ui/MessageBox.h"

namespace record_text {

std::string RefusalText(const std::string& character) {
    return "The unit cannot store the character \"" + character +
           "\". Please type the text without it.";
}

bool AcceptForRecord(CWnd* parent, const std::string& text) {
    const std::string refused = platform::FirstCharacterOutsideCp1252(text);
    if (refused.empty()) {
        return true;
    }
    MessageBox(parent, RefusalText(refused), "", MB_OK | MB_ICONEXCLAMATION);
    return false;
}

} // namespace record_text
