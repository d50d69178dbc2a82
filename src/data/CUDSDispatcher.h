#pragma once
// The one object every opcode family hands its received records to. It knows which data layer is
// bound to which session and forwards each record to that data layer's update callback.

#include "platform/base/Types.h"

#include <shared_mutex>
#include <span>

class CUpdateDataStruct;
struct SessionHandle;

class CUDSDispatcher {
public:
    // The instance; the first call creates it and registers DispatchUpdate with every opcode
    // family (RegistrationOrder).
    static CUDSDispatcher* GetInstance();
    // 0 while bindings remain (traced); 1 once the instance is gone (or there was none), after
    // which the opcode manager is shut down.
    static int DestroyInstance();
    static bool Exists();
    static void Release();
    // The families, in the order they are registered.
    static std::span<const char* const> RegistrationOrder();

    bool BindCallback(CUpdateDataStruct* uds, SessionHandle* session);
    // Returns only when no record is being delivered to this data layer.
    bool UnbindCallback(CUpdateDataStruct* uds);
    DWORD CountBindings() const;

    // The event callback of every family: the first data layer bound to the session takes the
    // record. Always answers 1.
    static int DispatchUpdate(SessionHandle* session, void* context, DWORD structId, void* record);

private:
    CUDSDispatcher() = default;
    ~CUDSDispatcher();
    struct Binding {
        CUpdateDataStruct* uds = nullptr;
        SessionHandle* session = nullptr;
        Binding* next = nullptr;
    };
    // Bindings change on the GUI and watchdog threads while the receive thread dispatches.
    mutable std::shared_mutex m_lock;
    Binding m_head;
};
