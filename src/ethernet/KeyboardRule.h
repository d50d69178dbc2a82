#pragma once
// The focus rule of the Ethernet pages' on-screen keyboard: a field of the set that gains the
// focus shows the keyboard of the set's kind at a fixed offset from the main window, replacing a
// keyboard of another kind; the focus leaving for a window of the program's GUI thread that is
// none of the set's fields closes it (for a rule bound to its dialog, only a window of that
// dialog). The keyboard's own window keeps it, and so does focus that leaves the program.

#include "platform/ui/Dialog.h"
#include "src/ethernet/EthernetHost.h"

#include <span>

namespace ethernet {

struct KeyboardRule {
    std::span<const int> fields;
    int kind = 2;
    int dx = 0; // from the main window's left edge
    int dy = 0; // from its top edge
    // Placed from the focused field instead: dx from its left edge, dy from its bottom edge.
    bool besideField = false;
    // Only the focus going to the dialog itself or one of its controls closes the keyboard.
    bool dialogOnly = false;
};

// Applies the rule to a focus change of a dialog's control; a control of no field is ignored.
// `field`: the focused field's screen rectangle, for a rule placed beside the field.
void ApplyKeyboardRule(EthernetHost& host, const KeyboardRule& rule, int controlId, bool gained,
                       const ui::FocusPeer& other, const RECT* field = nullptr);

} // namespace ethernet
