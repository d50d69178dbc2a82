#include "src/objects/RfcThroughputObjects.h"

RkRfcThroughputConfigBase::RkRfcThroughputConfigBase() {
    M_un32TestTime.SetDefault(5);
    M_un32Per3Accuracy.SetDefault(100);
    M_un32Threshold.SetDefault(0);
    M_un8NbTrial.SetDefault(1);
    M_un8NbValidation.SetDefault(1);
    M_un8LearningFrameMode.SetDefault(3);
    M_un32Per3MinRate.SetDefault(0);
    M_un32Per3MaxRate.SetDefault(100000);
    M_un32Per3InitialRate.SetDefault(100000);
    M_un32Per3BackpressureTol.SetDefault(5000);
}

RkRfcThroughputConfig::RkRfcThroughputConfig() {
    SetClassName("RkRfcThroughputConfig");
    SetDimensions({2});
    RegisterMember(&M_un32TestTime, 0, "M_un32TestTime", true);
    RegisterMember(&M_un32Per3Accuracy, 1, "M_un32Per3Accuracy", true);
    RegisterMember(&M_un32Threshold, 2, "M_un32Threshold", true);
    RegisterMember(&M_un8NbTrial, 3, "M_un8NbTrial", true);
    RegisterMember(&M_un8NbValidation, 4, "M_un8NbValidation", true);
    RegisterMember(&M_un8LearningFrameMode, 5, "M_un8LearningFrameMode", true);
    RegisterMember(&M_un32Per3MinRate, 6, "M_un32Per3MinRate", true);
    RegisterMember(&M_un32Per3MaxRate, 7, "M_un32Per3MaxRate", true);
    RegisterMember(&M_un32Per3InitialRate, 8, "M_un32Per3InitialRate", true);
    RegisterMember(&M_un32Per3BackpressureTol, 9, "M_un32Per3BackpressureTol", true);
}

std::string RkRfcThroughputConfig::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}

RkRfcThroughputResultBase::RkRfcThroughputResultBase() {
    M_un16PacketSize.SetDefault(0);
    M_n64EcTrafficProgTx.SetDefault(0);
    M_n64EcTrafficTx.SetDefault(0);
    M_n64EcTrafficRx.SetDefault(0);
    M_dSecondsProgTestTime.SetDefault(0.0);
    M_dSecondsMeasuredTestTime.SetDefault(0.0);
    M_dFpsCurrent.SetDefault(0.0);
    M_dFpsMin.SetDefault(0.0);
    M_dFpsMax.SetDefault(0.0);
    M_dFpsAvg.SetDefault(0.0);
    M_un32MessageId.SetDefault(0);
    M_un8CurrentTrial.SetDefault(1);
}

RkRfcThroughputResult::RkRfcThroughputResult() {
    SetClassName("RkRfcThroughputResult");
    SetDimensions({2, 7, 2});
    RegisterMember(&M_un16PacketSize, 0, "M_un16PacketSize", true);
    RegisterMember(&M_n64EcTrafficProgTx, 1, "M_n64EcTrafficProgTx", true);
    RegisterMember(&M_n64EcTrafficTx, 2, "M_n64EcTrafficTx", true);
    RegisterMember(&M_n64EcTrafficRx, 3, "M_n64EcTrafficRx", true);
    RegisterMember(&M_dSecondsProgTestTime, 4, "M_dSecondsProgTestTime", true);
    RegisterMember(&M_dSecondsMeasuredTestTime, 5, "M_dSecondsMeasuredTestTime", true);
    RegisterMember(&M_aun32Per3Current, 6, "M_aun32Per3Current", true);
    RegisterMember(&M_aun32Per3Min, 7, "M_aun32Per3Min", true);
    RegisterMember(&M_aun32Per3Max, 8, "M_aun32Per3Max", true);
    RegisterMember(&M_aun32Per3Avg, 9, "M_aun32Per3Avg", true);
    RegisterMember(&M_an64BpsCurrent, 10, "M_an64BpsCurrent", true);
    RegisterMember(&M_an64BpsMin, 11, "M_an64BpsMin", true);
    RegisterMember(&M_an64BpsMax, 12, "M_an64BpsMax", true);
    RegisterMember(&M_an64BpsAvg, 13, "M_an64BpsAvg", true);
    RegisterMember(&M_dFpsCurrent, 14, "M_dFpsCurrent", true);
    RegisterMember(&M_dFpsMin, 15, "M_dFpsMin", true);
    RegisterMember(&M_dFpsMax, 16, "M_dFpsMax", true);
    RegisterMember(&M_dFpsAvg, 17, "M_dFpsAvg", true);
    RegisterMember(&M_un32MessageId, 18, "M_un32MessageId", true);
    RegisterMember(&M_un8CurrentTrial, 19, "M_un8CurrentTrial", true);
    ApplyDefaults();
}

std::string RkRfcThroughputResult::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}
