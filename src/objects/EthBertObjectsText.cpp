#include "src/objects/EthBertObjects.h"
#include "src/objects/ObjectText.h"

using objtext::Format;
using objtext::IsReadable;
using objtext::IsShown;

namespace eth_bert_objects_text {

const char* FramingText(BYTE code) {
    static const char* const kFraming[] = {"Unframed (1000Base-X optical only)",
                                           "Unframed (Sync. Mode)", "Framed Layer 1",
                                           "Framed Layer 2", "Framed Layer 3"};
    return code < 5 ? kFraming[code] : "n/a";
}

const char* PatternText(BYTE code) {
    static const char* const kPatterns[] = {"PRBS 2E31-1", "PRBS 2E23-1", "PRBS 2E15-1",
                                            "User Pattern"};
    return code < 4 ? kPatterns[code] : "n/a";
}

// One direction of the configuration: framing, test pattern and inversion.
void AppendDirection(const std::string& separator, std::string& text, const char* direction,
                     const RkData<BYTE>& framing, const RkData<BYTE>& pattern,
                     const RkData<BYTE>& invert) {
    if (IsReadable(framing)) {
        text += JoinPaddedFields(separator, {{3, std::string("Framing ") + direction + ":  "},
                                             {30, FramingText(framing.GetValue())}});
    }
    if (IsReadable(pattern)) {
        text += JoinPaddedFields(separator, {{3, std::string("Test Pattern ") + direction + ":  "},
                                             {30, PatternText(pattern.GetValue())}});
    }
    if (IsReadable(invert)) {
        text +=
            JoinPaddedFields(separator, {{3, std::string("Invert ") + direction + ":"},
                                         {30, invert.GetValue() == 1 ? "Enabled" : "Disabled"}});
    }
    text += "\n";
}

} // namespace eth_bert_objects_text

void RkEthBertConfig::ToText(std::string separator, std::string& text) {
    const std::string port = objtext::PortLabel(objtext::ListIndex(M_un8ListIndexes, 0));
    objtext::AppendTitle(separator, text, "Bert Configuration", &port);
    eth_bert_objects_text::AppendDirection(separator, text, "TX", M_un8FramingTx,
                                           M_un8TestPatternTx, M_bInvertTestPatternTx);
    eth_bert_objects_text::AppendDirection(separator, text, "RX", M_un8FramingRx,
                                           M_un8TestPatternRx, M_bInvertTestPatternRx);
}

void RkEthBertStatistic::ToText(std::string separator, std::string& text) {
    const std::string port = objtext::PortLabel(objtext::ListIndex(M_un8ListIndexes, 0));
    objtext::AppendTitle(separator, text, "Bert Analyzer", &port);
    if (IsShown(M_un32EscPatternLost)) {
        text += JoinPaddedFields(separator, {{3, "Alarm"}, {30, "Seconds"}});
        text += JoinPaddedFields(
            separator, {{3, "Pattern Loss"},
                        {30, Format("%d", static_cast<int>(M_un32EscPatternLost.GetValue()))}});
        text += "\n";
    }
    if (IsShown(M_un32EscBitError)) {
        text += JoinPaddedFields(separator,
                                 {{3, "Error"}, {30, "Seconds"}, {50, "Count"}, {70, "Rate"}});
        text += JoinPaddedFields(
            separator, {{3, "Bit Error"},
                        {30, Format("%d", static_cast<int>(M_un32EscBitError.GetValue()))},
                        {50, Format("%d", static_cast<int>(M_un32EcBitError.GetValue()))},
                        {70, Format("%.2E", M_dRerBitError.GetValue())}});
        text += "\n";
    }
}
