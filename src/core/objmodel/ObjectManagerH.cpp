#include "src/core/objmodel/ObjectManagerH.h"

#include "src/core/MessageBufferPool.h"
#include "src/core/objmodel/RkObjectFactoryH.h"
#include "src/core/objmodel/RkObjectH.h"
#include "src/core/objmodel/RkReport.h"

#include <algorithm>
#include <cstdio>

ObjectManagerC::ObjectManagerC() = default;

ObjectManagerC::~ObjectManagerC() {
    RemoveAllObjects();
}

int ObjectManagerC::MarkSynchronized() {
    int expected = kManagerListing;
    m_state.compare_exchange_strong(expected, kManagerSynchronized);
    return expected;
}

RkObjectC* ObjectManagerC::LookupObject(WORD objectId, WORD instance) const {
    std::lock_guard guard(m_mapLock);
    const auto [first, last] = m_objects.equal_range(objectId);
    for (auto it = first; it != last; ++it) {
        if (it->second->GetInstance() == instance) {
            return it->second.get();
        }
    }
    return nullptr;
}

RkObjectC* ObjectManagerC::FindObject(WORD objectId, WORD instance) const {
    return GetState() == kManagerSynchronized ? LookupObject(objectId, instance) : nullptr;
}

RkObjectC* ObjectManagerC::FindObjectByIndexes(WORD objectId,
                                               std::initializer_list<int> indexes) const {
    const RkObjectC* first = FindObject(objectId, 0);
    WORD instance = 0;
    if (first == nullptr || !first->ComputeInstance(instance, indexes)) {
        return nullptr;
    }
    return FindObject(objectId, instance);
}

bool ObjectManagerC::GetObjectMap(ObjectMap& out) const {
    out.clear();
    if (GetState() != kManagerSynchronized) {
        return false;
    }
    std::lock_guard guard(m_mapLock);
    for (const auto& [id, object] : m_objects) {
        out.emplace(id, object.get());
    }
    return true;
}

bool ObjectManagerC::GetObjects(WORD objectId, ObjectMap& out) const {
    out.clear();
    if (GetState() != kManagerSynchronized) {
        return false;
    }
    std::lock_guard guard(m_mapLock);
    const auto [first, last] = m_objects.equal_range(objectId);
    for (auto it = first; it != last; ++it) {
        out.emplace(objectId, it->second.get());
    }
    return !out.empty();
}

void ObjectManagerC::RemoveObject(WORD objectId, WORD instance) {
    std::unique_ptr<RkObjectC> removed;
    {
        std::lock_guard guard(m_mapLock);
        const auto [first, last] = m_objects.equal_range(objectId);
        for (auto it = first; it != last; ++it) {
            if (it->second->GetInstance() == instance) {
                removed = std::move(it->second);
                m_objects.erase(it);
                break;
            }
        }
    }
}

void ObjectManagerC::RemoveAllObjects() {
    // Each object is deleted outside the lock: the synchronizer joins its thread, whose list
    // replies may still be entering objects.
    for (;;) {
        std::unique_ptr<RkObjectC> removed;
        {
            std::lock_guard guard(m_mapLock);
            if (m_objects.empty()) {
                return;
            }
            removed = std::move(m_objects.begin()->second);
            m_objects.erase(m_objects.begin());
        }
    }
}

void ObjectManagerC::SetObjectId(RkObjectC& object, WORD objectId) {
    object.m_objectId = objectId;
}

void ObjectManagerC::SetInstance(RkObjectC& object, WORD instance) {
    object.m_instance = instance;
}

RkObjectC* ObjectManagerC::EnterObject(std::unique_ptr<RkObjectC> object, WORD objectId) {
    std::lock_guard guard(m_mapLock);
    RkObjectC* entered = object.get();
    m_objects.emplace(objectId, std::move(object));
    return entered;
}

std::vector<RkObjectC*> ObjectManagerC::SnapshotObjects() const {
    std::lock_guard guard(m_mapLock);
    std::vector<RkObjectC*> objects;
    objects.reserve(m_objects.size());
    for (const auto& entry : m_objects) {
        objects.push_back(entry.second.get());
    }
    return objects;
}

void LocalObjectSource::Populate() {
    constexpr WORD kSkipped[] = {8, 11, 12, 13, 15, 19, 30, 40};
    for (WORD id = 1; id <= RkObjectFactoryH::kLastObjectId; ++id) {
        if (std::find(std::begin(kSkipped), std::end(kSkipped), id) != std::end(kSkipped)) {
            continue;
        }
        RkObjectH* first = m_manager.CreateInstance(id, 0);
        if (first == nullptr) {
            continue;
        }
        first->SetState(3);
        const DWORD count = first->GetInstanceCount();
        for (DWORD instance = count - 1; instance >= 1 && instance < count; --instance) {
            if (RkObjectH* object = m_manager.CreateInstance(id, static_cast<WORD>(instance))) {
                object->SetState(3);
            }
        }
    }
}

ObjectManagerH::ObjectManagerH() = default;

ObjectManagerH::~ObjectManagerH() {
    if (m_connection != nullptr) {
        m_connection->SetObjectObserver(nullptr);
    }
    RemoveAllObjects();
    m_factory.reset();
    m_localSource.reset();
}

bool ObjectManagerH::CreateSynchronizationObject(RkObjectConnection* connection) {
    m_local = false;
    m_connection = connection;
    m_factory = std::make_unique<RkObjectFactoryH>();
    if (m_connection != nullptr) {
        // Listen before the synchronizer asks, so that the first list reply cannot be missed.
        m_connection->SetObjectObserver(this);
    }
    if (CreateInstance(0, 0) == nullptr) {
        RK_FATAL("Fatal error: cannot create synchronization object");
        MarkFailed();
    }
    return true;
}

void ObjectManagerH::CreateLocal() {
    m_local = true;
    m_connection = nullptr;
    m_factory = std::make_unique<RkObjectFactoryH>();
    m_localSource = std::make_unique<LocalObjectSource>(*this);
    m_localSource->Populate();
    MarkSynchronized();
}

RkObjectH* ObjectManagerH::CreateInstance(WORD objectId, WORD instance) {
    if (GetState() != kManagerListing || m_factory == nullptr) {
        return nullptr;
    }
    std::unique_ptr<RkObjectC> created = m_factory->CreateInstance(objectId);
    auto* object = dynamic_cast<RkObjectH*>(created.get());
    if (object == nullptr) {
        RK_WARNING("Cannot find object request by the CreateInstance");
        return nullptr;
    }
    object->Attach(this);
    SetObjectId(*object, objectId);
    SetInstance(*object, instance);
    object->FillListIndexes();
    EnterObject(std::move(created), objectId);
    object->Start();
    return object;
}

void ObjectManagerH::OnMessage(BYTE* buffer, DWORD size) {
    if (buffer == nullptr) {
        return;
    }
    const WORD room = m_connection != nullptr
                          ? m_connection->GetPayloadRoom(RkObjectConnection::kObjectLayers)
                          : 0;
    const DWORD length = size != 0 ? std::min<DWORD>(size, 0xFFFF) : room;
    if (length < 4) {
        RK_WARNING("Error: message for a non existing object");
        ReleaseBuffer(buffer);
        return;
    }
    const WORD objectId = static_cast<WORD>((buffer[0] << 8) | buffer[1]);
    const WORD instance = static_cast<WORD>((buffer[2] << 8) | buffer[3]);
    auto* object = dynamic_cast<RkObjectH*>(LookupObject(objectId, instance));
    if (object == nullptr) {
        RK_WARNING("Error: message for a non existing object");
        ReleaseBuffer(buffer);
        return;
    }
    object->Receive(buffer, static_cast<WORD>(length));
}

BYTE* ObjectManagerH::GetBuffer(WORD& room) {
    room = 0;
    if (m_connection == nullptr) {
        return nullptr;
    }
    return m_connection->GetBuffer(RkObjectConnection::kObjectLayers, room);
}

void ObjectManagerH::ReleaseBuffer(BYTE* buffer) {
    if (buffer == nullptr) {
        return;
    }
    if (m_connection != nullptr) {
        m_connection->ReleaseBuffer(buffer);
    } else {
        MessageBufferPool::Release(buffer);
    }
}

WORD ObjectManagerH::GetMaxMemberCount() {
    if (m_connection == nullptr) {
        return 0;
    }
    const WORD room = m_connection->GetPayloadRoom(RkObjectConnection::kObjectLayers);
    return room > 10 ? static_cast<WORD>((room - 10) / 4) : 0;
}

bool ObjectManagerH::Send(BYTE* buffer, DWORD length, BYTE flag) {
    if (m_connection == nullptr) {
        ReleaseBuffer(buffer);
        return false;
    }
    return m_connection->SendObjectMessage(buffer, length, flag);
}

DWORD ObjectManagerH::SetRefreshPeriod(BYTE n) {
    const BYTE exponent = std::min<BYTE>(n, 7);
    m_refreshPeriod.store(500u << exponent);
    return m_refreshPeriod.load();
}

void ObjectManagerH::PollObjects() {
    if (GetRefreshPeriod() == 0) {
        return;
    }
    // Refresh outside the map lock: a refresh may wait for an object's send lock while the
    // receive thread needs the map to deliver the reply that ends the holder's wait.
    for (RkObjectC* entry : SnapshotObjects()) {
        auto* object = dynamic_cast<RkObjectH*>(entry);
        if (object == nullptr) {
            char reason[32];
            std::snprintf(reason, sizeof reason, "null to id %d ", entry->GetObjectId());
            RK_WARNING(reason);
            continue;
        }
        object->RefreshTick();
    }
}

void ObjectManagerH::RequestAllObjects() {
    for (RkObjectC* entry : SnapshotObjects()) {
        if (auto* object = dynamic_cast<RkObjectH*>(entry)) {
            object->RequestAll(false);
        }
    }
}

void ObjectManagerH::ResetObjects() {
    for (RkObjectC* entry : SnapshotObjects()) {
        platform::CriticalSectionLock memberLock(entry->GetMemberLock());
        entry->SetAccessAll(2);
        // Every member, the version and last error included.
        for (WORD id : entry->GetMemberIds()) {
            if (RkBaseData* member = entry->FindMember(id)) {
                member->SetAccess(2);
            }
        }
        if (auto* object = dynamic_cast<RkObjectH*>(entry)) {
            object->ClearValid();
        }
    }
}

bool ObjectManagerH::CommitLocal(RkObjectH&) {
    return m_localSource != nullptr && GetState() == kManagerSynchronized;
}
