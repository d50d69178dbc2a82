#pragma once
// The window that has the keyboard focus, remembered while its neighbours are rebuilt and given
// the focus back afterwards.

#include <memory>

namespace ui {

// A window destroyed while remembered is not given anything.
class FocusMemo {
public:
    FocusMemo();
    ~FocusMemo();
    FocusMemo(const FocusMemo&) = delete;
    FocusMemo& operator=(const FocusMemo&) = delete;

    // Remembers the window of the program that has the focus now (none: nothing).
    void Remember();
    // Gives it the focus again when it still exists and lost it; the memo is then empty.
    void Restore();

private:
    struct Guard;
    std::unique_ptr<Guard> m_guard;
};

} // namespace ui
