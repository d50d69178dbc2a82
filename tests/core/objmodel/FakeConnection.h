#pragma once
// A connection that keeps what the object manager sends and lets the test deliver the target's
// messages, either from the test thread or, through a responder, at once from inside the send.

#include "src/core/MessageBufferPool.h"
#include "src/core/objmodel/RkObjectConnection.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace sui::test {

class FakeConnection : public RkObjectConnection {
public:
    static constexpr WORD kHeaderRoom = 24;
    static constexpr WORD kRoom = MessageBufferPool::kBufferSize - kHeaderRoom;

    // Answers a sent message with the messages to deliver at once (none: nothing).
    using Responder = std::function<std::vector<std::vector<BYTE>>(const std::vector<BYTE>&)>;

    ~FakeConnection() override = default;

    BYTE* GetBuffer(DWORD, WORD& room) override {
        bufferRequests.fetch_add(1);
        if (noBuffers.load()) {
            return nullptr;
        }
        if (buffersToRefuse.load() > 0) {
            buffersToRefuse.fetch_sub(1);
            return nullptr;
        }
        BYTE* buffer = MessageBufferPool::Alloc(0);
        if (buffer == nullptr) {
            return nullptr;
        }
        room = kRoom;
        return buffer + kHeaderRoom;
    }
    WORD GetPayloadRoom(DWORD) override { return kRoom; }
    void ReleaseBuffer(BYTE* buffer) override { MessageBufferPool::Release(buffer); }
    bool SendObjectMessage(BYTE* data, DWORD count, BYTE acknowledge) override {
        std::vector<BYTE> message(data, data + count);
        MessageBufferPool::Release(data);
        Responder responder;
        {
            std::lock_guard guard(m_lock);
            m_sent.push_back(message);
            m_acknowledge.push_back(acknowledge);
            responder = m_responder;
        }
        m_changed.notify_all();
        if (!linkUp.load()) {
            return false;
        }
        if (responder) {
            for (const auto& reply : responder(message)) {
                Deliver(reply);
            }
        }
        return true;
    }
    void SetObjectObserver(RkNetStackObserver* observer) override {
        std::lock_guard guard(m_lock);
        m_observer = observer;
    }

    // Hands a message to the observer in a fresh pool buffer, as the receive thread does.
    bool Deliver(const std::vector<BYTE>& message) {
        RkNetStackObserver* observer;
        {
            std::lock_guard guard(m_lock);
            observer = m_observer;
        }
        BYTE* buffer = MessageBufferPool::Alloc(0);
        if (observer == nullptr || buffer == nullptr) {
            MessageBufferPool::Release(buffer);
            return false;
        }
        std::copy(message.begin(), message.end(), buffer + kHeaderRoom);
        observer->OnMessage(buffer + kHeaderRoom, static_cast<DWORD>(message.size()));
        return true;
    }

    void SetResponder(Responder responder) {
        std::lock_guard guard(m_lock);
        m_responder = std::move(responder);
    }
    std::vector<std::vector<BYTE>> Sent() {
        std::lock_guard guard(m_lock);
        return m_sent;
    }
    std::size_t SentCount() {
        std::lock_guard guard(m_lock);
        return m_sent.size();
    }
    // Waits (in real time, for another thread) until `count` messages have been sent.
    bool WaitForSent(std::size_t count) {
        std::unique_lock guard(m_lock);
        return m_changed.wait_for(guard, std::chrono::seconds(20),
                                  [&] { return m_sent.size() >= count; });
    }
    RkNetStackObserver* Observer() {
        std::lock_guard guard(m_lock);
        return m_observer;
    }

    std::atomic<bool> linkUp{true};
    std::atomic<bool> noBuffers{false};
    // The number of further buffer requests to refuse.
    std::atomic<int> buffersToRefuse{0};
    // Every buffer asked for, given or refused.
    std::atomic<int> bufferRequests{0};

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<std::vector<BYTE>> m_sent;
    std::vector<BYTE> m_acknowledge;
    Responder m_responder;
    RkNetStackObserver* m_observer = nullptr;
};

} // namespace sui::test
