/*
 * Adapts an RkConnection to the object manager's interface, narrowing its 32-bit room values to 16
 * bits and remembering whether an observer was set here.
 */
#include "src/data/UdsObjectConnection.h"

#include "src/link/RkConnection.h"

#include <algorithm>

UdsObjectConnection::UdsObjectConnection(RkConnection& connection) : m_connection(connection) {}

UdsObjectConnection::~UdsObjectConnection() {
    // An observer that was set elsewhere is left alone.
    if (m_observerSet) {
        m_connection.SetObserver(nullptr);
    }
}

BYTE* UdsObjectConnection::GetBuffer(DWORD layerMask, WORD& room) {
    DWORD linkRoom = 0;
    BYTE* buffer = m_connection.GetBuffer(layerMask, linkRoom);
    // Clamped before the cast: a room of 0x10000 would otherwise become 0 instead of 0xFFFF. A
    // null buffer reports no room.
    room = buffer != nullptr ? static_cast<WORD>(std::min<DWORD>(linkRoom, 0xFFFF)) : 0;
    return buffer;
}

WORD UdsObjectConnection::GetPayloadRoom(DWORD layerMask) {
    return static_cast<WORD>(std::min<DWORD>(m_connection.GetPayloadRoom(layerMask), 0xFFFF));
}

void UdsObjectConnection::ReleaseBuffer(BYTE* buffer) {
    m_connection.ReleaseBuffer(buffer);
}

bool UdsObjectConnection::SendObjectMessage(BYTE* data, DWORD count, BYTE acknowledge) {
    return m_connection.SendObjectMessage(data, count, acknowledge == 1);
}

void UdsObjectConnection::SetObjectObserver(RkNetStackObserver* observer) {
    m_connection.SetObserver(observer);
    m_observerSet = observer != nullptr;
}
