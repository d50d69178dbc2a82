// The facade's logger members: each forwards to the logger service.

#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsFacadeState.h"
#include "src/data/Logger.h"
#include "src/data/UdsLoggerService.h"

std::shared_ptr<Logger> CUpdateDataStruct::GetLogger(DWORD logger) const {
    return m_loggerService->Get(logger);
}

void CUpdateDataStruct::DeleteLoggers() {
    m_loggerService->DeleteAll();
}

void CUpdateDataStruct::FollowTestCase(const BYTE* oldRecord, const BYTE* newRecord) {
    m_loggerService->FollowTestCase(oldRecord, newRecord);
}

int CUpdateDataStruct::GetLoggerState(DWORD logger) {
    return m_loggerService->State(logger);
}

BYTE CUpdateDataStruct::GetLoggerTimeStampMode() const {
    return m_loggerService->TimeStampMode();
}

void CUpdateDataStruct::SetLoggerTimeStampMode(BYTE mode) {
    m_loggerService->SetTimeStampMode(mode);
}

BYTE CUpdateDataStruct::GetLoggerEntry(DWORD logger, DWORD number, BYTE* entry) {
    return m_loggerService->Entry(logger, number, entry);
}

BYTE CUpdateDataStruct::SendRequest(uds::Request request, uds::Call& call) const {
    return Ask(request, call);
}

void CUpdateDataStruct::NotifyPages(DWORD structId, void* record) const {
    Notify(structId, record);
}

void CUpdateDataStruct::SetClosing(bool closing) {
    m_state->closing.store(closing);
}

bool CUpdateDataStruct::Closing() const {
    return m_state->closing.load();
}
