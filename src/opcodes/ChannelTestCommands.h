#pragma once
// The command numbers of the 64 kbit/s channel test, one numbering for the DS0 and E0 families.

#include "platform/base/Types.h"

namespace channel_test {

enum Command : BYTE {
    kGetGenerator = 0,
    kSetGenerator = 1,
    kDefaultGenerator = 2,
    kGetAnalyser = 3,
    kSetAnalyser = 4,
    kGetTxSignaling = 7,
    kSetTxSignaling = 8,
    kGetRxSignaling = 9,
    kEventRxSignaling = 10,
    kGetRxData = 11,
    kEventRxData = 12,
};

} // namespace channel_test
