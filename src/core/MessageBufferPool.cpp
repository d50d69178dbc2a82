#include "src/core/MessageBufferPool.h"

#include "src/core/Trace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

namespace message_buffer_pool {

constexpr std::uintptr_t kAlignment = 16;
constexpr DWORD kClass0Bytes = MessageBufferPool::kBufferCount * MessageBufferPool::kBufferSize;

std::uintptr_t AddressOf(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p);
}

} // namespace message_buffer_pool

MessageBufferPool::MessageBufferPool() {
    m_arena.reset(new (std::nothrow) BYTE[kArenaSize]);
    if (!m_arena) {
        // Without its buffers the link cannot carry a single frame.
        std::fputs("MessageBufferPool: cannot obtain the buffer arena\n", stderr);
        std::abort();
    }
    const std::uintptr_t raw = message_buffer_pool::AddressOf(m_arena.get());
    BYTE* base =
        m_arena.get() + ((message_buffer_pool::kAlignment - raw % message_buffer_pool::kAlignment) %
                         message_buffer_pool::kAlignment);

    SizeClass& c0 = m_classes[0];
    c0.base = base;
    c0.count = kBufferCount;
    c0.freeCount = kBufferCount;
    c0.size = kBufferSize;
    c0.log2Size = 11;
    c0.refCounts = base + message_buffer_pool::kClass0Bytes;
    c0.ringCapacity = kRingCapacity;
    c0.ring = m_ring0.data();

    // Classes 1 and 2 are declared with their sizes but hold no buffers and no ring.
    for (DWORD i = 1; i < kClassCount; ++i) {
        SizeClass& c = m_classes[i];
        c.base = base + message_buffer_pool::kClass0Bytes;
        c.size = kBufferSize << i;
        c.log2Size = 11 + i;
        c.refCounts = base + message_buffer_pool::kClass0Bytes + kBufferCount;
    }
    std::memset(c0.refCounts, 0, kBufferCount);

    for (SizeClass& c : m_classes) {
        Refill(c);
    }
}

MessageBufferPool::~MessageBufferPool() = default;

MessageBufferPool& MessageBufferPool::Global() {
    static MessageBufferPool* pool = new MessageBufferPool;
    return *pool;
}

BYTE* MessageBufferPool::AllocBuffer(DWORD sizeClass) {
    const DWORD number = sizeClass & 0xFF;
    if (number >= kClassCount) {
        return nullptr;
    }
    BYTE* buffer = nullptr;
    {
        std::lock_guard guard(m_lock);
        SizeClass& sc = m_classes[number];
        if (sc.ring == nullptr) {
            return nullptr;
        }
        if (sc.ring[sc.readPos] == nullptr) {
            Refill(sc);
            if (sc.ring[sc.readPos] == nullptr) {
                return nullptr;
            }
        }
        buffer = sc.ring[sc.readPos];
        sc.ring[sc.readPos] = nullptr;
        sc.readPos = (sc.readPos + 1) % sc.ringCapacity;
        --sc.freeCount;
    }
    // The buffer is ours now; stale bytes of an earlier frame must never reach the wire.
    std::memset(buffer, 0, m_classes[number].size);
    return buffer;
}

bool MessageBufferPool::AddRefBuffer(const void* address) {
    int refused = -1; // the count that made the call refuse, when it did
    {
        std::lock_guard guard(m_lock);
        Slot slot;
        if (!Locate(address, slot)) {
            refused = -2;
        } else {
            BYTE& count = slot.sizeClass->refCounts[slot.index];
            if (count == 0 || count >= kMaxRefCount) {
                refused = count;
            } else {
                ++count;
            }
        }
    }
    if (refused == -2) {
        TraceMsg("MessageBufferPool::AddRef: address %p is not in a buffer", address);
        return false;
    }
    if (refused >= 0) {
        TraceMsg("MessageBufferPool::AddRef: buffer of %p refused at reference count %d", address,
                 refused);
        return false;
    }
    return true;
}

bool MessageBufferPool::ReleaseBuffer(const void* address) {
    int remaining = 0;
    {
        std::lock_guard guard(m_lock);
        Slot slot;
        if (!Locate(address, slot)) {
            return false;
        }
        SizeClass& sc = *slot.sizeClass;
        BYTE& count = sc.refCounts[slot.index];
        if (count == 0) {
            return false;
        }
        --count;
        if (count == 0) {
            ++sc.freeCount;
        }
        remaining = count;
        RefillOne(sc);
    }
    // The release stands either way; so many holders of one buffer hint at a leak.
    if (remaining > static_cast<int>(kRefCountWarning)) {
        TraceMsg("MessageBufferPool::Release: buffer of %p still has %d references", address,
                 remaining);
    }
    return true;
}

int MessageBufferPool::RefCount(const void* address) {
    std::lock_guard guard(m_lock);
    Slot slot;
    if (!Locate(address, slot)) {
        return -1;
    }
    return slot.sizeClass->refCounts[slot.index];
}

DWORD MessageBufferPool::FreeCount(DWORD sizeClass) {
    std::lock_guard guard(m_lock);
    return sizeClass < kClassCount ? m_classes[sizeClass].freeCount : 0;
}

const BYTE* MessageBufferPool::BufferAt(DWORD index) const {
    return m_classes[0].base + static_cast<std::size_t>(index) * kBufferSize;
}

const BYTE* MessageBufferPool::BuffersEnd() const {
    return m_classes[0].base + message_buffer_pool::kClass0Bytes;
}

bool MessageBufferPool::Locate(const void* address, Slot& slot) {
    const std::uintptr_t a = message_buffer_pool::AddressOf(address);
    SizeClass* sc = &m_classes[0];
    for (DWORD i = 1; i < kClassCount; ++i) {
        if (message_buffer_pool::AddressOf(m_classes[i].base) <= a) {
            sc = &m_classes[i];
        }
    }
    const std::uintptr_t base = message_buffer_pool::AddressOf(sc->base);
    if (a < base) {
        return false;
    }
    const std::uintptr_t index = (a - base) >> sc->log2Size;
    if (index >= sc->count) {
        return false;
    }
    slot.sizeClass = sc;
    slot.index = static_cast<DWORD>(index);
    return true;
}

void MessageBufferPool::Refill(SizeClass& sc) {
    if (sc.ring == nullptr) {
        return;
    }
    while (sc.ring[sc.writePos] == nullptr) {
        if (!RefillOne(sc)) {
            return;
        }
    }
}

bool MessageBufferPool::RefillOne(SizeClass& sc) {
    if (sc.ring == nullptr) {
        return false;
    }
    if (sc.ring[sc.writePos] != nullptr) {
        return true;
    }
    BYTE* buffer = FindFree(sc);
    if (buffer == nullptr) {
        return false;
    }
    sc.ring[sc.writePos] = buffer;
    sc.writePos = (sc.writePos + 1) % sc.ringCapacity;
    return true;
}

BYTE* MessageBufferPool::FindFree(SizeClass& sc) {
    for (DWORD probe = 0; probe < sc.count; ++probe) {
        if (sc.refCounts[sc.scan] == 0) {
            sc.refCounts[sc.scan] = 1;
            return sc.base + (static_cast<std::size_t>(sc.scan) << sc.log2Size);
        }
        sc.scan = (sc.scan + 1) % sc.count;
    }
    return nullptr;
}
