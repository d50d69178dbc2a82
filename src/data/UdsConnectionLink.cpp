#include "src/data/UdsConnectionLink.h"

#include "src/link/RkConnection.h"

namespace uds {

SessionHandle* ConnectionLink::Session() const {
    return m_connection.GetSessionHandle();
}

bool ConnectionLink::Online() const {
    return m_connection.GetSessionHandle() != nullptr && m_connection.LinkUp();
}

} // namespace uds
