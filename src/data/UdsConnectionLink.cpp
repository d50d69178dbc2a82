#include "src/data/UdsConnectionLink.h"

#include "src/link/RkConnection.h"

namespace uds {

SessionHandle* ConnectionLink::Session() const {
    return m_connection.GetSessionHandle();
}

bool ConnectionLink::Online() const {
    return m_connection.GetSessionHandle() != nullptr && m_connection.LinkUp();
}

BYTE ConnectionLink::SendLockCommand(bool take, const char* user, const char* password) {
    const bool sent =
        take ? m_connection.SendCommand7(user, password) : m_connection.SendCommand(user, password);
    return sent ? 1 : 0;
}

} // namespace uds
