#include "src/ethernet/KeyboardRule.h"

#include <algorithm>

namespace ethernet {

void ApplyKeyboardRule(EthernetHost& host, const KeyboardRule& rule, int controlId, bool gained,
                       const ui::FocusPeer& other, const RECT* field) {
    const auto isField = [&rule](int id) {
        return std::find(rule.fields.begin(), rule.fields.end(), id) != rule.fields.end();
    };
    if (!isField(controlId)) {
        return;
    }
    const int displayed = host.DisplayedKeyboard();
    if (gained) {
        if (displayed == rule.kind) {
            return;
        }
        if (displayed != 0) {
            host.DestroyKeyboard(displayed);
        }
        const POINT origin = rule.besideField && field != nullptr
                                 ? POINT{field->left, field->bottom}
                                 : host.MainWindowOrigin();
        host.CreateKeyboard(rule.kind, origin.x + rule.dx, origin.y + rule.dy);
        return;
    }
    if (other.keyboard) {
        return;
    }
    const bool toField = other.sameDialog && isField(other.controlId);
    // No window of ours taking the focus is the focus leaving the program: the operator comes
    // back to the field and finds the keyboard where it was.
    const bool closes =
        !other.none && other.sameThread && !toField && (!rule.dialogOnly || other.sameDialog);
    if (displayed != 0 && closes) {
        host.DestroyKeyboard(displayed);
    }
}

} // namespace ethernet
