// The facade's logger members: each forwards to the logger service.

#include "src/data/CUpdateDataStruct.h"
#include "src/data/Logger.h"
#include "src/data/UdsFacadeState.h"
#include "src/data/UdsLoggerService.h"

std::shared_ptr<Logger> CUpdateDataStruct::GetLogger(DWORD logger) const {
    return m_loggerService->Get(logger);
}

void CUpdateDataStruct::DeleteLoggers() {
    m_loggerService->DeleteAll();
}

// The loggers follow a new test case (old and new record, 98 bytes each).
void CUpdateDataStruct::FollowTestCase(const BYTE* oldRecord, const BYTE* newRecord) {
    m_loggerService->FollowTestCase(oldRecord, newRecord, IsConnected());
}

// The entry total of logger n, -1 without logger.
int CUpdateDataStruct::GetLoggerState(DWORD logger) {
    return m_loggerService->State(logger);
}

// How logger times are shown: 1 the time since the test started, else the event's date and
// time. The user settings page sets it.
BYTE CUpdateDataStruct::GetLoggerTimeStampMode() const {
    return m_loggerService->TimeStampMode();
}

void CUpdateDataStruct::SetLoggerTimeStampMode(BYTE mode) {
    m_loggerService->SetTimeStampMode(mode);
}

// 255 without logger; else the logger's answer (2 with the entry, 1 fetching, 0 none).
BYTE CUpdateDataStruct::GetLoggerEntry(DWORD logger, DWORD number, BYTE* entry) {
    return m_loggerService->Entry(logger, number, entry);
}

// Calls a request function (the clients built on the data layer reach the target here).
BYTE CUpdateDataStruct::SendRequest(uds::Request request, uds::Call& call) const {
    return Ask(request, call);
}

// Tells the pages through the update callback.
void CUpdateDataStruct::NotifyPages(DWORD structId, void* record) const {
    Notify(structId, record);
}

// Set while the connection closes: no new logger is made.
void CUpdateDataStruct::SetClosing(bool closing) {
    m_state->closing.store(closing);
}

bool CUpdateDataStruct::Closing() const {
    return m_state->closing.load();
}
