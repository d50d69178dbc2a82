#include "src/objects/InterfaceObjects.h"

RkInterfaceConfigBase::RkInterfaceConfigBase() {
    M_bValid.SetDefault(0);
    M_un16Index.SetDefault(0);
    M_un16ANAifType.SetDefault(1);
    M_un16Port.SetDefault(0);
}

RkInterfaceConfig::RkInterfaceConfig() {
    SetClassName("RkInterfaceConfig");
}

std::string RkInterfaceConfig::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}

RkTestStackConfigBase::RkTestStackConfigBase() {
    M_un16StackType.SetDefault(0);
    M_un16ListStackType.AddDefault(7);
    M_un16ListStackType.AddDefault(200);
    M_un16ListStackType.AddDefault(201);
    M_un16ListStackType.AddDefault(202);
    M_un16ListStackType.AddDefault(204);
    M_un16ListStackType.AddDefault(206);
    M_un16ListStackType.AddDefault(207);
    M_un16Port.SetDefault(0);
    M_un16ListPort.AddDefault(0);
    M_un16ListPort.AddDefault(1);
}

RkTestStackConfig::RkTestStackConfig() {
    SetClassName("RkTestStackConfig");
    SetDimensions({2, 2, 1, 10});
    RegisterMember(&M_un16StackType, 0, "M_un16StackType", true);
    RegisterMember(&M_un16ListStackType, 1, "M_un16ListStackType", true);
    RegisterMember(&M_un16Port, 2, "M_un16Port", true);
    RegisterMember(&M_un16ListPort, 3, "M_un16ListPort", true);
    ApplyDefaults();
}

std::string RkTestStackConfig::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}

RkUdpStreamInjectBase::RkUdpStreamInjectBase() {
    M_un16SourcePort.SetDefault(49184);
    M_un16DestinationPort.SetDefault(7);
}

RkUdpStreamInject::RkUdpStreamInject() {
    SetClassName("RkUdpStreamInject");
    SetDimensions({2, 1});
    RegisterMember(&M_un16SourcePort, 0, "M_un16SourcePort", true);
    RegisterMember(&M_un16DestinationPort, 1, "M_un16DestinationPort", true);
    ApplyDefaults();
}

std::string RkUdpStreamInject::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}
