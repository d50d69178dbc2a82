#pragma once
// The IPv4 layer of the Ethernet test: addresses, ping and trace-route, stream header fields.

#include "src/core/objmodel/RkArrayData.h"
#include "src/core/objmodel/RkData.h"
#include "src/core/objmodel/RkListData.h"
#include "src/core/objmodel/RkObjectH.h"

#include <cstdint>
#include <string>

class RkIpv4ConfigBase {
public:
    RkIpv4ConfigBase();
    virtual ~RkIpv4ConfigBase() = default;

    RkData<DWORD> M_un32IPAddress;
    RkData<DWORD> M_un32Subnet;
    RkData<BYTE> M_bGateWay;
    RkData<DWORD> M_un32GateWay;
    RkData<BYTE> M_bRoutingEnable;
    RkData<BYTE> M_un8RoutingType;
    RkData<DWORD> M_un32RoutingFrequency;
};

class RkIpv4Config : public RkObjectH, public RkIpv4ConfigBase {
public:
    static constexpr WORD kClassId = 10;

    RkIpv4Config();
    void Start() override {}
    std::string ToText() override;
    // Appends the text form; the separator "," gives comma-separated lines.
    void ToText(std::string separator, std::string& text) override;
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};

class RkIpv4InjectBase {
public:
    RkIpv4InjectBase();
    virtual ~RkIpv4InjectBase() = default;

    RkData<BYTE> M_bTriggerArp;
    RkData<BYTE> M_bTraceRouteGenerate;
    RkData<WORD> M_un16TraceTimeOut;
    RkData<DWORD> M_un32RemoteTraceAddress;
    RkData<BYTE> M_un8MaxTraceHops;
    RkData<WORD> M_un16PingTimeOut;
    RkData<DWORD> M_un32IpPingAddress;
    RkData<BYTE> M_bPingGenerate;
    RkData<WORD> M_un16PingPacketSize;
    RkData<BYTE> M_un8ConsecutivePing;
};

class RkIpv4Inject : public RkObjectH, public RkIpv4InjectBase {
public:
    static constexpr WORD kClassId = 11;

    RkIpv4Inject();
    void Start() override {}
    std::string ToText() override;
    // This class has no text form: the text is left unchanged.
    void ToText(std::string /*separator*/, std::string& /*text*/) override {}
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};

class RkIpv4StatisticBase {
public:
    RkIpv4StatisticBase();
    virtual ~RkIpv4StatisticBase() = default;

    RkData<BYTE> M_un8PingHopMade;
    RkData<DWORD> M_un32EcPingTotal;
    RkData<DWORD> M_un32EcPingFailed;
    RkData<DWORD> M_un32SecondPingFailed;
    RkData<BYTE> M_bAlarmPingFailed;
    RkData<BYTE> M_bHistoryPingFailed;
    RkData<DWORD> M_un32MinRoundTripPing;
    RkData<DWORD> M_un32MaxRoundTripPing;
    RkData<DWORD> M_un32AvgRoundTripPing;
    RkData<DWORD> M_un32DestTraceIpAddress;
    RkData<BYTE> M_un8TraceMaxHop;
    RkData<BYTE> M_un8NbTraceRouteTotal;
    RkData<DWORD> M_un32EcTraceFailed;
    RkData<DWORD> M_un32SecondTraceFailed;
    RkData<BYTE> M_bAlarmTraceFailed;
    RkData<BYTE> M_bHistoryTraceFailed;
};

class RkIpv4Statistic : public RkObjectH, public RkIpv4StatisticBase {
public:
    static constexpr WORD kClassId = 12;

    RkIpv4Statistic();
    void Start() override {}
    std::string ToText() override;
    // This class has no text form: the text is left unchanged.
    void ToText(std::string /*separator*/, std::string& /*text*/) override {}
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};

class RkIpv4StreamInjectBase {
public:
    RkIpv4StreamInjectBase();
    virtual ~RkIpv4StreamInjectBase() = default;

    RkData<DWORD> M_un32DestinationIPAddress;
    RkData<BYTE> M_bSendLearningFrame;
    RkData<BYTE> M_un8ServiceType;
    RkData<BYTE> M_un8Precedence;
    RkData<BYTE> M_un8Delay;
    RkData<BYTE> M_un8Throughput;
    RkData<BYTE> M_un8Reliability;
    RkData<BYTE> M_un8MonetaryCost;
    RkData<BYTE> M_un8Reserved;
    RkData<BYTE> M_un8DSCP;
    RkData<BYTE> M_un8UserDSCP;
    RkData<BYTE> M_un8ECN;
    RkData<BYTE> M_un8UserTOS;
    RkData<BYTE> M_un8TTL;
};

class RkIpv4StreamInject : public RkObjectH, public RkIpv4StreamInjectBase {
public:
    static constexpr WORD kClassId = 36;

    RkIpv4StreamInject();
    void Start() override {}
    std::string ToText() override;
    // This class has no text form: the text is left unchanged.
    void ToText(std::string /*separator*/, std::string& /*text*/) override {}
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}
};
