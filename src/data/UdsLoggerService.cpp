#include "src/data/UdsLoggerService.h"

#include "src/data/Logger.h"
#include "src/data/RecordWords.h"

#include <cstring>

namespace uds_logger_service {

using uds::Word32;

} // namespace uds_logger_service

namespace uds {

LoggerService::LoggerService(std::function<std::shared_ptr<Logger>(int test)> make,
                             std::function<bool()> closing)
    : m_make(std::move(make)), m_closing(std::move(closing)) {}

std::shared_ptr<Logger> LoggerService::Get(DWORD logger) const {
    if (logger > 1) {
        return nullptr;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    return m_loggers[logger];
}

void LoggerService::DeleteAll() {
    std::array<std::shared_ptr<Logger>, 2> gone;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        gone.swap(m_loggers);
    }
}

void LoggerService::FollowTestCase(const BYTE* oldRecord, const BYTE* newRecord, bool connected) {
    using uds::Word32;
    for (int test = 0; test < 2; ++test) {
        const DWORD at = 4 + 17 * static_cast<DWORD>(test);
        const DWORD newType = Word32(newRecord, at);
        const BYTE oldRun = oldRecord[at + 12];
        const BYTE newRun = newRecord[at + 12];
        std::shared_ptr<Logger> logger = Get(static_cast<DWORD>(test));
        // A logger whose client ended (made while the unit could not be reached) is replaced
        // here too once the unit answers: a test case that arrives before the reconnection's
        // own turn is followed.
        if (newType != 0 && (logger == nullptr || (connected && logger->Ended()))) {
            logger = Make(test);
        }
        if (logger == nullptr) {
            continue;
        }
        if (newType == 0 && newRun != oldRun) {
            logger->StopNotice(1);
        }
        if (newRun == 1) {
            if (!logger->Active()) {
                logger->Start();
            }
        } else if (newRun != oldRun) {
            logger->StopNotice(0);
        }
        const DWORD wordAt = 48 + 4 * static_cast<DWORD>(test);
        if (oldRun != 0 && Word32(newRecord, wordAt) == 0 && Word32(oldRecord, wordAt) != 0) {
            logger->StopNotice(1);
        }
    }
}

std::shared_ptr<Logger> LoggerService::Make(int test) {
    if (m_closing()) {
        return Get(static_cast<DWORD>(test));
    }
    auto made = m_make(test);
    std::shared_ptr<Logger> gone;
    std::lock_guard<std::mutex> guard(m_lock);
    std::shared_ptr<Logger>& slot = m_loggers[test];
    // A close that began while the logger was made has emptied the slots (or empties them once
    // this lock is free): the new logger is not kept past it.
    if (!m_closing() && (slot == nullptr || slot->Ended())) {
        // The ended logger's thread is joined as its last reference goes, outside the lock.
        gone = std::move(slot);
        slot = made;
    }
    return slot;
}

void LoggerService::Reconnected() {
    for (int test = 0; test < 2; ++test) {
        std::shared_ptr<Logger> logger = Get(static_cast<DWORD>(test));
        if (logger == nullptr) {
            continue;
        }
        if (!logger->Ended()) {
            logger->Reconnected();
            continue;
        }
        const bool active = logger->Active();
        logger = Make(test);
        if (logger != nullptr && active && !logger->Active()) {
            logger->Start();
        }
    }
}

int LoggerService::State(DWORD logger) const {
    const std::shared_ptr<Logger> own = Get(logger);
    return own != nullptr ? static_cast<int>(own->Total()) : -1;
}

BYTE LoggerService::Entry(DWORD logger, DWORD number, BYTE* entry) const {
    const std::shared_ptr<Logger> own = Get(logger);
    if (own == nullptr) {
        return 255;
    }
    return own->ReadEntry(number, entry);
}

} // namespace uds
