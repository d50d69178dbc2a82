#pragma once
// The main window's mailbox: worker threads store data items into it under one lock, the GUI
// thread drains it on its timers. Records are copied on arrival (at most their record size), so
// the GUI thread never reads a buffer a worker may reuse; Smart Mode result entries pass as they
// are, each held by the mailbox until its event is taken.

#include "platform/base/Types.h"

#include <array>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

struct PendingEvent {
    void* data = nullptr;
    int itemId = 0;
    BYTE valid = 0;
    std::shared_ptr<const void> keep; // the mailbox's copy that `data` points into
};

class DataItemMailbox {
public:
    static constexpr int kSlotCount = 223;
    // The record size of a struct id (0: unknown, the record is passed as null).
    using RecordSize = std::function<DWORD(DWORD structId)>;

    explicit DataItemMailbox(RecordSize recordSize);

    // Items whose every record is an answer or a step of its own (a remote test set that
    // answered, a line of the slave log, a link test's step message or result row): they are
    // queued one by one, each with its copy, as the performance data are, and all of them are
    // handed on, in the order they came, at the turn of the first of their slots.
    static bool QueuesOneByOne(DWORD itemId);
    // What a drain tick hands on: an item id with its record (null when it brought none).
    using Dispatch = std::function<void(DWORD itemId, void* record)>;
    // The slots and the queues behind them, in slot order, as timer 200 serves them each tick.
    // The lock is not held while `dispatch` runs.
    void DrainSlots(const Dispatch& dispatch);

    // What a stored item asks of the GUI thread.
    enum class TimerStart { None, Timer200, Timer400 };
    // The data-item callback's rules; answers the timer to start (each at most once). A Smart
    // Mode result entry is passed as it is, with the caller's share of it in `keep`.
    TimerStart StoreDataItem(DWORD itemId, const void* record,
                             std::shared_ptr<const void> keep = {});
    // A connection change is drained by timer 200 too: it asks for that timer when no item has.
    TimerStart StoreConnectionState(DWORD state);
    // A Smart Mode result from the data layer: the entry is not copied; `keep` holds it until the
    // event is taken and released.
    void StoreSmartModeEvent(DWORD itemId, void* data, std::shared_ptr<const void> keep = {});

    void PushEvent(void* data, int id, BYTE valid, std::shared_ptr<const void> keep = {});
    PendingEvent PopEvent();
    void QueueTestEvent(PendingEvent entry, int test);
    PendingEvent PopTestEvent(int test);
    void ClearEvents();
    void ClearTestEvents(int test);
    // The oldest record of the one-by-one items, in arrival order whatever its id; a slot stops
    // pending with the last of its records taken.
    PendingEvent PopItemEvent();
    // Sets one slot pending with its record.
    void SetSlot(int id, void* record, std::shared_ptr<const void> keep = {});

    // The connection-state flag: taken (cleared) with its state; false when none waits.
    bool TakeConnectionState(int& state);
    void MarkConnectionState();
    void ClearConnectionState();

    bool IsPending(int id) const;
    // Clears the pending byte and answers the record (the slot's copy kept alive in `keep`).
    void* TakeSlot(int id, std::shared_ptr<const void>& keep);
    // The slot's record without clearing the pending byte.
    void* PeekSlot(int id, std::shared_ptr<const void>& keep) const;

    std::size_t EventCount() const;
    std::size_t TestEventCount(int test) const;

private:
    struct Slot {
        void* record = nullptr;
        std::shared_ptr<const void> keep;
        BYTE pending = 0;
    };
    std::shared_ptr<const void> Copy(DWORD itemId, const void* record) const;
    void Append(std::deque<PendingEvent>& queue, PendingEvent entry);

    RecordSize m_recordSize;
    mutable std::mutex m_lock;
    int m_connectionStateFlag = 0;
    int m_connectionState = 0;
    std::array<Slot, kSlotCount> m_slots{};
    std::deque<PendingEvent> m_events;
    std::array<std::deque<PendingEvent>, 2> m_tests;
    std::deque<PendingEvent> m_oneByOne;
    std::atomic<bool> m_timer200Started{false};
    std::atomic<bool> m_timer400Started{false};
};
