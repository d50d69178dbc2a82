#pragma once
// The objects the standalone simulator lists when nothing else is asked for: the settings of two
// ports (a rate the target limits, a mode, a read-only serial number) and their counters (frames
// that grow each time they are sent, errors).

#include "platform/base/Types.h"

namespace sim {

class ObjectTarget;

// Class ids the host knows (its port settings and counters), so that it lists them.
enum : WORD { kStandardSettingsClass = 7, kStandardCountersClass = 9 };
enum : BYTE {
    kStandardRate = 1,
    kStandardMode = 2,
    kStandardSerial = 3,
    kStandardFrames = 1,
    kStandardErrors = 2,
};

void AddStandardObjects(ObjectTarget& target);

} // namespace sim
