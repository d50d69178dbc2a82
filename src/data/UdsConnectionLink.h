#pragma once
// The data layer's view of the application's connection: the session every request takes,
// online while a session is open on a link that is up, and the opening and closing steps.

#include "src/data/UdsTypes.h"

class RkConnection;

namespace uds {

class ConnectionLink final : public Connection {
public:
    explicit ConnectionLink(RkConnection& connection) : m_connection(connection) {}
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

private:
    RkConnection& m_connection;
};

} // namespace uds
