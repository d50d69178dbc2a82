#include "src/objects/RfcFrameLossObjects.h"

RkRfcFrameLossConfigBase::RkRfcFrameLossConfigBase() {
    M_un32TestTime.SetDefault(10);
    M_un32Per3Granularity.SetDefault(10000);
    M_un32Threshold.SetDefault(0);
    M_un8NbTrial.SetDefault(1);
    M_un8LearningFrameMode.SetDefault(3);
    M_un32Per3MinRate.SetDefault(0);
    M_un32Per3MaxRate.SetDefault(100000);
    M_un32Per3InitialRate.SetDefault(100000);
    M_un32Per3BackpressureTol.SetDefault(5000);
}

RkRfcFrameLossConfig::RkRfcFrameLossConfig() {
    SetClassName("RkRfcFrameLossConfig");
    SetDimensions({2});
    RegisterMember(&M_un32TestTime, 0, "M_un32TestTime", true);
    RegisterMember(&M_un32Per3Granularity, 1, "M_un32Per3Granularity", true);
    RegisterMember(&M_un32Threshold, 2, "M_un32Threshold", true);
    RegisterMember(&M_un8NbTrial, 3, "M_un8NbTrial", true);
    RegisterMember(&M_un8LearningFrameMode, 4, "M_un8LearningFrameMode", true);
    RegisterMember(&M_un32Per3MinRate, 5, "M_un32Per3MinRate", true);
    RegisterMember(&M_un32Per3MaxRate, 6, "M_un32Per3MaxRate", true);
    RegisterMember(&M_un32Per3InitialRate, 7, "M_un32Per3InitialRate", true);
    RegisterMember(&M_un32Per3BackpressureTol, 8, "M_un32Per3BackpressureTol", true);
}

std::string RkRfcFrameLossConfig::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}

RkRfcFrameLossResultBase::RkRfcFrameLossResultBase() {
    M_un16PacketSize.SetDefault(0);
    M_n64EcTrafficProgTx.SetDefault(0);
    M_n64EcTrafficTx.SetDefault(0);
    M_n64EcTrafficRx.SetDefault(0);
    M_dSecondsProgTestTime.SetDefault(0.0);
    M_dSecondsMeasuredTestTime.SetDefault(0.0);
    M_un32Per3Granularity.SetDefault(0);
    M_un32MessageId.SetDefault(0);
    M_un8CurrentTrial.SetDefault(1);
}

RkRfcFrameLossResult::RkRfcFrameLossResult() {
    SetClassName("RkRfcFrameLossResult");
    SetDimensions({2, 7, 2});
    RegisterMember(&M_un16PacketSize, 0, "M_un16PacketSize", true);
    RegisterMember(&M_n64EcTrafficProgTx, 1, "M_n64EcTrafficProgTx", true);
    RegisterMember(&M_n64EcTrafficTx, 2, "M_n64EcTrafficTx", true);
    RegisterMember(&M_n64EcTrafficRx, 3, "M_n64EcTrafficRx", true);
    RegisterMember(&M_dSecondsProgTestTime, 4, "M_dSecondsProgTestTime", true);
    RegisterMember(&M_dSecondsMeasuredTestTime, 5, "M_dSecondsMeasuredTestTime", true);
    RegisterMember(&M_un32Per3Granularity, 6, "M_un32Per3Granularity", true);
    RegisterMember(&M_aun16Per2FrameLoss, 7, "M_aun16Per2FrameLoss", true);
    RegisterMember(&M_un32MessageId, 8, "M_un32MessageId", true);
    RegisterMember(&M_un8CurrentTrial, 9, "M_un8CurrentTrial", true);
    ApplyDefaults();
}

std::string RkRfcFrameLossResult::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}
