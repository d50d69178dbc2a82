#pragma once
// The object manager: owns the host's object-model objects, routes the target's object-model
// messages to them, lends them link buffers and sends their messages, creates them through the
// factory while the synchronizer lists the target's objects, and drives their periodic refresh.

#include "platform/base/Types.h"
#include "src/core/objmodel/RkObjectConnection.h"

#include <atomic>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

class RkObjectC;
class RkObjectH;
class RkObjectFactoryC;
class ObjectManagerH;

// Manager states.
inline constexpr int kManagerListing = 0;
inline constexpr int kManagerSynchronized = 1;
inline constexpr int kManagerFailed = 2;

class ObjectManagerC : public RkNetStackObserver {
public:
    // Object id to object; the objects of one id are told apart by their instance numbers.
    using ObjectMap = std::multimap<WORD, RkObjectC*>;

    ObjectManagerC();
    ~ObjectManagerC() override;
    ObjectManagerC(const ObjectManagerC&) = delete;
    ObjectManagerC& operator=(const ObjectManagerC&) = delete;

    virtual BYTE* GetBuffer(WORD& room) = 0;
    virtual void ReleaseBuffer(BYTE* buffer) = 0;
    virtual WORD GetMaxMemberCount() = 0;

    int GetState() const { return m_state.load(); }
    // Listing becomes synchronized; any other state stays. Answers the state before.
    int MarkSynchronized();
    void MarkFailed() { m_state.store(kManagerFailed); }

    // In any state.
    RkObjectC* LookupObject(WORD objectId, WORD instance) const;
    // Only once synchronized.
    RkObjectC* FindObject(WORD objectId, WORD instance) const;
    // One to five list indexes, turned into an instance number by the class's dimensions.
    RkObjectC* FindObjectByIndexes(WORD objectId, std::initializer_list<int> indexes) const;
    // A copy of the object map; false (and empty) unless synchronized.
    bool GetObjectMap(ObjectMap& out) const;
    // The objects of one id; true when there was one (only once synchronized).
    bool GetObjects(WORD objectId, ObjectMap& out) const;
    void RemoveObject(WORD objectId, WORD instance);
    void RemoveAllObjects();
    static void SetObjectId(RkObjectC& object, WORD objectId);
    static void SetInstance(RkObjectC& object, WORD instance);

protected:
    // Enters the object after any of the same id; the map owns it from then on.
    RkObjectC* EnterObject(std::unique_ptr<RkObjectC> object, WORD objectId);
    // A snapshot of the entries, in map order.
    std::vector<RkObjectC*> SnapshotObjects() const;

    std::unique_ptr<RkObjectFactoryC> m_factory;

private:
    // Guards the map: the receive thread enters objects while the polling pass walks them.
    mutable std::mutex m_mapLock;
    std::multimap<WORD, std::unique_ptr<RkObjectC>> m_objects;
    std::atomic<int> m_state{kManagerListing};
};

// Fills a manager with one object per instance of each class, for work without a target.
class LocalObjectSource {
public:
    explicit LocalObjectSource(ObjectManagerH& manager) : m_manager(manager) {}
    void Populate();

private:
    ObjectManagerH& m_manager;
};

class ObjectManagerH : public ObjectManagerC {
public:
    ObjectManagerH();
    // Stops receiving, then removes and deletes every object (the synchronizer first).
    ~ObjectManagerH() override;

    // Binds the manager to the connection and starts the listing of the target's objects.
    bool CreateSynchronizationObject(RkObjectConnection* connection);
    void CreateLocal();
    bool IsLocal() const { return m_local; }
    // Creates, enters and starts one object while listing; null otherwise.
    RkObjectH* CreateInstance(WORD objectId, WORD instance);

    void OnMessage(BYTE* buffer, DWORD size) override;
    BYTE* GetBuffer(WORD& room) override;
    void ReleaseBuffer(BYTE* buffer) override;
    WORD GetMaxMemberCount() override;
    // Takes the buffer in every case.
    bool Send(BYTE* buffer, DWORD length, BYTE flag);

    // 500 ms times 2^n, n at most 7.
    DWORD SetRefreshPeriod(BYTE n);
    DWORD GetRefreshPeriod() const { return m_refreshPeriod.load(); }
    void PollObjects();
    void RequestAllObjects();
    void ResetObjects();
    bool CommitLocal(RkObjectH& object);

private:
    std::atomic<DWORD> m_refreshPeriod{1000};
    RkObjectConnection* m_connection = nullptr;
    std::unique_ptr<LocalObjectSource> m_localSource;
    bool m_local = false;
};
