/*
 * Writes the configuration as text: a title with the port label, then the connector and the speed
 * where those members are readable. Two lookup functions turn the codes into names and answer
 * "n/a" for a code they do not know.
 */
#include "src/objects/Dcom8023Objects.h"
#include "src/objects/ObjectText.h"

using objtext::IsReadable;

namespace dcom8023_objects_text {

const char* InterfaceText(BYTE code) {
    static const char* const kInterfaces[] = {"10/100 Base-T", "10/100/1K Base-T", "Gig-E"};
    return code < 3 ? kInterfaces[code] : "n/a";
}

// The connector selects the table, so one speed code has two meanings: 2 is "1000Base-T" for
// connector 0 and "1000Base-X" for connector 1. Connector 2 or above gives "n/a" at any speed.
const char* SpeedText(BYTE connector, DWORD speed) {
    static const char* const kBaseT[] = {"10Base-T", "100Base-T", "1000Base-T"};
    static const char* const kBaseX[] = {"n/a",         "n/a",         "1000Base-X",
                                         "10000Base-X", "40000Base-X", "850Base-X"};
    if (connector == 0) {
        return speed < 3 ? kBaseT[speed] : "n/a";
    }
    if (connector == 1) {
        return speed < 6 ? kBaseX[speed] : "n/a";
    }
    return "n/a";
}

} // namespace dcom8023_objects_text

void RkDCom8023InterfaceConfig::ToText(std::string separator, std::string& text) {
    const std::string port = objtext::PortLabel(objtext::ListIndex(M_un8ListIndexes, 0));
    objtext::AppendTitle(separator, text, "Ethernet Configuration", &port);
    if (IsReadable(M_un8SelectedInterface)) {
        text += JoinPaddedFields(
            separator,
            {{3, "Interface Connector:"},
             {30, dcom8023_objects_text::InterfaceText(M_un8SelectedInterface.GetValue())}});
    }
    // Both members must be readable, as neither code names a speed alone.
    if (IsReadable(M_un8ConnectorType) && IsReadable(M_un32Speed)) {
        text += JoinPaddedFields(
            separator, {{3, "Speed:"},
                        {30, dcom8023_objects_text::SpeedText(M_un8ConnectorType.GetValue(),
                                                              M_un32Speed.GetValue())}});
    }
    text += "\n";
}
