#include "src/link/RkConnection.h"

#include "platform/base/Clock.h"
#include "platform/base/Ipv4Text.h"
#include "platform/base/NetInfo.h"
#include "platform/base/RegistryStore.h"
#include "platform/base/UdpSocket.h"
#include "src/core/MessageBufferPool.h"
#include "src/core/Trace.h"
#include "src/link/ProtocolId.h"
#include "src/link/RkSocketPlink.h"
#include "src/link/RkSocketUDP.h"
#include "src/link/RkSocketZelk.h"
#include "src/link/SessionCommand.h"
#include "src/link/SessionLayer.h"
#include "src/link/UDPBridgeCommand.h"
#include "src/link/ZelkEeprom.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

namespace rk_connection {

constexpr DWORD kIdleOnFailedSendMs = 15000;
constexpr DWORD kMinSessionTimeoutMs = 12000;
// The largest frame: its transfer time is the link's extension of a request's time-out.
constexpr DWORD kLargestFrameBytes = 2048;
constexpr DWORD kAckNoneBits = 0x40000000u;
constexpr DWORD kAckRequestedBits = 0x80000000u;

int NodeIndex(DWORD bit) {
    for (int i = 0; i < 7; ++i) {
        if (bit == (1u << i)) {
            return i;
        }
    }
    return -1;
}

// "%d.%d.%d.%d" of a dotted text, a missing part becoming 0 (a number too big to read is
// missing, so it names no other host).
std::string NormaliseAddress(const std::string& text) {
    const auto parts = platform::ReadIpv4Numbers(text, platform::Ipv4Form::kDotted).number;
    char out[64];
    std::snprintf(out, sizeof out, "%d.%d.%d.%d", parts[0], parts[1], parts[2], parts[3]);
    return out;
}

} // namespace rk_connection

// Links in the order they are bound: nodes, owner table (kind, key), offered entry (kind, key).
const std::array<RkConnection::Link, 15> RkConnection::kLinks = {{
    {0x01, 0x02, 0x01, kReceiveUp, 0, 0x02, kOfferReceive, 0},
    {0x01, 0x02, 0x02, kSendDown, 0, 0x01, kOfferSend, 0},
    {0x02, 0x04, 0x02, kReceiveUp, 2, 0x04, kOfferReceive, 0},
    {0x02, 0x04, 0x02, kReceiveUp, 4, 0x04, kOfferReceive, 0},
    {0x02, 0x08, 0x02, kReceiveUp, 1, 0x08, kOfferReceive, 0},
    {0x02, 0x10, 0x02, kReceiveUp, 3, 0x10, kOfferReceive, 0},
    {0x04, 0x02, 0x04, kSendDown, 2, 0x02, kOfferSend, 2},
    {0x04, 0x02, 0x04, kSendDown, 4, 0x02, kOfferSend, 4},
    {0x08, 0x02, 0x08, kSendDown, 0, 0x02, kOfferSend, 1},
    {0x10, 0x02, 0x10, kSendDown, 0, 0x02, kOfferSend, 3},
    {0x04, 0x40, 0x04, kReceiveUp, 0, 0x40, kOfferReceive, 0},
    {0x20, 0x40, 0x20, kSendDown, 0, 0x40, kOfferSend, 0}, // keyed by the route key
    {0x04, 0x40, 0x40, kSendDown, 2, 0x04, kOfferSend, 2},
    {0x04, 0x40, 0x40, kSendDown, 4, 0x04, kOfferSend, 4},
    {0x20, 0x40, 0x40, kReceiveUp, 0, 0x20, kOfferReceive, 0},
}};

CommunicationSetup LoadCommunicationSetup() {
    CommunicationSetup setup;
    setup.slipDialUp = "Travik Target";
    setup.slipIp = "192.168.100.2";
    setup.ethernetIp = "192.168.1.100";
    platform::RegistryStore& store = platform::CurrentRegistry();
    platform::RegKey key = platform::kRegNoKey;
    if (store.CreateKey(platform::kRegCurrentUser, "Software\\Rokenta\\Communication Setup",
                        platform::RegKeyKind::Persistent, platform::kRegAllAccess, &key) != 0) {
        return setup;
    }
    auto text = [&](platform::RegKey k, const char* name, std::string& value) {
        std::string read;
        if (store.GetString(k, name, read) == 0) {
            value = read.substr(0, 79);
        } else {
            store.SetString(k, name, value);
        }
    };
    auto number = [&](platform::RegKey k, const char* name, DWORD& value) {
        DWORD read = 0;
        if (store.GetDword(k, name, read) == 0) {
            value = read;
        } else {
            store.SetDword(k, name, value);
        }
    };
    std::string type = "Slip";
    text(key, "Type", type);
    std::string lower;
    for (char c : type) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    setup.type = lower == "ethernet" ? 2 : lower == "plink" ? 4 : lower == "zelk" ? 5 : 3;
    number(key, "RetryCount", setup.retryCount);
    number(key, "RetryTimeout", setup.retryTimeout);
    platform::RegKey slip = platform::kRegNoKey;
    if (store.CreateKey(key, "Slip", platform::RegKeyKind::Persistent, platform::kRegAllAccess,
                        &slip) == 0) {
        text(slip, "DialUp", setup.slipDialUp);
        text(slip, "IP", setup.slipIp);
        number(slip, "UDP Port", setup.slipPort);
        store.CloseKey(slip);
    }
    platform::RegKey ethernet = platform::kRegNoKey;
    if (store.CreateKey(key, "Ethernet", platform::RegKeyKind::Persistent, platform::kRegAllAccess,
                        &ethernet) == 0) {
        text(ethernet, "IP", setup.ethernetIp);
        number(ethernet, "UDP Port", setup.ethernetPort);
        store.CloseKey(ethernet);
    }
    store.CloseKey(key);
    return setup;
}

RkConnection::RkConnection() : m_manager(COpcodeManager::Instance()) {
    Register(&RkConnection::OnSend, this, kOfferSend, 0, 0, 0);
    Register(&RkConnection::OnReceive, this, kOfferReceive, 0, 0, 0);
    Create(kSessionNode | kSessionCommands | kUnitCommands);
    m_sessionLayer->m_retries = CBaseNetStack::kNotSet;
    m_sessionLayer->m_timeoutMs = CBaseNetStack::kNotSet;
    m_notifier.Start([this](platform::Thread& thread) { NotifyLoop(thread); },
                     "connection notifier");
    m_watchdog.Start([this](platform::Thread& thread) { WatchdogLoop(thread); },
                     "connection watchdog");
}

RkConnection::~RkConnection() {
    Shutdown();
    Destroy(kSessionNode | kSessionCommands | kUnitCommands);
    Unregister(kAllHandles);
}

RkUDSConnection::~RkUDSConnection() {
    // First, while the whole object still stands: the threads may call its virtual members.
    Shutdown();
}

void RkConnection::JoinCancelling(platform::Thread& thread) {
    thread.RequestStop();
    // The waits are ended before the first join too: a wait under way may be measured on a clock
    // that moves only when a test moves it, where the join's own time-out never comes.
    do {
        EndWaits();
    } while (!thread.Join(100));
}

void RkConnection::Shutdown() {
    // A reopen under way may be waiting for a target that does not answer, and a status
    // callback for the answer to a request: end their waits until both threads have left.
    JoinCancelling(m_watchdog);
    JoinCancelling(m_notifier);
    // Giving back the transport joins its receive thread.
    Close(kLinkMask, true);
    Close(kSessionMask, true);
    // A session that never opened leaves its hooks in the process's manager.
    m_manager.ForgetConnection(this, this);
}

CCallback* RkConnection::GetLayer(DWORD bit) const {
    switch (bit) {
    case kTransport:
        return m_transport.get();
    case kProtocolIdNode:
        return m_protocolId.get();
    case kSessionNode:
        return m_sessionLayer.get();
    case kSessionCommands:
        return m_commands.get();
    case kUnitCommands:
        return m_unit.get();
    case kConnectionNode:
        return const_cast<RkConnection*>(this);
    default:
        return nullptr;
    }
}

CCallback* RkConnection::TableOf(DWORD bit) const {
    if (bit == kOpcodeManager) {
        return &m_manager;
    }
    return GetLayer(bit);
}

void* RkConnection::ContextOf(DWORD bit) const {
    switch (bit) {
    case kTransport:
        return m_transport.get();
    case kProtocolIdNode:
        return m_protocolId.get();
    case kSessionNode:
        return m_sessionLayer.get();
    case kSessionCommands:
        return m_commands.get();
    case kUnitCommands:
        return m_unit.get();
    case kOpcodeManager:
        return m_session.load(); // the manager's receive entry takes the session handle
    case kConnectionNode:
        return const_cast<RkConnection*>(this);
    default:
        return nullptr;
    }
}

BYTE RkConnection::NodeCount(DWORD bit) const {
    // The watchdog may be reopening meanwhile.
    std::lock_guard<std::mutex> openClose(m_openCloseLock);
    const int i = rk_connection::NodeIndex(bit);
    return i < 0 ? 0 : m_nodes[i].count;
}

bool RkConnection::IsCreated(DWORD mask) const {
    for (int i = 0; i < 7; ++i) {
        if ((mask & (1u << i)) != 0 && m_nodes[i].count == 0) {
            return false;
        }
    }
    return true;
}

bool RkConnection::IsBound(DWORD mask) const {
    for (int i = 0; i < 7; ++i) {
        if ((mask & (1u << i)) != 0 && m_nodes[i].linkMask == 0) {
            return false;
        }
    }
    return true;
}

std::unique_ptr<RkSocket> RkConnection::MakeTransport() {
    if (m_type == kTypeParallel || m_type == kTypeCom) {
        std::unique_ptr<RkSocket> transport;
        if (m_type == kTypeParallel) {
            transport = std::make_unique<RkSocketPlink>();
        } else {
            transport = std::make_unique<RkSocketZelk>(m_unitId, m_slotId);
        }
        if (transport->RunCommand(RkSocket::kCommandOpen) == RkSocket::kRunDone) {
            transport->SetOpen(true);
        }
        return transport;
    }
    if (m_type != kTypeEthernet && m_type != kTypeDialUp) {
        return nullptr;
    }
    auto udp = std::make_unique<RkSocketUDP>();
    std::uint32_t address = 0;
    platform::ParseIpv4(m_ipAddress, address);
    udp->SetRemoteAddress(address);
    udp->SetRemotePort(static_cast<WORD>(GetUdpPort()));
    udp->m_dialUpMode = m_type == kTypeDialUp ? 1 : 0;
    udp->m_dialUpEntry = &m_dialUpEntry;
    if (udp->RunCommand(RkSocket::kCommandOpen) == RkSocket::kRunDone) {
        udp->SetOpen(true);
    }
    return udp;
}

void RkConnection::Create(DWORD mask) {
    for (int i = 0; i < 7; ++i) {
        const DWORD bit = 1u << i;
        if ((mask & bit) == 0) {
            continue;
        }
        Node& node = m_nodes[i];
        if (node.count == 0) {
            switch (bit) {
            case kTransport:
                m_transport = MakeTransport();
                break;
            case kProtocolIdNode:
                m_protocolId = std::make_unique<ProtocolId>();
                break;
            case kSessionNode:
                m_sessionLayer = std::make_unique<SessionLayer>();
                // Every send of data and objects is refused while the link is down; one that
                // slipped past that check as the link was found lost ends at once.
                m_sessionLayer->SetLinkGate(&m_linkUp);
                // The link check's sign of life: only frames the layers take count.
                m_sessionLayer->SetTakenFrameCount(&m_sessionFrames);
                break;
            case kSessionCommands:
                m_commands = std::make_unique<SessionCommand>();
                // The unit's lock and unlock commands are refused while the link is down, also
                // one that slipped past the check below as the link was found lost.
                m_commands->SetTextGate(&m_linkUp);
                m_commands->SetTakenFrameCount(&m_sessionFrames);
                break;
            case kUnitCommands:
                m_unit = std::make_unique<UDPBridgeCommand>();
                m_unit->SetSlotStore(std::make_shared<ZelkEepromSlotStore>());
                break;
            default:
                break;
            }
            node.linkMask = 0;
        }
        ++node.count;
    }
}

void RkConnection::Bind(DWORD mask) {
    m_manager.SetLowerHeaderRoom(ProtocolIdHeader::kSize + SessionHeader::kSize);
    for (CBaseNetStack* layer : {static_cast<CBaseNetStack*>(m_sessionLayer.get()),
                                 static_cast<CBaseNetStack*>(m_commands.get()),
                                 static_cast<CBaseNetStack*>(m_unit.get())}) {
        if (layer != nullptr) {
            layer->m_lowerHeaderRoom = ProtocolIdHeader::kSize;
        }
    }
    for (std::size_t i = 0; i < kLinks.size(); ++i) {
        const Link& link = kLinks[i];
        if ((mask & link.a) == 0 || (mask & link.b) == 0) {
            continue;
        }
        CCallback* owner = TableOf(link.owner);
        CCallback* target = TableOf(link.target);
        if (owner == nullptr || target == nullptr) {
            continue;
        }
        if (m_linkCounts[i] == 0) {
            CallbackFn entry = target->Find(link.targetKind, link.targetKey, 0, 0);
            DWORD key = link.key;
            if (link.owner == kOpcodeManager && m_transport) {
                key = m_transport->GetRouteKey();
            }
            const DWORD handle = entry != nullptr ? owner->Register(entry, ContextOf(link.target),
                                                                    link.kind, key, 0, 0)
                                                  : 0;
            m_linkHandles[i] = handle;
            m_nodes[rk_connection::NodeIndex(link.a)].linkMask |= static_cast<WORD>(1u << i);
            m_nodes[rk_connection::NodeIndex(link.b)].linkMask |= static_cast<WORD>(1u << i);
        }
        ++m_linkCounts[i];
    }
}

void RkConnection::UnbindLink(std::size_t i) {
    const Link& link = kLinks[i];
    if (CCallback* owner = TableOf(link.owner); owner != nullptr && m_linkHandles[i] != 0) {
        owner->Unregister(m_linkHandles[i]);
    }
    m_linkHandles[i] = 0;
    m_nodes[rk_connection::NodeIndex(link.a)].linkMask &= static_cast<WORD>(~(1u << i));
    m_nodes[rk_connection::NodeIndex(link.b)].linkMask &= static_cast<WORD>(~(1u << i));
}

void RkConnection::Unbind(DWORD mask) {
    for (std::size_t i = 0; i < kLinks.size(); ++i) {
        const Link& link = kLinks[i];
        if ((mask & link.a) == 0 || (mask & link.b) == 0 || m_linkCounts[i] == 0) {
            continue;
        }
        if (m_linkCounts[i] == 1) {
            UnbindLink(i);
        }
        --m_linkCounts[i];
    }
}

void RkConnection::Destroy(DWORD mask) {
    for (int n = 0; n < 7; ++n) {
        const DWORD bit = 1u << n;
        Node& node = m_nodes[n];
        if ((mask & bit) == 0 || node.count == 0) {
            continue;
        }
        if (node.count == 1) {
            for (std::size_t i = 0; i < kLinks.size(); ++i) {
                if ((node.linkMask & (1u << i)) != 0) {
                    UnbindLink(i);
                    m_linkCounts[i] = 0;
                }
            }
            switch (bit) {
            case kTransport:
                if (m_transport) {
                    m_transport->SetOpen(false);
                    m_transport->RunCommand(RkSocket::kCommandClose);
                }
                m_transport.reset();
                break;
            case kProtocolIdNode:
                m_protocolId.reset();
                break;
            case kSessionNode:
                m_sessionLayer.reset();
                break;
            case kSessionCommands:
                m_commands.reset();
                break;
            case kUnitCommands:
                m_unit.reset();
                break;
            default:
                break;
            }
        }
        --node.count;
    }
}

bool RkConnection::NeedsLinkLayer() const {
    if (m_instrumentFamily == 2) {
        return false;
    }
    const DWORD kind = GetTransportKind();
    return kind == 4 || kind == 7 || kind == 8;
}

DWORD RkConnection::GetTransportKind() const {
    switch (m_type) {
    case kTypeEthernet:
        return m_udpPort == 0 || m_udpPort == 1024 ? 1 : 7;
    case kTypeDialUp:
        return m_udpPort == 0 || m_udpPort == 1024 ? 2 : 8;
    case kTypeParallel:
        return 3;
    case kTypeCom:
        return 4;
    default:
        return 0;
    }
}

DWORD RkConnection::GetUdpPort() const {
    const DWORD kind = GetTransportKind();
    if (kind == 7 || kind == 8) {
        return m_udpPort + 10u * m_unitId + m_slotId - 10u;
    }
    return m_udpPort;
}

std::uint32_t RkConnection::GetLocalAddress() const {
    auto* udp = dynamic_cast<RkSocketUDP*>(m_transport.get());
    return udp != nullptr ? udp->GetLocalAddress() : 0;
}

WORD RkConnection::GetLocalPort() const {
    auto* udp = dynamic_cast<RkSocketUDP*>(m_transport.get());
    return udp != nullptr ? udp->GetLocalPort() : 0;
}

void RkConnection::ApplySettings() {
    const CommunicationSetup setup = LoadCommunicationSetup();
    if (m_type == kTypeNone) {
        m_type = setup.type;
    }
    if (m_ipAddress.empty()) {
        if (m_type == kTypeEthernet) {
            m_ipAddress = rk_connection::NormaliseAddress(setup.ethernetIp);
        } else if (m_type == kTypeDialUp) {
            m_ipAddress = rk_connection::NormaliseAddress(setup.slipIp);
        }
    }
    if (m_udpPort == 0) {
        m_udpPort = m_type == kTypeEthernet ? setup.ethernetPort
                    : m_type == kTypeDialUp ? setup.slipPort
                                            : 0;
    }
    if (m_dialUpEntry.empty()) {
        m_dialUpEntry = setup.slipDialUp;
    }
    if (m_sessionLayer) {
        if (m_sessionLayer->m_retries == CBaseNetStack::kNotSet) {
            m_sessionLayer->m_retries = setup.retryCount;
        }
        if (m_sessionLayer->m_timeoutMs == CBaseNetStack::kNotSet) {
            m_sessionLayer->m_timeoutMs = setup.retryTimeout;
        }
        if (setup.retryTimeout < rk_connection::kMinSessionTimeoutMs) {
            m_sessionLayer->m_timeoutMs = rk_connection::kMinSessionTimeoutMs;
        }
    }
}

void RkConnection::SetRetries(DWORD retries) {
    if (m_sessionLayer) {
        m_sessionLayer->m_retries = retries;
    }
}

void RkConnection::SetTimeout(DWORD timeoutMs) {
    if (m_sessionLayer) {
        m_sessionLayer->m_timeoutMs = timeoutMs;
    }
}

void RkConnection::SetTransportOption(BYTE defaultAckRequest) {
    if (m_sessionLayer) {
        m_sessionLayer->m_defaultAckRequest = defaultAckRequest;
    }
}

int RkConnection::GetRetries() const {
    return m_sessionLayer ? static_cast<int>(m_sessionLayer->m_retries.load()) : -1;
}

int RkConnection::GetTimeout() const {
    return m_sessionLayer ? static_cast<int>(m_sessionLayer->m_timeoutMs.load()) : -1;
}

int RkConnection::GetAckDefault() const {
    return m_sessionLayer ? m_sessionLayer->m_defaultAckRequest.load() : -1;
}

bool RkConnection::SetTargetEncryptionKey(const char* text) {
    return cipher::ParseKeyText(text, m_keyWords);
}

void RkConnection::GetTargetEncryptionKey(DWORD (&words)[4]) const {
    for (int i = 0; i < 4; ++i) {
        words[i] = m_keyWords[i];
    }
}

void RkConnection::GiveBack(bool link, bool session) {
    // Each group gives back its own references: a transport that both took loses two.
    if (session) {
        Unbind(kSessionMask);
        Destroy(0x63);
    }
    if (link) {
        Unbind(kLinkMask);
        Destroy(0x03);
    }
}

int RkConnection::Open(DWORD mask) {
    std::lock_guard<std::mutex> openClose(m_openCloseLock);
    ApplySettings();
    m_computerName = platform::HostName().substr(0, 128);
    const bool link = (mask & kLinkMask) == kLinkMask;
    const bool session = (mask & kSessionMask) == kSessionMask;
    if (link) {
        Create(0x03);
        Bind(kLinkMask);
    }
    if (session) {
        Create(0x63);
        Bind(kSessionMask);
    }
    m_localAddress = GetLocalAddress();
    m_localPort = GetLocalPort();
    const DWORD kind = GetTransportKind();
    const DWORD commandTimeout = kind == 4 || kind == 7 ? 90000 : 10000;
    if (m_commands) {
        m_commands->m_timeoutMs = commandTimeout;
    }
    if (m_unit) {
        m_unit->m_timeoutMs = commandTimeout;
    }
    if (ReopenCancelled() || CheckTransport() != 0) {
        // Nothing of this open stays behind: the next open starts from a clean graph, and the
        // next close has nothing of this open to give back.
        GiveBack(link, session);
        return 5;
    }
    if (link) {
        const int answer =
            m_unit->Connect(m_localAddress, m_localPort, static_cast<WORD>(GetUdpPort()));
        if (answer != 0) {
            GiveBack(true, session);
            return answer == 1 ? 5 : answer == 9 ? 3 : -1;
        }
    }
    if (session && ReopenCancelled()) {
        GiveBack(false, true);
        if (link) {
            ++m_linkOpens;
        }
        return 2;
    }
    if (session) {
        m_manager.SetTimeoutExtension(&RkConnection::ExtendOpcodeTimeout, this);
        m_manager.SetSilent(m_silent);
        m_manager.SetConnectionHooks(this, m_protocolId.get());
        BYTE reply = 0;
        SessionHandle* handle = m_commands->Connect(
            m_transport ? m_transport->GetRouteKey() : 0, m_localAddress, m_localPort,
            m_userName.c_str(), m_password.c_str(), m_computerName.c_str(), m_clientName.c_str(), 0,
            1, m_clientByte, m_clientFlag, m_sessionParameter, &reply);
        m_connectReply = reply;
        if (m_linkHandles[14] != 0) {
            SetContext(m_linkHandles[14], handle);
        }
        m_sessionLayer->SetSessionHandle(handle);
        m_session = handle;
        if (handle == nullptr) {
            m_manager.ClearConnectionHooks(this);
            GiveBack(false, true);
            if (link) {
                ++m_linkOpens;
            }
            return 2;
        }
        if (m_type == kTypeParallel) {
            m_sessionLayer->m_defaultAckRequest = 0;
            m_sessionLayer->m_retries = 0;
            m_sessionLayer->m_timeoutMs = 0;
        }
        SendSessionSettings(m_sessionLayer->m_defaultAckRequest.load(),
                            m_sessionLayer->m_retries.load(), m_sessionLayer->m_timeoutMs.load());
    }
    if (link) {
        ++m_linkOpens;
    }
    if (session) {
        ++m_sessionOpens;
    }
    return 0;
}

bool RkConnection::ReopenCancelled() const {
    return m_watchdog.IsCurrent() &&
           (m_outsideCloses.load() > 0 || m_closeGeneration.load() != m_watchdogGeneration);
}

void RkConnection::EndWaits() {
    // The layers live as long as the connection; only their waits are ended here.
    for (CBaseNetStack* layer : {static_cast<CBaseNetStack*>(m_sessionLayer.get()),
                                 static_cast<CBaseNetStack*>(m_commands.get()),
                                 static_cast<CBaseNetStack*>(m_unit.get())}) {
        if (layer != nullptr) {
            layer->CancelAck();
        }
    }
}

void RkConnection::SetClosing(bool closing) {
    if (closing) {
        // A check under way takes the waits ended here for no sign of a lost link: it ends as
        // when a close from outside came during it, and records no outage.
        ++m_closeGeneration;
    }
    m_closing = closing;
    if (closing) {
        EndWaits();
    }
}

int RkConnection::Close(DWORD mask, bool orderly) {
    // A close from outside (the data layer's, as the operator quits) ends a reopen of the
    // watchdog under way rather than waiting for its tries to run out: the reopen gives up at
    // its next step, and its waits are ended until the lock is free.
    const bool outside = !m_watchdog.IsCurrent();
    std::unique_lock<std::mutex> openClose(m_openCloseLock, std::defer_lock);
    if (outside) {
        ++m_outsideCloses;
        ++m_closeGeneration;
        // Tries the lock every millisecond of real time and ends the layers' waits every 50:
        // a plain mutex, whose try_lock every checker of thread use understands.
        for (int tries = 0; !openClose.try_lock(); ++tries) {
            if (tries % 50 == 0) {
                EndWaits();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    } else {
        openClose.lock();
    }
    struct OutsideCloseEnd {
        std::atomic<int>& count;
        bool outside;
        ~OutsideCloseEnd() {
            if (outside) {
                --count;
            }
        }
    } end{m_outsideCloses, outside};
    // Only what an open took is given back: a failed open has given back its own already.
    if ((mask & kLinkMask) == kLinkMask && m_linkOpens > 0) {
        if (m_unit) {
            if (orderly && LinkUp() && m_unit->IsOpen()) {
                m_unit->Disconnect();
            }
            m_unit->ResetConnected();
        }
        GiveBack(true, false);
        --m_linkOpens;
    }
    if ((mask & kSessionMask) == kSessionMask && m_sessionOpens > 0) {
        SessionHandle* handle = m_session.exchange(nullptr);
        if (m_sessionLayer) {
            m_sessionLayer->SetSessionHandle(nullptr);
        }
        if (m_linkHandles[14] != 0) {
            SetContext(m_linkHandles[14], nullptr);
        }
        if (m_commands && handle != nullptr) {
            if (orderly && LinkUp()) {
                m_commands->Disconnect(m_userName.c_str(), m_password.c_str());
            } else {
                m_commands->DropSession();
            }
        }
        // Cleared before the layers they name are given back.
        m_manager.ClearConnectionHooks(this);
        GiveBack(false, true);
        --m_sessionOpens;
    }
    return 0;
}

void RkConnection::RefuseNestedSend(BYTE* data) {
    // A send made from inside the wait of a send of the same thread (by what the window's wait
    // draws) would wait for the lock its own thread holds, for ever. It fails at once; the outer
    // send goes on. No failed send for the watchdog to check: the link is not in question.
    TraceMsg("Connection: a send from inside a send of the same thread is refused (this thread "
             "cannot send now)");
    MessageBufferPool::Release(data);
}

bool RkConnection::CanSendNow() const {
    return !m_sendLock.HeldOrAwaitedHere();
}

bool RkConnection::IsConnected() const {
    return m_session.load() != nullptr && LinkUp();
}

std::string RkConnection::IpAddressText() const {
    return m_ipAddress.empty() ? "0.0.0.0" : m_ipAddress;
}

bool RkConnection::OnSend(void* context, BYTE* data, DWORD count) {
    auto* self = static_cast<RkConnection*>(context);
    if (data == nullptr || (count & 0x3FFFFFFF) == 0) {
        if (data != nullptr) {
            MessageBufferPool::Release(data);
        }
        return false;
    }
    if (self == nullptr || !self->LinkUp() || self->m_closing.load()) {
        MessageBufferPool::Release(data);
        return false;
    }
    // One send at a time, its wait for the acknowledgement and for the link's verdict included.
    SendLockHold hold(self->m_sendLock);
    if (!hold.Held()) {
        self->RefuseNestedSend(data);
        return false;
    }
    if (!self->LinkUp() || self->m_closing.load()) {
        MessageBufferPool::Release(data);
        return false;
    }
    const bool sent = self->Invoke(kSendDown, 2, 0, 0, data, count);
    if (!sent && !self->m_closing.load()) {
        // Let the watchdog check the link at its next tick, and wait for its verdict.
        self->AddIdleTime(rk_connection::kIdleOnFailedSendMs);
        self->WaitForLinkDown(2000);
    }
    return sent;
}

bool RkConnection::SendObjectMessage(BYTE* data, DWORD count, bool acknowledge) {
    if (data == nullptr || count == 0) {
        // The buffer is taken in every case.
        if (data != nullptr) {
            MessageBufferPool::Release(data);
        }
        return false;
    }
    SendLockHold hold(m_sendLock);
    if (!hold.Held()) {
        RefuseNestedSend(data);
        return false;
    }
    if (!LinkUp() || m_closing.load()) {
        MessageBufferPool::Release(data);
        return false;
    }
    const DWORD bits = acknowledge ? rk_connection::kAckRequestedBits : rk_connection::kAckNoneBits;
    const bool sent = Invoke(kSendDown, 4, 0, 0, data, (count & 0x3FFFFFFF) | bits);
    if (!sent && !m_closing.load()) {
        AddIdleTime(rk_connection::kIdleOnFailedSendMs);
        WaitForLinkDown(2000);
    }
    return sent;
}

bool RkConnection::OnReceive(void* context, BYTE* data, DWORD length) {
    auto* self = static_cast<RkConnection*>(context);
    if (data == nullptr || length == 0) {
        if (data != nullptr) {
            MessageBufferPool::Release(data);
        }
        return false;
    }
    if (self == nullptr || !self->m_sessionLayer || !self->m_protocolId) {
        MessageBufferPool::Release(data);
        return false;
    }
    self->ResetIdleTime();
    const DWORD back = self->m_sessionLayer->m_headerLength + self->m_protocolId->m_headerLength;
    const BYTE protocol = *(data - back + ProtocolIdHeader::kOffProtocol);
    if (protocol == wire::kProtocolOpcode) {
        return self->Invoke(kReceiveUp, 0, 0, 0, data, length);
    }
    if (protocol == wire::kProtocolObject) {
        // Delivered under the observer lock: once SetObserver has cleared the observer, no
        // delivery to it is running or can start.
        std::lock_guard guard(self->m_observerLock);
        if (self->m_observer != nullptr) {
            self->m_observer->OnMessage(data, length);
            return true;
        }
    }
    MessageBufferPool::Release(data);
    return false;
}

void RkConnection::SetObserver(RkNetStackObserver* observer) {
    std::lock_guard guard(m_observerLock);
    m_observer = observer;
}

DWORD RkConnection::ExtendOpcodeTimeout(void* context, DWORD byteCount) {
    auto* self = static_cast<RkConnection*>(context);
    if (self == nullptr || self->m_type == kTypeNone || byteCount == 0) {
        return 0;
    }
    const DWORD transfer = byteCount * 8000u / 115200u;
    if (self->GetAckDefault() == 1) {
        return (transfer + static_cast<DWORD>(self->GetTimeout())) *
               static_cast<DWORD>(self->GetRetries());
    }
    return transfer;
}

DWORD RkConnection::GetPayloadRoom(DWORD mask) const {
    DWORD used = 0;
    for (DWORD bit : {0x01u, 0x02u, 0x04u, 0x08u, 0x10u, 0x20u}) {
        if ((mask & bit) == 0) {
            continue;
        }
        if (bit == kOpcodeManager) {
            used += m_manager.m_headerLength;
            continue;
        }
        auto* layer = dynamic_cast<CBaseNetStack*>(GetLayer(bit));
        if (layer == nullptr) {
            return 0;
        }
        used += layer->m_headerLength;
    }
    return used >= MessageBufferPool::kBufferSize ? 0 : MessageBufferPool::kBufferSize - used;
}

BYTE* RkConnection::GetBuffer(DWORD mask, DWORD& room) {
    room = GetPayloadRoom(mask);
    if (room == 0) {
        return nullptr;
    }
    BYTE* buffer = MessageBufferPool::Alloc(0);
    return buffer == nullptr ? nullptr : buffer + (MessageBufferPool::kBufferSize - room);
}

void RkConnection::ReleaseBuffer(BYTE* buffer) {
    if (buffer != nullptr) {
        MessageBufferPool::Release(buffer);
    }
}

WORD RkConnection::GetLinkStatus() {
    const DWORD kind = GetTransportKind();
    if ((kind != 7 && kind != 8) || !m_unit) {
        return 0;
    }
    // Every send of the connection is refused while the link is down. A query sent then would
    // hold the unit layer for its long tries (90 s each behind a shell), and with it the
    // watchdog's check of the unit, which waits for that layer at every tick.
    if (!LinkUp()) {
        return 0;
    }
    const BridgeSlotQuery query{1, m_shellId, m_statusQuery, m_unitId, m_slotId};
    BridgeSlotStatus status;
    if (m_unit->GetSlotStatus(&query, &status) != 0) {
        return 0;
    }
    m_knownLinkStatus = status.word0;
    return status.word0;
}

bool RkConnection::SendSessionSettings(BYTE ackDefault, DWORD retries, DWORD timeoutMs) {
    return m_commands && m_commands->SendSettings(ackDefault, retries, timeoutMs);
}

bool RkConnection::SendCommand7(const char* text1, const char* text2) {
    // Refused while the link is down, as every other send of the connection is: a unit that lost
    // the session drops the command's every try, the window's thread would wait through all of
    // them, and the watchdog's reopen of the session, which needs this layer, would wait behind.
    return m_commands && LinkUp() && m_commands->SendTextCommand7(text1, text2);
}

bool RkConnection::SendCommand(const char* text1, const char* text2) {
    // Refused while the link is down (see SendCommand7).
    return m_commands && LinkUp() && m_commands->SendTextCommand9(text1, text2);
}
