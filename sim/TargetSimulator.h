#pragma once
// A target that speaks the host-target protocol over UDP: the protocol-id layer, the session
// layer (acknowledges every frame that asks for it, acknowledges repeats again without passing
// them on, numbers its own frames from 0 in each session) and the session commands. Faults can be
// injected per test. It is written apart from the host's link code, so that the two check each
// other on the wire.

#include "platform/base/Thread.h"
#include "platform/base/Types.h"
#include "platform/base/UdpSocket.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace sim {

using Bytes = std::vector<BYTE>;

// What a frame is, for counting and for dropping the first N of a kind.
enum class FrameKind {
    Connect,
    Disconnect,
    Settings,
    KeepAlive,
    TextCommand,
    OtherCommand,
    Data,   // protocol 2 or 4 without the acknowledgement bit
    HostAck // an acknowledgement from the host
};
inline constexpr std::size_t kFrameKindCount = 8;

struct Faults {
    // Incoming frames of a kind to ignore entirely, counted down as they come.
    std::array<DWORD, kFrameKindCount> dropIncoming{};
    // Acknowledgements the simulator owes and does not send, counted down.
    DWORD dropAcks = 0;
    // Every datagram the simulator sends goes out twice.
    bool duplicate = false;
    // Every datagram the simulator sends waits this long first (platform clock).
    DWORD delayMs = 0;
    // The simulator's data frames go out in pairs, the second first.
    bool reorder = false;
    // Session frames of the simulator carry this id instead of the session's (-1: the session's).
    int sessionIdOverride = -1;
    // Neither reads nor answers anything.
    bool silent = false;
    // The simulator's next data frames are numbered but not sent, counted down (a gap).
    DWORD dropOutgoingData = 0;
    // The simulator's data frames never ask for acknowledgements, whatever the host's session
    // settings say (nothing it sends is resent).
    bool ignoreSessionSettings = false;
    // A host frame numbered below the expected one, whose number a later frame had skipped, is
    // taken as new. Off by default: the session layer's rule takes every frame below the
    // expected number for a repeat (acknowledged when asked, not passed on).
    bool takeLateFrames = false;
};

// Chances, per datagram of one direction, of each random fault. They exclude each other, so
// their sum is at most 1.
struct FaultRates {
    double loss = 0;      // the datagram is dropped
    double duplicate = 0; // it goes (or is taken) twice
    double reorder = 0;   // it is held back behind the next one (at most kReorderHoldMs)
    double delay = 0;     // it is held back for delayMs
    DWORD delayMs = 0;
    bool Any() const { return loss > 0 || duplicate > 0 || reorder > 0 || delay > 0; }
};

// The random fault mode: a lossy network between host and target, repeatable by its seed.
struct RandomFaults {
    std::uint32_t seed = 1;
    FaultRates toHost;
    FaultRates fromHost;
};

// How often each random fault struck in one direction.
struct FaultCounts {
    DWORD lost = 0;
    DWORD duplicated = 0;
    DWORD reordered = 0;
    DWORD delayed = 0;
};

// How the frames that ask for acknowledgements fared, and what the session layer saw coming in.
struct QueueCounts {
    DWORD repliesHeld = 0;        // replies that could not go at once
    DWORD longestReplyHoldMs = 0; // the longest one waited before it first went (platform clock)
    DWORD mostQueued = 0;         // the most frames waiting for their turn at once
    DWORD discarded = 0;          // frames waiting or unacknowledged when their session ended
    DWORD replaced = 0;           // waiting pushes a newer push of their record took the place of
    DWORD superseded = 0;         // waiting pushes dropped for a reply carrying their record
    DWORD lateFrames = 0; // host frames that came after a later one, taken as new (takeLateFrames)
};

// The session settings the host sent (settings command 5).
struct HostSessionSettings {
    BYTE ackDefault = 0;
    DWORD retries = 0;
    DWORD timeoutMs = 0;
};

// An acknowledgement from the host, as it arrived.
struct HostAck {
    BYTE protocol = 0;
    std::size_t size = 0;
    DWORD acked = 0;
};

// A data frame passed on by the simulator's session layer.
struct ReceivedData {
    BYTE protocol = 0;
    DWORD sequence = 0;
    bool ackRequested = false;
    Bytes payload;
};

// The fields of the last connect, with the password in plain form (never logged).
struct ConnectInfo {
    BYTE clientByte = 0;
    BYTE clientFlag = 0;
    DWORD sessionParameter = 0;
    std::array<BYTE, 4> hostAddressReversed{};
    WORD hostPort = 0;
    std::string user;
    std::string password;
    std::string computer;
    std::string client;
};

class TargetSimulator {
public:
    using Logger = std::function<void(const std::string& line)>;
    // Called on the simulator's thread for each data frame passed on; may call SendData.
    using DataHandler = std::function<void(TargetSimulator&, const ReceivedData&)>;

    TargetSimulator();
    ~TargetSimulator();
    TargetSimulator(const TargetSimulator&) = delete;
    TargetSimulator& operator=(const TargetSimulator&) = delete;

    // Binds 127.0.0.1:`port` (0: a free port) and starts answering; 0 or the system's error.
    int Start(WORD port = 0);
    void Stop();
    WORD Port() const;

    // A reordered datagram is held back at most this long (platform clock).
    static constexpr DWORD kReorderHoldMs = 50;

    void SetLogger(Logger logger);
    void SetDataHandler(DataHandler handler);
    // A handler for the data frames of one upper protocol (2 opcode, 4 object model), served
    // before the general one; an empty handler removes it. The opcode and object targets each
    // take their own protocol, so both can run on one simulator.
    void SetProtocolHandler(BYTE protocol, DataHandler handler);
    // Called on the simulator's thread for each unit-command frame (protocol 3, protocol-id
    // header removed); may call SendUnit.
    using UnitHandler = std::function<void(TargetSimulator&, const Bytes& frame)>;
    void SetUnitHandler(UnitHandler handler);
    // Sends a unit-command frame to the host's last address.
    bool SendUnit(const Bytes& frame);

    // Answers to the session commands.
    void SetConnectResult(BYTE result, BYTE sessionId);
    void SetSettingsAnswer(BYTE byte11);
    void SetTextAnswer(BYTE byte11);
    // The account the text commands (7 lock, 9 unlock) are checked against: a command naming
    // another user or password is refused (answer 0). None set: every command gets the text
    // answer.
    void SetAccount(const std::string& user, const std::string& password);
    // The text commands are answered this long (platform clock) after they came; 0: at once.
    void SetTextAnswerDelay(DWORD ms);

    Faults GetFaults();
    // The faults, or nothing while the simulator is busy: it holds its lock while it waits out a
    // delay on the settable clock, so a test that moves that clock itself must not wait for it.
    std::optional<Faults> TryGetFaults();
    void SetFaults(const Faults& faults);
    void DropIncoming(FrameKind kind, DWORD count);
    // Switches the random fault mode on (any rate above 0) or off, and restarts its sequence.
    void SetRandomFaults(const RandomFaults& faults);
    FaultCounts ToHostFaults();
    FaultCounts FromHostFaults();
    // Forgets the session, as a target that restarted: frames of the old session are dropped.
    void Restart();

    // Sends a data frame of the session to the host at once, asking for an acknowledgement or
    // not, and never resends it; false without a session.
    bool SendData(BYTE protocol, const Bytes& payload, bool ackRequest);
    // Sends a data frame as a target's session layer does: it asks for an acknowledgement when
    // the host's settings made that the default, and resends it with the host's retries and
    // time-out until it is acknowledged or its sends are spent. One such frame is in flight at a
    // time; the others wait their turn. A reply to a waiting request (`reply`) goes before the
    // waiting pushes. A push that carries a record as it now is names it (`record`, not 0): it
    // takes the place of an older push of the same record still waiting, so the host gets the
    // record as it is when it goes, and a lossy link cannot pile up pushes that drain slower than
    // they come (a queue that only grows puts the host's view minutes behind the unit's). Every
    // other frame (a reply, an event, a logger entry) waits its turn and is never dropped, except
    // that a reply which carries a record as it now is (`reply` and `record`) drops the pushes of
    // that record still waiting: they were built before it, and a reply goes first, so they would
    // reach the host after it and put the record back as it was. Record numbers that differ only
    // in bits 24 to 31 (the command that carries the record) name the same record.
    // False without a session.
    bool SendSessionData(BYTE protocol, const Bytes& payload, bool reply = false,
                         std::uint64_t record = 0);
    // Whether two record numbers of SendSessionData name the same record.
    static bool SameRecord(std::uint64_t a, std::uint64_t b);
    // Where the simulator sends before the host has sent anything.
    void SetHost(std::uint32_t address, WORD port);
    // Sends a raw datagram to the host's last address (for malformed input).
    bool SendRaw(const Bytes& datagram);
    // Sends the session-command echo request (code 4) with the given 12 bytes.
    bool SendEchoRequest(const Bytes& twelveBytes);
    // Sends from another socket (another port) to the host, as a stranger would.
    bool SendFromStranger(const Bytes& datagram);

    // Whether the data frames and the host's acknowledgements are kept for ReceivedFrames and
    // AcksReceived (they are by default). A long run that reads neither turns this off, so the
    // simulator's memory does not grow with every frame (which costs it a heap extension and
    // page faults per frame, as a unit would not).
    void KeepHistory(bool keep);

    // What the simulator saw.
    bool HasSession();
    BYTE SessionId();
    DWORD NextSendSequence();
    DWORD NextExpectedSequence();
    std::vector<ReceivedData> ReceivedFrames();
    std::vector<Bytes> CommandsReceived(); // command frames, protocol-id header removed
    std::vector<HostAck> AcksReceived();
    Bytes LastEchoReply();
    ConnectInfo LastConnect();
    DWORD Count(FrameKind kind);
    DWORD AcksSent();
    DWORD DuplicatesSeen();
    DWORD Malformed();
    HostSessionSettings HostSettings();
    DWORD Resends();
    // Frames whose acknowledgement never came after all their sends.
    DWORD GivenUp();
    QueueCounts QueueStats();
    // Frames waiting for their turn or for their acknowledgements.
    std::size_t Unacknowledged();

private:
    struct Datagram {
        std::uint64_t dueMs = 0;
        Bytes bytes;
        std::uint32_t from = 0;
        WORD fromPort = 0;
    };
    struct InFlight {
        Bytes frame;
        DWORD sequence = 0;
        DWORD sendsLeft = 0;
        std::uint64_t dueMs = 0;
        bool reply = false;
        std::uint64_t record = 0;
    };
    struct Queued {
        BYTE protocol = 0;
        Bytes payload;
        bool reply = false;
        std::uint64_t record = 0;
        std::uint64_t queuedMs = 0;
        bool held = false; // could not go when it was queued
    };
    // Takes one datagram as it came off the socket, through the random faults.
    void Receive(const BYTE* data, std::size_t size, std::uint32_t from, WORD fromPort);
    // Runs what is due: delayed and held datagrams, and resends; answers the wait until the
    // next is due (at most 100 ms).
    DWORD RunTimers();
    bool SendDataLocked(BYTE protocol, const Bytes& payload, bool ackRequest);
    void StartNextLocked();
    void ForgetSessionLocked();
    // Puts a datagram on the wire through the random faults.
    bool WireSendLocked(const Bytes& datagram);
    bool SocketSendLocked(const Bytes& datagram);
    // Sends what was kept while a batch of datagrams was taken, in one call.
    void SendKeptLocked();
    // Draws the fault for one datagram: 0 none, 1 loss, 2 duplicate, 3 reorder, 4 delay.
    int DrawLocked(const FaultRates& rates);
    void Loop(platform::Thread& thread);
    void Handle(const BYTE* data, std::size_t size, std::uint32_t from, WORD fromPort);
    void HandleCommand(const BYTE* cmd, std::size_t size);
    // Takes a session frame; the acknowledgement it asks for is sent at once, or, when
    // `deferAck` is set and the frame is new, left in `ackOwed` (its session header) for the
    // caller to send once the frame was handled.
    // A new data frame is also left in `taken`.
    void HandleSession(BYTE protocol, const BYTE* frame, std::size_t size, bool deferAck,
                       std::optional<Bytes>& ackOwed, std::optional<ReceivedData>& taken);
    void SendAckLocked(const BYTE* sessionHeader);
    // Sends the acknowledgement owed for the frame being handled, when one is owed.
    void SendOwedAckLocked();
    bool TransmitLocked(const Bytes& datagram);
    Bytes SessionFrameLocked(BYTE protocol, BYTE flags, DWORD sequence, DWORD acked,
                             const Bytes& payload);
    void Log(const std::string& line);
    static FrameKind KindOfCommand(BYTE code);

    platform::UdpSocket m_socket;
    platform::Thread m_thread;

    std::mutex m_lock;
    // While the simulator's thread takes a batch of datagrams, what it sends is kept and sent
    // together once the batch is done.
    struct Kept {
        Bytes bytes;
        std::uint32_t address = 0;
        WORD port = 0;
    };
    bool m_keeping = false;
    std::vector<Kept> m_kept;
    Logger m_logger;
    DataHandler m_handler;
    std::array<DataHandler, 5> m_protocolHandlers;
    UnitHandler m_unitHandler;
    // Held while a datagram is handled, its handlers' calls included, and while a handler is
    // swapped: an owner that takes its handler away and goes is never called afterwards. Taken
    // before m_lock; recursive, so a handler may swap handlers.
    std::recursive_mutex m_handlerCalls;
    Faults m_faults;
    std::uint32_t m_hostAddress = 0;
    WORD m_hostPort = 0;
    WORD m_sendCounter = 0;
    bool m_session = false;
    // The host sent something on the session (a frame or a command) since the connect that
    // opened it: it took that connect's reply, so a connect it sends now opens a new session.
    bool m_sessionUsed = false;
    BYTE m_sessionId = 0;
    BYTE m_nextSessionId = 1;
    BYTE m_connectResult = 3;
    int m_connectSessionId = -1; // -1: the next session id
    BYTE m_settingsAnswer = 1;
    BYTE m_textAnswer = 1;
    DWORD m_textAnswerDelayMs = 0;
    std::optional<std::pair<std::string, std::string>> m_account; // secret: never logged
    DWORD m_nextSend = 0;
    DWORD m_nextExpected = 0;
    // Host frames numbered below m_nextExpected that have not come yet (a later one came first).
    static constexpr std::size_t kMaxMissing = 1024;
    std::set<DWORD> m_missing;
    bool m_heldValid = false;
    // The session header of the frame being handled whose acknowledgement is not sent yet: it
    // goes before anything sent after that frame came.
    std::optional<Bytes> m_owedAck;
    Bytes m_held;

    bool m_keepHistory = true;
    std::vector<ReceivedData> m_received;
    std::vector<Bytes> m_commands;
    std::vector<HostAck> m_acks;
    std::size_t m_datagramSize = 0;
    Bytes m_echoReply;
    ConnectInfo m_connect;
    std::array<DWORD, kFrameKindCount> m_counts{};
    DWORD m_acksSent = 0;
    DWORD m_duplicates = 0;
    DWORD m_malformed = 0;

    HostSessionSettings m_hostSettings;
    std::deque<Queued> m_ackQueue;
    std::deque<InFlight> m_inFlight; // in the order sent
    DWORD m_resends = 0;
    DWORD m_givenUp = 0;
    QueueCounts m_queueCounts;

    RandomFaults m_random;
    bool m_randomOn = false;
    std::mt19937 m_rng;
    FaultCounts m_toHostCounts;
    FaultCounts m_fromHostCounts;
    std::vector<Datagram> m_delayedOut;
    std::vector<Datagram> m_delayedIn;
    std::optional<Datagram> m_heldOut;
    std::optional<Datagram> m_heldIn;
};

} // namespace sim
