// The connection's watchdog: ticks once a second, checks the link after 15 s of silence or a
// failed send, records outages, and reopens the link or the session when they are gone.

#include "src/link/RkConnection.h"

#include "platform/base/Clock.h"
#include "platform/base/UdpSocket.h"
#include "src/core/Trace.h"
#include "src/link/SessionCommand.h"
#include "src/link/SessionLayer.h"
#include "src/link/UDPBridgeCommand.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <netinet/in.h>
#include <poll.h>
#include <random>
#include <sys/socket.h>
#include <unistd.h>

namespace rk_connection_watchdog {

constexpr DWORD kTickMs = 1000;
constexpr DWORD kSilenceMs = RkConnection::kSilenceBeforeCheckMs;
constexpr DWORD kIdleWrap = 0xFFFDD937u;
constexpr DWORD kReopenDelayPerSessionMs = 5000;
constexpr DWORD kCheckPauseMs = 1000;
constexpr DWORD kEchoTimeoutMs = 1000;
// The unit check and the session's keep-alive each get one try of a second: a unit takes a second
// power request as a new command.
constexpr DWORD kCheckTries = 1;
constexpr DWORD kCheckTryMs = 1000;
// How often the check looks whether a command that holds the session-command layer has ended.
constexpr DWORD kHeldPollMs = 100;
constexpr std::size_t kEchoSize = 44;

WORD InternetChecksum(const BYTE* data, std::size_t size) {
    DWORD sum = 0;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        sum += static_cast<DWORD>((data[i] << 8) | data[i + 1]);
    }
    if (size % 2 != 0) {
        sum += static_cast<DWORD>(data[size - 1] << 8);
    }
    while ((sum >> 16) != 0) {
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    return static_cast<WORD>(~sum);
}

} // namespace rk_connection_watchdog

void RkConnection::SetStatusCallback(StatusCallback callback, void* context) {
    std::lock_guard<std::mutex> lock(m_watchLock);
    m_statusCallback = callback;
    m_statusContext = context;
}

void RkConnection::ClearStatusCallback() {
    SetStatusCallback(nullptr, nullptr);
    if (!m_notifier.IsCurrent()) {
        // A call that took the callback before it was cleared ends first.
        std::lock_guard<std::mutex> delivery(m_deliveryLock);
    }
}

void RkConnection::NotifyLoop(platform::Thread& thread) {
    for (;;) {
        if (platform::WaitForAny({&m_statusWake, &thread.StopEvent()}, platform::kInfinite) != 0) {
            return;
        }
        for (;;) {
            BYTE up = 0;
            {
                std::lock_guard<std::mutex> lock(m_statusQueueLock);
                if (m_statusQueue.empty()) {
                    break;
                }
                up = m_statusQueue.front();
                m_statusQueue.pop_front();
            }
            std::lock_guard<std::mutex> delivery(m_deliveryLock);
            StatusCallback callback = nullptr;
            void* context = nullptr;
            {
                std::lock_guard<std::mutex> lock(m_watchLock);
                callback = m_statusCallback;
                context = m_statusContext;
            }
            if (callback != nullptr) {
                callback(context, up);
            }
            if (thread.StopRequested()) {
                return;
            }
        }
    }
}

void RkConnection::SetEchoCheck(EchoCheck check) {
    std::lock_guard<std::mutex> lock(m_watchLock);
    m_echoCheck = std::move(check);
}

bool RkConnection::GetPendingList(DWORD* words, DWORD capacity) const {
    std::lock_guard<std::mutex> lock(m_watchLock);
    if (words == nullptr || capacity < m_outages.size()) {
        return false;
    }
    for (std::size_t i = 0; i < m_outages.size(); ++i) {
        words[3 * i] = m_outages[i].down;
        words[3 * i + 1] = m_outages[i].up;
        words[3 * i + 2] = m_outages[i].sessionReopened | (DWORD{m_outages[i].ongoing} << 8);
    }
    return true;
}

std::size_t RkConnection::OutageCount() const {
    std::lock_guard<std::mutex> lock(m_watchLock);
    return m_outages.size();
}

void RkConnection::AddIdleTime(DWORD ms) {
    std::lock_guard<std::mutex> lock(m_idleLock);
    m_idleMs += ms;
}

void RkConnection::ResetIdleTime() {
    std::lock_guard<std::mutex> lock(m_idleLock);
    m_idleMs = 0;
}

DWORD RkConnection::IdleTime() const {
    std::lock_guard<std::mutex> lock(m_idleLock);
    return m_idleMs;
}

bool RkConnection::WaitForLinkDown(DWORD ms) {
    DWORD waited = 0;
    while (LinkUp()) {
        if (waited >= ms) {
            return false;
        }
        const DWORD step = std::min(rk_connection_watchdog::kTickMs, ms - waited);
        // Through an event, which the window's thread waits on as it waits on any other.
        platform::Event never;
        never.Wait(step);
        waited += step;
    }
    return true;
}

void RkConnection::SetLinkState(BYTE state) {
    const BYTE before = m_linkUp.load();
    if (state == 0) {
        m_linkState = 0;
        m_linkUp = 1;
        ResetIdleTime();
    } else if (state == 1 || state == 2) {
        m_linkState = state;
        m_linkUp = 0;
        for (CBaseNetStack* layer : {static_cast<CBaseNetStack*>(m_sessionLayer.get()),
                                     static_cast<CBaseNetStack*>(m_commands.get()),
                                     static_cast<CBaseNetStack*>(m_unit.get())}) {
            if (layer != nullptr) {
                layer->CancelAck();
            }
        }
    } else {
        return;
    }
    const BYTE after = m_linkUp.load();
    if (after != before) {
        {
            std::lock_guard<std::mutex> lock(m_statusQueueLock);
            m_statusQueue.push_back(after);
        }
        m_statusWake.Set();
    }
}

bool RkConnection::RecordOutage(int operation) {
    std::lock_guard<std::mutex> lock(m_watchLock);
    const DWORD now = static_cast<DWORD>(std::time(nullptr));
    auto ongoing = std::find_if(m_outages.begin(), m_outages.end(),
                                [](const Outage& o) { return o.ongoing != 0; });
    switch (operation) {
    case 0:
        if (ongoing != m_outages.end()) {
            m_outages.erase(ongoing);
        }
        m_outages.push_back({now, 0, 0, 1});
        return true;
    case 1:
        if (ongoing == m_outages.end()) {
            return false;
        }
        ongoing->up = now;
        ongoing->ongoing = 0;
        return true;
    case 2:
        if (ongoing == m_outages.end()) {
            return false;
        }
        ongoing->sessionReopened = 1;
        return true;
    default:
        return false;
    }
}

int RkConnection::CheckTransport() {
    switch (GetTransportKind()) {
    case 1:
    case 7:
    case 2:
    case 8:
        return EchoOrKeepAlive();
    default:
        return 0;
    }
}

int RkConnection::EchoOrKeepAlive() {
    const DWORD kind = GetTransportKind();
    const int answer = CheckLink(kind == 2 || kind == 8 ? 2 : 1);
    if (answer != kEchoNotPermitted) {
        return answer;
    }
    // Without the right to send an echo the transport cannot be checked on its own. What the
    // program can send answers instead: the unit's link check (a unit behind a shell), the
    // session's keep-alive that the watchdog sends with every check of an open session, and the
    // unit and session opening, which fail as the echo would when the unit is away.
    if (!m_echoUnavailableTraced.exchange(true)) {
        TraceMsg("Connection: no ICMP echo to %s (this user may open neither an echo socket nor a "
                 "raw socket); the link is checked by the session's keep-alive",
                 IpAddressText().c_str());
    }
    return kEchoOk;
}

int RkConnection::CheckUnit() {
    const DWORD kind = GetTransportKind();
    return kind == 7 || kind == 8 ? CheckLink(kind) : 0;
}

int RkConnection::CheckLink(DWORD kind) {
    if (kind == 0) {
        kind = GetTransportKind();
    }
    if (kind == 1 || kind == 2) {
        EchoCheck check;
        {
            std::lock_guard<std::mutex> lock(m_watchLock);
            check = m_echoCheck;
        }
        return check ? check(IpAddressText()) : IcmpEcho(IpAddressText());
    }
    if (kind == 7 || kind == 8) {
        if (!m_unit) {
            return 5;
        }
        // The check's own tries, for its queries alone: a command of another thread that waits
        // for the layer meanwhile keeps the layer's.
        constexpr DWORD kTries = rk_connection_watchdog::kCheckTries;
        constexpr DWORD kTryMs = rk_connection_watchdog::kCheckTryMs;
        BYTE grant = 0;
        BYTE state = 0;
        // A command of another thread that holds the layer through the check's tries keeps the
        // query from going: the check does not wait behind it, and the unit counts as not asked.
        const int first = m_unit->SendBridgeCommand19(&grant, kTries, kTryMs);
        if (first == UDPBridgeCommand::kArmFailed) {
            return kUnitNotAsked;
        }
        if (first != 0) {
            return 1;
        }
        const int second = m_unit->SendBridgeCommand21(&state, kTries, kTryMs);
        if (second == UDPBridgeCommand::kArmFailed) {
            return kUnitNotAsked;
        }
        if (second != 0) {
            return 2;
        }
        return state != 1 ? 6 : 0;
    }
    return 0;
}

int RkConnection::IcmpEcho(const std::string& address, EchoSocketOpener open) {
    sockaddr_in target{};
    target.sin_family = AF_INET;
    if (inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1) {
        return kEchoNoAnswer;
    }
    // An unprivileged echo socket where the system allows one; a raw socket otherwise.
    if (open == nullptr) {
        open = &::socket;
    }
    auto refused = [](int error) { return error == EPERM || error == EACCES; };
    bool raw = false;
    int fd = open(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    const bool echoRefused = fd < 0 && refused(errno);
    if (fd < 0) {
        fd = open(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
        raw = true;
    }
    if (fd < 0) {
        // Lack of rights, not a fault: the caller checks the link another way.
        return echoRefused && refused(errno) ? kEchoNotPermitted : kEchoNoSocket;
    }
    timeval tv{};
    tv.tv_sec = rk_connection_watchdog::kEchoTimeoutMs / 1000;
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);

    std::random_device random;
    const WORD identifier = static_cast<WORD>(random());
    BYTE request[rk_connection_watchdog::kEchoSize] = {};
    request[0] = 8;
    request[4] = static_cast<BYTE>(identifier >> 8);
    request[5] = static_cast<BYTE>(identifier);
    std::memset(request + 12, 0x45, rk_connection_watchdog::kEchoSize - 12);
    const WORD sum =
        rk_connection_watchdog::InternetChecksum(request, rk_connection_watchdog::kEchoSize);
    request[2] = static_cast<BYTE>(sum >> 8);
    request[3] = static_cast<BYTE>(sum);
    if (sendto(fd, request, rk_connection_watchdog::kEchoSize, 0,
               reinterpret_cast<sockaddr*>(&target), sizeof target) < 0) {
        close(fd);
        return kEchoSendTimedOut;
    }

    platform::Clock& clock = platform::CurrentClock();
    const platform::TimedWait waiting(clock);
    const std::uint64_t deadline = clock.NowMs() + rk_connection_watchdog::kEchoTimeoutMs;
    int answer = kEchoNoAnswer;
    BYTE reply[4096];
    for (;;) {
        const std::uint64_t now = clock.NowMs();
        if (now >= deadline) {
            break;
        }
        pollfd p{fd, POLLIN, 0};
        const auto wait =
            std::chrono::duration_cast<std::chrono::milliseconds>(clock.RealWaitFor(deadline - now))
                .count();
        if (poll(&p, 1, static_cast<int>(std::max<long long>(wait, 1))) <= 0) {
            continue;
        }
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        const ssize_t n =
            recvfrom(fd, reply, sizeof reply, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (n <= 0) {
            continue;
        }
        // Skip the IP header a raw socket delivers; only an echo reply to this request counts.
        std::size_t offset = 0;
        if (raw) {
            if (n < 20) {
                continue;
            }
            offset = static_cast<std::size_t>(reply[0] & 0x0F) * 4;
        }
        if (static_cast<std::size_t>(n) < offset + 8 || reply[offset] != 0) {
            continue;
        }
        if (raw && ((reply[offset + 4] << 8) | reply[offset + 5]) != identifier) {
            continue;
        }
        answer = from.sin_addr.s_addr == target.sin_addr.s_addr ? kEchoOk : kEchoOtherSender;
        break;
    }
    close(fd);
    return answer;
}

bool RkConnection::Stopping() const {
    return m_watchdog.StopRequested();
}

bool RkConnection::SessionAnswers(bool anyFrame, bool* waitedBehind) {
    if (waitedBehind != nullptr) {
        *waitedBehind = false;
    }
    if (!m_commands) {
        return false;
    }
    const std::uint64_t before = m_sessionFrames.load();
    const auto unitSpoke = [&] { return anyFrame && m_sessionFrames.load() != before; };
    for (;;) {
        if (unitSpoke()) {
            return true;
        }
        if (Stopping() || m_session.load() == nullptr || ReopenCancelled()) {
            // Nothing more is asked once a close began: it ended the waits, not the unit.
            return false;
        }
        // One command in flight on the session-command layer: while another thread's command
        // holds it, the check waits for that command's outcome. Its answer (a frame of the
        // session) shows the unit alive; once it has run out of its tries the layer is free and
        // the keep-alive asks.
        if (m_commands->IsAckNotificationOpen()) {
            if (waitedBehind != nullptr) {
                *waitedBehind = true;
            }
            // The stop (the connection's end) ends this wait at once.
            m_watchdog.StopEvent().Wait(rk_connection_watchdog::kHeldPollMs);
            continue;
        }
        bool asked = true;
        if (m_commands->KeepAlive(rk_connection_watchdog::kCheckTries,
                                  rk_connection_watchdog::kCheckTryMs, &asked)) {
            return true;
        }
        if (asked) {
            return unitSpoke();
        }
    }
}

bool RkConnection::AwaitResend(std::uint64_t sentBefore) {
    if (!m_sessionLayer) {
        return false;
    }
    // A frame that went again during the check may have its answer still on the way: the next
    // check gives it its keep-alives' time. A request whose first try still waits has its resend
    // to come.
    const bool sentDuringCheck = m_sessionLayer->AcknowledgedTransmissions() != sentBefore;
    if (!sentDuringCheck && !m_sessionLayer->ResendToCome()) {
        m_awaitingResend = false;
        return false;
    }
    if (!m_awaitingResend) {
        m_awaitingResend = true;
        TraceMsg("Connection watchdog: the session does not answer; a request's resend is still to "
                 "come, the link check waits for it");
    }
    return true;
}

bool RkConnection::WatchdogPause(DWORD ms, platform::Thread& thread) {
    // In short steps, so that a close from outside ends the pause soon.
    DWORD waited = 0;
    do {
        const DWORD step = std::min<DWORD>(100, ms - waited);
        if (thread.StopEvent().Wait(step) == platform::WaitResult::Signaled || ReopenCancelled()) {
            return false;
        }
        waited += step;
    } while (waited < ms);
    return true;
}

bool RkConnection::ReopenSession(BYTE sessionId, platform::Thread& thread) {
    if (!WatchdogPause(sessionId * rk_connection_watchdog::kReopenDelayPerSessionMs, thread)) {
        return !thread.StopRequested();
    }
    ReopenUntil(kSessionMask, thread);
    if (!ReopenCancelled()) {
        RecordOutage(2);
    }
    return !thread.StopRequested();
}

void RkConnection::ReopenUntil(DWORD mask, platform::Thread& thread) {
    for (;;) {
        // Once the transport answers, the link or session is opened again: a unit that restarted
        // and forgot the old link answers no power query on it, but takes an open.
        while (CheckTransport() != 0) {
            if (!WatchdogPause(rk_connection_watchdog::kCheckPauseMs, thread)) {
                return;
            }
        }
        if (ReopenCancelled()) {
            return;
        }
        Close(mask, false);
        if (Open(mask) == 0 || thread.StopRequested() || ReopenCancelled()) {
            return;
        }
        if (!WatchdogPause(rk_connection_watchdog::kCheckPauseMs, thread)) {
            return;
        }
    }
}

void RkConnection::WatchdogLoop(platform::Thread& thread) {
    std::uint32_t last = platform::GetTickCount();
    while (thread.StopEvent().Wait(rk_connection_watchdog::kTickMs) ==
           platform::WaitResult::Timeout) {
        // Closes from outside before this point are no reason to give up what follows.
        m_watchdogGeneration = m_closeGeneration.load();
        if (m_outsideCloses.load() > 0 || m_closing.load()) {
            // A close under way may end before this tick acts, and would not count as one
            // since it began: the tick would open again what it closed. The next tick sees
            // what the close left.
            // So does the data layer's close, which ends every wait of the layers before it closes.
            TraceMsg("Connection watchdog: a close is under way; the check waits");
            continue;
        }
        SessionHandle* session = m_session.load();
        const std::uint32_t now = platform::GetTickCount();
        if (session == nullptr) {
            last = now;
            continue;
        }
        AddIdleTime(platform::TicksSince(last, now));
        last = now;
        if (IdleTime() >= rk_connection_watchdog::kIdleWrap) {
            ResetIdleTime();
            AddIdleTime(rk_connection_watchdog::kSilenceMs);
        }
        if (IdleTime() < rk_connection_watchdog::kSilenceMs && LinkUp()) {
            m_awaitingResend = false; // the unit spoke: a later check waits afresh
            continue;
        }
        const BYTE sessionId = session->sessionId;
        switch (m_linkState.load()) {
        case 0: {
            const int transport = CheckTransport();
            const int unit = CheckUnit();
            // A unit check that could not ask (its layer held by another command) tells nothing;
            // the session tells whether the unit answers: any frame of it from the unit.
            const bool unitFailed = unit != 0 && unit != kUnitNotAsked;
            // The resends the waiting request made before this check's keep-alive went.
            const std::uint64_t sentBefore =
                m_sessionLayer ? m_sessionLayer->AcknowledgedTransmissions() : 0;
            bool waitedBehind = false;
            bool answered = transport == 0 && !unitFailed && SessionAnswers(true, &waitedBehind);
            if (!answered && transport == 0 && !unitFailed && !waitedBehind && !ReopenCancelled() &&
                !Stopping()) {
                // One lost keep-alive, or its lost answer, is no proof on a lossy path that the
                // unit is gone: it is asked again before the link is given up. (A command the
                // check waited behind that the unit left unanswered through its tries is.)
                answered = SessionAnswers(true);
            }
            if (answered) {
                m_awaitingResend = false;
            } else if (transport == 0 && !unitFailed && !ReopenCancelled() &&
                       AwaitResend(sentBefore)) {
                // A request of the host's waits for its own resend: that resend, not the keep-alive
                // alone, tells whether the unit is there (a lost request and a lost keep-alive are
                // two lost datagrams). The link stays up and the next tick checks again; once the
                // resend went before a check's keep-alive and nothing came, the unit is given up.
                break;
            }
            if (!answered && ReopenCancelled()) {
                // Closed from outside while the check waited (for a command that held the layer):
                // no outage of the link; the next tick sees what the close left.
                TraceMsg("Connection watchdog: the session was closed during the check");
            } else if (answered) {
                SetLinkState(0);
            } else if (transport == 0 && unit == kUnitNotAsked) {
                // The session does not answer and the unit could not be asked: taken as the link
                // being down, whose next check asks the unit too.
                TraceMsg("Connection watchdog: link down (the session does not answer, the unit's "
                         "layer is held by another command)");
                SetLinkState(1);
                RecordOutage(0);
            } else if (transport == 0 && unit == 0) {
                // The target is there but may have lost the session (it was restarted): the link
                // is down until the session answers. The session-down state asks it again before
                // it opens a new one: on a lossy path one lost keep-alive or its answer is no
                // proof that the session is gone, and a new session drops what the unit still had
                // to send on the old.
                TraceMsg("Connection watchdog: the session does not answer");
                SetLinkState(2);
                RecordOutage(0);
            } else {
                TraceMsg("Connection watchdog: link down (transport %d, unit %d)", transport, unit);
                SetLinkState(1);
                RecordOutage(0);
            }
            break;
        }
        case 1: {
            const int transport = CheckTransport();
            const int unit = CheckUnit();
            if (transport != 0) {
                break;
            }
            if (unit == 1) {
                if (WatchdogPause(sessionId * rk_connection_watchdog::kReopenDelayPerSessionMs,
                                  thread)) {
                    ReopenUntil(kLinkMask, thread);
                }
                if (thread.StopRequested()) {
                    return;
                }
            } else if (unit == 0 || unit == 6) {
                SetLinkState(2);
            }
            break;
        }
        case 2: {
            // Only the keep-alive's own answer shows that the unit still holds the session.
            if (SessionAnswers(false)) {
                SetLinkState(0);
                RecordOutage(1);
            } else if (m_session.load() != nullptr && !ReopenSession(sessionId, thread)) {
                return;
            }
            break;
        }
        default:
            break;
        }
        last = platform::GetTickCount();
    }
}
