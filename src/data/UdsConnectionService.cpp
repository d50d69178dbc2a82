/*
 * Holds what the data layer keeps about its connection between an opening and a closing. The
 * attached Connection is borrowed through an atomic pointer, and the queries near the end answer
 * false or 0 when there is none. Bind records that a dispatcher binding exists, and Rebind and
 * Unbind act only on that record. The clock lives as long as the service, whereas the object
 * manager is made and handed out anew, under its own lock.
 */
#include "src/data/UdsConnectionService.h"

#include "src/core/TimeStampValue.h"
#include "src/core/Trace.h"
#include "src/core/objmodel/ObjectManagerH.h"
#include "src/data/CUDSDispatcher.h"

#include <cstring>
#include <iterator>
#include <utility>

namespace uds {

// The target clock's owner: the target clock record gives the zone and daylight-saving offsets
// of the unit's clock readings.
class ConnectionService::ClockOwner final : public RealTimeSource {
public:
    explicit ClockOwner(ClockRecordReader read) : m_read(std::move(read)) {}
    BYTE GetRealTime(RealTimeOffsets& record, BYTE force) override {
        // Zeroed first, so the offsets are 0 when there is no reader, which still answers 1.
        // Calling an empty std::function would throw.
        record = RealTimeOffsets{};
        return m_read ? m_read(record, force) : 1;
    }

private:
    ClockRecordReader m_read;
};

// The clock is given a raw pointer to its owner, so the owner must be built first and destroyed
// last. The declaration order of the two members in the header ensures both.
ConnectionService::ConnectionService(ClockRecordReader readClockRecord)
    : m_clockOwner(std::make_unique<ClockOwner>(std::move(readClockRecord))),
      m_clock(std::make_unique<TimeStampValue>(m_clockOwner.get(), 0, 0, 1)) {
    // The unit's own zone is the operator's first choice until the settings tab changes it.
    m_clock->SetFollowsUnit(true);
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs their full definitions.
ConnectionService::~ConnectionService() = default;

void ConnectionService::Attach(Connection* connection, Connection::StatusCallback status,
                               void* context) {
    m_connection.store(connection);
    if (connection != nullptr) {
        connection->SetStatusCallback(status, context);
    }
}

Connection* ConnectionService::Detach() {
    // The exchange lets one caller alone receive the pointer; a second Detach gets null and leaves
    // the callback untouched.
    Connection* connection = m_connection.exchange(nullptr);
    if (connection != nullptr) {
        connection->ClearStatusCallback();
    }
    return connection;
}

void ConnectionService::Bind(CUpdateDataStruct* owner, SessionHandle* session) {
    CUDSDispatcher* dispatcher = CUDSDispatcher::GetInstance();
    if (dispatcher == nullptr) {
        TraceMsg("CUpdateDataStruct::OpenConnection() CUDSDispatcher::GetInstance() failed");
        return;
    }
    dispatcher->BindCallback(owner, session);
    // Set only once the binding is made. When no dispatcher was found it stays false, and later
    // Rebind and Unbind calls do nothing.
    m_bound.store(true);
}

void ConnectionService::Rebind(CUpdateDataStruct* owner, SessionHandle* session) {
    if (!m_bound.load()) {
        return;
    }
    CUDSDispatcher* dispatcher = CUDSDispatcher::GetInstance();
    dispatcher->UnbindCallback(owner);
    // With a null session the old binding is removed but m_bound stays true, so a later Rebind
    // with a session binds again.
    if (session != nullptr) {
        dispatcher->BindCallback(owner, session);
    }
}

bool ConnectionService::Unbind(CUpdateDataStruct* owner) {
    // Reads and clears the flag in one step, so of two concurrent closings only one unbinds and
    // answers true.
    if (!m_bound.exchange(false)) {
        return false;
    }
    CUDSDispatcher* dispatcher = CUDSDispatcher::GetInstance();
    if (dispatcher != nullptr) {
        dispatcher->UnbindCallback(owner);
    } else {
        TraceMsg("CUpdateDataStruct::CloseConnection() CUDSDispatcher::GetInstance() failed");
    }
    return true;
}

void ConnectionService::SetVersionWords(const BYTE* block) {
    std::lock_guard<std::mutex> guard(m_blockLock);
    // Copies a fixed 76 bytes, so `block` must hold at least that many; the getter needs the same
    // room. The lock keeps a reader from seeing half of a new block.
    std::memcpy(m_versionWords.data(), block, m_versionWords.size());
}

void ConnectionService::GetVersionWords(BYTE* block) const {
    std::lock_guard<std::mutex> guard(m_blockLock);
    std::memcpy(block, m_versionWords.data(), m_versionWords.size());
}

void ConnectionService::SetTargetInfo(const BYTE* block) {
    std::lock_guard<std::mutex> guard(m_blockLock);
    // The same rule with 240 bytes.
    std::memcpy(m_targetInfoTexts.data(), block, m_targetInfoTexts.size());
}

void ConnectionService::GetTargetInfo(BYTE* block) const {
    std::lock_guard<std::mutex> guard(m_blockLock);
    std::memcpy(block, m_targetInfoTexts.data(), m_targetInfoTexts.size());
}

// The pages keep the clock's address: it is reset in place, never replaced.
void ConnectionService::ResetClock(int zoneMinutes, BYTE daylight) {
    m_clock->Reset(zoneMinutes, daylight, 1);
}

void ConnectionService::FollowUnitClock(int zoneMinutes, BYTE daylight) {
    // Only the operator's choice of the unit's own zone follows it; "UTC (GMT)" or the host's
    // zone stay what the operator chose.
    m_clock->FollowUnit(zoneMinutes, daylight);
}

void ConnectionService::ResetClockClosed() {
    // Drops the zone and daylight offsets and changes the form, where ResetClock passes 1 as its
    // last argument.
    m_clock->Reset(0, 0, TimeStampValue::kDurationForm);
}

ObjectManagerH* ConnectionService::CreateObjectManager() {
    std::unique_ptr<ObjectManagerH> old = TakeObjectManager();
    // The old manager is destroyed before the new one is made, and outside the lock. Until the new
    // one is stored, ObjectManager() answers null.
    old.reset();
    auto manager = std::make_unique<ObjectManagerH>();
    // Taken before the move, which empties `manager`. The service keeps ownership, so the returned
    // pointer is good only until the next Create or Take.
    ObjectManagerH* raw = manager.get();
    std::lock_guard<std::mutex> guard(m_objectModelLock);
    m_objectModel = std::move(manager);
    return raw;
}

std::unique_ptr<ObjectManagerH> ConnectionService::TakeObjectManager() {
    std::lock_guard<std::mutex> guard(m_objectModelLock);
    // Moving out leaves m_objectModel null, so a second Take returns an empty pointer.
    return std::move(m_objectModel);
}

ObjectManagerH* ConnectionService::ObjectManager() const {
    std::lock_guard<std::mutex> guard(m_objectModelLock);
    return m_objectModel.get();
}

void ConnectionService::Synchronize(RkObjectConnection* objects) {
    // Held through the whole call, so that Take can't hand the manager away for deletion while it
    // is being used.
    std::lock_guard<std::mutex> guard(m_objectModelLock);
    if (m_objectModel && objects != nullptr) {
        m_objectModel->CreateSynchronizationObject(objects);
    }
}

bool ConnectionService::SessionSettings(BYTE& ackDefault, DWORD& retries, DWORD& timeoutMs) const {
    // Loaded once, so the null test and the call see the same pointer even if Detach runs in
    // between.
    const Connection* connection = m_connection.load();
    return connection != nullptr && connection->SessionSettings(ackDefault, retries, timeoutMs);
}

DWORD ConnectionService::StateWord() const {
    const Connection* connection = m_connection.load();
    return connection != nullptr ? connection->StateWord() : 0;
}

bool ConnectionService::PendingRequests(DWORD* words, DWORD capacity) const {
    const Connection* connection = m_connection.load();
    return connection != nullptr && connection->PendingList(words, capacity);
}

// The high digit picks the kind and the low digit the entry: 0x23 is kind index 1, entry 3, slot 1
// * 7 + 3 = 10. The slots run from 0 to 34 (0x66). 0x27 gives -1 because entries stop at 6, and
// 0x50 because that kind is not listed. Bits above the low byte are ignored, so 0x123 also gives
// 10.
int ConnectionService::LinkSlot(DWORD packed) {
    static constexpr BYTE kKinds[] = {0x10, 0x20, 0x30, 0x40, 0x60};
    const DWORD entry = packed & 0x0F;
    for (int k = 0; k < static_cast<int>(std::size(kKinds)); ++k) {
        if ((packed & 0xF0) == kKinds[k] && entry < 7) {
            return k * 7 + static_cast<int>(entry);
        }
    }
    return -1;
}

} // namespace uds
