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
#include <mutex>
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

    Faults GetFaults();
    void SetFaults(const Faults& faults);
    void DropIncoming(FrameKind kind, DWORD count);
    // Forgets the session, as a target that restarted: frames of the old session are dropped.
    void Restart();

    // Sends a data frame of the session to the host; false without a session.
    bool SendData(BYTE protocol, const Bytes& payload, bool ackRequest);
    // Where the simulator sends before the host has sent anything.
    void SetHost(std::uint32_t address, WORD port);
    // Sends a raw datagram to the host's last address (for malformed input).
    bool SendRaw(const Bytes& datagram);
    // Sends the session-command echo request (code 4) with the given 12 bytes.
    bool SendEchoRequest(const Bytes& twelveBytes);
    // Sends from another socket (another port) to the host, as a stranger would.
    bool SendFromStranger(const Bytes& datagram);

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

private:
    void Loop(platform::Thread& thread);
    void Handle(const BYTE* data, std::size_t size, std::uint32_t from, WORD fromPort);
    void HandleCommand(const BYTE* cmd, std::size_t size);
    void HandleSession(BYTE protocol, const BYTE* frame, std::size_t size);
    bool TransmitLocked(const Bytes& datagram);
    Bytes SessionFrameLocked(BYTE protocol, BYTE flags, DWORD sequence, DWORD acked,
                             const Bytes& payload);
    void Log(const std::string& line);
    static FrameKind KindOfCommand(BYTE code);

    platform::UdpSocket m_socket;
    platform::Thread m_thread;

    std::mutex m_lock;
    Logger m_logger;
    DataHandler m_handler;
    std::array<DataHandler, 5> m_protocolHandlers;
    UnitHandler m_unitHandler;
    Faults m_faults;
    std::uint32_t m_hostAddress = 0;
    WORD m_hostPort = 0;
    WORD m_sendCounter = 0;
    bool m_session = false;
    BYTE m_sessionId = 0;
    BYTE m_nextSessionId = 1;
    BYTE m_connectResult = 3;
    int m_connectSessionId = -1; // -1: the next session id
    BYTE m_settingsAnswer = 1;
    BYTE m_textAnswer = 1;
    DWORD m_nextSend = 0;
    DWORD m_nextExpected = 0;
    bool m_heldValid = false;
    Bytes m_held;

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
};

} // namespace sim
