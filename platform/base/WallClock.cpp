/*
 * Answers the calendar time from a replaceable source, or from the system when none is set; a
 * mutex guards the source.
 */
#include "platform/base/WallClock.h"

#include <ctime>
#include <mutex>
#include <utility>

namespace platform {

namespace wall_clock {

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

std::function<std::int64_t()>& Source() {
    static std::function<std::int64_t()> source;
    return source;
}

} // namespace wall_clock

std::int64_t WallClockSeconds() {
    std::function<std::int64_t()> source;
    {
        std::lock_guard<std::mutex> guard(wall_clock::Lock());
        // Copied so that the call runs outside the lock and may itself use this clock.
        source = wall_clock::Source();
    }
    return source ? source() : static_cast<std::int64_t>(std::time(nullptr));
}

ScopedWallClock::ScopedWallClock(std::function<std::int64_t()> now) {
    std::lock_guard<std::mutex> guard(wall_clock::Lock());
    m_previous = std::exchange(wall_clock::Source(), std::move(now));
}

// Restores the earlier source, so nested guards must end in reverse order.
ScopedWallClock::~ScopedWallClock() {
    std::lock_guard<std::mutex> guard(wall_clock::Lock());
    wall_clock::Source() = std::move(m_previous);
}

} // namespace platform
