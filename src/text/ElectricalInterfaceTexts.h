#pragma once
// Texts of the electrical SONET/SDH interfaces (STS-1 electrical, STM-0e, STM-1e): receiver
// termination, line build-out, signal-level modes, physical loop-back and clock mode.
// Item n of a table of value names is the text of code n of the setting it names.

#include "src/text/TextTable.h"

extern const TextTable g_strSts1RxTermination;
extern const TextTable g_strStm0eRxTermination;
extern const TextTable g_strEc1TxLevels;
extern const TextTable g_strSts1Lbo;
extern const TextTable g_strSts1PowerModes;
extern const TextTable g_strEc1PowerModes;
extern const TextTable g_strStm1ePhysicalLoopback;
extern const TextTable g_strStm1eClockModes;
extern const TextTable g_strStm1eLbo;
extern const TextTable g_strStm0eLbo;
extern const TextTable g_strStm1eRxTermination;
