#include "sim/TargetSimulator.h"

#include "platform/base/ByteOrder.h"
#include "platform/base/Clock.h"

#include <cerrno>
#include <cstdio>
#include <optional>

namespace sim {

namespace target_simulator {

constexpr std::size_t kPidSize = 4;
constexpr std::size_t kSessionSize = 20;
constexpr BYTE kAck = 0x80;
constexpr BYTE kAckRequest = 0x40;

// A text of a command by its length and offset fields at `field`; nullopt when it does not lie
// within the frame.
std::optional<Bytes> TextAt(const BYTE* cmd, std::size_t size, std::size_t field) {
    if (field + 4 > size) {
        return std::nullopt;
    }
    const std::size_t length = platform::LoadBe16(cmd + field);
    const std::size_t offset = platform::LoadBe16(cmd + field + 2);
    if (length == 0 || offset > size || length > size - offset) {
        return std::nullopt;
    }
    return Bytes(cmd + offset, cmd + offset + length - 1); // without the terminator
}

std::string AsText(const std::optional<Bytes>& b) {
    return b ? std::string(b->begin(), b->end()) : std::string();
}

// The same connect: the same client, host and log-in.
bool SameConnect(const ConnectInfo& a, const ConnectInfo& b) {
    return a.clientByte == b.clientByte && a.clientFlag == b.clientFlag &&
           a.sessionParameter == b.sessionParameter &&
           a.hostAddressReversed == b.hostAddressReversed && a.hostPort == b.hostPort &&
           a.user == b.user && a.password == b.password && a.computer == b.computer &&
           a.client == b.client;
}

} // namespace target_simulator

TargetSimulator::TargetSimulator() = default;

TargetSimulator::~TargetSimulator() {
    Stop();
}

int TargetSimulator::Start(WORD port) {
    const int error = m_socket.Open(port, platform::kIpv4Loopback);
    if (error != 0) {
        return error;
    }
    m_thread.Start([this](platform::Thread& t) { Loop(t); }, "target-sim");
    return 0;
}

void TargetSimulator::Stop() {
    m_thread.RequestStop();
    m_socket.Wake();
    m_thread.StopAndJoin();
    m_socket.Close();
}

WORD TargetSimulator::Port() const {
    return m_socket.LocalPort();
}

void TargetSimulator::SetLogger(Logger logger) {
    std::lock_guard guard(m_lock);
    m_logger = std::move(logger);
}

void TargetSimulator::SetDataHandler(DataHandler handler) {
    std::lock_guard calling(m_handlerCalls);
    std::lock_guard guard(m_lock);
    m_handler = std::move(handler);
}

void TargetSimulator::SetProtocolHandler(BYTE protocol, DataHandler handler) {
    std::lock_guard calling(m_handlerCalls);
    std::lock_guard guard(m_lock);
    if (protocol < m_protocolHandlers.size()) {
        m_protocolHandlers[protocol] = std::move(handler);
    }
}

void TargetSimulator::SetUnitHandler(UnitHandler handler) {
    std::lock_guard calling(m_handlerCalls);
    std::lock_guard guard(m_lock);
    m_unitHandler = std::move(handler);
}

bool TargetSimulator::SendUnit(const Bytes& frame) {
    std::lock_guard guard(m_lock);
    Bytes f = {target_simulator::kPidSize, 3, static_cast<BYTE>(m_sendCounter >> 8),
               static_cast<BYTE>(m_sendCounter++)};
    f.insert(f.end(), frame.begin(), frame.end());
    return m_hostPort != 0 && TransmitLocked(f);
}

void TargetSimulator::SetConnectResult(BYTE result, BYTE sessionId) {
    std::lock_guard guard(m_lock);
    m_connectResult = result;
    m_connectSessionId = sessionId;
}

void TargetSimulator::SetSettingsAnswer(BYTE byte11) {
    std::lock_guard guard(m_lock);
    m_settingsAnswer = byte11;
}

void TargetSimulator::SetTextAnswerDelay(DWORD ms) {
    std::lock_guard guard(m_lock);
    m_textAnswerDelayMs = ms;
}

void TargetSimulator::SetAccount(const std::string& user, const std::string& password) {
    std::lock_guard guard(m_lock);
    m_account.emplace(user, password);
}

void TargetSimulator::SetTextAnswer(BYTE byte11) {
    std::lock_guard guard(m_lock);
    m_textAnswer = byte11;
}

Faults TargetSimulator::GetFaults() {
    std::lock_guard guard(m_lock);
    return m_faults;
}

std::optional<Faults> TargetSimulator::TryGetFaults() {
    std::unique_lock guard(m_lock, std::try_to_lock);
    if (!guard.owns_lock()) {
        return std::nullopt;
    }
    return m_faults;
}

void TargetSimulator::SetFaults(const Faults& faults) {
    std::lock_guard guard(m_lock);
    m_faults = faults;
}

void TargetSimulator::DropIncoming(FrameKind kind, DWORD count) {
    std::lock_guard guard(m_lock);
    m_faults.dropIncoming[static_cast<std::size_t>(kind)] = count;
}

void TargetSimulator::Restart() {
    std::lock_guard guard(m_lock);
    m_session = false;
    m_nextSend = 0;
    m_nextExpected = 0;
    m_heldValid = false;
    ForgetSessionLocked();
    Log("restart: session forgotten");
}

void TargetSimulator::ForgetSessionLocked() {
    m_queueCounts.discarded += static_cast<DWORD>(m_ackQueue.size() + m_inFlight.size());
    m_missing.clear();
    m_ackQueue.clear();
    m_inFlight.clear();
    m_hostSettings = HostSessionSettings{};
}

void TargetSimulator::SetRandomFaults(const RandomFaults& faults) {
    std::lock_guard guard(m_lock);
    m_random = faults;
    m_randomOn = faults.toHost.Any() || faults.fromHost.Any();
    m_rng.seed(faults.seed);
    m_toHostCounts = FaultCounts{};
    m_fromHostCounts = FaultCounts{};
}

FaultCounts TargetSimulator::ToHostFaults() {
    std::lock_guard guard(m_lock);
    return m_toHostCounts;
}

FaultCounts TargetSimulator::FromHostFaults() {
    std::lock_guard guard(m_lock);
    return m_fromHostCounts;
}

int TargetSimulator::DrawLocked(const FaultRates& rates) {
    // 24 bits of the generator make a uniform number below 1 that is the same on every library.
    const double u = static_cast<double>(m_rng() >> 8) / 16777216.0;
    double edge = rates.loss;
    if (u < edge) {
        return 1;
    }
    edge += rates.duplicate;
    if (u < edge) {
        return 2;
    }
    edge += rates.reorder;
    if (u < edge) {
        return 3;
    }
    edge += rates.delay;
    return u < edge ? 4 : 0;
}

void TargetSimulator::Log(const std::string& line) {
    if (m_logger) {
        m_logger(line);
    }
}

FrameKind TargetSimulator::KindOfCommand(BYTE code) {
    switch (code) {
    case 0:
        return FrameKind::Connect;
    case 2:
        return FrameKind::Disconnect;
    case 5:
        return FrameKind::Settings;
    case 12:
        return FrameKind::KeepAlive;
    case 7:
    case 9:
        return FrameKind::TextCommand;
    default:
        return FrameKind::OtherCommand;
    }
}

void TargetSimulator::Loop(platform::Thread& thread) {
    // Datagrams are read a batch at a time, as a unit's network interface hands them over.
    constexpr std::size_t kBatch = 16;
    constexpr std::size_t kRoom = 4096;
    std::vector<BYTE> room(kBatch * kRoom);
    platform::ReceivedDatagram batch[kBatch];
    while (!thread.StopRequested()) {
        const DWORD wait = RunTimers();
        if (m_socket.WaitReadable(wait) != platform::SocketWait::Readable) {
            continue;
        }
        for (;;) {
            for (std::size_t i = 0; i < kBatch; ++i) {
                batch[i] = platform::ReceivedDatagram{room.data() + i * kRoom, kRoom};
            }
            std::size_t taken = 0;
            if (m_socket.ReceiveMany(batch, kBatch, taken) != 0 || taken == 0) {
                break;
            }
            {
                std::lock_guard guard(m_lock);
                m_keeping = true;
            }
            for (std::size_t i = 0; i < taken; ++i) {
                Receive(static_cast<const BYTE*>(batch[i].buffer),
                        std::min(batch[i].received, kRoom), batch[i].fromAddress,
                        batch[i].fromPort);
            }
            {
                std::lock_guard guard(m_lock);
                m_keeping = false;
                SendKeptLocked();
            }
            if (taken < kBatch) {
                break;
            }
        }
    }
}

void TargetSimulator::Receive(const BYTE* data, std::size_t size, std::uint32_t from,
                              WORD fromPort) {
    std::vector<Datagram> take;
    {
        std::lock_guard guard(m_lock);
        Datagram d{0, Bytes(data, data + size), from, fromPort};
        const std::uint64_t now = platform::CurrentClock().NowMs();
        switch (m_randomOn ? DrawLocked(m_random.fromHost) : 0) {
        case 1:
            ++m_fromHostCounts.lost;
            break;
        case 2:
            ++m_fromHostCounts.duplicated;
            take.push_back(d);
            take.push_back(d);
            break;
        case 3:
            if (!m_heldIn) {
                ++m_fromHostCounts.reordered;
                d.dueMs = now + kReorderHoldMs;
                m_heldIn = std::move(d);
            } else {
                take.push_back(d);
            }
            break;
        case 4:
            ++m_fromHostCounts.delayed;
            d.dueMs = now + m_random.fromHost.delayMs;
            m_delayedIn.push_back(std::move(d));
            break;
        default:
            take.push_back(d);
            break;
        }
        if (!take.empty() && m_heldIn) {
            take.push_back(std::move(*m_heldIn));
            m_heldIn.reset();
        }
    }
    for (const Datagram& d : take) {
        Handle(d.bytes.data(), d.bytes.size(), d.from, d.fromPort);
    }
}

DWORD TargetSimulator::RunTimers() {
    std::vector<Datagram> take;
    std::uint64_t wait = 100;
    {
        std::lock_guard guard(m_lock);
        const std::uint64_t now = platform::CurrentClock().NowMs();
        auto due = [&](std::vector<Datagram>& list, auto&& run) {
            for (auto it = list.begin(); it != list.end();) {
                if (it->dueMs <= now) {
                    run(*it);
                    it = list.erase(it);
                } else {
                    ++it;
                }
            }
        };
        due(m_delayedIn, [&](Datagram& d) { take.push_back(std::move(d)); });
        if (m_heldIn && m_heldIn->dueMs <= now) {
            take.push_back(std::move(*m_heldIn));
            m_heldIn.reset();
        }
        due(m_delayedOut, [&](Datagram& d) { SocketSendLocked(d.bytes); });
        if (m_heldOut && m_heldOut->dueMs <= now) {
            SocketSendLocked(m_heldOut->bytes);
            m_heldOut.reset();
        }
        bool givenUp = false;
        for (auto it = m_inFlight.begin(); it != m_inFlight.end();) {
            if (it->dueMs > now) {
                ++it;
            } else if (it->sendsLeft > 0) {
                --it->sendsLeft;
                ++m_resends;
                Log("resending data frame " + std::to_string(it->sequence));
                it->dueMs = now + std::max<DWORD>(m_hostSettings.timeoutMs, 1);
                TransmitLocked(it->frame);
                ++it;
            } else {
                ++m_givenUp;
                Log("data frame " + std::to_string(it->sequence) + " never acknowledged: given up");
                it = m_inFlight.erase(it);
                givenUp = true;
            }
        }
        if (givenUp) {
            StartNextLocked();
        }
        auto consider = [&](std::uint64_t at) {
            wait = std::min<std::uint64_t>(wait, at > now ? at - now : 1);
        };
        for (const Datagram& d : m_delayedIn) {
            consider(d.dueMs);
        }
        for (const Datagram& d : m_delayedOut) {
            consider(d.dueMs);
        }
        for (const auto* held : {&m_heldIn, &m_heldOut}) {
            if (*held) {
                consider((*held)->dueMs);
            }
        }
        for (const InFlight& f : m_inFlight) {
            consider(f.dueMs);
        }
    }
    for (const Datagram& d : take) {
        Handle(d.bytes.data(), d.bytes.size(), d.from, d.fromPort);
    }
    return static_cast<DWORD>(std::max<std::uint64_t>(wait, 1));
}

void TargetSimulator::Handle(const BYTE* data, std::size_t size, std::uint32_t from,
                             WORD fromPort) {
    std::lock_guard calling(m_handlerCalls);
    DataHandler handler;
    std::optional<ReceivedData> passOn;
    std::optional<Bytes> ackOwed;
    UnitHandler unitHandler;
    Bytes unitFrame;
    {
        std::lock_guard guard(m_lock);
        if (m_faults.silent) {
            return;
        }
        if (size < target_simulator::kPidSize || data[0] < target_simulator::kPidSize ||
            data[0] >= size) {
            ++m_malformed;
            Log("rx " + std::to_string(size) + " bytes: malformed protocol-id header");
            return;
        }
        m_hostAddress = from;
        m_hostPort = fromPort;
        const BYTE protocol = data[1];
        const BYTE* upper = data + data[0];
        const std::size_t upperSize = size - data[0];
        if (protocol == 1) {
            HandleCommand(upper, upperSize);
            return;
        }
        if (protocol == 3) {
            unitHandler = m_unitHandler;
            unitFrame.assign(upper, upper + upperSize);
        } else if (protocol != 2 && protocol != 4) {
            Log("rx " + std::to_string(size) + " bytes: protocol " + std::to_string(protocol) +
                " ignored");
            return;
        }
        if (protocol != 3) {
            m_datagramSize = size;
            handler = m_protocolHandlers[protocol] ? m_protocolHandlers[protocol] : m_handler;
            HandleSession(protocol, upper, upperSize, static_cast<bool>(handler), ackOwed, passOn);
            if (!handler) {
                passOn.reset();
            }
            // Owed from here on: it goes before anything sent after the frame came.
            m_owedAck = std::move(ackOwed);
        }
    }
    if (unitHandler) {
        unitHandler(*this, unitFrame);
    }
    if (passOn) {
        handler(*this, *passOn);
    }
    // A frame is acknowledged once it was handed on, ahead of the replies its handling gave:
    // those went behind it, as they do behind a unit's session layer's acknowledgement.
    std::lock_guard guard(m_lock);
    SendOwedAckLocked();
}

void TargetSimulator::HandleCommand(const BYTE* cmd, std::size_t size) {
    const BYTE code = cmd[0];
    const FrameKind kind = KindOfCommand(code);
    DWORD& drop = m_faults.dropIncoming[static_cast<std::size_t>(kind)];
    if (drop > 0) {
        --drop;
        Log("command " + std::to_string(code) + " dropped (fault)");
        return;
    }
    ++m_counts[static_cast<std::size_t>(kind)];
    m_commands.emplace_back(cmd, cmd + size);
    auto reply = [this](BYTE replyCode, BYTE b11, BYTE b12, std::size_t length) {
        Bytes r(target_simulator::kPidSize + length, 0);
        r[0] = target_simulator::kPidSize;
        r[1] = 1;
        r[2] = static_cast<BYTE>(m_sendCounter >> 8);
        r[3] = static_cast<BYTE>(m_sendCounter++);
        r[target_simulator::kPidSize] = replyCode;
        r[target_simulator::kPidSize + 11] = b11;
        if (length > 12) {
            r[target_simulator::kPidSize + 12] = b12;
        }
        TransmitLocked(r);
    };
    if (code != 0 && code != 4) {
        // The host sends one command at a time: any other command comes after its connect ended
        // (an echo reply answers the unit whenever it asks, so it tells nothing).
        m_sessionUsed = true;
    }
    switch (code) {
    case 0: {
        if (size < 32) {
            ++m_malformed;
            Log("connect: too short");
            return;
        }
        ConnectInfo c;
        c.clientByte = cmd[1];
        c.clientFlag = cmd[21];
        c.sessionParameter = platform::LoadBe32(cmd + 22);
        std::copy(cmd + 26, cmd + 30, c.hostAddressReversed.begin());
        c.hostPort = platform::LoadBe16(cmd + 30);
        c.user = target_simulator::AsText(target_simulator::TextAt(cmd, size, 3));
        // The password arrives obscured: each character combined with the text's length.
        if (auto p = target_simulator::TextAt(cmd, size, 7)) {
            for (BYTE& ch : *p) {
                ch = static_cast<BYTE>(ch ^ p->size());
            }
            c.password = target_simulator::AsText(p);
        }
        c.computer = target_simulator::AsText(target_simulator::TextAt(cmd, size, 13));
        c.client = target_simulator::AsText(target_simulator::TextAt(cmd, size, 17));
        // A repeat (byte 2 set) of the connect that opened the session held: the host heard no
        // reply in time and sent it again. It gets the session it was given, which goes on as
        // it is; a second session would leave the host, which took the first reply, on one the
        // unit no longer holds. Once the host has used the session it took a reply, so even a
        // repeat is then a new connect (its first try was lost): the old session, numbered on,
        // would take the host's frames from 0 for repeats.
        if (cmd[2] != 0 && m_session && !m_sessionUsed &&
            target_simulator::SameConnect(c, m_connect)) {
            Log("connect repeated: session " + std::to_string(m_sessionId) + " again");
            reply(1, m_connectResult, m_sessionId, 13);
            return;
        }
        m_connect = c;
        const bool refused = m_connectResult == 0 || m_connectResult == 1 || m_connectResult == 2 ||
                             m_connectResult == 4;
        BYTE id = m_connectSessionId >= 0 ? static_cast<BYTE>(m_connectSessionId) : m_nextSessionId;
        if (m_connectSessionId < 0) {
            m_nextSessionId = static_cast<BYTE>(m_nextSessionId % 9 + 1);
        }
        m_session = !refused && id < 10;
        m_sessionUsed = false;
        m_sessionId = id;
        m_nextSend = 0;
        m_nextExpected = 0;
        m_heldValid = false;
        ForgetSessionLocked();
        Log("connect from user '" + c.user + "' computer '" + c.computer + "' client '" + c.client +
            "' retransmission " + std::to_string(cmd[2]) + ": result " +
            std::to_string(m_connectResult) + " session " + std::to_string(id));
        reply(1, m_connectResult, id, 13);
        return;
    }
    case 2:
        Log("disconnect of session " + std::to_string(size > 11 ? cmd[11] : 0));
        m_session = false;
        ForgetSessionLocked();
        return;
    case 5:
        if (size >= 20) {
            m_hostSettings = HostSessionSettings{cmd[13], cmd[15], platform::LoadBe32(cmd + 16)};
        }
        Log("settings: ack request " + std::to_string(size > 13 ? cmd[13] : 0) + " retries " +
            std::to_string(size > 15 ? cmd[15] : 0) + " time-out " +
            std::to_string(size >= 20 ? platform::LoadBe32(cmd + 16) : 0));
        reply(6, m_settingsAnswer, 0, 12);
        return;
    case 7:
    case 9: {
        // The second text is the password: it is checked, never logged.
        const std::string user = target_simulator::AsText(target_simulator::TextAt(cmd, size, 3));
        std::string password = target_simulator::AsText(target_simulator::TextAt(cmd, size, 7));
        const bool refused =
            m_account && (m_account->first != user || m_account->second != password);
        std::fill(password.begin(), password.end(), '\0');
        Log("text command " + std::to_string(code) + ": '" + user + "' '***'" +
            (refused ? ": refused" : ""));
        if (m_textAnswerDelayMs == 0) {
            reply(static_cast<BYTE>(code + 1), refused ? 0 : m_textAnswer, 0, 12);
            return;
        }
        // A unit that takes long to lock or unlock answers later, and goes on answering
        // everything else meanwhile.
        Bytes r(target_simulator::kPidSize + 12, 0);
        r[0] = target_simulator::kPidSize;
        r[1] = 1;
        r[2] = static_cast<BYTE>(m_sendCounter >> 8);
        r[3] = static_cast<BYTE>(m_sendCounter++);
        r[target_simulator::kPidSize] = static_cast<BYTE>(code + 1);
        r[target_simulator::kPidSize + 11] = refused ? 0 : m_textAnswer;
        m_delayedOut.push_back(
            Datagram{platform::CurrentClock().NowMs() + m_textAnswerDelayMs, r, 0, 0});
        return;
    }
    case 12:
        // A unit answers for the session it holds; a host still holding one the unit lost (it
        // was restarted, or the session was closed) hears nothing and opens a new one.
        if (!m_session || size < 12 || cmd[11] != m_sessionId) {
            Log("keep-alive for session " + std::to_string(size > 11 ? cmd[11] : 0) +
                " not answered: no such session");
            return;
        }
        Log("keep-alive");
        reply(12, m_sessionId, 0, 12);
        return;
    case 4:
        m_echoReply.assign(cmd, cmd + size);
        Log("echo reply of " + std::to_string(size) + " bytes");
        return;
    default:
        Log("command " + std::to_string(code) + " ignored");
        return;
    }
}

void TargetSimulator::HandleSession(BYTE protocol, const BYTE* frame, std::size_t size,
                                    bool deferAck, std::optional<Bytes>& ackOwed,
                                    std::optional<ReceivedData>& taken) {
    if (size < target_simulator::kSessionSize || frame[0] < target_simulator::kSessionSize ||
        frame[0] > size) {
        ++m_malformed;
        Log("session frame of " + std::to_string(size) + " bytes: malformed header");
        return;
    }
    const BYTE id = frame[1];
    const BYTE flags = frame[2];
    const DWORD sequence = platform::LoadBe32(frame + 4);
    if (!m_session || id != m_sessionId) {
        Log("session frame for session " + std::to_string(id) + " dropped: no such session");
        return;
    }
    m_sessionUsed = true;
    const FrameKind kind =
        (flags & target_simulator::kAck) != 0 ? FrameKind::HostAck : FrameKind::Data;
    DWORD& drop = m_faults.dropIncoming[static_cast<std::size_t>(kind)];
    if (drop > 0) {
        --drop;
        Log("session frame " + std::to_string(sequence) + " dropped (fault)");
        return;
    }
    ++m_counts[static_cast<std::size_t>(kind)];
    if (kind == FrameKind::HostAck) {
        if (m_keepHistory) {
            m_acks.push_back(HostAck{protocol, m_datagramSize, platform::LoadBe32(frame + 8)});
        }
        const DWORD acked = platform::LoadBe32(frame + 8);
        if (m_logger) {
            Log("host acknowledged " + std::to_string(acked));
        }
        const auto it = std::find_if(m_inFlight.begin(), m_inFlight.end(),
                                     [acked](const InFlight& f) { return f.sequence == acked; });
        if (it != m_inFlight.end()) {
            m_inFlight.erase(it);
            StartNextLocked();
        }
        return;
    }
    bool duplicate = false;
    if (sequence == m_nextExpected) {
        ++m_nextExpected;
    } else if (sequence < m_nextExpected) {
        if (m_faults.takeLateFrames && m_missing.erase(sequence) > 0) {
            ++m_queueCounts.lateFrames;
        } else {
            duplicate = true;
            ++m_duplicates;
        }
    } else {
        const DWORD first =
            sequence - m_nextExpected > kMaxMissing ? sequence - kMaxMissing : m_nextExpected;
        for (DWORD missing = first; missing < sequence; ++missing) {
            m_missing.insert(missing);
        }
        while (m_missing.size() > kMaxMissing) {
            m_missing.erase(m_missing.begin());
        }
        m_nextExpected = sequence + 1;
    }
    const bool ackRequested = (flags & target_simulator::kAckRequest) != 0;
    if (m_logger) {
        Log("data protocol " + std::to_string(protocol) + " seq " + std::to_string(sequence) +
            (ackRequested ? " ack requested" : "") + (duplicate ? " (repeat)" : "") + ", " +
            std::to_string(size - frame[0]) + " bytes");
    }
    if (ackRequested) {
        if (m_faults.dropAcks > 0) {
            --m_faults.dropAcks;
            Log("acknowledgement of " + std::to_string(sequence) + " dropped (fault)");
        } else if (deferAck && !duplicate) {
            ackOwed.emplace(frame, frame + target_simulator::kSessionSize);
        } else {
            SendAckLocked(frame);
        }
    }
    if (!duplicate) {
        ReceivedData r;
        r.protocol = protocol;
        r.sequence = sequence;
        r.ackRequested = ackRequested;
        r.payload.assign(frame + frame[0], frame + size);
        if (m_keepHistory) {
            m_received.push_back(r);
        }
        taken = std::move(r);
    }
}

void TargetSimulator::SendAckLocked(const BYTE* sessionHeader) {
    Bytes ack(target_simulator::kPidSize + target_simulator::kSessionSize);
    ack[0] = target_simulator::kPidSize;
    ack[1] = 2;
    ack[2] = static_cast<BYTE>(m_sendCounter >> 8);
    ack[3] = static_cast<BYTE>(m_sendCounter++);
    std::copy(sessionHeader, sessionHeader + target_simulator::kSessionSize,
              ack.begin() + target_simulator::kPidSize);
    ack[target_simulator::kPidSize] = target_simulator::kSessionSize;
    if (m_faults.sessionIdOverride >= 0) {
        ack[target_simulator::kPidSize + 1] = static_cast<BYTE>(m_faults.sessionIdOverride);
    }
    ack[target_simulator::kPidSize + 2] |= target_simulator::kAck;
    std::copy(sessionHeader + 4, sessionHeader + 8, ack.begin() + target_simulator::kPidSize + 8);
    ++m_acksSent;
    TransmitLocked(ack);
}

Bytes TargetSimulator::SessionFrameLocked(BYTE protocol, BYTE flags, DWORD sequence, DWORD acked,
                                          const Bytes& payload) {
    constexpr std::size_t kHeaders = target_simulator::kPidSize + target_simulator::kSessionSize;
    Bytes f(kHeaders + payload.size(), 0);
    f[0] = target_simulator::kPidSize;
    f[1] = protocol;
    f[2] = static_cast<BYTE>(m_sendCounter >> 8);
    f[3] = static_cast<BYTE>(m_sendCounter++);
    BYTE* s = f.data() + target_simulator::kPidSize;
    s[0] = target_simulator::kSessionSize;
    s[1] = m_faults.sessionIdOverride >= 0 ? static_cast<BYTE>(m_faults.sessionIdOverride)
                                           : m_sessionId;
    s[2] = flags;
    platform::StoreBe32(s + 4, sequence);
    platform::StoreBe32(s + 8, acked);
    std::copy(payload.begin(), payload.end(), f.begin() + kHeaders);
    return f;
}

bool TargetSimulator::SendData(BYTE protocol, const Bytes& payload, bool ackRequest) {
    std::lock_guard guard(m_lock);
    return SendDataLocked(protocol, payload, ackRequest);
}

bool TargetSimulator::SendSessionData(BYTE protocol, const Bytes& payload, bool reply,
                                      std::uint64_t record) {
    std::lock_guard guard(m_lock);
    if (!m_session || m_hostPort == 0) {
        return false;
    }
    if ((m_hostSettings.ackDefault & 1) == 0 || m_faults.ignoreSessionSettings) {
        return SendDataLocked(protocol, payload, false);
    }
    if (record != 0 && reply) {
        // The reply carries the record as it is now and goes before the waiting pushes: a push
        // of it still waiting is older and would reach the host after the reply, putting the
        // record back as it was (a stopped test shown running again). The one in flight went
        // before the reply was built and arrives first.
        m_queueCounts.superseded +=
            static_cast<DWORD>(std::erase_if(m_ackQueue, [&](const Queued& q) {
                return !q.reply && q.protocol == protocol && SameRecord(q.record, record);
            }));
    }
    if (record != 0 && !reply) {
        // The record as it is now takes the older push's place in the queue (the one in flight
        // is already on its way and stays as sent).
        const auto older = std::find_if(m_ackQueue.begin(), m_ackQueue.end(), [&](const Queued& q) {
            return !q.reply && q.record == record && q.protocol == protocol;
        });
        if (older != m_ackQueue.end()) {
            older->payload = payload;
            ++m_queueCounts.replaced;
            return true;
        }
    }
    m_ackQueue.push_back(
        Queued{protocol, payload, reply, record, platform::CurrentClock().NowMs()});
    m_queueCounts.mostQueued =
        std::max(m_queueCounts.mostQueued, static_cast<DWORD>(m_ackQueue.size()));
    StartNextLocked();
    // Every reply queued before was marked when it stayed; only this one can be new here.
    if (!m_ackQueue.empty() && m_ackQueue.back().reply && !m_ackQueue.back().held) {
        m_ackQueue.back().held = true;
        ++m_queueCounts.repliesHeld;
    }
    return true;
}

bool TargetSimulator::SameRecord(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t kCommandBits = std::uint64_t{0xFF} << 24;
    return a != 0 && b != 0 && (a & ~kCommandBits) == (b & ~kCommandBits);
}

void TargetSimulator::StartNextLocked() {
    // One acknowledged frame in flight: the next goes once the one before is acknowledged or
    // given up, so the host never sees a frame overtaken by a later one of this session.
    while (m_inFlight.empty() && !m_ackQueue.empty()) {
        // A reply goes before the waiting pushes: its request's time-out runs meanwhile.
        auto it = std::find_if(m_ackQueue.begin(), m_ackQueue.end(),
                               [](const Queued& q) { return q.reply; });
        if (it == m_ackQueue.end()) {
            it = m_ackQueue.begin();
        }
        Queued next = std::move(*it);
        m_ackQueue.erase(it);
        const std::uint64_t now = platform::CurrentClock().NowMs();
        if (next.held) {
            m_queueCounts.longestReplyHoldMs =
                std::max(m_queueCounts.longestReplyHoldMs,
                         static_cast<DWORD>(now > next.queuedMs ? now - next.queuedMs : 0));
        }
        InFlight f;
        f.sequence = m_nextSend++;
        f.frame = SessionFrameLocked(next.protocol, target_simulator::kAckRequest, f.sequence, 0,
                                     next.payload);
        f.sendsLeft = m_hostSettings.retries;
        f.dueMs = now + std::max<DWORD>(m_hostSettings.timeoutMs, 1);
        f.reply = next.reply;
        f.record = next.record;
        m_inFlight.push_back(std::move(f));
        if (m_faults.dropOutgoingData > 0) {
            --m_faults.dropOutgoingData;
            Log("data frame " + std::to_string(m_inFlight.back().sequence) + " not sent (fault)");
            continue;
        }
        TransmitLocked(m_inFlight.back().frame);
    }
}

bool TargetSimulator::SendDataLocked(BYTE protocol, const Bytes& payload, bool ackRequest) {
    if (!m_session || m_hostPort == 0) {
        return false;
    }
    const Bytes f = SessionFrameLocked(protocol, ackRequest ? target_simulator::kAckRequest : 0,
                                       m_nextSend++, 0, payload);
    if (m_faults.dropOutgoingData > 0) {
        --m_faults.dropOutgoingData;
        Log("data frame " + std::to_string(m_nextSend - 1) + " not sent (fault)");
        return true;
    }
    if (m_faults.reorder && !m_heldValid) {
        m_held = f;
        m_heldValid = true;
        return true;
    }
    bool ok = TransmitLocked(f);
    if (m_heldValid) {
        m_heldValid = false;
        ok = TransmitLocked(m_held) && ok;
    }
    return ok;
}

void TargetSimulator::SetHost(std::uint32_t address, WORD port) {
    std::lock_guard guard(m_lock);
    m_hostAddress = address;
    m_hostPort = port;
}

bool TargetSimulator::SendRaw(const Bytes& datagram) {
    std::lock_guard guard(m_lock);
    return m_hostPort != 0 && TransmitLocked(datagram);
}

bool TargetSimulator::SendEchoRequest(const Bytes& twelveBytes) {
    std::lock_guard guard(m_lock);
    Bytes f = {target_simulator::kPidSize, 1, static_cast<BYTE>(m_sendCounter >> 8),
               static_cast<BYTE>(m_sendCounter++)};
    f.insert(f.end(), twelveBytes.begin(), twelveBytes.end());
    if (f.size() > target_simulator::kPidSize) {
        f[target_simulator::kPidSize] = 4;
    }
    return m_hostPort != 0 && TransmitLocked(f);
}

bool TargetSimulator::SendFromStranger(const Bytes& datagram) {
    std::uint32_t address = 0;
    WORD port = 0;
    {
        std::lock_guard guard(m_lock);
        address = m_hostAddress;
        port = m_hostPort;
    }
    platform::UdpSocket stranger;
    if (port == 0 || stranger.Open(0, platform::kIpv4Loopback) != 0) {
        return false;
    }
    return stranger.SendTo(datagram.data(), datagram.size(), address, port) == 0;
}

void TargetSimulator::SendOwedAckLocked() {
    if (m_owedAck) {
        const Bytes header = std::move(*m_owedAck);
        m_owedAck.reset();
        SendAckLocked(header.data());
    }
}

bool TargetSimulator::TransmitLocked(const Bytes& datagram) {
    SendOwedAckLocked();
    if (m_faults.silent || m_hostPort == 0) {
        return false;
    }
    if (m_faults.delayMs > 0) {
        platform::SleepMs(m_faults.delayMs);
    }
    const int copies = m_faults.duplicate ? 2 : 1;
    bool ok = true;
    for (int i = 0; i < copies; ++i) {
        ok = WireSendLocked(datagram) && ok;
    }
    return ok;
}

bool TargetSimulator::WireSendLocked(const Bytes& datagram) {
    const std::uint64_t now = platform::CurrentClock().NowMs();
    bool ok = true;
    switch (m_randomOn ? DrawLocked(m_random.toHost) : 0) {
    case 1:
        ++m_toHostCounts.lost;
        return true; // gone on the way
    case 2:
        ++m_toHostCounts.duplicated;
        ok = SocketSendLocked(datagram);
        ok = SocketSendLocked(datagram) && ok;
        break;
    case 3:
        if (!m_heldOut) {
            ++m_toHostCounts.reordered;
            m_heldOut = Datagram{now + kReorderHoldMs, datagram, 0, 0};
            return true;
        }
        ok = SocketSendLocked(datagram);
        break;
    case 4:
        ++m_toHostCounts.delayed;
        m_delayedOut.push_back(Datagram{now + m_random.toHost.delayMs, datagram, 0, 0});
        return true;
    default:
        ok = SocketSendLocked(datagram);
        break;
    }
    if (m_heldOut) {
        SocketSendLocked(m_heldOut->bytes);
        m_heldOut.reset();
    }
    return ok;
}

bool TargetSimulator::SocketSendLocked(const Bytes& datagram) {
    if (m_hostPort == 0) {
        return false;
    }
    if (m_keeping) {
        m_kept.push_back(Kept{datagram, m_hostAddress, m_hostPort});
        return true;
    }
    return m_socket.SendTo(datagram.data(), datagram.size(), m_hostAddress, m_hostPort) == 0;
}

void TargetSimulator::SendKeptLocked() {
    constexpr std::size_t kMostPerCall = 64;
    std::vector<platform::SentDatagram> out;
    for (std::size_t first = 0; first < m_kept.size(); first += kMostPerCall) {
        out.clear();
        for (std::size_t i = first; i < std::min(m_kept.size(), first + kMostPerCall); ++i) {
            const Kept& d = m_kept[i];
            out.push_back(
                platform::SentDatagram{d.bytes.data(), d.bytes.size(), d.address, d.port});
        }
        std::size_t sent = 0;
        m_socket.SendMany(out.data(), out.size(), sent);
    }
    m_kept.clear();
}

bool TargetSimulator::HasSession() {
    std::lock_guard guard(m_lock);
    return m_session;
}

BYTE TargetSimulator::SessionId() {
    std::lock_guard guard(m_lock);
    return m_sessionId;
}

DWORD TargetSimulator::NextSendSequence() {
    std::lock_guard guard(m_lock);
    return m_nextSend;
}

DWORD TargetSimulator::NextExpectedSequence() {
    std::lock_guard guard(m_lock);
    return m_nextExpected;
}

void TargetSimulator::KeepHistory(bool keep) {
    std::lock_guard guard(m_lock);
    m_keepHistory = keep;
}

std::vector<ReceivedData> TargetSimulator::ReceivedFrames() {
    std::lock_guard guard(m_lock);
    return m_received;
}

std::vector<Bytes> TargetSimulator::CommandsReceived() {
    std::lock_guard guard(m_lock);
    return m_commands;
}

std::vector<HostAck> TargetSimulator::AcksReceived() {
    std::lock_guard guard(m_lock);
    return m_acks;
}

Bytes TargetSimulator::LastEchoReply() {
    std::lock_guard guard(m_lock);
    return m_echoReply;
}

ConnectInfo TargetSimulator::LastConnect() {
    std::lock_guard guard(m_lock);
    return m_connect;
}

DWORD TargetSimulator::Count(FrameKind kind) {
    std::lock_guard guard(m_lock);
    return m_counts[static_cast<std::size_t>(kind)];
}

DWORD TargetSimulator::AcksSent() {
    std::lock_guard guard(m_lock);
    return m_acksSent;
}

DWORD TargetSimulator::DuplicatesSeen() {
    std::lock_guard guard(m_lock);
    return m_duplicates;
}

DWORD TargetSimulator::Malformed() {
    std::lock_guard guard(m_lock);
    return m_malformed;
}

HostSessionSettings TargetSimulator::HostSettings() {
    std::lock_guard guard(m_lock);
    return m_hostSettings;
}

DWORD TargetSimulator::Resends() {
    std::lock_guard guard(m_lock);
    return m_resends;
}

DWORD TargetSimulator::GivenUp() {
    std::lock_guard guard(m_lock);
    return m_givenUp;
}

QueueCounts TargetSimulator::QueueStats() {
    std::lock_guard guard(m_lock);
    return m_queueCounts;
}

std::size_t TargetSimulator::Unacknowledged() {
    std::lock_guard guard(m_lock);
    return m_ackQueue.size() + m_inFlight.size();
}

} // namespace sim
