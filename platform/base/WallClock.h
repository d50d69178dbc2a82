#pragma once
// The host's calendar clock: seconds since 1970-01-01 00:00:00 UTC. What the program sends the
// unit as the host's time reads it here, so a test can fix the host's time (ScopedWallClock) and
// compare what is shown with it.

#include <cstdint>
#include <functional>

namespace platform {

// The host's time now, in UTC seconds.
std::int64_t WallClockSeconds();

// Makes `now` the host's time for its lifetime.
class ScopedWallClock {
public:
    explicit ScopedWallClock(std::function<std::int64_t()> now);
    ~ScopedWallClock();
    ScopedWallClock(const ScopedWallClock&) = delete;
    ScopedWallClock& operator=(const ScopedWallClock&) = delete;

private:
    std::function<std::int64_t()> m_previous;
};

} // namespace platform
