#include "src/core/CCallback.h"
#include "src/core/MessageBufferPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace c_callback_test {

struct Receiver {
    int calls = 0;
    BYTE* lastBuffer = nullptr;
    DWORD lastLength = 0;
    bool answer = true;
};

bool Receive(void* context, BYTE* buffer, DWORD length) {
    auto* r = static_cast<Receiver*>(context);
    if (r == nullptr) {
        return false;
    }
    ++r->calls;
    r->lastBuffer = buffer;
    r->lastLength = length;
    return r->answer;
}

bool Other(void*, BYTE*, DWORD) {
    return false;
}

// The callee owns a buffer it accepts; this one releases it at once.
bool Consume(void*, BYTE* buffer, DWORD) {
    return MessageBufferPool::Release(buffer);
}

constexpr DWORD kTag1 = 0xA55A0000u;
constexpr DWORD kTag2 = 0x5AA50000u;
constexpr DWORD kTag3 = 0xC33C0000u;
constexpr DWORD kTag4 = 0x3CC30000u;

TEST(CCallback, RegisterAnswersIndexAndTagOfEachKind) {
    CCallback table;
    Receiver r;
    const DWORD tags[] = {kTag1, kTag2, kTag3, kTag4};
    for (DWORD kind = 1; kind <= 4; ++kind) {
        EXPECT_EQ(table.Register(Receive, &r, kind, 1, 0, 0), tags[kind - 1] | 0u);
        EXPECT_EQ(table.Register(Receive, &r, kind, 2, 0, 0), tags[kind - 1] | 1u);
    }
    // Only the low byte of the kind counts.
    EXPECT_EQ(table.Register(Receive, &r, 0x0301, 3, 0, 0), kTag1 | 2u);
    for (DWORD kind : {0u, 5u, 0x100u}) {
        EXPECT_EQ(table.Register(Receive, &r, kind, 9, 0, 0), 0u) << kind;
    }
    EXPECT_EQ(table.Register(nullptr, &r, 1, 9, 0, 0), 0u);
}

TEST(CCallback, DuplicateKeysAreRefusedAndTheFirstStays) {
    CCallback table;
    Receiver first;
    Receiver second;
    const DWORD handle = table.Register(Receive, &first, 2, 7, 1, 2);
    ASSERT_NE(handle, 0u);
    EXPECT_EQ(table.Register(Other, &second, 2, 7, 1, 2), 0u);
    EXPECT_EQ(table.Find(2, 7, 1, 2), &Receive);
    // The same keys in another kind, or differing in one key, are distinct entries.
    EXPECT_NE(table.Register(Other, &second, 1, 7, 1, 2), 0u);
    EXPECT_NE(table.Register(Other, &second, 2, 7, 1, 3), 0u);
    // After unregistering, the keys can be registered again.
    EXPECT_TRUE(table.Unregister(handle));
    EXPECT_EQ(table.Register(Other, &second, 2, 7, 1, 2), handle);
}

TEST(CCallback, EleventhRegistrationOfAKindIsRefused) {
    CCallback table;
    Receiver r;
    for (DWORD i = 0; i < 10; ++i) {
        ASSERT_EQ(table.Register(Receive, &r, 3, i, 0, 0), kTag3 | i);
    }
    EXPECT_EQ(table.Register(Receive, &r, 3, 10, 0, 0), 0u);
    EXPECT_NE(table.Register(Receive, &r, 4, 10, 0, 0), 0u) << "other kinds are not affected";
    // A freed slot is reused first.
    ASSERT_TRUE(table.Unregister(kTag3 | 4u));
    EXPECT_EQ(table.Register(Receive, &r, 3, 10, 0, 0), kTag3 | 4u);
}

TEST(CCallback, SetContextOnlyForKindsOneAndTwo) {
    CCallback table;
    Receiver a;
    Receiver b;
    const DWORD send = table.Register(Receive, &a, 1, 5, 0, 0);
    const DWORD up = table.Register(Receive, &a, 2, 5, 0, 0);
    const DWORD offered = table.Register(Receive, &a, 3, 5, 0, 0);
    const DWORD offeredReceive = table.Register(Receive, &a, 4, 0, 0, 0);

    EXPECT_FALSE(table.SetContext(offered, &b));
    EXPECT_FALSE(table.SetContext(offeredReceive, &b));
    EXPECT_FALSE(table.SetContext(kTag1 | 10u, &b));
    EXPECT_FALSE(table.SetContext(0x12340000u, &b));
    for (DWORD kind : {3u, 4u}) {
        BYTE* buffer = MessageBufferPool::Alloc(0);
        EXPECT_TRUE(table.Invoke(kind, kind == 3 ? 5 : 0, 0, 0, buffer, 1));
        MessageBufferPool::Release(buffer);
    }
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(b.calls, 0);

    EXPECT_TRUE(table.SetContext(send, &b));
    EXPECT_TRUE(table.SetContext(up, &b));
    BYTE* buffer = MessageBufferPool::Alloc(0);
    EXPECT_TRUE(table.Invoke(1, 5, 0, 0, buffer, 2));
    EXPECT_TRUE(table.Invoke(2, 5, 0, 0, buffer, 2));
    MessageBufferPool::Release(buffer);
    EXPECT_EQ(b.calls, 2);
}

TEST(CCallback, UnregisterHandles) {
    CCallback table;
    Receiver r;
    const DWORD handle = table.Register(Receive, &r, 1, 3, 0, 0);
    EXPECT_FALSE(table.Unregister(kTag1 | 10u));
    EXPECT_FALSE(table.Unregister(0x00000000u | 1u));
    EXPECT_EQ(table.Find(1, 3, 0, 0), &Receive);
    EXPECT_TRUE(table.Unregister(handle));
    EXPECT_EQ(table.Find(1, 3, 0, 0), nullptr);
    // A cleared slot has zero keys but never answers a lookup for zero keys.
    EXPECT_EQ(table.Find(1, 0, 0, 0), nullptr);
    // Clearing a free slot is allowed.
    EXPECT_TRUE(table.Unregister(handle));
}

TEST(CCallback, UnregisterAllFreesEverySlotOfEveryKind) {
    CCallback table;
    Receiver r;
    for (DWORD kind = 1; kind <= 4; ++kind) {
        for (DWORD i = 0; i < 10; ++i) {
            ASSERT_NE(table.Register(Receive, &r, kind, i, 0, 0), 0u);
        }
    }
    EXPECT_TRUE(table.Unregister(CCallback::kAllHandles));
    for (DWORD kind = 1; kind <= 4; ++kind) {
        for (DWORD i = 0; i < 10; ++i) {
            EXPECT_EQ(table.Find(kind, i, 0, 0), nullptr);
        }
        EXPECT_EQ(table.Register(Receive, &r, kind, 0, 0, 0), CCallback::kTags[kind - 1]);
    }
}

// A layer table that counts the per-slot calls the clear-all makes to its own Unregister.
class CountingTable : public CCallback {
public:
    bool Unregister(DWORD handle) override {
        if (handle != kAllHandles) {
            ++perSlotCalls;
        }
        return CCallback::Unregister(handle);
    }
    int perSlotCalls = 0;
};

TEST(CCallback, UnregisterAllGoesThroughTheLayersOwnUnregister) {
    CountingTable table;
    EXPECT_TRUE(table.Unregister(CCallback::kAllHandles));
    EXPECT_EQ(table.perSlotCalls, 40);
}

TEST(CCallback, InvokeCallsTheMatchingEntryWithItsContext) {
    CCallback table;
    Receiver first;
    Receiver second;
    table.Register(Receive, &first, 2, 0x11, 0, 0);
    table.Register(Receive, &second, 2, 0x22, 0, 0);
    BYTE* buffer = MessageBufferPool::Alloc(0);
    ASSERT_NE(buffer, nullptr);
    second.answer = false;
    EXPECT_FALSE(table.Invoke(2, 0x22, 0, 0, buffer + 8, 40));
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(second.lastBuffer, buffer + 8);
    EXPECT_EQ(second.lastLength, 40u);
    EXPECT_EQ(first.calls, 0);
    // A callee's refusal does not release the buffer: the callee owned it from the call on.
    EXPECT_EQ(MessageBufferPool::Global().RefCount(buffer), 1);
    EXPECT_TRUE(table.Invoke(2, 0x11, 0, 0, buffer, 4));
    EXPECT_EQ(first.calls, 1);
    EXPECT_TRUE(MessageBufferPool::Release(buffer));
}

TEST(CCallback, UnclaimedBufferGoesBackToThePool) {
    CCallback table;
    Receiver r;
    table.Register(Receive, &r, 1, 0x10, 0, 0);
    struct Case {
        DWORD kind;
        DWORD key1;
    };
    for (const Case c : {Case{1, 0x11}, Case{2, 0x10}, Case{0, 0x10}, Case{5, 0x10}}) {
        BYTE* buffer = MessageBufferPool::Alloc(0);
        ASSERT_NE(buffer, nullptr);
        EXPECT_FALSE(table.Invoke(c.kind, c.key1, 0, 0, buffer + 16, 100));
        EXPECT_EQ(MessageBufferPool::Global().RefCount(buffer), 0) << c.kind << " " << c.key1;
    }
    EXPECT_EQ(r.calls, 0);
}

TEST(CCallback, BindingTwoLayersByFindAndRegister) {
    // Layer B offers a send entry under protocol id 0x6F; the binder copies it into layer A's
    // send-down kind under A's key 1, with B as context.
    CCallback layerA;
    CCallback layerB;
    Receiver b;
    layerB.Register(Receive, &b, CCallback::kOfferSend, 0x6F, 0, 0);
    CallbackFn offered = layerB.Find(CCallback::kOfferSend, 0x6F, 0, 0);
    ASSERT_EQ(offered, &Receive);
    const DWORD handle = layerA.Register(offered, &b, CCallback::kSendDown, 1, 0, 0);
    ASSERT_NE(handle, 0u);
    BYTE* buffer = MessageBufferPool::Alloc(0);
    EXPECT_TRUE(layerA.Invoke(CCallback::kSendDown, 1, 0, 0, buffer, 12));
    EXPECT_EQ(b.calls, 1);
    EXPECT_TRUE(layerA.Unregister(handle));
    EXPECT_FALSE(layerA.Invoke(CCallback::kSendDown, 1, 0, 0, buffer, 12)); // released
    EXPECT_EQ(MessageBufferPool::Global().RefCount(buffer), 0);
}

TEST(CCallback, ACallbackMayChangeItsOwnTable) {
    struct Context {
        CCallback* table;
        DWORD handle;
    };
    CCallback table;
    Context context{&table, 0};
    auto unbindSelf = [](void* c, BYTE* buffer, DWORD) {
        auto* ctx = static_cast<Context*>(c);
        MessageBufferPool::Release(buffer);
        return ctx->table->Unregister(ctx->handle);
    };
    context.handle = table.Register(unbindSelf, &context, 2, 1, 0, 0);
    EXPECT_TRUE(table.Invoke(2, 1, 0, 0, MessageBufferPool::Alloc(0), 1));
    EXPECT_EQ(table.Find(2, 1, 0, 0), nullptr);
}

TEST(CCallback, InvokeWhileTheBinderChangesTheTable) {
    CCallback table;
    std::atomic<bool> stop{false};
    std::atomic<int> delivered{0};
    std::atomic<int> unclaimed{0};
    std::thread receiver([&] {
        while (!stop.load()) {
            BYTE* buffer = MessageBufferPool::Alloc(0);
            if (buffer == nullptr) {
                continue;
            }
            if (table.Invoke(2, 1, 0, 0, buffer, 10)) {
                ++delivered;
            } else {
                ++unclaimed;
            }
        }
    });
    for (int i = 0; i < 2000; ++i) {
        const DWORD handle = table.Register(Consume, nullptr, 2, 1, 0, 0);
        ASSERT_NE(handle, 0u);
        std::this_thread::yield();
        ASSERT_TRUE(table.Unregister(handle));
    }
    // On a loaded machine the receiver may not have run yet; let it make one pass at least.
    while (delivered.load() + unclaimed.load() == 0) {
        std::this_thread::yield();
    }
    stop = true;
    receiver.join();
    // Every buffer found an owner: none is left held.
    EXPECT_EQ(MessageBufferPool::Global().FreeCount(0), MessageBufferPool::kBufferCount);
    EXPECT_GT(delivered.load() + unclaimed.load(), 0);
}

} // namespace c_callback_test
