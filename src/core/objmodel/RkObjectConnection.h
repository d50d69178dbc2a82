#pragma once
// What the object manager needs of the connection to the target: link buffers for object-model
// messages, their sending under upper protocol id 4, and the delivery of received ones. The data
// layer implements it over the connection object.

#include "platform/base/Types.h"
#include "src/core/RkNetStackObserver.h"

class RkObjectConnection {
public:
    // The layers in front of an object-model message: transport, protocol id and session.
    static constexpr DWORD kObjectLayers = 7;

    virtual ~RkObjectConnection() = default;
    // The start of the payload area of a fresh pool buffer, and the room it leaves; null when
    // no buffer is free.
    virtual BYTE* GetBuffer(DWORD layerMask, WORD& room) = 0;
    virtual WORD GetPayloadRoom(DWORD layerMask) = 0;
    virtual void ReleaseBuffer(BYTE* buffer) = 0;
    // Sends `count` bytes under upper protocol id 4, asking for a session acknowledgement when
    // `acknowledge` is 1. Takes the buffer in every case; false when the link is down.
    virtual bool SendObjectMessage(BYTE* data, DWORD count, BYTE acknowledge) = 0;
    // Sets (null: clears) the receiver of object-model messages. Returns only when no delivery to
    // the previous receiver is running: the manager deletes its objects right after clearing.
    virtual void SetObjectObserver(RkNetStackObserver* observer) = 0;
};
