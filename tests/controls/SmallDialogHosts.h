#pragma once
// Recording stand-ins for the owners of the small dialogs, and a recording keyboard.

#include "platform/ui/Keyboard.h"
#include "src/controls/DialogHosts.h"
#include "tests/platform/ui/RecordingKeyboard.h"

#include <memory>
#include <string>
#include <vector>

namespace ctltest {

class RecordingPageSwitch : public PageSwitchHost {
public:
    void SetPagesEnabled(BOOL enable) override {
        calls.push_back(enable != FALSE ? "pages on" : "pages off");
        enabled = enable != FALSE;
    }
    std::vector<std::string> calls;
    bool enabled = true;
};

class RecordingOptionsTab : public OptionsTabHost {
public:
    void OnLanguageChanged() override { ++languageChanges; }
    void SetScreenLockFlag(int flag) override { screenLock = flag; }
    int languageChanges = 0;
    int screenLock = 0;
};

using uitest::RecordingKeyboard;

// Installs a recording keyboard for the lifetime of the object.
class KeyboardScope {
public:
    KeyboardScope() : keyboard(std::make_shared<RecordingKeyboard>()) {
        ui::SetKeyboardBackend(keyboard);
    }
    ~KeyboardScope() { ui::SetKeyboardBackend(nullptr); }
    KeyboardScope(const KeyboardScope&) = delete;
    KeyboardScope& operator=(const KeyboardScope&) = delete;
    std::shared_ptr<RecordingKeyboard> keyboard;
};

} // namespace ctltest
