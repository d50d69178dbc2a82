#pragma once
// The data layer's view of the application's connection: the session every request takes, and
// online while a session is open on a link that is up.

#include "src/data/UdsTypes.h"

class RkConnection;

namespace uds {

class ConnectionLink final : public Link {
public:
    explicit ConnectionLink(RkConnection& connection) : m_connection(connection) {}
    SessionHandle* Session() const override;
    bool Online() const override;

private:
    RkConnection& m_connection;
};

} // namespace uds
