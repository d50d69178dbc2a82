#include "src/link/SessionCommand.h"

#include "src/core/MessageBufferPool.h"
#include "src/core/Trace.h"
#include "src/link/CommandExchange.h"

#include <cstring>

namespace session_command {

// For each code, the request it answers; kNoRequest for a code that is not a reply.
constexpr BYTE kReplyTable[13] = {14, 0, 14, 14, 14, 14, 5, 14, 7, 14, 9, 14, 12};

std::size_t TextLength(const char* text) {
    return text != nullptr ? std::strlen(text) : 0;
}

} // namespace session_command

SessionCommand::SessionCommand() {
    Register(&SessionCommand::OnReceive, this, kOfferReceive, 0, 0, 0);
}

SessionCommand::~SessionCommand() {
    Unregister(kAllHandles);
}

SessionHandle* SessionCommand::GetSessionHandle() const {
    std::lock_guard guard(m_handleLock);
    return m_handle.get();
}

bool SessionCommand::CurrentSessionId(BYTE& sessionId) const {
    std::lock_guard guard(m_handleLock);
    if (!m_handle) {
        return false;
    }
    sessionId = m_handle->sessionId;
    return true;
}

BYTE* SessionCommand::NewFrame(DWORD length) {
    DWORD room = m_lowerHeaderRoom;
    if (room < ProtocolIdHeader::kSize || room > MessageBufferPool::kBufferSize) {
        room = ProtocolIdHeader::kSize;
    }
    if (length == 0 || length > MessageBufferPool::kBufferSize - room) {
        return nullptr;
    }
    BYTE* buffer = MessageBufferPool::Alloc(0);
    if (buffer == nullptr) {
        return nullptr;
    }
    // Pool buffers come zero-filled; clearing again keeps that true whatever the pool does.
    std::memset(buffer, 0, room + length);
    return buffer + room;
}

BYTE* SessionCommand::BuildTextFrame(DWORD fixedLength, const Text* texts, std::size_t count,
                                     DWORD& length) {
    std::size_t total = fixedLength;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t n = session_command::TextLength(texts[i].text);
        if (n + 1 > 0xFFFF) {
            return nullptr;
        }
        total += n + 1;
    }
    if (total > MessageBufferPool::kBufferSize) {
        return nullptr;
    }
    BYTE* frame = NewFrame(static_cast<DWORD>(total));
    if (frame == nullptr) {
        return nullptr;
    }
    DWORD offset = fixedLength;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t n = session_command::TextLength(texts[i].text);
        platform::StoreBe16(frame + texts[i].fieldOffset, static_cast<WORD>(n + 1));
        platform::StoreBe16(frame + texts[i].fieldOffset + 2, static_cast<WORD>(offset));
        for (std::size_t k = 0; k < n; ++k) {
            const BYTE ch = static_cast<BYTE>(texts[i].text[k]);
            // An obscured character may become 0; the text still takes its full length, so the
            // texts behind it stay where their offsets say.
            frame[offset + k] = texts[i].obscured ? Obscure(ch, n) : ch;
        }
        frame[offset + n] = 0;
        offset += static_cast<DWORD>(n + 1);
    }
    length = static_cast<DWORD>(total);
    return frame;
}

SessionHandle* SessionCommand::Connect(DWORD routeKey, DWORD hostAddress, WORD hostPort,
                                       const char* userName, const char* password,
                                       const char* computerName, const char* clientName,
                                       BYTE byte11, BYTE byte12, BYTE clientByte, BYTE clientFlag,
                                       DWORD sessionParameter, BYTE* replyCode) {
    constexpr DWORD kFixed = 32;
    const Text texts[] = {{userName, false, 3},
                          {password, true, 7},
                          {computerName, false, 13},
                          {clientName, false, 17}};
    DWORD length = 0;
    BYTE* frame = BuildTextFrame(kFixed, texts, 4, length);
    if (frame == nullptr) {
        return nullptr;
    }
    frame[0] = kConnect;
    frame[1] = clientByte;
    frame[11] = byte11;
    frame[12] = byte12;
    frame[21] = clientFlag;
    platform::StoreBe32(frame + 22, sessionParameter);
    // The host's address, last dotted part first.
    BYTE address[4];
    std::memcpy(address, &hostAddress, sizeof address);
    for (int i = 0; i < 4; ++i) {
        frame[26 + i] = address[3 - i];
    }
    platform::StoreBe16(frame + 30, hostPort);

    if (!SendCommand(frame, length, true)) {
        return nullptr;
    }
    const BYTE result = m_result.load();
    const BYTE sessionId = m_assignedSessionId.load();
    if (replyCode != nullptr) {
        *replyCode = result;
    }
    if (result == 0 || result == 1 || result == 2 || result == 4 ||
        sessionId >= SessionHeader::kSessionIdLimit) {
        return nullptr;
    }
    auto handle = std::make_unique<SessionHandle>();
    handle->sessionId = sessionId;
    handle->clientByte = clientByte;
    handle->routeKey = routeKey;
    SessionHandle* made = handle.get();
    std::lock_guard guard(m_handleLock);
    m_handle = std::move(handle);
    return made;
}

bool SessionCommand::Disconnect(const char* userName, const char* password) {
    SessionHandle closed;
    {
        std::lock_guard guard(m_handleLock);
        if (!m_handle) {
            return false;
        }
        closed = *m_handle;
        m_retired.push_back(std::move(m_handle));
    }
    constexpr DWORD kFixed = 12;
    const Text texts[] = {{userName, false, 3}, {password, true, 7}};
    DWORD length = 0;
    BYTE* frame = BuildTextFrame(kFixed, texts, 2, length);
    bool sent = false;
    if (frame != nullptr) {
        frame[0] = kDisconnect;
        frame[1] = closed.clientByte;
        frame[11] = closed.sessionId;
        sent = Invoke(kSendDown, 0, 0, 0, frame, length);
    }
    return sent;
}

bool SessionCommand::DropSession() {
    std::lock_guard guard(m_handleLock);
    if (m_handle) {
        m_retired.push_back(std::move(m_handle));
    }
    return true;
}

bool SessionCommand::SendSettings(BYTE defaultAckRequest, DWORD retryCount, DWORD timeoutMs) {
    BYTE sessionId = 0;
    if (!CurrentSessionId(sessionId)) {
        return false;
    }
    constexpr DWORD kLength = 20;
    BYTE* frame = NewFrame(kLength);
    if (frame == nullptr) {
        return false;
    }
    frame[0] = kSettings;
    frame[12] = 9;
    frame[13] = defaultAckRequest;
    frame[14] = sessionId;
    frame[15] = static_cast<BYTE>(retryCount);
    platform::StoreBe32(frame + 16, timeoutMs);
    return SendCommand(frame, kLength, true) && m_result.load() == kResultSettingsOk;
}

bool SessionCommand::SendText(BYTE code, const char* text1, const char* text2) {
    BYTE sessionId = 0;
    if (!CurrentSessionId(sessionId)) {
        return false;
    }
    constexpr DWORD kFixed = 13;
    const Text texts[] = {{text1, false, 3}, {text2, false, 7}};
    DWORD length = 0;
    BYTE* frame = BuildTextFrame(kFixed, texts, 2, length);
    if (frame == nullptr) {
        return false;
    }
    frame[0] = code;
    frame[1] = 1;
    frame[12] = sessionId;
    return SendCommand(frame, length, kNotSet, kNotSet, nullptr, m_textGate.load()) &&
           m_result.load() != 0;
}

bool SessionCommand::SendTextCommand7(const char* text1, const char* text2) {
    return SendText(kText7, text1, text2);
}

bool SessionCommand::SendTextCommand9(const char* text1, const char* text2) {
    return SendText(kText9, text1, text2);
}

bool SessionCommand::KeepAlive() {
    return KeepAlive(kNotSet, kNotSet);
}

bool SessionCommand::KeepAlive(DWORD attempts, DWORD tryMs, bool* asked) {
    if (asked != nullptr) {
        *asked = true;
    }
    BYTE sessionId = 0;
    if (!CurrentSessionId(sessionId)) {
        return false;
    }
    constexpr DWORD kLength = 12;
    BYTE* frame = NewFrame(kLength);
    if (frame == nullptr) {
        return false;
    }
    frame[0] = kKeepAlive;
    frame[11] = sessionId;
    return SendCommand(frame, kLength, attempts, tryMs, asked);
}

bool SessionCommand::SendCommand(BYTE* frame, DWORD length, bool withRetries) {
    if (frame == nullptr || length == 0) {
        return false;
    }
    return SendCommand(frame, length, withRetries ? kNotSet : 1, kNotSet);
}

bool SessionCommand::SendCommand(BYTE* frame, DWORD length, DWORD attempts, DWORD tryMs,
                                 bool* armedOut, const std::atomic<BYTE>* gate) {
    if (frame == nullptr || length == 0) {
        return false;
    }
    if (attempts == kNotSet) {
        attempts = m_retries.load();
    }
    if (attempts == kNotSet) {
        attempts = kDefaultRetries;
    }
    bool armed = false;
    // A repeated request says so in its third byte.
    const bool answered = ExchangeCommand(
        *this, *this, m_pending, frame[0], kNoRequest, frame, length, attempts,
        [](BYTE* repeated) { repeated[2] = 1; }, armed, tryMs, gate);
    if (armedOut != nullptr) {
        *armedOut = armed;
    }
    return answered;
}

bool SessionCommand::OnReceive(void* context, BYTE* frame, DWORD length) {
    auto* layer = static_cast<SessionCommand*>(context);
    if (frame == nullptr) {
        return false;
    }
    if (layer == nullptr || length == 0) {
        MessageBufferPool::Release(frame);
        return false;
    }
    const BYTE code = frame[0];
    // A reply is taken only when it answers the request now awaited; every other code (those
    // above 12 included, which are no replies) is taken and, unless handled below, ignored.
    const BYTE answers = code < sizeof session_command::kReplyTable
                             ? session_command::kReplyTable[code]
                             : kNoRequest;
    bool accepted = answers == kNoRequest || answers == layer->m_pending;
    // The fields read below must lie within what arrived.
    switch (code) {
    case kConnectReply:
    case kSessionInfo:
        accepted = accepted && length > 12;
        break;
    case kEchoRequest:
    case kSettingsReply:
    case kText7Reply:
    case kText9Reply:
        accepted = accepted && length >= kEchoLength;
        break;
    default:
        break;
    }
    if (!accepted) {
        MessageBufferPool::Release(frame);
        return false;
    }
    if (std::atomic<std::uint64_t>* count = layer->m_taken.load(); count != nullptr) {
        count->fetch_add(1, std::memory_order_relaxed);
    }
    switch (code) {
    case kConnectReply:
        layer->m_result = frame[11];
        layer->m_assignedSessionId = frame[12];
        layer->SetAckFor(kConnect);
        break;
    case kSessionInfo:
        layer->m_result = frame[11];
        layer->m_assignedSessionId = frame[12];
        break;
    case kEchoRequest:
        return layer->Invoke(kSendDown, 0, 0, 0, frame, kEchoLength);
    case kSettingsReply:
        layer->m_result = frame[11] != 0 ? kResultSettingsOk : kResultSettingsFailed;
        layer->SetAckFor(kSettings);
        break;
    case kText7Reply:
        layer->m_result = frame[11];
        layer->SetAckFor(kText7);
        break;
    case kText9Reply:
        layer->m_result = frame[11];
        layer->SetAckFor(kText9);
        break;
    case kKeepAlive:
        layer->SetAckFor(kKeepAlive);
        break;
    default:
        break;
    }
    MessageBufferPool::Release(frame);
    return true;
}
