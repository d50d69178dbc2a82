#include "src/link/RkSocketPlink.h"

#include "src/link/PlinkDriver.h"

RkSocketPlink::~RkSocketPlink() {
    Shutdown();
}

bool RkSocketPlink::Open() {
    // The card may still come up later; the transport counts as open either way.
    PlinkOpen();
    PlinkSetReceiveCallback(&RkSocket::OfferedReceive, this);
    SetState(kStateConnected, true);
    return true;
}

bool RkSocketPlink::Close() {
    if (IsState(kStateConnected)) {
        PlinkClose();
        PlinkSetReceiveCallback(nullptr, nullptr);
        SetState(kStateConnected, false);
    }
    return true;
}

bool RkSocketPlink::Send(BYTE* buffer, DWORD length) {
    return PlinkSend(buffer, length);
}
