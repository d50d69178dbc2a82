#pragma once
// The MAC layer of a test port: settings, control actions and the MAC header of a stream.

#include "src/core/objmodel/RkArrayData.h"
#include "src/core/objmodel/RkData.h"
#include "src/core/objmodel/RkListData.h"
#include "src/core/objmodel/RkObjectH.h"

#include <cstdint>
#include <string>

class RkMacConfigBase {
public:
    RkMacConfigBase();
    virtual ~RkMacConfigBase() = default;

    RkData<BYTE> M_un8MacStandard;
    RkArrayData<BYTE, 6> M_aun8MACAdress;
    RkData<BYTE> M_bDuplex;
    RkData<BYTE> M_un8PauseFrameType;
    RkData<BYTE> M_bVlanActive;
    RkData<BYTE> M_un8VlanUserPriority;
    RkData<WORD> M_un16VlanIdentifier;
    RkArrayData<BYTE, 6> M_aun8MACDestinationAddress;
};

class RkMacConfig : public RkObjectH, public RkMacConfigBase {
public:
    static constexpr WORD kClassId = 7;

    RkMacConfig();
    void Start() override {}
    std::string ToText() override;
    // Appends the text form; the separator "," gives comma-separated lines.
    void ToText(std::string separator, std::string& text) override;
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};

class RkMacInjectBase {
public:
    RkMacInjectBase();
    virtual ~RkMacInjectBase() = default;

    RkData<BYTE> M_bExternalLoopBack;
    RkData<BYTE> M_bSendPauseFrame;
    RkData<WORD> M_un16PauseQuanta;
    RkData<BYTE> M_bPauseAddressStatus;
    RkArrayData<BYTE, 6> M_aun8PauseAddress;
};

class RkMacInject : public RkObjectH, public RkMacInjectBase {
public:
    static constexpr WORD kClassId = 8;

    RkMacInject();
    void Start() override {}
    std::string ToText() override;
    // This class has no text form: the text is left unchanged.
    void ToText(std::string /*separator*/, std::string& /*text*/) override {}
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};

class RkMacStreamInjectBase {
public:
    RkMacStreamInjectBase();
    virtual ~RkMacStreamInjectBase() = default;

    RkArrayData<BYTE, 6> M_aun8MACDestinationAddress;
    RkData<BYTE> M_bVlanActive;
    RkData<BYTE> M_un8VlanUserPriority;
    RkData<WORD> M_un16VlanIdentifier;
};

class RkMacStreamInject : public RkObjectH, public RkMacStreamInjectBase {
public:
    static constexpr WORD kClassId = 37;

    RkMacStreamInject();
    void Start() override {}
    std::string ToText() override;
    // This class has no text form: the text is left unchanged.
    void ToText(std::string /*separator*/, std::string& /*text*/) override {}
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};
