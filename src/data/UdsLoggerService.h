#pragma once
// The event loggers: one client per test that the test case defines, made when a test appears
// and dropped with the connection. Owns the loggers, their lock and the time-stamp mode.

#include "platform/base/Types.h"

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class Logger;

namespace uds {

class LoggerService {
public:
    // Makes the logger of a test (the loggers read the target through the data layer);
    // `closing` holds while the connection closes, when no new logger is made.
    LoggerService(std::function<std::shared_ptr<Logger>(int test)> make,
                  std::function<bool()> closing);

    std::shared_ptr<Logger> Get(DWORD logger) const;
    // Each logger's thread is stopped and joined as its last reference goes.
    void DeleteAll();
    // With the unit `connected`, a logger whose client has ended is replaced as the test case
    // arrives (one that ended offline keeps the entries the unit pushed to it).
    void FollowTestCase(const BYTE* oldRecord, const BYTE* newRecord, bool connected);
    // The link came back: each logger fetches its log anew; one whose client has ended (it was
    // made while the unit could not be reached) is replaced by a new one.
    void Reconnected();
    int State(DWORD logger) const;
    BYTE Entry(DWORD logger, DWORD number, BYTE* entry) const;
    BYTE TimeStampMode() const { return m_timeStampMode.load(); }
    void SetTimeStampMode(BYTE mode) { m_timeStampMode.store(mode); }

private:
    // The logger of `test`, made when there is none or its client has ended (none is made while
    // the connection closes).
    std::shared_ptr<Logger> Make(int test);

    std::function<std::shared_ptr<Logger>(int test)> m_make;
    std::function<bool()> m_closing;
    std::atomic<BYTE> m_timeStampMode{1}; // 1 relative times, 0 absolute
    mutable std::mutex m_lock;
    std::array<std::shared_ptr<Logger>, 2> m_loggers;
};

} // namespace uds
