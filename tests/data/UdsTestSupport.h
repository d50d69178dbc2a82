#pragma once
// Test seams of the data layer: a link that is online or not at will, and a recording stand-in
// for the request functions with a scripted status and answer per request.

#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsCatalogue.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/RoundTripDelayRecords.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace uds_test {

class FakeLink final : public uds::Link {
public:
    SessionHandle* Session() const override {
        return online ? reinterpret_cast<SessionHandle*>(0x1000) : nullptr;
    }
    bool Online() const override { return online; }
    BYTE SendLockCommand(bool take, const char* user, const char*) override {
        lockCommands.emplace_back(take, user);
        return lockAnswer;
    }
    // Read by the data layer's threads while a test turns it off and on.
    std::atomic<bool> online{true};
    BYTE lockAnswer = 1;
    std::vector<std::pair<bool, std::string>> lockCommands;
};

struct RecordedCall {
    uds::Request id;
    DWORD index;
    DWORD extra;
    DWORD third;
    BYTE wait;
    std::vector<BYTE> record; // the first bytes of the record at the time of the call
};

// One at a time: the request slots are plain functions, so they reach the current fake through
// a process-wide pointer.
class RecordingRequests {
public:
    RecordingRequests() {
        for (auto& slot : m_table) {
            slot = &Dispatch;
        }
        std::lock_guard<std::mutex> guard(Lock());
        Current() = this;
    }
    ~RecordingRequests() {
        std::lock_guard<std::mutex> guard(Lock());
        Current() = nullptr;
    }
    const uds::RequestTable* Table() const { return &m_table; }

    // What a request answers: its status and, for an answered read, the bytes written at the
    // start of the record.
    void Script(uds::Request id, BYTE status, std::vector<BYTE> answer = {}) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_scripts[id] = {status, std::move(answer), false};
    }
    // The same, with the bytes written whatever the status (a unit's newer record is copied
    // whole and answers 8).
    void ScriptFilled(uds::Request id, BYTE status, std::vector<BYTE> answer) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_scripts[id] = {status, std::move(answer), true};
    }
    // The next `times` calls of `id` answer `status` (and nothing), before its script.
    void FailNext(uds::Request id, DWORD times, BYTE status) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_failures[id] = {times, status};
    }
    std::vector<RecordedCall> Calls() const {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_calls;
    }
    std::size_t Count(uds::Request id) const {
        std::lock_guard<std::mutex> guard(m_lock);
        std::size_t n = 0;
        for (const auto& call : m_calls) {
            n += call.id == id ? 1 : 0;
        }
        return n;
    }
    void Clear() {
        std::lock_guard<std::mutex> guard(m_lock);
        m_calls.clear();
    }
    // Called on the calling thread after each call is recorded, without the fake's lock held (so
    // it may act as the unit would while the request is under way).
    void OnCall(std::function<void(const RecordedCall&)> hook) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_onCall = std::move(hook);
    }
    // Bytes of the record seen by a call (recorded up to this many).
    static constexpr std::size_t kSeen = 64;

private:
    struct Scripted {
        BYTE status = 1;
        std::vector<BYTE> answer;
        bool filled = false;
    };
    static std::mutex& Lock() {
        static std::mutex lock;
        return lock;
    }
    static RecordingRequests*& Current() {
        static RecordingRequests* current = nullptr;
        return current;
    }
    static BYTE Dispatch(SessionHandle*, uds::Request id, uds::Call& call) {
        RecordingRequests* self = nullptr;
        {
            std::lock_guard<std::mutex> guard(Lock());
            self = Current();
        }
        return self != nullptr ? self->Handle(id, call) : 4;
    }
    BYTE Handle(uds::Request id, uds::Call& call) {
        std::function<void(const RecordedCall&)> hook;
        RecordedCall recorded{id, call.index, call.extra, call.third, call.wait, {}};
        BYTE status = 1;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            if (call.record != nullptr) {
                const auto* bytes = static_cast<const BYTE*>(call.record);
                recorded.record.assign(bytes, bytes + std::min<std::size_t>(call.size, kSeen));
            }
            m_calls.push_back(recorded);
            if (auto failure = m_failures.find(id);
                failure != m_failures.end() && failure->second.first > 0) {
                --failure->second.first;
                return failure->second.second;
            }
            const auto it = m_scripts.find(id);
            const Scripted scripted = it != m_scripts.end() ? it->second : Scripted{};
            if ((scripted.status == 1 || scripted.filled) && call.record != nullptr &&
                !scripted.answer.empty()) {
                std::memcpy(call.record, scripted.answer.data(),
                            std::min<std::size_t>(call.size, scripted.answer.size()));
            }
            status = scripted.status;
            hook = m_onCall;
        }
        if (hook) {
            hook(recorded);
        }
        return status;
    }

    uds::RequestTable m_table{};
    mutable std::mutex m_lock;
    std::map<uds::Request, Scripted> m_scripts;
    std::map<uds::Request, std::pair<DWORD, BYTE>> m_failures;
    std::vector<RecordedCall> m_calls;
    std::function<void(const RecordedCall&)> m_onCall;
};

struct Notification {
    void* userData;
    DWORD structId;
    void* record;
};

// Collects what a UDSCallback receives; the user data is the collector.
class Notifications {
public:
    static int Callback(void* userData, DWORD structId, void* record) {
        auto* self = static_cast<Notifications*>(userData);
        std::lock_guard<std::mutex> guard(self->m_lock);
        self->m_seen.push_back({userData, structId, record});
        return 1;
    }
    std::vector<Notification> Seen() const {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_seen;
    }
    std::size_t Count() const {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_seen.size();
    }
    void Clear() {
        std::lock_guard<std::mutex> guard(m_lock);
        m_seen.clear();
    }

private:
    mutable std::mutex m_lock;
    std::vector<Notification> m_seen;
};

// The bytes a place's slot holds in a new data layer after InitRecordDefaults.
inline DWORD SlotSize(WORD structId) {
    const uds::ChannelRow& row = uds::ChannelOf(structId);
    return row.place == uds::Place::None ? 0 : uds::PlaceOf(row.place).SlotSize();
}

} // namespace uds_test
