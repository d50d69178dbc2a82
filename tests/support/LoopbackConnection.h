#pragma once
// The connection the link tests open to the target simulator over UDP on loopback: the test
// client's identity and log-in, a silent session, two retries and an echo check that passes.

#include "src/link/RkConnection.h"

#include <memory>
#include <string>

namespace sui::test {

// `powerStep` false names instrument family 2, whose opening skips the power step; true keeps
// the default family, a unit behind a shell that is powered first.
inline std::unique_ptr<RkUDSConnection> LoopbackConnection(DWORD port, bool powerStep = false) {
    auto connection = std::make_unique<RkUDSConnection>();
    connection->m_type = RkConnection::kTypeEthernet;
    connection->m_ipAddress = "127.0.0.1";
    connection->m_udpPort = port;
    connection->m_clientName = "HXQ";
    connection->m_clientByte = 1;
    connection->m_clientFlag = 1;
    connection->m_userName = "operator";
    connection->m_password = "secret";
    connection->m_silent = 1;
    if (!powerStep) {
        connection->m_instrumentFamily = 2;
    }
    connection->SetTransportOption(1);
    connection->SetRetries(2);
    connection->SetEchoCheck([](const std::string&) { return RkConnection::kEchoOk; });
    return connection;
}

} // namespace sui::test
