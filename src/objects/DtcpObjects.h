#pragma once
// Work with remote test sets: the selected remote and the lock it holds.

#include "src/core/objmodel/RkArrayData.h"
#include "src/core/objmodel/RkData.h"
#include "src/core/objmodel/RkListData.h"
#include "src/core/objmodel/RkObjectH.h"

#include <cstdint>
#include <string>

class RkDtcpConfigBase {
public:
    RkDtcpConfigBase();
    virtual ~RkDtcpConfigBase() = default;

    RkData<BYTE> M_bSlaveEnable;
    RkData<BYTE> M_un8NbSelectedRemote;
    RkData<BYTE> M_bUpdateRemotesList;
    RkData<DWORD> M_un32RemoteIpAddress;
    RkData<DWORD> M_un32RemoteSubNetAddress;
    RkArrayData<BYTE, 6> M_aun8RemoteMACAddress;
};

class RkDtcpConfig : public RkObjectH, public RkDtcpConfigBase {
public:
    static constexpr WORD kClassId = 14;

    RkDtcpConfig();
    void Start() override {}
    std::string ToText() override;
    // This class has no text form: the text is left unchanged.
    void ToText(std::string /*separator*/, std::string& /*text*/) override {}
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};

class RkDtcpStatisticBase {
public:
    RkDtcpStatisticBase();
    virtual ~RkDtcpStatisticBase() = default;

    RkData<BYTE> M_bLock;
    RkData<DWORD> M_un32RemoteIpLock;
    RkData<BYTE> M_un8NbDetectRemoteTotal;
};

class RkDtcpStatistic : public RkObjectH, public RkDtcpStatisticBase {
public:
    static constexpr WORD kClassId = 16;

    RkDtcpStatistic();
    void Start() override {}
    std::string ToText() override;
    // This class has no text form: the text is left unchanged.
    void ToText(std::string /*separator*/, std::string& /*text*/) override {}
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};
