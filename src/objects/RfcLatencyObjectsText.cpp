#include "src/objects/ObjectText.h"
#include "src/objects/RfcLatencyObjects.h"

using objtext::Format;
using objtext::IsShown;

namespace rfc_latency_objects_text {

// The frame size of each element of the utilization array.
constexpr int kFrameSizes[7] = {64, 128, 256, 512, 1024, 1280, 1518};

} // namespace rfc_latency_objects_text

void RkRfcLatencyConfig::ToText(std::string separator, std::string& text) {
    objtext::AppendRfcConfigHead(separator, text, "Latency Test Configuration");
    objtext::AppendRfcSeconds(separator, text, "Test Time:", M_un32TestTime);
    objtext::AppendRfcTrials(separator, text, M_un8NbTrial);
    text += "\n";
    if (IsShown(M_aun32Per3Utilization)) {
        for (WORD i = 0; i < 7; ++i) {
            text += JoinPaddedFields(
                separator, {{3, "Frame Size"},
                            {30, Format("%d", rfc_latency_objects_text::kFrameSizes[i])},
                            {50, "% Util"},
                            {70, Format("%.2f%%", M_aun32Per3Utilization.GetElement(i) * 0.001)}});
        }
    }
    objtext::AppendRfcConfigTail(separator, text, "Latency Results");
}

void RkRfcLatencyResult::ToText(std::string separator, std::string& text) {
    objtext::AppendRfcResultHeader(separator, text, M_un16PacketSize, M_un8ListIndexes,
                                   M_un32MessageId);
    if (IsShown(M_un32Per3Utilization)) {
        text +=
            JoinPaddedFields(separator, {{3, "%Util"},
                                         {30, Format("%.2f%%", M_un32Per3Utilization.GetValue() *
                                                                   static_cast<double>(0.001F))}});
    }
    if (!IsShown(M_dSecondsSFAvg) || !IsShown(M_dSecondsCTAvg)) {
        return;
    }
    const double storeAndForward = M_dSecondsSFAvg.GetValue();
    const double cutThrough = M_dSecondsCTAvg.GetValue();
    text += JoinPaddedFields(separator, {{3, "Mode"}, {30, "S.F."}, {50, "C.T."}});
    struct Unit {
        const char* label;
        double factor;
    };
    static const Unit kUnits[] = {{"s", 1.0}, {"ms", 1000.0}, {"us", 1000000.0}, {"ns", 1e9}};
    for (const Unit& unit : kUnits) {
        text += JoinPaddedFields(separator, {{3, unit.label},
                                             {30, Format("%.0f", storeAndForward * unit.factor)},
                                             {50, Format("%.0f", cutThrough * unit.factor)}});
    }
    text += "\n";
}
