#include "src/text/TestDiagramTexts.h"

namespace test_diagram_texts {

constexpr const char* kOcnRateNames[] = {
    "OC-3",   // 0
    "OC-12",  // 1
    "OC-48",  // 2
    "OC-192", // 3
};

constexpr const char* kOpticalRateNames[] = {
    "OC-3",     // 0
    "OC-12",    // 1
    "OC-48",    // 2
    "OC-192",   // 3
    "OC-768",   // 4
    "STM-1o",   // 5
    "STM-4o",   // 6
    "STM-16o",  // 7
    "STM-64o",  // 8
    "STM-256o", // 9
};

constexpr const char* kStsAuMappingNames[] = {
    "STS-3",   // 0
    "STS-12",  // 1
    "STS-48",  // 2
    "STS-192", // 3
    "STS-768", // 4
    "AU-3",    // 5
    "AU-4",    // 6
};

constexpr const char* kDs1E1Names[] = {
    "DS1", // 0
    "E1",  // 1
};

constexpr const char* kDs1E1NamesSdh[] = {
    "1.5M", // 0
    "2M",   // 1
};

constexpr const char* kLowRatePayloadNames[] = {
    "DS0/DS1 ", // 0
    "E0/E1  ",  // 1
    "DS1 ATM ", // 2
    "E1  ATM ", // 3
};

constexpr const char* kLowRatePayloadNamesSdh[] = {
    "64K/1.5M", // 0
    "64K/2M",   // 1
    "1.5M ATM", // 2
    "2M ATM",   // 3
};

constexpr const char* kDs3E3Names[] = {
    "DS3", // 0
    "E3",  // 1
};

constexpr const char* kDs3E3NamesSdh[] = {
    "45M", // 0
    "34M", // 1
};

constexpr const char* kMidRateAnalyzerNames[] = {
    "DS3 Analyzer", "Analyseur DS3", // 0
    "E3  Analyzer", "Analyseur E3",  // 1
    "DS3 ATM",      "DS3 ATM",       // 2
    "E3  ATM",      "E3  ATM",       // 3
    "M13",          "M13",           // 4
    "E13",          "E13",           // 5
};

constexpr const char* kMidRateAnalyzerNamesSdh[] = {
    "45M Analyzer", "Analyseur 45M", // 0
    "34M Analyzer", "Analyseur 34M", // 1
    "45M ATM",      "45M ATM",       // 2
    "34M ATM",      "34M ATM",       // 3
    "M13",          "M13",           // 4
    "E13",          "E13",           // 5
};

constexpr const char* kPdhMuxNames[] = {
    "M13 (DS1 in DS3)",          // 0
    "E13",                       // 1
    "M13 (E1 in DS3 via G.747)", // 2
};

constexpr const char* kPdhMuxNamesSdh[] = {
    "M13 (1.5M in 45M)",         // 0
    "E13",                       // 1
    "M13 (2M in 45M via G.747)", // 2
};

constexpr const char* kPdhMuxShortNames[] = {
    "M13", // 0
    "E13", // 1
    "M13", // 2
};

constexpr const char* kE34Name[] = {
    "E34", // 0
};

constexpr const char* kSignalMeasurementName[] = {
    "Signal Measurement ", "Mesure du Signal", // 0
};

constexpr const char* kHighRateInterfaceNames[] = {
    "DS3 Ref", // 0
    "E3 Ref",  // 1
    "STS-1",   // 2
    "STM-0e",  // 3
    "STM-1e",  // 4
    "E4",      // 5
};

constexpr const char* kHighRateInterfaceNamesSdh[] = {
    "45M Ref", // 0
    "34M Ref", // 1
    "STS-1",   // 2
    "STM-0e",  // 3
    "STM-1e",  // 4
    "140M",    // 5
};

constexpr const char* kTributaryNames[] = {
    "VT1.5", // 0
    "VC-12", // 1
    "VC-11", // 2
    "VT2",   // 3
};

constexpr const char* kOpticalAnalyzerNames[] = {
    "SONET Analyzer", "Analyseur SONET ", // 0
    "SONET ATM", "SONET ATM",             // 1
};

constexpr const char* kOpticalAnalyzerNamesSdh[] = {
    "SDH Analyzer", "Analyseur SDH", // 0
    "SDH ATM", "SDH ATM",            // 1
};

constexpr const char* kE4AnalyzerNames[] = {
    "E4 Analyzer", "E4 Analyzer",     // 0
    "140M Analyzer", "140M Analyzer", // 1
};

constexpr const char* kDatacomAnalyzerNames[] = {
    "Packet Analyzer",   "Analyseur Packet",   // 0
    "Ethernet Analyzer", "Analyseur Ethernet", // 1
    "BERT Analyzer",     "Analyseur BERT",     // 2
};

constexpr const char* kEthernetRateNames[] = {
    "10/100 BT", "10/100 BT", // 0
    "10/100/1K", "10/100/1K", // 1
    "Gig-E",     "Gig-E",     // 2
    "10 Gig-E",  "10 Gig-E",  // 3
};

constexpr const char* kDiagramUpCaptions[] = {
    "OC-n/STM-n", "STM-n",      // optical rate
    "DS1/E1",     "1.5M/2M",    // DS1/E1
    "DS3/E3",     "34M/45M",    // DS3/E3
    "STS-1/E4",   "140M/STM-e", // electrical interface
    "STS/AU",     "AU-MUX",     // STS level or AU mapping
};

constexpr const char* kStm0eRxModes[] = {
    "Term", "Term", "Monitor", "Monitor", "HIGH", "HIGH", "DSX", "DSX",
};

constexpr const char* kLaserCaptions[] = {
    "1310 nm Laser On",  // 0
    "1310 nm Laser Off", // 1
    "1550 nm Laser On",  // 2
    "1550 nm Laser Off", // 3
};

constexpr const char* kSidePanelCaptions[] = {
    "Start/Stop",       // 0
    "Test Started at:", // 1
};

} // namespace test_diagram_texts

constinit const TextTable g_strOcnRateNames{"g_strOcnRateNames", test_diagram_texts::kOcnRateNames,
                                            TextLayout::MonoLingual};
constinit const TextTable g_strOpticalRateNames{
    "g_strOpticalRateNames", test_diagram_texts::kOpticalRateNames, TextLayout::MonoLingual};
constinit const TextTable g_strStsAuMappingNames{
    "g_strStsAuMappingNames", test_diagram_texts::kStsAuMappingNames, TextLayout::MonoLingual};
constinit const TextTable g_strDs1E1Names{"g_strDs1E1Names", test_diagram_texts::kDs1E1Names,
                                          TextLayout::MonoLingual};
constinit const TextTable g_strDs1E1NamesSdh{
    "g_strDs1E1NamesSdh", test_diagram_texts::kDs1E1NamesSdh, TextLayout::MonoLingual};
constinit const TextTable g_strLowRatePayloadNames{
    "g_strLowRatePayloadNames", test_diagram_texts::kLowRatePayloadNames, TextLayout::MonoLingual};
constinit const TextTable g_strLowRatePayloadNamesSdh{"g_strLowRatePayloadNamesSdh",
                                                      test_diagram_texts::kLowRatePayloadNamesSdh,
                                                      TextLayout::MonoLingual};
constinit const TextTable g_strDs3E3Names{"g_strDs3E3Names", test_diagram_texts::kDs3E3Names,
                                          TextLayout::MonoLingual};
constinit const TextTable g_strDs3E3NamesSdh{
    "g_strDs3E3NamesSdh", test_diagram_texts::kDs3E3NamesSdh, TextLayout::MonoLingual};
constinit const TextTable g_strMidRateAnalyzerNames{
    "g_strMidRateAnalyzerNames", test_diagram_texts::kMidRateAnalyzerNames, TextLayout::Bilingual};
constinit const TextTable g_strMidRateAnalyzerNamesSdh{"g_strMidRateAnalyzerNamesSdh",
                                                       test_diagram_texts::kMidRateAnalyzerNamesSdh,
                                                       TextLayout::Bilingual};
constinit const TextTable g_strPdhMuxNames{"g_strPdhMuxNames", test_diagram_texts::kPdhMuxNames,
                                           TextLayout::MonoLingual};
constinit const TextTable g_strPdhMuxNamesSdh{
    "g_strPdhMuxNamesSdh", test_diagram_texts::kPdhMuxNamesSdh, TextLayout::MonoLingual};
constinit const TextTable g_strPdhMuxShortNames{
    "g_strPdhMuxShortNames", test_diagram_texts::kPdhMuxShortNames, TextLayout::MonoLingual};
constinit const TextTable g_strE34Name{"g_strE34Name", test_diagram_texts::kE34Name,
                                       TextLayout::MonoLingual};
constinit const TextTable g_strSignalMeasurementName{"g_strSignalMeasurementName",
                                                     test_diagram_texts::kSignalMeasurementName,
                                                     TextLayout::Bilingual};
constinit const TextTable g_strHighRateInterfaceNames{"g_strHighRateInterfaceNames",
                                                      test_diagram_texts::kHighRateInterfaceNames,
                                                      TextLayout::MonoLingual};
constinit const TextTable g_strHighRateInterfaceNamesSdh{
    "g_strHighRateInterfaceNamesSdh", test_diagram_texts::kHighRateInterfaceNamesSdh,
    TextLayout::MonoLingual};
constinit const TextTable g_strTributaryNames{
    "g_strTributaryNames", test_diagram_texts::kTributaryNames, TextLayout::MonoLingual};
constinit const TextTable g_strOpticalAnalyzerNames{
    "g_strOpticalAnalyzerNames", test_diagram_texts::kOpticalAnalyzerNames, TextLayout::Bilingual};
constinit const TextTable g_strOpticalAnalyzerNamesSdh{"g_strOpticalAnalyzerNamesSdh",
                                                       test_diagram_texts::kOpticalAnalyzerNamesSdh,
                                                       TextLayout::Bilingual};
constinit const TextTable g_strE4AnalyzerNames{
    "g_strE4AnalyzerNames", test_diagram_texts::kE4AnalyzerNames, TextLayout::Bilingual};
constinit const TextTable g_strDatacomAnalyzerNames{
    "g_strDatacomAnalyzerNames", test_diagram_texts::kDatacomAnalyzerNames, TextLayout::Bilingual};
constinit const TextTable g_strEthernetRateNames{
    "g_strEthernetRateNames", test_diagram_texts::kEthernetRateNames, TextLayout::Bilingual};
constinit const TextTable g_strDiagramUpCaptions{
    "g_strDiagramUpCaptions", test_diagram_texts::kDiagramUpCaptions, TextLayout::MonoLingual};
constinit const TextTable g_strStm0eRxModes{"g_strStm0eRxModes", test_diagram_texts::kStm0eRxModes,
                                            TextLayout::Bilingual};
constinit const TextTable g_strLaserCaptions{
    "g_strLaserCaptions", test_diagram_texts::kLaserCaptions, TextLayout::MonoLingual};
constinit const TextTable g_strSidePanelCaptions{
    "g_strSidePanelCaptions", test_diagram_texts::kSidePanelCaptions, TextLayout::MonoLingual};
