/*
 * Builds the configuration and test-action objects of the port and their string-returning text
 * forms. For both, the base class constructor first records the default values; the derived
 * constructor then sets the class name, registers the address of each member with an index and a
 * label, and calls ApplyDefaults. C++ construction fixes that order, since the bases are complete
 * before the derived body runs. The text functions here only collect what the two-argument ToText
 * appends.
 */
#include "src/objects/Dcom8023Objects.h"

RkDCom8023InterfaceConfigBase::RkDCom8023InterfaceConfigBase() {
    M_bAutoMdx.SetDefault(0);
    M_bAutoMaster.SetDefault(0);
    // The only flag among the M_b members that starts at 1.
    M_bAutoNego.SetDefault(1);
    M_bAcknowledge.SetDefault(0);
    M_bRemoteFault.SetDefault(0);
    M_bAsymPause.SetDefault(0);
    M_bPause.SetDefault(0);
    M_b100BaseT4.SetDefault(0);
    M_b1GBaseTxFull.SetDefault(0);
    M_b1GBaseTxHalf.SetDefault(0);
    M_b1GBaseXFull.SetDefault(0);
    M_b1GBaseXHalf.SetDefault(0);
    M_b10GBaseXFull.SetDefault(0);
    M_b100BaseTxFull.SetDefault(0);
    M_b100BaseTxHalf.SetDefault(0);
    M_b10BaseTFull.SetDefault(0);
    M_b10BaseTHalf.SetDefault(0);
    M_bIEEE802_3.SetDefault(0);
    M_bIEEE802_9.SetDefault(0);
    // Speed and connector type are read together by the text form: speed 2 with connector type 1
    // gives "1000Base-X", while 2 with connector type 0 would give "1000Base-T". Change these two
    // defaults as a pair.
    M_un32Speed.SetDefault(2);
    M_un8ConnectorType.SetDefault(1);
    M_un8Mdx.SetDefault(0);
    M_un8Master.SetDefault(2);
    // Each selected default is also an entry of its list: 1 is in {1, 2} here, and 2 is in {0, 1,
    // 2} for the speed types below. Keep that true when changing either side.
    M_un8ListInterface.AddDefault(1);
    M_un8ListInterface.AddDefault(2);
    M_un8SelectedInterface.SetDefault(1);
    M_un8ListSpeedType.AddDefault(0);
    M_un8ListSpeedType.AddDefault(1);
    M_un8ListSpeedType.AddDefault(2);
    M_un8SelectedSpeedType.SetDefault(2);
}

RkDCom8023InterfaceConfig::RkDCom8023InterfaceConfig() {
    SetClassName("RkDCom8023InterfaceConfig");
    SetDimensions({2});
    // Indexes run from 0 to 26 without a gap, in the order the base class declares the members.
    // Shorter labels are filled with blanks to 18 characters, and those blanks are part of the
    // string passed.
    RegisterMember(&M_bAutoMdx, 0, "M_bAutoMdx        ", true);
    RegisterMember(&M_bAutoMaster, 1, "M_bAutoMaster     ", true);
    RegisterMember(&M_bAutoNego, 2, "M_bAutoNego       ", true);
    RegisterMember(&M_bAcknowledge, 3, "M_bAcknowledge    ", true);
    RegisterMember(&M_bRemoteFault, 4, "M_bRemoteFault    ", true);
    RegisterMember(&M_bAsymPause, 5, "M_bAsymPause      ", true);
    RegisterMember(&M_bPause, 6, "M_bPause          ", true);
    RegisterMember(&M_b100BaseT4, 7, "M_b100BaseT4      ", true);
    RegisterMember(&M_b1GBaseTxFull, 8, "M_b1GBaseTxFull   ", true);
    RegisterMember(&M_b1GBaseTxHalf, 9, "M_b1GBaseTxHalf   ", true);
    RegisterMember(&M_b1GBaseXFull, 10, "M_b1GBaseXFull    ", true);
    RegisterMember(&M_b1GBaseXHalf, 11, "M_b1GBaseXHalf    ", true);
    RegisterMember(&M_b10GBaseXFull, 12, "M_b10GBaseXFull   ", true);
    RegisterMember(&M_b100BaseTxFull, 13, "M_b100BaseTxFull  ", true);
    RegisterMember(&M_b100BaseTxHalf, 14, "M_b100BaseTxHalf  ", true);
    RegisterMember(&M_b10BaseTFull, 15, "M_b10BaseTFull    ", true);
    RegisterMember(&M_b10BaseTHalf, 16, "M_b10BaseTHalf    ", true);
    RegisterMember(&M_bIEEE802_3, 17, "M_bIEEE802_3      ", true);
    RegisterMember(&M_bIEEE802_9, 18, "M_bIEEE802_9      ", true);
    RegisterMember(&M_un32Speed, 19, "M_un32Speed       ", true);
    RegisterMember(&M_un8ConnectorType, 20, "M_un8ConnectorType", true);
    RegisterMember(&M_un8Mdx, 21, "M_un8Mdx          ", true);
    RegisterMember(&M_un8Master, 22, "M_un8Master       ", true);
    RegisterMember(&M_un8ListInterface, 23, "M_un8ListInterface", true);
    RegisterMember(&M_un8SelectedInterface, 24, "M_un8SelectedInterface", true);
    RegisterMember(&M_un8ListSpeedType, 25, "M_un8ListSpeedType", true);
    RegisterMember(&M_un8SelectedSpeedType, 26, "M_un8SelectedSpeedType", true);
    // Comes last, when all 27 members are registered; one registered below this call would not yet
    // be known to the object here.
    ApplyDefaults();
}

std::string RkDCom8023InterfaceConfig::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}

RkDCom8023InterfaceInjectBase::RkDCom8023InterfaceInjectBase() {
    M_bTestCableLengthDetect.SetDefault(0);
    M_bAlarmInternalLoopback.SetDefault(0);
    M_bTestPhyTxGenerate.SetDefault(0);
    M_un8TestPhy.SetDefault(0);
    // The one test member that starts at 1; the other four start at 0.
    M_bAlarmLazerOn.SetDefault(1);
}

RkDCom8023InterfaceInject::RkDCom8023InterfaceInject() {
    SetClassName("RkDCom8023InterfaceInject");
    SetDimensions({2});
    RegisterMember(&M_bTestCableLengthDetect, 0, "M_bTestCableLengthDetect", true);
    RegisterMember(&M_bAlarmInternalLoopback, 1, "M_bAlarmInternalLoopback", true);
    RegisterMember(&M_bTestPhyTxGenerate, 2, "M_bTestPhyTxGenerate    ", true);
    RegisterMember(&M_un8TestPhy, 3, "M_un8TestPhy            ", true);
    RegisterMember(&M_bAlarmLazerOn, 4, "M_bAlarmLazerOn         ", true);
    ApplyDefaults();
}

// Returns an empty string, because this class's two-argument ToText leaves the text as it was.
std::string RkDCom8023InterfaceInject::ToText() {
    std::string text;
    ToText(std::string(), text);
    return text;
}
