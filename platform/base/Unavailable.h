#pragma once
// Devices and libraries of the original instrument that this host does not have: the SLIP
// dial-up library, the parallel-link card's driver and the device component behind the `Zelk`
// link. Each is an interface with the operations the link calls. Opening one on this host gives
// an implementation whose every operation answers kErrorNotAvailable ("not available on this
// host"), together with that status; tests install a factory of their own to put a fake there.

#include "platform/base/Types.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class Event;

// The dial-up library. The handle is the library's own number for an open connection (0: none).
class DialUpLibrary {
public:
    virtual ~DialUpLibrary() = default;
    // Dials the connection named `entry` and fills `*handle`.
    virtual DWORD OpenSLIPConnectionDllAPI(const std::string& entry, DWORD* handle) = 0;
    // Hangs up the connection of `*handle`.
    virtual DWORD CloseSLIPConnectionDllAPI(DWORD* handle, DWORD flags) = 0;
    // Dials the connection of `*handle` again.
    virtual DWORD SLIPConnectDllAPI(DWORD* handle) = 0;
};

// The parallel-link card's driver: the card's I/O ports, its shared memory, the driver's handle
// for an event it sets when a frame arrives, and the system configuration file that gives the
// port numbers.
class ParallelLinkDriver {
public:
    virtual ~ParallelLinkDriver() = default;
    // An integer key of the system configuration file ("System.ini"); `fallback` when missing.
    virtual int ReadSystemConfigInt(const std::string& section, const std::string& key,
                                    int fallback) = 0;
    // The handle by which the driver knows `event`.
    virtual DWORD OpenVxDHandle(Event& event, DWORD& driverHandle) = 0;
    virtual DWORD WritePortWord(WORD port, WORD value) = 0;
    virtual DWORD WritePortDword(WORD port, DWORD value) = 0;
    virtual DWORD ReadPortDword(WORD port, DWORD& value) = 0;
    // The process's view of `size` bytes of card memory at an address the card answered;
    // null when there is none.
    virtual BYTE* MapCardMemory(DWORD address, std::size_t size) = 0;
};

// The record of a module's EEPROM.
inline constexpr std::size_t kZelkEepromRecordSize = 127;

// Told by the device when something happened on it.
class ZelkDeviceEventSink {
public:
    virtual ~ZelkDeviceEventSink() = default;
    virtual void OnEvent(DWORD argument) = 0;
};

// One module of the instrument: its registers, events, EEPROM and protection byte.
class ZelkDevice {
public:
    virtual ~ZelkDevice() = default;
    virtual DWORD ReadRegister(DWORD reg, BYTE* buffer, DWORD count) = 0;
    virtual DWORD WriteRegister(DWORD reg, const BYTE* data, DWORD count) = 0;
    virtual DWORD StartEvents() = 0;
    virtual DWORD AttachEventSink(std::shared_ptr<ZelkDeviceEventSink> sink) = 0;
    virtual DWORD ReadEeprom(BYTE* record) = 0; // kZelkEepromRecordSize bytes
    virtual DWORD WriteEeprom(const BYTE* record) = 0;
    virtual DWORD ReadProtection(BYTE& value) = 0;
    virtual DWORD WriteProtection(BYTE value) = 0;
};

// Finds the module at an address: the four bytes 0, 0, unit id, slot id in memory order.
class ZelkDeviceManager {
public:
    virtual ~ZelkDeviceManager() = default;
    virtual DWORD DeviceForAddress(DWORD address, std::shared_ptr<ZelkDevice>& device) = 0;
};

// The address of the module in `slot` of `unit`.
DWORD ZelkDeviceAddress(BYTE unit, BYTE slot);

// Each gives an implementation in `out` (never null) and answers its status: kErrorNotAvailable
// on this host, unless a test installed a factory.
DWORD LoadDialUpLibrary(std::unique_ptr<DialUpLibrary>& out);
DWORD OpenParallelLinkDriver(std::unique_ptr<ParallelLinkDriver>& out);
DWORD CreateZelkDeviceManager(std::unique_ptr<ZelkDeviceManager>& out);

template <class Interface> using DeviceFactory = std::function<DWORD(std::unique_ptr<Interface>&)>;

// Installs `factory` for Interface for the lifetime of the guard.
template <class Interface> class ScopedDeviceFactory {
public:
    explicit ScopedDeviceFactory(DeviceFactory<Interface> factory)
        : m_previous(Exchange(std::move(factory))) {}
    ~ScopedDeviceFactory() { Exchange(std::move(m_previous)); }
    ScopedDeviceFactory(const ScopedDeviceFactory&) = delete;
    ScopedDeviceFactory& operator=(const ScopedDeviceFactory&) = delete;

private:
    static DeviceFactory<Interface> Exchange(DeviceFactory<Interface> factory);
    DeviceFactory<Interface> m_previous;
};

} // namespace platform
