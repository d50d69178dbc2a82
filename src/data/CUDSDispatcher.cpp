/*
 * Passes records arriving from the opcode families to the data layer bound to their session,
 * through one process-wide instance. The first GetInstance creates it and registers DispatchUpdate
 * with the families; data layers then bind and unbind themselves on a linked list, which each
 * record walks under a shared lock. DestroyInstance refuses while the list has entries, so data
 * layers must unbind first. A static mutex guards the instance's lifetime, and the member lock
 * guards the list.
 */
#include "src/data/CUDSDispatcher.h"

#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/link/OpcodeManagerApi.h"
#include "src/opcodes/OpcodeRegistrationApi.h"

#include <atomic>
#include <mutex>

namespace uds_dispatcher {

// All register functions share this signature, which lets GetInstance run them in one loop; their
// WORD result is not looked at there.
struct Registration {
    const char* family;
    WORD (*registerFamily)(void* owner, OpcodeEventCallback callback);
};

constexpr Registration kRegistrations[] = {
    {"EPMS", &RegisterEPMSOpcodeAPI},
    {"DS3", &RegisterDS3OpcodeAPI},
    {"DS0", &RegisterDS0OpcodeAPI},
    {"E0", &RegisterE0OpcodeAPI},
    {"DS1", &RegisterDS1OpcodeAPI},
    {"Datacom", &RegisterDatacomOpcodeAPI},
    {"STS3Mux", &RegisterSTS3MuxOpcodeAPI},
    {"M13Mux", &RegisterM13MuxOpcodeAPI},
    {"STS12Mux", &RegisterSTS12MuxOpcodeAPI},
    {"STS48Mux", &RegisterSTS48MuxOpcodeAPI},
    {"STS192Mux", &RegisterSTS192MuxOpcodeAPI},
    {"Testcase", &RegisterTestcaseOpcodeAPI},
    {"Sonet", &RegisterSonetOpcodeAPI},
    {"Bits", &RegisterBitsOpcodeAPI},
    {"Connector", &RegisterConnectorOpcodeAPI},
    {"OCConnector", &RegisterOCConnectorOpcodeAPI},
    {"E3", &RegisterE3OpcodeAPI},
    {"E4", &RegisterE4OpcodeAPI},
    {"E1", &RegisterE1OpcodeAPI},
    {"E123", &RegisterE123OpcodeAPI},
    {"PDHMux", &RegisterPDHMuxOpcodeAPI},
    {"SDHMux", &RegisterSDHMuxOpcodeAPI},
    {"STMConnector", &RegisterSTMConnectorOpcodeAPI},
    {"AutoDetection", &RegisterAutoDetectionOpcodeAPI},
    {"RoundTripDelay", &RegisterRoundTripDelayOpcodeAPI},
    {"FreqOffset", &RegisterFreqOffsetOpcodeAPI},
    {"SDT", &RegisterSDTOpcodeAPI},
    {"Logger", &RegisterLoggerOpcodeAPI},
    {"CommLogger", &RegisterCommLoggerOpcodeAPI},
    {"TargetSettings", &RegisterTargetSettingsOpcodeAPI},
    {"SystemManager", &RegisterSystemManagerOpcodeAPI},
    {"SmartMode", &RegisterSmartModeOpcodeAPI},
    {"SDS", &RegisterSDSOpcodeAPI},
    {"RTS", &RegisterRTSOpcodeAPI},
    {"SysLog", &RegisterSysLogOpcodeAPI},
    {"MaintenanceCommand", &RegisterMaintenanceCommandOpcodeAPI},
    {"FMS", &RegisterFMSOpcodeAPI},
    {"Digitizer", &RegisterDigitizerOpcodeAPI},
    {"NetManageInfo", &RegisterNetManageInfoOpcodeAPI},
    {"TargetInfo", &RegisterTargetInfoOpcodeAPI},
};

// Repeats the family column of kRegistrations so that RegistrationOrder can return a span of plain
// names without exposing the function pointers.
constexpr const char* kNames[] = {
    "EPMS",
    "DS3",
    "DS0",
    "E0",
    "DS1",
    "Datacom",
    "STS3Mux",
    "M13Mux",
    "STS12Mux",
    "STS48Mux",
    "STS192Mux",
    "Testcase",
    "Sonet",
    "Bits",
    "Connector",
    "OCConnector",
    "E3",
    "E4",
    "E1",
    "E123",
    "PDHMux",
    "SDHMux",
    "STMConnector",
    "AutoDetection",
    "RoundTripDelay",
    "FreqOffset",
    "SDT",
    "Logger",
    "CommLogger",
    "TargetSettings",
    "SystemManager",
    "SmartMode",
    "SDS",
    "RTS",
    "SysLog",
    "MaintenanceCommand",
    "FMS",
    "Digitizer",
    "NetManageInfo",
    "TargetInfo",
};
// Compares the lengths only: two swapped or renamed entries still compile, so a change to one list
// must be made at the same place in the other.
static_assert(std::size(kNames) == std::size(kRegistrations));

std::mutex& InstanceLock() {
    static std::mutex lock;
    return lock;
}

std::atomic<CUDSDispatcher*>& Instance() {
    static std::atomic<CUDSDispatcher*> instance{nullptr};
    return instance;
}

} // namespace uds_dispatcher

CUDSDispatcher::~CUDSDispatcher() {
    // The head is a sentinel stored inside the object, so only the nodes after it are freed. No
    // lock is taken here, so nothing else may be using the list by now.
    while (m_head.next != nullptr) {
        Binding* binding = m_head.next;
        m_head.next = binding->next;
        delete binding;
    }
}

CUDSDispatcher* CUDSDispatcher::GetInstance() {
    // Held through the registrations, so a second thread gets the pointer only after the loop has
    // finished. The mutex is not recursive: a register function must not call GetInstance on this
    // thread.
    std::lock_guard<std::mutex> guard(uds_dispatcher::InstanceLock());
    CUDSDispatcher* instance = uds_dispatcher::Instance().load();
    if (instance == nullptr) {
        instance = new CUDSDispatcher;
        uds_dispatcher::Instance().store(instance);
        for (const auto& registration : uds_dispatcher::kRegistrations) {
            // The instance travels as the context that DispatchUpdate casts back, so delivering a
            // record never needs the instance lock.
            registration.registerFamily(instance, &CUDSDispatcher::DispatchUpdate);
        }
    }
    return instance;
}

int CUDSDispatcher::DestroyInstance() {
    std::lock_guard<std::mutex> guard(uds_dispatcher::InstanceLock());
    CUDSDispatcher* instance = uds_dispatcher::Instance().load();
    if (instance == nullptr) {
        return 1;
    }
    if (instance->CountBindings() != 0) {
        TraceMsg("CUDSDispatcher::DestroyInstance() => unable to destroy instance");
        return 0;
    }
    // The families go first, so no receive thread can reach the instance being deleted.
    ShutdownOpcodeManager();
    // With the pointer cleared, a later GetInstance builds a new instance and registers the
    // families again.
    uds_dispatcher::Instance().store(nullptr);
    delete instance;
    return 1;
}

bool CUDSDispatcher::Exists() {
    return GetInstance() != nullptr;
}

void CUDSDispatcher::Release() {
    DestroyInstance();
}

std::span<const char* const> CUDSDispatcher::RegistrationOrder() {
    return uds_dispatcher::kNames;
}

bool CUDSDispatcher::BindCallback(CUpdateDataStruct* uds, SessionHandle* session) {
    std::unique_lock<std::shared_mutex> guard(m_lock);
    // Only the data layer is compared, so it can be bound to one session at a time, while several
    // data layers may name the same session.
    for (Binding* binding = m_head.next; binding != nullptr; binding = binding->next) {
        if (binding->uds == uds) {
            TraceMsg("CUDSDispatcher::BindCallback() => UDS Object already exists");
            return false;
        }
    }
    auto* binding = new Binding;
    binding->uds = uds;
    binding->session = session;
    // New bindings go to the front, so the latest one wins: after binding A and then B to one
    // session, the list reads B, A and records reach B only. Once B is unbound, they reach A.
    binding->next = m_head.next;
    m_head.next = binding;
    return true;
}

bool CUDSDispatcher::UnbindCallback(CUpdateDataStruct* uds) {
    std::unique_lock<std::shared_mutex> guard(m_lock);
    // Walking with the predecessor, starting at the sentinel, lets the first binding be unlinked
    // like any other: removing B from head, B, A just sets head.next to A.
    for (Binding* previous = &m_head; previous->next != nullptr; previous = previous->next) {
        if (previous->next->uds == uds) {
            Binding* binding = previous->next;
            previous->next = binding->next;
            delete binding;
            return true;
        }
    }
    TraceMsg("CUDSDispatcher::UnbindCallback() => UDS Object does not exist");
    return false;
}

// The lock is released on return, so the count may already be outdated when the caller reads it.
DWORD CUDSDispatcher::CountBindings() const {
    std::shared_lock<std::shared_mutex> guard(m_lock);
    DWORD count = 0;
    for (const Binding* binding = m_head.next; binding != nullptr; binding = binding->next) {
        ++count;
    }
    return count;
}

int CUDSDispatcher::DispatchUpdate(SessionHandle* session, void* context, DWORD structId,
                                   void* record) {
    auto* self = static_cast<CUDSDispatcher*>(context);
    if (self == nullptr) {
        return 1;
    }
    // Held while the record is delivered, so an unbind waits for the delivery to end.
    std::shared_lock<std::shared_mutex> guard(self->m_lock);
    // The update callback runs with the shared lock held, so it must not bind or unbind on this
    // thread: both need the lock exclusively and would wait for this delivery to end. A record
    // whose session has no binding is dropped, and the answer is still 1.
    for (const Binding* binding = self->m_head.next; binding != nullptr; binding = binding->next) {
        if (binding->session == session) {
            CUpdateDataStruct::UpdateCallback(session, binding->uds, structId, record);
            break;
        }
    }
    return 1;
}
