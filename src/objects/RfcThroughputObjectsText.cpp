#include "src/objects/ObjectText.h"
#include "src/objects/RfcThroughputObjects.h"

#include <cinttypes>

using objtext::Format;
using objtext::IsShown;

void RkRfcThroughputConfig::ToText(std::string separator, std::string& text) {
    objtext::AppendRfcConfigHead(separator, text, "Troughput Test Configuration");
    objtext::AppendRfcSeconds(separator, text, "Test Time:", M_un32TestTime);
    if (IsShown(M_un32Per3Accuracy)) {
        text += JoinPaddedFields(separator,
                                 {{3, "Accuracy:"},
                                  {30, Format("%.3f", M_un32Per3Accuracy.GetValue() * 0.001)},
                                  {1, "%Util"}});
    }
    objtext::AppendRfcThreshold(separator, text, M_un32Threshold);
    objtext::AppendRfcTrials(separator, text, M_un8NbTrial);
    if (IsShown(M_un8NbValidation)) {
        text += JoinPaddedFields(separator, {{3, "Number Of Validation:"},
                                             {30, Format("%d", M_un8NbValidation.GetValue())}});
    }
    objtext::AppendRfcConfigTail(separator, text, "Throughput Results");
}

void RkRfcThroughputResult::ToText(std::string separator, std::string& text) {
    objtext::AppendRfcResultHeader(separator, text, M_un16PacketSize, M_un8ListIndexes,
                                   M_un32MessageId);
    if (IsShown(M_an64BpsAvg) || IsShown(M_dFpsAvg) || IsShown(M_aun32Per3Avg)) {
        text += JoinPaddedFields(separator,
                                 {{3, "Layer"}, {30, "1.2.3..."}, {50, "2.3..."}, {70, "3..."}});
        if (IsShown(M_an64BpsAvg)) {
            auto bytes = [this](WORD i) {
                return Format("%.f", static_cast<double>(M_an64BpsAvg.GetElement(i)) * 0.125);
            };
            text += JoinPaddedFields(
                separator, {{3, "Bytes/s"}, {30, bytes(0)}, {50, bytes(1)}, {70, bytes(2)}});
        }
        if (IsShown(M_dFpsAvg)) {
            text += JoinPaddedFields(
                separator,
                {{3, "fps"}, {30, Format("%.f", M_dFpsAvg.GetValue())}, {50, ""}, {70, ""}});
        }
        if (IsShown(M_aun32Per3Avg)) {
            auto util = [this](WORD i) {
                return Format("%.2f%%", M_aun32Per3Avg.GetElement(i) * static_cast<double>(0.001F));
            };
            text += JoinPaddedFields(separator,
                                     {{3, "%Util"}, {30, util(0)}, {50, util(1)}, {70, util(2)}});
        }
    }
    text += "\n";
}
