#include "src/core/objmodel/ObjectMgrSynchronizerH.h"

#include "src/core/objmodel/ObjectManagerH.h"
#include "src/core/objmodel/RkReport.h"

#include <cstdint>
#include <cstdio>

ObjectMgrSynchronizerH::ObjectMgrSynchronizerH() {
    SetTimeout(kSynchronizerTimeoutMs - kDefaultObjectTimeoutMs);
    SetClassName("ObjectMgrSynchronizerH");
}

ObjectMgrSynchronizerH::~ObjectMgrSynchronizerH() {
    m_stopping.store(true);
    // Ends a pause for a buffer at once, too.
    m_thread.RequestStop();
    m_pageCount.store(0);
    m_lastPage.store(0);
    RequestWait().Cancel();
    m_thread.Join();
}

void ObjectMgrSynchronizerH::Start() {
    m_running.store(true);
    if (!m_thread.Start([this](platform::Thread& thread) { SynchronizerThread(thread); },
                        "object synchronizer")) {
        m_running.store(false);
        RK_FATAL("Fatal Error: Cannot create object manager synchronization thread!");
    }
}

void ObjectMgrSynchronizerH::SynchronizerThread(platform::Thread& thread) {
    RequestList();
    ObjectManagerH* manager = GetManager();
    while (!m_stopping.load() && manager != nullptr &&
           m_lastPage.load() < static_cast<std::int32_t>(m_pageCount.load() - 1) &&
           manager->GetState() == kManagerListing) {
        if (SendListRequest(kOpListNextPage, static_cast<DWORD>(m_lastPage.load() + 1)) ==
                kNoBuffer &&
            thread.StopEvent().Wait(kNoBufferPauseMs) == platform::WaitResult::Signaled) {
            break;
        }
    }
    if (!m_stopping.load() && manager != nullptr) {
        manager->MarkSynchronized();
    }
    m_running.store(false);
}

void ObjectMgrSynchronizerH::RequestList() {
    SendListRequest(kOpListStart, 0);
}

void ObjectMgrSynchronizerH::RequestNextPage() {
    SendListRequest(kOpListNextPage, static_cast<DWORD>(m_lastPage.load() + 1));
}

void ObjectMgrSynchronizerH::Fail() {
    SetLastError(kErrorCommunication);
    RK_WARNING("Unabled to synchronize Object Managers");
    if (ObjectManagerH* manager = GetManager()) {
        manager->MarkFailed();
    }
}

ObjectMgrSynchronizerH::Request ObjectMgrSynchronizerH::SendListRequest(BYTE operation,
                                                                        DWORD page) {
    ObjectManagerH* manager = GetManager();
    if (manager == nullptr || manager->GetState() != kManagerListing || m_stopping.load()) {
        return kDone;
    }
    platform::RequestLockHold sendLock(SendLock());
    if (!sendLock.Held()) {
        Fail();
        return kDone;
    }
    WORD room = 0;
    BYTE* buffer = manager->GetBuffer(room);
    if (buffer == nullptr) {
        // Told once while the pool stays dry: the thread asks again after each short pause.
        if (!m_bufferOutage.exchange(true)) {
            RK_WARNING("Failed to obtain a communication buffer");
        }
        // A page request changes nothing: the thread asks again, and the pool refills as
        // buffers are released. Without the first page there is no page count, and going on
        // would leave the manager synchronized with no objects.
        if (operation == kOpListStart) {
            Fail();
            return kDone;
        }
        return kNoBuffer;
    }
    m_bufferOutage.store(false);
    m_transmit.Attach(buffer, room);
    m_transmit.Reset();
    m_transmit << GetObjectId() << GetInstance() << operation;
    if (operation == kOpListNextPage) {
        m_transmit << page;
    }
    const WORD length = m_transmit.GetPosition();
    const bool overflowed = m_transmit.IsOverflowed();
    m_transmit.Detach();
    if (overflowed) {
        manager->ReleaseBuffer(buffer);
        Fail();
        return kDone;
    }
    RequestWait().Arm();
    if (!manager->Send(buffer, length, 1)) {
        RequestWait().WaitAndDisarm(0);
        Fail();
        return kDone;
    }
    if (!RequestWait().WaitAndDisarm(GetTimeout()) && !m_stopping.load()) {
        Fail();
    }
    return kDone;
}

bool ObjectMgrSynchronizerH::CreateListedObjects() {
    WORD count = 0;
    m_receive >> count;
    if (m_receive.IsBad() || m_receive.Remaining() < static_cast<std::size_t>(count) * 4) {
        RK_WARNING("Object list page runs past the end of the message");
        return false;
    }
    ObjectManagerH* manager = GetManager();
    for (WORD i = 0; i < count; ++i) {
        WORD objectId = 0;
        WORD instance = 0;
        m_receive >> objectId >> instance;
        if (objectId == 0 || manager == nullptr) {
            continue;
        }
        if (manager->CreateInstance(objectId, instance) == nullptr) {
            char reason[48];
            std::snprintf(reason, sizeof reason, "Error: Unsupported objectID #%d", objectId);
            RK_WARNING(reason);
        }
    }
    return true;
}

void ObjectMgrSynchronizerH::OnOperation(BYTE operation) {
    if (operation == kOpListFirstPage) {
        if (m_lastPage.load() != -1) {
            return;
        }
        DWORD pageCount = 0;
        m_receive >> pageCount;
        if (m_receive.IsBad() || !CreateListedObjects()) {
            return;
        }
        m_pageCount.store(pageCount);
        m_lastPage.store(0);
        RequestWait().Signal();
        return;
    }
    if (operation == kOpListPage) {
        DWORD page = 0;
        m_receive >> page;
        if (m_receive.IsBad() || static_cast<std::int32_t>(page) <= m_lastPage.load() ||
            !CreateListedObjects()) {
            return;
        }
        m_lastPage.store(static_cast<std::int32_t>(page));
        RequestWait().Signal();
        return;
    }
    char reason[80];
    std::snprintf(reason, sizeof reason, "Error: Unsupported operation type #%d for objectID #%d",
                  operation, GetObjectId());
    RK_WARNING(reason);
    SetLastError(kErrorOperationNotSupported);
}

void ObjectMgrSynchronizerH::OnEvent(BYTE eventType) {
    char reason[80];
    std::snprintf(reason, sizeof reason, "Error: Unsupported event type #%d for objectID #%d",
                  eventType, GetObjectId());
    RK_WARNING(reason);
    SetLastError(kErrorEventNotSupported);
}
