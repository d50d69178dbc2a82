#pragma once
// The data layer's object-model view of the connection: what the object manager needs of it
// (link buffers, sends under upper protocol id 4, the receiver of object-model messages), served
// by the application's connection object. The data layer keeps one beside each object manager and
// hands it to ObjectManagerH::CreateSynchronizationObject.

#include "src/core/objmodel/RkObjectConnection.h"

class RkConnection;

class UdsObjectConnection : public RkObjectConnection {
public:
    explicit UdsObjectConnection(RkConnection& connection);
    // Stops the delivery to a receiver set through this object.
    ~UdsObjectConnection() override;
    UdsObjectConnection(const UdsObjectConnection&) = delete;
    UdsObjectConnection& operator=(const UdsObjectConnection&) = delete;

    BYTE* GetBuffer(DWORD layerMask, WORD& room) override;
    WORD GetPayloadRoom(DWORD layerMask) override;
    void ReleaseBuffer(BYTE* buffer) override;
    // An acknowledgement is asked for when `acknowledge` is 1.
    bool SendObjectMessage(BYTE* data, DWORD count, BYTE acknowledge) override;
    // Returns only when no message is being delivered to the previous receiver.
    void SetObjectObserver(RkNetStackObserver* observer) override;

private:
    RkConnection& m_connection;
    bool m_observerSet = false;
};
