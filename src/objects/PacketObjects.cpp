#include "src/objects/PacketObjects.h"

RkPerformanceConfigBase::RkPerformanceConfigBase() {
    M_un8PacketSizeSelect.SetDefault(2);
    M_un16SinglePacketSize.SetDefault(64);
    M_un8TestType.SetDefault(0);
    M_un8Direction.SetDefault(0);
    M_bCoupledFlow.SetDefault(0);
    M_un8NumberOfUserProgrammedPacketSizes.SetDefault(7);
}

RkPerformanceConfig::RkPerformanceConfig() {
    SetClassName("RkPerformanceConfig");
    SetDimensions({2});
    RegisterMember(&M_un8PacketSizeSelect, 0, "M_un8PacketSizeSelect", true);
    RegisterMember(&M_un16SinglePacketSize, 1, "M_un16SinglePacketSize", true);
    RegisterMember(&M_aun16PacketSizeTbl, 2, "M_aun16PacketSizeTbl", true);
    RegisterMember(&M_un8TestType, 3, "M_un8TestType", true);
    RegisterMember(&M_un8Direction, 4, "M_un8Direction", true);
    RegisterMember(&M_bCoupledFlow, 5, "M_bCoupledFlow", true);
    RegisterMember(&M_un8NumberOfUserProgrammedPacketSizes, 6,
                   "M_un8NumberOfUserProgrammedPacketSizes", true);
}

std::string RkPerformanceConfig::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}

RkPerformanceStatisticBase::RkPerformanceStatisticBase() {
    M_un8Direction.SetDefault(0);
    M_un32ThroughputEstimatedTime.SetDefault(0);
    M_un32BurstEstimatedTime.SetDefault(0);
    M_un32FrameLossEstimatedTime.SetDefault(0);
    M_un32LatencyEstimatedTime.SetDefault(0);
}

RkPerformanceStatistic::RkPerformanceStatistic() {
    SetClassName("RkPerformanceStatistic");
    SetDimensions({2});
    RegisterMember(&M_un8Direction, 0, "M_un8Direction ", true);
    RegisterMember(&M_un32ThroughputEstimatedTime, 1, "M_un32ThroughputEstimatedTime", true);
    RegisterMember(&M_un32BurstEstimatedTime, 2, "M_un32BurstEstimatedTime", true);
    RegisterMember(&M_un32FrameLossEstimatedTime, 3, "M_un32FrameLossEstimatedTime", true);
    RegisterMember(&M_un32LatencyEstimatedTime, 4, "M_un32LatencyEstimatedTime", true);
    ApplyDefaults();
}

std::string RkPerformanceStatistic::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}

RkPacketConfig::RkPacketConfig() {
    SetClassName("RkPacketConfig");
    SetDimensions({2, 1});
}

std::string RkPacketConfig::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}

RkPacketInjectBase::RkPacketInjectBase() {
    M_un16PacketSize.SetDefault(64);
    M_un8TransferMode.SetDefault(0);
    M_un32Per3IntendedRatio.SetDefault(100000);
    M_un32Per3IntendedBurstRatio.SetDefault(100000);
    M_un32Per3IntendedBurstPeriodRatio.SetDefault(50000);
    M_un32TimeBurst.SetDefault(1000);
    M_un16PacketType.SetDefault(1);
    M_bEnable.SetDefault(0);
    M_bEnableRandomAddress.SetDefault(0);
    M_un8RamdomAddressType.SetDefault(0);
    M_un8RandomIpRange.SetDefault(0);
    M_un32Per2MaximumRampRate.SetDefault(10000);
    M_un8NbRampStepNumber.SetDefault(10);
    M_un32RampStepTime.SetDefault(1000);
    M_un8Pattern.SetDefault(0);
    M_un8UserPattern.SetDefault(0xCC);
}

RkPacketInject::RkPacketInject() {
    SetClassName("RkPacketInject");
    SetDimensions({2, 1});
    RegisterMember(&M_un16PacketSize, 0, "M_un16PacketSize", true);
    RegisterMember(&M_un8TransferMode, 1, "M_un8TransferMode", true);
    RegisterMember(&M_un32Per3IntendedRatio, 2, "M_un32Per3IntendedRatio", true);
    RegisterMember(&M_un32Per3IntendedBurstRatio, 3, "M_un32Per3IntendedBurstRatio", true);
    RegisterMember(&M_un32Per3IntendedBurstPeriodRatio, 4, "M_un32Per3IntendedBurstPeriodRatio",
                   true);
    RegisterMember(&M_un32TimeBurst, 5, "M_un32TimeBurst", true);
    RegisterMember(&M_un16PacketType, 6, "M_un16PacketType", true);
    RegisterMember(&M_bEnable, 7, "M_bEnable", true);
    RegisterMember(&M_bEnableRandomAddress, 8, "M_bEnableRandomAddress", true);
    RegisterMember(&M_un8RamdomAddressType, 9, "M_un8RamdomAddressType", true);
    RegisterMember(&M_un8RandomIpRange, 10, "M_un8RandomIpRange", true);
    RegisterMember(&M_un32Per2MaximumRampRate, 11, "M_un32Per2MaximumRampRate", true);
    RegisterMember(&M_un8NbRampStepNumber, 12, "M_un8NbRampStepNumber", true);
    RegisterMember(&M_un32RampStepTime, 13, "M_un32RampStepTime", true);
    RegisterMember(&M_un8Pattern, 14, "M_un8Pattern", true);
    RegisterMember(&M_un8UserPattern, 15, "M_un8UserPattern", true);
    ApplyDefaults();
}

std::string RkPacketInject::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}

RkPacketStatisticBase::RkPacketStatisticBase() {
    M_bAlarmConstantLoad.SetDefault(0);
    M_bHistoryConstantLoad.SetDefault(0);
    M_un32SecondsConstantLoad.SetDefault(0);
    M_un64OfferedTxbps.SetDefault(0);
    M_un32OfferedTxOffsetMin.SetDefault(0);
    M_un32OfferedTxOffsetMax.SetDefault(0);
    M_un64ForwardRxbps.SetDefault(0);
    M_un32ForwardRxOffsetMin.SetDefault(0);
    M_un32ForwardRxOffsetMax.SetDefault(0);
    M_un32PacketMacValid.SetDefault(0);
    M_un32TxPacketTraffic.SetDefault(0);
    M_un32RxPacketTraffic.SetDefault(0);
}

RkPacketStatistic::RkPacketStatistic() {
    SetClassName("RkPacketStatistic");
    SetDimensions({2, 1});
    RegisterMember(&M_bAlarmConstantLoad, 0, "M_bAlarmConstantLoad     ", true);
    RegisterMember(&M_bHistoryConstantLoad, 1, "M_bHistoryConstantLoad   ", true);
    RegisterMember(&M_un32SecondsConstantLoad, 2, "M_un32SecondsConstantLoad", true);
    RegisterMember(&M_un64OfferedTxbps, 3, "M_un64OfferedTxbps       ", true);
    RegisterMember(&M_un32OfferedTxOffsetMin, 4, "M_un32OfferedTxOffsetMin ", true);
    RegisterMember(&M_un32OfferedTxOffsetMax, 5, "M_un32OfferedTxOffsetMax ", true);
    RegisterMember(&M_un64ForwardRxbps, 6, "M_un64ForwardRxbps       ", true);
    RegisterMember(&M_un32ForwardRxOffsetMin, 7, "M_un32ForwardRxOffsetMin ", true);
    RegisterMember(&M_un32ForwardRxOffsetMax, 8, "M_un32ForwardRxOffsetMax ", true);
    RegisterMember(&M_un32PacketMacValid, 9, "M_un32PacketMacValid     ", true);
    RegisterMember(&M_un32TxPacketTraffic, 10, "M_un32TxPacketTraffic    ", true);
    RegisterMember(&M_un32RxPacketTraffic, 11, "M_un32RxPacketTraffic    ", true);
    ApplyDefaults();
}

std::string RkPacketStatistic::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}
