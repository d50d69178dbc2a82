#include "src/link/COpcodeManager.h"

#include "platform/base/Clock.h"
#include "platform/base/InteractiveThread.h"
#include "platform/base/Process.h"
#include "src/core/MessageBufferPool.h"
#include "src/core/Trace.h"
#include "src/link/CBaseOpcode.h"
#include "src/link/CPermission.h"
#include "src/link/LinkWire.h"
#include "src/link/ProtocolId.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

namespace c_opcode_manager {

// Top bits of the length handed to the session layer.
constexpr DWORD kAckLayerDefault = 0x00000000u;
constexpr DWORD kAckNone = 0x40000000u;

constexpr DWORD kWaitSlices = 10;

} // namespace c_opcode_manager

COpcodeManager::COpcodeManager() {
    m_retries = kDefaultRetries;
    m_timeoutMs = kDefaultTimeoutMs;
    m_headerLength = kOpcodeHeaderLength;
    m_lowerHeaderRoom = kDefaultLowerHeaderRoom;
    Register(&COpcodeManager::OpcodeReceiveCallback, this, kOfferReceive, 0, 0, 0);
}

COpcodeManager::~COpcodeManager() {
    Shutdown();
}

COpcodeManager& COpcodeManager::Instance() {
    // Kept to the end of the process, so that late releases still find it.
    static COpcodeManager* manager = [] {
        auto* created = new COpcodeManager();
        // The packet trace names opcodes by their registration.
        ProtocolId::SetOpcodeNameLookup(
            [](DWORD opcode) { return COpcodeManager::Instance().GetOpcodeName(opcode); });
        return created;
    }();
    return *manager;
}

WORD COpcodeManager::registerOpcode(WORD number, CBaseOpcode* object, const char* name) {
    if (number > kMaxOpcodeNumber || object == nullptr) {
        return 0;
    }
    RegistryEntry& entry = m_registry[number];
    if (entry.object == object) {
        return 2;
    }
    if (entry.object != nullptr) {
        return 0;
    }
    entry.object = object;
    entry.name = name != nullptr ? name : "";
    return 1;
}

CBaseOpcode* COpcodeManager::GetOpcode(DWORD number) const {
    return number <= kMaxOpcodeNumber ? m_registry[number].object : nullptr;
}

const char* COpcodeManager::GetOpcodeName(DWORD number) const {
    if (number > kMaxOpcodeNumber) {
        return "Invalid";
    }
    const RegistryEntry& entry = m_registry[number];
    return entry.object == nullptr ? "Not registered" : entry.name.c_str();
}

void COpcodeManager::Shutdown() {
    for (RegistryEntry& entry : m_registry) {
        delete entry.object;
        entry.object = nullptr;
        entry.name.clear();
    }
    // A reply that still arrives finds no event to wake.
    platform::CriticalSectionLock lock(m_waitLock);
    for (WaitSlot& slot : m_slots) {
        slot.event = nullptr;
    }
}

void COpcodeManager::ShutdownAtExit() {
    COpcodeManager& manager = Instance();
    manager.SetConnection(nullptr);
    manager.SetProtocolIdLayer(nullptr);
    manager.SetTimeoutExtension(nullptr, nullptr);
    manager.SetMessageBoxSink(nullptr);
    manager.SetErrorProgram({});
    manager.Shutdown();
}

const char* COpcodeManager::NameInTexts(DWORD number) const {
    return number > kMaxOpcodeNumber ? "Unknown" : GetOpcodeName(number);
}

void COpcodeManager::SetConnection(OpcodeConnectionView* connection) {
    std::unique_lock lock(m_connectionLock);
    m_connection.store(connection);
}

void COpcodeManager::SetProtocolIdLayer(ProtocolId* layer) {
    std::unique_lock lock(m_connectionLock);
    m_protocolIdLayer.store(layer);
}

void COpcodeManager::SetConnectionHooks(OpcodeConnectionView* connection, ProtocolId* layer) {
    std::unique_lock lock(m_connectionLock);
    m_connection.store(connection);
    m_protocolIdLayer.store(layer);
}

bool COpcodeManager::ClearConnectionHooks(const OpcodeConnectionView* connection) {
    std::unique_lock lock(m_connectionLock);
    if (m_connection.load() != connection) {
        return false;
    }
    m_connection.store(nullptr);
    m_protocolIdLayer.store(nullptr);
    return true;
}

void COpcodeManager::SetTimeoutExtension(OpcodeTimeoutExtension routine, void* context) {
    m_extensionContext.store(context);
    m_extension.store(routine);
}

void COpcodeManager::ForgetConnection(const OpcodeConnectionView* connection,
                                      const void* extensionContext) {
    ClearConnectionHooks(connection);
    if (m_extensionContext.load() == extensionContext) {
        m_extension.store(nullptr);
        m_extensionContext.store(nullptr);
    }
}

void COpcodeManager::SetCipherKey(DWORD k0, DWORD k1, DWORD k2, DWORD k3) {
    m_key = {k0, k1, k2, k3};
}

void COpcodeManager::GetCipherKey(DWORD& k0, DWORD& k1, DWORD& k2, DWORD& k3) const {
    k0 = m_key[0];
    k1 = m_key[1];
    k2 = m_key[2];
    k3 = m_key[3];
}

void COpcodeManager::GetStatistics(DWORD (&counters)[kCounterCount]) const {
    for (int i = 0; i < kCounterCount; ++i) {
        counters[i] = m_counters[i].load();
    }
}

void COpcodeManager::SetMessageBoxSink(MessageBoxSink sink) {
    std::lock_guard<std::mutex> lock(m_hookLock);
    m_messageBoxSink = std::move(sink);
}

bool COpcodeManager::HasMessageBoxSink() const {
    std::lock_guard<std::mutex> lock(m_hookLock);
    return static_cast<bool>(m_messageBoxSink);
}

void COpcodeManager::SetErrorProgram(std::string path) {
    std::lock_guard<std::mutex> lock(m_hookLock);
    m_errorProgram = std::move(path);
}

WORD COpcodeManager::NextId() {
    return m_nextId.fetch_add(1);
}

bool COpcodeManager::Connected() const {
    std::shared_lock lock(m_connectionLock);
    const OpcodeConnectionView* connection = m_connection.load();
    return connection != nullptr && connection->IsConnected();
}

bool COpcodeManager::CanSendNow() const {
    std::shared_lock lock(m_connectionLock);
    const OpcodeConnectionView* connection = m_connection.load();
    return connection == nullptr || connection->CanSendNow();
}

bool COpcodeManager::RefusedHere(const char* caller, OpcodeHeader* header) {
    if (platform::InsideWaitPump()) {
        // Asked by what runs inside a wait of this thread (a paint, a focus change): its send
        // would wait inside that wait, where the window is not drawn, and may need the send lane
        // the outer wait holds.
        TraceError("%s : opcode %u (%s) not sent: asked from inside a wait", caller,
                   static_cast<DWORD>(header->opc_n), NameInTexts(header->opc_n));
    } else if (!CanSendNow()) {
        // Asked from inside a send of this thread (by what the window's wait draws): it would
        // wait for that send's lock for ever, so it fails at once, with no error box.
        TraceMsg("%s : opcode %u (%s) not sent: this thread is inside a send already and cannot "
                 "send now",
                 caller, static_cast<DWORD>(header->opc_n), NameInTexts(header->opc_n));
    } else {
        return false;
    }
    ReleaseMessageBuffer(header);
    return true;
}

WORD COpcodeManager::AddWaitSlot(std::shared_ptr<platform::Event> event, OpcodeHeader* header) {
    platform::CriticalSectionLock lock(m_waitLock);
    for (WORD i = 0; i < kWaitSlotCount; ++i) {
        WaitSlot& slot = m_slots[i];
        if (slot.request == nullptr) {
            slot.event = std::move(event);
            slot.reply = nullptr;
            slot.request = header;
            slot.id = NextId();
            header->id = static_cast<WORD>(slot.id);
            header->index = i;
            return i;
        }
    }
    return kNoWaitSlot;
}

bool COpcodeManager::IsWaitSlotAnswered(const platform::Event* event) {
    platform::CriticalSectionLock lock(m_waitLock);
    for (const WaitSlot& slot : m_slots) {
        if (slot.event.get() == event && slot.request != nullptr) {
            return slot.reply != nullptr;
        }
    }
    return false;
}

bool COpcodeManager::setAcknowledgeBuffer(OpcodeHeader* reply, DWORD length) {
    const WORD index = reply->index;
    const WORD id = reply->id;
    const char* reason = nullptr;
    std::shared_ptr<platform::Event> event;
    {
        platform::CriticalSectionLock lock(m_waitLock);
        if (index >= kWaitSlotCount || m_slots[index].event == nullptr ||
            m_slots[index].request == nullptr) {
            reason = "Not an acknowledge buffer";
        } else if (m_slots[index].id != id) {
            reason = "invalid ID";
        } else if (m_slots[index].reply != nullptr) {
            reason = "duplicate";
        } else {
            m_slots[index].reply = reply;
            m_slots[index].replyLength = length;
            event = m_slots[index].event;
        }
    }
    if (reason == nullptr) {
        // Outside the lock, which the woken requester takes at once to take its reply.
        platform::SetSoon(std::move(event));
        return true;
    }
    TraceError("COpcodeManager::setAcknowledgeBuffer : Opcode id #%d rejected, reason : %s", id,
               reason);
    return false;
}

OpcodeHeader* COpcodeManager::removeOpcodeFromArray(WORD index, WORD id, DWORD* replyLength) {
    bool invalidIndex = false;
    {
        platform::CriticalSectionLock lock(m_waitLock);
        if (index >= kWaitSlotCount || m_slots[index].request == nullptr) {
            invalidIndex = true;
        } else if (m_slots[index].id == id) {
            WaitSlot& slot = m_slots[index];
            OpcodeHeader* reply = slot.reply;
            if (replyLength != nullptr) {
                *replyLength = slot.replyLength;
            }
            slot = WaitSlot{};
            return reply;
        }
    }
    if (invalidIndex) {
        TraceError("COpcodeManager::removeOpcodeFromArray : Invalid index %d", index);
    } else {
        TraceError("COpcodeManager::removeOpcodeFromArray : Opcode id #%d rejected, reason : "
                   "invalid ID",
                   id);
    }
    return nullptr;
}

DWORD COpcodeManager::EncipherPayload(OpcodeHeader* header, DWORD byteCount) {
    header->bEncrypted = 0;
    if (m_encryption.load() == 0) {
        return byteCount;
    }
    const DWORD headerLength = header->length;
    const std::size_t n = byteCount - headerLength;
    const std::size_t padded = cipher::PaddedSize(n);
    const std::size_t room = CBaseOpcode::PayloadRoom() + kOpcodeHeaderLength - headerLength;
    if (padded + cipher::kChecksumSize > room) {
        return 0; // cannot grow within the buffer: refuse to send
    }
    header->bEncrypted = 1;
    BYTE* payload = reinterpret_cast<BYTE*>(header) + headerLength;
    cipher::PadPayload(payload, n);
    cipher::EncipherBlocks(payload, padded, m_key);
    return static_cast<DWORD>(headerLength + padded + cipher::kChecksumSize);
}

bool COpcodeManager::HandDown(SessionHandle* session, OpcodeHeader* header, DWORD byteCount,
                              DWORD flags) {
    if (byteCount == 0) {
        ReleaseMessageBuffer(header);
        return false;
    }
    SwapOpcodeHeader(header);
    return Invoke(kSendDown, session->routeKey, 0, 0, reinterpret_cast<BYTE*>(header),
                  byteCount | flags);
}

BYTE COpcodeManager::Send(SessionHandle* session, OpcodeHeader* header, DWORD payloadLength,
                          bool acknowledgement) {
    if (header == nullptr) {
        return 0;
    }
    if (session == nullptr || !Connected()) {
        ReleaseMessageBuffer(header);
        return 0;
    }
    if (RefusedHere("COpcodeManager::Send", header)) {
        return 0;
    }
    if (acknowledgement) {
        header->Ack = 1;
    } else {
        header->id = NextId();
    }
    header->hostWaiting = 0;
    const DWORD opcode = header->opc_n;
    TraceMsgLevel(4, "COpcodeManager::Send : Sending %s opcode %u (%s) id #%d (%u bytes)",
                  acknowledgement ? "acknowledge for " : "", opcode, NameInTexts(opcode),
                  header->id, payloadLength);
    const DWORD count = EncipherPayload(header, header->length + payloadLength);
    return HandDown(session, header, count,
                    acknowledgement ? c_opcode_manager::kAckLayerDefault
                                    : c_opcode_manager::kAckNone)
               ? 1
               : 0;
}

OpcodeHeader* COpcodeManager::SendAndWaitForResponse(SessionHandle* session, OpcodeHeader* header,
                                                     DWORD payloadLength, DWORD extraTimeoutMs,
                                                     DWORD* replyLength, BYTE* failure) {
    BYTE ignored = 0;
    BYTE& why = failure != nullptr ? *failure : ignored;
    why = opstatus::kNoResponse;
    if (header == nullptr) {
        return nullptr;
    }
    if (session == nullptr || !Connected()) {
        ReleaseMessageBuffer(header);
        return nullptr;
    }
    if (RefusedHere("COpcodeManager::SendAndWaitForResponse", header)) {
        why = kBusyStatus;
        return nullptr;
    }
    DWORD total = extraTimeoutMs + DefaultTimeout();
    if (OpcodeTimeoutExtension extension = m_extension.load()) {
        total += extension(m_extensionContext.load(), payloadLength + m_lowerHeaderRoom.load());
    }

    const auto event = std::make_shared<platform::Event>(true, false);
    header->hostWaiting = 1;
    const WORD index = AddWaitSlot(event, header);
    const DWORD opcode = header->opc_n;
    if (index == kNoWaitSlot) {
        TraceError("COpcodeManager::SendAndWaitForResponse() : all %u wait slots are taken, opcode "
                   "%u (%s) not sent",
                   kWaitSlotCount, opcode, NameInTexts(opcode));
        ReleaseMessageBuffer(header);
        why = kBusyStatus;
        return nullptr;
    }
    const WORD id = header->id;
    TraceMsgLevel(4,
                  "COpcodeManager::SendAndWaitForResponse : Sending opcode %u (%s) id #%d index "
                  "#%d (%u bytes) TO=%ums",
                  opcode, NameInTexts(opcode), id, index, payloadLength + header->length, total);

    DWORD slice = total / c_opcode_manager::kWaitSlices;
    if (slice == 0) {
        slice = DefaultTimeout();
    }
    const DWORD count = EncipherPayload(header, header->length + payloadLength);
    const bool sent = HandDown(session, header, count, c_opcode_manager::kAckLayerDefault);
    if (!sent) {
        Count(kSendFailed);
        TraceError("COpcodeManager::SendAndWaitForResponse() : Failed to send opcode %u (%s) id "
                   "#%d (index %d)",
                   opcode, NameInTexts(opcode), id, index);
        if (Connected()) {
            ShowError("Failed to send command to client %s",
                      "Failed to send command to client on local connection");
        }
    } else {
        // The request goes out once (the session layer resends its frame with its own number,
        // which the unit takes for a repeat): a unit handles every request it receives, so a
        // request asked again would be applied twice. A lost reply ends the wait as a time-out.
        for (DWORD waited = 0; waited <= c_opcode_manager::kWaitSlices; ++waited) {
            if (event->Wait(slice) == platform::WaitResult::Signaled) {
                break;
            }
            if (IsWaitSlotAnswered(event.get()) || !Connected()) {
                break;
            }
        }
    }
    OpcodeHeader* reply = removeOpcodeFromArray(index, id, replyLength);
    if (reply != nullptr) {
        TraceMsgLevel(4,
                      "COpcodeManager::SendAndWaitForResponse : Received Acknowlege opcode %u (%s) "
                      "id #%d index #%d ",
                      static_cast<DWORD>(reply->opc_n), NameInTexts(reply->opc_n), id, index);
        return reply;
    }
    if (sent) {
        Count(kTimedOut);
        TraceError("SendAndWaitForResponse..()  timeout...\nNo Acknowledge received for opcode %u "
                   "(%s) id #%d (index %d) timeout = %u",
                   opcode, NameInTexts(opcode), id, index, slice * c_opcode_manager::kWaitSlices);
        if (Connected()) {
            ShowError("Message not acknowledged by client %s",
                      "Message not acknowledged by client on local connection");
        }
    }
    return nullptr;
}

int COpcodeManager::SendBroadcast(void*, OpcodeHeader* header, DWORD) {
    if (header != nullptr) {
        ReleaseMessageBuffer(header);
    }
    return 0;
}

bool COpcodeManager::OpcodeReceiveCallback(void* context, BYTE* buffer, DWORD length) {
    CPermission permission;
    return Instance().OnReceive(static_cast<SessionHandle*>(context),
                                reinterpret_cast<OpcodeHeader*>(buffer), &permission, length) != 0;
}

int COpcodeManager::OnReceive(SessionHandle* session, OpcodeHeader* header,
                              const CPermission* permission, DWORD length) {
    if (header == nullptr) {
        TraceError("COpcodeManager: pHeader == NULL");
        return 0;
    }
    if (length == 0) {
        ReleaseMessageBuffer(header);
        TraceError("COpcodeManager: BufLength == 0");
        return 0;
    }
    // The header's own length is checked against what arrived before anything behind it is read.
    if (length < kOpcodeHeaderLength) {
        Count(kApiIncompatible);
        ReleaseMessageBuffer(header);
        TraceError("COpcodeManager: API incompatibility");
        return 0;
    }
    SwapOpcodeHeader(header);
    if (header->length <= 8 || header->length > length) {
        Count(kApiIncompatible);
        ReleaseMessageBuffer(header);
        TraceError("COpcodeManager: API incompatibility");
        return 0;
    }
    const bool modeMismatch = header->bEncrypted != m_encryption.load();
    bool keyMismatch = false;
    if (header->bEncrypted != 0) {
        keyMismatch = !cipher::DecipherPayload(reinterpret_cast<BYTE*>(header) + header->length,
                                               length - header->length, m_key);
    }
    const DWORD opcode = header->opc_n;

    if (header->Ack != 0) {
        // A reply that fails the cipher checks still ends its request's wait, so that the
        // request learns of the mismatch; its payload is never taken as an answer.
        if (modeMismatch || keyMismatch) {
            Count(modeMismatch ? kModeMismatch : kKeyMismatch);
            TraceError("OpcodeManager : Encryption %s mismatch in the reply id #%d",
                       modeMismatch ? "mode" : "key", header->id);
            if (header->status != opstatus::kKeyMismatch &&
                header->status != opstatus::kModeMismatch) {
                header->status = modeMismatch ? opstatus::kModeMismatch : opstatus::kKeyMismatch;
            }
        }
        if (setAcknowledgeBuffer(header, length)) {
            return 1;
        }
        TraceError("OpcodeManager : Opcode %u (%s) id #%d rejected, reason : Not in list", opcode,
                   NameInTexts(opcode), header->id);
        Count(kNotInList);
        ReleaseMessageBuffer(header);
        return 0;
    }
    if (opcode > kMaxOpcodeNumber) {
        TraceError("OpcodeManager : Invalid opcode number %u", opcode);
        Count(kInvalidOpcode);
        ReleaseMessageBuffer(header);
        return 1;
    }
    TraceMsgLevel(3, "OpcodeManager::Manager : Opcode %u (%s) received id #%d", opcode,
                  NameInTexts(opcode), header->id);
    if (modeMismatch) {
        TraceError("OpcodeManager : Encryption mode mismatch");
        Count(kModeMismatch);
        ReleaseMessageBuffer(header);
        return 1;
    }
    if (keyMismatch) {
        TraceError("OpcodeManager : Encryption key mismatch");
        Count(kKeyMismatch);
        ReleaseMessageBuffer(header);
        return 1;
    }
    if (CBaseOpcode* object = m_registry[opcode].object) {
        return object->HandleEvent(session, header, permission, length);
    }
    TraceMsgZeroFill("OpcodeManager : Opcode %u not registered", opcode);
    Count(kNotRegistered);
    ReleaseMessageBuffer(header);
    return 1;
}

void COpcodeManager::TraceError(const char* format, ...) {
    char message[kTraceLineSize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);

    std::string address = "0.0.0.0";
    bool startProgram = false;
    {
        // The connection and its protocol-id layer stay alive while this report uses them.
        std::shared_lock lock(m_connectionLock);
        const OpcodeConnectionView* connection = m_connection.load();
        if (connection != nullptr) {
            address = connection->IpAddressText();
        }
        char prefix[96];
        char uptime[48];
        FormatTracePrefix(uptime, sizeof uptime, platform::MachineTickCount());
        // The uptime prefix is "[...] :"; the report puts the address in front of it.
        std::snprintf(prefix, sizeof prefix, "ip:%s %s", address.c_str(), uptime);
        TraceMsg("ERROR: %s%s\n", prefix, message);

        ProtocolId* layer = m_protocolIdLayer.load();
        if (layer == nullptr || !layer->IsTraceOn()) {
            return;
        }
        char title[kTraceLineSize + 96];
        std::snprintf(title, sizeof title, "%s%s", prefix, message);
        layer->SaveLog(title, "Host");
        layer->SaveTiming(true, false, "Host_Rx");
        layer->SaveTiming(false, true, "Host_Tx");
        startProgram = connection != nullptr;
    }
    if (!startProgram) {
        return;
    }
    std::string program;
    {
        std::lock_guard<std::mutex> lock(m_hookLock);
        program = m_errorProgram;
    }
    if (!program.empty()) {
        // Started, never waited for: the report may run on the receive thread.
        platform::StartDetachedProcess(program, {"-ip" + address});
    }
}

void COpcodeManager::ShowError(const char* withAddress, const char* local) {
    if (m_silent.load() != 0) {
        return;
    }
    MessageBoxSink sink;
    {
        std::lock_guard<std::mutex> lock(m_hookLock);
        sink = m_messageBoxSink;
    }
    if (!sink) {
        return;
    }
    std::string address = "0.0.0.0";
    {
        std::shared_lock lock(m_connectionLock);
        if (const OpcodeConnectionView* connection = m_connection.load()) {
            address = connection->IpAddressText();
        }
    }
    char text[256];
    if (address == "0.0.0.0") {
        std::snprintf(text, sizeof text, "%s", local);
    } else {
        std::snprintf(text, sizeof text, withAddress, address.c_str());
    }
    sink(text, "Error");
}
