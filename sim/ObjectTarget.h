#pragma once
// The target's object-model end on the simulator (protocol 4): lists its objects page by page,
// answers requests and polls (204 to 207) with replies (201), takes commits (200) with a status
// (202) and a reply (203), and pushes events (208). Its objects hold scalar members as state.
// Written from the wire form alone, apart from the host's object model.

#include "sim/TargetSimulator.h"

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace sim {

// One scalar member: `width` bytes (1, 2, 4 or 8) for each value part, the minimum and the
// maximum; the attribute is 4 bytes whatever the width.
struct SimMember {
    BYTE id = 0;
    BYTE width = 4;
    BYTE access = 2;                      // 2 and 3 may be committed
    std::array<std::uint64_t, 4> parts{}; // wire parts 0 to 3
    std::uint64_t minimum = 0;            // compared unsigned; 0 and 0: no range
    std::uint64_t maximum = 0;
    DWORD attribute = 0;
    bool counter = false; // part 0 grows by one each time it is sent
};

struct SimObject {
    WORD objectId = 0;
    WORD instance = 0;
    std::vector<SimMember> members;
};

class ObjectTarget {
public:
    // Object-model operations.
    enum : BYTE {
        kListStart = 0,
        kListFirstPage = 1,
        kListNextPage = 2,
        kListPage = 3,
        kCommit = 200,
        kReply = 201,
        kCommitStatus = 202,
        kCommitReply = 203,
        kRequest = 204,
        kRequestAll = 205,
        kPoll = 206,
        kPollAll = 207,
        kEvent = 208,
    };
    // Members every object has: last error (access 3), state (access 2), version (access 3).
    enum : BYTE { kLastError = 240, kState = 241, kVersion = 242 };
    // Last-error values the target answers a commit with.
    enum : WORD { kSuccessful = 0, kInsufficientRights = 4, kInvalidValue = 5 };

    // Installs itself as the simulator's data handler.
    explicit ObjectTarget(TargetSimulator& simulator);
    ~ObjectTarget();
    ObjectTarget(const ObjectTarget&) = delete;
    ObjectTarget& operator=(const ObjectTarget&) = delete;

    // Adds an object (listed in the order added), with the three base members in front of its own.
    void AddObject(const SimObject& object);
    // Lists a pair that has no object behind it (a class the host may not know).
    void AddListedPair(WORD objectId, WORD instance);
    // Pairs per list page (at least 1).
    void SetPageSize(WORD pairs);
    // The next `count` answers (list pages, replies, commit statuses and replies) of the
    // operation (any operation when none) are not sent.
    void DropAnswers(DWORD count, std::optional<BYTE> operation = std::nullopt);

    // Sends an event of the object: the event type and the class's own body.
    bool PushEvent(WORD objectId, WORD instance, BYTE eventType, const Bytes& body);

    // Part 0 of a member; none when the object or member does not exist.
    std::optional<std::uint64_t> Value(WORD objectId, WORD instance, BYTE memberId);
    // The operations received, in order, and the number of malformed messages.
    std::vector<BYTE> Operations();
    DWORD Malformed();

private:
    void OnData(const ReceivedData& data);
    // Builds the answers to one message under the lock.
    std::vector<Bytes> Answer(const Bytes& message);
    std::vector<Bytes> AnswerList(BYTE operation, const Bytes& message);
    Bytes ListPage(DWORD page, BYTE operation);
    std::vector<Bytes> AnswerCommit(SimObject& object, const Bytes& message);
    SimObject* Find(WORD objectId, WORD instance);
    static SimMember* FindMember(SimObject& object, BYTE memberId);

    TargetSimulator& m_sim;
    std::mutex m_lock;
    std::vector<SimObject> m_objects;
    std::vector<std::pair<WORD, WORD>> m_pairs;
    WORD m_pageSize = 2;
    DWORD m_drop = 0;
    std::optional<BYTE> m_dropOperation;
    std::vector<BYTE> m_operations;
    DWORD m_malformed = 0;
};

} // namespace sim
