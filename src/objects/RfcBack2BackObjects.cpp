#include "src/objects/RfcBack2BackObjects.h"

RkRfcBack2BackConfigBase::RkRfcBack2BackConfigBase() {
    M_un32TestTime.SetDefault(1);
    M_un32PacketAccuracy.SetDefault(1);
    M_un32Threshold.SetDefault(0);
    M_un8NbTrial.SetDefault(1);
    M_un32NbBurst.SetDefault(1);
    M_un32Per3BackpressureTol.SetDefault(5000);
    M_un8LearningFrameMode.SetDefault(3);
}

RkRfcBack2BackConfig::RkRfcBack2BackConfig() {
    SetClassName("RkRfcBack2BackConfig");
    SetDimensions({2});
    RegisterMember(&M_un32TestTime, 0, "M_un32TestTime", true);
    RegisterMember(&M_un32PacketAccuracy, 1, "M_un32PacketAccuracy", true);
    RegisterMember(&M_un32Threshold, 2, "M_un32Threshold", true);
    RegisterMember(&M_un8NbTrial, 3, "M_un8NbTrial", true);
    RegisterMember(&M_un32NbBurst, 4, "M_un32NbBurst", true);
    RegisterMember(&M_un32Per3BackpressureTol, 5, "M_un32Per3BackpressureTol", true);
    RegisterMember(&M_un8LearningFrameMode, 6, "M_un8LearningFrameMode", true);
}

std::string RkRfcBack2BackConfig::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}

RkRfcBack2BackResultBase::RkRfcBack2BackResultBase() {
    M_un16PacketSize.SetDefault(0);
    M_n64EcTrafficProgTx.SetDefault(0);
    M_n64EcTrafficTx.SetDefault(0);
    M_n64EcTrafficRx.SetDefault(0);
    M_dSecondsProgTestTime.SetDefault(0.0);
    M_dSecondsMeasuredTestTime.SetDefault(0.0);
    M_n64Current.SetDefault(0);
    M_n64Min.SetDefault(0);
    M_n64Max.SetDefault(0);
    M_n64Avg.SetDefault(0);
    M_dFpsCurrent.SetDefault(0.0);
    M_dFpsMin.SetDefault(0.0);
    M_dFpsMax.SetDefault(0.0);
    M_dFpsAvg.SetDefault(0.0);
    M_un32MessageId.SetDefault(0);
    M_un8CurrentTrial.SetDefault(1);
}

RkRfcBack2BackResult::RkRfcBack2BackResult() {
    SetClassName("RkRfcBack2BackResult");
    SetDimensions({2, 7, 2});
    RegisterMember(&M_un16PacketSize, 0, "M_un16PacketSize", true);
    RegisterMember(&M_n64EcTrafficProgTx, 1, "M_n64EcTrafficProgTx", true);
    RegisterMember(&M_n64EcTrafficTx, 2, "M_n64EcTrafficTx", true);
    RegisterMember(&M_n64EcTrafficRx, 3, "M_n64EcTrafficRx", true);
    RegisterMember(&M_dSecondsProgTestTime, 4, "M_dSecondsProgTestTime", true);
    RegisterMember(&M_dSecondsMeasuredTestTime, 5, "M_dSecondsMeasuredTestTime", true);
    RegisterMember(&M_an64OpbCurrent, 6, "M_an64OpbCurrent", true);
    RegisterMember(&M_an64OpbMin, 7, "M_an64OpbMin", true);
    RegisterMember(&M_an64OpbMax, 8, "M_an64OpbMax", true);
    RegisterMember(&M_an64OpbAvg, 9, "M_an64OpbAvg", true);
    RegisterMember(&M_aun32Per3Current, 10, "M_aun32Per3Current", true);
    RegisterMember(&M_aun32Per3Min, 11, "M_aun32Per3Min", true);
    RegisterMember(&M_aun32Per3Max, 12, "M_aun32Per3Max", true);
    RegisterMember(&M_aun32Per3Avg, 13, "M_aun32Per3Avg", true);
    RegisterMember(&M_an64BpsCurrent, 14, "M_an64BpsCurrent", true);
    RegisterMember(&M_an64BpsMin, 15, "M_an64BpsMin", true);
    RegisterMember(&M_an64BpsMax, 16, "M_an64BpsMax", true);
    RegisterMember(&M_an64BpsAvg, 17, "M_an64BpsAvg", true);
    RegisterMember(&M_n64Current, 18, "M_n64Current", true);
    RegisterMember(&M_n64Min, 19, "M_n64Min", true);
    RegisterMember(&M_n64Max, 20, "M_n64Max", true);
    RegisterMember(&M_n64Avg, 21, "M_n64Avg", true);
    RegisterMember(&M_dFpsCurrent, 22, "M_dFpsCurrent", true);
    RegisterMember(&M_dFpsMin, 23, "M_dFpsMin", true);
    RegisterMember(&M_dFpsMax, 24, "M_dFpsMax", true);
    RegisterMember(&M_dFpsAvg, 25, "M_dFpsAvg", true);
    RegisterMember(&M_un32MessageId, 26, "M_un32MessageId", true);
    RegisterMember(&M_un8CurrentTrial, 27, "M_un8CurrentTrial", true);
    ApplyDefaults();
}

std::string RkRfcBack2BackResult::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}
