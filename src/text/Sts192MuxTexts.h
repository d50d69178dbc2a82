#pragma once
// Texts of the STS-192 multiplex step: concatenation levels, STS numbers per level, OC-192
// clock modes and the step's captions.
// Item n of a table of value names is the text of code n of the setting it names.

#include "src/text/TextTable.h"

extern const TextTable g_strStsConcatenations;
extern const TextTable g_strOc192StsNumbers192;
extern const TextTable g_strOc192StsNumbers48;
extern const TextTable g_strOc192StsNumbers16;
extern const TextTable g_strOc192StsNumbers4;
extern const TextTable g_strOc192StsNumbers1;
extern const TextTable g_strOc192ClockModes;
extern const TextTable g_strSts192MuxCaptions;
