#include "src/objects/MacObjects.h"

RkMacConfigBase::RkMacConfigBase() {
    M_un8MacStandard.SetDefault(0);
    M_bDuplex.SetDefault(1);
    M_un8PauseFrameType.SetDefault(3);
    M_bVlanActive.SetDefault(0);
    M_un8VlanUserPriority.SetDefault(0);
    M_un16VlanIdentifier.SetDefault(0);
}

RkMacConfig::RkMacConfig() {
    SetClassName("RkMacConfig");
    SetDimensions({2});
    RegisterMember(&M_un8MacStandard, 0, "M_un8MacStandard", true);
    RegisterMember(&M_bDuplex, 2, "M_bDuplex", true);
    RegisterMember(&M_un8PauseFrameType, 3, "M_un8PauseFrameType", true);
    RegisterMember(&M_bVlanActive, 4, "M_bVlanActive", true);
    RegisterMember(&M_un8VlanUserPriority, 5, "M_un8VlanUserPriority", true);
    RegisterMember(&M_un16VlanIdentifier, 6, "M_un16VlanIdentifier", true);
    RegisterMember(&M_aun8MACAdress, 1, "M_aun8MACAdress", true);
    RegisterMember(&M_aun8MACDestinationAddress, 7, "M_aun8MACDestinationAddress", true);
}

std::string RkMacConfig::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}

RkMacInjectBase::RkMacInjectBase() {
    M_bExternalLoopBack.SetDefault(0);
    M_bSendPauseFrame.SetDefault(0);
    M_un16PauseQuanta.SetDefault(100);
    M_bPauseAddressStatus.SetDefault(0);
    const BYTE pauseAddress[6] = {0x01, 0x80, 0xC2, 0x00, 0x00, 0x01};
    M_aun8PauseAddress.SetDefaultArray(pauseAddress);
}

RkMacInject::RkMacInject() {
    SetClassName("RkMacInject");
    SetDimensions({2});
    RegisterMember(&M_bExternalLoopBack, 0, "M_bExternalLoopBack", true);
    RegisterMember(&M_bSendPauseFrame, 1, "M_bSendPauseFrame", true);
    RegisterMember(&M_un16PauseQuanta, 2, "M_un16PauseQuanta", true);
    RegisterMember(&M_bPauseAddressStatus, 3, "M_bPauseAddressStatus", true);
    RegisterMember(&M_aun8PauseAddress, 4, "M_aun8PauseAddress", true);
    ApplyDefaults();
}

std::string RkMacInject::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}

RkMacStreamInjectBase::RkMacStreamInjectBase() {
    for (WORD i = 0; i < 6; ++i) {
        M_aun8MACDestinationAddress.SetDefaultElement(0xFE, i);
    }
    M_bVlanActive.SetDefault(0);
    M_un8VlanUserPriority.SetDefault(0);
    M_un16VlanIdentifier.SetDefault(0);
}

RkMacStreamInject::RkMacStreamInject() {
    SetClassName("RkMacStreamInject");
    SetDimensions({2, 1});
    RegisterMember(&M_aun8MACDestinationAddress, 0, "M_aun8MACDestinationAddress", true);
    RegisterMember(&M_bVlanActive, 1, "M_bVlanActive              ", true);
    RegisterMember(&M_un8VlanUserPriority, 2, "M_un8VlanUserPriority      ", true);
    RegisterMember(&M_un16VlanIdentifier, 3, "M_un16VlanIdentifier       ", true);
    ApplyDefaults();
}

std::string RkMacStreamInject::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}
