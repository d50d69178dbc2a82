#include "sim/StandardObjects.h"

#include "sim/ObjectTarget.h"

namespace sim {

namespace standard_objects {

SimMember Member(BYTE id, BYTE width, BYTE access, std::uint64_t value) {
    SimMember member;
    member.id = id;
    member.width = width;
    member.access = access;
    member.parts[0] = value;
    return member;
}

} // namespace standard_objects

void AddStandardObjects(ObjectTarget& target) {
    using standard_objects::Member;
    for (WORD instance = 0; instance < 2; ++instance) {
        SimMember rate = Member(kStandardRate, 4, 2, 1000u + instance);
        rate.minimum = 10;
        rate.maximum = 5000;
        target.AddObject({kStandardSettingsClass,
                          instance,
                          {rate, Member(kStandardMode, 1, 2, 2),
                           Member(kStandardSerial, 2, 1, 0x4D00u + instance)}});
    }
    for (WORD instance = 0; instance < 2; ++instance) {
        SimMember frames = Member(kStandardFrames, 4, 1, 0);
        frames.counter = true;
        target.AddObject(
            {kStandardCountersClass, instance, {frames, Member(kStandardErrors, 4, 1, 0)}});
    }
}

} // namespace sim
