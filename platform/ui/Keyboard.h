#pragma once
// The on-screen keyboard service: small keypads of our own, by kind (1 binary, 2 hexadecimal,
// 4 text, 8 numeric), at a screen position. The displayed value is a set of kind bits. A test
// installs a recording backend instead.

#include "platform/base/Types.h"

#include <memory>

class QWidget;

namespace ui {

class KeyboardBackend {
public:
    virtual ~KeyboardBackend() = default;
    virtual int Create(int kind, int x, int y, int a, int b, int c) = 0;
    virtual int Destroy(int kind) = 0;
    virtual int Displayed() = 0;
    virtual bool IsKeyboard(const QWidget* window) = 0;
};

// Null restores the Qt keypads.
void SetKeyboardBackend(std::shared_ptr<KeyboardBackend> backend);
// When false (remote display, demo without a local screen) every call does nothing and answers 0.
void SetLocalKeyboardInUse(bool inUse);

// Width in pixels of a keyboard kind (93, 185, 513, 135), 0 for another kind.
int KeyboardWidth(int kind);
// Context help id of a keyboard's window (1000, 1001, 1029, 1030).
DWORD KeyboardHelpId(int kind);

} // namespace ui

int KB_CreateKeyboard(int kind, int x, int y, int a, int b, int c);
int KB_DestroyKeyboard(int kind);
int KB_GetDisplayedKeyboard();
BOOL KB_IsKeyboard(const QWidget* window);
