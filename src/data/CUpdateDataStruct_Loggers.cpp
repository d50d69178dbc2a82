// One event-logger client per test that the test case defines.

#include "src/data/CUpdateDataStruct.h"
#include "src/data/Logger.h"

#include <cstring>

namespace update_data_struct_loggers {

DWORD Word(const BYTE* at) {
    DWORD value = 0;
    std::memcpy(&value, at, 4);
    return value;
}

} // namespace update_data_struct_loggers

std::shared_ptr<Logger> CUpdateDataStruct::GetLogger(DWORD logger) const {
    if (logger > 1) {
        return nullptr;
    }
    std::lock_guard<std::mutex> guard(m_loggerLock);
    return m_loggers[logger];
}

void CUpdateDataStruct::DeleteLoggers() {
    std::array<std::shared_ptr<Logger>, 2> gone;
    {
        std::lock_guard<std::mutex> guard(m_loggerLock);
        gone.swap(m_loggers);
    }
    // Each logger's thread is stopped and joined as the last reference goes.
}

void CUpdateDataStruct::FollowTestCase(const BYTE* oldRecord, const BYTE* newRecord) {
    using update_data_struct_loggers::Word;
    for (int test = 0; test < 2; ++test) {
        const DWORD at = 4 + 17 * static_cast<DWORD>(test);
        const DWORD newType = Word(newRecord + at);
        const BYTE oldRun = oldRecord[at + 12];
        const BYTE newRun = newRecord[at + 12];
        std::shared_ptr<Logger> logger = GetLogger(static_cast<DWORD>(test));
        if (newType != 0 && logger == nullptr && !m_closing.load()) {
            auto made = std::make_shared<Logger>(*this, test);
            std::lock_guard<std::mutex> guard(m_loggerLock);
            if (m_loggers[test] == nullptr) {
                m_loggers[test] = made;
            }
            logger = m_loggers[test];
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
        if (oldRun != 0 && Word(newRecord + wordAt) == 0 && Word(oldRecord + wordAt) != 0) {
            logger->StopNotice(1);
        }
    }
}

int CUpdateDataStruct::GetLoggerState(DWORD logger) {
    const std::shared_ptr<Logger> own = GetLogger(logger);
    return own != nullptr ? static_cast<int>(own->Total()) : -1;
}

BYTE CUpdateDataStruct::GetLoggerTimeStampMode() const {
    return m_loggerTimeStampMode.load();
}

void CUpdateDataStruct::SetLoggerTimeStampMode(BYTE mode) {
    m_loggerTimeStampMode.store(mode);
}

BYTE CUpdateDataStruct::GetLoggerEntry(DWORD logger, DWORD number, BYTE* entry) {
    const std::shared_ptr<Logger> own = GetLogger(logger);
    if (own == nullptr) {
        return 255;
    }
    return own->ReadEntry(number, entry);
}
