#include "src/objects/Ipv4Objects.h"
#include "src/objects/ObjectText.h"

using objtext::Ipv4Text;
using objtext::IsShown;

void RkIpv4Config::ToText(std::string separator, std::string& text) {
    const std::string port = objtext::PortLabel(objtext::ListIndex(M_un8ListIndexes, 0));
    objtext::AppendTitle(separator, text, "Interface Setup", &port);
    // Addresses and routing fields are printed whatever their access kind; only the two switches
    // wait for the target.
    text += JoinPaddedFields(separator,
                             {{3, "IP Address"}, {30, Ipv4Text(M_un32IPAddress.GetValue())}});
    text +=
        JoinPaddedFields(separator, {{3, "Subnet Mask"}, {30, Ipv4Text(M_un32Subnet.GetValue())}});
    if (IsShown(M_bGateWay) && M_bGateWay.GetValue() == 1) {
        text += JoinPaddedFields(
            separator, {{3, "Default Gateway"}, {30, Ipv4Text(M_un32GateWay.GetValue())}});
    }
    if (IsShown(M_bRoutingEnable) && M_bRoutingEnable.GetValue() == 1) {
        static const char* const kRouting[] = {"RIP", "RSVP", "OSPF"};
        const BYTE type = M_un8RoutingType.GetValue();
        text += JoinPaddedFields(separator,
                                 {{3, "Routing Type"}, {30, type < 3 ? kRouting[type] : "n/a"}});
        text +=
            JoinPaddedFields(separator, {{3, "Routing Frequency"},
                                         {30, std::to_string(M_un32RoutingFrequency.GetValue())}});
    }
    text += "\n";
}
