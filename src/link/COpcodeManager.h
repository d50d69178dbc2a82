#pragma once
// The top layer of the host side of the link: the registry of opcode families, message ids, the
// ten wait slots of waited requests, the payload cipher, and the routing of every received opcode
// message to its waiting request or its family. One manager serves the process (Instance());
// tests may build their own.

#include "platform/base/Sync.h"
#include "platform/base/Types.h"
#include "src/core/CCallback.h"
#include "src/link/CBaseNetStack.h"
#include "src/link/OpcodeHeader.h"
#include "src/link/PayloadCipher.h"

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <shared_mutex>
#include <string>
#include <vector>

class CBaseOpcode;
class ProtocolId;
class CPermission;
struct SessionHandle;

// Extra milliseconds a request may wait on a slow link: (context, byte count).
using OpcodeTimeoutExtension = DWORD (*)(void* context, DWORD byteCount);

// What the manager needs of the connection it sends through.
class OpcodeConnectionView {
public:
    virtual ~OpcodeConnectionView() = default;
    virtual bool IsConnected() const = 0;
    // False on a thread that cannot send now: it is inside a send of this connection already (a
    // request made from inside the wait of another, by what the window's wait draws).
    virtual bool CanSendNow() const { return true; }
    // The target's address text, dotted decimal.
    virtual std::string IpAddressText() const = 0;
};

// Also a link layer's settings block: retry count 3 (kept, never used: a request is sent once),
// default time-out 4000 ms, header length 18 and the room left in front of the header for the
// layers below.
class COpcodeManager : public CCallback, public CBaseNetStack {
public:
    static constexpr DWORD kWaitSlotCount = 10;
    static constexpr DWORD kRegistrySize = kMaxOpcodeNumber + 1;
    static constexpr DWORD kDefaultTimeoutMs = 4000;
    static constexpr DWORD kDefaultLowerHeaderRoom = 24;
    // Status of a waited request that found all ten wait slots taken, or that a thread made from
    // inside a send of its own (it cannot send now).
    static constexpr BYTE kBusyStatus = 7;

    // The statistics counters, in their order.
    enum Counter {
        kApiIncompatible,
        kNotInList,
        kInvalidOpcode,
        kModeMismatch,
        kKeyMismatch,
        kNotRegistered,
        kSendFailed,
        kTimedOut,
        kCounterCount
    };

    COpcodeManager();
    ~COpcodeManager() override;

    static COpcodeManager& Instance();

    // Registry. 1 registered, 2 this object already holds the number, 0 refused (number above 70
    // or held by another object). Once registered the manager owns the object.
    WORD registerOpcode(WORD number, CBaseOpcode* object, const char* name);
    CBaseOpcode* GetOpcode(DWORD number) const;
    const char* GetOpcodeName(DWORD number) const;
    // Deletes every registered object and forgets the wait slots' events.
    void Shutdown();
    // The process's manager at exit, after every connection was destroyed (no receive thread
    // left): drops the connection hooks and the error sinks, then deletes every registered
    // object. The manager stays usable; families registered later are owned again.
    static void ShutdownAtExit();

    // Connection hooks. The connection and protocol-id pointers change under a lock that every
    // user of them holds while it calls them, so that once a setter has returned, nothing still
    // uses what they named before and the connection may destroy it.
    void SetConnection(OpcodeConnectionView* connection);
    OpcodeConnectionView* GetConnection() const { return m_connection.load(); }
    // Sets both pointers at once.
    void SetConnectionHooks(OpcodeConnectionView* connection, ProtocolId* layer);
    // Clears both pointers when the connection pointer is `connection`; true when it was.
    bool ClearConnectionHooks(const OpcodeConnectionView* connection);
    void SetTimeoutExtension(OpcodeTimeoutExtension routine, void* context);
    // Drops the connection pointer and the time-out extension where they are those of a
    // connection that goes away.
    void ForgetConnection(const OpcodeConnectionView* connection, const void* extensionContext);
    void SetSilent(BYTE silent) { m_silent.store(silent); }
    void SetLowerHeaderRoom(DWORD room) { m_lowerHeaderRoom.store(room); }
    DWORD LowerHeaderRoom() const { return m_lowerHeaderRoom.load(); }
    DWORD DefaultTimeout() const { return m_timeoutMs.load(); }

    // Payload cipher settings; set before the connection opens.
    void SetCipherKey(DWORD k0, DWORD k1, DWORD k2, DWORD k3);
    void GetCipherKey(DWORD& k0, DWORD& k1, DWORD& k2, DWORD& k3) const;
    void SetEncryption(BYTE flag) { m_encryption.store(flag != 0 ? 1 : 0); }
    BYTE GetEncryption() const { return m_encryption.load(); }

    void GetStatistics(DWORD (&counters)[kCounterCount]) const;

    // Where the error reports' message boxes go: the application installs a sink that posts them
    // to its GUI thread. Without one, nothing is shown.
    using MessageBoxSink = std::function<void(const std::string& text, const std::string& title)>;
    void SetMessageBoxSink(MessageBoxSink sink);
    bool HasMessageBoxSink() const;
    // The absolute path of the program started with "-ip <address>" when an error is reported
    // while the packet trace is on; empty: none.
    void SetErrorProgram(std::string path);
    // The connection's protocol-id layer, whose packet trace an error report saves.
    void SetProtocolIdLayer(ProtocolId* layer);
    // Null while no connection is open.
    ProtocolId* GetProtocolIdLayer() const { return m_protocolIdLayer.load(); }

    // Sending. Every send takes over the message. Send answers 1 when the message was handed
    // down. SendAndWaitForResponse answers the host-order reply (the caller releases it) or null;
    // `failure` then tells why: kNoResponse, or kBusyStatus when no wait slot was free or the
    // calling thread cannot send now (it is inside a send already).
    BYTE Send(SessionHandle* session, OpcodeHeader* header, DWORD payloadLength,
              bool acknowledgement);
    // `replyLength` receives the bytes of the reply's message (header, payload and, when it was
    // enciphered, padding and checksum): what a reader may look at behind the header.
    OpcodeHeader* SendAndWaitForResponse(SessionHandle* session, OpcodeHeader* header,
                                         DWORD payloadLength, DWORD extraTimeoutMs,
                                         DWORD* replyLength = nullptr, BYTE* failure = nullptr);
    // There is no broadcast route: releases the message and answers 0.
    int SendBroadcast(void* argument, OpcodeHeader* header, DWORD payloadLength);

    // Receiving: a whole opcode message of `length` bytes in wire order.
    int OnReceive(SessionHandle* session, OpcodeHeader* header, const CPermission* permission,
                  DWORD length);
    // The kind-4 entry the connection routes protocol 2 to; its context is the manager, and the
    // session handle comes from SetReceiveSession.
    static bool OpcodeReceiveCallback(void* context, BYTE* buffer, DWORD length);

    WORD NextId();

private:
    struct WaitSlot {
        DWORD id = 0;
        OpcodeHeader* reply = nullptr;
        DWORD replyLength = 0;
        // Shared with the receive thread, which sets it after letting go of the slots' lock
        // (the requester may have given up its wait by then).
        std::shared_ptr<platform::Event> event;
        OpcodeHeader* request = nullptr;
    };
    struct RegistryEntry {
        CBaseOpcode* object = nullptr;
        std::string name;
    };

    WORD AddWaitSlot(std::shared_ptr<platform::Event> event, OpcodeHeader* header);
    bool IsWaitSlotAnswered(const platform::Event* event);
    // True when the reply went to its waiting request.
    bool setAcknowledgeBuffer(OpcodeHeader* reply, DWORD length);
    OpcodeHeader* removeOpcodeFromArray(WORD index, WORD id, DWORD* replyLength = nullptr);

    // Enciphers when encryption is on; answers the byte count to send.
    DWORD EncipherPayload(OpcodeHeader* header, DWORD byteCount);
    // Swaps the header to wire order and hands the message down.
    bool HandDown(SessionHandle* session, OpcodeHeader* header, DWORD byteCount, DWORD flags);
    bool Connected() const;
    // False when the connection says the calling thread cannot send now.
    bool CanSendNow() const;
    // True (the message traced and released) when the calling thread may not send now: from
    // inside a wait of its own (a paint, a focus change), or from inside a send of its own.
    bool RefusedHere(const char* caller, OpcodeHeader* header);
    // How the manager's own texts name an opcode: "Unknown" above 70, else GetOpcodeName.
    const char* NameInTexts(DWORD number) const;
    void Count(Counter counter) { m_counters[counter].fetch_add(1); }
    void TraceError(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void ShowError(const char* withAddress, const char* local);

    std::atomic<BYTE> m_silent{0};
    std::array<std::atomic<DWORD>, kCounterCount> m_counters{};
    std::atomic<OpcodeTimeoutExtension> m_extension{nullptr};
    std::atomic<void*> m_extensionContext{nullptr};
    std::atomic<WORD> m_nextId{0};
    std::atomic<OpcodeConnectionView*> m_connection{nullptr};

    platform::CriticalSection m_waitLock;
    std::array<WaitSlot, kWaitSlotCount> m_slots{};

    std::array<RegistryEntry, kRegistrySize> m_registry{};

    cipher::Key m_key{};
    std::atomic<BYTE> m_encryption{0};

    mutable std::mutex m_hookLock; // guards the two hooks below
    MessageBoxSink m_messageBoxSink;
    std::string m_errorProgram;
    std::atomic<ProtocolId*> m_protocolIdLayer{nullptr};
    // Held shared while the connection or the protocol-id layer is called, exclusively while
    // either pointer changes.
    mutable std::shared_mutex m_connectionLock;
};
