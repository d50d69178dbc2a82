#include "src/link/CommandExchange.h"

#include "platform/base/Clock.h"
#include "platform/base/InteractiveThread.h"
#include "src/core/CCallback.h"
#include "src/core/MessageBufferPool.h"
#include "src/link/CBaseNetStack.h"

#include <optional>

bool ExchangeCommand(CCallback& layer, CBaseNetStack& stack, std::atomic<BYTE>& pending, BYTE code,
                     BYTE idle, BYTE* frame, DWORD length, DWORD attempts,
                     void (*repeatMark)(BYTE* frame), bool& armed) {
    armed = stack.initAckNotification();
    if (!armed) {
        MessageBufferPool::Release(frame);
        return false;
    }
    pending = code;
    stack.ExpectAck(code);
    // The operator's window waits one try's time in all, not every try's: a unit that has gone
    // silent must not hold the window for several time-outs.
    std::optional<platform::ScopedWaitDeadline> bound;
    if (platform::OnInteractiveThread()) {
        DWORD timeout = stack.m_timeoutMs.load();
        if (timeout == CBaseNetStack::kNotSet) {
            timeout = CBaseNetStack::kDefaultTimeoutMs;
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
    MessageBufferPool::Release(frame);
    return answered;
}
