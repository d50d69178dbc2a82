/*
 * Checks a pool of reference-counted, fixed-size buffers by following which address each
 * allocation returns and how the reference and free counts move. The fixture builds a new pool for
 * each test and swaps in a trace sink that records lines, so diagnostics can be checked beside
 * return values. Several tests first drain the pool, because only then is the next buffer handed
 * out fully determined. The last test bypasses the fixture and uses the shared global pool, so it
 * has to give back what it takes.
 */
#include "src/core/MessageBufferPool.h"
#include "src/core/Trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace message_buffer_pool_test {

// Records traced lines for a test to count and search. Writing takes the lock, but the tests read
// the lines without it, so they may do so only while no other thread is tracing.
class CollectingSink : public TraceSink {
public:
    void Write(const char* line) override {
        std::lock_guard guard(m_lock);
        lines.emplace_back(line);
    }
    std::mutex m_lock;
    std::vector<std::string> lines;
};

// The previous sink is put back in TearDown, before the members are destroyed, so the recording
// sink is not left installed after its test.
class MessageBufferPoolTest : public ::testing::Test {
protected:
    void SetUp() override { m_previousSink = SetTraceSink(m_trace); }
    void TearDown() override { SetTraceSink(m_previousSink); }

    // Takes buffers until the first null and returns them in hand-out order. Nothing is released,
    // so the pool stays empty until the caller gives a buffer back.
    std::vector<BYTE*> AllocAll() {
        std::vector<BYTE*> all;
        while (BYTE* p = m_pool->AllocBuffer(0)) {
            all.push_back(p);
        }
        return all;
    }

    std::unique_ptr<MessageBufferPool> m_pool = std::make_unique<MessageBufferPool>();
    std::shared_ptr<CollectingSink> m_trace = std::make_shared<CollectingSink>();
    std::shared_ptr<TraceSink> m_previousSink;
};

TEST_F(MessageBufferPoolTest, WorkingBaseIsAlignedAndBuffersAreContiguous) {
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(m_pool->BufferAt(0)) % 16, 0u);
    EXPECT_EQ(m_pool->BuffersEnd() - m_pool->BufferAt(0),
              static_cast<std::ptrdiff_t>(MessageBufferPool::kBufferCount *
                                          MessageBufferPool::kBufferSize));
    // Buffers waiting in the ring still count as free, so a new pool reports all 1024.
    EXPECT_EQ(m_pool->FreeCount(0), 1024u);
}

TEST_F(MessageBufferPoolTest, First160AllocationsComeFromTheRingInOrder) {
    for (DWORD i = 0; i < MessageBufferPool::kRingCapacity; ++i) {
        BYTE* p = m_pool->AllocBuffer(0);
        ASSERT_EQ(p, m_pool->BufferAt(i)) << i;
        EXPECT_EQ(m_pool->RefCount(p), 1);
    }
    // Taking the 160 ring entries leaves 864 free.
    EXPECT_EQ(m_pool->FreeCount(0), 1024u - 160u);
}

TEST_F(MessageBufferPoolTest, Exactly1024BuffersThenNull) {
    const std::vector<BYTE*> all = AllocAll();
    ASSERT_EQ(all.size(), 1024u);
    EXPECT_EQ(m_pool->FreeCount(0), 0u);
    // Every buffer exactly once.
    std::vector<BYTE*> sorted = all;
    // Sorting a copy puts duplicates side by side and keeps the hand-out order in the original
    // list, which is indexed below.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(m_pool->AllocBuffer(0), nullptr);

    // A release makes one buffer available again, even with the ring run dry.
    ASSERT_TRUE(m_pool->ReleaseBuffer(all[500]));
    EXPECT_EQ(m_pool->FreeCount(0), 1u);
    // With exactly one buffer free, the allocation can only return that one.
    EXPECT_EQ(m_pool->AllocBuffer(0), all[500]);
    EXPECT_EQ(m_pool->AllocBuffer(0), nullptr);
}

TEST_F(MessageBufferPoolTest, OnlyClassZeroHoldsBuffers) {
    // Refused classes must also consume nothing: the 0x100 request below, whose low byte is 0,
    // still gets the very first buffer.
    for (DWORD sizeClass : {1u, 2u, 3u, 0xFFu}) {
        EXPECT_EQ(m_pool->AllocBuffer(sizeClass), nullptr) << sizeClass;
    }
    // Only the low byte of the class counts.
    EXPECT_EQ(m_pool->AllocBuffer(0x100), m_pool->BufferAt(0));
}

TEST_F(MessageBufferPoolTest, BuffersAreHandedOutZeroFilled) {
    // The pool is drained so that the dirtied buffer is the only one that can come back. Otherwise
    // the ring would supply a different buffer and the zero check would prove nothing.
    const std::vector<BYTE*> all = AllocAll();
    std::memset(all[7], 0xAB, MessageBufferPool::kBufferSize);
    ASSERT_TRUE(m_pool->ReleaseBuffer(all[7]));
    BYTE* again = m_pool->AllocBuffer(0);
    ASSERT_EQ(again, all[7]);
    EXPECT_TRUE(
        std::all_of(again, again + MessageBufferPool::kBufferSize, [](BYTE b) { return b == 0; }));
}

TEST_F(MessageBufferPoolTest, ReleaseByAnyAddressInsideTheBuffer) {
    // With the ring full, a released buffer stays free in the count array.
    BYTE* buffer = m_pool->AllocBuffer(0);
    ASSERT_TRUE(m_pool->ReleaseBuffer(buffer + 100));
    EXPECT_EQ(m_pool->RefCount(buffer), 0);
    EXPECT_EQ(m_pool->FreeCount(0), 1024u);
    // The last byte of a buffer belongs to it, the next byte to its neighbour.
    BYTE* second = m_pool->AllocBuffer(0);
    ASSERT_TRUE(m_pool->AddRefBuffer(second + MessageBufferPool::kBufferSize - 1));
    EXPECT_EQ(m_pool->RefCount(second), 2);
    // A buffer waiting in the ring already reads as one reference although it is counted as free,
    // so a count of 1 alone does not mean that a caller holds it.
    EXPECT_EQ(m_pool->RefCount(second + MessageBufferPool::kBufferSize), 1); // waits in the ring
}

TEST_F(MessageBufferPoolTest, AddRefThenTwoReleasesFreesAtTheSecond) {
    BYTE* p = m_pool->AllocBuffer(0);
    ASSERT_TRUE(m_pool->AddRefBuffer(p + 20));
    EXPECT_EQ(m_pool->RefCount(p), 2);
    // The free count moves only when the last reference goes: the references run 2, 1, 0 and the
    // free count rises by one at 0.
    const DWORD freeBefore = m_pool->FreeCount(0);
    EXPECT_TRUE(m_pool->ReleaseBuffer(p));
    EXPECT_EQ(m_pool->RefCount(p), 1);
    EXPECT_EQ(m_pool->FreeCount(0), freeBefore);
    EXPECT_TRUE(m_pool->ReleaseBuffer(p));
    EXPECT_EQ(m_pool->RefCount(p), 0);
    EXPECT_EQ(m_pool->FreeCount(0), freeBefore + 1);
    // A third release finds the buffer free and changes nothing.
    EXPECT_FALSE(m_pool->ReleaseBuffer(p));
    EXPECT_EQ(m_pool->FreeCount(0), freeBefore + 1);
}

TEST_F(MessageBufferPoolTest, AddressesOutsideTheBuffersAreRefused) {
    BYTE* p = m_pool->AllocBuffer(0);
    const DWORD freeBefore = m_pool->FreeCount(0);
    // One byte before the first buffer, the end address itself, a point well past it, and null.
    // For these the reference count reads -1, which keeps them distinct from a free buffer's 0.
    const BYTE* outside[] = {
        m_pool->BufferAt(0) - 1,
        m_pool->BuffersEnd(),
        m_pool->BuffersEnd() + 5000,
        nullptr,
    };
    for (const BYTE* address : outside) {
        EXPECT_FALSE(m_pool->ReleaseBuffer(address));
        EXPECT_FALSE(m_pool->AddRefBuffer(address));
        EXPECT_EQ(m_pool->RefCount(address), -1);
    }
    EXPECT_EQ(m_pool->RefCount(p), 1);
    EXPECT_EQ(m_pool->FreeCount(0), freeBefore);
    // A pointer of another pool is outside this one too.
    MessageBufferPool other;
    EXPECT_FALSE(m_pool->ReleaseBuffer(other.BufferAt(0)));
}

TEST_F(MessageBufferPoolTest, ReleaseAboveThirtyTwoReferencesStandsAndIsTraced) {
    BYTE* p = m_pool->AllocBuffer(0);
    // Allocation gives the first reference and the loop adds 33, making 34. The first release
    // leaves 33 and is traced; the next leaves 32 and adds no line.
    for (int i = 1; i < 34; ++i) {
        ASSERT_TRUE(m_pool->AddRefBuffer(p));
    }
    ASSERT_EQ(m_pool->RefCount(p), 34);
    EXPECT_TRUE(m_pool->ReleaseBuffer(p));
    EXPECT_EQ(m_pool->RefCount(p), 33);
    ASSERT_EQ(m_trace->lines.size(), 1u);
    EXPECT_NE(m_trace->lines[0].find("still has 33 references"), std::string::npos);
    // At 32 the release is ordinary.
    EXPECT_TRUE(m_pool->ReleaseBuffer(p));
    EXPECT_EQ(m_trace->lines.size(), 1u);
}

TEST_F(MessageBufferPoolTest, AddRefStopsAt255References) {
    BYTE* p = m_pool->AllocBuffer(0);
    // One reference from the allocation plus 254 added here reaches the limit of 255.
    for (int i = 1; i < 255; ++i) {
        ASSERT_TRUE(m_pool->AddRefBuffer(p));
    }
    ASSERT_EQ(m_pool->RefCount(p), 255);
    EXPECT_FALSE(m_pool->AddRefBuffer(p));
    EXPECT_EQ(m_pool->RefCount(p), 255) << "the count must not wrap to 0";
    ASSERT_FALSE(m_trace->lines.empty());
    EXPECT_NE(m_trace->lines.back().find("refused at reference count 255"), std::string::npos);
    // The buffer is still held and is freed after its 255 releases, not before.
    for (int i = 0; i < 254; ++i) {
        ASSERT_TRUE(m_pool->ReleaseBuffer(p));
    }
    EXPECT_EQ(m_pool->RefCount(p), 1);
    EXPECT_TRUE(m_pool->ReleaseBuffer(p));
    EXPECT_EQ(m_pool->RefCount(p), 0);
}

TEST_F(MessageBufferPoolTest, AddRefOfAFreeBufferIsRefused) {
    // Buffer 200 was never handed out and is not in the ring.
    const BYTE* unused = m_pool->BufferAt(200);
    // The ring was first filled with buffers 0 to 159, so buffer 200 has a count of 0 instead of
    // the 1 of a waiting buffer.
    ASSERT_EQ(m_pool->RefCount(unused), 0);
    EXPECT_FALSE(m_pool->AddRefBuffer(unused));
    EXPECT_EQ(m_pool->RefCount(unused), 0);
    EXPECT_EQ(m_pool->FreeCount(0), 1024u);
}

TEST_F(MessageBufferPoolTest, ReleasedBufferReturnsThroughTheScanNotStraightToTheRing) {
    // Buffers 0..159 sit in the ring after construction; allocating one and releasing it tops the
    // ring up with the next free buffer the scan finds (160), not with the released one.
    BYTE* first = m_pool->AllocBuffer(0);
    ASSERT_EQ(first, m_pool->BufferAt(0));
    ASSERT_TRUE(m_pool->ReleaseBuffer(first));
    for (DWORD i = 1; i < 160; ++i) {
        ASSERT_EQ(m_pool->AllocBuffer(0), m_pool->BufferAt(i));
    }
    // Had the release put buffer 0 straight back into the ring, it would appear here instead of
    // 160.
    EXPECT_EQ(m_pool->AllocBuffer(0), m_pool->BufferAt(160));
}

TEST_F(MessageBufferPoolTest, ManyThreadsShareThePool) {
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    // Each thread holds at most one buffer at a time, so four threads cannot exhaust the pool and
    // a null counts as a failure.
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 2000; ++i) {
                BYTE* p = m_pool->AllocBuffer(0);
                if (p == nullptr) {
                    ++failures;
                    continue;
                }
                p[0] = static_cast<BYTE>(t);
                // The tag is compared while the buffer is still held; after the final release
                // another thread could own it. A changed tag would mean that two threads had been
                // given the same buffer.
                if (!m_pool->AddRefBuffer(p + 1) || !m_pool->ReleaseBuffer(p + 2) ||
                    p[0] != static_cast<BYTE>(t) || !m_pool->ReleaseBuffer(p)) {
                    ++failures;
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(m_pool->FreeCount(0), 1024u);
    // Draining the pool shows that the buffers can really be handed out again, beyond the free
    // count being right.
    EXPECT_EQ(AllocAll().size(), 1024u);
}

TEST(MessageBufferPoolGlobal, StaticOperationsUseTheOnePool) {
    EXPECT_EQ(&MessageBufferPool::Global(), &MessageBufferPool::Global());
    // One allocation and one added reference need two releases, which leave the shared pool
    // balanced for other tests in the process. The third must fail.
    BYTE* p = MessageBufferPool::Alloc(0);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(MessageBufferPool::AddRef(p + 10));
    EXPECT_TRUE(MessageBufferPool::Release(p));
    EXPECT_TRUE(MessageBufferPool::Release(p + 2047));
    EXPECT_FALSE(MessageBufferPool::Release(p));
}

} // namespace message_buffer_pool_test
