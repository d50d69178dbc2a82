#pragma once
// Captions of the STS-12 and STS-48 multiplex steps and the value names of the SONET
// multiplex structure: STS mappings, unused timeslot content and timeslot numbers.

#include "src/text/TextTable.h"

#include <cstdint>

extern const TextTable g_strOc3StsMappings;
extern const TextTable g_strOc3LoopThroughCaption;
extern const TextTable g_strOc3StsMappingValues;
extern const TextTable g_strOc3StsNumbers;
extern const TextTable g_strOc3UnusedContent;
extern const TextTable g_strOc12MuxCaptions;
extern const TextTable g_strOc12StsMappings;
extern const TextTable g_strStsUnusedContent;
extern const TextTable g_strOc12StsNumbers;
extern const TextTable g_strOc12Sts3Numbers;
extern const TextTable g_strOc48MuxCaptions;
extern const TextTable g_strOc48StsMappings;
extern const TextTable g_strOc48UnusedContent;
extern const TextTable g_strStsNumbers48;
extern const TextTable g_strOc48Sts3Numbers;
extern const TextTable g_strOc48Sts12Numbers;

// The test-case signal code for which the OC-3 step offers the concatenated mapping.
inline constexpr int kOc3ConcatenatedSignalCode = 10;

// STS mappings (items of g_strOc3StsMappings) the OC-3 multiplex step offers: "STS-1" and
// "STS-3c" when the current test's signal code is kOc3ConcatenatedSignalCode or when the step
// has no wizard window, else "STS-1" only. An id list ended by kTextIdListEnd.
const std::int32_t* Oc3StsMappingIds(int signalCode, bool hasWizard);
