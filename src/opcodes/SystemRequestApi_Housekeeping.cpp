// Flat request functions of the housekeeping families (system log, maintenance, fault
// management) and the list functions of their records.

#include "src/opcodes/SystemRequestApi.h"

#include "src/opcodes/FamilyCall.h"

#include <vector>

namespace system_request_api_housekeeping {

// Copies the entries before building: the caller's bytes are never converted in place.
template <typename Record>
BYTE Build(const void* firstEntry, ListNode<Record>* first, DWORD count, DWORD length, bool swap) {
    if (firstEntry == nullptr && length != 0) {
        return 0;
    }
    const BYTE* bytes = static_cast<const BYTE*>(firstEntry);
    std::vector<BYTE> copy(bytes, bytes + length);
    const records::RecordDesc& desc = records::DescOf<Record>();
    return BuildList<Record>({&desc, 6, swap}, copy.data(), copy.size(), count, first);
}

template <typename Record> bool Free(ListNode<Record>* first) {
    if (first != nullptr) {
        first->Release();
    }
    return true;
}

} // namespace system_request_api_housekeeping

BYTE GetFromTargetDryContactAPI(SessionHandle* s, DRY_CONTACT* record) {
    return opcodes::WithFamily<CFMSOpcode>(
        [&](CFMSOpcode& f) { return f.GetFromTargetDryContact(s, record); });
}

BYTE GetFromTargetOutputRelayAPI(SessionHandle* s, OUTPUT_RELAY* record) {
    return opcodes::WithFamily<CFMSOpcode>(
        [&](CFMSOpcode& f) { return f.GetFromTargetOutputRelay(s, record); });
}

BYTE GetFromTargetEventTypeAPI(SessionHandle* s, EVENT_TYPE_ENTRY_NODE* first, BYTE* count) {
    return opcodes::WithFamily<CFMSOpcode>(
        [&](CFMSOpcode& f) { return f.GetFromTargetEventType(s, first, count); });
}

BYTE TargetFMSCmd5API(SessionHandle* s, const EVENT_TYPE_ENTRY* entry) {
    return opcodes::WithFamily<CFMSOpcode>(
        [&](CFMSOpcode& f) { return f.TargetFMSCmd5(s, entry); });
}

BYTE TargetFMSCmd6API(SessionHandle* s, const char* name) {
    return opcodes::WithFamily<CFMSOpcode>([&](CFMSOpcode& f) { return f.TargetFMSCmd6(s, name); });
}

BYTE GetFromTargetEventTypeListAPI(SessionHandle* s, EVENT_TYPE_LIST_ENTRY_NODE* first,
                                   BYTE* count) {
    return opcodes::WithFamily<CFMSOpcode>(
        [&](CFMSOpcode& f) { return f.GetFromTargetEventTypeList(s, first, count); });
}

BYTE GetFromTargetActiveAlarmAPI(SessionHandle* s, ACTIVE_ALARM_ENTRY_NODE* first, BYTE* byteA,
                                 BYTE* byteB, WORD* count) {
    return opcodes::WithFamily<CFMSOpcode>(
        [&](CFMSOpcode& f) { return f.GetFromTargetActiveAlarm(s, first, byteA, byteB, count); });
}

BYTE TargetFMSCmd10API(SessionHandle* s) {
    return opcodes::WithFamily<CFMSOpcode>([&](CFMSOpcode& f) { return f.TargetFMSCmd10(s); });
}

BYTE SendToTargetDryContactAPI(SessionHandle* s, const DRY_CONTACT* source) {
    return opcodes::WithFamily<CFMSOpcode>(
        [&](CFMSOpcode& f) { return f.SendToTargetDryContact(s, source); });
}

BYTE SendToTargetOutputRelayAPI(SessionHandle* s, const OUTPUT_RELAY* source) {
    return opcodes::WithFamily<CFMSOpcode>(
        [&](CFMSOpcode& f) { return f.SendToTargetOutputRelay(s, source); });
}

BYTE GetFromTargetSysLogAPI(SessionHandle* s, WORD firstEntry, WORD count) {
    return opcodes::WithFamily<CSysLogOpcode>(
        [&](CSysLogOpcode& f) { return f.GetFromTargetSysLog(s, firstEntry, count); });
}

BYTE ClearSysLogAPI(SessionHandle* s) {
    return opcodes::WithFamily<CSysLogOpcode>([&](CSysLogOpcode& f) { return f.ClearSysLog(s); });
}

BYTE SetOutputRelayStateAPI(SessionHandle* s, BYTE relay, BYTE state) {
    return opcodes::WithFamily<CMaintenanceCommandOpcode>(
        [&](CMaintenanceCommandOpcode& f) { return f.SetOutputRelayState(s, relay, state); });
}

BYTE SetOutputRelaySeverityAPI(SessionHandle* s, BYTE relay, BYTE severity) {
    return opcodes::WithFamily<CMaintenanceCommandOpcode>(
        [&](CMaintenanceCommandOpcode& f) { return f.SetOutputRelaySeverity(s, relay, severity); });
}

BYTE GetFromTargetBatteryABStatusAPI(SessionHandle* s, BATTERY_AB_STATUS* dest, BYTE wait) {
    return opcodes::WithFamily<CMaintenanceCommandOpcode>([&](CMaintenanceCommandOpcode& f) {
        return f.GetFromTargetBatteryABStatus(s, dest, wait);
    });
}

BYTE GetFromTargetTemperatureThresholdsAPI(SessionHandle* s, TEMPERATURE_THRESHOLDS* dest) {
    return opcodes::WithFamily<CMaintenanceCommandOpcode>([&](CMaintenanceCommandOpcode& f) {
        return f.GetFromTargetTemperatureThresholds(s, dest);
    });
}

BYTE GetFromTargetDryContactStatusAPI(SessionHandle* s, DRY_CONTACT_STATUS* record) {
    return opcodes::WithFamily<CMaintenanceCommandOpcode>(
        [&](CMaintenanceCommandOpcode& f) { return f.GetFromTargetDryContactStatus(s, record); });
}

BYTE SendToTargetTemperatureThresholdsAPI(SessionHandle* s, const TEMPERATURE_THRESHOLDS* record) {
    return opcodes::WithFamily<CMaintenanceCommandOpcode>([&](CMaintenanceCommandOpcode& f) {
        return record != nullptr ? f.SendToTargetTemperatureThresholds(s, *record)
                                 : opstatus::kNoResponse;
    });
}

bool FreeEventTypeListAPI(EVENT_TYPE_ENTRY_NODE* first) {
    return system_request_api_housekeeping::Free(first);
}
bool FreeEventTypeListEntriesAPI(EVENT_TYPE_LIST_ENTRY_NODE* first) {
    return system_request_api_housekeeping::Free(first);
}
bool FreeActiveAlarmListAPI(ACTIVE_ALARM_ENTRY_NODE* first) {
    return system_request_api_housekeeping::Free(first);
}
bool FreeSysLogListAPI(SYS_LOG_ENTRY_NODE* head) {
    return system_request_api_housekeeping::Free(head);
}

BYTE BuildEventTypeListEntriesAPI(const void* firstEntry, EVENT_TYPE_LIST_ENTRY_NODE* first,
                                  DWORD count, DWORD length) {
    return system_request_api_housekeeping::Build(firstEntry, first, count, length, true);
}
BYTE BuildEventTypeListAPI(const void* firstEntry, EVENT_TYPE_ENTRY_NODE* first, DWORD count,
                           DWORD length) {
    return system_request_api_housekeeping::Build(firstEntry, first, count, length, false);
}
BYTE BuildActiveAlarmListAPI(const void* firstEntry, ACTIVE_ALARM_ENTRY_NODE* first, DWORD count,
                             BYTE, DWORD length) {
    return system_request_api_housekeeping::Build(firstEntry, first, count, length, false);
}
