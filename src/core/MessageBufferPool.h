#pragma once
// The store of message buffers of the target link. Every frame lives in a 2048-byte buffer of the
// one process-wide pool from the moment it is built or read until the last layer is done with
// it; each layer that keeps a buffer beyond a call takes a reference. The arena is taken once, so
// no message ever allocates.

#include "platform/base/Sync.h"
#include "platform/base/Types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

class MessageBufferPool {
public:
    static constexpr DWORD kClassCount = 3;
    static constexpr DWORD kBufferCount = 1024; // class 0
    static constexpr DWORD kBufferSize = 2048;  // class 0
    static constexpr DWORD kRingCapacity = 160; // class 0
    static constexpr std::size_t kArenaSize = 2098192;
    static constexpr unsigned kMaxRefCount = 255;
    // More references than this on one buffer point to a leak; a release above it is traced.
    static constexpr unsigned kRefCountWarning = 32;

    // Builds a pool of its own (the process uses Global(); tests build fresh ones).
    MessageBufferPool();
    ~MessageBufferPool();
    MessageBufferPool(const MessageBufferPool&) = delete;
    MessageBufferPool& operator=(const MessageBufferPool&) = delete;

    // The process's one pool: built on first use and kept to the very end of the process, so
    // that objects released by other static destructors still find it.
    static MessageBufferPool& Global();

    // On the global pool.
    // A buffer with one reference, or null when none is free or the class holds no buffers (only
    // the low byte of the class counts; the system uses class 0). Handed out zero-filled.
    static BYTE* Alloc(DWORD sizeClass) { return Global().AllocBuffer(sizeClass); }
    // One more reference to the buffer that contains `address` (any byte of it). Refused, with a
    // trace, for an address outside the buffers, a free buffer, and a buffer at 255 references.
    static bool AddRef(const void* address) { return Global().AddRefBuffer(address); }
    // Drops one reference from the buffer that contains `address`; at 0 it is free again. False
    // only when nothing was released (address outside the buffers, buffer already free).
    static bool Release(const void* address) { return Global().ReleaseBuffer(address); }

    // On this pool.
    BYTE* AllocBuffer(DWORD sizeClass);
    bool AddRefBuffer(const void* address);
    bool ReleaseBuffer(const void* address);

    // For diagnostics and tests.
    // Reference count of the buffer containing `address`; -1 outside the buffers.
    int RefCount(const void* address);
    // Free buffers of a class (buffers waiting in the ring count as free).
    DWORD FreeCount(DWORD sizeClass);
    // First byte of class 0's buffer `index`, and one past the last buffer.
    const BYTE* BufferAt(DWORD index) const;
    const BYTE* BuffersEnd() const;

private:
    struct SizeClass {
        BYTE* base = nullptr;
        DWORD count = 0;
        DWORD freeCount = 0;
        DWORD size = 0;
        DWORD log2Size = 0;
        BYTE* refCounts = nullptr;
        DWORD scan = 0;
        DWORD ringCapacity = 0;
        BYTE** ring = nullptr;
        DWORD readPos = 0;
        DWORD writePos = 0;
    };
    struct Slot {
        SizeClass* sizeClass;
        DWORD index;
    };

    // Class and buffer index of an address; false outside every class's buffers.
    bool Locate(const void* address, Slot& slot);
    void Refill(SizeClass& sc);
    bool RefillOne(SizeClass& sc);
    BYTE* FindFree(SizeClass& sc);

    platform::CriticalSection m_lock;
    std::unique_ptr<BYTE[]> m_arena;
    std::array<BYTE*, kRingCapacity> m_ring0{};
    std::array<SizeClass, kClassCount> m_classes;
};
