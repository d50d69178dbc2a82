#pragma once
// A keyboard service stand-in that records what it is asked and keeps the displayed kinds as a
// mask.

#include "platform/ui/Keyboard.h"

#include <string>
#include <vector>

namespace uitest {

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

} // namespace uitest
