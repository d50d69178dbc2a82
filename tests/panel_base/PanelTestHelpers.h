#pragma once
// Small helpers of the panel tests: the keyboard service as a page sees it (what was created
// where, what was destroyed), and a combo box's items and selection as texts.

#include "platform/ui/Dialog.h"
#include "platform/ui/Keyboard.h"
#include "src/controls/CustomComboBox.h"

#include <string>
#include <vector>

namespace panel_test_support {

class RecordingKeyboard : public ui::KeyboardBackend {
public:
    struct Created {
        int kind;
        int x;
        int y;
        bool operator==(const Created&) const = default;
    };
    int Create(int kind, int x, int y, int, int, int) override {
        created.push_back({kind, x, y});
        displayed = kind;
        return 1;
    }
    int Destroy(int kind) override {
        destroyed.push_back(kind);
        displayed = 0;
        return 1;
    }
    int Displayed() override { return displayed; }
    bool IsKeyboard(const QWidget*) override { return false; }
    int displayed = 0;
    std::vector<Created> created;
    std::vector<int> destroyed;
};

inline std::vector<std::string> ComboItems(CDialog& page, int id) {
    auto& combo = page.Control<CCustomComboBox>(id);
    std::vector<std::string> items;
    for (int i = 0; i < combo.GetCount(); ++i) {
        items.push_back(combo.GetLBText(i));
    }
    return items;
}

inline std::string ComboSelection(CDialog& page, int id) {
    auto& combo = page.Control<CCustomComboBox>(id);
    return combo.GetCurSel() < 0 ? std::string() : combo.GetLBText(combo.GetCurSel());
}

} // namespace panel_test_support
