#include "platform/base/Unavailable.h"

#include "platform/base/Errors.h"
#include "platform/base/HostControl.h"

#include <cstring>
#include <ctime>
#include <mutex>

namespace platform {

namespace unavailable {

// The handle is left untouched on failure, so a caller's initial 0 still means no connection.
class UnavailableDialUpLibrary final : public DialUpLibrary {
public:
    DWORD OpenSLIPConnectionDllAPI(const std::string&, DWORD*) override {
        return kErrorNotAvailable;
    }
    DWORD CloseSLIPConnectionDllAPI(DWORD*, DWORD) override { return kErrorNotAvailable; }
    DWORD SLIPConnectDllAPI(DWORD*) override { return kErrorNotAvailable; }
};

// Without the driver there is no configuration file either: every key is missing, so every
// port number is 0 and the link stays closed.
class UnavailableParallelLinkDriver final : public ParallelLinkDriver {
public:
    int ReadSystemConfigInt(const std::string&, const std::string&, int fallback) override {
        return fallback;
    }
    DWORD OpenVxDHandle(Event&, DWORD& driverHandle) override {
        // Cleared so that a caller who overlooks the status does not go on with a stale handle.
        driverHandle = 0;
        return kErrorNotAvailable;
    }
    DWORD WritePortWord(WORD, WORD) override { return kErrorNotAvailable; }
    DWORD WritePortDword(WORD, DWORD) override { return kErrorNotAvailable; }
    DWORD ReadPortDword(WORD, DWORD& value) override {
        value = 0;
        return kErrorNotAvailable;
    }
    BYTE* MapCardMemory(DWORD, std::size_t) override { return nullptr; }
};

class UnavailableZelkDeviceManager final : public ZelkDeviceManager {
public:
    DWORD DeviceForAddress(DWORD, std::shared_ptr<ZelkDevice>& device) override {
        device.reset();
        return kErrorNotAvailable;
    }
};

// The program may not power the host off or restart it.
class UnavailableHostPower final : public HostPower {
public:
    bool Available() override { return false; }
    DWORD PowerOff() override { return kErrorNotAvailable; }
    DWORD Restart() override { return kErrorNotAvailable; }
};

// The clock is read from the system; setting it is the system administrator's business.
class UnavailableHostClock final : public HostClock {
public:
    DWORD GetUtc(HostTime& time) override {
        // gmtime_r fills the local `utc` rather than a buffer shared between threads.
        const std::time_t now = std::time(nullptr);
        std::tm utc{};
        if (gmtime_r(&now, &utc) == nullptr) {
            time = {};
            return kErrorNotAvailable;
        }
        // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become 2024 and 1. tm_wday
        // needs no shift: 0 is Sunday.
        time.year = static_cast<WORD>(utc.tm_year + 1900);
        time.month = static_cast<WORD>(utc.tm_mon + 1);
        time.dayOfWeek = static_cast<WORD>(utc.tm_wday);
        time.day = static_cast<WORD>(utc.tm_mday);
        time.hour = static_cast<WORD>(utc.tm_hour);
        time.minute = static_cast<WORD>(utc.tm_min);
        time.second = static_cast<WORD>(utc.tm_sec);
        // std::time has whole seconds, so there is no fraction to report.
        time.milliseconds = 0;
        return kErrorSuccess;
    }
    DWORD SetUtc(const HostTime&) override { return kErrorNotAvailable; }
};

std::mutex& FactoryLock() {
    static std::mutex lock;
    return lock;
}

// One slot exists per Interface type, empty until a factory is installed. Hold FactoryLock while
// using the reference.
template <class Interface> DeviceFactory<Interface>& FactorySlot() {
    static DeviceFactory<Interface> factory;
    return factory;
}

template <class Interface, class Fallback> DWORD Make(std::unique_ptr<Interface>& out) {
    DeviceFactory<Interface> factory;
    {
        std::lock_guard guard(FactoryLock());
        // Copied under the lock but called after it is released: the mutex is not recursive, so a
        // factory that opens another device or installs a factory would otherwise deadlock.
        factory = FactorySlot<Interface>();
    }
    if (factory) {
        const DWORD status = factory(out);
        // The factory's own status counts only if `out` holds an object, even when that status is
        // an error. With `out` empty the status is dropped and the fallback is used.
        if (out) {
            return status;
        }
    }
    out = std::make_unique<Fallback>();
    return kErrorNotAvailable;
}

} // namespace unavailable

template <class Interface>
DeviceFactory<Interface>
ScopedDeviceFactory<Interface>::Exchange(DeviceFactory<Interface> factory) {
    std::lock_guard guard(unavailable::FactoryLock());
    // After the swap the parameter holds the former factory, which the guard keeps and puts back.
    // Nested guards must therefore end in reverse order of creation.
    std::swap(unavailable::FactorySlot<Interface>(), factory);
    return factory;
}

// Exchange is defined in this source file, so an interface needs a line here before other files
// can use its guard.
template class ScopedDeviceFactory<DialUpLibrary>;
template class ScopedDeviceFactory<ParallelLinkDriver>;
template class ScopedDeviceFactory<ZelkDeviceManager>;
template class ScopedDeviceFactory<HostPower>;
template class ScopedDeviceFactory<HostClock>;

DWORD ZelkDeviceAddress(BYTE unit, BYTE slot) {
    // Copying bytes keeps the memory order on any host. Unit 2 and slot 5 give 00 00 02 05, which
    // a little-endian host reads as 0x05020000.
    const BYTE bytes[4] = {0, 0, unit, slot};
    DWORD address = 0;
    std::memcpy(&address, bytes, sizeof address);
    return address;
}

DWORD LoadDialUpLibrary(std::unique_ptr<DialUpLibrary>& out) {
    return unavailable::Make<DialUpLibrary, unavailable::UnavailableDialUpLibrary>(out);
}

DWORD OpenParallelLinkDriver(std::unique_ptr<ParallelLinkDriver>& out) {
    return unavailable::Make<ParallelLinkDriver, unavailable::UnavailableParallelLinkDriver>(out);
}

DWORD CreateZelkDeviceManager(std::unique_ptr<ZelkDeviceManager>& out) {
    return unavailable::Make<ZelkDeviceManager, unavailable::UnavailableZelkDeviceManager>(out);
}

DWORD OpenHostPower(std::unique_ptr<HostPower>& out) {
    return unavailable::Make<HostPower, unavailable::UnavailableHostPower>(out);
}

// The fallback comes with kErrorNotAvailable although its GetUtc works, so that status alone does
// not mean the time cannot be read.
DWORD OpenHostClock(std::unique_ptr<HostClock>& out) {
    return unavailable::Make<HostClock, unavailable::UnavailableHostClock>(out);
}

} // namespace platform
