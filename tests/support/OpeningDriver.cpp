#include "tests/support/OpeningDriver.h"

#include "src/core/Trace.h"
#include "src/core/objmodel/ObjectManagerH.h"
#include "src/data/UdsObjectConnection.h"
#include "src/link/RkConnection.h"
#include "src/link/UDPBridgeCommand.h"
#include "src/opcodes/MeasurementRequestApi.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <set>
#include <span>

namespace sui::test {

namespace opening_driver {

// Statuses of the encryption check with which the interface version is read.
bool ValidationLetsVersionRun(BYTE status) {
    return status == 1 || status == 3 || status == 8 || status == 9;
}

// Every family that takes an event callback, as the dispatcher registers them at first use.
void RegisterFamilies(void* owner, OpcodeEventCallback callback) {
    using Registration = WORD (*)(void*, OpcodeEventCallback);
    const Registration registrations[] = {
        RegisterDS1OpcodeAPI,
        RegisterDS3OpcodeAPI,
        RegisterDatacomOpcodeAPI,
        RegisterSTS3MuxOpcodeAPI,
        RegisterM13MuxOpcodeAPI,
        RegisterTestcaseOpcodeAPI,
        RegisterSonetOpcodeAPI,
        RegisterBitsOpcodeAPI,
        RegisterConnectorOpcodeAPI,
        RegisterDigitizerOpcodeAPI,
        RegisterLoggerOpcodeAPI,
        RegisterDS0OpcodeAPI,
        RegisterSTS12MuxOpcodeAPI,
        RegisterTargetInfoOpcodeAPI,
        RegisterE1OpcodeAPI,
        RegisterE3OpcodeAPI,
        RegisterE123OpcodeAPI,
        RegisterPDHMuxOpcodeAPI,
        RegisterSDHMuxOpcodeAPI,
        RegisterSTMConnectorOpcodeAPI,
        RegisterSTS48MuxOpcodeAPI,
        RegisterNetManageInfoOpcodeAPI,
        RegisterE0OpcodeAPI,
        RegisterSTS192MuxOpcodeAPI,
        RegisterFMSOpcodeAPI,
        RegisterSysLogOpcodeAPI,
        RegisterMaintenanceCommandOpcodeAPI,
        RegisterRTSOpcodeAPI,
        RegisterSDSOpcodeAPI,
        RegisterSmartModeOpcodeAPI,
        RegisterSystemManagerOpcodeAPI,
        RegisterTargetSettingsOpcodeAPI,
        RegisterEPMSOpcodeAPI,
        RegisterCommLoggerOpcodeAPI,
        RegisterE4OpcodeAPI,
        RegisterAutoDetectionOpcodeAPI,
        RegisterOCConnectorOpcodeAPI,
        RegisterRoundTripDelayOpcodeAPI,
        RegisterFreqOffsetOpcodeAPI,
        RegisterSDTOpcodeAPI,
    };
    for (Registration registration : registrations) {
        registration(owner, callback);
    }
}

// The size of the record a struct id names among the declared records; 0 when none does.
std::size_t RecordSize(DWORD structId) {
    for (const auto& list :
         {std::span<const records::RecordDesc* const>(records::kSystemRecords),
          std::span<const records::RecordDesc* const>(records::kTargetInfoRecords),
          std::span<const records::RecordDesc* const>(records::kDs1Records)}) {
        for (const records::RecordDesc* desc : list) {
            for (WORD id : desc->structIds) {
                if (id == structId) {
                    return desc->size;
                }
            }
        }
    }
    return 0;
}

} // namespace opening_driver

namespace opening_driver {

// The drivers alive: the families stay registered with a driver's address after it is gone,
// and an event the receive thread is handing on may arrive just then.
std::mutex& LiveLock() {
    static std::mutex lock;
    return lock;
}
std::set<const OpeningDriver*>& Live() {
    static std::set<const OpeningDriver*> live;
    return live;
}

} // namespace opening_driver

OpeningDriver::OpeningDriver(RkConnection& connection) : m_connection(connection) {
    std::lock_guard<std::mutex> guard(opening_driver::LiveLock());
    opening_driver::Live().insert(this);
}

OpeningDriver::~OpeningDriver() {
    {
        std::lock_guard<std::mutex> guard(opening_driver::LiveLock());
        opening_driver::Live().erase(this);
    }
    m_manager.reset();
    m_objects.reset();
}

int OpeningDriver::OnEvent(SessionHandle*, void* owner, DWORD structId, void* record) {
    auto* self = static_cast<OpeningDriver*>(owner);
    ReceivedEvent event;
    event.structId = structId;
    if (record != nullptr) {
        const BYTE* bytes = static_cast<const BYTE*>(record);
        event.record.assign(bytes, bytes + opening_driver::RecordSize(structId));
    }
    std::lock_guard<std::mutex> live(opening_driver::LiveLock());
    if (opening_driver::Live().count(self) == 0) {
        return 1;
    }
    std::lock_guard<std::mutex> guard(self->m_lock);
    self->m_events.push_back(std::move(event));
    return 1;
}

std::vector<ReceivedEvent> OpeningDriver::Events() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_events;
}

std::unique_ptr<OpeningResult> OpeningDriver::Open(bool objectModel) {
    auto result = std::make_unique<OpeningResult>();
    if (m_connection.GetSessionHandle() == nullptr) {
        m_connection.ApplySettings();
        if (m_connection.NeedsLinkLayer()) {
            const int opened = m_connection.Open(RkConnection::kLinkMask);
            if (opened != 0) {
                result->status = opened == -1 ? 16 : 12;
                return result;
            }
            auto* unit =
                static_cast<UDPBridgeCommand*>(m_connection.GetLayer(RkConnection::kUnitCommands));
            BYTE grant = 0;
            if (unit == nullptr || unit->SendBridgeCommand19(&grant) != 0) {
                m_connection.Close(RkConnection::kLinkMask, true);
                result->status = 16;
                return result;
            }
            if (grant == 0) {
                m_connection.Close(RkConnection::kLinkMask, true);
                result->status = 15;
                return result;
            }
        }
        const int opened = m_connection.Open(RkConnection::kSessionMask);
        if (opened != 0) {
            const BYTE link = m_connection.GetConnectReply();
            result->status = opened == 2 && (link == 1 || link == 2) ? 14 : 12;
            return result;
        }
    }
    SessionHandle* session = m_connection.GetSessionHandle();
    if (session == nullptr) {
        const BYTE link = m_connection.GetConnectReply();
        result->status = link == 1 || link == 2 ? 14 : 12;
        return result;
    }
    result->sessionOpened = true;
    // As the dispatcher does at its first use only.
    if (!m_registered) {
        opening_driver::RegisterFamilies(this, &OpeningDriver::OnEvent);
        m_registered = true;
    }

    result->validation = ValidateTargetEncryptionAPI(session);
    result->status = result->validation;
    if (opening_driver::ValidationLetsVersionRun(result->validation)) {
        result->versionStatus =
            GetAPIVersionAPI(session, &result->hostVersion, &result->targetVersion);
        result->status = result->versionStatus;
        if (result->versionStatus == 1) {
            // Sent without waiting into a scratch record (larger than any record a message
            // carries): the answer arrives as an event, and nothing is kept here.
            alignas(8) BYTE scratch[2048] = {};
            GetFromTargetAutoDetectionResultAPI(
                session, reinterpret_cast<AUTOMATIC_DETECTION_RESULT*>(scratch), 0);
        } else {
            TraceMsg("Error with GetAPIVersionAPI, rokentaapi code: %d", result->versionStatus);
        }
    } else {
        TraceMsg("Error with ValidateTargetEncryptionAPI, rokentaapi code: %d", result->validation);
    }
    ReadAfterChecks(session, *result);
    if (!objectModel) {
        return result;
    }
    m_manager.reset();
    m_objects = std::make_unique<UdsObjectConnection>(m_connection);
    m_manager = std::make_unique<ObjectManagerH>();
    m_manager->CreateSynchronizationObject(m_objects.get());
    return result;
}

void OpeningDriver::ReadAfterChecks(SessionHandle* session, OpeningResult& result) {
    TARGET_STRUCT_FLAGS flags{};
    result.readStatuses.push_back(TargetTargetInfoCmd0bAPI(session, &flags));
    for (WORD id = 0; id < sizeof flags.flags; ++id) {
        if (flags.flags[id] == 1) {
            result.polledIds.push_back(id);
        }
    }
    result.readStatuses.push_back(
        GetFromTargetTargetBoardInfoAPI(session, &result.boards, &result.boardCount));
    result.readStatuses.push_back(
        GetFromTargetTargetFPGAInfoAPI(session, &result.fpgas, &result.fpgaCount));
    result.clock.fields = 7;
    result.readStatuses.push_back(GetFromTargetRealTimeAPI(session, &result.clock));
    result.readStatuses.push_back(GetFromTargetSDSStatusAPI(session, &result.sdsStatus));
    result.readStatuses.push_back(GetFromTargetScanStatusInfoAPI(session, &result.scanStatus));
    for (DWORD analyzer = 0; analyzer < 2; ++analyzer) {
        ROUND_TRIP_DELAY_CONFIG& config = result.roundTripDelay[analyzer];
        config.connectionId = analyzer;
        result.readStatuses.push_back(GetFromTargetRoundTripDelayConfigAPI(session, &config));
    }
}

BYTE OpeningDriver::Shutdown(BYTE moduleType) {
    BYTE answer = 0;
    if (SessionHandle* session = m_connection.GetSessionHandle();
        session != nullptr && (moduleType == 1 || moduleType == 2)) {
        answer = ShutdownTargetAPI(session);
    }
    m_manager.reset();
    m_objects.reset();
    m_connection.Close(RkConnection::kSessionMask, true);
    if (m_connection.NeedsLinkLayer()) {
        m_connection.Close(RkConnection::kLinkMask, true);
    }
    return answer;
}

} // namespace sui::test
