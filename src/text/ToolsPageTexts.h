#pragma once
// Texts of the tools page: the environment-alarm tab (dry contacts, output relays, batteries) with
// the report section of its settings, and the self-diagnostic tab.

#include "src/text/TextTable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Environment-alarm tab and report.
extern const TextTable g_astrEnvAlarmLabels;
extern const TextTable g_astrProbableCauses;  // 41 characters each, item = probable-cause code
extern const TextTable g_astrAlarmSeverities; // 19 characters each, item = severity code
extern const TextTable g_astrContactStates;   // 19 characters each, item = contact state
extern const TextTable g_astrIntervalValues;  // 4 characters each, item = interval position
extern const TextTable g_astrRelayModes;
extern const TextTable g_astrSeverityNames; // item n names bit n of a relay's severity mask
extern const TextTable g_astrOffOn;
extern const TextTable g_astrRowNumbers; // the rows of dry contacts and output relays 1 to 4

// Self-diagnostic tab.
extern const TextTable g_astrSelfDiagLabels;
extern const TextTable g_astrAllInterfaces;
extern const TextTable g_astrSelfDiagInterfacesSonet;
extern const TextTable g_astrSelfDiagInterfacesSdh;
extern const TextTable g_astrSelfDiagTestTypes;
extern const TextTable g_astrSelfDiagStates;
extern const TextTable g_astrSelfDiagResults;
extern const TextTable g_astrLoopbackPrompt;

// The items each choice list of the environment-alarm tab offers (item data = item); the report
// still prints any stored code.
inline constexpr std::int32_t kAlarmSeverityChoices[] = {1, 2, 3, 4, kTextIdListEnd};
inline constexpr std::int32_t kContactStateChoices[] = {0, 1, kTextIdListEnd};
inline constexpr std::int32_t kRelayModeChoices[] = {1, 2, kTextIdListEnd};

// Item data of interval position n: the interval in milliseconds.
constexpr std::int32_t IntervalMilliseconds(std::size_t position) {
    return static_cast<std::int32_t>(position) * 500;
}

inline constexpr std::size_t kSelfDiagInterfacePositions = 24;

// The names of the severities set in a relay's severity mask, in the order Warning, Minor, Major,
// Critical, None, Indeterminate, joined by " / "; "" for an empty mask.
std::string SeverityMaskText(std::uint32_t mask);

// The self-diagnostic signal list of a unit whose interface positions are the bits set in
// `positions`: "All Interfaces", then one name per position in the wording of the naming mode;
// empty when the unit has no position.
std::vector<const char*> SelfDiagSignalNames(std::uint32_t positions, bool sdhNaming);
