#include "src/link/CommandExchange.h"

#include "src/core/CCallback.h"
#include "src/core/MessageBufferPool.h"
#include "src/link/CBaseNetStack.h"

bool ExchangeCommand(CCallback& layer, CBaseNetStack& stack, std::atomic<BYTE>& pending, BYTE code,
                     BYTE idle, BYTE* frame, DWORD length, DWORD attempts,
                     void (*repeatMark)(BYTE* frame), bool& armed, DWORD tryMs,
                     const std::atomic<BYTE>* gate) {
    // A link check (its own short tries) waits for the layer no longer than its tries would wait
    // for their answers: a command of another thread that holds the layer through its long tries
    // must not hold up the check. The check then counts the layer as not asked.
    DWORD lockWaitMs = CBaseNetStack::kNotSet;
    if (tryMs != CBaseNetStack::kNotSet && attempts != 0) {
        lockWaitMs = tryMs * attempts;
    }
    armed = stack.initAckNotification(lockWaitMs, gate);
    if (!armed) {
        MessageBufferPool::Release(frame);
        return false;
    }
    pending = code;
    stack.ExpectAck(code);
    // Each try waits its whole time-out for the answer before the next one goes: a slow unit
    // (a unit link's try is 90 s) answers within it, and an answer to any try is taken.
    bool answered = false;
    for (DWORD attempt = 0; attempt < attempts && !stack.IsCancelled(); ++attempt) {
        MessageBufferPool::AddRef(frame);
        if (attempt > 0 && repeatMark != nullptr) {
            repeatMark(frame);
        }
        if (!layer.Invoke(CCallback::kSendDown, 0, 0, 0, frame, length)) {
            continue;
        }
        if (stack.WaitForAck(tryMs)) {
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
