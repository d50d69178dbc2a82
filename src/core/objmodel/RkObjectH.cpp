#include "src/core/objmodel/RkObjectH.h"

#include "platform/base/InteractiveThread.h"
#include "src/core/MessageBufferPool.h"
#include "src/core/objmodel/ObjectManagerH.h"
#include "src/core/objmodel/RkReport.h"

void RkObjectH::ReplyWait::Arm() {
    std::lock_guard guard(m_lock);
    m_armed = true;
    if (!m_cancelled) {
        m_event.Reset();
    }
}

void RkObjectH::ReplyWait::Signal() {
    std::lock_guard guard(m_lock);
    if (m_armed) {
        m_event.Set();
    }
}

bool RkObjectH::ReplyWait::IsArmed() {
    std::lock_guard guard(m_lock);
    return m_armed;
}

bool RkObjectH::ReplyWait::WaitAndDisarm(DWORD timeoutMs) {
    {
        std::lock_guard guard(m_lock);
        if (m_cancelled) {
            m_armed = false;
            return true;
        }
    }
    const bool signalled = m_event.Wait(timeoutMs) == platform::WaitResult::Signaled;
    std::lock_guard guard(m_lock);
    m_armed = false;
    // A reply that came between the time-out and here must not wake the next wait.
    m_event.Reset();
    return signalled || m_cancelled;
}

void RkObjectH::ReplyWait::Cancel() {
    std::lock_guard guard(m_lock);
    m_cancelled = true;
    m_event.Set();
}

RkObjectH::RkObjectH() {
    RegisterMember(&M_un16LastError, kMemberLastError, "M_un16LastError", true);
    RegisterMember(&M_un8State, kMemberState, "M_un8State", true);
    RegisterMember(&M_un16Version, kMemberVersion, "M_un16Version", true);
    RegisterMember(&M_un8ListIndexes, kMemberListIndexes, "M_un8ListIndexes", true);
}

RkObjectH::~RkObjectH() = default;

ObjectManagerC* RkObjectH::Attach(ObjectManagerC* manager) {
    m_manager = dynamic_cast<ObjectManagerH*>(manager);
    return m_manager;
}

void RkObjectH::RegisterMember(RkBaseData* member, WORD id, const char* name, bool enabled) {
    if (member == nullptr) {
        RK_WARNING("Invalid pointer passed to register member");
        return;
    }
    m_classInfo.AddMemberInfo(name, id, member);
    AddMember(member, id, enabled);
}

void RkObjectH::SetRefreshInterval(DWORD milliseconds) {
    if (milliseconds == 0) {
        m_refreshInterval = 0;
        return;
    }
    DWORD interval = 500;
    while (interval <= milliseconds / 2) {
        interval *= 2;
    }
    m_refreshInterval = interval;
}

bool RkObjectH::EnsureValid() {
    if (!IsValid()) {
        RequestAll(false);
    }
    return IsValid();
}

void RkObjectH::SetObserver(RkObjectObserver* observer) {
    m_observer = observer;
}

void RkObjectH::NotifyObserver() {
    if (RkObjectObserver* observer = m_observer.load()) {
        observer->OnObjectChanged(*this);
    }
}

void RkObjectH::SetPolledMembers(std::initializer_list<WORD> memberIds, BYTE flag) {
    platform::CriticalSectionLock memberLock(GetMemberLock());
    for (WORD id : memberIds) {
        RkBaseData* member = FindMember(id);
        if (member == nullptr) {
            RK_FATAL("An object is in the list but the pointer to the object is NULL");
            continue;
        }
        member->SetPolled(flag);
    }
}

bool RkObjectH::MarkPolledMembers() {
    if (m_mode == 1) {
        return true;
    }
    platform::CriticalSectionLock memberLock(GetMemberLock());
    bool any = false;
    for (WORD id : GetMemberIds()) {
        RkBaseData* member = FindMember(id);
        if (member != nullptr && member->GetPolled() == 1) {
            member->MarkQuery(kBitCurrent);
            any = true;
        }
    }
    return any;
}

bool RkObjectH::RefreshTick() {
    const DWORD interval = m_refreshInterval.load();
    if (interval == 0) {
        return false;
    }
    bool sent = false;
    if (m_elapsed.load() == 0 && MarkPolledMembers()) {
        Request(true, m_mode.load());
        sent = true;
    }
    if (m_manager == nullptr) {
        RK_WARNING("Object manager as not been set");
        return sent;
    }
    const DWORD elapsed = m_elapsed.load() + m_manager->GetRefreshPeriod();
    m_elapsed = elapsed >= interval ? 0 : elapsed;
    return sent;
}

void RkObjectH::GetClassInfo(RkClassInfoH& out, int selector) {
    // The dump reads every part, which a reply may be replacing on the receive thread.
    platform::CriticalSectionLock memberLock(GetMemberLock());
    m_classInfo.SetOwner(this);
    m_classInfo.Build(out, selector);
}

bool RkObjectH::TakeBuffer() {
    WORD room = 0;
    BYTE* buffer = m_manager->GetBuffer(room);
    if (buffer == nullptr) {
        RK_WARNING("Failed to obtain a communication buffer");
        return false;
    }
    m_transmit.Attach(buffer, room);
    return true;
}

void RkObjectH::ReturnBuffer() {
    m_manager->ReleaseBuffer(m_transmit.GetBuffer());
    m_transmit.Detach();
}

bool RkObjectH::SendBuilt() {
    BYTE* buffer = m_transmit.GetBuffer();
    const WORD length = m_transmit.GetPosition();
    m_transmit.Detach();
    return m_manager->Send(buffer, length, 1);
}

bool RkObjectH::EnterRequest() {
    // What runs inside a wait of this thread (a paint, a focus handler) starts no request: its
    // wait would be inside the other, and this thread may hold the lock the other waits with.
    if (platform::InsideWaitPump()) {
        SetLastError(kErrorCommunication);
        return false;
    }
    return true;
}

bool RkObjectH::Request(bool noWait, BYTE mode) {
    if (m_manager == nullptr) {
        RK_FATAL("Pointer to manager is NULL");
        return false;
    }
    if (m_manager->IsLocal()) {
        m_valid = true;
        NotifyObserver();
        return true;
    }
    if (!EnterRequest()) {
        return false;
    }
    platform::RequestLockHold sendLock(m_sendLock);
    if (!sendLock.Held()) {
        SetLastError(kErrorCommunication);
        return false;
    }
    if (!TakeBuffer()) {
        return GetLastError() == kErrorSuccessful;
    }
    const BYTE operation =
        mode == 1 ? (noWait ? kOpPollAll : kOpRequestAll) : (noWait ? kOpPoll : kOpRequest);
    {
        platform::CriticalSectionLock memberLock(GetMemberLock());
        if (!BuildMessage(m_transmit, operation)) {
            const bool overflowed = m_transmit.IsOverflowed();
            ReturnBuffer();
            SetLastError(overflowed ? kErrorCommunication : kErrorNothingToSend);
            return false;
        }
        SetLastError(kErrorSuccessful);
        ClearQueryAll();
    }
    const bool wait = !noWait;
    if (wait) {
        m_requestWait.Arm();
    }
    const bool sent = SendBuilt();
    ++m_requestCount;
    if (!sent) {
        SetLastError(kErrorCommunication);
    }
    if (wait) {
        const bool answered =
            sent ? m_requestWait.WaitAndDisarm(m_timeoutMs) : m_requestWait.WaitAndDisarm(0);
        if (sent && !answered) {
            RK_WARNING("Time Out while waiting for commit reply");
            SetLastError(kErrorCommunication);
        }
    }
    return GetLastError() == kErrorSuccessful;
}

bool RkObjectH::Commit() {
    if (m_manager == nullptr) {
        RK_FATAL("Pointer to manager is NULL");
        return false;
    }
    if (m_manager->IsLocal()) {
        // The requested values are the ones that changed (changed bit of part 1).
        {
            platform::CriticalSectionLock memberLock(GetMemberLock());
            for (WORD id : GetMemberIds()) {
                RkBaseData* member = FindMember(id);
                if (member != nullptr && (member->GetChangedMask() & kBitRequested) != 0) {
                    member->CopyRequestedToCurrent();
                    member->ClearChanged(0xFF);
                }
            }
        }
        return m_manager->CommitLocal(*this);
    }
    if (!EnterRequest()) {
        return false;
    }
    platform::RequestLockHold sendLock(m_sendLock);
    if (!sendLock.Held()) {
        SetLastError(kErrorCommunication);
        return false;
    }
    if (!TakeBuffer()) {
        return false;
    }
    {
        platform::CriticalSectionLock memberLock(GetMemberLock());
        if (!BuildMessage(m_transmit, kOpCommit)) {
            const bool overflowed = m_transmit.IsOverflowed();
            ReturnBuffer();
            SetLastError(overflowed ? kErrorCommunication : kErrorNothingToSend);
            return false;
        }
        SetLastError(kErrorSuccessful);
        ClearChangedAll();
    }
    m_commitWait.Arm();
    const bool sent = SendBuilt();
    if (!sent) {
        SetLastError(kErrorCommunication);
        m_commitWait.WaitAndDisarm(0);
        return false;
    }
    if (!m_commitWait.WaitAndDisarm(4u * m_timeoutMs)) {
        RK_WARNING("Time Out while waiting for commit reply");
        SetLastError(kErrorCommunication);
    }
    return GetLastError() == kErrorSuccessful;
}

void RkObjectH::Receive(BYTE* buffer, WORD size) {
    platform::CriticalSectionLock receiveLock(m_receiveLock);
    m_receive.Attach(buffer, size);
    int operation;
    bool stateReceived;
    bool failed;
    {
        platform::CriticalSectionLock memberLock(GetMemberLock());
        operation = ParseMessage(m_receive);
        stateReceived = M_un8State.IsPending(kBitCurrent);
        failed = M_un16LastError.GetValue() != kErrorSuccessful;
    }
    // Signals, the observer and the class's handlers run outside the member lock: they may start
    // an exchange of their own.
    switch (operation) {
    case kParseRejected:
        break;
    case kOpReply:
        if (stateReceived) {
            m_valid = true;
        }
        ++m_replyCount;
        m_requestWait.Signal();
        NotifyObserver();
        break;
    case kOpCommitStatus:
        if (failed) {
            m_commitWait.Signal();
        }
        break;
    case kOpCommitReply:
        if (stateReceived) {
            m_valid = true;
        }
        m_commitWait.Signal();
        NotifyObserver();
        break;
    case kOpEvent: {
        BYTE eventType = 0;
        m_receive >> eventType;
        if (m_receive.IsBad()) {
            RK_WARNING("Object event without its type");
            break;
        }
        OnEvent(eventType);
        break;
    }
    default:
        OnOperation(static_cast<BYTE>(operation));
        break;
    }
    if (m_manager == nullptr) {
        RK_FATAL("Pointer to manager is NULL");
        MessageBufferPool::Release(buffer);
    } else {
        m_manager->ReleaseBuffer(buffer);
    }
    m_receive.Detach();
}

std::string JoinPaddedFields(const std::string& separator,
                             std::initializer_list<PaddedField> fields) {
    std::string line;
    for (const PaddedField& field : fields) {
        if (field.width < 0) {
            break;
        }
        if (separator != ",") {
            const std::size_t column = static_cast<std::size_t>(field.width);
            if (line.size() < column) {
                line.append(column - line.size(), ' ');
            } else {
                line += ' ';
            }
        }
        line += field.text;
        line += separator;
    }
    return line + "\n";
}
