#pragma once
// The connection object: owns the layers of the target link, wires them together through their
// callback tables, opens and closes the link (transport, protocol-id layer, unit commands: mask
// 0x13) and the session (transport, protocol-id, session layer, session commands, opcode manager,
// connection: mask 0x6f), routes the opcode manager's sends down and received messages up, keeps
// the communication settings and the payload cipher key words, and runs the watchdog that keeps
// an open connection alive.

#include "platform/base/Sync.h"
#include "platform/base/Thread.h"
#include "platform/base/Types.h"
#include "src/core/CCallback.h"
#include "src/core/RkNetStackObserver.h"
#include "src/link/COpcodeManager.h"
#include "src/link/LinkWire.h"
#include "src/link/SendLock.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class ProtocolId;
class RkSocket;
class SessionCommand;
class SessionLayer;
class UDPBridgeCommand;

// The settings of the communication setup registry key.
struct CommunicationSetup {
    DWORD type = 3;
    DWORD retryCount = 2;
    DWORD retryTimeout = 5000;
    std::string slipDialUp;
    std::string slipIp;
    DWORD slipPort = 1024;
    std::string ethernetIp;
    DWORD ethernetPort = 1024;
};

// Reads "Software\Rokenta\Communication Setup" of the current user, writing missing values with
// their defaults.
CommunicationSetup LoadCommunicationSetup();

class RkConnection : public CCallback, public OpcodeConnectionView {
public:
    enum : DWORD {
        kTransport = 0x01,
        kProtocolIdNode = 0x02,
        kSessionNode = 0x04,
        kSessionCommands = 0x08,
        kUnitCommands = 0x10,
        kOpcodeManager = 0x20,
        kConnectionNode = 0x40,
        kLinkMask = 0x13,
        kSessionMask = 0x6f,
    };
    enum : DWORD {
        kTypeNone = 0,
        kTypeEthernet = 2,
        kTypeDialUp = 3,
        kTypeParallel = 4,
        kTypeCom = 5
    };

    // Silence from the target after which the watchdog checks the link.
    static constexpr DWORD kSilenceBeforeCheckMs = 15000;

    // Link check answers of the ICMP echo.
    enum : int {
        kEchoOk = 0,
        kEchoSendTimedOut = 1,
        kEchoNoAnswer = 2,
        kEchoOtherSender = 3,
        kEchoNoSocket = 4,
        kEchoNoMemory = 5,
        // Neither an echo socket nor a raw socket may be opened by this user (EPERM, EACCES):
        // the link check is left to the session's keep-alive.
        kEchoNotPermitted = 6,
    };
    // The unit check's answer when the unit-command layer was held by another command through
    // the check's tries: the unit was not asked, which tells nothing either way.
    static constexpr int kUnitNotAsked = 7;
    // Checks reachability of the target by echo: (connection, address text) -> an answer above.
    using EchoCheck = std::function<int(const std::string& address)>;
    // Opens a socket as socket(2) does (-1 and errno on failure).
    using EchoSocketOpener = int (*)(int domain, int type, int protocol);

    RkConnection();
    ~RkConnection() override;

    // Stops and joins the watchdog, then closes the link and the session, which joins the
    // transport's receive thread: afterwards no thread of the link calls into the connection.
    // The owner calls it before destroying the connection (the destructors call it too); the
    // watchdog does not run again afterwards.
    void Shutdown();

    // 0 success, 2 session not opened, 3 unit answered 9, 5 link check failed or unit answered 1,
    // -1 other unit failure.
    int Open(DWORD mask);
    // Ends the waits of the layers' exchanges under way; later exchanges wait as usual.
    void EndWaits();
    // While set (the data layer closing and joining its threads): the layers' waits under way
    // end, and the sends of data and objects fail at once without waiting for the link check.
    void SetClosing(bool closing);
    int Close(DWORD mask, bool orderly);
    bool NeedsLinkLayer() const;
    CCallback* GetLayer(DWORD bit) const;
    bool IsCreated(DWORD mask) const;
    bool IsBound(DWORD mask) const;
    BYTE NodeCount(DWORD bit) const;

    void ApplySettings();
    void SetRetries(DWORD retries);
    void SetTimeout(DWORD timeoutMs);
    void SetTransportOption(BYTE defaultAckRequest);
    int GetRetries() const;
    int GetTimeout() const;
    int GetAckDefault() const;
    DWORD GetTransportKind() const;
    DWORD GetUdpPort() const;
    std::uint32_t GetLocalAddress() const;
    WORD GetLocalPort() const;

    bool SetTargetEncryptionKey(const char* text);
    void GetTargetEncryptionKey(DWORD (&words)[4]) const;

    // Routing.
    static bool OnSend(void* connection, BYTE* data, DWORD count);
    static bool OnReceive(void* connection, BYTE* data, DWORD length);
    bool SendObjectMessage(BYTE* data, DWORD count, bool acknowledge);
    static DWORD ExtendOpcodeTimeout(void* connection, DWORD byteCount);
    BYTE* GetBuffer(DWORD mask, DWORD& room);
    DWORD GetPayloadRoom(DWORD mask) const;
    void ReleaseBuffer(BYTE* buffer);
    // Sets (null: clears) the receiver of object-model messages. Returns only when no message is
    // being delivered to the previous one, so that it may be deleted at once. Not to be called
    // from inside a delivery.
    void SetObserver(RkNetStackObserver* observer);

    // Forwarders.
    WORD GetLinkStatus();
    // The word the last answered status query gave (0 before any), asking the unit nothing: the
    // module's status does not change while its link stays open.
    WORD KnownLinkStatus() const { return m_knownLinkStatus.load(); }
    bool SendSessionSettings(BYTE ackDefault, DWORD retries, DWORD timeoutMs);
    // The session commands' text commands 7 and 9; false without the session-command layer.
    bool SendCommand7(const char* text1, const char* text2);
    bool SendCommand(const char* text1, const char* text2);

    // OpcodeConnectionView.
    bool IsConnected() const override;
    // False on a thread that is inside a send of this connection already (the send lock is its
    // own or awaited by it): a send it made now would be refused.
    bool CanSendNow() const override;
    // How many senders wait for the send lock now.
    std::size_t SendersWaiting() const { return m_sendLock.WaitingCount(); }
    std::string IpAddressText() const override;

    SessionHandle* GetSessionHandle() const { return m_session.load(); }
    BYTE GetConnectReply() const { return m_connectReply.load(); }

    // Watchdog. The status callback is called on the connection's notifier thread, one change
    // after the other in the order they happened, so that what it does (the data layer re-reads
    // the target) never holds up the link checks. Once ClearStatusCallback has returned no call
    // of the callback runs (unless it is called from within one).
    using StatusCallback = void (*)(void* context, BYTE linkUp);
    void SetStatusCallback(StatusCallback callback, void* context);
    void ClearStatusCallback();
    bool GetPendingList(DWORD* words, DWORD capacity) const;
    std::size_t OutageCount() const;
    void AddIdleTime(DWORD ms);
    void ResetIdleTime();
    DWORD IdleTime() const;
    bool WaitForLinkDown(DWORD ms);
    void SetLinkState(BYTE state);
    BYTE LinkState() const { return m_linkState.load(); }
    bool LinkUp() const { return m_linkUp.load() != 0; }
    int CheckTransport();
    int CheckUnit();
    int CheckLink(DWORD kind);
    // The link check's proof that the unit answers: the session's keep-alive with one try and a
    // one-second time-out. While another command holds the session-command layer the check waits
    // for it to end (one command in flight). True when the keep-alive was answered or, with
    // `anyFrame`, when any frame of the session (a reply, a data frame, an acknowledgement, an
    // echo request) came from the unit meanwhile.
    // `waitedBehind`, when given, tells whether the check waited for another thread's command.
    bool SessionAnswers(bool anyFrame, bool* waitedBehind = nullptr);
    // Whether the link check, which found the session silent, waits for the resend of a request
    // that waits for its acknowledgement: true while that request's first try still waits, or
    // when a frame went again during the check (`sentBefore`: the session layer's acknowledged
    // transmissions counted before its keep-alives), whose answer the next check still takes.
    // Watchdog thread only.
    bool AwaitResend(std::uint64_t sentBefore);
    bool RecordOutage(int operation);
    void SetEchoCheck(EchoCheck check);
    // The ICMP echo of the real link check (an unprivileged datagram socket where the system
    // allows one, else a raw socket). `open` stands in for socket(2) (null: the system's).
    static int IcmpEcho(const std::string& address, EchoSocketOpener open = nullptr);

    // Settings, public as the application fills them from its command line.
    DWORD m_type = kTypeNone;
    BYTE m_clientByte = 255;
    std::string m_clientName;
    std::string m_userName; // secret: never traced
    std::string m_password; // secret: never traced
    DWORD m_sessionParameter = 600;
    BYTE m_clientFlag = 0;
    BYTE m_silent = 0;
    BYTE m_targetMode = 0;
    BYTE m_remote = 0;
    std::string m_ipAddress;
    DWORD m_udpPort = 0;
    std::string m_dialUpEntry;
    BYTE m_unitId = 1;
    BYTE m_slotId = 0;
    BYTE m_shellId = 0;
    BYTE m_statusQuery = 0;
    BYTE m_instrumentFamily = 0;

private:
    struct Node {
        BYTE count = 0;
        WORD linkMask = 0;
    };
    struct Link {
        DWORD a;
        DWORD b;
        DWORD owner; // node whose table receives the entry
        DWORD kind;
        DWORD key;
        DWORD target; // node offering the entry
        DWORD targetKind;
        DWORD targetKey;
    };
    static const std::array<Link, 15> kLinks;

    void Create(DWORD mask);
    void Bind(DWORD mask);
    void Unbind(DWORD mask);
    void Destroy(DWORD mask);
    // Gives back the references of one open of the link and/or the session.
    void GiveBack(bool link, bool session);
    // Releases the message of a send refused because its thread is in a send already, traced.
    static void RefuseNestedSend(BYTE* data);
    void UnbindLink(std::size_t index);
    void* ContextOf(DWORD bit) const;
    CCallback* TableOf(DWORD bit) const;
    std::unique_ptr<RkSocket> MakeTransport();
    void WatchdogLoop(platform::Thread& thread);
    void ReopenUntil(DWORD mask, platform::Thread& thread);
    // Waits the session's share of the reopening delay, opens a new session and records it;
    // false when the watchdog was asked to stop meanwhile.
    bool ReopenSession(BYTE sessionId, platform::Thread& thread);
    bool Stopping() const;
    // The echo, or kEchoOk with the check left to the session's keep-alive when this user may
    // not send an echo (said once in the trace).
    int EchoOrKeepAlive();
    // On the watchdog: true once a close from another thread came since the tick began (or one
    // waits): the reopen gives up, so that the close (the operator quitting) never waits for it
    // and nothing is opened again behind it.
    bool ReopenCancelled() const;
    // Waits `ms` on the watchdog's stop event; false when it was set or a close from outside
    // came since the tick began.
    bool WatchdogPause(DWORD ms, platform::Thread& thread);
    void NotifyLoop(platform::Thread& thread);
    // Ends the layers' waits until `thread` has left.
    void JoinCancelling(platform::Thread& thread);

    // Nodes and links: only Open and Close change them (the data layer and the watchdog), one
    // at a time.
    mutable std::mutex m_openCloseLock;
    // Serialises OnSend and SendObjectMessage.
    SendLock m_sendLock;
    // Closes from other threads than the watchdog under way, and how many began in all.
    std::atomic<int> m_outsideCloses{0};
    std::atomic<DWORD> m_closeGeneration{0};
    // The close count the watchdog's current tick began with (the watchdog's own).
    DWORD m_watchdogGeneration = 0;
    std::atomic<bool> m_echoUnavailableTraced{false};
    std::atomic<bool> m_closing{false};
    // Opens of the link and of the session that hold their layer references.
    DWORD m_linkOpens = 0;
    DWORD m_sessionOpens = 0;
    std::array<Node, 7> m_nodes{};
    std::array<BYTE, 15> m_linkCounts{};
    std::array<DWORD, 15> m_linkHandles{};
    std::unique_ptr<RkSocket> m_transport;
    std::unique_ptr<ProtocolId> m_protocolId;
    std::unique_ptr<SessionLayer> m_sessionLayer;
    std::unique_ptr<SessionCommand> m_commands;
    std::unique_ptr<UDPBridgeCommand> m_unit;
    COpcodeManager& m_manager;

    std::atomic<SessionHandle*> m_session{nullptr};
    std::atomic<BYTE> m_connectReply{0};
    std::atomic<WORD> m_knownLinkStatus{0};
    // Frames of the session the session and session-command layers took from the unit (another
    // session's, a repeat or a reply nothing awaited are not counted).
    std::atomic<std::uint64_t> m_sessionFrames{0};
    // Whether the link check waits for a request's resend (watchdog thread only; traced once).
    bool m_awaitingResend = false;
    std::string m_computerName;
    std::uint32_t m_localAddress = 0;
    WORD m_localPort = 0;
    std::array<DWORD, 4> m_keyWords{};
    std::mutex m_observerLock; // held for each delivery to the observer
    RkNetStackObserver* m_observer = nullptr;

    mutable std::mutex m_idleLock;
    DWORD m_idleMs = 0;
    std::atomic<BYTE> m_linkUp{1};
    std::atomic<BYTE> m_linkState{0};

    mutable std::mutex m_watchLock; // status callback, outages, echo check
    StatusCallback m_statusCallback = nullptr;
    void* m_statusContext = nullptr;
    struct Outage {
        DWORD down = 0;
        DWORD up = 0;
        BYTE sessionReopened = 0;
        BYTE ongoing = 0;
    };
    std::vector<Outage> m_outages;
    EchoCheck m_echoCheck;
    // Link-up changes waiting for the notifier, oldest first.
    std::mutex m_statusQueueLock;
    std::deque<BYTE> m_statusQueue;
    platform::Event m_statusWake;
    std::mutex m_deliveryLock; // held while the status callback runs
    platform::Thread m_notifier;
    platform::Thread m_watchdog;
};

// The application's one connection.
class RkUDSConnection : public RkConnection {
public:
    ~RkUDSConnection() override;
};
