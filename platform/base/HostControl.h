#pragma once
// What the program would ask of the host machine itself: powering it off or restarting it, and
// setting its clock. Neither is allowed to this program here, so the shipped implementations
// answer kErrorNotAvailable; reading the clock works. Tests install recording fakes with
// ScopedDeviceFactory<HostPower> and ScopedDeviceFactory<HostClock>.

#include "platform/base/Types.h"
#include "platform/base/Unavailable.h"

#include <memory>

namespace platform {

// A moment in UTC, field by field (month 1 to 12, day of week 0 Sunday).
struct HostTime {
    WORD year = 0;
    WORD month = 0;
    WORD dayOfWeek = 0;
    WORD day = 0;
    WORD hour = 0;
    WORD minute = 0;
    WORD second = 0;
    WORD milliseconds = 0;
};

class HostPower {
public:
    virtual ~HostPower() = default;
    // Whether this program may power the host off or restart it at all.
    virtual bool Available() = 0;
    // Asks the host to power off or to restart; other programs may refuse (no force).
    virtual DWORD PowerOff() = 0;
    virtual DWORD Restart() = 0;
};

class HostClock {
public:
    virtual ~HostClock() = default;
    virtual DWORD GetUtc(HostTime& time) = 0;
    // Sets the host clock; kErrorInvalidParameter for a moment the calendar does not have.
    virtual DWORD SetUtc(const HostTime& time) = 0;
};

// Each gives an implementation in `out` (never null) and answers its status: kErrorNotAvailable
// on this host, unless a test installed a factory.
DWORD OpenHostPower(std::unique_ptr<HostPower>& out);
DWORD OpenHostClock(std::unique_ptr<HostClock>& out);

} // namespace platform
