#include "src/text/ErrorAnalysisTexts.h"

#include "src/text/TextBuilders.h"

#include <cctype>

namespace error_analysis_texts {

// clang-format off
constexpr const char* kAnalysisLayers[] = {
    "",
    "DS1",
    "E1",
    "DS3",
    "E3",
    "E4",
    "",
    "",
    "",
    "STS-1 Section",
    "OC-3 Section",
    "OC-12 Section",
    "OC-48 Section",
    "OC-192 Section",
    "OC-768 Section",
    "STS-1 Line",
    "OC-3 Line",
    "OC-12 Line",
    "OC-48 Line",
    "OC-192 Line",
    "OC-768 Line",
    "STS-1 Path",
    "STS-3c Path",
    "STS-12c Path",
    "STS-48c Path",
    "STS-192c Path",
    "STS-768c Path",
    "VT1.5 Path",
    "VT2 Path",
    "VT3 Path",
    "VT6 Path",
    "",
    "",
    "STM-0 Regen",
    "STM-1 Regen",
    "STM-4 Regen",
    "STM-16 Regen",
    "STM-64 Regen",
    "STM-256 Regen",
    "STM-0 Mux",
    "STM-1 Mux",
    "STM-4 Mux",
    "STM-16 Mux",
    "STM-64 Mux",
    "STM-256 Mux",
    "STM-0 Path",
    "STM-1 Path",
    "STM-4 Path",
    "STM-16 Path",
    "STM-64 Path",
    "STM-256 Path",
    "AU-3 Path",
    "AU-4 Path",
    "AU-4-4c Path",
    "AU-4-16c Path",
    "AU-4-64c Path",
    "AU-4-256c Path",
    "TU11 Path",
    "TU12 Path",
    "TU2 Path",
    "TU3 Path",
};

constexpr const char* kPerformanceStandards[] = {
    "G.821 OOSM",
    "G.826 ISM",
    "G.826 OOSM",
    "G.828 ISM",
    "G.828 OOSM",
    "G.829 ISM",
    "G.829 OOSM",
    "M.2100 ISM",
    "M.2100 OOSM",
    "M.2101 ISM",
    "M.2101 OOSM",
};

constexpr const char* kRateNamesSdh[] = {
    "",
    "1.5M",
    "2M",
    "45M",
    "34M",
    "STS-1",
    "OC-3",
    "OC-12",
    "OC-48",
    "OC-192",
    "OC-768",
    "STM-0",
    "STM-1",
    "STM-4",
    "STM-16",
    "STM-64",
    "STM-256",
    "Packet",
    "Bert",
    "140M",
    "STM-1e",
};

constexpr const char* kRateNames[] = {
    "",
    "DS1",
    "E1",
    "DS3",
    "E3",
    "STS-1",
    "OC-3",
    "OC-12",
    "OC-48",
    "OC-192",
    "OC-768",
    "STM-0",
    "STM-1",
    "STM-4",
    "STM-16",
    "STM-64",
    "STM-256",
    "Packet",
    "Bert",
    "E4",
    "STM-1e",
};

constexpr const char* kPathNumberLabels[] = {
    "STS-n Number", "STS-n Number",
    "VT-n Number", "VT-n Number",
};

constexpr const char* kPathNumberLabelsSdh[] = {
    "High Order Number", "High Order Number",
    "Low Order Number", "Low Order Number",
};
// clang-format on

} // namespace error_analysis_texts

constinit const TextTable g_strAnalysisLayers{
    "g_strAnalysisLayers", error_analysis_texts::kAnalysisLayers, TextLayout::MonoLingual};
const TextTable g_strAnalysisLayersSdh{
    "g_strAnalysisLayersSdh",
    texttable::SetItems(texttable::Copy(g_strAnalysisLayers), TextLayout::MonoLingual,
                        {{1, "1.5M"}, {2, "2M"}, {3, "45M"}, {4, "34M"}, {5, "140M"}}),
    TextLayout::MonoLingual};
constinit const TextTable g_strPerformanceStandards{"g_strPerformanceStandards",
                                                    error_analysis_texts::kPerformanceStandards,
                                                    TextLayout::MonoLingual};
constinit const TextTable g_strRateNamesSdh{
    "g_strRateNamesSdh", error_analysis_texts::kRateNamesSdh, TextLayout::MonoLingual};
constinit const TextTable g_strRateNames{"g_strRateNames", error_analysis_texts::kRateNames,
                                         TextLayout::MonoLingual};
constinit const TextTable g_strPathNumberLabels{
    "g_strPathNumberLabels", error_analysis_texts::kPathNumberLabels, TextLayout::Bilingual};
constinit const TextTable g_strPathNumberLabelsSdh{
    "g_strPathNumberLabelsSdh", error_analysis_texts::kPathNumberLabelsSdh, TextLayout::Bilingual};

namespace error_analysis_texts {

const char* ReportName(const TextTable& table, int code) {
    if (code < 0 || static_cast<std::size_t>(code) >= table.ItemCount()) {
        return kOutOfBoundText;
    }
    return table.Entry(static_cast<std::size_t>(code));
}

} // namespace error_analysis_texts

const char* AnalysisLayerReportName(int code, bool sdhNaming) {
    return error_analysis_texts::ReportName(
        NamingTwin(g_strAnalysisLayers, g_strAnalysisLayersSdh, sdhNaming), code);
}

const char* RateReportName(int code, bool sdhNaming) {
    return error_analysis_texts::ReportName(
        NamingTwin(g_strRateNames, g_strRateNamesSdh, sdhNaming), code);
}

std::string RateScriptKey(int code) {
    if (code < 0 || static_cast<std::size_t>(code) >= g_strRateNamesSdh.ItemCount()) {
        return {};
    }
    std::string key;
    for (const char* c = g_strRateNamesSdh.Entry(static_cast<std::size_t>(code)); *c != '\0'; ++c) {
        if (*c != '-') {
            key.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*c))));
        }
    }
    return key.empty() ? key : "." + key + ".";
}
