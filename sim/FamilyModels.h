#pragma once
// Every family the simulated target serves besides DS1, registered with its opcode target.

#include <cstdint>
#include <functional>

namespace sim {

class OpcodeTarget;

// `unitClock`: the milliseconds the unit's own clocks run on (its real-time clock, test clocks
// and analysers); unset, the simulator's clock.
void RegisterFamilyModels(OpcodeTarget& target, std::function<std::uint64_t()> unitClock = {});

} // namespace sim
