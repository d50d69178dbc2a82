// Smart Mode: the accessors of the scan and path records; the scans, tasks and result queue are
// the Smart Mode service's.

#include "src/data/CUpdateDataStruct.h"
#include "src/data/SmartMode.h"
#include "src/data/UdsCommandService.h"
#include "src/data/UdsFacadeRules.h"
#include "src/data/UdsRecordCache.h"
#include "src/data/UdsSmartModeService.h"
#include "src/link/OpcodeHeader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace update_data_struct_smart_mode {

uds::AccessorRow SmartRow(WORD structId, uds::Request request) {
    return {"SmartMode", uds::Rule::C, uds::Shape::GetF, "", request, structId, structId, "None"};
}

} // namespace update_data_struct_smart_mode

// --- Accessors -----------------------------------------------------------------------------------

BYTE uds::FacadeRules::GetSmartRecord(WORD structId, uds::Request request, BYTE* record, BYTE force,
                                      const CacheFix& before) {
    const Target target = m_uds.m_cache->TargetOf(structId, 0);
    if (!target) {
        return opstatus::kNotRegistered;
    }
    // The record read from the cache alone names what the caller asked for too.
    if (before) {
        std::lock_guard<std::mutex> guard(*target.lock);
        before(target.cache, target.size);
    }
    uds::Args args;
    args.record = record;
    args.force = force;
    // A request names it again as it is made: another reader may have named its own path since.
    return GetChannelRule(update_data_struct_smart_mode::SmartRow(structId, request), target, args,
                          uds::Call{}, before);
}

BYTE CUpdateDataStruct::GetScanConfig(SCAN_CONFIG& record, BYTE force) {
    return uds::FacadeRules(*this).GetSmartRecord(171, uds::Request::GetFromTargetScanConfigAPI,
                                                  reinterpret_cast<BYTE*>(&record), force);
}

BYTE CUpdateDataStruct::GetScanStatusInfo(SCAN_STATUS_INFO& record, BYTE force) {
    return uds::FacadeRules(*this).GetSmartRecord(165, uds::Request::GetFromTargetScanStatusInfoAPI,
                                                  reinterpret_cast<BYTE*>(&record), force);
}

BYTE CUpdateDataStruct::GetInterfacePortInfo(INTERFACE_PORT_INFO& record, BYTE force) {
    return uds::FacadeRules(*this).GetSmartRecord(166,
                                                  uds::Request::GetFromTargetInterfacePortInfoAPI,
                                                  reinterpret_cast<BYTE*>(&record), force);
}

// The caller's HOP position (LOP number and HOP position) names the path asked for.
BYTE CUpdateDataStruct::GetHighOrderPathInfo(HIGH_ORDER_PATH_INFO& record, BYTE force) {
    auto* bytes = reinterpret_cast<BYTE*>(&record);
    const WORD position = uds::Word16(bytes, uds::hop::kPosition);
    return uds::FacadeRules(*this).GetSmartRecord(
        167, uds::Request::GetFromTargetHighOrderPathInfoAPI, bytes, force,
        [position](BYTE* cache, DWORD size) {
            if (size >= uds::kHighOrderPathSize) {
                uds::PutWord16(cache, uds::hop::kPosition, position);
            }
        });
}

BYTE CUpdateDataStruct::GetLowOrderPathInfo(LOW_ORDER_PATH_INFO& record, BYTE force) {
    auto* bytes = reinterpret_cast<BYTE*>(&record);
    BYTE id[8];
    std::memcpy(id, bytes + uds::lop::kNumber, 8);
    return uds::FacadeRules(*this).GetSmartRecord(
        168, uds::Request::GetFromTargetLowOrderPathInfoAPI, bytes, force,
        [&id](BYTE* cache, DWORD size) {
            if (size >= uds::kLowOrderPathSize) {
                std::memcpy(cache + uds::lop::kNumber, id, 8);
            }
        });
}

BYTE CUpdateDataStruct::GetPathSelectionConfig(PATH_SELECTION_CONFIG& record, BYTE force) {
    return uds::FacadeRules(*this).GetSmartRecord(170,
                                                  uds::Request::GetFromTargetPathSelectionConfigAPI,
                                                  reinterpret_cast<BYTE*>(&record), force);
}

bool CUpdateDataStruct::RemoveHOPEntry(const HIGH_ORDER_PATH_INFO& record) {
    return m_smartMode->ResultQueue().RemoveHop(reinterpret_cast<const BYTE*>(&record));
}

bool CUpdateDataStruct::RemoveLOPEntry(const LOW_ORDER_PATH_INFO& record) {
    return m_smartMode->ResultQueue().RemoveLop(reinterpret_cast<const BYTE*>(&record));
}

BYTE CUpdateDataStruct::StopSelfDiagnostic() {
    uds::Call call;
    return m_commands->Forward(uds::Request::StopSelfDiagnosticAPI, call);
}

// --- Scan and path selection ---------------------------------------------------------------------

// --- Task runner ---------------------------------------------------------------------------------

// --- Demo tasks ----------------------------------------------------------------------------------

// --- Discovery tasks -----------------------------------------------------------------------------

BYTE CUpdateDataStruct::SetSelfDiagnostic(const SDS_CONFIG& record) {
    return m_smartMode->SetSelfDiagnostic(reinterpret_cast<const BYTE*>(&record));
}

// Offline the data layer plays the scan the record asks for.
BYTE CUpdateDataStruct::SetScanConfig(const SCAN_CONFIG& record) {
    return m_smartMode->SetScanConfig(reinterpret_cast<const BYTE*>(&record));
}

BYTE CUpdateDataStruct::SetPathSelectionConfig(const PATH_SELECTION_CONFIG& record) {
    return m_smartMode->SetPathSelectionConfig(reinterpret_cast<const BYTE*>(&record));
}

bool CUpdateDataStruct::StartPathInfoTasks() {
    return m_smartMode->StartPathInfoTasks();
}

void CUpdateDataStruct::StopPathInfoTasks() {
    m_smartMode->StopPathInfoTasks();
}

bool CUpdateDataStruct::StartGetHOPInfoTask() {
    return m_smartMode->StartGetHOPInfoTask();
}

bool CUpdateDataStruct::StartGetLOPInfoTask() {
    return m_smartMode->StartGetLOPInfoTask();
}

// The update callback asks for a restart of the discovery tasks; a task runner does it, so
// that the receive thread never waits for tasks that wait for its answers.
void CUpdateDataStruct::RequestDiscoveryRestart() {
    m_smartMode->RequestDiscoveryRestart();
}

uds::SmartModeResultQueue& CUpdateDataStruct::ResultQueue() {
    return m_smartMode->ResultQueue();
}

bool CUpdateDataStruct::DemoRunning() const {
    return m_smartMode->DemoRunning();
}

bool CUpdateDataStruct::ScanFinished() const {
    return m_smartMode->ScanFinished();
}

bool CUpdateDataStruct::HopTaskRunning() const {
    return m_smartMode->HopTaskRunning();
}

bool CUpdateDataStruct::LopTaskRunning() const {
    return m_smartMode->LopTaskRunning();
}

// The Smart Mode scan byte: 1 while a Smart Mode scan is selected.
BYTE CUpdateDataStruct::SmartModeScan() const {
    return m_smartMode->SmartModeScan();
}

// Stops the demo and discovery tasks and joins every thread they run on.
void CUpdateDataStruct::StopSmartModeTasks() {
    m_smartMode->StopTasks();
}

void CUpdateDataStruct::SetSmartModeCallback(UDSCallback callback, void* userData) {
    m_smartMode->SetCallback(callback, userData);
}

// The discovery tasks read the paths and the selection with the accessors' rule.
BYTE uds::FacadeRules::ReadSmartRecord(WORD structId, BYTE* record) {
    switch (structId) {
    case 167:
        return m_uds.GetHighOrderPathInfo(reinterpret_cast<HIGH_ORDER_PATH_INFO&>(*record), 1);
    case 168:
        return m_uds.GetLowOrderPathInfo(reinterpret_cast<LOW_ORDER_PATH_INFO&>(*record), 1);
    default:
        return m_uds.GetPathSelectionConfig(reinterpret_cast<PATH_SELECTION_CONFIG&>(*record), 1);
    }
}
