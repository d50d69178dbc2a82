#pragma once
// The packet generator of the Ethernet test and the performance test.

#include "src/core/objmodel/RkArrayData.h"
#include "src/core/objmodel/RkData.h"
#include "src/core/objmodel/RkListData.h"
#include "src/core/objmodel/RkObjectH.h"

#include <cstdint>
#include <string>

class RkPerformanceConfigBase {
public:
    RkPerformanceConfigBase();
    virtual ~RkPerformanceConfigBase() = default;

    RkData<BYTE> M_un8PacketSizeSelect;
    RkData<WORD> M_un16SinglePacketSize;
    RkArrayData<WORD, 7> M_aun16PacketSizeTbl;
    RkData<BYTE> M_un8TestType;
    RkData<BYTE> M_un8Direction;
    RkData<BYTE> M_bCoupledFlow;
    RkData<BYTE> M_un8NumberOfUserProgrammedPacketSizes;
};

class RkPerformanceConfig : public RkObjectH, public RkPerformanceConfigBase {
public:
    static constexpr WORD kClassId = 17;

    RkPerformanceConfig();
    void Start() override {}
    std::string ToText() override;
    // Appends the text form; the separator "," gives comma-separated lines.
    void ToText(std::string separator, std::string& text) override;
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};

class RkPerformanceStatisticBase {
public:
    RkPerformanceStatisticBase();
    virtual ~RkPerformanceStatisticBase() = default;

    RkData<BYTE> M_un8Direction;
    RkData<DWORD> M_un32ThroughputEstimatedTime;
    RkData<DWORD> M_un32BurstEstimatedTime;
    RkData<DWORD> M_un32FrameLossEstimatedTime;
    RkData<DWORD> M_un32LatencyEstimatedTime;
};

class RkPerformanceStatistic : public RkObjectH, public RkPerformanceStatisticBase {
public:
    static constexpr WORD kClassId = 18;

    RkPerformanceStatistic();
    void Start() override {}
    std::string ToText() override;
    // This class has no text form: the text is left unchanged.
    void ToText(std::string /*separator*/, std::string& /*text*/) override {}
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};

class RkPacketConfigBase {
public:
    virtual ~RkPacketConfigBase() = default;
};

class RkPacketConfig : public RkObjectH, public RkPacketConfigBase {
public:
    static constexpr WORD kClassId = 19;

    RkPacketConfig();
    void Start() override {}
    std::string ToText() override;
    // This class has no text form: the text is left unchanged.
    void ToText(std::string /*separator*/, std::string& /*text*/) override {}
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};

class RkPacketInjectBase {
public:
    RkPacketInjectBase();
    virtual ~RkPacketInjectBase() = default;

    RkData<WORD> M_un16PacketSize;
    RkData<BYTE> M_un8TransferMode;
    RkData<DWORD> M_un32Per3IntendedRatio;
    RkData<DWORD> M_un32Per3IntendedBurstRatio;
    RkData<DWORD> M_un32Per3IntendedBurstPeriodRatio;
    RkData<DWORD> M_un32TimeBurst;
    RkData<WORD> M_un16PacketType;
    RkData<BYTE> M_bEnable;
    RkData<BYTE> M_bEnableRandomAddress;
    RkData<BYTE> M_un8RamdomAddressType;
    RkData<BYTE> M_un8RandomIpRange;
    RkData<DWORD> M_un32Per2MaximumRampRate;
    RkData<BYTE> M_un8NbRampStepNumber;
    RkData<DWORD> M_un32RampStepTime;
    RkData<BYTE> M_un8Pattern;
    RkData<BYTE> M_un8UserPattern;
};

class RkPacketInject : public RkObjectH, public RkPacketInjectBase {
public:
    static constexpr WORD kClassId = 20;

    RkPacketInject();
    void Start() override {}
    std::string ToText() override;
    // This class has no text form: the text is left unchanged.
    void ToText(std::string /*separator*/, std::string& /*text*/) override {}
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};

class RkPacketStatisticBase {
public:
    RkPacketStatisticBase();
    virtual ~RkPacketStatisticBase() = default;

    RkData<BYTE> M_bAlarmConstantLoad;
    RkData<BYTE> M_bHistoryConstantLoad;
    RkData<DWORD> M_un32SecondsConstantLoad;
    RkData<std::uint64_t> M_un64OfferedTxbps;
    RkData<DWORD> M_un32OfferedTxOffsetMin;
    RkData<DWORD> M_un32OfferedTxOffsetMax;
    RkData<std::uint64_t> M_un64ForwardRxbps;
    RkData<DWORD> M_un32ForwardRxOffsetMin;
    RkData<DWORD> M_un32ForwardRxOffsetMax;
    RkData<DWORD> M_un32PacketMacValid;
    RkData<DWORD> M_un32TxPacketTraffic;
    RkData<DWORD> M_un32RxPacketTraffic;
};

class RkPacketStatistic : public RkObjectH, public RkPacketStatisticBase {
public:
    static constexpr WORD kClassId = 21;

    RkPacketStatistic();
    void Start() override {}
    std::string ToText() override;
    // This class has no text form: the text is left unchanged.
    void ToText(std::string /*separator*/, std::string& /*text*/) override {}
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};
