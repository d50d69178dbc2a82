#pragma once
// Whether the operator's window may still wait on the unit. Once a request of the window's thread
// went unanswered the unit is suspected silent: every layer's next request from that thread fails
// at once, unsent, until the connection's link check has answered. The connection owns the one
// state; the opcode manager and the command layers ask it through this view.

#include "platform/base/Types.h"

class InteractiveRequestGate {
public:
    virtual ~InteractiveRequestGate() = default;
    // A request of the interactive thread went unanswered; until the link check has answered,
    // HoldsInteractiveRequests is true and the interactive thread's requests fail at once.
    virtual void InteractiveRequestUnanswered() {}
    virtual bool HoldsInteractiveRequests() const { return false; }
    // The longest one command of the interactive thread may wait, whatever its own time-out
    // (0: no limit beyond it).
    virtual DWORD InteractiveWaitLimitMs() const { return 0; }
};
