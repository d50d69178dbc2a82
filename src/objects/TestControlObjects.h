#pragma once
// Control of the Ethernet test: kind of test, start and reset commands, running time, traffic.

#include "src/core/objmodel/RkArrayData.h"
#include "src/core/objmodel/RkData.h"
#include "src/core/objmodel/RkListData.h"
#include "src/core/objmodel/RkObjectH.h"

#include <cstdint>
#include <string>

class RkTrafficConfigBase {
public:
    virtual ~RkTrafficConfigBase() = default;
};

class RkTrafficConfig : public RkObjectH, public RkTrafficConfigBase {
public:
    static constexpr WORD kClassId = 30;

    RkTrafficConfig();
    void Start() override {}
    std::string ToText() override;
    // This class has no text form: the text is left unchanged.
    void ToText(std::string /*separator*/, std::string& /*text*/) override {}
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};

class RkTestConfigBase {
public:
    RkTestConfigBase();
    virtual ~RkTestConfigBase() = default;

    RkData<BYTE> M_un8Application;
    RkListData<BYTE> M_un8ListApplication;
    RkData<BYTE> M_un8TestType;
    RkListData<BYTE> M_un8ListTestType;
    RkData<BYTE> M_bMount;
    RkData<BYTE> M_un8RemotePort;
};

class RkTestConfig : public RkObjectH, public RkTestConfigBase {
public:
    static constexpr WORD kClassId = 31;

    RkTestConfig();
    void Start() override {}
    std::string ToText() override;
    // Appends the text form; the separator "," gives comma-separated lines.
    void ToText(std::string separator, std::string& text) override;
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};

class RkTestInjectBase {
public:
    RkTestInjectBase();
    virtual ~RkTestInjectBase() = default;

    RkData<BYTE> M_bStart;
    RkData<BYTE> M_bResetAlarms;
    RkData<BYTE> M_bResetHistory;
    RkData<BYTE> M_bDefault;
};

class RkTestInject : public RkObjectH, public RkTestInjectBase {
public:
    static constexpr WORD kClassId = 32;

    RkTestInject();
    void Start() override {}
    std::string ToText() override;
    // This class has no text form: the text is left unchanged.
    void ToText(std::string /*separator*/, std::string& /*text*/) override {}
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};

class RkTestStatisticBase {
public:
    RkTestStatisticBase();
    virtual ~RkTestStatisticBase() = default;

    // Never registered: only the text form reads them.
    RkData<std::int64_t> m_n64TestStartTime; // seconds since 1970-01-01 UTC
    RkData<std::int64_t> m_n64TestTimer;     // milliseconds
    RkData<BYTE> m_un8Spare1;
    RkData<BYTE> m_un8Spare2;
};

class RkTestStatistic : public RkObjectH, public RkTestStatisticBase {
public:
    static constexpr WORD kClassId = 33;

    RkTestStatistic();
    void Start() override {}
    std::string ToText() override;
    // Appends the text form; the separator "," gives comma-separated lines.
    void ToText(std::string separator, std::string& text) override;
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};

class RkTrafficInjectBase {
public:
    RkTrafficInjectBase();
    virtual ~RkTrafficInjectBase() = default;

    RkData<DWORD> M_un32Per3TotalEnabledTxBandwidth;
    RkData<DWORD> M_un32Per3TotalAvailabledTxBandwidth;
    RkData<BYTE> M_bTrafficGenerate;
};

class RkTrafficInject : public RkObjectH, public RkTrafficInjectBase {
public:
    static constexpr WORD kClassId = 38;

    RkTrafficInject();
    void Start() override {}
    std::string ToText() override;
    // This class has no text form: the text is left unchanged.
    void ToText(std::string /*separator*/, std::string& /*text*/) override {}
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};
