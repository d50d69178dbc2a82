#pragma once
// Ethernet interfaces, the protocol stacks of the tests and the UDP ports of generated streams.

#include "src/core/objmodel/RkArrayData.h"
#include "src/core/objmodel/RkData.h"
#include "src/core/objmodel/RkListData.h"
#include "src/core/objmodel/RkObjectH.h"

#include <cstdint>
#include <string>

class RkInterfaceConfigBase {
public:
    RkInterfaceConfigBase();
    virtual ~RkInterfaceConfigBase() = default;

    RkData<BYTE> M_bValid;
    RkData<WORD> M_un16Index;
    RkData<WORD> M_un16ANAifType;
    RkData<WORD> M_un16Port;
};

class RkInterfaceConfig : public RkObjectH, public RkInterfaceConfigBase {
public:
    static constexpr WORD kClassId = 13;

    RkInterfaceConfig();
    void Start() override;
    std::string ToText() override;
    // This class has no text form: the text is left unchanged.
    void ToText(std::string /*separator*/, std::string& /*text*/) override {}
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};

class RkTestStackConfigBase {
public:
    RkTestStackConfigBase();
    virtual ~RkTestStackConfigBase() = default;

    RkData<WORD> M_un16StackType;
    RkListData<WORD> M_un16ListStackType;
    RkData<WORD> M_un16Port;
    RkListData<WORD> M_un16ListPort;
};

class RkTestStackConfig : public RkObjectH, public RkTestStackConfigBase {
public:
    static constexpr WORD kClassId = 34;

    RkTestStackConfig();
    void Start() override {}
    std::string ToText() override;
    // This class has no text form: the text is left unchanged.
    void ToText(std::string /*separator*/, std::string& /*text*/) override {}
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};

class RkUdpStreamInjectBase {
public:
    RkUdpStreamInjectBase();
    virtual ~RkUdpStreamInjectBase() = default;

    RkData<WORD> M_un16SourcePort;
    RkData<WORD> M_un16DestinationPort;
};

class RkUdpStreamInject : public RkObjectH, public RkUdpStreamInjectBase {
public:
    static constexpr WORD kClassId = 46;

    RkUdpStreamInject();
    void Start() override {}
    std::string ToText() override;
    // This class has no text form: the text is left unchanged.
    void ToText(std::string /*separator*/, std::string& /*text*/) override {}
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};
