// The commands without a cached record of their own: each forwards to the command service.

#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsCommandService.h"

BYTE CUpdateDataStruct::RunCommand(uds::Command command) {
    return m_commands->RunCommand(command);
}

// Kind 0 and 1 only; any other kind answers 0 and sends nothing.
BYTE CUpdateDataStruct::SendTCMCommand(BYTE kind) {
    return m_commands->SendTCMCommand(kind);
}

BYTE CUpdateDataStruct::DetectRemoteRudiVuv(DWORD first, DWORD second) {
    return m_commands->DetectRemoteRudiVuv(first, second);
}

BYTE CUpdateDataStruct::SendInterfaceSetupCommand(BYTE command) {
    return m_commands->SendInterfaceSetupCommand(command);
}

BYTE CUpdateDataStruct::SendEtherbertCommand(const ETHERBERT_COMMAND& record) {
    return m_commands->SendEtherbertCommand(record);
}

// Clears the cached entry's addresses first, connected or not.
BYTE CUpdateDataStruct::DeletePingEntry(BYTE value, BYTE index) {
    return m_commands->DeletePingEntry(value, index);
}

BYTE CUpdateDataStruct::StartGigaBertPort(BYTE port) {
    return m_commands->StartGigaBertPort(port);
}

BYTE CUpdateDataStruct::ResetGigaBertPort(BYTE port) {
    return m_commands->ResetGigaBertPort(port);
}

BYTE CUpdateDataStruct::InjectGigaBertError(BYTE port) {
    return m_commands->InjectGigaBertError(port);
}

BYTE CUpdateDataStruct::SetSystemManagerTimeout(DWORD value) {
    return m_commands->SetSystemManagerTimeout(value);
}

// The option state is kept and sent again after a reconnection.
BYTE CUpdateDataStruct::EnableSystemManagerOption() {
    return m_commands->EnableSystemManagerOption();
}

BYTE CUpdateDataStruct::DisableSystemManagerOption() {
    return m_commands->DisableSystemManagerOption();
}

BYTE CUpdateDataStruct::SystemManagerOption() const {
    return m_commands->SystemManagerOption();
}

BYTE CUpdateDataStruct::SetFreqOffsetMode(DWORD mode) {
    return m_commands->SetFreqOffsetMode(mode);
}

BYTE CUpdateDataStruct::SetSDTConfig(DWORD index, const SDT_CONFIG_STRUCT& record) {
    return m_commands->SetSDTConfig(index, record);
}

BYTE CUpdateDataStruct::RemoveOHCapture() {
    return m_commands->RemoveOHCapture();
}

BYTE CUpdateDataStruct::ClearOHCapture() {
    return m_commands->ClearOHCapture();
}

BYTE CUpdateDataStruct::GetAutoDetectionStatus(AUTOMATIC_DETECTION_STATUS& record, BYTE force) {
    return m_commands->GetAutoDetectionStatus(record, force);
}

BYTE CUpdateDataStruct::GetAutoDetectionResult(AUTOMATIC_DETECTION_RESULT& record, BYTE force) {
    return m_commands->GetAutoDetectionResult(record, force);
}

// The analyser pages' detection buttons: interface word (DS1 0x4000, DS3 1024, E1 4096,
// E3 256), option, test (0 or 1). Offline the data layer plays the target's part.
BYTE CUpdateDataStruct::StartAutoDetection(DWORD interfaceCode, DWORD option, BYTE test) {
    return m_commands->StartAutoDetection(interfaceCode, option, test);
}

BYTE CUpdateDataStruct::StopAutoDetection(DWORD interfaceCode, DWORD option, BYTE test) {
    return m_commands->StopAutoDetection(interfaceCode, option, test);
}

BYTE CUpdateDataStruct::CancelAutoDetection(DWORD interfaceCode, DWORD option, BYTE test) {
    return m_commands->CancelAutoDetection(interfaceCode, option, test);
}

BYTE CUpdateDataStruct::SynchronizeGenerator(DWORD interfaceCode, DWORD option, BYTE test) {
    return m_commands->SynchronizeGenerator(interfaceCode, option, test);
}

BYTE CUpdateDataStruct::SetRoundTripDelayConfig(const ROUND_TRIP_DELAY_CONFIG& record) {
    return m_commands->SetRoundTripDelayConfig(record);
}

BYTE CUpdateDataStruct::GetRoundTripDelayConfig(ROUND_TRIP_DELAY_CONFIG& record, BYTE force) {
    return m_commands->GetRoundTripDelayConfig(record, force);
}

BYTE CUpdateDataStruct::GetRoundTripDelayAnalyzer(ROUND_TRIP_DELAY_ANALYZER& record, BYTE force) {
    return m_commands->GetRoundTripDelayAnalyzer(record, force);
}

// Take (and release) the test set's lock with the connection's user name and password.
BYTE CUpdateDataStruct::SetLockSourceInfo(const LOCK_SOURCE_INFO& record, const char* user,
                                          const char* password) {
    return m_commands->SetLockSourceInfo(record, user, password);
}

BYTE CUpdateDataStruct::SetLockSourceInfoFromUser(const LOCK_SOURCE_INFO& record, const char* user,
                                                  const char* password) {
    return m_commands->SetLockSourceInfoFromUser(record, user, password);
}

BYTE CUpdateDataStruct::IsLockSourceValid() {
    return m_commands->IsLockSourceValid();
}

BYTE CUpdateDataStruct::MatchLockSource(const char* text) {
    return m_commands->MatchLockSource(text);
}

// The host name cut to 15 characters, and the host's LAN address ("0.0.0.0" without one).
BYTE CUpdateDataStruct::GetComputerName(std::string& text) {
    return uds::CommandService::GetComputerName(text);
}

BYTE CUpdateDataStruct::GetUserName(std::string& text) {
    return uds::CommandService::GetUserName(text);
}

BYTE CUpdateDataStruct::TargetNetManageInfoCmd0API(const char* first, const char* second) {
    return m_commands->TargetNetManageInfoCmd0API(first, second);
}

BYTE CUpdateDataStruct::TargetNetManageInfoCmd1API(const char* text) {
    return m_commands->TargetNetManageInfoCmd1API(text);
}

BYTE CUpdateDataStruct::TargetNetManageInfoCmd2API(const char* first, const char* second,
                                                   const char* third) {
    return m_commands->TargetNetManageInfoCmd2API(first, second, third);
}

// Reads the target's network-management text list (the text is not sent: the command has
// none); offline 1.
BYTE CUpdateDataStruct::TargetNetManageInfoCmd0bAPI(const char* text) {
    return m_commands->TargetNetManageInfoCmd0bAPI(text);
}

BYTE CUpdateDataStruct::TargetFMSCmd5API(const char* text, BYTE value, DWORD word) {
    return m_commands->TargetFMSCmd5API(text, value, word);
}

BYTE CUpdateDataStruct::TargetFMSCmd6API(const char* text) {
    return m_commands->TargetFMSCmd6API(text);
}

BYTE CUpdateDataStruct::TargetFMSCmd10API() {
    return m_commands->TargetFMSCmd10API();
}

BYTE CUpdateDataStruct::SendToTargetSESThresholdInfoAPI(const SES_THRESHOLD_INFO& record) {
    return m_commands->SendToTargetSESThresholdInfoAPI(record);
}

BYTE CUpdateDataStruct::TargetEPMSCmd6API(const void* data) {
    return m_commands->TargetEPMSCmd6API(data);
}
