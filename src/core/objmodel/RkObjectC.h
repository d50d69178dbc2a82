#pragma once
// The side of every object-model object that host and target share: identity, the four base
// members, the map of registered members, the dimension table with the list indexes derived from
// it, the transmit and receive streams, and the building and parsing of messages.

#include "platform/base/Sync.h"
#include "platform/base/Types.h"
#include "src/core/objmodel/ObjectMessage.h"
#include "src/core/objmodel/RkData.h"
#include "src/core/objmodel/RkListData.h"
#include "src/core/objmodel/RkStream.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

class ObjectManagerC;

// Last-error values of an object.
inline constexpr WORD kErrorSuccessful = 0;
inline constexpr WORD kErrorCommunication = 1;
inline constexpr WORD kErrorOperationNotSupported = 2;
inline constexpr WORD kErrorEventNotSupported = 3;
inline constexpr WORD kErrorInsufficientRights = 4;
inline constexpr WORD kErrorInvalidValue = 5;
inline constexpr WORD kErrorNothingToSend = 6;

// Member ids of the base members.
inline constexpr WORD kMemberLastError = 240;
inline constexpr WORD kMemberState = 241;
inline constexpr WORD kMemberVersion = 242;
inline constexpr WORD kMemberListIndexes = 243;

// ParseMessage's answer for a malformed message, which changed no member.
inline constexpr int kParseRejected = -1;

inline constexpr int kMaxDimensions = 5;

class RkObjectC {
public:
    RkObjectC();
    virtual ~RkObjectC();
    RkObjectC(const RkObjectC&) = delete;
    RkObjectC& operator=(const RkObjectC&) = delete;

    virtual void Start() = 0;
    virtual ObjectManagerC* Attach(ObjectManagerC* manager) = 0;

    WORD GetObjectId() const { return m_objectId; }
    WORD GetInstance() const { return m_instance; }
    WORD GetLastError() const;
    WORD GetLastErrorText(std::string& text) const;

    // Members.
    void AddMember(RkBaseData* member, WORD id, bool enabled);
    RkBaseData* FindMember(WORD id) const;
    int GetMemberAccess(WORD id) const;
    WORD GetMemberCount() const { return static_cast<WORD>(m_memberIds.size()); }
    std::vector<WORD> GetMemberIds() const { return m_memberIds; }
    void MarkMemberChanged(WORD id, BYTE bits);

    // Over every registered member, in member-id order.
    void ApplyDefaults();
    void RestoreDefaults();
    void StageDefaults();
    void ApplyReceivedRequests();
    void ApplyStaged(bool all);
    void MarkChangedAll(BYTE bits);
    void MarkRequestedAll();
    void ClearChangedAll();
    void ClearQueryAll();
    void ClearPendingAll(BYTE bits);
    void SetAccessAll(int kind);
    void SetPolledAll(BYTE flag);
    void SetState(BYTE state);
    int GetState() const { return M_un8State.GetAccess(); }

    // Counting over members that take part in messages.
    WORD CountChangedParts() const;
    WORD CountQueriedParts() const;
    WORD CountPolledMembers() const;

    // Dimensions and list indexes.
    int GetDimensionCount() const;
    DWORD GetInstanceCount() const;
    DWORD GetStride(int dimension) const;
    bool FillListIndexes();
    // Up to five indexes (a negative one ends the list); false, leaving `instance`, for more.
    bool ComputeInstance(WORD& instance, std::initializer_list<int> indexes) const;

    // Guards the members' parts and masks between the thread that builds a message and the one
    // that parses a reply. Held only for the building or parsing itself, never across a wait;
    // the object classes take it to read or set several members consistently.
    platform::CriticalSection& GetMemberLock() const { return m_memberLock; }

    // Messages (the caller holds the member lock).
    // Writes a complete message; true when it carries something to send. A message that did not
    // fit (the stream overflowed) answers false as well: it must not be sent.
    bool BuildMessage(RkStream& stream, BYTE operation);
    // Reads a message and applies it; the operation, 202 when a commit met a member that may not
    // be written, or kParseRejected for a malformed message (a count or a value that runs past
    // its end), which changes no member. An entry with wire part 7 or an unknown member id ends
    // the parse with a warning; the entries before it stay applied.
    int ParseMessage(RkStream& stream);

protected:
    // Dimensions of the class, first most significant; at most five, none of them 0.
    void SetDimensions(std::initializer_list<WORD> dimensions);
    void SetLastError(WORD error);

    RkData<BYTE> M_un8State;
    RkData<WORD> M_un16Version;
    RkData<WORD> M_un16LastError;
    RkListData<BYTE> M_un8ListIndexes;
    RkStream m_transmit;
    RkStream m_receive;

private:
    friend class ObjectManagerC;

    template <typename Fn> void ForEachMember(Fn fn) const {
        for (const auto& entry : m_members) {
            fn(*entry.second);
        }
    }
    void WriteValueEntries(RkStream& stream);
    enum class WalkEnd { Complete, Stopped, Malformed };
    // Walks the member list of a message. With `apply` false it only checks it and sets `usable`
    // to the number of entries before the first that ends the parse; with `apply` true it
    // applies that many entries.
    WalkEnd WalkEntries(RkStream& stream, BYTE operation, bool apply, bool& refused, WORD& usable);

    WORD m_instance = 0;
    WORD m_objectId = 0;
    std::vector<WORD> m_memberIds;
    std::map<std::int16_t, RkBaseData*> m_members;
    WORD m_dimensions[kMaxDimensions + 1] = {1, 0, 0, 0, 0, 0};
    mutable platform::CriticalSection m_memberLock;
};
