#include "src/objects/RfcLatencyObjects.h"

RkRfcLatencyConfigBase::RkRfcLatencyConfigBase() {
    M_un32TestTime.SetDefault(120);
    M_un8NbTrial.SetDefault(20);
    for (WORD i = 0; i < 7; ++i) {
        M_aun32Per3Utilization.SetDefaultElement(100000, i);
    }
    M_un8LearningFrameMode.SetDefault(3);
    M_un32Per3BackpressureTol.SetDefault(5000);
}

RkRfcLatencyConfig::RkRfcLatencyConfig() {
    SetClassName("RkRfcLatencyConfig");
    SetDimensions({2});
    RegisterMember(&M_un32TestTime, 0, "M_un32TestTime", true);
    RegisterMember(&M_un8NbTrial, 1, "M_un8NbTrial", true);
    RegisterMember(&M_un8LearningFrameMode, 3, "M_un8LearningFrameMode", true);
    RegisterMember(&M_un32Per3BackpressureTol, 4, "M_un32Per3BackpressureTol", true);
    RegisterMember(&M_aun32Per3Utilization, 2, "M_aun32Per3Utilization", true);
}

std::string RkRfcLatencyConfig::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}

RkRfcLatencyResultBase::RkRfcLatencyResultBase() {
    M_un16PacketSize.SetDefault(0);
    M_n64EcTrafficProgTx.SetDefault(0);
    M_n64EcTrafficTx.SetDefault(0);
    M_n64EcTrafficRx.SetDefault(0);
    M_dSecondsProgTestTime.SetDefault(0.0);
    M_dSecondsMeasuredTestTime.SetDefault(0.0);
    M_un32Per3Utilization.SetDefault(0);
    M_dSecondsCTMin.SetDefault(0.0);
    M_dSecondsCTAvg.SetDefault(0.0);
    M_dSecondsCTMax.SetDefault(0.0);
    M_dSecondsSFMin.SetDefault(0.0);
    M_dSecondsSFAvg.SetDefault(0.0);
    M_dSecondsSFMax.SetDefault(0.0);
    M_un32MessageId.SetDefault(0);
    M_un8CurrentTrial.SetDefault(1);
}

RkRfcLatencyResult::RkRfcLatencyResult() {
    SetClassName("RkRfcLatencyResult");
    SetDimensions({2, 7, 2});
    RegisterMember(&M_un16PacketSize, 0, "M_un16PacketSize", true);
    RegisterMember(&M_n64EcTrafficProgTx, 1, "M_n64EcTrafficProgTx", true);
    RegisterMember(&M_n64EcTrafficTx, 2, "M_n64EcTrafficTx", true);
    RegisterMember(&M_n64EcTrafficRx, 3, "M_n64EcTrafficRx", true);
    RegisterMember(&M_dSecondsProgTestTime, 4, "M_dSecondsProgTestTime", true);
    RegisterMember(&M_dSecondsMeasuredTestTime, 5, "M_dSecondsMeasuredTestTime", true);
    RegisterMember(&M_un32Per3Utilization, 6, "M_un32Per3Utilization", true);
    RegisterMember(&M_dSecondsCTMin, 7, "M_dSecondsCTMin", true);
    RegisterMember(&M_dSecondsCTAvg, 8, "M_dSecondsCTAvg", true);
    RegisterMember(&M_dSecondsCTMax, 9, "M_dSecondsCTMax", true);
    RegisterMember(&M_dSecondsSFMin, 10, "M_dSecondsSFMin", true);
    RegisterMember(&M_dSecondsSFAvg, 11, "M_dSecondsSFAvg", true);
    RegisterMember(&M_dSecondsSFMax, 12, "M_dSecondsSFMax", true);
    RegisterMember(&M_un32MessageId, 13, "M_un32MessageId", true);
    RegisterMember(&M_un8CurrentTrial, 14, "M_un8CurrentTrial", true);
    ApplyDefaults();
}

std::string RkRfcLatencyResult::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}
