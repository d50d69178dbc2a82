#pragma once
// The opening of a target connection, as the data layer runs it, driven through the flat request
// functions against a real connection: power for a power-managed unit, the session, the
// encryption check and the interface version, the flag table, the board and FPGA lists, the
// clock, the self-diagnostic and scan states, the round-trip delay configurations of both
// analyzers, then the object manager and its synchronizer. Also the shutdown. The driver plays
// the dispatcher: it registers every family with an event callback and keeps what arrives.

#include "platform/base/Types.h"
#include "src/opcodes/SystemRequestApi.h"
#include "src/opcodes/records/RoundTripDelayRecords.h"

#include <memory>
#include <mutex>
#include <vector>

class ObjectManagerH;
class RkConnection;
class UdsObjectConnection;

namespace sui::test {

struct OpeningResult {
    BYTE status = 0;     // the opening's answer
    BYTE validation = 0; // the encryption check's answer
    BYTE versionStatus = 0;
    WORD hostVersion = 0;
    WORD targetVersion = 0;
    bool sessionOpened = false;
    std::vector<WORD> polledIds; // struct ids whose flag is 1: they must be polled
    TARGET_BOARD_INFO_NODE boards;
    BYTE boardCount = 0;
    TARGET_FPGA_INFO_NODE fpgas;
    BYTE fpgaCount = 0;
    REAL_TIME clock{};
    SDS_STATUS sdsStatus{};
    SCAN_STATUS_INFO scanStatus{};
    ROUND_TRIP_DELAY_CONFIG roundTripDelay[2]{};
    // The answers of the reads after the checks, in the order they ran.
    std::vector<BYTE> readStatuses;
};

struct ReceivedEvent {
    DWORD structId = 0;
    std::vector<BYTE> record; // the first bytes of the record, as far as the struct id's size
};

class OpeningDriver {
public:
    explicit OpeningDriver(RkConnection& connection);
    ~OpeningDriver();
    OpeningDriver(const OpeningDriver&) = delete;
    OpeningDriver& operator=(const OpeningDriver&) = delete;

    // Runs the opening and answers what it found; `result.status` is the opening's answer. On a
    // connection that already has a session the link steps are skipped. Without `objectModel`
    // the opening ends after its reads (no object manager).
    std::unique_ptr<OpeningResult> Open(bool objectModel = true);
    // Shutdown: system-manager command 0 on module types 1 and 2, then the session disconnect
    // and, on a power-managed unit, the unit close. Answers the shutdown request's answer (0 when
    // none was sent).
    BYTE Shutdown(BYTE moduleType);

    ObjectManagerH* Manager() const { return m_manager.get(); }
    std::vector<ReceivedEvent> Events();

    static int OnEvent(SessionHandle* session, void* owner, DWORD structId, void* record);

private:
    void ReadAfterChecks(SessionHandle* session, OpeningResult& result);

    RkConnection& m_connection;
    std::unique_ptr<UdsObjectConnection> m_objects;
    std::unique_ptr<ObjectManagerH> m_manager;
    bool m_registered = false;
    std::mutex m_lock;
    std::vector<ReceivedEvent> m_events;
};

} // namespace sui::test
