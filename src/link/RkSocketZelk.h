#pragma once
// The COM-device transport (connection type 5): opens the module at a unit and slot through the
// platform's device component (not available on this host; tests put a fake device there),
// powers its link up and exchanges frames through a ZelkLink.

#include "src/link/RkSocket.h"
#include "src/link/ZelkLink.h"

#include <memory>

class RkSocketZelk : public RkSocket {
public:
    RkSocketZelk(BYTE unitId, BYTE slotId);
    ~RkSocketZelk() override;

    bool Send(BYTE* buffer, DWORD length) override;
    BYTE GetKind() const override { return kKindDevice; }
    DWORD GetRouteKey() const override { return 0; }
    bool Open() override;
    bool Close() override;

    ZelkLink* Link() const { return m_link.get(); }

    BYTE m_powerDownOnClose = 1;

private:
    void Release();

    BYTE m_unitId;
    BYTE m_slotId;
    std::shared_ptr<platform::ZelkDevice> m_events;
    std::shared_ptr<ZelkLink> m_link;
};
