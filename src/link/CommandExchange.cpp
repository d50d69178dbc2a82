#include "src/link/CommandExchange.h"

#include "platform/base/Clock.h"
#include "platform/base/InteractiveThread.h"
#include "src/core/CCallback.h"
#include "src/core/MessageBufferPool.h"
#include "src/link/CBaseNetStack.h"
#include "src/link/InteractiveRequestGate.h"

#include <optional>

bool ExchangeCommand(CCallback& layer, CBaseNetStack& stack, std::atomic<BYTE>& pending, BYTE code,
                     BYTE idle, BYTE* frame, DWORD length, DWORD attempts,
                     void (*repeatMark)(BYTE* frame), bool& armed) {
    // The operator's window, once one of its requests went unanswered, does not wait on the unit
    // again until the link check has answered: this command fails at once, unsent.
    const bool interactive = platform::OnInteractiveThread();
    InteractiveRequestGate* gate = interactive ? stack.m_interactiveGate.load() : nullptr;
    if (gate != nullptr && gate->HoldsInteractiveRequests()) {
        armed = true;
        MessageBufferPool::Release(frame);
        return false;
    }
    armed = stack.initAckNotification();
    if (!armed) {
        MessageBufferPool::Release(frame);
        return false;
    }
    pending = code;
    stack.ExpectAck(code);
    // The operator's window waits one try's time in all, not every try's: a unit that has gone
    // silent must not hold the window for several time-outs. Nor longer than the connection lets
    // it (a unit link's try may be long): past that the link check, not the window, tells whether
    // the unit is still there.
    std::optional<platform::ScopedWaitDeadline> bound;
    if (interactive) {
        DWORD timeout = stack.m_timeoutMs.load();
        if (timeout == CBaseNetStack::kNotSet) {
            timeout = CBaseNetStack::kDefaultTimeoutMs;
        }
        const DWORD limit = gate != nullptr ? gate->InteractiveWaitLimitMs() : 0;
        if (limit != 0 && limit < timeout) {
            timeout = limit;
        }
        bound.emplace(platform::CurrentClock().NowMs() + timeout);
    }
    bool answered = false;
    for (DWORD attempt = 0; attempt < attempts; ++attempt) {
        if (bound && platform::WaitLeft(1) == 0) {
            break;
        }
        MessageBufferPool::AddRef(frame);
        if (attempt > 0 && repeatMark != nullptr) {
            repeatMark(frame);
        }
        if (!layer.Invoke(CCallback::kSendDown, 0, 0, 0, frame, length)) {
            continue;
        }
        if (stack.WaitForAck()) {
            answered = true;
            break;
        }
        if (stack.IsCancelled()) {
            break;
        }
    }
    pending = idle;
    stack.CloseAckNotification();
    if (!answered && gate != nullptr) {
        gate->InteractiveRequestUnanswered();
    }
    MessageBufferPool::Release(frame);
    return answered;
}
