#pragma once
// The connection the data layer follows: the connection attached to it and its status callback,
// the dispatcher binding an opening made, whether the unit that came back is the same one, the
// blocks kept for the target identification and the lock dialog, the target clock and the
// object manager an opening makes. Each part has its own lock or is atomic; no other lock is
// taken under them.

#include "platform/base/Types.h"
#include "src/data/UdsTypes.h"

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class CUpdateDataStruct;
class ObjectManagerH;
struct RealTimeOffsets;
class RkObjectConnection;
class TimeStampValue;

namespace uds {

class ConnectionService {
public:
    static constexpr DWORD kVersionWordsSize = 76;
    static constexpr DWORD kTargetInfoTextSize = 240;

    // How the target clock reads the offsets of the target clock record: the data layer's own
    // getter of that record.
    using ClockRecordReader = std::function<BYTE(RealTimeOffsets& offsets, BYTE force)>;

    explicit ConnectionService(ClockRecordReader readClockRecord = {});
    ~ConnectionService();
    ConnectionService(const ConnectionService&) = delete;
    ConnectionService& operator=(const ConnectionService&) = delete;

    // Attaches the connection and installs its status callback (a null connection detaches
    // nothing); Detach removes the callback and answers the connection that was attached.
    void Attach(Connection* connection, Connection::StatusCallback status, void* context);
    Connection* Detach();
    Connection* Get() const { return m_connection.load(); }

    // The same-target byte: 1 while the unit is the one the opening found.
    BYTE SameTarget() const { return m_sameTarget.load(); }
    void SetSameTarget(BYTE same) { m_sameTarget.store(same); }

    // The dispatcher binding of an opening: bound to `session` for `owner`; Rebind binds again
    // only what an opening bound (asking for the dispatcher otherwise would make one); Unbind
    // answers whether a binding was undone.
    void Bind(CUpdateDataStruct* owner, SessionHandle* session);
    void Rebind(CUpdateDataStruct* owner, SessionHandle* session);
    bool Unbind(CUpdateDataStruct* owner);

    // Kept blocks that neither send nor notify.
    void SetVersionWords(const BYTE* block);
    void GetVersionWords(BYTE* block) const;
    void SetTargetInfo(const BYTE* block);
    void GetTargetInfo(BYTE* block) const;

    // The target clock: offline in the connected form (date and time, no zone); an opening
    // makes it with the unit's zone and daylight byte, a closing makes it plain.
    TimeStampValue* Clock() const { return m_clock.get(); }
    void ResetClock(int zoneMinutes, BYTE daylight);
    void ResetClockClosed();
    // A new session of the same opening (the unit may have restarted): the clock the pages hold
    // takes the unit's zone and daylight byte again, in place, as other threads may hold it; only
    // a clock that follows the unit (the operator chose its zone) takes them.
    void FollowUnitClock(int zoneMinutes, BYTE daylight);

    // The object manager of an opening: Create replaces it and answers the new one; Take hands
    // it over (to be deleted outside the lock); Synchronize lists the objects of `objects`.
    ObjectManagerH* CreateObjectManager();
    std::unique_ptr<ObjectManagerH> TakeObjectManager();
    ObjectManagerH* ObjectManager() const;
    void Synchronize(RkObjectConnection* objects);

    // The attached connection's session settings, state word and outage list.
    bool SessionSettings(BYTE& ackDefault, DWORD& retries, DWORD& timeoutMs) const;
    DWORD StateWord() const;
    bool PendingRequests(DWORD* words, DWORD capacity) const;

    // The slot of a packed link index: seven entries for each of the test kinds 0x10, 0x20,
    // 0x30, 0x40 and 0x60; -1 for any other kind or entry.
    static int LinkSlot(DWORD packed);

private:
    std::atomic<Connection*> m_connection{nullptr};
    std::atomic<bool> m_bound{false};
    std::atomic<BYTE> m_sameTarget{1};
    mutable std::mutex m_blockLock;
    std::array<BYTE, kVersionWordsSize> m_versionWords{};
    std::array<BYTE, kTargetInfoTextSize> m_targetInfoTexts{};
    class ClockOwner;
    const std::unique_ptr<ClockOwner> m_clockOwner;
    const std::unique_ptr<TimeStampValue> m_clock;
    mutable std::mutex m_objectModelLock;
    std::unique_ptr<ObjectManagerH> m_objectModel;
};

} // namespace uds
