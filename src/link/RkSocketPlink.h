#pragma once
// The parallel-link transport (connection type 4): frames go to and come from the card through
// the parallel-link driver access.

#include "src/link/RkSocket.h"

class RkSocketPlink : public RkSocket {
public:
    RkSocketPlink() = default;
    ~RkSocketPlink() override;

    bool Send(BYTE* buffer, DWORD length) override;
    BYTE GetKind() const override { return kKindParallel; }
    DWORD GetRouteKey() const override { return 0; }
    bool Open() override;
    bool Close() override;
};
