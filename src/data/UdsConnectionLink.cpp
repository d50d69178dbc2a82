/*
 * Adapts RkConnection to the Connection interface that the data layer works with. Many members
 * pass straight through; the others turn transport kinds, status codes and negative values into
 * the bytes and flags the data layer expects. Being online is judged in two ways: Online looks for
 * a session handle, while OnlineByte reads the application's live-unit byte or, without one, the
 * transport kind. ClearSession touches both sides, closing the session layers and clearing that
 * byte.
 */
#include "src/data/UdsConnectionLink.h"

#include "src/core/Trace.h"
#include "src/link/RkConnection.h"
#include "src/link/UDPBridgeCommand.h"

namespace uds {

SessionHandle* ConnectionLink::Session() const {
    return m_connection.GetSessionHandle();
}

bool ConnectionLink::Online() const {
    // While the link is down the unit is still the one asked: its requests fail at once (the
    // link refuses them), rather than being answered from the cache as offline.
    return m_connection.GetSessionHandle() != nullptr;
}

BYTE ConnectionLink::SendLockCommand(bool take, const char* user, const char* password) {
    // The two commands take the same texts; only `take` selects between them, SendCommand7 to take
    // the lock and SendCommand otherwise.
    const bool sent =
        take ? m_connection.SendCommand7(user, password) : m_connection.SendCommand(user, password);
    return sent ? 1 : 0;
}

BYTE ConnectionLink::OnlineByte() const {
    // When the application supplied its byte, the byte alone decides, even if a transport kind is
    // set.
    if (m_liveUnit != nullptr) {
        return *m_liveUnit;
    }
    // Without a transport kind no target is named: the demonstration runs offline.
    return m_connection.GetTransportKind() != RkConnection::kTypeNone ? 1 : 0;
}

BYTE ConnectionLink::LinkByte() const {
    return static_cast<BYTE>(m_connection.GetTransportKind());
}

bool ConnectionLink::EncryptionOn() const {
    DWORD words[4] = {};
    m_connection.GetTargetEncryptionKey(words);
    // One non-zero word is enough: {0, 0, 5, 0} answers true.
    return (words[0] | words[1] | words[2] | words[3]) != 0;
}

void ConnectionLink::ApplySettings() {
    m_connection.ApplySettings();
}

bool ConnectionLink::NeedsLinkLayer() const {
    return m_connection.NeedsLinkLayer();
}

int ConnectionLink::Open(DWORD mask) {
    return m_connection.Open(mask);
}

int ConnectionLink::Close(DWORD mask, bool orderly) {
    return m_connection.Close(mask, orderly);
}

void ConnectionLink::EndWaits(bool ending) {
    m_connection.SetClosing(ending);
}

int ConnectionLink::RequestPower() {
    // The cast gives null both when the layer is absent and when it is of another type, so the one
    // null test below covers both.
    auto* unit =
        dynamic_cast<UDPBridgeCommand*>(m_connection.GetLayer(RkConnection::kUnitCommands));
    BYTE grant = 0;
    // The null test must come first, as it keeps the call from running without a layer. Status 0
    // means the request was carried.
    if (unit == nullptr || unit->SendBridgeCommand19(&grant) != 0) {
        TraceMsg("Power request: the unit link did not carry the request");
        return -1;
    }
    // A grant lies in 0 to 255, so it can't be confused with the -1 of a failed request.
    return grant;
}

void ConnectionLink::ClearSession() {
    // The layers are closed without the orderly form; clearing the byte afterwards makes
    // OnlineByte answer 0.
    m_connection.Close(kSessionLayers, false);
    if (m_liveUnit != nullptr) {
        *m_liveUnit = 0;
    }
}

void ConnectionLink::SetStatusCallback(StatusCallback callback, void* context) {
    m_connection.SetStatusCallback(callback, context);
}

void ConnectionLink::ClearStatusCallback() {
    m_connection.ClearStatusCallback();
}

// The object belongs to this link and lives as long as it does; callers must not delete it.
RkObjectConnection* ConnectionLink::ObjectConnection() {
    return &m_objects;
}

bool ConnectionLink::SessionSettings(BYTE& ackDefault, DWORD& retries, DWORD& timeoutMs) const {
    const int ack = m_connection.GetAckDefault();
    const int count = m_connection.GetRetries();
    const int timeout = m_connection.GetTimeout();
    // A negative value means the setting can't be had. The outputs are written only when all three
    // are valid, so on false the caller's values are unchanged.
    if (ack < 0 || count < 0 || timeout < 0) {
        return false;
    }
    ackDefault = static_cast<BYTE>(ack);
    retries = static_cast<DWORD>(count);
    timeoutMs = static_cast<DWORD>(timeout);
    return true;
}

DWORD ConnectionLink::StateWord() const {
    return m_connection.LinkState();
}

bool ConnectionLink::PendingList(DWORD* words, DWORD capacity) const {
    return m_connection.GetPendingList(words, capacity);
}

} // namespace uds
