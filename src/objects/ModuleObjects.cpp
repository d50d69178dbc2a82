#include "src/objects/ModuleObjects.h"

RkDetectRemoteEntryBase::RkDetectRemoteEntryBase() {
    M_un8IndexEntry.SetDefault(0);
    M_n64TimeStamp.SetDefault(0);
    M_bLock.SetDefault(0);
    M_un32RemoteIp.SetDefault(0);
    M_un32RemoteSubnet.SetDefault(0);
}

RkDetectRemoteEntry::RkDetectRemoteEntry() {
    SetClassName("RkDetectRemoteEntry");
    SetDimensions({2});
    RegisterMember(&M_un8IndexEntry, 0, "M_un8IndexEntry", true);
    RegisterMember(&M_n64TimeStamp, 1, "M_n64TimeStamp", true);
    RegisterMember(&M_bLock, 2, "M_bLock", true);
    RegisterMember(&M_aun8RemoteMac, 3, "M_aun8RemoteMac", true);
    RegisterMember(&M_un32RemoteIp, 4, "M_un32RemoteIp", true);
    RegisterMember(&M_un32RemoteSubnet, 5, "M_un32RemoteSubnet", true);
    RegisterMember(&M_aun8Company, 6, "M_aun8Company", true);
    RegisterMember(&M_aun8User, 7, "M_aun8User", true);
    RegisterMember(&M_aun8phone, 8, "M_aun8phone", true);
    ApplyDefaults();
}

std::string RkDetectRemoteEntry::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}

RkSelfDiagnosticC::RkSelfDiagnosticC() = default;

RkSelfDiagnosticH::RkSelfDiagnosticH() {
    SetClassName("RkSelfDiagnosticH");
    RegisterMember(&M_un8StatusRequest, 0, "M_un8StatusRequest", true);
    RegisterMember(&M_un8Test, 1, "M_un8Test", true);
    RegisterMember(&M_un8SDSState, 2, "M_un8SDSState", true);
    RegisterMember(&M_un32IFTestArg, 3, "M_un32IFTestArg", true);
    RegisterMember(&M_un32LastIFTest, 4, "M_un32LastIFTest", true);
    RegisterMember(&M_un32IFSupportedSignals, 5, "M_un32IFSupportedSignals", true);
    RegisterMember(&M_un8Result, 6, "M_un8Result", true);
    RegisterMember(&M_un32CompletionPercent, 7, "M_un32CompletionPercent", true);
    RegisterMember(&M_un32TimeElapsed, 8, "M_un32TimeElapsed", true);
    RegisterMember(&M_un32ErrorCount, 9, "M_un32ErrorCount", true);
    RegisterMember(&M_un64ErrorCodeList, 10, "M_un64ErrorCodeList", true);
}

std::string RkSelfDiagnosticH::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}

RkSoftwareInformationC::RkSoftwareInformationC() = default;

RkSoftwareInformationH::RkSoftwareInformationH() {
    SetClassName("RkSoftwareInformationH");
    RegisterMember(&M_ai8FirmwareVersion, 0, "M_ai8FirmwareVersion", true);
    RegisterMember(&M_ai8BootVersion, 1, "M_ai8BootVersion", true);
}

std::string RkSoftwareInformationH::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}

RkHardwareInformationC::RkHardwareInformationC() = default;

RkHardwareInformationH::RkHardwareInformationH() {
    SetClassName("RkHardwareInformationH");
    RegisterMember(&M_i8BoardNameList, 0, "M_i8BoardNameList", true);
    RegisterMember(&M_un32BoardIdList, 1, "M_un32BoardIdList", true);
    RegisterMember(&M_i8BoardVersionList, 2, "M_i8BoardVersionList", true);
    RegisterMember(&M_i8BoardSerialNumberList, 3, "M_i8BoardSerialNumberList", true);
    RegisterMember(&M_i8DeviceNameList, 4, "M_i8DeviceNameList", true);
    RegisterMember(&M_i8DeviceVersionList, 5, "M_i8DeviceVersionList", true);
    RegisterMember(&M_i8DeviceOnBoardNameList, 6, "M_i8DeviceOnBoardNameList", true);
    RegisterMember(&M_un32DeviceOnBoardIdList, 7, "M_un32DeviceOnBoardIdList", true);
    RegisterMember(&M_li8InterfacePortList, 8, "M_li8InterfacePortList", true);
}

std::string RkHardwareInformationH::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}

RkManufacturerInformationC::RkManufacturerInformationC() = default;

RkManufacturerInformationH::RkManufacturerInformationH() {
    SetClassName("RkManufacturerInformationH");
    RegisterMember(&M_ai8ModuleName, 0, "M_ai8ModuleName", true);
    RegisterMember(&M_ai8ModuleSerialNumber, 1, "M_ai8ModuleSerialNumber", true);
    RegisterMember(&M_ai8CalibrationDate, 2, "M_ai8CalibrationDate", true);
}

std::string RkManufacturerInformationH::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}

RkModuleManagerC::RkModuleManagerC() {
    M_bRebootTarget.SetValue(0);
    M_bRebootWarning.SetValue(0);
}

RkModuleManagerH::RkModuleManagerH() {
    SetClassName("RkModuleManagerH");
    RegisterMember(&M_bRebootTarget, 0, "M_bRebootTarget", true);
    RegisterMember(&M_bRebootWarning, 1, "M_bRebootWarning", true);
}

std::string RkModuleManagerH::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}
