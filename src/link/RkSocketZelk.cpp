#include "src/link/RkSocketZelk.h"

#include "src/core/MessageBufferPool.h"
#include "src/core/Trace.h"

RkSocketZelk::RkSocketZelk(BYTE unitId, BYTE slotId) : m_unitId(unitId), m_slotId(slotId) {}

RkSocketZelk::~RkSocketZelk() {
    Shutdown();
    Release();
}

void RkSocketZelk::Release() {
    if (m_link != nullptr) {
        m_link->StopReader();
    }
    // The device holds the link as its event sink while the link holds the device: the device
    // lets go of the sink, or the two keep each other alive after the close.
    if (m_events != nullptr) {
        m_events->AttachEventSink(nullptr);
    }
    m_events.reset();
    m_link.reset();
}

bool RkSocketZelk::Open() {
    if (m_unitId == 0) {
        return false;
    }
    std::unique_ptr<platform::ZelkDeviceManager> manager;
    if (platform::CreateZelkDeviceManager(manager) != 0 || manager == nullptr) {
        TraceMsg("RkSocketZelk::Open: the device component is not available");
        return false;
    }
    std::shared_ptr<platform::ZelkDevice> device;
    if (manager->DeviceForAddress(platform::ZelkDeviceAddress(m_unitId, m_slotId), device) != 0 ||
        device == nullptr) {
        TraceMsg("RkSocketZelk::Open: no module in unit %u slot %u", m_unitId, m_slotId);
        return false;
    }
    if (m_link == nullptr) {
        m_link = std::make_shared<ZelkLink>();
    }
    m_link->SetDevice(device);
    m_link->Register(&RkSocket::OfferedReceive, this, kReceiveUp, 0, 0, 0);
    const bool up = m_link->SetLinkState(3) && m_link->WriteControl(1, 1) &&
                    m_link->StartReader() && device->StartEvents() == 0 &&
                    device->AttachEventSink(m_link) == 0;
    if (!up) {
        Release();
        return false;
    }
    m_events = device;
    SetState(kStateConnected, true);
    return true;
}

bool RkSocketZelk::Close() {
    if (!IsState(kStateConnected)) {
        return true;
    }
    if (m_powerDownOnClose != 0 && m_link != nullptr) {
        m_link->SetLinkState(0);
    }
    Release();
    SetState(kStateConnected, false);
    return true;
}

bool RkSocketZelk::Send(BYTE* buffer, DWORD length) {
    if (m_link == nullptr) {
        MessageBufferPool::Release(buffer);
        return false;
    }
    return m_link->SendFrame(buffer, length);
}
