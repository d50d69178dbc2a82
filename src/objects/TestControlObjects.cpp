#include "src/objects/TestControlObjects.h"

RkTrafficConfig::RkTrafficConfig() {
    SetClassName("RkTrafficConfig");
    SetDimensions({2});
}

std::string RkTrafficConfig::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}

RkTestConfigBase::RkTestConfigBase() {
    M_un8Application.SetDefault(0);
    M_un8ListApplication.AddDefault(0);
    M_un8ListApplication.AddDefault(1);
    M_un8TestType.SetDefault(1);
    M_un8ListTestType.AddDefault(0);
    M_un8ListTestType.AddDefault(1);
    M_un8ListTestType.AddDefault(2);
    M_bMount.SetDefault(0);
    M_un8RemotePort.SetDefault(2);
}

RkTestConfig::RkTestConfig() {
    SetClassName("RkTestConfig");
    SetDimensions({2});
    RegisterMember(&M_un8Application, 0, "M_un8Application", true);
    RegisterMember(&M_un8ListApplication, 1, "M_un8ListApplication", true);
    RegisterMember(&M_un8TestType, 2, "M_un8TestType", true);
    RegisterMember(&M_un8ListTestType, 3, "M_un8ListTestType", true);
    RegisterMember(&M_bMount, 4, "M_bMount", true);
    RegisterMember(&M_un8RemotePort, 5, "M_un8RemotePort", true);
    ApplyDefaults();
}

std::string RkTestConfig::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}

RkTestInjectBase::RkTestInjectBase() {
    M_bStart.SetDefault(0);
    M_bResetAlarms.SetDefault(0);
    M_bResetHistory.SetDefault(0);
}

RkTestInject::RkTestInject() {
    SetClassName("RkTestInject");
    SetDimensions({2});
    RegisterMember(&M_bStart, 0, "M_bStart", true);
    RegisterMember(&M_bResetAlarms, 1, "M_bResetAlarms", true);
    RegisterMember(&M_bResetHistory, 2, "M_bResetHistory", true);
    RegisterMember(&M_bDefault, 3, "M_bDefault", true);
    ApplyDefaults();
}

std::string RkTestInject::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}

RkTestStatisticBase::RkTestStatisticBase() {
    m_n64TestStartTime.SetDefault(0);
    m_n64TestTimer.SetDefault(0);
    m_un8Spare1.SetDefault(0);
    m_un8Spare2.SetDefault(0);
}

RkTestStatistic::RkTestStatistic() {
    SetClassName("RkTestStatistic");
    SetDimensions({2});
    ApplyDefaults();
}

std::string RkTestStatistic::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}

RkTrafficInjectBase::RkTrafficInjectBase() {
    M_un32Per3TotalEnabledTxBandwidth.SetDefault(0);
    M_un32Per3TotalAvailabledTxBandwidth.SetDefault(0);
    M_bTrafficGenerate.SetDefault(0);
}

RkTrafficInject::RkTrafficInject() {
    SetClassName("RkTrafficInject");
    SetDimensions({2});
    RegisterMember(&M_un32Per3TotalEnabledTxBandwidth, 0, "M_un32Per3TotalEnabledTxBandwidth   ",
                   true);
    RegisterMember(&M_un32Per3TotalAvailabledTxBandwidth, 1, "M_un32Per3TotalAvailabledTxBandwidth",
                   true);
    RegisterMember(&M_bTrafficGenerate, 2, "M_bTrafficGenerate                  ", true);
}

std::string RkTrafficInject::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}
