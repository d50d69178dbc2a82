#include "src/text/ToolsPageTexts.h"

#include "src/text/TextBuilders.h"

namespace tools_page_texts {

constexpr auto kEnvAlarmLabels = texttable::BothLanguages(
    {"Dry Contact", "Output Relay", "Status", "Description", "Cause", "Severity", "Polarity",
     "Interval", "Mode", "State", "Battery A", "Battery B", "Update"});

// The probable causes of the alarm-reporting function (ITU-T X.733), item = code.
constexpr const char* kProbableCauses[] = {
    "0-Unspecified",
    "1-Adapter error",
    "2-Application subsystem failure",
    "3-Bandwidth reduced",
    "4-Call establishment error",
    "5-Communications protocol error",
    "6-Communications subsystem failure",
    "7-Configuration or customization error",
    "8-Congestion",
    "9-Corrupt data",
    "10-CPU cycles limit exceed",
    "11-Dataset or modem error",
    "12-Degraded signal",
    "13-DTE-DCE interface error",
    "14-Enclosure door open",
    "15-Equipment malfunction",
    "16-Excessive vibration",
    "17-File error",
    "18-Fire detected",
    "19-Flood detected",
    "20-Framing error",
    "21-Heating/ventilation/cooling",
    "22-Humidity unacceptable",
    "23-I/O device error",
    "24-Input device error",
    "25-LAN error",
    "26-Leak detected",
    "27-Local node transmission error",
    "28-Loss of frame",
    "29-Loss of signal",
    "30-Material supply exhausted",
    "31-Multiplexer problem",
    "32-Out of memory",
    "33-Output device error",
    "34-Performance degraded",
    "35-Power problem",
    "36-Pressure unacceptable",
    "37-Processor problem",
    "38-Pump failure",
    "39-Queue size exceeded",
    "40-Receive failure",
    "41-Receiver failure",
    "42-Remote node transmission error",
    "43-Resource at or nearing capacity",
    "44-Response time excessive",
    "45-Retransmission rate excessive",
    "46-Soft. error",
    "47-Soft. program abnormally terminated",
    "48-Soft. program error",
    "49-Storage capacity problem",
    "50-Temperature unacceptable",
    "51-Threshold crossed",
    "52-Timing problem",
    "53-Toxic leak detected",
    "54-Transmit failure",
    "55-Transmitter failure",
    "56-Underlying resource unavailable",
    "57-Version mismatch",
};

constexpr const char* kAlarmSeverities[] = {"Indeterminate", "Warning", "Minor",  "Major",
                                            "Critical",      "None",    "Cleared"};

constexpr const char* kContactStates[] = {"Closed", "Open", "Invalid"};

constexpr auto kRelayModes = texttable::BothLanguages({"Invalid", "Automatic", "Manual"});

constexpr auto kSeverityNames =
    texttable::BothLanguages({"Indeterminate", "Warning", "Minor", "Major", "Critical", "None"});

constexpr auto kOffOn = texttable::BothLanguages({"Off", "On"});

constexpr auto kSelfDiagLabels =
    texttable::BothLanguages({"Test Type", "Signal", "Start Test", "Status", "Result",
                              "Completion %", "Time Elapsed (secs)", "Self-Diagnostic Results"});

constexpr auto kAllInterfaces = texttable::BothLanguages({"All Interfaces"});

constexpr const char* kSelfDiagInterfacesSonet[] = {"DS0",
                                                    "DS1",
                                                    "DS3",
                                                    "STS-1",
                                                    "OC-3",
                                                    "OC-12",
                                                    "OC-48",
                                                    "OC-192",
                                                    "E0",
                                                    "E1",
                                                    "E3",
                                                    "E4",
                                                    "STM-0e",
                                                    "STM-1e",
                                                    "STM-1",
                                                    "STM-4",
                                                    "STM-16",
                                                    "STM-64",
                                                    "10 Mbps Port 1",
                                                    "10 Mbps Port 2",
                                                    "100 Mbps Port 1",
                                                    "100 Mbps Port 2",
                                                    "1000Base-X Port 1",
                                                    "1000Base-X Port 2"};

constexpr const char* kSelfDiagInterfacesSdh[] = {"64K",
                                                  "1.5M",
                                                  "45M",
                                                  "STS-1",
                                                  "OC-3",
                                                  "OC-12",
                                                  "OC-48",
                                                  "OC-192",
                                                  "64K",
                                                  "2M",
                                                  "34M",
                                                  "140M",
                                                  "STM-0e",
                                                  "STM-1e",
                                                  "STM-1",
                                                  "STM-4",
                                                  "STM-16",
                                                  "STM-64",
                                                  "10 Mbps Port1",
                                                  "10 Mbps Port2",
                                                  "100 Mbps Port1",
                                                  "100 Mbps Port2",
                                                  "1000Base-X Port 1",
                                                  "1000Base-X Port 2"};

constexpr auto kSelfDiagTestTypes =
    texttable::BothLanguages({"Power-Up", "Diagnostic", "Self", "Interface"});

constexpr auto kSelfDiagStates =
    texttable::BothLanguages({"Inactive", "Initializing", "Running", "Canceling"});

constexpr auto kSelfDiagResults =
    texttable::BothLanguages({"Not Performed", "Successful", "Failed", "Canceled", "Aborted"});

constexpr auto kLoopbackPrompt =
    texttable::BothLanguages({"Make sure that the selected signal's output and input ports are "
                              "connected together (Loopback). Do you want to continue?"});

constexpr const char* kRowNumbers[] = {" 1", " 2", " 3", " 4"};

} // namespace tools_page_texts

constinit const TextTable g_astrEnvAlarmLabels{
    "g_astrEnvAlarmLabels", tools_page_texts::kEnvAlarmLabels.entries, TextLayout::Bilingual};
const TextTable g_astrProbableCauses{
    "g_astrProbableCauses",
    texttable::Padded(tools_page_texts::kProbableCauses, 41, TextLayout::Bilingual),
    TextLayout::Bilingual};
const TextTable g_astrAlarmSeverities{
    "g_astrAlarmSeverities",
    texttable::Padded(tools_page_texts::kAlarmSeverities, 19, TextLayout::Bilingual),
    TextLayout::Bilingual};
const TextTable g_astrContactStates{
    "g_astrContactStates",
    texttable::Padded(tools_page_texts::kContactStates, 19, TextLayout::Bilingual),
    TextLayout::Bilingual};
const TextTable g_astrIntervalValues{"g_astrIntervalValues",
                                     texttable::HalfSteps(61, 4, TextLayout::MonoLingual),
                                     TextLayout::MonoLingual};
constinit const TextTable g_astrRelayModes{
    "g_astrRelayModes", tools_page_texts::kRelayModes.entries, TextLayout::Bilingual};
constinit const TextTable g_astrSeverityNames{
    "g_astrSeverityNames", tools_page_texts::kSeverityNames.entries, TextLayout::Bilingual};
constinit const TextTable g_astrOffOn{"g_astrOffOn", tools_page_texts::kOffOn.entries,
                                      TextLayout::Bilingual};
constinit const TextTable g_astrRowNumbers{"g_astrRowNumbers", tools_page_texts::kRowNumbers,
                                           TextLayout::MonoLingual};

constinit const TextTable g_astrSelfDiagLabels{
    "g_astrSelfDiagLabels", tools_page_texts::kSelfDiagLabels.entries, TextLayout::Bilingual};
constinit const TextTable g_astrAllInterfaces{
    "g_astrAllInterfaces", tools_page_texts::kAllInterfaces.entries, TextLayout::Bilingual};
constinit const TextTable g_astrSelfDiagInterfacesSonet{"g_astrSelfDiagInterfacesSonet",
                                                        tools_page_texts::kSelfDiagInterfacesSonet,
                                                        TextLayout::MonoLingual};
constinit const TextTable g_astrSelfDiagInterfacesSdh{"g_astrSelfDiagInterfacesSdh",
                                                      tools_page_texts::kSelfDiagInterfacesSdh,
                                                      TextLayout::MonoLingual};
constinit const TextTable g_astrSelfDiagTestTypes{
    "g_astrSelfDiagTestTypes", tools_page_texts::kSelfDiagTestTypes.entries, TextLayout::Bilingual};
constinit const TextTable g_astrSelfDiagStates{
    "g_astrSelfDiagStates", tools_page_texts::kSelfDiagStates.entries, TextLayout::Bilingual};
constinit const TextTable g_astrSelfDiagResults{
    "g_astrSelfDiagResults", tools_page_texts::kSelfDiagResults.entries, TextLayout::Bilingual};
constinit const TextTable g_astrLoopbackPrompt{
    "g_astrLoopbackPrompt", tools_page_texts::kLoopbackPrompt.entries, TextLayout::Bilingual};

std::string SeverityMaskText(std::uint32_t mask) {
    // Indeterminate (bit 0) is printed last.
    constexpr unsigned kOrder[] = {1, 2, 3, 4, 5, 0};
    std::string text;
    for (unsigned bit : kOrder) {
        if ((mask & (1u << bit)) == 0) {
            continue;
        }
        if (!text.empty()) {
            text += " / ";
        }
        text += g_astrSeverityNames.Text(bit);
    }
    return text;
}

std::vector<const char*> SelfDiagSignalNames(std::uint32_t positions, bool sdhNaming) {
    std::vector<const char*> names;
    const TextTable& table =
        NamingTwin(g_astrSelfDiagInterfacesSonet, g_astrSelfDiagInterfacesSdh, sdhNaming);
    for (std::size_t position = 0; position < kSelfDiagInterfacePositions; ++position) {
        if ((positions & (1u << position)) == 0) {
            continue;
        }
        if (names.empty()) {
            names.push_back(g_astrAllInterfaces.Text(0));
        }
        names.push_back(table.Text(position));
    }
    return names;
}
