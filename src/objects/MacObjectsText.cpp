#include "src/objects/MacObjects.h"
#include "src/objects/ObjectText.h"

using objtext::Format;
using objtext::IsReadable;

void RkMacConfig::ToText(std::string separator, std::string& text) {
    const std::string port = objtext::PortLabel(objtext::ListIndex(M_un8ListIndexes, 0));
    objtext::AppendTitle(separator, text, "MAC Configuration", &port);
    if (IsReadable(M_un8MacStandard)) {
        const BYTE standard = M_un8MacStandard.GetValue();
        const char* name = standard == 0   ? "802.3 Ethernet Committee"
                           : standard == 1 ? "IEEE Committee 802.1Q"
                                           : "Unavailable";
        text += JoinPaddedFields(separator, {{3, "Port Standard:"}, {30, name}});
    }
    if (IsReadable(M_bDuplex)) {
        text += JoinPaddedFields(
            separator,
            {{3, "Duplex:"}, {30, M_bDuplex.GetValue() == 1 ? "Full Duplex" : "Half Duplex"}});
    }
    if (IsReadable(M_aun8MACAdress)) {
        text += JoinPaddedFields(
            separator, {{3, "MAC Address:"}, {30, objtext::MacText(M_aun8MACAdress.GetArray())}});
    }
    if (IsReadable(M_aun8MACDestinationAddress)) {
        text += JoinPaddedFields(separator,
                                 {{3, "Destination Mac Address:"},
                                  {30, objtext::MacText(M_aun8MACDestinationAddress.GetArray())}});
    }
    // The VLAN lines follow the switch alone, whatever the access kinds of their own members.
    if (IsReadable(M_bVlanActive) && M_bVlanActive.GetValue() == 1) {
        const BYTE priority = M_un8VlanUserPriority.GetValue();
        text += JoinPaddedFields(
            separator,
            {{3, "VLAN User Priority:"},
             {30, Format("%d (%s)", priority, priority < 4 ? "Low Priority" : "High Priority")}});
        text += JoinPaddedFields(
            separator, {{3, "VLAN ID:"}, {30, Format("%04d", M_un16VlanIdentifier.GetValue())}});
    }
    text += "\n";
}
