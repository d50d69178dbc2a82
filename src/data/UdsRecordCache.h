#pragma once
// The record cache: one storage place per record type (one slot per index or port), one channel
// per struct id, and the lock of the records cached without a channel. A place's lowest id owns
// the lock that guards every slot of it; the channel table also holds the subscriptions' clients,
// guarded by the same channel locks.

#include "platform/base/Types.h"
#include "src/data/UdsCatalogue.h"
#include "src/data/UdsTypes.h"

#include <array>
#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

namespace uds {

// Where an accessor works: the channel (null for a record cached without one), the lock of the
// storage, the cached slot and its size.
struct CacheTarget {
    UDSChannel* channel = nullptr;
    std::mutex* lock = nullptr;
    BYTE* cache = nullptr;
    DWORD size = 0;
    WORD id = 0;
    explicit operator bool() const { return cache != nullptr; }
};

class RecordCache {
public:
    RecordCache();
    ~RecordCache();
    RecordCache(const RecordCache&) = delete;
    RecordCache& operator=(const RecordCache&) = delete;

    UDSChannel& Channel(WORD structId) { return m_channels[structId]; }
    const UDSChannel& Channel(WORD structId) const { return m_channels[structId]; }
    std::array<UDSChannel, kChannelCount>& Channels() { return m_channels; }
    // The channel whose lock guards the id's storage place.
    UDSChannel& LockOwner(WORD structId) { return m_channels[m_lockOwner[structId]]; }
    std::unique_lock<std::mutex> LockPlace(Place place);
    // The lock of the records cached without a channel.
    std::mutex& FreeLock() const { return m_freeLock; }

    BYTE* SlotOf(WORD structId, DWORD slot);
    DWORD SlotSizeOf(WORD structId) const;
    BYTE* PlaceSlot(Place place, DWORD slot, DWORD& size);
    CacheTarget TargetOf(WORD structId, DWORD slot);
    CacheTarget TargetOf(Place place, DWORD slot);
    // Copies a slot out or in under its lock (size 0: the whole slot).
    static void CopyOut(const CacheTarget& target, void* out, DWORD size = 0);
    static void CopyIn(const CacheTarget& target, const void* in, DWORD size = 0);
    // Stores arrived bytes over a cached record; true when they changed it. A record's own size
    // word may not take more than it brought, nor more than the cache holds.
    static bool CompareAndStore(BYTE* cache, DWORD full, const BYTE* record, DWORD length,
                                DWORD size);
    // Slot 0 is the id's own record; answers the bytes copied.
    DWORD Read(WORD structId, BYTE slot, void* out, DWORD size) const;

    // Every cached record to zero, then the host defaults.
    void InitDefaults();
    void InvalidateAll();
    // Zeroes a 4-byte word at `offset` in every slot of a place.
    void ClearWord(Place place, DWORD offset);
    void SetTargetPolled(WORD structId);

    // The unit pushes a stored record back after answering its Set, so the echo of one Set can
    // land after the next Set of the same record was stored here; taken then, it would put the
    // earlier record back in the cache and the next Set built from the cache would undo the
    // user's later change. The records sent are kept, oldest first, until their echo comes.
    // Called with the slot's lock held.
    void AwaitEcho(const CacheTarget& target, const BYTE* sent);
    // The newest record sent for the slot went nowhere (its Set failed).
    void ForgetLatestEcho(const CacheTarget& target);
    // True when a record pushed for the slot is the echo of a Set a later one has overtaken: it
    // is not stored, the later Set's record stays. Anything else the unit pushes (the latest
    // echo, or a record of its own) is stored and ends the wait. Called with the slot's lock
    // held.
    bool OvertakenEcho(const CacheTarget& target, const BYTE* record, DWORD length);
    void ForgetEchoes();
    BYTE AllPushed() const { return m_allPushed.load(); }

private:
    struct Storage {
        std::vector<BYTE> bytes;
        DWORD slotSize = 0;
        WORD slots = 0;
        BYTE* Slot(DWORD slot) { return slot < slots ? bytes.data() + slot * slotSize : nullptr; }
    };

    std::array<Storage, kPlaceCount> m_storage;
    std::array<UDSChannel, kChannelCount> m_channels;
    std::array<WORD, kChannelCount> m_lockOwner{};
    mutable std::mutex m_freeLock;
    std::atomic<BYTE> m_allPushed{1};
    // At most this many Sets of one slot wait for their echo: a record the unit never echoes
    // keeps no more.
    static constexpr std::size_t kAwaitedEchoes = 8;
    std::mutex m_echoLock;
    std::map<const BYTE*, std::deque<std::vector<BYTE>>> m_echoes; // by cached slot
};

} // namespace uds
