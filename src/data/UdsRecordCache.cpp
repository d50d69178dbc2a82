/*
 * Keeps the latest bytes of each record type in fixed blocks of equal slots and hands them out as
 * CacheTarget values that carry the slot, its size and the lock to hold. The blocks are sized once
 * in the constructor and never resized, so a slot's address stays valid for the cache's life and
 * also serves as the key of its echo queue. The slots start as zeros and get the host defaults
 * when InitDefaults runs. Where both are needed, the slot's lock is taken before the echo lock; no
 * method here takes a slot lock while it holds the echo lock.
 */
#include "src/data/UdsRecordCache.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace uds_record_cache {

using uds::Place;

// One lock per storage place: the lowest id of the place guards every slot of it.
std::array<WORD, uds::kChannelCount> LockOwners() {
    // Maps each id to the lowest id with the same place. If ids 5 and 6 share a place that no
    // lower id uses, owners[5] and owners[6] are both 5, so work on either record locks channel 5.
    std::array<WORD, uds::kChannelCount> owners{};
    for (WORD id = 0; id < uds::kChannelCount; ++id) {
        owners[id] = id;
        const uds::ChannelRow& row = uds::ChannelOf(id);
        // An id without a place stays its own owner. Without this test all such ids would match
        // one another and share one lock for no reason.
        if (row.place == Place::None) {
            continue;
        }
        for (WORD other = 0; other < id; ++other) {
            const uds::ChannelRow& earlier = uds::ChannelOf(other);
            if (earlier.place == row.place) {
                // The search runs upward, so the first match is the lowest id of the place, which
                // owns itself; later ids need not be looked at.
                owners[id] = owners[other];
                break;
            }
        }
    }
    return owners;
}

// Writes one default at `at` in the host's byte order. The numeric kinds write 1, 2, 4 or 8 bytes
// whatever the row's width says, while InitDefaults checks the bounds by width, so a row's width
// has to agree with its kind. memcpy is used because a field's offset need not be aligned for its
// type.
void Put(BYTE* at, const uds::HostDefault& value) {
    switch (value.kind) {
    case uds::DefaultKind::U8:
        at[0] = static_cast<BYTE>(value.value);
        break;
    case uds::DefaultKind::U16: {
        const WORD v = static_cast<WORD>(value.value);
        std::memcpy(at, &v, 2);
        break;
    }
    case uds::DefaultKind::U32: {
        // The step through long long keeps negative defaults well defined: -1 becomes 0xFFFFFFFF.
        const DWORD v = static_cast<DWORD>(static_cast<long long>(value.value));
        std::memcpy(at, &v, 4);
        break;
    }
    case uds::DefaultKind::F64:
        std::memcpy(at, &value.value, 8);
        break;
    case uds::DefaultKind::Text:
        // The whole field is zeroed first, so a short text leaves no old bytes behind it: "AB" in
        // a width of 4 gives 41 42 00 00. A text as long as the field or longer is cut to the
        // width and has no terminating zero.
        std::memset(at, 0, value.width);
        std::memcpy(at, value.text, std::min<std::size_t>(std::strlen(value.text), value.width));
        break;
    }
}

} // namespace uds_record_cache

namespace uds {

// The owner map is built before any lock can be asked for, since LockOwner and LockPlace read it.
RecordCache::RecordCache() : m_lockOwner(uds_record_cache::LockOwners()) {
    for (std::size_t i = 0; i < kPlaceCount; ++i) {
        const PlaceRow& row = Places()[i];
        m_storage[i].slotSize = row.SlotSize();
        m_storage[i].slots = row.slots;
        // The product is formed in size_t, so it cannot wrap in a narrower type. This is the one
        // place that gives the vector its length; resizing it later would leave dangling pointers
        // in every CacheTarget already handed out and in the echo keys.
        m_storage[i].bytes.assign(static_cast<std::size_t>(row.SlotSize()) * row.slots, 0);
    }
}

RecordCache::~RecordCache() = default;

// Finds the guard from the place instead of from an id. Any id of the place leads to the same
// owner, so the first match will do. The lock is returned held, and the caller releases it by
// letting the returned object go. The mutex is not recursive, so a thread that already holds the
// place's lock must not call this.
std::unique_lock<std::mutex> RecordCache::LockPlace(Place place) {
    for (WORD id = 0; id < kChannelCount; ++id) {
        if (ChannelOf(id).place == place) {
            return std::unique_lock<std::mutex>(LockOwner(id).lock);
        }
    }
    // No channel names the place, so its records belong to the free-record lock, the same one that
    // TargetOf(Place, slot) hands out.
    return std::unique_lock<std::mutex>(m_freeLock);
}

// Answers null for an id out of range, an id without a place, a place with empty slots or a slot
// past the last one. The slot counts from the start of the place, not from the id's own record. No
// lock is taken: the caller holds LockOwner(structId).lock while it touches the bytes.
BYTE* RecordCache::SlotOf(WORD structId, DWORD slot) {
    if (structId >= kChannelCount) {
        return nullptr;
    }
    const ChannelRow& row = ChannelOf(structId);
    if (row.place == Place::None) {
        return nullptr;
    }
    Storage& storage = m_storage[static_cast<std::size_t>(row.place)];
    return storage.slotSize == 0 ? nullptr : storage.Slot(slot);
}

// Does not check the id, so it must be below kChannelCount; Read and TargetOf test it before they
// come here.
DWORD RecordCache::SlotSizeOf(WORD structId) const {
    const ChannelRow& row = ChannelOf(structId);
    return row.place == Place::None ? 0 : m_storage[static_cast<std::size_t>(row.place)].slotSize;
}

// `size` receives the place's slot size even when the slot is out of range and the answer is null,
// so callers have to test the pointer and not the size.
BYTE* RecordCache::PlaceSlot(Place place, DWORD slot, DWORD& size) {
    Storage& storage = m_storage[static_cast<std::size_t>(place)];
    size = storage.slotSize;
    return size == 0 ? nullptr : storage.Slot(slot);
}

// An id in range gets its channel and lock even when it has no cached slot; the target then tests
// false but its channel can still be used. The slot counts from the start of the place, unlike the
// one given to Read.
CacheTarget RecordCache::TargetOf(WORD structId, DWORD slot) {
    CacheTarget target;
    if (structId >= kChannelCount) {
        return target;
    }
    target.id = structId;
    target.channel = &m_channels[structId];
    // The lock is the place owner's, which may differ from the lock in target.channel. With ids 5
    // and 6 on one place, the target of 6 carries channel 6 and the lock of channel 5.
    target.lock = &LockOwner(structId).lock;
    target.cache = SlotOf(structId, slot);
    target.size = target.cache != nullptr ? SlotSizeOf(structId) : 0;
    return target;
}

// For places that no channel names. A place with a channel is guarded by its owner's lock, so the
// free-record lock set here would not keep out the code that works through the id.
CacheTarget RecordCache::TargetOf(Place place, DWORD slot) {
    CacheTarget target;
    target.lock = &m_freeLock;
    target.cache = PlaceSlot(place, slot, target.size);
    if (target.cache == nullptr) {
        // PlaceSlot has filled in the slot size even though there is no slot; a target without a
        // cache must report 0.
        target.size = 0;
    }
    return target;
}

// Takes the target's lock itself, so the caller must not hold it already. A request larger than
// the slot is cut to the slot: 100 bytes asked from a slot of 64 copies 64. With size 0 the buffer
// must hold target.size bytes.
void RecordCache::CopyOut(const CacheTarget& target, void* out, DWORD size) {
    if (!target || out == nullptr) {
        return;
    }
    std::lock_guard<std::mutex> guard(*target.lock);
    std::memcpy(out, target.cache, size != 0 ? std::min(size, target.size) : target.size);
}

// The mirror of CopyOut, with the same locking and clipping. A size below the slot's leaves the
// rest of the slot as it was, and with size 0 the source must supply target.size bytes.
void RecordCache::CopyIn(const CacheTarget& target, const void* in, DWORD size) {
    if (!target || in == nullptr) {
        return;
    }
    std::lock_guard<std::mutex> guard(*target.lock);
    std::memcpy(target.cache, in, size != 0 ? std::min(size, target.size) : target.size);
}

bool RecordCache::CompareAndStore(BYTE* cache, DWORD full, const BYTE* record, DWORD length,
                                  DWORD size) {
    // The smallest of the three sizes wins. A record that claims 48 bytes but brought 40, for a
    // slot of 64, changes at most 40 bytes, and the slot's tail keeps its old content. The method
    // takes no lock, so the caller has to hold the slot's.
    const DWORD n = std::min(std::min(size, full), length);
    if (n == 0 || std::memcmp(cache, record, n) == 0) {
        return false;
    }
    std::memcpy(cache, record, n);
    return true;
}

DWORD RecordCache::Read(WORD structId, BYTE slot, void* out, DWORD size) const {
    if (structId >= kChannelCount) {
        return 0;
    }
    // LockOwner and SlotOf have no const form, so constness is cast away to reach the mutex and
    // the slot; the cached bytes are only read.
    auto* self = const_cast<RecordCache*>(this);
    std::lock_guard<std::mutex> guard(self->LockOwner(structId).lock);
    // Ids of one record type can share a place (5 and 6, 55 and 56): the slot counts from the
    // id's own one, so that slot 0 is always the record the id names.
    const BYTE* cache = self->SlotOf(structId, ChannelOf(structId).slot + DWORD{slot});
    if (cache == nullptr) {
        return 0;
    }
    // Here a size of 0 copies nothing and answers 0, unlike CopyOut, where it means the whole
    // slot. `out` must have room for the smaller of `size` and the slot size.
    const DWORD n = std::min(size, SlotSizeOf(structId));
    std::memcpy(out, cache, n);
    return n;
}

void RecordCache::InitDefaults() {
    // The channel locks keep readers from seeing a half-written record; the records cached
    // without a channel take the free-record lock.
    for (std::size_t i = 0; i < kPlaceCount; ++i) {
        Storage& storage = m_storage[i];
        // The guard lives for one pass of the loop, so one place is locked at a time and readers
        // of the other places are not held up. A reader may therefore see some places reset and
        // others not yet.
        std::unique_lock<std::mutex> guard = LockPlace(static_cast<Place>(i));
        // Zeroing comes before the defaults, so bytes that no default row covers end up as zero
        // instead of keeping an earlier record.
        std::fill(storage.bytes.begin(), storage.bytes.end(), 0);
        // The qualified name reaches the table function of the namespace; unqualified, the call
        // would find this method. Where two rows cover the same bytes, the later row wins.
        for (const HostDefault& value : uds::InitDefaults()) {
            if (value.place != static_cast<Place>(i)) {
                continue;
            }
            for (DWORD slot = 0; slot < storage.slots; ++slot) {
                // A row marked kAllSlots is written to each slot of the place, any other row to
                // the one slot it names.
                if (value.slot != kAllSlots && value.slot != slot) {
                    continue;
                }
                // A row that would run past the slot is skipped. In a slot of 64 bytes, offset 60
                // with width 4 is written, while offset 62 with width 4 is not, since it would
                // spill into the next slot.
                if (value.offset + value.width <= storage.slotSize) {
                    uds_record_cache::Put(storage.Slot(slot) + value.offset, value);
                }
            }
        }
    }
    // The records sent earlier no longer match what the cache holds, so their echoes are not
    // waited for. This runs after the last place guard is released.
    ForgetEchoes();
}

// Marks each channel's record as not valid under that channel's own lock, one at a time. The
// cached bytes themselves stay as they are.
void RecordCache::InvalidateAll() {
    for (UDSChannel& channel : m_channels) {
        std::lock_guard<std::mutex> guard(channel.lock);
        channel.valid = 0;
    }
    ForgetEchoes();
}

void RecordCache::ClearWord(Place place, DWORD offset) {
    std::unique_lock<std::mutex> guard = LockPlace(place);
    Storage& storage = m_storage[static_cast<std::size_t>(place)];
    for (DWORD slot = 0; slot < storage.slots; ++slot) {
        // The word must lie wholly inside the slot; otherwise nothing is written in any slot, as
        // all slots of a place have the same size.
        if (offset + 4 <= storage.slotSize) {
            std::memset(storage.Slot(slot) + offset, 0, 4);
        }
    }
}

// Marks one channel as not pushed and lowers the common flag that AllPushed reads. That flag
// starts at 1, and nothing in this class raises it again, so one polled channel is enough to keep
// it at 0.
void RecordCache::SetTargetPolled(WORD structId) {
    if (structId >= kChannelCount) {
        return;
    }
    std::lock_guard<std::mutex> guard(m_channels[structId].lock);
    m_channels[structId].targetPushed = 0;
    m_allPushed.store(0);
}

// Appends a copy of the sent record to the queue of its slot. `sent` must hold target.size bytes,
// because the whole slot size is copied. The copy lets the caller reuse its buffer at once.
void RecordCache::AwaitEcho(const CacheTarget& target, const BYTE* sent) {
    if (!target || sent == nullptr) {
        return;
    }
    std::lock_guard<std::mutex> guard(m_echoLock);
    std::deque<std::vector<BYTE>>& awaited = m_echoes[target.cache];
    awaited.emplace_back(sent, sent + target.size);
    // Beyond the limit the oldest record goes first: when a ninth is queued, the first is
    // forgotten and its echo, should it still come, is no longer recognised.
    while (awaited.size() > kAwaitedEchoes) {
        awaited.pop_front();
    }
}

// Removes the back of the queue without comparing bytes, so it has to run before another record is
// queued for the same slot. A slot with nothing waiting is left alone.
void RecordCache::ForgetLatestEcho(const CacheTarget& target) {
    std::lock_guard<std::mutex> guard(m_echoLock);
    const auto found = m_echoes.find(target.cache);
    if (found != m_echoes.end() && !found->second.empty()) {
        found->second.pop_back();
    }
}

// Compares the pushed record with the waiting ones, oldest first. With A, B and C waiting, the
// arrival of B matches at index 1, drops A and B and answers true, because C is still to come. The
// arrival of C then matches the last one, empties the queue and answers false, so it is stored.
bool RecordCache::OvertakenEcho(const CacheTarget& target, const BYTE* record, DWORD length) {
    std::lock_guard<std::mutex> guard(m_echoLock);
    const auto found = m_echoes.find(target.cache);
    if (found == m_echoes.end() || found->second.empty() || record == nullptr) {
        return false;
    }
    std::deque<std::vector<BYTE>>& awaited = found->second;
    for (std::size_t i = 0; i < awaited.size(); ++i) {
        const std::vector<BYTE>& sent = awaited[i];
        // Only the bytes both sides have are compared, so a record pushed shorter than the slot
        // can still match. With length 0 nothing matches and the wait ends below.
        const std::size_t n = std::min<std::size_t>(sent.size(), length);
        if (n != 0 && std::memcmp(sent.data(), record, n) == 0) {
            // Worked out before the erase, which shortens the queue and ends the life of `sent`.
            const bool overtaken = i + 1 < awaited.size();
            // Entries older than the match go with it: their echoes are taken to be past, and
            // keeping them would make later pushes compare against stale records.
            awaited.erase(awaited.begin(), awaited.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            return overtaken;
        }
    }
    // No waiting record matches, so the bytes are not an echo. The queue is emptied so that a
    // record sent earlier cannot cause a later push to be thrown away.
    awaited.clear();
    return false;
}

void RecordCache::ForgetEchoes() {
    std::lock_guard<std::mutex> guard(m_echoLock);
    m_echoes.clear();
}

} // namespace uds
