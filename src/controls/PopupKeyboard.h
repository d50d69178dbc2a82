#pragma once
// The on-screen keyboard calls the pop-up editors share. The displayed value is a set of kind
// bits (1, 2, 4, 8); every call does nothing when the program does not use the local keyboard.

#include "platform/ui/Keyboard.h"

inline bool IsKeyboardShown(int kind) {
    return (KB_GetDisplayedKeyboard() & kind) != 0;
}

inline void DestroyKeyboardKinds(int kinds) {
    const int shown = KB_GetDisplayedKeyboard() & kinds;
    for (int kind : {1, 2, 4, 8}) {
        if ((shown & kind) != 0) {
            KB_DestroyKeyboard(kind);
        }
    }
}

inline void DestroyDisplayedKeyboard() {
    DestroyKeyboardKinds(1 | 2 | 4 | 8);
}

// The application's keyboard call: kind, top-left corner in screen coordinates, flag.
inline int CreateAppKeyboard(int kind, int x, int y, int flag) {
    return KB_CreateKeyboard(kind, x, y, flag, 0, 1);
}
