/*
 * Drives the one parallel-link card of the process through command words on a port and two mapped
 * frame buffers. PlinkOpen reads the port numbers, registers the event, maps the buffers and
 * starts the receive thread. That thread copies frames into pool buffers with PlinkReceive and
 * passes them to the registered callback, while PlinkSend writes outgoing frames from its caller's
 * thread. Both directions share the command port and so take turns on the card's lock; opening and
 * closing are serialised by a lock of their own.
 */
#include "src/link/PlinkDriver.h"

#include "platform/base/Clock.h"
#include "platform/base/Sync.h"
#include "platform/base/Thread.h"
#include "platform/base/Unavailable.h"
#include "src/core/MessageBufferPool.h"
#include "src/core/Trace.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

namespace plink_driver {

// The card's process-wide state.
struct Card {
    std::unique_ptr<platform::ParallelLinkDriver> driver;
    WORD commandPort = 0;
    WORD baseRegister1 = 0;
    WORD baseRegister2 = 0;
    std::unique_ptr<platform::Event> event;
    DWORD driverHandle = 0;
    BYTE* receiveBuffer = nullptr;
    BYTE* transmitBuffer = nullptr;
    // In card memory: nonzero while a received frame waits to be fetched.
    volatile WORD* pendingWord = nullptr;
    // `open` makes a repeated PlinkOpen return at once; `running` lets sends through and keeps the
    // receive loop going.
    std::atomic<bool> open{false};
    std::atomic<bool> running{false};
    platform::Thread thread;
    std::mutex lock; // every use of the command port
    // Guards `callback` and `context`, so that the two are read and replaced as a pair.
    std::mutex callbackLock;
    PlinkReceiveFn callback = nullptr;
    void* context = nullptr;
};

Card& TheCard() {
    static Card card;
    return card;
}

// Serialises PlinkOpen and PlinkClose, and is taken before Card::lock. The two cannot be one lock:
// PlinkClose holds this one while it joins the receive thread, which may need Card::lock in
// PlinkReceive to finish.
std::mutex& OpenLock() {
    static std::mutex lock;
    return lock;
}

void Command(Card& card, WORD command) {
    card.driver->WritePortWord(card.commandPort, command);
}

// The caller holds Card::lock, because the answer belongs to the command written just before it;
// another thread's command in between would change what is read.
DWORD Ask(Card& card, WORD command) {
    Command(card, command);
    DWORD value = 0;
    card.driver->ReadPortDword(card.commandPort, value);
    return value;
}

void ReceiveThread(platform::Thread& thread) {
    Card& card = TheCard();
    DWORD frames = 0;
    while (card.running.load() && !thread.StopRequested()) {
        // The result is not looked at: the pending word is checked after a time-out too, so a
        // missed event delays a frame but does not strand it.
        card.event->Wait(plink::kEventWaitMs);
        if (!card.running.load()) {
            break;
        }
        // Reset comes before the pending word is read. A frame signalled during the loop below
        // sets the event again; resetting after the loop could wipe out that signal.
        card.event->Reset();
        // The card writes this word on its own: read it as the device memory it is.
        while (card.running.load() && card.pendingWord != nullptr &&
               __atomic_load_n(card.pendingWord, __ATOMIC_ACQUIRE) != 0) {
            BYTE* buffer = MessageBufferPool::Alloc(0);
            if (buffer == nullptr) {
                // No buffer is free, so the frame stays on the card and the loop tries again after
                // the pause.
                platform::SleepMs(plink::kBackOffMs);
                continue;
            }
            DWORD length = 0;
            if (!PlinkReceive(buffer, &length)) {
                MessageBufferPool::Release(buffer);
                // The card keeps a frame it cannot give: look again later, not at once.
                platform::SleepMs(plink::kBackOffMs);
                continue;
            }
            PlinkReceiveFn callback = nullptr;
            void* context = nullptr;
            {
                // Held only for the copy, so the callback runs without the lock and may itself
                // call PlinkSetReceiveCallback.
                std::lock_guard<std::mutex> guard(card.callbackLock);
                callback = card.callback;
                context = card.context;
            }
            if (callback != nullptr) {
                // The buffer passes to the callback, whose result is ignored; without a callback
                // the frame is dropped and its buffer released here.
                callback(context, buffer, length);
            } else {
                MessageBufferPool::Release(buffer);
            }
            // Pauses after every tenth frame fetched, counted across wake-ups, so a steady stream
            // does not keep this thread busy without a break.
            if (++frames % 10 == 0) {
                platform::SleepMs(10);
            }
        }
    }
}

} // namespace plink_driver

namespace plink {

WORD PortFromConfigValue(int value) {
    // Printing in base 10 and reading back in base 16 keeps the digits and changes their meaning:
    // 888 becomes 0x888, and 0 stays 0.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", static_cast<int>(static_cast<short>(value)));
    return static_cast<WORD>(std::strtol(digits, nullptr, 16));
}

} // namespace plink

bool PlinkOpen() {
    using namespace plink_driver;
    std::lock_guard<std::mutex> openGuard(OpenLock());
    Card& card = TheCard();
    if (card.open.load()) {
        return true;
    }
    // An earlier session leaves its driver and mappings in place, as PlinkClose does not clear
    // them. The thread must end before they go, since it uses them.
    card.thread.StopAndJoin();
    card.driver.reset();
    card.receiveBuffer = card.transmitBuffer = nullptr;
    card.pendingWord = nullptr;
    card.driverHandle = 0;
    platform::OpenParallelLinkDriver(card.driver);
    platform::ParallelLinkDriver& driver = *card.driver;
    card.baseRegister1 = plink::PortFromConfigValue(
        driver.ReadSystemConfigInt(plink::kConfigSection, plink::kBaseRegister1Key, 0));
    card.baseRegister2 = plink::PortFromConfigValue(
        driver.ReadSystemConfigInt(plink::kConfigSection, plink::kBaseRegister2Key, 0));
    card.commandPort = plink::PortFromConfigValue(
        driver.ReadSystemConfigInt(plink::kConfigSection, plink::kCommandPortKey, 0));
    std::lock_guard<std::mutex> guard(card.lock);
    Command(card, plink::kReset);
    card.event = std::make_unique<platform::Event>(true, false);
    if (driver.OpenVxDHandle(*card.event, card.driverHandle) != 0 || card.driverHandle == 0) {
        TraceMsg("PlinkOpen: the parallel-link driver is not available");
        return false;
    }
    // The command and the handle written after it form one exchange, so nothing else may use the
    // port between them.
    Command(card, plink::kRegisterEvent);
    driver.WritePortDword(card.commandPort, card.driverHandle);
    Command(card, plink::kClear);
    if (card.commandPort == 0 || card.baseRegister1 == 0 || card.baseRegister2 == 0) {
        TraceMsg("PlinkOpen: no port numbers for the parallel link");
        return false;
    }
    const DWORD receiveAddress = Ask(card, plink::kReceiveBufferAddress);
    const DWORD transmitAddress = Ask(card, plink::kTransmitBufferAddress);
    const DWORD pendingAddress = Ask(card, plink::kPendingWordAddress);
    const DWORD status = Ask(card, plink::kStatus);
    if ((status & (plink::kReceiveBufferUnavailable | plink::kTransmitBufferUnavailable)) != 0) {
        return false;
    }
    card.receiveBuffer = driver.MapCardMemory(receiveAddress, plink::kMaxFrame);
    card.transmitBuffer = driver.MapCardMemory(transmitAddress, plink::kMaxFrame);
    card.pendingWord = reinterpret_cast<volatile WORD*>(driver.MapCardMemory(pendingAddress, 2));
    if (card.receiveBuffer == nullptr || card.transmitBuffer == nullptr ||
        card.pendingWord == nullptr) {
        return false;
    }
    // Set before the thread starts, as ReceiveThread would otherwise find it false and end at
    // once.
    card.running = true;
    card.open = true;
    card.thread.Start(&ReceiveThread, "PlinkReceiveThread");
    return true;
}

bool PlinkClose() {
    using namespace plink_driver;
    std::lock_guard<std::mutex> openGuard(OpenLock());
    Card& card = TheCard();
    card.running = false;
    card.open = false;
    if (card.driver != nullptr) {
        // Released again before the join below, so a receive thread waiting in PlinkReceive can
        // get the lock and finish.
        std::lock_guard<std::mutex> guard(card.lock);
        Command(card, plink::kReset);
    }
    if (card.event != nullptr) {
        // Wakes the receive thread from its wait, so the join need not sit out the time-out.
        card.event->Set();
    }
    card.thread.StopAndJoin();
    return true;
}

bool PlinkSend(BYTE* buffer, DWORD length) {
    using namespace plink_driver;
    Card& card = TheCard();
    if (!card.running.load() || buffer == nullptr || length == 0 || length > plink::kMaxFrame) {
        if (buffer != nullptr) {
            MessageBufferPool::Release(buffer);
        }
        return false;
    }
    bool sent = false;
    {
        // Held through the busy wait and the transfer, so a busy card can hold up PlinkReceive and
        // other senders for about kTransmitWaitMs.
        std::lock_guard<std::mutex> guard(card.lock);
        const std::uint32_t start = platform::GetTickCount();
        bool ready = false;
        while (!ready) {
            ready = (Ask(card, plink::kStatus) & plink::kTransmitBusy) == 0;
            // Time is checked only after a status read, so the card is asked at least once and a
            // ready answer wins over an expired wait.
            if (!ready &&
                platform::TicksSince(start, platform::GetTickCount()) >= plink::kTransmitWaitMs) {
                break;
            }
        }
        if (ready) {
            Command(card, plink::kStartTransmission);
            // The card is given an even length: 5 becomes 6, 6 stays 6. The largest odd length,
            // 2047, puts its pad byte in the last place of the 2048-byte buffer.
            const DWORD rounded = (length + 1) & ~DWORD{1};
            std::memcpy(card.transmitBuffer, buffer, length);
            if (rounded != length) {
                card.transmitBuffer[length] = 0; // never a stale byte on the wire
            }
            Command(card, plink::kSend);
            card.driver->WritePortDword(card.commandPort, rounded);
            sent = true;
        } else {
            TraceMsg("PlinkSend: the card stayed busy; frame of %u bytes not sent", length);
        }
    }
    MessageBufferPool::Release(buffer);
    return sent;
}

bool PlinkReceive(BYTE* destination, DWORD* length) {
    using namespace plink_driver;
    Card& card = TheCard();
    if (card.driver == nullptr || card.receiveBuffer == nullptr) {
        return false;
    }
    std::lock_guard<std::mutex> guard(card.lock);
    const DWORD received = Ask(card, plink::kReceivedLength);
    // A length out of range leaves the frame on the card, as kTaken is not sent; ReceiveThread
    // then backs off before asking again.
    if (received == 0 || received > plink::kMaxFrame) {
        return false;
    }
    std::memcpy(destination, card.receiveBuffer, received);
    // Sent only after the copy, so the card is not told the frame is taken while its buffer is
    // still being read.
    Command(card, plink::kTaken);
    if (length != nullptr) {
        *length = received;
    }
    return true;
}

void PlinkSetReceiveCallback(PlinkReceiveFn callback, void* context) {
    using namespace plink_driver;
    Card& card = TheCard();
    // Does not wait for a callback already under way: ReceiveThread may still be using the
    // previous pair when this returns.
    std::lock_guard<std::mutex> guard(card.callbackLock);
    card.callback = callback;
    card.context = context;
}
