#pragma once
// Module information: manufacturer, hardware, software, self-diagnostic, module manager and the
// remote test sets that the module has detected.

#include "src/core/objmodel/RkArrayData.h"
#include "src/core/objmodel/RkData.h"
#include "src/core/objmodel/RkListData.h"
#include "src/core/objmodel/RkObjectH.h"

#include <cstdint>
#include <string>

class RkDetectRemoteEntryBase {
public:
    RkDetectRemoteEntryBase();
    virtual ~RkDetectRemoteEntryBase() = default;

    RkData<BYTE> M_un8IndexEntry;
    RkData<std::int64_t> M_n64TimeStamp;
    RkData<BYTE> M_bLock;
    RkArrayData<BYTE, 6> M_aun8RemoteMac;
    RkData<DWORD> M_un32RemoteIp;
    RkData<DWORD> M_un32RemoteSubnet;
    RkArrayData<BYTE, 40> M_aun8Company;
    RkArrayData<BYTE, 25> M_aun8User;
    RkArrayData<BYTE, 25> M_aun8phone;
};

class RkDetectRemoteEntry : public RkObjectH, public RkDetectRemoteEntryBase {
public:
    static constexpr WORD kClassId = 35;

    RkDetectRemoteEntry();
    void Start() override {}
    std::string ToText() override;
    // This class has no text form: the text is left unchanged.
    void ToText(std::string /*separator*/, std::string& /*text*/) override {}
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};

class RkSelfDiagnosticC {
public:
    RkSelfDiagnosticC();
    virtual ~RkSelfDiagnosticC() = default;

    RkData<BYTE> M_un8StatusRequest;
    RkData<BYTE> M_un8Test;
    RkData<DWORD> M_un32IFTestArg;
    RkData<DWORD> M_un32LastIFTest;
    RkListData<DWORD> M_un32IFSupportedSignals;
    RkData<BYTE> M_un8SDSState;
    RkData<BYTE> M_un8Result;
    RkData<DWORD> M_un32CompletionPercent;
    RkData<DWORD> M_un32TimeElapsed;
    RkData<DWORD> M_un32ErrorCount;
    RkListData<std::uint64_t> M_un64ErrorCodeList;
};

class RkSelfDiagnosticH : public RkObjectH, public RkSelfDiagnosticC {
public:
    static constexpr WORD kClassId = 39;

    RkSelfDiagnosticH();
    void Start() override;
    std::string ToText() override;
    // This class has no text form: the text is left unchanged.
    void ToText(std::string /*separator*/, std::string& /*text*/) override {}
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};

class RkSoftwareInformationC {
public:
    RkSoftwareInformationC();
    virtual ~RkSoftwareInformationC() = default;

    RkArrayData<std::int8_t, 24> M_ai8FirmwareVersion;
    RkArrayData<std::int8_t, 24> M_ai8BootVersion;
};

class RkSoftwareInformationH : public RkObjectH, public RkSoftwareInformationC {
public:
    static constexpr WORD kClassId = 42;

    RkSoftwareInformationH();
    void Start() override {}
    std::string ToText() override;
    // This class has no text form: the text is left unchanged.
    void ToText(std::string /*separator*/, std::string& /*text*/) override {}
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};

class RkHardwareInformationC {
public:
    RkHardwareInformationC();
    virtual ~RkHardwareInformationC() = default;

    RkListData<std::int8_t> M_i8BoardNameList;
    RkListData<DWORD> M_un32BoardIdList;
    RkListData<std::int8_t> M_i8BoardVersionList;
    RkListData<std::int8_t> M_i8BoardSerialNumberList;
    RkListData<std::int8_t> M_i8DeviceNameList;
    RkListData<std::int8_t> M_i8DeviceVersionList;
    RkListData<std::int8_t> M_i8DeviceOnBoardNameList;
    RkListData<DWORD> M_un32DeviceOnBoardIdList;
    RkListData<std::int8_t> M_li8InterfacePortList;
};

class RkHardwareInformationH : public RkObjectH, public RkHardwareInformationC {
public:
    static constexpr WORD kClassId = 43;

    RkHardwareInformationH();
    void Start() override {}
    std::string ToText() override;
    // This class has no text form: the text is left unchanged.
    void ToText(std::string /*separator*/, std::string& /*text*/) override {}
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};

class RkManufacturerInformationC {
public:
    RkManufacturerInformationC();
    virtual ~RkManufacturerInformationC() = default;

    RkArrayData<std::int8_t, 64> M_ai8ModuleName;
    RkArrayData<std::int8_t, 16> M_ai8ModuleSerialNumber;
    RkArrayData<DWORD, 7> M_ai8CalibrationDate;
};

class RkManufacturerInformationH : public RkObjectH, public RkManufacturerInformationC {
public:
    static constexpr WORD kClassId = 44;

    RkManufacturerInformationH();
    void Start() override {}
    std::string ToText() override;
    // This class has no text form: the text is left unchanged.
    void ToText(std::string /*separator*/, std::string& /*text*/) override {}
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};

class RkModuleManagerC {
public:
    RkModuleManagerC();
    virtual ~RkModuleManagerC() = default;

    RkData<BYTE> M_bRebootTarget;
    RkData<BYTE> M_bRebootWarning;
};

class RkModuleManagerH : public RkObjectH, public RkModuleManagerC {
public:
    static constexpr WORD kClassId = 45;

    RkModuleManagerH();
    void Start() override {}
    std::string ToText() override;
    // This class has no text form: the text is left unchanged.
    void ToText(std::string /*separator*/, std::string& /*text*/) override {}
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};
