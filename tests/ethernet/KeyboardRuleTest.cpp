// The on-screen keyboard's focus rule of the Ethernet pages.

#include "src/ethernet/KeyboardRule.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace keyboard_rule_test {

// Logs the keyboard calls and keeps `displayed` in step with them, so a rule that closes one
// keyboard and then opens another sees the state its first call left. The other overrides only
// return fixed values.
class RecordingHost : public ethernet::EthernetHost {
public:
    void SetPagesEnabled(BOOL) override {}
    int PageSwitching() override { return 1; }
    void RegisterChildWindow(int, CWnd*) override {}
    bool UnregisterChildWindow(CWnd*) override { return false; }
    int ShowMessage(const std::string&, UINT) override { return 1; }
    void ShowContextHelp(DWORD) override {}
    int DisplayedKeyboard() override { return displayed; }
    void CreateKeyboard(int kind, int x, int y) override {
        created.push_back({kind, x, y});
        displayed = kind;
    }
    // The argument is a set of bits, so one call can close several kinds: with 3 shown, closing 1
    // leaves 2.
    void DestroyKeyboard(int kinds) override {
        destroyed.push_back(kinds);
        displayed &= ~kinds;
    }
    // Not zero, and different in x and y, so the expected positions prove that the origin is added
    // to the rule's offset: 100 + 230 = 330 and 40 + 75 = 115.
    POINT MainWindowOrigin() override { return {100, 40}; }

    int displayed = 0;
    std::vector<std::array<int, 3>> created;
    std::vector<int> destroyed;
};

constexpr std::array<int, 3> kFields = {11, 12, 13};

// Describes the window on the other side of a focus change. Callers pass -1 as the control id
// where the peer is no control of interest, which matches none of kFields.
ui::FocusPeer Peer(bool none, bool keyboard, bool sameThread, bool sameDialog, int controlId) {
    ui::FocusPeer peer;
    peer.none = none;
    peer.keyboard = keyboard;
    peer.sameThread = sameThread;
    peer.sameDialog = sameDialog;
    peer.controlId = controlId;
    return peer;
}

TEST(KeyboardRuleTest, FieldsShowTheKeyboardAndTheFocusLeavingClosesIt) {
    struct Case {
        const char* what;
        int displayed;
        int control;
        bool gained;
        ui::FocusPeer other;
        std::vector<std::array<int, 3>> created;
        std::vector<int> destroyed;
    };
    const ui::FocusPeer nobody = Peer(true, false, false, false, -1);
    // Each row gives the state before, the focus change and the calls expected. On a gain, a
    // keyboard of kind 1 is destroyed before kind 2 is created; on a loss, the peer decides
    // whether kind 2 goes.
    const Case cases[] = {
        {"a field gains the focus: kind 2 at the offset", 0, 12, true, nobody, {{2, 330, 115}}, {}},
        {"a keyboard of another kind is replaced", 1, 11, true, nobody, {{2, 330, 115}}, {1}},
        {"the same kind stays", 2, 11, true, nobody, {}, {}},
        {"a control of no field does nothing", 0, 99, true, nobody, {}, {}},
        {"to another field: kept", 2, 11, false, Peer(false, false, true, true, 13), {}, {}},
        {"to the keyboard: kept", 2, 11, false, Peer(false, true, false, false, -1), {}, {}},
        {"to another control: closed", 2, 11, false, Peer(false, false, true, true, 50), {}, {2}},
        {"to a field id of another dialog: closed",
         2,
         11,
         false,
         Peer(false, false, true, false, 12),
         {},
         {2}},
        {"to no window (the focus left the program): kept", 2, 11, false, nobody, {}, {}},
        {"to another program: kept", 2, 11, false, Peer(false, false, false, false, -1), {}, {}},
        {"nothing shown: nothing closed", 0, 11, false, nobody, {}, {}},
    };
    // A new host for each row keeps the calls of one case out of the next.
    for (const Case& c : cases) {
        RecordingHost host;
        host.displayed = c.displayed;
        ethernet::ApplyKeyboardRule(host, {kFields, 2, 230, 75}, c.control, c.gained, c.other);
        EXPECT_EQ(host.created, c.created) << c.what;
        EXPECT_EQ(host.destroyed, c.destroyed) << c.what;
    }
}

// A rule bound to its dialog: only the dialog or one of its controls taking the focus closes the
// keyboard; another window of the program keeps it.
TEST(KeyboardRuleTest, ADialogBoundRuleClosesOnlyForItsOwnDialog) {
    struct Case {
        const char* what;
        ui::FocusPeer other;
        std::vector<int> destroyed;
    };
    // The rows for another dialog are where this rule differs from the unbound one: field id 12 of
    // another dialog closes the keyboard in the table above, but keeps it here.
    const Case cases[] = {
        {"to another control of the dialog: closed", Peer(false, false, true, true, 50), {2}},
        {"to a window of another dialog: kept", Peer(false, false, true, false, 50), {}},
        {"to a field id of another dialog: kept", Peer(false, false, true, false, 12), {}},
        {"to another field: kept", Peer(false, false, true, true, 13), {}},
        {"to the keyboard: kept", Peer(false, true, false, false, -1), {}},
        {"to no window: kept", Peer(true, false, false, false, -1), {}},
    };
    for (const Case& c : cases) {
        RecordingHost host;
        host.displayed = 2;
        ethernet::KeyboardRule rule{kFields, 2, 100, 100};
        // Set apart from the initialiser, which leaves the flag at its default; the test above
        // relies on that default.
        rule.dialogOnly = true;
        // Field 11 loses the focus in each row, so only the peer varies.
        ethernet::ApplyKeyboardRule(host, rule, 11, false, c.other);
        EXPECT_EQ(host.destroyed, c.destroyed) << c.what;
    }
}

} // namespace keyboard_rule_test
