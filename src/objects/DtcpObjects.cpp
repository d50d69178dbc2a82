#include "src/objects/DtcpObjects.h"

RkDtcpConfigBase::RkDtcpConfigBase() {
    M_bSlaveEnable.SetDefault(0);
    M_un8NbSelectedRemote.SetDefault(0);
    M_bUpdateRemotesList.SetDefault(0);
    M_un32RemoteIpAddress.SetDefault(0);
    M_un32RemoteSubNetAddress.SetDefault(0);
}

RkDtcpConfig::RkDtcpConfig() {
    SetClassName("RkDtcpConfig");
    SetDimensions({2});
    RegisterMember(&M_bSlaveEnable, 0, "M_bSlaveEnable", true);
    RegisterMember(&M_un8NbSelectedRemote, 1, "M_un8NbSelectedRemote", true);
    RegisterMember(&M_bUpdateRemotesList, 2, "M_bUpdateRemotesList", true);
    RegisterMember(&M_un32RemoteIpAddress, 3, "M_un32RemoteIpAddress", true);
    RegisterMember(&M_un32RemoteSubNetAddress, 4, "M_un32RemoteSubNetAddress", true);
    RegisterMember(&M_aun8RemoteMACAddress, 5, "M_aun8RemoteMACAddress", true);
    ApplyDefaults();
}

std::string RkDtcpConfig::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}

RkDtcpStatisticBase::RkDtcpStatisticBase() {
    M_bLock.SetDefault(0);
    M_un32RemoteIpLock.SetDefault(0);
    M_un8NbDetectRemoteTotal.SetDefault(0);
}

RkDtcpStatistic::RkDtcpStatistic() {
    SetClassName("RkDtcpStatistic");
    SetDimensions({2});
    RegisterMember(&M_bLock, 0, "M_bLock", true);
    RegisterMember(&M_un32RemoteIpLock, 1, "M_un32RemoteIpLock", true);
    RegisterMember(&M_un8NbDetectRemoteTotal, 2, "M_un8NbDetectRemoteTotal", true);
    ApplyDefaults();
}

std::string RkDtcpStatistic::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}
