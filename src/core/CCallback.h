#pragma once
// The table of entry points through which the layers of the target link are wired together at run
// time. Every layer derives from it: it offers its own entries (kinds 3 and 4), and the binder
// copies a neighbour's entries into it (kinds 1 and 2). A layer never calls a neighbour directly;
// it invokes whatever its own table holds under a kind and keys.

#include "platform/base/Types.h"

#include <array>
#include <cstddef>
#include <mutex>
#include <shared_mutex>

// An entry point: context, message buffer bytes, length; true when the callee took the buffer.
using CallbackFn = bool (*)(void* context, BYTE* buffer, DWORD length);

class CCallback {
public:
    static constexpr DWORD kKindCount = 4;
    static constexpr DWORD kSlotsPerKind = 10;

    // Kinds, by the convention every layer follows.
    static constexpr DWORD kSendDown = 1;     // send entry of the layer below, set by the binder
    static constexpr DWORD kReceiveUp = 2;    // receive entry of the layer above, set by the binder
    static constexpr DWORD kOfferSend = 3;    // the layer's own send entries
    static constexpr DWORD kOfferReceive = 4; // the layer's own receive entry

    // Handle = slot index (low 16 bits) | the kind's tag (high 16 bits).
    static constexpr DWORD kTags[kKindCount] = {0xA55A0000u, 0x5AA50000u, 0xC33C0000u, 0x3CC30000u};
    // Unregister with it clears every slot of every kind.
    static constexpr DWORD kAllHandles = 0xFFFFFFFFu;

    CCallback() = default;
    virtual ~CCallback() = default;
    CCallback(const CCallback&) = delete;
    CCallback& operator=(const CCallback&) = delete;

    // Puts the entry into the first free slot of the kind (low byte) and answers its handle; 0 for
    // a kind other than 1 to 4, a key triple already registered in the kind, or a full kind.
    virtual DWORD Register(CallbackFn callback, void* context, DWORD kind, DWORD key1, DWORD key2,
                           DWORD key3);
    // Replaces the context of a slot of kind 1 or 2; false for any other handle.
    virtual bool SetContext(DWORD handle, void* context);
    // Frees the slot of the handle (any kind); kAllHandles frees them all, one call per slot.
    virtual bool Unregister(DWORD handle);

    // Calls the first entry of the kind with these keys. With none, the buffer goes back to the
    // message buffer pool and the answer is false: either way the buffer has an owner afterwards.
    bool Invoke(DWORD kind, DWORD key1, DWORD key2, DWORD key3, BYTE* buffer, DWORD length);
    // The callback of the first entry of the kind with these keys, or null.
    CallbackFn Find(DWORD kind, DWORD key1, DWORD key2, DWORD key3) const;

private:
    struct Slot {
        CallbackFn callback = nullptr;
        void* context = nullptr;
        DWORD key1 = 0;
        DWORD key2 = 0;
        DWORD key3 = 0;
    };

    // Kind (0-based) and slot index of a handle; false when the handle names no slot.
    static bool Decode(DWORD handle, DWORD& kindIndex, DWORD& slot);
    const Slot* FindLocked(DWORD kind, DWORD key1, DWORD key2, DWORD key3) const;

    // Guards the slots: a receive thread may invoke while the binder changes the table. Callbacks
    // run outside it, on a copy of their slot, so they may change the table themselves. Lookups
    // share it, so that concurrent senders do not queue for each other.
    mutable std::shared_mutex m_lock;
    std::array<std::array<Slot, kSlotsPerKind>, kKindCount> m_slots{};
};
