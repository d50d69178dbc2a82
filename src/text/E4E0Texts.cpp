#include "src/text/E4E0Texts.h"

#include "src/text/TextBuilders.h"

namespace e4_e0_texts {

// clang-format off
constexpr const char* kE4ConfigCaptions[] = {
    "E4 Interface Configuration", "E4 Interface Configuration",
    "Rx Termination", "Rx Termination",
    "LBO", "LBO",
    "LoopThrough", "Réalimentation",
    "Default", "Default",
    "Finish", "Terminer",
};

constexpr const char* kE4ConfigTitleSdh[] = {
    "140M Interface Configuration", "140M Interface Configuration",
};

constexpr const char* kE4RxTermination[] = {
    "Term", "Term",
    "Monitor", "Monitor",
};

constexpr const char* kE4LineBuildOut[] = {
    "HIGH", "HIGH",
    "NORMAL", "NORMAL",
    "LOW", "LOW",
};

constexpr const char* kE4OnOff[] = {
    "On", "On",
    "Off", "Off",
};

constexpr const char* kE4TimingSource[] = {
    "Internal", "Internal",
    "Loop Timed", "Loop Timed",
    "Ext. Clock", "Horloge Ext.",
    "[variable]", "[variable]",
};

constexpr const char* kE4Framing[] = {
    "Unframed", "Unframed",
    "Framed", "Framed",
};

constexpr const char* kE4Patterns[] = {
    "PRBS 2E23-1", "PRBS 2E23-1",
    "PRBS 2E20-1", "PRBS 2E20-1",
    "PRBS 2E15-1", "PRBS 2E15-1",
    "PRBS 2E11-1", "PRBS 2E11-1",
    "PRBS 2E9-1", "PRBS 2E9-1",
    "1100", "1100",
    "1010", "1010",
    "1111", "1111",
    "0000", "0000",
    "1in8", "1in8",
    "1in16", "1in16",
    "3in24", "3in24",
    "User Pattern", "User Pattern",
    "Live Traffic", "Live Traffic",
    "[variable]", "[variable]",
};

constexpr const char* kE4GeneratorErrorTypes[] = {
    "Bit Error", "Bit Error",
    "CV", "CV",
    "FAS", "FAS",
    "4xFAS", "4xFAS",
};

constexpr const char* kE4GeneratorRateErrorTypes[] = {
    "Bit Error", "Bit Error",
    "CV", "CV",
    "FAS", "FAS",
};

constexpr const char* kE4GeneratorAlarms[] = {
    "AIS", "AIS",
    "LOF", "LOF",
    "RAI", "RAI",
    "LOS", "LOS",
    "LOC", "LOC",
};

constexpr const char* kE4E34AnalyzerCaptions[] = {
    "Framing", "Trames",
    "Test Pattern", "Test Pattern",
    "Alarms", "Alarmes",
    "Errors", "Erreurs",
    "Seconds", "Secondes",
    "Count", "Count",
    "Rate", "Débit",
    "Receive Live", "Receive Live",
    "Frequency", "Frequence",
    "Offset Min.", "Offset Min.",
    "Offset Max.", "Offset Max.",
    "Test Timer", "Test Timer",
    "Stop     Start", "Stop     Start",
    "Hist R.", "Hist R.",
    "Reset", "Reset",
    "Panel Config.", "Panneau de config.",
};

constexpr const char* kE4E34AnalyzerFraming[] = {
    "Unframed", "Unframed",
    "Framed", "Framed",
};

constexpr const char* kE4ErrorTypeValues[] = {
    "Bit Error", "Bit Error",
    "CV", "CV",
    "FAS", "FAS",
};

constexpr const char* kE4ErrorTypeValues4[] = {
    "Bit Error", "Bit Error",
    "CV", "CV",
    "FAS", "FAS",
    "4 x FAS", "4 x FAS",
};

constexpr const char* kE4AlarmValues[] = {
    "AIS", "AIS",
    "LOF", "LOF",
    "RAI", "RAI",
    "LOS", "LOS",
    "LOC", "LOC",
};

constexpr const char* kE0Tones[] = {
    "404 Hz", "404 Hz",
    "1000 Hz", "1000 Hz",
    "1004 Hz", "1004 Hz",
    "1013.8 Hz", "1013.8 Hz",
    "2713 Hz", "2713 Hz",
    "2804 Hz", "2804 Hz",
};

constexpr const char* kE0Rates[] = {
    "64K", "64K",
    "56K", "56K",
};

constexpr const char* kE0ChannelContents[] = {
    "Pattern", "Pattern",
    "Idle", "Idle",
    "Tone", "Tone",
    "Loop", "Loop",
    "Line In", "Line In",
};

constexpr const char* kE0ZeroSuppression[] = {
    "None", "None",
    "Jammed Bit 8", "Jammed Bit 8",
};

constexpr const char* kE0OffOn[] = {
    "Off", "Off",
    "On", "On",
};

constexpr const char* kE0AnalyzerCaptions[] = {
    "Drop #", "Drop #",
    "Volume", "Volume",
    "Audio Out", "Audio Out",
    "Pattern Analyzer", "Pattern Analyzer",
    "Set All Pattern", "Set All Pattern",
    "Sync. with Generator", "Sync. with Generator",
    "Sync.", "Sync.",
};

constexpr const char* kE0AudioOutCaptions[] = {
    "Dropped E0 to Audio Out", "Dropped E0 to Audio Out",
    "Dropped 64K to Audio Out", "Dropped 64K to Audio Out",
};

constexpr const char* kE0SelectedChannelCaptions[] = {
    "Selected E0", "Selected E0",
    "Selected 64K", "Selected 64K",
};

constexpr const char* kE0ModeCaptions[] = {
    "E0 Mode", "E0 Mode",
    "64K Mode", "64K Mode",
};

constexpr const char* kE0AnalysedStates[] = {
    "Off", "Off",
    "On", "On",
    " ", " ",
};

constexpr const char* kE0TimeslotStates[] = {
    "Pattern", "Pattern",
    "Idle", "Idle",
    "Tone", "Tone",
    "Loop", "Loop",
    "Line In", "Line In",
    " ", " ",
};

constexpr const char* kE4LoopThrough[] = {
    "On", "On",
    "Off", "Off",
    "AIS", "AIS",
    "LOF", "LOF",
};
// clang-format on

} // namespace e4_e0_texts

constinit const TextTable g_strE4ConfigCaptions{
    "g_strE4ConfigCaptions", e4_e0_texts::kE4ConfigCaptions, TextLayout::Bilingual};
constinit const TextTable g_strE4ConfigTitleSdh{
    "g_strE4ConfigTitleSdh", e4_e0_texts::kE4ConfigTitleSdh, TextLayout::Bilingual};
constinit const TextTable g_strE4RxTermination{
    "g_strE4RxTermination", e4_e0_texts::kE4RxTermination, TextLayout::Bilingual};
constinit const TextTable g_strE4LineBuildOut{"g_strE4LineBuildOut", e4_e0_texts::kE4LineBuildOut,
                                              TextLayout::Bilingual};
constinit const TextTable g_strE4OnOff{"g_strE4OnOff", e4_e0_texts::kE4OnOff,
                                       TextLayout::Bilingual};
constinit const TextTable g_strE4TimingSource{"g_strE4TimingSource", e4_e0_texts::kE4TimingSource,
                                              TextLayout::Bilingual};
constinit const TextTable g_strE4Framing{"g_strE4Framing", e4_e0_texts::kE4Framing,
                                         TextLayout::Bilingual};
constinit const TextTable g_strE4Patterns{"g_strE4Patterns", e4_e0_texts::kE4Patterns,
                                          TextLayout::Bilingual};
constinit const TextTable g_strE4GeneratorErrorTypes{
    "g_strE4GeneratorErrorTypes", e4_e0_texts::kE4GeneratorErrorTypes, TextLayout::Bilingual};
constinit const TextTable g_strE4GeneratorRateErrorTypes{"g_strE4GeneratorRateErrorTypes",
                                                         e4_e0_texts::kE4GeneratorRateErrorTypes,
                                                         TextLayout::Bilingual};
constinit const TextTable g_strE4GeneratorAlarms{
    "g_strE4GeneratorAlarms", e4_e0_texts::kE4GeneratorAlarms, TextLayout::Bilingual};
constinit const TextTable g_strE4E34AnalyzerCaptions{
    "g_strE4E34AnalyzerCaptions", e4_e0_texts::kE4E34AnalyzerCaptions, TextLayout::Bilingual};
constinit const TextTable g_strE4E34AnalyzerFraming{
    "g_strE4E34AnalyzerFraming", e4_e0_texts::kE4E34AnalyzerFraming, TextLayout::Bilingual};
const TextTable g_strE4Count10{
    "g_strE4Count10", texttable::NumberRange(1, 10, TextLayout::Bilingual), TextLayout::Bilingual};
const TextTable g_strE4ErrorAmounts{"g_strE4ErrorAmounts",
                                    texttable::NumberRange(1, 50, TextLayout::Bilingual),
                                    TextLayout::Bilingual};
constinit const TextTable g_strE4ErrorTypeValues{
    "g_strE4ErrorTypeValues", e4_e0_texts::kE4ErrorTypeValues, TextLayout::Bilingual};
constinit const TextTable g_strE4ErrorTypeValues4{
    "g_strE4ErrorTypeValues4", e4_e0_texts::kE4ErrorTypeValues4, TextLayout::Bilingual};
constinit const TextTable g_strE4AlarmValues{"g_strE4AlarmValues", e4_e0_texts::kE4AlarmValues,
                                             TextLayout::Bilingual};
constinit const TextTable g_strE0Tones{"g_strE0Tones", e4_e0_texts::kE0Tones,
                                       TextLayout::Bilingual};
constinit const TextTable g_strE0Rates{"g_strE0Rates", e4_e0_texts::kE0Rates,
                                       TextLayout::Bilingual};
constinit const TextTable g_strE0ChannelContents{
    "g_strE0ChannelContents", e4_e0_texts::kE0ChannelContents, TextLayout::Bilingual};
constinit const TextTable g_strE0ZeroSuppression{
    "g_strE0ZeroSuppression", e4_e0_texts::kE0ZeroSuppression, TextLayout::Bilingual};
constinit const TextTable g_strE0OffOn{"g_strE0OffOn", e4_e0_texts::kE0OffOn,
                                       TextLayout::Bilingual};
constinit const TextTable g_strE0AnalyzerCaptions{
    "g_strE0AnalyzerCaptions", e4_e0_texts::kE0AnalyzerCaptions, TextLayout::Bilingual};
constinit const TextTable g_strE0AudioOutCaptions{
    "g_strE0AudioOutCaptions", e4_e0_texts::kE0AudioOutCaptions, TextLayout::Bilingual};
constinit const TextTable g_strE0SelectedChannelCaptions{"g_strE0SelectedChannelCaptions",
                                                         e4_e0_texts::kE0SelectedChannelCaptions,
                                                         TextLayout::Bilingual};
constinit const TextTable g_strE0ModeCaptions{"g_strE0ModeCaptions", e4_e0_texts::kE0ModeCaptions,
                                              TextLayout::Bilingual};
constinit const TextTable g_strE0AnalysedStates{
    "g_strE0AnalysedStates", e4_e0_texts::kE0AnalysedStates, TextLayout::Bilingual};
constinit const TextTable g_strE0TimeslotStates{
    "g_strE0TimeslotStates", e4_e0_texts::kE0TimeslotStates, TextLayout::Bilingual};
constinit const TextTable g_strE4LoopThrough{"g_strE4LoopThrough", e4_e0_texts::kE4LoopThrough,
                                             TextLayout::Bilingual};

const char* E4ConfigTitle(bool sdhNaming) {
    return sdhNaming ? g_strE4ConfigTitleSdh.Text(0) : g_strE4ConfigCaptions.Text(0);
}

const std::int32_t* E4FramingIds(bool e3InE4) {
    static constexpr std::int32_t kE4[] = {0, 1, kTextIdListEnd};
    static constexpr std::int32_t kE3InE4[] = {1, kTextIdListEnd};
    return e3InE4 ? kE3InE4 : kE4;
}
