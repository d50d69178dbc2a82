#include "src/objects/Ipv4Objects.h"

RkIpv4ConfigBase::RkIpv4ConfigBase() {
    M_un32IPAddress.SetDefault(0);
    M_un32Subnet.SetDefault(0xFFFF0000U);
    M_bGateWay.SetDefault(0);
    M_un32GateWay.SetDefault(0);
    M_bRoutingEnable.SetDefault(0);
    M_un8RoutingType.SetDefault(0);
    M_un32RoutingFrequency.SetDefault(0);
}

RkIpv4Config::RkIpv4Config() {
    SetClassName("RkIpv4Config");
    SetDimensions({2});
    RegisterMember(&M_un32IPAddress, 0, "M_un32IPAddress", true);
    RegisterMember(&M_un32Subnet, 1, "M_un32Subnet", true);
    RegisterMember(&M_bGateWay, 2, "M_bGateWay", true);
    RegisterMember(&M_un32GateWay, 3, "M_un32GateWay", true);
    RegisterMember(&M_bRoutingEnable, 4, "M_bRoutingEnable", true);
    RegisterMember(&M_un8RoutingType, 5, "M_un8RoutingType", true);
    RegisterMember(&M_un32RoutingFrequency, 6, "M_un32RoutingFrequency", true);
}

std::string RkIpv4Config::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}

RkIpv4InjectBase::RkIpv4InjectBase() {
    M_bTriggerArp.SetDefault(0);
    M_bTraceRouteGenerate.SetDefault(0);
    M_un16TraceTimeOut.SetDefault(100);
    M_un32RemoteTraceAddress.SetDefault(0);
    M_un8MaxTraceHops.SetDefault(64);
    M_un16PingTimeOut.SetDefault(100);
    M_un32IpPingAddress.SetDefault(0);
    M_bPingGenerate.SetDefault(0);
    M_un16PingPacketSize.SetDefault(64);
    M_un8ConsecutivePing.SetDefault(4);
}

RkIpv4Inject::RkIpv4Inject() {
    SetClassName("RkIpv4Inject");
    SetDimensions({2});
    RegisterMember(&M_bTriggerArp, 0, "M_bTriggerArp           ", true);
    RegisterMember(&M_bTraceRouteGenerate, 1, "M_bTraceRouteGenerate   ", true);
    RegisterMember(&M_un16TraceTimeOut, 2, "M_un16TraceTimeOut      ", true);
    RegisterMember(&M_un32RemoteTraceAddress, 3, "M_un32RemoteTraceAddress", true);
    RegisterMember(&M_un8MaxTraceHops, 4, "M_un8MaxTraceHops       ", true);
    RegisterMember(&M_un16PingTimeOut, 5, "M_un16PingTimeOut       ", true);
    RegisterMember(&M_un32IpPingAddress, 6, "M_un32IpPingAddress     ", true);
    RegisterMember(&M_bPingGenerate, 7, "M_bPingGenerate         ", true);
    RegisterMember(&M_un16PingPacketSize, 8, "M_un16PingPacketSize    ", true);
    RegisterMember(&M_un8ConsecutivePing, 9, "M_un8ConsecutivePing    ", true);
    ApplyDefaults();
}

std::string RkIpv4Inject::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}

RkIpv4StatisticBase::RkIpv4StatisticBase() {
    M_un8PingHopMade.SetDefault(0);
    M_un32EcPingTotal.SetDefault(0);
    M_un32EcPingFailed.SetDefault(0);
    M_un32SecondPingFailed.SetDefault(0);
    M_bAlarmPingFailed.SetDefault(0);
    M_bHistoryPingFailed.SetDefault(0);
    M_un32MinRoundTripPing.SetDefault(0);
    M_un32MaxRoundTripPing.SetDefault(0);
    M_un32AvgRoundTripPing.SetDefault(0);
    M_un32DestTraceIpAddress.SetDefault(0);
    M_un8TraceMaxHop.SetDefault(0);
    M_un8NbTraceRouteTotal.SetDefault(0);
    M_un32EcTraceFailed.SetDefault(0);
    M_un32SecondTraceFailed.SetDefault(0);
    M_bAlarmTraceFailed.SetDefault(0);
    M_bHistoryTraceFailed.SetDefault(0);
}

RkIpv4Statistic::RkIpv4Statistic() {
    SetClassName("RkIpv4Statistic");
    SetDimensions({2});
    RegisterMember(&M_un8PingHopMade, 0, "M_un8PingHopMade        ", true);
    RegisterMember(&M_un32EcPingTotal, 1, "M_un32EcPingTotal       ", true);
    RegisterMember(&M_un32EcPingFailed, 2, "M_un32EcPingFailed      ", true);
    RegisterMember(&M_un32SecondPingFailed, 3, "M_un32SecondPingFailed  ", true);
    RegisterMember(&M_bAlarmPingFailed, 4, "M_bAlarmPingFailed      ", true);
    RegisterMember(&M_bHistoryPingFailed, 5, "M_bHistoryPingFailed    ", true);
    RegisterMember(&M_un32MinRoundTripPing, 6, "M_un32MinRoundTripPing  ", true);
    RegisterMember(&M_un32MaxRoundTripPing, 7, "M_un32MaxRoundTripPing  ", true);
    RegisterMember(&M_un32AvgRoundTripPing, 8, "M_un32AvgRoundTripPing  ", true);
    RegisterMember(&M_un32DestTraceIpAddress, 9, "M_un32DestTraceIpAddress", true);
    RegisterMember(&M_un8TraceMaxHop, 10, "M_un8TraceMaxHop        ", true);
    RegisterMember(&M_un8NbTraceRouteTotal, 11, "M_un8NbTraceRouteTotal  ", true);
    RegisterMember(&M_un32EcTraceFailed, 12, "M_un32EcTraceFailed     ", true);
    RegisterMember(&M_un32SecondTraceFailed, 13, "M_un32SecondTraceFailed ", true);
    RegisterMember(&M_bAlarmTraceFailed, 14, "M_bAlarmTraceFailed     ", true);
    RegisterMember(&M_bHistoryTraceFailed, 15, "M_bHistoryTraceFailed   ", true);
    ApplyDefaults();
}

std::string RkIpv4Statistic::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}

RkIpv4StreamInjectBase::RkIpv4StreamInjectBase() {
    M_un32DestinationIPAddress.SetDefault(0);
    M_bSendLearningFrame.SetDefault(0);
    M_un8ServiceType.SetDefault(0);
    M_un8Precedence.SetDefault(0);
    M_un8Delay.SetDefault(0);
    M_un8Throughput.SetDefault(1);
    M_un8Reliability.SetDefault(0);
    M_un8MonetaryCost.SetDefault(0);
    M_un8Reserved.SetDefault(0);
    M_un8DSCP.SetDefault(0);
    M_un8UserDSCP.SetDefault(0);
    M_un8ECN.SetDefault(0);
    M_un8UserTOS.SetDefault(0);
    M_un8TTL.SetDefault(0x80);
}

RkIpv4StreamInject::RkIpv4StreamInject() {
    SetClassName("RkIpv4StreamInject");
    SetDimensions({2, 1});
    RegisterMember(&M_un32DestinationIPAddress, 0, "M_un32DestinationIPAddress", true);
    RegisterMember(&M_bSendLearningFrame, 1, "M_bSendLearningFrame", true);
    RegisterMember(&M_un8ServiceType, 2, "M_un8ServiceType", true);
    RegisterMember(&M_un8Precedence, 3, "M_un8Precedence", true);
    RegisterMember(&M_un8Delay, 4, "M_un8Delay", true);
    RegisterMember(&M_un8Throughput, 5, "M_un8Throughput", true);
    RegisterMember(&M_un8Reliability, 6, "M_un8Reliability", true);
    RegisterMember(&M_un8MonetaryCost, 7, "M_un8MonetaryCost", true);
    RegisterMember(&M_un8Reserved, 8, "M_un8Reserved", true);
    RegisterMember(&M_un8DSCP, 9, "M_un8DSCP", true);
    RegisterMember(&M_un8UserDSCP, 10, "M_un8UserDSCP", true);
    RegisterMember(&M_un8ECN, 11, "M_un8ECN", true);
    RegisterMember(&M_un8UserTOS, 12, "M_un8UserTOS", true);
    RegisterMember(&M_un8TTL, 13, "M_un8TTL", true);
    ApplyDefaults();
}

std::string RkIpv4StreamInject::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}
