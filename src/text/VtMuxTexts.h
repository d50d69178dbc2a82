#pragma once
// Texts of the low-order multiplex steps (VT1.5, VC-12, VC-11, VT2) and the captions that every
// multiplex step shares. Multiplex kind k: 0 VT1.5, 1 VC-12, 2 VC-11, 3 VT2.
// Item n of a table of value names is the text of code n of the setting it names.

#include "src/text/TextTable.h"

#include <string>

// Indexed by multiplex kind.
extern const TextTable g_strVxMuxTitles;
extern const TextTable g_strVc11UnusedContent;
extern const TextTable g_strVc12UnusedContent;
extern const TextTable g_strVt2UnusedContent;
extern const TextTable g_strVt15UnusedContent;
// Captions shared by every multiplex step.
extern const TextTable g_strMuxStepCaptions;
// The unused timeslot list of the DS1-in-DS3 and E1-in-E3 steps (English in both languages); the
// item is the stored code.
extern const TextTable g_strTimeslotUnusedEntries;
extern const TextTable g_strVtGroupLabels;
extern const TextTable g_strVtLabels;
// Mono-lingual, by multiplex kind: the group label of the connection diagram.
extern const TextTable g_strVtGroupShortLabels;
extern const TextTable g_strVtTimeslots;
extern const TextTable g_strVtGroupNumbers;
extern const TextTable g_strTug2Numbers;
extern const TextTable g_strVtInGroupNumbers;

// The "%s%d - %s%d" label of a low-order tributary on the connection diagram, with the numbers as
// stored (from 0). Empty for an unknown kind.
std::string VtTributaryLabel(int kind, int storedGroup, int storedTributary);
