#include "src/core/CCallback.h"

#include "src/core/MessageBufferPool.h"

DWORD CCallback::Register(CallbackFn callback, void* context, DWORD kind, DWORD key1, DWORD key2,
                          DWORD key3) {
    const DWORD k = kind & 0xFF;
    // A null callback would look like a free slot and could never be found.
    if (k < 1 || k > kKindCount || callback == nullptr) {
        return 0;
    }
    std::lock_guard guard(m_lock);
    auto& slots = m_slots[k - 1];
    for (const Slot& s : slots) {
        if (s.callback != nullptr && s.key1 == key1 && s.key2 == key2 && s.key3 == key3) {
            return 0;
        }
    }
    for (DWORD i = 0; i < kSlotsPerKind; ++i) {
        if (slots[i].callback == nullptr) {
            slots[i] = Slot{callback, context, key1, key2, key3};
            return kTags[k - 1] | i;
        }
    }
    return 0;
}

bool CCallback::SetContext(DWORD handle, void* context) {
    DWORD kindIndex = 0;
    DWORD slot = 0;
    if (!Decode(handle, kindIndex, slot) || kindIndex + 1 > kReceiveUp) {
        return false;
    }
    std::lock_guard guard(m_lock);
    m_slots[kindIndex][slot].context = context;
    return true;
}

bool CCallback::Unregister(DWORD handle) {
    if (handle == kAllHandles) {
        for (DWORD k = 0; k < kKindCount; ++k) {
            for (DWORD i = 0; i < kSlotsPerKind; ++i) {
                Unregister(kTags[k] | i);
            }
        }
        return true;
    }
    DWORD kindIndex = 0;
    DWORD slot = 0;
    if (!Decode(handle, kindIndex, slot)) {
        return false;
    }
    std::lock_guard guard(m_lock);
    m_slots[kindIndex][slot] = Slot{};
    return true;
}

bool CCallback::Invoke(DWORD kind, DWORD key1, DWORD key2, DWORD key3, BYTE* buffer, DWORD length) {
    Slot entry;
    {
        std::shared_lock guard(m_lock);
        if (const Slot* s = FindLocked(kind, key1, key2, key3)) {
            entry = *s;
        }
    }
    if (entry.callback == nullptr) {
        MessageBufferPool::Release(buffer);
        return false;
    }
    return entry.callback(entry.context, buffer, length);
}

CallbackFn CCallback::Find(DWORD kind, DWORD key1, DWORD key2, DWORD key3) const {
    std::shared_lock guard(m_lock);
    const Slot* s = FindLocked(kind, key1, key2, key3);
    return s != nullptr ? s->callback : nullptr;
}

bool CCallback::Decode(DWORD handle, DWORD& kindIndex, DWORD& slot) {
    slot = handle & 0xFFFF;
    if (slot >= kSlotsPerKind) {
        return false;
    }
    for (DWORD k = 0; k < kKindCount; ++k) {
        if ((handle & 0xFFFF0000u) == kTags[k]) {
            kindIndex = k;
            return true;
        }
    }
    return false;
}

const CCallback::Slot* CCallback::FindLocked(DWORD kind, DWORD key1, DWORD key2, DWORD key3) const {
    if (kind < 1 || kind > kKindCount) {
        return nullptr;
    }
    for (const Slot& s : m_slots[kind - 1]) {
        if (s.callback != nullptr && s.key1 == key1 && s.key2 == key2 && s.key3 == key3) {
            return &s;
        }
    }
    return nullptr;
}
