#pragma once
// The data layer's view of the application's connection: the session every request takes,
// online while a session is open (also while its link is down), and the opening and closing
// steps.

#include "src/data/UdsObjectConnection.h"
#include "src/data/UdsTypes.h"

class RkConnection;

namespace uds {

class ConnectionLink final : public Connection {
public:
    // `liveUnit`: the application's byte that says a live unit is named (the online byte; a
    // failed opening clears it). Without one a connection with a transport kind is online.
    explicit ConnectionLink(RkConnection& connection, BYTE* liveUnit = nullptr)
        : m_connection(connection), m_liveUnit(liveUnit), m_objects(connection) {}
    SessionHandle* Session() const override;
    bool Online() const override;
    BYTE SendLockCommand(bool take, const char* user, const char* password) override;
    BYTE OnlineByte() const override;
    BYTE LinkByte() const override;
    bool EncryptionOn() const override;
    void ApplySettings() override;
    bool NeedsLinkLayer() const override;
    int Open(DWORD mask) override;
    int Close(DWORD mask, bool orderly) override;
    int RequestPower() override;
    void ClearSession() override;
    void SetStatusCallback(StatusCallback callback, void* context) override;
    void ClearStatusCallback() override;
    void EndWaits(bool ending) override;
    RkObjectConnection* ObjectConnection() override;
    bool SessionSettings(BYTE& ackDefault, DWORD& retries, DWORD& timeoutMs) const override;
    DWORD StateWord() const override;
    bool PendingList(DWORD* words, DWORD capacity) const override;

private:
    RkConnection& m_connection;
    BYTE* m_liveUnit;
    UdsObjectConnection m_objects;
};

} // namespace uds
