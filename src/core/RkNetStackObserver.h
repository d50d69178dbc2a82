#pragma once
// The receiver of the object-model messages (upper protocol id 4) that the connection takes off
// the link. Declared here, below both, because the connection calls it and the object manager
// implements it.

#include "platform/base/Types.h"

class RkNetStackObserver {
public:
    virtual ~RkNetStackObserver() = default;
    // `buffer` is the start of the message in a pool buffer, whose ownership passes to the
    // observer; `size` is the number of message bytes received (0 when unknown: the observer then
    // bounds its reads by the payload room).
    virtual void OnMessage(BYTE* buffer, DWORD size) = 0;
};
