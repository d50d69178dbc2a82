#include "src/objects/ObjectText.h"
#include "src/objects/RfcBack2BackObjects.h"

#include <cinttypes>

using objtext::Format;
using objtext::IsShown;

void RkRfcBack2BackConfig::ToText(std::string separator, std::string& text) {
    objtext::AppendRfcConfigHead(separator, text, "Back-To-Back Test Configuration");
    if (IsShown(M_un32PacketAccuracy)) {
        text += JoinPaddedFields(
            separator, {{3, "Accuracy:"},
                        {30, Format("%d", static_cast<int>(M_un32PacketAccuracy.GetValue()))},
                        {1, "Nb of Frame"}});
    }
    objtext::AppendRfcSeconds(separator, text, "Max time worth of frame:", M_un32TestTime);
    objtext::AppendRfcThreshold(separator, text, M_un32Threshold);
    objtext::AppendRfcTrials(separator, text, M_un8NbTrial);
    if (IsShown(M_un32NbBurst)) {
        text += JoinPaddedFields(separator,
                                 {{3, "Number of Burst:"},
                                  {30, Format("%d", static_cast<int>(M_un32NbBurst.GetValue()))}});
    }
    objtext::AppendRfcConfigTail(separator, text, "Back-To-Back Results");
}

void RkRfcBack2BackResult::ToText(std::string separator, std::string& text) {
    objtext::AppendRfcResultHeader(separator, text, M_un16PacketSize, M_un8ListIndexes,
                                   M_un32MessageId);
    if (!IsShown(M_an64BpsAvg) && !IsShown(M_n64Avg) && !IsShown(M_dFpsAvg) &&
        !IsShown(M_an64OpbAvg) && !IsShown(M_aun32Per3Avg)) {
        return;
    }
    text +=
        JoinPaddedFields(separator, {{3, "Layer"}, {30, "1.2.3..."}, {50, "2.3..."}, {70, "3..."}});
    if (IsShown(M_an64BpsAvg)) {
        auto bytes = [this](WORD i) {
            return Format("%.f", static_cast<double>(M_an64BpsAvg.GetElement(i)) * 0.125);
        };
        text += JoinPaddedFields(separator,
                                 {{3, "Bytes/s"}, {30, bytes(0)}, {50, bytes(1)}, {70, bytes(2)}});
    }
    if (IsShown(M_n64Avg)) {
        text += JoinPaddedFields(separator, {{3, "Frames/Burst"},
                                             {30, Format("%" PRId64, M_n64Avg.GetValue())},
                                             {50, ""},
                                             {70, ""}});
    }
    if (IsShown(M_dFpsAvg)) {
        text += JoinPaddedFields(
            separator, {{3, "fps"}, {30, Format("%.f", M_dFpsAvg.GetValue())}, {50, ""}, {70, ""}});
    }
    if (IsShown(M_an64OpbAvg)) {
        auto octets = [this](WORD i) { return Format("%" PRId64, M_an64OpbAvg.GetElement(i)); };
        text += JoinPaddedFields(
            separator, {{3, "Bytes/Burst"}, {30, octets(0)}, {50, octets(1)}, {70, octets(2)}});
    }
    if (IsShown(M_aun32Per3Avg)) {
        auto util = [this](WORD i) {
            return Format("%.2f%%", M_aun32Per3Avg.GetElement(i) * static_cast<double>(0.001F));
        };
        text += JoinPaddedFields(separator,
                                 {{3, "%Util"}, {30, util(0)}, {50, util(1)}, {70, util(2)}});
    }
    text += "\n";
}
