#include "src/link/CommandExchange.h"

#include "platform/base/Clock.h"
#include "platform/base/InteractiveThread.h"
#include "src/core/CCallback.h"
#include "src/core/MessageBufferPool.h"
#include "src/link/CBaseNetStack.h"
#include "src/link/InteractiveRequestGate.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace command_exchange {

// The wait of a try before the next one goes, where the tries are long.
constexpr DWORD kEarlyTryMs = 3000;

} // namespace command_exchange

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
    // A long try (a unit link's is 90 s) whose frame or answer is lost on the way would hold the
    // exchange for all of it: elsewhere than on the window's thread the next try goes after a
    // short while, and the last is awaited until the time of all the tries is over. An answer to
    // any try is taken; the unit gets no more frames than the tries allow. Only a frame that says
    // it is a repeat goes early: a unit link's frames carry no such mark, and a slow unit would
    // take an early second try (an open, a power request) as a new command.
    DWORD tryMs = stack.m_timeoutMs.load();
    if (tryMs == CBaseNetStack::kNotSet) {
        tryMs = CBaseNetStack::kDefaultTimeoutMs;
    }
    const bool early = !interactive && repeatMark != nullptr && attempts > 1 &&
                       tryMs > command_exchange::kEarlyTryMs;
    platform::Clock& clock = platform::CurrentClock();
    const std::uint64_t allTriesEnd = clock.NowMs() + std::uint64_t{tryMs} * attempts;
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
        if (!early) {
            if (stack.WaitForAck()) {
                answered = true;
                break;
            }
        } else if (attempt + 1 < attempts) {
            if (stack.WaitForAck(command_exchange::kEarlyTryMs)) {
                answered = true;
                break;
            }
        } else {
            // The last try: what is left of all the tries' time, one try's time-out at a time.
            for (std::uint64_t now = clock.NowMs(); now < allTriesEnd && !stack.IsCancelled();
                 now = clock.NowMs()) {
                if (stack.WaitForAck(
                        static_cast<DWORD>(std::min<std::uint64_t>(allTriesEnd - now, tryMs)))) {
                    answered = true;
                    break;
                }
            }
            if (answered) {
                break;
            }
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
