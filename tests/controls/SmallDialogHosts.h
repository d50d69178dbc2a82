#pragma once
// Recording stand-ins for the owners of the small dialogs, and a recording keyboard.

#include "platform/ui/Keyboard.h"
#include "src/controls/DialogHosts.h"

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

class RecordingKeyboard : public ui::KeyboardBackend {
public:
    int Create(int kind, int x, int y, int a, int b, int c) override {
        calls.push_back("create " + std::to_string(kind) + " " + std::to_string(x) + "," +
                        std::to_string(y) + " " + std::to_string(a) + std::to_string(b) +
                        std::to_string(c));
        displayed |= kind;
        return 1;
    }
    int Destroy(int kind) override {
        calls.push_back("destroy " + std::to_string(kind));
        displayed &= ~kind;
        return 1;
    }
    int Displayed() override { return displayed; }
    bool IsKeyboard(const QWidget*) override { return false; }
    std::vector<std::string> calls;
    int displayed = 0;
};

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
