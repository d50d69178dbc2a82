#include "src/objects/ObjectText.h"
#include "src/objects/RfcFrameLossObjects.h"

using objtext::Format;
using objtext::IsShown;

void RkRfcFrameLossConfig::ToText(std::string separator, std::string& text) {
    objtext::AppendRfcConfigHead(separator, text, "Frame Loss Test Configuration");
    objtext::AppendRfcSeconds(separator, text, "Test Time:", M_un32TestTime);
    if (IsShown(M_un32Per3Granularity)) {
        // Whole percent, the fraction dropped.
        text += JoinPaddedFields(
            separator,
            {{3, "Test Granularity:"},
             {30, Format("%d%%", static_cast<int>(M_un32Per3Granularity.GetValue() / 1000))}});
    }
    objtext::AppendRfcThreshold(separator, text, M_un32Threshold);
    objtext::AppendRfcTrials(separator, text, M_un8NbTrial);
    objtext::AppendRfcConfigTail(separator, text, "Frame Loss Results");
}

void RkRfcFrameLossResult::ToText(std::string separator, std::string& text) {
    objtext::AppendRfcResultHeader(separator, text, M_un16PacketSize, M_un8ListIndexes,
                                   M_un32MessageId);
    if (!IsShown(M_un32Per3Granularity) || !IsShown(M_aun16Per2FrameLoss)) {
        return;
    }
    text += JoinPaddedFields(separator, {{3, "%Util"}, {30, "% Loss"}});
    // Thousandths of a percent become hundredths; the utilization starts at 100 %.
    const DWORD step = M_un32Per3Granularity.GetValue() / 10;
    const double hundredth = static_cast<double>(0.01F);
    std::int64_t utilization = 10000;
    if (step != 0) {
        // A list longer than the utilization steps has no row below 0 %.
        for (WORD loss : M_aun16Per2FrameLoss.GetList()) {
            if (utilization < 0) {
                break;
            }
            text += JoinPaddedFields(
                separator, {{3, Format("%.2f%%", static_cast<double>(utilization) * hundredth)},
                            {30, Format("%.2f%%", loss * hundredth)}});
            utilization -= step;
        }
        for (; utilization >= 0; utilization -= step) {
            text += JoinPaddedFields(
                separator, {{3, Format("%.2f%%", static_cast<double>(utilization) * hundredth)},
                            {30, Format("%.2f%%", 0.0)}});
        }
    }
    text += "\n";
}
