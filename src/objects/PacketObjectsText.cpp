#include "src/objects/ObjectText.h"
#include "src/objects/PacketObjects.h"

void RkPerformanceConfig::ToText(std::string separator, std::string& text) {
    objtext::AppendTitle(separator, text, "Performance Configuration");
    static const char* const kChoices[] = {"Single Constant Value", "User Defined", "RFC 2544"};
    // Printed whatever its access kind.
    const BYTE select = M_un8PacketSizeSelect.GetValue();
    text += JoinPaddedFields(
        separator, {{3, "Frame Size Distribution:"}, {30, select < 3 ? kChoices[select] : "n/a"}});
    text += "\n";
}
